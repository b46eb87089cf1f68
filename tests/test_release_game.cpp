// A film from its last shooting day to the charts, through the hub under a headless
// script: the cost statement at midnight, the premiere on Friday at 18 o'clock, the
// film programmed from the archive into a hall, and the Wednesday charts.
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "boxoffice/hall_view_layout.h"
#include "core/hub_layout.h"
#include "office/archive_layout.h"
#include "page_shows.h"
#include "production/cost_statement_layout.h"
#include "production/premiere_layout.h"
#include "studio_fixture.h"

namespace {

// A saved game: Thursday 23 o'clock, the shoot of "Der lange Winter" on its last day.
std::string last_day_slot() {
  prepare_shoot(30, 29);
  write_cell(studio_table.at(studio_days_planned), 30);
  write_cell(production_table.at(production_rating), 72);
  // A profile the review says little about: it fits one page.
  const int attributes[attribute_count] = {4, 4, 4, 3, 3, 3, 2, 3, 4, 4};
  for (int a = 0; a < attribute_count; ++a)
    write_cell(production_table.at(production_attributes + a), attributes[a]);
  write_cell(production_table.at(production_set), set_catalogue[4].name);
  write_cell(production_table.at(production_set_price), set_catalogue[4].price);
  write_cell(production_table.at(production_set_picture), set_catalogue[4].picture);
  write_cell(production_table.at(production_location_picture), location_catalogue[2].picture);
  write_cell(crew_table.at(crew_music, crew_name), "Tonwerk Sahl");
  write_cell(crew_table.at(crew_music, crew_fee), 65000);
  copy_text(weekday_name, sizeof weekday_name, "Donnerstag");
  day = 11;
  month = 5;
  copy_text(month_name, sizeof month_name, "Mai");
  hour = 23;
  hour_length = 0;
  const std::string slot = make_temp_dir("slot") + "SD1.SAV";
  EXPECT_EQ(dump_game_state_file(slot.c_str()), 1);
  return slot;
}

std::string archive_click(int zone) {
  return click_in(archive_zones.zones[zone]) + "wait 20\n";
}

using Release_game = Machine_test;

TEST_F(Release_game, FromTheLastShootingDayToTheCharts) {
  const std::string slot = last_day_slot();
  const std::string shots = make_temp_dir("shots");
  prepare_machine(); // a fresh game, which then loads the saved one
  const std::string script =
      "on-picture TAG_STAT.PCX click 600 460\n"
      "wait 5\nload " +
      slot + "\nwait 300\n" +
      // the fastest clock: midnight, the statistics, then the cost statement
      "click 210 205\nwait-picture CHART00.PCX 20000\nwait 300\nsnapshot " + shots +
      "statement.png\ndump statement\nclick 320 240\nwait 150\n" +
      // the slowest clock to Friday at 18 o'clock: the premiere
      "click 165 205\nwait-picture SAAL01.PCX 40000\nwait 300\nsnapshot " + shots +
      "premiere.png\ndump premiere\n" +
      // a click ends the review (one page), the clock is stopped at once, and the film
      // goes into hall 1 for three weeks
      "click 320 240\nwait 400\nclick 155 205\nwait 40\n" + click_in(hub_zones[hub_archive]) +
      "wait 250\nexpect-picture ARCHIV01.PCX\n" + archive_click(archive_programme) + "click 182 " +
      std::to_string(list_line_baseline(0) - 4) + "\nwait 20\n" + archive_click(archive_put_in) +
      archive_click(archive_more) + archive_click(archive_more) + "snapshot " + shots +
      "archive.png\nclick 600 470 right\nwait 500\ndump programmed\n" +
      // on to Wednesday night's charts
      "click 210 205\nwait-picture CHARTS.PCX 40000\nwait 300\nsnapshot " + shots +
      "charts.png\ndump charts\nclick 320 240\nwait 300\ndump stop\n";
  const Script_run run = run_under_script(script, [] { hub_loop(); });
  ASSERT_EQ(run.dumps.size(), 4u);

  // The statement at midnight, with the film's title and 30 days.
  EXPECT_TRUE(page_shows_text(run.page2_at_dump[0], "Der lange Winter", 0, statement_centre,
                              statement_heading_baselines[1], 8, Align::centre));
  EXPECT_TRUE(page_shows_text(run.page2_at_dump[0], "sind nach 30 Tagen abgeschlossen !", 0,
                              statement_centre, statement_heading_baselines[2], 1, Align::centre));
  // The premiere: the set on the cinema screen and the review beneath.
  expect_picture_at(run.page2_at_dump[1], set_catalogue[4].picture, set_picture_x,
                    cinema_screen.y1);
  EXPECT_TRUE(page_shows_text(run.page2_at_dump[1], "Mit diesem Werk aus dem Drama-Genre hat ", 1,
                              review_x, review_first_baseline, 1));
  // The film is the studio's first, in the archive as its own with five stars, in hall 1,
  // and in its second week after Wednesday's charts with visitors counted and a place.
  EXPECT_EQ(current_film, 1);
  EXPECT_EQ(cell_text(archive_table, 1, archive_title), "Der lange Winter");
  EXPECT_EQ(cell_text(archive_table, 1, archive_own), "x");
  EXPECT_EQ(cell_text(film_table, 1, film_stars), "5");
  EXPECT_EQ(cell_text(cinema_table, 1, cinema_title), "Der lange Winter");
  EXPECT_EQ(cell_text(film_table, 1, film_premiere_status), "2");
  EXPECT_GT(cell_value(film_table, 1, film_week_visitors), 0);
  EXPECT_GT(cell_value(film_table, 1, film_total_visitors), 0);
  EXPECT_GE(cell_value(film_table, 1, film_chart_place), 1); // among the week's ten
  EXPECT_EQ(day, 18);
  EXPECT_STREQ(weekday_name, "Donnerstag");
  EXPECT_FALSE(read_host_file(shots + "charts.png").empty());
}

} // namespace
