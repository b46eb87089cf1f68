// Shared fixtures: a headless machine without a script and a fresh game state.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

// Opens the headless backend (virtual clock, no script) and resets the whole
// game state, pages and picture memory included. The scenario before it must
// have read no cell outside its table.
void prepare_machine();
// Fails the test when a cell outside its table was read since the last reset
// (a wrong row or column reaches the spare cell), then starts counting afresh.
void expect_no_spare_cell_reads();

// The home folder of the running test (HOME; the XDG folders are unset):
// every test has its own under the temporary folder, ending in '/'.
std::string test_home();
// A fresh empty directory under the test's temporary folder, ending in '/'.
std::string make_temp_dir(const std::string& name);
// A fresh data directory under the test's temporary folder that holds every
// file of the generated one (as symbolic links), ending in '/'.
std::string make_data_copy(const std::string& name);
// Points save_path and data_path at two fresh temporary directories.
struct Temp_paths {
  std::string save, data;
};
Temp_paths use_temp_paths();
void write_host_file(const std::string& path, const std::string& bytes);
std::string read_host_file(const std::string& path);

// Runs the game binary headless with the given script text (and stdin text);
// returns its exit status (124 when it ran for more than two minutes). Output
// goes to dir/stdout and dir/stderr.
int run_game(const std::string& dir, const std::string& script, const std::string& input = "",
             const std::string& extra_options = "--sound none");

// A script's click in the middle of a zone.
std::string click_in(const Zone& z);

// What a drawing by the game's own procedures leaves on a page of colour 255:
// the pixels a screen must show for the same texts.
std::vector<uint8_t> drawn_alone(const std::function<void()>& draw);
// The same with the font selected first.
std::vector<uint8_t> text_drawn(int font, const std::function<void()>& draw);
// Fails unless the page shows the picture file's pixels with its top-left corner at x, y
// (the columns beyond the page's right edge left out).
void expect_picture_at(const std::vector<uint8_t>& page, const char* file, int x, int y);
// Fails for every pixel that the expected drawing has in `colour` and the shown
// page does not; returns how many such pixels there are.
int expect_ink(const uint8_t* shown, const std::vector<uint8_t>& expected, int colour);
// The script lines of a new game through the program, up to the hub with its clock
// stopped; dir is the save directory typed in.
std::string hub_opening(const std::string& dir);
// The comma-ended fields of a save slot or dump.
std::vector<std::string> fields_of(const std::string& bytes);
// The fields written back as a save slot writes them, each ended by a comma.
std::string slot_bytes(const std::vector<std::string>& fields);

// While it lives, no file of this process grows beyond `bytes`: a write past
// that fails as it does on a full disk (the signal it raises is ignored).
class Disk_limit {
public:
  explicit Disk_limit(rlim_t bytes);
  ~Disk_limit();
  Disk_limit(const Disk_limit&) = delete;
  Disk_limit& operator=(const Disk_limit&) = delete;

private:
  rlimit saved_{};
  void (*saved_handler_)(int) = nullptr;
};

// The names of the entries of a host folder (without . and ..), sorted.
std::vector<std::string> entries_of(const std::string& dir);

// A character device of its own at path (the null device's numbers), so a test
// aims at a device without risking the system's /dev/null; false where the
// machine does not let us make one.
bool make_device_node(const std::string& path);

class Machine_test : public ::testing::Test {
protected:
  void SetUp() override {
    prepare_machine();
  }
  void TearDown() override {
    expect_no_spare_cell_reads();
  }
};

// A machine whose save_path and data_path are two fresh temporary directories.
class Paths_test : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    const Temp_paths paths = use_temp_paths();
    save = paths.save;
    data = paths.data;
  }
  std::string save, data;
};

// A machine that saves into a fresh temporary directory and reads the game's
// own data ("DATA\\"): a screen run as the player would see it.
class Game_folders_test : public Paths_test {
protected:
  void SetUp() override {
    Paths_test::SetUp();
    copy_text(data_path, sizeof data_path, "DATA\\");
  }
  // A fresh machine for the next case of a table (the last one ended with its
  // button still down), saving into the same folder.
  void afresh() {
    prepare_machine();
    copy_text(save_path, sizeof save_path, save.c_str());
    copy_text(data_path, sizeof data_path, "DATA\\");
  }
};

// The k-th of a series of seeds for the game's generator, spread over all 32 bits: nearby
// small seeds give correlated first draws.
inline int32_t spread_seed(int k) {
  return static_cast<int32_t>(static_cast<uint32_t>(k) * 2654435761u);
}
