/*
 * Shared test support. At static initialisation it registers an end-of-program check for
 * spare-cell reads and a listener that gives every test a fresh HOME. It also provides temporary
 * folders named by process and test, host file I/O, a shell run of the game binary, drawing onto a
 * scratch page for pixel comparisons, script snippets, save-slot field splitting, a file-size
 * limit and folder listings.
 */
#include "support.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Tests without the machine's fixture are checked when the program ends.
class Spare_cell_check : public ::testing::Environment {
  // Runs once after all tests, so reads by tests without Machine_test, whose TearDown checks its
  // own, are still caught.
  void TearDown() override {
    expect_no_spare_cell_reads();
  }
};
// Initialising a namespace-scope constant registers the environment before the tests run; Google
// Test owns and deletes it.
const ::testing::Environment* const spare_cell_check =
    ::testing::AddGlobalTestEnvironment(new Spare_cell_check);

// The process id keeps parallel test processes apart: with no TMPDIR and pid 4711 the base is
// "/tmp/filmfabrik-tests-4711-".
std::string temp_base() {
  const char* base = std::getenv("TMPDIR");
  return std::string(base != nullptr ? base : "/tmp") + "/filmfabrik-tests-" +
         std::to_string(::getpid()) + "-";
}

// HOME becomes a fresh folder under the temporary folder, and the XDG
// folders follow it. Its name is short: the game's path prefixes hold 99
// characters, and its own folder lies three levels below the home.
int homes_made = 0;
void use_home() {
  // The counter gives each home a new name within the process; remove_all clears a folder left
  // behind by an earlier process with the same pid. Errors are swallowed.
  const std::string dir = temp_base() + "home" + std::to_string(homes_made++);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir, ignored);
  ::setenv("HOME", dir.c_str(), 1);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_PICTURES_DIR"})
    ::unsetenv(name);
}

// Every test runs with a home of its own: what the game keeps for the player
// (the high-score list, the default save directory) never reaches the real
// home, and no test sees what another left there. The programs the tests
// start inherit it.
class Home_per_test : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    use_home();
  }
};
// Runs during static initialisation: code that runs before the first test already has a private
// home, and each test then gets another.
const bool homes_set_up = [] {
  use_home();
  ::testing::UnitTest::GetInstance()->listeners().Append(new Home_per_test);
  return true;
}();

} // namespace

std::string test_home() {
  // HOME is set by use_home before any test runs.
  return std::string(std::getenv("HOME")) + "/";
}

void expect_no_spare_cell_reads() {
  // Resetting the count makes one stray read fail only the first check that sees it.
  EXPECT_EQ(spare_cell_reads, 0) << "a cell outside its table was read";
  spare_cell_reads = 0;
}

void prepare_machine() {
  expect_no_spare_cell_reads();
  // The check comes before the reset, so the previous scenario's stray reads are blamed before the
  // state is wiped.
  open_headless_game(FILMFABRIK_DATA_DIR);
}

std::string make_temp_dir(const std::string& name) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Backslashes become '_' so the name adds no odd characters to the host path.
  std::string dir = temp_base() + info->name() + "-" + name;
  for (char& c : dir)
    if (c == '\\')
      c = '_';
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir, ignored);
  return dir + "/";
}

std::string make_data_copy(const std::string& name) {
  const std::string dir = make_temp_dir(name);
  // Links, not copies: a test can add files or remove links in its folder without altering the
  // generated directory's listing.
  for (const std::string& file : entries_of(FILMFABRIK_DATA_DIR))
    ::symlink((std::string(FILMFABRIK_DATA_DIR) + "/" + file).c_str(), (dir + file).c_str());
  return dir;
}

Temp_paths use_temp_paths() {
  Temp_paths paths{make_temp_dir("save"), make_temp_dir("data")};
  // snprintf cuts the path to the buffer's size and always ends it with a terminator.
  std::snprintf(save_path, sizeof save_path, "%s", paths.save.c_str());
  std::snprintf(data_path, sizeof data_path, "%s", paths.data.c_str());
  return paths;
}

void write_host_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string read_host_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int run_game(const std::string& dir, const std::string& script, const std::string& input,
             const std::string& extra_options) {
  write_host_file(dir + "script.txt", script);
  write_host_file(dir + "stdin.txt", input);
  // The folder and the paths are single-quoted for the shell; timeout ends an overrunning run with
  // status 124.
  const std::string command = "cd '" + dir +
                              "' && timeout 120 '" FILMFABRIK_BINARY
                              "' --headless --script script.txt --data '" FILMFABRIK_DATA_DIR "' " +
                              extra_options + " < stdin.txt > stdout 2> stderr";
  const int status = std::system(command.c_str());
  // A run ended by a signal answers -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<uint8_t> drawn_alone(const std::function<void()>& draw) {
  // The background is 255, so only the pixels the drawing sets take other values.
  std::vector<uint8_t> pixels(640 * 480, 255);
  uint8_t palette[768] = {};
  Page scratch{};
  scratch.pixels = pixels.data();
  scratch.palette = palette;
  Page* const saved_draw = draw_page;
  Page* const saved_shown = shown_page;
  // The font of the real draw page is put back afterwards in case the drawing changed it.
  const Font* const saved_font = draw_page != nullptr ? draw_page->font : nullptr;
  draw_page = &scratch;
  shown_page = nullptr;
  draw();
  draw_page = saved_draw;
  shown_page = saved_shown;
  if (draw_page != nullptr)
    draw_page->font = saved_font;
  return pixels;
}

int expect_ink(const uint8_t* shown, const std::vector<uint8_t>& expected, int colour) {
  int inked = 0, missing = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] != colour)
      continue;
    ++inked;
    // Every missing pixel counts, but only the first three raise a failure so that one wrong text
    // does not flood the log.
    if (shown[i] != colour && ++missing <= 3)
      ADD_FAILURE() << "colour " << colour << " missing at " << i % 640 << "," << i / 640;
  }
  return inked;
}

std::string click_in(const Zone& z) {
  // The centre is found by integer halving: zone {466, 366, 546, 436} gives "click 506 401".
  return "click " + std::to_string((z.left + z.right) / 2) + " " +
         std::to_string((z.top + z.bottom) / 2) + "\n";
}

std::vector<uint8_t> text_drawn(int font, const std::function<void()>& draw) {
  // The font is selected inside the drawing so that it lands on the scratch page.
  return drawn_alone([font, &draw] {
    select_font(font);
    draw();
  });
}

void expect_picture_at(const std::vector<uint8_t>& page, const char* file, int x, int y) {
  const int slot = picture_count;
  // ASSERT_EQ returns from this function on a failed load, so the slot is read only once it is
  // filled.
  ASSERT_EQ(load_picture(file), 1) << file;
  const Picture_slot& p = picture_table[slot];
  int differs = 0;
  for (int row = 0; row < p.height; ++row)
    for (int col = 0; col < p.width && x + col < 640; ++col)
      differs += page[size_t((y + row) * 640 + x + col)] != p.data[row * p.width + col];
  EXPECT_EQ(differs, 0) << file;
  free_picture(slot);
}

std::string hub_opening(const std::string& dir) {
  // dir is typed as the save directory; the other lines are fixed input and waits.
  return "wait-picture NAME01.PCX\nwait 300\ntype " + dir +
         "\nkey ENTER\nwait 5\ntype Filmwerk Nord\nkey ENTER\nwait 5\n"
         "click 160 395\nwait 5\nmove 320 240\npress right\nwait-picture CENTER01.PCX\n"
         "release\nwait 300\nclick 155 205\nwait 50\n";
}

std::vector<std::string> fields_of(const std::string& bytes) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Only comma-ended fields are kept: "a,b,c" gives {"a","b"}, and slot_bytes turns that back into
  // "a,b,".
  for (size_t comma; (comma = bytes.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(bytes.substr(start, comma - start));
  return fields;
}

std::string slot_bytes(const std::vector<std::string>& fields) {
  std::string bytes;
  for (const std::string& f : fields)
    bytes += f + ",";
  return bytes;
}

Disk_limit::Disk_limit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
  // process; only the soft limit is lowered.
  saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved_;
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

Disk_limit::~Disk_limit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, saved_handler_);
}

bool make_device_node(const std::string& path) {
  // Fails, for example, without permission to create devices; the caller gets false.
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

std::vector<std::string> entries_of(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        names.emplace_back(e->d_name);
    ::closedir(d);
  }
  // readdir returns entries in no fixed order, so sorting makes the listing stable.
  std::sort(names.begin(), names.end());
  return names;
}
