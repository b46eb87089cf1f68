// The box office's screens under headless scripts: the desk, the hall view, the
// daily statistics, the film statistics and the weekly charts.
#include <cstring>
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "boxoffice/charts_layout.h"
#include "boxoffice/desk_layout.h"
#include "boxoffice/hall_view_layout.h"
#include "boxoffice/statistics_layout.h"
#include "script_harness.h"
#include "support.h"

namespace {

// A click on the desk, and time for the desk to answer it (12 ticks a press).
std::string desk_click(int hall, Desk_control control, int row = 0) {
  // The 15-tick wait is longer than the 12 ticks a press takes, so the next scripted click reaches
  // a desk that has finished answering the last one.
  return click_in(desk_zone(hall, control, row)) + "wait 15\n";
}

// Joins the five show-price cells of a hall, columns cinema_price to cinema_price + 4, with commas
// between them; empty cells give empty fields, so a hall without prices reads ",,,,".
std::string show_prices(int hall) {
  std::string all;
  for (int k = 1; k <= 5; ++k)
    all += cell_text(cinema_table, hall, cinema_price + k - 1) + (k < 5 ? "," : "");
  return all;
}

// The share of the white pixels of an expected drawing that the page shows white.
double shown_share(const std::vector<uint8_t>& page, const std::vector<uint8_t>& expected) {
  // Only pixels that are 1 in the expected drawing count; page is read at the same indices, so it
  // must be at least as long as expected.
  int inked = 0, shown = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    if (expected[i] == 1) {
      ++inked;
      shown += page[i] == 1;
    }
  // A drawing with no white pixel counts as fully shown (1.0); otherwise, for example, 10 of 40
  // inked pixels shown gives 0.25.
  return inked == 0 ? 1.0 : double(shown) / inked;
}

// --- the desk ---

class Desk_screen : public Machine_test {
protected:
  // Each desk test starts from page 1 holding the hub backdrop CENTER01.PCX, which
  // ClosingPutsTheHubBackAsItWas compares against after the desk closes.
  void SetUp() override {
    Machine_test::SetUp();
    select_page(1);
    ASSERT_EQ(show_pcx("CENTER01.PCX"), 1);
  }
  // Wraps the script in a 5-tick start and a right click at 600,100 followed by 5 ticks, which
  // closes the desk so box_office_desk returns.
  Script_run run_desk(const std::string& script) {
    return run_under_script("wait 5\n" + script + "click 600 100 right\nwait 5\n",
                            [] { box_office_desk(); });
  }
};

// Hall 2 trace: three standard ups, two show ups on row 3 and switches 0 and 4, dumped as raised;
// then one standard down, switch 4 again and a show down on row 1, dumped as lowered.
TEST_F(Desk_screen, PricesAndSwitchesOfAHall) {
  const Script_run run = run_desk(
      desk_click(2, desk_standard_up) + desk_click(2, desk_standard_up) +
      desk_click(2, desk_standard_up) + desk_click(2, desk_show_up, 3) +
      desk_click(2, desk_show_up, 3) + desk_click(2, desk_switch, 0) +
      desk_click(2, desk_switch, 4) + "wait 20\ndump raised\n" + desk_click(2, desk_standard_down) +
      desk_click(2, desk_switch, 4) + desk_click(2, desk_show_down, 1) + "wait 20\ndump lowered\n");
  // Both dumps must exist before page1_at_dump[0] is read below.
  ASSERT_EQ(run.dumps.size(), 2u);
  // Three ups bring the standard price to 3, and the one down brings it to 2.
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_standard_price), "2");
  EXPECT_EQ(show_prices(2), "2,1,2,2,2"); // the standard price overwrote all five, then slot 2
  // Switch 0 sets the flag of row 0 and switch 4 is pressed twice and cancels itself, leaving the
  // value 1.
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_show_flags), "1");
  // No click touched halls 1, 3, 4 or 5, so their show prices stay empty.
  for (const int h : {1, 3, 4, 5})
    EXPECT_EQ(show_prices(h), ",,,,") << h;
  // While the desk was open: the standard price black on its field, the show
  // prices white on their switches.
  const Desk_column& c = desk_columns[1];
  // At the raised dump the standard price was 3; more than 10 pixels of its centred drawing must
  // show in the hall 2 column.
  EXPECT_GT(
      expect_ink(run.page1_at_dump[0].data(),
                 text_drawn(1, [&] { draw_text_centred("3", standard_baseline, 0, c.centre); }), 0),
      10);
  // Row 3 started at the standard price 3 and two show ups raised it to 5, drawn three row steps
  // below the first show-price baseline.
  EXPECT_GT(expect_ink(run.page1_at_dump[0].data(),
                       text_drawn(1,
                                  [&] {
                                    draw_text_centred_outline(
                                        "5", show_price_baseline + 3 * show_row_step, 0, 1,
                                        c.centre);
                                  }),
                       1),
            10);
}

// The switch pictures show which shows run.
TEST_F(Desk_screen, SwitchesShowTheFlags) {
  // 5 is binary 101, so rows 0 and 2 are set and row 1 is not.
  set_cell(cinema_table, 4, cinema_show_flags, "5");
  const Script_run run = run_desk("dump open\n");
  ASSERT_EQ(run.dumps.size(), 1u);
  // Loading the two pictures puts BUTTON1R.PCX in slot 1 and BUTTON1P.PCX in slot 2, which the
  // selection on the flag bit below relies on.
  ASSERT_EQ(load_picture("BUTTON1R.PCX"), 1);
  ASSERT_EQ(load_picture("BUTTON1P.PCX"), 1);
  const Desk_column& c = desk_columns[3];
  for (int row = 0; row < show_rows; ++row) {
    // For flags 5, rows 0 and 2 expect slot 2's picture and row 1 expects slot 1's.
    const Picture_slot& expected = picture_table[(5 >> row & 1) ? 2 : 1];
    // Each line of the switch picture is compared at a page stride of 640 bytes, starting at the
    // column's switch_x.
    const int top = show_switch_y + show_row_step * row;
    for (int y = 0; y < 12; ++y) // the lamp, above the price
      EXPECT_EQ(std::memcmp(run.page1_at_dump[0].data() + (top + y) * 640 + c.switch_x,
                            expected.data + y * switch_width, switch_width),
                0)
          << "row " << row << " line " << y;
  }
  // Releases the loaded pictures so the picture slots do not carry into later tests.
  free_pictures();
}

TEST_F(Desk_screen, AHeldButtonRepeatsAboutEveryTwelveTicks) {
  const Zone z = desk_zone(1, desk_show_up, 0);
  // The hold starts 8 pixels inside the zone and lasts 130 ticks; at about one repeat every 12
  // ticks that is roughly ten presses, hence the bounds 9 to 12.
  run_desk("hold " + std::to_string(z.left + 8) + " " + std::to_string(z.top + 8) + " 130\n");
  const int32_t price = cell_value(cinema_table, 1, cinema_price);
  EXPECT_GE(price, 9);
  EXPECT_LE(price, 12);
  // Only the first show slot may change, so everything from its first comma on must still be
  // empty.
  EXPECT_EQ(show_prices(1).substr(show_prices(1).find(',')), ",,,,");
}

TEST_F(Desk_screen, ClosingPutsTheHubBackAsItWas) {
  // A copy of the hub page taken before the desk opens, compared byte for byte after it closes.
  const std::vector<uint8_t> before(page1.pixels, page1.pixels + 640 * 480);
  run_desk(desk_click(5, desk_standard_up) + desk_click(3, desk_switch, 2) + "wait 20\n");
  EXPECT_TRUE(std::memcmp(before.data(), page1.pixels, before.size()) == 0);
  // Closing the desk must also leave the click position at 0,0 and only one picture slot, with
  // slot 0 freed.
  EXPECT_EQ(click_x, 0);
  EXPECT_EQ(click_y, 0);
  EXPECT_EQ(picture_count, 1);
  EXPECT_EQ(picture_table[0].data, nullptr);
}

// The desk opens from the hub's ticket booth, where the standard price of hall 3
// has its up button: the click that opens it must not press that button.
TEST_F(Desk_screen, TheOpeningClickPressesNothing) {
  const Zone up = desk_zone(3, desk_standard_up);
  hour_length = 0;
  show_daily_stats = 0;
  // After 300 ticks in the hub, an 80-tick hold on the spot of hall 3's up button opens the desk;
  // the right click then closes it.
  run_under_script("wait 300\nhold " + std::to_string(up.left + 8) + " " +
                       std::to_string(up.top + 10) + " 80\nwait 30\nclick 600 100 right\n" +
                       "wait 50\ndump stop\n",
                   [] { hub_loop(); });
  // An empty standard price shows the opening hold was not also taken as a press of the up button.
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_standard_price), "");
}

// --- the hall view ---

class Hall_view_screen : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    sound_enabled = 1; // the kit is not started: only the chosen tracks count
    // Starts track 1 as the music before the view, which WithoutFilms replaces with 7 and the
    // first test expects back at the end.
    play_track(1);
  }
};

TEST_F(Hall_view_screen, EachFilmWithItsPictureMusicAndVisitors) {
  hour = 20;
  set_hall(1, "Zum Brüllen"_dos, 50, 31, 10);
  set_cell(cinema_table, 1, cinema_picture, "PKO1A+ko");
  set_cell(cinema_table, 1, cinema_visitors + 3, "64");
  set_hall(3, "Schauerhaus", 50, 0, 10);
  set_cell(cinema_table, 3, cinema_picture, "+WALD.PCX+PHORA.PCX+Horror");
  set_hall(4, "Ohne Bild", 50, 31, 10);
  set_cell(cinema_table, 4, cinema_picture, "KEINBILD+we");
  set_cell(cinema_table, 4, cinema_visitors + 3, "0");
  set_hall(5, "Nie gezeigt", 50, 31, 10);
  set_cell(cinema_table, 5, cinema_picture, "PACTA+ac");
  // The dump names follow the halls shown: hall 2 has no film, so the first left click leads from
  // hall 1 to hall 3, and the right click after hall 4 ends the view.
  const Script_run run = run_under_script(
      "wait-picture SAAL01.PCX\nwait 300\ndump 1\nclick 320 240\nwait 300\ndump 3\n"
      "click 320 240\nwait 300\ndump 4\nclick 320 240 right\nwait 30\n",
      [] { hall_view(); });
  ASSERT_EQ(run.dumps.size(), 3u);
  // Hall 1's picture is drawn at rented_picture_x and hall 3's at set_picture_x, both at the top
  // of the cinema screen.
  expect_picture_at(run.page2_at_dump[0], "PKO1A.PCX", rented_picture_x, cinema_screen.y1);
  EXPECT_EQ(run.track_at_dump[0], 14); // Komödie
  expect_picture_at(run.page2_at_dump[1], "PHORA.PCX", set_picture_x, cinema_screen.y1);
  EXPECT_EQ(run.track_at_dump[1], 27); // Horror
  EXPECT_EQ(run.track_at_dump[2], 25); // Western, no picture of its own
  // Builds the expected drawing of the three outlined caption lines in font 0, to be matched in
  // colour 8.
  const auto captions = [](const char* hall, const char* title, const char* report) {
    return text_drawn(0, [=] {
      draw_text_centred_outline(hall, hall_baseline, 0, 1, caption_centre);
      draw_text_centred_outline(title, title_baseline, 0, 8, caption_centre);
      draw_text_centred_outline(report, report_baseline, 0, 8, caption_centre);
    });
  };
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(),
                       captions("Kino 1", "Zum Brüllen"_dos, "Besucher : 64"), 8),
            200);
  EXPECT_GT(expect_ink(run.page2_at_dump[1].data(),
                       captions("Kino 3", "Schauerhaus", "! Keine Vorstellung ! "), 8),
            200);
  EXPECT_GT(expect_ink(run.page2_at_dump[2].data(),
                       captions("Kino 4", "Ohne Bild", "! Keine Vorstellung ! 0"), 8),
            200);
  // The right click ended the view after hall 4: hall 5 never came, the hub's music plays.
  EXPECT_GT(expect_ink(page2.pixels, captions("Kino 4", "Ohne Bild", "! Keine Vorstellung ! 0"), 8),
            200);
  EXPECT_EQ(current_track, 1);
  EXPECT_EQ(picture_table[0].data, nullptr);
}

TEST_F(Hall_view_screen, BetweenTheShowsNoShowIsReported) {
  // At hour 22, instead of 20 as above, the hall reports that there is no show at this time.
  hour = 22;
  set_hall(2, "Spätfilm"_dos, 50, 31, 10);
  set_cell(cinema_table, 2, cinema_picture, "PACTA+ac");
  const Script_run run = run_under_script(
      "wait-picture SAAL01.PCX\nwait 300\ndump 2\nclick 320 240\nwait 30\n", [] { hall_view(); });
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(),
                       text_drawn(0,
                                  [] {
                                    draw_text_centred_outline("Keine Vorstellung zu dieser Zeit !",
                                                              report_baseline, 0, 8,
                                                              caption_centre);
                                  }),
                       8),
            100);
}

TEST_F(Hall_view_screen, WithoutFilmsTheHallIsShownAndTheMusicStays) {
  // Track 7 replaces the fixture's track 1, so an unchanged track 7 shows that an empty view
  // starts no music.
  play_track(7);
  const Script_run run =
      run_under_script("wait-picture SAAL01.PCX\nwait 300\ndump empty\nclick 320 240\nwait 30\n",
                       [] { hall_view(); });
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(current_track, 7);
  EXPECT_EQ(shown_page, &page2);
  // The empty silver screen, not blacked out.
  int black = 0;
  // Both screen bounds are inclusive; any pixel of colour 0 inside counts as blacked out.
  for (int y = cinema_screen.y1; y <= cinema_screen.y2; ++y)
    for (int x = cinema_screen.x1; x <= cinema_screen.x2; ++x)
      black += run.page2_at_dump[0][size_t(y * 640 + x)] == 0;
  EXPECT_EQ(black, 0);
}

// --- the daily statistics ---

using Daily_statistics = Machine_test;

TEST_F(Daily_statistics, ShowTheDayAndPayItsShows) {
  set_hall(1, "Erster Film", 50, 31, 10);
  // Slot 1 has 64 visitors at a price of 10 and slot 4 has 120 at 12, which gives the takings 640
  // and 1440 checked below.
  set_cell(cinema_table, 1, cinema_visitors, "64");
  set_cell(cinema_table, 1, cinema_visitors + 3, "120");
  set_cell(cinema_table, 1, cinema_price + 3, "12");
  set_hall(2, "", 0, 0, 9);
  set_cell(cinema_table, 2, cinema_visitors + 3, "0");
  for (int k = 1; k <= 5; ++k) {
    // Every slot starts with no takings and costs of 50, so slot 4, where the day is totalled,
    // reaches 5 × 50 = 250.
    slot_takings[k] = 0;
    slot_costs[k] = 50;
  }
  select_page(2);
  const Script_run run =
      run_under_script("wait-picture TAG_STAT.PCX\nwait 300\ndump stats\nclick 320 240\nwait 30\n",
                       [] { daily_statistics(); });
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(money, 20000 - 250 - 300); // three shows held, at 100 DM each
  EXPECT_EQ(slot_costs[4], 250);
  EXPECT_EQ(slot_takings[4], 1440);
  EXPECT_EQ(slot_takings[1], 640);
  const int y = day_hall_baseline(1);
  // The totals column repeats 1440 takings and 250 costs, for a result of 1440 − 250 = 1190; slot
  // 3 has costs of 50 and no takings, so its result is −50.
  const std::vector<uint8_t> expected = drawn_alone([y] {
    select_font(0);
    draw_text_colour("Erster Film", day_title_x, y + day_title_offset, 8);
    select_font(1);
    draw_text_right("64", day_slot_right[0], y, 1);
    draw_text_right("640", day_slot_right[0], y + day_takings_offset, 1);
    draw_text_right("KVO", day_slot_right[1], y, 1);
    draw_text_right("---", day_slot_right[1], y + day_takings_offset, 1);
    draw_text_right("1440", day_slot_right[3], y + day_takings_offset, 1);
    draw_text_right("0", day_slot_right[3], day_hall_baseline(2), 1); // held for nobody
    draw_text_right("1440", day_slot_right[3], day_takings_baseline, 1);
    draw_text_right("250", day_slot_right[3], day_costs_baseline, 1);
    draw_text_right("1190", day_slot_right[3], day_result_baseline, 1);
    draw_text_right("-50", day_slot_right[2], day_result_baseline, 1);
  });
  // Pixels in colour 1 (the numbers) and in colour 8 (the title) are counted separately against
  // their own thresholds.
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 1), 200);
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 8), 50);
}

// --- the film statistics ---

using Film_statistics = Machine_test;

TEST_F(Film_statistics, ShowTheRunsInTheHalls) {
  set_hall(1, "Langläufer"_dos, 40, 31, 10);
  // The weeks left and shown become "3/2 Wo.", and the profit is takings 12000 minus rental 15000
  // = −3000, drawn in colour 5.
  set_cell(cinema_table, 1, cinema_weeks_left, "3");
  set_cell(cinema_table, 1, cinema_weeks_shown, "2");
  set_cell(cinema_table, 1, cinema_run_visitors, "1234");
  set_cell(cinema_table, 1, cinema_run_takings, "12000");
  set_cell(cinema_table, 1, cinema_run_rental, "15000");
  select_page(2);
  const Script_run run =
      run_under_script("wait 300\ndump runs\nclick 320 240\nwait 30\n", [] { film_statistics(); });
  ASSERT_EQ(run.dumps.size(), 1u);
  // Hall 1's numbers share the first baseline; hall 2 has no film and only shows a profit of 0 on
  // the second baseline.
  const int y = film_number_baselines[0];
  const std::vector<uint8_t> expected = drawn_alone([y] {
    select_font(0);
    draw_text_shadow("Langläufer"_dos, film_title_x, film_title_baselines[0], 0, 8);
    select_font(1);
    draw_text_right_shadow("3/2 Wo.", film_column_right[film_weeks_col], y, 0, 1);
    draw_text_right_shadow("1234", film_column_right[film_visitors_col], y, 0, 1);
    draw_text_right_shadow("12000", film_column_right[film_takings_col], y, 0, 1);
    draw_text_right_shadow("15000", film_column_right[film_rental_col], y, 0, 1);
    draw_text_right_shadow("-3000", film_column_right[film_profit_col], y, 0, 5);
    // an empty hall: no texts, a profit of 0
    draw_text_right_shadow("0", film_column_right[film_profit_col], film_number_baselines[1], 0, 5);
  });
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 1), 150);
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 5), 40);
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 8), 50);
}

// --- the weekly charts ---

using Weekly_charts = Machine_test;

TEST_F(Weekly_charts, ShowTheTenPlaces) {
  for (int place = 1; place <= 12; ++place) {
    set_cell(charts_table, place, charts_title, "Film " + std::to_string(place));
    // Place p gets 1,300,000 − 100,000 × p weekly visitors, so place 1 shows 1.200.000 and a total
    // of 4.900.000.
    set_cell(charts_table, place, charts_week_visitors, std::to_string(1300000 - 100000 * place));
    set_cell(charts_table, place, charts_total_visitors,
             std::to_string(place == 3 ? 1000000 : 5000000 - 100000 * place));
  }
  // Emptying place 10 leaves only its number "10." on screen.
  set_cell(charts_table, 10, charts_title, "");
  set_cell(charts_table, 10, charts_week_visitors, "");
  set_cell(charts_table, 10, charts_total_visitors, "");
  // Putting "Film 2" in the studio's film table makes place 2's title draw in colour 8 instead of
  // 1.
  set_cell(film_table, 4, film_title, "Film 2"); // the studio's own
  const Script_run run =
      run_under_script("wait-picture CHARTS.PCX\nwait 300\ndump charts\nclick 320 240\nwait 30\n",
                       [] { weekly_charts(); });
  ASSERT_EQ(run.dumps.size(), 1u);
  const std::vector<uint8_t> expected = drawn_alone([] {
    select_font(0);
    draw_text_shadow("1.", chart_place_x, chart_baseline(1), 0, 1);
    draw_text_shadow("Film 1", chart_title_x, chart_baseline(1), 0, 1);
    draw_text_right_shadow("1.200.000", chart_week_right, chart_baseline(1), 0, 1);
    draw_text_right_shadow("4.900.000", chart_total_right, chart_baseline(1), 0, 1);
    draw_text_shadow("Film 2", chart_title_x, chart_baseline(2), 0, 8);
    draw_text_right_shadow("NEU", chart_total_right, chart_baseline(3), 0, 1);
    draw_text_shadow("10.", chart_place_x, chart_baseline(10), 0, 1);
  });
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 1), 300);
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 8), 40);
  // Place 11 is not shown, and the empty place 10 shows no "NEU".
  EXPECT_LT(
      shown_share(
          run.page2_at_dump[0],
          text_drawn(0,
                     [] { draw_text_shadow("Film 11", chart_title_x, chart_baseline(11), 0, 1); })),
      0.5);
  // Less than half of a "NEU" at place 10 may show, so the empty place is not marked as new.
  EXPECT_LT(shown_share(run.page2_at_dump[0], text_drawn(0,
                                                         [] {
                                                           draw_text_right_shadow(
                                                               "NEU", chart_total_right,
                                                               chart_baseline(10), 0, 1);
                                                         })),
            0.5);
}

} // namespace
