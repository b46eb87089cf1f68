// The sound kit, headless: it renders the music as the virtual clock runs, so
// what it plays, stops and repeats shows in the level of the rendered sound.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support.h"

namespace {

constexpr double silent = 1e-4; // RMS, full scale 1.0
constexpr double audible = 2e-3;

void pass_ticks(int n) {
  for (int i = 0; i < n; ++i)
    idle();
}

std::string number(uint32_t value) { // variable-length quantity
  std::string bytes(1, char(value & 0x7F));
  while (value >>= 7)
    bytes.insert(bytes.begin(), char(0x80 | (value & 0x7F)));
  return bytes;
}

std::string big_endian(uint32_t value, int n) {
  std::string bytes;
  for (int i = n - 1; i >= 0; --i)
    bytes += char(value >> (8 * i));
  return bytes;
}

std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list)
    s += char(b);
  return s;
}

// A one-bar file at 120 beats a minute (a bar is 2 s, 200 ticks): a chord
// (church organ unless told) for its first half second, then nothing; no
// effects, so the rest of the bar is silent.
std::string one_bar_file(int program = 19) {
  std::string track = number(0) + bytes({0xFF, 0x51, 0x03}) + big_endian(500000, 3);
  track += number(0) + bytes({0xC0, program, 0, 0xB0, 91, 0, 0, 93, 0});
  track += number(0) + bytes({0x90, 60, 100, 0, 64, 100, 0, 67, 100});
  track += number(96) + bytes({60, 0, 0, 64, 0, 0, 67, 0});
  track += number(384 - 96) + bytes({0xFF, 0x2F, 0x00});
  return "MThd" + big_endian(6, 4) + big_endian(0, 2) + big_endian(1, 2) + big_endian(96, 2) +
         "MTrk" + big_endian(uint32_t(track.size()), 4) + track;
}

// Loudness of ticks [from, to) counted from now-to-now, read at the end.
double level_between(int from, int to) {
  pass_ticks(to - from);
  return kit_rendered_level(to - from);
}

class Sound_kit_test : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    ASSERT_EQ(kit_initialise(image, -1, 0x330), 1) << "no SoundFont installed";
    kit_install_timer(0x4300);
  }
  void TearDown() override {
    kit_play(image, 0);
    kit_restore_timer();
    kit_shut_down();
    Machine_test::TearDown();
  }
  void play(const std::string& file, int mode = 1, uint8_t rest = 0) {
    std::memset(image, rest, sizeof image);
    std::memcpy(image, file.data(), std::min(file.size(), sizeof image));
    kit_play(image, mode);
  }
  uint8_t image[music_buffer_size];
};

// --- the game's calls: title music, tracks, F2, on both devices ---

class SoundKitGame : public Machine_test, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    sound_enabled = 1;
    sound_port = GetParam();
    start_title_music();
    ASSERT_EQ(sound_enabled, 1) << "TITEL.DAT missing from " FILMFABRIK_DATA_DIR;
  }
  void TearDown() override {
    stop_sound_kit();
    Machine_test::TearDown();
  }
};

TEST_P(SoundKitGame, TheTitleMusicSoundsWithinHalfASecond) {
  EXPECT_GT(level_between(0, 50), audible);
}

TEST_P(SoundKitGame, EveryStartedTrackSoundsAndFTwoSilencesIt) {
  for (int n : {1, 5, 16, 27}) {
    play_track(n);
    EXPECT_GT(level_between(0, 50), audible) << "track " << n;
    toggle_music();
    pass_ticks(5);
    EXPECT_LT(level_between(5, 50), silent) << "track " << n << " after F2";
    EXPECT_EQ(kit_mode(), 0);
    toggle_music();
    EXPECT_GT(level_between(0, 50), audible) << "track " << n << " after F2 twice";
  }
}

TEST_P(SoundKitGame, NothingSoundsOnceTheKitIsShutDown) {
  play_track(1);
  EXPECT_GT(level_between(0, 50), audible);
  stop_sound_kit();
  EXPECT_EQ(kit_mode(), 0);
  EXPECT_EQ(level_between(0, 50), 0.0);
  play_track(2); // the game may still ask; the kit stays quiet
  EXPECT_EQ(level_between(0, 50), 0.0);
}

INSTANTIATE_TEST_SUITE_P(SoundKitOn, SoundKitGame, ::testing::Values(0, 0x330),
                         [](const ::testing::TestParamInfo<int>& device) {
                           return std::string(device.param == 0 ? "SoundBlaster" : "Midi");
                         });

// --- playing, repeating, stopping ---

using SoundKit = Sound_kit_test;

TEST_F(SoundKit, AFileRepeatsFromItsStartInBothPlayModes) {
  for (int mode : {1, 2}) {
    play(one_bar_file(), mode);
    std::vector<double> loud, quiet;
    for (int bar = 0; bar < 3; ++bar) {
      pass_ticks(5);
      loud.push_back(level_between(5, 45));
      pass_ticks(150 - 45);
      quiet.push_back(level_between(150, 195));
      pass_ticks(5);
    }
    for (int bar = 0; bar < 3; ++bar) {
      EXPECT_GT(loud[bar], audible) << "mode " << mode << " bar " << bar;
      EXPECT_NEAR(loud[bar], loud[0], 0.1 * loud[0]) << "mode " << mode << " bar " << bar;
      EXPECT_LT(quiet[bar], 0.02 * loud[0]) << "mode " << mode << " bar " << bar;
    }
    play(one_bar_file(), 0);
    pass_ticks(300);
  }
}

TEST_F(SoundKit, TheBackgroundModeIsSomewhatQuieter) {
  play(one_bar_file(), 1);
  const double foreground = level_between(0, 45);
  play(one_bar_file(), 0);
  pass_ticks(300);
  play(one_bar_file(), 2);
  const double background = level_between(0, 45);
  EXPECT_GT(background, 0.5 * foreground);
  EXPECT_LT(background, 0.85 * foreground);
}

TEST_F(SoundKit, StoppingSilencesAtOnceAndPlayingAgainStartsOver) {
  play(one_bar_file());
  const double first = level_between(0, 40);
  pass_ticks(20);
  kit_play(image, 0);
  EXPECT_EQ(kit_mode(), 0);
  pass_ticks(3);
  EXPECT_LT(level_between(3, 40), silent);
  kit_play(image, 1);
  EXPECT_NEAR(level_between(0, 40), first, 0.1 * first);
}

TEST_F(SoundKit, BytesLeftBehindTheFileInTheBufferDoNotMatter) {
  std::memset(image, 0xA5, sizeof image); // what a longer file left there
  const std::string file = one_bar_file();
  std::memcpy(image, file.data(), file.size());
  kit_play(image, 1);
  EXPECT_GT(level_between(0, 40), audible);
}

TEST_F(SoundKit, TheLevelFollowsTheVirtualClockOnly) {
  play(one_bar_file());
  pass_ticks(20);
  const double once = kit_rendered_level(20);
  EXPECT_EQ(kit_rendered_level(20), once); // asking again renders nothing new
  kit_restore_timer();
  pass_ticks(100);
  EXPECT_EQ(kit_rendered_level(50), 0.0); // without its timer the kit plays nothing
}

TEST_F(SoundKit, TheTwoDevicesSoundDifferent) {
  // The SoundBlaster plays through an FM SoundFont, MIDI through a sampled one:
  // the same piano chord comes out differently.
  double level[2];
  for (int device = 0; device < 2; ++device) {
    kit_shut_down();
    ASSERT_EQ(kit_initialise(image, -1, device == 0 ? 0 : 0x330), 1);
    kit_install_timer(0x4300);
    play(one_bar_file(0));
    level[device] = level_between(0, 40);
    EXPECT_GT(level[device], audible);
  }
  EXPECT_GT(std::abs(level[0] - level[1]), 0.1 * level[1]);
}

// --- broken files are refused and stop the music; the kit keeps working ---

struct Damage {
  const char* what;
  std::function<std::string(std::string)> apply;
};

std::string replaced(std::string s, size_t at, const std::string& with) {
  return s.replace(at, with.size(), with);
}

const Damage damages[] = {
    {"empty buffer", [](std::string) { return std::string(); }},
    {"wrong magic", [](std::string s) { return replaced(s, 0, "MThx"); }},
    {"header length 7", [](std::string s) { return replaced(s, 7, bytes({7})); }},
    {"format 2", [](std::string s) { return replaced(s, 9, bytes({2})); }},
    {"no tracks", [](std::string s) { return replaced(s, 11, bytes({0})); }},
    {"two tracks in format 0", [](std::string s) { return replaced(s, 11, bytes({2})); }},
    {"SMPTE time",
     [](std::string s) {
       return replaced(s, 12, bytes({0xE7, 0x28}));
     }},
    {"division 0",
     [](std::string s) {
       return replaced(s, 12, bytes({0, 0}));
     }},
    {"track longer than the buffer",
     [](std::string s) {
       return replaced(s, 18, bytes({0x7F, 0xFF, 0xFF, 0xFF}));
     }},
    {"track shorter than its events",
     [](std::string s) { return replaced(s, 21, bytes({uint8_t(s.at(21)) - 3})); }},
    {"tempo 0",
     [](std::string s) {
       return replaced(s, 26, bytes({0, 0, 0}));
     }},
    {"tempo of 2 bytes", [](std::string s) { return replaced(s, 25, bytes({2})); }},
    {"data byte where a status belongs",
     [](std::string s) { return replaced(s, 23, bytes({0x51})); }},
    {"key above 127", [](std::string s) { return replaced(s, 41, bytes({0xBC})); }},
    {"five-byte delta time",
     [](std::string s) {
       return replaced(s, 29, bytes({0x80, 0x80, 0x80, 0x80, 0x80}));
     }},
    {"system message in a file", [](std::string s) { return replaced(s, 30, bytes({0xF4})); }},
    {"no end of track",
     [](std::string s) {
       return replaced(s, s.size() - 3, bytes({0x51, 0x03, 0x07}));
     }},
    {"end of track with data",
     [](std::string s) { return replaced(s, s.size() - 1, bytes({0x01})); }},
};

TEST_F(SoundKit, DamagedFilesAreRefusedAndStopTheMusic) {
  const std::string good = one_bar_file();
  for (const Damage& d : damages) {
    play(good);
    ASSERT_GT(level_between(0, 30), audible) << d.what;
    play(d.apply(good));
    EXPECT_EQ(kit_mode(), 1) << d.what;
    pass_ticks(5);
    EXPECT_LT(level_between(5, 40), silent) << d.what;
  }
}

TEST_F(SoundKit, EveryTruncatedFileIsRefused) {
  const std::string good = one_bar_file();
  for (size_t length = 0; length < good.size(); ++length) {
    play(good.substr(0, length), 1, 0xFF);
    pass_ticks(5);
    EXPECT_LT(level_between(5, 15), silent) << length << " bytes";
  }
  play(good);
  EXPECT_GT(level_between(0, 30), audible);
}

TEST_F(SoundKit, AFileMayNotReachBeyondTheMusicBuffer) {
  // A sequencer event filling the track up to byte 10,001: one byte too many.
  std::string file = one_bar_file();
  const std::string filler_head = number(0) + bytes({0xFF, 0x7F});
  const size_t fill = music_buffer_size + 1 - file.size() - filler_head.size() - 2;
  std::string grown = file.substr(0, 22) + filler_head + number(uint32_t(fill)) +
                      std::string(fill, 'x') + file.substr(22);
  const uint32_t track_length = uint32_t(grown.size() - 22);
  grown.replace(18, 4, big_endian(track_length, 4));
  ASSERT_EQ(grown.size(), music_buffer_size + 1);
  play(grown);
  EXPECT_LT(level_between(0, 30), silent);

  grown.erase(22 + filler_head.size() + 2, 1); // now it fits exactly
  grown.replace(22 + filler_head.size(), 2, number(uint32_t(fill - 1)));
  grown.replace(18, 4, big_endian(track_length - 1, 4));
  ASSERT_EQ(grown.size(), music_buffer_size);
  play(grown);
  EXPECT_GT(level_between(0, 30), audible);
}

// --- finding a SoundFont ---

TEST(SoundKitSoundFont, AnUnreadableSettingFallsBackToAnInstalledOne) {
  prepare_machine();
  ::setenv("FILMFABRIK_SOUNDFONT", "/nonexistent/none.sf2", 1);
  uint8_t image[16] = {};
  const int ready = kit_initialise(image, -1, 0);
  ::unsetenv("FILMFABRIK_SOUNDFONT");
  EXPECT_EQ(ready, 1);
  kit_shut_down();
}

} // namespace
