// The two statistics screens: the daily statistics at midnight, TAG_STAT.PCX,
// and the film statistics of the office, FLM_STAT.PCX. Both answer any click,
// so they have no zones; these are the places they write, which their pictures
// frame as tables. The screens and the data builder's pictures both take them
// from here.
#pragma once

#include "gfx/gfx.h"

// The box around a number of up to `chars` characters of font 1 (7 pixels
// each) that ends at x_right on the baseline, with a little room around it.
constexpr Box number_cell(int x_right, int baseline, int chars) {
  return {x_right - 7 * chars - 3, baseline - 10, x_right + 3, baseline + 2};
}

// --- TAG_STAT.PCX: the day's shows, hall by hall and slot by slot ---
// The right ends of the five show slots' columns (11, 14, 17, 20 and 23 o'clock).
constexpr int day_slot_right[5] = {175, 271, 400, 489, 572};
constexpr int day_cell_chars = 7;
// Hall h: the visitors at baseline day_hall_baseline(h), the takings 16 below,
// the title (font 0, yellow) from day_title_x 16 above.
constexpr int day_hall_baseline(int hall) {
  return 164 + 58 * (hall - 1);
}
constexpr int day_takings_offset = 16, day_title_offset = -16;
constexpr int day_title_x = 106;
// The day's totals per slot: takings, running costs, the result.
constexpr int day_takings_baseline = 439, day_costs_baseline = 453, day_result_baseline = 467;
// The title line of a hall: font 0 from day_title_x to the last column's end
// (a descender may reach one row below it).
constexpr Box day_title_box(int hall) {
  const int y = day_hall_baseline(hall) + day_title_offset;
  return {day_title_x - 3, y - 13, day_slot_right[4] + 3, y + 3};
}

// --- FLM_STAT.PCX: the runs in the five halls ---
// Hall h's title (font 0, yellow, black shadow) from film_title_x, and its
// numbers (font 1, black shadow one pixel above) below it.
constexpr int film_title_x = 88;
constexpr int film_title_baselines[5] = {161, 226, 293, 368, 434};
constexpr int film_number_baselines[5] = {182, 249, 318, 392, 459};
// The right ends of the columns and the characters each holds.
enum Film_column_index {
  film_weeks_col,
  film_visitors_col,
  film_takings_col,
  film_rental_col,
  film_profit_col,
  film_column_count
};
constexpr int film_column_right[film_column_count] = {166, 260, 356, 465, 535};
constexpr int film_column_chars[film_column_count] = {10, 9, 11, 11, 8};
constexpr Box film_title_box(int hall) {
  const int y = film_title_baselines[hall - 1];
  return {film_title_x - 4, y - 14, film_column_right[film_profit_col] + 3, y + 4};
}
