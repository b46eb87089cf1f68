// Mouse, keyboard and the software cursor, which exists only on the monitor:
// the page under it is restored as soon as the cursor has been copied out.
#include <algorithm>

#include "gfx/gfx.h"
#include "platform/platform.h"

int mouse_x = 0, mouse_y = 0, mouse_buttons = 0;
int click_x = 0, click_y = 0;
uint16_t last_key = 0;
int cursor_x = 0, cursor_y = 0, previous_cursor_x = 0, previous_cursor_y = 0;

namespace {

// "." transparent, "W" colour 1, "G" colour 2; the hot spot is the top-left pixel.
// clang-format off
constexpr const char* cursor_image[cursor_height] = {
    "G.........",
    "GG........",
    "GWG.......",
    "GWWG......",
    "GWWWG.....",
    "GWWWWG....",
    "GWWWWWG...",
    "GGWWWWWG..",
    ".GWWWWWWG.",
    ".GWWWWWWGG",
    ".GWWWWWGG.",
    ".GWGGWWG..",
    ".GGG.GWWG.",
    "......GWG.",
    "......GWWG",
    ".......GG.",
};
// clang-format on
uint8_t cursor_background[cursor_width * cursor_height];

} // namespace

void mouse_callback(int buttons, int x, int y) {
  mouse_buttons = buttons & 3;
  mouse_x = x / 8;
  mouse_y = y;
}

void poll_input(int force) {
  // The cursor repair (force 1) runs inside drawing, between a screen's own
  // polls: it takes no key, or the key typed next would be lost.
  if (force == 0) {
    last_key = read_key();
    if (scan_code(last_key) == scan_code(key_f1))
      toggle_title_music();
    if (scan_code(last_key) == scan_code(key_f2))
      toggle_music();
  }
  if (force == 0 && mouse_x == cursor_x && mouse_y == cursor_y) {
    idle(); // nothing moved: this is a waiting loop's pause
    return;
  }
  if (shown_page == nullptr)
    return;
  if (force == 0) {
    cursor_x = mouse_x;
    cursor_y = mouse_y;
  }
  const int x = cursor_x, y = cursor_y;
  const int w = std::min(cursor_width, screen_width - x),
            h = std::min(cursor_height, screen_height - y);
  if (w <= 0 || h <= 0 || x < 0 || y < 0) {
    erase_cursor();
  } else {
    uint8_t* page = shown_page->pixels;
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        uint8_t& pixel = page[(y + row) * screen_width + x + col];
        cursor_background[row * cursor_width + col] = pixel;
        const char c = cursor_image[row][col];
        if (c != '.')
          pixel = c == 'W' ? 1 : 2;
      }
    }
    if (force == 0) {
      wait_retrace();
      erase_cursor();
    }
    copy_to_video(page, x, y, w, h);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        page[(y + row) * screen_width + x + col] = cursor_background[row * cursor_width + col];
  }
  previous_cursor_x = cursor_x;
  previous_cursor_y = cursor_y;
}

void erase_cursor() {
  if (shown_page != nullptr)
    copy_to_video(shown_page->pixels, previous_cursor_x, previous_cursor_y, cursor_width,
                  cursor_height);
}

// Both waits poll at least once, so a loop around them that sees a held
// button again still lets time pass instead of spinning.
int wait_click() {
  do {
    waiting_for_click();
    poll_input(0);
  } while (mouse_buttons == 0);
  click_x = mouse_x;
  click_y = mouse_y;
  const int buttons = mouse_buttons;
  if (buttons == 2)
    click_x = click_y = 0;
  return buttons;
}

int wait_any_click() {
  do {
    waiting_for_click();
    poll_input(0);
  } while (mouse_buttons == 0);
  click_x = click_y = 0;
  return mouse_buttons;
}

void wait_button_up() {
  while (mouse_buttons != 0)
    poll_input(0);
}

void wait_closing_click() {
  wait_button_up();
  wait_any_click();
  wait_button_up();
}

void clear_click() {
  click_x = click_y = 0;
}

void take_click_position() {
  click_x = mouse_x;
  click_y = mouse_y;
}

int current_mouse_buttons() {
  return mouse_buttons;
}

int delay_ticks(int ticks) {
  const int32_t start = clock_ticks();
  while (clock_ticks() - start < ticks)
    poll_input(0);
  return clock_ticks() - start;
}

uint16_t read_key() {
  if (key_waiting() && key_waiting())
    return take_key();
  return 0;
}

void flush_keys() {
  while (key_waiting())
    take_key();
}

void reset_input() {
  mouse_x = mouse_y = mouse_buttons = 0;
  click_x = click_y = 0;
  last_key = 0;
  cursor_x = cursor_y = previous_cursor_x = previous_cursor_y = 0;
}
