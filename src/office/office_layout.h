// The office, OFFICE1.PCX, its views on OFFICE2.PCX and the set BURO.ABK: the
// zones it answers, the places its views write and where it draws its
// buttons. The office screen and the data builder's pictures both take them
// from here. The status line is the hub's (core/hub_layout.h: status_boxes).
#pragma once

#include "gfx/gfx.h"

// The set BURO.ABK, slot by slot: the switch off and on, the right-hand
// panel (which the office does not draw), the five view buttons and the end
// button.
enum Office_picture {
  office_switch_off = 1,
  office_switch_on,
  office_right_panel,
  office_view_buttons,
  office_end_button,
};

// The zones, in the order the office tests them. A slot's load and save
// buttons are the entry plus the slot less 1.
enum Office_zone {
  office_film_statistics,
  office_calendar,
  office_weekly_switch, // the weekly charts screen on or off
  office_daily_switch,  // the daily statistics screen on or off
  office_load,          // slots 1..3
  office_save = office_load + 3,
  office_weekly_charts = office_save + 3,
  office_alltime_charts,
  office_high_scores,
  office_end,
  office_zone_count
};
constexpr int office_slot_left(int slot) { // slot 1..3
  return 548 + 26 * (slot - 1);
}
constexpr int office_slot_width = 26;
struct Office_zones {
  Zone zones[office_zone_count];
};
constexpr Office_zones make_office_zones() {
  Office_zones o{{
      {531, 172, 631, 197}, // the film statistics
      {531, 199, 631, 225}, // the calendar
      {598, 118, 632, 144},
      {598, 145, 632, 171},
  }};
  for (int slot = 1; slot <= 3; ++slot) {
    const int x = office_slot_left(slot);
    o.zones[office_load + slot - 1] = {x, 64, x + office_slot_width, 86};
    o.zones[office_save + slot - 1] = {x, 93, x + office_slot_width, 113};
  }
  o.zones[office_weekly_charts] = {531, 227, 631, 252};
  o.zones[office_alltime_charts] = {531, 254, 631, 281};
  o.zones[office_high_scores] = {531, 283, 631, 306};
  o.zones[office_end] = {584, 433, 634, 475};
  return o;
}
constexpr Office_zones office_zones = make_office_zones();

// Where the office draws its set: the five view buttons as one picture from the
// film statistics' corner down to the high-score list's bottom, the end button
// and the two switches at their zones' corners.
constexpr int office_view_buttons_x = 531, office_view_buttons_y = 172;
constexpr int office_view_buttons_width = 100, office_view_buttons_height = 134;
constexpr int office_end_x = 584, office_end_y = 433;
constexpr int office_end_width = 50, office_end_height = 42;
constexpr int office_switch_x = 598, office_weekly_switch_y = 118, office_daily_switch_y = 145;
constexpr int office_switch_width = 34, office_switch_height = 26;

// The views write on the board of OFFICE2 in font 1 (7 pixels a character),
// white or yellow with a black shadow.
constexpr Box office_board = {128, 52, 510, 446};
// The calendar: a line every office_calendar_line_step from office_calendar_first_baseline,
// from office_calendar_x; the date and the days left of a shoot in yellow.
constexpr int office_calendar_x = 150, office_calendar_first_baseline = 80,
              office_calendar_line_step = 14;
constexpr int office_date_x = 150, office_date_baseline = 94;
constexpr int office_days_x = 220, office_days_baseline = 108;
// The charts and the high-score list: the place, the title or the name, and the
// numbers ending at their right ends; a line every office_line_step.
constexpr int office_place_x = 143, office_title_x = 168;
constexpr int office_week_right = 381, office_total_right = 493;
constexpr int office_line_step = 14;
// The weekly charts and the high-score list: two heading lines, then ten rows.
constexpr int office_heading_baseline = 80, office_first_row_baseline = 108;
// The all-time charts: two heading lines, then 25 rows, down to baseline 434.
constexpr int office_alltime_heading_baseline = 70, office_alltime_first_row_baseline = 98;
