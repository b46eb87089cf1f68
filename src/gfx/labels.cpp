// Composite labels: shadowed, right-aligned, centred and outlined texts,
// amounts with thousands points, bevelled frames, pressed buttons.
#include <cstdio>
#include <cstdlib>

#include "gfx/gfx.h"
#include "state/state.h"

namespace {
// Passing -1 as the back colour leaves the draw page's background colour as it was; every label
// routine below draws through here.
void text_in(const char* text, int x, int y, int colour) {
  set_colour(colour, -1);
  draw_text(x, y, text);
}
} // namespace

void draw_text_colour(const char* text, int x, int y, int colour) {
  text_in(text, x, y, colour);
}

// The shadow copy goes one pixel up and to the left and is drawn first, so the main text covers it
// wherever the two overlap.
void draw_text_shadow(const char* text, int x, int y, int shadow, int colour) {
  text_in(text, x - 1, y - 1, shadow);
  text_in(text, x, y, colour);
}

void draw_text_right(const char* text, int x_right, int y, int colour) {
  // The text ends at x_right: its left edge is x_right minus its measured width.
  text_in(text, x_right - text_width(text), y, colour);
}

void draw_text_right_shadow(const char* text, int x_right, int y, int shadow, int colour) {
  const int x = x_right - text_width(text);
  // This shadow is offset one pixel up only, with no horizontal shift.
  text_in(text, x, y - 1, shadow);
  text_in(text, x, y, colour);
}

void draw_text_centred(const char* text, int y, int colour, int x_centre) {
  text_in(text, x_centre - text_width(text) / 2, y, colour);
}

void draw_text_centred_shadow(const char* text, int y, int shadow, int colour, int x_centre) {
  // Half the width is rounded down: a text 41 pixels wide centred on 160 starts at 140. The shadow
  // goes one pixel left only.
  const int x = x_centre - text_width(text) / 2;
  text_in(text, x - 1, y, shadow);
  text_in(text, x, y, colour);
}

void draw_text_centred_outline(const char* text, int y, int outline, int colour, int x_centre) {
  const int x = x_centre - text_width(text) / 2;
  // Four outline copies, one pixel left, right, up and down, are drawn before the text itself on
  // top.
  text_in(text, x - 1, y, outline);
  text_in(text, x + 1, y, outline);
  text_in(text, x, y - 1, outline);
  text_in(text, x, y + 1, outline);
  text_in(text, x, y, colour);
}

void format_thousands(int32_t value, char* out, size_t capacity) {
  char digits[16];
  // The digits come from the magnitude as long long, so even the most negative int32 has a
  // positive value to print.
  const int n =
      std::snprintf(digits, sizeof digits, "%lld", std::llabs(static_cast<long long>(value)));
  size_t k = 0;
  // put keeps the last byte of out for the terminator and drops characters that do not fit; with
  // capacity 0 nothing is written at all.
  const auto put = [&](char c) {
    if (k + 1 < capacity)
      out[k++] = c;
  };
  if (value < 0)
    put('-');
  for (int i = 0; i < n; ++i) {
    // A point goes before each digit that has a multiple of three digits after it: -1234567 gives
    // n 7, points before i 1 and 4, and "-1.234.567".
    if (i > 0 && (n - i) % 3 == 0)
      put('.');
    put(digits[i]);
  }
  if (capacity > 0)
    out[k] = 0;
}

void draw_number_right(const char* number, int x_right, int y, int shadow, int colour) {
  const int32_t value = text_to_int(number);
  // A zero amount draws nothing at all.
  if (value == 0)
    return;
  char text[24];
  format_thousands(value, text, sizeof text);
  draw_text_right_shadow(text, x_right, y, shadow, colour);
}

void draw_bevel(int x1, int y1, int x2, int y2, int colour_a, int colour_b) {
  set_colour(colour_a, -1);
  draw_rect(x1, y1, x2, y2);
  set_colour(colour_b, -1);
  // The bottom edge and the right edge are redrawn in colour_b; the right edge starts at y1 + 1,
  // so the top-right corner keeps colour_a.
  draw_line(x1, y2, x2, y2);
  draw_line(x2, y1 + 1, x2, y2);
}

void press_button(const Zone& zone, int slot, int ticks) {
  // The area under the zone goes to picture slot 0. The pressed picture is drawn masked at the
  // zone's top-left corner and put back after the wait, while delay_ticks keeps polling input.
  save_area(zone.left, zone.top, zone.right - zone.left, zone.bottom - zone.top);
  draw_picture(zone.left, zone.top, slot);
  delay_ticks(ticks);
  restore_area();
}
