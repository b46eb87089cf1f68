// The location and set viewer, KULISMEN.PCX, over production/viewer_layout.h:
// a small screening room. Above the screen a brass rail with the two arrows
// and the name lines of location and set, on the screen (black until a
// picture comes) the chosen picture, below it the two price lines; curtains
// at the sides and the seats in front.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/viewer_layout.h"

namespace {

constexpr int line_colour = steel_ramp + 2; // the name and price lines
constexpr int gold = brass_ramp + 11;

void seats(cairo_t* cr) {
  fill_rect_with(cr, 0, 372, 640, 108, linear(0, 372, 0, 480, {{0, red_ramp}, {1, 9}}));
  for (int row = 0; row < 3; ++row) {
    const double y = 392 + row * 28, w = 38 + row * 8, h = 24 + row * 6;
    const double offset = row % 2 ? w / 2 : 0;
    for (double x = -w + offset; x < 640 + w; x += w + 4) {
      rounded_rect(cr, x, y, w, h + 20, 7);
      fill_outlined(cr, linear(x, y, x + w, y + h, {{0, red_ramp + 6 - row}, {1, red_ramp + 1}}), 0,
                    9, 1.5);
    }
  }
}

// The gilded frame round the screen.
void screen_frame(cairo_t* cr) {
  const Box& f = scenery_frame;
  const double x = f.x1 - 9, y = f.y1 - 9, w = f.x2 - f.x1 + 19, h = f.y2 - f.y1 + 19;
  set_entry(cr, 0, 0.5);
  cairo_rectangle(cr, x + 5, y + 5, w, h);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  fill_outlined(cr,
                linear(x, y, x + w, y + h,
                       {{0, brass_ramp + 12}, {0.5, brass_ramp + 7}, {1, brass_ramp + 3}}),
                0, wood_ramp, 1.5);
  bevel(cr, x + 6, y + 6, w - 12, h - 12, 2, brass_ramp + 2, brass_ramp + 12);
}

// The brass rail that carries the arrows and the name lines.
void rail(cairo_t* cr) {
  const double y = location_name_line.y1 - 8,
               h = location_name_line.y2 - location_name_line.y1 + 17;
  set_entry(cr, 0, 0.45);
  cairo_rectangle(cr, 0, y + 3, 640, h);
  cairo_fill(cr);
  fill_rect_with(
      cr, 0, y, 640, h,
      linear(0, y, 0, y + h, {{0, brass_ramp + 11}, {0.45, brass_ramp + 7}, {1, brass_ramp + 4}}));
  box(cr, 0, y, 639, y, brass_ramp + 13);
  box(cr, 0, y + h - 1, 639, y + h - 1, wood_ramp + 1);
}

// A line the viewer writes on: the line colour in a dark sunken rim.
void text_line(const Box& b) {
  set_colour(9, -1);
  draw_rect(b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y2 + 2);
  draw_bevel(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, steel_ramp, steel_ramp + 7);
  set_colour(line_colour, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

// An arrow button over its zone, the triangle pointing left or right.
void arrow_button(const Zone& z, bool left) {
  raised_button(z.left, z.top, z.right, z.bottom, red_ramp + 6, red_ramp + 11, red_ramp + 2);
  const int cx = (z.left + z.right) / 2, cy = (z.top + z.bottom) / 2;
  set_colour(warm_white, -1);
  for (int i = 0; i < 6; ++i) {
    const int x = left ? cx - 3 + i : cx + 3 - i;
    draw_line(x, cy - i, x, cy + i);
  }
}

} // namespace

int write_viewer_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  paint_with(cr, linear(0, 0, 0, 400, {{0, steel_ramp + 1}, {1, 9}}));
  curtain(cr, 0, 100, 132, 290, 33);
  curtain(cr, 508, 100, 132, 290, 33);
  curtain(cr, 0, 0, 640, 28, 40);
  box(cr, 0, 26, 639, 28, brass_ramp + 8);
  cairo_pattern_t* gilt =
      linear(0, 34, 0, 64, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "DREHORTE UND KULISSEN", 1, 320, 62, gilt, wood_ramp, 1, 2);
  rail(cr);
  screen_frame(cr);
  seats(cr);
  art_to_interface(cr);

  text_line(location_name_line);
  text_line(set_name_line);
  text_line(location_price_line);
  text_line(set_price_line);
  set_colour(9, -1);
  fill_rect(scenery_frame.x1, scenery_frame.y1, scenery_frame.x2, scenery_frame.y2);
  arrow_button(viewer_zones[viewer_location_arrow], true);
  arrow_button(viewer_zones[viewer_set_arrow], false);
  select_font(1);
  const int caption_y = name_baseline;
  draw_text_right("DREHORT", viewer_zones[viewer_location_arrow].left - 5, caption_y, wood_ramp);
  draw_text_right("KULISSE", viewer_zones[viewer_set_arrow].left - 5, caption_y, wood_ramp);
  select_font(2);
  draw_text_centred("Preis des Drehorts", location_price_line.y2 + 13, gold, location_price_centre);
  draw_text_centred("Preis der Kulisse", set_price_line.y2 + 13, gold, set_price_centre);
  select_font(1);
  draw_text_centred_shadow(
      "Pfeil links: Drehort   Pfeil rechts: Kulisse   Rechte Maustaste: zurück"_dos, 472, 9, cream,
      320);
  return save_picture(dir, "KULISMEN.PCX", 640, 480);
}
