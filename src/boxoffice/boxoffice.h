// The box office: the shows in the five halls and the hall view, the midnight
// bookkeeping and the daily statistics, the weekly run and the charts, and the
// box-office desk's prices and show switches.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/state.h"

// --- shows (11, 14, 17, 20 and 23 o'clock) ---
// The show slot 1..5 of an hour, 0 when no show begins at that hour.
int show_slot_of_hour(int32_t at_hour);
// The shows of the current hour in every hall: visitors, takings, and the result
// written on the hub's film wall on the current draw page.
void run_shows();

// --- hall view ---
// The screen behind the hub's cinema entrances: every hall with a film, its picture,
// music and visitors, a click for the next (a right click ends it). Returns with page 2
// shown and the hub's music playing.
void hall_view();
// The visitors column the hall view reports at an hour, -1 when no show is running.
int reported_visitors_column(int32_t at_hour);
// The hall view's last caption line for a hall at an hour.
void hall_show_report(int hall, int32_t at_hour, char* out, size_t capacity);
// What the hall view shows for a hall's picture cell.
struct Hall_picture {
  char file[cell_size + 4]; // picture file to load, "" = none
  int file_x;               // where it is drawn (its top is at y 71)
  int track;                // music of the film's genre, 0 = the music stays
  const char* default_file; // set picture of the track, drawn at x 168 when file shows nothing
};
void read_picture_cell(const char* cell, Hall_picture* out);
// The music track 12..27 of a two-letter genre code.
int genre_code_track(const char* code);

// --- midnight ---
// The day's bookkeeping, called by the hub at 0 o'clock before the date moves on.
void day_end();
// The running costs and takings of the day's shows, per slot; the costs are paid.
void settle_shows();
// The daily statistics screen; it settles the day's shows.
void daily_statistics();

// --- the weekly run (Wednesday night) ---
void weekly_run();
// The half-month whose window of WOCHARTS.DAT the charts read; 12 is early January 1995.
int32_t half_month_index();
// The first row of film_table (1..10) holding this title, 0 when the studio made no such film.
int studio_film_row(const char* title);
// The weekly charts screen, shown at the end of the weekly run.
void weekly_charts();

// --- film statistics ---
// The runs in the five halls on the current draw page (FLM_STAT.PCX), until a click.
void film_statistics();
// Takings of a hall's run minus its rental cost.
int32_t run_profit(int hall);

// --- box-office desk ---
// The desk's panel over the lower hub (page 1): prices and show switches of the five
// halls, until a right click; the hub's lower part is put back.
void box_office_desk();
// Its buttons: each returns 1 when it changed the hall, 0 when the button does nothing.
int raise_standard_price(int hall); // up to 99; all five show prices follow
int lower_standard_price(int hall); // down to 1; all five show prices follow
int raise_show_price(int hall, int slot);
int lower_show_price(int hall, int slot);
int switch_show(int hall, int slot); // the show on or off
