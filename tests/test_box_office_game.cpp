// The box office through the hub, end to end: a saved game with films in the
// archive is loaded, programmed at the archive and the desk; the halls fill at
// show time, the hall view shows each film with its genre's music, and the
// midnight shows the daily statistics and, on a Wednesday, the weekly charts.
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "boxoffice/charts_layout.h"
#include "boxoffice/desk_layout.h"
#include "boxoffice/hall_view_layout.h"
#include "boxoffice/statistics_layout.h"
#include "core/hub_layout.h"
#include "office/archive_layout.h"
#include "script_harness.h"
#include "support.h"

namespace {

// The field of a saved cell in a dump.
const std::string& saved_field(const Fields& fields, const Table& table, int row, int column) {
  size_t at = 27; // the studio, the calendar, the money and the day's slots come first
  for (const Saved_range& r : saved_ranges) {
    if (r.table == &table && row >= r.first_row && row <= r.last_row && column >= r.first_column &&
        column <= r.last_column)
      return fields.at(at + size_t(row - r.first_row) * size_t(r.last_column - r.first_column + 1) +
                       size_t(column - r.first_column));
    at += size_t(r.last_row - r.first_row + 1) * size_t(r.last_column - r.first_column + 1);
  }
  static const std::string none;
  ADD_FAILURE() << "not a saved cell";
  return none;
}

int32_t saved_number(const Fields& fields, const Table& table, int row, int column) {
  return text_to_int(saved_field(fields, table, row, column).c_str());
}

enum Dump_field { money_field = 1, points_field = 2, weekday_field = 9, first_slot_field = 17 };

int32_t field_number(const Fields& fields, int i) {
  return text_to_int(fields.at(size_t(i)).c_str());
}

// The films of the saved game: two rented ones and the studio's own.
void films_in_the_archive() {
  copy_text(weekday_name, sizeof weekday_name, "Mittwoch");
  day = 4;
  hour = 10;
  hour_length = 0;
  put_in_archive(1, "Zum Brüllen"_dos, 100, false);
  set_cell(archive_table, 1, archive_picture, "PKO1A+ko");
  set_cell(archive_table, 1, archive_genre, "ko");
  put_in_archive(2, "Eigenes Werk", 80, true);
  set_cell(archive_table, 2, archive_picture, "+WALD.PCX+PHORA.PCX+Horror");
  put_in_archive(3, "Voll besetzt", 100, false);
  set_cell(archive_table, 3, archive_picture, "PACTA+ac");
  set_cell(archive_table, 3, archive_genre, "ac");
  set_studio_film(1, "Eigenes Werk", "3", 9, 2000000, 5000000);
  set_cell(film_table, 1, film_genre, "Horror");
  set_cell(film_table, 1, film_completed, "12/1994");
}

const int halls[3] = {1, 2, 5}; // archive rows 1, 2, 3 go into these halls

std::string archive_click(int zone) {
  return click_in(archive_zones.zones[zone]) + "wait 20\n";
}

std::string programme_at_the_archive() {
  std::string s = click_in(hub_zones[hub_archive]) + "wait 250\nexpect-picture ARCHIV01.PCX\n" +
                  archive_click(archive_programme);
  for (int i = 0; i < 3; ++i) {
    s += "click 182 " + std::to_string(list_line_baseline(i) - 4) + "\nwait 20\n";
    s += archive_click(archive_put_in + halls[i] - 1);
    s += archive_click(archive_more + halls[i] - 1) + archive_click(archive_more + halls[i] - 1);
  }
  return s + "click 600 470 right\nwait 300\n"; // the hub fades in again
}

std::string programme_at_the_desk() {
  std::string s = "click 300 400\nwait 30\n"; // the booth, beside the desk's buttons
  for (const int h : halls) {
    s += click_in(desk_zone(h, desk_standard_up)) + "wait 15\n";
    for (int row = 0; row < show_rows; ++row)
      s += click_in(desk_zone(h, desk_switch, row)) + "wait 15\n";
  }
  return s + "click 600 100 right\nwait 50\n";
}

using Box_office_game = Machine_test;

TEST_F(Box_office_game, ProgrammedHallsFillAndTheMidnightBooksThem) {
  films_in_the_archive();
  const std::string slot = make_temp_dir("slot") + "SD1.SAV";
  ASSERT_EQ(dump_game_state_file(slot.c_str()), 1);
  prepare_machine(); // a fresh game, which then loads the saved one
  sound_enabled = 1; // the kit is not started: the chosen tracks count
  const std::string script =
      "wait 5\nload " + slot + "\nwait 300\n" + programme_at_the_archive() +
      programme_at_the_desk() + "dump programmed\n" +
      // the clock at its slowest: 11 o'clock comes at once, then it stops
      "click 165 205\nwait 40\nclick 155 205\nwait 30\ndump eleven\n" +
      // the hall view: three halls, then back to the hub
      click_in(hub_zones[hub_hall_left]) + "wait 300\nexpect-picture SAAL01.PCX\ndump hall1\n" +
      "click 320 240\nwait 300\ndump hall2\nclick 320 240\nwait 300\ndump hall5\n" +
      "click 320 240\nwait 300\ndump hub\n" +
      // the rest of the day at the fastest speed, then the night
      "click 210 205\nwait-picture TAG_STAT.PCX 20000\nwait 300\ndump statistics\n" +
      "click 320 240\nwait 300\nexpect-picture CHARTS.PCX\ndump charts\n" +
      "click 320 240\nwait 300\ndump thursday\ndump stop\n";
  const Script_run run = run_under_script(script, [] { hub_loop(); });
  ASSERT_EQ(run.dumps.size(), 9u);
  const Fields &programmed = run.dumps[0], &eleven = run.dumps[1], &statistics = run.dumps[6],
               &charts = run.dumps[7], &thursday = run.dumps[8];

  // Programmed: each film in its hall for three weeks, all five shows at 1 DM.
  const char* const titles[3] = {"Zum Brüllen"_dos, "Eigenes Werk", "Voll besetzt"};
  for (int i = 0; i < 3; ++i) {
    const int h = halls[i];
    EXPECT_EQ(saved_field(programmed, cinema_table, h, cinema_title), titles[i]);
    EXPECT_EQ(saved_field(programmed, cinema_table, h, cinema_weeks_left), "3");
    EXPECT_EQ(saved_field(programmed, cinema_table, h, cinema_show_flags), "31");
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(saved_field(programmed, cinema_table, h, cinema_price + k), "1") << h;
  }

  // 11 o'clock: 100 people want to see the film at 1 DM, from 95 on: hall 5
  // (70 seats) is sold out, and the film wall says so.
  EXPECT_EQ(field_number(eleven, 3), 11);
  EXPECT_EQ(saved_field(eleven, cinema_table, 5, cinema_visitors), "70");
  EXPECT_GT(expect_ink(run.page1_at_dump[1].data(),
                       text_drawn(1,
                                  [] {
                                    draw_text_centred_outline(
                                        "AUS", film_line_first_baseline + 4 * film_line_step, 5, 8,
                                        film_result_centre);
                                  }),
                       8),
            20);
  const int32_t seen_in_hall_1 = saved_number(eleven, cinema_table, 1, cinema_visitors);
  EXPECT_GE(seen_in_hall_1, 95);
  EXPECT_LE(seen_in_hall_1, 190);
  EXPECT_EQ(field_number(eleven, money_field),
            field_number(programmed, money_field) + seen_in_hall_1 + 70 +
                saved_number(eleven, cinema_table, 2, cinema_visitors));

  // The hall view: each film's picture and its genre's music, then the hub's.
  expect_picture_at(run.page2_at_dump[2], "PKO1A.PCX", rented_picture_x, cinema_screen.y1);
  EXPECT_EQ(run.track_at_dump[2], 14); // Komödie
  const std::string report = "Besucher : " + std::to_string(seen_in_hall_1);
  EXPECT_GT(expect_ink(run.page2_at_dump[2].data(),
                       text_drawn(0,
                                  [&] {
                                    draw_text_centred_outline(report.c_str(), report_baseline, 0, 8,
                                                              caption_centre);
                                  }),
                       8),
            60);
  expect_picture_at(run.page2_at_dump[3], "PHORA.PCX", set_picture_x, cinema_screen.y1);
  EXPECT_EQ(run.track_at_dump[3], 27); // Horror
  expect_picture_at(run.page2_at_dump[4], "PACTA.PCX", rented_picture_x, cinema_screen.y1);
  EXPECT_EQ(run.track_at_dump[4], 15); // Action
  EXPECT_EQ(run.track_at_dump[5], 1);

  // Midnight: the statistics show the day's five shows in three halls, and
  // the running costs (50 DM a slot, 100 DM a show) are paid.
  int32_t takings = 0;
  for (int k = 1; k <= 5; ++k) {
    int32_t slot_sum = 0;
    for (const int h : halls)
      slot_sum += saved_number(statistics, cinema_table, h, cinema_visitors + k - 1);
    EXPECT_EQ(field_number(statistics, first_slot_field + 2 * (k - 1)), slot_sum) << k;
    EXPECT_EQ(field_number(statistics, first_slot_field + 2 * (k - 1) + 1), 350) << k;
    takings += slot_sum;
    const std::string sum = std::to_string(slot_sum), result = std::to_string(slot_sum - 350);
    EXPECT_GT(expect_ink(run.page2_at_dump[6].data(),
                         text_drawn(1,
                                    [&] {
                                      draw_text_right(sum.c_str(), day_slot_right[k - 1],
                                                      day_takings_baseline, 1);
                                      draw_text_right("350", day_slot_right[k - 1],
                                                      day_costs_baseline, 1);
                                      draw_text_right(result.c_str(), day_slot_right[k - 1],
                                                      day_result_baseline, 1);
                                    }),
                         1),
              40)
        << k;
  }
  EXPECT_EQ(field_number(statistics, money_field),
            field_number(programmed, money_field) + takings - 1750);

  // Wednesday night: the charts show the week's places, the studio's film in
  // yellow, and score it.
  int own_place = 0;
  for (int place = 1; place <= chart_places; ++place) {
    const std::string title = saved_field(charts, charts_table, place, charts_title);
    const bool own = title == "Eigenes Werk";
    if (own)
      own_place = place;
    EXPECT_GT(expect_ink(run.page2_at_dump[7].data(),
                         text_drawn(0,
                                    [&] {
                                      draw_text_shadow(title.c_str(), chart_title_x,
                                                       chart_baseline(place), 0, own ? 8 : 1);
                                    }),
                         own ? 8 : 1),
              40)
        << place;
  }
  ASSERT_GT(own_place, 0);
  int alltime_place = 0;
  for (int i = 1; i <= 25; ++i)
    if (saved_field(charts, alltime_table, i, alltime_title) == "Eigenes Werk")
      alltime_place = i;
  ASSERT_GT(alltime_place, 0);
  EXPECT_EQ(field_number(charts, points_field), (11 - own_place) + (26 - alltime_place));
  EXPECT_EQ(thursday.at(weekday_field), "Donnerstag");
  EXPECT_EQ(saved_field(thursday, cinema_table, 1, cinema_weeks_left), "2");
}

} // namespace
