// Parts several screens' pictures share: the status line of the hub, the
// town map and the agent; push buttons; scroll arrows.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/hub_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"

void status_header(cairo_t* cr) {
  // Wood over the top 50 rows, darkened from alpha 0.15 to 0.45 downward, then a two-tone brass
  // rule at rows 47–49 and entry 9 at rows 50–51. The office's art therefore starts at row 52.
  wood_panel(cr, 0, 0, 640, 50, 11);
  cairo_pattern_t* shade = linear(0, 0, 0, 50, {{0, 0, 0.15}, {1, 0, 0.45}});
  fill_rect_with(cr, 0, 0, 640, 50, shade);
  box(cr, 0, 47, 639, 47, brass_ramp + 11);
  box(cr, 0, 48, 639, 49, brass_ramp + 5);
  box(cr, 0, 50, 639, 51, 9);
  // The four status boxes, sunk into brass frames.
  for (const Box& b : status_boxes) {
    // Each brass frame reaches 3 px outside the status box. A box from x 100 gets a frame from x
    // 97.
    const double x1 = b.x1 - 3, x2 = b.x2 + 3, y1 = b.y1 - 3, y2 = b.y2 + 3;
    box(cr, x1, y1, x2, y2, brass_ramp + 4);
    bevel(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1, 1, brass_ramp + 11, brass_ramp + 1);
    // The two innermost rings are entry 9, so the box itself and a 1 px border around it share one
    // colour.
    box(cr, b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, 9);
    box(cr, b.x1, b.y1, b.x2, b.y2, 9);
  }
}

void status_captions() {
  select_font(1);
  // Indexed in the same order as status_boxes; one caption per box, status_field_count of them.
  const char* const captions[status_field_count] = {"PUNKTE"_dos, "KONTOSTAND"_dos,
                                                    "KREDITRATEN"_dos, "PLANKOSTEN"_dos};
  for (int k = 0; k < status_field_count; ++k) {
    const Box& b = status_boxes[k];
    // Centred over the box with (x1 + x2 + 1) / 2, since x2 is inclusive, and its baseline 7 px
    // above the box.
    draw_text_centred_shadow(captions[k], b.y1 - 7, 9, brass_ramp + 12, (b.x1 + b.x2 + 1) / 2);
  }
}

void button_face(cairo_t* cr, double x, double y, double w, double h, int ramp, bool pressed) {
  box(cr, x, y, x + w - 1, y + h - 1, 9);
  // Offsets into the ramp. Raised runs 9 down to 3, light at the top; pressed runs 4 to 7, darker
  // at the top. The middle stop is (9 + 3) / 2 = 6, or (4 + 7) / 2 = 5 in integer division.
  const int top = pressed ? 4 : 9, bottom = pressed ? 7 : 3;
  cairo_pattern_t* face =
      linear(0, y + 1, 0, y + h - 1,
             {{0, ramp + top}, {0.5, ramp + (top + bottom) / 2}, {1, ramp + bottom}});
  fill_rect_with(cr, x + 1, y + 1, w - 2, h - 2, face);
  if (pressed) {
    // Pressed swaps the bevel's light and dark edges and gets no sheen, so the face reads as sunk.
    bevel(cr, x + 1, y + 1, w - 2, h - 2, 1, ramp + 1, ramp + 6);
  } else {
    bevel(cr, x + 1, y + 1, w - 2, h - 2, 1, ramp + 11, ramp + 1);
    // A soft sheen over the upper half, light from the upper left.
    cairo_pattern_t* sheen =
        linear(0, y + 2, 0, y + h / 2, {{0, warm_white, 0.28}, {1, warm_white, 0.0}});
    // The sheen covers only the upper half, fading from alpha 0.28 to 0.
    fill_rect_with(cr, x + 2, y + 2, w - 4, h / 2 - 1, sheen);
  }
}

// Writes only the pressed state. The glyph is drawn over the full arrow_w × arrow_h picture at 0,
// 0.
int write_pressed_arrow(const std::string& dir, const char* name, bool up) {
  cairo_t* cr = begin_art(arrow_w, arrow_h);
  arrow_button(cr, 0, 0, arrow_w, arrow_h, up, true);
  art_to_interface(cr);
  return save_picture(dir, name, arrow_w, arrow_h);
}

void arrow_button(cairo_t* cr, double x, double y, double w, double h, bool up, bool pressed) {
  button_face(cr, x, y, w, h, brass_ramp, pressed);
  const double shift = pressed ? 1 : 0;
  // A pressed glyph moves 1 px right and down. The half-size s is 0.3 of the width, so w = 20
  // gives s = 6.
  const double cx = x + w / 2 + shift, cy = y + h / 2 + shift, s = w * 0.3;
  const double dir = up ? -1 : 1;
  // For up (dir −1), the tip is at cy − s and the base at cy + 0.6s; down mirrors this.
  polygon(cr, {{cx, cy + dir * s}, {cx + s, cy - dir * s * 0.6}, {cx - s, cy - dir * s * 0.6}});
  fill_outlined(cr, nullptr, pressed ? brass_ramp + 10 : warm_white, wood_ramp, 1.2);
}

// Everything scales with s, and x, y is the head's centre, with a head radius of about s. Parts
// are painted from the jacket forward to the face, so later parts cover earlier ones.
void bust(cairo_t* cr, double x, double y, double s, const Bust& b) {
  // Jacket over the shoulders, lit from the upper left.
  cairo_move_to(cr, x - 2.3 * s, y + 3.8 * s);
  cairo_curve_to(cr, x - 2.3 * s, y + 1.9 * s, x - 1.9 * s, y + 1.45 * s, x - 0.55 * s,
                 y + 1.15 * s);
  cairo_line_to(cr, x + 0.55 * s, y + 1.15 * s);
  cairo_curve_to(cr, x + 1.9 * s, y + 1.45 * s, x + 2.3 * s, y + 1.9 * s, x + 2.3 * s, y + 3.8 * s);
  cairo_close_path(cr);
  fill_outlined(cr,
                linear(x - 2 * s, y + s, x + s, y + 3.8 * s, {{0, b.suit + 8}, {1, b.suit + 2}}), 0,
                9, 1.5);
  // Shirt, tie and lapels.
  polygon(cr, {{x - 0.5 * s, y + 1.15 * s}, {x + 0.5 * s, y + 1.15 * s}, {x, y + 2.7 * s}});
  fill_outlined(cr, linear(0, y + s, 0, y + 2.7 * s, {{0, warm_white}, {1, grey_ramp + 8}}), 0,
                grey_ramp + 3, 1);
  polygon(cr, {{x - 0.14 * s, y + 1.2 * s},
               {x + 0.14 * s, y + 1.2 * s},
               {x + 0.2 * s, y + 2.3 * s},
               {x, y + 2.6 * s},
               {x - 0.2 * s, y + 2.3 * s}});
  fill_outlined(cr, nullptr, b.tie, 9, 1);
  // The left lapel takes suit + 6 and the right suit + 1, matching light from the upper left.
  for (const double side : {-1.0, 1.0}) {
    polygon(cr, {{x + side * 0.5 * s, y + 1.15 * s},
                 {x + side * 0.95 * s, y + 1.5 * s},
                 {x + side * 0.45 * s, y + 2.0 * s},
                 {x + side * 0.05 * s, y + 2.75 * s}});
    fill_outlined(cr, nullptr, b.suit + (side < 0 ? 6 : 1), 9, 1);
  }
  // Neck, ears, head.
  box(cr, x - 0.34 * s, y + 0.6 * s, x + 0.34 * s, y + 1.2 * s, skin_ramp + 4);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, x + side * 0.93 * s, y + 0.1 * s, 0.2 * s, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, side < 0 ? skin_ramp + 7 : skin_ramp + 4, skin_ramp, 1);
  }
  // The scale squeezes the head to 0.92s wide and 1.05s tall. The path keeps that shape after the
  // restore, so the gradient fill is not squeezed.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.92, 1.05);
  cairo_arc(cr, 0, 0, s, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_outlined(cr,
                radial(x - 0.4 * s, y - 0.5 * s, 0, x, y, 1.3 * s,
                       {{0, skin_ramp + 9}, {0.6, skin_ramp + 6}, {1, skin_ramp + 3}}),
                0, skin_ramp, 1.5);
  // Hair: a cap over the crown, or only at the sides.
  if (b.bald) {
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(cr, x + side * 0.92 * s, y - 0.35 * s);
      cairo_curve_to(cr, x + side * 0.98 * s, y - 0.05 * s, x + side * 0.9 * s, y + 0.1 * s,
                     x + side * 0.8 * s, y + 0.2 * s);
      cairo_line_to(cr, x + side * 0.7 * s, y - 0.3 * s);
      cairo_close_path(cr);
      fill_outlined(cr, nullptr, b.hair, 9, 1);
    }
  } else {
    cairo_move_to(cr, x - 0.95 * s, y + 0.05 * s);
    cairo_curve_to(cr, x - 1.05 * s, y - 1.0 * s, x - 0.2 * s, y - 1.25 * s, x + 0.3 * s,
                   y - 1.1 * s);
    cairo_curve_to(cr, x + 0.9 * s, y - 0.95 * s, x + 1.0 * s, y - 0.4 * s, x + 0.95 * s,
                   y + 0.05 * s);
    cairo_curve_to(cr, x + 0.75 * s, y - 0.5 * s, x + 0.1 * s, y - 0.55 * s, x - 0.2 * s,
                   y - 0.75 * s);
    cairo_curve_to(cr, x - 0.45 * s, y - 0.45 * s, x - 0.75 * s, y - 0.35 * s, x - 0.95 * s,
                   y + 0.05 * s);
    cairo_close_path(cr);
    fill_outlined(cr, nullptr, b.hair, 9, 1);
  }
  // Brows, eyes, nose, mouth.
  for (const double side : {-1.0, 1.0}) {
    box(cr, x + side * 0.33 * s - 0.16 * s, y - 0.28 * s, x + side * 0.33 * s + 0.16 * s,
        y - 0.23 * s, b.hair);
    // The eyes' radius never drops below 1.2, so small busts keep visible eyes. s = 10 gives 0.8,
    // raised to 1.2.
    cairo_arc(cr, x + side * 0.33 * s, y, std::max(1.2, 0.08 * s), 0, 2 * M_PI);
    set_entry(cr, 9);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x + 0.02 * s, y + 0.05 * s);
  cairo_curve_to(cr, x + 0.12 * s, y + 0.3 * s, x + 0.1 * s, y + 0.35 * s, x - 0.05 * s,
                 y + 0.38 * s);
  set_entry(cr, skin_ramp + 1);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (b.moustache) {
    cairo_move_to(cr, x - 0.35 * s, y + 0.6 * s);
    cairo_curve_to(cr, x - 0.2 * s, y + 0.42 * s, x + 0.2 * s, y + 0.42 * s, x + 0.35 * s,
                   y + 0.6 * s);
    cairo_curve_to(cr, x + 0.15 * s, y + 0.52 * s, x - 0.15 * s, y + 0.52 * s, x - 0.35 * s,
                   y + 0.6 * s);
    fill_outlined(cr, nullptr, b.hair, 9, 1);
  }
  // An arc from 0.45 to π − 0.45 radians lies below the centre in cairo's downward y, drawing a
  // smile. Its width is at least 1.2, or s / 14 on larger busts.
  cairo_arc(cr, x, y + 0.42 * s, 0.32 * s, 0.45, M_PI - 0.45);
  set_entry(cr, red_ramp + 2);
  cairo_set_line_width(cr, std::max(1.2, s / 14));
  cairo_stroke(cr);
  if (b.glasses) {
    for (const double side : {-1.0, 1.0}) {
      // Each lens is filled faintly with the preserved path and then outlined on the same path; a
      // short bar joins the two lenses.
      cairo_arc(cr, x + side * 0.33 * s, y, 0.24 * s, 0, 2 * M_PI);
      set_entry(cr, warm_white, 0.25);
      cairo_fill_preserve(cr);
      set_entry(cr, 9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    box(cr, x - 0.09 * s, y - 0.03 * s, x + 0.09 * s, y, 9);
  }
  if (b.cigar) {
    // The cigar starts at the mouth's right and runs 0.9s to the right, with an orange tip. Three
    // smoke puffs rise from it, growing and fading from alpha 0.5 to 0.38 to 0.26.
    const double cx = x + 0.22 * s, cy = y + 0.62 * s;
    polygon(cr, {{cx, cy - 0.07 * s},
                 {cx + 0.9 * s, cy + 0.05 * s},
                 {cx + 0.9 * s, cy + 0.2 * s},
                 {cx, cy + 0.1 * s}});
    fill_outlined(cr, nullptr, wood_ramp + 5, 9, 1);
    cairo_arc(cr, cx + 0.92 * s, cy + 0.12 * s, 0.07 * s, 0, 2 * M_PI);
    set_entry(cr, orange);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
      cairo_arc(cr, cx + (1.0 + 0.15 * k) * s, cy - (0.25 + 0.3 * k) * s, (0.12 + 0.05 * k) * s, 0,
                2 * M_PI);
      set_entry(cr, grey_ramp + 10, 0.5 - 0.12 * k);
      cairo_fill(cr);
    }
  }
}
