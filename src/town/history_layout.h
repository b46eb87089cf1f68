// The history screen, HISTORY.PCX: the studio's record book, one page a film.
// The two paging buttons it answers, the places it writes and the colour it
// clears them with. The screen and the data builder's picture both take them
// from here.
#pragma once

#include "gfx/gfx.h"

// The paging buttons either side of the completion date: back to the older film
// (x 34..86, y 34..50) and on to the newer one (x 146..199, y 34..50).
enum History_zone { history_older, history_newer, history_zone_count };
constexpr Zone history_zones[history_zone_count] = {{33, 33, 87, 51}, {145, 33, 200, 51}};

// Before a page is drawn its value areas are filled with the colour the picture
// has at history_page_probe, and the title strip is put back from a copy taken
// when the screen opens.
constexpr Probe history_page_probe = {10, 138};
constexpr Box history_cleared[3] = {{7, 164, 363, 173}, {109, 130, 363, 479}, {461, 130, 639, 479}};
constexpr Box history_title_strip = {0, 81, 639, 104};

// The texts, font 1, white with a black shadow unless said: the completion date centred
// between the buttons; title, genre and epoch on the title strip.
constexpr int history_date_centre = 117, history_date_baseline = 47;
constexpr int history_strip_baseline = 100;
constexpr int history_title_x = 5, history_genre_x = 412, history_epoch_x = 530;
// The left page: the script's author, the plot in font 2 on its own line, the crew (eleven
// lines, director to music producer), location, set, costumes and effects.
constexpr int history_left_x = 110;
constexpr int history_author_baseline = 156;
constexpr int history_plot_x = 25, history_plot_baseline = 170;
constexpr int history_crew_baseline(int k) { // k = 0..10
  return 184 + 14 * k;
}
constexpr int history_location_baseline = 366, history_set_baseline = 380,
              history_costumes_baseline = 394, history_effects_baseline = 436;
// The right page: texts from history_right_x, numbers ending at history_number_right.
constexpr int history_right_x = 462, history_number_right = 570;
enum History_figure {
  history_days,          // "%s Tage"
  history_cost,          // number
  history_stars,         // "%s Sterne"
  history_weeks,         // "%s. Woche"
  history_place,         // "%s. Platz"
  history_week_visitors, // number
  history_visitors,      // number
  history_takings,       // number: 2 DM a visitor
  history_profit,        // number: takings less cost
  history_festivals,     // the festival score
  history_figure_count
};
constexpr int history_figure_baselines[history_figure_count] = {156, 170, 198, 226, 254,
                                                                282, 310, 338, 366, 394};
