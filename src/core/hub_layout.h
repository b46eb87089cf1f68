// The hub screen, CENTER01.PCX: the zones it answers, the places it writes
// and the film wall it keeps. The hub loop and the data builder's picture
// both take them from here, so every control stands over its zone.
#pragma once

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

// The left-click zones, in the order the hub tests them.
enum Hub_zone {
  hub_speed,      // the speed selector on the clock plate
  hub_hall_left,  // the two cinema entrances: the hall view
  hub_hall_right, //
  hub_office,     // the office door
  hub_history,    // the history book, once a film has been made
  hub_archive,    // the archive door
  hub_box_office, // the ticket booth
  hub_town,       // the road out (the right button opens the town map anywhere)
  hub_zone_count
};
constexpr Zone hub_zones[hub_zone_count] = {
    {150, 197, 230, 214}, {125, 222, 236, 348},
    {400, 222, 508, 348}, {50, 228, 93, 350},
    {15, 4, 55, 44},      {539, 233, 582, 348},
    {269, 231, 365, 449}, {284, 450, 349, screen_height + 1},
};

// The status bar: four numbers in font 1, each ending at the right edge of its black box.
enum Status_field { status_points, status_money, status_loan, status_planned, status_field_count };
constexpr Box status_boxes[status_field_count] = {
    {215, 31, 298, 43}, {317, 31, 400, 43}, {419, 31, 502, 43}, {520, 31, 603, 43}};
constexpr int status_baseline = 43;

// The date line, centred on its black strip (which dissolves in 2 x 2 dots).
constexpr Box date_strip = {218, 179, 415, 196};
constexpr int date_centre = 316, date_baseline = 192;

// The hour, "%d.00" centred in its black box.
constexpr Box hour_box = {162, 209, 217, 221};
constexpr int hour_centre = 189, hour_baseline = 221;

// The speed selector: a black rail with a green mark of 3 pixels for the
// chosen step. A click at x from x_from up to the next step's x_from chooses
// the step; its label (the pause's two bars, the other steps' digits 1..5)
// stands over the middle of those columns.
constexpr int speed_rail_y = 205, speed_rail_left = 162, speed_rail_right = 218;
constexpr int speed_mark_width = 3;
constexpr int speed_label_baseline = 203;
struct Speed_step {
  int x_from;
  int32_t hour_length; // 0: the clock stands still
  int mark_x;          // first pixel of the mark
};
constexpr int speed_step_count = 6;
constexpr Speed_step speed_steps[speed_step_count] = {
    {hub_zones[hub_speed].left + 1, 0, 162},
    {162, 500, 173},
    {174, 200, 184},
    {185, 100, 194},
    {195, 50, 205},
    {206, 20, 216},
};
// The last column step i answers, and the centre of its label.
constexpr int speed_step_last_x(int i) {
  return i + 1 < speed_step_count ? speed_steps[i + 1].x_from - 1 : hub_zones[hub_speed].right - 1;
}
constexpr int speed_label_x(int i) {
  return (speed_steps[i].x_from + speed_step_last_x(i) + 1) / 2;
}

// The film wall: one line per hall, the title and the weeks shown centred on
// their columns; the show results stand at the right end, which is put back
// from the stored empty wall two hours later.
constexpr Box film_wall_box = {184, 66, 184 + film_wall_width - 1, 66 + film_wall_height - 1};
constexpr int film_line_first_baseline = 79, film_line_step = 19;
constexpr int film_title_centre = 350, film_weeks_centre = 510, film_result_centre = 617;
constexpr int film_results_left = 596; // the right end from here on holds the show results
