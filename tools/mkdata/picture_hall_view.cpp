// The hall view: SAAL01.PCX, a cinema hall seen from the back rows, the screen
// in a gold frame between red curtains (boxoffice/hall_view_layout.h). The
// premiere shows its press review in the same hall (production/premiere_layout.h).
//
// The caption strip on top is the stage's dark valance, calm where the three
// lines are written; the screen is an empty silver screen, which the hall view
// blacks out and fills with the films' pictures. The house lights are down:
// below the stage's edge the audience sits dark, seat backs and heads in two
// deep tones on black, so that the review reads on it.
#include <cairo.h>

#include <cmath>

#include "boxoffice/hall_view_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/premiere_layout.h"
#include "scene_kit.h"

namespace {

const Box& screen = cinema_screen;
constexpr int frame = 14;                     // the gold frame round the screen
constexpr int stage_top = screen.y2 + frame;  // the stage's front edge below the frame
constexpr int floor_top = review_page.y1 - 2; // the dark auditorium below the stage's edge
constexpr int valance_entry = red_ramp;       // the caption strip

// Art-deco fans in the corners of the valance, clear of the caption lines.
void valance(cairo_t* cr) {
  box(cr, caption_strip.x1, caption_strip.y1, caption_strip.x2, caption_strip.y2, valance_entry);
  for (const double cx : {54.0, 586.0}) {
    for (int i = 0; i < 7; ++i) {
      const double a = M_PI + (i + 0.5) * M_PI / 7;
      cairo_move_to(cr, cx, 60);
      cairo_arc(cr, cx, 60, 40, a - 0.16, a + 0.16);
      cairo_close_path(cr);
      fill_outlined(cr, linear(cx, 20, cx, 60, {{0, brass_ramp + 11}, {1, brass_ramp + 4}}), 0,
                    brass_ramp + 1, 1);
    }
    cairo_arc(cr, cx, 60, 9, M_PI, 2 * M_PI);
    fill_outlined(cr, nullptr, brass_ramp + 9, brass_ramp + 1, 1);
  }
  // The gold fringe along its lower edge.
  box(cr, 0, caption_strip.y2 + 1, 639, caption_strip.y2 + 1, brass_ramp + 9);
}

// Curtains drawn open to the sides, gathered by gold ropes.
void curtains(cairo_t* cr) {
  const int bottom = stage_top + 18;
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 0 : screen.x2 + frame + 1;
    const double w = side == 0 ? screen.x1 - frame : 640 - x0;
    cairo_save(cr);
    // The cloth narrows towards the rope and flares below it.
    const double inner = side == 0 ? x0 + w : x0, outer = side == 0 ? x0 : x0 + w;
    const double waist = side == 0 ? inner - w * 0.45 : inner + w * 0.45;
    cairo_move_to(cr, outer, 70);
    cairo_line_to(cr, inner, 70);
    cairo_curve_to(cr, inner, 150, waist, 200, waist, 222);
    cairo_curve_to(cr, waist, 250, inner, 270, inner, bottom);
    cairo_line_to(cr, outer, bottom);
    cairo_close_path(cr);
    cairo_clip(cr);
    curtain(cr, x0, 70, w, bottom - 70, 19);
    cairo_restore(cr);
    // The rope and its tassel.
    const double rx = waist + (side == 0 ? -4 : 4);
    cairo_move_to(cr, outer, 214);
    cairo_curve_to(cr, (outer + rx) / 2, 226, rx, 224, rx, 222);
    set_entry(cr, brass_ramp + 2);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    set_entry(cr, brass_ramp + 10);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    polygon(cr, {{rx - 4, 222}, {rx + 4, 222}, {rx + 6, 246}, {rx - 6, 246}});
    fill_outlined(cr, ramp_gradient(rx - 6, 0, rx + 6, 0, brass_ramp, 12, 4), 0, brass_ramp + 1, 1);
  }
}

// The gold frame round the screen, lit from the upper left.
void screen_frame(cairo_t* cr) {
  const int x1 = screen.x1 - frame, x2 = screen.x2 + frame;
  box(cr, x1, 70, x2, stage_top, brass_ramp + 6);
  bevel(cr, x1, 70, x2 - x1 + 1, stage_top - 70 + 1, 3, brass_ramp + 12, brass_ramp + 2);
  for (const int x : {x1 + 6, x2 - 7})
    for (int y = 84; y < stage_top - 10; y += 24) {
      cairo_arc(cr, x + 0.5, y, 2.6, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, brass_ramp + 12, brass_ramp + 3, 1);
    }
  box(cr, screen.x1 - 2, screen.y1, screen.x2 + 2, screen.y2 + 2, brass_ramp + 1);
}

// The empty screen: silver, brightest at the upper left.
void silver_screen(cairo_t* cr) {
  fill_rect_with(cr, screen.x1, screen.y1, screen.x2 - screen.x1 + 1, screen.y2 - screen.y1 + 1,
                 radial(screen.x1 + 80, screen.y1 + 50, 10, screen.x1 + 120, screen.y1 + 90, 300,
                        {{0, warm_white}, {0.5, grey_ramp + 9}, {1, grey_ramp + 6}}));
}

// The stage's edge: a lip of polished wood catching the screen's light.
void stage(cairo_t* cr) {
  box(cr, 0, stage_top + 1, 639, floor_top - 1, wood_ramp + 5);
  box(cr, 0, stage_top + 1, 639, stage_top + 1, wood_ramp + 12);
  box(cr, 0, floor_top - 1, 639, floor_top - 1, wood_ramp + 2);
}

// Rows of seats from the stage to the back, most of them taken, dark while the
// film runs: seat backs in deep red and heads in deep blue-grey on black, drawn
// without smoothing so that the review's page keeps to three colours.
void audience(cairo_t* cr) {
  box(cr, 0, floor_top, 639, 479, 9);
  struct Row {
    double y, seat_w, seat_h;
  };
  const Row rows[] = {{322, 30, 18}, {354, 36, 22}, {390, 44, 27}, {434, 54, 33}, {486, 66, 40}};
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, 0, floor_top, 640, 480 - floor_top);
  cairo_clip(cr);
  int seed = 0;
  for (const Row& r : rows) {
    const double gap = r.seat_w * 0.12, step = r.seat_w + gap;
    const double aisle = r.seat_w * 0.9; // the middle aisle
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0;; ++i) {
        const double x = 320 + side * (aisle / 2 + i * step) - (side < 0 ? r.seat_w : 0);
        if (x > 640 || x + r.seat_w < 0)
          break;
        ++seed;
        if (noise(seed, 3, 41) < 0.62) {
          const double hr = r.seat_w * 0.24, hx = x + r.seat_w / 2 + (noise(seed, 4, 41) - 0.5) * 4;
          const double top = r.y - r.seat_h, hy = top - hr * 0.95;
          rounded_rect(cr, hx - hr * 1.7, top - hr * 0.6, hr * 3.4, hr * 1.6, hr * 0.7);
          cairo_new_sub_path(cr);
          cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
          set_entry(cr, steel_ramp + 1);
          cairo_fill(cr);
        }
        rounded_rect(cr, x, r.y - r.seat_h, r.seat_w, r.seat_h + 8, r.seat_w * 0.2);
        set_entry(cr, red_ramp + 1);
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
}

// Wall lamps beside the curtains.
void lamps(cairo_t* cr) {
  for (const double x : {26.0, 614.0}) {
    glow(cr, x, 288, 26, entry_colour(amber), 0.5);
    polygon(cr, {{x - 8, 280}, {x + 8, 280}, {x + 5, 296}, {x - 5, 296}});
    fill_outlined(cr, linear(x, 280, x, 296, {{0, pale_yellow}, {1, amber}}), 0, brass_ramp + 1, 1);
  }
}

} // namespace

int write_hall_view_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  set_entry(cr, red_ramp);
  cairo_paint(cr);
  curtains(cr);
  screen_frame(cr);
  silver_screen(cr);
  stage(cr);
  audience(cr);
  lamps(cr);
  valance(cr);
  art_to_interface(cr);
  return save_picture(dir, "SAAL01.PCX", 640, 480);
}
