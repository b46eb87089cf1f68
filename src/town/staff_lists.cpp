// The agent's staff files: the lists of the seven trades, the weekly refresh
// of who is busy elsewhere, and the filmographies of FILM.DAT.
#include <cstdio>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

const char* const staff_files[category_count] = {
    nullptr,        "REGIE.DAT",    "REGIE.DAT",  "DARSTELL.DAT",
    "STATISTE.DAT", "STUNTMEN.DAT", "KAMERA.DAT", "MUSIK.DAT",
};

struct Speciality {
  const char* code;
  const char* shown;
};
const Speciality specialities[] = {
    {"ac", "ACTION"},       {"al", "MULTITALENT"}, {"ko", "KOMÖDIE"_dos},  {"kr", "KRIMI"},
    {"ze", "ZEICHENTRICK"}, {"li", "LIEBE"},       {"ho", "HORROR"},       {"pr", "PROBLEM"},
    {"mo", "MONUMENTAL"},   {"er", "EROTIK"},      {"un", "UNTERHALTUNG"}, {"we", "WESTERN"},
    {"dr", "DRAMA"},        {"ab", "ABENTEUER"},   {"th", "THRILLER"},     {"sa", "SATIRE"},
};

// The next n fields of the open file; 0 when the record cannot be read whole.
// A field longer than a cell is cut.
int read_record(int handle, char (*fields)[cell_size], int n) {
  for (int i = 0; i < n; ++i)
    if (!read_field(handle, fields[i], cell_size))
      return 0;
  return 1;
}

// Busy weeks drawn anew for someone whose project has ended: nine draws of
// 0..5, stopping at the first 0 (free); busy only if none of them is 0.
int32_t draw_busy_weeks() {
  int32_t weeks = 9;
  for (int i = 0; i < 9; ++i)
    if (weeks > 0)
      weeks = random(5);
  return weeks;
}

// Rewrites one staff file with its busy weeks aged; all records on one line.
// A record is written as soon as it is read, so a file longer than the list
// loses nothing. Returns 0 when the new file could not be written.
int rewrite_staff_file(const char* name) {
  const int in = open_game_file(name);
  if (in < 0)
    return 1; // nothing to age
  int out = -1, ok = 1;
  char fields[3][cell_size];
  while (ok && read_record(in, fields, 3)) {
    if (out < 0 && (out = create_game_file(name)) < 0)
      ok = 0;
    const int64_t weeks = int64_t{text_to_int(fields[2])} - staff_weeks_elapsed;
    write_cell(fields[2], weeks >= 1 ? clamp_to_int32(weeks) : draw_busy_weeks());
    for (int i = 0; ok && i < 3; ++i)
      write_field(out, fields[i]);
  }
  close_file(in);
  if (out >= 0 && !close_file(out))
    ok = 0;
  return ok;
}

} // namespace

const char* staff_file(int category) {
  return category > category_none && category < category_count ? staff_files[category] : nullptr;
}

int read_staff_list(int category) {
  const char* name = staff_file(category);
  if (name == nullptr)
    return 0;
  const int handle = open_game_file(name);
  if (handle < 0)
    return 0;
  int count = 0;
  char fields[3][cell_size];
  while (count < last_list_row && read_record(handle, fields, 3)) {
    ++count;
    write_cell(list_buffer.at(count, staff_name), fields[0]);
    write_cell(list_buffer.at(count, staff_attributes), fields[1]);
    write_cell(list_buffer.at(count, staff_busy_weeks), fields[2]);
  }
  close_file(handle);
  return count;
}

int refresh_staff_availability() {
  if (staff_weeks_elapsed <= 0)
    return 1;
  const int directors = rewrite_staff_file("REGIE.DAT");
  const int actors = rewrite_staff_file("DARSTELL.DAT");
  staff_weeks_elapsed = 0;
  return directors && actors;
}

void staff_list_name(int category, int list_row, char* out, size_t capacity) {
  const char* name = list_buffer.at(list_row, staff_name);
  if (category == category_actors && list_buffer.at(list_row, staff_attributes)[0] == 'f')
    std::snprintf(out, capacity, "Mrs. %s", name);
  else
    copy_text(out, capacity, name);
}

void speciality_text(const char* attributes, char* out, size_t capacity) {
  char code[3] = {0, 0, 0};
  for (int i = 0; i < 11 && attributes[i] != 0; ++i)
    if (i >= 9)
      code[i - 9] = attributes[i];
  for (const Speciality& s : specialities) {
    if (text_equal(code, s.code)) {
      copy_text(out, capacity, s.shown);
      return;
    }
  }
  copy_text(out, capacity, code);
}

int read_filmography(int category, const char* name, char (*titles)[cell_size], int most) {
  if (category < category_director || category > category_actors)
    return 0;
  const int handle = open_data_file("FILM.DAT");
  if (handle < 0)
    return 0;
  int found = 0;
  char fields[4][cell_size]; // title, director, first lead, second lead
  while (found < most && read_record(handle, fields, 4)) {
    const bool match = category == category_actors
                           ? text_equal(fields[2], name) || text_equal(fields[3], name)
                           : text_equal(fields[1], name);
    if (match)
      copy_text(titles[found++], cell_size, fields[0]);
  }
  close_file(handle);
  return found;
}
