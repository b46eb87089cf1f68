// The scene kit's basics, shared by every picture: colours (of their own or
// of the interface palette's entries), filling and outlining, shapes, sky and
// land, lettering; then mkdata.h's helpers, down to wood, curtains, bulbs and
// stars.
#include "scene_kit.h"

#include <cmath>

#include "gfx/gfx.h"

namespace {

// Fills the current path with the current source, then strokes it.
void fill_and_outline(cairo_t* cr, uint32_t outline, double width) {
  // Keeps the path after filling so that stroked can outline the same shape. stroked then replaces
  // the source with the outline colour and uses up the path.
  cairo_fill_preserve(cr);
  stroked(cr, outline, width);
}

// Used by with_stops when the list holds Tones, which carry a colour of their own written
// 0xRRGGBB.
void add_stop(cairo_pattern_t* pattern, const Tone& t) {
  add_tone(pattern, t.at, t.colour, t.alpha);
}

// Used by with_stops when the list holds Stops, which name an interface palette entry. The entry
// is looked up through add_entry_stop.
void add_stop(cairo_pattern_t* pattern, const Stop& s) {
  add_entry_stop(pattern, s.offset, s.entry, s.alpha);
}

// A gradient with its stops: Tones of colours of its own, or Stops of the
// interface palette's entries.
template <typename Stops> cairo_pattern_t* with_stops(cairo_pattern_t* pattern, Stops stops) {
  // Stops are added in list order. The element type of the list picks which add_stop overload
  // runs.
  for (const auto& s : stops)
    add_stop(pattern, s);
  return pattern;
}

int canvas_width(cairo_t* cr) {
  return cairo_image_surface_get_width(cairo_get_target(cr));
}

int canvas_height(cairo_t* cr) {
  return cairo_image_surface_get_height(cairo_get_target(cr));
}

// The top edge of a layer of land: a sum of three waves, seeded.
double ridge_height(double x, double wave, int seed) {
  // Two phases in [0, tau] come from the seed. p1 is used by both the first and the third wave, so
  // the same seed always gives the same skyline.
  const double p1 = noise(seed, 1, 77) * tau, p2 = noise(seed, 2, 77) * tau;
  const double t = x / wave;
  // The amplitudes add up to 1 (0.55 + 0.3 + 0.15), so the result stays within -1..1. ridge scales
  // it by amplitude. With wave 100 and x 100, t is 1, and the three waves run at 1, 2.7 and 6.3
  // radians plus their phases.
  return 0.55 * std::sin(t + p1) + 0.3 * std::sin(t * 2.7 + p2) + 0.15 * std::sin(t * 6.3 + p1);
}

} // namespace

// --- colours ---

uint32_t entry_colour(int entry) {
  uint8_t rgb[3];
  shown_colour(interface_palette(), entry, rgb);
  // Packs the palette's red, green and blue bytes as 0xRRGGBB, the same layout that use and
  // add_tone unpack.
  return uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
}

void use(cairo_t* cr, uint32_t colour, double alpha) {
  // Unpacks 0xRRGGBB into fractions of 255. For example, ink 0x1c1218 gives 28/255, 18/255 and
  // 24/255.
  cairo_set_source_rgba(cr, (colour >> 16 & 255) / 255.0, (colour >> 8 & 255) / 255.0,
                        (colour & 255) / 255.0, alpha);
}

void set_entry(cairo_t* cr, int entry, double alpha) {
  use(cr, entry_colour(entry), alpha);
}

void add_tone(cairo_pattern_t* pattern, double at, uint32_t colour, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, at, (colour >> 16 & 255) / 255.0,
                                    (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0, alpha);
}

void add_entry_stop(cairo_pattern_t* pattern, double offset, int entry, double alpha) {
  add_tone(pattern, offset, entry_colour(entry), alpha);
}

cairo_pattern_t* lin(double x0, double y0, double x1, double y1,
                     std::initializer_list<Tone> tones) {
  // The caller owns the returned pattern. inked, inked_merged, disc, fill_with and paint_with each
  // destroy the pattern they are given.
  return with_stops(cairo_pattern_create_linear(x0, y0, x1, y1), tones);
}

cairo_pattern_t* rad(double x, double y, double r, std::initializer_list<Tone> tones) {
  // The radial runs from a zero-radius point at the centre out to radius r. A tone at 0 sits at
  // the centre and a tone at 1 at the rim.
  return with_stops(cairo_pattern_create_radial(x, y, 0, x, y, r), tones);
}

cairo_pattern_t* lit(double x, double y, double w, double h, uint32_t light, uint32_t dark) {
  // The gradient runs from the top-left corner to a point halfway across the bottom edge, so the
  // light falls diagonally. For a box at 0,0 of size 40 by 20, it runs from 0,0 to 20,20.
  return lin(x, y, x + w * 0.5, y + h, {{0, light}, {1, dark}});
}

// --- filling and outlining ---

void inked(cairo_t* cr, cairo_pattern_t* fill, uint32_t outline, double width) {
  cairo_set_source(cr, fill);
  // cairo_set_source holds its own reference, so the caller's reference can be released here while
  // the fill still uses the pattern.
  cairo_pattern_destroy(fill);
  // With round joins, sharp corners of the outline do not spike out as mitres. The join stays set
  // on cr after the call.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_outline(cr, outline, width);
}

void inked_flat(cairo_t* cr, uint32_t fill, uint32_t outline, double width) {
  use(cr, fill);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fill_and_outline(cr, outline, width);
}

void inked_merged(cairo_t* cr, cairo_pattern_t* fill, uint32_t outline, double width) {
  use(cr, outline);
  // The stroke is twice the requested width because the fill then covers its inner half, leaving
  // width visible outside. For example, width 1.5 gives a 3-pixel stroke with 1.5 showing.
  cairo_set_line_width(cr, 2 * width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, fill);
  cairo_pattern_destroy(fill);
  // Filling last hides the outline strokes where sub-paths overlap. Only the outer edge of the
  // union keeps a border.
  cairo_fill(cr);
}

void flat(cairo_t* cr, uint32_t fill, double alpha) {
  use(cr, fill, alpha);
  cairo_fill(cr);
}

void stroked(cairo_t* cr, uint32_t colour, double width, double alpha) {
  use(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// --- shapes ---

void circle(cairo_t* cr, double x, double y, double r) {
  // Starts a new sub-path so the arc is not joined by a line from the previous current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, tau);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  // Building a unit circle under a scale gives the ellipse. Restoring before any fill or stroke
  // keeps the path and drops the scale, so line widths drawn later are not stretched.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, tau);
  cairo_restore(cr);
}

void spot(cairo_t* cr, double x, double y, double r, uint32_t colour, double alpha) {
  circle(cr, x, y, r);
  flat(cr, colour, alpha);
}

void disc(cairo_t* cr, double x, double y, double r, cairo_pattern_t* fill) {
  circle(cr, x, y, r);
  fill_with(cr, fill);
}

void glow(cairo_t* cr, double x, double y, double r, uint32_t colour, double alpha) {
  // The halo fades from alpha at the centre to fully clear at r.
  disc(cr, x, y, r, rad(x, y, r, {{0, colour, alpha}, {1, colour, 0}}));
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width,
          double alpha) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  // Round caps stay set on cr after this call, so later strokes get them too.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroked(cr, colour, width, alpha);
}

void star_path(cairo_t* cr, double x, double y, double outer, double inner, int n, double angle) {
  cairo_new_sub_path(cr);
  // Makes 2n vertices pi/n apart, alternating between the outer and inner radius, starting on the
  // outer one at angle. With n 5, that is 10 vertices 36 degrees apart. The first line_to after
  // cairo_new_sub_path acts as a move.
  for (int i = 0; i < 2 * n; ++i) {
    const double a = angle + i * M_PI / n, r = i % 2 ? inner : outer;
    cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void heart_path(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  // Starts at the bottom tip, at 0.9 s below y. Two mirrored curves meet at the notch, 0.35 s
  // above y.
  cairo_move_to(cr, x, y + s * 0.9);
  cairo_curve_to(cr, x - s * 1.3, y + s * 0.1, x - s * 0.9, y - s * 0.9, x, y - s * 0.35);
  cairo_curve_to(cr, x + s * 0.9, y - s * 0.9, x + s * 1.3, y + s * 0.1, x, y + s * 0.9);
  cairo_close_path(cr);
}

void turn(cairo_t* cr, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The saved state stays on cairo's stack until the caller's cairo_restore. Unbalanced saves
  // would leave the turn in place for everything drawn afterwards.
  cairo_rotate(cr, angle);
}

// --- sky and land ---

void backdrop(cairo_t* cr, double y0, double y1, std::initializer_list<Tone> tones) {
  // The gradient varies only with y. Beyond y0 and y1 it holds its end colours, because cairo pads
  // linear gradients by default.
  paint_with(cr, lin(0, y0, 0, y1, tones));
}

void sunburst(cairo_t* cr, double x, double y, int wedges, uint32_t colour, double alpha) {
  // Stepping by two tints only the even wedges. The odd wedges keep what lies beneath. With 12
  // wedges, 6 tinted slices of 30 degrees each are drawn.
  for (int i = 0; i < wedges; i += 2) {
    const double a1 = i * tau / wedges, a2 = (i + 1) * tau / wedges;
    // Each wedge is a triangle whose outer corners lie 600 pixels from the centre.
    polygon(cr, {{x, y},
                 {x + 600 * std::cos(a1), y + 600 * std::sin(a1)},
                 {x + 600 * std::cos(a2), y + 600 * std::sin(a2)}});
    flat(cr, colour, alpha);
  }
}

void rain(cairo_t* cr, int count, int seed, uint32_t colour) {
  const double w = canvas_width(cr), h = canvas_height(cr);
  for (int i = 0; i < count; ++i) {
    // x spans -5 to w + 5, so streaks can begin just past either side edge. Each streak runs 2
    // pixels left and 7 down.
    const double x = (w + 10) * noise(i, 0, seed) - 5, y = h * noise(i, 1, seed);
    line(cr, x, y, x - 2, y + 7, colour, 0.7, 0.5);
  }
}

void ridge(cairo_t* cr, double base, double amplitude, double wave, int seed, uint32_t top,
           uint32_t bottom, uint32_t outline) {
  const int w = canvas_width(cr), h = canvas_height(cr);
  // The shape begins 4 pixels beyond the left, right and bottom edges, so its outline there falls
  // off the canvas and only the top edge shows a line.
  cairo_move_to(cr, -4, h + 4);
  for (int x = -4; x <= w + 4; x += 2)
    cairo_line_to(cr, x, base - amplitude * ridge_height(x, wave, seed));
  cairo_line_to(cr, w + 4, h + 4);
  cairo_close_path(cr);
  // The gradient starts at base - amplitude, the highest the crest can reach, so the top colour
  // lands on the peaks.
  inked(cr, lin(0, base - amplitude, 0, h, {{0, top}, {1, bottom}}), outline, 1.2);
}

// --- lettering ---

void title(cairo_t* cr, const char* text, double x, double y, int font, int doublings, uint32_t top,
           uint32_t bottom, int outline_entry, int shadow) {
  // Each doubling doubles the font's baseline. For example, a baseline of 8 with 2 doublings gives
  // 32. The fill gradient spans from that height above y down to y.
  const double height = double(fonts[font].baseline << doublings);
  big_text(cr, font, text, doublings, x, y, lin(0, y - height, 0, y, {{0, top}, {1, bottom}}),
           outline_entry, doublings > 0 ? 2 : 1, shadow);
}

void band(cairo_t* cr, double y0, double y1, uint32_t colour, double alpha) {
  // Alpha rises from 0 to alpha over the first quarter of the band, holds until three quarters,
  // then falls back to 0.
  fill_rect_with(
      cr, 0, y0, canvas_width(cr), y1 - y0,
      lin(0, y0, 0, y1,
          {{0, colour, 0}, {0.25, colour, alpha}, {0.75, colour, alpha}, {1, colour, 0}}));
}

int nearest_entry(uint32_t colour, int first) {
  // Searches the work page's palette, not the interface palette, so this only makes sense once the
  // picture has its own entries.
  const uint8_t* palette = draw_page->palette;
  int best = first;
  long best_distance = -1;
  for (int e = first; e < 256; ++e) {
    uint8_t rgb[3];
    shown_colour(palette, e, rgb);
    const long dr = long(rgb[0]) - long(colour >> 16 & 255),
               dg = long(rgb[1]) - long(colour >> 8 & 255), db = long(rgb[2]) - long(colour & 255);
    // Squared differences are weighted 3, 4 and 2 for red, green and blue. A red difference of 10
    // costs 300, and the same green difference costs 400.
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // -1 marks that nothing has been measured yet. The strict less-than keeps the lowest entry on
    // a tie. If first is 256 or more, first is returned unchanged.
    if (best_distance < 0 || d < best_distance) {
      best_distance = d;
      best = e;
    }
  }
  return best;
}

void caption(const char* text, int x, int y, uint32_t colour, uint32_t shadow, int first) {
  select_font(1);
  // The shadow entry is passed before the text entry. Both are matched from first upward.
  draw_text_centred_shadow(text, y, nearest_entry(shadow, first), nearest_entry(colour, first), x);
}

// --- the helpers of mkdata.h, in entries of the interface palette ---

double noise(int x, int y, int seed) {
  // Multiplying unsigned 32-bit values wraps modulo 2^32, so the same x, y and seed always give
  // the same value.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by their maximum, so the result lies in 0..1 with both ends
  // included.
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

void box(cairo_t* cr, double x1, double y1, double x2, double y2, int entry, double alpha) {
  set_entry(cr, entry, alpha);
  // The +1 makes x2 and y2 inclusive: box(0, 0, 9, 9) covers 10 by 10 pixels.
  cairo_rectangle(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Point> points) {
  // Starts a fresh sub-path so the first point begins the polygon instead of joining the path
  // before it.
  cairo_new_sub_path(cr);
  for (const Point& p : points)
    cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  // Goes clockwise from the top-right corner. cairo_arc draws a straight line from the end of the
  // previous arc, which forms each side.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

cairo_pattern_t* ramp_gradient(double x0, double y0, double x1, double y1, int first, int from,
                               int to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  // steps is the distance between from and to in either direction. Entries run from first + from
  // to first + to. For example, first 16, from 3, to 0 gives entries 19, 18, 17 and 16 at 0, 1/3,
  // 2/3 and 1.
  const int steps = to > from ? to - from : from - to;
  for (int k = 0; k <= steps; ++k) {
    const int e = first + (to > from ? from + k : from - k);
    // When from equals to, there is a single stop at 0 and no division by zero.
    add_entry_stop(p, steps == 0 ? 0.0 : double(k) / steps, e);
  }
  return p;
}

cairo_pattern_t* linear(double x0, double y0, double x1, double y1,
                        std::initializer_list<Stop> stops) {
  return with_stops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::initializer_list<Stop> stops) {
  return with_stops(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

void fill_with(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void paint_with(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pattern_destroy(pattern);
}

void fill_rect_with(cairo_t* cr, double x, double y, double w, double h, cairo_pattern_t* pattern) {
  cairo_rectangle(cr, x, y, w, h);
  fill_with(cr, pattern);
}

void fill_outlined(cairo_t* cr, cairo_pattern_t* pattern, int entry, int outline_entry,
                   double outline_width) {
  // A null pattern falls back to the flat colour of entry. Either way, the outline uses
  // outline_entry.
  if (pattern != nullptr) {
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
  } else {
    set_entry(cr, entry);
  }
  fill_and_outline(cr, entry_colour(outline_entry), outline_width);
}

void bevel(cairo_t* cr, double x, double y, double w, double h, double width, int light_entry,
           int dark_entry) {
  set_entry(cr, light_entry);
  // The light polygon covers the top and left strips. The dark one covers the right and bottom
  // strips. They meet on the diagonals at the top-right and bottom-left corners, and the inner
  // rectangle is left alone.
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

void wood_panel(cairo_t* cr, double x, double y, double w, double h, int seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The clip keeps the grain and joints inside the panel. The cairo_restore at the end removes the
  // clip again.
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
    // About 60% of grain lines are dark, and the rest are light.
    const bool dark = noise(i, 4, seed) < 0.6;
    set_entry(cr, dark ? wood_ramp + 3 : wood_ramp + 11, 0.35 + 0.3 * noise(i, 5, seed));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Board joints every 26 pixels.
  for (double by = y + 26; by < y + h; by += 26) {
    set_entry(cr, wood_ramp + 1, 0.9);
    cairo_rectangle(cr, x, std::floor(by), w, 1);
    cairo_fill(cr);
    set_entry(cr, wood_ramp + 12, 0.6);
    cairo_rectangle(cr, x, std::floor(by) + 1, w, 1);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void curtain(cairo_t* cr, double x, double y, double w, double h, double fold_width) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y);
  // Rounding up gives every fold at most fold_width. For example, w 100 and fold_width 30 gives 4
  // folds, each a quarter of the gradient wide.
  const int folds = int(std::ceil(w / fold_width));
  for (int f = 0; f < folds; ++f) {
    const double o = f / double(folds), d = 1.0 / folds;
    add_entry_stop(p, o, red_ramp + 2);
    add_entry_stop(p, o + d * 0.18, red_ramp + 6);
    add_entry_stop(p, o + d * 0.35, red_ramp + 9);
    add_entry_stop(p, o + d * 0.55, red_ramp + 6);
    add_entry_stop(p, o + d * 0.85, red_ramp + 3);
  }
  // The closing stop makes the last fold end on the same dark entry that each fold starts on.
  add_entry_stop(p, 1, red_ramp + 2);
  paint_with(cr, p);
  // Light from above: the cloth darkens towards the floor.
  paint_with(cr, linear(x, y, x, y + h, {{0, warm_white, 0.08}, {0.5, 9, 0}, {1, 9, 0.45}}));
  cairo_restore(cr);
}

void bulbs(cairo_t* cr, double x0, double y0, double x1, double y1, double spacing, double radius) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // There are n + 1 bulbs, including both ends, so the actual gap is len / n. For example, len 100
  // and spacing 30 gives 4 bulbs 33.3 apart. Shorter than spacing gives a single bulb at x0, y0.
  const int n = int(len / spacing);
  for (int i = 0; i <= n; ++i) {
    const double t = n == 0 ? 0 : double(i) / n;
    const double bx = x0 + (x1 - x0) * t, by = y0 + (y1 - y0) * t;
    // The glow is drawn first so the bulb sits on top of it.
    glow(cr, bx, by, radius * 2.2, entry_colour(amber), 0.55);
    // glow's fill has already emptied the path, so the arc needs no new sub-path.
    cairo_arc(cr, bx, by, radius, 0, 2 * M_PI);
    // The gradient's centre is offset up and left by 0.3 radius, which puts the highlight at the
    // upper left.
    fill_with(cr, radial(bx - radius * 0.3, by - radius * 0.3, 0, bx, by, radius,
                         {{0, warm_white}, {0.5, pale_yellow}, {1, brass_ramp + 8}}));
  }
}

void stars(cairo_t* cr, double x, double y, double w, double h, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    // Flooring puts each 1-by-1 rectangle exactly on a whole pixel.
    const double sx = std::floor(x + noise(i, 0, seed) * w),
                 sy = std::floor(y + noise(i, 1, seed) * h);
    const double b = noise(i, 2, seed);
    // Above 0.85 a star is warm white, above 0.5 it is a lighter grey, and otherwise a dimmer
    // grey.
    set_entry(cr, b > 0.85 ? warm_white : b > 0.5 ? grey_ramp + 9 : grey_ramp + 6);
    cairo_rectangle(cr, sx, sy, 1, 1);
    cairo_fill(cr);
    // About 7% of stars, those above 0.93, also get a plus of 3-pixel arms. Both arms are filled
    // in one call.
    if (b > 0.93) {
      set_entry(cr, grey_ramp + 7, 0.7);
      cairo_rectangle(cr, sx - 1, sy, 3, 1);
      cairo_rectangle(cr, sx, sy - 1, 1, 3);
      cairo_fill(cr);
    }
  }
}
