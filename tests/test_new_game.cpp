// The new-game dialogue: save directory, studio name, difficulty.
#include <sys/stat.h>

#include <string>

#include "script_harness.h"
#include "support.h"

namespace {

class New_game : public Machine_test {
protected:
  std::string dir;
  void SetUp() override {
    Machine_test::SetUp();
    dir = make_temp_dir("save");
  }
  // Types the save directory and the name, then makes the difficulty clicks
  // (each "x" a left click in the button row) and confirms with the right button.
  void play(const std::string& keys_for_directory, const std::string& keys_for_name,
            const std::vector<int>& level_clicks = {}) {
    std::string script = "wait 400\n" + keys_for_directory + "key ENTER\nwait 5\n" + keys_for_name +
                         "key ENTER\nwait 5\n";
    for (int x : level_clicks)
      script += "click " + std::to_string(x) + " 395\nwait 20\n";
    script += "click 320 240 right\nwait 5\n";
    run_under_script(script, [] { new_game(); });
  }
  std::string type(const std::string& text) {
    return "type " + text + "\n";
  }
};

TEST_F(New_game, EnterAtOnceGivesTheDefaultStudioName) {
  play(type(dir), "");
  EXPECT_STREQ(studio_name, "Korvan Studios");
  EXPECT_EQ(std::string(save_path), dir);
  EXPECT_EQ(std::string(data_path), dir);
  EXPECT_EQ(difficulty, 120); // confirmed with the right button alone
  struct stat st;
  EXPECT_EQ(::stat((dir + "TEST.TST").c_str(), &st), 0); // the marker stays behind
}

TEST_F(New_game, NameIsLimitedToTwentyCharacters) {
  play(type(dir), type("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_STREQ(studio_name, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(New_game, BackspaceOnEmptyDoesNothingAndRemovesOtherwise) {
  play(type(dir),
       "key BACKSPACE\nwait 2\n" + type("Kinox") + "key BACKSPACE\nwait 2\n" + type("o"));
  EXPECT_STREQ(studio_name, "Kinoo");
}

TEST_F(New_game, CommaCannotBeTypedIntoTheName) {
  play(type(dir), type("Film, Ton & Co"));
  EXPECT_STREQ(studio_name, "Film Ton & Co");
}

TEST_F(New_game, DirectoryMissingASlashGetsOne) {
  play(type(dir.substr(0, dir.size() - 1)), type("X"));
  EXPECT_EQ(std::string(save_path), dir.substr(0, dir.size() - 1) + "\\");
  struct stat st;
  EXPECT_EQ(::stat((dir + "TEST.TST").c_str(), &st), 0);
}

TEST_F(New_game, UnusableDirectoriesAreAskedAgain) {
  const std::string data_like = make_temp_dir("data");
  write_host_file(data_like + "ACT.MOV", "x,y,");
  const std::string missing = dir + "no/such/folder/";
  std::string long_path = dir;
  while (long_path.size() < 120)
    long_path += "x/";
  play(type(data_like) + "key ENTER\nwait 5\n" + type(missing) + "key ENTER\nwait 5\n" +
           type(long_path) + "key ENTER\nwait 5\n" + type(dir),
       type("Nord"));
  EXPECT_EQ(std::string(save_path), dir);
  struct stat st;
  EXPECT_NE(::stat((data_like + "TEST.TST").c_str(), &st), 0);
}

struct Level_case {
  std::vector<int> clicks;
  int32_t level;
};

TEST_F(New_game, DifficultyButtons) {
  const Level_case cases[] = {
      {{150}, 80},       {{480}, 150},      {{310}, 120},
      {{150, 480}, 150}, {{480, 250}, 150}, // 250: no button
  };
  for (const Level_case& c : cases) {
    prepare_machine();
    play(type(dir), type("Studio"), c.clicks);
    EXPECT_EQ(difficulty, c.level) << c.clicks.size();
  }
}

} // namespace
