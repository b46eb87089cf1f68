// The film festivals: who takes part, the four awards and their draws, the points,
// and the announcements one after the other.
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "film_fixtures.h"
#include "page_shows.h"
#include "platform/backend.h"
#include "script_harness.h"
#include "town/festival_layout.h"
#include "town/town.h"

namespace {

// A film that meets the conditions of all four awards, its five leads named.
Film award_winner(const std::string& title) {
  Film f;
  f.title = title;
  f.rating = 90;
  f.status = "3";
  // suspense, violence, action, emotion 1..3, humour, erotic, ambition, drama
  f.attributes = {9, 2, 9, 6, 6, 6, 2, 2, 9, 9};
  f.effects = 60;
  return f;
}

void name_all_leads(int row) {
  for (int c = film_lead; c < film_lead + 5; ++c)
    set_cell(film_table, row, c, "Darsteller " + std::to_string(c - film_lead + 1));
}

// The draws of one film at a festival that decide its four awards (0 wins), with the
// lead's draw after a won award 3 (every lead named, so one draw).
bool draws_are(int bound, const bool (&wins)[4]) {
  bool as_wanted = true;
  for (int a = 0; a < 4; ++a) {
    as_wanted = (random(bound) == 0) == wins[a] && as_wanted;
    if (a == 2 && wins[a])
      random(4);
  }
  return as_wanted;
}

using Festival = Machine_test;

TEST_F(Festival, OnlyFilmsRatedAboveFiftyInTheirFirstYearTakePart) {
  const struct {
    int rating;
    const char* status;
    int takes_part;
  } cases[] = {{50, "1", 0}, {51, "1", 1}, {51, "52", 1}, {51, "53", 0}, {90, "ok", 1}, {0, "", 0}};
  for (const auto& c : cases) {
    Film f;
    f.rating = c.rating;
    f.status = c.status;
    put_film(2, f);
    EXPECT_EQ(takes_part_in_festivals(2), c.takes_part) << c.rating << " " << c.status;
  }
}

TEST_F(Festival, TheScoreGrowsAndNeverFalls) {
  const struct {
    const char* before;
    int32_t awarded;
    const char* after;
  } cases[] = {{"", 30, "30"},   {"30", 60, "90"},
               {"-40", 5, "5"},  {"2147483640", 100, "2147483647"},
               {"12", -5, "12"}, {"", 0, "0"}};
  for (const auto& c : cases) {
    set_cell(film_table, 1, film_festival_score, c.before);
    add_festival_score(1, c.awarded);
    EXPECT_EQ(cell_text(film_table, 1, film_festival_score), c.after) << c.before;
  }
}

// No festival in March and in October to December, however good the film.
TEST_F(Festival, NoneInMarchAndInTheLastThreeMonths) {
  for (const int m : {3, 10, 11, 12}) {
    prepare_machine();
    put_film(1, award_winner("Gewinner"));
    name_all_leads(1);
    month = m;
    const int32_t before = clock_ticks();
    festival();
    EXPECT_EQ(points, 0) << m;
    EXPECT_EQ(cell_text(film_table, 1, film_festival_score), "") << m;
    EXPECT_STREQ(last_picture_loaded(), "") << m;
    EXPECT_EQ(clock_ticks(), before) << m;
  }
}

// Without a winner the festival only waits 30 ticks: the hub stays on the monitor.
TEST_F(Festival, WithoutAWinnerTheHubStaysAndThirtyTicksPass) {
  Film f = award_winner("Knapp daneben");
  f.rating = 50;
  put_film(1, f);
  month = 5;
  select_page(1);
  show_page(1);
  const int32_t before = clock_ticks();
  festival();
  EXPECT_EQ(clock_ticks() - before, 30);
  EXPECT_STREQ(last_picture_loaded(), "");
  EXPECT_EQ(shown_page, &page1);
  EXPECT_EQ(points, 0);
}

// All four awards at once: four lines, the points of the last award, and the film's
// score grows by all four.
TEST_F(Festival, AllFourAwardsAtOnce) {
  const struct {
    int month;
    const char* picture;
    const char* prize;
    int32_t points, score;
  } cases[] = {
      {4, "OSCARVER.PCX", "Bei der Filmpreisverleihung des Oscar in Los Angeles", 15, 195},
      {2, "FILMFEST.PCX", "Bei der Filmpreisverleihung des Goldenen Bären in Berlin"_dos, 5, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    prepare_machine();
    put_film(1, award_winner("Der große Wurf"_dos));
    name_all_leads(1);
    month = c.month;
    const int bound = c.month == 4 ? 2 : 1;
    seed_where([&] { return draws_are(bound, {true, true, true, true}); });
    const Script_run r = run_under_script("wait-picture " + std::string(c.picture) +
                                              "\nwait 300\ndump award\nclick 320 240\nwait 100\n",
                                          [] { festival(); });
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(cell_value(film_table, 1, film_festival_score), c.score);
    const std::vector<uint8_t>& page = r.page2_at_dump[0];
    EXPECT_TRUE(page_shows_text(page, c.prize, 1, festival_centre, festival_prize_baseline, 1,
                                Align::centre));
    EXPECT_TRUE(page_shows_text(page, "geht Ihr Film Der große Wurf"_dos, 1, festival_centre,
                                festival_film_baseline, 1, Align::centre));
    EXPECT_TRUE(page_shows_text(page, "Bester Film", 1, festival_centre, festival_award_baseline(0),
                                8, Align::centre));
    EXPECT_TRUE(page_shows_text(page, "Beste Regie - Luigi Bodwald", 1, festival_centre,
                                festival_award_baseline(1), 8, Align::centre));
    int lead_named = 0;
    for (int k = 1; k <= 5; ++k) {
      const std::string line = "Beste(r) Hauptdarsteller(in) - Darsteller " + std::to_string(k);
      lead_named += page_shows_text(page, line.c_str(), 1, festival_centre,
                                    festival_award_baseline(2), 8, Align::centre);
    }
    EXPECT_EQ(lead_named, 1);
    EXPECT_TRUE(page_shows_text(page, "Beste Special-Effects", 1, festival_centre,
                                festival_award_baseline(3), 8, Align::centre));
    EXPECT_EQ(draw_page, &page2);
  }
}

// The awards whose conditions a film meets are won on a draw of 0: at the Oscar one of
// three, elsewhere one of two; a film without a lead gets no lead award.
TEST_F(Festival, EachAwardNeedsItsProfileAndItsDraw) {
  const struct {
    int month;
    bool wins[4];
    bool no_leads;
    int32_t points;
  } cases[] = {
      {6, {true, false, false, false}, false, 30}, {6, {false, true, false, false}, false, 15},
      {4, {false, false, true, false}, false, 30}, {4, {false, false, false, true}, false, 15},
      {6, {true, false, true, false}, true, 30}, // no lead: award 3 lost despite its draw
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    prepare_machine();
    put_film(1, award_winner("Profil"));
    if (!c.no_leads)
      name_all_leads(1);
    else
      for (int col = film_lead; col < film_lead + 5; ++col)
        set_cell(film_table, 1, col, "");
    month = c.month;
    const int bound = c.month == 4 ? 2 : 1;
    // Without leads award 3 draws no lead.
    seed_where([&] {
      bool ok = true;
      for (int a = 0; a < 4; ++a) {
        ok = (random(bound) == 0) == c.wins[a] && ok;
        if (a == 2 && c.wins[a] && !c.no_leads)
          random(4);
      }
      return ok;
    });
    run_under_script("on-picture FILMFEST.PCX click 320 240\non-picture OSCARVER.PCX click 320 "
                     "240\nwait 2000\n",
                     [] { festival(); });
    EXPECT_EQ(points, c.points);
  }
  // A profile below the conditions wins nothing whatever the draws.
  prepare_machine();
  Film plain = award_winner("Mittelmaß"_dos);
  plain.attributes = {6, 2, 7, 5, 5, 5, 2, 2, 7, 4};
  plain.effects = 49;
  put_film(1, plain);
  name_all_leads(1);
  month = 7;
  seed_where([] { return draws_are(1, {true, true, true, true}); });
  festival();
  EXPECT_EQ(points, 0);
}

// Two winning films: two announcements, each closed by its own click.
TEST_F(Festival, TwoWinnersAreAnnouncedOneAfterTheOther) {
  Film first = award_winner("Erster Sieger");
  first.attributes = {2, 2, 2, 3, 3, 3, 2, 2, 9, 9}; // only "Bester Film"
  put_film(2, first);
  Film second = first;
  second.title = "Zweiter Sieger";
  put_film(7, second);
  month = 8;
  seed_where([] {
    return draws_are(1, {true, false, false, false}) && draws_are(1, {true, false, false, false});
  });
  const Script_run r = run_under_script(
      "wait-picture FILMFEST.PCX\nwait 300\ndump first\nclick 320 240\nwait 100\ndump second\n"
      "click 320 240\nwait 100\n",
      [] { festival(); });
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[0], "geht Ihr Film Erster Sieger", 1, festival_centre,
                              festival_film_baseline, 1, Align::centre));
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[1], "geht Ihr Film Zweiter Sieger", 1,
                              festival_centre, festival_film_baseline, 1, Align::centre));
  EXPECT_FALSE(page_shows_text(r.page2_at_dump[1], "geht Ihr Film Erster Sieger", 1,
                               festival_centre, festival_film_baseline, 1, Align::centre));
  EXPECT_EQ(points, 60);
  EXPECT_EQ(cell_value(film_table, 2, film_festival_score), 30);
  EXPECT_EQ(cell_value(film_table, 7, film_festival_score), 30);
}

} // namespace
