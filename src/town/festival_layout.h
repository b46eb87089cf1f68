// The film festivals, FILMFEST.PCX and, in April, OSCARVER.PCX: the strip at
// the foot of the picture where each winning film's announcement stands. The
// festival and the data builder's pictures both take it from here. An
// announcement answers any click, so the festival has no zones.
#pragma once

#include "gfx/gfx.h"

// The strip is saved before an announcement and put back after it.
constexpr Box festival_strip = {0, 365, 639, 479};
// The announcement in font 1, centred with a black outline: the festival, the film
// and the heading of the categories in white, then up to four awards in yellow.
constexpr int festival_centre = 320;
constexpr int festival_prize_baseline = 385, festival_film_baseline = 400,
              festival_category_baseline = 415;
constexpr int festival_award_baseline(int k) { // k = 0..3
  return 430 + 15 * k;
}
// The outlined lines ink from 11 rows above the first baseline to 2 below the last.
constexpr Box festival_text_box = {24, festival_prize_baseline - 11, 615,
                                   festival_award_baseline(3) + 2};
