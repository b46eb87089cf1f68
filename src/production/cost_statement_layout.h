// The cost statement after the last shooting day, CHART00.PCX: the heading
// over the sheet and the sheet's rows, each a caption with its amount. The
// wrap-up and the data builder's picture both take them from here. The
// statement answers any click, so it has no zones.
#pragma once

#include "gfx/gfx.h"

// The heading, three lines in font 0 centred with a black outline: "Die
// Dreharbeiten zu" (white), the title (yellow), "sind nach %d Tagen
// abgeschlossen !" (white).
constexpr int statement_centre = 320;
constexpr int statement_heading_baselines[3] = {43, 65, 87};
// The outlined lines ink from 14 rows above the first baseline to 5 below the last.
constexpr Box statement_heading_box = {40, 43 - 14, 599, 87 + 5};

// The sheet in font 1: "Kostenaufstellung " over the rows, then one row every 15
// pixels, the caption from statement_caption_x (white, black shadow) and the
// amount ending at statement_amount_right (yellow; the total red).
constexpr int statement_title_x = 190, statement_title_baseline = 155;
constexpr int statement_caption_x = 170, statement_amount_right = 470;
enum Statement_row {
  statement_script,
  statement_director,
  statement_producer,
  statement_lead, // five rows, the lead actors' names as captions
  statement_extras = statement_lead + 5,
  statement_stunts,
  statement_camera,
  statement_music,
  statement_effects,
  statement_travel,
  statement_sets,
  statement_costumes,
  statement_helpers,
  statement_total,
  statement_row_count
};
constexpr int statement_baseline(int row) {
  return 175 + 15 * row;
}
// A row's place: font 1 inks 10 rows above the baseline and 1 below, the shadow
// one higher and one further left; captions take up to 20 characters (a name),
// amounts up to 14 ("-2.147.483.648").
constexpr Box statement_row_box(int row) {
  return {statement_caption_x - 1, statement_baseline(row) - 11, statement_amount_right,
          statement_baseline(row) + 1};
}
constexpr Box statement_title_box = {statement_title_x - 1, statement_title_baseline - 11,
                                     statement_amount_right, statement_title_baseline + 1};
