// The 28 music tracks of the data directory: Standard MIDI files that fit the
// game's music buffer, repeat cleanly, differ from one another, play, and play
// about as loud as the title.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support.h"

namespace {

struct Note {
  uint32_t start, end;
  int channel, key;
};

// What a test needs to know of a Standard MIDI file, read independently of the kit.
struct Midi {
  std::string error; // empty when the file is well formed
  int format = -1, division = 0, tempo = 500000, beats = 4, unit = 4;
  uint32_t end = 0; // tick of the last end of track
  std::map<int, int> programs;
  std::vector<size_t> program_changes; // where their status bytes are
  std::vector<Note> notes;
  int open_notes = 0; // notes never switched off
};

uint32_t be(const std::string& s, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i)
    v = v << 8 | uint8_t(s[at + i]);
  return v;
}

Midi read_midi(const std::string& s) {
  Midi m;
  if (s.size() < 14 || s.compare(0, 4, "MThd") != 0 || be(s, 4, 4) != 6)
    return m.error = "header", m;
  m.format = int(be(s, 8, 2));
  const uint32_t tracks = be(s, 10, 2);
  m.division = int(be(s, 12, 2));
  size_t at = 14;
  for (uint32_t t = 0; t < tracks; ++t) {
    if (at + 8 > s.size() || s.compare(at, 4, "MTrk") != 0)
      return m.error = "track header", m;
    const size_t end = at + 8 + be(s, at + 4, 4);
    if (end > s.size())
      return m.error = "track beyond the file", m;
    size_t p = at + 8;
    uint32_t tick = 0;
    int running = 0;
    bool ended = false;
    std::map<std::pair<int, int>, uint32_t> sounding;
    while (p < end && !ended) {
      uint32_t delta = 0;
      for (int i = 0;; ++i) {
        if (p >= end || i == 4)
          return m.error = "delta time", m;
        const uint8_t b = uint8_t(s[p++]);
        delta = delta << 7 | (b & 0x7F);
        if (!(b & 0x80))
          break;
      }
      tick += delta;
      if (p >= end)
        return m.error = "event missing", m;
      const size_t status_at = p;
      int status = uint8_t(s[p]);
      const bool own_status = status & 0x80;
      if (status & 0x80)
        ++p;
      else if (running)
        status = running;
      else
        return m.error = "running status", m;
      if (status == 0xFF) {
        if (p + 2 > end)
          return m.error = "meta event", m;
        const int type = uint8_t(s[p]);
        const size_t length = uint8_t(s[p + 1]);
        p += 2;
        if (p + length > end)
          return m.error = "meta length", m;
        if (type == 0x51)
          m.tempo = int(be(s, p, 3));
        if (type == 0x58)
          m.beats = uint8_t(s[p]), m.unit = 1 << uint8_t(s[p + 1]);
        if (type == 0x2F)
          ended = true, m.end = std::max(m.end, tick);
        p += length;
        running = 0;
        continue;
      }
      if (status >= 0xF0)
        return m.error = "system event", m;
      running = status;
      const int channel = status & 15, kind = status & 0xF0;
      const size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
      if (p + data > end)
        return m.error = "channel event", m;
      const int a = uint8_t(s[p]), b = data == 2 ? uint8_t(s[p + 1]) : 0;
      p += data;
      if (kind == 0xC0)
        m.programs[channel] = a;
      if (kind == 0xC0 && own_status)
        m.program_changes.push_back(status_at);
      const auto key = std::make_pair(channel, a);
      if (kind == 0x90 && b > 0) {
        if (sounding.count(key))
          return m.error = "key struck twice", m;
        sounding[key] = tick;
      } else if (kind == 0x80 || kind == 0x90) {
        if (!sounding.count(key))
          return m.error = "release of a silent key", m;
        m.notes.push_back({sounding[key], tick, channel, a});
        sounding.erase(key);
      }
    }
    if (!ended)
      return m.error = "no end of track", m;
    m.open_notes += int(sounding.size());
    at = end;
  }
  return m;
}

std::string track_file(int n) {
  return read_host_file(std::string(FILMFABRIK_DATA_DIR "/") + track_files[n]);
}

TEST(Tracks, EveryTrackIsAStandardMidiFileThatFitsTheMusicBuffer) {
  for (int n = 0; n < 28; ++n) {
    const std::string file = track_file(n);
    ASSERT_FALSE(file.empty()) << track_files[n];
    EXPECT_LE(file.size(), music_buffer_size) << track_files[n];
    const Midi m = read_midi(file);
    EXPECT_EQ(m.error, "") << track_files[n];
    EXPECT_TRUE(m.format == 0 || m.format == 1) << track_files[n];
    EXPECT_GT(m.division, 0) << track_files[n];
  }
}

TEST(Tracks, EveryTrackEndsOnABarLineWithAllNotesOff) {
  for (int n = 0; n < 28; ++n) {
    const Midi m = read_midi(track_file(n));
    ASSERT_EQ(m.error, "") << track_files[n];
    const uint32_t bar = uint32_t(m.division * 4 * m.beats / m.unit);
    EXPECT_EQ(m.end % bar, 0u) << track_files[n];
    EXPECT_GE(m.end / bar, 16u) << track_files[n];
    EXPECT_LE(m.end / bar, 64u) << track_files[n];
    EXPECT_EQ(m.open_notes, 0) << track_files[n];
    const uint32_t last =
        std::max_element(m.notes.begin(), m.notes.end(), [](const Note& a, const Note& b) {
          return a.end < b.end;
        })->end;
    EXPECT_LE(last, m.end) << track_files[n];
    EXPECT_GT(last, m.end - bar) << track_files[n] << ": the last bar is empty";
  }
}

TEST(Tracks, EveryTrackIsRecognisablyItsOwn) {
  std::set<std::string> sounds, tunes;
  for (int n = 0; n < 28; ++n) {
    const Midi m = read_midi(track_file(n));
    ASSERT_EQ(m.error, "") << track_files[n];
    // Tempo, metre and instruments together tell the pieces apart...
    std::string sound =
        std::to_string(m.tempo) + " " + std::to_string(m.beats) + "/" + std::to_string(m.unit);
    for (const auto& [channel, program] : m.programs)
      sound += " " + std::to_string(channel) + ":" + std::to_string(program);
    EXPECT_TRUE(sounds.insert(sound).second)
        << track_files[n] << " sounds like another track: " << sound;
    // ...and so does the tune: the first notes of the first part.
    std::vector<Note> lead;
    for (const Note& note : m.notes)
      if (note.channel == m.notes.front().channel)
        lead.push_back(note);
    std::sort(lead.begin(), lead.end(),
              [](const Note& a, const Note& b) { return a.start < b.start; });
    std::string tune;
    for (size_t i = 0; i < lead.size() && i < 12; ++i)
      tune += std::to_string(lead[i].key - lead[0].key) + "@" +
              std::to_string(lead[i].start * 4 / m.division) + " ";
    EXPECT_GE(lead.size(), 12u) << track_files[n];
    EXPECT_TRUE(tunes.insert(tune).second) << track_files[n] << " has another track's tune";
  }
}

TEST(Tracks, TheDataBuilderWritesTheSameTracksEveryTime) {
  const std::string dir = make_temp_dir("data");
  ASSERT_EQ(std::system(("'" FILMFABRIK_MKDATA "' '" + dir + "' > /dev/null").c_str()), 0);
  for (int n = 0; n < 28; ++n)
    EXPECT_EQ(read_host_file(dir + track_files[n]), track_file(n)) << track_files[n];
}

class TracksPlaying : public Machine_test, public ::testing::WithParamInterface<int> {};

// The RMS level of what the kit plays over the next ticks (full scale 1.0).
double rms_over(int ticks) {
  double energy = 0;
  for (int done = 0; done < ticks;) {
    const int n = std::min(500, ticks - done); // the kit keeps the level of the last 1024 ticks
    for (int i = 0; i < n; ++i)
      idle();
    energy += n * std::pow(kit_rendered_level(n), 2);
    done += n;
  }
  return std::sqrt(energy / ticks);
}

// No track plays more than 3 dB louder or softer than the title, each measured
// as the game plays it over its first 25 seconds (a section or two of every
// piece, which comes within a dB of the whole).
TEST_P(TracksPlaying, EveryTrackPlaysAboutAsLoudAsTheTitle) {
  constexpr int window = 2500; // ticks
  sound_enabled = 1;
  sound_port = GetParam();
  start_title_music();
  ASSERT_EQ(sound_enabled, 1);
  const double title = rms_over(window);
  for (int n = 1; n < 28; ++n) {
    play_track(n);
    EXPECT_NEAR(20 * std::log10(rms_over(window) / title), 0.0, 3.0) << track_files[n];
  }
  stop_sound_kit();
}

TEST_P(TracksPlaying, EveryTrackSoundsWithinHalfASecond) {
  sound_enabled = 1;
  sound_port = GetParam();
  start_title_music();
  ASSERT_EQ(sound_enabled, 1);
  for (int n = 27; n >= 0; --n) {
    play_track(n);
    ASSERT_EQ(current_track, n);
    for (int i = 0; i < 50; ++i)
      idle();
    EXPECT_GT(kit_rendered_level(50), 2e-3) << track_files[n];
  }
  stop_sound_kit();
}

// The file with every program change turned into a channel-pressure event of
// the same size, so each channel plays what a General MIDI device starts with.
std::string without_program_changes(std::string file) {
  for (size_t at : read_midi(file).program_changes)
    file[at] = char(0xD0 | (file[at] & 0x0F));
  return file;
}

TEST_P(TracksPlaying, TheTitleTrackWithoutProgramChangesPlaysTheGeneralMidiStart) {
  const Midi title = read_midi(track_file(0));
  ASSERT_EQ(title.error, "");
  ASSERT_FALSE(title.program_changes.empty());
  const std::string file = without_program_changes(track_file(0));
  ASSERT_TRUE(read_midi(file).programs.empty());
  // The channels with a note in the first half second, the drum channel among them.
  const auto struck_before = [&](double seconds) {
    int channels = 0;
    for (const Note& note : title.notes)
      if (note.start * 1e-6 * title.tempo / title.division < seconds)
        channels |= 1 << note.channel;
    return channels;
  };
  ASSERT_NE(struck_before(0.45) & 1 << 9, 0);

  uint8_t image[music_buffer_size] = {};
  std::copy(file.begin(), file.end(), image);
  ASSERT_EQ(kit_initialise(image, -1, GetParam()), 1);
  kit_install_timer(0x4300);
  kit_play(image, 1);
  for (int i = 0; i < 50; ++i)
    idle();
  EXPECT_GT(kit_rendered_level(50), 2e-3);
  const int sounding = kit_sounding_channels(50);
  EXPECT_EQ(sounding & struck_before(0.45), struck_before(0.45));
  EXPECT_EQ(sounding & ~struck_before(0.55), 0);
  kit_play(image, 0);
  kit_restore_timer();
  kit_shut_down();
}

struct Loudness {
  double rms;    // full scale 1.0
  double cpu;    // seconds of CPU time the rendering took
  double length; // seconds of music
};

// One pass of a file through the kit.
Loudness pass_loudness(const std::string& file, int mode) {
  const Midi m = read_midi(file);
  const double length = double(m.end) * m.tempo / m.division / 1e6;
  const int ticks = int(length * 100);
  uint8_t image[music_buffer_size] = {};
  std::copy(file.begin(), file.end(), image);
  const std::clock_t start = std::clock();
  kit_play(image, mode);
  const double rms = rms_over(ticks);
  const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
  kit_play(image, 0);
  for (int i = 0; i < 300; ++i)
    idle();
  return {rms, cpu, length};
}

// Every track's loudness next to the title's (dB), on both devices and in both
// play modes, and the title's with the General MIDI start programs instead of
// its own; with the CPU time the rendering took. It renders about two hours
// and a half of music, so it runs only when asked for:
//   filmfabrik_tests --gtest_also_run_disabled_tests --gtest_filter='*Loudness*'
TEST(Tracks, DISABLED_LoudnessNextToTheTitle) {
  prepare_machine();
  std::vector<std::string> rows(29);
  for (int n = 0; n < 28; ++n)
    rows[size_t(n)] = std::to_string(n) + " " + track_files[n];
  rows[28] = "title, start programs";
  std::string header = "track";
  for (int port : {0, 0x330}) {
    uint8_t image[music_buffer_size] = {};
    ASSERT_EQ(kit_initialise(image, -1, port), 1);
    kit_install_timer(0x4300);
    const Loudness title = pass_loudness(track_file(0), 1);
    double cpu = 0, length = 0;
    for (int mode : {1, 2}) {
      header += std::string(port == 0 ? "  SB mode " : "  MIDI mode ") + char('0' + mode);
      for (int n = 0; n < 29; ++n) {
        const std::string file = n < 28 ? track_file(n) : without_program_changes(track_file(0));
        const Loudness track = pass_loudness(file, mode);
        cpu += track.cpu;
        length += track.length;
        char cell[32];
        std::snprintf(cell, sizeof cell, "  %+10.1f", 20 * std::log10(track.rms / title.rms));
        rows[size_t(n)] += cell;
      }
    }
    std::printf("%s: title %.4f RMS; %.2f ms CPU for a second of music\n",
                port == 0 ? "SB" : "MIDI", title.rms, 1e3 * cpu / length);
    kit_restore_timer();
    kit_shut_down();
  }
  std::printf("%s\n", header.c_str());
  for (const std::string& row : rows)
    std::printf("%s\n", row.c_str());
}

INSTANTIATE_TEST_SUITE_P(Tracks, TracksPlaying, ::testing::Values(0, 0x330),
                         [](const ::testing::TestParamInfo<int>& device) {
                           return std::string(device.param == 0 ? "SoundBlaster" : "Midi");
                         });

} // namespace
