// The history screen: one page a film, paged from the newest back through the ring.
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "core/hub_layout.h"
#include "film_fixtures.h"
#include "page_shows.h"
#include "platform/backend.h"
#include "script_harness.h"
#include "town/history_layout.h"
#include "town/town.h"

namespace {

// Clicks inside the zone's box and waits 40 before anything else runs, so each click in browse is
// followed by its dump only after that wait.
std::string history_click(History_zone z) {
  return click_in(history_zones[z]) + "wait 40\n";
}

// The screen under a script: a dump of the first page, the clicks, a dump after each,
// then the right button.
Script_run browse(const std::vector<History_zone>& clicks) {
  // The dump labelled start comes before any click, so a run gets one dump more than it has
  // clicks: five clicks give six dumps.
  std::string s = "wait 300\ndump start\n";
  for (const History_zone z : clicks)
    s += history_click(z) + "dump page\n";
  // history_screen runs inside the lambda and the script drives it; the closing right click comes
  // after the last dump and adds none.
  return run_under_script(s + "click 320 240 right\nwait 60\n", [] { history_screen(); });
}

// Looks for the title in colour 1 at the title's x on the strip's baseline; the page is the
// captured page2 pixel buffer.
bool shows_title(const std::vector<uint8_t>& page, const std::string& title) {
  return page_shows_text(page, title.c_str(), 1, history_title_x, history_strip_baseline, 1) != 0;
}

// Fills rows first_film_row to last with "Film Nummer <row>" and status "2"; when last is below
// first_film_row, as with films_in_rows(0), nothing is written.
void films_in_rows(int last) {
  for (int row = first_film_row; row <= last; ++row) {
    Film f;
    f.title = "Film Nummer " + std::to_string(row);
    f.status = "2";
    put_film(row, f);
  }
}

using History = Machine_test;

TEST_F(History, PagesFromTheNewestBackAndForth) {
  films_in_rows(3);
  current_film = 3;
  const Script_run r =
      browse({history_older, history_older, history_older, history_newer, history_newer});
  ASSERT_EQ(r.dumps.size(), 6u);
  // Traced from film 3: older gives 2, then 1, then stays at 1 because row 1 is the oldest; newer
  // then gives 2 and 3.
  const int shown[6] = {3, 2, 1, 1, 2, 3};
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(shows_title(r.page2_at_dump[size_t(k)], "Film Nummer " + std::to_string(shown[k])))
        << k;
    // shown[k] % 3 + 1 maps 3 to 1, 2 to 3 and 1 to 2, which is always another of the three films,
    // so each page must show its own title and not that one.
    EXPECT_FALSE(
        shows_title(r.page2_at_dump[size_t(k)], "Film Nummer " + std::to_string(shown[k] % 3 + 1)))
        << k;
  }
}

// With one film, and after the eleventh film (the ring begun again at row 1), only the
// newest can be reached: both buttons do nothing.
TEST_F(History, OnlyTheRowsUpToTheNewestCanBeReached) {
  // The pass with rows 1 has a single film; the pass with rows 10 has row 1 standing for the
  // eleventh film.
  for (const int rows : {1, 10}) {
    SCOPED_TRACE(rows);
    // Resets the machine so that the rows of the first pass cannot leak into the second.
    prepare_machine();
    films_in_rows(rows);
    // Gives row 1 a title that no other row has, so the page shown can be told apart.
    set_cell(film_table, 1, film_title, "Der elfte Film");
    current_film = 1;
    const Script_run r = browse({history_older, history_newer});
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_TRUE(shows_title(r.page2_at_dump[0], "Der elfte Film"));
    // Comparing whole page buffers shows that neither button changed a pixel.
    EXPECT_EQ(r.page2_at_dump[1], r.page2_at_dump[0]);
    EXPECT_EQ(r.page2_at_dump[2], r.page2_at_dump[0]);
  }
}

// Every line of a film's page at its place; before the premiere no stars, week or place,
// and the profit is the negative cost alone.
TEST_F(History, AFilmsPageBeforeAndAfterItsPremiere) {
  // Title, genre, epoch and crew checked below come from Film's defaults; only the effects line is
  // set here.
  Film f;
  f.effects = 40;
  f.effects_firm = "Trickfabrik";
  put_film(1, f);
  set_cell(film_table, 1, film_completed, "3.1996");
  set_cell(film_table, 1, film_script_author, "H.Voss");
  set_cell(film_table, 1, film_plot, "Hunde der Hölle belagern Kleinstadt"_dos);
  set_cell(film_table, 1, film_camera, "Optik Trellhoff");
  set_cell(film_table, 1, film_set, "Kneipe");
  set_cell(film_table, 1, film_days_shot, "34");
  set_cell(film_table, 1, film_total_cost, "2500000");
  current_film = 1;
  // Taken before the premiere cells are set; the same row is then changed and captured again as
  // after.
  const Script_run before = browse({});
  set_cell(film_table, 1, film_premiere_status, "4");
  set_cell(film_table, 1, film_stars, "5");
  set_cell(film_table, 1, film_chart_place, "2");
  set_cell(film_table, 1, film_week_visitors, "150000");
  set_cell(film_table, 1, film_total_visitors, "1500000");
  set_cell(film_table, 1, film_festival_score, "45");
  const Script_run after = browse({});
  ASSERT_EQ(before.dumps.size(), 1u);
  ASSERT_EQ(after.dumps.size(), 1u);
  const std::vector<uint8_t>&page = before.page2_at_dump[0], &later = after.page2_at_dump[0];
  // The completion date is centred on history_date_centre, not left-aligned.
  EXPECT_TRUE(page_shows_text(page, "3.1996", 1, history_date_centre, history_date_baseline, 1,
                              Align::centre));
  EXPECT_TRUE(shows_title(page, "Der lange Winter"));
  EXPECT_TRUE(page_shows_text(page, "Krimi", 1, history_genre_x, history_strip_baseline, 1));
  EXPECT_TRUE(page_shows_text(page, "Gegenwart", 1, history_epoch_x, history_strip_baseline, 1));
  EXPECT_TRUE(page_shows_text(page, "H.Voss", 1, history_left_x, history_author_baseline, 1));
  // The plot is drawn in colour 2, unlike the other lines.
  EXPECT_TRUE(page_shows_text(page, "Hunde der Hölle belagern Kleinstadt"_dos, 2, history_plot_x,
                              history_plot_baseline, 1));
  EXPECT_TRUE(
      page_shows_text(page, "Luigi Bodwald", 1, history_left_x, history_crew_baseline(0), 1));
  EXPECT_TRUE(page_shows_text(page, "Olga Ahlsen", 1, history_left_x, history_crew_baseline(2), 1));
  EXPECT_TRUE(
      page_shows_text(page, "Optik Trellhoff", 1, history_left_x, history_crew_baseline(9), 1));
  EXPECT_TRUE(page_shows_text(page, "Kneipe", 1, history_left_x, history_set_baseline, 1));
  EXPECT_TRUE(
      page_shows_text(page, "Trickfabrik 40 %", 1, history_left_x, history_effects_baseline, 1));
  // Labels with a unit start at history_right_x, while plain numbers end at history_number_right
  // and are right-aligned.
  const auto figure = [](const std::vector<uint8_t>& p, History_figure k, const char* text) {
    return page_shows_text(p, text, 1, history_right_x, history_figure_baselines[k], 1) != 0;
  };
  const auto number = [](const std::vector<uint8_t>& p, History_figure k, const char* text) {
    return page_shows_text(p, text, 1, history_number_right, history_figure_baselines[k], 1,
                           Align::right) != 0;
  };
  EXPECT_TRUE(figure(page, history_days, "34 Tage"));
  // Amounts get a dot every three digits: 2500000 becomes 2.500.000; before the premiere the
  // profit is just minus that cost.
  EXPECT_TRUE(number(page, history_cost, "2.500.000"));
  EXPECT_TRUE(number(page, history_profit, "-2.500.000"));
  // Nothing at the places of stars, week, place, visitors, takings and festival score.
  const Box right_page = history_cleared[2];
  for (const History_figure k : {history_stars, history_weeks, history_place, history_week_visitors,
                                 history_visitors, history_takings, history_festivals}) {
    // Counts colour-1 pixels in a band from 11 rows above each baseline to 1 below it, across the
    // right page; rows are 640 bytes wide.
    const int y = history_figure_baselines[k];
    int ink = 0;
    for (int row = y - 11; row <= y + 1; ++row)
      for (int x = right_page.x1; x <= right_page.x2; ++x)
        ink += page[size_t(row * 640 + x)] == 1;
    EXPECT_EQ(ink, 0) << k;
  }
  EXPECT_TRUE(figure(later, history_stars, "5 Sterne"));
  EXPECT_TRUE(figure(later, history_weeks, "4. Woche"));
  EXPECT_TRUE(figure(later, history_place, "2. Platz"));
  EXPECT_TRUE(number(later, history_week_visitors, "150.000"));
  EXPECT_TRUE(number(later, history_visitors, "1.500.000"));
  // Takings of 3.000.000 for 1.500.000 visitors, less the 2.500.000 cost, give the profit of
  // 500.000 checked next.
  EXPECT_TRUE(number(later, history_takings, "3.000.000"));
  EXPECT_TRUE(number(later, history_profit, "500.000"));
  EXPECT_TRUE(figure(later, history_festivals, "45"));
}

// The hub's record book opens the screen only once a film was made.
TEST_F(History, TheHubOpensItOnceAFilmWasMade) {
  // Pass 0 leaves the table empty and current_film at 0; pass 1 has one film.
  for (const int films : {0, 1}) {
    SCOPED_TRACE(films);
    prepare_machine();
    films_in_rows(films);
    current_film = films;
    hour_length = 0;
    // Only when the screen opens is a right click needed to leave it again.
    const std::string leave = films ? "click 320 240 right\nwait 100\n" : "";
    std::string picture;
    run_under_script("wait 300\n" + click_in(hub_zones[hub_history]) + "wait 300\n" + leave +
                         "dump stop\n",
                     [&] {
                       hub_loop();
                       picture = last_picture_loaded();
                     });
    // With no film the hub's own picture is still the last one loaded.
    EXPECT_EQ(picture, films ? "HISTORY.PCX" : "CENTER01.PCX");
  }
}

} // namespace
