// The headless script language, through the program.
#include <string>
#include <vector>

#include "support.h"

namespace {

std::vector<std::string> fields_of(const std::string& bytes) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = bytes.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(bytes.substr(start, comma - start));
  return fields;
}

TEST(Script, ADumpHoldsTheStateOfANewGame) {
  // During the intro, with the intro skipped by a held button, and after it.
  const char* const openings[] = {"wait 300\n", "press left\nwait 300\nrelease\n", "wait 3000\n"};
  for (const char* opening : openings) {
    const std::string dir = make_temp_dir("dump");
    ASSERT_EQ(run_game(dir, std::string(opening) + "dump state.sav\n"), 0) << opening;
    const std::string bytes = read_host_file(dir + "state.sav");
    ASSERT_FALSE(bytes.empty()) << opening;
    EXPECT_EQ(bytes.back(), ',');
    const std::vector<std::string> f = fields_of(bytes);
    ASSERT_EQ(f.size(), size_t(1149)) << opening;
    // money, points, hour, day, month, year, hour_length, difficulty, weekday, month
    const std::vector<std::string> head = {"20000", "0",   "9",   "1",      "1",
                                           "1995",  "200", "120", "Montag", "Januar"};
    for (size_t i = 0; i < head.size(); ++i)
      EXPECT_EQ(f[i + 1], head[i]) << opening << i;
    EXPECT_EQ(read_host_file(dir + "stderr"), "");
  }
}

TEST(Script, AMalformedLineFailsWithItsNumber) {
  const char* const bad_lines[] = {
      "wait",
      "wait -5",
      "wait x",
      "wait 5 6",
      "jump 3",
      "click 10",
      "click 1 2 up",
      "press middle",
      "press",
      "release now",
      "key NOPE",
      "key",
      "move 1 2 3",
      "move 1 y",
      "hold 1 2",
      "dump",
      "snapshot",
      "quit now",
      "wait-picture",
      "expect-picture",
      "expect-picture A B",
      "WAIT 5",
      "wait-picture X 5 6",
  };
  for (const char* bad : bad_lines) {
    const std::string dir = make_temp_dir("bad");
    const std::string script = "# a comment\n\nwait 5\n" + std::string(bad) + "\nwait 5\n";
    EXPECT_EQ(run_game(dir, script), 3) << bad;
    const std::string err = read_host_file(dir + "stderr");
    EXPECT_NE(err.find("line 4"), std::string::npos) << bad << ": " << err;
    // The script is read before the game starts: nothing was asked.
    EXPECT_EQ(read_host_file(dir + "stdout"), "") << bad;
  }
}

TEST(Script, TheProgramEndsWithZeroOnQuitOrWhenTheScriptRunsOut) {
  const struct {
    const char* script;
    bool dumped;
  } cases[] = {
      {"quit\ndump after.sav\n", false},
      {"wait 10\nquit\ndump after.sav\n", false},
      {"wait 400\nquit\n", false},
      {"", false},
      {"# only a comment\n\n   \n", false},
      {"wait 500\n", false},
      {"wait 400\ndump after.sav\n", true},
      {"move 100 100\nclick 320 240\nclick 5 5 right\nhold 10 10 3\nkey F1\nkey ä\ntype Ab c\n"
       "wait 1\ndump after.sav # the end\n",
       true},
  };
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir("end");
    EXPECT_EQ(run_game(dir, c.script), 0) << c.script;
    EXPECT_EQ(read_host_file(dir + "after.sav").empty(), !c.dumped) << c.script;
    EXPECT_EQ(read_host_file(dir + "stderr"), "") << c.script;
  }
}

TEST(Script, PictureExpectationsFailWhenNoPictureCame) {
  const struct {
    const char* script;
    const char* line;
  } cases[] = {
      {"expect-picture X.PCX\n", "line 1"},
      {"wait 3\n# nothing yet\nexpect-picture LOGO.PCX\n", "line 3"},
      {"wait-picture NIE.PCX 50\n", "line 1"},
  };
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir("picture");
    EXPECT_EQ(run_game(dir, c.script), 3) << c.script;
    EXPECT_NE(read_host_file(dir + "stderr").find(c.line), std::string::npos) << c.script;
  }
}

TEST(Script, TwoRunsOfTheSameScriptAgree) {
  const std::string script = "press left\nwait 300\nrelease\ndump a.sav\n"
                             "type C:\\SPIELE\nkey ENTER\nwait 100\nclick 320 200\n"
                             "wait 200\ndump b.sav\n";
  const std::string first = make_temp_dir("first"), second = make_temp_dir("second");
  ASSERT_EQ(run_game(first, script), 0);
  ASSERT_EQ(run_game(second, script), 0);
  for (const char* dump : {"a.sav", "b.sav"}) {
    const std::string a = read_host_file(first + dump);
    EXPECT_EQ(fields_of(a).size(), size_t(1149)) << dump;
    EXPECT_EQ(a, read_host_file(second + dump)) << dump;
  }
  EXPECT_EQ(read_host_file(first + "stdout"), read_host_file(second + "stdout"));
}

} // namespace
