// Drawing helpers shared by all pictures: shapes, gradients over the palette
// ramps, wood, curtains, bulbs, stars.
#include <cairo.h>

#include <cmath>

#include "mkdata.h"

// Mixes x, y and seed by multiplying each with its own odd constant, then scrambles with
// xor-shifts, and keeps the low 24 bits scaled to 0..1. The result depends only on the three
// arguments, so a given seed draws the same grain, folds or stars on every run.
double noise(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Both corners are inclusive: the width is x2 - x1 + 1, so box(0, 0, 639, 0) fills one full row
// 640 pixels wide, and equal corners fill a single pixel.
void box(cairo_t* cr, double x1, double y1, double x2, double y2, int entry, double alpha) {
  set_entry(cr, entry, alpha);
  cairo_rectangle(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr);
}

// Only builds the path; the caller picks the source and fills. The new sub-path leaves no current
// point, so the first cairo_line_to acts as a move and the shape does not join any earlier path.
void polygon(cairo_t* cr, std::initializer_list<Point> points) {
  cairo_new_sub_path(cr);
  for (const Point& p : points)
    cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

// Adds the four quarter arcs clockwise from the top right; cairo joins each arc to the next with a
// straight edge, giving the sides. Nothing is filled here.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Puts one stop per palette entry from first + from to first + to, in either direction. For
// example, from 2 to 5 gives four stops at 0, 1/3, 2/3 and 1 with entries first + 2 to first + 5.
// Equal ends give a single stop at 0. The caller owns the returned pattern.
cairo_pattern_t* ramp_gradient(double x0, double y0, double x1, double y1, int first, int from,
                               int to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const int steps = to > from ? to - from : from - to;
  for (int k = 0; k <= steps; ++k) {
    const int e = first + (to > from ? from + k : from - k);
    add_entry_stop(p, steps == 0 ? 0.0 : double(k) / steps, e);
  }
  return p;
}

// Builds the pattern only; the fill helpers below take it over and destroy it.
cairo_pattern_t* linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const Stop& s : stops)
    add_entry_stop(p, s.offset, s.entry, s.alpha);
  return p;
}

cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
  for (const Stop& s : stops)
    add_entry_stop(p, s.offset, s.entry, s.alpha);
  return p;
}

// The context keeps its own reference once the pattern is its source, so releasing it here is
// fine, but the caller must not use the pattern again.
void fill_with(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// Covers the whole current clip, which is why wood_panel and curtain clip to their rectangle
// before calling this.
void paint_with(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pattern_destroy(pattern);
}

void fill_rect_with(cairo_t* cr, double x, double y, double w, double h, cairo_pattern_t* pattern) {
  cairo_rectangle(cr, x, y, w, h);
  fill_with(cr, pattern);
}

// A null pattern falls back to the flat entry. cairo_fill_preserve keeps the path so the same
// outline can be stroked. The stroke is centred on the path, so half its width lies outside the
// shape.
void fill_outlined(cairo_t* cr, cairo_pattern_t* pattern, int entry, int outline_entry,
                   double outline_width) {
  if (pattern != nullptr) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
  } else {
    set_entry(cr, entry);
  }
  cairo_fill_preserve(cr);
  set_entry(cr, outline_entry);
  cairo_set_line_width(cr, outline_width);
  cairo_stroke(cr);
}

// Two six-point polygons meet diagonally at the top-right and bottom-left corners: a light strip
// along the top and left, and a dark strip along the bottom and right, each width thick. For x = y
// = 0, w = h = 10 and width 1, the light polygon runs (0,0), (10,0), (9,1), (1,1), (1,9), (0,10).
void bevel(cairo_t* cr, double x, double y, double w, double h, double width, int light_entry,
           int dark_entry) {
  set_entry(cr, light_entry);
  polygon(cr, {{x, y},
               {x + w, y},
               {x + w - width, y + width},
               {x + width, y + width},
               {x + width, y + h - width},
               {x, y + h}});
  cairo_fill(cr);
  set_entry(cr, dark_entry);
  polygon(cr, {{x + w, y},
               {x + w, y + h},
               {x, y + h},
               {x + width, y + h - width},
               {x + w - width, y + h - width},
               {x + w - width, y + width}});
  cairo_fill(cr);
}

// Save, clip and restore keep the grain strokes and joints inside the rectangle. For h = 150 this
// draws 50 grain lines, line i lying 3 * i plus up to 3 pixels down. Noise indices 0 to 5 of that
// line choose its offset, phase, amplitude, wavelength, dark or light entry and alpha.
void wood_panel(cairo_t* cr, double x, double y, double w, double h, int seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Light from the upper left: the boards darken towards the lower right.
  paint_with(cr, linear(x, y, x + w * 0.4, y + h, {{0, wood_ramp + 9}, {1, wood_ramp + 5}}));
  // Grain: thin wavy lines, darker and lighter.
  const int lines = int(h / 3);
  for (int i = 0; i < lines; ++i) {
    const double gy = y + (i + noise(i, 0, seed)) * 3;
    const double phase = noise(i, 1, seed) * 6.28, amp = 0.6 + noise(i, 2, seed) * 1.2;
    cairo_move_to(cr, x, gy);
    for (double gx = x; gx <= x + w; gx += 8)
      cairo_line_to(cr, gx, gy + amp * std::sin(phase + (gx - x) / (18 + 20 * noise(i, 3, seed))));
    const bool dark = noise(i, 4, seed) < 0.6;
    set_entry(cr, dark ? wood_ramp + 3 : wood_ramp + 11, 0.35 + 0.3 * noise(i, 5, seed));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Board joints every 26 pixels.
  for (double by = y + 26; by < y + h; by += 26) {
    set_entry(cr, wood_ramp + 1, 0.9);
    // The floor puts each joint on whole pixel rows, so the one-pixel dark line and the light line
    // under it each stay on a single row.
    cairo_rectangle(cr, x, std::floor(by), w, 1);
    cairo_fill(cr);
    set_entry(cr, wood_ramp + 12, 0.6);
    cairo_rectangle(cr, x, std::floor(by) + 1, w, 1);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Splits the width into ceil(w / fold_width) equal folds. For w = 100 and fold_width 30 that makes
// 4 folds, each a quarter of the gradient. Each fold gets five stops rising from a dark edge to a
// highlight and back. The final stop closes the last fold dark at offset 1.
void curtain(cairo_t* cr, double x, double y, double w, double h, double fold_width) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y);
  const int folds = int(std::ceil(w / fold_width));
  for (int f = 0; f < folds; ++f) {
    const double o = f / double(folds), d = 1.0 / folds;
    add_entry_stop(p, o, red_ramp + 2);
    add_entry_stop(p, o + d * 0.18, red_ramp + 6);
    add_entry_stop(p, o + d * 0.35, red_ramp + 9);
    add_entry_stop(p, o + d * 0.55, red_ramp + 6);
    add_entry_stop(p, o + d * 0.85, red_ramp + 3);
  }
  add_entry_stop(p, 1, red_ramp + 2);
  paint_with(cr, p);
  // Light from above: the cloth darkens towards the floor.
  paint_with(cr, linear(x, y, x, y + h, {{0, warm_white, 0.08}, {0.5, 9, 0}, {1, 9, 0.45}}));
  cairo_restore(cr);
}

// Uses n = int(len / spacing) and draws n + 1 bulbs spread evenly over the whole line, so the real
// gap is at least spacing. For a length of 100 and spacing 30, n = 3 and the bulbs sit at 0, 33.3,
// 66.7 and 100. A zero length gives n = 0 and one bulb at the start, and t is set to 0 so nothing
// divides by zero. Each bulb gets an amber halo of 2.2 radii before its body.
void bulbs(cairo_t* cr, double x0, double y0, double x1, double y1, double spacing, double radius) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  const int n = int(len / spacing);
  for (int i = 0; i <= n; ++i) {
    const double t = n == 0 ? 0 : double(i) / n;
    const double bx = x0 + (x1 - x0) * t, by = y0 + (y1 - y0) * t;
    cairo_arc(cr, bx, by, radius * 2.2, 0, 2 * M_PI);
    fill_with(cr, radial(bx, by, 0, bx, by, radius * 2.2, {{0, amber, 0.55}, {1, amber, 0}}));
    cairo_arc(cr, bx, by, radius, 0, 2 * M_PI);
    fill_with(cr, radial(bx - radius * 0.3, by - radius * 0.3, 0, bx, by, radius,
                         {{0, warm_white}, {0.5, pale_yellow}, {1, brass_ramp + 8}}));
  }
}

// Star i takes its position from noise indices 0 and 1 and its brightness b from index 2. Above
// 0.85 it is warm white, above 0.5 a lighter grey, and otherwise a darker grey. Above 0.93 it also
// gets a faint cross, three pixels across and three pixels down. The floor keeps each one-pixel
// square on the pixel grid.
void stars(cairo_t* cr, double x, double y, double w, double h, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    const double sx = std::floor(x + noise(i, 0, seed) * w),
                 sy = std::floor(y + noise(i, 1, seed) * h);
    const double b = noise(i, 2, seed);
    set_entry(cr, b > 0.85 ? warm_white : b > 0.5 ? grey_ramp + 9 : grey_ramp + 6);
    cairo_rectangle(cr, sx, sy, 1, 1);
    cairo_fill(cr);
    if (b > 0.93) {
      set_entry(cr, grey_ramp + 7, 0.7);
      cairo_rectangle(cr, sx - 1, sy, 3, 1);
      cairo_rectangle(cr, sx, sy - 1, 1, 3);
      cairo_fill(cr);
    }
  }
}
