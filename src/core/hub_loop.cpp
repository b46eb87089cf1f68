// The hub: the studio grounds, the game clock and its hourly, daily and
// monthly events, and the clicks that open the other screens.
#include <cstdio>
#include <cstring>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

int32_t hour_start = 0; // clock reading at which the current game hour began

const char* const month_names[12] = {"Januar",    "Februar", "Maerz",    "April",
                                     "Mai",       "Juni",    "Juli",     "August",
                                     "September", "Oktober", "November", "Dezember"};
const char* const weekday_names[7] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                      "Freitag", "Samstag",  "Sonntag"};

// The speed selector: x ranges, hour lengths and where the mark is drawn.
struct Speed_step {
  int x_from; // the step holds for x from here to the next step's x_from
  int32_t length;
  int mark_x;
};
const Speed_step speed_steps[6] = {
    {-1000000, 0, 162}, {162, 500, 173}, {174, 200, 184},
    {185, 100, 194},    {195, 50, 205},  {206, 20, 216},
};

// Left and right ends of the status bar's boxes: points, cash, loan, planned costs.
const int status_boxes[4][2] = {{215, 298}, {317, 400}, {419, 502}, {520, 603}};

void draw_speed_mark(int32_t length) {
  set_colour(0, -1);
  draw_line(162, 205, 218, 205);
  set_colour(6, -1);
  for (const Speed_step& s : speed_steps)
    if (s.length == length)
      draw_line(s.mark_x, 205, s.mark_x + 2, 205);
}

void set_speed(int x) {
  const Speed_step* chosen = &speed_steps[0];
  for (const Speed_step& s : speed_steps)
    if (x >= s.x_from)
      chosen = &s;
  hour_length = chosen->length;
  draw_speed_mark(hour_length);
  poll_input(0);
  delay_ticks(6);
}

void draw_hour() {
  set_colour(0, -1);
  fill_rect(162, 209, 217, 221);
  char text[16];
  std::snprintf(text, sizeof text, "%d.00", hour);
  draw_text_centred(text, 221, 7, 189);
}

// Copies columns first..first+width-1 of the stored empty film wall back into page 1.
void put_back_film_wall(int first, int width) {
  for (int row = 0; row < 91; ++row)
    std::memcpy(page1.pixels + (66 + row) * 640 + 184 + first, film_wall + row * 456 + first,
                size_t(width));
}

// Puts back the right end of the empty film wall, where the shows write their results.
void restore_film_wall_end() {
  put_back_film_wall(412, 44);
  if (shown_page != nullptr)
    update_screen(shown_page->pixels, 596, 66, 44, 91);
}

void next_weekday() {
  for (int i = 0; i < 7; ++i) {
    if (text_equal(weekday_name, weekday_names[i])) {
      copy_text(weekday_name, sizeof weekday_name, weekday_names[(i + 1) % 7]);
      return;
    }
  }
}

bool month_ends(int d, int m) {
  if (m == 2)
    return d == 29;
  if (m == 4 || m == 6 || m == 9 || m == 11)
    return d == 31;
  return d == 32;
}

void midnight() {
  if (year == 2005)
    end_of_game(0);
  else if (money < -100000000)
    end_of_game(2);
  else if (money > 1000000000)
    end_of_game(3);
  if (game_over)
    return;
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

// One game hour has passed.
void next_hour() {
  hour += 1;
  hour_start = clock_ticks();
  if (hour == 24)
    hour = 0;
  draw_hour();
  if (hour == 13 || hour == 16 || hour == 19 || hour == 22)
    restore_film_wall_end();
  if (hour == 0)
    midnight();
}

void enter_hub() {
  select_page(1);
  show_pcx("CENTER01.PCX");
  show_page(1);
  for (int row = 0; row < 91; ++row)
    std::memcpy(film_wall + row * 456, page1.pixels + (66 + row) * 640 + 184, 456);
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
    take_click_position();
    const int x = click_x, y = click_y;
    if (current_mouse_buttons() == 1 && x > 150 && x < 230 && y > 197 && y < 214)
      set_speed(x);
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
  interest_rate = interest_rate - 1 + random(2);
  if (interest_rate < 13)
    interest_rate = 13;
  if (interest_rate > 22)
    interest_rate = 22;
  if (loan_months > 0) {
    money -= loan_instalment;
    loan_months -= 1;
  }
  if (loan_months == 0)
    loan_instalment = 0;
}

void dissolve_date() {
  set_colour(0, -1);
  for (int i = 0; i < 1000; ++i) {
    const int a = 2 * random(98), b = 2 * random(8);
    put_pixel(218 + a, 179 + b);
    put_pixel(219 + a, 179 + b);
    put_pixel(218 + a, 180 + b);
    put_pixel(219 + a, 180 + b);
    if (draw_page == shown_page)
      update_screen(draw_page->pixels, 218 + a, 179 + b, 2, 2);
  }
  draw_date();
}

void draw_date() {
  set_colour(0, -1);
  fill_rect(218, 179, 415, 196);
  char text[64];
  std::snprintf(text, sizeof text, "%s %d.%s %d", weekday_name, day, month_name, year);
  select_font(1);
  draw_text_centred(text, 192, 7, 316);
  select_font(0);
}

void draw_speed_marker() {
  draw_speed_mark(hour_length);
}

void draw_status_bar() {
  compute_planned_costs();
  const int32_t shown_points = final_score(points); // as the end of the game will count them
  char texts[4][40];
  std::snprintf(texts[0], sizeof texts[0], "%d", shown_points);
  std::snprintf(texts[1], sizeof texts[1], "%d", money);
  std::snprintf(texts[2], sizeof texts[2], "%dx%d", loan_months, loan_instalment);
  std::snprintf(texts[3], sizeof texts[3], "%d", planned_costs);
  select_font(1);
  for (int i = 0; i < 4; ++i) {
    set_colour(0, -1);
    fill_rect(status_boxes[i][0], 31, status_boxes[i][1], 43);
    draw_text_right(texts[i], status_boxes[i][1], 43, 1);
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
  planned_costs = static_cast<int32_t>(sum);
  if (cell_number(studio_table.at(studio_days_left)) > 0)
    planned_costs = 0;
}

void draw_film_wall() {
  select_page(1);
  put_back_film_wall(0, 456);
  if (shown_page == &page1)
    update_screen(page1.pixels, 184, 66, 456, 91);
  select_font(1);
  for (int k = first_hall; k <= last_hall; ++k) {
    if (cinema_table.at(k, cinema_title)[0] == 0)
      continue;
    const int y = 79 + 19 * (k - 1);
    draw_text_centred_outline(upper_case(cinema_table.at(k, cinema_title)), y, 5, 8, 350);
    char weeks[cell_size + 4];
    std::snprintf(weeks, sizeof weeks, "%s.Wo", cinema_table.at(k, cinema_weeks_shown));
    draw_text_centred_outline(weeks, y, 5, 8, 510);
  }
  select_font(0);
}
