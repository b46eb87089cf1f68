// A production from the player's side, under headless scripts: the offer at 10 o'clock
// through the program itself, and a film prepared and started in the studio from a saved
// game with a script and a contracted crew.
#include <string>
#include <vector>

#include "page_shows.h"
#include "production/composer_layout.h"
#include "production/viewer_layout.h"
#include "studio_fixture.h"

namespace {

// Field numbers of a dump: the money and the hour.
constexpr int money_field = 1, hour_field = 3;

TEST(Production_game, AnOfferComesAtTenOClockAndBuyingItMakesTheProject) {
  const std::string dir = make_temp_dir("offer");
  prepare_machine();
  hour = 9;
  hour_length = 20;
  money = 3000000;
  ASSERT_TRUE(dump_game_state_file((dir + "rich.sav").c_str()));
  // The midnights in between show the daily statistics and, on Wednesdays, the charts.
  const std::string script = "on-picture TAG_STAT.PCX click 600 460\n"
                             "on-picture CHARTS.PCX click 600 460\n" +
                             hub_opening(dir) + "load " + dir + "rich.sav\n" +
                             "wait-picture DREHBUCH.PCX 200000\nwait 300\ndump offer.sav\n"
                             "snapshot offer.png\nclick 60 420\nwait 400\ndump bought.sav\n";
  ASSERT_EQ(run_game(dir, script), 0) << read_host_file(dir + "stderr");
  const std::vector<std::string> offer = fields_of(read_host_file(dir + "offer.sav"));
  const std::vector<std::string> bought = fields_of(read_host_file(dir + "bought.sav"));
  ASSERT_EQ(offer.size(), bought.size());
  EXPECT_EQ(offer.at(hour_field), "10");
  // A novel of the catalogue is now the studio's project, paid for.
  prepare_machine();
  ASSERT_TRUE(load_game_file((dir + "bought.sav").c_str()));
  const Novel* novel = nullptr;
  for (const Novel& n : novels)
    if (text_equal(n.title, production_table.at(production_title)))
      novel = &n;
  ASSERT_NE(novel, nullptr) << production_table.at(production_title);
  EXPECT_STREQ(production_table.at(production_genre), novel->genre);
  EXPECT_STREQ(project_table.at(project_author), novel->author);
  EXPECT_STREQ(project_table.at(project_plot), novel->plot);
  EXPECT_GT(cell_number(project_table.at(project_price)), 0);
  EXPECT_EQ(money, std::stoi(offer.at(money_field)) - cell_number(project_table.at(project_price)));
  EXPECT_FALSE(read_host_file(dir + "offer.png").empty());
}

class Production_in_studio : public Studio {
protected:
  // A saved game: a studio with money, a contracted crew, and the given script author.
  std::string prepared_slot(const char* author) {
    const std::string dir = make_temp_dir("slot");
    prepare_production();
    write_cell(production_table.at(production_title), "");
    write_cell(production_table.at(production_genre), "");
    write_cell(production_table.at(production_epoch), "");
    write_cell(project_table.at(project_author), author);
    if (author[0] == 0) {
      write_cell(project_table.at(project_plot), "");
      write_cell(project_table.at(project_price), "");
    }
    write_cell(crew_table.at(crew_producer, crew_name), "Bruno Brügmeier"_dos);
    write_cell(crew_table.at(crew_producer, crew_fee), 3000);
    write_cell(crew_table.at(crew_lead + 1, crew_name), "Marco Bodhorst");
    write_cell(crew_table.at(crew_lead + 1, crew_fee), 1800);
    EXPECT_TRUE(dump_game_state_file((dir + "crew.sav").c_str()));
    prepare_machine();
    return dir + "crew.sav";
  }
  // The studio opened on the loaded game, as the town map opens it.
  Script_run play(const std::string& slot, const std::string& script) {
    reset_input();
    return run_under_script("wait 300\n" + script + "wait 40\nclick 320 460 right\n", [&] {
      load_game_file(slot.c_str());
      studio_screen();
    });
  }
};

// The value each bar is set to.
int planned_value(int row) {
  return 2 + row % 5;
}

// Title, genre, epoch and bars set, a location and a set chosen and viewed.
std::string prepare_film(const std::string& shots) {
  std::string s = click(studio_title) + "type Die Wolkenstadt\nkey ENTER\nwait 20\n";
  for (int i = 0; i < 5; ++i)
    s += click(studio_genre); // Drama
  for (int i = 0; i < 7; ++i)
    s += click(studio_epoch); // Gegenwart
  for (int row = 0; row < attribute_count; ++row)
    s += click_at(bar_zero_left + unit_pitch * planned_value(row) + 1,
                  bar_top + bar_pitch * row + 3);
  s += click(studio_location) + click(studio_location) + click(studio_set) + click(studio_set) +
       click(studio_set) + "snapshot " + shots + "studio.png\n";
  const Zone& set_arrow = viewer_zones[viewer_set_arrow];
  const Zone& location_arrow = viewer_zones[viewer_location_arrow];
  s += click(studio_viewer) + "wait 300\nsnapshot " + shots + "viewer.png\n" +
       click_at(set_arrow.left + 10, set_arrow.top + 10) +
       click_at(location_arrow.left + 10, location_arrow.top + 10) + "snapshot " + shots +
       "viewer_location.png\nclick 320 240 right\nwait 400\n";
  s += click(studio_costs) + "snapshot " + shots + "costs.png\nclick 320 240\nwait 40\n";
  s += click(studio_crew) + "snapshot " + shots + "crew.png\nclick 320 240\nwait 40\n";
  return s;
}

// The start: the shoot begins, the lock notice follows, and the studio shows the days.
std::string start(const std::string& shots) {
  return click(studio_start) + "snapshot " + shots + "started.png\nclick 320 240\nwait 60\n" +
         "dump started\nsnapshot " + shots + "shooting.png\n";
}

void expect_started(const Script_run& run, int32_t money_before) {
  EXPECT_STREQ(production_table.at(production_title), "Die Wolkenstadt");
  EXPECT_STREQ(production_table.at(production_genre), "Drama");
  EXPECT_STREQ(production_table.at(production_epoch), "Gegenwart");
  EXPECT_STREQ(production_table.at(production_location), location_catalogue[2].name);
  EXPECT_STREQ(production_table.at(production_set), set_catalogue[4].name); // stepped in the viewer
  // The rating fixed the days of the shoot and paid location and set.
  const int32_t days = cell_number(studio_table.at(studio_days_planned));
  EXPECT_GE(days, 50);
  EXPECT_EQ(cell_number(studio_table.at(studio_days_left)), days);
  EXPECT_EQ(cell_number(studio_table.at(studio_days_total)), days);
  const int32_t rating = cell_number(production_table.at(production_rating));
  EXPECT_GE(rating, 0);
  EXPECT_LE(rating, 100);
  EXPECT_EQ(money, money_before - location_catalogue[2].price - set_catalogue[4].price);
  EXPECT_EQ(planned_costs, 0);
  // The rating lowers the attributes to what the crew can deliver, never above the plan.
  for (int row = 0; row < attribute_count; ++row)
    EXPECT_LE(cell_number(production_table.at(production_attributes + row)), planned_value(row));
  const std::string text = std::to_string(days);
  ASSERT_EQ(run.page2_at_dump.size(), 1u);
  EXPECT_TRUE(page_shows_text(run.page2_at_dump[0], text.c_str(), 1, days_centre,
                              days_planned_baseline, 1, Align::centre));
}

TEST_F(Production_in_studio, ABoughtScriptAndACrewBecomeAShoot) {
  const std::string slot = prepared_slot("H.Voss");
  const std::string shots = make_temp_dir("shots");
  const Script_run run =
      play(slot, prepare_film(shots) + click(studio_script) + "snapshot " + shots +
                     "plot.png\nclick 320 240\nwait 40\n" + start(shots));
  expect_started(run, 5000000);
  EXPECT_FALSE(read_host_file(shots + "viewer.png").empty());
}

TEST_F(Production_in_studio, AComposedScriptAndACrewBecomeAShoot) {
  const std::string slot = prepared_slot("");
  const std::string shots = make_temp_dir("shots");
  // Without a script the start asks for one; the composer writes it.
  std::string compose = click(studio_start) + "click 320 240\nwait 60\n" + click(studio_script);
  for (int column = 1; column <= composer_column_count; ++column)
    compose +=
        click_at(column_left(column) + 20, first_word_baseline - 5 + word_line_step * column);
  compose += "snapshot " + shots + "composer.png\nclick 320 240 right\nwait 60\n";
  const Script_run run = play(slot, prepare_film(shots) + compose + start(shots));
  EXPECT_STREQ(project_table.at(project_author), own_script_author);
  EXPECT_STREQ(project_table.at(project_price), "");
  expect_started(run, 5000000);
}

} // namespace
