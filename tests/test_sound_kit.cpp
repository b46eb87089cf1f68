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

// A Standard MIDI file of the given tracks (events with their end of track).
std::string midi_file(int format, int division, const std::vector<std::string>& tracks) {
  std::string file = "MThd" + big_endian(6, 4) + big_endian(uint32_t(format), 2) +
                     big_endian(uint32_t(tracks.size()), 2) + big_endian(uint32_t(division), 2);
  for (const std::string& track : tracks)
    file += "MTrk" + big_endian(uint32_t(track.size()), 4) + track;
  return file;
}

std::string end_of_track(uint32_t delta) {
  return number(delta) + bytes({0xFF, 0x2F, 0x00});
}

// Keys struck together on a channel and released `ticks` later.
std::string chord(int channel, std::initializer_list<int> keys, uint32_t ticks) {
  std::string events;
  for (int key : keys)
    events += number(0) + bytes({0x90 | channel, key, 100});
  uint32_t delta = ticks;
  for (int key : keys) {
    events += number(delta) + bytes({0x80 | channel, key, 0});
    delta = 0;
  }
  return events;
}

// A one-bar file at 120 beats a minute (a bar is 2 s, 200 ticks): a chord
// (church organ unless told) for its first half second, then nothing; no
// effects, so the rest of the bar is silent.
std::string one_bar_file(int program = 19) {
  std::string track = number(0) + bytes({0xFF, 0x51, 0x03}) + big_endian(500000, 3);
  track += number(0) + bytes({0xC0, program, 0, 0xB0, 91, 0, 0, 93, 0});
  track += number(0) + bytes({0x90, 60, 100, 0, 64, 100, 0, 67, 100});
  track += number(96) + bytes({60, 0, 0, 64, 0, 0, 67, 0});
  track += end_of_track(384 - 96);
  return midi_file(0, 96, {track});
}

std::string replaced(std::string s, size_t at, const std::string& with) {
  return s.replace(at, with.size(), with);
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
    ASSERT_EQ(kit_initialise(image, -1, port), 1) << "no SoundFont installed";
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
  // Loudness of a file's first 0.4 s, played after the silence of a stop.
  double first_level(const std::string& file) {
    play(file, 0);
    pass_ticks(300);
    play(file);
    return level_between(0, 40);
  }
  int port = 0x330;
  uint8_t image[music_buffer_size];
};

const std::string tempo_120 = number(0) + bytes({0xFF, 0x51, 0x03}) + big_endian(500000, 3);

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

TEST_F(SoundKit, BothPlayModesPlayEquallyLoud) {
  // The hub's track starts in mode 2 but comes back in mode 1 after F1 or F2.
  play(one_bar_file(), 1);
  const double foreground = level_between(0, 45);
  play(one_bar_file(), 0);
  pass_ticks(300);
  play(one_bar_file(), 2);
  EXPECT_NEAR(level_between(0, 45), foreground, 0.01 * foreground);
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

// --- every valid file plays as a General MIDI device plays it ---

class SoundKitDevice : public Sound_kit_test, public ::testing::WithParamInterface<int> {
protected:
  SoundKitDevice() {
    port = GetParam();
  }
};

TEST_P(SoundKitDevice, ChannelsWithoutAProgramChangePlayPianoAndTheStandardDrumKit) {
  // Format 1: a conductor, then a piano chord on channel 1 and bass drum and
  // hi-hat on channel 10, both from tick 0 and without a program change.
  const auto file = [](const std::string& piano_program, const std::string& drum_program) {
    return midi_file(1, 96,
                     {tempo_120 + end_of_track(384),
                      piano_program + chord(0, {48, 60, 64, 67}, 96) + end_of_track(288),
                      drum_program + chord(9, {36, 42}, 24) + end_of_track(360)});
  };
  const double level = first_level(file("", ""));
  EXPECT_GT(level, audible);
  EXPECT_EQ(kit_sounding_channels(40), 1 << 0 | 1 << 9);
  // The same as program 0 on channel 1 and the standard kit (bank 128) on channel 10.
  const std::string piano = number(0) + bytes({0xC0, 0});
  const std::string standard_kit = number(0) + bytes({0xC9, 0});
  EXPECT_NEAR(first_level(file(piano, standard_kit)), level, 0.02 * level);
  // Other programs sound different, so the comparison means something (the
  // OPL3 SoundFont has but the standard kit).
  const std::string organ = number(0) + bytes({0xC0, 19});
  EXPECT_GT(std::abs(first_level(file(organ, standard_kit)) - level), 0.05 * level);
  if (GetParam() == 0x330) {
    const std::string orchestra_kit = number(0) + bytes({0xC9, 48});
    EXPECT_GT(std::abs(first_level(file(piano, orchestra_kit)) - level), 0.02 * level);
  }
}

TEST_P(SoundKitDevice, EveryTrackChangeStartsTheChannelsAnew) {
  // A track that leaves channel 1 on a quiet organ, then a track without a
  // program change or volume: it sounds as it does on a fresh device. So does
  // a track that resets the device (General MIDI, GS or XG) after the organ.
  const std::string plain = midi_file(0, 96, {chord(0, {60, 64, 67}, 96) + end_of_track(288)});
  const std::string organ = number(0) + bytes({0xC0, 19, 0, 0xB0, 7, 40});
  const double fresh = first_level(plain);
  play(midi_file(0, 96, {organ + chord(0, {60, 64, 67}, 96) + end_of_track(288)}));
  const double quiet_organ = level_between(0, 40);
  ASSERT_GT(std::abs(quiet_organ - fresh), 0.1 * fresh);
  EXPECT_NEAR(first_level(plain), fresh, 0.02 * fresh);
  const std::string resets[] = {
      bytes({0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}),
      bytes({0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}),
      bytes({0xF0, 0x08, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}),
  };
  for (const std::string& reset : resets) {
    const std::string track = organ + number(0) + reset + chord(0, {60, 64, 67}, 96);
    EXPECT_NEAR(first_level(midi_file(0, 96, {track + end_of_track(288)})), fresh, 0.02 * fresh);
  }
}

INSTANTIATE_TEST_SUITE_P(SoundKitOn, SoundKitDevice, ::testing::Values(0, 0x330),
                         [](const ::testing::TestParamInfo<int>& device) {
                           return std::string(device.param == 0 ? "SoundBlaster" : "Midi");
                         });

// Valid files of every shape, each playing the same organ chord for the first
// quarter second of a 2 s bar.
struct Shape {
  const char* what;
  std::string file;
};

const std::string organ = number(0) + bytes({0xC0, 19});
const std::string organ_bar = organ + chord(0, {60, 64, 67}, 48) + end_of_track(336);

std::vector<Shape> valid_shapes() {
  std::string text_events;
  for (int i = 0; i < 200; ++i)
    text_events += number(0) + bytes({0xFF, 0x01, 0x04}) + "text";
  std::vector<std::string> seventy(70, end_of_track(384));
  seventy[69] = organ_bar;
  std::string longer_header = midi_file(0, 96, {organ_bar});
  longer_header.replace(4, 4, big_endian(8, 4)).insert(14, bytes({0x12, 0x34}));
  const std::string escape = number(0) + bytes({0xF7, 0x03, 0xF8, 0xFA, 0xFC});
  return {
      {"escape of real-time bytes", midi_file(0, 96, {escape + organ_bar})},
      {"General MIDI reset as an escape",
       midi_file(
           0, 96,
           {number(0) + bytes({0xF7, 0x06, 0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}) + organ_bar})},
      {"escape between the notes",
       midi_file(0, 96,
                 {organ + number(0) + bytes({0x90, 60, 100}) + escape + number(0) +
                  bytes({0x90, 64, 100, 0, 67, 100}) + number(48) +
                  bytes({0x80, 60, 0, 0, 64, 0, 0, 67, 0}) + end_of_track(336)})},
      {"system exclusive in two packets",
       midi_file(0, 96,
                 {number(0) + bytes({0xF0, 0x03, 0x43, 0x10, 0x4C}) + number(0) +
                  bytes({0xF7, 0x05, 0x00, 0x00, 0x7E, 0x00, 0xF7}) + organ_bar})},
      {"two hundred text events", midi_file(0, 96, {text_events + organ_bar})},
      {"chunks of other kinds",
       midi_file(0, 96, {organ_bar}).insert(14, "XFIH" + big_endian(3, 4) + "abc") + "MTxt" +
           big_endian(2, 4) + "zz"},
      {"a header longer than six bytes", longer_header},
      {"seventy tracks", midi_file(1, 96, seventy)},
      {"SMPTE time of 24 frames of 8 ticks", midi_file(0, 0xE808, {organ_bar})},
  };
}

TEST_F(SoundKit, EveryValidShapeOfFilePlaysAlike) {
  const double plain = first_level(midi_file(0, 96, {organ_bar}));
  ASSERT_GT(plain, audible);
  for (const Shape& shape : valid_shapes())
    EXPECT_NEAR(first_level(shape.file), plain, 0.02 * plain) << shape.what;
}

TEST_F(SoundKit, AnEscapeRunningPastItsTrackIsRefused) {
  const std::string escape = bytes({0xF7, 0x06, 0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
  const std::string bar = organ + chord(0, {60, 64, 67}, 48);
  std::string file = midi_file(0, 96, {bar + number(0) + escape + end_of_track(336)});
  play(file);
  ASSERT_GT(level_between(0, 30), audible);
  // The escape's length now reaches one byte past the end of the track.
  const size_t length_at = file.rfind(escape) + 1;
  const int to_the_end = int(file.size() - length_at - 1);
  play(replaced(file, length_at, bytes({to_the_end + 1})));
  pass_ticks(5);
  EXPECT_LT(level_between(5, 40), silent);
}

TEST_F(SoundKit, TempoAndSmpteTimeGovernEveryTrack) {
  // A chord for the first 480 ms of a 4 s file, then its end: the tempo of the
  // conductor track (60 beats a minute) times the other track; SMPTE time
  // (25 frames of 40 ticks a second) its own.
  const std::string tempo_60 = number(0) + bytes({0xFF, 0x51, 0x03}) + big_endian(1000000, 3);
  const Shape timed[] = {
      {"tempo in the conductor track",
       midi_file(1, 96,
                 {tempo_60 + end_of_track(384),
                  organ + chord(0, {60, 64, 67}, 46) + end_of_track(384 - 46)})},
      {"SMPTE time", midi_file(1, 0xE728,
                               {end_of_track(4000), tempo_60 + organ + chord(0, {60, 64, 67}, 480) +
                                                        end_of_track(4000 - 480)})},
  };
  for (const Shape& shape : timed) {
    play(shape.file, 0);
    pass_ticks(300);
    play(shape.file);
    pass_ticks(30);
    EXPECT_GT(level_between(30, 45), audible) << shape.what;
    pass_ticks(250 - 45); // the organ dies away
    EXPECT_LT(level_between(250, 390), silent) << shape.what;
    pass_ticks(5);
    EXPECT_GT(level_between(405, 440), audible) << shape.what << ", repeated";
  }
}

// --- broken files are refused and stop the music; the kit keeps working ---

struct Damage {
  const char* what;
  std::function<std::string(std::string)> apply;
};

const Damage damages[] = {
    {"empty buffer", [](std::string) { return std::string(); }},
    {"wrong magic", [](std::string s) { return replaced(s, 0, "MThx"); }},
    {"header length 7", [](std::string s) { return replaced(s, 7, bytes({7})); }},
    {"format 2", [](std::string s) { return replaced(s, 9, bytes({2})); }},
    {"no tracks", [](std::string s) { return replaced(s, 11, bytes({0})); }},
    {"two tracks in format 0", [](std::string s) { return replaced(s, 11, bytes({2})); }},
    {"SMPTE time of 26 frames a second",
     [](std::string s) {
       return replaced(s, 12, bytes({0xE6, 0x28}));
     }},
    {"SMPTE time of no ticks a frame",
     [](std::string s) {
       return replaced(s, 12, bytes({0xE7, 0x00}));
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
