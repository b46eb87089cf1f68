// The archive, ARCHIV01.PCX with the button set ARCHIV.ABK and its two cards:
// the zones it answers, the places it writes and the point whose colour it
// takes. The archive screen and the data builder's pictures both take them
// from here.
#pragma once

#include "gfx/gfx.h"

// The button set ARCHIV.ABK, slot by slot: the pressed looks of the buttons
// (their released looks are in the background and on the programme card), the
// star of the information card and the two cards.
enum Archive_picture {
  archive_down_pressed = 1,
  archive_up_pressed,
  archive_info_pressed,
  archive_programme_pressed,
  archive_put_in_pressed,
  archive_take_out_pressed,
  archive_more_pressed,
  archive_less_pressed,
  archive_star,
  archive_info_card,
  archive_programme_card,
};

// The five halls' rows on the programme card, 27 pixels apart: the buttons
// that take a film out and put one in, and the week buttons one pixel lower.
constexpr int hall_rows = 5;
constexpr int hall_row_top(int hall) {
  return 305 + 27 * (hall - 1);
}
constexpr int week_row_top(int hall) {
  return hall_row_top(hall) + 1;
}
constexpr int take_out_x = 403, put_in_x = 451, hall_button_width = 30, hall_button_height = 21;
constexpr int more_x = 491, less_x = 550, week_button_size = 19;

// The zones, in the order the archive tests them. The hall buttons answer only
// while the programme card is open; hall m's button is the entry plus m - 1.
enum Archive_zone {
  archive_scroll_up,
  archive_scroll_down,
  archive_list,
  archive_info,
  archive_programme,
  archive_take_out,                              // 5 halls
  archive_put_in = archive_take_out + hall_rows, // 5 halls
  archive_more = archive_put_in + hall_rows,     // 5 halls: one week more
  archive_less = archive_more + hall_rows,       // 5 halls: one week less
  archive_zone_count = archive_less + hall_rows
};

constexpr Zone hall_button_zone(int x, int hall) {
  return {x, hall_row_top(hall), x + hall_button_width, hall_row_top(hall) + hall_button_height};
}
constexpr Zone week_button_zone(int x, int hall) {
  return {x, week_row_top(hall), x + week_button_size, week_row_top(hall) + week_button_size};
}

struct Archive_zones {
  Zone zones[archive_zone_count];
};
constexpr Archive_zones make_archive_zones() {
  Archive_zones a{{
      {30, 25, 52, 49},   // up: the pressed look ARCBUTUP is drawn at its corner
      {30, 54, 52, 78},   // down
      {32, 81, 332, 236}, // the list
      {269, 25, 331, 49}, // the information card
      {269, 54, 331, 78}, // the programme card
  }};
  for (int m = 1; m <= hall_rows; ++m) {
    a.zones[archive_take_out + m - 1] = hall_button_zone(take_out_x, m);
    a.zones[archive_put_in + m - 1] = hall_button_zone(put_in_x, m);
    a.zones[archive_more + m - 1] = week_button_zone(more_x, m);
    a.zones[archive_less + m - 1] = week_button_zone(less_x, m);
  }
  return a;
}
constexpr Archive_zones archive_zones = make_archive_zones();

// The list: eleven titles in font 1 centred on list_centre, white, the selected
// one yellow, on a black box that scrolls by one line of 14 pixels.
constexpr Box list_box = {32, 82, 331, 235};
constexpr int list_lines = 11, list_line_step = 14;
constexpr int list_first_baseline = 94, list_centre = 182;
constexpr int list_line_baseline(int line) { // line 0..10
  return list_first_baseline + list_line_step * line;
}
constexpr Box list_top_line = {list_box.x1, list_box.y1, list_box.x2, list_box.y1 + 13};
constexpr Box list_bottom_line = {list_box.x1, list_box.y2 - 13, list_box.x2, list_box.y2};

// The two cards, each drawn whole at card_x, card_y.
constexpr int card_x = 18, card_y = 253, card_width = 604, card_height = 210;

// The information card, all in red on the card: the title, three lines of
// details, up to six stars (the picture's top left at star_x(i), star_y), the
// genre and, centred below it, the card's text (a rented film's origin or an own
// film's completion date); for a rented film the daily fee.
constexpr int archive_card_title_x = 58, archive_card_title_baseline = 324;
constexpr int card_details_x = 188;
constexpr int card_details_baselines[3] = {350, 379, 408};
constexpr int star_y = 419, star_size = 28;
constexpr int star_x(int i) { // i = 0..5
  return 183 + 34 * i;
}
constexpr int genre_centre = 540, genre_baseline = 324;
constexpr int origin_centre = 548, origin_baseline = 380;
constexpr int archive_fee_right = 570, archive_fee_baseline = 439;

// The programme card: per hall the title (white, centred) on a black line that
// the archive clears, and the weeks still to run (white, centred) on a field
// that it clears with the colour at week_field_probe.
constexpr int programme_title_centre = 206;
constexpr int programme_title_baselines[hall_rows] = {316, 345, 375, 406, 433};
constexpr int programme_title_tops[hall_rows] = {306, 335, 365, 396, 423};
constexpr Box programme_title_line(int hall) {
  return {56, programme_title_tops[hall - 1], 354, programme_title_tops[hall - 1] + 12};
}
constexpr int weeks_centre = 530;
constexpr int weeks_baseline(int hall) {
  return hall_row_top(hall) + 15;
}
constexpr Box weeks_field(int hall) {
  return {515, week_row_top(hall), 544, week_row_top(hall) + 18};
}
constexpr Probe week_field_probe = {515, hall_row_top(1)};
