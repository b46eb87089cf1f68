/*
 * Runs a screen under a script and checks the pages it leaves behind. run_screen installs
 * record_look as the dump handler, so each `dump NAME` copies both pages into the caller's vector.
 * The shows_text checks redraw the text alone on a cleared scratch page and test the real page
 * only at the pixels that drawing inks. status_shows instead demands an exact match over the whole
 * status box.
 */
#include "town_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/hub_layout.h"
#include "platform/backend.h"
#include "script_harness.h"

namespace {

// Points at run_screen's local vector only while a run is in progress.
std::vector<Look>* looks = nullptr;

int record_look(const char* name) {
  // A `cash=N` dump sets money from the digits after the prefix (`cash=5000` gives 5000) and
  // records no look.
  if (std::strncmp(name, "cash=", 5) == 0) {
    money = std::atoi(name + 5);
    return 1;
  }
  if (std::strcmp(name, "stop") == 0) { // ends the hub
    game_over = 1;
    return 1;
  }
  // Only the tail that run_screen appends reaches this dump, so the screen never returned; _Exit
  // ends the process at once.
  if (std::strcmp(name, "timeout") == 0) {
    std::fprintf(stderr, "the screen did not return when the script ended\n");
    std::_Exit(1);
  }
  Look look;
  look.name = name;
  look.picture = last_picture_loaded();
  look.page2_shown = shown_page == &page2;
  look.track = current_track;
  look.page1.assign(page1.pixels, page1.pixels + screen_width * screen_height);
  look.page2.assign(page2.pixels, page2.pixels + screen_width * screen_height);
  looks->push_back(std::move(look));
  return 1;
}

// The text drawn alone on an empty scratch page at pen x: the pixels it inks.
std::vector<uint8_t> rendered(const char* text, int font, int x, int baseline) {
  // Cleared on every call; the draw and shown pages are swapped out and then restored, so the
  // screen under test is untouched.
  static uint8_t scratch[screen_width * screen_height];
  uint8_t palette[palette_bytes] = {};
  Page page{};
  page.pixels = scratch;
  page.palette = palette;
  Page* saved_draw = draw_page;
  Page* saved_shown = shown_page;
  draw_page = &page;
  shown_page = nullptr;
  std::memset(scratch, 0, sizeof scratch);
  select_font(font);
  set_colour(1, -1);
  draw_text(x, baseline, text);
  draw_page = saved_draw;
  shown_page = saved_shown;
  return std::vector<uint8_t>(scratch, scratch + sizeof scratch);
}

int width_of(const char* text, int font) {
  Page* saved = draw_page;
  Page page{};
  draw_page = &page;
  select_font(font);
  const int w = text_width(text);
  draw_page = saved;
  return w;
}

} // namespace

std::vector<Look> run_screen(const std::string& script, const std::function<void()>& body) {
  std::vector<Look> seen;
  looks = &seen;
  // The appended tail waits 20000 ticks after the caller's last step before giving up with `dump
  // timeout`.
  run_under_script(script + "\nwait 20000\ndump timeout\n", [&] {
    set_dump_handler(record_look);
    body();
  });
  looks = nullptr;
  return seen;
}

bool shows_text(const std::vector<uint8_t>& page, const char* text, int font, int x, int baseline,
                int colour) {
  const std::vector<uint8_t> ink = rendered(text, font, x, baseline);
  int inked = 0;
  for (size_t i = 0; i < ink.size(); ++i) {
    if (ink[i] == 0)
      continue;
    ++inked;
    if (page[i] != colour)
      return false;
  }
  // Text that inks nothing, such as an empty string, never counts as shown.
  return inked > 0;
}

bool shows_text_right(const std::vector<uint8_t>& page, const char* text, int font, int x_right,
                      int baseline, int colour) {
  return shows_text(page, text, font, x_right - width_of(text, font), baseline, colour);
}

bool shows_text_centred(const std::vector<uint8_t>& page, const char* text, int font, int x_centre,
                        int baseline, int colour) {
  // Half the width is rounded down: width 41 centred on 160 puts the pen at 140.
  return shows_text(page, text, font, x_centre - width_of(text, font) / 2, baseline, colour);
}

bool status_shows(const std::vector<uint8_t>& page, int field, const std::string& text) {
  const Box& b = status_boxes[field];
  const std::vector<uint8_t> ink =
      rendered(text.c_str(), 1, b.x2 - width_of(text.c_str(), 1), status_baseline);
  // Both box bounds are inclusive; every pixel must be 1 where the right-aligned font-1 text inks
  // and 0 elsewhere.
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x = b.x1; x <= b.x2; ++x) {
      const size_t i = size_t(y * screen_width + x);
      if (page[i] != (ink[i] != 0 ? 1 : 0))
        return false;
    }
  return true;
}

// Integer midpoint: zone {50, 228, 110, 350} gives "80 289".
std::string centre_of(const Zone& zone) {
  return std::to_string((zone.left + zone.right) / 2) + " " +
         std::to_string((zone.top + zone.bottom) / 2);
}
