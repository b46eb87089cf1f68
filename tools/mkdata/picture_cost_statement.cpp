// The cost statement: CHART00.PCX, the production office at the end of a
// shoot (production/cost_statement_layout.h).
//
// A dark sign board at the top carries the three heading lines; below it the
// chalkboard on the panelled wall carries the statement, a calm dark green
// row for every line the wrap-up writes, faint chalk rules between them and
// a bold rule over the total. Beside the board a filing cabinet with an
// adding machine, and a wall clock over a pile of film cans.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/cost_statement_layout.h"
#include "scene_kit.h"

namespace {

constexpr int board_colour = green_ramp + 1;  // the chalkboard: white, yellow and red read on it
constexpr int sign_colour = red_ramp;         // the heading's board
constexpr int rule_colour = green_ramp + 3;   // chalk rules between the rows
constexpr int board_x1 = 148, board_x2 = 492; // the chalkboard inside its frame
constexpr int board_y1 = statement_title_box.y1 - 18,
              board_y2 = statement_row_box(statement_total).y2 + 12;
constexpr int sign_y1 = statement_heading_box.y1 - 8, sign_y2 = statement_heading_box.y2 + 6;

void wall(cairo_t* cr) {
  fill_rect_with(cr, 0, 0, 640, 480, ramp_gradient(0, 0, 0, 480, wood_ramp, 8, 5));
  for (int x = 0; x < 640; x += 80) {
    box(cr, x, 0, x + 1, 479, wood_ramp + 3);
    box(cr, x + 2, 0, x + 2, 479, wood_ramp + 10);
  }
  // The skirting and the floor.
  box(cr, 0, 452, 639, 455, wood_ramp + 12);
  fill_rect_with(cr, 0, 456, 640, 24, ramp_gradient(0, 456, 0, 480, wood_ramp, 4, 1));
}

// The heading's board: dark red felt in a brass frame, lamps in its corners.
void sign_board(cairo_t* cr) {
  box(cr, 8, sign_y1 - 6, 631, sign_y2 + 6, 9);
  box(cr, 10, sign_y1 - 4, 629, sign_y2 + 4, brass_ramp + 7);
  bevel(cr, 10, sign_y1 - 4, 620, sign_y2 - sign_y1 + 9, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, 14, sign_y1, 625, sign_y2, sign_colour);
  for (const double x : {26.0, 613.0}) {
    for (const double y : {sign_y1 + 10.0, sign_y2 - 10.0}) {
      cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
      fill_outlined(cr, radial(x - 1, y - 1, 0, x, y, 4, {{0, warm_white}, {1, amber}}), 0,
                    brass_ramp + 2, 1);
    }
  }
}

// The chalkboard in its wooden frame, the chalk tray below, the rows ruled.
void chalkboard(cairo_t* cr) {
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, board_x1 - 8, board_y1 - 8, board_x2 - board_x1 + 24,
                  board_y2 - board_y1 + 24);
  cairo_fill(cr);
  box(cr, board_x1 - 12, board_y1 - 12, board_x2 + 12, board_y2 + 12, wood_ramp + 1);
  fill_rect_with(cr, board_x1 - 11, board_y1 - 11, board_x2 - board_x1 + 23,
                 board_y2 - board_y1 + 23,
                 ramp_gradient(board_x1, board_y1, board_x2, board_y2, wood_ramp, 11, 6));
  bevel(cr, board_x1 - 11, board_y1 - 11, board_x2 - board_x1 + 23, board_y2 - board_y1 + 23, 2,
        wood_ramp + 14, wood_ramp + 3);
  box(cr, board_x1 - 1, board_y1 - 1, board_x2 + 1, board_y2 + 1, wood_ramp + 2);
  box(cr, board_x1, board_y1, board_x2, board_y2, board_colour);
  // Chalk rules between the rows, and a bold one over the total, in the two rows
  // between the last line's place and the total's.
  for (int row = statement_script; row < statement_total; ++row) {
    const int y = statement_baseline(row) + 3;
    box(cr, board_x1 + 10, y, board_x2 - 10, y, rule_colour);
  }
  const int total_top = statement_row_box(statement_total).y1;
  box(cr, statement_amount_right - 110, total_top - 2, statement_amount_right, total_top - 1,
      warm_white, 0.85);
  // The tray with chalk and a sponge.
  box(cr, board_x1 + 20, board_y2 + 12, board_x2 - 20, board_y2 + 17, wood_ramp + 5);
  box(cr, board_x1 + 20, board_y2 + 12, board_x2 - 20, board_y2 + 12, wood_ramp + 12);
  box(cr, board_x1 + 60, board_y2 + 9, board_x1 + 80, board_y2 + 11, warm_white);
  box(cr, board_x1 + 90, board_y2 + 9, board_x1 + 102, board_y2 + 11, pale_yellow);
  box(cr, board_x1 + 112, board_y2 + 9, board_x1 + 124, board_y2 + 11, red_ramp + 9);
  rounded_rect(cr, board_x2 - 90, board_y2 + 4, 34, 9, 2);
  fill_outlined(cr, nullptr, amber, wood_ramp + 1, 1);
}

// A filing cabinet with an adding machine on top, its paper strip curling down.
void cabinet(cairo_t* cr) {
  const double x = 16, w = 104, top = 270;
  cairo_rectangle(cr, x + 0.5, top + 0.5, w, 452 - top);
  fill_outlined(cr, ramp_gradient(x, 0, x + w, 0, steel_ramp, 8, 4), 0, steel_ramp, 1.5);
  for (int d = 0; d < 3; ++d) {
    const double dy = top + 10 + d * 58;
    box(cr, x + 8, dy, x + w - 8, dy + 50, steel_ramp + 6);
    bevel(cr, x + 8, dy, w - 15, 51, 1, steel_ramp + 10, steel_ramp + 2);
    box(cr, x + w / 2 - 14, dy + 12, x + w / 2 + 14, dy + 16, steel_ramp + 11);
    box(cr, x + w / 2 - 10, dy + 24, x + w / 2 + 10, dy + 32, cream);
  }
  // The adding machine: body, keys, the crank and the paper.
  polygon(cr, {{x + 10, top}, {x + 94, top}, {x + 86, top - 34}, {x + 20, top - 34}});
  fill_outlined(cr, linear(0, top - 34, 0, top, {{0, grey_ramp + 7}, {1, grey_ramp + 3}}), 0,
                grey_ramp, 1.5);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 6; ++k) {
      cairo_arc(cr, x + 30 + k * 9 + r * 2, top - 26 + r * 8, 2.6, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, r == 2 && k == 5 ? red_ramp + 8 : warm_white, 9, 1);
    }
  cairo_move_to(cr, x + 94, top - 20);
  cairo_line_to(cr, x + 110, top - 40);
  set_entry(cr, steel_ramp + 2);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 36, top - 34);
  cairo_curve_to(cr, x + 30, top - 70, x + 70, top - 90, x + 56, top - 120);
  cairo_line_to(cr, x + 76, top - 122);
  cairo_curve_to(cr, x + 90, top - 92, x + 50, top - 70, x + 58, top - 34);
  cairo_close_path(cr);
  fill_outlined(cr, nullptr, cream, grey_ramp + 4, 1);
  for (int i = 0; i < 5; ++i)
    box(cr, x + 42 + i * 1.5, top - 50 - i * 12, x + 54 + i * 1.5, top - 50 - i * 12,
        grey_ramp + 5);
}

// A wall clock over a pile of film cans and a clapperboard.
void clock_and_cans(cairo_t* cr) {
  const double cx = 572, cy = 186;
  cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
  fill_outlined(
      cr, radial(cx - 10, cy - 10, 0, cx, cy, 36, {{0, brass_ramp + 12}, {1, brass_ramp + 5}}), 0,
      brass_ramp + 1, 2);
  cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, cream, brass_ramp + 2, 1);
  for (int h = 0; h < 12; ++h) {
    const double a = h * M_PI / 6;
    box(cr, cx + 22 * std::cos(a) - 1, cy + 22 * std::sin(a) - 1, cx + 22 * std::cos(a),
        cy + 22 * std::sin(a), 9);
  }
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - 20); // twelve: midnight, when the shoot ended
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + 1, cy - 14);
  set_entry(cr, 9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double y = 448 - i * 17, x = 540 + (i % 2) * 8;
    cairo_save(cr);
    cairo_translate(cr, x + 28, y - 8);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    cairo_restore(cr);
    fill_outlined(cr, ramp_gradient(x, 0, x + 56, 0, steel_ramp, 10, 4), 0, steel_ramp, 1.2);
    box(cr, x + 2, y - 8, x + 54, y, steel_ramp + 5);
    bevel(cr, x + 2, y - 8, 53, 9, 1, steel_ramp + 9, steel_ramp + 2);
  }
  // The clapperboard leaning on the pile.
  polygon(cr, {{514, 450}, {560, 450}, {556, 396}, {510, 396}});
  fill_outlined(cr, nullptr, grey_ramp + 1, 9, 1.5);
  polygon(cr, {{504, 386}, {554, 380}, {556, 388}, {506, 394}});
  fill_outlined(cr, nullptr, warm_white, 9, 1.2);
  for (int i = 0; i < 4; ++i) {
    const double sx = 510 + i * 12;
    polygon(cr, {{sx, 393}, {sx + 6, 392}, {sx + 2, 384}, {sx - 4, 385}});
  }
  set_entry(cr, 9);
  cairo_fill(cr);
  box(cr, 516, 410, 552, 411, warm_white);
  box(cr, 516, 424, 552, 425, warm_white);
}

} // namespace

int write_cost_statement_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  wall(cr);
  sign_board(cr);
  chalkboard(cr);
  cabinet(cr);
  clock_and_cans(cr);
  art_to_interface(cr);
  // The column head over the amounts, above the statement's first line.
  select_font(2);
  draw_text_right("DM", statement_amount_right, statement_title_box.y1 - 4, brass_ramp + 10);
  draw_text_colour("ABRECHNUNG", board_x1 + 8, board_y1 + 9, green_ramp + 5);
  return save_picture(dir, "CHART00.PCX", 640, 480);
}
