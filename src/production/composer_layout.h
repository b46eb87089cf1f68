// The script composer, the pop-up STPOPUP3.PCX over the studio: five word
// columns with their scroll buttons, the ending buttons of the two adjective
// columns, the chosen words under the columns. The studio shows a bought
// script's plot on the same pop-up, its columns covered. The composer, the
// studio's plot view and the data builder's picture take them from here.
#pragma once

#include "gfx/gfx.h"
#include "production/production.h"

constexpr int composer_x = 10, composer_y = 19, composer_width = 580, composer_height = 436;

// Column k (1..5) shows its words from its left edge, one line every 14
// pixels; its area scrolls by one line.
constexpr int column_left(int column) {
  return 20 + 112 * (column - 1);
}
constexpr int column_width = 110;
constexpr int words_top = 74, words_bottom = 200; // the scroll area, bottom exclusive
constexpr int first_word_baseline = 84, word_line_step = 14;
constexpr int column_clear_top = 73; // a new ending redraws the column from here
// The chosen word of each column on its strip, and the plot view's plot over the strips.
constexpr int chosen_top = 218, chosen_bottom = 243, chosen_baseline = 236, chosen_indent = 2;
constexpr int old_words_x = 22; // the words of an earlier opening, column k at + 112 (k - 1)

// The column panel's colour, and the pop-up's own colour that covers the
// columns in the plot view.
constexpr Probe composer_panel_probe = {20, 73};
constexpr Probe plot_cover_probe = {16, 28};
constexpr Box plot_cover = {16, 41, 584, 215};
constexpr int plot_centre = 299, plot_baseline = 238;

// The zones, in the order the composer tests them.
enum Composer_zone {
  composer_ending_1, // the ending of column 1: e, er, es, en
  composer_ending_4, // the ending of column 4
  composer_up_1,     // column k one word up: composer_up_1 + k - 1
  composer_up_2,
  composer_up_3,
  composer_up_4,
  composer_up_5,
  composer_down_1, // column k one word down
  composer_down_2,
  composer_down_3,
  composer_down_4,
  composer_down_5,
  composer_words, // the five columns' words
  composer_zone_count
};
constexpr int scroll_origin(int column) {
  return 39 + 112 * (column - 1);
}
constexpr Zone up_zone(int column) {
  return {scroll_origin(column), 48, scroll_origin(column) + 22, 67};
}
constexpr Zone down_zone(int column) {
  return {scroll_origin(column) + 47, 48, scroll_origin(column) + 69, 67};
}
constexpr Zone composer_zones[composer_zone_count] = {
    {63, 47, 84, 67}, {399, 47, 420, 67}, up_zone(1),         up_zone(2),   up_zone(3),
    up_zone(4),       up_zone(5),         down_zone(1),       down_zone(2), down_zone(3),
    down_zone(4),     down_zone(5),       {19, 74, 578, 200},
};
