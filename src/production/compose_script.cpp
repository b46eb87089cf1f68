// The composer over the studio, STPOPUP3.PCX: five scrolling word columns,
// the ending buttons of the two adjective columns, the chosen words on their
// strips. The right button closes it; a plot long enough is then a script.
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/composer_layout.h"
#include "production/production.h"
#include "state/state.h"

namespace {

constexpr int scroll_up_area = composer_column_count; // + column: the content moves down

void fill(int colour, int x1, int y1, int x2, int y2) {
  set_colour(colour, -1);
  fill_rect(x1, y1, x2, y2);
}

void draw_entry(int column, int entry, int baseline, int colour) {
  char word[cell_size];
  composer_word(column, entry, word);
  draw_text_colour(word, column_left(column), baseline, colour);
}

// The column's nine lines, the chosen word (when in view) in red.
void draw_column(int column) {
  const Composer_column& c = composer_columns[column];
  for (int row = 0; row < composer_lines; ++row) {
    const int entry = c.top + row;
    draw_entry(column, entry, first_word_baseline + word_line_step * row,
               entry == c.chosen ? 5 : 1);
  }
}

void new_ending(int column, int panel) {
  next_ending(column);
  fill(panel, column_left(column), column_clear_top, column_left(column) + column_width - 1,
       words_bottom);
  draw_column(column);
  delay_ticks(12);
  clear_click();
}

void scroll_up(int column, int panel) {
  if (!scroll_column_up(column))
    return;
  const int x = column_left(column);
  scroll_area(column + scroll_up_area);
  fill(panel, x, words_top, x + column_width - 1, words_top + word_line_step - 1);
  draw_entry(column, composer_columns[column].top, first_word_baseline, 1);
  delay_ticks(10);
}

void scroll_down(int column, int panel) {
  if (!scroll_column_down(column))
    return;
  const int x = column_left(column), last_row = composer_lines - 1;
  scroll_area(column);
  fill(panel, x, words_bottom - word_line_step, x + column_width - 1, words_bottom - 1);
  draw_entry(column, composer_columns[column].top + last_row,
             first_word_baseline + word_line_step * last_row, 1);
  delay_ticks(10);
}

void choose(int x, int y, int panel) {
  const int column = (x - column_left(1)) / (column_left(2) - column_left(1)) + 1;
  const int row = (y - words_top) / word_line_step;
  if (!choose_word(column, row))
    return; // the word chosen already
  // Every line white again: a word chosen before the column moved may still be in view.
  draw_column(column);
  const int x0 = column_left(column);
  fill(panel, x0, chosen_top, x0 + column_width - 1, chosen_bottom);
  draw_text_shadow(script_offer.at(offer_word + column - 1), x0 + chosen_indent, chosen_baseline, 0,
                   8);
  delay_ticks(12);
}

void composer_click(int x, int y, int panel) {
  const int zone = zone_at(composer_zones, x, y);
  if (zone == composer_ending_1 || zone == composer_ending_4)
    new_ending(zone == composer_ending_1 ? 1 : 4, panel);
  else if (zone >= composer_up_1 && zone <= composer_up_5)
    scroll_up(zone - composer_up_1 + 1, panel);
  else if (zone >= composer_down_1 && zone <= composer_down_5)
    scroll_down(zone - composer_down_1 + 1, panel);
  else if (zone == composer_words)
    choose(x, y, panel);
}

} // namespace

void compose_script() {
  save_area(composer_x, composer_y, composer_width, composer_height);
  draw_pop_up("STPOPUP3.PCX", composer_x, composer_y, 1);
  const int panel =
      draw_page->pixels[composer_panel_probe.y * screen_width + composer_panel_probe.x];
  select_font(1);
  open_composer();
  if (project_table.at(project_author)[0] != 0)
    for (int column = 1; column <= composer_column_count; ++column)
      draw_text_shadow(script_offer.at(offer_word + column - 1),
                       old_words_x + column_left(column) - column_left(1), chosen_baseline, 0, 8);
  for (int column = 1; column <= composer_column_count; ++column) {
    const int x = column_left(column);
    set_scroll_area(column, x, words_top, x + column_width, words_bottom, -word_line_step);
    set_scroll_area(column + scroll_up_area, x, words_top, x + column_width, words_bottom,
                    word_line_step);
    draw_column(column);
  }
  wait_button_up(); // the script button's click is no word
  handle_held_clicks([panel](int x, int y) { composer_click(x, y, panel); });
  restore_area();
  free_picture(0);
  finish_composing();
  wait_button_up(); // the closing click must not reach the studio below
}
