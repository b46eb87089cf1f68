// The end of a game: final score, the high-score list and its file, the reset.
#include <string>

#include "script_harness.h"
#include "support.h"

namespace {

// Each case gets its own save directory from make_temp_dir and the studio name "Neue Welle", so
// the name entered into the list and whether HISCORE.DAT appears in that directory can be checked
// case by case.
class End_of_game : public Machine_test {
protected:
  std::string dir;
  void SetUp() override {
    Machine_test::SetUp();
    dir = make_temp_dir("save");
    // The high-score file is read back as dir + "HISCORE.DAT" with no separator added, so
    // save_path acts as a prefix that ends in one; snprintf cuts an over-long path to the buffer
    // and always terminates it.
    std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
    std::snprintf(studio_name, sizeof studio_name, "Neue Welle");
  }
  // Rows are filled from first_highscore_row on with "Studio 1", "Studio 2" and so on and the
  // given points; a shorter vector such as {20, 13} leaves the later rows untouched.
  void fill_list(const std::vector<int>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) {
      write_cell(highscore_table.at(first_highscore_row + int(i), highscore_name),
                 ("Studio " + std::to_string(i + 1)).c_str());
      write_cell(highscore_table.at(first_highscore_row + int(i), highscore_points), scores[i]);
    }
  }
  // The script waits, clicks once at (100, 100) and waits again, which carries end_of_game past
  // its screens without a player; the reason is passed on unchanged.
  void end(int reason) {
    run_under_script("wait 400\nclick 100 100\nwait 200\n", [reason] { end_of_game(reason); });
  }
  // Only an empty read counts as not written, so a file holding no bytes would count as absent
  // too.
  bool file_written() {
    return !read_host_file(dir + "HISCORE.DAT").empty();
  }
};

struct Score_case {
  int32_t points, level;
  int32_t final_score;
};

// At level 80 seven points give 3 and at 150 they give 14, while 120 keeps 7; negative points
// scale the same way, and a result beyond 32 bits is held at INT32_MAX or INT32_MIN.
TEST_F(End_of_game, FinalScoreByDifficulty) {
  const Score_case cases[] = {
      {7, 80, 3},
      {7, 150, 14},
      {7, 120, 7},
      {-7, 80, -3},
      {0, 150, 0},
      {2000000000, 150, INT32_MAX}, // doubled beyond 32 bits: the most there is
      {-2000000000, 150, INT32_MIN},
  };
  for (const Score_case& c : cases) {
    difficulty = c.level;
    EXPECT_EQ(final_score(c.points), c.final_score) << c.points << " at " << c.level;
  }
}

TEST_F(End_of_game, NothingEnteredOnAnEmptyListForZeroPoints) {
  points = 0;
  end(0);
  EXPECT_EQ(game_over, 1);
  EXPECT_EQ(highscore_table.at(first_highscore_row, highscore_name)[0], 0);
  EXPECT_FALSE(file_written());
}

TEST_F(End_of_game, OnePointTopsAnEmptyListAndIsWritten) {
  points = 1;
  end(1);
  EXPECT_STREQ(highscore_table.at(first_highscore_row, highscore_name), "Neue Welle");
  EXPECT_STREQ(highscore_table.at(first_highscore_row, highscore_points), "1");
  EXPECT_EQ(read_host_file(dir + "HISCORE.DAT"), "Neue Welle,1,,,,,,,,,,,,,,,,,,,");
  // The player's own folder gets the list too: the next game reads it there first.
  EXPECT_EQ(read_host_file(test_home() + ".local/share/filmfabrik/HISCORE.DAT"),
            "Neue Welle,1,,,,,,,,,,,,,,,,,,,");
}

// The list holds 50 twice; the new 50 goes below both, right after Studio 6, the entries from
// Studio 7 on move down one row, and Studio 10 drops out, leaving Studio 9 with 20 last.
TEST_F(End_of_game, EqualScoresStayAboveAndTheLastEntryFallsOut) {
  fill_list({90, 80, 70, 60, 50, 50, 40, 30, 20, 10});
  points = 50;
  end(0);
  EXPECT_STREQ(highscore_table.at(7, highscore_name), "Neue Welle");
  EXPECT_STREQ(highscore_table.at(6, highscore_name), "Studio 6");
  EXPECT_STREQ(highscore_table.at(8, highscore_name), "Studio 7");
  EXPECT_STREQ(highscore_table.at(last_highscore_row, highscore_name), "Studio 9");
  // The file holds the new list, read back as start-up reads it.
  for (int row = first_highscore_row; row <= last_highscore_row; ++row)
    highscore_table.at(row, highscore_name)[0] = highscore_table.at(row, highscore_points)[0] = 0;
  // Every row is emptied and data_path cleared first, so what load_high_scores shows afterwards
  // comes from a file written at the end, not from the table left in memory.
  data_path[0] = 0;
  load_high_scores();
  EXPECT_STREQ(highscore_table.at(7, highscore_name), "Neue Welle");
  EXPECT_STREQ(highscore_table.at(last_highscore_row, highscore_points), "20");
}

// Entry needs strictly more points than the tenth row, so the list stays as it was and no file is
// written.
TEST_F(End_of_game, ScoreEqualToTheTenthIsNotEntered) {
  fill_list({90, 80, 70, 60, 50, 50, 40, 30, 20, 10});
  points = 10;
  end(0);
  EXPECT_STREQ(highscore_table.at(last_highscore_row, highscore_name), "Studio 10");
  EXPECT_FALSE(file_written());
}

// On the hard level points is doubled in place before the search: 7 becomes 14, which lands
// between 20 and 13 in the second row.
TEST_F(End_of_game, HardLevelDoublesBeforeEntering) {
  fill_list({20, 13});
  difficulty = difficulty_hard;
  points = 7;
  end(0);
  EXPECT_EQ(points, 14);
  EXPECT_STREQ(highscore_table.at(2, highscore_name), "Neue Welle");
}

// Ending empties the last rows of the archive, cinema, film and all-time tables and the slot
// takings and costs, but leaves rental_table as it was.
TEST_F(End_of_game, SavedRangesAreEmptiedAndTheRestKept) {
  write_cell(archive_table.at(last_archive_row, archive_own), "x");
  write_cell(cinema_table.at(last_hall, cinema_table.columns - 1), "12");
  write_cell(film_table.at(last_film_row, film_set_picture), "P");
  write_cell(alltime_table.at(last_alltime_row, alltime_visitors), "99");
  write_cell(rental_table.at(3, archive_attraction), "kept");
  slot_takings[3] = 500;
  slot_costs[5] = 70;
  points = 0;
  end(0);
  EXPECT_EQ(archive_table.at(last_archive_row, archive_own)[0], 0);
  EXPECT_EQ(cinema_table.at(last_hall, cinema_table.columns - 1)[0], 0);
  EXPECT_EQ(film_table.at(last_film_row, film_set_picture)[0], 0);
  EXPECT_EQ(alltime_table.at(last_alltime_row, alltime_visitors)[0], 0);
  EXPECT_STREQ(rental_table.at(3, archive_attraction), "kept");
  EXPECT_EQ(slot_takings[3], 0);
  EXPECT_EQ(slot_costs[5], 0);
}

} // namespace
