// The statistics screens (boxoffice/statistics_layout.h): TAG_STAT.PCX, the
// day's shows, and FLM_STAT.PCX, the runs in the halls. Each is a ledger board
// on the panelled office wall: a cell sunk into the board wherever the screen
// writes a number, a dark title strip per hall, the columns named above and
// the rows named on the left.
#include <cairo.h>

#include <cstdio>

#include "boxoffice/statistics_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

constexpr int board_top = 92, board_bottom = 475;
constexpr int cell_entry = 9;         // the numbers' cells: white on black
constexpr int title_entry = red_ramp; // the halls' title strips: yellow on dark red
constexpr int label_x = 14;           // the rows' names

void cell(cairo_t* cr, const Box& b, int entry) {
  sunken_cell(cr, b.x1, b.y1, b.x2, b.y2, entry);
}

// The wall, the board in its brass frame, and the heading above it.
void board(cairo_t* cr) {
  wood_panel(cr, 0, 0, 640, 480, 31);
  set_entry(cr, 0, 0.45);
  cairo_rectangle(cr, 10, board_top + 4, 628, board_bottom - board_top);
  cairo_fill(cr);
  box(cr, 4, board_top - 4, 635, board_bottom + 2, brass_ramp + 7);
  bevel(cr, 4, board_top - 4, 632, board_bottom - board_top + 7, 2, brass_ramp + 12,
        brass_ramp + 2);
  fill_rect_with(cr, 8, board_top, 624, board_bottom - board_top - 1,
                 linear(8, board_top, 200, board_bottom,
                        {{0, green_ramp + 3}, {0.5, green_ramp + 2}, {1, green_ramp + 1}}));
}

void heading(cairo_t* cr, const char* text) {
  big_text(
      cr, 0, text, 1, 320, 54,
      linear(0, 28, 0, 56, {{0, brass_ramp + 13}, {0.5, brass_ramp + 9}, {1, brass_ramp + 11}}),
      wood_ramp, 2, 2);
}

// A column's name on a small plate above its cells.
void column_plate(cairo_t* cr, int x1, int x2) {
  box(cr, x1, board_top + 6, x2, board_top + 22, brass_ramp + 7);
  bevel(cr, x1, board_top + 6, x2 - x1 + 1, 17, 1, brass_ramp + 12, brass_ramp + 3);
}

void column_name(const char* name, int x1, int x2) {
  select_font(2);
  draw_text_centred(name, board_top + 17, wood_ramp + 1, (x1 + x2 + 1) / 2);
}

void hall_name(int hall, int baseline) {
  char text[8] = "KINO 1";
  text[5] = char('0' + hall);
  select_font(1);
  draw_text_shadow(text, label_x, baseline, 9, brass_ramp + 12);
}

void row_name(const char* name, int baseline) {
  select_font(1);
  draw_text_shadow(name, label_x, baseline, 9, cream);
}

int write_daily_statistics(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  board(cr);
  heading(cr, "TAGESSTATISTIK"_dos);
  for (const int right : day_slot_right) {
    const Box top = number_cell(right, day_hall_baseline(1), day_cell_chars);
    column_plate(cr, top.x1 - 1, top.x2 + 1);
  }
  for (int h = 1; h <= 5; ++h) {
    const int y = day_hall_baseline(h);
    cell(cr, day_title_box(h), title_entry);
    for (const int right : day_slot_right) {
      cell(cr, number_cell(right, y, day_cell_chars), cell_entry);
      cell(cr, number_cell(right, y + day_takings_offset, day_cell_chars), cell_entry);
    }
  }
  // The day's totals: three lines in one cell per column.
  for (const int right : day_slot_right) {
    const Box first = number_cell(right, day_takings_baseline, day_cell_chars);
    const Box last = number_cell(right, day_result_baseline, day_cell_chars);
    cell(cr, {first.x1, first.y1, last.x2, last.y2}, cell_entry);
  }
  box(cr, 10, day_takings_baseline - 17, 629, day_takings_baseline - 16, brass_ramp + 9);
  art_to_interface(cr);

  select_font(1);
  draw_text_centred_shadow("Die Vorstellungen des Tages in Ihren fünf Kinos"_dos, 78, 9, cream,
                           320);
  const char* const hours[5] = {"11 Uhr", "14 Uhr", "17 Uhr", "20 Uhr", "23 Uhr"};
  for (int k = 0; k < 5; ++k) {
    const Box top = number_cell(day_slot_right[k], day_hall_baseline(1), day_cell_chars);
    column_name(hours[k], top.x1 - 1, top.x2 + 1);
  }
  for (int h = 1; h <= 5; ++h) {
    const int y = day_hall_baseline(h);
    hall_name(h, y + day_title_offset);
    row_name("Besucher", y);
    row_name("Einnahmen", y + day_takings_offset);
  }
  row_name("Einnahmen", day_takings_baseline);
  row_name("Kosten", day_costs_baseline);
  row_name("Ergebnis", day_result_baseline);
  select_font(2);
  draw_text_colour("KVO = keine Vorstellung"_dos, label_x, board_top + 17, cream);
  return save_picture(dir, "TAG_STAT.PCX", 640, 480);
}

int write_film_statistics(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  board(cr);
  heading(cr, "FILMSTATISTIK"_dos);
  for (int c = 0; c < film_column_count; ++c) {
    const Box top =
        number_cell(film_column_right[c], film_number_baselines[0], film_column_chars[c]);
    column_plate(cr, top.x1 - 1, top.x2 + 1);
  }
  for (int h = 1; h <= 5; ++h) {
    cell(cr, film_title_box(h), title_entry);
    for (int c = 0; c < film_column_count; ++c)
      cell(cr,
           number_cell(film_column_right[c], film_number_baselines[h - 1], film_column_chars[c]),
           cell_entry);
  }
  art_to_interface(cr);

  select_font(1);
  draw_text_centred_shadow("Die laufenden Filme in Ihren fünf Kinos"_dos, 78, 9, cream, 320);
  const char* const names[film_column_count] = {"Wochen", "Besucher", "Einnahmen", "Verleih",
                                                "Gewinn"};
  for (int c = 0; c < film_column_count; ++c) {
    const Box top =
        number_cell(film_column_right[c], film_number_baselines[0], film_column_chars[c]);
    column_name(names[c], top.x1 - 1, top.x2 + 1);
  }
  for (int h = 1; h <= 5; ++h)
    hall_name(h, film_title_baselines[h - 1]);
  select_font(2);
  draw_text_colour("noch/gelaufen"_dos, label_x, film_number_baselines[0] - 2, cream);
  return save_picture(dir, "FLM_STAT.PCX", 640, 480);
}

} // namespace

int write_statistics_pictures(const std::string& dir) {
  return write_daily_statistics(dir) && write_film_statistics(dir);
}
