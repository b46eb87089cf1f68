// The office under headless scripts: its zones, the views and their colours,
// the switches of the midnight's screens, the save slots and the end of the game.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "core/hub_layout.h"
#include "office/office.h"
#include "office/office_layout.h"
#include "platform/backend.h"
#include "script_harness.h"
#include "support.h"
#include "town_fixtures.h"

namespace {

// What the office showed at a `dump NAME`; `dump play` plays on instead: it
// changes every saved value, as days of play would.
struct Seen {
  // The name given after `dump`; `play` and `timeout` never reach a Seen.
  std::string name;
  std::string picture; // the last full-screen picture loaded
  Fields fields;
  // A copy of page2 taken at the dump, screen_width times screen_height bytes, one per pixel, so
  // that later drawing cannot change what the test compares.
  std::vector<uint8_t> page2;
  bool flashing = false; // every colour of the monitor white
};

// Points at run_office's local vector only while a run lasts and is null otherwise, so record may
// only fire inside run_office.
std::vector<Seen>* seen_now = nullptr;

// Moves every saved value away from what was just saved, so a load that restores nothing or only
// part of the game shows up as a changed field.
void play_on() {
  money -= 777;
  points += 3;
  // Hour 23 wraps to 7 and every other hour adds one, for example 15 becomes 16.
  hour = hour == 23 ? 7 : hour + 1;
  copy_text(weekday_name, sizeof weekday_name, "Sonntag");
  slot_costs[2] += 100;
  int n = 0;
  // The counter empties every seventh cell (the 7th, 14th and so on) and writes "gespielt" into
  // the rest, so a load must bring back both filled and emptied cells.
  for_each_saved_cell([&n](char* cell) { write_cell(cell, ++n % 7 == 0 ? "" : "gespielt"); });
}

// The dump handler of every run_office: `play` plays on, `timeout` stops the test process, and any
// other name records a snapshot; all three return 1.
int record(const char* name) {
  if (std::strcmp(name, "play") == 0) {
    play_on();
    return 1;
  }
  if (std::strcmp(name, "timeout") == 0) {
    std::fprintf(stderr, "the office did not return when the script ended\n");
    // std::_Exit ends the process at once with status 1, without running destructors or atexit
    // handlers, so a hung office cannot let the test pass.
    std::_Exit(1);
  }
  Seen s;
  s.name = name;
  s.picture = last_picture_loaded();
  s.fields = current_fields();
  s.page2.assign(page2.pixels, page2.pixels + screen_width * screen_height);
  // flashing starts true and stays true only while every entry of colour_table equals 63; one
  // other value makes it false.
  s.flashing = true;
  for (const uint8_t c : colour_table)
    s.flashing = s.flashing && c == 63;
  seen_now->push_back(std::move(s));
  return 1;
}

// Frames the script with a 200 wait before it and a 20000 wait and `dump timeout` after it; a test
// that never leaves the office therefore ends in record's exit. The handler is set inside the run,
// just before office_screen starts.
std::vector<Seen> run_office(const std::string& script) {
  std::vector<Seen> seen;
  seen_now = &seen;
  run_under_script("wait 200\n" + script + "\nwait 20000\ndump timeout\n", [] {
    set_dump_handler(record);
    office_screen();
  });
  // Reset so the pointer never outlives the local vector it points at.
  seen_now = nullptr;
  return seen;
}

// Clicks the centre of the zone's bounds and then waits `wait` ticks, 30 unless given.
std::string click_zone(int zone, int wait = 30) {
  return "click " + centre_of(office_zones.zones[zone]) + "\nwait " + std::to_string(wait) + "\n";
}

// A view opens at once; a click of either button closes it.
std::string view(int zone, const std::string& name) {
  // Opens the view, records it under `name`, closes it with a left click at 300, 300 and waits 30
  // ticks for the main view.
  return click_zone(zone) + "dump " + name + "\nclick 300 300\nwait 30\n";
}

// A right click ends office_screen; each test ends its script with it so the run returns before
// the timeout dump.
const std::string leave = "click 300 300 right\n";

// The fixture provides the `save` folder and afresh, which the tests use between cases.
class Office : public Game_folders_test {};

// Every zone's bounds are exclusive: a click on a border hits nothing.
TEST_F(Office, AClickOnAZoneBorderHitsNothing) {
  // For a zone with left 10 and right 20 the centre x is 15 and must hit the zone, while x = 10
  // and x = 20 must not; the same holds for top and bottom.
  for (int i = 0; i < office_zone_count; ++i) {
    const Zone& z = office_zones.zones[i];
    const int mx = (z.left + z.right) / 2, my = (z.top + z.bottom) / 2;
    EXPECT_EQ(zone_at(office_zones.zones, mx, my), i);
    const std::pair<int, int> borders[] = {
        {z.left, my}, {z.right, my}, {mx, z.top}, {mx, z.bottom}};
    for (const auto& [x, y] : borders)
      EXPECT_NE(zone_at(office_zones.zones, x, y), i) << i << ": " << x << "," << y;
  }
  // On the screen: the left border of the statistics, the right one of the upper switch.
  const std::vector<Seen> seen =
      run_office("click 531 185\nwait 60\nclick 632 130\nwait 60\ndump after\n" + leave);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].picture, "OFFICE1.PCX");
  EXPECT_EQ(show_weekly_charts, 1);
}

// A right click leaves the office; in a view it only returns to the main view.
TEST_F(Office, ARightClickLeavesButInAViewReturnsToTheOffice) {
  // The right click in the calendar returns to OFFICE1.PCX, and `leave` then ends the office, so
  // `dump gone` never reaches record and two snapshots remain.
  const std::vector<Seen> seen =
      run_office(click_zone(office_calendar) + "dump calendar\nclick 300 300 right\nwait 30\n" +
                 "dump back\n" + leave + "dump gone\n");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].picture, "OFFICE2.PCX");
  EXPECT_EQ(seen[1].picture, "OFFICE1.PCX");
}

// A right click counts at 0, 0: on any zone it leaves the office without its action.
TEST_F(Office, ARightClickOnAZoneLeavesWithoutItsAction) {
  // Each zone starts from afresh, so a switch toggled or a slot written in one case cannot carry
  // into the next.
  for (int zone = 0; zone < office_zone_count; ++zone) {
    SCOPED_TRACE(zone);
    afresh();
    const int32_t weekly = show_weekly_charts, daily = show_daily_stats;
    const std::vector<Seen> seen = run_office("click " + centre_of(office_zones.zones[zone]) +
                                              " right\nwait 30\ndump stayed\n");
    // The right click ends office_screen before `dump stayed`, so nothing is recorded.
    EXPECT_TRUE(seen.empty()); // no view or screen waited for a click
    EXPECT_EQ(show_weekly_charts, weekly);
    EXPECT_EQ(show_daily_stats, daily);
    EXPECT_EQ(game_over, 0);
    // A slot file that a save would have written must still read as empty.
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_TRUE(read_host_file(save + "SD" + std::to_string(slot) + ".SAV").empty());
  }
}

TEST_F(Office, TheSwitchesToggleTheirPictureAndTheMidnightsScreens) {
  // The daily switch starts at 0 and the weekly one at 1, so clicking both swaps their pictures:
  // OFFSWUP becomes OFFSWDWN on the weekly switch and the reverse on the daily one.
  show_daily_stats = 0;
  const std::vector<Seen> seen =
      run_office("dump before\n" + click_zone(office_weekly_switch) +
                 click_zone(office_daily_switch) + "dump toggled\n" + leave);
  ASSERT_EQ(seen.size(), 2u);
  expect_picture_at(seen[0].page2, "OFFSWUP.PCX", office_switch_x, office_weekly_switch_y);
  expect_picture_at(seen[0].page2, "OFFSWDWN.PCX", office_switch_x, office_daily_switch_y);
  expect_picture_at(seen[1].page2, "OFFSWDWN.PCX", office_switch_x, office_weekly_switch_y);
  expect_picture_at(seen[1].page2, "OFFSWUP.PCX", office_switch_x, office_daily_switch_y);
  EXPECT_EQ(show_weekly_charts, 0);
  EXPECT_EQ(show_daily_stats, 1);
}

// --- the views ---

int line_y(int first, int place) {
  // Place 1 lies on `first`; place 3 lies two office_line_step below it.
  return first + office_line_step * (place - 1);
}

// Charts whose places 2 and 5 hold films of the studio's own.
void fill_charts() {
  // These two films make "Eigener Hit" and "Zweiter Wurf" the studio's own, so their chart places
  // must be drawn in colour 8.
  set_studio_film(3, "Eigener Hit", "4", 60, 0, 0);
  set_studio_film(7, "Zweiter Wurf", "2", 40, 0, 0);
  for (int place = first_chart_row; place <= last_chart_row; ++place) {
    const std::string title = place == 2   ? "Eigener Hit"
                              : place == 5 ? "Zweiter Wurf"
                                           : "Fremdfilm " + std::to_string(place);
    set_cell(charts_table, place, charts_title, title);
    // Weekly visitors fall by 9000 a place (place 2: 102000), total visitors by 100000 a place
    // (place 2: 1300000).
    set_cell(charts_table, place, charts_week_visitors, std::to_string(120000 - 9000 * place));
    set_cell(charts_table, place, charts_total_visitors, std::to_string(1500000 - 100000 * place));
  }
  for (int place = first_alltime_row; place <= last_alltime_row; ++place) {
    set_cell(alltime_table, place, alltime_title,
             place == 9 ? "Eigener Hit" : "Klassiker " + std::to_string(place));
    set_cell(alltime_table, place, alltime_visitors, std::to_string(90000000 - 2000000 * place));
  }
  for (int place = first_highscore_row; place <= last_highscore_row; ++place) {
    // Place 1 of the high scores bears the name of the studio's film, yet the high-score view must
    // still draw it in colour 1.
    set_cell(highscore_table, place, highscore_name,
             place == 1 ? "Eigener Hit" : "Studio " + std::to_string(place));
    set_cell(highscore_table, place, highscore_points, std::to_string(1000 - 50 * place));
  }
}

// Formats a number the way the views group thousands, so the expected text matches what was drawn.
std::string grouped(int32_t value) {
  char text[24];
  format_thousands(value, text, sizeof text);
  return text;
}

TEST_F(Office, TheChartsShowTheStudiosFilmsInYellowTheHighScoresAllWhite) {
  fill_charts();
  // The snapshots come in script order: seen[0] the weekly charts, seen[1] the all-time charts,
  // seen[2] the high scores.
  const std::vector<Seen> seen =
      run_office(view(office_weekly_charts, "weekly") + view(office_alltime_charts, "alltime") +
                 view(office_high_scores, "scores") + leave);
  ASSERT_EQ(seen.size(), 3u);
  for (int place = first_chart_row; place <= last_shown_chart_row; ++place) {
    SCOPED_TRACE(place);
    // Places 2 and 5 are the studio's films and use colour 8; every other place uses colour 1.
    const int y = line_y(office_first_row_baseline, place),
              colour = place == 2 || place == 5 ? 8 : 1;
    const std::vector<uint8_t>& page = seen[0].page2;
    EXPECT_TRUE(
        shows_text(page, (std::to_string(place) + ".").c_str(), 1, office_place_x, y, colour));
    EXPECT_TRUE(
        shows_text(page, charts_table.at(place, charts_title), 1, office_title_x, y, colour));
    EXPECT_TRUE(shows_text_right(page, grouped(120000 - 9000 * place).c_str(), 1, office_week_right,
                                 y, colour));
    EXPECT_TRUE(shows_text_right(page, grouped(1500000 - 100000 * place).c_str(), 1,
                                 office_total_right, y, colour));
  }
  EXPECT_FALSE(shows_text(seen[0].page2, "11.", 1, office_place_x,
                          line_y(office_first_row_baseline, 11), 1)); // places 11 and 12 wait
  // Only place 9 of the all-time list is the studio's film, so only that line is in colour 8.
  for (int place = first_alltime_row; place <= last_alltime_row; ++place) {
    const int y = line_y(office_alltime_first_row_baseline, place);
    EXPECT_TRUE(shows_text(seen[1].page2, alltime_table.at(place, alltime_title), 1, office_title_x,
                           y, place == 9 ? 8 : 1))
        << place;
    EXPECT_TRUE(shows_text_right(seen[1].page2, grouped(90000000 - 2000000 * place).c_str(), 1,
                                 office_total_right, y, place == 9 ? 8 : 1))
        << place;
  }
  for (int place = first_highscore_row; place <= last_highscore_row; ++place) {
    const int y = line_y(office_first_row_baseline, place);
    EXPECT_TRUE(shows_text(seen[2].page2, highscore_table.at(place, highscore_name), 1,
                           office_title_x, y, 1))
        << place;
    const std::string score = std::to_string(1000 - 50 * place) + " Punkte";
    EXPECT_TRUE(shows_text_right(seen[2].page2, score.c_str(), 1, office_total_right, y, 1))
        << place;
  }
}

// An empty chart place is nobody's film: its number stays white.
TEST_F(Office, AnEmptyChartPlaceIsNotTheStudios) {
  // fill_charts is not called, so place 1 has no title and must not count as the studio's.
  const std::vector<Seen> seen = run_office(view(office_weekly_charts, "weekly") + leave);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(shows_text(seen[0].page2, "1.", 1, office_place_x, office_first_row_baseline, 1));
}

// The days left of a shoot stand in the calendar only while a film is being shot.
TEST_F(Office, TheCalendarShowsTheDateAndTheDaysLeftOfAShoot) {
  // Two cases, an empty days-left cell and 12 days; afresh resets the game between them.
  for (const char* days_left : {"", "12"}) {
    SCOPED_TRACE(days_left);
    afresh();
    day = 17;
    copy_text(month_name, sizeof month_name, "Mai");
    year = 1997;
    write_cell(studio_table.at(studio_days_left), days_left);
    const std::vector<Seen> seen = run_office(view(office_calendar, "calendar") + leave);
    ASSERT_EQ(seen.size(), 1u);
    const std::vector<uint8_t>& page = seen[0].page2;
    EXPECT_TRUE(shows_text(page, "Datum    :           |FILMFESTIVALS", 1, office_calendar_x,
                           office_calendar_first_baseline, 1));
    EXPECT_TRUE(shows_text(page, "1.Freitag n. Drehende", 1, office_calendar_x,
                           line_y(office_calendar_first_baseline, 5), 8));
    EXPECT_TRUE(shows_text(page, "                     |Goldener Löwe  : September"_dos, 1,
                           office_calendar_x, line_y(office_calendar_first_baseline, 11), 1));
    EXPECT_TRUE(shows_text(page, "17.Mai 1997", 1, office_date_x, office_date_baseline, 8));
    // Counts colour-8 pixels in a box 70 pixels wide, from 10 above to 2 below
    // office_days_baseline; with no shoot running the box must hold none.
    int yellow = 0; // right of "Drehende :" on its line
    for (int y = office_days_baseline - 10; y <= office_days_baseline + 2; ++y)
      for (int x = office_days_x; x < office_days_x + 70; ++x)
        yellow += page[size_t(y * screen_width + x)] == 8;
    // days_left[0] being 0 marks the empty-string case.
    if (days_left[0] == 0)
      EXPECT_EQ(yellow, 0);
    else
      EXPECT_TRUE(shows_text(page, "in 12 Tg", 1, office_days_x, office_days_baseline, 8));
  }
}

TEST_F(Office, TheFilmStatisticsOpenAndTheOfficeFadesBackIn) {
  // Hall 2 is given a film before the statistics open.
  set_hall(2, "Im Saal", 30, 31, 9);
  // The 200-tick wait lets the statistics picture load; after the close, the 300-tick wait lets
  // the office fade back in before `dump back`, which must show OFFICE1.PCX again with its view
  // buttons.
  const std::vector<Seen> seen =
      run_office(click_zone(office_film_statistics, 200) +
                 "dump statistics\nclick 300 300\nwait 300\n" + "dump back\n" + leave);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].picture, "FLM_STAT.PCX");
  EXPECT_EQ(seen[1].picture, "OFFICE1.PCX");
  expect_picture_at(seen[1].page2, "OFFRBUT.PCX", office_view_buttons_x, office_view_buttons_y);
}

// --- save and load ---

// A game well under way: films made and shown, halls programmed, charts, a
// crew and a production being shot, a loan running.
void fill_played_game() {
  // Gives nearly every saved value something distinct and not a default, so a field that is not
  // saved, or is saved in the wrong place, changes what is compared.
  copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  money = 1234567;
  points = 42;
  hour = 15;
  day = 17;
  month = 5;
  year = 1997;
  hour_length = 100;
  difficulty = difficulty_hard;
  copy_text(weekday_name, sizeof weekday_name, "Donnerstag");
  copy_text(month_name, sizeof month_name, "Mai");
  returns_next = 4;
  current_film = 3;
  interest_rate = 15;
  loan_instalment = 3550;
  loan_months = 12;
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    // Slot 2, for example, takes 2017 and costs 150 + 200 = 350.
    slot_takings[k] = 1000 * k + 17;
    slot_costs[k] = 150 + 100 * (k % 3);
  }
  for (int r = 1; r <= 6; ++r)
    put_in_archive(r, "Archivfilm " + std::to_string(r), 20 + 7 * r, r <= 3);
  for (int h = first_hall; h <= 4; ++h) {
    set_hall(h, "Archivfilm " + std::to_string(h), 30 + h, 31 - h, 8 + h);
    set_cell(cinema_table, h, cinema_weeks_left, std::to_string(h + 1));
    set_cell(cinema_table, h, cinema_standard_price, std::to_string(8 + h));
    // cinema_visitors + 1 is the column one past cinema_visitors.
    set_cell(cinema_table, h, cinema_visitors + 1, std::to_string(100 * h));
    set_cell(cinema_table, h, cinema_weeks_shown, std::to_string(h));
    set_cell(cinema_table, h, cinema_run_visitors, std::to_string(5000 * h));
    set_cell(cinema_table, h, cinema_run_takings, std::to_string(45000 * h));
    set_cell(cinema_table, h, cinema_run_rental, h <= 3 ? "0" : "12000");
  }
  set_cell(cinema_table, 5, cinema_standard_price, "7");
  for (int r = 1; r <= 3; ++r) {
    set_cell(returns_table, r, returns_title, "Zurueck " + std::to_string(r));
    set_cell(returns_table, r, returns_attraction, std::to_string(10 + r));
  }
  // One text for each production column from production_title to production_set_picture, in order;
  // the loop below indexes this array by c - production_title, so the array's length must match
  // that range.
  const char* const production[] = {"Die Rueckkehr",
                                    "Komödie"_dos,
                                    "Gegenwart",
                                    "5",
                                    "2",
                                    "6",
                                    "3",
                                    "7",
                                    "1",
                                    "8",
                                    "0",
                                    "4",
                                    "9",
                                    "Hafen",
                                    "Buero",
                                    "Gegenwart_2",
                                    "40000",
                                    "25000",
                                    "18",
                                    "71",
                                    "COST23.PCX",
                                    "ORT05.PCX",
                                    "SET11.PCX"};
  for (int c = production_title; c <= production_set_picture; ++c)
    set_cell(production_table, c, 0, production[c - production_title]);
  // Row r of the crew table takes crew[r - 1], so these thirteen entries follow the rows from
  // crew_director to crew_effects_share; the "" rows stay empty.
  const char* const crew[][2] = {{"Regina Rost", "2400"},
                                 {"Bruno Brügmeier"_dos, "3000"},
                                 {"Marco Bodhorst", "1800"},
                                 {"Ina Ilg", "1200"},
                                 {"", ""},
                                 {"", ""},
                                 {"", ""},
                                 {"Statisten Süd"_dos, "300"},
                                 {"Stuntteam Blau", "900"},
                                 {"Kamera Krause", "700"},
                                 {"Tonstudio Ost", "25000"},
                                 {"Quenbrook", "60000"},
                                 {"12", ""}};
  for (int r = crew_director; r <= crew_effects_share; ++r) {
    set_cell(crew_table, r, crew_name, crew[r - 1][0]);
    set_cell(crew_table, r, crew_fee, crew[r - 1][1]);
  }
  // Column c takes studio[c - 1], one value for each column from studio_days_left to
  // studio_days_done.
  const char* const studio[] = {"12", "60", "60", "48"};
  for (int c = studio_days_left; c <= studio_days_done; ++c)
    set_cell(studio_table, c, 0, studio[c - 1]);
  set_cell(project_table, project_author, 0, "selbstverfaßt"_dos);
  set_cell(project_table, project_plot, 0, "Ein alter Kapitän kehrt heim"_dos);
  set_cell(project_table, project_price, 0, "0");
  // Every cell except the title gets r * 100 + c; row 2, column 5, for example, reads "205".
  for (int r = 1; r <= 3; ++r)
    for (int c = film_title; c <= film_set_picture; ++c)
      set_cell(film_table, r, c,
               c == film_title ? "Archivfilm " + std::to_string(r) : std::to_string(r * 100 + c));
  fill_charts();
  // Called last, after every table it could read has been filled.
  compute_planned_costs();
}

// Saving into each slot and loading it back after play brings every saved
// field back as it was; the screen flashes for both.
TEST_F(Office, EachSlotSavesTheWholeGameAndLoadsItBack) {
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    afresh();
    fill_played_game();
    // Five snapshots result, since `dump play` only plays on: saved, saving (flashing), played,
    // loading (flashing) and loaded.
    const std::vector<Seen> seen =
        run_office("dump saved\n" + click_zone(office_save + slot - 1, 10) + "dump saving\n" +
                   "wait 40\ndump play\ndump played\n" + click_zone(office_load + slot - 1, 10) +
                   "dump loading\nwait 40\ndump loaded\n" + leave);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[1].flashing);
    EXPECT_TRUE(seen[3].flashing);
    EXPECT_FALSE(seen[4].flashing);
    // The field count that a whole save holds; each later comparison relies on it.
    ASSERT_EQ(seen[0].fields.size(), 1149u);
    EXPECT_NE(seen[2].fields, seen[0].fields); // played on
    ASSERT_EQ(seen[4].fields.size(), seen[0].fields.size());
    // Compares field by field so that a failure names the field that differs.
    for (size_t i = 0; i < seen[0].fields.size(); ++i)
      EXPECT_EQ(seen[4].fields[i], seen[0].fields[i]) << "field " << i;
    // The slot file on disk must hold exactly the fields as they were before play went on.
    EXPECT_EQ(fields_of(read_host_file(save + "SD" + std::to_string(slot) + ".SAV")),
              seen[0].fields);
    // The status line shows the loaded money.
    EXPECT_TRUE(status_shows(seen[4].page2, status_money, "1234567"));
  }
}

// A slot never saved changes nothing, and the screen does not flash.
TEST_F(Office, LoadingASlotNeverSavedChangesNothing) {
  // Load button 2 (office_load + 1) is clicked, and slot 2 was never saved in this run.
  fill_played_game();
  const std::vector<Seen> seen = run_office("dump before\n" + click_zone(office_load + 1, 10) +
                                            "dump loading\nwait 40\ndump after\n" + leave);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[1].flashing);
  EXPECT_EQ(seen[2].fields, seen[0].fields);
}

// A damaged slot loaded through the office is refused whole: nothing of the
// running game changes and the screen does not flash. Slot 1 names month 13,
// slot 2 has a field inserted (every later field shifted), slot 3 is cut in
// its head, and a directory in place of a slot is no file to load.
TEST_F(Office, ADamagedSlotChangesNothingAndDoesNotFlash) {
  fill_played_game();
  // A real save of slot 1 supplies the intact fields that the three damaged slots are built from.
  ASSERT_EQ(save_game(1), 1);
  const std::vector<std::string> good = fields_of(read_host_file(save + "SD1.SAV"));
  ASSERT_EQ(good.size(), 1149u);
  std::vector<std::string> month_13 = good, shifted = good;
  month_13[5] = "13";
  shifted.insert(shifted.begin() + 30, "eingeschoben");
  const std::string damaged[] = {slot_bytes(month_13), slot_bytes(shifted),
                                 slot_bytes({good.begin(), good.begin() + 5})};
  // Cases 1 to 3 write a damaged file into the slot of the same number; case 4 replaces SD2.SAV
  // with a directory and clicks load button 2.
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    afresh();
    fill_played_game();
    if (slot <= 3) {
      write_host_file(save + "SD" + std::to_string(slot) + ".SAV", damaged[slot - 1]);
    } else {
      ::unlink((save + "SD2.SAV").c_str());
      ASSERT_EQ(::mkdir((save + "SD2.SAV").c_str(), 0755), 0);
    }
    const int button = slot <= 3 ? slot : 2;
    const std::vector<Seen> seen =
        run_office("dump before\n" + click_zone(office_load + button - 1, 10) +
                   "dump loading\nwait 40\ndump after\n" + leave);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[1].flashing);
    EXPECT_EQ(seen[2].fields, seen[0].fields);
  }
}

// The end button ends the game through the end screen; the hub then returns at once.
TEST_F(Office, TheEndButtonEndsTheGameAndTheHubReturns) {
  // The end is reached from the hub: a click on the office zone, then the end button, then a click
  // on ENDE.PCX that lets hub_loop return.
  hour_length = 0;
  points = 30;
  copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  const std::vector<Look> seen =
      run_screen("wait 400\nclick " + centre_of(hub_zones[hub_office]) +
                     "\nwait 300\nexpect-picture OFFICE1.PCX\n" + click_zone(office_end, 300) +
                     "expect-picture ENDE.PCX\ndump end\nclick 320 240\n",
                 hub_loop);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(game_over, 1);
  // The ended game enters the first high-score row with the studio's name and its 30 points.
  EXPECT_STREQ(highscore_table.at(first_highscore_row, highscore_name), "Filmwerk Nord");
  EXPECT_STREQ(highscore_table.at(first_highscore_row, highscore_points), "30");
  // The first archive row must be empty after the game ends.
  EXPECT_STREQ(archive_table.at(first_archive_row, archive_title), "");
}

} // namespace
