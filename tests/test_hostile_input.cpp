// The program against hostile files, consoles and targets: nothing blocks,
// nothing spins, and a write that cannot be done is reported, never a
// half-written or replaced file.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support.h"

namespace {

// Runs the program headless in dir with the script text and options, its
// input from stdin_path, after the shell commands before (limits); its exit
// status, 124 when it ran longer than seconds.
int run_program(const std::string& dir, const std::string& script, const std::string& options,
                const std::string& stdin_path = "/dev/null", int seconds = 60,
                const std::string& before = "") {
  write_host_file(dir + "script.txt", script);
  const std::string command = "cd '" + dir + "' && " + before + " timeout " +
                              std::to_string(seconds) +
                              " '" FILMFABRIK_BINARY "' --headless --script script.txt " + options +
                              " < '" + stdin_path + "' > stdout 2> stderr";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string data_option(const std::string& data) {
  return "--data '" + data + "'";
}

// A FIFO without a writer, a directory or a device where the game expects a
// data file is read as a missing file, without waiting: the intro passes, the
// all-time charts stay empty and the title music is silent.
TEST(HostileInput, DataFilesThatAreNoRegularFilesDoNotBlock) {
  const std::string data = make_data_copy("data");
  for (const char* fifo : {"LOGO.PCX", "ATCHARTS.DAT", "TITEL.DAT"}) {
    ::unlink((data + fifo).c_str());
    ASSERT_EQ(::mkfifo((data + fifo).c_str(), 0644), 0) << fifo;
  }
  ::unlink((data + "VIDEO.PCX").c_str());
  ::mkdir((data + "VIDEO.PCX").c_str(), 0755);
  ::unlink((data + "KORVANPC.PCX").c_str());
  ASSERT_EQ(::symlink("/dev/zero", (data + "KORVANPC.PCX").c_str()), 0);
  const std::string dir = make_temp_dir("run");
  ASSERT_EQ(run_program(dir, "wait 2500\ndump state.sav\n", "--sound sb " + data_option(data),
                        "/dev/null", 30),
            0)
      << read_host_file(dir + "stderr");
  const std::vector<std::string> f = fields_of(read_host_file(dir + "state.sav"));
  ASSERT_EQ(f.size(), size_t(1149));
  for (size_t i = f.size() - 50; i < f.size(); ++i)
    EXPECT_EQ(f[i], "") << "all-time charts field " << i + 1;
}

// A console that gives an endless line (/dev/zero) is read 4,096 bytes at
// most: the question is asked once and taken as "no sound card".
TEST(HostileInput, AnEndlessConsoleLineEndsWithTheSafeAnswer) {
  const std::string dir = make_temp_dir("zero");
  ASSERT_EQ(run_program(dir, "wait 400\ndump state.sav\n", "", "/dev/zero", 30), 0)
      << read_host_file(dir + "stderr");
  const std::string out = read_host_file(dir + "stdout");
  EXPECT_EQ(out.find("Ihre Wahl :"), out.rfind("Ihre Wahl :")) << out;
  EXPECT_EQ(out.find("SoundBlaster"), std::string::npos) << "the second question was asked";
  EXPECT_EQ(fields_of(read_host_file(dir + "state.sav")).size(), size_t(1149));
}

// A script is read a line of 4,096 bytes at a time: an endless one fails.
TEST(HostileInput, AnEndlessScriptFailsWithExitThree) {
  const std::string dir = make_temp_dir("script");
  const std::string command = "cd '" + dir +
                              "' && timeout 30 '" FILMFABRIK_BINARY
                              "' --headless --script /dev/zero --sound none </dev/null "
                              ">stdout 2>stderr";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_NE(read_host_file(dir + "stderr").find("line 1"), std::string::npos);
}

// A snapshot on a full disk: the failure is reported (exit 3), the old
// picture stays, and no temporary is left.
TEST(HostileInput, ASnapshotOnAFullDiskKeepsTheOldFile) {
  const std::string dir = make_temp_dir("full");
  write_host_file(dir + "bild.png", "das alte Bild");
  // Files may grow to 8 KB; the signal a larger write raises is ignored.
  EXPECT_EQ(run_program(dir, "wait-picture LOGO.PCX\nwait 200\nsnapshot bild.png\n", "--sound none",
                        "/dev/null", 60, "ulimit -f 8 && trap '' XFSZ &&"),
            3);
  EXPECT_NE(read_host_file(dir + "stderr").find("line 3"), std::string::npos);
  EXPECT_EQ(read_host_file(dir + "bild.png"), "das alte Bild");
  EXPECT_EQ(entries_of(dir),
            (std::vector<std::string>{"bild.png", "script.txt", "stderr", "stdout"}));
}

// A dump or snapshot aimed at a directory, a device or a link is refused with
// a message and exit 3; the target stays as it was.
TEST(HostileInput, DumpsAndSnapshotsReplaceOnlyRegularFiles) {
  const std::string dir = make_temp_dir("targets");
  ::mkdir((dir + "ordner").c_str(), 0755);
  write_host_file(dir + "ziel", "bleibt");
  ASSERT_EQ(::symlink("ziel", (dir + "verweis").c_str()), 0);
  std::vector<std::string> commands{"dump ordner", "snapshot ordner", "snapshot verweis",
                                    "dump verweis"};
  const bool have_device = make_device_node(dir + "geraet");
  if (have_device)
    commands.emplace_back("dump geraet");
  for (const std::string& command : commands) {
    EXPECT_EQ(run_program(dir, "wait 300\n" + command + "\n", "--sound none"), 3) << command;
    const std::string err = read_host_file(dir + "stderr");
    EXPECT_NE(err.find("keine gewöhnliche Datei"), std::string::npos) << command << ": " << err;
    EXPECT_NE(err.find("line 2"), std::string::npos) << command << ": " << err;
  }
  struct stat st;
  EXPECT_TRUE(::lstat((dir + "ordner").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  EXPECT_TRUE(::lstat((dir + "verweis").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_EQ(read_host_file(dir + "ziel"), "bleibt");
  EXPECT_TRUE(!have_device || (::lstat((dir + "geraet").c_str(), &st) == 0 && S_ISCHR(st.st_mode)));
}

// A script's load of a damaged slot or of something that is no file fails
// with exit 3, the game untouched up to then.
TEST(HostileInput, AScriptLoadOfADamagedSlotFails) {
  const std::string dir = make_temp_dir("load");
  ASSERT_EQ(::mkfifo((dir + "fifo.sav").c_str(), 0644), 0);
  std::string month_13 = "Nord,20000,0,9,1,13,1995,200,120,Montag,Januar,1,0,0,12,0,0,";
  for (int field = 17; field < 1149; ++field)
    month_13 += field < 27 ? "0," : ",";
  write_host_file(dir + "monat13.sav", month_13);
  for (const std::string slot : {"fifo.sav", "monat13.sav", "."}) {
    EXPECT_EQ(run_program(dir, hub_opening(dir) + "load " + slot + "\nwait 50\n", "--sound none",
                          "/dev/null", 30),
              3)
        << slot;
    EXPECT_NE(read_host_file(dir + "stderr").find("cannot load"), std::string::npos) << slot;
  }
}

} // namespace
