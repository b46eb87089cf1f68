// The script offer: DREHBUCH.PCX, a writer's study at night, and the button
// set DBA.ABK, the buttons to buy (DREHBB1) and to decline (DREHBB2), each
// the size of its zone (production/script_offer_layout.h).
//
// On the left the window, the lamp and the manuscript on the desk, the two
// buttons set into the desk's front; on the right the leather folder whose
// calm inside carries the letter the screen writes.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/script_offer_layout.h"
#include "scene_kit.h"

namespace {

constexpr int sheet_colour = wood_ramp + 1;
constexpr int button_w = offer_zones[0].right - offer_zones[0].left;
constexpr int button_h = offer_zones[0].bottom - offer_zones[0].top;
constexpr int desk_top = 330;

struct Button_look {
  const char* file;
  const char* label;
  int ramp;
  bool tick; // a tick, else a cross
};
const Button_look buttons[offer_zone_count] = {
    {"DREHBB1.PCX", "KAUFEN", green_ramp, true},
    {"DREHBB2.PCX", "ABLEHNEN", red_ramp, false},
};

int write_button(const std::string& dir, const Button_look& b) {
  cairo_t* cr = begin_art(button_w, button_h);
  set_entry(cr, 9);
  cairo_paint(cr);
  fill_rect_with(
      cr, 1, 1, button_w - 2, button_h - 2,
      linear(0, 1, 0, button_h - 1, {{0, b.ramp + 9}, {0.5, b.ramp + 6}, {1, b.ramp + 3}}));
  bevel(cr, 1, 1, button_w - 2, button_h - 2, 2, b.ramp + 11, b.ramp + 1);
  rounded_rect(cr, 4, 3, button_w - 8, 20, 4);
  fill_with(cr, linear(0, 3, 0, 23, {{0, warm_white, 0.3}, {1, warm_white, 0}}));
  // The sign: a tick or a cross, light with a dark outline.
  const double cx = button_w / 2.0, cy = 25;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    set_entry(cr, pass == 0 ? 9 : warm_white);
    cairo_set_line_width(cr, pass == 0 ? 8 : 5);
    if (b.tick) {
      cairo_move_to(cr, cx - 11, cy);
      cairo_line_to(cr, cx - 3, cy + 8);
      cairo_line_to(cr, cx + 12, cy - 9);
    } else {
      cairo_move_to(cr, cx - 9, cy - 9);
      cairo_line_to(cr, cx + 9, cy + 9);
      cairo_move_to(cr, cx + 9, cy - 9);
      cairo_line_to(cr, cx - 9, cy + 9);
    }
    cairo_stroke(cr);
  }
  art_to_interface(cr);
  select_font(1);
  // 9 is black too, but not transparent as 0 is in a button picture.
  draw_text_centred_outline(b.label, 58, 9, warm_white, button_w / 2);
  return save_picture(dir, b.file, button_w, button_h);
}

void window(cairo_t* cr) {
  const double x = 30, y = 84, w = 200, h = 200;
  cairo_rectangle(cr, x + 0.5, y + 0.5, w, h);
  fill_outlined(cr, linear(0, y, 0, y + h, {{0, sky_ramp}, {0.7, sky_ramp + 3}, {1, violet}}), 0, 9,
                1);
  stars(cr, x + 4, y + 4, w - 8, h * 0.6, 40, 9);
  cairo_arc(cr, x + 142, y + 52, 20, 0, 2 * M_PI);
  fill_with(cr,
            radial(x + 136, y + 46, 2, x + 142, y + 52, 20, {{0, warm_white}, {1, pale_yellow}}));
  cairo_arc(cr, x + 150, y + 46, 17, 0, 2 * M_PI);
  set_entry(cr, sky_ramp + 1);
  cairo_fill(cr);
  // Roofs of the town below.
  polygon(cr, {{x, y + h},
               {x, y + 150},
               {x + 30, y + 130},
               {x + 58, y + 152},
               {x + 80, y + 140},
               {x + 80, y + 118},
               {x + 96, y + 118},
               {x + 96, y + 146},
               {x + 130, y + 126},
               {x + 166, y + 156},
               {x + w, y + 146},
               {x + w, y + h}});
  set_entry(cr, sky_ramp);
  cairo_fill(cr);
  for (const Point p : {Point{x + 40, y + 160}, Point{x + 86, y + 132}, Point{x + 150, y + 168}}) {
    set_entry(cr, amber);
    cairo_rectangle(cr, p.x, p.y, 5, 6);
    cairo_fill(cr);
  }
  // The frame and the cross bars.
  for (const double bx : {x + w / 2 - 3})
    box(cr, bx, y, bx + 5, y + h, wood_ramp + 4);
  box(cr, x, y + h / 2 - 3, x + w, y + h / 2 + 2, wood_ramp + 4);
  frame_round(cr, x, y, w, h, wood_ramp + 4, 8);
  box(cr, x - 14, y + h + 8, x + w + 14, y + h + 14, wood_ramp + 9);
  box(cr, x - 14, y + h + 15, x + w + 14, y + h + 16, wood_ramp + 2);
}

void desk(cairo_t* cr) {
  fill_rect_with(
      cr, 0, desk_top, 282, 480 - desk_top,
      linear(
          0, desk_top, 0, 480,
          {{0, wood_ramp + 11}, {0.12, wood_ramp + 8}, {0.13, wood_ramp + 5}, {1, wood_ramp + 3}}));
  box(cr, 0, desk_top + 18, 281, desk_top + 19, wood_ramp + 2);
  // Sockets for the buttons in the desk's front.
  for (const Zone& z : offer_zones) {
    box(cr, z.left - 4, z.top - 4, z.right + 3, z.bottom + 3, 9, 0.6);
    bevel(cr, z.left - 4, z.top - 4, z.right - z.left + 8, z.bottom - z.top + 8, 2, wood_ramp + 1,
          wood_ramp + 10);
  }
}

// A desk lamp: its light falls on the manuscript.
void lamp(cairo_t* cr) {
  const double x = 226, y = desk_top + 6, top = y - 66, shade_x = x - 26;
  polygon(
      cr,
      {{shade_x - 14, top + 22}, {shade_x + 14, top + 22}, {shade_x + 46, y}, {shade_x - 70, y}});
  fill_with(cr, linear(0, top + 22, 0, y, {{0, pale_yellow, 0.45}, {1, pale_yellow, 0.1}}));
  ellipse(cr, x, y, 18, 4);
  fill_outlined(cr, nullptr, green_ramp + 3, 9, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    set_entry(cr, pass == 0 ? 9 : brass_ramp + 9);
    cairo_set_line_width(cr, pass == 0 ? 5 : 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 4, top + 16);
    cairo_line_to(cr, shade_x + 6, top + 4);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The shade, a dome open to the desk.
  cairo_move_to(cr, shade_x - 16, top + 22);
  cairo_curve_to(cr, shade_x - 14, top + 2, shade_x + 14, top + 2, shade_x + 16, top + 22);
  cairo_close_path(cr);
  fill_outlined(cr, ramp_gradient(shade_x - 16, top, shade_x + 16, top + 22, green_ramp, 9, 2), 0,
                9, 1.5);
  ellipse(cr, shade_x, top + 22, 15, 2.5);
  fill_outlined(cr, nullptr, pale_yellow, 9, 1);
}

void manuscript(cairo_t* cr) {
  const double x = 60, y = desk_top + 2;
  for (int i = 0; i < 6; ++i) {
    polygon(cr, {{x + i * 0.7, y - i * 4.0},
                 {x + 110 + i * 0.7, y - i * 4.0},
                 {x + 116 + i * 0.7, y - 10 - i * 4.0},
                 {x + 6 + i * 0.7, y - 10 - i * 4.0}});
    fill_outlined(cr, nullptr, i == 5 ? warm_white : cream, wood_ramp + 4, 1);
  }
  // The cover sheet's title lines and the string round the stack.
  for (int i = 0; i < 2; ++i) {
    set_entry(cr, steel_ramp + 3);
    cairo_rectangle(cr, x + 34 + i * 6, y - 31 + i * 4, 40 - i * 12, 1.5);
    cairo_fill(cr);
  }
  set_entry(cr, red_ramp + 7);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, x + 70, y + 1);
  cairo_line_to(cr, x + 74, y - 30);
  cairo_stroke(cr);
  // A pen beside it.
  polygon(cr, {{x + 128, y - 4}, {x + 176, y - 18}, {x + 178, y - 14}, {x + 130, y}});
  fill_outlined(cr, nullptr, 9, 9, 1);
  polygon(cr, {{x + 176, y - 18}, {x + 184, y - 18}, {x + 178, y - 14}});
  fill_outlined(cr, nullptr, brass_ramp + 10, 9, 1);
}

void folder(cairo_t* cr) {
  const Box& s = letter_sheet;
  const double x = s.x1 - 12, y = s.y1 - 12, w = s.x2 - s.x1 + 25, h = s.y2 - s.y1 + 25;
  set_entry(cr, 0, 0.5);
  rounded_rect(cr, x + 5, y + 5, w, h, 6);
  cairo_fill(cr);
  rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
  fill_outlined(cr, linear(x, y, x + w, y + h, {{0, red_ramp + 5}, {1, red_ramp + 1}}), 0, 9, 1.5);
  bevel(cr, s.x1 - 4, s.y1 - 4, s.x2 - s.x1 + 9, s.y2 - s.y1 + 9, 2, brass_ramp + 4,
        brass_ramp + 11);
  // The clip at the top.
  rounded_rect(cr, (s.x1 + s.x2) / 2.0 - 46, y - 8.5, 92, 20, 4);
  fill_outlined(cr, ramp_gradient(0, y - 8, 0, y + 12, steel_ramp, 10, 4), 0, 9, 1.5);
}

} // namespace

int write_script_offer_pictures(const std::string& dir) {
  for (const Button_look& b : buttons)
    if (!write_button(dir, b))
      return 0;
  cairo_t* cr = begin_art(640, 480);
  wood_panel(cr, 0, 0, 640, 480, 13);
  paint_with(cr, radial(200, 260, 60, 260, 260, 560, {{0, 9, 0}, {1, 9, 0.55}}));
  window(cr);
  desk(cr);
  manuscript(cr);
  lamp(cr);
  folder(cr);
  cairo_pattern_t* gilt =
      linear(0, 22, 0, 58, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "EIN ANGEBOT", 1, 451, 58, gilt, wood_ramp, 1, 2);
  art_to_interface(cr);
  set_colour(sheet_colour, -1);
  fill_rect(letter_sheet.x1, letter_sheet.y1, letter_sheet.x2, letter_sheet.y2);
  select_font(1);
  draw_text_centred("DREHBUCH", letter_sheet.y1 - 10, 9, letter_centre);
  select_font(2);
  draw_text_right("Rechte Maustaste: ablehnen", 634, 474, grey_ramp + 9);
  return save_picture(dir, "DREHBUCH.PCX", 640, 480);
}
