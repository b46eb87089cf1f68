// The program's own options: --help, and a data directory that is missing or
// empty ends with a message instead of a black window.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support.h"

namespace {

// Runs the program with options in dir; its exit status.
int run_program(const std::string& dir, const std::string& options,
                const std::string& program = FILMFABRIK_BINARY) {
  // HOME and XDG_CONFIG_HOME point at dir, so any settings file is sought there; stdout and stderr
  // end up as files in dir, and timeout stops a run after 60 seconds.
  const std::string command = "cd '" + dir + "' && HOME='" + dir + "' XDG_CONFIG_HOME='" + dir +
                              "' timeout 60 '" + program + "' " + options +
                              " </dev/null >stdout 2>stderr";
  const int status = std::system(command.c_str());
  // A run ended by a signal yields -1, so it never matches an expected exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostOptions, HelpListsEveryOptionAndEndsWithZero) {
  const std::string dir = make_temp_dir("help");
  ASSERT_EQ(run_program(dir, "--help"), 0);
  const std::string out = read_host_file(dir + "stdout");
  for (const char* option :
       {"--sound none|sb|midi", "--data DIR", "--scale N", "--fullscreen", "--smooth",
        "--headless --script FILE", "--help", "Alt+Enter", "F12", "settings.ini"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
  EXPECT_EQ(read_host_file(dir + "stderr"), "");
  // An unknown option ends with 2 and the usage text, which includes --data DIR, goes to stderr.
  EXPECT_EQ(run_program(dir, "--bogus"), 2);
  EXPECT_NE(read_host_file(dir + "stderr").find("--data DIR"), std::string::npos);
}

TEST(HostOptions, AMissingOrEmptyDataDirectoryEndsWithItsNameAndExitTwo) {
  const std::string dir = make_temp_dir("nodata");
  ::mkdir((dir + "empty").c_str(), 0755);
  write_host_file(dir + "plain", "a file, not a directory");
  write_host_file(dir + "script.txt", "wait 10\n");
  // Each case pairs its options with the path that the message must name.
  const struct {
    std::string options, named;
  } cases[] = {
      {"--data '" + dir + "empty' --sound none", "empty"},
      {"--data '" + dir + "missing' --sound none", "missing"},
      {"--data '" + dir + "plain' --sound none", "plain"},
      {"--headless --script script.txt --data '" + dir + "empty'", "empty"},
  };
  for (const auto& [options, named] : cases) {
    EXPECT_EQ(run_program(dir, options), 2) << options;
    const std::string err = read_host_file(dir + "stderr");
    // The message must hold the full path, dir followed by the name.
    EXPECT_NE(err.find(dir + named), std::string::npos) << err;
    EXPECT_NE(err.find("tools/run.sh play"), std::string::npos) << err;
    EXPECT_EQ(read_host_file(dir + "stdout"), "") << "nothing was asked";
  }
}

TEST(HostOptions, AnInstalledGameRunsFromItsPrefixWithoutBeingToldWhereItsDataIs) {
  const std::string dir = make_temp_dir("install");
  const std::string prefix = dir + "prefix";
  // Installs the build into a fresh prefix; on failure the install log is printed.
  ASSERT_EQ(std::system(("cmake --install '" FILMFABRIK_BUILD_DIR "' --prefix '" + prefix + "' >'" +
                         dir + "install.log' 2>&1")
                            .c_str()),
            0)
      << read_host_file(dir + "install.log");
  for (const char* file :
       {"bin/filmfabrik", "share/filmfabrik/DATA/LOGO.PCX", "share/filmfabrik/DATA/TITEL.DAT",
        "share/applications/filmfabrik.desktop", "share/icons/hicolor/16x16/apps/filmfabrik.png",
        "share/icons/hicolor/256x256/apps/filmfabrik.png", "share/man/man6/filmfabrik.6"}) {
    struct stat st;
    EXPECT_EQ(::stat((prefix + "/" + file).c_str(), &st), 0) << file;
  }
  const std::string entry = read_host_file(prefix + "/share/applications/filmfabrik.desktop");
  // The desktop entry names the program and its icon by bare name, with no path.
  EXPECT_NE(entry.find("Exec=filmfabrik\n"), std::string::npos);
  EXPECT_NE(entry.find("Icon=filmfabrik\n"), std::string::npos);
  // From an unrelated folder, without --data: the installed data is found.
  const std::string run = dir + "elsewhere/";
  ::mkdir(run.c_str(), 0755);
  write_host_file(run + "script.txt", "wait 300\ndump state.sav\n");
  ASSERT_EQ(
      run_program(run, "--headless --script script.txt --sound none", prefix + "/bin/filmfabrik"),
      0)
      << read_host_file(run + "stderr");
  // A non-empty dump shows that the game started with data from the prefix.
  EXPECT_FALSE(read_host_file(run + "state.sav").empty());
}

} // namespace
