// Start-up: the opening wait, the memory checks, the console questions and
// the charts and high scores read before the first game.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "support.h"

namespace {

const std::string card_question = "Bitte geben Sie ...\n\n"
                                  "0 ein,wenn Sie keine Soundkarte haben\n"
                                  "1 ein,wenn Sie eine Soundkarte haben\n"
                                  "Ihre Wahl :";
const std::string kind_question = "Bitte geben Sie ...\n\n"
                                  "0 ein,wenn Sie SoundBlaster haben\n"
                                  "1 ein,wenn Sie MIDI haben\n"
                                  "Ihre Wahl :";

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}

// --- memory: in process, start_up returns before the game begins ---

class StartUp : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    release_memory(); // start_up reserves its own
  }
  void TearDown() override {
    fail_reservations(0);
    console_set_input(stdin);
    if (console_input != nullptr)
      std::fclose(console_input);
    Machine_test::TearDown();
  }

  // Runs start_up with the given requests refused and "0" ready on the
  // console; returns what it printed.
  std::string start_up_refusing(uint64_t requests) {
    if (console_input != nullptr)
      std::fclose(console_input);
    console_input = fmemopen(reply, std::strlen(reply), "r");
    console_set_input(console_input);
    fail_reservations(requests);
    ::testing::internal::CaptureStdout();
    result = start_up();
    return ::testing::internal::GetCapturedStdout();
  }

  static void expect_all_released() {
    const void* const blocks[] = {cell_pool,    picture_memory, picture_top,   film_wall,
                                  page1_pixels, page2_pixels,   page1_palette, page2_palette};
    for (const void* block : blocks)
      EXPECT_EQ(block, nullptr);
  }

  char reply[3] = "0\n";
  FILE* console_input = nullptr;
  int result = -1;
};

const char* const cell_pool_message = "Kann Variablen Speicher nicht allocieren !\n";
const char* const picture_message = "Kann Block Speicher nicht allocieren !\n";
const char* const film_wall_message = "Kann FilmWand Speicher nicht allocieren !\n";
const char* const screen_message = "Kann Screen Speicher nicht allocieren !\n";

TEST_F(StartUp, EachMissingBlockGivesItsMessage) {
  // Requests in order: cell pool, picture memory, film wall, page 1 and 2
  // pixels, page 1 and 2 palettes.
  const char* const messages[] = {cell_pool_message, picture_message, film_wall_message,
                                  screen_message,    screen_message,  screen_message,
                                  screen_message};
  for (int n = 1; n <= 7; ++n) {
    prepare_machine();
    release_memory();
    EXPECT_EQ(start_up_refusing(uint64_t{1} << (n - 1)), messages[n - 1]) << "request " << n;
    EXPECT_EQ(result, 0);
    expect_all_released();
  }
}

TEST_F(StartUp, OnlyTheFirstFailedCheckReports) {
  const struct {
    uint64_t requests;
    const char* message;
  } cases[] = {
      {0b0000101, film_wall_message}, // cell pool and film wall
      {0b0000011, picture_message},   // cell pool and picture memory
      {0b1000001, screen_message},    // cell pool and a palette
      {0b0010010, screen_message},    // picture memory and a page
      {0b0011100, film_wall_message}, // film wall and pages
      {0b1111111, film_wall_message}, // nothing at all
  };
  for (const auto& c : cases) {
    prepare_machine();
    release_memory();
    EXPECT_EQ(start_up_refusing(c.requests), c.message) << c.requests;
    EXPECT_EQ(result, 0);
    expect_all_released();
  }
}

TEST_F(StartUp, TheOpeningWaitComesBeforeAnyText) {
  // The message is the first text and start_up returns right after it.
  EXPECT_EQ(clock_ticks(), 0);
  EXPECT_EQ(start_up_refusing(1), cell_pool_message);
  EXPECT_GE(clock_ticks(), 210);
  EXPECT_LT(clock_ticks(), 215);
}

// --- the console questions and the opening wait, through the program ---

struct Console_case {
  const char* input;
  std::string output;
};

TEST(StartUpConsole, QuestionsRepeatUntilTheReplyIsZeroOrOne) {
  const struct {
    const char* input;
    int asked; // how often "Ihre Wahl :" is printed
    std::string output;
  } cases[] = {
      {"0\n", 1, card_question},
      {"2\n-1\nx\n0\n", 4, repeated(card_question, 4)},
      {"\n 5 \n0\n", 3, repeated(card_question, 3)},
      {"1\n0\n", 2, card_question + kind_question},
      {"1\n1\n", 2, card_question + kind_question},
      {"7\n1\n3\nMIDI\n1\n", 5, repeated(card_question, 2) + repeated(kind_question, 3)},
      {"", 1, card_question + "\n"},                    // end of input: no sound card
      {"x\n", 2, repeated(card_question, 2) + "\n"},    // ... also after a wrong reply
      {"1\n", 2, card_question + kind_question + "\n"}, // ... and at the second question
  };
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir("console");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run_game(dir, "wait 250\n", c.input, ""), 0) << c.input;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << c.input;
    const std::string out = read_host_file(dir + "stdout");
    EXPECT_EQ(count_of(out, "Ihre Wahl :"), c.asked) << c.input;
    EXPECT_EQ(out, c.output) << c.input;
  }
}

TEST(StartUpConsole, SoundOptionsAnswerTheQuestionsInAdvance) {
  const struct {
    const char* option;
    std::string output;
  } cases[] = {
      {"--sound none", card_question + "0\n"},
      {"--sound sb", card_question + "1\n" + kind_question + "0\n"},
      {"--sound midi", card_question + "1\n" + kind_question + "1\n"},
  };
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir("options");
    // Replies on standard input are not read when the option answers; the answers are echoed.
    EXPECT_EQ(run_game(dir, "wait 250\n", "2\n2\n2\n", c.option), 0) << c.option;
    EXPECT_EQ(read_host_file(dir + "stdout"), c.output) << c.option;
  }
}

TEST(StartUpConsole, NothingIsPrintedDuringTheOpeningWait) {
  const struct {
    int quit_after;
    bool asked;
  } cases[] = {{0, false}, {100, false}, {205, false}, {215, true}, {400, true}};
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir("wait");
    const std::string script = "wait " + std::to_string(c.quit_after) + "\nquit\n";
    EXPECT_EQ(run_game(dir, script, "0\n", ""), 0) << c.quit_after;
    EXPECT_EQ(read_host_file(dir + "stdout"), c.asked ? card_question : "") << c.quit_after;
  }
}

// --- what the answers do: observed by a dump handler inside the running game ---

std::string observed_path;

int observe_sound(const char*) {
  FILE* out = std::fopen(observed_path.c_str(), "w");
  if (out == nullptr)
    return 0;
  std::fprintf(out, "%d %d %d %d %d", sound_enabled, sound_port, current_track, music_playing,
               kit_mode());
  std::fclose(out);
  return 1;
}

// Runs start_up in a child process until tick 250 and returns what the
// sound state was then.
std::string sound_after_start(const std::string& dir, const char* input, bool title_music) {
  ::mkdir((dir + "DATA").c_str(), 0755);
  if (title_music)
    write_host_file(dir + "DATA/TITEL.DAT", "MThd title music");
  write_host_file(dir + "script.txt", "wait 250\ndump x\nquit\n");
  write_host_file(dir + "stdin.txt", input);
  observed_path = dir + "observed.txt";
  EXPECT_EXIT(
      {
        std::freopen((dir + "stdout").c_str(), "w", stdout);
        std::freopen((dir + "stdin.txt").c_str(), "r", stdin);
        Host_options options;
        options.headless = true;
        options.script = "script.txt";
        const std::string data = dir + "DATA";
        options.data_dir = data.c_str();
        if (::chdir(dir.c_str()) != 0)
          std::exit(9);
        release_memory();
        platform_open(options);
        console_set_input(stdin);
        reset_music();
        kit_shut_down();
        set_dump_handler(observe_sound);
        std::exit(start_up() + 10); // never reached: the script quits
      },
      ::testing::ExitedWithCode(0), "");
  return read_host_file(observed_path);
}

TEST(StartUpSound, TheAnswersChooseTheDevice) {
  const struct {
    const char* input;
    bool title_music;
    const char* state; // sound_enabled, port, track, playing, kit mode
  } cases[] = {
      {"0\n", true, "0 0 -1 0 0"},
      {"1\n0\n", true, "1 0 0 1 1"},
      {"1\n1\n", true, "1 816 0 1 1"},
      {"1\n2\nx\n1\n", true, "1 816 0 1 1"},
      {"1\n", true, "0 0 -1 0 0"}, // end of input at the second question
      {"", true, "0 0 -1 0 0"},
      {"1\n0\n", false, "0 0 -1 0 0"}, // no title music: the game runs silent
  };
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir("sound");
    EXPECT_EQ(sound_after_start(dir, c.input, c.title_music), c.state) << c.input;
  }
}

// --- all-time charts and high scores ---

class StartUpCharts : public Paths_test {
protected:
  // Rows of title, number pairs: "Titel k" and 1000 - k.
  static std::string pairs(int n, const char* line_end) {
    std::string text;
    for (int k = 1; k <= n; ++k)
      text += "Titel " + std::to_string(k) + "," + std::to_string(1000 - k) + line_end;
    return text;
  }

  static void expect_rows(const Table& table, int rows, int filled) {
    for (int k = 1; k <= rows; ++k) {
      const bool has = k <= filled;
      EXPECT_EQ(std::string(table.at(k, 1)), has ? "Titel " + std::to_string(k) : "") << k;
      EXPECT_EQ(std::string(table.at(k, 2)), has ? std::to_string(1000 - k) : "") << k;
    }
  }
};

TEST_F(StartUpCharts, AllTimeChartsAreReadFromTheDataDirectory) {
  const struct {
    std::string content;
    int filled;
  } cases[] = {
      {pairs(25, "\r\n"), 25},
      {pairs(30, "\n"), 25},
      {pairs(3, "\r\n"), 3},
      {pairs(25, ","), 25},
      {"", 0},
  };
  for (const auto& c : cases) {
    carve_cell_pool();
    write_host_file(data + "ATCHARTS.DAT", c.content);
    write_host_file(save + "ATCHARTS.DAT", pairs(25, "\r\n") + "not this one");
    load_alltime_charts();
    expect_rows(alltime_table, 25, c.filled);
  }
  carve_cell_pool();
  std::remove((data + "ATCHARTS.DAT").c_str());
  load_alltime_charts();
  expect_rows(alltime_table, 25, 0);
}

TEST_F(StartUpCharts, HighScoresComeFromThePlayersFolderThenTheSaveThenTheDataDirectory) {
  // The player's own folder, where the end of every game writes the list, comes first.
  const std::string own = default_save_directory();
  ASSERT_EQ(own, test_home() + ".local/share/filmfabrik/");
  write_host_file(own + "HISCORE.DAT", pairs(6, ","));
  write_host_file(save + "HISCORE.DAT", pairs(10, ","));
  load_high_scores();
  expect_rows(highscore_table, 10, 6);
  std::remove((own + "HISCORE.DAT").c_str());

  const struct {
    std::string in_save, in_data;
    int filled;
  } cases[] = {
      {pairs(10, "\r\n"), "", 10},
      {"", pairs(10, "\r\n"), 0}, // an empty file in the save directory is taken
      {pairs(4, "\r\n"), pairs(10, "\r\n"), 4},
  };
  for (const auto& c : cases) {
    carve_cell_pool();
    write_host_file(save + "HISCORE.DAT", c.in_save);
    write_host_file(data + "HISCORE.DAT", c.in_data);
    load_high_scores();
    expect_rows(highscore_table, 10, c.filled);
  }
  // Only in the data directory.
  carve_cell_pool();
  std::remove((save + "HISCORE.DAT").c_str());
  write_host_file(data + "HISCORE.DAT", pairs(12, ","));
  load_high_scores();
  expect_rows(highscore_table, 10, 10);
  // Nowhere.
  carve_cell_pool();
  std::remove((data + "HISCORE.DAT").c_str());
  load_high_scores();
  expect_rows(highscore_table, 10, 0);
}

} // namespace
