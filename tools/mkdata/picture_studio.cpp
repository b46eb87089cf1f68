// The studio: STUDIMEN.PCX, the production office beside the sound stage, the
// button set STUDIO.ABK and the pop-ups STPOPUP1 (crew), STPOPUP2 (costs) and
// STPOPUP4 (costumes), all over production/studio_layout.h.
//
// The slate at the top holds the title; the board on the left the script,
// genre, epoch and the ten attribute bars (empty units drawn as STLILA looks,
// so the screen draws only the filled ones); below the stage the location and
// set fields, the viewer button and the start button under the recording
// lamp; on the right the costume, crew and cost buttons and the day control.
// Every text place is filled with the one panel colour the screen reads at
// studio_panel_probe, so its own erasing leaves no seam.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/studio_layout.h"
#include "scene_kit.h"

namespace {

constexpr int panel = steel_ramp + 3; // the text places
constexpr int board = steel_ramp + 1; // the boards they sit in
constexpr int gold = brass_ramp + 11; // captions
constexpr int bar_well = 9;           // under the bar units

const char* const bar_captions[attribute_count] = {"Spannung",   "Gewalt",   "Action", "Tragik",
                                                   "Gefühl"_dos, "Romantik", "Humor",  "Erotik",
                                                   "Anspruch",   "Drama"};

Box zone_box(Studio_zone z) { // the zone's pixels
  const Zone& s = studio_zones[z];
  return {s.left + 1, s.top + 1, s.right - 1, s.bottom - 1};
}

void fill(int entry, const Box& b) {
  set_colour(entry, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

// --- cairo art ---

// A board: dark slate in a brass rim, lit from the upper left, with its shadow.
void slate_board(cairo_t* cr, double x, double y, double w, double h) {
  set_entry(cr, 0, 0.45);
  rounded_rect(cr, x + 4, y + 4, w, h, 5);
  cairo_fill(cr);
  rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 5);
  fill_outlined(cr, linear(x, y, x + w * 0.5, y + h, {{0, steel_ramp + 2}, {1, steel_ramp}}), 0,
                brass_ramp + 4, 2);
  rounded_rect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 4);
  set_entry(cr, brass_ramp + 9, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A screw head in a brass rim.
void screw(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 2.3, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, brass_ramp + 10, brass_ramp + 2, 1);
  set_entry(cr, brass_ramp + 2);
  cairo_rectangle(cr, x - 1.5, y - 0.3, 3, 0.8);
  cairo_fill(cr);
}

// The clapperboard at the top: striped sticks and the slate with the title.
constexpr double slate_x = 6, slate_w = 338, slate_top = 21, slate_bottom = 58;

void stripes(cairo_t* cr, double y0, double h, double offset) {
  for (double sx = offset; sx < slate_w - 6; sx += 30) {
    polygon(cr, {{sx, y0}, {sx + 14, y0}, {sx + 4, y0 + h}, {sx - 10, y0 + h}});
    set_entry(cr, warm_white);
    cairo_fill(cr);
  }
}

void clapperboard(cairo_t* cr) {
  // The upper stick, opened a little, over the lower one.
  cairo_save(cr);
  cairo_translate(cr, slate_x + 2, 12);
  cairo_rotate(cr, -0.03);
  cairo_rectangle(cr, 0, -9, slate_w - 4, 9);
  fill_outlined(cr, nullptr, 9, 9, 1);
  stripes(cr, -9, 9, 6);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, slate_x, 12);
  cairo_rectangle(cr, 0.5, 0.5, slate_w - 1, 8);
  fill_outlined(cr, nullptr, 9, 9, 1);
  stripes(cr, 1, 7, 16);
  cairo_restore(cr);
  cairo_arc(cr, slate_x + 6, 12, 3.5, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, steel_ramp + 8, 9, 1);
  // The slate.
  const double h = slate_bottom - slate_top;
  set_entry(cr, 0, 0.45);
  cairo_rectangle(cr, slate_x + 4, slate_top + 4, slate_w, h);
  cairo_fill(cr);
  cairo_rectangle(cr, slate_x + 0.5, slate_top + 0.5, slate_w - 1, h);
  fill_outlined(cr, linear(0, slate_top, 0, slate_bottom, {{0, steel_ramp + 2}, {1, steel_ramp}}),
                0, 9, 1);
}

// Beside the stage: the studio's name plate, the silence lamp and a film reel.
void stage_door(cairo_t* cr) {
  rounded_rect(cr, 550.5, 62.5, 80, 34, 4);
  fill_outlined(cr, ramp_gradient(550, 62, 570, 96, brass_ramp, 12, 6), 0, wood_ramp, 1.5);
  rounded_rect(cr, 558.5, 108.5, 64, 26, 5);
  fill_outlined(cr, ramp_gradient(0, 108, 0, 134, steel_ramp, 4, 1), 0, 9, 1.5);
  rounded_rect(cr, 562.5, 112.5, 56, 18, 3);
  fill_outlined(cr, ramp_gradient(0, 112, 0, 130, red_ramp, 5, 2), 0, red_ramp, 1);
  const double cx = 590, cy = 188, r = 34;
  set_entry(cr, 0, 0.4);
  cairo_arc(cr, cx + 4, cy + 4, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fill_outlined(cr,
                radial(cx - 12, cy - 12, 2, cx, cy, r, {{0, steel_ramp + 10}, {1, steel_ramp + 3}}),
                0, 9, 1.5);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_arc(cr, cx + 19 * std::cos(a), cy + 19 * std::sin(a), 8, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, steel_ramp + 1, 9, 1);
  }
  cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, steel_ramp + 8, 9, 1);
}

// The view onto the sound stage: a painted backdrop under two spotlights, the
// camera on its tripod, a director's chair, the boom microphone.
constexpr double stage_x = 180, stage_y = 58, stage_w = 358, stage_h = 266;

void spotlight(cairo_t* cr, double x, double base, double head_y, double angle) {
  box(cr, x - 1, head_y + 6, x + 1, base, steel_ramp + 2);
  polygon(cr, {{x - 14, base}, {x, base - 12}, {x + 14, base}});
  set_entry(cr, steel_ramp + 2);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, head_y);
  cairo_rotate(cr, angle);
  rounded_rect(cr, -9, -8, 20, 16, 3);
  fill_outlined(cr, ramp_gradient(-9, -8, 11, 8, steel_ramp, 8, 2), 0, 9, 1.2);
  cairo_rectangle(cr, 10, -7, 4, 14);
  fill_outlined(cr, nullptr, pale_yellow, 9, 1);
  // Barn doors.
  polygon(cr, {{14, -7}, {20, -12}, {20, -10}, {15, -5}});
  polygon(cr, {{14, 7}, {20, 12}, {20, 10}, {15, 5}});
  set_entry(cr, 9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void light_cone(cairo_t* cr, double x, double y, double tx, double ty, double spread) {
  const double dx = tx - x, dy = ty - y, len = std::hypot(dx, dy);
  const double nx = -dy / len * spread, ny = dx / len * spread;
  polygon(cr, {{x, y - 4}, {x, y + 4}, {tx + nx, ty + ny}, {tx - nx, ty - ny}});
  fill_with(cr, linear(x, y, tx, ty, {{0, pale_yellow, 0.55}, {1, pale_yellow, 0.08}}));
}

void backdrop_flat(cairo_t* cr) {
  const double x = 236, y = 78, w = 226, h = 150;
  // The canvas: a painted evening sky over hills, in its wooden frame.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w, h);
  fill_outlined(
      cr,
      linear(0, y, 0, y + h, {{0, sky_ramp + 4}, {0.5, sky_ramp + 9}, {0.8, amber}, {1, orange}}),
      0, wood_ramp + 2, 3);
  cairo_save(cr);
  cairo_rectangle(cr, x + 2, y + 2, w - 3, h - 3);
  cairo_clip(cr);
  cairo_arc(cr, x + 160, y + 108, 22, 0, 2 * M_PI);
  fill_with(cr, radial(x + 160, y + 108, 0, x + 160, y + 108, 22,
                       {{0, pale_yellow}, {0.7, amber}, {1, orange, 0.6}}));
  cairo_move_to(cr, x, y + h);
  cairo_curve_to(cr, x + 40, y + 100, x + 90, y + 96, x + 130, y + 118);
  cairo_curve_to(cr, x + 170, y + 138, x + 200, y + 112, x + w + 4, y + 104);
  cairo_line_to(cr, x + w + 4, y + h);
  cairo_close_path(cr);
  fill_outlined(cr, linear(0, y + 96, 0, y + h, {{0, green_ramp + 6}, {1, green_ramp + 2}}), 0,
                green_ramp, 1.5);
  cairo_move_to(cr, x - 4, y + h);
  cairo_curve_to(cr, x + 60, y + 124, x + 120, y + 130, x + w + 4, y + 140);
  cairo_line_to(cr, x + w + 4, y + h + 4);
  cairo_close_path(cr);
  fill_outlined(cr, linear(0, y + 120, 0, y + h, {{0, green_ramp + 4}, {1, green_ramp + 1}}), 0,
                green_ramp, 1.5);
  for (int i = 0; i < 3; ++i) { // clouds of paint
    const double cx = x + 30 + i * 70, cy = y + 26 + (i % 2) * 16;
    for (int k = 0; k < 3; ++k)
      cairo_arc(cr, cx + k * 11, cy - (k == 1 ? 5 : 0), 8, 0, 2 * M_PI);
    set_entry(cr, warm_white, 0.75);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The braces behind it, showing at its feet.
  for (const double bx : {x + 30, x + w - 30}) {
    polygon(cr, {{bx - 2, y + h}, {bx + 2, y + h}, {bx + 20, y + h + 22}, {bx + 16, y + h + 22}});
    fill_outlined(cr, nullptr, wood_ramp + 7, wood_ramp + 1, 1);
  }
}

void camera(cairo_t* cr) {
  const double cx = 262, cy = 228; // the body's centre
  // Tripod.
  set_entry(cr, 9);
  cairo_set_line_width(cr, 5);
  for (const double fx : {cx - 34, cx + 2, cx + 30}) {
    cairo_move_to(cr, cx, cy + 14);
    cairo_line_to(cr, fx, 318);
  }
  cairo_stroke(cr);
  set_entry(cr, steel_ramp + 4);
  cairo_set_line_width(cr, 2.5);
  for (const double fx : {cx - 34, cx + 2, cx + 30}) {
    cairo_move_to(cr, cx, cy + 14);
    cairo_line_to(cr, fx, 318);
  }
  cairo_stroke(cr);
  // Body, lens and hood, the two film magazines on top.
  rounded_rect(cr, cx - 30, cy - 14, 56, 30, 4);
  fill_outlined(cr, ramp_gradient(cx - 30, cy - 14, cx + 26, cy + 16, steel_ramp, 6, 1), 0, 9, 1.5);
  for (const double mx : {cx - 16, cx + 10}) {
    cairo_arc(cr, mx, cy - 30, 16, 0, 2 * M_PI);
    fill_outlined(
        cr, radial(mx - 5, cy - 35, 1, mx, cy - 30, 16, {{0, steel_ramp + 7}, {1, steel_ramp + 1}}),
        0, 9, 1.5);
    cairo_arc(cr, mx, cy - 30, 4, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, steel_ramp + 9, 9, 1);
  }
  cairo_rectangle(cr, cx + 26.5, cy - 7.5, 12, 16);
  fill_outlined(cr, nullptr, steel_ramp + 2, 9, 1.5);
  polygon(cr, {{cx + 38, cy - 12}, {cx + 52, cy - 17}, {cx + 52, cy + 19}, {cx + 38, cy + 14}});
  fill_outlined(cr, ramp_gradient(cx + 38, 0, cx + 52, 0, steel_ramp, 4, 1), 0, 9, 1.5);
  cairo_arc(cr, cx + 46, cy + 1, 5, 0, 2 * M_PI);
  set_entry(cr, sky_ramp + 8, 0.8);
  cairo_fill(cr);
  // The red light of a running camera.
  cairo_arc(cr, cx - 22, cy - 6, 2.5, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, red_ramp + 12, 9, 0.8);
}

// A stick of light wood from (x0, y0) to (x1, y1), outlined.
void stick(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_entry(cr, wood_ramp + 1);
  cairo_set_line_width(cr, width + 2);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  set_entry(cr, wood_ramp + 12);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The director's chair, seen from the front; its back is lettered after the reduction.
constexpr double chair_x = 466, chair_top = 250, chair_w = 54, chair_floor = 318;

void director_chair(cairo_t* cr) {
  const double l = chair_x, r = chair_x + chair_w;
  set_entry(cr, 0, 0.35);
  ellipse(cr, (l + r) / 2 + 4, chair_floor, chair_w * 0.6, 4);
  cairo_fill(cr);
  stick(cr, l + 4, chair_floor - 28, r - 4, chair_floor - 1, 3);
  stick(cr, r - 4, chair_floor - 28, l + 4, chair_floor - 1, 3);
  stick(cr, l + 2, chair_floor, l + 14, chair_floor, 3);
  stick(cr, r - 14, chair_floor, r - 2, chair_floor, 3);
  stick(cr, l + 2, chair_top, l + 2, chair_floor - 26, 3);
  stick(cr, r - 2, chair_top, r - 2, chair_floor - 26, 3);
  cairo_rectangle(cr, l + 4.5, chair_top + 2.5, chair_w - 9, 16);
  fill_outlined(cr, ramp_gradient(0, chair_top, 0, chair_top + 18, red_ramp, 7, 3), 0, red_ramp, 1);
  stick(cr, l - 4, chair_top + 30, r + 4, chair_top + 30, 3);
  cairo_rectangle(cr, l + 3.5, chair_top + 35.5, chair_w - 7, 5);
  fill_outlined(cr, nullptr, red_ramp + 5, red_ramp, 1);
}

void boom(cairo_t* cr) {
  set_entry(cr, steel_ramp + 5);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 540, 74);
  cairo_line_to(cr, 400, 104);
  cairo_stroke(cr);
  ellipse(cr, 394, 108, 12, 6);
  fill_outlined(cr, ramp_gradient(382, 102, 406, 114, grey_ramp, 7, 2), 0, 9, 1);
}

void stage(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, stage_x, stage_y, stage_w, stage_h);
  cairo_clip(cr);
  paint_with(cr, linear(0, stage_y, 0, 250, {{0, steel_ramp}, {1, steel_ramp + 2}}));
  // Rigging overhead.
  for (double gx = stage_x + 8; gx < stage_x + stage_w; gx += 24)
    box(cr, gx, stage_y, gx + 1, stage_y + 14, steel_ramp + 3);
  box(cr, stage_x, stage_y + 14, stage_x + stage_w, stage_y + 16, steel_ramp + 4);
  // The floor, boards running away from the viewer.
  fill_rect_with(cr, stage_x, 250, stage_w, 80,
                 linear(0, 250, 0, 326, {{0, wood_ramp + 6}, {1, wood_ramp + 10}}));
  set_entry(cr, wood_ramp + 3, 0.7);
  cairo_set_line_width(cr, 1);
  for (int i = -10; i <= 10; ++i) {
    cairo_move_to(cr, 359 + i * 22, 250);
    cairo_line_to(cr, 359 + i * 48, 330);
  }
  cairo_stroke(cr);
  box(cr, stage_x, 249, stage_x + stage_w, 250, wood_ramp + 2);
  backdrop_flat(cr);
  light_cone(cr, 212, 108, 300, 210, 40);
  light_cone(cr, 512, 108, 420, 210, 40);
  spotlight(cr, 212, 250, 108, 0.7);
  spotlight(cr, 512, 250, 108, M_PI - 0.7);
  boom(cr);
  camera(cr);
  director_chair(cr);
  // A soft shadow of the lower right.
  paint_with(cr, radial(300, 120, 60, 300, 120, 380, {{0, 9, 0}, {1, 9, 0.35}}));
  cairo_restore(cr);
  frame_round(cr, stage_x, stage_y, stage_w, stage_h, brass_ramp + 6, 3);
}

// The recording lamp over the start button.
void recording_lamp(cairo_t* cr) {
  const double x = 354, y = 372, w = 96, h = 26;
  rounded_rect(cr, x + 0.5, y + 0.5, w, h, 6);
  fill_outlined(cr, ramp_gradient(x, y, x, y + h, steel_ramp, 5, 1), 0, 9, 1.5);
  rounded_rect(cr, x + 4.5, y + 4.5, w - 8, h - 8, 4);
  fill_outlined(cr,
                radial(x + w / 2 - 10, y + 8, 2, x + w / 2, y + h / 2, 44,
                       {{0, red_ramp + 13}, {0.5, red_ramp + 9}, {1, red_ramp + 5}}),
                0, red_ramp + 1, 1);
  // The bracket on the wall.
  box(cr, x + w / 2 - 3, y + h + 1, x + w / 2 + 3, y + h + 10, steel_ramp + 2);
}

// A square button's face and its dark rim (the edges come after the reduction).
void button_face(cairo_t* cr, const Box& b, int ramp) {
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, b.x1 + 2, b.y1 + 2, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
  cairo_fill(cr);
  fill_rect_with(cr, b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1,
                 linear(b.x1, b.y1, b.x2, b.y2, {{0, ramp + 10}, {1, ramp + 5}}));
}

// --- after the reduction: edges, text places, captions, icons ---

// A text place: the panel colour in a sunken rim.
void text_place(const Box& b) {
  set_colour(9, -1);
  draw_rect(b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y2 + 2);
  draw_bevel(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, steel_ramp, steel_ramp + 7);
  fill(panel, b);
}

// A value field as the screen draws it: its bevel round the panel colour, a dark rim.
void value_field(const Value_field& f) {
  set_colour(9, -1);
  draw_rect(f.frame.x1 - 1, f.frame.y1 - 1, f.frame.x2 + 1, f.frame.y2 + 1);
  draw_bevel(f.frame.x1, f.frame.y1, f.frame.x2, f.frame.y2, 2, 4);
  fill(panel, inside(f.frame));
}

// Icons of the square buttons, 11 x 10, centred on their face.
void button_icon(const Box& b, std::initializer_list<const char*> rows) {
  const int w = int(std::string(*rows.begin()).size()), h = int(rows.size());
  pixel_art((b.x1 + b.x2 + 1 - w) / 2, (b.y1 + b.y2 + 1 - h) / 2, rows, 9, warm_white, gold);
}

void square_button(Studio_zone z, std::initializer_list<const char*> icon) {
  const Zone& s = studio_zones[z];
  const Box b = {s.left, s.top, s.left + square_button_width - 1, s.top + square_button_height - 1};
  raised_edges(b.x1, b.y1, b.x2, b.y2, brass_ramp + 13, brass_ramp + 3);
  if (icon.size() > 0)
    button_icon(b, icon);
}

// The empty and the filled bar unit, 7 x 7: a lamp in a black rim.
constexpr int unit_size = 7;
void bar_unit(int x, int y, bool lit) {
  const int face = lit ? red_ramp + 10 : violet_dark, shine = lit ? red_ramp + 14 : violet;
  set_colour(9, -1);
  draw_rect(x, y, x + unit_size - 1, y + unit_size - 1);
  set_colour(face, -1);
  fill_rect(x + 1, y + 1, x + unit_size - 2, y + unit_size - 2);
  set_colour(shine, -1);
  draw_line(x + 1, y + 1, x + 3, y + 1);
  draw_line(x + 1, y + 1, x + 1, y + 3);
  if (lit) {
    set_colour(red_ramp + 6, -1);
    draw_line(x + 2, y + unit_size - 2, x + unit_size - 2, y + unit_size - 2);
  }
}

void caption(const char* text, int x, int baseline, int font) {
  select_font(font);
  draw_text_shadow(text, x + 1, baseline, 9, gold);
}

void caption_right(const char* text, int right, int baseline, int font) {
  select_font(font);
  draw_text_colour(text, right - text_width(text), baseline + 1, 9);
  draw_text_colour(text, right - text_width(text) - 1, baseline, gold);
}

// A small grey line of help under a field of the left board.
void hint(const char* text, int baseline) {
  select_font(2);
  draw_text_colour(text, 18, baseline, grey_ramp + 8);
}

void draw_bars() {
  const Zone& z = studio_zones[studio_bars];
  // The well the units sit in, and the "0" that sets a bar to nothing.
  set_colour(9, -1);
  fill_rect(z.left, bar_top - 3, z.right, bar_top + bar_pitch * 9 + bar_height + 2);
  draw_bevel(z.left - 1, bar_top - 4, z.right + 1, bar_top + bar_pitch * 9 + bar_height + 3,
             steel_ramp, steel_ramp + 7);
  for (int row = 0; row < attribute_count; ++row) {
    const int y = bar_top + bar_pitch * row;
    for (int i = 0; i < unit_count; ++i)
      bar_unit(units_left + unit_pitch * i, y, false);
    set_colour(steel_ramp + 2, -1);
    fill_rect(bar_zero_left + 2, y, units_left - 2, y + bar_height - 1);
    pixel_art(bar_zero_left + 3, y + 1, {".#.", "#.#", "#.#", "#.#", ".#."}, grey_ramp + 8,
              grey_ramp + 8, grey_ramp + 8);
    caption_right(bar_captions[row], bar_zero_left - 3, y + bar_height - 1, 2);
  }
}

void day_control() {
  const Zone& z = studio_zones[studio_days];
  const Box minus = {z.left, z.top, days_minus_right - 1, z.bottom};
  const Box plus = {days_plus_left + 1, z.top, z.right, z.bottom};
  for (const Box& b : {minus, plus})
    raised_button(b.x1, b.y1, b.x2, b.y2, red_ramp + 5, red_ramp + 11, red_ramp + 1);
  const int mid_y = (z.top + z.bottom) / 2;
  set_colour(warm_white, -1);
  for (const Box& b : {minus, plus})
    fill_rect((b.x1 + b.x2) / 2 - 4, mid_y - 1, (b.x1 + b.x2) / 2 + 4, mid_y);
  fill_rect((plus.x1 + plus.x2) / 2 - 1, mid_y - 5, (plus.x1 + plus.x2) / 2, mid_y + 4);
  text_place(days_total_box);
  text_place({566, days_planned_baseline - 12, 608, days_planned_baseline + 2});
  text_place({566, days_done_baseline - 12, 608, days_done_baseline + 2});
  caption_right("DREHTAGE", minus.x1 - 6, days_total_baseline, 1);
  caption_right("KALKULIERT", 560, days_planned_baseline, 1);
  caption_right("GEDREHT", 560, days_done_baseline, 1);
}

int write_studio_background(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  wood_panel(cr, 0, 0, 640, 480, 7);
  paint_with(cr, radial(320, 200, 120, 320, 240, 520, {{0, 9, 0}, {1, 9, 0.45}}));
  clapperboard(cr);
  slate_board(cr, 4, 62, 170, 382);
  stage(cr);
  stage_door(cr);
  slate_board(cr, 176, 334, 160, 108);
  slate_board(cr, 544, 240, 90, 94);
  slate_board(cr, 462, 338, 172, 78);
  slate_board(cr, 344, 406, 116, 30);
  recording_lamp(cr);
  for (const Box& b : {zone_box(studio_title), zone_box(studio_script), zone_box(studio_viewer),
                       zone_box(studio_costume), zone_box(studio_crew), zone_box(studio_costs)})
    button_face(cr, {b.x1 - 1, b.y1 - 1, b.x2, b.y2}, brass_ramp);
  cairo_pattern_t* gilt =
      linear(0, 12, 0, 46, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "FILMSTUDIO", 1, 492, 44, gilt, wood_ramp, 1, 2);
  for (const double sx : {10.0, 168.0})
    for (const double sy : {68.0, 438.0})
      screw(cr, sx, sy);
  art_to_interface(cr);

  // The title on the slate.
  text_place(title_field);
  square_button(studio_title, {"..........##.", ".........#oo#", "........#o+o#", ".......#o+o#.",
                               "......#o+o#..", ".....#o+o#...", "....#o+o#....", "...#o+o#.....",
                               "..#o+o#......", ".#oo+#.......", ".#+o#........", "####........."});
  select_font(2);
  draw_text_colour("FILMTITEL", title_field.x1, 55, grey_ramp + 9);
  // The board on the left.
  caption("DREHBUCH", 18, 101, 1);
  square_button(studio_script, {"########....", "#oooooo##...", "#o++++o#o#..", "#oooooo#oo#.",
                                "#o+++++#####", "#oooooooooo#", "#o++++++++o#", "#oooooooooo#",
                                "#o++++++++o#", "#oooooooooo#", "#o+++++oooo#", "############"});
  text_place(author_place);
  hint("Autor des Drehbuchs", author_place.y2 + 11);
  caption("GENRE", 18, genre_field.frame.y1 - 6, 1);
  value_field(genre_field);
  hint("anklicken: nächstes Genre"_dos, genre_field.frame.y2 + 11);
  caption("EPOCHE", 18, epoch_field.frame.y1 - 6, 1);
  value_field(epoch_field);
  hint("anklicken: nächste Epoche"_dos, epoch_field.frame.y2 + 11);
  caption("FILMPROFIL", 18, bar_top - 10, 1);
  draw_bars();
  // Under the stage: location, set, viewer, start.
  caption("DREHORT", 182, location_field.frame.y1 - 6, 1);
  caption_right("ANSEHEN", studio_zones[studio_viewer].left - 3, location_field.frame.y1 - 7, 2);
  square_button(studio_viewer, {"....#####....", "..##ooooo##..", ".#ooo###ooo#.", "#ooo##o##ooo#",
                                "#oo###o###oo#", "#ooo#####ooo#", ".#ooo###ooo#.", "..##ooooo##..",
                                "....#####...."});
  value_field(location_field);
  select_font(2);
  draw_text_colour("anklicken: nächster Drehort / Kulisse"_dos, 182, location_field.frame.y2 + 12,
                   grey_ramp + 8);
  caption("KULISSE", 182, set_field.frame.y1 - 6, 1);
  value_field(set_field);
  set_colour(9, -1);
  draw_rect(start_frame.x1 - 1, start_frame.y1 - 1, start_frame.x2 + 1, start_frame.y2 + 1);
  draw_bevel(start_frame.x1, start_frame.y1, start_frame.x2, start_frame.y2, 2, 4);
  fill(panel, start_inside);
  select_font(1);
  draw_text_centred_outline("!DREHSTART!", start_baseline, 0, 1, start_centre);
  select_font(1);
  draw_text_centred_shadow("AUFNAHME", 390, red_ramp + 1, warm_white, 402);
  select_font(0);
  draw_text_centred("STUDIO 1", 85, wood_ramp, 591);
  select_font(1);
  draw_text_centred("RUHE!", 126, red_ramp + 9, 591);
  // The right board: costumes, crew, costs, and the day control.
  caption_right("KOSTÜME"_dos, studio_zones[studio_costume].left - 5, 264, 1);
  square_button(studio_costume, {"..###...###..", ".#ooo###ooo#.", "#ooooooooooo#", "#ooooooooooo#",
                                 ".##ooooooo##.", "...#ooooo#...", "...#o+o+o#...", "...#ooooo#...",
                                 "...#o+o+o#...", "...#######..."});
  caption_right("CREW", studio_zones[studio_crew].left - 5, 294, 1);
  square_button(studio_crew,
                {"..##....##..", ".#oo#..#oo#.", ".#oo#..#oo#.", "..##....##..", ".####..####.",
                 "#++++##++++#", "#++++##++++#", "#++++##++++#", "############"});
  caption_right("KOSTEN", studio_zones[studio_costs].left - 5, 323, 1);
  square_button(studio_costs, {});
  select_font(1);
  draw_text_centred("DM", 322, 9, (zone_box(studio_costs).x1 + zone_box(studio_costs).x2 + 1) / 2);
  day_control();
  select_font(2);
  draw_text_centred("REGIE", chair_top + 13, warm_white, int(chair_x + chair_w / 2));
  draw_text_right("Rechte Maustaste: zurück zur Stadt"_dos, 634, 474, grey_ramp + 9);
  return save_picture(dir, "STUDIMEN.PCX", 640, 480);
}

// --- the button set ---

int write_units(const std::string& dir) {
  for (const bool lit : {false, true}) {
    cairo_t* cr = begin_art(unit_size, unit_size);
    art_to_interface(cr);
    bar_unit(0, 0, lit);
    if (!save_picture(dir, lit ? "STRED.PCX" : "STLILA.PCX", unit_size, unit_size))
      return 0;
  }
  return 1;
}

// A pressed button of w x h: sunken edges round a darker face.
int write_pressed(const std::string& dir, const char* name, int w, int h, int ramp,
                  const char* sign) {
  cairo_t* cr = begin_art(w, h);
  fill_rect_with(cr, 0, 0, w, h, linear(0, 0, w, h, {{0, ramp + 3}, {1, ramp + 6}}));
  art_to_interface(cr);
  raised_edges(0, 0, w - 1, h - 1, ramp + 1, ramp + 10);
  if (sign[0] != 0) {
    select_font(1);
    draw_text_centred(sign, h / 2 + 5, warm_white, w / 2 + 1);
  }
  return save_picture(dir, name, w, h);
}

// --- the pop-ups ---

// The crew list: a call sheet on a clipboard, a caption over each name's line.
int write_crew_list(const std::string& dir) {
  const int w = crew_popup_width, h = crew_popup_height;
  const int name_x = crew_name_x - crew_popup_x;
  cairo_t* cr = begin_art(w, h);
  rounded_rect(cr, 1.5, 6.5, w - 6, h - 8, 8);
  fill_outlined(cr, linear(0, 6, w, h, {{0, wood_ramp + 9}, {1, wood_ramp + 5}}), 0, wood_ramp, 2);
  set_entry(cr, 0, 0.4);
  rounded_rect(cr, w - 5, 14, 4, h - 18, 2);
  cairo_fill(cr);
  // The clip.
  rounded_rect(cr, w / 2.0 - 40, 0.5, 80, 16, 4);
  fill_outlined(cr, ramp_gradient(0, 0, 0, 16, steel_ramp, 10, 4), 0, 9, 1.5);
  art_to_interface(cr);
  const Box sheet = {10, 14, w - 16, h - 4};
  set_colour(9, -1);
  draw_rect(sheet.x1 - 1, sheet.y1 - 1, sheet.x2 + 1, sheet.y2 + 1);
  fill(board, sheet);
  select_font(1);
  draw_text_centred("DIE CREW", 12, 9, w / 2);
  struct Line {
    const char* caption;
    int row;
  };
  const Line lines[] = {{"REGIE", crew_director},       {"PRODUKTION", crew_producer},
                        {"HAUPTDARSTELLER", crew_lead}, {"STATISTEN", crew_extras},
                        {"STUNTS", crew_stunts},        {"KAMERA", crew_camera},
                        {"MUSIK", crew_music}};
  select_font(2);
  for (const Line& l : lines) {
    const int baseline = crew_name_baselines[l.row] - crew_popup_y;
    draw_text_colour(l.caption, name_x, baseline - 13, gold);
    const int last = l.row == crew_lead ? crew_last_lead : l.row;
    for (int row = l.row; row <= last; ++row) {
      const int b = crew_name_baselines[row] - crew_popup_y;
      fill(panel, {name_x - 4, b - 10, sheet.x2 - 4, b + 1});
      // A numbered marker at the left of each line.
      set_colour(red_ramp + 8, -1);
      fill_rect(sheet.x1 + 6, b - 7, sheet.x1 + 10, b - 3);
    }
  }
  return save_picture(dir, "STPOPUP1.PCX", w, h);
}

// The cost estimate: a ledger of dark lines, the captions on the left, the columns
// "geplant" and "bisher" on the right.
int write_cost_estimate(const std::string& dir) {
  const int w = cost_popup_width, h = cost_popup_height;
  const int plan_r = plan_right - cost_popup_x, so_far_r = so_far_right - cost_popup_x;
  cairo_t* cr = begin_art(w, h);
  fill_rect_with(cr, 0, 0, w, h, linear(0, 0, w, h, {{0, brass_ramp + 9}, {1, brass_ramp + 5}}));
  art_to_interface(cr);
  raised_edges(0, 0, w - 1, h - 1, brass_ramp + 13, brass_ramp + 2);
  const Box sheet = {5, 14, w - 6, h - 5};
  set_colour(9, -1);
  draw_rect(sheet.x1 - 1, sheet.y1 - 1, sheet.x2 + 1, sheet.y2 + 1);
  fill(board, sheet);
  select_font(2);
  draw_text_colour("KOSTEN", 8, 10, 9);
  draw_text_right("GEPLANT", plan_r, 10, 9);
  draw_text_right("BISHER", so_far_r, 10, 9);
  const char* const captions[cost_row_count] = {
      "Regie",      "Produzent", "Hauptdarsteller", "Statisten", "Stuntteam",
      "Kamerateam", "Studio",    "Filmmusik",       "Effekte",   "Drehbuch",
      "Drehort",    "Kulisse",   "Kostüme"_dos,     "SUMME"};
  for (int row = 0; row < cost_row_count; ++row) {
    const int b = cost_baselines[row] - cost_popup_y;
    // The lines alternate in two shades; the red total stands on the darkest.
    const int shade = row == cost_total ? 9 : row % 2 ? steel_ramp + 2 : board;
    fill(shade, {sheet.x1 + 1, b - 11, sheet.x2 - 1, b + 2});
    draw_text_colour(captions[row], sheet.x1 + 4, b, row == cost_total ? pale_yellow : gold);
  }
  // Rules between the captions and the two columns, clear of the widest amounts.
  set_colour(steel_ramp, -1);
  for (const int x : {plan_r - 66, so_far_r - 76})
    draw_line(x, sheet.y1 + 1, x, cost_baselines[cost_total] - cost_popup_y - 12);
  return save_picture(dir, "STPOPUP2.PCX", w, h);
}

// The costume frame: a wardrobe's mirror with a brass plate, black until the picture
// comes.
int write_costume_frame(const std::string& dir) {
  const int w = costume_popup_width, h = costume_popup_height;
  const int px = costume_picture_x - costume_popup_x, py = costume_picture_y - costume_popup_y;
  cairo_t* cr = begin_art(w, h);
  fill_rect_with(cr, 0, 0, w, h, linear(0, 0, w, h, {{0, wood_ramp + 10}, {1, wood_ramp + 4}}));
  rounded_rect(cr, w / 2.0 - 44, 3.5, 88, 15, 3);
  fill_outlined(cr, ramp_gradient(0, 3, 0, 18, brass_ramp, 12, 6), 0, wood_ramp, 1);
  art_to_interface(cr);
  raised_edges(0, 0, w - 1, h - 1, wood_ramp + 14, wood_ramp + 1);
  set_colour(9, -1);
  fill_rect(px - 1, py - 1, w - px, h - 5);
  select_font(1);
  draw_text_centred("KOSTÜME"_dos, 15, wood_ramp, w / 2);
  return save_picture(dir, "STPOPUP4.PCX", w, h);
}

} // namespace

void raised_edges(int x1, int y1, int x2, int y2, int light, int dark) {
  set_colour(9, -1);
  draw_rect(x1, y1, x2, y2);
  set_colour(light, -1);
  draw_line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  draw_line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
  set_colour(dark, -1);
  draw_line(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
  draw_line(x2 - 1, y1 + 2, x2 - 1, y2 - 1);
}

void raised_button(int x1, int y1, int x2, int y2, int face, int light, int dark) {
  set_colour(face, -1);
  fill_rect(x1, y1, x2, y2);
  raised_edges(x1, y1, x2, y2, light, dark);
}

void frame_round(cairo_t* cr, double x, double y, double w, double h, int entry, double width) {
  cairo_rectangle(cr, x - width / 2, y - width / 2, w + width, h + width);
  set_entry(cr, entry);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - width - 0.5, y - width - 0.5, w + 2 * width + 1, h + 2 * width + 1);
  set_entry(cr, 9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void pixel_art(int x, int y, std::initializer_list<const char*> rows, int dark, int light,
               int mid) {
  int row = 0;
  for (const char* r : rows) {
    for (int col = 0; r[col] != 0; ++col) {
      const char c = r[col];
      if (c == '.')
        continue;
      set_colour(c == '#' ? dark : c == 'o' ? light : mid, -1);
      put_pixel(x + col, y + row);
    }
    ++row;
  }
}

int write_studio_pictures(const std::string& dir) {
  const int pressed_w = square_button_width, pressed_h = square_button_height;
  return write_studio_background(dir) && write_units(dir) &&
         write_pressed(dir, "STBUT1.PCX", pressed_w, pressed_h, brass_ramp, "") &&
         write_pressed(dir, "STBUT4.PCX", pressed_w, 18, red_ramp, "-") &&
         write_pressed(dir, "STBUT5.PCX", pressed_w, 18, red_ramp, "+") &&
         write_pressed(dir, "STBUT6.PCX", start_frame.x2 - start_frame.x1 + 1,
                       start_frame.y2 - start_frame.y1 + 1, steel_ramp, "") &&
         write_crew_list(dir) && write_cost_estimate(dir) && write_costume_frame(dir);
}
