// The premiere in the cinema hall, SAAL01.PCX (the hall view's picture): the
// film's set picture on the cinema screen (boxoffice/hall_view_layout.h) and
// the press review on the page below it. The premiere and the data builder's
// picture both take the page from here. It answers any click, so it has no zones.
#pragma once

#include "gfx/gfx.h"

// The review in font 1, white with a black shadow, each line from review_x: the
// first on review_first_baseline, then one every review_line_step rows, as many as
// end on the page; a longer review goes on on a second page after a click. A line
// holds up to review_line_chars characters of 7 pixels.
constexpr int review_x = 96;
constexpr int review_first_baseline = 300, review_line_step = 13;
constexpr int review_last_baseline = 478; // font 1 inks one row below its baseline
constexpr int review_lines_per_page =
    (review_last_baseline - review_first_baseline) / review_line_step + 1;
constexpr int review_line_chars = 64;
// The page: font 1 inks 10 rows above the baseline, the shadow one row higher and one
// column further left.
constexpr Box review_page = {review_x - 1, review_first_baseline - 11,
                             review_x + 7 * review_line_chars - 1, review_last_baseline + 1};
