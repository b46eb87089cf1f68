// The game's side of the music: the track table, play_track and the F1 and F2 toggles.
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

int sound_enabled = 0;
int sound_port = 0;
uint8_t music_buffer[music_buffer_size];
// -1 means no track is loaded; otherwise this is the index into track_files of the track held in
// music_buffer.
int current_track = -1;
int music_playing = 0;
int title_music_off = 0;
int music_off = 0;

// Indexes 0 to 27 are the only ones play_track accepts.
const char* const track_files[28] = {
    "TITEL.DAT",    "UNTERGR.DAT",  "STEINZEI.DAT", "EISENZEI.DAT", "MITTELAL.DAT", "PIRATEN.DAT",
    "WESTERN.DAT",  "18-1900.DAT",  "GEGENWAR.DAT", "ZUKUNFT.DAT",  "KRIEG.DAT",    "SPEZIAL.DAT",
    "UNTERHAL.DAT", "ABENTEUE.DAT", "KOMIKL.DAT",   "ACTION.DAT",   "SF.DAT",       "LIEBE.DAT",
    "ANSPRUCH.DAT", "KRIMI.DAT",    "FANTASY.DAT",  "THRILLER.DAT", "FAMILIE.DAT",  "KOMIK.DAT",
    "DRAMA.DAT",    "WESTERN2.DAT", "MONUMENT.DAT", "HORROR.DAT",
};

namespace {
int title_track(int n) {
  // Tracks 0 and 1 count as title music for the F1 toggle.
  return n == 0 || n == 1 ? 1 : 0;
}

void stop_music() {
  kit_play(music_buffer, 0);
  music_playing = 0;
}
} // namespace

void play_track(int n) {
  // Asking for the track already loaded neither reloads nor restarts it.
  if (!sound_enabled || n == current_track || n < 0 || n > 27)
    return;
  if (music_playing)
    kit_play(music_buffer, 0);
  music_playing = 0;
  // Cleared before loading, so after a failed load no track counts as loaded and the toggles leave
  // the buffer alone.
  current_track = -1;
  if (!load_file(track_files[n], music_buffer, music_buffer_size))
    return;
  current_track = n;
  // A muted track stays loaded, so a toggle can start it later without reading the file again.
  if (music_off || (title_music_off && title_track(n)))
    return;
  // Track 1 is started with argument 2 and every other track with 1; an argument of 0 stops play.
  kit_play(music_buffer, n == 1 ? 2 : 1);
  music_playing = 1;
}

void toggle_title_music() {
  if (!sound_enabled)
    return;
  title_music_off = !title_music_off;
  // Only a title track is affected. Turning title music back on resumes it only while the general
  // music switch is on as well.
  if (title_music_off && title_track(current_track)) {
    stop_music();
  } else if (!title_music_off && !music_off && title_track(current_track)) {
    kit_play(music_buffer, 1);
    music_playing = 1;
  }
}

void toggle_music() {
  if (!sound_enabled)
    return;
  music_off = !music_off;
  if (music_off && current_track >= 0) {
    stop_music();
  } else if (!music_off && current_track >= 0 && !(title_music_off && title_track(current_track))) {
    kit_play(music_buffer, 1);
    music_playing = 1;
  }
}

void start_title_music() {
  if (!sound_enabled)
    return;
  // A missing title file turns sound off, so every later music call returns at once.
  if (!load_file("TITEL.DAT", music_buffer, music_buffer_size)) {
    sound_enabled = 0;
    return;
  }
  kit_initialise(music_buffer, -1, sound_port);
  kit_install_timer(0x4300);
  kit_play(music_buffer, 1);
  current_track = 0;
  music_playing = 1;
}

void stop_sound_kit() {
  if (!sound_enabled)
    return;
  // Play is stopped before the timer is restored and the kit shut down.
  kit_play(music_buffer, 0);
  kit_restore_timer();
  kit_shut_down();
}

void reset_music() {
  sound_enabled = sound_port = 0;
  current_track = -1;
  music_playing = title_music_off = music_off = 0;
}
