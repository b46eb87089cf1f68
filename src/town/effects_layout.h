// The effects studios, FX01.PCX with the set EFX.ABK: the zones they answer,
// the places they write and the point whose colour they erase with. The
// effects screen and the data builder's pictures both take them from here.
#pragma once

#include "gfx/gfx.h"
#include "town/town.h"

// The set EFX.ABK, slot by slot.
enum Effects_picture { effects_plus_pressed = 1, effects_minus_pressed, effects_panel };

// The firms' logos in a row on the board at the top, each effects_logo_size
// square; a click on a logo shows the firm.
constexpr int effects_logo_size = 60, effects_logo_top = 13;
constexpr int effects_logo_x(int firm) { // firm 0..8
  return 38 + 62 * firm;
}

// The zones, in the order the screen tests them. The percent's buttons and the
// sign button are on the information panel.
enum Effects_zone {
  effects_firm_first,                                     // nine logos
  effects_plus = effects_firm_first + effects_firm_count, // one percent more
  effects_minus,                                          // one percent less
  effects_sign,                                           // signs the contract
  effects_zone_count
};
struct Effects_zones {
  Zone zones[effects_zone_count];
};
constexpr Effects_zones make_effects_zones() {
  Effects_zones e{};
  for (int i = 0; i < effects_firm_count; ++i)
    e.zones[effects_firm_first + i] = {effects_logo_x(i), effects_logo_top,
                                       effects_logo_x(i) + effects_logo_size,
                                       effects_logo_top + effects_logo_size};
  e.zones[effects_plus] = {50, 235, 72, 259};
  e.zones[effects_minus] = {50, 283, 72, 307};
  e.zones[effects_sign] = {140, 297, 286, 318};
  return e;
}
constexpr Effects_zones effects_zones = make_effects_zones();

// The information panel (EFFPOPUP), drawn opaque at its corner.
constexpr int effects_panel_x = 4, effects_panel_y = 93;
constexpr int effects_panel_width = 398, effects_panel_height = 236;
// Its captions (font 2, red) centred on effects_text_centre, and the firm's
// lines (font 1, white, black shadow) centred there too.
constexpr int effects_text_centre = 203;
constexpr int effects_caption_baselines[4] = {125, 200, 241, 278};
constexpr int effects_name_baseline = 148;
constexpr int effects_film_baselines[2] = {217, 231};
constexpr int effects_field_baselines[2] = {255, 269};
constexpr int effects_fee_baseline = 294;
// The firm's logo, copied from the board to here.
constexpr int effects_logo_copy_x = 30, effects_logo_copy_y = 115;
// The percent (font 2, white) centred in its black box.
constexpr Box effects_percent_box = {51, 260, 70, 281};
constexpr int effects_percent_centre = 61, effects_percent_baseline = 275;

// The places the screen erases with the panel's colour, taken at effects_panel_colour_probe.
constexpr Probe effects_panel_colour_probe = {99, 134};
constexpr Box effects_name_line = {99, 136, 296, 152};
constexpr Box effects_films_lines = {110, 203, 296, 233};
constexpr Box effects_fields_lines = {110, 244, 296, 271};
constexpr Box effects_fee_line = {138, 283, 296, 295};
// What a look-only visit (a shoot running) covers with that colour: the three buttons.
constexpr Box effects_hidden_plus = {50, 235, 71, 258};
constexpr Box effects_hidden_minus = {50, 283, 71, 306};
constexpr Box effects_hidden_sign = {139, 296, 286, 318};
