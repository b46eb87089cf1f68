// The midnight bookkeeping: show costs, ageing of the films in the halls, rental
// fees, the shooting day, and on Wednesdays the weekly run.
#include "boxoffice/boxoffice.h"
#include "core/core.h"
#include "gfx/gfx.h"
#include "production/production.h"

namespace {

bool own_film_row(int row) {
  return archive_table.at(row, archive_own)[0] == 'x';
}

void pay(int64_t amount) {
  money = clamp_to_int32(int64_t{money} - amount);
}

// Attraction falls by 0 or 1 a day, never below 1; the archive keeps the new value
// and today's show figures of the hall are cleared.
void age_hall_films() {
  for (int h = first_hall; h <= last_hall; ++h) {
    const char* title = cinema_table.at(h, cinema_title);
    if (title[0] == 0)
      continue;
    int32_t attraction =
        clamp_to_int32(int64_t{cell_number(cinema_table.at(h, cinema_attraction))} - random(1));
    if (attraction < 1)
      attraction = 1;
    write_cell(cinema_table.at(h, cinema_attraction), attraction);
    for (int r = first_archive_row; r <= last_archive_row; ++r) {
      if (text_equal(archive_table.at(r, archive_title), title)) {
        write_cell(archive_table.at(r, archive_attraction), attraction);
        break;
      }
    }
    for (int k = first_show_slot; k <= last_show_slot; ++k)
      write_cell(cinema_table.at(h, cinema_visitors + k - 1), "");
  }
}

// Every rented film in the archive costs its fee, shown or not; every hall's run
// counts the fee of its film, and an own film's run costs nothing.
void charge_rental_fees() {
  int64_t fees = 0;
  for (int r = first_archive_row; r <= last_archive_row; ++r)
    if (archive_table.at(r, archive_attraction)[0] != 0 && !own_film_row(r))
      fees += rental_fee(cell_number(archive_table.at(r, archive_attraction)));
  pay(fees);
  for (int h = first_hall; h <= last_hall; ++h)
    if (cinema_table.at(h, cinema_title)[0] != 0)
      add_to_cell(cinema_table.at(h, cinema_run_rental),
                  rental_fee(cell_number(cinema_table.at(h, cinema_attraction))));
  for (int r = first_archive_row; r <= last_archive_row; ++r) {
    if (!own_film_row(r))
      continue;
    for (int h = first_hall; h <= last_hall; ++h)
      if (text_equal(cinema_table.at(h, cinema_title), archive_table.at(r, archive_title)))
        write_cell(cinema_table.at(h, cinema_run_rental), "0");
  }
}

// A running shoot counts a day and pays the crew's daily fees, the studio's 9000 DM
// and the costumes; after the last day the wrap-up follows.
void shooting_day() {
  if (studio_table.at(studio_days_left)[0] == 0)
    return;
  const int32_t done = clamp_to_int32(int64_t{cell_number(studio_table.at(studio_days_done))} + 1);
  const int32_t total = cell_number(studio_table.at(studio_days_total));
  write_cell(studio_table.at(studio_days_done), done);
  write_cell(studio_table.at(studio_days_left), clamp_to_int32(int64_t{total} - done));
  int64_t costs = 9000 + int64_t{cell_number(production_table.at(production_costume_cost))};
  for (int row = crew_director; row <= crew_camera; ++row)
    costs += cell_number(crew_table.at(row, crew_fee));
  pay(costs);
  if (done == total)
    wrap_up_production();
}

} // namespace

void settle_shows() {
  for (int h = first_hall; h <= last_hall; ++h) {
    for (int k = first_show_slot; k <= last_show_slot; ++k) {
      const char* seen = cinema_table.at(h, cinema_visitors + k - 1);
      if (seen[0] == 0)
        continue;
      slot_costs[k] += 100;
      slot_takings[k] = clamp_to_int32(int64_t{slot_takings[k]} +
                                       int64_t{cell_number(seen)} *
                                           cell_number(cinema_table.at(h, cinema_price + k - 1)));
    }
  }
  for (int k = first_show_slot; k <= last_show_slot; ++k)
    pay(slot_costs[k]);
}

void day_end() {
  select_page(2);
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    slot_takings[k] = 0;
    slot_costs[k] = 50;
  }
  if (show_daily_stats == 1)
    daily_statistics();
  else
    settle_shows();
  age_hall_films();
  charge_rental_fees();
  shooting_day();
  if (text_equal(weekday_name, "Mittwoch"))
    weekly_run();
  select_page(1);
  show_page(1);
}
