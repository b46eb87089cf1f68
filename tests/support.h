// Shared fixtures: a headless machine without a script and a fresh game state.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

// Opens the headless backend (virtual clock, no script) and resets the whole
// game state, pages and picture memory included.
void prepare_machine();

// A fresh empty directory under the test's temporary folder, ending in '/'.
std::string make_temp_dir(const std::string& name);
void write_host_file(const std::string& path, const std::string& bytes);
std::string read_host_file(const std::string& path);

// Runs the game binary headless with the given script text (and stdin text);
// returns its exit status. Output goes to dir/stdout and dir/stderr.
int run_game(const std::string& dir, const std::string& script, const std::string& input = "",
             const std::string& extra_options = "--sound none");

class Machine_test : public ::testing::Test {
protected:
  void SetUp() override { prepare_machine(); }
};
