// The presentation layer: data files and text helpers (and, as they come,
// pages, fonts, pictures, palette, input, labels and music).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cp437.h"

// --- texts: the game's literals are UTF-8 in the source, code page 437 at run time ---
template <size_t N> struct Utf8_text {
  char bytes[N]{};
  consteval Utf8_text(const char (&text)[N]) {
    for (size_t i = 0; i < N; ++i)
      bytes[i] = text[i];
  }
};

template <size_t N> struct Dos_text { char bytes[N]{}; };

template <Utf8_text S> consteval auto convert_to_dos() {
  Dos_text<sizeof S.bytes> out{};
  size_t pos = 0, n = 0;
  while (S.bytes[pos] != 0) {
    const int b = cp437_from_unicode(decode_utf8(S.bytes, &pos));
    if (b < 0)
      throw "character missing in code page 437";
    out.bytes[n++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8_text S> inline constexpr auto dos_text_storage = convert_to_dos<S>();

// "für"_dos is the code page 437 text f, 0x81, r.
template <Utf8_text S> consteval const char* operator""_dos() {
  return dos_text_storage<S>.bytes;
}

// --- files (the file calls themselves are the platform's: open_file, close_file, ...) ---
constexpr size_t max_file_size = 3000000;
int open_data_file(const char* name);   // data_path + name for reading; the reader starts afresh
int open_game_file(const char* name);   // save_path + name, else data_path + name
int create_game_file(const char* name); // save_path + name, in place when closed complete
// The same in the folder prefix (a game path or a host folder ending in '/').
int open_file_in(const char* prefix, const char* name);
int create_file_in(const char* prefix, const char* name);
int load_file(const char* name, uint8_t* buffer, size_t capacity); // 1 read, 0 missing or too large
int read_field(int handle, char* buffer, size_t capacity = 80);
int read_number(int handle, int32_t* value);
int last_field_cut(); // 1 when the field read last was longer than its buffer (the rest skipped)
// 1 when nothing but line ends follows the fields read so far: no further
// field and no 0 byte in the file.
int reader_at_end();
int write_text(int handle, const char* text);
int write_field(int handle, const char* text); // the text with field breaks replaced, then ','

// --- text helpers (text_to_int and copy_text are the state's: state/state.h) ---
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
extern int sound_enabled; // 1 with a sound card whose title music loaded
extern int sound_port;    // 0 SoundBlaster, 0x330 MIDI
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

// --- pages and primitives ---
struct Font;
// A drawing page: 640 x 480 palette indices and its own palette.
struct Page {
  int32_t colour = 0;          // drawing colour
  int32_t back_colour = 0;     // box colour of opaque text
  const Font* font = nullptr;  // current font
  int32_t text_background = 0; // 1 = text on a box of back_colour
  uint8_t* palette = nullptr;  // 256 triples, 6-bit
  uint8_t* pixels = nullptr;   // 480 rows of 640 bytes
};
extern Page page1, page2;
extern Page* draw_page;  // where drawing goes
extern Page* shown_page; // on the monitor; nullptr while a screen draws invisibly

struct Scroll_area {
  int32_t x1, y1, x2, y2, step;
};
extern Scroll_area scroll_table[11];

int vesa_init();
void set_graphics_mode();
void set_text_mode();
void set_up_pages(); // both pages onto the buffers reserved at start-up
void select_page(int n);
void show_page(int mode);
void set_colour(int colour, int back_colour);
void set_text_background(int flag);
void put_pixel(int x, int y);
void draw_line(int x1, int y1, int x2, int y2);
void draw_rect(int x1, int y1, int x2, int y2);
void fill_rect(int x1, int y1, int x2, int y2);
void clear_page(int colour);
void draw_picture(int x, int y, int slot);
void draw_picture_opaque(int x, int y, int slot);
void save_area(int x, int y, int w, int h);
void restore_area();
void set_scroll_area(int index, int x1, int y1, int x2, int y2, int step);
void scroll_area(int index);
void update_screen(const uint8_t* pixels, int x, int y, int w, int h);
void copy_to_video(const uint8_t* pixels, int x, int y, int w, int h);

// --- fonts ---
struct Font {
  int32_t first_code;    // code of glyph 0
  int32_t height;        // rows of every glyph
  int32_t fixed_advance; // pen advance without an advance table
  int32_t baseline;      // glyph rows above the text position
  const uint8_t*
      bitmap; // the glyph strip: height rows of row_bytes bytes (16-bit LE words, MSB leftmost)
  int32_t row_bytes;
  const uint32_t* glyphs;   // per glyph: first strip column << 16 | width
  const uint16_t* advances; // per glyph, or nullptr
  const int16_t* x_offsets; // per glyph, or nullptr
  int32_t glyph_count;
};
extern const Font fonts[3];
void select_font(int n);
int text_width(const char* text);
void draw_text(int x, int y, const char* text);

// --- pictures ---
struct Picture_slot {
  uint8_t* data = nullptr; // pixels (then, for slots 1..11, the 6-bit palette); nullptr = free
  int32_t x_offset = 0;
  int32_t y_offset = 0;
  int32_t width = 0;
  int32_t height = 0;
};
extern Picture_slot picture_table[12];
extern int picture_count; // the slot the next load_picture fills
int show_pcx(const char* name);
int load_pcx_page(const char* name);
int load_picture(const char* name);
void free_picture(int slot);
void free_pictures();
int load_button_set(const char* bank);
// Decodes n pixels of PCX pixel data (run-length when encoded); returns the
// bytes of data used, or -1 when the data ends first.
long decode_pcx_pixels(const uint8_t* data, size_t size, int encoded, uint8_t* out, size_t n);
// The loaders on a whole PCX file already in memory: target 0 as load_pcx_page,
// 1 as show_pcx, 2 as load_picture (the file must not lie in the free part of
// picture memory). 1 loaded, 0 refused.
int load_pcx_bytes(const uint8_t* file, size_t size, int target);
void reset_pictures(); // picture memory empty, every slot free

// --- palette ---
void set_interface_colours(uint8_t* palette);
void set_palette(const uint8_t* entries, int first, int count);
void fade_out(int waits, int first, int count);
void fade_in(int waits, int first, int count, const uint8_t* palette);
void set_all_colours(int level);
void flash_screen();
void wait_retrace();

// --- mouse, keyboard, cursor ---
extern int mouse_x, mouse_y; // screen pixels, written by the callback
extern int mouse_buttons;    // bit 0 left, bit 1 right
extern int click_x, click_y; // the last accepted click; 0, 0 after a right click
extern uint16_t last_key;    // key taken by the latest poll_input, 0 for none
constexpr int cursor_width = 10, cursor_height = 16; // the cursor image, hot spot top left
extern int cursor_x, cursor_y, previous_cursor_x, previous_cursor_y;
void mouse_callback(int buttons, int x, int y);
void poll_input(int force);
void erase_cursor();
int wait_click();
int wait_any_click();
// Until every button is up: a box opened by a click waits here before it waits for the
// next click, or the opening click (held about a tenth of a second) would close it.
void wait_button_up();
// A box opened by a click stays until the next click: the opening click is let go first,
// and the closing one before the screen below sees the buttons again.
void wait_closing_click();
void clear_click();
void take_click_position();
int current_mouse_buttons();
int delay_ticks(int ticks);
uint16_t read_key();
void flush_keys();
void reset_input();

// --- labels and frames ---
void draw_text_colour(const char* text, int x, int y, int colour);
void draw_text_shadow(const char* text, int x, int y, int shadow, int colour);
void draw_text_right(const char* text, int x_right, int y, int colour);
void draw_text_right_shadow(const char* text, int x_right, int y, int shadow, int colour);
void draw_text_centred(const char* text, int y, int colour, int x_centre);
void draw_text_centred_shadow(const char* text, int y, int shadow, int colour, int x_centre);
void draw_text_centred_outline(const char* text, int y, int outline, int colour, int x_centre);
void draw_number_right(const char* number, int x_right, int y, int shadow, int colour);
void draw_bevel(int x1, int y1, int x2, int y2, int colour_a, int colour_b);
// value with a point before every group of three digits: 1234567 -> "1.234.567"
void format_thousands(int32_t value, char* out, size_t capacity);

// --- zones and buttons: how a screen answers clicks ---
// A hot zone with exclusive bounds, written as the screens give them:
// "50 < x < 93 and 228 < y < 350" is {50, 228, 93, 350}, the pixels x 51..92,
// y 229..349. A screen's button picture stands at (left, top) and covers
// right - left by bottom - top pixels.
struct Zone {
  int left, top, right, bottom;
};
constexpr int zone_contains(const Zone& z, int x, int y) {
  return z.left < x && x < z.right && z.top < y && y < z.bottom ? 1 : 0;
}
// The index of the first zone of the table that holds the point, or -1.
template <size_t N> constexpr int zone_at(const Zone (&zones)[N], int x, int y) {
  for (size_t i = 0; i < N; ++i)
    if (zone_contains(zones[i], x, y))
      return static_cast<int>(i);
  return -1;
}
// A rectangle named by two corners, both included, as fill_rect takes it.
struct Box {
  int x1, y1, x2, y2;
};
// A point whose colour a screen takes from its picture.
struct Probe {
  int x, y;
};
int colour_at(const Probe& p); // the draw page's pixel there
// The pressed look of a button: the area of its zone is saved, the pressed
// picture of slot drawn there, held for ticks, and the area restored.
void press_button(const Zone& zone, int slot, int ticks);
