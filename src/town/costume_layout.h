// The costume hire, REQUIME2.PCX with the marker REQBUT2.PCX: the zones it
// answers, the places it writes and the point whose colour it fills its bars
// with. The costume screen and the data builder's picture both take them
// from here.
#pragma once

#include "gfx/gfx.h"
#include "town/town.h"

// The epoch buttons, one above the other; the marker (REQBUT2, costume_marker
// wide and high) lies over the chosen one at its zone's corner.
constexpr int costume_epoch_tops[costume_epoch_count] = {140, 174, 207, 240, 274,
                                                         307, 342, 376, 409, 442};
constexpr int costume_epoch_x = 209;
constexpr int costume_marker_width = 21, costume_marker_height = 22;

// The zones, in the order the hire tests them.
enum Costume_zone {
  costume_epoch_first,                                      // ten epoch buttons
  costume_next = costume_epoch_first + costume_epoch_count, // the name bar: the next set
  costume_take,                                             // takes the set under view
  costume_zone_count
};
struct Costume_zones {
  Zone zones[costume_zone_count];
};
constexpr Costume_zones make_costume_zones() {
  Costume_zones c{};
  for (int i = 0; i < costume_epoch_count; ++i)
    c.zones[costume_epoch_first + i] = {costume_epoch_x, costume_epoch_tops[i],
                                        costume_epoch_x + costume_marker_width,
                                        costume_epoch_tops[i] + costume_marker_height};
  c.zones[costume_next] = {262, 299, 407, 314};
  c.zones[costume_take] = {424, 385, 471, 438};
  return c;
}
constexpr Costume_zones costume_zones = make_costume_zones();

// The two panels: the set under view, drawn opaque over the browse panel, and
// the chosen set, drawn with colour 0 transparent over the chosen panel. The
// costume pictures are costume_picture_width x costume_picture_height.
constexpr int costume_picture_width = 144, costume_picture_height = 145;
constexpr Box costume_browse_panel = {262, 323, 405, 467};
constexpr int costume_browse_x = 262, costume_browse_y = 323;
constexpr Box costume_chosen_panel = {486, 319, 624, 468};
constexpr int costume_chosen_x = 478, costume_chosen_y = 323;

// The bars above them, bevelled by the screen and filled with the colour at
// costume_bar_colour_probe: the set's name (white, black shadow) and its price per day.
constexpr Box costume_name_bar = {261, 298, 407, 314};
constexpr Box costume_price_bar = {480, 298, 626, 314};
constexpr Probe costume_bar_colour_probe = {262, 299};
constexpr int costume_name_centre = 334, costume_price_centre = 553, costume_bar_baseline = 311;
constexpr Box costume_bar_inside(const Box& bar) {
  return {bar.x1 + 1, bar.y1 + 1, bar.x2 - 1, bar.y2 - 1};
}
