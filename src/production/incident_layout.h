// The shooting incidents, HURRICAN.PCX (the storm), KRANK.PCX (the illness)
// and STREIK1.PCX (the strike): the message the incident writes under its
// picture. The incident and the data builder's pictures both take it from
// here. The message answers any click, so it has no zones.
#pragma once

#include "gfx/gfx.h"

// Up to five lines in font 0, yellow with a black shadow, from x 90 and one
// line every 22 rows; the storm and the illness use the last three.
constexpr int incident_text_x = 90;
constexpr int incident_first_baseline = 383, incident_line_step = 22, incident_lines = 5;
constexpr int incident_baseline(int line) {
  return incident_first_baseline + incident_line_step * line;
}
constexpr int incident_first_short_line = 2; // the first line of a three-line message
// Where the message stands: font 0 inks 13 rows above its baseline and 4 below,
// the shadow one row higher and one column further left. The pictures keep it calm.
constexpr Box incident_text_box = {incident_text_x - 1, incident_first_baseline - 14, 560,
                                   incident_first_baseline + incident_line_step * 4 + 4};
