// The box-office desk: the panel CENTER2C.PCX over the lower hub and the
// button set KASSE.ABK; the zones it answers, the places it writes and the
// point whose colour it takes. The desk and the data builder's pictures both
// take them from here.
#pragma once

#include "gfx/gfx.h"
#include "platform/platform.h"

// The button set KASSE.ABK, slot by slot.
enum Desk_picture {
  desk_panel = 1,    // the panel, drawn at panel_top over the hub (0 is transparent)
  desk_switch_off,   // a show's switch, off and on: the show's price stands on it
  desk_switch_on,    //
  desk_up_pressed,   // the price buttons, pressed and released
  desk_down_pressed, //
  desk_up,           //
  desk_down,         //
};

// The panel covers the hub from panel_top down; the desk saves that area and puts it back.
constexpr int panel_top = 176;
constexpr int panel_height = screen_height - panel_top;

// The halls' columns: the centre of their texts, the left edge of the standard
// price's field, and the left edges of the up and down buttons and the switches.
struct Desk_column {
  int centre, field_x, up_x, down_x, switch_x;
};
constexpr Desk_column desk_columns[5] = {
    {158, 138, 119, 180, 137}, {260, 239, 220, 281, 238}, {366, 346, 327, 388, 345},
    {472, 452, 433, 494, 451}, {585, 565, 546, 607, 564},
};
constexpr int price_button_size = 17;                // up and down buttons, square
constexpr int switch_width = 42, switch_height = 34; // a show's switch

// The standard price: black digits centred on a field of one colour (taken at
// desk_field_probe once the panel is drawn), its buttons beside it.
constexpr int standard_field_top = 219, standard_field_bottom = 250, standard_field_width = 40;
constexpr int standard_button_y = 226, standard_baseline = 242;
constexpr Probe desk_field_probe = {desk_columns[0].field_x, standard_field_top};

// The rows of the five shows (11, 14, 17, 20 and 23 o'clock), 38 pixels apart:
// the switch, the buttons beside it and the price (white, black outline) on it.
constexpr int show_row_step = 38;
constexpr int show_switch_y = 288, show_button_y = 298, show_price_baseline = 313;
constexpr int show_rows = 5;

// The zones of one hall, in the order the desk tests them.
enum Desk_control {
  desk_standard_up,
  desk_standard_down,
  desk_show_up,                              // 5 rows
  desk_show_down = desk_show_up + show_rows, // 5 rows
  desk_switch = desk_show_down + show_rows,  // 5 rows
  desk_controls = desk_switch + show_rows
};
constexpr int desk_zone_count = 5 * desk_controls;

// The zone of a hall's control (hall 1..5; row 0..4 for the shows' controls).
constexpr Zone desk_zone(int hall, Desk_control control, int row = 0) {
  const Desk_column& c = desk_columns[hall - 1];
  const int y = show_button_y + show_row_step * row;
  const int b = price_button_size;
  switch (control) {
  case desk_standard_up: return {c.up_x, standard_button_y, c.up_x + b, standard_button_y + b};
  case desk_standard_down:
    return {c.down_x, standard_button_y, c.down_x + b, standard_button_y + b};
  case desk_show_up: return {c.up_x, y, c.up_x + b, y + b};
  case desk_show_down: return {c.down_x, y, c.down_x + b, y + b};
  default: {
    const int top = show_switch_y + show_row_step * row;
    return {c.switch_x, top, c.switch_x + switch_width, top + switch_height};
  }
  }
}

// Every zone of the desk: hall by hall, each hall's controls in Desk_control's order.
struct Desk_zones {
  Zone zones[desk_zone_count];
};
constexpr Desk_zones make_desk_zones() {
  Desk_zones d{};
  for (int h = 1; h <= 5; ++h) {
    Zone* z = d.zones + (h - 1) * desk_controls;
    z[desk_standard_up] = desk_zone(h, desk_standard_up);
    z[desk_standard_down] = desk_zone(h, desk_standard_down);
    for (int row = 0; row < show_rows; ++row) {
      z[desk_show_up + row] = desk_zone(h, desk_show_up, row);
      z[desk_show_down + row] = desk_zone(h, desk_show_down, row);
      z[desk_switch + row] = desk_zone(h, desk_switch, row);
    }
  }
  return d;
}
constexpr Desk_zones desk_zones = make_desk_zones();
