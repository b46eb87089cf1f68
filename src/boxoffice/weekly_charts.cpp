// The weekly charts screen at the end of the weekly run, CHARTS.PCX: places 1
// to 10 with the week's and the total visitors, the studio's films in yellow.
// The weekly run has already put the charts into charts_table and scored them.
#include <cstdio>

#include "boxoffice/boxoffice.h"
#include "boxoffice/charts_layout.h"
#include "gfx/gfx.h"

void weekly_charts() {
  select_page(2);
  show_pcx("CHARTS.PCX");
  show_page(2);
  select_font(0);
  for (int place = first_chart_row; place <= last_shown_chart_row; ++place) {
    const int y = chart_baseline(place);
    const char* title = charts_table.at(place, charts_title);
    const char* week = charts_table.at(place, charts_week_visitors);
    const char* total = charts_table.at(place, charts_total_visitors);
    const int colour = studio_film_row(title) != 0 ? 8 : 1;
    char number[16];
    std::snprintf(number, sizeof number, "%d.", place);
    draw_text_shadow(number, chart_place_x, y, 0, colour);
    draw_text_shadow(title, chart_title_x, y, 0, colour);
    draw_number_right(week, chart_week_right, y, 0, colour);
    // A place without a film (a short charts file) shows no "NEU".
    if (title[0] != 0 && cell_number(week) == cell_number(total))
      draw_text_right_shadow("NEU", chart_total_right, y, 0, colour);
    else
      draw_number_right(total, chart_total_right, y, 0, colour);
  }
  wait_any_click();
  delay_ticks(18);
}
