// The game core: start-up and shutdown, new game, the hub, save games, the end.
#pragma once

#include "state/state.h"

// The game state and every module's state (pages, pictures, input, music,
// text helpers, the hub, the new-game dialogue, the composer's sorted word
// lists) back to their start-up values: start-up and tests begin here.
void reset_game_state();
void reset_hub();
void reset_new_game();
// A headless machine without a script, after reset_game_state: for tests,
// benchmarks and fuzz targets.
void open_headless_game(const char* data_dir);

// The program: start-up, the game, shutdown. Returns the exit status.
int start_up();
void shut_down();
void load_alltime_charts();
void load_high_scores();

void new_game();

// The hub and its clock; the calendar's names and the days of each month
// (February has 28).
extern const char* const month_names[12];
extern const char* const weekday_names[7];
extern const int month_days[12];
void hub_loop();
void next_month();
void monthly_update();
void dissolve_date();
void draw_date();
void draw_speed_marker();
void draw_status_bar();
void compute_planned_costs();
void draw_film_wall();

// The terms of a rented film, shared by the rental, the archive and the day end.
int32_t rental_fee(int32_t attraction);   // attraction x difficulty per day, at least 1000 DM
int attraction_stars(int32_t attraction); // 0..6 stars

// The end of a game: 0 ten years, 1 quit, 2 bankrupt, 3 too rich.
void end_of_game(int end_reason);
int32_t final_score(int32_t score); // points scaled by the difficulty

int save_game(int slot);                    // 1 written, 0 the file could not be written
int load_game(int slot);                    // 1 read, 0 the file could not be opened
int load_game_file(const char* host_path);  // the same from any host path (a script's load)
int dump_game_state_file(const char* path); // the save fields, to a host path
