// The end of a game: final score, the high-score list, the end screen.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// The two lines of the end screen for each end reason, indexed by the value end_of_game receives.
const char* const end_lines[4][2] = {
    {"CONGRATULATION !!! SIE HABEN", "VOLLE 10 JAHRE DURCHGEHALTEN"},
    {"Schade, daß Sie schon aufhören"_dos, "dann viel Erfolg nächstes mal"_dos},
    {"PLEITE !!!  Tja, da haben Sie", "sich zu sehr in Unkosten gestürzt"_dos},
    {"WAHNSINN !!!  Ihr PC kann Ihre", "riesige Geldmenge nicht mehr zählen"_dos},
};

// Writes each high-score row as a name field and a points field; if the file cannot be created,
// nothing is written under this prefix.
void write_high_scores_in(const char* prefix) {
  const int handle = create_file_in(prefix, "HISCORE.DAT");
  if (handle < 0)
    return;
  for (int row = first_highscore_row; row <= last_highscore_row; ++row) {
    write_field(handle, highscore_table.at(row, highscore_name));
    write_field(handle, highscore_table.at(row, highscore_points));
  }
  close_file(handle);
}

// The list goes where the next game reads it first, the player's own folder,
// and into the game's save directory.
void write_high_scores() {
  const char* home = default_save_directory();
  if (home != nullptr)
    write_high_scores_in(home);
  // The save directory gets a copy too, unless it is the same folder as home, so the file is not
  // written twice there.
  if (home == nullptr || !text_equal(home, save_path))
    write_high_scores_in(save_path);
}

// Enters the score above the first entry with fewer points; 1 if the list changed.
int enter_high_score(int32_t score) {
  // A tie does not displace the older entry, because an equal score passes it. For example, with
  // points 900, 500, 500, 100, a score of 500 enters at the fourth row and 100 moves down.
  for (int i = first_highscore_row; i <= last_highscore_row; ++i) {
    if (cell_number(highscore_table.at(i, highscore_points)) >= score)
      continue;
    // The rows shift from the bottom up, so the last entry drops off and no row is overwritten
    // before it is copied.
    for (int row = last_highscore_row - 1; row >= i; --row)
      for (int column : {highscore_name, highscore_points})
        write_cell(highscore_table.at(row + 1, column), highscore_table.at(row, column));
    write_cell(highscore_table.at(i, highscore_name), studio_name);
    write_cell(highscore_table.at(i, highscore_points), score);
    return 1;
  }
  return 0;
}

void draw_end_screen(int end_reason) {
  // An unknown reason draws empty lines, but the points and the list still appear.
  const bool known = end_reason >= 0 && end_reason <= 3;
  select_font(0);
  draw_text_centred_outline(known ? end_lines[end_reason][0] : "", 70, 0, 8, 320);
  draw_text_centred_outline(known ? end_lines[end_reason][1] : "", 92, 0, 8, 320);
  char text[64];
  std::snprintf(text, sizeof text, "Sie haben %d Punkte erreicht !", points);
  draw_text_centred_outline(text, 114, 0, 8, 320);
  for (int i = 1; i <= 10; ++i) {
    // The rows are 22 pixels apart from y 150, so the tenth row is at 348.
    const int y = 150 + 22 * (i - 1);
    std::snprintf(text, sizeof text, "%d.", i);
    draw_text_shadow(text, 10, y, 0, 1);
    draw_text_shadow(highscore_table.at(i, highscore_name), 60, y, 0, 1);
    draw_text_right_shadow(highscore_table.at(i, highscore_points), 610, y, 0, 1);
  }
}

} // namespace

// Easy halves the score, rounding toward zero. Hard doubles it in 64 bits and clamps it, so
// 1500000000 gives the int32 maximum.
int32_t final_score(int32_t score) {
  if (difficulty == difficulty_easy)
    return score / 2;
  if (difficulty == difficulty_hard)
    return clamp_to_int32(int64_t{score} * 2);
  return score;
}

void end_of_game(int end_reason) {
  // The points are scaled in place, so both the list and the screen show the scaled score.
  points = final_score(points);
  select_page(2);
  show_pcx("ENDE.PCX");
  show_page(2);
  if (enter_high_score(points))
    write_high_scores();
  draw_end_screen(end_reason);
  std::memset(slot_takings, 0, sizeof slot_takings);
  std::memset(slot_costs, 0, sizeof slot_costs);
  for_each_saved_cell([](char* cell) { cell[0] = 0; });
  // Setting game_over makes the hub loop and the office return.
  game_over = 1;
  wait_any_click();
  fade_out(1, 0, 256);
  select_page(2);
  clear_page(0);
  select_page(1);
  clear_page(0);
}
