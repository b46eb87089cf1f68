// The window as a player of today meets it, under a virtual X server with a
// window manager, driven by xdotool: Alt+Enter, screenshots, every click,
// pause when away, settings remembered, a launcher start with music.
#include <dirent.h>
#include <png.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "support.h"

// SDL reaches the session bus through libdbus, which keeps a buffer for the
// life of the process; the sanitizer build's leak check is told so.
extern "C" const char*
__lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
  return "leak:libdbus-1.so\n";
}

namespace {

using Wall = std::chrono::steady_clock;

std::vector<int> seen_buttons;

void record_buttons(int buttons, int, int) {
  if (seen_buttons.empty() || seen_buttons.back() != buttons)
    seen_buttons.push_back(buttons);
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] != '.')
        names.push_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

// An X server of its own with openbox on it, and a home of its own.
class Desktop : public ::testing::Test {
protected:
  void SetUp() override {
    if (shell("command -v Xvfb && command -v openbox && command -v xdotool && command -v xprop") !=
        0)
      GTEST_SKIP() << "Xvfb, openbox and xdotool are needed";
    dir = make_temp_dir("desktop");
    // A display number of its own: tests run side by side, each with its server.
    std::string display;
    for (int attempt = 0; attempt < 20 && display.empty(); ++attempt) {
      const std::string candidate =
          ":" + std::to_string(200 + (::getpid() * 7 + attempt * 31) % 700);
      shell("Xvfb " + candidate +
            " -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 & echo $! > '" + dir +
            "xvfb.pid'");
      for (int i = 0; i < 200 && display.empty(); ++i) {
        // Ours once it answers and its lock names our server (another test's server
        // may answer on a number ours could not take).
        if (shell("xdpyinfo -display " + candidate) == 0 &&
            shell("grep -qw \"$(cat '" + dir + "xvfb.pid')\" /tmp/.X" + candidate.substr(1) +
                  "-lock") == 0)
          display = candidate;
        else if (shell("kill -0 $(cat '" + dir + "xvfb.pid')") != 0)
          break; // that number was taken: the server ended
        else
          pause_ms(50);
      }
    }
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", display.c_str(), 1);
    shell("openbox >'" + dir + "openbox.log' 2>&1 & echo $! > '" + dir + "wm.pid'");
    // Ready once openbox lists what it supports on the root window (slow on a busy machine).
    bool ready = false;
    for (int i = 0; i < 600 && !ready; ++i) {
      ready = shell("xprop -root _NET_SUPPORTED | grep -q _NET_ACTIVE_WINDOW") == 0;
      if (!ready)
        pause_ms(50);
    }
    started = true;
    ASSERT_TRUE(ready) << "openbox did not start: " << read_host_file(dir + "openbox.log");
    pause_ms(300);
    ::setenv("HOME", (dir + "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir + "data").c_str(), 1);
    ::setenv("XDG_PICTURES_DIR", (dir + "pictures").c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  void TearDown() override {
    if (window_open)
      platform_close();
    if (started)
      shell("kill $(cat '" + dir + "wm.pid') $(cat '" + dir + "xvfb.pid') 2>/dev/null");
  }

  static int shell(const std::string& command) {
    const int status = std::system(("{ " + command + "; } >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static void pause_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  // Opens the game's window at scale 1 and waits until the window manager has
  // shown it and given it the focus.
  void open_game_window() {
    Host_options options;
    options.scale = 1;
    options.sound_answer = 0;
    options.data_dir = FILMFABRIK_DATA_DIR;
    ASSERT_EQ(platform_open(options), 1);
    window_open = true;
    monitor_graphics_mode();
    run_for(300);
    xdotool("search --sync --onlyvisible --name '^Filmfabrik$' windowactivate --sync");
    run_for(300);
  }

  // The host's events reach the game only while it waits: idle for ms.
  static void run_for(int ms) {
    const auto end = Wall::now() + std::chrono::milliseconds(ms);
    while (Wall::now() < end)
      idle();
  }

  // Idles until done() holds, at most ms (the window manager may be slow on a
  // busy machine); whether it came.
  template <typename Done> static bool run_until(Done done, int ms = 5000) {
    const auto end = Wall::now() + std::chrono::milliseconds(ms);
    while (!done() && Wall::now() < end)
      idle();
    return done();
  }

  void xdotool(const std::string& arguments) {
    ASSERT_EQ(shell("timeout 10 xdotool " + arguments + " 2>'" + dir + "xdotool.err'"), 0)
        << arguments << ": " << read_host_file(dir + "xdotool.err");
  }

  std::string dir;
  bool started = false;
  bool window_open = false;
};

TEST_F(Desktop, AltEnterTogglesFullscreenAndNeverReachesTheGameAsEnter) {
  open_game_window();
  ASSERT_FALSE(window_is_fullscreen());
  xdotool("key alt+Return");
  EXPECT_TRUE(run_until([] { return window_is_fullscreen(); }));
  run_for(200);
  EXPECT_EQ(key_waiting(), 0) << "Alt+Enter is the window's, not the game's";
  xdotool("key Return");
  EXPECT_TRUE(run_until([] { return key_waiting() != 0; }));
  EXPECT_EQ(take_key(), key_enter) << "a plain Enter still is the game's";
  xdotool("key alt+Return");
  EXPECT_TRUE(run_until([] { return !window_is_fullscreen(); }));
  xdotool("key alt+KP_Enter");
  EXPECT_TRUE(run_until([] { return window_is_fullscreen(); }));
  run_for(200);
  EXPECT_EQ(key_waiting(), 0);
  // Remembered: the settings are written when the program ends.
  platform_close();
  window_open = false;
  const std::string settings = read_host_file(dir + "config/filmfabrik/settings.ini");
  EXPECT_NE(settings.find("fullscreen=1\n"), std::string::npos) << settings;
}

TEST_F(Desktop, ScreenshotKeysWriteWhatThePlayerSees) {
  open_game_window();
  colour_table[3 * 7 + 0] = 63; // colour 7 pure red, everything else black
  for (int i = 0; i < screen_width * screen_height; ++i)
    video_memory[i] = (i % screen_width) < 320 ? 7 : 0;
  // F12 twice (openbox itself takes Print for its own screenshot tool); a
  // second shot in the same second gets a name of its own.
  const std::string folder = dir + "pictures/Filmfabrik/";
  xdotool("key F12");
  run_until([&] { return files_in(folder).size() == 1; });
  xdotool("key F12");
  run_until([&] { return files_in(folder).size() == 2; });
  const std::vector<std::string> shots = files_in(folder);
  ASSERT_EQ(shots.size(), size_t(2));
  for (const std::string& name : shots) {
    EXPECT_EQ(name.rfind("filmfabrik-", 0), size_t(0)) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".png") << name;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder + name).c_str())) << name;
    image.format = PNG_FORMAT_RGB;
    ASSERT_EQ(image.width, 640u);
    ASSERT_EQ(image.height, 480u);
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    const auto pixel = [&](int x, int y) { return rgb.data() + 3 * (y * 640 + x); };
    EXPECT_EQ(pixel(600, 400)[0], 0);
    EXPECT_EQ(pixel(100, 400)[0], 255);
    EXPECT_EQ(pixel(100, 400)[1], 0);
  }
}

TEST_F(Desktop, EveryClickIsSeenEvenWhenPressAndReleaseComeTogether) {
  open_game_window();
  seen_buttons.clear();
  mouse_install_callback(record_buttons);
  // Press and release sent at once: they reach the game in one pump.
  xdotool("search --onlyvisible --name '^Filmfabrik$' mousemove --window %1 100 100 click 1 "
          "click 3 click 1");
  const std::vector<int> expected{0, 1, 0, 2, 0, 1, 0};
  run_until([&] { return seen_buttons.size() >= expected.size(); });
  run_for(100);
  EXPECT_EQ(seen_buttons, expected);
}

TEST_F(Desktop, TheClockStandsStillWhileThePlayerIsAway) {
  open_game_window();
  const int32_t t0 = clock_ticks();
  run_for(300);
  EXPECT_GE(clock_ticks() - t0, 20) << "the clock runs while the window is in front";
  xdotool("search --onlyvisible --name '^Filmfabrik$' windowminimize --sync");
  run_for(300);
  const int32_t away = clock_ticks();
  run_for(700);
  EXPECT_EQ(clock_ticks(), away) << "no tick passes while the window is minimised";
  xdotool("search --name '^Filmfabrik$' windowmap --sync windowactivate --sync");
  run_for(500);
  EXPECT_GE(clock_ticks() - away, 20) << "and it runs on when the window is back";
  EXPECT_LE(clock_ticks() - away, 60);
}

TEST_F(Desktop, FocusOnAnotherWindowStopsTheClockUnlessTheSettingSaysNo) {
  if (shell("command -v xclock") != 0)
    GTEST_SKIP() << "xclock (x11-apps) is needed";
  for (const bool pause : {true, false}) {
    ASSERT_EQ(shell("mkdir -p '" + dir + "config/filmfabrik'"), 0);
    write_host_file(dir + "config/filmfabrik/settings.ini",
                    std::string("pause_when_away=") + (pause ? "1\n" : "0\n"));
    open_game_window();
    shell("xclock -name other & echo $! > '" + dir + "other.pid'");
    xdotool("search --sync --onlyvisible --classname '^other$' windowfocus --sync");
    run_for(300);
    const int32_t away = clock_ticks();
    run_for(500);
    if (pause)
      EXPECT_EQ(clock_ticks(), away) << "no tick passes while another window has the focus";
    else
      EXPECT_GE(clock_ticks() - away, 30) << "pause_when_away=0 keeps the game running";
    xdotool("search --onlyvisible --name '^Filmfabrik$' windowactivate --sync");
    run_for(300);
    EXPECT_GE(clock_ticks() - away, 20) << pause;
    shell("kill $(cat '" + dir + "other.pid')");
    platform_close();
    window_open = false;
  }
}

TEST_F(Desktop, ALauncherStartPlaysTheRememberedSound) {
  ASSERT_EQ(shell("mkdir -p '" + dir + "config/filmfabrik'"), 0);
  write_host_file(dir + "config/filmfabrik/settings.ini", "sound=midi\nvolume=80\n");
  // No terminal, no --sound: a launcher. SDL's disk driver records what is played.
  const std::string command = "cd '" + dir + "' && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + dir +
                              "played.raw' ASAN_OPTIONS=detect_leaks=0 timeout -s TERM "
                              "--preserve-status 6 '" FILMFABRIK_BINARY
                              "' --data '" FILMFABRIK_DATA_DIR "' </dev/null >stdout 2>stderr";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string err = read_host_file(dir + "stderr");
  EXPECT_NE(err.find("MIDI (gespeicherte Wahl"), std::string::npos) << err;
  const std::string played = read_host_file(dir + "played.raw");
  ASSERT_GT(played.size(), size_t(44100)) << "the audio device played for a while";
  size_t loud = 0;
  for (const char byte : played)
    loud += byte != 0;
  EXPECT_GT(loud, played.size() / 4) << "and what it played was music, not silence";
  const std::string settings = read_host_file(dir + "config/filmfabrik/settings.ini");
  EXPECT_NE(settings.find("sound=midi\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("volume=80\n"), std::string::npos) << settings;
}

TEST(DesktopBench, TheIdleHubFigureIsReported) {
  // A measurement, not a timed test: the figure is printed for the record.
  if (std::system("{ command -v Xvfb && command -v openbox && command -v xdotool; } >/dev/null") !=
      0)
    GTEST_SKIP() << "Xvfb, openbox and xdotool are needed";
  const std::string command = "cd '" FILMFABRIK_SOURCE_DIR "' && bench/idle.sh '" +
                              std::string(FILMFABRIK_BUILD_DIR) + "' 1 3 none 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
    out += buffer;
  EXPECT_EQ(::pclose(pipe), 0) << out;
  std::printf("%s", out.c_str());
  EXPECT_NE(out.find("wake-ups/s"), std::string::npos) << out;
}

} // namespace
