// Save slots: the layout of the file and what a load brings back.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support.h"

namespace {

struct Block {
  Table* table;
  int first_row, last_row, first_column, last_column;
};

// The saved parts of the tables in file order, as the save layout lists them.
const Block saved_blocks[] = {
    {&archive_table, 1, 50, 0, 7},    {&cinema_table, 1, 5, 0, 19}, {&returns_table, 1, 20, 1, 2},
    {&production_table, 1, 23, 0, 0}, {&crew_table, 1, 13, 1, 2},   {&studio_table, 1, 4, 0, 0},
    {&project_table, 1, 3, 0, 0},     {&film_table, 1, 10, 1, 44},  {&charts_table, 1, 12, 1, 3},
    {&alltime_table, 1, 25, 1, 2},
};

int32_t* const header_numbers[] = {&money, &points, &hour,        &day,
                                   &month, &year,   &hour_length, &difficulty};
int32_t* const money_numbers[] = {&returns_next,  &planned_costs,   &current_film,
                                  &interest_rate, &loan_instalment, &loan_months};

// Every saved value of the running game, in the order of the save file.
std::vector<std::string> saved_values() {
  std::vector<std::string> v;
  v.push_back(studio_name);
  for (int32_t* n : header_numbers)
    v.push_back(std::to_string(*n));
  v.push_back(weekday_name);
  v.push_back(month_name);
  for (int32_t* n : money_numbers)
    v.push_back(std::to_string(*n));
  for (int k = 1; k <= 5; ++k) {
    v.push_back(std::to_string(slot_takings[k]));
    v.push_back(std::to_string(slot_costs[k]));
  }
  for (const Block& b : saved_blocks)
    for (int row = b.first_row; row <= b.last_row; ++row)
      for (int column = b.first_column; column <= b.last_column; ++column)
        v.push_back(b.table->at(row, column));
  return v;
}

// Which of the saved values are numbers (they read back as "0" when missing).
std::vector<bool> numeric_fields() {
  std::vector<bool> numeric(1149, false);
  for (int i = 1; i <= 8; ++i)
    numeric[size_t(i)] = true;
  for (int i = 11; i <= 26; ++i)
    numeric[size_t(i)] = true;
  return numeric;
}

// The fields of a save file: every field ends with a comma.
std::vector<std::string> split_fields(const std::string& bytes, bool* comma_ended) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = bytes.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(bytes.substr(start, comma - start));
  *comma_ended = start == bytes.size();
  return fields;
}

// Things a save does not hold, in a form to compare.
std::vector<std::string> unsaved_values() {
  std::vector<std::string> v;
  for (const Table* t : {&rental_table, &list_buffer, &highscore_table, &script_offer})
    for (int row = t->first_row; row < t->first_row + t->rows; ++row)
      for (int column = 0; column < t->columns; ++column)
        v.push_back(t->at(row, column));
  // Row 0 and the unused columns of the saved tables are not saved either.
  v.push_back(archive_table.at(0, archive_attraction));
  v.push_back(archive_table.at(archive_end_row, archive_title));
  v.push_back(film_table.at(3, 0));
  v.push_back(production_table.at(0));
  for (int32_t n : {bank_visits, show_daily_stats, show_weekly_charts, game_over,
                    staff_weeks_elapsed, slot_takings[0], slot_costs[0]})
    v.push_back(std::to_string(n));
  v.push_back(save_path);
  v.push_back(data_path);
  v.push_back(scratch_text);
  return v;
}

class SaveGame : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    dir = make_temp_dir("save");
    std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
    std::snprintf(data_path, sizeof data_path, "%s", dir.c_str());
  }

  // A game well under way: every saved value distinct, a few cells empty,
  // the longest texts and the extreme numbers among them.
  static void fill_state() {
    std::snprintf(studio_name, sizeof studio_name, "%s", "Große Bilder GmbH"_dos);
    int32_t n = 1000;
    for (int32_t* v : header_numbers)
      *v = ++n;
    money = INT32_MIN;
    points = INT32_MAX;
    std::snprintf(weekday_name, sizeof weekday_name, "Donnerstag");
    std::snprintf(month_name, sizeof month_name, "%s", "Maerz");
    for (int32_t* v : money_numbers)
      *v = -(++n);
    for (int k = first_show_slot; k <= last_show_slot; ++k) {
      slot_takings[k] = 5000 + k;
      slot_costs[k] = -600 - k;
    }
    int count = 0;
    for (const Block& b : saved_blocks)
      for (int row = b.first_row; row <= b.last_row; ++row)
        for (int column = b.first_column; column <= b.last_column; ++column) {
          char text[cell_size];
          std::snprintf(text, sizeof text, "%d:%d:%d%s", int(&b - saved_blocks), row, column,
                        ++count % 7 == 0 ? " Ä ß"_dos : "");
          write_cell(b.table->at(row, column), count % 11 == 0 ? "" : text);
        }
    write_cell(film_table.at(last_film_row, film_set_picture), std::string(79, 'W').c_str());
    write_cell(film_table.at(last_film_row, film_location_picture), "");
  }

  // Values for everything a save does not hold.
  static void fill_unsaved() {
    for (Table* t : {&rental_table, &list_buffer, &highscore_table, &script_offer})
      for (int row = t->first_row; row < t->first_row + t->rows; ++row)
        for (int column = 0; column < t->columns; ++column)
          write_cell(t->at(row, column), row * 100 + column + 7);
    write_cell(archive_table.at(0, archive_attraction), "row 0");
    write_cell(archive_table.at(archive_end_row, archive_title), "row 51");
    write_cell(film_table.at(3, 0), "column 0");
    write_cell(production_table.at(0), "cell 0");
    bank_visits = 3;
    show_daily_stats = 0;
    show_weekly_charts = 0;
    game_over = 1;
    staff_weeks_elapsed = 5;
    slot_takings[0] = 11;
    slot_costs[0] = 12;
    std::snprintf(scratch_text, sizeof scratch_text, "Notiz");
  }

  std::string slot_file(int slot) const {
    return dir + "SD" + std::to_string(slot) + ".SAV";
  }

  std::string dir;
};

TEST_F(SaveGame, ALoadBringsBackEverySavedValue) {
  fill_state();
  const std::vector<std::string> before = saved_values();
  ASSERT_EQ(before.size(), size_t(1149));
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_EQ(save_game(slot), 1) << slot;
    const std::string paths = save_path;
    reset_game_state();
    std::snprintf(save_path, sizeof save_path, "%s", paths.c_str());
    ASSERT_EQ(load_game(slot), 1) << slot;
    const std::vector<std::string> after = saved_values();
    for (size_t i = 0; i < before.size(); ++i)
      ASSERT_EQ(after[i], before[i]) << "slot " << slot << " field " << i + 1;
  }
}

TEST_F(SaveGame, TheFileHoldsTheFieldsInTheirOrder) {
  fill_state();
  ASSERT_EQ(save_game(1), 1);
  bool comma_ended = false;
  const std::vector<std::string> fields = split_fields(read_host_file(slot_file(1)), &comma_ended);
  EXPECT_TRUE(comma_ended);
  EXPECT_EQ(fields, saved_values());
  ASSERT_EQ(fields.size(), size_t(1149));
  // The head of the file, spelt out.
  const std::string head = std::string("Große Bilder GmbH"_dos) +
                           ",-2147483648,2147483647,1003,1004,1005,1006,1007,1008,"
                           "Donnerstag,Maerz,-1009,-1010,-1011,-1012,-1013,-1014,"
                           "5001,-601,5002,-602,5003,-603,5004,-604,5005,-605,0:1:0,";
  EXPECT_EQ(read_host_file(slot_file(1)).substr(0, head.size()), head);
  // No line ends anywhere.
  EXPECT_EQ(read_host_file(slot_file(1)).find_first_of("\r\n"), std::string::npos);
}

TEST_F(SaveGame, AFreshGameSavesItsStartValues) {
  ASSERT_EQ(save_game(2), 1);
  bool comma_ended = false;
  const std::vector<std::string> fields = split_fields(read_host_file(slot_file(2)), &comma_ended);
  ASSERT_EQ(fields.size(), size_t(1149));
  const std::vector<std::string> head = {"",     "20000", "0",   "9",      "1",      "1",
                                         "1995", "200",   "120", "Montag", "Januar", "1",
                                         "0",    "0",     "12",  "0",      "0"};
  for (size_t i = 0; i < head.size(); ++i)
    EXPECT_EQ(fields[i], head[i]) << i;
  // Of all the table cells only the planned shooting days hold something.
  int filled = 0;
  for (size_t i = 27; i < fields.size(); ++i)
    filled += fields[i].empty() ? 0 : 1;
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(fields[27 + 400 + 100 + 40 + 23 + 26 + 2], "50");
}

TEST_F(SaveGame, ATruncatedFileLeavesTheRestEmptyOrZero) {
  fill_state();
  ASSERT_EQ(save_game(3), 1);
  const std::string whole = read_host_file(slot_file(3));
  const std::vector<std::string> saved = saved_values();
  const std::vector<bool> numeric = numeric_fields();

  // Cut after k whole fields.
  for (const size_t k : {size_t{0}, size_t{1}, size_t{5}, size_t{9}, size_t{10}, size_t{11},
                         size_t{27}, size_t{600}, size_t{1148}}) {
    size_t cut = 0;
    for (size_t i = 0; i < k; ++i)
      cut = whole.find(',', cut) + 1;
    write_host_file(slot_file(3), whole.substr(0, cut));
    fill_state(); // something in every place that must be emptied
    ASSERT_EQ(load_game(3), 1) << k;
    const std::vector<std::string> loaded = saved_values();
    for (size_t i = 0; i < loaded.size(); ++i) {
      const std::string expected = i < k ? saved[i] : numeric[i] ? "0" : "";
      ASSERT_EQ(loaded[i], expected) << "cut after " << k << " fields, field " << i + 1;
    }
  }
}

TEST_F(SaveGame, EmptyCellsAndTextsSurvive) {
  studio_name[0] = 0;
  write_cell(archive_table.at(first_archive_row, archive_title), "");
  write_cell(archive_table.at(first_archive_row, archive_genre), "Drama");
  write_cell(archive_table.at(2, archive_title), "");
  ASSERT_EQ(save_game(1), 1);
  write_cell(archive_table.at(first_archive_row, archive_title), "x");
  write_cell(archive_table.at(2, archive_title), "y");
  write_cell(studio_name, "z");
  ASSERT_EQ(load_game(1), 1);
  EXPECT_STREQ(studio_name, "");
  EXPECT_STREQ(archive_table.at(first_archive_row, archive_title), "");
  EXPECT_STREQ(archive_table.at(first_archive_row, archive_genre), "Drama");
  EXPECT_STREQ(archive_table.at(2, archive_title), "");
}

TEST_F(SaveGame, ACommaInTheStudioNameDoesNotShiftTheFields) {
  fill_state();
  std::snprintf(studio_name, sizeof studio_name, "Meier, Schulze, Co");
  ASSERT_EQ(save_game(1), 1);
  bool comma_ended = false;
  const std::vector<std::string> fields = split_fields(read_host_file(slot_file(1)), &comma_ended);
  ASSERT_EQ(fields.size(), size_t(1149));
  EXPECT_EQ(fields[0], "Meier; Schulze; Co");
  std::vector<std::string> expected = saved_values();
  expected[0] = "Meier; Schulze; Co";
  reset_game_state();
  std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
  ASSERT_EQ(load_game(1), 1);
  EXPECT_EQ(saved_values(), expected);
}

TEST_F(SaveGame, ALoadKeepsWhatIsNotSaved) {
  fill_state();
  ASSERT_EQ(save_game(2), 1);
  reset_game_state();
  std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
  std::snprintf(data_path, sizeof data_path, "%s", dir.c_str());
  fill_unsaved();
  const std::vector<std::string> kept = unsaved_values();
  ASSERT_EQ(load_game(2), 1);
  EXPECT_EQ(unsaved_values(), kept);
  EXPECT_EQ(money, INT32_MIN);
}

TEST_F(SaveGame, ASlotNeverSavedCannotBeLoadedUnlessTheDataDirectoryHasIt) {
  const std::string data = make_temp_dir("data");
  std::snprintf(data_path, sizeof data_path, "%s", data.c_str());
  fill_state();
  const std::vector<std::string> before = saved_values();
  for (const int slot : {1, 2, 3, 0, 4, -1}) {
    EXPECT_EQ(load_game(slot), 0) << slot;
    EXPECT_EQ(saved_values(), before) << slot;
  }
  // A slot file in the data directory is loaded when the save directory has none.
  ASSERT_EQ(save_game(2), 1);
  ASSERT_EQ(std::rename(slot_file(2).c_str(), (data + "SD2.SAV").c_str()), 0);
  reset_game_state();
  std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
  std::snprintf(data_path, sizeof data_path, "%s", data.c_str());
  EXPECT_EQ(load_game(1), 0);
  ASSERT_EQ(load_game(2), 1);
  EXPECT_EQ(saved_values(), before);
}

TEST_F(SaveGame, SavingFailsWhereNoFileCanBeWritten) {
  const std::string paths[] = {dir + "missing/", dir + "plain/"};
  write_host_file(dir + "plain", "a file, not a directory");
  for (const std::string& p : paths) {
    std::snprintf(save_path, sizeof save_path, "%s", p.c_str());
    EXPECT_EQ(save_game(1), 0) << p;
  }
  std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
  EXPECT_EQ(save_game(0), 0);
  EXPECT_EQ(save_game(4), 0);
}

TEST_F(SaveGame, ASaveThatCannotFinishLeavesTheOldSlot) {
  ASSERT_EQ(save_game(1), 1);
  const std::string old = read_host_file(slot_file(1));
  fill_state();
  // The disk fills up while the slot is written.
  ASSERT_EQ(::symlink("/dev/full", (slot_file(1) + ".tmp").c_str()), 0);
  EXPECT_EQ(save_game(1), 0);
  EXPECT_EQ(read_host_file(slot_file(1)), old);
  ::unlink((slot_file(1) + ".tmp").c_str());
  // A save that was cut off before it was put in place leaves the old one, too.
  const int handle = create_game_file("SD1.SAV");
  write_text(handle, "Neu,1,2,");
  EXPECT_EQ(read_host_file(slot_file(1)), old);
  close_file(handle);
}

TEST_F(SaveGame, ALoadRedrawsTheFilmWallOfTheHub) {
  // The film wall is the hub's 456 x 91 pixels at 184, 66 on page 1.
  for (size_t i = 0; i < film_wall_size; ++i)
    film_wall[i] = uint8_t(1 + i % 7);
  const auto wall_column_shown = [] {
    for (int row = 0; row < 91; ++row)
      for (int x = 0; x < 8; ++x)
        if (page1.pixels[(66 + row) * 640 + 184 + x] != film_wall[row * 456 + x])
          return false;
    return true;
  };
  ASSERT_EQ(save_game(1), 1);
  EXPECT_EQ(load_game(2), 0);
  EXPECT_FALSE(wall_column_shown()); // a failed load draws nothing
  ASSERT_EQ(load_game(1), 1);
  EXPECT_TRUE(wall_column_shown());
}

TEST_F(SaveGame, ADumpIsWrittenExactlyAsASaveSlot) {
  fill_state();
  ASSERT_EQ(save_game(3), 1);
  ASSERT_EQ(dump_game_state_file((dir + "dump.sav").c_str()), 1);
  EXPECT_EQ(read_host_file(dir + "dump.sav"), read_host_file(slot_file(3)));
}

} // namespace
