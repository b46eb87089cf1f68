// The office and the archive: the films the studio may show, and programming them
// into the five halls.
#pragma once

#include <cstdint>

// The archive screen from the hub: the list of films, the information card and the
// programme card of the halls. On leaving it draws the hub's film wall again.
void archive_screen();

// Replaces the two-letter genre code in scratch_text by the genre's name ("?" if unknown).
void genre_name();

// The number of films in the archive: rows from 1 up to the first empty title, at most 50.
int archive_count();

// Programming the halls; each returns 1 when it changed the hall, 0 when it does nothing.
// The film of archive row `row` into the hall, in place of any film there. Refused for no
// film, and for a film already in as many halls as the archive holds copies of it.
int put_film_in_hall(int hall, int row);
int take_film_out_of_hall(int hall); // the run's figures go, prices and show times stay
int add_run_week(int hall);          // up to 365 weeks
int remove_run_week(int hall);       // down to 1 week

// The office from the hub: the film statistics, the calendar, the charts and the
// high-score list, the switches of the midnight's screens, the three save slots and
// the end of the game. Returns on a right click, or once the game is over.
void office_screen();
