// The agent's office, AGENT01.PCX with the button set AGENT.ABK and the
// panels AGPOPUP1..3: the zones it answers, the places it writes and the
// points whose colours it takes from the picture. The agent screen and the
// data builder's pictures both take them from here. The status line is the
// hub's (core/hub_layout.h: status_boxes).
#pragma once

#include "gfx/gfx.h"
#include "town/list_view.h"
#include "town/town.h"

// The zones, in the order the screen tests them. The seven trades'
// buttons come first, in the order of their categories (category k is zone
// k - 1); each one's highlight frame runs along its zone's bounds. The panel
// buttons share one strip: directors, producers and actors show the
// filmography and the negotiation there, the other trades the contract.
enum Agent_zone {
  agent_directors,
  agent_producers,
  agent_actors,
  agent_extras,
  agent_stunts,
  agent_camera,
  agent_music,
  agent_scroll_up,
  agent_scroll_down,
  agent_dismiss,
  agent_filmography,
  agent_negotiate,
  agent_contract,
  agent_zone_count
};
constexpr Zone agent_zones[agent_zone_count] = {
    {7, 81, 54, 128},    {7, 138, 54, 185},   {7, 195, 54, 242},   {7, 252, 54, 299},
    {7, 310, 54, 357},   {7, 368, 54, 415},   {7, 426, 54, 473},   {68, 83, 90, 107},
    {68, 112, 90, 136},  {196, 88, 260, 106}, {70, 295, 150, 314}, {150, 295, 266, 314},
    {70, 295, 266, 314},
};
constexpr Zone category_zone(int category) {
  return agent_zones[agent_directors + category - category_director];
}

// The button set's slots.
enum Agent_slot {
  agent_slot_up = 1, // pressed looks, drawn at their zones' corners
  agent_slot_down = 2,
  agent_slot_bar = 4, // one unit of an ability bar
  agent_slot_filmography = 5,
  agent_slot_negotiate = 6,
  agent_slot_contract = 7,
};

// The list: ten names in font 1 centred on agent_list_centre; line k (0..9)
// answers from 9 rows above its baseline to 1 below.
constexpr Zone agent_list = {70, 143, 266, 283};
constexpr List_layout agent_names = {{70, 143, 265, 282}, 10, 153, 14};
constexpr int agent_list_centre = 168;

// The dismiss button, drawn by the screen.
constexpr Box dismiss_button = {196, 88, 259, 105};
constexpr int dismiss_centre = 228, dismiss_baseline = 101;

// The panel: its button strip, and below it the trade's captions (AGPOPUP2
// for directors and producers, AGPOPUP1 for actors) or, for the other
// trades, the fee on the panel's own colour.
constexpr Box agent_panel_strip = {70, 295, 265, 313};
constexpr Box agent_info_panel = {70, 323, 265, 466};
constexpr int bars_left = 190, bar_step = 8; // unit j of a bar at bars_left + bar_step * (j - 1)
constexpr int director_bar_top = 329, director_bar_step = 14; // nine rows
constexpr int actor_bar_tops[5] = {329, 357, 385, 413, 455};
constexpr int speciality_centre = 218, speciality_baseline = 462;
constexpr int fee_centre = 168, fee_caption_baseline = 384, fee_baseline = 398;

// The message box, AGPOPUP3, drawn over a saved area.
constexpr Box agent_message_box = {61, 79, 360, 316};
constexpr int agent_message_centre = 213;
constexpr int filmography_title_baseline = 107;
constexpr int filmography_left = 72, filmography_first_baseline = 122, filmography_step = 13;
constexpr int filmography_lines = 14; // as many as the box holds
constexpr int notice_baselines[4] = {180, 196, 212, 228};
constexpr int negotiation_title_baseline = 110, negotiation_name_baseline = 126;
constexpr int negotiation_first_baseline = 150, negotiation_step = 16;
// The contract button under an accepted fee: slot 7 drawn at its corner, a
// red frame around it when clicked.
constexpr Zone offer_contract = {115, 202, 311, 221};
constexpr Box offer_contract_frame = {113, 200, 312, 222};

// The contract board: one field per trade, names in font 2, fees right-aligned.
struct Board_field {
  Box area;
  int name_x, first_baseline, fee_right;
};
constexpr Board_field board_fields[category_count] = {
    {},
    {{300, 356, 440, 365}, 301, 363, 441},
    {{300, 384, 440, 393}, 301, 391, 441},
    {{300, 411, 440, 468}, 301, 418, 441}, // five actors, 12 rows apart
    {{444, 356, 584, 365}, 445, 363, 585},
    {{444, 384, 584, 393}, 445, 391, 585},
    {{444, 411, 584, 420}, 445, 418, 585},
    {{444, 439, 584, 448}, 445, 446, 585},
};
constexpr int board_actor_step = 12;

// Colours taken from the picture: the background around the trades' buttons
// (to erase a highlight), the panel's and the board's.
constexpr Probe frame_erase_probe = {7, 81};
constexpr Probe panel_colour_probe = {agent_info_panel.x1, agent_info_panel.y1};
constexpr Probe board_colour_probe = {298, 347};
