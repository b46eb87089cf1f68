// The film rental: the genre catalogues and the current releases, the value a
// film is offered at, and renting it into the studio's archive.
#include <cstdio>
#include <initializer_list>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

const char* const rental_codes[] = {
    nullptr, nullptr, "AKTUELL", "ADV", "KO1", "ACT", "SFI", "LIE", "ANS",
    "KRI",   "FAN",   "THR",     "FAM", "KO2", "DRA", "WES", "MON", "HOR",
};
constexpr int rental_buttons = sizeof rental_codes / sizeof rental_codes[0];

// Releases up to the current month: 12 at the start of the game, 2 a month after.
int64_t releases_so_far() {
  return 2 * ((int64_t{year} - 1995) * 12 + month - 1) + 12;
}
constexpr int releases_offered = 20;

// The archive row holding this title (rows 1..50 up to the first without a
// film), 0 when there is none.
int archive_row_of(const char* title) {
  for (int r = first_archive_row; r <= last_archive_row; ++r) {
    const char* held = archive_table.at(r, archive_title);
    if (held[0] == 0)
      return 0;
    if (text_equal(held, title))
      return r;
  }
  return 0;
}

// Column 0, the hall view's picture reference: picture, '+', genre code.
void write_picture_reference(int row, const char* picture) {
  char reference[2 * cell_size];
  std::snprintf(reference, sizeof reference, "%s+%s", picture, rental_table.at(row, archive_genre));
  write_cell(rental_table.at(row, archive_picture), reference);
}

int load_genre_catalogue(int handle) {
  int count = 0;
  char fields[8][cell_size]; // columns 0..7
  while (count < last_rental_row) {
    for (int i = 0; i < 8; ++i)
      if (!read_field(handle, fields[i], cell_size))
        return count; // a record read in part is not a film
    ++count;
    for (int i = 0; i < 8; ++i)
      write_cell(rental_table.at(count, i), fields[i]);
    write_picture_reference(count, fields[archive_picture]);
  }
  return count;
}

// The last 20 releases up to now; the newest at 99 % of its value, each older
// one a point less (from 100 - N % while fewer than 20 have appeared).
int load_current_releases(int handle) {
  const int64_t released = releases_so_far();
  int count = 0;
  int32_t percent = released < releases_offered ? int32_t(100 - released) : 80;
  char fields[7][cell_size]; // columns 1..7
  for (int64_t k = 1; k <= released && count < last_rental_row; ++k) {
    for (int i = 0; i < 7; ++i)
      if (!read_field(handle, fields[i], cell_size))
        return count;
    if (k <= released - releases_offered)
      continue;
    ++count;
    for (int i = 0; i < 7; ++i)
      write_cell(rental_table.at(count, archive_title + i), fields[i]);
    const int64_t value = int64_t{text_to_int(fields[archive_attraction - 1])} * percent / 100;
    write_cell(rental_table.at(count, archive_attraction), clamp_to_int32(value));
    write_picture_reference(count, "ABC");
    ++percent;
  }
  return count;
}

} // namespace

const char* rental_code(int button) {
  return button >= 0 && button < rental_buttons ? rental_codes[button] : nullptr;
}

int load_rental_catalogue(const char* code) {
  for (int r = first_rental_row; r <= last_rental_row; ++r)
    write_cell(rental_table.at(r, archive_title), "");
  char name[32];
  std::snprintf(name, sizeof name, "%s.MOV", code);
  const int handle = open_data_file(name);
  if (handle < 0)
    return 0;
  const int count =
      text_equal(code, "AKTUELL") ? load_current_releases(handle) : load_genre_catalogue(handle);
  close_file(handle);
  return count;
}

int films_on_loan() {
  int count = 0;
  for (int r = first_archive_row; r <= last_archive_row; ++r)
    if (archive_table.at(r, archive_title)[0] != 0 && archive_table.at(r, archive_own)[0] != 'x')
      ++count;
  return count;
}

int film_in_archive(const char* title) {
  return archive_row_of(title) != 0 ? 1 : 0;
}

int32_t update_rental_value(int row) {
  char* value = rental_table.at(row, archive_attraction);
  const char* title = rental_table.at(row, archive_title);
  if (title[0] == 0)
    return cell_number(value);
  if (const int held = archive_row_of(title))
    write_cell(value, archive_table.at(held, archive_attraction));
  for (int r = first_return_row; r <= last_return_row; ++r)
    if (text_equal(returns_table.at(r, returns_title), title))
      write_cell(value, returns_table.at(r, returns_attraction));
  return cell_number(value);
}

int rent_film(int row) {
  if (row < first_rental_row || row > last_rental_row ||
      rental_table.at(row, archive_title)[0] == 0)
    return 0;
  for (int r = first_archive_row; r <= last_archive_row; ++r) {
    if (archive_table.at(r, archive_title)[0] != 0)
      continue;
    for (int c = archive_picture; c <= archive_own; ++c)
      write_cell(archive_table.at(r, c), rental_table.at(row, c));
    return r;
  }
  return 0;
}
