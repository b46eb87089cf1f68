// The presentation layer: data files and text helpers (and, as they come,
// pages, fonts, pictures, palette, input, labels and music).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cp437.h"

// --- texts: the game's literals are UTF-8 in the source, code page 437 at run time ---
template <size_t N>
struct Utf8_text {
  char bytes[N]{};
  consteval Utf8_text(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <size_t N>
struct Dos_text {
  char bytes[N]{};
};

template <Utf8_text S>
consteval auto convert_to_dos() {
  Dos_text<sizeof S.bytes> out{};
  size_t pos = 0, n = 0;
  while (S.bytes[pos] != 0) {
    const int b = cp437_from_unicode(decode_utf8(S.bytes, &pos));
    if (b < 0) throw "character missing in code page 437";
    out.bytes[n++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8_text S>
inline constexpr auto dos_text_storage = convert_to_dos<S>();

// "für"_dos is the code page 437 text f, 0x81, r.
template <Utf8_text S>
consteval const char* operator""_dos() {
  return dos_text_storage<S>.bytes;
}

// --- files ---
constexpr size_t max_file_size = 3000000;
// Host path of a game path (prefix + name): "DATA\" becomes the data
// directory, '\' becomes '/', and a missing name is matched without regard
// to case. Returns 0 when the result would not fit.
int host_path(const char* prefix, const char* name, char* out, size_t capacity);
int open_data_file(const char* name);
int open_game_file(const char* name);
int create_game_file(const char* name);       // written to a temporary file ...
int create_host_file(const char* path);       // (the same for a host path)
int close_file(int handle);                   // ... which closing puts in place; 1 ok, 0 failed
int load_file(const char* name, uint8_t* buffer, size_t capacity); // 1 read, 0 missing or too large
int read_field(int handle, char* buffer, size_t capacity = 80);
int read_number(int handle, int32_t* value);
int write_text(int handle, const char* text);
int write_field(int handle, const char* text); // the text with field breaks replaced, then ','

// --- text helpers ---
int32_t text_to_int(const char* text);
int text_equal(const char* a, const char* b);
int text_prefix_equal(const char* a, const char* b, int n);
int text_after(const char* a, const char* b);
int sort_texts(const char** list);
const char* upper_case(const char* text);
extern int32_t random_seed;
int32_t random(int32_t n);
void reset_field_reader();
void reset_text_helpers(); // seed and field reader back to their start

// --- music ---
constexpr size_t music_buffer_size = 10000;
extern int sound_enabled;   // 1 with a sound card whose title music loaded
extern int sound_port;      // 0 SoundBlaster, 0x330 MIDI
extern uint8_t music_buffer[music_buffer_size];
extern int current_track;   // track in the buffer, -1 none
extern int music_playing;   // 1 while the kit plays the buffer
extern int title_music_off; // F1
extern int music_off;       // F2
extern const char* const track_files[28];
void play_track(int n);
void toggle_title_music();
void toggle_music();
void start_title_music(); // start-up: TITEL.DAT, the kit and its timer
void stop_sound_kit();    // shutdown
void reset_music();

// --- mouse, keyboard ---
extern volatile int mouse_x, mouse_y; // screen pixels, written by the callback
extern volatile int mouse_buttons;    // bit 0 left, bit 1 right
void mouse_callback(int buttons, int x, int y);

// --- palette ---
void wait_retrace();
void set_all_colours(int level);
