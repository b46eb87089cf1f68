// The game state: every table, scalar, text and buffer of a running game,
// grouped like a ledger. Numbers live in 80-byte text cells as decimal text.
#pragma once

#include <cstddef>
#include <cstdint>

// --- cells and tables ---
constexpr int cell_size = 80; // bytes of a text cell, 79 characters at most
constexpr int cell_pool_cells = 3030;

// A table is a block of cell pointers, row-major, rows x columns. Rows are
// addressed from first_row (-1 for script_offer, 0 for every other table).
struct Table {
  char** cells = nullptr;
  int rows = 0;
  int columns = 0;
  int first_row = 0;
  char* at(int row, int column = 0) const; // out of range: an empty spare cell
};

extern Table rental_table;     // 71 x 8: the rental company's film list (not saved)
extern Table archive_table;    // 52 x 8: films the studio may show, rows 1..50; row 51 stays empty
extern Table cinema_table;     // 6 x 20: the five halls, rows 1..5
extern Table returns_table;    // 21 x 3: ring of rented films whose run ended, rows 1..20
extern Table list_buffer;      // 281 x 4: scratch rows of the screen in use (not saved)
extern Table production_table; // 24 x 1: the production being prepared or shot, cells 1..23
extern Table crew_table;       // 14 x 3: contracted crew, rows 1..13, name and fee
extern Table studio_table;     // 5 x 1: shooting days left, total, planned, done
extern Table project_table;    // 4 x 1: the bought script: author, plot, price
extern Table film_table;       // 11 x 45: the studio's own films, a ring of rows 1..10
extern Table charts_table;     // 13 x 4: this week's charts, rows 1..12
extern Table alltime_table;    // 26 x 3: the all-time charts, rows 1..25
extern Table highscore_table;  // 11 x 3: the high-score list, rows 1..10 (HISCORE.DAT)
extern Table script_offer;     // 6 x 1: the novel on offer or a composed plot's words, -1..4

// The parts of the tables a save slot holds, in the order it holds them.
struct Saved_range {
  Table* table;
  int first_row, last_row, first_column, last_column;
};
extern const Saved_range saved_ranges[10];

// Calls visit(cell) for every saved cell, in the order a save slot holds them.
template <typename Visit> void for_each_saved_cell(Visit visit) {
  for (const Saved_range& r : saved_ranges)
    for (int row = r.first_row; row <= r.last_row; ++row)
      for (int column = r.first_column; column <= r.last_column; ++column)
        visit(r.table->at(row, column));
}

// The bounded cell writer: a text is cut at 79 bytes, a number printed "%d".
void write_cell(char* cell, const char* text);
void write_cell(char* cell, int32_t value);
int32_t cell_number(const char* cell); // text_to_int of the cell

// --- scalars ---
extern int32_t money;              // cash in DM
extern int32_t points;             // score points
extern int32_t hour;               // 7..23 and 0
extern int32_t day;                // 1..31
extern int32_t month;              // 1..12
extern int32_t year;               // the game ends at the first midnight of 2005
extern int32_t hour_length;        // clock ticks per game hour; 0 = paused
extern int32_t difficulty;         // one of the three levels below
extern int32_t difficulty_easy;    // 80
extern int32_t difficulty_normal;  // 120
extern int32_t difficulty_hard;    // 150
extern int32_t returns_next;       // next row of returns_table, 1..20
extern int32_t planned_costs;      // production costs already committed
extern int32_t current_film;       // row of film_table of the latest production; 0 before the first
extern int32_t interest_rate;      // base interest rate of a loan in percent
extern int32_t loan_instalment;    // monthly instalment of the running loan
extern int32_t loan_months;        // instalments still to pay
extern int32_t bank_visits;        // bank visit counter (not saved)
extern int32_t show_daily_stats;   // 1 = the daily statistics screen at midnight (not saved)
extern int32_t show_weekly_charts; // 1 = the weekly charts screen (not saved)
extern int32_t game_over;          // set by end_of_game; the hub loop then ends (not saved)
extern int32_t staff_weeks_elapsed; // weekly runs since the agent refreshed staff (not saved)
extern int32_t slot_takings[6];     // ticket takings of show slot 1..5 today
extern int32_t slot_costs[6];       // running costs of show slot 1..5 today

// --- text variables ---
extern char studio_name[80];   // the player's studio
extern char weekday_name[20];  // "Montag" .. "Sonntag"
extern char month_name[20];    // "Januar" .. "Dezember"
extern char data_path[100];    // prefix of the data files, "DATA\" or the save directory
extern char save_path[100];    // prefix of the player's files
extern char scratch_text[400]; // path and name entry, show result text
extern char text_buffer[256];  // formatting buffer for drawn texts and written lines

// --- buffers reserved at start-up ---
constexpr size_t picture_memory_size = 600000;
constexpr size_t film_wall_size = 41496; // 456 x 91 pixels of the hub picture
constexpr size_t page_pixels_size = 640 * 480;
extern char* cell_pool;         // 3030 cells of 80 bytes
extern uint8_t* picture_memory; // pictures stacked from the start, scratch above
extern uint8_t* picture_top;    // first free byte of picture memory
extern uint8_t* film_wall;      // copy of the hub's film wall
extern uint8_t* page1_pixels;
extern uint8_t* page2_pixels;
extern uint8_t* page1_palette;
extern uint8_t* page2_palette;

// Requests the seven blocks in order; returns the message of the first that
// failed (checked in the order film wall, pages, picture memory, cell pool),
// or nullptr when all were obtained.
const char* reserve_buffers();
void release_memory();
// Carves the cell pool into the tables, every cell empty.
void carve_cell_pool();
// The initial game state of a new game (scalars and calendar texts).
void set_start_values();
// Everything back to the start-up values, for tests: buffers reserved,
// tables carved and empty, scalars, texts, paths, seed and picture stack reset.
void reset_game_state();
