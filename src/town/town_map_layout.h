// The town map, TOWN.PCX: the buildings it answers and the way back. The
// town map and the data builder's picture both take them from here, so every
// building stands over its zone. The status line is the hub's
// (core/hub_layout.h: status_boxes).
#pragma once

#include "gfx/gfx.h"
#include "platform/platform.h"

// The zones, in the order the town map tests them.
enum Town_zone {
  town_back,     // the way back to the studio grounds
  town_agent,    // the agent's office
  town_rental,   // the film rental
  town_bank,     // the bank tower
  town_effects,  // the effects studios
  town_costumes, // costumes and props
  town_studio,   // the studio lot, down to the bottom edge and beyond
  town_zone_count
};
constexpr Zone town_zones[town_zone_count] = {
    {466, 366, 546, 436}, {93, 290, 207, 367},  {287, 225, 370, 275}, {201, 93, 244, 231},
    {445, 270, 510, 331}, {567, 265, 635, 321}, {70, 368, 317, 524},
};
