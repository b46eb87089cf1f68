// The cell pool, its tables, the bounded cell writer and the start values.
#include <cstdio>
#include <cstring>
#include <string>

#include "support.h"

namespace {

// Expected geometry of one table. first_row is the lowest valid row index, so a table spans
// first_row to first_row + rows - 1; script_offer starts at -1 and so covers rows -1 to 4.
struct Shape {
  const char* name;
  const Table* table;
  int rows, columns, first_row;
};

// The tables in the order they are carved from the pool, with their shapes.
const Shape shapes[] = {
    {"rental_table", &rental_table, 71, 8, 0},
    {"archive_table", &archive_table, 52, 8, 0},
    {"cinema_table", &cinema_table, 6, 20, 0},
    {"returns_table", &returns_table, 21, 3, 0},
    {"list_buffer", &list_buffer, 281, 4, 0},
    {"production_table", &production_table, 24, 1, 0},
    {"crew_table", &crew_table, 14, 3, 0},
    {"studio_table", &studio_table, 5, 1, 0},
    {"project_table", &project_table, 4, 1, 0},
    {"film_table", &film_table, 11, 45, 0},
    {"charts_table", &charts_table, 13, 4, 0},
    {"alltime_table", &alltime_table, 26, 3, 0},
    {"highscore_table", &highscore_table, 11, 3, 0},
    {"script_offer", &script_offer, 6, 1, -1},
};

using GameState = Machine_test;

// The cell counts add up as 568 + 416 + 120 + 63 + 1124 + 24 + 42 + 5 + 4 + 495 + 52 + 78 + 33 + 6
// = 3030. The pool therefore holds exactly these tables, with no gap and no leftover cells.
TEST_F(GameState, ThePoolIsCarvedIntoTheTablesInOrder) {
  int total = 0;
  for (const Shape& s : shapes)
    total += s.rows * s.columns;
  // The first check proves the shapes cover the whole pool. The second pins the pool size itself,
  // so a new table cannot hide by growing both the pool and the list at once.
  EXPECT_EQ(total, cell_pool_cells);
  EXPECT_EQ(cell_pool_cells, 3030);

  // Tracks the address the next cell must have while the tables are walked in carving order.
  const char* next = cell_pool;
  for (const Shape& s : shapes) {
    EXPECT_EQ(s.table->rows, s.rows) << s.name;
    EXPECT_EQ(s.table->columns, s.columns) << s.name;
    EXPECT_EQ(s.table->first_row, s.first_row) << s.name;
    // Row-major: every cell follows the one before it, table after table.
    for (int row = s.first_row; row < s.first_row + s.rows; ++row)
      for (int column = 0; column < s.columns; ++column) {
        // ASSERT stops at the first misplaced cell, since every later comparison would then fail
        // as well and flood the output.
        ASSERT_EQ(s.table->at(row, column), next) << s.name << " " << row << "," << column;
        next += cell_size;
      }
  }
  // After the last table, the walk must end exactly one cell past the pool, at the same end used
  // by the other tests.
  EXPECT_EQ(next, cell_pool + size_t{cell_pool_cells} * cell_size);
}

// First and last cells of tables that other code indexes directly must lie inside the pool.
// script_offer is carved last with 6 one-column rows, so its row -1 is the sixth cell from the end
// and row 4 is the final cell.
TEST_F(GameState, TheCellsOtherPartsIndexExist) {
  const char* const pool_end = cell_pool + size_t{cell_pool_cells} * cell_size;
  const struct {
    const char* what;
    char* cell;
  } cells[] = {
      {"archive row 51", archive_table.at(51, 7)},   {"archive row 0", archive_table.at(0, 0)},
      {"cinema 0,0", cinema_table.at(0, 0)},         {"cinema 5,19", cinema_table.at(5, 19)},
      {"script_offer -1", script_offer.at(-1)},      {"script_offer 4", script_offer.at(4)},
      {"film 10,44", film_table.at(10, 44)},         {"list 280,3", list_buffer.at(280, 3)},
      {"production 0", production_table.at(0)},      {"production 23", production_table.at(23)},
      {"highscore 10,2", highscore_table.at(10, 2)},
  };
  for (const auto& c : cells) {
    EXPECT_GE(c.cell, cell_pool) << c.what;
    EXPECT_LT(c.cell, pool_end) << c.what;
  }
  // Rows -1 through 4 make 6 cells, so row -1 starts 6 cells before the pool end.
  EXPECT_EQ(script_offer.at(-1), pool_end - 6 * cell_size);
  EXPECT_EQ(script_offer.at(4), pool_end - cell_size);
}

// The pool is first filled with 'x' so that carving must actually clear each cell, not merely set
// up the table pointers. Only the first byte of each cell is checked.
TEST_F(GameState, EveryCellIsEmptyAfterCarving) {
  std::memset(cell_pool, 'x', size_t{cell_pool_cells} * cell_size);
  carve_cell_pool();
  for (const Shape& s : shapes)
    for (int row = s.first_row; row < s.first_row + s.rows; ++row)
      for (int column = 0; column < s.columns; ++column)
        ASSERT_EQ(s.table->at(row, column)[0], 0) << s.name << " " << row << "," << column;
}

// The cell right after the test cell holds "next" as a guard. Any write that runs past the test
// cell would change it.
TEST_F(GameState, WriteCellCutsTextsAndPrintsNumbers) {
  char* cell = film_table.at(3, 33);
  char* after = film_table.at(3, 34);
  write_cell(after, "next");

  // Texts are cut to 79 characters. A stored text plus its terminator thus stays within the cell,
  // and the guard cell is untouched even for 500 characters.
  const struct {
    std::string text, stored;
  } texts[] = {
      {"", ""},
      {"Titel", "Titel"},
      {std::string(79, 'a'), std::string(79, 'a')},
      {std::string(80, 'b'), std::string(79, 'b')},
      {std::string(500, 'c'), std::string(79, 'c')},
  };
  for (const auto& t : texts) {
    write_cell(cell, t.text.c_str());
    EXPECT_EQ(std::string(cell), t.stored) << t.text.size();
    EXPECT_STREQ(after, "next");
  }

  // The extremes round-trip through text. INT32_MIN prints as 11 characters and cell_number reads
  // it back unchanged.
  const int32_t numbers[] = {0, 1, -1, 20000, 2147483647, INT32_MIN, -999999};
  for (const int32_t n : numbers) {
    write_cell(cell, n);
    EXPECT_EQ(std::string(cell), std::to_string(n));
    EXPECT_EQ(cell_number(cell), n);
    EXPECT_STREQ(after, "next");
  }
}

// An index outside a table, whether by row or by column, yields a spare cell outside the pool. It
// reads as empty, and it still reads as empty after a write. Some cases go below first_row
// (script_offer -2) and some go past the last row or column.
TEST_F(GameState, AnIndexOutsideATableReachesAHarmlessEmptyCell) {
  // Fill every cell so that a stray write or a cell of another table would show.
  for (int i = 0; i < cell_pool_cells; ++i)
    write_cell(cell_pool + size_t(i) * cell_size, "voll");
  const char* const pool_end = cell_pool + size_t{cell_pool_cells} * cell_size;
  const struct {
    const char* what;
    const Table* table;
    int row, column;
  } outside[] = {
      {"archive -1", &archive_table, -1, 0},     {"archive 52", &archive_table, 52, 0},
      {"archive col 8", &archive_table, 1, 8},   {"archive col -1", &archive_table, 1, -1},
      {"script_offer -2", &script_offer, -2, 0}, {"script_offer 5", &script_offer, 5, 0},
      {"rental -1", &rental_table, -1, 7},       {"script_offer col 1", &script_offer, 0, 1},
      {"cinema 6", &cinema_table, 6, 0},         {"film 1,45", &film_table, 1, 45},
  };
  for (const auto& o : outside) {
    char* cell = o.table->at(o.row, o.column);
    // The spare cell must not be any pool address, or an out-of-range index would alias a cell of
    // a neighbouring table.
    EXPECT_TRUE(cell < cell_pool || cell >= pool_end) << o.what;
    EXPECT_STREQ(cell, "") << o.what;
    write_cell(cell, "stray");
    EXPECT_STREQ(o.table->at(o.row, o.column), "") << o.what << " keeps what was written";
  }
  // Every pool cell still holding "voll" shows that none of the stray writes landed inside the
  // pool.
  for (int i = 0; i < cell_pool_cells; ++i)
    ASSERT_STREQ(cell_pool + size_t(i) * cell_size, "voll") << i;
  // Every one of those reads was counted; they were made on purpose.
  EXPECT_EQ(spare_cell_reads, int(2 * std::size(outside)));
  // Cleared so these deliberate reads, two per entry (twenty in all), do not remain in the shared
  // counter after this test.
  spare_cell_reads = 0;
}

// Every cell is filled with its own index, every scalar with 4711, and the strings, seed and
// picture top are changed. Each start value then has to come from reset_game_state itself, not
// from values left over from earlier tests.
TEST_F(GameState, ResetGameStateRestoresTheStartValues) {
  // Change everything a game changes.
  for (int i = 0; i < cell_pool_cells; ++i)
    write_cell(cell_pool + size_t(i) * cell_size, i);
  int32_t* const scalars[] = {&money,
                              &points,
                              &hour,
                              &day,
                              &month,
                              &year,
                              &hour_length,
                              &difficulty,
                              &difficulty_easy,
                              &difficulty_normal,
                              &difficulty_hard,
                              &returns_next,
                              &planned_costs,
                              &current_film,
                              &interest_rate,
                              &loan_instalment,
                              &loan_months,
                              &bank_visits,
                              &show_daily_stats,
                              &show_weekly_charts,
                              &game_over,
                              &staff_weeks_elapsed};
  for (int32_t* v : scalars)
    *v = 4711;
  // All six slots are dirtied. The check after the reset covers slots 1 to 5.
  for (int k = 0; k < 6; ++k)
    slot_takings[k] = slot_costs[k] = 99 + k;
  std::snprintf(studio_name, sizeof studio_name, "Alte Firma");
  std::snprintf(weekday_name, sizeof weekday_name, "Sonntag");
  std::snprintf(month_name, sizeof month_name, "Dezember");
  std::snprintf(data_path, sizeof data_path, "C:\\SPIEL\\");
  std::snprintf(save_path, sizeof save_path, "C:\\SPIEL\\");
  std::snprintf(scratch_text, sizeof scratch_text, "Rest");
  random_seed = 1;
  // picture_top is moved 5000 bytes into the picture memory. The reset must bring it back to
  // picture_memory.
  picture_top = picture_memory + 5000;

  reset_game_state();

  // Each value is copied when this array is built, which happens after the reset, so the table
  // records the reset results.
  const struct {
    const char* name;
    int32_t value, start;
  } starts[] = {
      {"hour_length", hour_length, 200},
      {"hour", hour, 9},
      {"day", day, 1},
      {"month", month, 1},
      {"year", year, 1995},
      {"points", points, 0},
      {"money", money, 20000},
      {"loan_instalment", loan_instalment, 0},
      {"loan_months", loan_months, 0},
      {"interest_rate", interest_rate, 12},
      {"bank_visits", bank_visits, 0},
      {"returns_next", returns_next, 1},
      {"current_film", current_film, 0},
      {"planned_costs", planned_costs, 0},
      {"show_daily_stats", show_daily_stats, 1},
      {"show_weekly_charts", show_weekly_charts, 1},
      {"game_over", game_over, 0},
      {"staff_weeks_elapsed", staff_weeks_elapsed, 0},
      {"difficulty_easy", difficulty_easy, 80},
      {"difficulty_normal", difficulty_normal, 120},
      {"difficulty_hard", difficulty_hard, 150},
      {"difficulty", difficulty, 120},
      {"random_seed", random_seed, 3785421},
  };
  for (const auto& s : starts)
    EXPECT_EQ(s.value, s.start) << s.name;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(slot_takings[k], 0) << k;
    EXPECT_EQ(slot_costs[k], 0) << k;
  }
  EXPECT_STREQ(weekday_name, "Montag");
  EXPECT_STREQ(month_name, "Januar");
  EXPECT_STREQ(studio_name, "");
  EXPECT_STREQ(scratch_text, "");
  EXPECT_STREQ(data_path, "DATA\\");
  EXPECT_STREQ(save_path, "");
  EXPECT_EQ(picture_top, picture_memory);
  // Every cell is empty but the planned shooting days.
  for (const Shape& s : shapes)
    for (int row = s.first_row; row < s.first_row + s.rows; ++row)
      for (int column = 0; column < s.columns; ++column) {
        // After a reset, studio_table row 3 holds "50", the planned shooting days. Every other
        // cell of every table is empty.
        const bool planned_days = s.table == &studio_table && row == 3;
        ASSERT_STREQ(s.table->at(row, column), planned_days ? "50" : "")
            << s.name << " " << row << "," << column;
      }
}

// Each module's state is dirtied through its own calls (mouse callback, button set, saved area,
// page and colour, scroll area, one random draw) to check that the reset reaches all of them.
TEST_F(GameState, ResetGameStateResetsEveryModule) {
  // Input, music, pictures, pages and the text helpers as a game leaves them.
  mouse_callback(1, 80, 90);
  click_x = click_y = 7;
  last_key = key_f1;
  cursor_x = previous_cursor_x = 33;
  sound_enabled = music_playing = music_off = title_music_off = 1;
  current_track = 4;
  // Loading the button set must succeed, so that the later checks see the reset undo a real load.
  ASSERT_EQ(load_button_set("NAME.ABK"), 1);
  save_area(0, 0, 10, 10);
  select_page(2);
  set_colour(5, 6);
  shown_page = nullptr;
  set_scroll_area(1, 0, 0, 10, 10, -14);
  random(10);

  reset_game_state();

  // The input values are summed to keep the check short. Before the reset they were 80, 90, 1, 7,
  // 7 and key_f1.
  EXPECT_EQ(mouse_x + mouse_y + mouse_buttons + click_x + click_y + last_key, 0);
  EXPECT_EQ(cursor_x + cursor_y + previous_cursor_x + previous_cursor_y, 0);
  EXPECT_EQ(sound_enabled + music_playing + music_off + title_music_off, 0);
  EXPECT_EQ(current_track, -1);
  // After the reset only the count of 1 remains, and every slot's data pointer is null.
  EXPECT_EQ(picture_count, 1);
  for (const Picture_slot& slot : picture_table)
    EXPECT_EQ(slot.data, nullptr);
  EXPECT_EQ(picture_top, picture_memory);
  // Drawing and showing both go back to page1, even though shown_page was set to nullptr before
  // the reset.
  EXPECT_EQ(draw_page, &page1);
  EXPECT_EQ(shown_page, &page1);
  EXPECT_EQ(page2.colour, 0);
  EXPECT_EQ(page1.pixels, page1_pixels);
  EXPECT_EQ(page2.palette, page2_palette);
  EXPECT_EQ(scroll_table[1].step, 0);
  // random(10) advanced the seed, and the reset puts it back to its start value.
  EXPECT_EQ(random_seed, 3785421);
}

// After release_memory every block pointer is null. The tables shrink to zero rows, so any index
// falls through to the empty spare cell instead of the freed pool.
TEST_F(GameState, ReleaseMemoryLeavesNothingReserved) {
  release_memory();
  for (const void* block :
       {static_cast<const void*>(cell_pool), static_cast<const void*>(picture_memory),
        static_cast<const void*>(picture_top), static_cast<const void*>(film_wall),
        static_cast<const void*>(page1_pixels), static_cast<const void*>(page2_pixels),
        static_cast<const void*>(page1_palette), static_cast<const void*>(page2_palette)})
    EXPECT_EQ(block, nullptr);
  // The tables no longer reach into the released pool.
  EXPECT_STREQ(archive_table.at(1, 1), "");
  EXPECT_EQ(archive_table.rows, 0);
  // Releasing twice is harmless, and a reset reserves afresh.
  release_memory();
  reset_game_state();
  ASSERT_NE(cell_pool, nullptr);
  // A fresh reset carves the pool again. archive_table follows the 71 × 8 = 568 rental cells.
  EXPECT_EQ(archive_table.at(0, 0), cell_pool + size_t{568} * cell_size);
  // Called last to set the machine up again after the release and reset.
  prepare_machine();
}

} // namespace
