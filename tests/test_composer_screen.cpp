// The composer through the studio: choosing words, endings and scrolling on the screen,
// and when the composed plot becomes the studio's script.
#include <cstring>
#include <string>

#include "page_shows.h"
#include "production/composer_layout.h"
#include "studio_fixture.h"

namespace {

using Composer_screen = Studio;

// Line row (0..8) of column k, and the buttons above it.
std::string word_click(int column, int row) {
  return click_at(column_left(column) + 20, first_word_baseline - 5 + word_line_step * row);
}
std::string zone_click(Composer_zone z, bool short_press = false) {
  const Zone& s = composer_zones[z];
  const std::string at =
      std::to_string((s.left + s.right) / 2) + " " + std::to_string((s.top + s.bottom) / 2);
  // A press shorter than the buttons' delay moves a column once.
  return short_press ? "hold " + at + " 5\nwait 10\n" : "click " + at + "\n";
}

// The composer opened with the script button, the clicks, then closed with the right button.
std::string compose(const std::string& clicks) {
  return click(studio_script) + "wait 20\n" + clicks + "wait 20\nclick 320 460 right\nwait 40\n";
}

std::string word(const char* const* list, int entry, const char* ending = "") {
  return std::string(list[entry - 1]) + ending;
}

TEST_F(Composer_screen, APlotWiderThan120PixelsMakesTheStudioItsAuthor) {
  // Two nouns in view (columns 2 and 5) with the four blanks: 17 characters of font 1
  // are 119 pixels, 18 are 126.
  for (const size_t characters : {size_t(17), size_t(18)}) {
    prepare_machine();
    int first = 0, second = 0;
    for (int i = 1; i <= composer_lines && first == 0; ++i)
      for (int j = 1; j <= composer_lines && first == 0; ++j)
        if (std::strlen(nouns[i - 1]) + std::strlen(nouns[j - 1]) + 4 == characters)
          first = i, second = j;
    ASSERT_GT(first, 0);
    run_studio(compose(word_click(2, first - 1) + word_click(5, second - 1)));
    const std::string plot = " " + word(nouns, first) + "   " + word(nouns, second);
    EXPECT_EQ(project_table.at(project_plot), plot);
    EXPECT_STREQ(project_table.at(project_author), characters > 17 ? own_script_author : "");
    EXPECT_STREQ(project_table.at(project_price), ""); // costs nothing
    EXPECT_EQ(money, 20000);
  }
}

TEST_F(Composer_screen, FiveWordsMakeTheScriptAndTheStudioShowsItsAuthor) {
  const Script_run run = run_studio(compose(word_click(1, 0) + word_click(2, 1) + word_click(3, 2) +
                                            word_click(4, 3) + word_click(5, 4) + "dump words\n") +
                                    "dump studio\n");
  const std::string plot = word(adjectives, 1, "e") + " " + word(nouns, 2) + " " + word(verbs, 3) +
                           " " + word(adjectives, 4, "e") + " " + word(nouns, 5);
  EXPECT_EQ(project_table.at(project_plot), plot);
  EXPECT_STREQ(project_table.at(project_author), own_script_author);
  ASSERT_EQ(run.page2_at_dump.size(), 2u);
  // In the composer: the chosen word red in its column and yellow on its strip.
  const std::vector<uint8_t>& words = run.page2_at_dump[0];
  const std::string third = word(verbs, 3);
  EXPECT_TRUE(page_shows_text(words, third.c_str(), 1, column_left(3),
                              first_word_baseline + 2 * word_line_step, 5));
  EXPECT_TRUE(
      page_shows_text(words, third.c_str(), 1, column_left(3) + chosen_indent, chosen_baseline, 8));
  // Back in the studio, the author under the script button.
  EXPECT_TRUE(page_shows_text(run.page2_at_dump[1], upper_case(own_script_author), 1, author_centre,
                              author_baseline, 1, Align::centre));
}

TEST_F(Composer_screen, OneWordLeavesFourBlanksAndNoScript) {
  run_studio(compose(word_click(3, 0)));
  EXPECT_EQ(project_table.at(project_plot), "  " + word(verbs, 1) + "  ");
  EXPECT_STREQ(project_table.at(project_author), "");
}

TEST_F(Composer_screen, AnEndingChangesTheWordsChosenAfterIt) {
  run_studio(compose(word_click(4, 0) + zone_click(composer_ending_4) +
                     zone_click(composer_ending_1) + zone_click(composer_ending_1) +
                     word_click(1, 0)));
  EXPECT_EQ(script_offer.at(offer_word), word(adjectives, 1, "es"));
  EXPECT_EQ(script_offer.at(offer_word + 3), word(adjectives, 1, "e")); // chosen before
}

TEST_F(Composer_screen, TheScrollButtonsMoveAColumnByOneWord) {
  run_studio(compose(zone_click(composer_down_2, true) + zone_click(composer_down_2, true) +
                     zone_click(composer_down_2, true) + zone_click(composer_up_2, true) +
                     zone_click(composer_up_5, true) + word_click(2, 0) + word_click(5, 0)));
  EXPECT_EQ(script_offer.at(offer_word + 1), word(nouns, 3));
  EXPECT_EQ(script_offer.at(offer_word + 4), word(nouns, 1)); // the first word cannot go up
}

TEST_F(Composer_screen, AnOwnScriptShowsItsWordsAgainAndADeclinedNovelIsNoPlot) {
  // An offer declined earlier left its cells; the composer starts a fresh plot.
  write_cell(script_offer.at(offer_author), "H.Voss");
  write_cell(script_offer.at(offer_title), "Dark Cat");
  run_studio(compose(word_click(3, 0)));
  EXPECT_EQ(project_table.at(project_plot), "  " + word(verbs, 1) + "  ");
  // A composed script: its words are shown when the composer opens again.
  prepare_machine();
  const char* const words[composer_column_count] = {"junge", "Mann", "rettet", "reiche", "Witwe"};
  for (int k = 0; k < composer_column_count; ++k)
    write_cell(script_offer.at(offer_word + k), words[k]);
  write_cell(project_table.at(project_author), own_script_author);
  const Script_run run = run_studio(compose("dump open\n"));
  for (int k = 0; k < composer_column_count; ++k)
    EXPECT_TRUE(page_shows_text(run.page2_at_dump.at(0), words[k], 1,
                                old_words_x + column_left(k + 1) - column_left(1), chosen_baseline,
                                8))
        << words[k];
  EXPECT_STREQ(project_table.at(project_author), own_script_author);
}

} // namespace
