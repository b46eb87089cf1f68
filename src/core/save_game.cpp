// Save slots SD1.SAV..SD3.SAV: the saved state as one stream of comma-ended fields.
#include <cstdio>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

int32_t* const calendar_numbers[] = {&money, &points, &hour,        &day,
                                     &month, &year,   &hour_length, &difficulty};
int32_t* const money_numbers[] = {&returns_next,  &planned_costs,   &current_film,
                                  &interest_rate, &loan_instalment, &loan_months};

const char* const slot_names[] = {"SD1.SAV", "SD2.SAV", "SD3.SAV"};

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

// Returns 0, changing nothing, when the file cannot be read at all.
int read_state(int handle) {
  char first[sizeof studio_name];
  if (!read_field(handle, first, sizeof first))
    return 0;
  write_cell(studio_name, first);
  for (int32_t* v : calendar_numbers)
    read_number(handle, v);
  read_field(handle, weekday_name, sizeof weekday_name);
  read_field(handle, month_name, sizeof month_name);
  for (int32_t* v : money_numbers)
    read_number(handle, v);
  for (int k = first_show_slot; k <= last_show_slot; ++k) {
    read_number(handle, &slot_takings[k]);
    read_number(handle, &slot_costs[k]);
  }
  for_each_saved_cell([handle](char* cell) { read_field(handle, cell, cell_size); });
  return 1;
}

// Reads an opened slot and closes it; the hub shows the loaded halls.
int load_from(int handle) {
  if (handle < 0)
    return 0;
  const int result = read_state(handle);
  close_file(handle);
  if (result)
    draw_film_wall();
  return result;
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
