// The plot composer: word columns, endings, chosen words, the plot and when it is a script.
#include <string>

#include "production/production.h"
#include "support.h"

namespace {

// Every test starts from a Machine_test setup with the word lists sorted and the composer opened.
// Sorting comes before opening, so the composer is opened over the sorted lists.
class Composer : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    sort_word_lists();
    open_composer();
  }
};

// Reads an entry of a column through composer_word into a buffer of cell_size. The tests below
// expect an entry outside a column (0, past the end, or column 6) to come back as an empty string.
std::string word(int column, int entry) {
  char out[cell_size];
  composer_word(column, entry, out);
  return out;
}

// Finds text in a list that ends with an empty string and gives its 1-based position, or 0 if it
// is absent. That numbering matches the column entries, where entry 1 shows list item 0.
int entry_of(const char* const* list, const char* text) {
  for (int k = 0; list[k][0] != 0; ++k)
    if (text_equal(list[k], text))
      return k + 1;
  return 0;
}

// Scrolls the entry into view and chooses it, as a player would.
int choose_entry(int column, int entry) {
  // Scrolls up while the entry lies above the view and down while it lies below the last visible
  // line. Each loop also stops as soon as scrolling is refused. choose_word then takes the row
  // inside the view, entry - top: with top 4, entry 6 is row 2.
  Composer_column& c = composer_columns[column];
  while (c.top > entry && scroll_column_up(column)) {
  }
  while (entry >= c.top + composer_lines && scroll_column_down(column)) {
  }
  return choose_word(column, entry - c.top);
}

std::string plot() {
  return project_table.at(project_plot);
}

// Columns 1 and 4 show adjectives with the default ending "e", columns 2 and 5 show nouns, and
// column 3 shows verbs. Entry k shows list item k - 1, so entry adjectives_count - 1 is item
// adjectives_count - 2, and entry verbs_count is already past the last verb.
TEST_F(Composer, ColumnsShowAdjectiveNounVerbAdjectiveNoun) {
  EXPECT_EQ(word(1, 1), std::string(adjectives[0]) + "e");
  EXPECT_EQ(word(2, 1), nouns[0]);
  EXPECT_EQ(word(3, 1), verbs[0]);
  EXPECT_EQ(word(4, adjectives_count - 1), std::string(adjectives[adjectives_count - 2]) + "e");
  EXPECT_EQ(word(5, nouns_count - 1), nouns[nouns_count - 2]);
  EXPECT_EQ(word(3, verbs_count), "");
  EXPECT_EQ(word(3, 0), "");
  EXPECT_EQ(word(6, 1), "");
}

// At the start, scrolling up is refused with top at 1. Scrolling down stops when the last visible
// line, top + composer_lines - 1, reaches the last entry, count - 1. From there one step up is
// allowed again.
TEST_F(Composer, ScrollingStopsWithTheFirstAndTheLastWordInView) {
  for (int column = 1; column <= composer_column_count; ++column) {
    const Composer_column& c = composer_columns[column];
    EXPECT_EQ(scroll_column_up(column), 0);
    EXPECT_EQ(c.top, 1);
    int moves = 0;
    while (scroll_column_down(column))
      ++moves;
    EXPECT_EQ(c.top, 1 + moves);
    EXPECT_EQ(c.top + composer_lines - 1, c.count - 1) << "the last line shows the last word";
    EXPECT_EQ(scroll_column_up(column), 1);
    EXPECT_EQ(c.top, moves);
  }
}

// Column k writes its chosen word to offer_word + k - 1, so row 3 of column 2 fills offer_word +
// 1. Scrolling clears the column's chosen marker but keeps the cell. Because the marker is gone,
// the same row can be chosen again with 1.
TEST_F(Composer, MovingAColumnDropsItsChoiceButNotTheWord) {
  ASSERT_EQ(choose_word(2, 3), 1);
  const std::string chosen = script_offer.at(offer_word + 1);
  ASSERT_EQ(scroll_column_down(2), 1);
  EXPECT_EQ(composer_columns[2].chosen, 0);
  EXPECT_EQ(script_offer.at(offer_word + 1), chosen);
  ASSERT_EQ(scroll_column_up(2), 1);
  EXPECT_EQ(choose_word(2, 3), 1) << "the same word can be chosen again";
}

// Choosing the row that is already chosen returns 0 and leaves the plot as it was. Rows
// composer_lines and -1 lie outside the visible rows 0..composer_lines - 1, so they are refused.
TEST_F(Composer, ChoosingTheChosenWordAgainChangesNothing) {
  ASSERT_EQ(choose_word(3, 4), 1);
  const std::string before = plot();
  EXPECT_EQ(choose_word(3, 4), 0);
  EXPECT_EQ(plot(), before);
  EXPECT_EQ(choose_word(3, 5), 1);
  EXPECT_NE(plot(), before);
  EXPECT_EQ(choose_word(3, composer_lines), 0);
  EXPECT_EQ(choose_word(3, -1), 0);
}

// next_ending cycles column 1 through e, er, es, en and back to e. Each step clears the column's
// choice, but the chosen cell keeps its word until a row is chosen again.
TEST_F(Composer, EndingsStepAndLeaveTheChosenWordAlone) {
  const int young = entry_of(adjectives, "jung");
  ASSERT_GT(young, 0);
  ASSERT_EQ(choose_entry(1, young), 1);
  EXPECT_STREQ(script_offer.at(offer_word), "junge");
  const char* const steps[] = {"junger", "junges", "jungen", "junge"};
  for (const char* expected : steps) {
    const std::string chosen = script_offer.at(offer_word);
    next_ending(1);
    EXPECT_EQ(composer_columns[1].chosen, 0);
    EXPECT_EQ(script_offer.at(offer_word), chosen) << "until it is chosen again";
    EXPECT_EQ(word(1, young), expected);
    ASSERT_EQ(choose_entry(1, young), 1);
    EXPECT_STREQ(script_offer.at(offer_word), expected);
  }
  next_ending(1);
  EXPECT_EQ(word(4, young), "junge") << "column 4 has its own ending";
  next_ending(2);
  EXPECT_EQ(word(2, 1), nouns[0]) << "nouns take no ending";
}

TEST_F(Composer, ThePlotAlwaysHasItsFourBlanks) {
  // A declined offer left its author, title, plot and genre in the word cells.
  money = 900000000;
  ASSERT_GT(draw_script_offer(), 0);
  open_composer();
  ASSERT_EQ(choose_entry(2, entry_of(nouns, "Mann")), 1);
  // The plot joins all five word cells with single spaces, empty ones included: "", "Mann", "",
  // "", "" gives " Mann" followed by three spaces.
  EXPECT_EQ(plot(), " Mann   ");
  ASSERT_EQ(choose_entry(5, entry_of(nouns, "Frau")), 1);
  EXPECT_EQ(plot(), " Mann   Frau");
  ASSERT_EQ(choose_entry(3, entry_of(verbs, "rettet")), 1);
  EXPECT_EQ(plot(), " Mann rettet  Frau");
}

TEST_F(Composer, OnlyAPlotWiderThan120PixelsMakesAScript) {
  // Of the plots of two nouns, the widest that stays within 120 pixels and the narrowest
  // beyond (font 1 is 7 pixels a letter: 17 letters and 18).
  select_font(1);
  // within_width starts at 0 and beyond_width at a high 1000, so the first plot on each side of
  // 120 pixels replaces them.
  int within[2] = {}, beyond[2] = {}, within_width = 0, beyond_width = 1000;
  for (int a = 1; a < nouns_count; ++a) {
    for (int b = 1; b < nouns_count; ++b) {
      const std::string text = " " + word(2, a) + "   " + word(5, b);
      const int width = text_width(text.c_str());
      if (width <= 120 && width > within_width)
        within_width = width, within[0] = a, within[1] = b;
      if (width > 120 && width < beyond_width)
        beyond_width = width, beyond[0] = a, beyond[1] = b;
    }
  }
  // At 7 pixels a letter, a width above 112 means at least 17 letters (119 pixels), and a width
  // below 128 means 18 letters (126 pixels). Together they make the two picks straddle 120 pixels.
  ASSERT_GT(within_width, 112);
  ASSERT_LT(beyond_width, 128);
  for (const int* pick : {within, beyond}) {
    // The author is cleared before each pick, so the first pick's result cannot carry into the
    // second.
    write_cell(project_table.at(project_author), "");
    open_composer();
    ASSERT_EQ(choose_entry(2, pick[0]), 1);
    ASSERT_EQ(choose_entry(5, pick[1]), 1);
    finish_composing();
    EXPECT_STREQ(project_table.at(project_author), pick == beyond ? own_script_author : "")
        << plot();
  }
}

TEST_F(Composer, NoWordOrOneShortWordMakesNoScript) {
  finish_composing();
  EXPECT_STREQ(project_table.at(project_author), "");
  ASSERT_EQ(choose_entry(2, entry_of(nouns, "Mann")), 1);
  finish_composing();
  EXPECT_STREQ(project_table.at(project_author), "");
}

// A plot of five words makes the project the player's own script. The price cell stays empty and
// money is unchanged. novel_points gives 0 and leaves random_seed untouched, so no random draw
// takes place.
TEST_F(Composer, AComposedScriptCostsNothingAndEarnsNoNovelPoints) {
  const int32_t money_before = money;
  for (int column = 1; column <= composer_column_count; ++column)
    ASSERT_EQ(choose_word(column, 2), 1);
  finish_composing();
  EXPECT_STREQ(project_table.at(project_author), own_script_author);
  EXPECT_STREQ(project_table.at(project_price), "");
  EXPECT_EQ(money, money_before);
  const int32_t seed = random_seed;
  EXPECT_EQ(novel_points(), 0);
  EXPECT_EQ(random_seed, seed) << "no draw for novel points";
}

// Reopening after a composed script keeps both the plot and the word cells. Choosing the verb's
// row 0 then changes the plot, while the plot still starts with the adjective kept in the first
// cell.
TEST_F(Composer, AComposedScriptKeepsItsWordsAcrossOpenings) {
  for (int column = 1; column <= composer_column_count; ++column)
    ASSERT_EQ(choose_word(column, 5), 1);
  finish_composing();
  const std::string composed = plot();
  const std::string first_word = script_offer.at(offer_word);
  open_composer();
  EXPECT_EQ(plot(), composed);
  EXPECT_EQ(script_offer.at(offer_word), first_word);
  ASSERT_EQ(choose_word(3, 0), 1);
  EXPECT_NE(plot(), composed);
  EXPECT_EQ(plot().substr(0, first_word.size()), first_word);
}

// A single noun gives no script, so the next opening empties the plot and all five word cells.
TEST_F(Composer, WithoutAScriptAnOpeningStartsAfresh) {
  ASSERT_EQ(choose_entry(2, entry_of(nouns, "Mann")), 1);
  finish_composing();
  open_composer();
  EXPECT_EQ(plot(), "");
  for (int word_cell = 0; word_cell < composer_column_count; ++word_cell)
    EXPECT_STREQ(script_offer.at(offer_word + word_cell), "");
}

// An author already in the project, together with a long plot, is left in place by
// finish_composing.
TEST_F(Composer, ABoughtScriptKeepsItsAuthor) {
  write_cell(project_table.at(project_author), "H.Voss");
  write_cell(project_table.at(project_plot), "Teufelskatzen attackieren ahnungslose Menschen");
  finish_composing();
  EXPECT_STREQ(project_table.at(project_author), "H.Voss");
}

} // namespace
