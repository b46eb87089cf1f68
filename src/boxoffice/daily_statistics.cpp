// The daily statistics screen at midnight, TAG_STAT.PCX: the day's shows hall
// by hall and slot by slot, and the totals of each slot, whose running costs
// are paid as they are printed.
#include <cstdio>

#include "boxoffice/boxoffice.h"
#include "boxoffice/statistics_layout.h"
#include "gfx/gfx.h"

namespace {

// A show that was held: its visitors and its takings; else "KVO" (no show).
void draw_hall(int hall) {
  const int y = day_hall_baseline(hall);
  select_font(0);
  draw_text_colour(cinema_table.at(hall, cinema_title), day_title_x, y + day_title_offset, 8);
  select_font(1);
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    const int x = day_slot_right[k - 1];
    const char* seen = cinema_table.at(hall, cinema_visitors + k - 1);
    if (seen[0] == 0) {
      draw_text_right("KVO", x, y, 1);
      draw_text_right("---", x, y + day_takings_offset, 1);
      continue;
    }
    char takings[16];
    std::snprintf(takings, sizeof takings, "%d",
                  clamp_to_int32(int64_t{cell_number(seen)} *
                                 cell_number(cinema_table.at(hall, cinema_price + k - 1))));
    draw_text_right(seen, x, y, 1);
    draw_text_right(takings, x, y + day_takings_offset, 1);
  }
}

void draw_number(int32_t value, int x_right, int baseline) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  draw_text_right(text, x_right, baseline, 1);
}

} // namespace

void daily_statistics() {
  show_pcx("TAG_STAT.PCX");
  for (int h = first_hall; h <= last_hall; ++h)
    draw_hall(h);
  settle_shows();
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    const int x = day_slot_right[k - 1];
    draw_number(slot_takings[k], x, day_takings_baseline);
    draw_number(slot_costs[k], x, day_costs_baseline);
    draw_number(clamp_to_int32(int64_t{slot_takings[k]} - slot_costs[k]), x, day_result_baseline);
  }
  show_page(2);
  wait_any_click();
  delay_ticks(18);
}
