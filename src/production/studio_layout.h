// The studio, STUDIMEN.PCX with the button set STUDIO.ABK and the pop-ups
// STPOPUP1 (crew), STPOPUP2 (costs) and STPOPUP4 (costume): the zones it
// answers, the places it writes and the point whose colour it takes from
// the picture. The studio screen and the data builder's pictures both take
// them from here, so every control stands over its zone.
#pragma once

#include "gfx/gfx.h"
#include "state/state.h"

// The click zones, in the order the screen tests them. The zones up to
// studio_start set up the production and answer with the lock notice while
// a shoot runs; the day control answers only while one runs; the last four
// always answer.
enum Studio_zone {
  studio_title,    // the title button: type the film's title
  studio_genre,    // the genre field: next genre
  studio_epoch,    // the epoch field: next epoch
  studio_bars,     // the ten attribute bars (only on a bar row, see bar_row_at)
  studio_location, // the location field: next location
  studio_set,      // the set field: next set
  studio_viewer,   // the location and set viewer
  studio_start,    // start the shoot
  studio_days,     // the day control: minus, the total, plus
  studio_script,   // the plot, or the composer
  studio_costume,  // the costume picture, once a costume group is chosen
  studio_crew,     // the crew list
  studio_costs,    // the cost estimate
  studio_zone_count
};
constexpr int studio_setup_zone_count = studio_start + 1;
constexpr Zone studio_zones[studio_zone_count] = {
    {14, 26, 35, 46},     {15, 172, 165, 187},  {15, 235, 165, 250},  {86, 298, 166, 438},
    {179, 355, 329, 370}, {179, 415, 329, 430}, {309, 330, 330, 350}, {352, 414, 452, 429},
    {549, 347, 626, 366}, {146, 86, 167, 106},  {605, 249, 626, 269}, {605, 279, 626, 299},
    {605, 308, 626, 328},
};
// The square buttons' pressed look (slot 1) stands at the corner of their zone.
constexpr int square_button_width = 21, square_button_height = 20;

// The panel colour: the screen erases its text places with the colour of this point.
constexpr Probe studio_panel_probe = {574, 347};

// The title: typed in font 1 from the cursor's place, at most 120 pixels wide;
// a backspace erases from the end of the text to the right end of title_erase.
constexpr Box title_field = {36, 27, 333, 44};
constexpr Box title_erase = {36, 30, 185, 42};
constexpr int title_entry_baseline = 40;
constexpr int title_entry_width = 120;
constexpr int studio_title_centre = 185, studio_title_baseline = 40;

// Value fields: a bevelled frame, its inside erased and the value centred on it.
struct Value_field {
  Box frame;
  int centre, baseline;
};
constexpr Box inside(const Box& frame) {
  return {frame.x1 + 1, frame.y1 + 1, frame.x2 - 1, frame.y2 - 1};
}
constexpr Value_field genre_field = {{14, 171, 165, 187}, 90, 184};
constexpr Value_field epoch_field = {{14, 234, 165, 250}, 90, 247};
constexpr Value_field location_field = {{178, 354, 329, 370}, 254, 367};
constexpr Value_field set_field = {{178, 414, 329, 430}, 254, 427};
// The author of the script, under the script button.
constexpr int author_centre = 90, author_baseline = 123;
constexpr Box author_place = {15, 111, 165, 127};

// The attribute bars: row k (0..9) has its units at bar_top + bar_pitch x k, a click
// there sets value (x - bar_zero_left) / unit_pitch; rows answer bar_height pixels.
constexpr int bar_top = 298, bar_pitch = 14, bar_height = 7;
constexpr int bar_zero_left = 86, units_left = 94, unit_pitch = 8, unit_count = 9;
constexpr int bar_row_at(int y) { // -1 between two rows
  return (y - bar_top) % bar_pitch < bar_height ? (y - bar_top) / bar_pitch : -1;
}

// The start button: a frame, its inside erased and the button's text on it.
constexpr Box start_frame = {351, 413, 452, 429};
constexpr Box start_inside = {352, 414, 451, 428};
constexpr int start_centre = 402, start_baseline = 426;

// The day counters, centred on one column: the days in total (the day control's
// middle), the days the rating computed and the days shot.
constexpr int days_centre = 587;
constexpr int days_total_baseline = 358, days_planned_baseline = 379, days_done_baseline = 400;
constexpr Box days_total_box = {574, 347, 600, 364};
constexpr int days_minus_right = 571, days_plus_left = 604; // x < 571 minus, x > 604 plus

// Notice boxes: grey, bevelled, one line of font 1 every 14 pixels.
constexpr int notice_x = 210, notice_y = 160, notice_width = 230;
constexpr int notice_text_x = 220, lock_text_x = 222, notice_first_baseline = 174;
constexpr int notice_line_step = 14;
constexpr int notice_height_a = 32, notice_height_b = 74;

// The crew list, STPOPUP1 (drawn transparent): a name per crew row.
constexpr int crew_popup_x = 195, crew_popup_y = 56, crew_popup_width = 245,
              crew_popup_height = 273;
constexpr int crew_name_x = 233;
constexpr int crew_name_baselines[crew_music + 1] = {0,   91,  120, 151, 163, 175,
                                                     187, 199, 232, 262, 290, 321};

// The cost estimate, STPOPUP2: two columns of amounts ending at their right
// edges, a rule above each total.
constexpr int cost_popup_x = 385, cost_popup_y = 64, cost_popup_width = 245,
              cost_popup_height = 273;
constexpr int plan_right = 526, so_far_right = 614;
enum Cost_row {
  cost_director,
  cost_producer,
  cost_leads,
  cost_extras,
  cost_stunts,
  cost_camera,
  cost_studio,
  cost_music,
  cost_effects,
  cost_script,
  cost_location,
  cost_set,
  cost_costumes,
  cost_total,
  cost_row_count
};
constexpr int cost_baselines[cost_row_count] = {86,  100, 114, 128, 142, 156, 184,
                                                212, 226, 254, 282, 296, 310, 331};
constexpr int cost_rule_y = 317;
constexpr Box plan_rule = {465, cost_rule_y, 528, cost_rule_y};
constexpr Box so_far_rule = {551, cost_rule_y, 614, cost_rule_y};

// The costume frame, STPOPUP4, and the costume picture inside it.
constexpr int costume_popup_x = 469, costume_popup_y = 163, costume_popup_width = 161,
              costume_popup_height = 174;
constexpr int costume_picture_x = 477, costume_picture_y = 186;
