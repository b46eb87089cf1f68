// The new-game dialogue, NAME01.PCX with the button set NAME.ABK: the zones
// of the three difficulty buttons, the places it writes and the points whose
// colours it takes from the picture. The dialogue and the data builder's
// picture both take them from here.
#pragma once

#include "gfx/gfx.h"

// The difficulty buttons, slots 1..3 of the button set, each drawn at the
// top-left corner of its zone. A click anywhere in their row
// (level_top < y < level_bottom) takes the selection frame away.
enum New_game_zone { new_game_easy, new_game_normal, new_game_hard, new_game_zone_count };
constexpr int level_top = 371, level_bottom = 419;
constexpr Zone new_game_zones[new_game_zone_count] = {
    {120, level_top, 200, level_bottom},
    {280, level_top, 360, level_bottom},
    {440, level_top, 520, level_bottom},
};

// The question: font 0 centred over a strip that is saved before and put back after.
constexpr Box prompt_strip = {0, 130, 639, 159};
constexpr int prompt_centre = 320, prompt_baseline = 150;

// The entry field: the typed text in font 1 from its left edge; the field is
// cleared whole, and a backspace clears from the end of the text to
// entry_erase's right edge.
constexpr Box entry_field = {164, 170, 463, 187};
constexpr Box entry_erase = {entry_field.x1, 171, 440, entry_field.y2};
constexpr int entry_baseline = 184;
constexpr int studio_name_centre = 314; // the chosen name, on the cleared field

// Colours taken from the picture once the buttons are drawn: the field's
// background, and the two colours of the selection frame (the corners of the
// normal and the easy button).
constexpr Probe field_colour_probe = {entry_field.x1, entry_field.y1};
constexpr Probe frame_colour_a_probe = {new_game_zones[new_game_normal].right - 1,
                                        level_bottom - 1};
constexpr Probe frame_colour_b_probe = {new_game_zones[new_game_easy].left, level_top};
