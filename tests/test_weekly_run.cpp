// The weekly run: runs that end, the studio's films in release, the weekly and
// all-time charts and their points.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "office/office.h"
#include "support.h"

namespace {

void set_date(int32_t d, int32_t m, int32_t y) {
  day = d;
  month = m;
  year = y;
}

// WOCHARTS.DAT pairs "Film i,quality(i)" for i = first..last, one pair a line.
std::string chart_pairs(int first, int last, const std::function<int(int)>& quality) {
  std::string text;
  for (int i = first; i <= last; ++i)
    text += "Film " + std::to_string(i) + "," + std::to_string(quality(i)) + "\r\n";
  return text;
}

int32_t demand(int32_t q) { // q x (q / 10) x 4000, worked out by hand in the cases below
  return q * (q / 10) * 4000;
}

// An all-time list that no film of the week reaches.
void unreachable_alltime_charts() {
  for (int i = 1; i <= 25; ++i) {
    set_cell(alltime_table, i, alltime_title, "Klassiker " + std::to_string(i));
    set_cell(alltime_table, i, alltime_visitors, std::to_string(2000000000 - i));
  }
}

// The first weekly run of the game, January 1995 (w = 12), in a quiet season: the
// competitors of the charts file have the qualities 3 i, which the first run lowers
// to 0, so nobody sees them. The statistics and charts screens stay off (they wait
// for a click; their own tests show them).
class Weekly_run : public Paths_test {
protected:
  void SetUp() override {
    Paths_test::SetUp();
    quiet_season();
  }
  void quiet_season() {
    show_weekly_charts = 0;
    show_daily_stats = 0;
    set_date(4, 1, 1995);
    write_charts(chart_pairs(1, 300, [](int i) { return 3 * i; }));
  }
  void restart() {
    prepare_machine();
    data = use_temp_paths().data;
    quiet_season();
  }
  void write_charts(const std::string& text) {
    write_host_file(data + "WOCHARTS.DAT", text);
  }
};

TEST_F(Weekly_run, HalfMonthIndex) {
  const int32_t cases[][4] = {{1, 1, 1995, 12},   {13, 1, 1995, 12},  {14, 1, 1995, 13},
                              {1, 2, 1995, 14},   {31, 12, 1995, 35}, {1, 1, 1996, 36},
                              {20, 12, 2004, 251}};
  for (const auto& c : cases) {
    set_date(c[0], c[1], c[2]);
    EXPECT_EQ(half_month_index(), c[3]) << c[0] << "." << c[1] << "." << c[2];
  }
}

TEST_F(Weekly_run, AOneWeekRunEndsAtTheFirstWednesdayNight) {
  put_in_archive(1, "Kurz", 40, false);
  put_in_archive(2, "Lang", 40, false);
  put_film_in_hall(1, 1);
  put_film_in_hall(2, 2);
  add_run_week(2);
  const char* const nights[] = {"Donnerstag", "Freitag",  "Samstag", "Sonntag",
                                "Montag",     "Dienstag", "Mittwoch"};
  for (const char* night : nights) {
    EXPECT_EQ(cell_text(cinema_table, 1, cinema_title), "Kurz") << night;
    copy_text(weekday_name, sizeof weekday_name, night);
    day_end();
  }
  EXPECT_EQ(cell_text(cinema_table, 1, cinema_title), "");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_title), "Lang");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_weeks_left), "1");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_weeks_shown), "2");
}

TEST_F(Weekly_run, EndedRunsReturnRentedFilmsAndKeepOwnOnes) {
  put_in_archive(1, "Geliehen A", 30, false);
  put_in_archive(2, "Eigener B", 70, true);
  put_in_archive(3, "Geliehen C", 30, false);
  put_in_archive(4, "Geliehen D", 30, false);
  put_film_in_hall(1, 1);
  put_film_in_hall(2, 2);
  put_film_in_hall(3, 3);
  set_cell(cinema_table, 3, cinema_weeks_left, "3");
  for (int h = 1; h <= 3; ++h) {
    set_cell(cinema_table, h, cinema_standard_price, "12");
    set_cell(cinema_table, h, cinema_show_flags, "31");
    set_cell(cinema_table, h, cinema_run_takings, "5000");
    set_cell(cinema_table, h, cinema_price + 2, "8");
  }
  set_cell(cinema_table, 1, cinema_attraction, "27");
  weekly_run();

  EXPECT_EQ(cell_text(returns_table, 1, returns_title), "Geliehen A");
  EXPECT_EQ(cell_text(returns_table, 1, returns_attraction), "27");
  EXPECT_EQ(cell_text(returns_table, 2, returns_title), ""); // the own film is not returned
  EXPECT_EQ(returns_next, 2);
  const char* const archive[] = {"", "Geliehen D", "Eigener B", "Geliehen C", ""};
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(cell_text(archive_table, r, archive_title), archive[r]) << r;
  EXPECT_EQ(cell_text(archive_table, 4, archive_picture), "");
  for (int h = 1; h <= 2; ++h) {
    for (int c = 1; c <= 14; ++c) {
      const bool stays = c == cinema_standard_price || c == cinema_show_flags;
      EXPECT_EQ(cell_text(cinema_table, h, c).empty(), !stays) << "hall " << h << " column " << c;
    }
    EXPECT_NE(cell_text(cinema_table, h, cinema_picture), "");
    EXPECT_EQ(cell_text(cinema_table, h, cinema_price + 2), "8");
  }
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_weeks_left), "2");
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_weeks_shown), "2");
}

TEST_F(Weekly_run, TheReturnsRingWrapsAround) {
  const int32_t cases[][3] = {{20, 20, 1}, {1, 1, 2}, {0, 1, 2}, {77, 1, 2}}; // next, row, after
  for (const auto& c : cases) {
    restart();
    returns_next = c[0];
    put_in_archive(1, "Geliehen", 30, false);
    put_film_in_hall(1, 1);
    weekly_run();
    EXPECT_EQ(cell_text(returns_table, c[1], returns_title), "Geliehen") << c[0];
    EXPECT_EQ(returns_next, c[2]) << c[0];
    EXPECT_EQ(spare_cell_reads, 0);
  }
}

TEST_F(Weekly_run, TheFirstRunReadsPairsOneToTwelveThreeQualityPointsLowerARow) {
  // Pair i has the quality 3 i + 20 + 5 i, which the first run lowers to 20 + 5 i.
  write_charts(chart_pairs(1, 14, [](int i) { return 3 * i + 20 + 5 * i; }));
  weekly_run();
  std::set<std::string> titles;
  for (int place = 1; place <= 12; ++place) {
    const std::string title = cell_text(charts_table, place, charts_title);
    titles.insert(title);
    const int i = std::stoi(title.substr(5));
    const int32_t seen = cell_value(charts_table, place, charts_week_visitors);
    EXPECT_GE(seen, demand(20 + 5 * i)) << title;
    EXPECT_LE(seen, 2 * demand(20 + 5 * i)) << title;
    EXPECT_EQ(cell_value(charts_table, place, charts_total_visitors), seen);
    if (place > 1) {
      EXPECT_LE(seen, cell_value(charts_table, place - 1, charts_week_visitors));
    }
  }
  EXPECT_EQ(titles.size(), 12u);
  EXPECT_EQ(titles.count("Film 13"), 0u);
}

TEST_F(Weekly_run, TheWindowMovesOnEveryHalfMonth) {
  // Second half of January 1995, w = 13: pairs 2..13. New films in the first seven rows
  // count with 1 visitor; the other five draw on their quality.
  write_charts(chart_pairs(1, 20, [](int i) { return 20 + i; }));
  set_date(14, 1, 1995);
  weekly_run();
  std::set<std::string> ones;
  for (int place = 1; place <= 12; ++place) {
    const std::string title = cell_text(charts_table, place, charts_title);
    const int i = std::stoi(title.substr(5));
    EXPECT_GE(i, 2);
    EXPECT_LE(i, 13);
    const int32_t seen = cell_value(charts_table, place, charts_week_visitors);
    if (i <= 8) {
      EXPECT_EQ(seen, 1) << title;
      EXPECT_EQ(cell_value(charts_table, place, charts_total_visitors), 1);
    } else {
      EXPECT_GE(seen, demand(20 + i)) << title;
      EXPECT_LE(seen, 2 * demand(20 + i)) << title;
    }
  }
}

TEST_F(Weekly_run, ChartedFilmsDecayWithinTheSameWindow) {
  write_charts(chart_pairs(1, 20, [](int i) { return 50 + i; }));
  set_date(15, 3, 1995);
  weekly_run();
  int32_t week[13], total[13];
  std::string title[13];
  for (int p = 1; p <= 12; ++p) {
    title[p] = cell_text(charts_table, p, charts_title);
    week[p] = cell_value(charts_table, p, charts_week_visitors);
    total[p] = cell_value(charts_table, p, charts_total_visitors);
  }
  weekly_run(); // the same half-month: the same window, every film charted
  for (int p = 1; p <= 12; ++p) {
    int q = 1;
    while (q <= 12 && cell_text(charts_table, q, charts_title) != title[p])
      ++q;
    ASSERT_LE(q, 12) << title[p];
    const int32_t now = cell_value(charts_table, q, charts_week_visitors);
    EXPECT_GE(now, std::max(1, week[p] * 8 / 10)) << title[p];
    EXPECT_LE(now, std::max(1, week[p] * 8 / 10 + week[p] * 27 / 100)) << title[p];
    EXPECT_EQ(cell_value(charts_table, q, charts_total_visitors), total[p] + now);
  }
}

TEST_F(Weekly_run, ReleasedFilmsKeepPartOfTheirAudienceAndEarnTwoMarksAVisitor) {
  struct Release_case {
    const char* weeks;
    int32_t lowest, highest; // of 1000 last week
  };
  const Release_case cases[] = {{"5", 800, 1070}, {"20", 800, 1000}, {"40", 700, 1000}};
  for (const Release_case& c : cases) {
    restart();
    set_studio_film(3, "Unser Film", c.weeks, 60, 1000, 9000);
    weekly_run();
    const int32_t v = cell_value(film_table, 3, film_week_visitors);
    EXPECT_GE(v, c.lowest) << c.weeks;
    EXPECT_LE(v, c.highest) << c.weeks;
    EXPECT_EQ(cell_value(film_table, 3, film_total_visitors), 9000 + v);
    EXPECT_EQ(cell_value(film_table, 3, film_premiere_status), std::stoi(c.weeks) + 1);
    EXPECT_EQ(money, 20000 + 2 * v);
  }
}

// Intended: a film of quality 4..9 draws nobody in its first week, and so stays there.
TEST_F(Weekly_run, FirstWeekVisitorsComeFromTheQuality) {
  set_studio_film(1, "Drei", "0", 3, 0, 0);
  set_studio_film(2, "Sieben", "0", 7, 0, 0);
  set_studio_film(3, "Achtzig", "0", 80, 0, 0);
  set_studio_film(4, "Bald", "ok", 90, 0, 0); // premiere still due: not yet released
  weekly_run();
  const int32_t three = cell_value(film_table, 1, film_week_visitors);
  EXPECT_GE(three, 3 * 500);
  EXPECT_LE(three, 3 * 1000);
  const int32_t eighty = cell_value(film_table, 3, film_week_visitors);
  EXPECT_GE(eighty, demand(80));
  EXPECT_LE(eighty, 2 * demand(80));
  EXPECT_EQ(money, 20000 + 2 * (three + eighty));
  for (int week = 1; week <= 2; ++week) {
    EXPECT_EQ(cell_text(film_table, 2, film_week_visitors), "0");
    EXPECT_EQ(cell_text(film_table, 2, film_total_visitors), "0");
    EXPECT_EQ(cell_value(film_table, 2, film_premiere_status), week);
    EXPECT_EQ(cell_text(film_table, 4, film_premiere_status), "ok");
    EXPECT_EQ(cell_text(film_table, 4, film_week_visitors), "");
    weekly_run();
  }
}

TEST_F(Weekly_run, OwnFilmsScoreTheirChartPlaces) {
  // The competitors of the first run drew nobody: quality 3 i, lowered by 3 i.
  set_studio_film(1, "Erfolg", "3", 50, 5000, 20000);
  set_studio_film(2, "Achtung", "3", 50, 1000, 5000);
  unreachable_alltime_charts();
  weekly_run();
  EXPECT_EQ(cell_text(charts_table, 1, charts_title), "Erfolg");
  EXPECT_EQ(cell_text(charts_table, 2, charts_title), "Achtung");
  EXPECT_EQ(cell_text(film_table, 1, film_chart_place), "1");
  EXPECT_EQ(cell_text(film_table, 2, film_chart_place), "2");
  EXPECT_EQ(points, 10 + 9);
  EXPECT_EQ(cell_text(alltime_table, 25, alltime_title), "Klassiker 25");
}

TEST_F(Weekly_run, OwnFilmsScoreTheirAllTimePlacesWhenTheListChanges) {
  set_studio_film(1, "Erfolg", "3", 50, 5000, 20000);
  set_studio_film(2, "Achtung", "3", 50, 1000, 5000);
  weekly_run(); // the all-time list was empty: both films enter it
  EXPECT_EQ(cell_text(alltime_table, 1, alltime_title), "Erfolg");
  EXPECT_EQ(cell_text(alltime_table, 2, alltime_title), "Achtung");
  EXPECT_EQ(cell_text(alltime_table, 3, alltime_title), "");
  EXPECT_EQ(cell_value(alltime_table, 1, alltime_visitors),
            cell_value(film_table, 1, film_total_visitors));
  EXPECT_EQ(points, (10 + 9) + (25 + 24));
  EXPECT_EQ(staff_weeks_elapsed, 1);
}

TEST_F(Weekly_run, AFilmBelowPlaceTenGetsAnEstimatedPlace) {
  // Every competitor of the window was charted with 3 visitors and keeps 2 of them.
  write_charts(chart_pairs(1, 20, [](int) { return 50; }));
  set_date(20, 1, 1995);
  unreachable_alltime_charts();
  for (int i = 2; i <= 13; ++i) {
    set_cell(charts_table, i - 1, charts_title, "Film " + std::to_string(i));
    set_cell(charts_table, i - 1, charts_week_visitors, "3");
    set_cell(charts_table, i - 1, charts_total_visitors, "3");
  }
  set_studio_film(1, "Halb", "2", 50, 2, 10); // keeps 1 visitor: half of place 10
  set_studio_film(2, "Keiner", "2", 50, 0, 10);
  weekly_run();
  EXPECT_EQ(cell_value(charts_table, 10, charts_week_visitors), 2);
  EXPECT_EQ(cell_text(film_table, 1, film_week_visitors), "1");
  EXPECT_EQ(cell_text(film_table, 1, film_chart_place), "35");
  EXPECT_EQ(cell_text(film_table, 2, film_chart_place), ""); // nobody: no place
  EXPECT_EQ(points, 0);
}

// Chosen: with nobody at place 10 there is nothing to estimate from; no place is given.
TEST_F(Weekly_run, NobodyAtPlaceTenGivesNoEstimate) {
  set_studio_film(1, "Leer", "2", 50, 0, 10);
  weekly_run();
  EXPECT_EQ(cell_value(charts_table, 10, charts_week_visitors), 0);
  EXPECT_EQ(cell_text(film_table, 1, film_chart_place), "");
  EXPECT_EQ(spare_cell_reads, 0);
}

// --- damaged input ---

// Chosen: a pair the file does not hold leaves its candidate row empty, and an empty
// title is no film: it draws nobody, matches no film and scores nothing.
TEST_F(Weekly_run, AShortChartsFileLeavesEmptyPlacesThatNobodyScores) {
  struct Short_case {
    std::optional<std::string> file; // none: no file at all
    int titled_first_half, titled_second_half;
  };
  const Short_case cases[] = {
      {std::nullopt, 0, 0},
      {"", 0, 0},
      {"Film 1,50\r\nFilm 2,60\r\n", 2, 1},
      {chart_pairs(1, 5, [](int) { return 90; }), 5, 4},
      {chart_pairs(1, 11, [](int) { return 90; }) + "Film 12", 12, 11}, // no quality at the end
  };
  for (const Short_case& c : cases) {
    for (const int32_t at_day : {1, 14}) {
      restart();
      std::remove((data + "WOCHARTS.DAT").c_str());
      if (c.file)
        write_charts(*c.file);
      set_date(at_day, 1, 1995);
      weekly_run();
      int titled = 0;
      for (int p = 1; p <= 12; ++p) {
        if (!cell_text(charts_table, p, charts_title).empty()) {
          ++titled;
        } else {
          EXPECT_EQ(cell_value(charts_table, p, charts_week_visitors), 0);
        }
      }
      EXPECT_EQ(titled, at_day == 1 ? c.titled_first_half : c.titled_second_half);
      for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(cell_text(film_table, r, film_chart_place), "");
      for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(cell_text(alltime_table, i, alltime_title).empty(),
                  cell_text(alltime_table, i, alltime_visitors).empty());
      EXPECT_EQ(points, 0);
      EXPECT_EQ(spare_cell_reads, 0);
    }
  }
}

TEST_F(Weekly_run, ADateBeyondTheFileLeavesOnlyTheStudiosFilms) {
  set_studio_film(1, "Allein", "3", 50, 1000, 5000);
  set_date(1, 1, 2100); // far beyond the file's pairs
  weekly_run();
  EXPECT_EQ(cell_text(charts_table, 1, charts_title), "Allein");
  EXPECT_EQ(cell_text(charts_table, 2, charts_title), "");
  EXPECT_EQ(points, 10 + 25);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Weekly_run, ATitleLongerThanACellIsCut) {
  write_charts(std::string(200, 'T') + ",90\r\n" + chart_pairs(2, 13, [](int) { return 90; }));
  weekly_run();
  std::set<std::string> titles;
  for (int p = 1; p <= 12; ++p)
    titles.insert(cell_text(charts_table, p, charts_title));
  EXPECT_EQ(titles.count(std::string(79, 'T')), 1u);
  EXPECT_EQ(titles.count("Film 2"), 1u); // the next pair is read whole
  EXPECT_EQ(titles.count("Film 12"), 1u);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Weekly_run, AFullArchiveCloses) {
  for (int r = 1; r <= 50; ++r)
    put_in_archive(r, "Film " + std::to_string(r), 30, false);
  put_film_in_hall(1, 10);
  put_film_in_hall(2, 50);
  weekly_run();
  // Film 10 leaves: Film 50 takes its row. Then Film 50 leaves: Film 49 takes it.
  EXPECT_EQ(archive_count(), 48);
  EXPECT_EQ(cell_text(archive_table, 10, archive_title), "Film 49");
  EXPECT_EQ(cell_text(archive_table, 48, archive_title), "Film 48");
  EXPECT_EQ(cell_text(archive_table, 49, archive_title), "");
  EXPECT_EQ(cell_text(archive_table, 50, archive_title), "");
  EXPECT_EQ(cell_text(returns_table, 1, returns_title), "Film 10");
  EXPECT_EQ(cell_text(returns_table, 2, returns_title), "Film 50");
  EXPECT_EQ(spare_cell_reads, 0);
}

// Intended: a flagged hall without a film plays to nobody, and its shows keep counting.
TEST_F(Weekly_run, AFlaggedHallWithoutFilmGoesOn) {
  set_hall(3, "", 0, 31, 10);
  copy_text(weekday_name, sizeof weekday_name, "Mittwoch");
  for (const int32_t at_hour : {11, 14, 17, 20, 23}) {
    hour = at_hour;
    run_shows();
  }
  day_end();
  EXPECT_EQ(money, 20000 - 250 - 500);
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_visitors + 4), "0");
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_title), "");
  EXPECT_EQ(spare_cell_reads, 0);
}

} // namespace
