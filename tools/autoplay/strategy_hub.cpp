// The strategy at the studio grounds: the hub's clock and errands, the box
// office desk, the archive's programme, the new game and the end.
#include <cstring>

#include "boxoffice/desk_layout.h"
#include "core/core.h"
#include "core/hub_layout.h"
#include "core/new_game_layout.h"
#include "office/archive_layout.h"
#include "office/office_layout.h"
#include "platform/platform.h"
#include "state/state.h"
#include "strategy.h"

namespace {

constexpr int32_t ticket_price = 15; // the best takings while a hall is not sold out
constexpr int32_t fastest_hour = 20;

int32_t number(const char* cell) {
  return cell_number(cell);
}

bool has_film(int hall) {
  return cinema_table.at(hall, cinema_title)[0] != 0;
}

bool own_film(const char* title) {
  for (int r = first_archive_row; r <= last_archive_row; ++r)
    if (text_equal(archive_table.at(r, archive_title), title))
      return archive_table.at(r, archive_own)[0] == 'x';
  return false;
}

int32_t weeks_wanted(int hall) {
  return own_film(cinema_table.at(hall, cinema_title)) ? 26 : 4;
}

// A hall whose desk settings differ from the plan: price 15, shows on while a film runs.
bool desk_wanted(int hall) {
  if (number(cinema_table.at(hall, cinema_standard_price)) != ticket_price)
    return true;
  const int32_t flags = number(cinema_table.at(hall, cinema_show_flags)) & 31;
  return flags != (has_film(hall) ? 31 : 0);
}

bool any_desk_wanted() {
  for (int h = first_hall; h <= last_hall; ++h)
    if (desk_wanted(h))
      return true;
  return false;
}

// A film just placed runs as long as the plan says.
bool weeks_short(int hall) {
  return has_film(hall) && number(cinema_table.at(hall, cinema_weeks_shown)) <= 1 &&
         number(cinema_table.at(hall, cinema_weeks_left)) < weeks_wanted(hall);
}

bool programme_wanted() {
  for (int h = first_hall; h <= last_hall; ++h)
    if ((hall_wants_film(h) && free_archive_film() != 0) || weeks_short(h))
      return true;
  return false;
}

bool town_wanted() {
  if (wants_loan() || wants_rental())
    return true;
  return !shooting();
}

void open_town() {
  const Notes kept = notes;
  notes = Notes{};
  notes.errand = errand_town;
  notes.decided_hour = kept.decided_hour;
  notes.hub_hour = kept.hub_hour;
  notes.hub_hour_tick = kept.hub_hour_tick;
  notes.saved_month = kept.saved_month;
  notes.loaded_year = kept.loaded_year;
  notes.saved_slot = kept.saved_slot;
  notes.slot_loaded = kept.slot_loaded;
  notes.history_year = kept.history_year;
  notes.town_day = day;
  // The road out: a left click, as the right button held a moment too long
  // would leave the town map again at once.
  const Zone& road = hub_zones[hub_town];
  click_to_picture(road.right - 12, road.top + 15);
}

} // namespace

bool hall_wants_film(int hall) {
  return !has_film(hall);
}

// The archive row of a copy no hall shows, own films first, then the most attractive.
int free_archive_film() {
  int best = 0;
  int32_t best_value = -1;
  for (int r = first_archive_row; r <= last_archive_row; ++r) {
    const char* title = archive_table.at(r, archive_title);
    if (title[0] == 0)
      continue;
    int copy = 0, showing = 0;
    for (int q = first_archive_row; q <= r; ++q)
      copy += text_equal(archive_table.at(q, archive_title), title);
    for (int h = first_hall; h <= last_hall; ++h)
      showing += text_equal(cinema_table.at(h, cinema_title), title);
    if (showing >= copy)
      continue;
    const int32_t value = number(archive_table.at(r, archive_attraction)) +
                          (archive_table.at(r, archive_own)[0] == 'x' ? 1000 : 0);
    if (value > best_value) {
      best = r;
      best_value = value;
    }
  }
  return best;
}

void play_hub(int32_t now) {
  const int32_t this_hour = (year * 400 + month * 32 + day) * 24 + hour;
  if (this_hour != notes.hub_hour) {
    notes.hub_hour = this_hour;
    notes.hub_hour_tick = now;
  }
  // At the fastest speed an hour lasts 20 ticks: a clock standing still for
  // long is another screen that loaded no picture (a midnight screen not yet left).
  if (hour_length == fastest_hour && now - notes.hub_hour_tick > 400) {
    notes.hub_hour_tick = now;
    believe_screen(screen_unknown);
    return;
  }
  if (hour_length != fastest_hour) {
    hand_click(speed_steps[5].x_from + 5, speed_rail_y);
    hand_wait(20);
    return;
  }
  if (this_hour == notes.decided_hour || hour < 8 || hour > 21) {
    hand_wait(10);
    return;
  }
  notes.decided_hour = this_hour;
  if (office_wanted()) {
    const Zone& door = hub_zones[hub_office];
    click_to_picture((door.left + door.right) / 2, (door.top + door.bottom) / 2);
    return;
  }
  if (current_film > 0 && notes.history_year != year && month == 12) { // the year's films
    notes.history_year = year;
    const Zone& book = hub_zones[hub_history];
    click_to_picture((book.left + book.right) / 2, (book.top + book.bottom) / 2);
    return;
  }
  if (programme_wanted()) {
    notes.archive_card = false;
    notes.archive_top = 1;
    const Zone& door = hub_zones[hub_archive];
    click_to_picture((door.left + door.right) / 2, (door.top + door.bottom) / 2);
    return;
  }
  if (any_desk_wanted()) {
    const Zone& booth = hub_zones[hub_box_office];
    hand_click((booth.left + booth.right) / 2, booth.bottom - 20);
    hand_wait(40);
    believe_screen(screen_desk);
    return;
  }
  if (town_wanted() && day != notes.town_day)
    open_town();
}

void play_desk() {
  for (int h = first_hall; h <= last_hall; ++h) {
    const int32_t price = number(cinema_table.at(h, cinema_standard_price));
    if (price < ticket_price) {
      tap_zone(desk_zone(h, desk_standard_up));
      return;
    }
    if (price > ticket_price) {
      tap_zone(desk_zone(h, desk_standard_down));
      return;
    }
    const int32_t flags = number(cinema_table.at(h, cinema_show_flags));
    for (int row = 0; row < show_rows; ++row) {
      if (((flags >> row) & 1) != (has_film(h) ? 1 : 0)) {
        tap_zone(desk_zone(h, desk_switch, row));
        return;
      }
    }
  }
  leave_with_right_click(screen_hub);
}

void play_archive() {
  const Archive_zones& a = archive_zones;
  if (!notes.archive_card) {
    click_zone(a.zones[archive_programme], 30);
    notes.archive_card = true;
    return;
  }
  for (int h = first_hall; h <= last_hall; ++h) {
    if (weeks_short(h)) {
      tap_zone(a.zones[archive_more + h - 1]);
      return;
    }
  }
  const int row = free_archive_film();
  for (int h = first_hall; h <= last_hall && row != 0; ++h) {
    if (!hall_wants_film(h))
      continue;
    if (row >= notes.archive_top + list_lines) {
      tap_zone(a.zones[archive_scroll_down]);
      notes.archive_top += 1;
      return;
    }
    if (row < notes.archive_top) {
      tap_zone(a.zones[archive_scroll_up]);
      notes.archive_top -= 1;
      return;
    }
    const int line = row - notes.archive_top;
    hand_click(list_centre, list_box.y1 + list_line_step * line + 7);
    hand_wait(20);
    click_zone(a.zones[archive_put_in + h - 1], 30);
    return;
  }
  leave_with_right_click(screen_hub);
}

// The office: the midnight screens switched off, a save into the next slot at the
// start of each quarter, and once a year, in July, that save loaded back.
bool office_wanted() {
  const int32_t this_month = year * 12 + month;
  return (autoplay.load_slot != 0 && !notes.slot_loaded) || show_daily_stats == 1 ||
         show_weekly_charts == 1 || (month % 3 == 1 && notes.saved_month != this_month) ||
         (month == 7 && notes.loaded_year != year && notes.saved_slot != 0);
}

void play_office() {
  const Office_zones& o = office_zones;
  const int32_t this_month = year * 12 + month;
  if (autoplay.load_slot != 0 && !notes.slot_loaded) {
    notes.slot_loaded = true;
    click_zone(o.zones[office_load + autoplay.load_slot - 1], 40);
    return;
  }
  if (show_daily_stats == 1) {
    click_zone(o.zones[office_daily_switch], 30);
    return;
  }
  if (show_weekly_charts == 1) {
    click_zone(o.zones[office_weekly_switch], 30);
    return;
  }
  if (month % 3 == 1 && notes.saved_month != this_month) {
    notes.saved_slot = notes.saved_slot % 3 + 1;
    notes.saved_month = this_month;
    click_zone(o.zones[office_save + notes.saved_slot - 1], 40);
    return;
  }
  if (month == 7 && notes.loaded_year != year && notes.saved_slot != 0) {
    notes.loaded_year = year;
    click_zone(o.zones[office_load + notes.saved_slot - 1], 40);
    return;
  }
  leave_with_right_click(screen_hub);
}

void play_new_game() {
  static const char* const studio_names[] = {"Filmwerk Nord", "Lichtspiel AG", "Traumfabrik",
                                             "Studio Elbe"};
  hand_wait(100);
  hand_type(autoplay.save.c_str());
  hand_key(key_enter);
  hand_wait(20);
  hand_type(studio_names[autoplay.seed % 4]);
  hand_key(key_enter);
  hand_wait(20);
  click_zone(new_game_zones[autoplay.level], 20);
  click_to_picture(320, 240, true);
}

void play_end() {
  hand_wait(200);
  hand_click(320, 240);
  hand_wait(400);
}
