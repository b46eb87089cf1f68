// Save slots SD1.SAV..SD3.SAV: the saved state as one stream of comma-ended fields.
// A slot is read into a scratch copy and checked whole before the game takes
// any of it: a damaged slot is refused and the running game stays as it was.
#include <cstdio>
#include <cstring>

#include "core/core.h"
#include "core/hub_layout.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

int32_t* const calendar_numbers[] = {&money, &points, &hour,        &day,
                                     &month, &year,   &hour_length, &difficulty};
int32_t* const money_numbers[] = {&returns_next,  &planned_costs,   &current_film,
                                  &interest_rate, &loan_instalment, &loan_months};
constexpr int calendar_count = 8, money_count = 6;

const char* const slot_names[] = {"SD1.SAV", "SD2.SAV", "SD3.SAV"};

// The cells a slot holds after its 27 fields of scalars and texts.
constexpr int saved_cell_count = 1122;

// A slot as its file gives it, before anything of the running game changes.
struct Slot {
  char studio_name[sizeof ::studio_name];
  int32_t calendar[calendar_count];
  char weekday_name[sizeof ::weekday_name];
  char month_name[sizeof ::month_name];
  int32_t money[money_count];
  int32_t takings[last_show_slot + 1], costs[last_show_slot + 1];
  char cells[saved_cell_count][cell_size];
};
Slot slot_read;

const char* slot_file(int slot) {
  return slot >= 1 && slot <= 3 ? slot_names[slot - 1] : nullptr;
}

void write_number(int handle, int32_t value) {
  char field[16];
  std::snprintf(field, sizeof field, "%d,", value);
  write_text(handle, field);
}

void write_state(int handle) {
  write_field(handle, studio_name);
  for (int32_t* v : calendar_numbers)
    write_number(handle, *v);
  write_field(handle, weekday_name);
  write_field(handle, month_name);
  for (int32_t* v : money_numbers)
    write_number(handle, *v);
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    write_number(handle, slot_takings[k]);
    write_number(handle, slot_costs[k]);
  }
  for_each_saved_cell([handle](char* cell) { write_field(handle, cell); });
}

// The next field into buffer; false when it was longer than the buffer holds.
bool take_text(int handle, char* buffer, size_t capacity) {
  read_field(handle, buffer, capacity);
  return !last_field_cut();
}

// A number field as the game writes it ("%d"); a missing field (the file
// ended early) reads 0. False for anything else: a field shifted into a
// number's place, digits beyond 32 bits.
bool take_number(int handle, int32_t* value) {
  char field[cell_size];
  if (!take_text(handle, field, sizeof field))
    return false;
  const char* p = field[0] == '-' ? field + 1 : field;
  int64_t n = 0;
  for (const char* d = p; *d != 0; ++d) {
    if (*d < '0' || *d > '9' || n > int64_t{INT32_MAX} + 1)
      return false;
    n = n * 10 + (*d - '0');
  }
  if (p != field && *p == 0)
    return false; // a lone '-'
  n = p != field ? -n : n;
  if (n < INT32_MIN || n > INT32_MAX)
    return false;
  *value = static_cast<int32_t>(n);
  return true;
}

int index_of(const char* text, const char* const* names, int count) {
  for (int i = 0; i < count; ++i)
    if (text_equal(text, names[i]))
      return i;
  return -1;
}

bool is_speed(int32_t length) {
  for (const Speed_step& step : speed_steps)
    if (length == step.hour_length)
      return true;
  return false;
}

// The values the game relies on lie where the game can put them.
bool plausible(const Slot& s) {
  const int32_t hour_value = s.calendar[2], day_value = s.calendar[3], month_value = s.calendar[4],
                year_value = s.calendar[5], length = s.calendar[6], level = s.calendar[7];
  const int32_t next_return = s.money[0], film = s.money[2], rate = s.money[3],
                instalment = s.money[4], months = s.money[5];
  if (month_value < 1 || month_value > 12 || day_value < 1 ||
      day_value > month_days[month_value - 1] || hour_value < 0 || hour_value > 23 ||
      year_value < 1995 || year_value > 2005)
    return false;
  if (index_of(s.weekday_name, weekday_names, 7) < 0 ||
      !text_equal(s.month_name, month_names[month_value - 1]))
    return false;
  if (!is_speed(length) ||
      (level != difficulty_easy && level != difficulty_normal && level != difficulty_hard))
    return false;
  return next_return >= first_return_row && next_return <= last_return_row && film >= 0 &&
         film <= last_film_row && rate >= start_interest_rate && rate <= highest_interest_rate &&
         instalment >= 0 && months >= 0;
}

// Reads an opened slot into slot_read: 1 whole and plausible, 0 damaged
// (a field longer than its place, a number that is none, more fields than a
// slot holds, a 0 byte, values out of range). A file that ends early gives
// empty fields, as a short file does.
int read_slot(int handle) {
  Slot& s = slot_read;
  bool whole = take_text(handle, s.studio_name, sizeof s.studio_name);
  for (int32_t& v : s.calendar)
    whole = whole && take_number(handle, &v);
  whole = whole && take_text(handle, s.weekday_name, sizeof s.weekday_name) &&
          take_text(handle, s.month_name, sizeof s.month_name);
  for (int32_t& v : s.money)
    whole = whole && take_number(handle, &v);
  for (int k = first_show_slot; k <= last_show_slot; ++k)
    whole = whole && take_number(handle, &s.takings[k]) && take_number(handle, &s.costs[k]);
  int n = 0;
  for_each_saved_cell([&](char*) {
    whole = whole && n < saved_cell_count && take_text(handle, s.cells[n++], cell_size);
  });
  return whole && reader_at_end() && plausible(s) ? 1 : 0;
}

// The game takes the checked slot.
void commit_slot() {
  const Slot& s = slot_read;
  copy_text(studio_name, sizeof studio_name, s.studio_name);
  for (int i = 0; i < calendar_count; ++i)
    *calendar_numbers[i] = s.calendar[i];
  copy_text(weekday_name, sizeof weekday_name, s.weekday_name);
  copy_text(month_name, sizeof month_name, s.month_name);
  for (int i = 0; i < money_count; ++i)
    *money_numbers[i] = s.money[i];
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    slot_takings[k] = s.takings[k];
    slot_costs[k] = s.costs[k];
  }
  int n = 0;
  for_each_saved_cell([&n](char* cell) {
    if (n < saved_cell_count)
      copy_text(cell, cell_size, slot_read.cells[n++]);
  });
}

// Reads an opened slot and closes it; the hub shows the loaded halls.
int load_from(int handle) {
  if (handle < 0)
    return 0;
  const int result = read_slot(handle);
  close_file(handle);
  if (!result)
    return 0;
  commit_slot();
  draw_film_wall();
  return 1;
}

} // namespace

int save_game(int slot) {
  const char* name = slot_file(slot);
  const int handle = name != nullptr ? create_game_file(name) : -1;
  if (handle < 0)
    return 0;
  write_state(handle);
  return close_file(handle);
}

int load_game(int slot) {
  const char* name = slot_file(slot);
  return load_from(name != nullptr ? open_game_file(name) : -1);
}

int load_game_file(const char* path) {
  reset_field_reader();
  return load_from(open_file(path));
}

int dump_game_state_file(const char* path) {
  const int handle = create_file(path);
  if (handle < 0)
    return 0;
  write_state(handle);
  return close_file(handle);
}
