// The hub: the studio grounds, the game clock and its hourly, daily and
// monthly events, and the clicks that open the other screens.
#include <cstdio>
#include <cstring>

#include "boxoffice/boxoffice.h"
#include "core/core.h"
#include "core/hub_layout.h"
#include "gfx/gfx.h"
#include "office/office.h"
#include "platform/platform.h"
#include "production/production.h"
#include "town/town.h"

const char* const month_names[12] = {"Januar",    "Februar", "Maerz",    "April",
                                     "Mai",       "Juni",    "Juli",     "August",
                                     "September", "Oktober", "November", "Dezember"};
const char* const weekday_names[7] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                      "Freitag", "Samstag",  "Sonntag"};
const int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

int32_t hour_start = 0; // clock reading at which the current game hour began

void draw_speed_mark(int32_t length) {
  set_colour(0, -1);
  draw_line(speed_rail_left, speed_rail_y, speed_rail_right, speed_rail_y);
  set_colour(6, -1);
  for (const Speed_step& s : speed_steps)
    if (s.hour_length == length)
      draw_line(s.mark_x, speed_rail_y, s.mark_x + speed_mark_width - 1, speed_rail_y);
}

void set_speed(int x) {
  const Speed_step* chosen = &speed_steps[0];
  for (const Speed_step& s : speed_steps)
    if (x >= s.x_from)
      chosen = &s;
  hour_length = chosen->hour_length;
  draw_speed_mark(hour_length);
  poll_input(0);
  delay_ticks(6);
}

void draw_hour() {
  set_colour(0, -1);
  fill_rect(hour_box.x1, hour_box.y1, hour_box.x2, hour_box.y2);
  char text[16];
  std::snprintf(text, sizeof text, "%d.00", hour);
  draw_text_centred(text, hour_baseline, 7, hour_centre);
}

// Copies columns first..first+width-1 of the stored empty film wall back into page 1.
void put_back_film_wall(int first, int width) {
  for (int row = 0; row < film_wall_height; ++row)
    std::memcpy(page1.pixels + (film_wall_box.y1 + row) * screen_width + film_wall_box.x1 + first,
                film_wall + row * film_wall_width + first, size_t(width));
}

// Puts back the right end of the empty film wall, where the shows write their results.
void restore_film_wall_end() {
  const int width = film_wall_box.x2 - film_results_left + 1;
  put_back_film_wall(film_results_left - film_wall_box.x1, width);
  if (shown_page != nullptr)
    update_screen(shown_page->pixels, film_results_left, film_wall_box.y1, width, film_wall_height);
}

void next_weekday() {
  for (int i = 0; i < 7; ++i) {
    if (text_equal(weekday_name, weekday_names[i])) {
      copy_text(weekday_name, sizeof weekday_name, weekday_names[(i + 1) % 7]);
      return;
    }
  }
}

int month_ends(int d, int m) {
  return m >= 1 && m <= 12 ? d > month_days[m - 1] : d == 32;
}

// The end checks, then the calendar turns.
void midnight() {
  if (year == 2005)
    end_of_game(0);
  else if (money < -100000000)
    end_of_game(2);
  else if (money > 1000000000)
    end_of_game(3);
  if (game_over)
    return;
  day_end();
  day += 1;
  draw_status_bar();
  next_weekday();
  const int32_t month_before = month;
  if (month_ends(day, month)) {
    month += 1;
    next_month();
  }
  if (month != month_before)
    monthly_update();
  hour = 7;
  draw_hour();
  dissolve_date();
  restore_film_wall_end();
}

// After an event's screen: page 1 back on the monitor with the status bar redrawn.
void refresh_after_event() {
  select_page(1);
  draw_status_bar();
  show_page(1);
}

// While the studio has no script, a novelist may call at 10 o'clock: one chance in 16.
void offer_script() {
  if (project_table.at(project_author)[0] == 0 && random(15) == 0) {
    script_offer_event();
    refresh_after_event();
  }
}

// Once two days are shot, a mishap may interrupt the shoot at 9 o'clock: one chance in 31.
void shooting_mishap() {
  if (cell_number(studio_table.at(studio_days_done)) > 1 && random(30) == 0) {
    shooting_incident();
    refresh_after_event();
  }
}

bool premiere_due() {
  return text_equal(film_table.at(current_film, film_premiere_status), "ok") == 1;
}

// The finished film has its premiere on the first Friday at 18 o'clock.
void premiere() {
  if (premiere_due() && text_equal(weekday_name, "Freitag")) {
    premiere_event();
    refresh_after_event();
  }
}

// The festival of the month on its first Sunday at 20 o'clock, unless a premiere is due.
void film_festival() {
  if (day < 8 && text_equal(weekday_name, "Sonntag") && !premiere_due()) {
    festival();
    refresh_after_event();
  }
}

// The events of the hour that has just begun, tested in this order: each sees
// what the ones before it left.
void hour_events() {
  if (show_slot_of_hour(hour) != 0)
    run_shows();
  if (hour == 13 || hour == 16 || hour == 19 || hour == 22)
    restore_film_wall_end(); // the show results of two hours ago
  if (hour == 10)
    offer_script();
  if (hour == 9)
    shooting_mishap();
  if (hour == 18)
    premiere();
  if (hour == 20)
    film_festival();
  if (hour == 0)
    midnight();
}

// One game hour has passed.
void next_hour() {
  hour += 1;
  hour_start = clock_ticks();
  if (hour == 24)
    hour = 0;
  draw_hour();
  hour_events();
}

// The hub's changing parts drawn again on page 1, as after a screen it opened.
void redraw_hub() {
  select_page(1);
  draw_status_bar();
  draw_hour();
  draw_date();
  draw_speed_marker();
}

// The town map, then the hub's picture and its changing parts anew.
void visit_town() {
  town_map();
  select_page(1);
  show_pcx("CENTER01.PCX");
  redraw_hub();
  draw_film_wall();
  poll_input(0);
}

// Back from a screen the hub opened: the hub on the monitor again.
void screen_closed() {
  redraw_hub();
  show_page(1);
  poll_input(0);
  delay_ticks(18);
}

// A left click on the hub picture, by the zone it falls in.
void hub_click(int x, int y) {
  switch (zone_at(hub_zones, x, y)) {
  case hub_speed: set_speed(x); break;
  case hub_hall_left:
  case hub_hall_right:
    hall_view();
    screen_closed();
    break;
  case hub_office:
    office_screen();
    if (!game_over) // the game ended in the office: the hub returns at once
      screen_closed();
    break;
  case hub_history:
    if (current_film > 0) { // once the studio has made a film
      history_screen();
      select_page(1);
      show_page(1);
    }
    break;
  case hub_archive:
    archive_screen();
    screen_closed();
    break;
  case hub_box_office:
    box_office_desk();
    screen_closed();
    break;
  case hub_town: visit_town(); break;
  default: break;
  }
}

// A headless script's `load FILE`, taken while the hub waits for input.
void take_script_load_if_due() {
  char path[4096];
  if (!take_script_load(path, sizeof path))
    return;
  if (!load_game_file(path))
    script_failed("cannot load the file as a save slot");
  redraw_hub();
}

void enter_hub() {
  select_page(1);
  show_pcx("CENTER01.PCX");
  show_page(1);
  for (int row = 0; row < film_wall_height; ++row)
    std::memcpy(film_wall + row * film_wall_width,
                page1.pixels + (film_wall_box.y1 + row) * screen_width + film_wall_box.x1,
                film_wall_width);
  dissolve_date();
  draw_status_bar();
  draw_speed_marker();
  hour_start = clock_ticks();
  poll_input(0);
  draw_hour();
}

} // namespace

void hub_loop() {
  enter_hub();
  while (!game_over) {
    random_seed = static_cast<int32_t>(uint32_t(random_seed) + uint32_t(clock_ticks()));
    if (hour_length > 0 && clock_ticks() - hour_start > hour_length) {
      next_hour();
      if (game_over)
        return;
    }
    poll_input(0);
    take_script_load_if_due();
    take_click_position();
    if (current_mouse_buttons() == 1)
      hub_click(click_x, click_y);
    if (game_over)
      return;
    if (current_mouse_buttons() == 2) // the right button opens the town map anywhere
      visit_town();
  }
}

void reset_hub() {
  hour_start = 0;
}

void next_month() {
  if (month == 13) {
    month = 1;
    year += 1;
  }
  day = 1;
  if (month >= 1 && month <= 12)
    copy_text(month_name, sizeof month_name, month_names[month - 1]);
}

void monthly_update() {
  const int64_t rate = int64_t{interest_rate} - 1 + random(2);
  interest_rate = rate < lowest_interest_rate    ? lowest_interest_rate
                  : rate > highest_interest_rate ? highest_interest_rate
                                                 : static_cast<int32_t>(rate);
  if (loan_months > 0) {
    money = clamp_to_int32(int64_t{money} - loan_instalment);
    loan_months -= 1;
  }
  if (loan_months == 0)
    loan_instalment = 0;
}

void dissolve_date() {
  // 1000 black dots of 2 x 2 pixels on the even places of the strip
  const int columns = (date_strip.x2 - date_strip.x1 + 1) / 2,
            rows = (date_strip.y2 - date_strip.y1 + 1) / 2;
  set_colour(0, -1);
  for (int i = 0; i < 1000; ++i) {
    const int x = date_strip.x1 + 2 * random(columns - 1), y = date_strip.y1 + 2 * random(rows - 1);
    put_pixel(x, y);
    put_pixel(x + 1, y);
    put_pixel(x, y + 1);
    put_pixel(x + 1, y + 1);
    if (draw_page == shown_page)
      update_screen(draw_page->pixels, x, y, 2, 2);
  }
  draw_date();
}

void draw_date() {
  set_colour(0, -1);
  fill_rect(date_strip.x1, date_strip.y1, date_strip.x2, date_strip.y2);
  char text[64];
  std::snprintf(text, sizeof text, "%s %d.%s %d", weekday_name, day, month_name, year);
  select_font(1);
  draw_text_centred(text, date_baseline, 7, date_centre);
  select_font(0);
}

void draw_speed_marker() {
  draw_speed_mark(hour_length);
}

void draw_status_bar() {
  compute_planned_costs();
  const int32_t shown_points = final_score(points); // as the end of the game will count them
  char texts[status_field_count][40];
  std::snprintf(texts[status_points], sizeof texts[0], "%d", shown_points);
  std::snprintf(texts[status_money], sizeof texts[0], "%d", money);
  std::snprintf(texts[status_loan], sizeof texts[0], "%dx%d", loan_months, loan_instalment);
  std::snprintf(texts[status_planned], sizeof texts[0], "%d", planned_costs);
  select_font(1);
  for (int i = 0; i < status_field_count; ++i) {
    const Box& b = status_boxes[i];
    set_colour(0, -1);
    fill_rect(b.x1, b.y1, b.x2, b.y2);
    draw_text_right(texts[i], b.x2, status_baseline, 1);
  }
  select_font(0);
}

void compute_planned_costs() {
  int64_t sum = 0;
  for (int row = crew_director; row <= crew_camera; ++row)
    sum += int64_t(cell_number(crew_table.at(row, crew_fee))) * 50;
  sum += cell_number(crew_table.at(crew_music, crew_fee));
  sum += int64_t(cell_number(production_table.at(production_costume_cost))) * 50;
  sum += int64_t(cell_number(crew_table.at(crew_effects_firm, crew_fee))) *
         cell_number(crew_table.at(crew_effects_share, crew_name));
  if (crew_table.at(crew_director, crew_name)[0] != 0)
    sum += 450000;
  sum += cell_number(production_table.at(production_location_price));
  sum += cell_number(production_table.at(production_set_price));
  planned_costs = clamp_to_int32(sum);
  if (cell_number(studio_table.at(studio_days_left)) > 0)
    planned_costs = 0;
}

void draw_film_wall() {
  select_page(1);
  put_back_film_wall(0, film_wall_width);
  if (shown_page == &page1)
    update_screen(page1.pixels, film_wall_box.x1, film_wall_box.y1, film_wall_width,
                  film_wall_height);
  select_font(1);
  for (int k = first_hall; k <= last_hall; ++k) {
    if (cinema_table.at(k, cinema_title)[0] == 0)
      continue;
    const int y = film_line_first_baseline + film_line_step * (k - first_hall);
    draw_text_centred_outline(upper_case(cinema_table.at(k, cinema_title)), y, 5, 8,
                              film_title_centre);
    char weeks[cell_size + 4];
    std::snprintf(weeks, sizeof weeks, "%s.Wo", cinema_table.at(k, cinema_weeks_shown));
    draw_text_centred_outline(weeks, y, 5, 8, film_weeks_centre);
  }
  select_font(0);
}
