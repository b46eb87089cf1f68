// The weekly charts, CHARTS.PCX: the places the screen writes, which its
// picture frames as a chart board. The screen answers any click, so it has no
// zones. The screen and the data builder's picture both take them from here.
#pragma once

#include "gfx/gfx.h"

// Places 1..10, one line each in font 0: "%d." at chart_place_x, the title at
// chart_title_x, the week's visitors and the total (or "NEU") ending at their
// right ends.
constexpr int chart_place_x = 5, chart_title_x = 40;
constexpr int chart_week_right = 478, chart_total_right = 592;
constexpr int chart_places = 10;
constexpr int chart_baseline(int place) {
  return 170 + 30 * (place - 1);
}
// The slot of a place's line: font 0 stands 13 rows above its baseline and 4
// below; draw_text_shadow's shadow lies one to the left, draw_number_right's
// one above.
constexpr Box chart_line(int place, int x1, int x2) {
  return {x1, chart_baseline(place) - 15, x2, chart_baseline(place) + 5};
}
