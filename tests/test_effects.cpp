// The effects studios: the firms, the tests of the percent against the free
// money, the contract, and the screen under headless scripts.
#include <string>
#include <vector>

#include "support.h"
#include "town/effects_layout.h"
#include "town/town.h"
#include "town_fixtures.h"

namespace {

const Effects_firm& firm_named(const char* name) {
  const int i = effects_firm_index(name);
  EXPECT_GE(i, 0) << name;
  return effects_firms[i < 0 ? 0 : i];
}

class Effects : public Machine_test {};

TEST_F(Effects, NineFirmsWithTheirFees) {
  const struct {
    const char* name;
    int32_t fee;
  } firms[] = {{"Dextrovision", 32000},    {"Morvelli SFX", 54000},  {"Magic Lights", 180000},
               {"Dream Answers", 72000},   {"Apache Tricks", 95000}, {"Kong Production", 14500},
               {"Wild World SFX", 120000}, {"Quenbrook", 60000},     {"Effect-Group", 18000}};
  for (int i = 0; i < effects_firm_count; ++i) {
    EXPECT_STREQ(effects_firms[i].name, firms[i].name);
    EXPECT_EQ(effects_firms[i].fee, firms[i].fee);
    EXPECT_EQ(effects_firm_index(firms[i].name), i);
  }
  EXPECT_EQ(effects_firm_index("Magic"), -1);
  EXPECT_EQ(effects_firm_index(""), -1);
}

// One percent more must cost strictly less than the free money; a percent
// whose total equals the free money stays, a larger one comes down until it fits.
TEST_F(Effects, ThePlusTestIsStrictAndTheLoweringTestIsNot) {
  const struct {
    int32_t money;
    bool director; // 450,000 DM and 50 days of 1,000 DM planned besides
    int32_t fee;
    int percent;
    int can_rise; // to percent + 1
    int kept;     // the percent the lowering leaves
  } cases[] = {
      {100000, false, 10000, 8, 1, 8},    {100000, false, 10000, 9, 0, 9},
      {100000, false, 10000, 10, 0, 10},  {100000, false, 10000, 11, 0, 10},
      {99999, false, 10000, 10, 0, 9},    {100000, false, 10000, 0, 1, 0},
      {1000001, false, 10000, 99, 1, 99}, {2000000, false, 10000, 100, 0, 100},
      {600000, true, 10000, 9, 0, 9},     {600001, true, 10000, 9, 1, 9},
      {600000, true, 10000, 10, 0, 10},   {590000, true, 10000, 10, 0, 9},
      {400000, true, 10000, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + (c.director ? " with a director, " : ", ") +
                 std::to_string(c.percent) + " %");
    prepare_machine();
    money = c.money;
    if (c.director) {
      write_cell(crew_table.at(crew_director, crew_name), "Regina Rost");
      write_cell(crew_table.at(crew_director, crew_fee), 1000);
    }
    EXPECT_EQ(effects_percent_can_rise(c.fee, c.percent), c.can_rise);
    EXPECT_EQ(affordable_effects_percent(c.fee, c.percent), c.kept);
  }
}

// The contract being replaced is not counted against its own replacement: a
// studio that can just afford its contract keeps its percent on the next visit.
TEST_F(Effects, ThePresentContractDoesNotCountAgainstItself) {
  money = 320000;
  ASSERT_EQ(sign_effects_contract(firm_named("Dextrovision"), 10), 1);
  EXPECT_EQ(planned_costs, 320000);
  EXPECT_EQ(effects_free_money(), 320000);
  EXPECT_EQ(affordable_effects_percent(32000, 10), 10);
  EXPECT_EQ(affordable_effects_percent(54000, 10), 5); // another firm in its place
}

TEST_F(Effects, AHundredPercentOfMagicLightsCostsEighteenMillion) {
  money = 20000000;
  ASSERT_EQ(sign_effects_contract(firm_named("Magic Lights"), 100), 1);
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_name), "Magic Lights");
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_fee), "180000");
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "100");
  EXPECT_EQ(planned_costs, 18000000);
}

TEST_F(Effects, NoContractForNothingOrWhileAShootRuns) {
  money = 20000000;
  EXPECT_EQ(sign_effects_contract(firm_named("Quenbrook"), 0), 0);
  write_cell(studio_table.at(studio_days_left), 3);
  EXPECT_EQ(sign_effects_contract(firm_named("Quenbrook"), 10), 0);
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_name), "");
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_fee), "");
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "");
}

// --- the screen ---

const std::string at_the_board = "wait 200\n"; // the workshop fades in

std::string click_zone(int zone) {
  return "click " + centre_of(effects_zones.zones[zone]) + "\nwait 30\n";
}

std::string click_firm(const char* name) {
  return click_zone(effects_firm_first + effects_firm_index(name));
}

std::string times(int n, const std::string& step) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += step;
  return s;
}

// The panel shows the firm's name, the percent and the fee line.
bool panel_shows(const Look& look, const char* name, int percent, const std::string& fee_line) {
  return shows_text_centred(look.page2, name, 1, effects_text_centre, effects_name_baseline, 1) &&
         shows_text_centred(look.page2, std::to_string(percent).c_str(), 2, effects_percent_centre,
                            effects_percent_baseline, 1) &&
         shows_text_centred(look.page2, fee_line.c_str(), 1, effects_text_centre,
                            effects_fee_baseline, 1);
}

TEST_F(Effects, AFirmIsChosenItsPercentSetAndTheContractSigned) {
  money = 20000000;
  const std::vector<Look> seen = run_screen(
      at_the_board + click_firm("Magic Lights") + times(3, click_zone(effects_plus)) +
          click_zone(effects_minus) + "dump set\n" + click_zone(effects_sign) + "dump signed\n",
      effects_screen);
  ASSERT_EQ(seen.size(), 1u); // signing leaves the studios
  EXPECT_TRUE(panel_shows(seen[0], "Magic Lights", 2, "180000/360000"));
  for (const char* line : {"Jurasso Park", "Die Maske", "Perfekte Computer", "Animationen"})
    EXPECT_TRUE(shows_text_centred(seen[0].page2, line, 1, effects_text_centre,
                                   line[0] == 'J'   ? effects_film_baselines[0]
                                   : line[0] == 'D' ? effects_film_baselines[1]
                                   : line[0] == 'P' ? effects_field_baselines[0]
                                                    : effects_field_baselines[1],
                                   1))
        << line;
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_name), "Magic Lights");
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_fee), "180000");
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "2");
  EXPECT_EQ(planned_costs, 360000);
}

// The plus button stops below the free money; a sign button at 0 % does nothing.
TEST_F(Effects, ThePlusButtonStopsShortOfTheFreeMoneyAndZeroIsNotSigned) {
  money = 3 * 18000;
  const std::vector<Look> seen = run_screen(
      at_the_board + click_firm("Effect-Group") + click_zone(effects_sign) + "dump unsigned\n" +
          times(5, click_zone(effects_plus)) + "dump most\n" + click_zone(effects_sign),
      effects_screen);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(panel_shows(seen[0], "Effect-Group", 0, "18000/0"));
  EXPECT_TRUE(panel_shows(seen[1], "Effect-Group", 2, "18000/36000"));
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "2");
}

// Choosing a dearer firm lowers the percent to what the free money allows.
TEST_F(Effects, ADearerFirmLowersThePercent) {
  money = 100000;
  const std::vector<Look> seen =
      run_screen(at_the_board + click_firm("Kong Production") + times(6, click_zone(effects_plus)) +
                     click_firm("Dextrovision") + "dump dearer\nclick 320 400 right\n",
                 effects_screen);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(panel_shows(seen[0], "Dextrovision", 3, "32000/96000"));
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_name), ""); // a right click signs nothing
}

// A contract the studio can just afford is shown as it is and stays so.
TEST_F(Effects, TheContractIsShownOnEntryAndKeptWhenJustAffordable) {
  money = 640000;
  sign_effects_contract(firm_named("Dextrovision"), 20);
  const std::vector<Look> seen = run_screen(
      at_the_board + "dump entry\nclick 500 400\nwait 30\ndump clicked\n" + "click 320 400 right\n",
      effects_screen);
  ASSERT_EQ(seen.size(), 2u);
  for (const Look& look : seen)
    EXPECT_TRUE(panel_shows(look, "Dextrovision", 20, "32000/640000")) << look.name;
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "20");
}

// While a shoot runs the contract is shown without its buttons, and the first
// click leaves.
TEST_F(Effects, DuringAShootTheContractIsOnlyLookedAt) {
  money = 20000000;
  sign_effects_contract(firm_named("Wild World SFX"), 12);
  write_cell(studio_table.at(studio_days_left), 30);
  const std::vector<Look> seen = run_screen(
      at_the_board + "dump shown\n" + click_zone(effects_plus) + "dump after\n", effects_screen);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(panel_shows(seen[0], "Wild World SFX", 12, "120000/1440000"));
  const int panel =
      seen[0].page2[size_t(effects_panel_colour_probe.y * 640 + effects_panel_colour_probe.x)];
  for (const Box& b : {effects_hidden_plus, effects_hidden_minus, effects_hidden_sign})
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x)
        ASSERT_EQ(seen[0].page2[size_t(y * 640 + x)], panel) << x << "," << y;
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "12");
}

} // namespace
