// The end screen, ENDE.PCX: a cinema screen for the three lines of the
// verdict (baselines 70, 92 and 114, centred on x 320, yellow outlined in
// black) and a dark board for the ten high-score lines (baselines 150 to
// 348, white with a black shadow, from x 10 to x 610).
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

constexpr int board_colour = steel_ramp + 1, band_colour = steel_ramp;
constexpr int screen_colour = steel_ramp + 3;

void seats(cairo_t* cr) {
  cairo_pattern_t* dark = linear(0, 362, 0, 480, {{0, red_ramp}, {1, 9}});
  fill_rect_with(cr, 0, 362, 640, 118, dark);
  // Rows of seat backs, larger and lower towards the viewer.
  for (int row = 0; row < 3; ++row) {
    const double y = 392 + row * 30, w = 36 + row * 8, h = 22 + row * 6;
    const double offset = row % 2 ? w / 2 : 0;
    for (double x = -w + offset; x < 640 + w; x += w + 4) {
      rounded_rect(cr, x, y, w, h + 20, 7);
      cairo_pattern_t* seat =
          linear(x, y, x + w, y + h, {{0, red_ramp + 6 - row}, {1, red_ramp + 1}});
      fill_outlined(cr, seat, 0, 9, 1.5);
    }
  }
}

} // namespace

int write_end_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  set_entry(cr, 9);
  cairo_paint(cr);
  // The screen, lit from the projector, with curtains at its sides.
  cairo_pattern_t* glow = radial(320, 70, 40, 320, 70, 330,
                                 {{0, screen_colour}, {0.55, screen_colour}, {1, steel_ramp + 1}});
  fill_rect_with(cr, 60, 24, 520, 100, glow);
  set_entry(cr, brass_ramp + 6);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 59, 23, 522, 102);
  cairo_stroke(cr);
  curtain(cr, 0, 0, 62, 360, 31);
  curtain(cr, 578, 0, 62, 360, 31);
  curtain(cr, 0, 0, 640, 20, 40);
  box(cr, 0, 18, 639, 20, brass_ramp + 8);
  // The board for the list, in a brass frame.
  box(cr, 8, 136, 639, 365, 0, 0.5);
  cairo_rectangle(cr, 2.5, 130.5, 635, 231);
  fill_outlined(cr, nullptr, brass_ramp + 7, wood_ramp, 1);
  bevel(cr, 3, 131, 634, 230, 2, brass_ramp + 12, brass_ramp + 3);
  box(cr, 6, 134, 633, 357, board_colour);
  // Every other line on a slightly darker band.
  for (int i = 1; i < 10; i += 2) {
    set_entry(cr, band_colour);
    cairo_rectangle(cr, 6, 135 + 22 * i, 628, 22);
    cairo_fill(cr);
  }
  seats(cr);
  cairo_pattern_t* gold = linear(
      0, 390, 0, 452,
      {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {0.56, brass_ramp + 5}, {1, brass_ramp + 10}});
  big_text(cr, 0, "ENDE", 2, 320, 446, gold, wood_ramp, 2, 4);
  // The plate with the list's name on the top of the frame.
  rounded_rect(cr, 250.5, 119.5, 139, 15, 3);
  cairo_pattern_t* plate = ramp_gradient(0, 119, 0, 135, brass_ramp, 12, 6);
  fill_outlined(cr, plate, 0, wood_ramp, 1);
  art_to_interface(cr);
  select_font(1);
  draw_text_centred("BESTENLISTE"_dos, 130, wood_ramp, 320);
  return save_picture(dir, "ENDE.PCX", 640, 480);
}
