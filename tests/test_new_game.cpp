// The new-game dialogue: save directory, studio name, difficulty.
#include <sys/stat.h>

#include <string>

#include "core/new_game_layout.h"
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

// The test of a directory must not touch the player's files: a TEST.TST
// there (in any case) keeps its bytes, and nothing else is left behind.
TEST_F(New_game, AnExistingTestFileKeepsItsBytes) {
  for (const char* name : {"TEST.TST", "test.tst", "Test.Tst"}) {
    SCOPED_TRACE(name);
    prepare_machine();
    dir = make_temp_dir(std::string("kept-") + name);
    write_host_file(dir + name, "Notizen des Spielers");
    play(type(dir), type("Nord"));
    EXPECT_EQ(std::string(save_path), dir);
    EXPECT_EQ(read_host_file(dir + name), "Notizen des Spielers");
    EXPECT_EQ(entries_of(dir), std::vector<std::string>{name});
  }
}

// Pressing return at once chooses the player's own folder, made when needed;
// a leading ~ stands for the home directory.
TEST_F(New_game, AnEmptyEntryIsThePlayersFolderAndTildeIsHome) {
  const std::string home = test_home();
  ::mkdir((home + "Spiele").c_str(), 0755);
  const struct {
    std::string typed, save_path, folder;
  } cases[] = {
      {"", home + ".local/share/filmfabrik/", home + ".local/share/filmfabrik/"},
      {"~/Spiele", home + "Spiele\\", home + "Spiele/"},
      {"~\\Spiele\\", home + "Spiele\\", home + "Spiele/"},
      {"~", home, home},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prepare_machine();
    play(c.typed.empty() ? "" : type(c.typed), type("Nord"));
    EXPECT_EQ(std::string(save_path), c.save_path);
    EXPECT_EQ(std::string(data_path), c.save_path);
    struct stat st;
    EXPECT_EQ(::stat((c.folder + "TEST.TST").c_str(), &st), 0);
  }
  // With XDG_DATA_HOME the folder lies there.
  ::setenv("XDG_DATA_HOME", (home + "daten").c_str(), 1);
  prepare_machine();
  play("", type("Nord"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(std::string(save_path), home + "daten/filmfabrik/");
}

// The data directory is refused as a save directory however it is named, and
// so is every folder inside it; nothing is written there.
TEST_F(New_game, TheDataDirectoryAndFoldersInsideItAreRefused) {
  const std::string data = make_data_copy("data");
  ::mkdir((data + "sub").c_str(), 0755);
  const std::string wrong[] = {"DATA\\", "DATA\\sub", data, data + "sub", data + "sub/../sub/"};
  std::string keys;
  for (const std::string& w : wrong)
    keys += type(w) + "key ENTER\nwait 5\n";
  const std::string script = "wait 400\n" + keys + type(dir) + "key ENTER\nwait 5\n" +
                             type("Nord") + "key ENTER\nwait 5\nclick 320 240 right\nwait 5\n";
  run_under_script(
      script, [] { new_game(); }, data);
  EXPECT_EQ(std::string(save_path), dir);
  EXPECT_EQ(entries_of(data + "sub"), std::vector<std::string>{});
  struct stat st;
  EXPECT_NE(::lstat((data + "TEST.TST").c_str(), &st), 0);
}

// A path longer than the field shows its tail inside the field: the picture
// around it stays as it was.
TEST_F(New_game, ALongPathStaysInsideTheField) {
  std::string long_path = "/";
  while (long_path.size() < 200)
    long_path += "Verzeichnis/";
  const Script_run run = run_under_script(
      "wait 400\ndump before\n" + type(long_path) + "dump typed\nkey BACKSPACE\nwait 2\n" +
          "dump erased\nkey ENTER\nwait 5\n" + type(dir) + "key ENTER\nwait 5\n" + type("N") +
          "key ENTER\nwait 5\nclick 320 240 right\nwait 5\n",
      [] { new_game(); });
  ASSERT_EQ(run.page2_at_dump.size(), size_t(3));
  const std::vector<uint8_t>& before = run.page2_at_dump[0];
  for (size_t k = 1; k < 3; ++k) {
    const std::vector<uint8_t>& after = run.page2_at_dump[k];
    int outside = 0, inside = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool in_field = x >= entry_field.x1 && x <= entry_field.x2 && y >= entry_field.y1 &&
                              y <= entry_field.y2;
        const bool changed = before[size_t(y * 640 + x)] != after[size_t(y * 640 + x)];
        (in_field ? inside : outside) += changed;
      }
    EXPECT_EQ(outside, 0) << "dump " << k;
    EXPECT_GT(inside, 100) << "dump " << k;
  }
}

// Keys typed while the cursor stands over the field all arrive: the cursor's
// repair after each drawn character takes none of them.
TEST_F(New_game, KeysTypedWithTheCursorOverTheFieldAllArrive) {
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  ASSERT_EQ(forty.size(), size_t(40));
  const std::string folder = test_home() + forty + "/"; // a short path: a prefix holds 99
  ::mkdir(folder.c_str(), 0755);
  play("move " + std::to_string(entry_field.x1 + 30) + " " + std::to_string(entry_baseline - 4) +
           "\nwait 2\n" + type(folder),
       type("Nord"));
  EXPECT_EQ(std::string(save_path), folder);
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
