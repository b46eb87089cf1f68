#include "state/state.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/platform.h"

Table rental_table, archive_table, cinema_table, returns_table, list_buffer, production_table,
    crew_table, studio_table, project_table, film_table, charts_table, alltime_table,
    highscore_table, script_offer;

int32_t money, points, hour, day, month, year, hour_length, difficulty, difficulty_easy,
    difficulty_normal, difficulty_hard, returns_next, planned_costs, current_film, interest_rate,
    loan_instalment, loan_months, bank_visits, show_daily_stats, show_weekly_charts, game_over,
    staff_weeks_elapsed;
int32_t slot_takings[last_show_slot + 1], slot_costs[last_show_slot + 1];

char studio_name[80], weekday_name[20], month_name[20], data_path[100], save_path[100],
    scratch_text[400];

char* cell_pool;
uint8_t *picture_memory, *picture_top, *film_wall, *page1_pixels, *page2_pixels, *page1_palette,
    *page2_palette;

namespace {

// The tables in the order they are carved from the pool.
struct Carving {
  Table* table;
  int rows, columns, first_row;
};
// The tables fill the pool in this order. Their rows times columns add up to exactly
// cell_pool_cells (568 + 416 + 120 + 63 + 1124 + 24 + 42 + 5 + 4 + 495 + 52 + 78 + 33 + 6 = 3030),
// so any new or larger table needs a larger pool.
const Carving carvings[] = {
    {&rental_table, 71, 8, 0},    {&archive_table, 52, 8, 0}, {&cinema_table, 6, 20, 0},
    {&returns_table, 21, 3, 0},   {&list_buffer, 281, 4, 0},  {&production_table, 24, 1, 0},
    {&crew_table, 14, 3, 0},      {&studio_table, 5, 1, 0},   {&project_table, 4, 1, 0},
    {&film_table, 11, 45, 0},     {&charts_table, 13, 4, 0},  {&alltime_table, 26, 3, 0},
    {&highscore_table, 11, 3, 0}, {&script_offer, 6, 1, -1},
};

char* cell_pointers[cell_pool_cells];
char spare_cell[cell_size]; // what an index outside a table reaches

} // namespace

int spare_cell_reads = 0;

const Saved_range saved_ranges[10] = {
    {&archive_table, 1, 50, 0, 7},    {&cinema_table, 1, 5, 0, 19}, {&returns_table, 1, 20, 1, 2},
    {&production_table, 1, 23, 0, 0}, {&crew_table, 1, 13, 1, 2},   {&studio_table, 1, 4, 0, 0},
    {&project_table, 1, 3, 0, 0},     {&film_table, 1, 10, 1, 44},  {&charts_table, 1, 12, 1, 3},
    {&alltime_table, 1, 25, 1, 2},
};

char* Table::at(int row, int column) const {
  // Subtracting first_row makes row -1 of script_offer index 0.
  const int r = row - first_row;
  if (cells == nullptr || r < 0 || r >= rows || column < 0 || column >= columns) {
    // The spare cell is emptied on every such call, so a read always sees "" (the number 0), and a
    // write there is lost at the next out-of-range access.
    spare_cell[0] = 0;
    ++spare_cell_reads;
    return spare_cell;
  }
  return cells[r * columns + column];
}

void write_cell(char* cell, const char* text) {
  copy_text(cell, cell_size, text);
}

void write_cell(char* cell, int32_t value) {
  std::snprintf(cell, cell_size, "%d", value);
}

int32_t cell_number(const char* cell) {
  return text_to_int(cell);
}

int32_t clamp_to_int32(int64_t value) {
  if (value > INT32_MAX)
    return INT32_MAX;
  if (value < INT32_MIN)
    return INT32_MIN;
  return static_cast<int32_t>(value);
}

void add_to_cell(char* cell, int64_t amount) {
  // The sum is formed in 64 bits, so "2147483000" plus 1000 is stored as 2147483647 rather than
  // wrapping round.
  write_cell(cell, clamp_to_int32(int64_t{cell_number(cell)} + amount));
}

int32_t text_to_int(const char* text) {
  uint32_t value = 0; // 32-bit arithmetic: an absurdly long digit run wraps modulo 2^32
  bool negative = false;
  // "12 DM 5" reads as 125, and "3-4" as -34.
  for (const char* p = text; *p != 0; ++p) {
    if (*p >= '0' && *p <= '9')
      value = value * 10u + uint32_t(*p - '0');
    if (*p == '-')
      negative = true;
  }
  return static_cast<int32_t>(negative ? 0u - value : value);
}

void copy_text(char* to, size_t capacity, const char* from) {
  if (capacity == 0)
    return;
  size_t n = 0;
  // With a capacity of 4, "Montag" becomes "Mon" plus the terminator.
  while (from[n] != 0 && n + 1 < capacity) {
    to[n] = from[n];
    ++n;
  }
  to[n] = 0;
}

size_t free_picture_memory() {
  if (picture_memory == nullptr)
    return 0;
  return picture_memory_size - size_t(picture_top - picture_memory);
}

// All seven blocks are requested before any is checked, and none is released on failure, so a
// failing call can leave some blocks reserved.
const char* reserve_buffers() {
  cell_pool = static_cast<char*>(reserve_memory(size_t{cell_pool_cells} * cell_size));
  picture_memory = static_cast<uint8_t*>(reserve_memory(picture_memory_size));
  picture_top = picture_memory;
  film_wall = static_cast<uint8_t*>(reserve_memory(film_wall_size));
  page1_pixels = static_cast<uint8_t*>(reserve_memory(page_pixels_size));
  page2_pixels = static_cast<uint8_t*>(reserve_memory(page_pixels_size));
  page1_palette = static_cast<uint8_t*>(reserve_memory(palette_bytes));
  page2_palette = static_cast<uint8_t*>(reserve_memory(palette_bytes));
  if (film_wall == nullptr)
    return "Kann FilmWand Speicher nicht allocieren !\n";
  if (page1_pixels == nullptr || page2_pixels == nullptr || page1_palette == nullptr ||
      page2_palette == nullptr)
    return "Kann Screen Speicher nicht allocieren !\n";
  if (picture_memory == nullptr)
    return "Kann Block Speicher nicht allocieren !\n";
  if (cell_pool == nullptr)
    return "Kann Variablen Speicher nicht allocieren !\n";
  return nullptr;
}

// Each pointer is nulled after release, so a later reset_state finds cell_pool empty and reserves
// again. The tables are reset to empty, so at() then returns the spare cell.
void release_memory() {
  for (uint8_t** block :
       {&page1_pixels, &page2_pixels, &page1_palette, &page2_palette, &picture_memory}) {
    release_block(*block);
    *block = nullptr;
  }
  picture_top = nullptr;
  release_block(cell_pool);
  cell_pool = nullptr;
  release_block(film_wall);
  film_wall = nullptr;
  for (const Carving& c : carvings)
    *c.table = Table{};
}

// next runs on across all the tables: each table's cells start at cell_pointers + next, and cell n
// lies n * 80 bytes into the pool, with its first byte zeroed.
void carve_cell_pool() {
  int next = 0;
  for (const Carving& c : carvings) {
    *c.table = Table{cell_pointers + next, c.rows, c.columns, c.first_row};
    for (int i = 0; i < c.rows * c.columns; ++i, ++next) {
      cell_pointers[next] = cell_pool + size_t(next) * cell_size;
      cell_pointers[next][0] = 0;
    }
  }
}

// This needs the tables carved, or the "50" would land in the spare cell.
void set_start_values() {
  hour_length = 200;
  hour = 9;
  std::snprintf(weekday_name, sizeof weekday_name, "Montag");
  day = 1;
  std::snprintf(month_name, sizeof month_name, "Januar");
  month = 1;
  year = 1995;
  points = 0;
  money = 20000;
  loan_instalment = 0;
  loan_months = 0;
  interest_rate = start_interest_rate;
  bank_visits = 0;
  returns_next = 1;
  current_film = 0;
  planned_costs = 0;
  write_cell(studio_table.at(studio_days_planned), "50");
  show_daily_stats = 1;
  show_weekly_charts = 1;
  game_over = 0;
  staff_weeks_elapsed = 0;
  difficulty_easy = 80;
  difficulty_normal = 120;
  difficulty_hard = 150;
  difficulty = 120;
}

void reset_state() {
  // If reserving fails, the reset stops here and the rest of the state keeps its old values.
  if (cell_pool == nullptr && reserve_buffers() != nullptr)
    return;
  // Carving comes before set_start_values, which writes a cell.
  carve_cell_pool();
  std::memset(picture_memory, 0, picture_memory_size);
  picture_top = picture_memory;
  std::memset(page1_palette, 0, palette_bytes);
  std::memset(page2_palette, 0, palette_bytes);
  studio_name[0] = 0;
  scratch_text[0] = 0;
  std::snprintf(data_path, sizeof data_path, "DATA\\");
  save_path[0] = 0;
  std::memset(slot_takings, 0, sizeof slot_takings);
  std::memset(slot_costs, 0, sizeof slot_costs);
  set_start_values();
  // Zeroed last, so no spare-cell read made during the reset is counted.
  spare_cell_reads = 0;
}
