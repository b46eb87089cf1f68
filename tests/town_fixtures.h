// The town's screens under a script, in this process: what the pages show
// at each `dump`, and what the status line and the screens have written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/gfx.h"

// The pages at a `dump NAME` of the script.
struct Look {
  std::string name;
  std::string picture; // the last full-screen picture loaded
  bool page2_shown = false;
  int track = -1; // the music's track
  std::vector<uint8_t> page1, page2;
};

// Runs body (a screen) under the script and returns what each `dump NAME`
// saw. `dump cash=N` sets money to N instead, `dump stop` ends the hub
// (game_over). A screen that has not returned
// 20000 ticks after the script's last step fails the test program.
std::vector<Look> run_screen(const std::string& script, const std::function<void()>& body);

// 1 when the page holds the text as the screens draw it: every pixel the
// text inks in font `font`, pen at x on the baseline, is in `colour`.
bool shows_text(const std::vector<uint8_t>& page, const char* text, int font, int x, int baseline,
                int colour);
// The same, right-aligned to x_right or centred on x_centre.
bool shows_text_right(const std::vector<uint8_t>& page, const char* text, int font, int x_right,
                      int baseline, int colour);
bool shows_text_centred(const std::vector<uint8_t>& page, const char* text, int font, int x_centre,
                        int baseline, int colour);
// The status line's field (core/hub_layout.h) shows exactly this text.
bool status_shows(const std::vector<uint8_t>& page, int field, const std::string& text);

// The centre of a zone: where a player clicks it.
std::string centre_of(const Zone& zone);
