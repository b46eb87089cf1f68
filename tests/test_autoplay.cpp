// The computer player end to end: its trace replays to the same game, whole
// games and monkey games run clean under the sanitizers, and every file the
// game reads may be damaged without a crash, a hang or a file written outside
// the save directory.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support.h"

namespace {

// Runs the autoplay in dir (its save directory SPIEL/ there, the player's own
// folder, where the high-score list lives, dir/home/filmfabrik); its exit status,
// 124 when it ran longer than limit seconds. Output goes to dir/stdout and dir/stderr.
int run_autoplay(const std::string& dir, const std::string& options, int limit = 600,
                 const std::string& data = FILMFABRIK_DATA_DIR) {
  const std::string command = "cd '" + dir + "' && XDG_DATA_HOME='" + dir + "home' timeout " +
                              std::to_string(limit) + " '" FILMFABRIK_AUTOPLAY "' --data '" + data +
                              "' --save SPIEL " + options + " > stdout 2> stderr";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A sanitizer's report, or the platform's complaint about a script, in the run's stderr.
bool reports_fault(const std::string& dir) {
  const std::string err = read_host_file(dir + "stderr");
  for (const char* sign : {"runtime error", "AddressSanitizer", "LeakSanitizer", "script line"})
    if (err.find(sign) != std::string::npos)
      return true;
  return false;
}

std::string field(const std::string& bytes, int n) {
  const std::vector<std::string> fields = fields_of(bytes);
  return n < int(fields.size()) ? fields[size_t(n)] : "";
}

TEST(Autoplay, TheTraceReplaysTheSameGameToTheSameDump) {
  for (const char* options :
       {"--seed 5 --years 1 --level normal", "--monkey --seed 6 --months 4"}) {
    const std::string played = make_temp_dir("played"), replayed = make_temp_dir("replayed");
    ASSERT_EQ(run_autoplay(played, std::string(options) + " --dump end.sav --trace trace.txt"), 0)
        << options << read_host_file(played + "stderr");
    const std::string trace = read_host_file(played + "trace.txt");
    EXPECT_EQ(trace.substr(trace.rfind('\n', trace.size() - 2) + 1), "dump end.sav\n");
    ASSERT_EQ(::mkdir((replayed + "SPIEL").c_str(), 0755), 0);
    ASSERT_EQ(run_game(replayed, trace), 0) << read_host_file(replayed + "stderr");
    const std::string end = read_host_file(played + "end.sav");
    EXPECT_FALSE(end.empty());
    EXPECT_TRUE(end == read_host_file(replayed + "end.sav")) << options;
  }
}

// One line a month, the date first.
TEST(Autoplay, PrintsAMonthALineAndEndsAfterTheMonthsAsked) {
  const std::string dir = make_temp_dir("months");
  ASSERT_EQ(run_autoplay(dir, "--seed 2 --months 3 --dump end.sav"), 0);
  const std::string out = read_host_file(dir + "stdout");
  for (const char* month :
       {"\n1995-01  Geld ", "\n1995-02  Geld ", "\n1995-03  Geld ", "\n1995-04  Geld "})
    EXPECT_NE(out.find(month), std::string::npos) << month;
  EXPECT_EQ(field(read_host_file(dir + "end.sav"), 5), "4"); // April: three months are over
}

// The soak: whole games under the sanitizer build, the strategy's and the monkey's.
struct Soak_case {
  const char* name;
  const char* options;
  int limit;
};

// What ctest shows beside a game's name: its options.
void PrintTo(const Soak_case& c, std::ostream* os) {
  *os << c.options;
}

class Soak : public ::testing::TestWithParam<Soak_case> {};

std::string soak_name(const ::testing::TestParamInfo<Soak_case>& game) {
  return game.param.name;
}

TEST_P(Soak, PlaysCleanToTheEnd) {
  const Soak_case& c = GetParam();
  const std::string dir = make_temp_dir(c.name);
  ASSERT_EQ(run_autoplay(dir, std::string(c.options) + " --dump end.sav", c.limit), 0)
      << read_host_file(dir + "stderr");
  EXPECT_FALSE(reports_fault(dir)) << read_host_file(dir + "stderr");
  const std::string end = read_host_file(dir + "end.sav");
  ASSERT_FALSE(end.empty());
  const std::string out = read_host_file(dir + "stdout");
  EXPECT_NE(out.find("\nnach "), std::string::npos) << out.substr(out.size() - 300); // all years
  if (std::string(c.options).find("--years 10") != std::string::npos) {
    EXPECT_EQ(field(end, 6), "2005");
    EXPECT_NE(out.find("Ende: zehn Jahre"), std::string::npos) << out.substr(out.size() - 300);
    // The list is written when the score enters it.
    if (out.find("Punkte 0,") == std::string::npos) {
      EXPECT_FALSE(read_host_file(dir + "home/filmfabrik/HISCORE.DAT").empty());
    }
  }
}

// Two ten-year games and monkey games of twenty game-years in all.
INSTANTIATE_TEST_SUITE_P(
    Games, Soak,
    ::testing::Values(Soak_case{"seed1_normal", "--seed 1 --years 10 --level normal", 900},
                      Soak_case{"seed2_hard", "--seed 2 --years 10 --level hard", 900},
                      Soak_case{"monkey3", "--monkey --seed 3 --years 5 --level easy", 900},
                      Soak_case{"monkey4", "--monkey --seed 4 --years 5 --level normal", 900},
                      Soak_case{"monkey5", "--monkey --seed 5 --years 5 --level hard", 900},
                      Soak_case{"monkey6", "--monkey --seed 6 --years 5 --level normal", 900}),
    soak_name);

// --- damaged files: every file the game reads, in every bad form ---

// Where a file lives: the data directory, or the save directory (the player's files).
enum class Place { data, save };
struct Read_file {
  const char* name;
  Place place;
};
// Each picture kind, each catalogue, the staff files, a track, a save slot, HISCORE.DAT.
constexpr Read_file read_files[] = {
    {"CENTER01.PCX", Place::data}, // full-screen backgrounds
    {"TOWN.PCX", Place::data},     //
    {"CENTER2C.PCX", Place::data}, // a panel of a button set
    {"AGPOPUP3.PCX", Place::data}, // a pop-up
    {"AFRIKA.PCX", Place::data},   // a location
    {"KULIS02.PCX", Place::data},  // a set and hall picture
    {"COST01.PCX", Place::data},   // a costume
    {"PACTA.PCX", Place::data},    // a poster
    {"AKTUELL.MOV", Place::data},  // the rental's catalogues
    {"ADV.MOV", Place::data},      //
    {"ATCHARTS.DAT", Place::data}, // the charts
    {"WOCHARTS.DAT", Place::data}, //
    {"FILM.DAT", Place::data},     // the filmographies
    {"REGIE.DAT", Place::data},    // the staff
    {"DARSTELL.DAT", Place::data}, //
    {"KAMERA.DAT", Place::data},   //
    {"MUSIK.DAT", Place::data},    //
    {"TITEL.DAT", Place::data},    // a track (read when the game has music)
    {"HISCORE.DAT", Place::data},  // the high-score list, the data's and the player's
    {"HISCORE.DAT", Place::save},  //
    {"SD1.SAV", Place::save},      // a save slot, loaded in the office
};

enum class Damage {
  missing,
  empty,
  truncated,
  random_bytes,
  directory,
  huge,
  long_line,
  long_field
};
constexpr Damage damages[] = {Damage::missing,      Damage::empty,     Damage::truncated,
                              Damage::random_bytes, Damage::directory, Damage::huge,
                              Damage::long_line,    Damage::long_field};
const char* const damage_names[] = {"missing",   "empty", "truncated", "random",
                                    "directory", "huge",  "longline",  "longfield"};

struct Damage_case {
  Read_file file;
  Damage damage;
  int index;
};

void PrintTo(const Damage_case& c, std::ostream* os) {
  *os << c.file.name << ", " << damage_names[int(c.damage)];
}

std::vector<Damage_case> damage_cases() {
  std::vector<Damage_case> cases;
  for (const Read_file& f : read_files)
    for (Damage d : damages)
      cases.push_back(Damage_case{f, d, int(cases.size())});
  return cases;
}

// Every file below dir with its size and time of change, symbolic links as themselves.
std::map<std::string, std::string> listing(const std::string& dir) {
  std::map<std::string, std::string> files;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr)
    return files;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..")
      continue;
    struct stat st;
    ::lstat((dir + name).c_str(), &st);
    files[name] = std::to_string(st.st_size) + "/" + std::to_string(st.st_mtim.tv_sec) + "." +
                  std::to_string(st.st_mtim.tv_nsec);
    if (S_ISDIR(st.st_mode))
      for (const auto& [inner, stamp] : listing(dir + name + "/"))
        files[name + "/" + inner] = stamp;
  }
  ::closedir(d);
  return files;
}

// The damaged form of a file whose good bytes are `good`.
void damage_file(const std::string& path, const std::string& good, Damage damage, int seed) {
  std::mt19937 dice(uint32_t(seed) * 7919u + 1);
  switch (damage) {
  case Damage::missing: return;
  case Damage::empty: write_host_file(path, ""); return;
  case Damage::truncated:
    write_host_file(path, good.substr(0, good.empty() ? 0 : dice() % good.size()));
    return;
  case Damage::random_bytes: {
    std::string bytes(good.empty() ? 4096 : good.size(), 0);
    for (char& c : bytes)
      c = char(dice());
    write_host_file(path, bytes);
    return;
  }
  case Damage::directory: ::mkdir(path.c_str(), 0755); return;
  case Damage::huge: // the good bytes, then nothing up to 50 MB
    write_host_file(path, good);
    ASSERT_EQ(::truncate(path.c_str(), 50 << 20), 0);
    return;
  case Damage::long_line: write_host_file(path, std::string(1 << 20, 'x') + "\r\n" + good); return;
  case Damage::long_field: write_host_file(path, std::string(300, 'y') + "," + good); return;
  }
}

class Damaged : public ::testing::TestWithParam<Damage_case> {};

// The game starts, the autoplay plays a month, and the game ends: no crash, no
// sanitizer report, no hang, and nothing written outside the save directory.
TEST_P(Damaged, TheGameStartsAndPlaysAMonth) {
  const Damage_case& c = GetParam();
  const std::string dir = make_temp_dir(std::string("damaged") + std::to_string(c.index));
  const std::string data = dir + "DATA/", save = dir + "SPIEL/";
  ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(save.c_str(), 0755), 0);
  const std::string real = FILMFABRIK_DATA_DIR "/";
  for (const auto& [name, stamp] : listing(real)) {
    if (name != c.file.name || c.file.place == Place::save) {
      ASSERT_EQ(::symlink((real + name).c_str(), (data + name).c_str()), 0);
    }
  }
  const std::string good = c.file.place == Place::data || std::string(c.file.name) == "HISCORE.DAT"
                               ? read_host_file(real + c.file.name)
                               : "";
  damage_file((c.file.place == Place::data ? data : save) + c.file.name, good, c.damage, c.index);
  const auto data_before = listing(data);
  const auto real_before = listing(real);
  const std::string slot = std::string(c.file.name) == "SD1.SAV" ? " --load-slot 1" : "";
  const int status =
      run_autoplay(dir, "--seed " + std::to_string(c.index) + " --months 1" + slot, 300, data);
  EXPECT_EQ(status, 0) << read_host_file(dir + "stderr");
  EXPECT_FALSE(reports_fault(dir)) << read_host_file(dir + "stderr");
  EXPECT_TRUE(listing(data) == data_before);
  EXPECT_TRUE(listing(real) == real_before);
  for (const auto& [name, stamp] : listing(dir)) {
    EXPECT_TRUE(name.rfind("DATA", 0) == 0 || name.rfind("SPIEL", 0) == 0 ||
                name.rfind("home", 0) == 0 || name == "stdout" || name == "stderr")
        << name;
  }
}

std::string damage_case_name(const ::testing::TestParamInfo<Damage_case>& damaged) {
  std::string name = damaged.param.file.name;
  for (char& ch : name)
    if (ch == '.')
      ch = '_';
  return name + (damaged.param.file.place == Place::save ? "_player_" : "_") +
         damage_names[int(damaged.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(Files, Damaged, ::testing::ValuesIn(damage_cases()), damage_case_name);

} // namespace
