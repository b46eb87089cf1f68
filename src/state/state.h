// The game state: every table, scalar, text and buffer of a running game,
// grouped like a ledger. Numbers live in 80-byte text cells as decimal text.
// Data only: the layer below the presentation, above the platform.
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

// --- named rows and columns: every cell the game uses, by its meaning ---

// cinema_table: rows are the halls.
enum Cinema_row { first_hall = 1, last_hall = 5 };
enum Cinema_column {
  cinema_picture = 0,        // picture cell of the film, copied from the archive
  cinema_title = 1,          // empty = hall without a film
  cinema_attraction = 2,     // percent, falls by 0 or 1 every midnight, never below 1
  cinema_weeks_left = 3,     // weeks left in the run
  cinema_standard_price = 4, // 1..99 DM; setting it copies it to the five show prices
  cinema_show_flags = 5,     // bit k-1: the show of slot k runs
  cinema_visitors = 6,       // 6..10: visitors of today's show in slot 1..5
  cinema_weeks_shown = 11,   // "1" when placed, plus 1 every weekly run
  cinema_run_visitors = 12,  // visitors of the whole run
  cinema_run_takings = 13,   // ticket takings of the whole run
  cinema_run_rental = 14,    // rental cost of the whole run ("0" for own films)
  cinema_price = 15,         // 15..19: ticket price of slot 1..5
};
// Show slots 1..5: 11, 14, 17, 20 and 23 o'clock.
enum Show_slot { first_show_slot = 1, last_show_slot = 5 };

// archive_table and rental_table share their columns: renting copies a row whole.
enum Archive_row { first_archive_row = 1, last_archive_row = 50, archive_end_row = 51 };
enum Archive_column {
  archive_picture = 0,    // picture cell (hall view)
  archive_title = 1,      // empty ends the list
  archive_genre = 2,      // two-letter code (rented) or genre name (own)
  archive_attraction = 3, // percent; the rating for own films
  archive_detail = 4,     // 4..6: three detail lines
  archive_own = 7,        // 'x' first = own film, else a text for the card
};
enum Rental_row { first_rental_row = 1, last_rental_row = 70 };

// returns_table: ring of rented films whose run ended.
enum Returns_row { first_return_row = 1, last_return_row = 20 };
enum Returns_column { returns_title = 1, returns_attraction = 2 };

// list_buffer: scratch rows of the screen in use (one record a row).
enum List_row { first_list_row = 1, last_list_row = 280 };
enum List_column { list_field_1 = 1, list_field_2 = 2, list_field_3 = 3 };
// The weekly run's chart candidates in list_buffer: rows 1..12 the competitors of the
// half-month's window, from row 13 the studio's films; the sort reaches row 22. The
// all-time candidates: rows 1..25 the old list, 26..35 chart places 1..10, 36..45 the
// studio's films 1..10.
enum Candidate_row {
  first_candidate = 1,
  last_window_candidate = 12,
  first_studio_candidate = 13,
  last_sorted_candidate = 22,
  first_new_alltime_candidate = 26,
  first_studio_alltime_candidate = 36,
  last_alltime_candidate = 45,
};
enum Candidate_column {
  candidate_title = 1,
  candidate_week_visitors = 2, // the quality while the window is read; all-time: total visitors
  candidate_total_visitors = 3,
};
// A staff record of the agent's lists in list_buffer.
enum Staff_column {
  staff_name = list_field_1,       // person, team or firm
  staff_attributes = list_field_2, // abilities (directors, producers, actors) or the fee
  staff_busy_weeks = list_field_3, // weeks still busy elsewhere, 0 = free
};

// production_table cells (column 0).
enum Production_cell {
  production_title = 1,
  production_genre = 2,
  production_epoch = 3,
  production_attributes = 4, // 4..13: the ten film attributes, in the order below
  production_location = 14,
  production_set = 15,
  production_costume_group = 16,
  production_location_price = 17,
  production_set_price = 18,
  production_costume_cost = 19, // per shooting day
  production_rating = 20,
  production_costume_picture = 21,
  production_location_picture = 22,
  production_set_picture = 23,
};
// The ten film attributes 0..9, as offsets from production_attributes and film_attributes.
enum Film_attribute {
  attribute_suspense,
  attribute_violence,
  attribute_action,
  attribute_emotion_1,
  attribute_emotion_2,
  attribute_emotion_3,
  attribute_humour,
  attribute_erotic,
  attribute_ambition,
  attribute_drama,
  attribute_count
};

// crew_table rows and columns.
enum Crew_row {
  crew_director = 1,
  crew_producer = 2,
  crew_lead = 3, // 3..7: the five lead actors
  crew_last_lead = 7,
  crew_extras = 8,
  crew_stunts = 9,
  crew_camera = 10,
  crew_music = 11,        // fee column: the total, not per day
  crew_effects_firm = 12, // name, price per percent
  crew_effects_share = 13 // name column: the share in percent
};
enum Crew_column { crew_name = 1, crew_fee = 2 };

// studio_table cells (column 0).
enum Studio_cell {
  studio_days_left = 1,    // empty = no shoot running
  studio_days_total = 2,   // of the running shoot
  studio_days_planned = 3, // "50" at the start, set again by the wrap-up
  studio_days_done = 4,
};

// project_table cells (column 0): the bought or composed script.
enum Project_cell { project_author = 1, project_plot = 2, project_price = 3 };

// film_table: rows 1..10 are a ring, the newest is current_film.
enum Film_row { first_film_row = 1, last_film_row = 10 };
enum Film_column {
  film_title = 1, // 1..16 and 20 copied from the production cells of the same number
  film_genre = 2,
  film_epoch = 3,
  film_attributes = 4, // 4..13
  film_location = 14,
  film_set = 15,
  film_costume_group = 16,
  film_effects_firm = 17,
  film_effects_share = 18,
  film_script_author = 19,
  film_rating = 20,
  film_director = 21,
  film_producer = 22,
  film_lead = 23, // 23..27
  film_extras = 28,
  film_stunts = 29,
  film_camera = 30,
  film_music = 31,
  film_completed = 32, // month and year
  film_plot = 33,
  film_days_shot = 34,
  film_total_cost = 35,
  film_stars = 36,           // 0..6 from the premiere
  film_premiere_status = 37, // "ok" while the premiere is due, then weeks in release
  film_chart_place = 38,
  film_week_visitors = 39,
  film_total_visitors = 40,
  film_festival_score = 41,
  film_costume_picture = 42,
  film_location_picture = 43,
  film_set_picture = 44,
};

// charts_table: this week's charts.
// Places 1..10 are shown and scored; 11 and 12 only wait for next week.
enum Charts_row { first_chart_row = 1, last_shown_chart_row = 10, last_chart_row = 12 };
enum Charts_column { charts_title = 1, charts_week_visitors = 2, charts_total_visitors = 3 };

// alltime_table: the all-time charts.
enum Alltime_row { first_alltime_row = 1, last_alltime_row = 25 };
enum Alltime_column { alltime_title = 1, alltime_visitors = 2 };

// highscore_table: HISCORE.DAT.
enum Highscore_row { first_highscore_row = 1, last_highscore_row = 10 };
enum Highscore_column { highscore_name = 1, highscore_points = 2 };

// script_offer cells (column 0): the novel on offer, or the five words of a composed plot.
enum Offer_cell {
  offer_author = 0,
  offer_title = 1,
  offer_plot = 2,
  offer_genre = 3,
  offer_word = 0, // 0..4: the chosen word of composer column 1..5
};

// Reads of a cell outside every table since the last reset: each reached the spare
// cell. The game never does this; tests assert it stays 0.
extern int spare_cell_reads;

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
// Game arithmetic is 32-bit: a sum or product is computed wide and brought back here,
// stopping at the ends of the 32-bit range instead of wrapping round.
int32_t clamp_to_int32(int64_t value);
void add_to_cell(char* cell, int64_t amount); // the cell's number plus amount, written back

// Every decimal digit of the text in order, negative if a '-' occurs anywhere;
// a text without digits reads 0.
int32_t text_to_int(const char* text);
// Copies a text into a buffer of capacity bytes, cut to fit and always terminated.
void copy_text(char* to, size_t capacity, const char* from);

// --- scalars ---
// A new game starts at 12 %; every month moves the rate within 13..22 %.
constexpr int32_t start_interest_rate = 12, lowest_interest_rate = 13, highest_interest_rate = 22;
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
extern int32_t slot_takings[last_show_slot + 1]; // ticket takings of show slot 1..5 today
extern int32_t slot_costs[last_show_slot + 1];   // running costs of show slot 1..5 today

// --- text variables ---
extern char studio_name[80];   // the player's studio
extern char weekday_name[20];  // "Montag" .. "Sonntag"
extern char month_name[20];    // "Januar" .. "Dezember"
extern char data_path[100];    // prefix of the data files, "DATA\" or the save directory
extern char save_path[100];    // prefix of the player's files
extern char scratch_text[400]; // path and name entry, show result text

// --- buffers reserved at start-up ---
constexpr size_t picture_memory_size = 600000;
constexpr int film_wall_width = 456; // the hub picture's film wall (placed by core/hub_layout.h)
constexpr int film_wall_height = 91;
constexpr size_t film_wall_size = size_t{film_wall_width} * film_wall_height;
constexpr size_t page_pixels_size = 640 * 480;
extern char* cell_pool;         // 3030 cells of 80 bytes
extern uint8_t* picture_memory; // pictures stacked from the start, scratch above
extern uint8_t* picture_top;    // first free byte of picture memory
extern uint8_t* film_wall;      // copy of the hub's film wall
extern uint8_t* page1_pixels;
extern uint8_t* page2_pixels;
extern uint8_t* page1_palette;
extern uint8_t* page2_palette;
size_t free_picture_memory(); // bytes above picture_top; 0 before the buffers are reserved

// Requests the seven blocks in order; returns the message of the first that
// failed (checked in the order film wall, pages, picture memory, cell pool),
// or nullptr when all were obtained.
const char* reserve_buffers();
void release_memory();
// Carves the cell pool into the tables, every cell empty.
void carve_cell_pool();
// The initial game state of a new game (scalars and calendar texts).
void set_start_values();
// The state back to its start-up values: buffers reserved when missing and
// cleared, tables carved and empty, scalars, texts, paths, picture_top at the
// start of picture memory, the spare-cell count 0. (reset_game_state in the
// core resets this and every module above it.)
void reset_state();
