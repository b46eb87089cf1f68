// The town map: each building opens its screen, a miss waits and redraws the
// status line, a right click leaves; and the hub's way there and back.
#include <string>

#include "core/hub_layout.h"
#include "support.h"
#include "town/bank_layout.h"
#include "town/town.h"
#include "town/town_map_layout.h"
#include "town_fixtures.h"

namespace {

const std::string in_town = "wait 400\n"; // the town fades in

std::string click(const Zone& zone, const char* extra = "") {
  return "click " + centre_of(zone) + extra + "\n";
}

class Town_map : public Game_folders_test {};

TEST_F(Town_map, EachBuildingOpensItsScreenAndTheTownComesBack) {
  const struct {
    Town_zone zone;
    const char* picture; // the building's screen
  } buildings[] = {
      {town_agent, "AGENT01.PCX"}, {town_rental, "VERLEIH2.PCX"},   {town_bank, "BANK01.PCX"},
      {town_effects, "FX01.PCX"},  {town_costumes, "REQUIME2.PCX"}, {town_studio, "STUDIMEN.PCX"},
  };
  for (const auto& b : buildings) {
    SCOPED_TRACE(b.picture);
    afresh();
    const std::vector<Look> seen =
        run_screen(in_town + click(town_zones[b.zone]) + "wait 600\ndump inside\n" +
                       "click 320 240 right\nwait 400\ndump back\n" + click(town_zones[town_back]),
                   town_map);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].picture, b.picture);
    EXPECT_TRUE(seen[0].page2_shown);
    EXPECT_FALSE(seen[1].page2_shown); // the town's own page again, not reloaded
    EXPECT_EQ(seen[1].picture, b.picture);
  }
}

// After a click that hits nothing, the town waits 30 ticks (a click then is
// lost) and draws the status line again.
TEST_F(Town_map, AMissWaitsAndRedrawsTheStatusLine) {
  const std::vector<Look> seen = run_screen(
      in_town + "dump before\ndump cash=777\nclick 600 100\n" + click(town_zones[town_bank]) +
          "wait 30\ndump after\n" + click(town_zones[town_back]),
      town_map);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(status_shows(seen[0].page1, status_money, "20000"));
  EXPECT_TRUE(status_shows(seen[1].page1, status_money, "777"));
  EXPECT_EQ(seen[1].picture, "TOWN.PCX"); // the bank's click came during the wait
}

// A right click leaves at once, even over a building, and opens nothing.
TEST_F(Town_map, ARightClickLeaves) {
  const std::vector<Look> seen =
      run_screen(in_town + click(town_zones[town_bank], " right") + "dump left\n", town_map);
  EXPECT_TRUE(seen.empty()); // the town map had returned before the dump
  EXPECT_EQ(bank_visits, 0);
}

// The studio lot reaches the bottom edge, and no point lies in two zones:
// one click never opens two buildings.
TEST_F(Town_map, TheStudioLotReachesTheBottomEdgeAndNoZonesOverlap) {
  EXPECT_EQ(zone_at(town_zones, 193, screen_height - 1), town_studio);
  EXPECT_EQ(zone_at(town_zones, 71, 469), town_studio);
  EXPECT_EQ(zone_at(town_zones, 70, 479), -1);
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x) {
      int holding = 0;
      for (const Zone& z : town_zones)
        holding += zone_contains(z, x, y);
      ASSERT_LE(holding, 1) << x << "," << y;
    }
}

class Hub_to_town : public Town_map {};

// The right button anywhere on the hub, or the left one on its road, leads
// to the town; the way back leads home and the hub draws itself again.
TEST_F(Hub_to_town, TheHubOpensTheTownByTheRightButtonOrItsRoad) {
  for (const std::string opening : {"click 100 100 right\n", "click 316 465\n"}) {
    SCOPED_TRACE(opening);
    afresh();
    hour_length = 0;
    const std::vector<Look> seen =
        run_screen("wait 400\n" + opening + "wait 400\ndump town\n" + click(town_zones[town_back]) +
                       "wait 400\ndump home\ndump stop\n",
                   hub_loop);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].picture, "TOWN.PCX");
    EXPECT_EQ(seen[1].picture, "CENTER01.PCX");
    EXPECT_TRUE(status_shows(seen[1].page1, status_money, "20000"));
  }
}

// A loan taken at the bank on the last evening of January: the hub's next
// midnight is the first of February, whose monthly update books the first
// instalment. The slowest speed lets midnight come at once (the hour is long
// over) and the next hour only 500 ticks later.
TEST_F(Hub_to_town, TheFirstInstalmentIsBookedByTheNextMonthsUpdate) {
  day = 31;
  hour = 23;
  hour_length = 0;
  interest_rate = 13;
  show_daily_stats = 0; // the midnight passes without its screen
  const Zone& answer_1 = bank_zones[bank_answer_1];
  const Zone& answer_2 = bank_zones[bank_answer_2];
  const std::vector<Look> seen = run_screen(
      "wait 400\nclick 100 100 right\nwait 400\n" + click(town_zones[town_bank]) + "wait 500\n" +
          click(answer_1) + "wait 60\n" + click(answer_2) + "wait 60\ndump granted\n" +
          click(answer_1) + "wait 400\ndump town\n" + click(town_zones[town_back]) +
          "wait 400\nclick 168 205\nwait 100\n" + "click 100 100 right\nwait 400\ndump february\n" +
          click(town_zones[town_back]) + "wait 400\ndump stop\n",
      hub_loop);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(
      shows_text(seen[0].page2, "zu jeweils 3550 DM !", 1, dialogue_x, clerk_baselines[2], 1));
  EXPECT_TRUE(status_shows(seen[1].page1, status_money, "40000"));
  EXPECT_TRUE(status_shows(seen[1].page1, status_loan, "6x3550"));
  EXPECT_EQ(month, 2);
  EXPECT_EQ(day, 1);
  // The instalment, and at most the day's running costs of the halls besides.
  EXPECT_LE(money, 40000 - 3550);
  EXPECT_GE(money, 40000 - 3550 - 1000);
  EXPECT_EQ(loan_months, 5);
  EXPECT_EQ(loan_instalment, 3550);
  // The town's status line, drawn after the midnight.
  EXPECT_TRUE(status_shows(seen[2].page1, status_money, std::to_string(money)));
  EXPECT_TRUE(status_shows(seen[2].page1, status_loan, "5x3550"));
}

} // namespace
