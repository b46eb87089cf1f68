// The midnight bookkeeping: show costs, ageing, rental fees, the shooting day and
// the weekly run on Wednesday nights.
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "script_harness.h"
#include "support.h"

namespace {

// The midnight's bookkeeping on a Monday, without the statistics and charts
// screens (which wait for a click; their tests show them).
class Day_end : public Machine_test {
protected:
  // Runs the shared setup first and then makes the day a Monday with both screens off, so day_end
  // never waits for a click and the Wednesday weekly run stays out.
  void SetUp() override {
    Machine_test::SetUp();
    quiet_monday();
  }
  // Table-driven tests call this between cases, so the money, fees and cells of one case do not
  // carry into the next.
  void restart() {
    prepare_machine();
    quiet_monday();
  }
  static void quiet_monday() {
    copy_text(weekday_name, sizeof weekday_name, "Montag");
    show_daily_stats = 0;
    show_weekly_charts = 0;
  }
};

// With nothing set up, each of the five slots costs 50 and takes nothing, so 5 × 50 = 250 leaves
// the starting 20000 at 19750.
TEST_F(Day_end, ADayWithoutShowsCostsTwoHundredFifty) {
  day_end();
  EXPECT_EQ(money, 20000 - 250);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(slot_costs[k], 50);
    EXPECT_EQ(slot_takings[k], 0);
  }
}

// Intended: the shows of halls without a film keep counting until a film is placed.
TEST_F(Day_end, ASlotHeldInThreeHallsCostsThreeHundredFifty) {
  // Slot 4 is cinema_visitors + 3. Hall 1 sells 100 seats at 12, hall 2 sells 50 at 14, and hall 3
  // sells none at 16. The index 0 entry is never read because halls start at 1.
  const char* const seen[] = {"", "100", "50", "0"};
  for (int h = 1; h <= 3; ++h) {
    set_cell(cinema_table, h, cinema_visitors + 3, seen[h]);
    set_cell(cinema_table, h, cinema_price + 3, std::to_string(10 + 2 * h));
  }
  // Two midnights check that slot 4's figures are set afresh each night rather than added to the
  // night before.
  for (int night = 0; night < 2; ++night) {
    const int32_t before = money;
    day_end();
    EXPECT_EQ(slot_costs[4], 350);
    EXPECT_EQ(slot_takings[4], 100 * 12 + 50 * 14);
    // Money falls by the base 250 plus the extra 300 that slot 4 holds over its usual 50, the same
    // drop on both nights.
    EXPECT_EQ(before - money, 250 + 300);
  }
}

struct Fee_case {
  int32_t attraction, level, fee;
};

TEST_F(Day_end, RentalFeeIsAttractionTimesDifficultyAtLeastThousand) {
  // Fee is attraction × difficulty with a floor of 1000. For example, 16 × 120 = 1920, 90 × 150 =
  // 13500, and 8 × 120 = 960, which rises to 1000. Attraction 0 also pays 1000.
  const Fee_case cases[] = {{5, 120, 1000}, {50, 120, 6000},  {10, 80, 1000},   {16, 120, 1920},
                            {8, 120, 1000}, {90, 120, 10800}, {90, 150, 13500}, {0, 150, 1000}};
  for (const Fee_case& c : cases) {
    restart();
    difficulty = c.level;
    put_in_archive(1, "Geliehen", c.attraction, false);
    put_in_archive(2, "Eigener", 90, true); // no fee for an own film
    day_end();
    EXPECT_EQ(rental_fee(c.attraction), c.fee);
    // Only the rented film in row 1 pays, so money drops by the base 250 and that case's fee.
    EXPECT_EQ(money, 20000 - 250 - c.fee) << c.attraction << " at " << c.level;
  }
}

TEST_F(Day_end, EveryRentedFilmOfTheArchivePays) {
  put_in_archive(1, "Eins", 50, false);
  put_in_archive(2, "Zwei", 10, false);
  put_in_archive(3, "Drei", 70, true);
  put_in_archive(4, "Vier", 20, false);
  set_cell(archive_table, 4, archive_attraction, ""); // no attraction: no fee
  day_end();
  // Difficulty stays as prepared: film 2's 1200 is 10 × 120, and film 1 pays 50 × 120 = 6000. Film
  // 3 is owned and film 4 has no attraction, so neither pays.
  EXPECT_EQ(money, 20000 - 250 - 6000 - 1200);
}

TEST_F(Day_end, FilmsInTheHallsAgeAndTheArchiveFollows) {
  put_in_archive(1, "Alt", 1, false);
  put_in_archive(2, "Neu", 40, false);
  set_hall(1, "Alt", 1, 31, 10);
  set_hall(2, "Neu", 40, 31, 10);
  // Slot 3's visitor cell is set in all three halls, so the checks at the end show which halls
  // clear it at midnight.
  for (int h = 1; h <= 3; ++h)
    set_cell(cinema_table, h, cinema_visitors + 2, "7");
  int32_t previous = 40;
  for (int night = 0; night < 30; ++night) {
    day_end();
    const int32_t now = cell_value(cinema_table, 2, cinema_attraction);
    // A film loses at most one point of attraction per night, and some nights it loses none.
    EXPECT_TRUE(now == previous || now == previous - 1) << now << " after " << previous;
    // Archive row 2 holds the same film as hall 2 and must carry the same attraction after every
    // night.
    EXPECT_EQ(cell_value(archive_table, 2, archive_attraction), now);
    previous = now;
  }
  // Over 30 nights the attraction must have dropped at least once.
  EXPECT_LT(previous, 40);
  EXPECT_EQ(cell_text(cinema_table, 1, cinema_attraction), "1"); // never below 1
  EXPECT_EQ(cell_text(cinema_table, 1, cinema_visitors + 2), "");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_visitors + 2), "");
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_visitors + 2), "7"); // no film: kept
}

TEST_F(Day_end, RunRentalCostCountsTheFeeAndNothingForOwnFilms) {
  difficulty = 120;
  put_in_archive(1, "Geliehen", 50, false);
  put_in_archive(2, "Eigener", 60, true);
  set_hall(1, "Geliehen", 50, 0, 10);
  set_hall(2, "Eigener", 60, 0, 10);
  set_cell(cinema_table, 1, cinema_run_rental, "1000");
  set_cell(cinema_table, 2, cinema_run_rental, "555");
  day_end();
  // The run's rental grows by difficulty × the attraction read after the midnight, so any ageing
  // that night is already counted.
  EXPECT_EQ(cell_value(cinema_table, 1, cinema_run_rental),
            1000 + 120 * cell_value(cinema_table, 1, cinema_attraction));
  // For an owned film the run rental is written as 0 and the earlier 555 is dropped.
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_run_rental), "0");
}

struct Shoot_case {
  const char* left;
  int32_t total, done;
  int32_t done_after, left_after;
  bool charged;
};

TEST_F(Day_end, AShootingDayIsCountedAndPaid) {
  // With 5 days left, one shooting day passes, moving done from 5 to 6 and left to 4. An empty
  // days-left cell means no shoot is running, so nothing is counted and only the base 250 is paid.
  const Shoot_case cases[] = {
      {"5", 10, 5, 6, 4, true}, {"", 10, 5, 5, 0, false}, // no shoot running
  };
  for (const Shoot_case& c : cases) {
    restart();
    set_cell(studio_table, studio_days_left, 0, c.left);
    set_cell(studio_table, studio_days_total, 0, std::to_string(c.total));
    set_cell(studio_table, studio_days_done, 0, std::to_string(c.done));
    for (int row = crew_director; row <= crew_camera; ++row)
      set_cell(crew_table, row, crew_fee, std::to_string(100 * row));
    set_cell(crew_table, crew_music, crew_fee, "70000"); // paid whole, not daily
    set_cell(production_table, production_costume_cost, 0, "200");
    day_end();
    EXPECT_EQ(cell_value(studio_table, studio_days_done, 0), c.done_after) << c.left;
    if (c.charged) {
      EXPECT_EQ(cell_value(studio_table, studio_days_left, 0), c.left_after);
      // The shooting day charges the crew's daily fees, the further fixed amount and the 200
      // costume cost, all on top of the base 250.
      EXPECT_EQ(money, 20000 - 250 - 5500 - 9000 - 200);
    } else {
      EXPECT_EQ(money, 20000 - 250);
    }
  }
}

TEST_F(Day_end, TheWeeklyRunComesOnWednesdayNightOnly) {
  const char* const weekdays[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                  "Freitag", "Samstag",  "Sonntag"};
  for (const char* weekday : weekdays) {
    restart();
    copy_text(weekday_name, sizeof weekday_name, weekday);
    set_hall(1, "Film", 30, 0, 10);
    set_cell(cinema_table, 1, cinema_weeks_left, "4");
    set_cell(cinema_table, 1, cinema_weeks_shown, "1");
    day_end();
    // Only Mittwoch runs the week: the staff week counter goes from 0 to 1, and the hall's weeks
    // shown goes from 1 to 2.
    const bool wednesday = std::string(weekday) == "Mittwoch";
    EXPECT_EQ(staff_weeks_elapsed, wednesday ? 1 : 0) << weekday;
    EXPECT_EQ(cell_value(cinema_table, 1, cinema_weeks_shown), wednesday ? 2 : 1) << weekday;
  }
}

// The whole state a midnight can change, to compare two midnights.
std::vector<std::string> ledger() {
  // Money and points come first, so index 0 holds the money as text.
  std::vector<std::string> all{std::to_string(money), std::to_string(points)};
  for_each_saved_cell([&](const char* cell) { all.emplace_back(cell); });
  for (int k = 1; k <= 5; ++k)
    all.push_back(std::to_string(slot_takings[k]) + "/" + std::to_string(slot_costs[k]));
  return all;
}

void busy_studio() {
  copy_text(weekday_name, sizeof weekday_name, "Mittwoch");
  put_in_archive(1, "Geliehen", 45, false);
  put_in_archive(2, "Eigener", 80, true);
  set_hall(1, "Geliehen", 45, 31, 9);
  set_hall(2, "Eigener", 80, 12, 14);
  // Hall 5 has switched-on shows but no film.
  set_hall(5, "", 0, 3, 10);
  for (int h = 1; h <= 5; ++h)
    for (int k = 1; k <= 5; ++k)
      if (cell_value(cinema_table, h, cinema_show_flags) & (1 << (k - 1)))
        set_cell(cinema_table, h, cinema_visitors + k - 1, std::to_string(10 * h + k));
  set_cell(studio_table, studio_days_left, 0, "3");
  set_cell(studio_table, studio_days_total, 0, "9");
  set_cell(studio_table, studio_days_done, 0, "6");
  set_cell(crew_table, crew_director, crew_fee, "1500");
}

TEST_F(Day_end, WithoutTheStatisticsScreenMoneyChangesTheSame) {
  std::vector<std::string> after[2];
  for (const int32_t shown : {0, 1}) {
    restart();
    busy_studio();
    show_daily_stats = shown;
    // When the statistics screen is on, the script clicks it away once TAG_STAT.PCX is drawn. The
    // same busy Wednesday must then leave an identical ledger either way.
    run_under_script("on-picture TAG_STAT.PCX click 600 460\n", [] { day_end(); });
    after[shown] = ledger();
  }
  EXPECT_EQ(after[0], after[1]);
  EXPECT_LT(std::stoi(after[0][0]), 20000);
}

TEST_F(Day_end, LeavesPageOneSelectedAndShown) {
  day_end();
  EXPECT_EQ(draw_page, &page1);
  EXPECT_EQ(shown_page, &page1);
}

TEST_F(Day_end, RunProfitIsTakingsLessRentalCost) {
  set_cell(cinema_table, 1, cinema_run_takings, "12000");
  set_cell(cinema_table, 1, cinema_run_rental, "15000");
  // Profit is takings minus rental cost: 12000 − 15000 = −3000. Hall 2's empty cells give 0.
  EXPECT_EQ(run_profit(1), -3000);
  EXPECT_EQ(run_profit(2), 0); // an empty hall
}

} // namespace
