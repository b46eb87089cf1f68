// Programming the halls from the archive: a film in, a film out, the weeks of a run.
#include "gfx/gfx.h"
#include "office/office.h"
#include "state/state.h"

namespace {

// Upper limit of cinema_weeks_left for add_run_week.
constexpr int32_t longest_run = 365; // weeks

bool is_hall(int hall) {
  return hall >= first_hall && hall <= last_hall;
}

// A placed film starts its run afresh: today's shows and the run's figures go.
void empty_run_figures(int hall) {
  // Clears every column from cinema_visitors to cinema_run_rental, so the run's figures have to
  // lie in that range of the table.
  for (int c = cinema_visitors; c <= cinema_run_rental; ++c)
    write_cell(cinema_table.at(hall, c), "");
}

int halls_showing(const char* title) {
  int n = 0;
  for (int h = first_hall; h <= last_hall; ++h)
    n += text_equal(cinema_table.at(h, cinema_title), title);
  return n;
}

int archive_copies(const char* title) {
  int n = 0;
  for (int r = first_archive_row; r <= last_archive_row; ++r)
    n += text_equal(archive_table.at(r, archive_title), title);
  return n;
}

// An empty weeks cell marks a hall without a film and refuses both steps; 365 refuses +1 and 1
// refuses -1, so once a film is placed the count stays in 1..365.
int step_weeks(int hall, int32_t step) {
  if (!is_hall(hall))
    return 0;
  char* weeks = cinema_table.at(hall, cinema_weeks_left);
  const int32_t w = cell_number(weeks);
  if (weeks[0] == 0 || (step > 0 && w >= longest_run) || (step < 0 && w <= 1))
    return 0;
  write_cell(weeks, w + step);
  return 1;
}

} // namespace

int put_film_in_hall(int hall, int row) {
  if (!is_hall(hall) || row < first_archive_row || row > last_archive_row)
    return 0;
  const char* title = archive_table.at(row, archive_title);
  // A title held twice in the archive may run in two halls at once; this hall's current film
  // counts as well, so putting a single-copy film into the hall that already shows it is refused.
  if (title[0] == 0 || halls_showing(title) >= archive_copies(title))
    return 0;
  write_cell(cinema_table.at(hall, cinema_picture), archive_table.at(row, archive_picture));
  write_cell(cinema_table.at(hall, cinema_title), title);
  write_cell(cinema_table.at(hall, cinema_attraction), archive_table.at(row, archive_attraction));
  write_cell(cinema_table.at(hall, cinema_weeks_left), "1");
  empty_run_figures(hall);
  // Written after empty_run_figures, so the new run starts at week 1 even if this column is one of
  // those cleared.
  write_cell(cinema_table.at(hall, cinema_weeks_shown), "1");
  return 1;
}

int take_film_out_of_hall(int hall) {
  if (!is_hall(hall) || cinema_table.at(hall, cinema_title)[0] == 0)
    return 0;
  // Clears every column from cinema_title to cinema_weeks_left; this includes the weeks cell that
  // step_weeks tests.
  for (int c = cinema_title; c <= cinema_weeks_left; ++c)
    write_cell(cinema_table.at(hall, c), "");
  empty_run_figures(hall);
  return 1;
}

int add_run_week(int hall) {
  return step_weeks(hall, 1);
}

int remove_run_week(int hall) {
  return step_weeks(hall, -1);
}
