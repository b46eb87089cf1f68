// The end of a shoot: the 9 o'clock incidents, and the wrap-up after the last
// shooting day with its cost statement, from the rules to the midnight that calls it.
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "film_fixtures.h"
#include "page_shows.h"
#include "platform/backend.h"
#include "production/cost_statement_layout.h"
#include "production/incident_layout.h"
#include "studio_fixture.h"

namespace {

// --- incidents ---

class Incident : public Machine_test {
protected:
  // The incident under a script that reads the message and clicks it away.
  Script_run run() {
    return run_under_script("wait 300\ndump message\nclick 320 240\nwait 40\n", [this] {
      shooting_incident();
      picture = last_picture_loaded();
    });
  }
  std::string picture; // the last picture the incident loaded
};

// A storm without a set does nothing and shows nothing; a storm can cost nothing and
// still says so.
TEST_F(Incident, AStormCostsUpToTheSetsPriceAndNothingWithoutASet) {
  prepare_shoot(40, 10);
  seed_where([] { return random(2) == 0; });
  run_under_script("wait 100\n", [this] {
    shooting_incident();
    picture = last_picture_loaded();
  });
  EXPECT_EQ(money, 5000000);
  EXPECT_EQ(picture, "");
  EXPECT_EQ(cell_number(studio_table.at(studio_days_total)), 40);

  write_cell(production_table.at(production_set_price), 1);
  seed_where([] { return random(2) == 0 && random(1) == 0; });
  const Script_run r = run();
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(picture, "HURRICAN.PCX");
  EXPECT_EQ(money, 5000000);
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[0], "Ihnen ein Schaden in Höhe von 0 DM"_dos, 0,
                              incident_text_x, incident_baseline(4), 8));
  EXPECT_EQ(cell_number(studio_table.at(studio_days_total)), 40);

  write_cell(production_table.at(production_set_price), 250000);
  const int32_t seed = seed_where([] { return random(2) == 0 && random(250000) > 0; });
  random(2);
  const int32_t damage = random(250000);
  random_seed = seed;
  run();
  EXPECT_EQ(money, 5000000 - damage);
}

// Illness and strike add 1..10 days (a draw of 0 counts 1) to the planned and the
// computed days, even past the studio's 200, and the days left follow.
TEST_F(Incident, IllnessAndStrikeDelayTheShoot) {
  const struct {
    int kind, draw, days;
    const char* picture;
    const char* last_line;
  } cases[] = {
      {1, 0, 1, "KRANK.PCX", "um 1 Tag"},
      {1, 1, 1, "KRANK.PCX", "um 1 Tag"},
      {1, 7, 7, "KRANK.PCX", "um 7 Tage"},
      {2, 10, 10, "STREIK1.PCX", "Dreharbeiten um 10 Tage"},
      {2, 0, 1, "STREIK1.PCX", "Dreharbeiten um 1 Tag"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last_line);
    prepare_machine();
    prepare_shoot(198, 30);
    write_cell(production_table.at(production_set_price), 90000);
    seed_where([&] { return random(2) == c.kind && random(10) == c.draw; });
    const Script_run r = run();
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(picture, c.picture);
    EXPECT_TRUE(page_shows_text(r.page2_at_dump[0], c.last_line, 0, incident_text_x,
                                incident_baseline(4), 8));
    const char* third = c.kind == 1 ? "dadurch verzögern sich die Dreharbeien"_dos
                                    : "beruhigen. Trotzdem verzögern sich die"_dos;
    EXPECT_TRUE(
        page_shows_text(r.page2_at_dump[0], third, 0, incident_text_x, incident_baseline(3), 8));
    EXPECT_EQ(cell_number(studio_table.at(studio_days_total)), 198 + c.days);
    EXPECT_EQ(cell_number(studio_table.at(studio_days_planned)), 60 + c.days);
    EXPECT_EQ(cell_number(studio_table.at(studio_days_left)), 198 + c.days - 30);
    EXPECT_EQ(money, 5000000);
    EXPECT_EQ(draw_page, &page2);
  }
}

// The hub asks for an incident at 9 o'clock only once two days are shot: a hundred days
// with one day shot bring none, with two days some.
TEST_F(Incident, NoneBeforeTwoShootingDays) {
  for (const int done : {1, 2}) {
    SCOPED_TRACE(done);
    prepare_machine();
    prepare_shoot(400, done);
    write_cell(studio_table.at(studio_days_left), ""); // no days counted until a delay
    hour = 8;
    hour_length = 20;
    show_daily_stats = show_weekly_charts = 0;
    run_under_script("on-picture KRANK.PCX click 320 240\non-picture STREIK1.PCX click 320 240\n"
                     "wait 40000\ndump stop\n",
                     [] { hub_loop(); });
    const int32_t added = cell_number(studio_table.at(studio_days_total)) - 400;
    if (done == 1)
      EXPECT_EQ(added, 0);
    else
      EXPECT_GT(added, 0);
  }
}

// --- the wrap-up ---

class Wrap_up : public Machine_test {
protected:
  // The last day of a shoot of 30 days: crew, costumes, location, set, music and effects.
  void SetUp() override {
    Machine_test::SetUp();
    prepare_shoot(30, 30);
    write_cell(studio_table.at(studio_days_left), 0);
    write_cell(studio_table.at(studio_days_planned), 30);
    write_cell(production_table.at(production_costume_group), "Abendmode");
    write_cell(production_table.at(production_location), "Hafen");
    write_cell(production_table.at(production_set), "Kneipe");
    write_cell(production_table.at(production_location_price), 120000);
    write_cell(production_table.at(production_set_price), 80000);
    write_cell(production_table.at(production_costume_cost), 700);
    write_cell(production_table.at(production_rating), 80);
    write_cell(production_table.at(production_set_picture), "KNEIPE.PCX");
    write_cell(crew_table.at(crew_music, crew_name), "Tonwerk Sahl");
    write_cell(crew_table.at(crew_music, crew_fee), 65000);
    write_cell(crew_table.at(crew_effects_firm, crew_name), "Trickfabrik");
    write_cell(crew_table.at(crew_effects_firm, crew_fee), 2000);
    write_cell(crew_table.at(crew_effects_share, crew_name), 25);
    month = 3;
    year = 1996;
    current_film = 4;
    planned_costs = 77;
  }
  Script_run run() {
    return run_under_script("wait 300\ndump statement\nclick 320 240\nwait 40\n", [this] {
      wrap_up_production();
      picture = last_picture_loaded();
    });
  }
  std::string picture; // the last picture the wrap-up loaded
};

// The Part's cases of a shortened shoot: days planned against days the rating computed.
TEST_F(Wrap_up, AShortenedShootKeepsItsShareOfTheRating) {
  const struct {
    int planned, computed, rating, after;
  } cases[] = {
      {45, 60, 80, 60}, {70, 60, 80, 80}, {60, 60, 80, 80}, {1, 60, 50, 0}, {45, 60, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planned);
    SetUp();
    write_cell(studio_table.at(studio_days_total), c.planned);
    write_cell(studio_table.at(studio_days_planned), c.computed);
    write_cell(production_table.at(production_rating), c.rating);
    run();
    EXPECT_EQ(cell_value(film_table, 5, film_rating), c.after);
  }
}

TEST_F(Wrap_up, TheFilmIsFiledPaidForAndTheProductionEmptied) {
  const Script_run r = run();
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(current_film, 5);
  const int f = 5;
  EXPECT_EQ(cell_text(film_table, f, film_title), "Der lange Winter");
  EXPECT_EQ(cell_text(film_table, f, film_genre), "Drama");
  EXPECT_EQ(cell_text(film_table, f, film_location), "Hafen");
  EXPECT_EQ(cell_text(film_table, f, film_set), "Kneipe");
  EXPECT_EQ(cell_text(film_table, f, film_costume_group), "Abendmode");
  EXPECT_EQ(cell_text(film_table, f, film_effects_firm), "Trickfabrik");
  EXPECT_EQ(cell_text(film_table, f, film_effects_share), "25");
  EXPECT_EQ(cell_text(film_table, f, film_script_author), "H.Voss");
  EXPECT_EQ(cell_text(film_table, f, film_director), "Luigi Bodwald");
  EXPECT_EQ(cell_text(film_table, f, film_lead), "Olga Ahlsen");
  EXPECT_EQ(cell_text(film_table, f, film_camera), "Optik Trellhoff");
  EXPECT_EQ(cell_text(film_table, f, film_music), "Tonwerk Sahl");
  EXPECT_EQ(cell_text(film_table, f, film_completed), "3.1996");
  EXPECT_EQ(cell_text(film_table, f, film_plot), "Hunde der Hölle belagern Kleinstadt"_dos);
  EXPECT_EQ(cell_text(film_table, f, film_days_shot), "30");
  // (4000 + 2500 + 450 + 9000 + 700) x 30 + script + location + set + music + effects
  const int32_t total = 16650 * 30 + 300000 + 120000 + 80000 + 65000 + 2000 * 25;
  EXPECT_EQ(cell_value(film_table, f, film_total_cost), total);
  EXPECT_EQ(cell_text(film_table, f, film_premiere_status), "ok");
  EXPECT_EQ(cell_text(film_table, f, film_stars), "");
  EXPECT_EQ(cell_text(film_table, f, film_set_picture), "KNEIPE.PCX");
  EXPECT_EQ(money, 5000000 - 65000 - 2000 * 25);
  EXPECT_EQ(planned_costs, 0);
  // The studio prepares the next production from nothing.
  for (int c = studio_days_left; c <= studio_days_done; ++c)
    EXPECT_EQ(cell_text(studio_table, c, 0), c == studio_days_planned ? "50" : "") << c;
  for (int c = production_title; c <= production_set_picture; ++c)
    EXPECT_EQ(cell_text(production_table, c, 0), "") << c;
  for (int row = crew_director; row <= crew_effects_share; ++row)
    EXPECT_EQ(cell_text(crew_table, row, crew_name) + cell_text(crew_table, row, crew_fee), "");
  for (int c = project_author; c <= project_price; ++c)
    EXPECT_EQ(cell_text(project_table, c, 0), "") << c;
  // The statement: heading, lines with their amounts, the effects line scaled by the days.
  EXPECT_EQ(picture, "CHART00.PCX");
  const std::vector<uint8_t>& page = r.page2_at_dump[0];
  EXPECT_TRUE(page_shows_text(page, "Der lange Winter", 0, statement_centre,
                              statement_heading_baselines[1], 8, Align::centre));
  EXPECT_TRUE(page_shows_text(page, "sind nach 30 Tagen abgeschlossen !", 0, statement_centre,
                              statement_heading_baselines[2], 1, Align::centre));
  const struct {
    int row;
    const char* caption;
    const char* amount;
  } lines[] = {
      {statement_script, "Drehbuch", "300.000"},
      {statement_director, "Regiesseur ", "120.000"},
      {statement_lead, "Olga Ahlsen", "75.000"},
      {statement_music, "Filmmusik", "65.000"},
      {statement_effects, "Special-Effects", "14.000"}, // 30 x 25 / 100 = 7 (whole) x 2000
      {statement_costumes, "Kostüme"_dos, "21.000"},
      {statement_helpers, "Helfercrew", "270.000"},
      {statement_total, "GESAMT", "1.078.500"},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.caption);
    const int y = statement_baseline(l.row);
    EXPECT_TRUE(page_shows_text(page, l.caption, 1, statement_caption_x, y, 1));
    EXPECT_TRUE(page_shows_text(page, l.amount, 1, statement_amount_right, y,
                                l.row == statement_total ? 5 : 8, Align::right));
  }
}

// Amounts of 0 print nothing: no effects contract, a composed script without a price, an
// empty lead row. The eleventh film overwrites the first row of the ring.
TEST_F(Wrap_up, EmptyLinesShowNoAmountAndTheEleventhFilmTakesRowOne) {
  for (int row : {crew_effects_firm, crew_effects_share}) {
    write_cell(crew_table.at(row, crew_name), "");
    write_cell(crew_table.at(row, crew_fee), "");
  }
  write_cell(project_table.at(project_author), own_script_author);
  write_cell(project_table.at(project_price), "");
  current_film = 10;
  put_film(1, Film{});
  write_cell(film_table.at(1, film_festival_score), 45);
  const Script_run r = run();
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(current_film, 1);
  EXPECT_EQ(cell_text(film_table, 1, film_title), "Der lange Winter");
  EXPECT_EQ(cell_text(film_table, 1, film_festival_score), "");
  EXPECT_EQ(cell_text(film_table, 1, film_script_author), own_script_author);
  EXPECT_EQ(money, 5000000 - 65000);
  const std::vector<uint8_t>& page = r.page2_at_dump[0];
  for (const int row : {int(statement_script), int(statement_effects), statement_lead + 1}) {
    SCOPED_TRACE(row);
    // Nothing in colour 8 right of the captions' longest text on the line.
    const Box b = statement_row_box(row);
    int amount_ink = 0;
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = statement_caption_x + 7 * 20; x <= b.x2; ++x)
        amount_ink += page[size_t(y * 640 + x)] == 8;
    EXPECT_EQ(amount_ink, 0);
  }
  EXPECT_TRUE(page_shows_text(page, "Drehbuch", 1, statement_caption_x,
                              statement_baseline(statement_script), 1));
}

// The midnight of the last shooting day pays the day and then wraps up.
TEST_F(Wrap_up, TheLastShootingDaysMidnightWrapsUp) {
  write_cell(studio_table.at(studio_days_left), 1);
  write_cell(studio_table.at(studio_days_done), 29);
  copy_text(weekday_name, sizeof weekday_name, "Montag");
  show_daily_stats = show_weekly_charts = 0;
  const Script_run r = run_under_script("wait-picture CHART00.PCX\nwait 300\nclick 320 240\n"
                                        "wait 100\ndump stop\n",
                                        [] { day_end(); });
  EXPECT_EQ(current_film, 5);
  EXPECT_EQ(cell_text(film_table, 5, film_days_shot), "30");
  EXPECT_EQ(cell_text(film_table, 5, film_premiere_status), "ok");
  EXPECT_EQ(money, 5000000 - 250 - 16650 - 65000 - 2000 * 25);
  EXPECT_EQ(draw_page, &page1);
  EXPECT_EQ(shown_page, &page1);
}

} // namespace
