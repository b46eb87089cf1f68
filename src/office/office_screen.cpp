// The office: the film statistics, the calendar with the festivals, this
// week's charts, the all-time charts and the high-score list; the switches of
// the midnight's statistics and the weekly charts screens; loading and saving
// the three slots; and the end of the game. The views replace the middle of
// the office until a click.
#include <cstdio>

#include "boxoffice/boxoffice.h"
#include "core/core.h"
#include "gfx/gfx.h"
#include "office/office.h"
#include "office/office_layout.h"
#include "platform/platform.h"
#include "production/production.h"

namespace {

int switch_picture(int32_t on) {
  return on == 1 ? office_switch_on : office_switch_off;
}

// The buttons the office draws over its pictures, and the status line.
void draw_decoration() {
  draw_picture(office_view_buttons_x, office_view_buttons_y, office_view_buttons);
  draw_picture(office_end_x, office_end_y, office_end_button);
  draw_picture(office_switch_x, office_weekly_switch_y, switch_picture(show_weekly_charts));
  draw_picture(office_switch_x, office_daily_switch_y, switch_picture(show_daily_stats));
  draw_status_bar();
}

// The picture with the office's buttons and whatever more is drawn on it, all
// out of sight, then put on the monitor.
template <typename Draw> void draw_office_page(const char* picture, Draw draw_more) {
  select_page(2);
  load_pcx_page(picture);
  Page* shown = shown_page;
  shown_page = nullptr;
  draw_decoration();
  draw_more();
  shown_page = shown;
  if (shown_page == &page2)
    update_screen(page2.pixels, 0, 0, screen_width, screen_height);
  else
    show_page(2);
}

void draw_main_view() {
  draw_office_page("OFFICE1.PCX", [] {});
  select_font(0);
}

// A view's lines on the board, shown until a click of either button; then the
// office again.
template <typename Draw> void show_view(Draw draw) {
  draw_office_page("OFFICE2.PCX", [draw] {
    select_font(1);
    draw();
    select_font(0);
  });
  wait_closing_click();
  draw_main_view();
}

void line(const char* text, int x, int y, int colour = 1) {
  draw_text_shadow(text, x, y, 0, colour);
}

struct Calendar_line {
  int row; // lines stand office_calendar_line_step apart
  int colour;
  const char* text;
};
const Calendar_line calendar_lines[] = {
    {0, 1, "Datum    :           |FILMFESTIVALS"},
    {1, 1, "                     |jeweils am 1. Sonntag"},
    {2, 1, "Drehende :           | im Monat um 20 Uhr"},
    {3, 1, "Premiere :           |Golden Globe   : Januar"},
    {4, 8, "1.Freitag n. Drehende"},
    {4, 1, "                     |Goldener Bär   : Februar"_dos},
    {5, 1, "                     |Oscar          : April"},
    {6, 1, "                     |Goldene Palme  : Mai"},
    {7, 1, "                     |Cesar          : Juni"},
    {8, 1, "                     |Felix          : Juli"},
    {9, 1, "                     |Brit. Acad. Aw.: August"},
    {10, 1, "                     |Goldener Löwe  : September"_dos},
};

void draw_calendar() {
  for (const Calendar_line& l : calendar_lines)
    line(l.text, office_calendar_x,
         office_calendar_first_baseline + office_calendar_line_step * l.row, l.colour);
  char text[cell_size + 48];
  std::snprintf(text, sizeof text, "%d.%s %d", day, month_name, year);
  line(text, office_date_x, office_date_baseline, 8);
  const char* days_left = studio_table.at(studio_days_left);
  if (days_left[0] != 0) {
    std::snprintf(text, sizeof text, "in %s Tg", days_left);
    line(text, office_days_x, office_days_baseline, 8);
  }
}

// A chart's row: its place, the title, yellow for a film of the studio's own.
int chart_row(int place, const char* title, int y) {
  const int colour = studio_film_row(title) != 0 ? 8 : 1;
  char number[16];
  std::snprintf(number, sizeof number, "%d.", place);
  line(number, office_place_x, y, colour);
  line(title, office_title_x, y, colour);
  return colour;
}

void draw_weekly_charts() {
  line("KINOCHARTS                BESUCHER        BESUCHER", office_place_x,
       office_heading_baseline);
  line("----------                I.D.WOCHE       GESAMMT", office_place_x,
       office_heading_baseline + office_line_step);
  for (int place = first_chart_row; place <= last_shown_chart_row; ++place) {
    const int y = office_first_row_baseline + office_line_step * (place - first_chart_row);
    const int colour = chart_row(place, charts_table.at(place, charts_title), y);
    draw_number_right(charts_table.at(place, charts_week_visitors), office_week_right, y, 0,
                      colour);
    draw_number_right(charts_table.at(place, charts_total_visitors), office_total_right, y, 0,
                      colour);
  }
}

void draw_alltime_charts() {
  line("KINOCHARTS                                BESUCHER", office_place_x,
       office_alltime_heading_baseline);
  line("----------", office_place_x, office_alltime_heading_baseline + office_line_step);
  for (int place = first_alltime_row; place <= last_alltime_row; ++place) {
    const int y =
        office_alltime_first_row_baseline + office_line_step * (place - first_alltime_row);
    const int colour = chart_row(place, alltime_table.at(place, alltime_title), y);
    draw_number_right(alltime_table.at(place, alltime_visitors), office_total_right, y, 0, colour);
  }
}

void draw_high_scores() {
  line("KINOCHARTS                                  PUNKTE", office_place_x,
       office_heading_baseline);
  line("----------", office_place_x, office_heading_baseline + office_line_step);
  for (int place = first_highscore_row; place <= last_highscore_row; ++place) {
    const int y = office_first_row_baseline + office_line_step * (place - first_highscore_row);
    char text[cell_size + 16];
    std::snprintf(text, sizeof text, "%d.", place);
    line(text, office_place_x, y);
    line(highscore_table.at(place, highscore_name), office_title_x, y);
    std::snprintf(text, sizeof text, "%s Punkte", highscore_table.at(place, highscore_points));
    draw_text_right_shadow(text, office_total_right, y, 0, 1);
  }
}

// A switch of a midnight screen: on or off, its picture following.
void toggle(int32_t* shown, int y) {
  delay_ticks(18);
  *shown = *shown == 1 ? 0 : 1;
  draw_picture(office_switch_x, y, switch_picture(*shown));
}

void load_slot(int slot) {
  if (load_game(slot))
    flash_screen();
  select_page(2);
  draw_status_bar();
  draw_picture(office_switch_x, office_weekly_switch_y, switch_picture(show_weekly_charts));
  draw_picture(office_switch_x, office_daily_switch_y, switch_picture(show_daily_stats));
  wait_button_up(); // one load a click
}

void save_slot(int slot) {
  if (save_game(slot))
    flash_screen();
  wait_button_up(); // one save a click
}

void office_click(int x, int y) {
  const int zone = zone_at(office_zones.zones, x, y);
  switch (zone) {
  case office_film_statistics:
    film_statistics();
    wait_button_up(); // either button closes the statistics, and only them
    fade_out(1, 0, 256);
    draw_main_view();
    fade_in(1, 0, 256, nullptr);
    break;
  case office_calendar: show_view(draw_calendar); break;
  case office_weekly_switch: toggle(&show_weekly_charts, office_weekly_switch_y); break;
  case office_daily_switch: toggle(&show_daily_stats, office_daily_switch_y); break;
  case office_weekly_charts: show_view(draw_weekly_charts); break;
  case office_alltime_charts: show_view(draw_alltime_charts); break;
  case office_high_scores: show_view(draw_high_scores); break;
  case office_end: end_of_game(1); break;
  default:
    if (zone >= office_load && zone < office_load + 3)
      load_slot(zone - office_load + 1);
    else if (zone >= office_save && zone < office_save + 3)
      save_slot(zone - office_save + 1);
    break;
  }
}

} // namespace

void office_screen() {
  load_button_set("BURO.ABK");
  draw_main_view();
  wait_button_up(); // the hub's click lets go first
  do {
    wait_click();
    office_click(click_x, click_y);
  } while (current_mouse_buttons() != 2 && !game_over);
  free_pictures();
}
