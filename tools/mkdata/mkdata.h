// The data builder: writes the game's whole data directory from code and the
// source texts beside it, the same bytes on every run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The catalogues and the music are made from source texts first (source is
// the folder of catalogues/ and music/, ending in '/'), so that a fault in a
// text stops the builder before it writes anything. Each writer puts its
// files into dir (which ends in '/'). 1 done, 0 failed (said why on stderr).
int load_catalogues(const std::string& source);
int load_music(const std::string& source);
int load_scenes(const std::string& source); // scenes/: the scene painter's pictures
int write_catalogues(const std::string& dir);
int write_pictures(const std::string& dir);
int write_music(const std::string& dir);
// Every picture of the data directory small and named on one PNG sheet, or
// those whose names begin with one of the prefixes at their own size.
int write_contact_sheet(const std::string& data_dir, const std::string& png_path,
                        const std::vector<std::string>& prefixes = {});

// The film posters the catalogues name (file names such as "PADVA.PCX"): two
// per rental catalogue, shared by its films, and "ABC.PCX" for the current
// releases. Each is shown at 320 x 200 on the cinema screen of the hall view
// and fades in over palette entries 128..255, so it uses only those.
std::vector<std::string> referenced_pictures();

// --- source texts ---
// UTF-8 text files (README.md describes them): blank lines and lines starting
// with '#' do not count; a line "[name]" begins a block, and the lines before
// the first one form a block without name. Every other line is an entry, or
// a setting "key: value".
struct Text_line {
  int number;       // counted from 1
  std::string text; // without the blanks around it
};
struct Text_block {
  std::string name;
  int number = 0; // the line of "[name]"
  std::vector<Text_line> lines;
};
struct Source_text {
  std::string path;
  std::vector<Text_block> blocks;
};
// 1 read; 0 when the file is missing or a line is not whole UTF-8, holds a
// letter code page 437 lacks or is a broken "[name]" (said on stderr).
int read_source_text(const std::string& path, Source_text* text);
// Says "mkdata: PATH:LINE: what" on stderr (no line when line is 0); returns 0.
int text_fault(const std::string& path, int line, const std::string& what);
// The parts of a line before and after its first separator (a setting
// "key: value", an entry "name | number"), without the blanks around them;
// false without the separator or with nothing before it.
bool split_line(const std::string& line, char separator, std::string* left, std::string* right);
std::vector<std::string> words(const std::string& text); // split at blanks
// A decimal number within low..high and nothing else.
bool parse_number(const std::string& text, int low, int high, int* value);

// --- pictures ---
// Picture kinds and the palette entries each may use: interface pictures
// (backgrounds, buttons, panels, pop-ups) 0..127 of the shared interface
// palette; location, set, film and hall pictures 128..255 with colours of
// their own; costume pictures 192..255.
//
// The shared interface palette: 0..9 the interface colours, then ramps, each
// from dark to light. Entry k of a ramp is its first entry + k.
constexpr int grey_ramp = 10, grey_steps = 12;
constexpr int wood_ramp = 22, wood_steps = 18;
constexpr int brass_ramp = 40, brass_steps = 14;
constexpr int red_ramp = 54, red_steps = 16;
constexpr int sky_ramp = 70, sky_steps = 14;
constexpr int steel_ramp = 84, steel_steps = 12;
constexpr int skin_ramp = 96, skin_steps = 10;
constexpr int green_ramp = 106, green_steps = 12;
constexpr int orange = 118, amber = 119, violet_dark = 120, violet = 121, teal = 122,
              teal_light = 123, cream = 124, warm_white = 125, pink = 126, pale_yellow = 127;
constexpr int interface_entries = 128;
// The 768-byte interface palette (6-bit values; entries 128..255 black).
const uint8_t* interface_palette();
// The colour a 6-bit palette entry shows, as 8-bit red, green, blue.
void shown_colour(const uint8_t* palette, int entry, uint8_t* rgb);

// PCX as the game reads it: version 5, run-length encoded, 8 bits, one
// plane, bytes per line = width, then 0x0C and the palette (6-bit values
// written times 4). stride is the distance between rows of pixels.
std::vector<uint8_t> encode_pcx(const uint8_t* pixels, int width, int height, int stride,
                                const uint8_t* palette);
int write_pcx(const std::string& path, const uint8_t* pixels, int width, int height, int stride,
              const uint8_t* palette); // 1 written, 0 failed

// Palette reduction, dithered, of an 8-bit RGBA image (straight alpha); a
// pixel with alpha below 128 becomes 0 (transparent). remap_to_entries uses
// only the listed entries of a fixed palette; quantise_to_range chooses count
// colours of its own and writes them into entries first..first+count-1.
int remap_to_entries(const uint8_t* rgba, int width, int height, const uint8_t* palette,
                     const uint8_t* entries, int entry_count, uint8_t* out);
int quantise_to_range(const uint8_t* rgba, int width, int height, int first, int count,
                      uint8_t* palette, uint8_t* out);

// Making a picture: vector art on a cairo canvas, reduced to palette indices
// in the work page, then captions and frames drawn there with the game's own
// fonts and primitives (draw_page is the work page, nothing is shown), then
// written from its top-left corner.
typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;
typedef struct _cairo_surface cairo_surface_t;
cairo_t* begin_art(int width, int height); // a transparent canvas
// Dithered onto the interface palette (entries 1..4 and 9..127; transparent
// pixels become 0); ends the canvas.
void art_to_interface(cairo_t* cr);
// Own colours in first..first+count-1 (the rest of the palette is the
// interface palette); ends the canvas.
void art_to_range(cairo_t* cr, int first, int count);
int save_picture(const std::string& dir, const char* name, int width, int height);
// The colour of an interface palette entry as cairo source or gradient stop.
void set_entry(cairo_t* cr, int entry, double alpha = 1.0);
void add_entry_stop(cairo_pattern_t* pattern, double offset, int entry, double alpha = 1.0);
struct Stop {
  double offset;
  int entry;
  double alpha = 1.0;
};
cairo_pattern_t* linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<Stop> stops);
cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::initializer_list<Stop> stops);
// A text in one of the game's fonts as an A8 mask, each pixel doubled
// `doublings` times with edge smoothing (Scale2x); *baseline gets the row of
// the baseline in the mask.
cairo_surface_t* text_mask(int font, const char* text, int doublings, int* baseline);
// Large lettering from a game font: centred on x_centre with its baseline at
// y, filled with fill (used up), a dark outline of outline_width pixels and a
// shadow offset down-right by shadow pixels (0: none).
void big_text(cairo_t* cr, int font, const char* text, int doublings, double x_centre, double y,
              cairo_pattern_t* fill, int outline_entry, int outline_width, int shadow);

// Drawing helpers shared by the pictures (one hand for the whole game), in
// entries of the interface palette; scene_kit.h adds the scene kit, in
// colours of their own, and scene_kit.cpp holds both.
double noise(int x, int y, int seed); // 0..1, the same for the same arguments
// Fills the pixels x1..x2 x y1..y2 (corners included, as the game names
// rectangles) with an entry.
void box(cairo_t* cr, double x1, double y1, double x2, double y2, int entry, double alpha = 1.0);
struct Point {
  double x, y;
};
void polygon(cairo_t* cr, std::initializer_list<Point> points); // a closed path
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// A linear gradient through the ramp entries first+from .. first+to.
cairo_pattern_t* ramp_gradient(double x0, double y0, double x1, double y1, int first, int from,
                               int to);
// Fills the current path with pattern (or entry when pattern is null), then
// strokes it with a dark outline; the path and the pattern are used up.
void fill_outlined(cairo_t* cr, cairo_pattern_t* pattern, int entry, int outline_entry,
                   double outline_width);
// Fills the current path, or with paint the whole clip, with the pattern (used up).
void fill_with(cairo_t* cr, cairo_pattern_t* pattern);
void paint_with(cairo_t* cr, cairo_pattern_t* pattern);
void fill_rect_with(cairo_t* cr, double x, double y, double w, double h, cairo_pattern_t* pattern);
// A bevel of width pixels inside the rectangle: light top and left, dark
// bottom and right (swap the entries for a sunken one).
void bevel(cairo_t* cr, double x, double y, double w, double h, double width, int light_entry,
           int dark_entry);
// Wooden boards (horizontal grain), light from the upper left.
void wood_panel(cairo_t* cr, double x, double y, double w, double h, int seed);
// A stage curtain of vertical folds over the rectangle.
void curtain(cairo_t* cr, double x, double y, double w, double h, double fold_width);
// Marquee bulbs along a line, every spacing pixels.
void bulbs(cairo_t* cr, double x0, double y0, double x1, double y1, double spacing, double radius);
// Stars scattered over the rectangle, brighter ones rarer.
void stars(cairo_t* cr, double x, double y, double w, double h, int count, int seed);

// Parts several screens share. The status line of the hub, the town map and
// the agent: wood with the four black boxes of core/hub_layout.h, and after
// the reduction their captions.
void status_header(cairo_t* cr);
void status_captions();
// A push button w x h at x, y on a black rim: a face of the ramp with a
// bevel and a sheen, or pressed in.
void button_face(cairo_t* cr, double x, double y, double w, double h, int ramp, bool pressed);
// A brass button with an arrow pointing up or down; the scroll buttons of
// the agent and the rental are arrow_w x arrow_h, their pressed looks
// pictures of their own.
void arrow_button(cairo_t* cr, double x, double y, double w, double h, bool up, bool pressed);
constexpr int arrow_w = 22, arrow_h = 24;
int write_pressed_arrow(const std::string& dir, const char* name, bool up);
// A person seen from the chest up, the head of radius s centred on x, y: a
// suit of a ramp, a tie and hair of entries, and what the face wears.
struct Bust {
  int suit, tie, hair;
  bool bald = false, glasses = false, moustache = false, cigar = false;
};
void bust(cairo_t* cr, double x, double y, double s, const Bust& b);

// Controls shared by the screens' pictures (picture_controls.cpp). A push
// button over the pixels x..x+w-1, y..y+h-1: a face in the ramp first..first+
// steps-1 with a dark outline, raised (light top and left) or pressed (dark top
// and left, the face a step darker).
void push_button(cairo_t* cr, int x, int y, int w, int h, int first, int steps, bool pressed);
// A cell sunk into its surroundings: the pixels x1..x2, y1..y2 in one entry,
// framed outside by a dark line above and left and a light one below and right.
void sunken_cell(cairo_t* cr, int x1, int y1, int x2, int y2, int entry);
// A sheet x1..x2, y1..y2 (corners included) in one entry, framed outside by a
// black line, a brass rim of `rim` pixels lit from the upper left and a black outline.
void brass_frame(cairo_t* cr, int x1, int y1, int x2, int y2, int rim, int sheet);
// Symbols on buttons, centred on cx, cy, size pixels across, with a dark outline.
enum Button_symbol { symbol_up, symbol_down, symbol_plus, symbol_minus, symbol_cross, symbol_tick };
void button_symbol(cairo_t* cr, Button_symbol symbol, double cx, double cy, double size, int entry);

// The pictures of each screen.
int write_intro_pictures(const std::string& dir);    // LOGO, VIDEO, KORVANPC
int write_new_game_pictures(const std::string& dir); // NAME01 and its three buttons
int write_hub_picture(const std::string& dir);       // CENTER01
int write_end_picture(const std::string& dir);       // ENDE
int write_posters(const std::string& dir);           // the film posters of referenced_pictures()
int write_scenes(const std::string& dir); // locations, sets, costumes and hall pictures of scenes/
bool painted_scene(const std::string& name);    // a picture scenes/ describes (posters among them)
int write_town_picture(const std::string& dir); // TOWN
int write_bank_picture(const std::string& dir); // BANK01
int write_agent_pictures(const std::string& dir);         // AGENT01, the AGENT.ABK set, AGPOPUP1..3
int write_rental_pictures(const std::string& dir);        // VERLEIH2 and the VERLEIH.ABK set
int write_hall_view_picture(const std::string& dir);      // SAAL01
int write_desk_pictures(const std::string& dir);          // the set KASSE.ABK
int write_statistics_pictures(const std::string& dir);    // TAG_STAT, FLM_STAT
int write_charts_picture(const std::string& dir);         // CHARTS
int write_archive_pictures(const std::string& dir);       // ARCHIV01 and the set ARCHIV.ABK
int write_studio_pictures(const std::string& dir);        // STUDIMEN, STUDIO.ABK, STPOPUP1, 2 and 4
int write_composer_picture(const std::string& dir);       // STPOPUP3
int write_viewer_picture(const std::string& dir);         // KULISMEN
int write_script_offer_pictures(const std::string& dir);  // DREHBUCH and DBA.ABK
int write_costume_pictures(const std::string& dir);       // REQUIME2 and REQBUT2
int write_effects_pictures(const std::string& dir);       // FX01 and the set EFX.ABK
int write_office_pictures(const std::string& dir);        // OFFICE1, OFFICE2 and the set BURO.ABK
int write_incident_pictures(const std::string& dir);      // HURRICAN, KRANK, STREIK1
int write_cost_statement_picture(const std::string& dir); // CHART00
int write_festival_pictures(const std::string& dir);      // FILMFEST, OSCARVER
int write_history_picture(const std::string& dir);        // HISTORY
// Controls on the work page, in interface entries: raised edges round the box x1..x2,
// y1..y2 (a black rim, inside it light lines at the top and left, dark ones at the bottom
// and right), and a button, a face of one entry within such edges.
void raised_edges(int x1, int y1, int x2, int y2, int light, int dark);
void raised_button(int x1, int y1, int x2, int y2, int face, int light, int dark);
// On the canvas: a frame of width pixels in an entry round the rectangle, a dark line outside.
void frame_round(cairo_t* cr, double x, double y, double w, double h, int entry, double width);
// Pixel art on the work page, a string per row: '#' ink, 'o' light, '+' mid, '.' left alone.
void pixel_art(int x, int y, std::initializer_list<const char*> rows, int dark, int light, int mid);
