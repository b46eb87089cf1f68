// The location and set viewer, KULISMEN.PCX: the two arrows it answers, the
// name and price lines it writes with the colours it takes from the picture,
// and the frame the chosen picture fills. The viewer and the data builder's
// picture both take them from here.
#pragma once

#include "gfx/gfx.h"

// The arrows, in the order the viewer tests them: the left one shows the
// location (and steps it once shown), the right one the set.
enum Viewer_zone { viewer_location_arrow, viewer_set_arrow, viewer_zone_count };
constexpr Zone viewer_zones[viewer_zone_count] = {{138, 76, 159, 96}, {457, 76, 478, 96}};

// The names, upper-cased, on two lines erased with the colour of the first one's
// top-left pixel.
constexpr Box location_name_line = {160, 77, 312, 94};
constexpr Box set_name_line = {479, 77, 631, 94};
constexpr Probe name_colour_probe = {location_name_line.x1, location_name_line.y1};
constexpr int location_name_centre = 237, set_name_centre = 555, name_baseline = 90;
// The prices, "%s DM", likewise.
constexpr Box location_price_line = {134, 322, 311, 341};
constexpr Box set_price_line = {327, 322, 504, 341};
constexpr Probe price_colour_probe = {location_price_line.x1, location_price_line.y1};
constexpr int location_price_centre = 223, set_price_centre = 416, viewer_price_baseline = 335;
// The frame the picture fills, black while none is chosen.
constexpr Box scenery_frame = {169, 108, 468, 307};
