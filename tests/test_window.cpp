// The window backend under a virtual X server: it opens, shows the intro, and
// closing it (SDL turns SIGTERM into the same quit as the close button) ends
// the program cleanly with status 0.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support.h"

TEST(Window, OpensAndClosesCleanlyUnderXvfb) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Xvfb is not installed";
  const std::string dir = make_temp_dir("window");
  const std::string display = ":" + std::to_string(90 + ::getpid() % 400);
  const std::string command =
      "cd '" + dir + "' && (Xvfb " + display +
      " -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & echo $! > xvfb.pid) && sleep 1 && "
      "DISPLAY=" +
      display +
      " env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_PICTURES_DIR HOME=\"$PWD\""
      " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s TERM 4 "
      "'" FILMFABRIK_BINARY "' --sound none --scale 1 --data '" FILMFABRIK_DATA_DIR
      "' > stdout 2> stderr; echo $? > status; kill $(cat xvfb.pid)";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(read_host_file(dir + "status"), "0\n") << read_host_file(dir + "stderr");
  EXPECT_EQ(read_host_file(dir + "stderr"), "");
}
