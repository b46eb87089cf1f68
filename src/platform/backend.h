// What the two backends offer the shared platform code, and the shared
// code's services to them. Private to src/platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"

int headless_open(const char* script);
void headless_close();
void headless_idle();
void headless_retrace();
int32_t headless_clock();

int window_open(const Host_options& options);
void window_close();
void window_idle();
void window_retrace();
int32_t window_clock();
void window_show(bool graphics);

// Whether the window is fullscreen now (for tests).
bool window_is_fullscreen();

// A mouse event from the host, in screen pixels. It reaches the driver at
// once unless the buttons changed since the game last idled; then it waits in
// a queue, and the next idle first hands the driver the queued events up to
// and including the next button change. So the game, which looks at the
// buttons before it idles, sees every press and release, in order, however
// quickly they came.
void mouse_event(int buttons, int pixel_x, int pixel_y);
void deliver_mouse_events();
// The latest state the host reported (queued or delivered).
void mouse_state(int* buttons, int* pixel_x, int* pixel_y);
int dump_game_state(const char* path);
// What the player sees (video memory through the colour table) as a PNG; 1 written.
int write_snapshot(const char* path);
// The last full-screen picture loaded, and how many have been loaded.
const char* last_picture_loaded();
long pictures_loaded();
// Video memory through the colour table into 32-bit ARGB rows of pitch bytes.
void frame_to_argb(uint8_t* out, int pitch);

// The sound kit's host side: held while the player is away (the music stops
// where it is and goes on from there); the volume of the music in percent.
void kit_hold(bool held);
void kit_set_volume(int percent);

// --- the player's settings (window only; headless runs never read or write them) ---
constexpr int max_scale = 16;
struct Settings {
  int sound = -1; // the remembered sound answer: -1 none yet, 0 none, 1 SoundBlaster, 2 MIDI
  int scale = 0;  // window scale factor, 0 = the largest that fits
  bool fullscreen = false;
  bool smooth = false;
  bool pause_when_away = true; // the clock and the music stop while the window is not in front
  int volume = 100;            // music volume, percent
};
extern Settings player_settings;
// 1 read (keys it knows, with sound values, over the defaults already in
// *settings), 0 no readable file.
int read_settings(const char* path, Settings* settings);
int write_settings(const char* path, const Settings& settings); // 1 written
void settings_changed(); // player_settings are written when the program ends

// --- host folders and small files ---
int make_directories(const std::string& path); // 1 when path is a directory afterwards
std::string settings_file_path();              // $XDG_CONFIG_HOME/filmfabrik/settings.ini
std::string screenshot_directory();            // $XDG_PICTURES_DIR/Filmfabrik, else the save folder
// Reads a whole regular file of at most capacity - 1 bytes into text,
// 0-ended; its length, or -1 when it is missing, unreadable, no regular file
// or larger.
long read_small_file(const char* path, char* text, size_t capacity);
// The name create_file tries for path's temporary at the given attempt (0, 1, ...).
std::string temporary_path(const std::string& path, int attempt);
