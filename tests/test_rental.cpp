// The film rental: catalogues, current releases, values, prices and renting.
#include <cstdio>
#include <string>
#include <vector>

#include "support.h"
#include "town/town.h"

namespace {

using Record = std::vector<std::string>;

// The records of a data file as the field reader delivers them, width fields each.
std::vector<Record> records_of(const char* file, size_t width) {
  // Fields are grouped strictly in order. A file with a trailing partial record yields only its
  // whole records, and a file that cannot be opened yields none.
  std::vector<Record> records;
  const int handle = open_data_file(file);
  if (handle < 0)
    return records;
  Record r;
  char field[cell_size];
  while (read_field(handle, field, sizeof field)) {
    r.emplace_back(field);
    // Once width fields are gathered, the record is moved out. The clear() gives the moved-from
    // vector a known empty state before the next field is added.
    if (r.size() == width)
      records.push_back(std::move(r)), r.clear();
  }
  close_file(handle);
  return records;
}

// A genre catalogue record: picture, title, code, value, three lines, a note.
std::string film_record(const std::string& title, int value, const std::string& code = "ac") {
  return "BILD," + title + "," + code + "," + std::to_string(value) +
         ",Eine Zeile,Regie: Niemand,Mit Keinem,USA 1990\r\n";
}

class Rental : public Paths_test {};

class Game_rental : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    std::snprintf(data_path, sizeof data_path, "DATA\\");
  }
};

TEST_F(Game_rental, CurrentReleasesAreTheLastTwentyOfTheHalfMonthsSoFar) {
  const std::vector<Record> releases = records_of("AKTUELL.MOV", 7);
  // N in the cases grows by two per month from 12 in January 1995. June 1995 gives 22, so the list
  // holds records 3 to 22. December 2004 gives 250 and needs records 231 to 250, hence at least
  // 250 records.
  ASSERT_GE(releases.size(), 250u);
  const struct {
    int32_t in_year, in_month;
    int first_record; // counted from 1
    // films plus first_percent is 100 in every case. The last film of a list therefore gets 99
    // percent of its value and each earlier one a point less; with 12 films, row 1 gets 88
    // percent.
    int films, first_percent;
  } cases[] = {
      {1995, 1, 1, 12, 88},  // N = 12
      {1995, 3, 1, 16, 84},  // N = 16
      {1995, 5, 1, 20, 80},  // N = 20
      {1995, 6, 3, 20, 80},  // N = 22
      {1996, 1, 17, 20, 80}, // N = 36
      {2004, 12, 231, 20, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.in_year) + "/" + std::to_string(c.in_month));
    year = c.in_year;
    month = c.in_month;
    ASSERT_EQ(load_rental_catalogue("AKTUELL"), c.films);
    for (int i = 0; i < c.films; ++i) {
      const Record& file = releases[size_t(c.first_record) - 1 + size_t(i)];
      const int row = i + 1;
      EXPECT_EQ(rental_table.at(row, archive_title), file[0]);
      EXPECT_EQ(rental_table.at(row, archive_picture), "ABC+" + file[1]);
      EXPECT_EQ(cell_number(rental_table.at(row, archive_attraction)),
                std::stoi(file[2]) * (c.first_percent + i) / 100);
      EXPECT_EQ(rental_table.at(row, archive_own), file[6]);
    }
    // The load must end its list with an empty title row after the last film.
    EXPECT_STREQ(rental_table.at(c.films + 1, archive_title), "");
  }
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Game_rental, EveryGenreButtonLoadsItsCatalogue) {
  for (int button = 3; button <= 17; ++button) {
    const char* code = rental_code(button);
    ASSERT_NE(code, nullptr);
    const std::string file = std::string(code) + ".MOV";
    const std::vector<Record> records = records_of(file.c_str(), 8);
    const int films = load_rental_catalogue(code);
    // The loader stops at 70 films; a catalogue with fewer records gives all of them.
    EXPECT_EQ(films, int(records.size() < 70 ? records.size() : 70)) << code;
    EXPECT_GT(films, 0) << code;
    for (int row = 1; row <= films; ++row) {
      const Record& r = records[size_t(row - 1)];
      // The picture cell joins the first and third fields with a plus, so BILD and ac give
      // BILD+ac.
      EXPECT_EQ(rental_table.at(row, archive_picture), r[0] + "+" + r[2]);
      EXPECT_EQ(rental_table.at(row, archive_title), r[1]);
      // The renting tests write x in this column for the player's own films; no catalogue row may
      // start with it.
      EXPECT_NE(rental_table.at(row, archive_own)[0], 'x') << r[1];
    }
  }
  // Button 2 is the current releases; buttons outside 2 to 17 have no catalogue.
  EXPECT_STREQ(rental_code(2), "AKTUELL");
  EXPECT_EQ(rental_code(1), nullptr);
  EXPECT_EQ(rental_code(18), nullptr);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Rental, PricesFollowTheDifficultyWithAThousandAtLeast) {
  const struct {
    int32_t value, level, fee, stars;
  } cases[] = {
      {16, 120, 1920, 1}, {8, 120, 1000, 0}, {8, 150, 1200, 0},    {12, 80, 1000, 0},
      {15, 80, 1200, 0},  {26, 80, 2080, 2}, {50, 120, 6000, 3},   {51, 120, 6120, 4},
      {66, 150, 9900, 5}, {86, 80, 6880, 6}, {100, 150, 15000, 6}, {0, 120, 1000, 0},
  };
  for (const auto& c : cases) {
    difficulty = c.level;
    // The fee is value times difficulty with 1000 as the floor. 16 at 120 gives 1920, 8 at 120
    // gives 960 and so 1000, and 0 gives 1000.
    EXPECT_EQ(rental_fee(c.value), c.fee) << c.value << " at " << c.level;
    // Stars depend on the value alone: 50 gives 3 but 51 gives 4, and 86 and 100 both give 6.
    EXPECT_EQ(attraction_stars(c.value), c.stars) << c.value;
  }
}

TEST_F(Rental, RentingTwiceGivesTwoArchiveRows) {
  write_host_file(data + "ACT.MOV", film_record("Kaltstart", 40) + film_record("Vollgas", 30));
  ASSERT_EQ(load_rental_catalogue("ACT"), 2);
  // Archive row 1 holds an own film marked x. It is not counted as on loan, and it pushes the
  // rentals into rows 2 and 3.
  write_cell(archive_table.at(1, archive_title), "Eigener Film");
  write_cell(archive_table.at(1, archive_own), "x");
  EXPECT_EQ(films_on_loan(), 0);
  EXPECT_EQ(film_in_archive("Kaltstart"), 0);
  // rent_film returns the archive row it filled.
  EXPECT_EQ(rent_film(1), 2);
  EXPECT_EQ(rent_film(1), 3);
  EXPECT_EQ(films_on_loan(), 2);
  // film_in_archive gives 1 here although two copies are rented.
  EXPECT_EQ(film_in_archive("Kaltstart"), 1);
  // Each rented row copies every column from picture to own of catalogue row 1.
  for (int row = 2; row <= 3; ++row)
    for (int c = archive_picture; c <= archive_own; ++c)
      EXPECT_STREQ(archive_table.at(row, c), rental_table.at(1, c)) << row << "," << c;
  EXPECT_STREQ(archive_table.at(2, archive_picture), "BILD+ac");
  EXPECT_EQ(rent_film(3), 0); // no film in that row
}

TEST_F(Rental, AFullArchiveRefuses) {
  write_host_file(data + "WES.MOV", film_record("Staub", 40, "we"));
  ASSERT_EQ(load_rental_catalogue("WES"), 1);
  // All 50 archive rows get a title and no own mark, so every one counts as a loan.
  for (int row = first_archive_row; row <= last_archive_row; ++row)
    write_cell(archive_table.at(row, archive_title), ("Film " + std::to_string(row)).c_str());
  EXPECT_EQ(rent_film(1), 0);
  // The refused rental changes neither the last archive row nor the row after it, which stays
  // empty.
  EXPECT_STREQ(archive_table.at(last_archive_row, archive_title), "Film 50");
  EXPECT_STREQ(archive_table.at(archive_end_row, archive_title), "");
  EXPECT_EQ(films_on_loan(), 50);
}

TEST_F(Rental, AReturnedFilmIsOfferedWithItsRecordedValue) {
  write_host_file(data + "KRI.MOV", film_record("Tod am Moor", 60, "kr") +
                                        film_record("Nebel", 45, "kr") +
                                        film_record("Spur", 30, "kr"));
  ASSERT_EQ(load_rental_catalogue("KRI"), 3);
  // A title in the returns table, row 7 here, supplies its recorded value 23 in place of the
  // catalogue's 60.
  write_cell(returns_table.at(7, returns_title), "Tod am Moor");
  write_cell(returns_table.at(7, returns_attraction), "23");
  write_cell(archive_table.at(1, archive_title), "Nebel");
  write_cell(archive_table.at(1, archive_attraction), "41");
  // update_rental_value returns the value it settles on. That is 23 from the returns, 41 from the
  // archive copy, and the catalogue's own 30 for a film found in neither.
  EXPECT_EQ(update_rental_value(1), 23);
  EXPECT_EQ(update_rental_value(2), 41); // the copy in the archive has aged
  EXPECT_EQ(update_rental_value(3), 30);
  EXPECT_STREQ(rental_table.at(1, archive_attraction), "23");
  EXPECT_EQ(rent_film(1), 2);
  // Renting copies the updated 23, not the catalogue's 60. Archive row 1 holds Nebel, so the copy
  // lands in row 2.
  EXPECT_STREQ(archive_table.at(2, archive_attraction), "23");
}

TEST_F(Rental, EmptyShortOrMissingCataloguesAreHandled) {
  write_host_file(data + "ADV.MOV", film_record("Alt", 10));
  // A one-film ADV list is loaded first, so each case that finds no film must clear row 1.
  ASSERT_EQ(load_rental_catalogue("ADV"), 1);
  const struct {
    const char* what;
    std::string bytes;
    bool exists;
    int films;
  } cases[] = {
      {"missing", "", false, 0},
      {"empty", "", true, 0},
      {"line ends", "\r\n\r\n", true, 0},
      {"half a record", "BILD,Halb,ac,20", true, 0},
      {"one and a half", film_record("Ganz", 20) + "BILD,Halb,ac,20", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is removed each time, so the missing case has no file and every other case starts
    // from its own bytes only.
    std::remove((data + "FAN.MOV").c_str());
    if (c.exists)
      write_host_file(data + "FAN.MOV", c.bytes);
    EXPECT_EQ(load_rental_catalogue("FAN"), c.films);
    EXPECT_STREQ(rental_table.at(c.films + 1, archive_title), "");
  }
  std::string many;
  for (int i = 1; i <= 75; ++i)
    many += film_record("Film " + std::to_string(i), i);
  write_host_file(data + "FAN.MOV", many);
  // 75 records give only last_rental_row films.
  EXPECT_EQ(load_rental_catalogue("FAN"), last_rental_row);
  const std::string long_title(120, 'T');
  write_host_file(data + "FAN.MOV", film_record(long_title, 20) + film_record("Danach", 30));
  EXPECT_EQ(load_rental_catalogue("FAN"), 2);
  // A 120-byte title keeps its first 79 bytes, and the rest of that field does not spill into the
  // next record: Danach is still row 2.
  EXPECT_EQ(std::string(rental_table.at(1, archive_title)), long_title.substr(0, 79));
  EXPECT_STREQ(rental_table.at(2, archive_title), "Danach");
  EXPECT_EQ(spare_cell_reads, 0);
}

} // namespace
