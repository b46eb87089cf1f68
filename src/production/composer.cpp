// The plot composer's rules: five word columns, the adjective endings, the chosen
// words and the plot they make, and when that plot counts as the studio's own script.
#include <cstdio>

#include "gfx/gfx.h"
#include "production/production.h"
#include "state/state.h"

Composer_column composer_columns[composer_column_count + 1];

namespace {

const char* const endings[] = {"e", "er", "es", "en"};

bool column_exists(int column) {
  return column >= 1 && column <= composer_column_count;
}

void write_plot() {
  char plot[composer_column_count * cell_size];
  std::snprintf(plot, sizeof plot, "%s %s %s %s %s", script_offer.at(offer_word),
                script_offer.at(offer_word + 1), script_offer.at(offer_word + 2),
                script_offer.at(offer_word + 3), script_offer.at(offer_word + 4));
  write_cell(project_table.at(project_plot), plot);
}

} // namespace

void open_composer() {
  const Composer_column first_view[] = {
      {adjectives, adjectives_count, endings[0], 1, 0},
      {nouns, nouns_count, "", 1, 0},
      {verbs, verbs_count, "", 1, 0},
      {adjectives, adjectives_count, endings[0], 1, 0},
      {nouns, nouns_count, "", 1, 0},
  };
  for (int column = 1; column <= composer_column_count; ++column)
    composer_columns[column] = first_view[column - 1];
  // The word cells are the offer cells: a declined novel must not end up in the plot.
  if (project_table.at(project_author)[0] == 0) {
    for (int word = 0; word < composer_column_count; ++word)
      write_cell(script_offer.at(offer_word + word), "");
    write_cell(project_table.at(project_plot), "");
  }
}

void composer_word(int column, int entry, char* out) {
  out[0] = 0;
  if (!column_exists(column))
    return;
  const Composer_column& c = composer_columns[column];
  if (entry >= 1 && entry < c.count)
    std::snprintf(out, cell_size, "%s%s", c.words[entry - 1], c.ending);
}

void next_ending(int column) {
  if (!column_exists(column) || composer_columns[column].ending[0] == 0)
    return;
  Composer_column& c = composer_columns[column];
  int next = 0;
  for (int k = 0; k < 4; ++k)
    if (text_equal(c.ending, endings[k]))
      next = (k + 1) % 4;
  c.ending = endings[next];
  c.chosen = 0;
}

int scroll_column_up(int column) {
  if (!column_exists(column) || composer_columns[column].top <= 1)
    return 0;
  composer_columns[column].top -= 1;
  composer_columns[column].chosen = 0;
  return 1;
}

int scroll_column_down(int column) {
  // The last word of the list is the last that can come into view.
  if (!column_exists(column) ||
      composer_columns[column].top + composer_lines >= composer_columns[column].count)
    return 0;
  composer_columns[column].top += 1;
  composer_columns[column].chosen = 0;
  return 1;
}

int choose_word(int column, int row) {
  if (!column_exists(column) || row < 0 || row >= composer_lines)
    return 0;
  Composer_column& c = composer_columns[column];
  const int entry = c.top + row;
  if (entry == c.chosen || entry >= c.count)
    return 0;
  c.chosen = entry;
  char word[cell_size];
  composer_word(column, entry, word);
  write_cell(script_offer.at(offer_word + column - 1), word);
  write_plot();
  return 1;
}

void finish_composing() {
  char* author = project_table.at(project_author);
  if (author[0] != 0 && !text_equal(author, own_script_author))
    return; // a bought script keeps its author
  select_font(1);
  if (text_width(project_table.at(project_plot)) > 120)
    write_cell(author, own_script_author);
}
