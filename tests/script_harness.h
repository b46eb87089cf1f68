// Runs game procedures in this process under a headless script: the script's
// `dump NAME` records the state, and `dump stop` ends the game (game_over) so
// that the procedure returns to the test instead of ending the process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The fields of a state dump (the save-slot layout), in order.
using Fields = std::vector<std::string>;

struct Script_run {
  std::vector<Fields> dumps;
  std::vector<std::vector<uint8_t>> page1_at_dump; // page 1's pixels at each dump
  std::vector<std::vector<uint8_t>> page2_at_dump; // page 2's pixels at each dump
  std::vector<int> track_at_dump;                  // the music track at each dump
};

// Prepares a headless machine driven by the script text, runs body, and
// returns the dumps the script took. The script must end with `dump stop`
// (or the body must return by itself) before it runs out.
// The data directory is the generated one unless data_dir names another.
Script_run run_under_script(const std::string& script, const std::function<void()>& body,
                            const std::string& data_dir = FILMFABRIK_DATA_DIR);

// Fields of the current state, as `dump` writes them.
Fields current_fields();
