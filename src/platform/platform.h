// The machine the game runs on: clock, monitor, colour table, mouse driver,
// keyboard, console, memory and sound kit. Two backends stand behind it: an
// SDL2 window and a headless one driven by a script with a virtual clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int screen_width = 640;
constexpr int screen_height = 480;

// --- host options (the game itself has no command line) ---
struct Host_options {
  bool headless = false;
  const char* script = nullptr;   // headless input script
  const char* data_dir = nullptr; // --data DIR
  int sound_answer = -1;          // --sound: -1 ask, 0 none, 1 SoundBlaster, 2 MIDI
  int scale = 0;                  // 0 = largest whole factor that fits
  bool fullscreen = false;
  bool smooth = false; // fill the window keeping the aspect, filtered, instead of whole factors
  bool help = false;   // --help: print the options and end
};

// Parses argv; returns 0 on success, or prints usage and returns 2.
int parse_host_options(int argc, char** argv, Host_options* options);
void print_host_usage(FILE* out);
// 1 when the data directory the options lead to holds the game's data; else
// prints which directory is missing or empty and how to build it, and returns 0.
int data_directory_ready(const Host_options& options);
// Starts the chosen backend; returns 1, or 0 with a message on stderr.
int platform_open(const Host_options& options);
void platform_close();
bool platform_headless();
// Directory the data directory "DATA\" maps to (ends without '/').
const char* platform_data_dir();

// --- clock ---
int32_t clock_ticks();        // hundredths of a second since start
void idle();                  // called in every waiting loop
void wait_vertical_retrace(); // waits for the next 70 Hz beat

// --- monitor: video memory and the colour table (6-bit DAC) ---
extern uint8_t video_memory[screen_width * screen_height];
extern uint8_t colour_table[768];
void monitor_graphics_mode(); // the window appears
void monitor_text_mode();     // the window closes

// --- mouse driver (positions in driver units: x times 8) ---
using Mouse_callback = void (*)(int buttons, int x, int y);
int mouse_reset(); // 1 driver present; removes the callback
void mouse_install_callback(Mouse_callback callback);
void mouse_set_ranges(int x_min, int x_max, int y_min, int y_max);
void mouse_set_position(int x, int y);
void mouse_set_ratio(int horizontal, int vertical);

// --- keyboard: 16-bit codes, scan code high byte, character low byte ---
constexpr uint16_t key_f1 = 0x3B00;
constexpr uint16_t key_f2 = 0x3C00;
constexpr uint16_t key_backspace = 0x0E08;
constexpr uint16_t key_enter = 0x1C0D;
constexpr uint16_t key_escape = 0x011B;
constexpr uint16_t key_space = 0x3920;
int key_waiting();
uint16_t take_key();
void push_key(uint16_t code); // the backends' input side

// --- console ---
void console_write(const char* text);
// 1 a number was read into *value, 0 the line was not a number (discarded),
// -1 end of input (reported again on every later call, never re-read).
int console_read_number(int32_t* value);
void console_set_input(FILE* input); // test hook: where replies come from

// --- the host's files ---
// The folder for the player's own files ($XDG_DATA_HOME/filmfabrik, else
// ~/.local/share/filmfabrik), created when needed; ends in '/'. nullptr when
// it cannot be created.
const char* default_save_directory();
// Writes a whole file through a temporary beside it (created exclusively,
// flushed to the disk, renamed over path): path holds the old bytes or the new
// ones, never a part. 1 written.
int write_file_atomically(const char* path, const void* bytes, size_t size);

// --- memory ---
void* reserve_memory(size_t bytes); // nullptr when refused
void release_block(void* block);
void fail_reservation(int n);              // test hook: the n-th request from now fails (0 = none)
void fail_reservations(uint64_t requests); // test hook: bit k set, the (k+1)-th request fails

// --- sound kit ---
int kit_initialise(uint8_t* image, int irq, int port);
void kit_install_timer(int divisor);
void kit_play(uint8_t* image, int mode);
void kit_restore_timer();
void kit_shut_down();
int kit_mode(); // what the kit was last told: 0 stopped, 1 or 2 playing
// Test hook: loudness (RMS, full scale 1.0) of the music rendered in the last n ticks;
// headless, the kit first renders up to the virtual clock's now.
double kit_rendered_level(int last_ticks);

// --- hooks the game registers ---
void set_quit_handler(void (*handler)());           // runs before a quit ends the program
void set_dump_handler(int (*handler)(const char*)); // writes the game state to a host path
void note_picture_loaded(const char* name);         // a full-screen picture reached a page

// Ends the program as closing the window does: the quit handler, then exit.
[[noreturn]] void end_program(int status);
