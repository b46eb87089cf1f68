// Save slots: the layout of the file and what a load brings back.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support.h"

namespace {

// A rectangle of table cells with inclusive bounds. The ten blocks below, read row by row and
// column by column, follow the 27 head fields. They hold 400 + 100 + 40 + 23 + 26 + 4 + 3 + 440 +
// 36 + 50 = 1122 cells, so a save has 1149 fields.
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

// These are fields 1 to 8, after the studio name at 0. The weekday and month names take 9 and 10,
// and money_numbers takes 11 to 16.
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
  // Fields 17 to 26 alternate takings and costs of slots 1 to 5; slot 0 is not saved.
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
  // Only the head's numbers, fields 1 to 8 and 11 to 26, are marked. Every table cell counts as
  // text, so a missing cell is expected as empty.
  std::vector<bool> numeric(1149, false);
  for (int i = 1; i <= 8; ++i)
    numeric[size_t(i)] = true;
  for (int i = 11; i <= 26; ++i)
    numeric[size_t(i)] = true;
  return numeric;
}

// The fields of a save file: every field ends with a comma.
std::vector<std::string> split_fields(const std::string& bytes, bool* comma_ended) {
  // Returns the text before each comma and drops any bytes after the last one. comma_ended is
  // false when such bytes exist: a,b gives {a} and false, while a,b, gives {a,b} and true.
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
  // Every cell of every row of the four tables that a save leaves out.
  for (const Table* t : {&rental_table, &list_buffer, &highscore_table, &script_offer})
    for (int row = t->first_row; row < t->first_row + t->rows; ++row)
      for (int column = 0; column < t->columns; ++column)
        v.push_back(t->at(row, column));
  // Row 0 and the unused columns of the saved tables are not saved either.
  v.push_back(archive_table.at(0, archive_attraction));
  v.push_back(archive_table.at(archive_end_row, archive_title));
  // Column 0 of the film table lies outside its saved block, which starts at column 1.
  v.push_back(film_table.at(3, 0));
  v.push_back(production_table.at(0));
  // These flags and counters, and slot 0 of the takings and costs, are not among the head fields.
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
    // save_path and data_path both point at this test's directory, so slot files are written and
    // looked for there.
    dir = make_temp_dir("save");
    std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
    std::snprintf(data_path, sizeof data_path, "%s", dir.c_str());
  }

  // A game well under way: every saved value distinct, a few cells empty,
  // the longest texts and the extreme numbers among them.
  static void fill_state() {
    std::snprintf(studio_name, sizeof studio_name, "%s", "Große Bilder GmbH"_dos);
    // The 32-bit extremes check that numbers are written in full and read back unchanged.
    money = INT32_MIN;
    points = INT32_MAX;
    hour = 14;
    day = 28;
    month = 2;
    year = 2003;
    hour_length = 50;
    difficulty = 150;
    std::snprintf(weekday_name, sizeof weekday_name, "Donnerstag");
    std::snprintf(month_name, sizeof month_name, "%s", "Februar");
    returns_next = 17;
    planned_costs = -1010;
    current_film = 9;
    interest_rate = 21;
    loan_instalment = 1013;
    loan_months = 14;
    for (int k = first_show_slot; k <= last_show_slot; ++k) {
      // Slot k gets takings 5000 + k and costs -600 - k, which gives the 5001,-601 pairs in the
      // expected file head.
      slot_takings[k] = 5000 + k;
      slot_costs[k] = -600 - k;
    }
    int count = 0;
    for (const Block& b : saved_blocks)
      for (int row = b.first_row; row <= b.last_row; ++row)
        for (int column = b.first_column; column <= b.last_column; ++column) {
          char text[cell_size];
          // count is raised inside this call, so the 7th, 14th and later multiples of 7 get the
          // suffix, and multiples of 11 are left empty, the 77th included. Block index, row and
          // column in the text make every other cell distinct.
          std::snprintf(text, sizeof text, "%d:%d:%d%s", int(&b - saved_blocks), row, column,
                        ++count % 7 == 0 ? " Ä ß"_dos : "");
          write_cell(b.table->at(row, column), count % 11 == 0 ? "" : text);
        }
    // 79 bytes is the longest cell a slot accepts; 80 bytes is refused in the damage test.
    write_cell(film_table.at(last_film_row, film_set_picture), std::string(79, 'W').c_str());
    write_cell(film_table.at(last_film_row, film_location_picture), "");
  }

  // Values for everything a save does not hold.
  static void fill_unsaved() {
    for (Table* t : {&rental_table, &list_buffer, &highscore_table, &script_offer})
      for (int row = t->first_row; row < t->first_row + t->rows; ++row)
        for (int column = 0; column < t->columns; ++column)
          write_cell(t->at(row, column), row * 100 + column + 7);
    // These cells sit outside the saved blocks: archive rows 0 and archive_end_row, film column 0
    // and production cell 0.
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
    // Slot n is the file SDn.SAV in the test directory.
    return dir + "SD" + std::to_string(slot) + ".SAV";
  }

  std::string dir;
};

TEST_F(SaveGame, ALoadBringsBackEverySavedValue) {
  fill_state();
  const std::vector<std::string> before = saved_values();
  // 27 head fields plus 1122 table cells.
  ASSERT_EQ(before.size(), size_t(1149));
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_EQ(save_game(slot), 1) << slot;
    // save_path is kept across reset_game_state and put back, so load_game looks in the test
    // directory again.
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
  // split_fields keeps only comma-ended fields, so this also checks that the file ends right after
  // its last comma.
  EXPECT_TRUE(comma_ended);
  EXPECT_EQ(fields, saved_values());
  ASSERT_EQ(fields.size(), size_t(1149));
  // The head of the file, spelt out.
  const std::string head = std::string("Große Bilder GmbH"_dos) +
                           ",-2147483648,2147483647,14,28,2,2003,50,150,"
                           "Donnerstag,Februar,17,-1010,9,21,1013,14,"
                           "5001,-601,5002,-602,5003,-603,5004,-604,5005,-605,0:1:0,";
  // The head ends with the first cell, 0:1:0: block 0, archive row 1, column 0. It is the first
  // count, so it has neither suffix nor blank.
  EXPECT_EQ(read_host_file(slot_file(1)).substr(0, head.size()), head);
  // No line ends anywhere.
  EXPECT_EQ(read_host_file(slot_file(1)).find_first_of("\r\n"), std::string::npos);
}

TEST_F(SaveGame, AFreshGameSavesItsStartValues) {
  ASSERT_EQ(save_game(2), 1);
  bool comma_ended = false;
  const std::vector<std::string> fields = split_fields(read_host_file(slot_file(2)), &comma_ended);
  ASSERT_EQ(fields.size(), size_t(1149));
  // These are the values of a game fresh from the fixture: no studio name, money 20000, 9 o'clock
  // on 1 January 1995, difficulty 120 and interest 12.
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
  // Index 27 + 400 + 100 + 40 + 23 + 26 is the first studio cell, so + 2 is studio row 3, column
  // 0.
  EXPECT_EQ(fields[27 + 400 + 100 + 40 + 23 + 26 + 2], "50");
}

// A running game quite unlike fill_state's, to see that a refused slot leaves it.
void set_running_game() {
  // These values differ from fill_state's, so a refused load is seen to keep them and an accepted
  // one to replace them.
  std::snprintf(studio_name, sizeof studio_name, "Laufendes Spiel");
  money = 4711;
  points = 12;
  hour = 20;
  write_cell(archive_table.at(first_archive_row, archive_title), "Im Archiv");
  write_cell(cinema_table.at(5, cinema_title), "In Saal 5");
  write_cell(alltime_table.at(last_alltime_row, alltime_visitors), 99);
}

// A file that ends early loads as a short file, the missing fields empty or
// 0, when what it gives is a game; cut in its head (no calendar, no weekday,
// no next returns row, no interest rate) it is refused whole.
TEST_F(SaveGame, ATruncatedSlotLoadsAsAShortFileOrIsRefusedWhole) {
  fill_state();
  ASSERT_EQ(save_game(3), 1);
  const std::string whole = read_host_file(slot_file(3));
  const std::vector<std::string> saved = saved_values();
  const std::vector<bool> numeric = numeric_fields();
  const struct {
    size_t fields, extra_bytes; // cut after so many whole fields and bytes of the next
    bool loads;
  } cuts[] = {{0, 0, false},  {1, 0, false},  {5, 0, false},  {9, 0, false},   {10, 0, false},
              {11, 0, false}, {12, 0, false}, {14, 0, false}, {15, 0, true},   {17, 0, true},
              {27, 0, true},  {600, 0, true}, {600, 3, true}, {1148, 0, true}, {1147, 1, true}};
  for (const auto& c : cuts) {
    SCOPED_TRACE(testing::Message() << "cut after " << c.fields << " fields, " << c.extra_bytes);
    size_t cut = 0;
    for (size_t i = 0; i < c.fields; ++i)
      cut = whole.find(',', cut) + 1;
    // The extra bytes must lie inside the next field, or the cut would reach its comma and add a
    // whole field.
    ASSERT_TRUE(c.extra_bytes == 0 || saved[c.fields].size() > c.extra_bytes); // inside the field
    write_host_file(slot_file(3), whole.substr(0, cut + c.extra_bytes));
    reset_game_state();
    std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
    set_running_game();
    const std::vector<std::string> running = saved_values();
    // Cuts at 14 whole fields or fewer lose the interest rate or more of the head and are refused.
    // From 15 fields on, the file loads.
    ASSERT_EQ(load_game(3), c.loads ? 1 : 0);
    const std::vector<std::string> loaded = saved_values();
    for (size_t i = 0; i < loaded.size(); ++i) {
      // Kept fields load as saved, missing numbers read 0 and missing texts read empty. A cut
      // after 600 fields empties every cell from index 600 on.
      std::string expected = i < c.fields ? saved[i] : numeric[i] ? "0" : "";
      if (i == c.fields && c.extra_bytes > 0)
        expected = saved[i].substr(0, c.extra_bytes);
      // A refused load must leave every value of the running game unchanged.
      ASSERT_EQ(loaded[i], c.loads ? expected : running[i]) << "field " << i + 1;
    }
  }
}

// One damage done to a good slot's fields.
struct Damage {
  // apply edits a copy of the good field list; tail is appended after the last comma.
  const char* what;
  std::function<void(std::vector<std::string>&)> apply;
  std::string tail = ""; // bytes after the last field's comma
};

// Field numbers of the head, counted from 0.
enum Head_field {
  field_name,
  field_money,
  field_points,
  field_hour,
  field_day,
  field_month,
  field_year,
  field_hour_length,
  field_difficulty,
  field_weekday,
  field_month_name,
  field_returns_next,
  field_planned,
  field_current_film,
  field_interest,
  field_instalment,
  field_loan_months,
  // Fields 17 to 26 are the show slots' takings and costs, which these damages do not address by
  // name.
  field_first_cell = 27
};

std::function<void(std::vector<std::string>&)> set_field(size_t i, std::string value) {
  // The value is captured by copy, so the Damage can be applied after the argument is gone.
  return [i, value](std::vector<std::string>& f) { f[i] = value; };
}

std::function<void(std::vector<std::string>&)> set_date(std::string day, std::string month,
                                                        std::string name) {
  // Day, month and month name are set together, so only the combination under test is wrong, such
  // as day 31 with month 4 and the name April.
  return [=](std::vector<std::string>& f) {
    f[field_day] = day;
    f[field_month] = month;
    f[field_month_name] = name;
  };
}

// A damaged slot is refused whole: the running game keeps every value, and the
// hub's film wall is not drawn. What the game itself can put into a slot loads.
TEST_F(SaveGame, DamagedSlotsAreRefusedWholeAndLeaveTheGameAsItWas) {
  fill_state();
  ASSERT_EQ(save_game(1), 1);
  const std::vector<std::string> good = fields_of(read_host_file(slot_file(1)));
  ASSERT_EQ(good.size(), size_t(1149));
  // 27 + 400 skips the head and the archive, so + 7 is cinema row 1, column 7.
  const size_t cell = field_first_cell + 400 + 7; // a cell of the halls
  const Damage refused[] = {
      {"garbage over the head", [](auto& f) { f[field_hour] = "\xff\xfe\x80"; }},
      {"garbage with a 0 byte in the cells", set_field(cell, std::string("ab\0cd", 5))},
      {"a 0 byte at the end", [](auto&) {}, std::string(1, '\0')},
      {"one field too many", [](auto& f) { f.push_back("mehr"); }},
      {"an empty field too many", [](auto& f) { f.push_back(""); }},
      {"a comma inserted", [](auto& f) { f.insert(f.begin() + long(cell), "x"); }},
      {"text after the last field", [](auto&) {}, "Rest"},
      {"a cell of 80 bytes", set_field(cell, std::string(80, 'C'))},
      {"a studio name of 80 bytes", set_field(field_name, std::string(80, 'N'))},
      {"a weekday of 20 bytes", set_field(field_weekday, std::string(20, 'W'))},
      {"a number of 80 bytes", set_field(field_money, std::string(80, '1'))},
      {"a number beyond 32 bits", set_field(field_money, "2147483648")},
      {"a text in a number's place", set_field(field_points, "Montag")},
      {"a lone minus", set_field(field_points, "-")},
      {"month 13", set_date("1", "13", "Januar")},
      {"month 0", set_date("1", "0", "Januar")},
      {"day 0", set_date("0", "3", "Maerz")},
      {"day 32", set_date("32", "1", "Januar")},
      {"day 31 in April", set_date("31", "4", "April")},
      {"day 29 in February", set_date("29", "2", "Februar")},
      {"a month name not the month's", set_date("1", "3", "April")},
      {"hour 25", set_field(field_hour, "25")},
      {"hour 24", set_field(field_hour, "24")},
      {"hour -1", set_field(field_hour, "-1")},
      {"year 1994", set_field(field_year, "1994")},
      {"year 2006", set_field(field_year, "2006")},
      {"hour length 300", set_field(field_hour_length, "300")},
      {"hour length -20", set_field(field_hour_length, "-20")},
      {"difficulty 100", set_field(field_difficulty, "100")},
      {"weekday Feiertag", set_field(field_weekday, "Feiertag")},
      {"returns row 0", set_field(field_returns_next, "0")},
      {"returns row 21", set_field(field_returns_next, "21")},
      {"film row 11", set_field(field_current_film, "11")},
      {"film row -1", set_field(field_current_film, "-1")},
      {"interest rate 11", set_field(field_interest, "11")},
      {"interest rate 23", set_field(field_interest, "23")},
      {"interest rate at the 32-bit end", set_field(field_interest, "-2147483648")},
      {"negative instalment", set_field(field_instalment, "-5")},
      {"negative loan term", set_field(field_loan_months, "-1")},
  };
  // The good slot with the damage done, as slot 2 under a running game; its fields.
  const auto write_slot = [this, &good](const Damage& d) {
    // A copy of the good fields is damaged and written as slot 2. Then the game is reset,
    // save_path put back and the running game set, and the damaged fields are returned as the
    // expectation for accepted cases.
    std::vector<std::string> fields = good;
    d.apply(fields);
    write_host_file(slot_file(2), slot_bytes(fields) + d.tail);
    reset_game_state();
    std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
    set_running_game();
    return fields;
  };
  for (const Damage& d : refused) {
    SCOPED_TRACE(d.what);
    write_slot(d);
    // The film wall is filled with 3 so that, were it drawn, the pixel at 184, 66 of page 1 would
    // read 3.
    std::memset(film_wall, 3, film_wall_size);
    const std::vector<std::string> running = saved_values();
    // Hours 24 and 25 fail while 0 loads, and years 1994 and 2006 fail while 2005 loads.
    // Difficulty 100 fails while 80 loads, and interest 11 and 23 fail while 12 and 21 load.
    EXPECT_EQ(load_game(2), 0);
    EXPECT_EQ(saved_values(), running);
    EXPECT_NE(page1.pixels[66 * 640 + 184], 3) << "the film wall was drawn";
  }

  const Damage accepted[] = {
      {"as saved", [](auto&) {}},
      {"line ends after the last field", [](auto&) {}, "\r\n"},
      {"midnight", set_field(field_hour, "0")},
      {"the last day of the game",
       [](auto& f) {
         f[field_year] = "2005";
         // set_date returns a function, applied here at once to this field list.
         set_date("1", "1", "Januar")(f);
       }},
      {"31 December", set_date("31", "12", "Dezember")},
      {"the clock stopped", set_field(field_hour_length, "0")},
      {"the easy level", set_field(field_difficulty, "80")},
      {"a new game's interest rate", set_field(field_interest, "12")},
      {"no loan", [](auto& f) { f[field_instalment] = f[field_loan_months] = "0"; }},
      {"a cell of 79 bytes", set_field(cell, std::string(79, 'C'))},
      {"money at the 32-bit ends", set_field(field_money, "-2147483648")},
      {"leading zeros", set_field(field_points, "0007")},
  };
  for (const Damage& d : accepted) {
    SCOPED_TRACE(d.what);
    std::vector<std::string> expected = write_slot(d);
    ASSERT_EQ(load_game(2), 1);
    for (size_t i = 0; i < expected.size(); ++i)
      if (numeric_fields()[i])
        expected[i] = std::to_string(std::stoll(expected[i]));
    EXPECT_EQ(saved_values(), expected);
  }
}

TEST_F(SaveGame, EmptyCellsAndTextsSurvive) {
  studio_name[0] = 0;
  write_cell(archive_table.at(first_archive_row, archive_title), "");
  write_cell(archive_table.at(first_archive_row, archive_genre), "Drama");
  // An empty field between two filled ones must not shift them.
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
  // Commas in the studio name are saved as semicolons, so the field count stays 1149 and the name
  // loads back in that form.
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
  // data_path is put back too. fill_unsaved then sets every unsaved value after the reset, so a
  // load that touched any of them would show.
  std::snprintf(data_path, sizeof data_path, "%s", dir.c_str());
  fill_unsaved();
  const std::vector<std::string> kept = unsaved_values();
  ASSERT_EQ(load_game(2), 1);
  EXPECT_EQ(unsaved_values(), kept);
  // money back at INT32_MIN shows that the load itself ran.
  EXPECT_EQ(money, INT32_MIN);
}

TEST_F(SaveGame, ASlotNeverSavedCannotBeLoadedUnlessTheDataDirectoryHasIt) {
  const std::string data = make_temp_dir("data");
  std::snprintf(data_path, sizeof data_path, "%s", data.c_str());
  fill_state();
  const std::vector<std::string> before = saved_values();
  // Slots 1 to 3 were never saved, and 0, 4 and -1 lie outside the slots. Each load fails and
  // leaves the state as it was.
  for (const int slot : {1, 2, 3, 0, 4, -1}) {
    EXPECT_EQ(load_game(slot), 0) << slot;
    EXPECT_EQ(saved_values(), before) << slot;
  }
  // A slot file in the data directory is loaded when the save directory has none.
  ASSERT_EQ(save_game(2), 1);
  // The saved slot 2 is moved into the data directory, leaving no slot file in the save directory.
  ASSERT_EQ(std::rename(slot_file(2).c_str(), (data + "SD2.SAV").c_str()), 0);
  reset_game_state();
  std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
  std::snprintf(data_path, sizeof data_path, "%s", data.c_str());
  // Slot 1 exists in neither directory and still fails.
  EXPECT_EQ(load_game(1), 0);
  ASSERT_EQ(load_game(2), 1);
  EXPECT_EQ(saved_values(), before);
}

TEST_F(SaveGame, SavingFailsWhereNoFileCanBeWritten) {
  const std::string paths[] = {dir + "missing/", dir + "plain/"};
  // plain is a file, so the path plain/ cannot hold a slot file.
  write_host_file(dir + "plain", "a file, not a directory");
  for (const std::string& p : paths) {
    std::snprintf(save_path, sizeof save_path, "%s", p.c_str());
    EXPECT_EQ(save_game(1), 0) << p;
  }
  std::snprintf(save_path, sizeof save_path, "%s", dir.c_str());
  // Slot numbers outside 1 to 3 are refused.
  EXPECT_EQ(save_game(0), 0);
  EXPECT_EQ(save_game(4), 0);
}

TEST_F(SaveGame, ASaveThatCannotFinishLeavesTheOldSlot) {
  ASSERT_EQ(save_game(1), 1);
  const std::string old = read_host_file(slot_file(1));
  fill_state();
  // The disk fills up while the slot is written.
  {
    // The disk is limited to 1000 bytes within this block. A whole slot of 1149 comma-ended fields
    // needs at least 1149 bytes.
    const Disk_limit full_disk(1000);
    EXPECT_EQ(save_game(1), 0);
  }
  EXPECT_EQ(read_host_file(slot_file(1)), old);
  // Nothing but the old slot file is left in the directory after the failed save.
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"SD1.SAV"});
  // A save that was cut off before it was put in place leaves the old one, too.
  const int handle = create_game_file("SD1.SAV");
  write_text(handle, "Neu,1,2,");
  EXPECT_EQ(read_host_file(slot_file(1)), old);
  close_file(handle);
}

// 200 processes save into the three slots, four at a time over the same
// files, each killed at a random moment: every slot is always one whole save
// of one process, and the next save removes what the killed ones left.
TEST_F(SaveGame, KilledSavesLeaveEverySlotWhole) {
  constexpr int processes = 200, together = 4;
  // A fixed seed makes the kill moments the same on every run.
  std::mt19937 random_moment(20050101);
  for (int first = 0; first < processes; first += together) {
    pid_t writers[together];
    for (int k = 0; k < together; ++k) {
      const int id = first + k;
      // Each child marks every saved value with its id and saves 1000 times, rotating over slots 1
      // to 3. Four children at a time share the same files.
      writers[k] = ::fork();
      // _exit ends a child that finished without returning into the parent's test run or its exit
      // handlers.
      if (writers[k] == 0) {
        const std::string mark = std::to_string(id);
        std::snprintf(studio_name, sizeof studio_name, "Prozess %d", id);
        money = id;
        for_each_saved_cell([&mark](char* cell) { write_cell(cell, mark.c_str()); });
        for (int n = 0; n < 1000; ++n)
          save_game(1 + (id + n) % 3);
        ::_exit(0);
      }
      ASSERT_GT(writers[k], 0);
    }
    ::usleep(useconds_t(random_moment() % 4000));
    // After a wait of 0 to 3999 microseconds all four are killed and reaped before the next four
    // start.
    for (const pid_t pid : writers) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  int slots_written = 0;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string bytes = read_host_file(slot_file(slot));
    // A slot that reads empty is skipped; at least one slot must hold a save.
    if (bytes.empty())
      continue;
    ++slots_written;
    const std::vector<std::string> f = fields_of(bytes);
    ASSERT_EQ(f.size(), size_t(1149)) << slot;
    const std::string mark = f[1]; // the money field holds the writer's number
    EXPECT_EQ(f[0], "Prozess " + mark) << slot;
    // Every table cell must carry the same writer's mark as the money field, so no slot mixes two
    // saves.
    for (size_t i = 27; i < f.size(); ++i)
      ASSERT_EQ(f[i], mark) << "slot " << slot << " field " << i + 1;
  }
  EXPECT_GT(slots_written, 0);
  for (int slot = 1; slot <= 3; ++slot)
    ASSERT_EQ(save_game(slot), 1);
  // After three whole saves only the three slot files remain, so whatever the killed writers left
  // is gone.
  EXPECT_EQ(entries_of(dir), (std::vector<std::string>{"SD1.SAV", "SD2.SAV", "SD3.SAV"}));
}

TEST_F(SaveGame, ALoadRedrawsTheFilmWallOfTheHub) {
  // The film wall is the hub's 456 x 91 pixels at 184, 66 on page 1.
  for (size_t i = 0; i < film_wall_size; ++i)
    film_wall[i] = uint8_t(1 + i % 7);
  // Checks the first 8 columns of each of the 91 wall rows against film_wall, which holds 456
  // bytes per row.
  const auto wall_column_shown = [] {
    for (int row = 0; row < 91; ++row)
      for (int x = 0; x < 8; ++x)
        if (page1.pixels[(66 + row) * 640 + 184 + x] != film_wall[row * 456 + x])
          return false;
    return true;
  };
  ASSERT_EQ(save_game(1), 1);
  // Slot 2 was never saved, so this load fails.
  EXPECT_EQ(load_game(2), 0);
  EXPECT_FALSE(wall_column_shown()); // a failed load draws nothing
  ASSERT_EQ(load_game(1), 1);
  EXPECT_TRUE(wall_column_shown());
}

TEST_F(SaveGame, ADumpIsWrittenExactlyAsASaveSlot) {
  fill_state();
  ASSERT_EQ(save_game(3), 1);
  // The dump must match the slot file of the same state byte for byte.
  ASSERT_EQ(dump_game_state_file((dir + "dump.sav").c_str()), 1);
  EXPECT_EQ(read_host_file(dir + "dump.sav"), read_host_file(slot_file(3)));
}

} // namespace
