// What the two backends offer the shared platform code, and the shared
// code's services to them. Private to src/platform.
#pragma once

#include <cstdint>
#include <cstdio>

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

// A mouse event from the host, in screen pixels.
void mouse_event(int buttons, int pixel_x, int pixel_y);
void mouse_state(int* buttons, int* pixel_x, int* pixel_y);
int dump_game_state(const char* path);
// What the player sees (video memory through the colour table) as a PNG; 1 written.
int write_snapshot(const char* path);
// The last full-screen picture loaded, and how many have been loaded.
const char* last_picture_loaded();
long pictures_loaded();
// Video memory through the colour table into 32-bit ARGB rows of pitch bytes.
void frame_to_argb(uint8_t* out, int pitch);
