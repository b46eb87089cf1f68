// The new-game screen: NAME01.PCX and the difficulty buttons EASY, NORMAL,
// HEAVY, each the size of its zone (core/new_game_layout.h).
//
// The screen reads three colours from the picture once the buttons are
// drawn: the entry field's, and the two colours of its one-pixel selection
// frame at the lower right corner of the normal button (the frame's top and
// left edges) and the upper left corner of the easy one (its bottom and
// right). Those corners of every button and the socket under them hold two
// strong colours, pale yellow and amber; the frame lies on the outer pixel
// of the buttons' two-pixel black rim, between the rim and the wooden board,
// so it stands out as a bright ring.
#include <cairo.h>

#include <cmath>

#include "core/new_game_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

constexpr int field_colour = wood_ramp + 11;
constexpr int frame_top_left = pale_yellow; // at frame_colour_a_probe
constexpr int frame_bottom_right = amber;   // at frame_colour_b_probe
constexpr int button_w = new_game_zones[0].right - new_game_zones[0].left;
constexpr int button_h = level_bottom - level_top;

// The colour of a button's corner pixel (x, y) of w x h: the upper left
// corner carries the frame's bottom-and-right colour, the three others its
// top-and-left colour.
int corner_colour(int x, int y) {
  return x == 0 && y == 0 ? frame_bottom_right : frame_top_left;
}

struct Button_look {
  const char* file;
  const char* label;
  int ramp;
  int stars;
};
const Button_look buttons[3] = {
    {"EASY.PCX", "LEICHT", green_ramp, 1},
    {"NORMAL.PCX", "NORMAL", brass_ramp, 2},
    {"HEAVY.PCX", "SCHWER", red_ramp, 3},
};

void star(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 == 0 ? r : r * 0.45;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

int write_button(const std::string& dir, const Button_look& b) {
  cairo_t* cr = begin_art(button_w, button_h);
  set_entry(cr, 9);
  cairo_paint(cr);
  cairo_pattern_t* face =
      linear(0, 1, 0, button_h - 1, {{0, b.ramp + 9}, {0.45, b.ramp + 6}, {1, b.ramp + 3}});
  // A black rim of two pixels: the selection frame is drawn on the outer one.
  fill_rect_with(cr, 2, 2, button_w - 4, button_h - 4, face);
  bevel(cr, 2, 2, button_w - 4, button_h - 4, 2, b.ramp + 11, b.ramp + 1);
  // A soft sheen over the upper half, light from the upper left.
  cairo_pattern_t* sheen = linear(0, 3, 0, 22, {{0, warm_white, 0.30}, {1, warm_white, 0.0}});
  rounded_rect(cr, 4, 3, button_w - 8, 19, 4);
  fill_with(cr, sheen);
  for (int i = 0; i < b.stars; ++i) {
    star(cr, button_w / 2.0 + (i - (b.stars - 1) / 2.0) * 13, 36.5, 5.5);
    fill_outlined(cr, nullptr, pale_yellow, 9, 1.2);
  }
  art_to_interface(cr);
  select_font(0);
  // 9 is black too, but not transparent as 0 is in a button picture.
  draw_text_centred_outline(b.label, 24, 9, warm_white, button_w / 2);
  for (const int x : {0, button_w - 1})
    for (const int y : {0, button_h - 1}) {
      set_colour(corner_colour(x, y), -1);
      put_pixel(x, y);
    }
  return save_picture(dir, b.file, button_w, button_h);
}

void pelmet(cairo_t* cr) {
  // The valance over the curtain: gathered red cloth with a gold fringe.
  cairo_pattern_t* cloth =
      linear(0, 0, 0, 34, {{0, red_ramp + 3}, {0.6, red_ramp + 8}, {1, red_ramp + 4}});
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 640, 0);
  cairo_line_to(cr, 640, 26);
  for (int i = 16; i >= 0; --i)
    cairo_arc_negative(cr, i * 40 + 20, 14, 20, 0, M_PI);
  cairo_close_path(cr);
  fill_outlined(cr, cloth, 0, red_ramp, 2);
  for (int i = 0; i <= 16; ++i) {
    cairo_arc(cr, i * 40 + 20, 14, 20, 0, M_PI);
    set_entry(cr, brass_ramp + 9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Tassels between the swags.
    const double tx = i * 40;
    polygon(cr, {{tx - 3, 14}, {tx + 3, 14}, {tx + 5, 30}, {tx - 5, 30}});
    cairo_pattern_t* gold = ramp_gradient(tx - 5, 0, tx + 5, 0, brass_ramp, 11, 5);
    fill_outlined(cr, gold, 0, brass_ramp + 1, 1);
  }
}

void plaque(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  set_entry(cr, 0, 0.45);
  rounded_rect(cr, x + 4, y + 4, w, h, 6);
  cairo_fill(cr);
  rounded_rect(cr, x, y, w, h, 6);
  cairo_clip_preserve(cr);
  cairo_pattern_t* brass = linear(
      x, y, x + w * 0.3, y + h, {{0, brass_ramp + 10}, {0.5, brass_ramp + 6}, {1, brass_ramp + 3}});
  fill_with(cr, brass);
  cairo_restore(cr);
  rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 6);
  set_entry(cr, wood_ramp);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Screw heads in the corners.
  for (const double sx : {x + 7, x + w - 7})
    for (const double sy : {y + 7, y + h - 7}) {
      cairo_arc(cr, sx, sy, 2.2, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, brass_ramp + 12, brass_ramp + 2, 1);
    }
}

void info_panel(cairo_t* cr, double x, double y, double w, double h) {
  set_entry(cr, 0, 0.5);
  rounded_rect(cr, x + 3, y + 3, w, h, 8);
  cairo_fill(cr);
  cairo_pattern_t* p = linear(0, y, 0, y + h, {{0, red_ramp + 1}, {1, red_ramp}});
  rounded_rect(cr, x, y, w, h, 8);
  fill_outlined(cr, p, 0, brass_ramp + 7, 2);
  // Film perforations along the top and bottom edges.
  for (double px = x + 14; px < x + w - 14; px += 16) {
    for (const double py : {y + 5, y + h - 11}) {
      rounded_rect(cr, px, py, 8, 6, 1.5);
      set_entry(cr, red_ramp + 4);
      cairo_fill(cr);
    }
  }
}

int write_name_screen(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  curtain(cr, 0, 0, 640, 480, 53.34);
  // The difficulty board: planks in a dark frame.
  set_entry(cr, 0, 0.5);
  rounded_rect(cr, 76, 322, 496, 140, 8);
  cairo_fill(cr);
  cairo_save(cr);
  rounded_rect(cr, 70, 316, 500, 140, 8);
  cairo_clip(cr);
  wood_panel(cr, 70, 316, 500, 140, 3);
  cairo_restore(cr);
  rounded_rect(cr, 70.5, 316.5, 499, 139, 8);
  set_entry(cr, wood_ramp);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  bevel(cr, 72, 318, 496, 136, 2, wood_ramp + 14, wood_ramp + 2);
  pelmet(cr);
  // The title.
  cairo_pattern_t* gold = linear(
      0, 50, 0, 104,
      {{0, brass_ramp + 13}, {0.45, brass_ramp + 9}, {0.55, brass_ramp + 6}, {1, brass_ramp + 10}});
  big_text(cr, 0, "FILMFABRIK", 2, 320, 100, gold, wood_ramp, 2, 3);
  // The prompt strip: a calm band for the game's red questions.
  const Box& p = prompt_strip;
  box(cr, p.x1, p.y2 + 1, p.x2, p.y2 + 3, 0, 0.5);
  box(cr, p.x1, p.y1, p.x2, p.y2, brass_ramp + 4);
  box(cr, p.x1, p.y1 + 2, p.x2, p.y2 - 2, cream);
  // The entry field on its brass plaque.
  const Box& f = entry_field;
  plaque(cr, f.x1 - 18, f.y1 - 6, f.x2 - f.x1 + 37, 30);
  box(cr, f.x1 - 2, f.y1 - 2, f.x2 + 2, f.y2 + 2, wood_ramp + 1);
  set_entry(cr, brass_ramp + 12);
  cairo_rectangle(cr, f.x1 - 1, f.y2 + 1, f.x2 - f.x1 + 4, 2);
  cairo_rectangle(cr, f.x2 + 1, f.y1 - 1, 2, f.y2 - f.y1 + 4);
  cairo_fill(cr);
  box(cr, f.x1, f.y1, f.x2, f.y2, field_colour);
  info_panel(cr, 160, 210, 320, 84);
  big_text(cr, 0, "SCHWIERIGKEITSGRAD"_dos, 1, 320, 356,
           linear(0, 330, 0, 358, {{0, brass_ramp + 13}, {1, brass_ramp + 8}}), wood_ramp, 1, 2);
  // The footer with the mouse hint.
  box(cr, 0, 463, 639, 479, 0, 0.55);
  art_to_interface(cr);

  for (const Zone& b : new_game_zones) {
    for (const int x : {0, button_w - 1})
      for (const int y : {0, button_h - 1}) {
        set_colour(corner_colour(x, y), -1);
        put_pixel(b.left + x, b.top + y);
      }
  }
  select_font(1);
  draw_text_centred_shadow("Spielbeginn: Montag, 1. Januar 1995"_dos, 236, 0, cream, 320);
  draw_text_centred_shadow("Startkapital: 20.000 DM"_dos, 254, 0, cream, 320);
  draw_text_centred_shadow("Spieldauer: zehn Jahre"_dos, 272, 0, cream, 320);
  select_font(0);
  draw_text_centred_outline("Neues Spiel"_dos, 122, 9, brass_ramp + 12, 320);
  select_font(1);
  const char* const points[3] = {"halbe Punkte"_dos, "volle Punkte"_dos, "doppelte Punkte"_dos};
  const char* const fees[3] = {"billige Mieten"_dos, "normale Mieten"_dos, "teure Mieten"_dos};
  for (int i = 0; i < new_game_zone_count; ++i) {
    const Zone& b = new_game_zones[i];
    draw_text_centred_shadow(points[i], b.bottom + 18, 9, warm_white, b.left + button_w / 2);
    draw_text_centred_shadow(fees[i], b.bottom + 31, 9, brass_ramp + 12, b.left + button_w / 2);
  }
  draw_text_centred_shadow("Linke Maustaste: wählen       Rechte Maustaste: bestätigen"_dos, 475, 9,
                           cream, 320);
  return save_picture(dir, "NAME01.PCX", 640, 480);
}

} // namespace

int write_new_game_pictures(const std::string& dir) {
  for (const Button_look& b : buttons)
    if (!write_button(dir, b))
      return 0;
  return write_name_screen(dir);
}
