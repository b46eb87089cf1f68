// The headless script language, through the program.
#include <algorithm>
#include <string>
#include <vector>

#include "script_harness.h"
#include "support.h"

namespace {

TEST(Script, ADumpHoldsTheStateOfANewGame) {
  // During the intro, with the intro skipped by a held button, and after it.
  const char* const openings[] = {"wait 300\n", "press left\nwait 300\nrelease\n", "wait 3000\n"};
  // Each opening runs in a fresh temporary directory, so no dump from an earlier opening can be
  // read back by mistake.
  for (const char* opening : openings) {
    const std::string dir = make_temp_dir("dump");
    ASSERT_EQ(run_game(dir, std::string(opening) + "dump state.sav\n"), 0) << opening;
    const std::string bytes = read_host_file(dir + "state.sav");
    ASSERT_FALSE(bytes.empty()) << opening;
    EXPECT_EQ(bytes.back(), ',');
    const std::vector<std::string> f = fields_of(bytes);
    // A dump is a comma-separated list ending in a comma, with 1149 fields whatever the opening.
    // The list of values below is compared from field 1 onwards, so field 0 is skipped.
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
  const std::string bad_lines[] = {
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
      "load",
      "load A B",
      "on-picture X.PCX",
      "on-picture X.PCX click 1",
      "on-picture X.PCX press 1 2",
      "on-picture X.PCX click 1 2 up",
      "on-picture X.PCX off now",
      // Positions off the screen and counts beyond reason are refused, never overflowing.
      "move 999999999 5",
      "move -1 5",
      "move 640 0",
      "move 0 480",
      "click 5 99999",
      "hold -3 4 5",
      "hold 10 10 1000000001",
      "wait 1000000001",
      "wait 99999999999999999999",
      "wait-picture X.PCX 2000000000",
      "on-picture X.PCX click 700 5",
      "on-picture X.PCX click 5 -2 right",
      // A line of more than 4,096 bytes, even a comment.
      "wait 5 #" + std::string(5000, '-'),
  };
  for (const std::string& bad : bad_lines) {
    const std::string dir = make_temp_dir("bad");
    const std::string script = "# a comment\n\nwait 5\n" + bad + "\nwait 5\n";
    EXPECT_EQ(run_game(dir, script), 3) << bad;
    const std::string err = read_host_file(dir + "stderr");
    EXPECT_NE(err.find("line 4"), std::string::npos) << bad << ": " << err;
    // The script is read before the game starts: nothing was asked.
    EXPECT_EQ(read_host_file(dir + "stdout"), "") << bad;
  }
}

// Exit code 0 covers both an explicit quit and a script that runs out. A dump line after quit is
// never reached, so after.sav exists only in the cases marked as dumped. The last case uses most
// commands once and ends with a trailing comment.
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

// A picture expectation that nothing meets exits with code 3 and names its own line. The third
// case is a wait-picture that gives up after 50 ticks.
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
  // Both runs start from empty directories. The dumps are compared byte for byte, and stdout is
  // compared too.
  for (const char* dump : {"a.sav", "b.sav"}) {
    const std::string a = read_host_file(first + dump);
    EXPECT_EQ(fields_of(a).size(), size_t(1149)) << dump;
    EXPECT_EQ(a, read_host_file(second + dump)) << dump;
  }
  EXPECT_EQ(read_host_file(first + "stdout"), read_host_file(second + "stdout"));
}

TEST(Script, LoadReplacesTheStateAtTheHubAndFailsOnAnUnreadableFile) {
  const std::string dir = make_temp_dir("load");
  ASSERT_EQ(run_game(dir, hub_opening(dir) + "dump start.sav\n"), 0)
      << read_host_file(dir + "stderr");
  // The same game a little later: other money, a film in hall 2, another date.
  std::vector<std::string> f = fields_of(read_host_file(dir + "start.sav"));
  ASSERT_EQ(f.size(), size_t(1149));
  // Field 1 is the money and field 4 is the day, following the order in which a new game's dump is
  // checked.
  f[1] = "123456";
  f[4] = "17";
  ASSERT_EQ(f[7], "0"); // the clock stands still: nothing moves after the load
  // 27 fields of scalars and texts, the 50 archive rows of 8, then the halls' rows of 20.
  f[27 + 50 * 8 + 20 * 1 + cinema_title] = "Der lange Winter";
  std::string slot;
  // Each field gets its comma back, including the last one, so the file has the same shape as a
  // real dump.
  for (const std::string& field : f)
    slot += field + ",";
  write_host_file(dir + "later.sav", slot);

  const std::string script = hub_opening(dir) + "load " + dir + "later.sav\nwait 100\n" +
                             "dump loaded.sav\nsnapshot loaded.png\n";
  ASSERT_EQ(run_game(dir, script), 0) << read_host_file(dir + "stderr");
  // The dump after the load must equal the written file exactly, which shows that every field was
  // taken over.
  EXPECT_EQ(read_host_file(dir + "loaded.sav"), slot);

  const std::string failing = hub_opening(dir) + "wait 5\nload " + dir + "missing.sav\nwait 5\n";
  const int lines = int(std::count(failing.begin(), failing.end(), '\n')) - 1;
  EXPECT_EQ(run_game(dir, failing), 3);
  EXPECT_NE(read_host_file(dir + "stderr").find("line " + std::to_string(lines)), std::string::npos)
      << read_host_file(dir + "stderr");
}

// Shows a picture and waits for a click on it, as the event screens do.
struct Seen_click {
  int buttons, x, y;
};
// Draws on page 1 before showing it. click_x and click_y are read straight after wait_click and
// before waiting for the button to come up.
Seen_click click_on(const char* picture) {
  select_page(1);
  show_pcx(picture);
  show_page(1);
  const int buttons = wait_click();
  const Seen_click seen{buttons, click_x, click_y};
  wait_button_up();
  return seen;
}

class Picture_rules : public Machine_test {};

// The rule for "video.pcx" answers the load of "VIDEO.PCX", so rule names match regardless of
// case. The third load gets the first rule's position again, so a rule answers every load, not
// just one.
TEST_F(Picture_rules, OnPictureAnswersEveryLaterLoadOfItsPictureWithItsClick) {
  std::vector<Seen_click> seen;
  int32_t held_from = 0, held_until = 0;
  run_under_script("on-picture LOGO.PCX click 100 120\n"
                   "on-picture video.pcx click 30 40 right\n",
                   [&] {
                     seen.push_back(click_on("LOGO.PCX"));
                     held_from = clock_ticks();
                     seen.push_back(click_on("VIDEO.PCX"));
                     held_until = clock_ticks();
                     seen.push_back(click_on("LOGO.PCX"));
                   });
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].buttons, 1);
  EXPECT_EQ(seen[0].x, 100);
  EXPECT_EQ(seen[0].y, 120);
  EXPECT_EQ(seen[1].buttons, 2); // the right button: no click position
  EXPECT_EQ(seen[2].x, 100);
  EXPECT_GE(held_until - held_from, 10); // a person's click, held a tenth of a second
}

TEST_F(Picture_rules, AnOnPictureRuleIsOffOnceSwitchedOffAndNeverAnswersAnotherPicture) {
  // With the LOGO.PCX rule off and the only other rule for VIDEO.PCX, nothing answers the load.
  // The script's own move and press, after its 500-tick wait, give the click.
  int buttons = -1;
  run_under_script("on-picture LOGO.PCX click 100 120\non-picture LOGO.PCX off\n"
                   "on-picture VIDEO.PCX click 5 5\nwait 500\nmove 50 60\npress left\n"
                   "wait 20\nrelease\n",
                   [&] {
                     select_page(1);
                     show_pcx("LOGO.PCX");
                     show_page(1);
                     buttons = wait_click();
                   });
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(click_x, 50); // the script's own click, not a rule's
  EXPECT_EQ(click_y, 60);
}

} // namespace
