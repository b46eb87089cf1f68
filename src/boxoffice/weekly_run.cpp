// The weekly run, Wednesday night: runs that end, the studio's films in release,
// the weekly charts from WOCHARTS.DAT and the studio's films, the all-time charts,
// and the points for the studio's films in both.
#include "boxoffice/boxoffice.h"
#include "core/core.h"
#include "gfx/gfx.h"
#include "office/office.h"
#include "platform/platform.h"

namespace {

// Titles name films; an empty title names none, so it never matches.
bool same_film(const char* a, const char* b) {
  return a[0] != 0 && text_equal(a, b) == 1;
}

bool own_archive_row(int row) {
  return archive_table.at(row, archive_own)[0] == 'x';
}

bool own_film(const char* title) {
  for (int r = first_archive_row; r <= last_archive_row; ++r)
    if (own_archive_row(r) && same_film(archive_table.at(r, archive_title), title))
      return true;
  return false;
}

char* candidate(int row, Candidate_column column) {
  return list_buffer.at(row, column);
}

void swap_cells(char* a, char* b) {
  char t[cell_size];
  copy_text(t, sizeof t, a);
  write_cell(a, b);
  write_cell(b, t);
}

// A competitor's audience from its quality: q x (q / 10) x 4000, which is 0 below 10.
int32_t chart_demand(int32_t q) {
  const int64_t squared = int64_t{q} * (q / 10); // never negative
  return clamp_to_int32((squared < INT32_MAX ? squared : INT32_MAX) * 4000);
}

int32_t plus_random_share(int64_t base, int64_t share) {
  return clamp_to_int32(base + random(clamp_to_int32(share)));
}

// The archive row leaves the list; the last entry of the list takes its place.
void remove_archive_row(int r) {
  int e = r;
  while (e <= last_archive_row && archive_table.at(e, archive_title)[0] != 0)
    ++e;
  for (int c = archive_picture; c <= archive_own; ++c) {
    write_cell(archive_table.at(r, c), archive_table.at(e - 1, c));
    write_cell(archive_table.at(e - 1, c), "");
  }
}

void return_to_rental(const char* title, const char* attraction) {
  if (returns_next < first_return_row || returns_next > last_return_row)
    returns_next = first_return_row;
  write_cell(returns_table.at(returns_next, returns_title), title);
  write_cell(returns_table.at(returns_next, returns_attraction), attraction);
  returns_next = returns_next == last_return_row ? first_return_row : returns_next + 1;
}

void end_run(int h) {
  char title[cell_size];
  copy_text(title, sizeof title, cinema_table.at(h, cinema_title));
  if (!own_film(title))
    return_to_rental(title, cinema_table.at(h, cinema_attraction));
  for (int r = first_archive_row; r <= last_archive_row; ++r)
    if (!own_archive_row(r) && text_equal(archive_table.at(r, archive_title), title))
      remove_archive_row(r);
  take_film_out_of_hall(h);
}

void count_down_runs() {
  for (int h = first_hall; h <= last_hall; ++h) {
    if (cinema_table.at(h, cinema_title)[0] == 0)
      continue;
    add_to_cell(cinema_table.at(h, cinema_weeks_left), -1);
    add_to_cell(cinema_table.at(h, cinema_weeks_shown), 1);
    if (cell_number(cinema_table.at(h, cinema_weeks_left)) <= 0)
      end_run(h);
  }
  draw_film_wall();
}

// The week's visitors of the studio's released films; the studio earns 2 DM a visitor.
void release_own_films() {
  for (int r = first_film_row; r <= last_film_row; ++r) {
    if (film_table.at(r, film_title)[0] == 0 ||
        text_equal(film_table.at(r, film_premiere_status), "ok"))
      continue;
    add_to_cell(film_table.at(r, film_premiere_status), 1);
    const int32_t weeks = cell_number(film_table.at(r, film_premiere_status));
    const int32_t q = cell_number(film_table.at(r, film_rating));
    const int64_t last = cell_number(film_table.at(r, film_week_visitors));
    const int32_t total = cell_number(film_table.at(r, film_total_visitors));
    int32_t v;
    if (total > 0 && weeks <= 15)
      v = plus_random_share(last * 8 / 10, last * 27 / 100);
    else if (total > 0 && weeks <= 30)
      v = plus_random_share(last * 8 / 10, last * 2 / 10);
    else if (total > 0)
      v = plus_random_share(last * 7 / 10, last * 3 / 10);
    else if (q <= 3)
      v = clamp_to_int32(int64_t{q} * (random(500) + 500));
    else
      v = plus_random_share(chart_demand(q), chart_demand(q));
    if (v < 1)
      v = 0;
    write_cell(film_table.at(r, film_week_visitors), v);
    add_to_cell(film_table.at(r, film_total_visitors), v);
    money = clamp_to_int32(int64_t{money} + 2 * int64_t{v});
  }
}

int charts_row(const char* title) {
  for (int j = first_chart_row; j <= last_chart_row; ++j)
    if (same_film(charts_table.at(j, charts_title), title))
      return j;
  return 0;
}

// Candidate rows 1..12: the twelve pairs of WOCHARTS.DAT that end at pair w. The first
// weekly run lowers the qualities by 3 a row; later new entries in the first seven rows
// count with 1 visitor. A file that ends early leaves its rows empty.
void read_window(int32_t w) {
  const int handle = open_data_file("WOCHARTS.DAT");
  char skipped[cell_size];
  bool more = true;
  for (int64_t pair = 1; more && pair <= int64_t{w} - 12; ++pair)
    more = read_field(handle, skipped, sizeof skipped) == 1 &&
           read_field(handle, skipped, sizeof skipped) == 1;
  for (int i = first_candidate; more && i <= last_window_candidate; ++i) {
    char* title = candidate(i, candidate_title);
    char* quality = candidate(i, candidate_week_visitors);
    more = read_field(handle, title, cell_size) == 1 && read_field(handle, quality, cell_size) == 1;
    if (title[0] == 0) {
      write_cell(quality, "");
      continue;
    }
    if (w == 12)
      write_cell(quality, clamp_to_int32(int64_t{cell_number(quality)} - 3 * i));
    else if (w > 12 && i <= 7 && charts_row(title) == 0) {
      write_cell(quality, "1");
      write_cell(candidate(i, candidate_total_visitors), "1");
    }
  }
  if (handle >= 0)
    close_file(handle);
}

// A charted film keeps 80 % to 107 % of its audience; a new one draws it from its quality.
void rate_window() {
  for (int i = first_candidate; i <= last_window_candidate; ++i) {
    const char* title = candidate(i, candidate_title);
    if (title[0] == 0)
      continue;
    if (const int j = charts_row(title)) {
      const int64_t seen = cell_number(charts_table.at(j, charts_week_visitors));
      int32_t n = plus_random_share(seen * 8 / 10, seen * 27 / 100);
      if (n < 1)
        n = 1;
      write_cell(candidate(i, candidate_week_visitors), n);
      write_cell(
          candidate(i, candidate_total_visitors),
          clamp_to_int32(int64_t{cell_number(charts_table.at(j, charts_total_visitors))} + n));
    }
    if (cell_number(candidate(i, candidate_total_visitors)) == 0) {
      const int32_t s = chart_demand(cell_number(candidate(i, candidate_week_visitors)));
      const int32_t visitors = plus_random_share(s, s);
      write_cell(candidate(i, candidate_week_visitors), visitors);
      write_cell(candidate(i, candidate_total_visitors), visitors);
    }
  }
}

void add_studio_films() {
  int next = first_studio_candidate;
  for (int r = first_film_row; r <= last_film_row; ++r) {
    if (film_table.at(r, film_title)[0] == 0)
      continue;
    write_cell(candidate(next, candidate_title), film_table.at(r, film_title));
    write_cell(candidate(next, candidate_week_visitors), film_table.at(r, film_week_visitors));
    write_cell(candidate(next, candidate_total_visitors), film_table.at(r, film_total_visitors));
    ++next;
  }
}

// Exchanges rows into descending order of the column: for each place from first to
// last_place, every later row up to last_row that beats it takes its place.
void sort_candidates(int last_place, int last_row, Candidate_column by,
                     Candidate_column last_column) {
  for (int i = first_candidate; i <= last_place; ++i)
    for (int j = i + 1; j <= last_row; ++j)
      if (cell_number(candidate(j, by)) > cell_number(candidate(i, by)))
        for (int c = candidate_title; c <= last_column; ++c)
          swap_cells(candidate(i, Candidate_column(c)), candidate(j, Candidate_column(c)));
}

// A studio film below the shown places gets a place estimated from its share of place 10's
// visitors. With nobody at place 10 there is nothing to compare with: no estimate.
void estimate_places() {
  const int64_t at_tenth = cell_number(charts_table.at(last_shown_chart_row, charts_week_visitors));
  if (at_tenth == 0)
    return;
  for (int r = first_film_row; r <= last_film_row; ++r) {
    const char* place = film_table.at(r, film_chart_place);
    if (film_table.at(r, film_title)[0] == 0 ||
        (place[0] != 0 && cell_number(place) <= last_shown_chart_row))
      continue;
    int64_t p =
        (100 - cell_number(film_table.at(r, film_week_visitors)) * int64_t{100} / at_tenth) / 2 +
        10;
    if (p == 10)
      p = 11;
    if (p < 51)
      write_cell(film_table.at(r, film_chart_place), clamp_to_int32(p));
  }
}

void build_weekly_charts() {
  for (int row = first_list_row; row <= last_list_row; ++row)
    for (int c = candidate_title; c <= candidate_total_visitors; ++c)
      write_cell(candidate(row, Candidate_column(c)), "");
  read_window(half_month_index());
  rate_window();
  add_studio_films();
  sort_candidates(last_window_candidate, last_sorted_candidate, candidate_week_visitors,
                  candidate_total_visitors);
  for (int r = first_film_row; r <= last_film_row; ++r)
    write_cell(film_table.at(r, film_chart_place), "");
  for (int i = first_chart_row; i <= last_chart_row; ++i) {
    write_cell(charts_table.at(i, charts_title), candidate(i, candidate_title));
    write_cell(charts_table.at(i, charts_week_visitors), candidate(i, candidate_week_visitors));
    write_cell(charts_table.at(i, charts_total_visitors), candidate(i, candidate_total_visitors));
    if (const int r = studio_film_row(candidate(i, candidate_title)))
      write_cell(film_table.at(r, film_chart_place), i);
  }
  estimate_places();
  for (int place = first_chart_row; place <= last_shown_chart_row; ++place)
    if (studio_film_row(charts_table.at(place, charts_title)) != 0)
      points = clamp_to_int32(int64_t{points} + 11 - place);
}

// Puts a title's total into the all-time candidates: into its row among rows 1..last_searched,
// or else into the given new row.
bool enter_alltime(const char* title, const char* total, int last_searched, int new_row) {
  if (title[0] == 0 ||
      cell_number(total) <= cell_number(candidate(last_alltime_row, candidate_week_visitors)))
    return false;
  for (int row = first_candidate; row <= last_searched; ++row) {
    if (same_film(candidate(row, candidate_title), title)) {
      write_cell(candidate(row, candidate_week_visitors), total);
      return true;
    }
  }
  write_cell(candidate(new_row, candidate_title), title);
  write_cell(candidate(new_row, candidate_week_visitors), total);
  return true;
}

void update_alltime_charts() {
  for (int row = first_candidate; row <= last_alltime_candidate; ++row) {
    const bool old = row <= last_alltime_row;
    write_cell(candidate(row, candidate_title), old ? alltime_table.at(row, alltime_title) : "");
    write_cell(candidate(row, candidate_week_visitors),
               old ? alltime_table.at(row, alltime_visitors) : "");
  }
  bool changed = false;
  for (int place = first_chart_row; place <= last_shown_chart_row; ++place)
    changed |= enter_alltime(charts_table.at(place, charts_title),
                             charts_table.at(place, charts_total_visitors), last_alltime_row,
                             first_new_alltime_candidate + place - 1);
  for (int r = first_film_row; r <= last_film_row; ++r)
    changed |=
        enter_alltime(film_table.at(r, film_title), film_table.at(r, film_total_visitors),
                      first_studio_alltime_candidate - 1, first_studio_alltime_candidate + r - 1);
  if (!changed)
    return;
  sort_candidates(last_alltime_row, last_alltime_candidate, candidate_week_visitors,
                  candidate_week_visitors);
  for (int i = first_alltime_row; i <= last_alltime_row; ++i) {
    write_cell(alltime_table.at(i, alltime_title), candidate(i, candidate_title));
    write_cell(alltime_table.at(i, alltime_visitors), candidate(i, candidate_week_visitors));
    if (studio_film_row(alltime_table.at(i, alltime_title)) != 0)
      points = clamp_to_int32(int64_t{points} + 26 - i);
  }
}

} // namespace

int32_t half_month_index() {
  const int64_t months = (int64_t{year} - 1995) * 12 + month - 1;
  return clamp_to_int32(months * 2 + 12 + (day >= 14 ? 1 : 0));
}

int studio_film_row(const char* title) {
  for (int r = first_film_row; r <= last_film_row; ++r)
    if (same_film(film_table.at(r, film_title), title))
      return r;
  return 0;
}

void weekly_run() {
  count_down_runs();
  release_own_films();
  build_weekly_charts();
  update_alltime_charts();
  staff_weeks_elapsed += 1;
  if (show_weekly_charts == 1)
    weekly_charts();
  select_font(1);
}
