// The hub: game clock, calendar, speed selector, status bar and the automatic ends.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/hub_layout.h"
#include "mkdata.h"
#include "script_harness.h"
#include "support.h"

namespace {

enum Field {
  name,
  cash,
  score,
  hour_f,
  day_f,
  month_f,
  year_f,
  length_f,
  level_f,
  weekday_f,
  month_name_f,
  returns_f,
  planned_f,
  film_f,
  interest_f,
  instalment_f,
  loan_months_f
};

int number(const Fields& f, Field i) {
  return std::stoi(f.at(i));
}

class Hub : public Machine_test {
protected:
  // Runs the hub under a script; the state is prepared by the caller. The
  // midnights pass without the statistics and charts screens, tested on their own.
  Script_run run_hub(const std::string& script) {
    show_daily_stats = 0;
    show_weekly_charts = 0;
    return run_under_script(script, [] { hub_loop(); });
  }
};

TEST_F(Hub, AnHourPassesOnlyAfterMoreThanTheHourLength) {
  hour = 7;
  hour_length = 20;
  // Entering the hub fades in (about 183 ticks) before the clock starts; the
  // two dumps fall between 7 and 23 o'clock.
  const Script_run run = run_hub("wait 400\ndump a\nwait 105\ndump b\ndump stop\n");
  ASSERT_EQ(run.dumps.size(), 2u);
  const int passed = number(run.dumps[1], hour_f) - number(run.dumps[0], hour_f);
  EXPECT_GE(passed, 4); // one hour per 21 ticks or more
  EXPECT_LE(passed, 5);
}

TEST_F(Hub, AStoppedClockNeverMoves) {
  hour_length = 0;
  const Script_run run = run_hub("wait 20000\ndump a\ndump stop\n");
  EXPECT_EQ(number(run.dumps[0], hour_f), 9);
  EXPECT_EQ(number(run.dumps[0], day_f), 1);
}

const char* const month_names[12] = {"Januar",    "Februar", "Maerz",    "April",
                                     "Mai",       "Juni",    "Juli",     "August",
                                     "September", "Oktober", "November", "Dezember"};

struct Midnight_case {
  int day, month, year;
  const char* weekday;
  int next_day, next_month;
  const char* next_month_name;
  const char* next_weekday;
  int next_year;
};

TEST_F(Hub, MidnightTurnsTheCalendar) {
  const Midnight_case cases[] = {
      {31, 1, 1995, "Sonntag", 1, 2, "Februar", "Montag", 1995},
      {28, 2, 1996, "Mittwoch", 1, 3, "Maerz", "Donnerstag", 1996}, // February always has 28 days
      {30, 4, 1995, "Freitag", 1, 5, "Mai", "Samstag", 1995},
      {30, 3, 1995, "Dienstag", 31, 3, "Maerz", "Mittwoch", 1995},
      {31, 12, 1997, "Samstag", 1, 1, "Januar", "Sonntag", 1998},
      {5, 6, 1995, "Feiertag", 6, 6, "Juni", "Feiertag", 1995}, // an unknown weekday never advances
  };
  for (const Midnight_case& c : cases) {
    prepare_machine();
    day = c.day;
    month = c.month;
    year = c.year;
    std::strcpy(weekday_name, c.weekday);
    std::strcpy(month_name, month_names[c.month - 1]);
    hour = 23;
    hour_length = 500; // midnight comes after 501 ticks, 7 o'clock lasts 500 more
    const Script_run run = run_hub("wait 800\ndump a\ndump stop\n");
    const Fields& f = run.dumps.at(0);
    EXPECT_EQ(number(f, day_f), c.next_day) << c.day << "." << c.month;
    EXPECT_EQ(number(f, month_f), c.next_month);
    EXPECT_EQ(f[month_name_f], c.next_month_name);
    EXPECT_EQ(f[weekday_f], c.next_weekday);
    EXPECT_EQ(number(f, year_f), c.next_year);
    EXPECT_EQ(number(f, hour_f), 7); // hours 1 to 6 are skipped
  }
}

TEST_F(Hub, MonthlyUpdateRaisesTheRateAndBooksAnInstalment) {
  day = 31;
  month = 1;
  hour = 23;
  loan_months = 2;
  loan_instalment = 700;
  hour_length = 500;
  const Script_run run = run_hub("wait 800\ndump a\ndump stop\n");
  const Fields& f = run.dumps.at(0);
  EXPECT_EQ(number(f, interest_f), 13);          // 12 - 1 + 0..2, then at least 13
  EXPECT_EQ(number(f, cash), 20000 - 250 - 700); // the midnight's show costs, the instalment
  EXPECT_EQ(number(f, loan_months_f), 1);
  EXPECT_EQ(number(f, instalment_f), 700);
}

TEST(Calendar, LastInstalmentClearsTheLoan) {
  interest_rate = 30;
  loan_months = 1;
  loan_instalment = 250;
  money = 1000;
  monthly_update();
  EXPECT_EQ(money, 750);
  EXPECT_EQ(loan_months, 0);
  EXPECT_EQ(loan_instalment, 0);
  EXPECT_EQ(interest_rate, 22); // at most 22
}

// Values at the ends of 32 bits (a loaded slot, a long game) stay within them
// at the month's end: the rate is brought back to 13..22, the cash stops at
// its limit, no sum wraps.
TEST(Calendar, MonthlyUpdateStaysWithinThirtyTwoBits) {
  const struct {
    int32_t rate, money, instalment;
    int32_t rate_after, money_after;
  } cases[] = {
      {INT32_MIN, 1000, 0, 13, 1000},
      {INT32_MAX, 1000, 0, 22, 1000},
      {15, INT32_MIN + 5, 100, -1, INT32_MIN},
      {15, INT32_MIN, INT32_MAX, -1, INT32_MIN},
  };
  for (const auto& c : cases) {
    interest_rate = c.rate;
    money = c.money;
    loan_instalment = c.instalment;
    loan_months = c.instalment > 0 ? 5 : 0;
    monthly_update();
    if (c.rate_after > 0)
      EXPECT_EQ(interest_rate, c.rate_after) << c.rate;
    else
      EXPECT_TRUE(interest_rate >= 14 && interest_rate <= 16) << interest_rate;
    EXPECT_EQ(money, c.money_after) << c.money << " - " << c.instalment;
  }
}

// Fees that add up beyond 32 bits plan the most there is, not a wrapped sum.
TEST_F(Hub, PlannedCostsBeyondThirtyTwoBitsAreTheMostThereIs) {
  for (int row = crew_director; row <= crew_camera; ++row)
    write_cell(crew_table.at(row, crew_fee), INT32_MAX);
  write_cell(crew_table.at(crew_effects_firm, crew_fee), INT32_MAX);
  write_cell(crew_table.at(crew_effects_share, crew_name), INT32_MAX);
  compute_planned_costs();
  EXPECT_EQ(planned_costs, INT32_MAX);
}

struct Speed_case {
  int x;
  int32_t length;
  int mark_x; // -1: no mark
};

TEST_F(Hub, SpeedSelectorRangesAndMarks) {
  const Speed_case cases[] = {{151, 0, 162},   {161, 0, 162},   {162, 500, 173}, {173, 500, 173},
                              {174, 200, 184}, {184, 200, 184}, {185, 100, 194}, {194, 100, 194},
                              {195, 50, 205},  {205, 50, 205},  {206, 20, 216},  {229, 20, 216}};
  for (const Speed_case& c : cases) {
    prepare_machine();
    hour_length = 333; // no mark for a value outside the table
    const Script_run run =
        run_hub("wait 300\nclick " + std::to_string(c.x) + " 205\nwait 20\ndump a\ndump stop\n");
    EXPECT_EQ(number(run.dumps.at(0), length_f), c.length) << c.x;
    for (int x = 162; x <= 218; ++x) {
      const bool marked = x >= c.mark_x && x <= c.mark_x + 2;
      EXPECT_EQ(page1.pixels[205 * 640 + x], marked ? 6 : 0) << "x " << c.x << " pixel " << x;
    }
  }
}

// Each label of the speed selector (the pause's bars, the digits 1 to 5)
// stands over the columns that choose its step: a click in the middle of the
// label's ink in the hub picture chooses it.
TEST_F(Hub, EachSpeedLabelChoosesItsStep) {
  ASSERT_EQ(load_pcx_page("CENTER01.PCX"), 1);
  const Zone& zone = hub_zones[hub_speed];
  const auto ink = [](int x, int y) { return draw_page->pixels[y * 640 + x] == wood_ramp; };
  struct Label {
    int left, right, top = 480, bottom = -1;
  };
  std::vector<Label> labels;
  for (int x = zone.left + 1; x < zone.right; ++x) {
    for (int y = zone.top + 1; y < speed_rail_y - 1; ++y) {
      if (!ink(x, y))
        continue;
      if (labels.empty() || x > labels.back().right + 3) // the pause's bars stand 2 apart
        labels.push_back(Label{x, x});
      Label& l = labels.back();
      l.right = x;
      l.top = std::min(l.top, y);
      l.bottom = std::max(l.bottom, y);
    }
  }
  ASSERT_EQ(labels.size(), size_t(speed_step_count));
  for (int i = 0; i < speed_step_count; ++i) {
    const Label& l = labels[size_t(i)];
    const int x = (l.left + l.right) / 2, y = (l.top + l.bottom + 1) / 2;
    prepare_machine();
    hour_length = 333;
    const Script_run run = run_hub("wait 300\nclick " + std::to_string(x) + " " +
                                   std::to_string(y) + "\nwait 20\ndump a\ndump stop\n");
    EXPECT_EQ(number(run.dumps.at(0), length_f), speed_steps[i].hour_length)
        << "label " << i << " at " << x << ", " << y;
  }
}

TEST_F(Hub, StatusBarShowsPointsAsTheyWillCount) {
  points = 7;
  difficulty = difficulty_hard;
  write_cell(crew_table.at(crew_director, crew_name), "Regisseur");
  write_cell(crew_table.at(crew_director, crew_fee), "1000");
  hour_length = 0;
  run_hub("wait 300\ndump stop\n");
  EXPECT_EQ(planned_costs, 1000 * 50 + 450000);
  // "14" ends at x 298 in font 1: two characters of 7 pixels.
  bool ink_in_points_box = false;
  for (int y = 31; y <= 43; ++y)
    for (int x = 284; x <= 298; ++x)
      ink_in_points_box |= page1.pixels[y * 640 + x] == 1;
  EXPECT_TRUE(ink_in_points_box);
  write_cell(studio_table.at(studio_days_left), "3"); // shooting: nothing planned any more
  compute_planned_costs();
  EXPECT_EQ(planned_costs, 0);
}

// The pixels the end screen's first two lines must show in their text colour.
void expect_end_lines(const std::vector<uint8_t>& shown, const char* first, const char* second) {
  static uint8_t scratch[640 * 480];
  uint8_t palette[768] = {};
  Page expected{};
  expected.pixels = scratch;
  expected.palette = palette;
  Page* saved_draw = draw_page;
  Page* saved_shown = shown_page;
  draw_page = &expected;
  shown_page = nullptr;
  std::memset(scratch, 0, sizeof scratch);
  select_font(0);
  draw_text_centred_outline(first, 70, 0, 8, 320);
  draw_text_centred_outline(second, 92, 0, 8, 320);
  draw_page = saved_draw;
  shown_page = saved_shown;
  int checked = 0;
  for (int i = 40 * 640; i < 100 * 640; ++i) {
    if (scratch[i] != 8)
      continue;
    ++checked;
    ASSERT_EQ(shown[i], 8) << first << " at " << i % 640 << "," << i / 640;
  }
  EXPECT_GT(checked, 100);
}

struct End_case {
  int year;
  int32_t money;
  const char* first;
  const char* second;
};

TEST_F(Hub, AutomaticEndsAtMidnight) {
  const End_case cases[] = {
      {2005, 20000, "CONGRATULATION !!! SIE HABEN", "VOLLE 10 JAHRE DURCHGEHALTEN"},
      {1999, -100000001, "PLEITE !!!  Tja, da haben Sie", "sich zu sehr in Unkosten gestürzt"_dos},
      {1999, 1000000001, "WAHNSINN !!!  Ihr PC kann Ihre",
       "riesige Geldmenge nicht mehr zählen"_dos},
      {2005, -200000000, "CONGRATULATION !!! SIE HABEN", "VOLLE 10 JAHRE DURCHGEHALTEN"},
  };
  for (const End_case& c : cases) {
    prepare_machine();
    year = c.year;
    money = c.money;
    hour = 23;
    hour_length = 20;
    const Script_run run = run_hub("wait 700\ndump screen\nclick 320 240\nwait 200\n");
    EXPECT_EQ(game_over, 1) << c.first;
    ASSERT_EQ(run.page2_at_dump.size(), 1u);
    expect_end_lines(run.page2_at_dump[0], c.first, c.second);
  }
}

TEST_F(Hub, NoEndBeforeMidnightOrWithinLimits) {
  money = -100000000; // exactly the limit: not yet bankrupt
  hour = 23;
  hour_length = 500;
  const Script_run run = run_hub("wait 800\ndump a\ndump stop\n");
  EXPECT_EQ(number(run.dumps.at(0), day_f), 2);
}

} // namespace

namespace {

TEST_F(Hub, TenYearsEndWritesTheHighScoreWhenTheScoreBeatsAnEntry) {
  const std::string dir = make_temp_dir("save");
  copy_text(save_path, sizeof save_path, dir.c_str());
  copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  write_cell(highscore_table.at(first_highscore_row, highscore_name), "Alte Meister");
  write_cell(highscore_table.at(first_highscore_row, highscore_points), 40);
  year = 2004;
  month = 12;
  day = 31;
  copy_text(month_name, sizeof month_name, "Dezember");
  hour = 23;
  hour_length = 20;
  points = 41;
  // 1 January 2005 begins after one hour; the game ends at the midnight after it.
  run_hub("wait 1500\nclick 320 240\nwait 200\n");
  EXPECT_EQ(game_over, 1);
  EXPECT_EQ(year, 2005);
  EXPECT_EQ(read_host_file(dir + "HISCORE.DAT").substr(0, 33), "Filmwerk Nord,41,Alte Meister,40,");
}

} // namespace
