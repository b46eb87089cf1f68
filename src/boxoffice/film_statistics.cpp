// The film statistics of the office, FLM_STAT.PCX: the runs in the five halls,
// their weeks, visitors, takings, rental cost and profit.
#include <cstdio>

#include "boxoffice/boxoffice.h"
#include "boxoffice/statistics_layout.h"
#include "gfx/gfx.h"

int32_t run_profit(int hall) {
  return clamp_to_int32(int64_t{cell_number(cinema_table.at(hall, cinema_run_takings))} -
                        cell_number(cinema_table.at(hall, cinema_run_rental)));
}

void film_statistics() {
  show_pcx("FLM_STAT.PCX");
  for (int h = first_hall; h <= last_hall; ++h) {
    const int y = film_number_baselines[h - 1];
    select_font(0);
    draw_text_shadow(cinema_table.at(h, cinema_title), film_title_x, film_title_baselines[h - 1], 0,
                     8);
    select_font(1);
    char text[2 * cell_size + 8];
    std::snprintf(text, sizeof text, "%s/%s Wo.", cinema_table.at(h, cinema_weeks_left),
                  cinema_table.at(h, cinema_weeks_shown));
    draw_text_right_shadow(text, film_column_right[film_weeks_col], y, 0, 1);
    draw_text_right_shadow(cinema_table.at(h, cinema_run_visitors),
                           film_column_right[film_visitors_col], y, 0, 1);
    draw_text_right_shadow(cinema_table.at(h, cinema_run_takings),
                           film_column_right[film_takings_col], y, 0, 1);
    draw_text_right_shadow(cinema_table.at(h, cinema_run_rental),
                           film_column_right[film_rental_col], y, 0, 1);
    std::snprintf(text, sizeof text, "%d", run_profit(h));
    draw_text_right_shadow(text, film_column_right[film_profit_col], y, 0, 5);
  }
  select_font(0);
  wait_button_up(); // the office's click that opened the statistics lets go first
  wait_any_click();
}
