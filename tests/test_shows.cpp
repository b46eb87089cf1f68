// The shows at 11, 14, 17, 20 and 23 o'clock and the hall view's rules.
#include <cstring>
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "support.h"

namespace {

// Seats per hall. Index 0 is unused, and halls run from 1 to 5.
const int32_t capacity[6] = {0, 800, 500, 250, 100, 70};

void set_time(const char* weekday, int32_t at_hour) {
  copy_text(weekday_name, sizeof weekday_name, weekday);
  hour = at_hour;
}

// The right end of the film wall, where the shows write their results.
std::vector<uint8_t> wall_end(const Page& page) {
  std::vector<uint8_t> strip;
  // The strip covers rows 56 to 159 and columns 560 to 639, 80 bytes per row on a 640-pixel-wide
  // page.
  for (int y = 56; y < 160; ++y)
    strip.insert(strip.end(), page.pixels + y * 640 + 560, page.pixels + y * 640 + 640);
  return strip;
}

// What the wall shows with the given result per hall ("" = nothing), on a blank page.
std::vector<uint8_t> expected_wall_end(const std::vector<std::string>& results) {
  // page2 is cleared and drawn over here, then page 1 and font 0 are selected again so the code
  // under test finds its usual state.
  std::memset(page2.pixels, 0, 640 * 480);
  select_page(2);
  select_font(1);
  // The second argument steps by 19 per hall, from 79 for hall 1 to 155 for hall 5.
  for (int h = 1; h <= 5; ++h)
    if (!results[h].empty())
      draw_text_centred_outline(results[h].c_str(), 79 + 19 * (h - 1), 5, 8, 617);
  select_font(0);
  select_page(1);
  return wall_end(page2);
}

class Shows : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    select_page(1);
    // page1 starts blank so its wall matches the blank page2 drawn in expected_wall_end.
    std::memset(page1.pixels, 0, 640 * 480);
  }
};

TEST_F(Shows, SaturdayEveningSellsOutEveryHall) {
  set_time("Samstag", 20);
  // Flags 8 is bit 3, the fourth slot, which is 20 o'clock. That is why column cinema_visitors + 3
  // is checked.
  for (int h = 1; h <= 5; ++h)
    set_hall(h, "Film " + std::to_string(h), 100, 8, 10);
  run_shows();
  int32_t sold = 0;
  for (int h = 1; h <= 5; ++h) {
    EXPECT_EQ(cell_value(cinema_table, h, cinema_visitors + 3), capacity[h]) << h;
    EXPECT_EQ(cell_value(cinema_table, h, cinema_run_visitors), capacity[h]);
    EXPECT_EQ(cell_value(cinema_table, h, cinema_run_takings), capacity[h] * 10);
    sold += capacity[h];
  }
  // 800 + 500 + 250 + 100 + 70 = 1720 seats at 10 DM, so money rises from 20000 to 37200.
  EXPECT_EQ(money, 20000 + sold * 10);
  EXPECT_EQ(wall_end(page1), expected_wall_end({"", "AUS", "AUS", "AUS", "AUS", "AUS"}));
}

TEST_F(Shows, FreeTicketsDoubleTheDemandAndTakeNoMoney) {
  set_time("Montag", 11);
  for (int round = 0; round < 20; ++round) {
    // The seed is rewound so the free show draws the same numbers as the paid one. Only the price
    // then differs.
    const int32_t seed = random_seed;
    set_hall(1, "Film", 100, 1, 10);
    // The run total is cleared, so each round starts without the previous rounds' visitors.
    set_cell(cinema_table, 1, cinema_run_visitors, "");
    run_shows();
    const int32_t at_ten = cell_value(cinema_table, 1, cinema_visitors);
    random_seed = seed;
    set_hall(1, "Film", 100, 1, 0);
    const int32_t before = money;
    run_shows();
    EXPECT_GE(at_ten, 50);
    EXPECT_LE(at_ten, 100);
    EXPECT_EQ(cell_value(cinema_table, 1, cinema_visitors), 2 * at_ten);
    EXPECT_EQ(money, before);
  }
}

TEST_F(Shows, ThirtyMarksAndMoreSellNothing) {
  set_time("Samstag", 20);
  for (const int32_t price : {30, 31, 45, 99}) {
    set_hall(1, "Film", 100, 8, price);
    const int32_t before = money;
    run_shows();
    // A price of 30 or more still records the show, as "0" rather than an empty cell, and the wall
    // shows "0".
    EXPECT_EQ(cell_text(cinema_table, 1, cinema_visitors + 3), "0") << price;
    EXPECT_EQ(money, before);
  }
  EXPECT_EQ(wall_end(page1), expected_wall_end({"", "0", "", "", "", ""}));
}

struct Demand_case {
  const char* weekday;
  int32_t hour, attraction, price;
  int hall;
  int32_t lowest, highest; // worked out by hand: 50 % to 100 % of the demand, capped
};

TEST_F(Shows, DemandFollowsDayHourAttractionAndPrice) {
  const Demand_case cases[] = {
      {"Montag", 14, 50, 12, 1, 45, 90},      // 200 x 50 % = 100, 90 % at 12 DM
      {"Freitag", 17, 30, 5, 1, 180, 360},    // 1600 x 30 % = 240, 150 % at 5 DM
      {"Sonntag", 23, 80, 20, 1, 120, 240},   // 600 x 80 % = 480, 50 % at 20 DM
      {"Donnerstag", 11, 1, 10, 5, 0, 1},     // attraction 1 %: 1, then at most 1
      {"Dienstag", 20, 100, 10, 3, 250, 250}, // 400..800 before the 250 seats
      {"Mittwoch", 17, 100, 10, 1, 200, 400},
  };
  // prepare_machine resets everything, so money and run totals start afresh for each case.
  for (const Demand_case& c : cases) {
    prepare_machine();
    set_time(c.weekday, c.hour);
    int32_t run = 0;
    for (int round = 0; round < 50; ++round) {
      set_hall(c.hall, "Film", c.attraction, 31, c.price);
      const int32_t before = money;
      run_shows();
      // Slots 1 to 5 map to the five visitor columns, hence the minus one.
      const int32_t v =
          cell_value(cinema_table, c.hall, cinema_visitors + show_slot_of_hour(c.hour) - 1);
      EXPECT_GE(v, c.lowest) << c.weekday << " " << c.hour;
      EXPECT_LE(v, c.highest) << c.weekday << " " << c.hour;
      EXPECT_EQ(money - before, v * c.price);
      run += v;
    }
    // The run totals add up all 50 rounds, so set_hall leaves the run columns alone.
    EXPECT_EQ(cell_value(cinema_table, c.hall, cinema_run_visitors), run);
    EXPECT_EQ(cell_value(cinema_table, c.hall, cinema_run_takings), run * c.price);
  }
}

// For slot k, hall 1 prices only that slot at 30 and records "0" there. Hall 2 has that slot's bit
// cleared and records nothing.
TEST_F(Shows, EachHourPlaysItsSlotAtItsPrice) {
  const int32_t hours[] = {11, 14, 17, 20, 23};
  for (int k = 1; k <= 5; ++k) {
    prepare_machine();
    set_time("Freitag", hours[k - 1]);
    set_hall(1, "Film", 100, 31, 10);
    set_cell(cinema_table, 1, cinema_price + k - 1, "30"); // this slot sells nothing
    // For example, k = 3 gives 31 & ~4 = 27, with every slot on except the third.
    set_hall(2, "Film 2", 100, 31 & ~(1 << (k - 1)), 10);  // this slot is off
    run_shows();
    EXPECT_EQ(show_slot_of_hour(hours[k - 1]), k);
    for (int other = 1; other <= 5; ++other) {
      EXPECT_EQ(cell_text(cinema_table, 1, cinema_visitors + other - 1), other == k ? "0" : "");
      EXPECT_EQ(cell_text(cinema_table, 2, cinema_visitors + other - 1), "");
    }
  }
}

// Any hour outside 11, 14, 17, 20 and 23 gives slot 0, and run_shows neither sells nor writes.
TEST_F(Shows, NoShowBetweenTheShowHours) {
  set_hall(1, "Film", 100, 31, 10);
  for (const int32_t at_hour : {0, 7, 10, 12, 13, 22}) {
    set_time("Samstag", at_hour);
    EXPECT_EQ(show_slot_of_hour(at_hour), 0);
    run_shows();
  }
  EXPECT_EQ(money, 20000);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(cell_text(cinema_table, 1, cinema_visitors + k - 1), "");
}

// Intended: the shows of a flagged hall run without a film, for nobody.
TEST_F(Shows, FlaggedHallWithoutFilmRecordsNobodyAndWritesNothing) {
  // Hall 4 has no title and attraction 0 but all five slot flags set.
  set_hall(4, "", 0, 31, 10);
  for (const int32_t at_hour : {11, 14, 17, 20, 23}) {
    set_time("Samstag", at_hour);
    run_shows();
  }
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(cell_text(cinema_table, 4, cinema_visitors + k - 1), "0");
  EXPECT_EQ(money, 20000);
  EXPECT_EQ(wall_end(page1), expected_wall_end({"", "", "", "", "", ""}));
  EXPECT_EQ(spare_cell_reads, 0);
}

// The values lie past int32 range, at its minimum and below zero. Visitors must still stay between
// 0 and hall 1's 800 seats.
TEST_F(Shows, DamagedFiguresStayWithinTheHall) {
  set_time("Samstag", 20);
  const char* const attractions[] = {"99999999999", "-2147483648", "-5", "2147483647"};
  const char* const prices[] = {"-2147483648", "2147483647", "-99999", "5"};
  for (const char* a : attractions) {
    for (const char* p : prices) {
      set_hall(1, "Film", 0, 8, 0);
      set_cell(cinema_table, 1, cinema_attraction, a);
      set_cell(cinema_table, 1, cinema_price + 3, p);
      run_shows();
      const int32_t v = cell_value(cinema_table, 1, cinema_visitors + 3);
      EXPECT_GE(v, 0) << a << " " << p;
      EXPECT_LE(v, 800) << a << " " << p;
    }
  }
  EXPECT_EQ(spare_cell_reads, 0);
}

// --- the hall view's rules ---

TEST(Hall_view, ReportsTheShowThatIsRunning) {
  // Hours 11 and 12 report column 6, and so on every three hours. Both 23 and 0 report column 10,
  // the last show.
  const int32_t columns[24] = {10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 6,
                               6,  -1, 7,  7,  -1, 8,  8,  -1, 9,  9,  -1, 10};
  for (int32_t h = 0; h < 24; ++h)
    EXPECT_EQ(reported_visitors_column(h), columns[h]) << h;
}

// Hour 22 has no column. At hour 23 the empty visitor cell is appended as nothing, hence the
// trailing space, while "0" is appended as it stands. Any other count gives the Besucher line.
TEST_F(Shows, ReportLineOfAHall) {
  char line[120];
  hall_show_report(1, 22, line, sizeof line);
  EXPECT_STREQ(line, "Keine Vorstellung zu dieser Zeit !");
  hall_show_report(1, 23, line, sizeof line);
  EXPECT_STREQ(line, "! Keine Vorstellung ! "); // no show at this slot
  set_cell(cinema_table, 1, cinema_visitors + 4, "0");
  hall_show_report(1, 0, line, sizeof line);
  EXPECT_STREQ(line, "! Keine Vorstellung ! 0"); // nobody came
  set_cell(cinema_table, 1, cinema_visitors + 4, "64");
  hall_show_report(1, 23, line, sizeof line);
  EXPECT_STREQ(line, "Besucher : 64");
}

struct Spec_case {
  const char* cell;
  const char* file;
  int file_x, track;
  const char* default_file; // nullptr: none
};

// "NAME+code" takes NAME.PCX at x 158. The form starting with '+' takes the second name at x 168,
// and a spelled-out genre there matches its code's track. Without a code, track stays 0 and there
// is no default file.
TEST(Hall_view, PictureAndMusicOfAPictureSpec) {
  const Spec_case cases[] = {
      {"VERL12+sf", "VERL12.PCX", 158, 16, "KULIS17.PCX"},
      {"VERL12", "VERL12.PCX", 158, 0, nullptr}, // no code: the music stays, no default
      {"ABC+zz", "ABC.PCX", 158, 13, "KULIS18.PCX"},
      {"+ho", "", 168, 0, nullptr},
      {"", "", 158, 0, nullptr},
      {"+LOC01.PCX+SET03.PCX+Horror", "SET03.PCX", 168, 27, "KULIS02.PCX"},
      {"+LOC01.PCX+SET03.PCX", "SET03.PCX", 168, 0, nullptr},
      {"+LOC01.PCX++Komödie", "", 168, 14, "KULFUNNY.PCX"},
      {"+LOC01.PCX", "", 168, 0, nullptr},
  };
  for (const Spec_case& c : cases) {
    Hall_picture picture;
    read_picture_cell(c.cell, &picture);
    EXPECT_STREQ(picture.file, c.file) << c.cell;
    EXPECT_EQ(picture.track, c.track) << c.cell;
    // file_x is only checked when a file was named.
    if (c.file[0] != 0) {
      EXPECT_EQ(picture.file_x, c.file_x) << c.cell;
    }
    if (c.default_file == nullptr) {
      EXPECT_EQ(picture.default_file, nullptr) << c.cell;
    } else {
      EXPECT_STREQ(picture.default_file, c.default_file) << c.cell;
    }
  }
}

// Matching is case-sensitive: unknown, one-letter, empty and upper-case codes all fall back to
// track 13.
TEST(Hall_view, GenreCodesChooseTracks) {
  const std::pair<const char*, int> cases[] = {
      {"ad", 13}, {"ab", 13}, {"ac", 15}, {"bi", 18}, {"do", 18}, {"dr", 24},
      {"er", 17}, {"li", 17}, {"un", 12}, {"fa", 22}, {"ho", 27}, {"ki", 22},
      {"ko", 14}, {"kg", 24}, {"kr", 19}, {"ku", 18}, {"we", 25}, {"po", 18},
      {"mo", 26}, {"ma", 20}, {"mu", 12}, {"pr", 18}, {"sa", 18}, {"sf", 16},
      {"th", 21}, {"ze", 22}, {"xy", 13}, {"s", 13},  {"", 13},   {"SF", 13},
  };
  for (const auto& [code, track] : cases)
    EXPECT_EQ(genre_code_track(code), track) << code;
}

} // namespace
