// The game core: start-up and shutdown, save games.
#pragma once

#include "core/state.h"

// The program: start-up, the game, shutdown. Returns the exit status.
int start_up();
void shut_down();
void load_alltime_charts();
void load_high_scores();

int save_game(int slot); // 1 written, 0 the file could not be written
int load_game(int slot); // 1 read, 0 the file could not be opened
int dump_game_state_file(const char* host_path); // the save fields, to a host path
