// The sound kit: FluidSynth plays the game's music files (Standard MIDI files)
// through a SoundFont. Port 0 ("SoundBlaster") prefers an FM-style OPL3
// SoundFont, port 330h ("MIDI") a General MIDI one. In the window the synth
// renders into an SDL audio device; headless it renders into a level record,
// paced by the virtual clock, whenever a kit call or a test asks.
//
// The kit reads the files itself and plays their events as a sequencer plays
// a General MIDI device (FluidSynth's own file player refuses F7 escapes and
// SMPTE time): every channel starts with program 0, channel 10 with the
// standard drum kit, again at every track change. A channel takes its preset
// when its first program change or note asks for one, so only the instruments
// a track plays are resident (the SoundFont's samples are loaded on demand).
//
// Everything that touches the synth's voices and the song runs in one place,
// render(): the game's calls only leave an order in the mailbox (under the
// audio device's lock in the window), so the audio thread never races them.
#include <SDL.h>
#include <dirent.h>
#include <fluidsynth.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

constexpr size_t image_capacity = 10000;       // the game's music buffer
constexpr int max_events = image_capacity / 2; // an event takes two bytes or more
constexpr int window_rate = 44100;
constexpr int headless_rate = 22050;
constexpr int chunk_frames = 256;       // rendering step; orders take effect between steps
constexpr int polyphony = 64;           // plenty for the tracks, less memory
constexpr double fade_seconds = 0.02;   // a stop fades out this fast instead of clicking
constexpr double shortest_repeat = 0.1; // seconds; a shorter file plays once
constexpr int catch_up_limit = 1000;    // headless renders at most the last 10 s it missed
constexpr int level_ticks = 1024;       // level record: the last ~10 s, one entry per tick
// Both play modes play equally loud: the hub's track starts in mode 2 but comes
// back in mode 1 after F1 or F2. How loud a track plays is the track's own affair.
constexpr double gain = 0.45;

const char* const opl3_soundfonts[] = {
    "/usr/share/sounds/sf2/OPL-3_FM_128M.sf2",
    "/usr/share/soundfonts/OPL-3_FM_128M.sf2",
    "/usr/local/share/soundfonts/OPL-3_FM_128M.sf2",
};
const char* const general_midi_soundfonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/MuseScore_General.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/local/share/soundfonts/default.sf2",
};
const char* const soundfont_folders[] = {
    "/usr/share/sounds/sf2",
    "/usr/share/sounds/sf3",
    "/usr/share/soundfonts",
    "/usr/local/share/soundfonts",
};

// One event of a song, in the order of playing.
struct Event {
  double at;       // while reading the file its tick, then seconds from the start of a pass
  uint32_t value;  // tempo (microseconds a quarter note), or where a system exclusive
                   // message's data start in the song's image
  uint16_t length; // data bytes of a system exclusive message
  uint8_t status;  // a channel message's status, 0xF0 system exclusive, 0xFF tempo
  uint8_t data1, data2;
};

struct Song {
  size_t length = 0; // bytes of the file; 0: no song
  uint8_t image[image_capacity];
  Event events[max_events];
  int count = 0;
  double seconds = 0;    // one pass, up to the last end of track
  int first_program[16]; // the program each channel first plays; -1 none
};

fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;
int soundfont = -1;
SDL_AudioDeviceID device = 0;
bool audio_started = false; // this kit started SDL's audio subsystem
int sample_rate = headless_rate;
bool headless = true;
bool timer_installed = false;
int told_mode = 0;
bool held = false;   // the player is away: the device stands
float volume = 1.0f; // the player's music volume as an amplitude factor

// Mailbox: the last order of the game (guarded by the device lock in the window).
// Its song is songs[1 - playing]; the render side swaps when it takes the order.
Song songs[2];
int playing = 0;
int wanted_mode = 0;
unsigned wanted_order = 0;

// Render side.
unsigned active_order = 0;
bool song_running = false;
int next_event = 0;
int64_t pass_frame = 0;   // frames played of the current pass
bool programmed[16] = {}; // the channel has had a program change (or its start program)
bool sounding = false;    // voices or effect tails may still be audible
double fade = 1.0;        // output gain: 1 playing, falling during a change, 0 stopped
long quiet_frames = 0;    // frames rendered since the music stopped

// Level record, one entry per tick of audio time.
struct Level {
  int64_t tick = -1;
  double energy = 0;
  long samples = 0;
  uint16_t channels = 0; // channels with a voice playing
};
Level levels[level_ticks];
int64_t latest_tick = -1;
int64_t window_frames = 0; // frames the audio device has taken
int32_t rendered_until = 0;

int32_t be32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// Reads a variable-length quantity of at most four bytes below end; -1 when broken.
int64_t read_number(const uint8_t*& p, const uint8_t* end) {
  int64_t value = 0;
  for (int i = 0; i < 4; ++i) {
    if (p >= end)
      return -1;
    const uint8_t b = *p++;
    value = value << 7 | (b & 0x7F);
    if ((b & 0x80) == 0)
      return value;
  }
  return -1;
}

bool add_event(Song* song, int64_t tick, int status, int data1, int data2, uint32_t value = 0,
               size_t length = 0) {
  if (song->count == max_events)
    return false;
  song->events[song->count++] =
      Event{double(tick), value, uint16_t(length), uint8_t(status), uint8_t(data1), uint8_t(data2)};
  return true;
}

// Reads one track's events into song, timed in ticks; returns the tick of its
// end-of-track event, or -1 when an event is broken or the track has no end.
// A system exclusive message is kept when whole, also when it comes as an
// escape (F7 F0 ... F7); packets of a divided one and other escapes are skipped.
int64_t read_track(const uint8_t* image, const uint8_t* p, const uint8_t* end, Song* song) {
  int running = 0;
  int64_t tick = 0;
  while (p < end) {
    const int64_t delta = read_number(p, end);
    if (delta < 0 || p >= end)
      return -1;
    tick += delta;
    int status = *p;
    if (status & 0x80) {
      ++p;
    } else if (running == 0) {
      return -1;
    } else {
      status = running;
    }
    if (status < 0xF0) {
      running = status;
      const int size = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (end - p < size || (p[0] & 0x80) || (size == 2 && (p[1] & 0x80)))
        return -1;
      if (!add_event(song, tick, status, p[0], size == 2 ? p[1] : 0))
        return -1;
      p += size;
      continue;
    }
    running = 0; // system exclusive and meta events cancel running status
    int type = -1;
    if (status == 0xFF) {
      if (p >= end || (*p & 0x80))
        return -1;
      type = *p++;
    } else if (status != 0xF0 && status != 0xF7) {
      return -1; // system common and real-time messages have no place in a file
    }
    const int64_t length = read_number(p, end);
    if (length < 0 || length > end - p)
      return -1;
    const uint8_t* const data = p;
    p += length;
    if (type == 0x2F)
      return length == 0 ? tick : -1;
    bool kept = true;
    if (type == 0x51) {
      const uint32_t tempo = length == 3 ? uint32_t(data[0] << 16 | data[1] << 8 | data[2]) : 0;
      if (tempo == 0)
        return -1;
      kept = add_event(song, tick, 0xFF, 0, 0, tempo);
    } else if (status == 0xF0 && length > 1 && data[length - 1] == 0xF7) {
      kept = add_event(song, tick, 0xF0, 0, 0, uint32_t(data - image), size_t(length - 1));
    } else if (status == 0xF7 && length > 2 && data[0] == 0xF0 && data[length - 1] == 0xF7) {
      kept = add_event(song, tick, 0xF0, 0, 0, uint32_t(data + 1 - image), size_t(length - 2));
    }
    if (!kept)
      return -1;
  }
  return -1;
}

// Reads the Standard MIDI file at image (format 0 or 1, within image_capacity
// bytes) into song: its events in the order of playing, timed in seconds.
// Returns 0, with no song, when the file is broken.
int read_song(const uint8_t* image, Song* song) {
  song->length = 0;
  song->count = 0;
  const uint8_t* const end = image + image_capacity;
  const int32_t header = be32(image + 4);
  if (std::memcmp(image, "MThd", 4) != 0 || header < 6 || header > end - image - 8)
    return 0;
  const int format = image[8] << 8 | image[9];
  const int tracks = image[10] << 8 | image[11];
  const int division = image[12] << 8 | image[13];
  if (format > 1 || tracks < 1 || (format == 0 && tracks != 1))
    return 0;
  double tick_seconds = 0; // SMPTE time: the length of a tick; else the tempo decides
  if (division & 0x8000) {
    const int frames = 256 - (division >> 8);
    const int ticks = division & 0xFF;
    if ((frames != 24 && frames != 25 && frames != 29 && frames != 30) || ticks == 0)
      return 0;
    tick_seconds = 1.0 / ((frames == 29 ? 30000.0 / 1001 : frames) * ticks);
  } else if (division == 0) {
    return 0;
  }
  const uint8_t* p = image + 8 + header;
  int64_t last_tick = 0;
  for (int found = 0; found < tracks;) {
    if (end - p < 8)
      return 0;
    const int32_t length = be32(p + 4);
    if (length < 0 || length > end - p - 8)
      return 0;
    for (int i = 0; i < 4; ++i)
      if (p[i] < 0x20 || p[i] > 0x7E)
        return 0;
    if (std::memcmp(p, "MTrk", 4) == 0) { // other chunks are skipped
      const int64_t ticks = read_track(image, p + 8, p + 8 + length, song);
      if (ticks < 0)
        return 0;
      last_tick = std::max(last_tick, ticks);
      ++found;
    }
    p += 8 + length;
  }
  // The tracks play together: events in the order of their ticks, at one tick
  // in the order of the tracks; then ticks become seconds under the tempo.
  Event* const events = song->events;
  std::stable_sort(events, events + song->count,
                   [](const Event& a, const Event& b) { return a.at < b.at; });
  double seconds = 0, tick = 0;
  double per_tick = tick_seconds > 0 ? tick_seconds : 0.5 / division; // 120 beats a minute
  bool decided[16] = {};
  std::fill_n(song->first_program, 16, -1);
  for (Event* e = events; e != events + song->count; ++e) {
    seconds += (e->at - tick) * per_tick;
    tick = e->at;
    e->at = seconds;
    if (e->status == 0xFF && tick_seconds == 0)
      per_tick = e->value / 1e6 / division;
    const int channel = e->status & 0x0F;
    const bool program = (e->status & 0xF0) == 0xC0;
    if (!decided[channel] && (program || ((e->status & 0xF0) == 0x90 && e->data2 > 0))) {
      song->first_program[channel] = program ? e->data1 : 0;
      decided[channel] = true;
    }
  }
  song->seconds = seconds + (double(last_tick) - tick) * per_tick;
  song->length = size_t(p - image);
  std::memcpy(song->image, image, song->length);
  return 1;
}

// A readable regular file: a FIFO or a device named as a SoundFont would
// block the synthesizer's loader.
bool file_exists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ::access(path.c_str(), R_OK) == 0;
}

std::vector<std::string> every_soundfont_installed() {
  std::vector<std::string> found;
  for (const char* folder : soundfont_folders) {
    DIR* dir = ::opendir(folder);
    if (dir == nullptr)
      continue;
    std::vector<std::string> here;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() < 5)
        continue;
      std::string suffix = name.substr(name.size() - 4);
      for (char& c : suffix)
        c = char(std::tolower(uint8_t(c)));
      if (suffix == ".sf2" || suffix == ".sf3")
        here.push_back(std::string(folder) + "/" + name);
    }
    ::closedir(dir);
    std::sort(here.begin(), here.end());
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}

// Where to look, best first: the host's setting, the device's own kind of
// SoundFont, FluidSynth's default, the usual places, then anything installed.
std::vector<std::string> soundfont_candidates(int port) {
  std::vector<std::string> list;
  if (const char* chosen = std::getenv("FILMFABRIK_SOUNDFONT"); chosen != nullptr && *chosen)
    list.push_back(chosen);
  if (port != 0x330)
    for (const char* path : opl3_soundfonts)
      list.push_back(path);
  char* fluid_default = nullptr;
  if (fluid_settings_dupstr(settings, "synth.default-soundfont", &fluid_default) == FLUID_OK &&
      fluid_default != nullptr) {
    list.push_back(fluid_default);
    fluid_free(fluid_default);
  }
  for (const char* path : general_midi_soundfonts)
    list.push_back(path);
  const std::vector<std::string> rest = every_soundfont_installed();
  list.insert(list.end(), rest.begin(), rest.end());
  return list;
}

int load_soundfont(int port) {
  const char* chosen = std::getenv("FILMFABRIK_SOUNDFONT");
  for (const std::string& path : soundfont_candidates(port)) {
    // Loaded without selecting presets: the channels choose theirs as the
    // songs ask (play_event), so nothing no track uses is resident.
    if (file_exists(path) &&
        (soundfont = fluid_synth_sfload(synth, path.c_str(), 0)) != FLUID_FAILED)
      return 1;
    if (chosen != nullptr && path == chosen)
      std::fprintf(stderr, "SoundFont %s nicht lesbar, suche weiter.\n", chosen);
  }
  return 0;
}

// The channels a voice is playing on, bit 0 for channel 1.
uint16_t channels_with_voices() {
  fluid_voice_t* voices[polyphony];
  fluid_synth_get_voicelist(synth, voices, polyphony, -1);
  uint16_t channels = 0;
  for (fluid_voice_t* voice : voices) {
    if (voice == nullptr)
      break;
    if (fluid_voice_is_playing(voice))
      channels |= uint16_t(1 << (fluid_voice_get_channel(voice) & 15));
  }
  return channels;
}

void record_level(const float* samples, int frames, uint16_t channels, int64_t tick) {
  Level& level = levels[tick % level_ticks];
  if (level.tick != tick)
    level = Level{tick, 0, 0, 0};
  for (int i = 0; i < 2 * frames; ++i)
    level.energy += double(samples[i]) * samples[i];
  level.samples += 2 * frames;
  level.channels |= channels;
  latest_tick = std::max(latest_tick, tick);
}

// Whether the channel's preset is the one the song first plays on it.
bool keeps_preset(int channel, const Song& song) {
  int soundfont_id = 0, bank = 0, program = 0;
  return song.first_program[channel] >= 0 && fluid_synth_get_channel_preset(synth, channel) &&
         fluid_synth_get_program(synth, channel, &soundfont_id, &bank, &program) == FLUID_OK &&
         program == song.first_program[channel] && bank == (channel == 9 ? 128 : 0);
}

// Every channel as a General MIDI device starts it: controllers at their
// defaults, channel 10 the drum channel, and no program chosen yet (the first
// note chooses the start program, play_event). A channel lets go of its preset
// unless the song first plays that very one, so the old track's instruments
// are gone before the new one's are loaded, and a shared one is not loaded anew.
void start_channels(const Song& song) {
  constexpr uint8_t start_controllers[][2] = {{121, 0}, {0, 0},  {32, 0}, {7, 100},
                                              {10, 64}, {8, 64}, {91, 0}, {93, 0}};
  fluid_synth_reset_basic_channel(synth, -1);
  fluid_synth_set_basic_channel(synth, 0, FLUID_CHANNEL_MODE_OMNION_POLY, 16);
  for (int channel = 0; channel < 16; ++channel) {
    fluid_synth_set_channel_type(synth, channel,
                                 channel == 9 ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    for (const auto& [controller, value] : start_controllers)
      fluid_synth_cc(synth, channel, controller, value);
    fluid_synth_pitch_wheel_sens(synth, channel, 2);
    fluid_synth_deactivate_tuning(synth, channel, 0);
    programmed[channel] = false;
    if (!keeps_preset(channel, song))
      fluid_synth_unset_program(synth, channel);
  }
}

// The system exclusive messages that reset a General MIDI, GS or XG device
// (data between F0 and F7; 0x80 stands for the device number, which may be any).
bool resets_the_device(const uint8_t* data, int length) {
  static const std::vector<uint8_t> resets[] = {
      {0x7E, 0x80, 0x09, 0x01},
      {0x7E, 0x80, 0x09, 0x03},
      {0x41, 0x80, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41},
      {0x43, 0x80, 0x4C, 0x00, 0x00, 0x7E, 0x00},
  };
  for (const std::vector<uint8_t>& reset : resets) {
    if (size_t(length) != reset.size())
      continue;
    int i = 0;
    while (i < length && (reset[size_t(i)] == 0x80 || reset[size_t(i)] == data[i]))
      ++i;
    if (i == length)
      return true;
  }
  return false;
}

void play_event(const Event& e, const Song& song) {
  const int channel = e.status & 0x0F;
  switch (e.status & 0xF0) {
  case 0x80: fluid_synth_noteoff(synth, channel, e.data1); break;
  case 0x90:
    if (e.data2 > 0 && !programmed[channel]) {
      // Program 0 as a General MIDI device starts with: the standard drum kit on channel 10.
      if (fluid_synth_program_select(synth, channel, soundfont, channel == 9 ? 128 : 0, 0) !=
          FLUID_OK)
        fluid_synth_program_change(synth, channel, 0);
      programmed[channel] = true;
    }
    fluid_synth_noteon(synth, channel, e.data1, e.data2);
    break;
  case 0xA0: fluid_synth_key_pressure(synth, channel, e.data1, e.data2); break;
  case 0xB0: fluid_synth_cc(synth, channel, e.data1, e.data2); break;
  case 0xC0:
    fluid_synth_program_change(synth, channel, e.data1);
    programmed[channel] = true;
    break;
  case 0xD0: fluid_synth_channel_pressure(synth, channel, e.data1); break;
  case 0xE0: fluid_synth_pitch_bend(synth, channel, e.data1 | e.data2 << 7); break;
  default:
    if (e.status != 0xF0)
      break; // tempo: already in the events' times
    const uint8_t* const data = song.image + e.value;
    if (resets_the_device(data, e.length)) {
      // Done by the kit: FluidSynth's own reset would load a preset for every channel.
      fluid_synth_all_notes_off(synth, -1);
      start_channels(song);
    } else {
      fluid_synth_sysex(synth, reinterpret_cast<const char*>(data), e.length, nullptr, nullptr,
                        nullptr, 0);
    }
  }
}

int64_t frames_in(double seconds) {
  return std::llround(std::min(seconds, 1e12) * sample_rate);
}

// Renders frames of the song into out, playing each event as its time comes
// (FluidSynth takes them at its next 64-frame block) and repeating the song.
void play_song(float* out, int frames) {
  const Song& song = songs[playing];
  while (frames > 0) {
    int64_t step = frames;
    if (song_running) {
      while (next_event < song.count && frames_in(song.events[next_event].at) <= pass_frame)
        play_event(song.events[next_event++], song);
      if (next_event < song.count) {
        step = std::min(step, frames_in(song.events[next_event].at) - pass_frame);
      } else if (song.seconds >= shortest_repeat) {
        const int64_t left = frames_in(song.seconds) - pass_frame;
        if (left <= 0) {
          next_event = 0;
          pass_frame = 0;
          continue;
        }
        step = std::min(step, left);
      }
    }
    fluid_synth_write_float(synth, int(step), out, 0, 2, out, 1, 2);
    pass_frame += step;
    out += 2 * step;
    frames -= int(step);
  }
}

// Carries out the last order: the old track is gone, the new one starts from its beginning.
void change_track() {
  fluid_synth_all_sounds_off(synth, -1);
  active_order = wanted_order;
  song_running = false;
  fade = 0.0;
  if (wanted_mode == 0 || songs[1 - playing].length == 0)
    return;
  playing = 1 - playing;
  start_channels(songs[playing]);
  // The samples of the presets let go return to the system (about a
  // millisecond), else the heap keeps them resident.
  ::malloc_trim(0);
  song_running = true;
  next_event = 0;
  pass_frame = 0;
  sounding = true;
  quiet_frames = 0;
  fade = 1.0;
}

// Renders frames of interleaved stereo into out and records their level
// (tick -1: the audio device's own time).
void render(float* out, int frames, int64_t tick) {
  while (frames > 0) {
    const int n = std::min(frames, chunk_frames);
    if (wanted_order != active_order && (!sounding || fade <= 0))
      change_track();
    uint16_t channels = 0;
    if (sounding) {
      play_song(out, n);
      channels = channels_with_voices();
      for (int i = 0; i < 2 * n && volume != 1.0f; ++i)
        out[i] *= volume;
    } else {
      std::memset(out, 0, sizeof(float) * 2 * size_t(n));
    }
    if (wanted_order != active_order && fade > 0) {
      const double step = 1.0 / (fade_seconds * sample_rate);
      for (int i = 0; i < n; ++i) {
        fade = std::max(0.0, fade - step);
        out[2 * i] *= float(fade);
        out[2 * i + 1] *= float(fade);
      }
    } else if (fade < 1) {
      // Stopped: the effect tails die away unheard, then the synth rests.
      std::memset(out, 0, sizeof(float) * 2 * size_t(n));
      channels = 0;
    }
    if (!song_running && sounding) {
      quiet_frames += n;
      if (quiet_frames > 2 * sample_rate)
        sounding = false;
    }
    const int64_t at = tick >= 0 ? tick : window_frames * 100 / sample_rate;
    record_level(out, n, channels, at);
    window_frames += n;
    out += 2 * n;
    frames -= n;
  }
}

void audio_callback(void*, Uint8* stream, int bytes) {
  render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)), -1);
}

int64_t frame_at(int64_t tick) {
  return tick * sample_rate / 100;
}

// Headless: renders from where the kit stopped to the virtual clock's now.
void catch_up() {
  if (!headless)
    return;
  const int32_t now = clock_ticks();
  if (synth == nullptr || !timer_installed || now < rendered_until) {
    rendered_until = now;
    return;
  }
  if (now - rendered_until > catch_up_limit)
    rendered_until = now - catch_up_limit;
  float buffer[2 * (headless_rate / 100 + 1)];
  for (int32_t tick = rendered_until; tick < now; ++tick) {
    const int frames = int(frame_at(tick + 1) - frame_at(tick));
    render(buffer, frames, tick);
  }
  rendered_until = now;
}

void lock() {
  if (device != 0)
    SDL_LockAudioDevice(device);
}

void unlock() {
  if (device != 0)
    SDL_UnlockAudioDevice(device);
}

void reset_render_state() {
  song_running = false;
  songs[0].length = songs[1].length = 0;
  wanted_mode = told_mode = 0;
  active_order = wanted_order;
  sounding = false;
  fade = 1.0;
  quiet_frames = 0;
  for (Level& level : levels)
    level = Level{};
  latest_tick = -1;
  window_frames = 0;
}

// Opens the default audio device, paused until the timer is installed; 0 when none.
int open_audio_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Kein Audiogerät (%s): die Musik bleibt stumm.\n", SDL_GetError());
    return 0;
  }
  audio_started = true;
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = window_rate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 2048; // ~46 ms: room for a SoundFont preset loaded on a program change
  want.callback = audio_callback;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    std::fprintf(stderr, "Kein Audiogerät (%s): die Musik bleibt stumm.\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started = false;
    return 0;
  }
  sample_rate = have.freq;
  return 1;
}

// The level record of the last ticks taken together (headless, rendered up to now first).
Level recorded(int last_ticks) {
  catch_up();
  lock();
  last_ticks = std::clamp(last_ticks, 1, level_ticks);
  const int64_t last = headless ? int64_t(clock_ticks()) - 1 : latest_tick;
  Level sum;
  for (int64_t tick = std::max<int64_t>(0, last - last_ticks + 1); tick <= last; ++tick) {
    const Level& level = levels[tick % level_ticks];
    if (level.tick != tick)
      continue;
    sum.energy += level.energy;
    sum.samples += level.samples;
    sum.channels |= level.channels;
  }
  unlock();
  return sum;
}

} // namespace

int kit_initialise(uint8_t*, int, int port) {
  kit_shut_down();
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
    fluid_set_log_function(level, nullptr, nullptr);
  headless = platform_headless();
  sample_rate = headless_rate;
  if (!headless && !open_audio_device())
    return 0;
  settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", sample_rate);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.polyphony", polyphony);
  fluid_settings_setint(settings, "synth.chorus.active", 0); // the tracks use reverb only
  fluid_settings_setnum(settings, "synth.gain", gain);
  synth = new_fluid_synth(settings);
  if (synth == nullptr || !load_soundfont(port)) {
    std::fprintf(stderr, "Keine SoundFont gefunden: die Musik bleibt stumm.\n");
    kit_shut_down();
    return 0;
  }
  ::malloc_trim(0); // reading the SoundFont's directory left megabytes of freed heap
  reset_render_state();
  rendered_until = clock_ticks();
  return 1;
}

void kit_install_timer(int) {
  catch_up();
  timer_installed = true;
  rendered_until = clock_ticks();
  if (device != 0)
    SDL_PauseAudioDevice(device, held ? 1 : 0);
}

void kit_play(uint8_t* image, int mode) {
  catch_up();
  told_mode = mode;
  if (synth == nullptr)
    return;
  lock();
  Song& wanted = songs[1 - playing];
  if (mode == 0 || image == nullptr || !read_song(image, &wanted))
    wanted.length = 0;
  wanted_mode = mode;
  ++wanted_order;
  unlock();
}

void kit_restore_timer() {
  catch_up();
  timer_installed = false;
  if (device != 0)
    SDL_PauseAudioDevice(device, 1);
}

void kit_shut_down() {
  if (device != 0)
    SDL_CloseAudioDevice(device);
  device = 0;
  if (audio_started)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started = false;
  if (synth != nullptr)
    delete_fluid_synth(synth);
  synth = nullptr;
  if (settings != nullptr)
    delete_fluid_settings(settings);
  settings = nullptr;
  timer_installed = false;
  reset_render_state();
}

int kit_mode() {
  return told_mode;
}

double kit_rendered_level(int last_ticks) {
  const Level level = recorded(last_ticks);
  return level.samples > 0 ? std::sqrt(level.energy / double(level.samples)) : 0.0;
}

int kit_sounding_channels(int last_ticks) {
  return recorded(last_ticks).channels;
}

void kit_hold(bool hold) {
  held = hold;
  if (device != 0 && timer_installed)
    SDL_PauseAudioDevice(device, held ? 1 : 0);
}

void kit_set_volume(int percent) {
  // Squared, so that each step sounds about as large as the one before.
  const float share = float(std::clamp(percent, 0, 100)) / 100.0f;
  lock();
  volume = share * share;
  unlock();
}
