// The game's side of the music: which track plays, and the F1 and F2 toggles.
#include <cstring>
#include <string>

#include "support.h"

namespace {

// Track number to file, as the track table lists them.
const char* const track_table[28] = {
    "TITEL.DAT",    "UNTERGR.DAT",  "STEINZEI.DAT", "EISENZEI.DAT", "MITTELAL.DAT", "PIRATEN.DAT",
    "WESTERN.DAT",  "18-1900.DAT",  "GEGENWAR.DAT", "ZUKUNFT.DAT",  "KRIEG.DAT",    "SPEZIAL.DAT",
    "UNTERHAL.DAT", "ABENTEUE.DAT", "KOMIKL.DAT",   "ACTION.DAT",   "SF.DAT",       "LIEBE.DAT",
    "ANSPRUCH.DAT", "KRIMI.DAT",    "FANTASY.DAT",  "THRILLER.DAT", "FAMILIE.DAT",  "KOMIK.DAT",
    "DRAMA.DAT",    "WESTERN2.DAT", "MONUMENT.DAT", "HORROR.DAT",
};

// A small music file whose bytes name its track.
std::string track_bytes(int n, const std::string& version = "") {
  // The text embeds the track number and an optional version, so the buffer's bytes show which
  // file was loaded.
  const std::string name = "track " + std::to_string(n) + version;
  std::string bytes = "MThd";
  // This is a standard MIDI header chunk: length 6, format 0, one track and 96 ticks per quarter
  // note.
  bytes += std::string("\0\0\0\6\0\0\0\1\0\x60", 10);
  bytes += "MTrk";
  bytes += std::string("\0\0\0", 3) + char(name.size() + 7);
  // A text meta event (FF 01) carries the name. An end-of-track event follows.
  bytes += std::string("\0\xFF\x01", 3) + char(name.size()) + name;
  bytes += std::string("\0\xFF\x2F\0", 4);
  return bytes;
}

// What the game and the kit say about the music.
struct Music_state {
  // Gathers the game's flags and the kit's mode so that one EXPECT_EQ compares all five.
  int current_track, music_playing, kit_mode, title_music_off, music_off;
  // The defaulted comparison checks all five fields in order.
  bool operator==(const Music_state&) const = default;
};

// Lets failed comparisons print each field by name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Music_state& s) {
  return out << "{track " << s.current_track << ", playing " << s.music_playing << ", kit "
             << s.kit_mode << ", F1 " << s.title_music_off << ", F2 " << s.music_off << "}";
}

// Only the kit mode is asked of the kit. The other four are the game's globals.
Music_state music_state() {
  return {current_track, music_playing, kit_mode(), title_music_off, music_off};
}

// Every test starts with all 28 tracks in the save directory, sound enabled and the kit at mode 0,
// which the expectations treat as silent.
class Music : public Paths_test {
protected:
  void SetUp() override {
    Paths_test::SetUp();
    for (int n = 0; n < 28; ++n)
      write_host_file(save + track_table[n], track_bytes(n));
    sound_enabled = 1;
    kit_play(music_buffer, 0);
  }

  // Compares only as many bytes as the expected file has. Whatever lies after them in the buffer
  // is ignored.
  bool buffer_holds(const std::string& bytes) const {
    return std::memcmp(music_buffer, bytes.data(), bytes.size()) == 0;
  }
};

TEST_F(Music, EachTrackLoadsItsFile) {
  // Counting down makes each number differ from the last, so every call must load its file. Track
  // 1 plays in kit mode 2, all others in mode 1.
  for (int n = 27; n >= 0; --n) {
    play_track(n);
    EXPECT_EQ(current_track, n);
    EXPECT_TRUE(buffer_holds(track_bytes(n))) << track_table[n];
    EXPECT_EQ(kit_mode(), n == 1 ? 2 : 1) << n;
    EXPECT_EQ(music_playing, 1);
  }
}

TEST_F(Music, TracksAreFoundInTheDataDirectoryToo) {
  std::remove((save + track_table[4]).c_str());
  // The track is now only in the data directory, and the " data" version proves that copy was the
  // one read.
  write_host_file(data + track_table[4], track_bytes(4, " data"));
  play_track(4);
  EXPECT_EQ(current_track, 4);
  EXPECT_TRUE(buffer_holds(track_bytes(4, " data")));
}

TEST_F(Music, PlayingTheCurrentTrackChangesNothingEvenWhenStopped) {
  play_track(1);
  EXPECT_EQ(music_state(), (Music_state{1, 1, 2, 0, 0}));
  // A changed file on disk shows whether the track was loaded again.
  write_host_file(save + track_table[1], track_bytes(1, " new"));
  // Playing the current track again must not reload it, so the rewritten file stays unread
  // (checked at the buffer test below).
  play_track(1);
  EXPECT_EQ(music_state(), (Music_state{1, 1, 2, 0, 0}));
  toggle_music(); // F2: off
  EXPECT_EQ(music_state(), (Music_state{1, 0, 0, 0, 1}));
  play_track(1);
  EXPECT_EQ(music_state(), (Music_state{1, 0, 0, 0, 1}));
  EXPECT_TRUE(buffer_holds(track_bytes(1)));
  // F2 restarts the stored track in mode 1, even though track 1 first played in mode 2.
  toggle_music(); // F2: on again, with mode 1
  EXPECT_EQ(music_state(), (Music_state{1, 1, 1, 0, 0}));
  // Another track is loaded, even while the music is off.
  toggle_music();
  // A different track is loaded while F2 is set, but the kit stays at mode 0 until F2 is pressed
  // again.
  play_track(5);
  EXPECT_EQ(music_state(), (Music_state{5, 0, 0, 0, 1}));
  EXPECT_TRUE(buffer_holds(track_bytes(5)));
  toggle_music();
  EXPECT_EQ(music_state(), (Music_state{5, 1, 1, 0, 0}));
}

TEST_F(Music, TitleMusicOffLoadsTheHubMusicButKeepsSilent) {
  toggle_title_music(); // F1: title music off
  // With no track yet, F1 only sets its flag. The track stays at -1.
  EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 1, 0}));
  play_track(1);
  EXPECT_EQ(music_state(), (Music_state{1, 0, 0, 1, 0}));
  EXPECT_TRUE(buffer_holds(track_bytes(1)));
  toggle_title_music(); // F1 again starts it, with mode 1
  EXPECT_EQ(music_state(), (Music_state{1, 1, 1, 0, 0}));
  toggle_title_music(); // and stops it
  EXPECT_EQ(music_state(), (Music_state{1, 0, 0, 1, 0}));
  // Other tracks are not title music.
  play_track(12);
  EXPECT_EQ(music_state(), (Music_state{12, 1, 1, 1, 0}));
  toggle_title_music();
  EXPECT_EQ(music_state(), (Music_state{12, 1, 1, 0, 0}));
  play_track(0);
  EXPECT_EQ(music_state(), (Music_state{0, 1, 1, 0, 0}));
  toggle_title_music();
  EXPECT_EQ(music_state(), (Music_state{0, 0, 0, 1, 0}));
  // F2 does not start title music that F1 keeps off.
  toggle_music();
  toggle_music();
  EXPECT_EQ(music_state(), (Music_state{0, 0, 0, 1, 0}));
  // While F2 is set, F1 starts nothing.
  toggle_music();
  // While F2 is set, F1 clears its own flag but leaves the kit at mode 0.
  toggle_title_music();
  EXPECT_EQ(music_state(), (Music_state{0, 0, 0, 0, 1}));
}

TEST_F(Music, TrackNumbersOutsideTheTableDoNothing) {
  play_track(7);
  const Music_state before = music_state();
  // The numbers are checked on both sides of the 0 to 27 table, including the 32-bit ends. Each
  // must leave track 7's state and buffer untouched.
  for (const int n : {28, -1, 100, -28, INT32_MIN, INT32_MAX}) {
    play_track(n);
    EXPECT_EQ(music_state(), before) << n;
    EXPECT_TRUE(buffer_holds(track_bytes(7))) << n;
  }
}

TEST_F(Music, WithoutSoundNothingChanges) {
  sound_enabled = 0;
  // Two rounds toggle each flag twice. Neither round may move anything away from the starting
  // state.
  for (int round = 0; round < 2; ++round) {
    toggle_title_music();
    toggle_music();
    play_track(1);
    play_track(5);
    EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 0, 0})) << round;
  }
}

TEST_F(Music, AMissingTrackLeavesSilenceAndIsLoadedNextTime) {
  play_track(1);
  std::remove((save + track_table[3]).c_str());
  play_track(3);
  // A track found in neither directory leaves current_track at -1 and the kit silent. The next
  // call for the same number tries the disk again.
  EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 0, 0}));
  play_track(3);
  EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 0, 0}));
  write_host_file(data + track_table[3], track_bytes(3));
  play_track(3);
  EXPECT_EQ(music_state(), (Music_state{3, 1, 1, 0, 0}));
  EXPECT_TRUE(buffer_holds(track_bytes(3)));
  // F2 with no track current does not start the kit.
  std::remove((data + track_table[3]).c_str());
  play_track(1);
  std::remove((save + track_table[2]).c_str());
  play_track(2);
  // With no current track, switching F2 off and on leaves the kit at mode 0.
  toggle_music();
  toggle_music();
  EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 0, 0}));
}

TEST_F(Music, ATrackLargerThanTheBufferIsRefused) {
  const struct {
    size_t size;
    int loads;
  } cases[] = {
      {music_buffer_size - 1, 1}, {music_buffer_size, 1}, {music_buffer_size + 1, 0}, {50000, 0}};
  for (const auto& c : cases) {
    // Playing track 1 first makes track 9 not current, so every case really loads its file.
    play_track(1);
    std::string bytes = track_bytes(9);
    bytes.resize(c.size, 'm');
    write_host_file(save + track_table[9], bytes);
    play_track(9);
    if (c.loads) {
      // A file of exactly music_buffer_size bytes still loads. One byte more is refused, leaving
      // silence and no current track.
      EXPECT_EQ(music_state(), (Music_state{9, 1, 1, 0, 0})) << c.size;
      EXPECT_TRUE(buffer_holds(bytes)) << c.size;
    } else {
      EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 0, 0})) << c.size;
    }
  }
}

TEST_F(Music, TheTitleMusicStartsTheKitAtStartUp) {
  sound_port = 0x330;
  // With a sound port set, the title music keeps sound enabled and plays track 0 in mode 1.
  start_title_music();
  EXPECT_EQ(sound_enabled, 1);
  EXPECT_EQ(music_state(), (Music_state{0, 1, 1, 0, 0}));
  EXPECT_TRUE(buffer_holds(track_bytes(0)));
  stop_sound_kit();
  EXPECT_EQ(kit_mode(), 0);

  // Resets the music and re-enables sound so the second half starts fresh.
  reset_music();
  sound_enabled = 1;
  std::remove((save + track_table[0]).c_str());
  start_title_music();
  // Without the title file, start-up turns sound off. Later track requests then change nothing.
  EXPECT_EQ(sound_enabled, 0);
  EXPECT_EQ(music_state(), (Music_state{-1, 0, 0, 0, 0}));
  play_track(1);
  EXPECT_EQ(current_track, -1);
}

} // namespace
