// The painter's buildings of every epoch, and its vehicles. Each stands on
// x, y (the middle of its base) unless said.
#include <algorithm>
#include <cmath>

#include "scene_painter.h"

namespace {

void pane(cairo_t* cr, double x, double y, double w, double h, uint32_t glass) {
  cairo_rectangle(cr, x, y, w, h);
  // The gradient runs from the glass colour mixed halfway with white at the top down to the glass
  // colour itself at the bottom.
  inked(cr, lin(0, y, 0, y + h, {{0, mix(glass, 0xffffff, 0.5)}, {1, glass}}), ink, 0.8);
}

// Windows in rows and columns over a wall, some lit.
void window_grid(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
                 uint32_t glass, double lit_share, int seed) {
  // Each window fills the middle half of its cell's width and 55% of its height, starting 20%
  // down. For w 70 and 5 columns, cells are 14 wide and windows 7 wide, starting 3.5 in.
  const double cw = w / cols, rh = h / rows;
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      // Whether a window is lit depends only on its column, row and seed, so a redraw with the
      // same seed repeats the pattern.
      const bool on = noise(k, r, seed) < lit_share;
      cairo_rectangle(cr, x + k * cw + cw * 0.25, y + r * rh + rh * 0.2, cw * 0.5, rh * 0.55);
      flat(cr, on ? 0xffe080 : glass);
    }
}

void house_at(Canvas& c, const Args& a) {
  house(c.cr, a[0], a[1], a[2], a[3], a.light(0), a.light(1));
}

// An alpine house: a low wide roof, a balcony, flower boxes.
void chalet(Canvas& c, const Args& a) {
  // The wall's upper 45% is overlaid in fixed brown. It is crossed by board lines at 0, 0.09 h …
  // 0.36 h from the top, under a roof that overhangs 0.22 w each side and peaks 0.32 w up.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  block(c.cr, x - w / 2, y - h, w, h * 0.45, 0xb07040, 0x6a3a1a);
  for (int k = 0; k < 5; ++k)
    line(c.cr, x - w / 2, y - h + k * h * 0.09, x + w / 2, y - h + k * h * 0.09, 0x5a3018, 0.7);
  // The roof base sits 2 px below the wall top, so it overlaps the wall's edge.
  polygon(c.cr, {{x - w * 0.72, y - h + 2}, {x, y - h - w * 0.32}, {x + w * 0.72, y - h + 2}});
  inked(c.cr, lit(x - w * 0.7, y - h - w * 0.3, w * 1.4, w * 0.3, a.light(1), a.dark(1)));
  // This bar across 0.9 w is the balcony. The three windows below it are centred 0.28 w apart,
  // each with three flower spots 0.05 w apart under it.
  cairo_rectangle(c.cr, x - w * 0.45, y - h * 0.55, w * 0.9, h * 0.07);
  inked_flat(c.cr, 0x8a5028, ink, 1);
  for (int k = 0; k < 3; ++k) {
    pane(c.cr, x - w * 0.36 + k * w * 0.28, y - h * 0.42, w * 0.16, h * 0.22, 0x6a9ac8);
    for (int f = 0; f < 3; ++f)
      spot(c.cr, x - w * 0.34 + k * w * 0.28 + f * w * 0.05, y - h * 0.19, 1.6, 0xe03040);
  }
}

// A half-timbered house with a steep gable turned to the street.
void timbered(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t beam,
              uint32_t roof, int seed) {
  // The wall shades toward a brown mix. Four posts at the thirds, edges included, and a rail at
  // mid-height form the frame, and each third of the upper half gets one diagonal brace.
  block(cr, x - w / 2, y - h, w, h, wall, mix(wall, 0x806040, 0.4));
  for (int k = 0; k <= 3; ++k)
    line(cr, x - w / 2 + k * w / 3, y - h, x - w / 2 + k * w / 3, y, beam, 2);
  line(cr, x - w / 2, y - h * 0.5, x + w / 2, y - h * 0.5, beam, 2);
  for (int k = 0; k < 3; ++k)
    line(cr, x - w / 2 + k * w / 3, y - h * 0.5, x - w / 2 + (k + 1) * w / 3, y - h, beam, 1.5);
  // The gable height is w × (0.7 + 0.3 × noise). Because the seed is the first noise coordinate,
  // each house in a street gets its own pitch.
  const double roof_h = w * (0.7 + 0.3 * noise(seed, 1, 3));
  polygon(cr, {{x - w * 0.58, y - h}, {x, y - h - roof_h}, {x + w * 0.58, y - h}});
  inked(cr, lit(x - w * 0.6, y - h - roof_h, w * 1.2, roof_h, roof, mix_dark(roof)));
  pane(cr, x - w * 0.1, y - h - roof_h * 0.5, w * 0.2, roof_h * 0.2, 0xffd070);
  // Each of the four windows in the 2 × 2 grid is lit by noise below 0.4; an unlit window uses the
  // blue glass colour.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 2; ++k)
      pane(cr, x - w / 2 + w * (0.12 + k * 0.56), y - h + h * (0.12 + r * 0.5), w * 0.2, h * 0.25,
           noise(k, r, seed) < 0.4 ? 0xffd070 : 0x4a6a8a);
}

void timbered_at(Canvas& c, const Args& a) {
  timbered(c.cr, a[0], a[1], a[2], a[3], a.light(0), a.dark(0), a.light(1), a.seed);
}

// A street of old town houses, gables of many colours.
void townhouses(Canvas& c, const Args& a) {
  const uint32_t walls[] = {0xf0e0c0, 0xe8c090, 0xd8d0b0, 0xf0d0a0, 0xc8d8c0, 0xe8b8a0};
  double x = a[0];
  // Houses are added until the next one would start past x1, so the last can stick out beyond it.
  // Each is a[3] × (0.45 + 0.2 × noise) wide with a 1 px gap, and roofs alternate between the
  // first colour's light and dark.
  for (int i = 0; x < a[1]; ++i) {
    const double w = a[3] * (0.45 + 0.2 * noise(i, 0, a.seed)),
                 h = a[3] * (0.8 + 0.4 * noise(i, 1, a.seed));
    timbered(c.cr, x + w / 2, a[2], w, h, walls[i % 6], 0x4a2a18, i % 2 ? a.light(0) : a.dark(0),
             a.seed + i);
    x += w + 1;
  }
}

void cathedral(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // The nave is 0.9 s wide and 0.55 s tall under a gable to 0.8 s. Towers at ±0.3 s rise to 1.0 s,
  // and their spires reach 1.45 s.
  block(c.cr, x - s * 0.45, y - s * 0.55, s * 0.9, s * 0.55, a.light(0), a.dark(0));
  polygon(c.cr, {{x - s * 0.5, y - s * 0.55}, {x, y - s * 0.8}, {x + s * 0.5, y - s * 0.55}});
  inked(c.cr, lit(x - s * 0.5, y - s * 0.8, s, s * 0.25, a.light(1), a.dark(1)));
  for (const double side : {-1.0, 1.0}) {
    const double tx = x + side * s * 0.3;
    block(c.cr, tx - s * 0.1, y - s * 1.0, s * 0.2, s * 1.0, a.light(0), a.dark(0));
    polygon(c.cr, {{tx - s * 0.11, y - s}, {tx, y - s * 1.45}, {tx + s * 0.11, y - s}});
    inked(c.cr, lit(tx - s * 0.11, y - s * 1.45, s * 0.22, s * 0.45, a.light(1), a.dark(1)));
    // Each tower's three windows sit at 0.9, 0.65 and 0.4 s above the base.
    for (int k = 0; k < 3; ++k)
      pane(c.cr, tx - s * 0.03, y - s * (0.9 - k * 0.25), s * 0.06, s * 0.12, 0x2a3a6a);
  }
  // The rose window is a radial gradient from pale gold at the centre to deep blue at the rim.
  circle(c.cr, x, y - s * 0.4, s * 0.09);
  inked(c.cr, rad(x, y - s * 0.4, s * 0.09, {{0, 0xffe0a0}, {0.6, 0xc04a8a}, {1, 0x3a2a8a}}));
  // The door runs up the left jamb, arcs over from angle M_PI to tau around a point 0.18 s up, and
  // comes down the right jamb. It is closed by the fill.
  cairo_move_to(c.cr, x - s * 0.08, y);
  cairo_line_to(c.cr, x - s * 0.08, y - s * 0.18);
  cairo_arc(c.cr, x, y - s * 0.18, s * 0.08, M_PI, tau);
  cairo_line_to(c.cr, x + s * 0.08, y);
  inked_flat(c.cr, 0x3a2414);
}

void mansion_at(Canvas& c, const Args& a) {
  mansion(c.cr, a[0], a[1], a[2], a.light(0), a.dark(0));
}

void butte_at(Canvas& c, const Args& a) {
  butte(c.cr, a[0], a[1], a[2], a[3], a.light(0), a.dark(0), a.seed);
}

void castle_at(Canvas& c, const Args& a) {
  castle(c.cr, a[0], a[1], a[2], a.light(0), a.dark(0), a.light(1), a.dark(1));
}

void temple_at(Canvas& c, const Args& a) {
  temple(c.cr, a[0], a[1], a[2], a[3], int(a[4]), a.light(0), a.dark(0));
}

// A whitewashed island house: a cube, a blue door and shutters, a dome.
void cube(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // The side window is drawn only on walls wider than 20, and the dome, when flagged, is half as
  // wide as the wall plus a little (0.64 w).
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0), 1);
  cairo_rectangle(c.cr, x - w * 0.1, y - h * 0.5, w * 0.2, h * 0.5);
  inked_flat(c.cr, a.light(1), ink, 0.8);
  if (w > 20)
    pane(c.cr, x + w * 0.2, y - h * 0.75, w * 0.16, h * 0.22, a.light(1));
  if (a.has("dome")) {
    cairo_arc(c.cr, x, y - h, w * 0.32, M_PI, tau);
    cairo_close_path(c.cr);
    inked(c.cr, lit(x - w * 0.32, y - h - w * 0.32, w * 0.64, w * 0.32, a.light(1), a.dark(1)), ink,
          1);
    line(c.cr, x, y - h - w * 0.32, x, y - h - w * 0.45, ink, 1);
  }
}

void hut(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  block(c.cr, x - s * 0.4, y - s * 0.45, s * 0.8, s * 0.45, a.light(0), a.dark(0));
  polygon(c.cr, {{x - s * 0.58, y - s * 0.4}, {x, y - s * 1.05}, {x + s * 0.58, y - s * 0.4}});
  inked(c.cr, lit(x - s * 0.58, y - s * 1.05, s * 1.16, s * 0.65, a.light(1), a.dark(1)));
  // Six thatch lines fan out from just under the apex to points 0.22 s apart along the eave, from
  // −0.55 s to +0.55 s.
  for (int k = 0; k < 6; ++k)
    line(c.cr, x, y - s * 1.02, x - s * 0.55 + k * s * 0.22, y - s * 0.42, a.dark(1), 0.7, 0.6);
  cairo_rectangle(c.cr, x - s * 0.1, y - s * 0.3, s * 0.2, s * 0.3);
  flat(c.cr, 0x1a1008);
}

void tipi(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // The poles are drawn before the cover, so only their crossed tops show. Each starts at d·s and
  // ends at −2d·s, which makes them cross above the apex.
  for (const double d : {-0.12, 0.0, 0.1})
    line(c.cr, x + d * s, y - s * 0.85, x - d * s * 2, y - s * 1.12, 0x4a2a18, 1.5);
  polygon(c.cr, {{x - s * 0.42, y}, {x, y - s * 0.9}, {x + s * 0.42, y}});
  inked(c.cr, lit(x - s * 0.42, y - s * 0.9, s * 0.84, s * 0.9, a.light(0), a.dark(0)));
  // Two bands in the second colour narrow toward the top: 0.5 s wide at 0.3 s up, and 0.38 s at
  // 0.5 s.
  for (int k = 0; k < 2; ++k)
    line(c.cr, x - s * (0.25 - k * 0.06), y - s * (0.3 + k * 0.2), x + s * (0.25 - k * 0.06),
         y - s * (0.3 + k * 0.2), a.light(1), 2);
  polygon(c.cr, {{x - s * 0.1, y}, {x, y - s * 0.3}, {x + s * 0.1, y}});
  flat(c.cr, 0x1a1008);
}

void yurt(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  block(c.cr, x - s / 2, y - s * 0.4, s, s * 0.4, a.light(0), a.dark(0));
  cairo_move_to(c.cr, x - s * 0.55, y - s * 0.38);
  cairo_curve_to(c.cr, x - s * 0.3, y - s * 0.62, x + s * 0.3, y - s * 0.62, x + s * 0.55,
                 y - s * 0.38);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - s * 0.55, y - s * 0.62, s * 1.1, s * 0.25, a.light(0), a.dark(0)));
  line(c.cr, x - s / 2, y - s * 0.25, x + s / 2, y - s * 0.25, a.light(1), 2.5);
  cairo_rectangle(c.cr, x - s * 0.1, y - s * 0.3, s * 0.2, s * 0.3);
  inked_flat(c.cr, a.light(1), ink, 1);
}

void igloo(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  cairo_arc(c.cr, x, y, s / 2, M_PI, tau);
  cairo_close_path(c.cr);
  // The outline uses a darker mix of the dark shade instead of ink.
  inked(c.cr, lit(x - s / 2, y - s / 2, s, s / 2, a.light(0), a.dark(0)), mix_dark(a.dark(0)), 1.2);
  // Block courses lie at quarter heights. Each half-width follows the circle: at r = 2 the line is
  // s / 4 up and √0.75 × s / 2 ≈ 0.433 s to each side.
  for (int r = 1; r < 4; ++r) {
    const double ry = y - s / 2 * r / 4.0, rw = std::sqrt(1 - std::pow(r / 4.0, 2)) * s / 2;
    line(c.cr, x - rw, ry, x + rw, ry, a.dark(0), 0.8);
  }
  // The entrance is a small half-disc 0.25 s right of centre, outlined in the same dark mix.
  cairo_arc(c.cr, x + s * 0.25, y, s * 0.14, M_PI, tau);
  cairo_close_path(c.cr);
  inked_flat(c.cr, 0x1a2a3a, mix_dark(a.dark(0)), 1);
}

void cabin(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  // Six log lines overhang the wall by 2 px each side. The block at the end is the chimney,
  // standing on the right slope of the roof.
  for (int k = 1; k < 7; ++k)
    line(c.cr, x - w / 2 - 2, y - h + k * h / 7, x + w / 2 + 2, y - h + k * h / 7, a.dark(0), 1.5);
  polygon(c.cr, {{x - w * 0.6, y - h}, {x, y - h - w * 0.35}, {x + w * 0.6, y - h}});
  inked(c.cr, lit(x - w * 0.6, y - h - w * 0.35, w * 1.2, w * 0.35, a.light(1), a.dark(1)));
  pane(c.cr, x + w * 0.15, y - h * 0.7, w * 0.18, h * 0.3, 0xffd070);
  cairo_rectangle(c.cr, x - w * 0.3, y - h * 0.65, w * 0.18, h * 0.65);
  inked_flat(c.cr, 0x4a2a14);
  block(c.cr, x + w * 0.3, y - h - w * 0.35, w * 0.1, w * 0.25, 0x8a7a70, 0x4a3a30);
}

// A false-fronted timber building of a western town with its sign.
void falsefront(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  // Board lines fall every 6 px, giving int(w / 6) − 1 lines. The 4 px bar at 0.45 h is the
  // awning, held up by four posts at the thirds.
  for (int k = 1; k < int(w / 6); ++k)
    line(c.cr, x - w / 2 + k * 6, y - h + 2, x - w / 2 + k * 6, y, a.dark(0), 0.6, 0.5);
  cairo_rectangle(c.cr, x - w / 2 - 2, y - h * 0.45, w + 4, 4);
  inked_flat(c.cr, a.dark(0));
  for (int k = 0; k < 4; ++k)
    line(c.cr, x - w / 2 + k * w / 3, y - h * 0.43, x - w / 2 + k * w / 3, y, 0x4a2a18, 1.5);
  pane(c.cr, x - w * 0.35, y - h * 0.8, w * 0.2, h * 0.22, 0x3a4a5a);
  pane(c.cr, x + w * 0.15, y - h * 0.8, w * 0.2, h * 0.22, 0x3a4a5a);
  cairo_rectangle(c.cr, x - w * 0.12, y - h * 0.35, w * 0.24, h * 0.35);
  inked_flat(c.cr, 0x2a1a10);
  // The sign is drawn only when text is given. It is a fixed 13 px panel, and both gradient stops
  // use the third colour, so the letters are one colour.
  if (!a.text.empty()) {
    cairo_rectangle(c.cr, x - w * 0.4, y - h * 0.92, w * 0.8, 13);
    inked_flat(c.cr, a.light(1), ink, 1);
    big_text(c.cr, 1, a.text.c_str(), 0, x, y - h * 0.92 + 11,
             lin(0, 0, 0, 1, {{0, a.light(2)}, {1, a.light(2)}}), 9, 0, 0);
  }
}

// A tower of the future: glass, a rounded crown, rows of lights.
void tower(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // The body runs 4 px below y, so the base always reaches the ground line. The horizontal
  // gradient moves from light through the palette's mid colour to dark.
  rounded_rect(c.cr, x - w / 2, y - h, w, h + 4, w * 0.3);
  inked(c.cr,
        lin(x - w / 2, 0, x + w / 2, 0, {{0, a.light(0)}, {0.4, a.p[0].mid()}, {1, a.dark(0)}}),
        ink, 1.2);
  // There are int(h / 8) − 1 light bands, 8 px apart. Noise below 0.6 picks 0.8 and anything else
  // picks 0.2 as the last argument, so some floors look brighter.
  for (int k = 1; k < int(h / 8); ++k)
    line(c.cr, x - w * 0.4, y - h + k * 8 + 4, x + w * 0.4, y - h + k * 8 + 4, a.light(1), 1,
         noise(k, 0, a.seed) < 0.6 ? 0.8 : 0.2);
  if (a.has("spire")) {
    line(c.cr, x, y - h, x, y - h - h * 0.2, ink, 1.5);
    glow(c.cr, x, y - h - h * 0.2, 6, a.light(1), 0.9);
  }
  if (a.has("ring")) {
    ellipse(c.cr, x, y - h * 0.7, w * 0.9, w * 0.2);
    inked(c.cr, lin(0, y - h * 0.75, 0, y - h * 0.65, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 1);
  }
}

// An art deco skyscraper with stepped crown and lit windows.
void skyscraper(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // Three stacked blocks step in: the shaft to 0.8 h, then 0.7 w up to 0.9 h, then 0.4 w up to
  // 0.97 h. A spike above them peaks at 1.1 h.
  block(c.cr, x - w / 2, y - h * 0.8, w, h * 0.8, a.light(0), a.dark(0));
  block(c.cr, x - w * 0.35, y - h * 0.9, w * 0.7, h * 0.1, a.light(0), a.dark(0));
  block(c.cr, x - w * 0.2, y - h * 0.97, w * 0.4, h * 0.07, a.light(0), a.dark(0));
  polygon(c.cr, {{x - w * 0.08, y - h * 0.97}, {x, y - h * 1.1}, {x + w * 0.08, y - h * 0.97}});
  inked_flat(c.cr, a.light(1));
  // There are at least 2 columns and 3 rows. A tower 42 wide and 180 tall gets 6 × 20 windows,
  // with a lit share of 0.35.
  window_grid(c.cr, x - w / 2, y - h * 0.78, w, h * 0.76, std::max(2, int(w / 7)),
              std::max(3, int(h / 9)), a.dark(0), 0.35, a.seed);
}

// A far city: blocks of many heights with lit windows.
void skyline(Canvas& c, const Args& a) {
  // Blocks start every 14 px from x −6 until they pass the canvas width plus 20. A canvas 320 wide
  // gets 25 blocks. Widths of 12 + 12 × noise make neighbours overlap.
  for (int i = 0; i * 14 < c.width + 20; ++i) {
    const double w = 12 + 12 * noise(i, 0, a.seed), h = a[1] * (0.4 + 0.6 * noise(i, 1, a.seed));
    const double x = i * 14 - 6;
    cairo_rectangle(c.cr, x, a[0] - h, w, h + 4);
    flat(c.cr, i % 2 ? a.light(0) : a.dark(0));
    // Here a[0] is the base line and a[1] the tallest height. Without the lit flag the lit share
    // is 0.
    window_grid(c.cr, x, a[0] - h + 2, w, h - 2, int(w / 5), int(h / 6), a.dark(0),
                a.has("lit") ? 0.35 : 0.0, a.seed + i);
  }
}

void dome(Canvas& c, const Args& a) {
  cairo_arc(c.cr, a[0], a[1], a[2], M_PI, tau);
  cairo_close_path(c.cr);
  // The highlight's centre sits up and to the left of the dome's. Its stops carry their own alpha,
  // so the glass stays partly see-through.
  inked(c.cr,
        rad(a[0] - a[2] * 0.4, a[1] - a[2] * 0.6, a[2] * 1.4,
            {{0, 0xffffff, 0.9}, {0.3, a.light(0), 0.7}, {1, a.dark(0), 0.8}}),
        ink, 1.2);
  // Three short glints centred on angles 5π/4, 3π/2 and 7π/4, ±0.2 rad, fall on the upper half,
  // since in cairo the angle 3π/2 points up.
  for (int k = 1; k < 4; ++k) {
    cairo_arc(c.cr, a[0], a[1], a[2], M_PI + k * M_PI / 4 - 0.2, M_PI + k * M_PI / 4 + 0.2);
    stroked(c.cr, 0xffffff, 1, 0.5);
  }
}

void pyramid(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // The stepped form has six tiers, each h / 6.5 tall and 15% narrower than the last, so the sixth
  // is 0.25 w wide. A top block and a translucent central stair strip finish it, then the function
  // returns.
  if (a.has("stepped")) {
    for (int k = 0; k < 6; ++k) {
      const double sw = w * (1 - k * 0.15), sh = h / 6.5;
      block(c.cr, x - sw / 2, y - (k + 1) * sh, sw, sh, a.light(0), a.dark(0), 1);
    }
    block(c.cr, x - w * 0.08, y - h, w * 0.16, h * 0.1, a.light(0), a.dark(0), 1);
    cairo_rectangle(c.cr, x - w * 0.04, y - h, w * 0.08, h);
    flat(c.cr, a.dark(0), 0.35);
    return;
  }
  // The smooth form puts its apex 0.05 w left of centre. A translucent dark triangle over the
  // right side acts as the shadowed face.
  polygon(c.cr, {{x - w / 2, y}, {x - w * 0.05, y - h}, {x + w / 2, y}});
  inked_flat(c.cr, a.light(0));
  polygon(c.cr, {{x - w * 0.05, y - h}, {x + w / 2, y}, {x + w * 0.12, y}});
  flat(c.cr, a.dark(0), 0.7);
  // Each course line spans the slope edges at fraction t from the apex. At t = 0.5 it runs from x
  // − 0.275 w to x + 0.225 w, at y − 0.5 h.
  for (int k = 1; k < 10; ++k) {
    const double t = k / 10.0;
    line(c.cr, x - w / 2 * t - w * 0.05 * (1 - t), y - h * (1 - t),
         x + w / 2 * t - w * 0.05 * (1 - t), y - h * (1 - t), a.dark(0), 0.6, 0.4);
  }
}

void sphinx(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  Body b;
  // The lying body and the forepaws are strokes, and the plate is the head. Four blue stripes
  // drawn after draw_body mark the headdress.
  b.push_back({Part::stroke, {{x - s * 0.5, y - s * 0.12}, {x + s * 0.2, y - s * 0.12}}, s * 0.22});
  b.push_back(
      {Part::stroke, {{x + s * 0.1, y - s * 0.04}, {x + s * 0.55, y - s * 0.04}}, s * 0.08});
  b.push_back({Part::plate,
               {{x + s * 0.12, y - s * 0.2},
                {x + s * 0.15, y - s * 0.5},
                {x + s * 0.35, y - s * 0.5},
                {x + s * 0.36, y - s * 0.2}},
               0});
  draw_body(c.cr, b, lit(x - s / 2, y - s / 2, s, s / 2, a.light(0), a.dark(0)), ink, 1.2);
  for (int k = 0; k < 4; ++k)
    line(c.cr, x + s * 0.13, y - s * (0.45 - k * 0.07), x + s * 0.2, y - s * (0.45 - k * 0.07),
         0x3a5aa0, 1.5);
  spot(c.cr, x + s * 0.3, y - s * 0.4, 1.2, ink);
}

void pagoda(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // Each tier is 18% narrower than the one below and the next base rises by 0.22 s + 0.1 s. With 3
  // tiers, the finial starts 0.96 s above y.
  const int tiers = int(a[3]);
  double base = y;
  for (int k = 0; k < tiers; ++k) {
    const double w = s * (1 - k * 0.18), h = s * 0.22;
    block(c.cr, x - w * 0.35, base - h, w * 0.7, h, a.light(0), a.dark(0), 1);
    pane(c.cr, x - w * 0.08, base - h * 0.8, w * 0.16, h * 0.6, 0xffd070);
    // The roof curves from eaves at ±0.62 w up to a point 0.12 s above the tier, then is closed
    // and filled with the second colour.
    cairo_move_to(c.cr, x - w * 0.62, base - h - 2);
    cairo_curve_to(c.cr, x - w * 0.4, base - h - 4, x - w * 0.3, base - h - s * 0.1, x,
                   base - h - s * 0.12);
    cairo_curve_to(c.cr, x + w * 0.3, base - h - s * 0.1, x + w * 0.4, base - h - 4, x + w * 0.62,
                   base - h - 2);
    cairo_close_path(c.cr);
    inked(c.cr, lit(x - w * 0.6, base - h - s * 0.12, w * 1.2, s * 0.12, a.light(1), a.dark(1)));
    base -= h + s * 0.1;
  }
  line(c.cr, x, base, x, base - s * 0.2, a.dark(1), 2);
}

void torii(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  for (const double side : {-1.0, 1.0})
    line(c.cr, x + side * s * 0.32, y, x + side * s * 0.3, y - s * 0.8, a.light(0), s * 0.07);
  cairo_move_to(c.cr, x - s * 0.55, y - s * 0.9);
  cairo_curve_to(c.cr, x - s * 0.2, y - s * 0.82, x + s * 0.2, y - s * 0.82, x + s * 0.55,
                 y - s * 0.9);
  cairo_line_to(c.cr, x + s * 0.5, y - s * 0.8);
  cairo_curve_to(c.cr, x + s * 0.2, y - s * 0.76, x - s * 0.2, y - s * 0.76, x - s * 0.5,
                 y - s * 0.8);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - s / 2, y - s, s, s * 0.2, a.light(0), a.dark(0)));
  cairo_rectangle(c.cr, x - s * 0.42, y - s * 0.68, s * 0.84, s * 0.06);
  inked(c.cr, lit(x - s / 2, y - s * 0.7, s, s * 0.06, a.light(0), a.dark(0)));
}

// A palace of the east: an onion dome over arches, minarets beside it.
void palace(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // The onion shape begins at its left base, bulges out past r, and comes to a point 2 r above the
  // base before returning. The main dome (r = 0.22 s on the drum at 0.55 s) tops out at 0.99 s.
  const auto onion = [&](double ox, double oy, double r) {
    cairo_move_to(c.cr, ox - r, oy);
    cairo_curve_to(c.cr, ox - r * 1.3, oy - r * 0.9, ox - r * 0.2, oy - r * 1.3, ox, oy - r * 2);
    cairo_curve_to(c.cr, ox + r * 0.2, oy - r * 1.3, ox + r * 1.3, oy - r * 0.9, ox + r, oy);
    cairo_close_path(c.cr);
    inked(c.cr, lit(ox - r, oy - r * 2, r * 2, r * 2, a.light(1), a.dark(1)));
  };
  // The minarets stand at ±0.62 s, 0.85 s tall, each with a small onion of radius 0.07 s.
  for (const double side : {-1.0, 1.0}) {
    const double mx = x + side * s * 0.62;
    block(c.cr, mx - s * 0.05, y - s * 0.85, s * 0.1, s * 0.85, a.light(0), a.dark(0));
    onion(mx, y - s * 0.85, s * 0.07);
  }
  block(c.cr, x - s * 0.5, y - s * 0.45, s, s * 0.45, a.light(0), a.dark(0));
  block(c.cr, x - s * 0.25, y - s * 0.55, s * 0.5, s * 0.1, a.light(0), a.dark(0));
  onion(x, y - s * 0.55, s * 0.22);
  // There are five arches 0.18 s apart; the middle one is darker, as the doorway.
  for (int k = -2; k <= 2; ++k) {
    const double ax = x + k * s * 0.18, aw = s * 0.06;
    cairo_move_to(c.cr, ax - aw, y);
    cairo_line_to(c.cr, ax - aw, y - s * 0.2);
    cairo_curve_to(c.cr, ax - aw, y - s * 0.28, ax, y - s * 0.3, ax, y - s * 0.33);
    cairo_curve_to(c.cr, ax, y - s * 0.3, ax + aw, y - s * 0.28, ax + aw, y - s * 0.2);
    cairo_line_to(c.cr, ax + aw, y);
    inked_flat(c.cr, k == 0 ? 0x2a1a10 : mix(a.dark(0), 0x2a1020, 0.5), ink, 1);
  }
}

// A hut on stilts standing in water.
void stilts(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // Four posts 0.27 s apart rise 0.4 s from the water line to the platform, which is drawn after
  // them and covers their tops.
  for (int k = 0; k < 4; ++k)
    line(c.cr, x - s * 0.4 + k * s * 0.27, y, x - s * 0.4 + k * s * 0.27, y - s * 0.4, 0x4a3018, 2);
  block(c.cr, x - s * 0.5, y - s * 0.42, s, s * 0.05, 0x8a6a40, 0x4a3018, 1);
  block(c.cr, x - s * 0.38, y - s * 0.75, s * 0.76, s * 0.33, a.light(0), a.dark(0));
  polygon(c.cr, {{x - s * 0.6, y - s * 0.7}, {x, y - s * 1.1}, {x + s * 0.6, y - s * 0.7}});
  inked(c.cr, lit(x - s * 0.6, y - s * 1.1, s * 1.2, s * 0.4, a.light(1), a.dark(1)));
  cairo_rectangle(c.cr, x - s * 0.08, y - s * 0.66, s * 0.16, s * 0.24);
  flat(c.cr, 0x1a1008);
}

// Masonry: a wall of blocks or bricks, battlements on request.
void wall(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // Unlike most elements, x and y here are the wall's top-left corner, not the middle of its base.
  block(c.cr, x, y, w, h, a.light(0), a.dark(0));
  const double bh = a.has("brick") ? 5 : 10, bw = a.has("brick") ? 12 : 22;
  // Brick courses are 5 tall and 12 wide; stone courses are 10 and 22. Alternate rows shift half a
  // unit, and joints stop at the wall's bottom. A stone wall 30 tall gets rows 0, 1 and 2.
  for (int r = 0; r * bh < h; ++r) {
    line(c.cr, x, y + r * bh, x + w, y + r * bh, a.dark(0), 0.8, 0.6);
    for (double bx = x + (r % 2) * bw / 2; bx < x + w; bx += bw)
      line(c.cr, bx, y + r * bh, bx, std::min(y + h, y + (r + 1) * bh), a.dark(0), 0.8, 0.6);
  }
  // Merlons 9 × 8 stand on the top edge every 16 px and stop once within 4 px of the right end.
  if (a.has("battlement"))
    for (double bx = x; bx < x + w - 4; bx += 16) {
      cairo_rectangle(c.cr, bx, y - 8, 9, 8);
      inked(c.cr, lit(bx, y - 8, 9, 8, a.light(0), a.dark(0)), ink, 1);
    }
}

void fence(Canvas& c, const Args& a) {
  // Pickets 4 wide stand every 9 px from x0 up to and including x1. The two rails at 0.3 and 0.7
  // of the height run from x0 − 2 to x1 + 6, covering the last picket.
  for (double x = a[0]; x <= a[1]; x += 9) {
    cairo_rectangle(c.cr, x, a[2] - a[3], 4, a[3]);
    inked(c.cr, lit(x, a[2] - a[3], 4, a[3], a.light(0), a.dark(0)), ink, 0.8);
  }
  for (const double f : {0.3, 0.7}) {
    cairo_rectangle(c.cr, a[0] - 2, a[2] - a[3] * f, a[1] - a[0] + 8, 3);
    inked_flat(c.cr, a.p[0].mid(), ink, 0.8);
  }
}

void lamppost(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], h = a[2];
  // The glow is drawn first so the post and lantern lie over it. The lantern body and cap sit at
  // fixed pixel sizes above height h.
  glow(c.cr, x, y - h, h * 0.5, a.light(1), 0.6);
  line(c.cr, x, y, x, y - h, a.light(0), 3);
  polygon(c.cr, {{x - 5, y - h + 4}, {x + 5, y - h + 4}, {x + 7, y - h - 8}, {x - 7, y - h - 8}});
  inked_flat(c.cr, a.light(1), ink, 1.2);
  polygon(c.cr, {{x - 8, y - h - 8}, {x + 8, y - h - 8}, {x, y - h - 14}});
  inked_flat(c.cr, a.light(0), ink, 1);
}

// --- vehicles ---

// Saves the state and puts the origin at x, y, facing left when mirrored;
// returns the unit (a hundredth of the vehicle's length). cairo_restore ends it.
double side_on(Canvas& c, const Args& a) {
  // The caller must balance this save with cairo_restore. Shapes are then drawn from 0 to 100
  // units along x. Mirroring flips about x, so a mirrored vehicle extends to the left of it.
  // Length 80 gives a unit of 0.8.
  cairo_save(c.cr);
  cairo_translate(c.cr, a[0], a[1]);
  if (a.has("mirror"))
    cairo_scale(c.cr, -1, 1);
  return a[2] / 100;
}

void ship(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // The ship does its own save and translate because its sizes are in multiples of s, not
  // hundredths. The restore at the end balances this save.
  cairo_save(c.cr);
  cairo_translate(c.cr, x, y);
  if (a.has("mirror"))
    cairo_scale(c.cr, -1, 1);
  const int masts = a.has("sloop") ? 1 : 3;
  for (int m = 0; m < masts; ++m) {
    // A sloop's mast stands at 0. Otherwise the masts stand at −0.32 s, 0 and 0.32 s, with the
    // middle one 0.95 s tall and the side ones 0.83 s.
    const double mx = masts == 1 ? 0 : (m - 1) * s * 0.32, mh = s * (0.95 - 0.12 * std::abs(m - 1));
    line(c.cr, mx, -s * 0.15, mx, -s * 0.15 - mh, 0x4a2a14, 2.5);
    for (int k = 0; k < 3; ++k) {
      // Three sails per mast are stacked upward, each 0.04 s narrower than the one below and 0.24
      // of the mast tall.
      const double sy = -s * 0.22 - mh * (0.12 + k * 0.3), sw = s * (0.2 - k * 0.04),
                   sh = mh * 0.24;
      cairo_move_to(c.cr, mx - sw, sy - sh);
      cairo_curve_to(c.cr, mx - sw * 0.6, sy - sh * 0.3, mx - sw * 0.6, sy, mx - sw, sy + 1);
      cairo_line_to(c.cr, mx + sw, sy + 1);
      cairo_curve_to(c.cr, mx + sw * 1.2, sy, mx + sw * 1.2, sy - sh * 0.3, mx + sw, sy - sh);
      cairo_close_path(c.cr);
      inked(c.cr, lit(mx - sw, sy - sh, sw * 2, sh, a.light(1), a.dark(1)), ink, 1);
    }
    if (a.has("flag")) {
      polygon(c.cr, {{mx, -s * 0.15 - mh}, {mx + s * 0.12, -s * 0.12 - mh}, {mx, -s * 0.09 - mh}});
      flat(c.cr, 0x101010);
    }
  }
  // The spar points toward negative x. The hull that follows is one closed outline with a raised
  // part near +0.6 s, then a gold stripe and five ink spots along it.
  line(c.cr, -s * 0.45, -s * 0.3, -s * 0.7, -s * 0.45, 0x4a2a14, 2);
  cairo_move_to(c.cr, -s * 0.6, -s * 0.25);
  cairo_line_to(c.cr, s * 0.55, -s * 0.3);
  cairo_line_to(c.cr, s * 0.6, -s * 0.42);
  cairo_line_to(c.cr, s * 0.42, -s * 0.4);
  cairo_curve_to(c.cr, s * 0.4, -s * 0.05, s * 0.2, 0, 0, 0);
  cairo_curve_to(c.cr, -s * 0.3, 0, -s * 0.45, -s * 0.05, -s * 0.6, -s * 0.25);
  cairo_close_path(c.cr);
  inked(c.cr, lit(-s * 0.6, -s * 0.42, s * 1.2, s * 0.42, a.light(0), a.dark(0)));
  line(c.cr, -s * 0.55, -s * 0.18, s * 0.45, -s * 0.2, 0xe0c060, 1.5);
  for (int k = 0; k < 5; ++k)
    spot(c.cr, -s * 0.35 + k * s * 0.16, -s * 0.12, s * 0.02, ink);
  cairo_restore(c.cr);
}

void boat(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  cairo_move_to(c.cr, x - s / 2, y - s * 0.15);
  cairo_line_to(c.cr, x + s / 2, y - s * 0.15);
  cairo_curve_to(c.cr, x + s * 0.4, y, x + s * 0.3, y, x, y);
  cairo_curve_to(c.cr, x - s * 0.3, y, x - s * 0.4, y, x - s / 2, y - s * 0.15);
  inked(c.cr, lit(x - s / 2, y - s * 0.15, s, s * 0.15, a.light(0), a.dark(0)));
  if (!a.has("oars")) {
    line(c.cr, x, y - s * 0.15, x, y - s * 0.9, 0x4a2a14, 1.5);
    polygon(c.cr, {{x + 1, y - s * 0.88}, {x + s * 0.4, y - s * 0.2}, {x + 1, y - s * 0.2}});
    inked(c.cr, lit(x, y - s * 0.9, s * 0.4, s * 0.7, a.light(1), a.dark(1)), ink, 1);
  } else {
    line(c.cr, x - s * 0.3, y - s * 0.3, x - s * 0.5, y + s * 0.05, 0x6a4a24, 1.5);
    line(c.cr, x + s * 0.3, y - s * 0.3, x + s * 0.5, y + s * 0.05, 0x6a4a24, 1.5);
  }
}

void car_at(Canvas& c, const Args& a) {
  car(c.cr, a[0], a[1], a[2], a.light(0), a.dark(0), a.has("mirror"));
}

// A car of the twenties: upright cab, running boards, spoked wheels.
void oldcar(Canvas& c, const Args& a) {
  const double u = side_on(c, a);
  // The body outline is in units of u, and its front edge is at x 0, where the lamp glow is drawn
  // last. The pale block from 0 to 26 u is the bonnet.
  polygon(c.cr, {{0, -14 * u},
                 {0, -30 * u},
                 {30 * u, -32 * u},
                 {36 * u, -56 * u},
                 {78 * u, -56 * u},
                 {80 * u, -30 * u},
                 {100 * u, -28 * u},
                 {100 * u, -14 * u}});
  inked(c.cr, lit(0, -56 * u, 100 * u, 42 * u, a.light(0), a.dark(0)));
  for (const double wx : {40.0, 58.0})
    pane(c.cr, wx * u, -52 * u, 14 * u, 16 * u, 0x8ab0d0);
  // The running board is a 3 u thick line at y −12 u under the whole body.
  line(c.cr, 0, -12 * u, 100 * u, -12 * u, 0x202020, 3 * u);
  cairo_rectangle(c.cr, 0, -30 * u, 26 * u, 14 * u);
  inked(c.cr, lit(0, -30 * u, 26 * u, 14 * u, 0xe8e8e8, 0x6a6a6a), ink, 1);
  // Wheels sit at 16 u and 82 u, each a dark tyre, a pale hub disc and six spokes.
  for (const double wx : {16.0, 82.0}) {
    circle(c.cr, wx * u, -10 * u, 11 * u);
    inked_flat(c.cr, 0x1a1a1a);
    circle(c.cr, wx * u, -10 * u, 7 * u);
    inked_flat(c.cr, 0xe0d0b0, ink, 0.8);
    for (int k = 0; k < 6; ++k)
      line(c.cr, wx * u, -10 * u, wx * u + std::cos(k) * 7 * u, -10 * u + std::sin(k) * 7 * u, ink,
           0.6);
  }
  glow(c.cr, 1, -26 * u, 6 * u, 0xfff0c0, 0.9);
  cairo_restore(c.cr);
}

void train(Canvas& c, const Args& a) {
  const double u = side_on(c, a);
  // The boiler runs from 0 to 62 u, the cab from 58 to 90 u, and the stack sits between 4 and 18
  // u. The red triangle reaches 12 u in front of x 0.
  cairo_rectangle(c.cr, 0, -40 * u, 62 * u, 24 * u);
  inked(c.cr, lin(0, -40 * u, 0, -16 * u, {{0, a.light(0)}, {1, a.dark(0)}}));
  for (int k = 1; k < 4; ++k)
    line(c.cr, k * 15 * u, -40 * u, k * 15 * u, -16 * u, ink, 1, 0.5);
  block(c.cr, 58 * u, -62 * u, 32 * u, 46 * u, a.light(0), a.dark(0));
  pane(c.cr, 64 * u, -56 * u, 18 * u, 14 * u, 0xffd070);
  polygon(c.cr, {{55 * u, -62 * u}, {93 * u, -62 * u}, {90 * u, -68 * u}, {58 * u, -68 * u}});
  inked_flat(c.cr, 0x2a2a2a);
  polygon(c.cr, {{8 * u, -40 * u}, {4 * u, -60 * u}, {18 * u, -60 * u}, {14 * u, -40 * u}});
  inked_flat(c.cr, 0x2a2a2a);
  polygon(c.cr, {{0, -16 * u}, {-12 * u, -4 * u}, {0, -4 * u}});
  inked_flat(c.cr, 0xb02020);
  for (const double wx : {10.0, 30.0, 50.0, 74.0}) {
    // Only the wheel at 74 u exceeds 60, so it alone gets radius 9 u; the others get 8 u.
    circle(c.cr, wx * u, -8 * u, (wx > 60 ? 9 : 8) * u);
    inked(c.cr, lit(wx * u - 8 * u, -16 * u, 16 * u, 16 * u, 0xc03030, 0x501010));
  }
  line(c.cr, 8 * u, -8 * u, 76 * u, -8 * u, 0x8a8a8a, 2);
  glow(c.cr, 0, -34 * u, 10 * u, 0xfff0c0, 0.8);
  // Five smoke puffs grow from 5 u to 15 u in radius as they rise and drift along x. inked_merged
  // fills them as one shape.
  for (int k = 0; k < 5; ++k)
    circle(c.cr, 11 * u + k * 10 * u, -66 * u - k * 8 * u, (5 + k * 2.5) * u);
  inked_merged(c.cr, lin(0, -110 * u, 0, -60 * u, {{0, 0xf0f0f0}, {1, 0xa0a0a8}}), 0x6a6a70, 0.8);
  cairo_restore(c.cr);
}

void tank(Canvas& c, const Args& a) {
  const double u = side_on(c, a);
  rounded_rect(c.cr, 0, -22 * u, 100 * u, 22 * u, 10 * u);
  inked_flat(c.cr, 0x2a2a24);
  // Six road wheels sit 16 u apart on the track. The hull and turret come next, and the gun
  // reaches 124 u, past the 100 u length.
  for (int k = 0; k < 6; ++k) {
    circle(c.cr, 10 * u + k * 16 * u, -11 * u, 7 * u);
    inked(c.cr, lit(4 * u + k * 16 * u, -18 * u, 14 * u, 14 * u, 0x8a8a78, 0x3a3a30), ink, 1);
  }
  polygon(c.cr, {{4 * u, -22 * u}, {12 * u, -36 * u}, {92 * u, -36 * u}, {98 * u, -22 * u}});
  inked(c.cr, lit(4 * u, -36 * u, 94 * u, 14 * u, a.light(0), a.dark(0)));
  polygon(c.cr, {{30 * u, -36 * u}, {36 * u, -52 * u}, {70 * u, -52 * u}, {74 * u, -36 * u}});
  inked(c.cr, lit(30 * u, -52 * u, 44 * u, 16 * u, a.light(0), a.dark(0)));
  cairo_rectangle(c.cr, 72 * u, -47 * u, 52 * u, 5 * u);
  inked(c.cr, lit(72 * u, -47 * u, 52 * u, 5 * u, a.light(0), a.dark(0)), ink, 1);
  star_path(c.cr, 50 * u, -28 * u, 5 * u, 2 * u, 5, -M_PI / 2);
  flat(c.cr, 0xf0f0f0);
  cairo_restore(c.cr);
}

// A propeller plane seen from the side and a little below.
void plane(Canvas& c, const Args& a) {
  const double u = side_on(c, a);
  // The rotation by a[3] applies after the mirror scale, so when mirrored the same angle tilts the
  // opposite way on screen.
  cairo_rotate(c.cr, a[3]);
  // The parked undercarriage is drawn before the fuselage, so the body covers the tops of the
  // struts.
  if (a.has("parked"))
    for (const double wx : {40.0, 58.0}) {
      line(c.cr, wx * u, 4 * u, wx * u - 2 * u, 16 * u, 0x202020, 2);
      circle(c.cr, wx * u - 2 * u, 18 * u, 4 * u);
      inked_flat(c.cr, 0x202020);
    }
  // Tail fin and tailplane, the fuselage, the wing seen edge on below it.
  polygon(c.cr, {{-4 * u, -4 * u}, {-14 * u, -22 * u}, {-6 * u, -22 * u}, {8 * u, -4 * u}});
  inked(c.cr, lit(-14 * u, -22 * u, 22 * u, 18 * u, a.light(0), a.dark(0)));
  cairo_move_to(c.cr, -10 * u, -2 * u);
  cairo_curve_to(c.cr, 20 * u, -10 * u, 70 * u, -12 * u, 92 * u, -6 * u);
  cairo_line_to(c.cr, 94 * u, 6 * u);
  cairo_curve_to(c.cr, 70 * u, 10 * u, 20 * u, 6 * u, -10 * u, 2 * u);
  cairo_close_path(c.cr);
  inked(c.cr, lit(-10 * u, -12 * u, 104 * u, 22 * u, a.light(0), a.dark(0)));
  polygon(c.cr, {{-8 * u, 0}, {12 * u, 0}, {8 * u, 4 * u}, {-10 * u, 4 * u}});
  inked(c.cr, lit(-10 * u, 0, 22 * u, 4 * u, a.light(0), a.dark(0)), ink, 1);
  pane(c.cr, 50 * u, -14 * u, 16 * u, 6 * u, 0x8ab0d0);
  polygon(c.cr, {{26 * u, 4 * u}, {70 * u, 4 * u}, {66 * u, 10 * u}, {30 * u, 10 * u}});
  inked(c.cr, lit(26 * u, 4 * u, 44 * u, 6 * u, a.light(0), a.dark(0)), ink, 1);
  // The roundel is a white disc with a centre in the second colour.
  circle(c.cr, 24 * u, -2 * u, 5 * u);
  inked_flat(c.cr, 0xf0f0f0, ink, 1);
  circle(c.cr, 24 * u, -2 * u, 2.5 * u);
  flat(c.cr, a.light(1));
  // The propeller disc is a thin ellipse at the nose, filled with a translucent grey gradient and
  // no outline.
  ellipse(c.cr, 96 * u, 0, 2 * u, 16 * u);
  fill_with(c.cr, lin(0, -16 * u, 0, 16 * u,
                      {{0, 0xc0c0c0, 0.3}, {0.5, 0x606060, 0.7}, {1, 0xc0c0c0, 0.3}}));
  cairo_restore(c.cr);
}

void spaceship(Canvas& c, const Args& a) {
  // There is no mirror flag; direction comes only from the rotation a[3]. At angle 0 the nose, at
  // +60 u, points toward +x.
  cairo_save(c.cr);
  cairo_translate(c.cr, a[0], a[1]);
  cairo_rotate(c.cr, a[3]);
  const double u = a[2] / 100;
  // The two fins are drawn top and bottom, each with a blue glow at its tip.
  for (const double side : {-1.0, 1.0}) {
    polygon(c.cr, {{10 * u, side * 6 * u},
                   {-30 * u, side * 40 * u},
                   {-44 * u, side * 40 * u},
                   {-30 * u, side * 6 * u}});
    inked(c.cr, lit(-44 * u, -40 * u, 54 * u, 80 * u, a.light(0), a.dark(0)));
    glow(c.cr, -46 * u, side * 34 * u, 8 * u, 0x60c0ff, 0.9);
  }
  cairo_move_to(c.cr, -40 * u, -10 * u);
  cairo_line_to(c.cr, 40 * u, -6 * u);
  cairo_curve_to(c.cr, 56 * u, -4 * u, 60 * u, 0, 60 * u, 0);
  cairo_curve_to(c.cr, 60 * u, 0, 56 * u, 4 * u, 40 * u, 6 * u);
  cairo_line_to(c.cr, -40 * u, 10 * u);
  cairo_close_path(c.cr);
  inked(c.cr, lin(0, -10 * u, 0, 10 * u, {{0, 0xffffff}, {0.5, a.light(0)}, {1, a.dark(0)}}));
  pane(c.cr, 28 * u, -4 * u, 14 * u, 4 * u, 0x60c0ff);
  line(c.cr, -30 * u, 0, 30 * u, 0, a.light(1), 2 * u);
  // The main exhaust glow at −44 u sits at the tail, over the hull's rear end.
  glow(c.cr, -44 * u, 0, 16 * u, 0x80e0ff, 0.9);
  cairo_restore(c.cr);
}

void saucer(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  ellipse(c.cr, x, y, s / 2, s * 0.12);
  inked(c.cr, lin(0, y - s * 0.12, 0, y + s * 0.12, {{0, a.light(0)}, {1, a.dark(0)}}));
  ellipse(c.cr, x, y - s * 0.1, s * 0.18, s * 0.12);
  inked(c.cr, lin(x - s * 0.18, y - s * 0.2, x + s * 0.1, y, {{0, 0xe0fff8}, {1, 0x3a9a8a}}), ink,
        1);
  // Seven lights 0.127 s apart run from −0.38 s to about +0.38 s across the disc, alternating
  // yellow and pink.
  for (int k = 0; k < 7; ++k)
    spot(c.cr, x - s * 0.38 + k * s * 0.127, y + s * 0.02, s * 0.02, k % 2 ? 0xfff060 : 0xff6080);
}

// A hover car of the future: a teardrop body, a canopy, glowing jets.
void hovercar(Canvas& c, const Args& a) {
  const double u = side_on(c, a);
  // The glow under the body is drawn first, so the hull and canopy lie over it.
  glow(c.cr, 50 * u, 8 * u, 30 * u, 0x60e0ff, 0.6);
  cairo_move_to(c.cr, 0, 0);
  cairo_curve_to(c.cr, 10 * u, -16 * u, 60 * u, -18 * u, 100 * u, -6 * u);
  cairo_curve_to(c.cr, 104 * u, 0, 100 * u, 4 * u, 90 * u, 4 * u);
  cairo_line_to(c.cr, 6 * u, 4 * u);
  cairo_close_path(c.cr);
  inked(c.cr, lit(0, -18 * u, 100 * u, 22 * u, a.light(0), a.dark(0)));
  cairo_move_to(c.cr, 30 * u, -12 * u);
  cairo_curve_to(c.cr, 40 * u, -26 * u, 64 * u, -26 * u, 74 * u, -12 * u);
  cairo_close_path(c.cr);
  inked(c.cr, lin(0, -26 * u, 0, -12 * u, {{0, 0xe0fbff}, {1, 0x3a7a9a}}), ink, 1);
  line(c.cr, 10 * u, -4 * u, 92 * u, -4 * u, a.light(1), 1.5);
  cairo_restore(c.cr);
}

void rocket_at(Canvas& c, const Args& a) {
  rocket(c.cr, a[0], a[1], a[2], a[3]);
}

void lander(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  for (const double side : {-1.0, 1.0}) {
    // Each leg runs from the descent stage out to 0.5 s, with a short foot pad from 0.42 s to 0.58
    // s.
    line(c.cr, x + side * s * 0.25, y - s * 0.35, x + side * s * 0.5, y, 0xc0c0c0, 2);
    line(c.cr, x + side * s * 0.58, y, x + side * s * 0.42, y, 0xc0c0c0, 2.5);
  }
  polygon(c.cr, {{x - s * 0.35, y - s * 0.25},
                 {x + s * 0.35, y - s * 0.25},
                 {x + s * 0.3, y - s * 0.5},
                 {x - s * 0.3, y - s * 0.5}});
  inked(c.cr, lit(x - s * 0.35, y - s * 0.5, s * 0.7, s * 0.25, 0xf0d060, 0x8a6a10));
  polygon(c.cr, {{x - s * 0.25, y - s * 0.5},
                 {x - s * 0.3, y - s * 0.75},
                 {x, y - s * 0.85},
                 {x + s * 0.3, y - s * 0.75},
                 {x + s * 0.25, y - s * 0.5}});
  inked(c.cr, lit(x - s * 0.3, y - s * 0.85, s * 0.6, s * 0.35, a.light(0), a.dark(0)));
  pane(c.cr, x - s * 0.08, y - s * 0.72, s * 0.16, s * 0.1, 0x1a2a4a);
}

void wagon(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  for (const double wx : {-0.3, 0.3}) {
    circle(c.cr, x + wx * s, y - s * 0.16, s * 0.16);
    stroked(c.cr, 0x3a2414, 2);
    // Each line crosses the wheel through its hub at steps of 0.785 rad, about π / 4. The four
    // lines make eight spokes.
    for (int k = 0; k < 4; ++k)
      line(c.cr, x + wx * s - std::cos(k * 0.785) * s * 0.16,
           y - s * 0.16 - std::sin(k * 0.785) * s * 0.16,
           x + wx * s + std::cos(k * 0.785) * s * 0.16,
           y - s * 0.16 + std::sin(k * 0.785) * s * 0.16, 0x3a2414, 1);
  }
  block(c.cr, x - s * 0.45, y - s * 0.38, s * 0.9, s * 0.14, 0x8a5a30, 0x4a2a14);
  // The cover is a curve over the bed with three ribs. It is left off with the open flag, leaving
  // the bare bed.
  if (!a.has("open")) {
    cairo_move_to(c.cr, x - s * 0.45, y - s * 0.38);
    cairo_curve_to(c.cr, x - s * 0.5, y - s * 0.8, x + s * 0.5, y - s * 0.8, x + s * 0.45,
                   y - s * 0.38);
    cairo_close_path(c.cr);
    inked(c.cr, lit(x - s / 2, y - s * 0.75, s, s * 0.4, a.light(0), a.dark(0)));
    for (int k = -1; k <= 1; ++k)
      line(c.cr, x + k * s * 0.25, y - s * 0.38, x + k * s * 0.22, y - s * 0.66, a.dark(0), 1);
  }
}

void airship(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // Both fins are added to one path before a single inked call, so they share one fill and
  // outline.
  for (const double side : {-1.0, 1.0})
    polygon(c.cr, {{x - s * 0.42, y + side * s * 0.05},
                   {x - s * 0.56, y + side * s * 0.16},
                   {x - s * 0.56, y + side * s * 0.02}});
  inked(c.cr, lit(x - s * 0.56, y - s * 0.16, s * 0.14, s * 0.32, a.light(0), a.dark(0)), ink, 1);
  ellipse(c.cr, x, y, s / 2, s * 0.13);
  inked(c.cr,
        lin(0, y - s * 0.13, 0, y + s * 0.13, {{0, 0xffffff}, {0.35, a.light(0)}, {1, a.dark(0)}}));
  // Each rib's half-height follows the envelope's ellipse, scaled to 0.12 s instead of its 0.13 s,
  // so ribs stay just inside. At k = ±3 the factor is √(1 − 0.72²) ≈ 0.694.
  for (int k = -3; k <= 3; ++k)
    line(c.cr, x + k * s * 0.12, y - s * 0.12 * std::sqrt(1 - std::pow(k * 0.24, 2)),
         x + k * s * 0.12, y + s * 0.12 * std::sqrt(1 - std::pow(k * 0.24, 2)), a.dark(0), 0.8,
         0.5);
  rounded_rect(c.cr, x - s * 0.1, y + s * 0.12, s * 0.2, s * 0.06, 2);
  inked_flat(c.cr, 0x6a5a4a, ink, 1);
}

// A modern train car side on: a long box with windows and a stripe.
void railcar(Canvas& c, const Args& a) {
  // Here x is the car's left end, not its middle, and the height is 0.3 of the length.
  const double x = a[0], y = a[1], l = a[2], h = l * 0.3;
  rounded_rect(c.cr, x, y - h, l, h, h * 0.15);
  inked(c.cr, lin(0, y - h, 0, y, {{0, a.light(0)}, {1, a.dark(0)}}));
  cairo_rectangle(c.cr, x, y - h * 0.3, l, h * 0.1);
  flat(c.cr, a.light(1));
  // Windows step 0.55 h from 0.2 h in while they start before l − 0.5 h. For length 100 (h 30)
  // they start at 6, 22.5, 39, 55.5 and 72.
  for (double wx = x + h * 0.2; wx < x + l - h * 0.5; wx += h * 0.55) {
    rounded_rect(c.cr, wx, y - h * 0.8, h * 0.42, h * 0.4, 2);
    inked(c.cr, lin(0, y - h * 0.8, 0, y - h * 0.4, {{0, 0xfff0c0}, {1, 0xd0a060}}), ink, 0.8);
  }
}

// The Paris tower: a tapering lattice on four legs.
void eiffel(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], h = a[2];
  // The two legs curve up to meet 0.02 h apart at the top. arc_negative from 0 to π passes through
  // the upper half, so the base is cut by an arch 0.12 h high between the legs.
  cairo_move_to(c.cr, x - h * 0.22, y);
  cairo_curve_to(c.cr, x - h * 0.12, y - h * 0.25, x - h * 0.04, y - h * 0.6, x - h * 0.01, y - h);
  cairo_line_to(c.cr, x + h * 0.01, y - h);
  cairo_curve_to(c.cr, x + h * 0.04, y - h * 0.6, x + h * 0.12, y - h * 0.25, x + h * 0.22, y);
  cairo_line_to(c.cr, x + h * 0.12, y);
  cairo_arc_negative(c.cr, x, y, h * 0.12, 0, M_PI);
  cairo_close_path(c.cr);
  inked_flat(c.cr, a.light(0), ink, 1);
  // The two platforms narrow with height: at t = 0.28 the half-width is h × (0.2 − 0.056) = 0.144
  // h.
  for (const double t : {0.28, 0.55})
    line(c.cr, x - h * (0.2 - t * 0.2), y - h * t, x + h * (0.2 - t * 0.2), y - h * t, a.light(0),
         2.5);
}

} // namespace

// As in the beings table, each entry gives a name, its positional numbers in order, its colour
// slots, its flag words and its function. For wall alone, the first two numbers are the top-left
// corner.
std::vector<Element> building_elements() {
  return {
      {"house", "x y w h", "wall=plaster roof=tiles", "", house_at},
      {"chalet", "x y w h", "wall=plaster roof=shingle", "", chalet},
      {"timbered", "x y w h", "wall=plaster roof=tiles", "", timbered_at},
      {"townhouses", "x0 x1 base h", "roof=tiles", "", townhouses},
      {"cathedral", "x y s", "stone=sandstone roof=slate", "", cathedral},
      {"castle", "x y s", "stone=castlestone roof=slate", "", castle_at},
      {"mansion", "x y s", "stone=darkstone", "", mansion_at},
      {"butte", "x base w h", "colour=redrock", "", butte_at},
      {"temple", "x y w h columns=6", "stone=marble", "", temple_at},
      {"cube", "x y w h", "wall=whitewash trim=aegean", "dome", cube},
      {"hut", "x y s", "wall=mud roof=thatch", "", hut},
      {"tipi", "x y s", "hide=hide trim=redtrim", "", tipi},
      {"yurt", "x y s", "felt=felt trim=redtrim", "", yurt},
      {"igloo", "x y s", "colour=ice", "", igloo},
      {"cabin", "x y w h", "logs=logs roof=shingle", "", cabin},
      {"falsefront", "x y w h", "wall=plank board=cream letters=inkred", "", falsefront},
      {"tower", "x y w h", "glass=glass lights=neon", "spire ring", tower},
      {"skyscraper", "x y w h", "stone=deco trim=gilt", "", skyscraper},
      {"skyline", "base height", "colour=citynight", "lit", skyline},
      {"dome", "x y r", "glass=glass", "", dome},
      {"pyramid", "x y w h", "stone=sandstone", "stepped", pyramid},
      {"sphinx", "x y s", "stone=sandstone", "", sphinx},
      {"pagoda", "x y s tiers=3", "wall=lacquer roof=jade", "", pagoda},
      {"torii", "x y s", "colour=lacquer", "", torii},
      {"palace", "x y s", "wall=whitewash dome=gilt", "", palace},
      {"stilts", "x y s", "wall=bamboo roof=thatch", "", stilts},
      {"wall", "x y w h", "stone=castlestone", "brick battlement", wall},
      {"fence", "x0 x1 y h=14", "wood=plank", "", fence},
      {"lamppost", "x y h", "metal=iron light=lamplight", "", lamppost},
      {"ship", "x y s", "hull=hull sail=canvas", "mirror sloop flag", ship},
      {"boat", "x y s", "hull=hull sail=canvas", "oars", boat},
      {"car", "x y length", "paint=carred", "mirror", car_at},
      {"oldcar", "x y length", "paint=carblack", "mirror", oldcar},
      {"train", "x y length", "paint=engine", "mirror", train},
      {"tank", "x y length", "paint=olive", "mirror", tank},
      {"plane", "x y s angle=0", "paint=olive roundel=carred", "mirror parked", plane},
      {"spaceship", "x y s angle=0", "hull=alloy lights=neon", "", spaceship},
      {"saucer", "x y s", "hull=alloy", "", saucer},
      {"hovercar", "x y length", "paint=carred lights=neon", "mirror", hovercar},
      {"rocket", "x y length angle=-1.57", "", "", rocket_at},
      {"lander", "x y s", "hull=alloy", "", lander},
      {"wagon", "x y s", "canvas=canvas", "open", wagon},
      {"airship", "x y s", "skin=silver", "", airship},
      {"railcar", "x y length", "paint=silver stripe=red", "", railcar},
      {"eiffel", "x y h", "colour=shadow", "", eiffel},
  };
}
