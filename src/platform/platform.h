// The machine the game runs on: clock, monitor, colour table, mouse driver,
// keyboard, console, memory and sound kit. Two backends stand behind it: an
// SDL2 window and a headless one driven by a script with a virtual clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int screen_width = 640;
constexpr int screen_height = 480;
constexpr int colour_entries = 256;
constexpr size_t palette_bytes = 3 * colour_entries; // red, green, blue of every entry, 6-bit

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
extern uint8_t colour_table[palette_bytes];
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
constexpr int scan_code(uint16_t key) {
  return key >> 8;
}
constexpr int char_backspace = key_backspace & 0xFF; // the character bytes the screens read
constexpr int char_enter = key_enter & 0xFF;
int key_waiting();
uint16_t take_key();
void push_key(uint16_t code); // the backends' input side

// --- files: DOS names ("\" separators, any case) on the host's file system ---
constexpr size_t max_dos_path = 255; // prefix and name together
// The host path of prefix + name: "DATA\" becomes the data directory, '\'
// becomes '/', and a name missing exactly is matched without regard to case.
// 1, or 0 when the result would not fit.
int host_path(const char* prefix, const char* name, char* out, size_t capacity);
// For reading, a regular file only (a FIFO, a device or a directory is refused
// without blocking); a handle, or -1.
int open_file(const char* path);
// Up to capacity bytes (fewer only at the end of the file); -1 on a read error.
long read_bytes(int handle, uint8_t* buffer, size_t capacity);
// The rest of the file; -1 on a read error or when it holds more than capacity.
long read_whole(int handle, uint8_t* buffer, size_t capacity);
// Every write goes through a temporary of a unique name beside path, created
// exclusively and never through a symbolic link; close_file renames it over
// path only when every write succeeded and reached the disk, and only when
// path is a regular file or absent (anything else is refused with a message
// on stderr and left as it is). Temporaries that killed writes of path left
// behind are removed here. A handle, or -1.
int create_file(const char* path);
long write_bytes(int handle, const char* bytes, size_t count); // bytes written
int close_file(int handle);    // 1 closed, 0 failed (a created file then leaves the old one)
void discard_file(int handle); // a created file is dropped: path keeps what it held
void close_pending_files();    // created files not yet closed are dropped
// A whole file through create_file: path holds the old bytes or the new ones,
// never a part. 1 written.
int write_file_atomically(const char* path, const void* bytes, size_t size);
// 1 when a new file can be made beside path (a temporary is created
// exclusively and removed again); path itself is not touched.
int folder_accepts_files(const char* path);
// Leaves an empty file at path unless something is there already; 1 when
// something is there afterwards.
int create_marker_file(const char* path);
// 1 when the host folder dir is the data directory or lies inside it.
int inside_data_directory(const char* dir);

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
// A typed path with a leading "~" (alone, or before '/' or '\') standing for
// the home directory, into out; 0 when the result does not fit.
int expand_home(const char* typed, char* out, size_t capacity);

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
// Test hook: the MIDI channels a voice played on in the last n ticks, bit 0 for channel 1
// (bit 9: the drum channel, 10); rendered up to now first, as above.
int kit_sounding_channels(int last_ticks);

// --- what a headless script does at the game's own waiting points (nothing in the window) ---
// The hub waits for input: a script's `load FILE` is due. 1 with the host path, else 0.
int take_script_load(char* path, size_t capacity);
// The game could not carry out the script's current command: its line and what, exit 3.
[[noreturn]] void script_failed(const char* what);
// The game waits for a click: a standing `on-picture` rule for the picture last loaded
// answers it with its click.
void waiting_for_click();

// --- a program playing in a script's place (headless, without --script) ---
// Called after every advance of the virtual clock, where a script's commands run,
// so what the player does replays as a script to the same game.
void set_headless_player(void (*player)());
// The player's hand: the mouse as the host reports it (buttons, screen pixels);
// the keys go through push_key.
void player_mouse(int buttons, int pixel_x, int pixel_y);
// The last full-screen picture loaded onto a page, and how many have been loaded.
const char* last_picture_name();
long picture_load_count();

// --- hooks the game registers ---
void set_quit_handler(void (*handler)());           // runs before a quit ends the program
void set_dump_handler(int (*handler)(const char*)); // writes the game state to a host path
void note_picture_loaded(const char* name);         // a full-screen picture reached a page

// Ends the program as closing the window does: the quit handler, then exit.
[[noreturn]] void end_program(int status);
