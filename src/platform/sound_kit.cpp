// The sound kit: FluidSynth plays the game's music files (Standard MIDI files)
// through a SoundFont. Port 0 ("SoundBlaster") prefers an FM-style OPL3
// SoundFont, port 330h ("MIDI") a General MIDI one. In the window the synth
// renders into an SDL audio device; headless it renders into a level record,
// paced by the virtual clock, whenever a kit call or a test asks.
//
// Everything that touches the synth's voices and the player runs in one place,
// render(): the game's calls only leave an order in the mailbox (under the
// audio device's lock in the window), so the audio thread never races them.
#include <SDL.h>
#include <dirent.h>
#include <fluidsynth.h>
#include <malloc.h>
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

constexpr size_t image_capacity = 10000; // the game's music buffer
constexpr int window_rate = 44100;
constexpr int headless_rate = 22050;
constexpr int chunk_frames = 256;        // rendering step; orders take effect between steps
constexpr double fade_seconds = 0.02;    // a stop fades out this fast instead of clicking
constexpr int catch_up_limit = 1000;     // headless renders at most the last 10 s it missed
constexpr int level_ticks = 1024;        // level record: the last ~10 s, one entry per tick
constexpr double play_gain = 0.45;       // mode 1
constexpr double background_gain = 0.32; // mode 2, the hub's background track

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

fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;
SDL_AudioDeviceID device = 0;
bool audio_started = false; // this kit started SDL's audio subsystem
int sample_rate = headless_rate;
bool headless = true;
bool timer_installed = false;
int told_mode = 0;
bool held = false;   // the player is away: the device stands
float volume = 1.0f; // the player's music volume as an amplitude factor

// Mailbox: the last order of the game (guarded by the device lock in the window).
uint8_t wanted_image[image_capacity];
size_t wanted_length = 0;
int wanted_mode = 0;
unsigned wanted_order = 0;

// Render side.
fluid_player_t* player = nullptr;
unsigned active_order = 0;
bool sounding = false; // voices or effect tails may still be audible
double fade = 1.0;     // output gain: 1 playing, falling during a change, 0 stopped
long quiet_frames = 0; // frames rendered since the music stopped

// Level record, one entry per tick of audio time.
struct Level {
  int64_t tick = -1;
  double energy = 0;
  long samples = 0;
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

// Walks one track's events; 1 when every event is whole and the track ends
// with its end-of-track event, 0 when broken.
int check_track(const uint8_t* p, const uint8_t* end) {
  int running = 0;
  int64_t ticks = 0;
  while (p < end) {
    const int64_t delta = read_number(p, end);
    if (delta < 0 || p >= end)
      return 0;
    ticks += delta;
    if (ticks > 0x0FFFFFFF)
      return 0;
    int status = *p;
    if (status & 0x80) {
      ++p;
    } else if (running == 0) {
      return 0;
    } else {
      status = running;
    }
    if (status < 0xF0) {
      running = status;
      const int data = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (end - p < data)
        return 0;
      for (int i = 0; i < data; ++i)
        if (*p++ & 0x80)
          return 0;
      continue;
    }
    running = 0; // system exclusive and meta events cancel running status
    int type = -1;
    if (status == 0xFF) {
      if (p >= end)
        return 0;
      type = *p++;
      if (type & 0x80)
        return 0;
    } else if (status != 0xF0) {
      return 0;
    }
    const int64_t length = read_number(p, end);
    if (length < 0 || length > end - p)
      return 0;
    if (type == 0x2F)
      return length == 0 ? 1 : 0;
    if (type == 0x51 && (length != 3 || (p[0] | p[1] | p[2]) == 0))
      return 0;
    p += length;
  }
  return 0; // no end-of-track event
}

// The length of the Standard MIDI file at image (format 0 or 1, at most
// image_capacity bytes), or 0 when it is broken.
size_t midi_file_length(const uint8_t* image) {
  const uint8_t* const end = image + image_capacity;
  if (std::memcmp(image, "MThd", 4) != 0 || be32(image + 4) != 6)
    return 0;
  const int format = image[8] << 8 | image[9];
  const int tracks = image[10] << 8 | image[11];
  const int division = image[12] << 8 | image[13];
  if (format > 1 || tracks < 1 || tracks > 64 || (format == 0 && tracks != 1))
    return 0;
  if (division == 0 || division & 0x8000)
    return 0; // SMPTE time is not played
  const uint8_t* p = image + 14;
  for (int found = 0; found < tracks;) {
    if (end - p < 8)
      return 0;
    const int32_t length = be32(p + 4);
    if (length < 0 || length > end - p - 8)
      return 0;
    for (int i = 0; i < 4; ++i)
      if (p[i] < 0x20 || p[i] > 0x7E)
        return 0;
    if (std::memcmp(p, "MTrk", 4) == 0) {
      if (!check_track(p + 8, p + 8 + length))
        return 0;
      ++found;
    }
    p += 8 + length;
  }
  return size_t(p - image);
}

bool file_exists(const std::string& path) {
  return !path.empty() && ::access(path.c_str(), R_OK) == 0;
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
    // Loaded without selecting presets: samples are read when a track's
    // program changes ask for them, so nothing no track uses is resident.
    if (file_exists(path) && fluid_synth_sfload(synth, path.c_str(), 0) != FLUID_FAILED)
      return 1;
    if (chosen != nullptr && path == chosen)
      std::fprintf(stderr, "SoundFont %s nicht lesbar, suche weiter.\n", chosen);
  }
  return 0;
}

void record_level(const float* samples, int frames, int64_t tick) {
  Level& level = levels[tick % level_ticks];
  if (level.tick != tick)
    level = Level{tick, 0, 0};
  for (int i = 0; i < 2 * frames; ++i)
    level.energy += double(samples[i]) * samples[i];
  level.samples += 2 * frames;
  latest_tick = std::max(latest_tick, tick);
}

// Carries out the last order: the old track is gone, the new one starts from its beginning.
void change_track() {
  if (player != nullptr) {
    delete_fluid_player(player);
    player = nullptr;
  }
  fluid_synth_all_sounds_off(synth, -1);
  for (int channel = 0; channel < 16; ++channel)
    fluid_synth_cc(synth, channel, 121, 0);
  active_order = wanted_order;
  fade = 0.0;
  if (wanted_mode == 0 || wanted_length == 0)
    return;
  player = new_fluid_player(synth);
  if (player == nullptr)
    return;
  fluid_player_add_mem(player, wanted_image, wanted_length);
  // One pass at a time, renewed before every step: the file repeats for ever, yet
  // a file FluidSynth refuses ends the player instead of being retried endlessly.
  fluid_player_set_loop(player, 1);
  fluid_synth_set_gain(synth, float(wanted_mode == 2 ? background_gain : play_gain));
  fluid_player_play(player);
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
    if (player != nullptr)
      fluid_player_set_loop(player, 1);
    if (sounding) {
      fluid_synth_write_float(synth, n, out, 0, 2, out, 1, 2);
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
    }
    if (player == nullptr && sounding) {
      quiet_frames += n;
      if (quiet_frames > 2 * sample_rate)
        sounding = false;
    }
    const int64_t at = tick >= 0 ? tick : window_frames * 100 / sample_rate;
    record_level(out, n, at);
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
  player = nullptr;
  wanted_length = 0;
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
  fluid_settings_setint(settings, "synth.polyphony", 64);    // plenty for the tracks, less memory
  fluid_settings_setint(settings, "synth.chorus.active", 0); // the tracks use reverb only
  fluid_settings_setint(settings, "player.reset-synth", 0);  // a loop keeps its tails: no click
  fluid_settings_setstr(settings, "player.timing-source", "sample");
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
  const size_t length = mode != 0 && image != nullptr ? midi_file_length(image) : 0;
  lock();
  if (length > 0)
    std::memcpy(wanted_image, image, length);
  wanted_length = length;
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
  if (player != nullptr)
    delete_fluid_player(player);
  player = nullptr;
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
  catch_up();
  lock();
  last_ticks = std::clamp(last_ticks, 1, level_ticks);
  const int64_t last = headless ? int64_t(clock_ticks()) - 1 : latest_tick;
  double energy = 0;
  long samples = 0;
  for (int64_t tick = last - last_ticks + 1; tick <= last; ++tick) {
    if (tick < 0)
      continue;
    const Level& level = levels[tick % level_ticks];
    if (level.tick != tick)
      continue;
    energy += level.energy;
    samples += level.samples;
  }
  unlock();
  return samples > 0 ? std::sqrt(energy / double(samples)) : 0.0;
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
