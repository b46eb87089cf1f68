// The bank: BANK01.PCX, the credit counter of the town's bank.
//
// The clerk sits behind his window on the left and speaks into the board at
// the top right (town/bank_layout.h): his four lines on the upper field, the
// player's two answers in the framed boxes below it, each of one calm colour
// that the screen takes from the picture and fills again for every dialogue.
// Behind the counter the vault door, below it the marble floor.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/bank_layout.h"

namespace {

constexpr int clerk_colour = green_ramp + 1;  // the clerk's field: white lines read on it
constexpr int answer_colour = steel_ramp + 1; // the answers' boxes: yellow lines read on them

void hall(cairo_t* cr) {
  // Marble wall with pilasters, a frieze at the top.
  fill_rect_with(cr, 0, 0, 640, 420,
                 linear(0, 0, 300, 420, {{0, warm_white}, {0.5, cream}, {1, wood_ramp + 13}}));
  for (int i = 0; i < 60; ++i) { // veins in the marble
    const double x = noise(i, 0, 5) * 640, y = noise(i, 1, 5) * 400;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 14, y + 6, x + 20, y + 14, x + 34, y + 12);
    set_entry(cr, wood_ramp + 11, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  for (const double px : {0.0, 198.0, 626.0}) {
    fill_rect_with(cr, px, 0, 14, 420,
                   linear(px, 0, px + 14, 0, {{0, warm_white}, {1, wood_ramp + 11}}));
    box(cr, px + 13, 0, px + 13, 419, wood_ramp + 9);
  }
  fill_rect_with(
      cr, 0, 0, 640, 46,
      linear(0, 0, 0, 46, {{0, wood_ramp + 4}, {0.5, wood_ramp + 7}, {1, wood_ramp + 3}}));
  box(cr, 0, 44, 639, 45, brass_ramp + 9);
  box(cr, 0, 46, 639, 47, wood_ramp + 1);
}

// The board the clerk and the player talk on: a brass frame around the
// clerk's field and the two answer boxes.
void dialogue_board(cairo_t* cr) {
  const double x1 = clerk_area.x1 - 7, y1 = clerk_area.y1 - 7;
  const double x2 = answer_frames[1].x2 + 6, y2 = answer_frames[1].y2 + 6;
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, x1 + 4, y1 + 4, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr);
  box(cr, x1, y1, x2, y2, brass_ramp + 6);
  bevel(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, x1 + 4, y1 + 4, x2 - 4, y2 - 4, wood_ramp + 3);
  box(cr, clerk_area.x1 - 1, clerk_area.y1 - 1, clerk_area.x2 + 1, clerk_area.y2 + 1, 9);
  box(cr, clerk_area.x1, clerk_area.y1, clerk_area.x2, clerk_area.y2, clerk_colour);
  for (const Box& b : answer_boxes)
    box(cr, b.x1, b.y1, b.x2, b.y2, answer_colour);
  // The tail of the speech towards the clerk.
  polygon(cr, {{x1, clerk_area.y1 + 16}, {x1 - 22, clerk_area.y1 + 40}, {x1, clerk_area.y1 + 30}});
  fill_outlined(cr, nullptr, brass_ramp + 6, brass_ramp + 2, 1);
}

// The clerk's window: an arch with a brass grille over the upper part,
// the clerk behind it, a sign above.
void clerk_window(cairo_t* cr) {
  const double l = 22, r = 182, t = 70, b = 252;
  cairo_move_to(cr, l, b);
  cairo_line_to(cr, l, t + 30);
  cairo_curve_to(cr, l, t, r, t, r, t + 30);
  cairo_line_to(cr, r, b);
  cairo_close_path(cr);
  fill_outlined(cr, linear(l, t, r, b, {{0, wood_ramp + 6}, {1, wood_ramp + 3}}), 0, wood_ramp, 2);
  cairo_move_to(cr, l + 8, b);
  cairo_line_to(cr, l + 8, t + 34);
  cairo_curve_to(cr, l + 8, t + 10, r - 8, t + 10, r - 8, t + 34);
  cairo_line_to(cr, r - 8, b);
  cairo_close_path(cr);
  fill_with(cr, linear(0, t, 0, b, {{0, sky_ramp + 3}, {1, steel_ramp + 2}}));
  // A filing cabinet and a clock behind him.
  box(cr, l + 14, t + 60, l + 40, b, wood_ramp + 5);
  for (double y = t + 66; y < b - 6; y += 22) {
    box(cr, l + 16, y, l + 38, y + 18, wood_ramp + 7);
    box(cr, l + 24, y + 8, l + 30, y + 9, brass_ramp + 10);
  }
  cairo_arc(cr, r - 30, t + 66, 13, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, warm_white, brass_ramp + 4, 2);
  line(cr, r - 30, t + 66, r - 30, t + 57, entry_colour(9), 1.5);
  line(cr, r - 30, t + 66, r - 23, t + 69, entry_colour(9), 1.5);
  Bust clerk;
  clerk.suit = steel_ramp;
  clerk.tie = red_ramp + 7;
  clerk.hair = grey_ramp + 7;
  clerk.bald = true;
  clerk.glasses = true;
  clerk.moustache = true;
  bust(cr, 104, 150, 30, clerk);
  // A brass grille in the arch above his head, a rail below it.
  cairo_save(cr);
  cairo_move_to(cr, l + 8, t + 38);
  cairo_line_to(cr, l + 8, t + 34);
  cairo_curve_to(cr, l + 8, t + 10, r - 8, t + 10, r - 8, t + 34);
  cairo_line_to(cr, r - 8, t + 38);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (double x = l + 14; x < r - 8; x += 13) {
    box(cr, x, t, x + 1, t + 38, brass_ramp + 9);
    box(cr, x + 2, t, x + 2, t + 38, brass_ramp + 3);
  }
  cairo_restore(cr);
  box(cr, l + 8, t + 38, r - 8, t + 41, brass_ramp + 8);
  box(cr, l + 8, t + 42, r - 8, t + 42, brass_ramp + 2);
  // The sign over the arch.
  box(cr, 40, 50, 164, 66, wood_ramp + 2);
  bevel(cr, 40, 50, 125, 17, 1, brass_ramp + 11, brass_ramp + 3);
}

void counter(cairo_t* cr) {
  box(cr, 0, 252, 214, 262, brass_ramp + 7);
  bevel(cr, 0, 252, 215, 11, 1, brass_ramp + 12, brass_ramp + 2);
  wood_panel(cr, 0, 263, 215, 157, 7);
  for (const double px : {10.0, 112.0}) {
    box(cr, px, 276, px + 92, 400, wood_ramp + 5);
    bevel(cr, px, 276, 93, 125, 2, wood_ramp + 11, wood_ramp + 2);
  }
  // The counter's plate.
  box(cr, 60, 300, 154, 320, brass_ramp + 7);
  bevel(cr, 60, 300, 95, 21, 1, brass_ramp + 12, brass_ramp + 2);
}

// The vault in the back wall: a round steel door with its wheel and bolts.
void vault(cairo_t* cr) {
  const double cx = 430, cy = 310, r = 92;
  set_entry(cr, 0, 0.35);
  cairo_arc(cr, cx + 6, cy + 6, r + 10, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r + 10, 0, 2 * M_PI);
  fill_outlined(cr,
                linear(cx - r, cy - r, cx + r, cy + r, {{0, steel_ramp + 10}, {1, steel_ramp + 3}}),
                0, steel_ramp, 2);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fill_outlined(cr,
                linear(cx - r, cy - r, cx + r, cy + r, {{0, steel_ramp + 8}, {1, steel_ramp + 2}}),
                0, steel_ramp + 1, 2);
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8;
    cairo_arc(cr, cx + (r - 10) * std::cos(a), cy + (r - 10) * std::sin(a), 3.5, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, steel_ramp + 10, steel_ramp + 1, 1);
  }
  cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
  fill_outlined(
      cr, linear(cx - 44, cy - 44, cx + 44, cy + 44, {{0, steel_ramp + 10}, {1, steel_ramp + 4}}),
      0, steel_ramp + 1, 1.5);
  for (int k = 0; k < 3; ++k) {
    const double a = k * 2 * M_PI / 3 - M_PI / 2;
    line(cr, cx, cy, cx + 38 * std::cos(a), cy + 38 * std::sin(a), entry_colour(brass_ramp + 9), 5);
    cairo_arc(cr, cx + 40 * std::cos(a), cy + 40 * std::sin(a), 5, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, brass_ramp + 11, brass_ramp + 3, 1);
  }
  cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, brass_ramp + 10, brass_ramp + 3, 1.5);
  // The hinges on the left.
  for (const double hy : {cy - 50, cy + 40})
    box(cr, cx - r - 18, hy, cx - r + 2, hy + 12, steel_ramp + 3);
}

void floor(cairo_t* cr) {
  fill_rect_with(cr, 0, 420, 640, 60, linear(0, 420, 0, 480, {{0, cream}, {1, wood_ramp + 12}}));
  for (int row = 0; row < 4; ++row) {
    const double y0 = 420 + row * row * 3 + row * 6,
                 y1 = 420 + (row + 1) * (row + 1) * 3 + (row + 1) * 6;
    for (int k = -12; k < 14; ++k) {
      if ((k + row) % 2 == 0)
        continue;
      const double spread0 = 1 + row * 0.18, spread1 = 1 + (row + 1) * 0.18;
      polygon(cr, {{320 + k * 40 * spread0, y0},
                   {320 + (k + 1) * 40 * spread0, y0},
                   {320 + (k + 1) * 40 * spread1, y1},
                   {320 + k * 40 * spread1, y1}});
      set_entry(cr, grey_ramp + 5, 0.6);
      cairo_fill(cr);
    }
  }
  box(cr, 0, 420, 639, 421, wood_ramp + 7);
  // A brass rail on posts before the vault, a palm beside it.
  for (const double px : {300.0, 420.0, 540.0}) {
    box(cr, px - 2, 370, px + 2, 428, brass_ramp + 6);
    cairo_arc(cr, px, 368, 4, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, brass_ramp + 11, brass_ramp + 3, 1);
  }
  cairo_move_to(cr, 300, 380);
  cairo_curve_to(cr, 340, 396, 380, 396, 420, 380);
  cairo_curve_to(cr, 460, 396, 500, 396, 540, 380);
  set_entry(cr, red_ramp + 6);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  palm(cr, 596, 430, 120, 0.05, entry_colour(wood_ramp + 5), entry_colour(green_ramp + 9),
       entry_colour(green_ramp + 3));
  polygon(cr, {{574, 400}, {618, 400}, {612, 432}, {580, 432}});
  fill_outlined(cr, ramp_gradient(574, 0, 618, 0, red_ramp, 10, 4), 0, red_ramp, 1.5);
  box(cr, 0, 462, 639, 479, 0, 0.55);
}

} // namespace

int write_bank_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  hall(cr);
  vault(cr);
  floor(cr);
  clerk_window(cr);
  counter(cr);
  dialogue_board(cr);
  cairo_pattern_t* gold =
      linear(0, 10, 0, 38, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "STADTBANK"_dos, 1, 414, 38, gold, wood_ramp, 1, 2);
  art_to_interface(cr);

  // The fields exactly in the colours the screen fills them with.
  set_colour(clerk_colour, -1);
  fill_rect(clerk_area.x1, clerk_area.y1, clerk_area.x2, clerk_area.y2);
  for (int k = 0; k < bank_zone_count; ++k) {
    const Box& b = answer_boxes[k];
    set_colour(answer_colour, -1);
    fill_rect(b.x1, b.y1, b.x2, b.y2);
    const Box& f = answer_frames[k];
    draw_bevel(f.x1, f.y1, f.x2, f.y2, 2, 4);
  }
  select_font(1);
  draw_text_centred("KREDITE"_dos, 62, pale_yellow, 102);
  draw_text_centred_shadow("DARLEHEN"_dos, 314, brass_ramp + 11, wood_ramp + 1, 107);
  select_font(2);
  draw_text_right("Rechte Maustaste: zurück zur Stadt"_dos, 634, 474, cream);
  return save_picture(dir, "BANK01.PCX", 640, 480);
}
