// The player's settings file, the host folders and the atomic writer.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "support.h"

namespace {

// Points HOME and the XDG folders at a fresh temporary home for one test.
class Host_home : public ::testing::Test {
protected:
  // Each test gets its own empty temporary folder as HOME. The expected paths below append
  // directly to home, so they rely on it ending in a slash.
  void SetUp() override {
    home = make_temp_dir("home");
    ::setenv("HOME", home.c_str(), 1);
    // Unsetting these makes every path fall back on HOME, so the runner's own desktop settings
    // cannot change the expected results.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_PICTURES_DIR"})
      ::unsetenv(name);
  }
  std::string home;
};

// stat follows links, and a missing path counts as not a directory.
bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Names starting with '.' are skipped, so "." and ".." never count. A folder that cannot be opened
// counts as empty.
int entries_in(const std::string& dir) {
  int n = 0;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      n += e->d_name[0] != '.';
    ::closedir(d);
  }
  return n;
}

TEST_F(Host_home, SettingsAreWrittenAndReadBack) {
  const Settings cases[] = {
      {},
      {0, 1, true, false, false, 0},
      {1, 3, false, true, true, 70},
      {2, max_scale, true, true, false, 100},
  };
  const std::string path = settings_file_path();
  EXPECT_EQ(path, home + ".config/filmfabrik/settings.ini");
  // The cases cover the default settings and the ends of each range, up to max_scale and volumes 0
  // and 100.
  for (const Settings& written : cases) {
    ASSERT_EQ(write_settings(path.c_str(), written), 1);
    Settings read;
    // Both fields are preset to values the file must overwrite, so a key the reader skipped would
    // show up as a mismatch.
    read.volume = 5; // every key in the file replaces what was there
    read.pause_when_away = !written.pause_when_away;
    ASSERT_EQ(read_settings(path.c_str(), &read), 1);
    EXPECT_EQ(read.sound, written.sound);
    EXPECT_EQ(read.scale, written.scale);
    EXPECT_EQ(read.fullscreen, written.fullscreen);
    EXPECT_EQ(read.smooth, written.smooth);
    EXPECT_EQ(read.pause_when_away, written.pause_when_away);
    EXPECT_EQ(read.volume, written.volume);
  }
  // After four writes only settings.ini remains, so each write's temporary file was renamed or
  // removed.
  EXPECT_EQ(entries_in(home + ".config/filmfabrik"), 1) << "no temporary file is left";
}

// A key may have spaces around '=' and may end in CRLF. Unknown keys and lines without '=' are
// skipped, and the read still succeeds.
TEST_F(Host_home, TheReaderTakesOnlyWhatItKnowsWithinBounds) {
  const std::string path = home + "settings.ini";
  write_host_file(path, "# comment\n"
                        "sound = midi\r\n"
                        "scale=99\n"
                        "volume=-5\n"
                        "fullscreen=yes\n"
                        "smooth=1\n"
                        "colour=blue\n"
                        "no equals sign\n"
                        "pause_when_away=0");
  Settings s;
  ASSERT_EQ(read_settings(path.c_str(), &s), 1);
  EXPECT_EQ(s.sound, 2);
  // scale=99 is rejected, and fullscreen=yes leaves false, while smooth=1 is taken as true.
  EXPECT_EQ(s.scale, 0); // out of range: the default stays
  EXPECT_EQ(s.volume, 100);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_TRUE(s.smooth);
  EXPECT_FALSE(s.pause_when_away); // the last line needs no line end

  Settings untouched;
  EXPECT_EQ(read_settings((home + "missing.ini").c_str(), &untouched), 0);
  // Over 5000 bytes the whole file is refused, so even the valid first line is not applied and
  // sound keeps its default of -1.
  write_host_file(path, "sound=none\n" + std::string(5000, '#'));
  EXPECT_EQ(read_settings(path.c_str(), &untouched), 0) << "a file this large is not ours";
  EXPECT_EQ(untouched.sound, -1);
}

TEST_F(Host_home, FoldersFollowTheDesktopsConventions) {
  // The save folder: XDG_DATA_HOME, else ~/.local/share; created when asked for.
  EXPECT_EQ(std::string(default_save_directory()), home + ".local/share/filmfabrik/");
  // Asking for the save folder also creates it.
  EXPECT_TRUE(is_directory(home + ".local/share/filmfabrik"));
  ::setenv("XDG_DATA_HOME", (home + "data").c_str(), 1);
  EXPECT_EQ(std::string(default_save_directory()), home + "data/filmfabrik/");
  ::setenv("XDG_CONFIG_HOME", (home + "conf").c_str(), 1);
  EXPECT_EQ(settings_file_path(), home + "conf/filmfabrik/settings.ini");

  // Screenshots: XDG_PICTURES_DIR, else the desktop's user-dirs.dirs, else the save folder.
  EXPECT_EQ(screenshot_directory(), home + "data/filmfabrik");
  ::mkdir((home + "conf").c_str(), 0755);
  // The file is looked up in the XDG_CONFIG_HOME folder set above, and $HOME in it is expanded.
  write_host_file(home + "conf/user-dirs.dirs",
                  "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(screenshot_directory(), home + "Bilder/Filmfabrik");
  EXPECT_TRUE(is_directory(home + "Bilder/Filmfabrik"));
  ::setenv("XDG_PICTURES_DIR", (home + "pics").c_str(), 1);
  // The environment variable wins over user-dirs.dirs.
  EXPECT_EQ(screenshot_directory(), home + "pics/Filmfabrik");
}

TEST_F(Host_home, TheAtomicWriterReplacesWholeOrNotAtAll) {
  const std::string path = home + "file.bin";
  ASSERT_EQ(write_file_atomically(path.c_str(), "old", 3), 1);
  const std::string big(200000, 'x');
  // A 3-byte file is replaced by 200000 bytes. Afterwards only file.bin remains in home.
  ASSERT_EQ(write_file_atomically(path.c_str(), big.data(), big.size()), 1);
  EXPECT_EQ(read_host_file(path), big);
  EXPECT_EQ(entries_in(home), 1);
  EXPECT_EQ(write_file_atomically((home + "no/such/folder/file").c_str(), "x", 1), 0);
  // A directory in the way: the rename fails and nothing is left behind.
  ::mkdir((home + "taken").c_str(), 0755);
  write_host_file(home + "taken/inside", "keeps it from being replaced");
  // The target is a non-empty folder, so the call fails. Only "taken" and file.bin are left, so
  // the temporary file is gone.
  EXPECT_EQ(write_file_atomically((home + "taken").c_str(), "x", 1), 0);
  EXPECT_EQ(entries_in(home), 2);
}

} // namespace
