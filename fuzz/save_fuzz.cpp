// Loading a save slot from arbitrary bytes. A damaged slot is refused whole
// and changes nothing. Otherwise every text it fills stays
// terminated within its capacity, no cell outside a table is touched, and the
// state it gives survives a save and a second load unchanged (what the game
// writes, it reads back as it was).
// Seeds: fuzz/corpus_save (a new game and a game under way, as dumps).
#include <cstring>

#include "fuzz_support.h"

namespace {

std::string file_dir;
std::string fresh_state; // what a slot that is refused must leave

std::string file_bytes(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
      bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

// The saved state as the game writes it.
std::string saved_state() {
  const std::string path = file_dir + "state.txt";
  check(dump_game_state_file(path.c_str()) == 1, "cannot write the state");
  return file_bytes(path);
}

void check_texts() {
  check(::strnlen(studio_name, sizeof studio_name) < sizeof studio_name, "studio name");
  check(::strnlen(weekday_name, sizeof weekday_name) < sizeof weekday_name, "weekday name");
  check(::strnlen(month_name, sizeof month_name) < sizeof month_name, "month name");
  for_each_saved_cell([](char* cell) {
    check(::strnlen(cell, cell_size) < size_t(cell_size), "a cell without its end");
  });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (cell_pool == nullptr) {
    file_dir = prepare_fuzz_machine("save");
    fresh_state = saved_state();
  }
  reset_game_state();
  snprintf(save_path, sizeof save_path, "%s", file_dir.c_str());
  snprintf(data_path, sizeof data_path, "%s", file_dir.c_str());
  check(write_fuzz_file(file_dir + "SD1.SAV", data, size), "cannot write the slot");

  if (load_game(1) == 0) {
    check(saved_state() == fresh_state, "a refused slot changed the state");
    return 0;
  }
  check_texts();
  check(save_game(2) == 1, "the loaded state cannot be saved");
  check(load_game(2) == 1, "the saved state does not load");
  check_texts();
  check(save_game(3) == 1, "the state loaded again cannot be saved");
  check(file_bytes(file_dir + "SD2.SAV") == file_bytes(file_dir + "SD3.SAV"),
        "a save and a load changed the state");
  check(spare_cell_reads == 0, "a cell outside its table was read");
  return 0;
}
