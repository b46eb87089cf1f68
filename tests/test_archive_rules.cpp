// The archive's rules: programming the halls, the card's stars, genre names and tracks.
#include <string>

#include "box_office_fixtures.h"
#include "gfx/gfx.h"
#include "office/office.h"
#include "production/production.h"
#include "support.h"

namespace {

using Archive = Machine_test;

// A hall that showed a film for a while, with its own prices and show times.
void busy_hall(int hall) {
  // Fills columns 0 to 19 with 100 plus the column number, so kept columns can be told apart from
  // cleared ones.
  for (int c = 0; c < 20; ++c)
    set_cell(cinema_table, hall, c, std::to_string(100 + c));
  set_cell(cinema_table, hall, cinema_title, "Vorher");
}

TEST_F(Archive, PuttingAFilmInStartsItsRunAfresh) {
  put_in_archive(1, "Neu", 64, false);
  busy_hall(2);
  // Arguments are the hall, then the archive row; the result is 1 when the film is placed.
  EXPECT_EQ(put_film_in_hall(2, 1), 1);
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_picture), "BILD+dr");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_title), "Neu");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_attraction), "64");
  // A new run starts with one week left and one week shown; every other counter between the
  // visitors and the run rental is cleared.
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_weeks_left), "1");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_weeks_shown), "1");
  for (int c = cinema_visitors; c <= cinema_run_rental; ++c)
    if (c != cinema_weeks_shown) {
      EXPECT_EQ(cell_text(cinema_table, 2, c), "") << c;
    }
  for (const int c : {4, 5, 15, 16, 17, 18, 19}) // prices and show times stay
    EXPECT_EQ(cell_text(cinema_table, 2, c), std::to_string(100 + c)) << c;
}

// Copies are counted by title. "Zweimal" has two archive rows, so it fills halls 2 and 3 and is
// refused for hall 4; "Einmal" is refused for a second hall.
TEST_F(Archive, AFilmGoesIntoAsManyHallsAsTheArchiveHoldsCopies) {
  put_in_archive(1, "Einmal", 50, false);
  put_in_archive(2, "Zweimal", 50, false);
  put_in_archive(3, "Zweimal", 50, false);
  EXPECT_EQ(put_film_in_hall(1, 1), 1);
  EXPECT_EQ(put_film_in_hall(2, 1), 0);
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_title), "");
  EXPECT_EQ(put_film_in_hall(2, 2), 1);
  EXPECT_EQ(put_film_in_hall(3, 3), 1);
  EXPECT_EQ(put_film_in_hall(4, 2), 0);
}

TEST_F(Archive, NothingSelectedNothingPlaced) {
  put_in_archive(1, "Film", 50, false);
  // Row 0, negative rows, rows past the last film and rows beyond 50 all place nothing; halls run
  // 1 to 5.
  for (const int row : {0, 2, 51, -1})
    EXPECT_EQ(put_film_in_hall(1, row), 0) << row;
  EXPECT_EQ(put_film_in_hall(0, 1), 0);
  EXPECT_EQ(put_film_in_hall(6, 1), 0);
  for (int h = 1; h <= 5; ++h)
    EXPECT_EQ(cell_text(cinema_table, h, cinema_title), "");
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Archive, TakingAFilmOutEmptiesTheHallButKeepsPricesAndShows) {
  busy_hall(3);
  EXPECT_EQ(take_film_out_of_hall(3), 1);
  for (int c = 0; c < 20; ++c) {
    // Taking a film out clears every column except 0, 4, 5 and 15 onward.
    const bool stays = c == 0 || c == 4 || c == 5 || c >= 15;
    EXPECT_EQ(cell_text(cinema_table, 3, c), stays ? std::to_string(100 + c) : "") << c;
  }
  EXPECT_EQ(take_film_out_of_hall(3), 0); // nothing left to take
}

struct Week_case {
  const char* weeks;
  // The more flag chooses add_run_week or remove_run_week; changed is the expected return.
  int more; // 1 plus, 0 minus
  const char* after;
  int changed;
};

TEST_F(Archive, WeeksRunFromOneTo365) {
  // Weeks stay within 1 to 365, and at either end the call returns 0. An empty cell is left empty
  // and also returns 0.
  const Week_case cases[] = {{"1", 1, "2", 1}, {"364", 1, "365", 1}, {"365", 1, "365", 0},
                             {"5", 0, "4", 1}, {"2", 0, "1", 1},     {"1", 0, "1", 0},
                             {"", 1, "", 0},   {"", 0, "", 0}};
  for (const Week_case& c : cases) {
    set_cell(cinema_table, 1, cinema_weeks_left, c.weeks);
    EXPECT_EQ(c.more ? add_run_week(1) : remove_run_week(1), c.changed) << c.weeks;
    EXPECT_EQ(cell_text(cinema_table, 1, cinema_weeks_left), c.after) << c.weeks;
  }
}

TEST_F(Archive, TheListRunsToTheFirstEmptyTitle) {
  EXPECT_EQ(archive_count(), 0);
  for (int r = 1; r <= 8; ++r)
    put_in_archive(r, "Film " + std::to_string(r), 30, false);
  EXPECT_EQ(archive_count(), 8);
  // Row 9 is empty, so row 10 is not counted; the count stops at the first empty title.
  put_in_archive(10, "Nach der Lücke", 30, false);
  EXPECT_EQ(archive_count(), 8);
  for (int r = 1; r <= 50; ++r)
    put_in_archive(r, "Film " + std::to_string(r), 30, false);
  EXPECT_EQ(archive_count(), 50);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST(Archive_card, StarsOfAnAttraction) {
  // The cases pin the star boundaries at 16, 26, 36, 51, 66 and 86 percent; 100 percent still
  // gives six stars.
  const int cases[][2] = {{0, 0},  {10, 0}, {15, 0}, {16, 1}, {25, 1}, {26, 2}, {36, 3},
                          {50, 3}, {51, 4}, {66, 5}, {85, 5}, {86, 6}, {90, 6}, {100, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(attraction_stars(c[0]), c[1]) << c[0];
}

TEST_F(Archive, GenreNamesOfTheCodes) {
  // Only the exact two-letter codes are named, and both "ad" and "ab" give Abenteuer. Any other
  // code, an empty string or a longer string gives "?".
  const std::pair<const char*, const char*> cases[] = {
      {"ad", "Abenteuer"},  {"ab", "Abenteuer"},  {"ac", "Action"},      {"bi", "Biografie"},
      {"do", "Dokument."},  {"dr", "Drama"},      {"er", "Erotik"},      {"fa", "Familie"},
      {"ho", "Horror"},     {"ki", "Kinder"},     {"ko", "Komödie"_dos}, {"kg", "Krieg"},
      {"ze", "Zeichentr."}, {"un", "Unterhalt."}, {"po", "Politik"},     {"kr", "Krimi"},
      {"ku", "Kunst"},      {"li", "Liebe"},      {"mo", "Monument."},   {"ma", "Fantasy"},
      {"mu", "Musical"},    {"pr", "Problem"},    {"sa", "Satire"},      {"sf", "Sci.Fic."},
      {"th", "Thriller"},   {"we", "Western"},    {"xy", "?"},           {"", "?"},
      {"sfx", "?"},         {"Drama", "?"},
  };
  for (const auto& [code, name] : cases) {
    // genre_name reads the code from scratch_text and writes the name back into it.
    copy_text(scratch_text, sizeof scratch_text, code);
    genre_name();
    EXPECT_STREQ(scratch_text, name) << code;
  }
}

TEST(Genre_track, TheStudiosGenresChooseTheirTracks) {
  // Tracks are chosen by the studio's full genre name. An empty name or a prefix such as "Kr"
  // falls back to 13, the same track as Abenteuer and Zeichentrick.
  const std::pair<const char*, int> cases[] = {
      {"Abenteuer", 13}, {"Action", 15},       {"Biografie", 18},    {"Dokumentation", 18},
      {"Drama", 24},     {"Erotik", 17},       {"Familienfilm", 22}, {"Fantasy", 20},
      {"Horror", 27},    {"Kinderfilm", 22},   {"Komödie"_dos, 14},  {"Kriegsfilm", 24},
      {"Krimi", 19},     {"Kunstfilm", 18},    {"Liebesfilm", 17},   {"Monumentalfilm", 26},
      {"Politfilm", 18}, {"Problemfilm", 18},  {"Satire", 18},       {"Science Fiction", 16},
      {"Thriller", 21},  {"Unterhaltung", 12}, {"Western", 25},      {"Zeichentrick", 13},
      {"", 13},          {"Kr", 13},
  };
  for (const auto& [genre, track] : cases)
    EXPECT_EQ(genre_track(genre), track) << genre;
}

} // namespace
