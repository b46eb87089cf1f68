// The scene kit's plants, buildings and things.
#include <algorithm>
#include <cmath>

#include "scene_kit.h"

// Palm: a trunk 7 wide at its base on x, y narrowing to 4 at a crown placed at x + lean·h, y − h,
// then seven fronds fanned from the crown. The trunk is drawn first so the fronds cover its top.
void palm(cairo_t* cr, double x, double y, double h, double lean, uint32_t trunk,
          uint32_t leaf_light, uint32_t leaf_dark) {
  const double tx = x + lean * h, ty = y - h;
  cairo_move_to(cr, x - 3, y);
  cairo_curve_to(cr, x - 2, y - h * 0.5, tx - 2 - lean * h * 0.2, ty + h * 0.3, tx - 2, ty);
  cairo_line_to(cr, tx + 2, ty);
  cairo_curve_to(cr, tx + 2 - lean * h * 0.2, ty + h * 0.3, x + 3, y - h * 0.5, x + 4, y);
  cairo_close_path(cr);
  inked(cr, lin(x - 4, 0, x + 4, 0, {{0, trunk}, {1, 0x3a2414}}), ink, 1.0);
  for (int i = 0; i < 7; ++i) {
    // Fronds fan from pointing left (a = −π at i = 0) through straight up (i = 3) to pointing
    // right (a = 0 at i = 6), each nudged by 0.1·sin(3i) so the fan is not perfectly even.
    const double a = -M_PI + i * M_PI / 6 + 0.1 * std::sin(i * 3.0);
    // Frond length is 0.42h plus a noise share keyed to the frond and to int(x), so two palms at
    // different x get different crowns.
    const double l = h * (0.42 + 0.12 * noise(i, 3, int(x)));
    // Tips droop: the vertical reach is halved and then pushed down by 0.35l, so a level frond
    // ends 0.35l below the crown and the upright one (a = −π/2) only 0.15l above it.
    const double ex = tx + std::cos(a) * l, ey = ty + std::sin(a) * l * 0.5 + l * 0.35;
    // The control point sits halfway out and 0.08l above the straight path, arching the frond; the
    // two curves below pass w = 0.16l above and below it to give the leaf its width.
    const double mx = tx + std::cos(a) * l * 0.5, my = ty + std::sin(a) * l * 0.5 - l * 0.08;
    const double w = l * 0.16;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, mx, my - w, mx, my - w, ex, ey);
    cairo_curve_to(cr, mx, my + w, mx, my + w, tx, ty);
    inked(cr, lin(tx, ty - l * 0.3, ex, ey, {{0, leaf_light}, {1, leaf_dark}}), ink, 1.0);
  }
}

// Leafy tree: a trunk tapering from 0.1h wide at the ground to 0.06h at 0.55h up, then a crown of
// seven circles filled as one shape.
void leafy_tree(cairo_t* cr, double x, double y, double h, uint32_t light, uint32_t dark,
                int seed) {
  cairo_move_to(cr, x - h * 0.05, y);
  cairo_line_to(cr, x - h * 0.03, y - h * 0.55);
  cairo_line_to(cr, x + h * 0.03, y - h * 0.55);
  cairo_line_to(cr, x + h * 0.05, y);
  cairo_close_path(cr);
  inked_flat(cr, 0x5a3a22, ink, 1.0);
  const double r = h * 0.22;
  // Six lobes sit on a ring centred 0.68h up, the ring squashed vertically to 0.6 of its width;
  // each lobe's angle and radius are jittered by the seed.
  for (int i = 0; i < 6; ++i) {
    const double a = i * tau / 6 + noise(i, 0, seed);
    circle(cr, x + std::cos(a) * r * 0.9, y - h * 0.68 + std::sin(a) * r * 0.6,
           r * (0.6 + 0.3 * noise(i, 1, seed)));
  }
  circle(cr, x, y - h * 0.72, r);
  // One lit box spans the whole crown (3.2r wide, from y − h down 0.6h), so all lobes shade
  // together instead of each on its own.
  inked_merged(cr, lit(x - r * 1.6, y - h, r * 3.2, h * 0.6, light, dark), ink, 1.2);
}

// Recursive: strokes one bent branch from x, y along angle, then, while depth is above zero,
// splits at its end into two shorter, thinner branches. A call with depth d strokes 2^(d+1) − 1
// branches, e.g. 15 for depth 3.
void dead_branch(cairo_t* cr, double x, double y, double angle, double len, double width, int depth,
                 int seed) {
  const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
  // The bend shifts the first control point sideways, perpendicular to the branch, by (noise −
  // 0.5)·len/2; the second control point and the end coincide.
  const double bend = (noise(depth, seed, 5) - 0.5) * len * 0.5;
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + std::cos(angle) * len * 0.5 - bend * std::sin(angle),
                 y + std::sin(angle) * len * 0.5 + bend * std::cos(angle), ex, ey, ex, ey);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (depth == 0)
    return;
  const double spread = 0.35 + 0.3 * noise(depth, seed, 6);
  // Children get 0.72 and 0.66 of the length and 0.65 of the width, turned by −spread and
  // +0.8·spread; their seeds 2s + 1 and 3s + 2 differ so the two sides bend differently.
  dead_branch(cr, ex, ey, angle - spread, len * 0.72, width * 0.65, depth - 1, seed * 2 + 1);
  dead_branch(cr, ex, ey, angle + spread * 0.8, len * 0.66, width * 0.65, depth - 1, seed * 3 + 2);
}

// Cloud: five overlapping circles filled as one, offsets from −s to +s; the middle one is raised
// 0.35s with radius 0.55s, its neighbours raised 0.2s, the ends sit on y, and all but the middle
// have radius 0.4s.
void cloud(cairo_t* cr, double x, double y, double s) {
  for (int i = 0; i < 5; ++i)
    circle(cr, x + (i - 2) * s * 0.5,
           y - (i == 2  ? s * 0.35
                : i % 2 ? s * 0.2
                        : 0),
           s * (i == 2 ? 0.55 : 0.4));
  // The fill runs from white at y − s to a pale blue at y + 0.4s, outlined in a muted blue instead
  // of ink.
  inked_merged(cr, lin(0, y - s, 0, y + s * 0.4, {{0, 0xffffff}, {1, 0xc8d8f0}}), 0x6a80a0, 1);
}

// Cactus: a trunk stroke w = 0.18h thick and two bent arms, collected in one Body so draw_body
// fills them with a single gradient.
void cactus(cairo_t* cr, double x, double y, double h, uint32_t light, uint32_t dark) {
  Body b;
  const double w = h * 0.18;
  b.push_back({Part::stroke, {{x, y}, {x, y - h}}, w});
  // The left arm leaves the trunk at 0.45h and turns up to 0.75h, 1.6w out; the right arm below
  // leaves lower, at 0.3h, and rises to 0.62h.
  b.push_back(
      {Part::stroke,
       {{x - w * 0.4, y - h * 0.45}, {x - w * 1.6, y - h * 0.45}, {x - w * 1.6, y - h * 0.75}},
       w * 0.75});
  b.push_back(
      {Part::stroke,
       {{x + w * 0.4, y - h * 0.3}, {x + w * 1.5, y - h * 0.3}, {x + w * 1.5, y - h * 0.62}},
       w * 0.75});
  draw_body(cr, b, lin(x - w * 2, 0, x + w * 2, 0, {{0, light}, {1, dark}}), ink, 1.2);
  // A darker rib just right of the centre line, from near the top down to 2 above the ground.
  line(cr, x + w * 0.15, y - h + w * 0.4, x + w * 0.15, y - 2, dark, 1, 0.7);
}

// Butte: a flat-topped six-sided rock 1.4w across at its base, its top running from x − 0.42w to a
// right corner placed by the seed, then three strata lines.
void butte(cairo_t* cr, double x, double y, double w, double h, uint32_t light, uint32_t dark,
           int seed) {
  polygon(cr, {{x - w * 0.7, y},
               {x - w * 0.5, y - h * 0.6},
               {x - w * 0.42, y - h},
               {x + w * (0.3 + 0.1 * noise(seed, 0, 3)), y - h},
               {x + w * 0.4, y - h * 0.7},
               {x + w * 0.7, y}});
  inked(cr, lit(x - w * 0.7, y - h, w * 1.4, h, light, dark));
  // Strata at 0.8h, 0.58h and 0.36h above the base, stepping down 0.22h each time.
  for (int i = 0; i < 3; ++i)
    line(cr, x - w * 0.4, y - h * (0.8 - i * 0.22), x + w * 0.35, y - h * (0.8 - i * 0.22), dark, 1,
         0.5);
}

// House: wall, chimney, roof, door and two windows in that order, so the roof covers the chimney's
// foot and the door and windows lie over the wall.
void house(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t roof) {
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  inked(cr, lit(x - w / 2, y - h, w, h, wall, 0xb08060));
  // The chimney's foot follows the roof's slope: the roof is 0.32w above the eaves at 0.22w right
  // of the ridge and 0.23w at 0.34w, so the left corner is at 0.3w and the right at 0.2w.
  polygon(cr, {{x + w * 0.22, y - h - w * 0.3},
               {x + w * 0.22, y - h - w * 0.55},
               {x + w * 0.34, y - h - w * 0.55},
               {x + w * 0.34, y - h - w * 0.2}});
  inked_flat(cr, 0x8a4a3a);
  // The roof overhangs the wall by 0.12w on each side (0.62w from the centre against the wall's
  // 0.5w) and peaks 0.5w above the eaves.
  polygon(cr, {{x - w * 0.62, y - h}, {x, y - h - w * 0.5}, {x + w * 0.62, y - h}});
  inked(cr, lit(x - w * 0.6, y - h - w * 0.5, w * 1.2, w * 0.5, roof, 0x6a1a10));
  cairo_rectangle(cr, x - w * 0.1, y - h * 0.55, w * 0.2, h * 0.55);
  inked_flat(cr, 0x6a3a20);
  // Two windows centred at ±0.32w, each filled with a sky gradient and split by a vertical
  // mullion.
  for (const double side : {-0.32, 0.32}) {
    cairo_rectangle(cr, x + side * w - w * 0.1, y - h * 0.75, w * 0.2, h * 0.3);
    inked(cr, lin(0, y - h * 0.75, 0, y - h * 0.45, {{0, 0xe0f4ff}, {1, 0x6aa0d0}}));
    line(cr, x + side * w, y - h * 0.75, x + side * w, y - h * 0.45, ink, 1);
  }
}

// Castle scaled by s: a curtain wall 1.2s wide and 0.4s tall with twelve merlons, four towers over
// it, and a dark gate arch in the middle.
void castle(cairo_t* cr, double x, double y, double s, uint32_t stone_light, uint32_t stone_dark,
            uint32_t roof_light, uint32_t roof_dark) {
  // Each tower as a fraction of s: centre offset, width and height; the second reaches a full s
  // above y and is the tallest.
  const struct {
    double dx, w, h;
  } towers[] = {{-0.55, 0.16, 0.7}, {-0.2, 0.2, 1.0}, {0.16, 0.14, 0.8}, {0.5, 0.18, 0.6}};
  cairo_rectangle(cr, x - 0.6 * s, y - 0.4 * s, 1.2 * s, 0.4 * s);
  inked(cr, lit(x - 0.6 * s, y - 0.4 * s, 1.2 * s, 0.4 * s, stone_light, stone_dark));
  // Merlons every 0.1s, each 0.05s square; they share one lit box so they shade as a single band.
  for (int k = 0; k < 12; ++k) {
    cairo_rectangle(cr, x - 0.6 * s + k * 0.1 * s, y - 0.44 * s, 0.05 * s, 0.05 * s);
    inked(cr, lit(x - 0.6 * s, y - 0.5 * s, 1.2 * s, 0.2 * s, stone_light, stone_dark), ink, 1);
  }
  for (const auto& t : towers) {
    const double tx = x + t.dx * s, w = t.w * s, top = y - t.h * s;
    cairo_rectangle(cr, tx - w / 2, top, w, t.h * s);
    inked(cr, lit(tx - w / 2, top, w, t.h * s, stone_light, stone_dark));
    // Each tower gets a conical roof rising 1.6w, a flagpole 0.5w higher with a red pennant, and
    // two lit windows, their tops 0.5w and 1.8w below the tower's top.
    polygon(cr, {{tx - w * 0.65, top}, {tx, top - w * 1.6}, {tx + w * 0.65, top}});
    inked(cr, lit(tx - w, top - w * 1.6, w * 1.3, w * 1.6, roof_light, roof_dark));
    line(cr, tx, top - w * 1.6, tx, top - w * 2.1, ink, 1);
    polygon(cr, {{tx, top - w * 2.1}, {tx + w * 0.5, top - w * 1.95}, {tx, top - w * 1.8}});
    flat(cr, 0xe03030);
    for (int r = 0; r < 2; ++r) {
      cairo_rectangle(cr, tx - w * 0.12, top + w * (0.5 + r * 1.3), w * 0.24, w * 0.5);
      flat(cr, 0xffd060);
    }
  }
  // Gate: straight sides 0.16s high under a half circle of radius 0.1s, so its crown is 0.26s
  // above y.
  cairo_move_to(cr, x - 0.1 * s, y);
  cairo_line_to(cr, x - 0.1 * s, y - 0.16 * s);
  cairo_arc(cr, x, y - 0.16 * s, 0.1 * s, M_PI, tau);
  cairo_line_to(cr, x + 0.1 * s, y);
  cairo_close_path(cr);
  inked_flat(cr, 0x2a1a14);
}

// Temple: three steps, a row of columns with flutes and capitals, an entablature and a pediment.
// The column spacing divides by columns − 1, so it needs at least two columns.
void temple(cairo_t* cr, double x, double y, double w, double h, int columns, uint32_t light,
            uint32_t dark) {
  const double step = h * 0.05;
  // Step k is step = 0.05h tall and sticks out (3 − k) steps past the colonnade on each side, so
  // the bottom step is the widest; all steps share one gradient box.
  for (int k = 0; k < 3; ++k) {
    cairo_rectangle(cr, x - w / 2 - (3 - k) * step, y - (k + 1) * step, w + 2 * (3 - k) * step,
                    step);
    inked(cr, lit(x - w / 2, y - 3 * step, w, 3 * step, light, dark), ink, 1);
  }
  // Column width cw = w/(1.6·columns); e.g. w = 160 with 5 columns gives cw = 20 and centres from
  // x − 64 to x + 64, 32 apart.
  const double top = y - h * 0.8, base = y - 3 * step, cw = w / (columns * 1.6);
  for (int c = 0; c < columns; ++c) {
    const double cx = x - w / 2 + cw * 0.8 + c * (w - cw * 1.6) / (columns - 1);
    cairo_rectangle(cr, cx - cw / 2, top, cw, base - top);
    // Each shaft keeps its light tone over the left 35% before darkening, a rounded look lit from
    // the left.
    inked(cr, lin(cx - cw / 2, 0, cx + cw / 2, 0, {{0, light}, {0.35, light}, {1, dark}}), ink, 1);
    for (int f = 1; f < 3; ++f)
      line(cr, cx - cw / 2 + f * cw / 3, top + 3, cx - cw / 2 + f * cw / 3, base - 2, dark, 0.8,
           0.6);
    cairo_rectangle(cr, cx - cw * 0.7, top - 4, cw * 1.4, 4);
    inked_flat(cr, light, ink, 1);
  }
  // Entablature over the capitals, then the pediment rising to 0.32h above the columns, then an
  // inner triangle laid over it in the dark tone.
  cairo_rectangle(cr, x - w / 2 - step, top - 4 - h * 0.1, w + 2 * step, h * 0.1);
  inked(cr, lit(x - w / 2, top - h * 0.14, w, h * 0.1, light, dark), ink, 1.2);
  polygon(cr, {{x - w / 2 - step * 1.5, top - 4 - h * 0.1},
               {x, top - 4 - h * 0.32},
               {x + w / 2 + step * 1.5, top - 4 - h * 0.1}});
  inked(cr, lit(x - w / 2, top - h * 0.36, w, h * 0.26, light, dark), ink, 1.2);
  polygon(
      cr,
      {{x - w * 0.36, top - 6 - h * 0.1}, {x, top - h * 0.28}, {x + w * 0.36, top - 6 - h * 0.1}});
  flat(cr, dark, 0.4);
}

// Mansion: a gabled main block, a cross gable, a tower with a spire on the right, and a 2×4 grid
// of windows of which only row 0, column 2 is lit and glows.
void mansion(cairo_t* cr, double x, double y, double s, uint32_t light, uint32_t dark) {
  polygon(cr, {{x - 0.6 * s, y},
               {x - 0.6 * s, y - 0.45 * s},
               {x - 0.4 * s, y - 0.7 * s},
               {x - 0.2 * s, y - 0.45 * s},
               {x + 0.5 * s, y - 0.45 * s},
               {x + 0.5 * s, y}});
  inked(cr, lit(x - 0.6 * s, y - 0.7 * s, 1.1 * s, 0.7 * s, light, dark));
  polygon(cr,
          {{x - 0.2 * s, y - 0.45 * s}, {x + 0.1 * s, y - 0.75 * s}, {x + 0.4 * s, y - 0.45 * s}});
  inked(cr, lit(x - 0.2 * s, y - 0.75 * s, 0.6 * s, 0.3 * s, light, dark));
  // The tower is drawn after the gables so it overlaps them; its spire rises to 1.2s and a rod on
  // it to 1.3s.
  cairo_rectangle(cr, x + 0.3 * s, y - 0.85 * s, 0.22 * s, 0.85 * s);
  inked(cr, lit(x + 0.3 * s, y - 0.85 * s, 0.22 * s, 0.85 * s, light, dark));
  polygon(
      cr,
      {{x + 0.27 * s, y - 0.85 * s}, {x + 0.41 * s, y - 1.2 * s}, {x + 0.55 * s, y - 0.85 * s}});
  inked(cr, lit(x + 0.27 * s, y - 1.2 * s, 0.28 * s, 0.35 * s, light, dark));
  line(cr, x + 0.41 * s, y - 1.2 * s, x + 0.41 * s, y - 1.3 * s, ink, 1.2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      const bool lit_window = r == 0 && c == 2;
      cairo_rectangle(cr, x - 0.52 * s + c * 0.2 * s, y - 0.38 * s + r * 0.18 * s, 0.07 * s,
                      0.1 * s);
      inked_flat(cr, lit_window ? 0xffd060 : 0x10141a, ink, 1);
      if (lit_window)
        glow(cr, x - 0.485 * s + c * 0.2 * s, y - 0.33 * s, 0.15 * s, 0xffd060, 0.5);
    }
  cairo_rectangle(cr, x + 0.37 * s, y - 0.7 * s, 0.08 * s, 0.12 * s);
  inked_flat(cr, 0x10141a, ink, 1);
}

// Explosion: a ring of eleven grey smoke puffs filled together, a nine-pointed star of fire over
// them, then eight inner blobs filled with a brighter radial gradient.
void explosion(cairo_t* cr, double x, double y, double r, int seed) {
  for (int i = 0; i < 11; ++i) {
    const double a = i * tau / 11 + noise(i, 0, seed), d = r * (0.75 + 0.2 * noise(i, 1, seed));
    circle(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.8,
           r * (0.32 + 0.12 * noise(i, 2, seed)));
  }
  inked(cr, lit(x - r, y - r, 2 * r, 2 * r, 0x8a7a70, 0x2a2020), ink, 1.2);
  // The star's outer radius is 1.05r and inner 0.55r, turned by a seeded angle so bursts differ.
  star_path(cr, x, y, r * 1.05, r * 0.55, 9, noise(0, 3, seed));
  fill_with(cr,
            rad(x, y, r * 1.05, {{0, 0xffffff}, {0.3, 0xfff080}, {0.7, 0xff8a20}, {1, 0xd02010}}));
  for (int i = 0; i < 8; ++i) {
    const double a = i * tau / 8 + noise(i, 4, seed), d = r * 0.45;
    circle(cr, x + std::cos(a) * d, y + std::sin(a) * d, r * 0.35);
  }
  fill_with(cr,
            rad(x, y, r * 0.85, {{0, 0xffffff}, {0.35, 0xfff4a0}, {0.8, 0xffa030}, {1, 0xf06010}}));
}

// Car in its own frame: origin at x, y, one unit u = len/100, the body spanning 0..100u in length
// and from 6u to 40u above y; mirrored flips it about x.
void car(cairo_t* cr, double x, double y, double len, uint32_t light, uint32_t dark,
         bool mirrored) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (mirrored)
    cairo_scale(cr, -1, 1);
  const double u = len / 100;
  cairo_move_to(cr, 0, -12 * u);
  cairo_curve_to(cr, 0, -24 * u, 6 * u, -26 * u, 22 * u, -27 * u);
  cairo_line_to(cr, 36 * u, -40 * u);
  cairo_line_to(cr, 64 * u, -40 * u);
  cairo_line_to(cr, 78 * u, -28 * u);
  cairo_curve_to(cr, 96 * u, -26 * u, 100 * u, -22 * u, 100 * u, -12 * u);
  cairo_line_to(cr, 100 * u, -6 * u);
  cairo_line_to(cr, 0, -6 * u);
  cairo_close_path(cr);
  inked(cr, lit(0, -40 * u, len, 34 * u, light, dark));
  polygon(cr, {{38 * u, -37 * u}, {49 * u, -37 * u}, {49 * u, -28 * u}, {28 * u, -28 * u}});
  polygon(cr, {{52 * u, -37 * u}, {62 * u, -37 * u}, {73 * u, -28 * u}, {52 * u, -28 * u}});
  inked(cr, lin(0, -37 * u, 0, -28 * u, {{0, 0xd0f0ff}, {1, 0x5a7a9a}}), ink, 1);
  line(cr, 6 * u, -18 * u, 94 * u, -18 * u, 0xffffff, 1, 0.5);
  // Wheels centred 6u above y with radius 10u, so they reach 4u below y; hubs have radius 4.5u.
  for (const double wx : {20.0, 80.0}) {
    circle(cr, wx * u, -6 * u, 10 * u);
    inked_flat(cr, 0x202024);
    circle(cr, wx * u, -6 * u, 4.5 * u);
    inked(cr, lit(wx * u - 5 * u, -11 * u, 10 * u, 10 * u, 0xf0f0f0, 0x707080), ink, 1);
  }
  // The headlamp glows at the front end (100u), which mirrored turns to the left.
  glow(cr, 100 * u, -18 * u, 14 * u, 0xfff6c0, 0.9);
  cairo_restore(cr);
}

// Rocket along angle from x, y, in units of len/100: an exhaust flame behind the tail, two fins,
// the body from −40u to its nose at 60u, and a porthole.
void rocket(cairo_t* cr, double x, double y, double len, double angle) {
  // The shapes below are built round the origin; the cairo_restore at the end is the partner of
  // this turn.
  turn(cr, x, y, angle);
  const double u = len / 100;
  polygon(cr, {{-40 * u, 0}, {-80 * u, -14 * u}, {-66 * u, 0}, {-80 * u, 14 * u}});
  // The flame fades from white through yellow at 0.4 to orange, radius 44u round the tail at −40u.
  fill_with(cr, rad(-40 * u, 0, 44 * u, {{0, 0xffffff}, {0.4, 0xfff080}, {1, 0xff6020, 0}}));
  for (const double side : {-1.0, 1.0}) {
    polygon(cr, {{-10 * u, side * 8 * u},
                 {-40 * u, side * 24 * u},
                 {-44 * u, side * 22 * u},
                 {-36 * u, side * 4 * u}});
    inked(cr, lin(0, -24 * u, 0, 24 * u, {{0, 0xf04040}, {1, 0x801020}}));
  }
  cairo_move_to(cr, -40 * u, -10 * u);
  cairo_curve_to(cr, 0, -16 * u, 40 * u, -14 * u, 60 * u, 0);
  cairo_curve_to(cr, 40 * u, 14 * u, 0, 16 * u, -40 * u, 10 * u);
  cairo_close_path(cr);
  inked(cr, lin(0, -16 * u, 0, 16 * u, {{0, 0xffffff}, {0.5, 0xb0c0d0}, {1, 0x4a5a70}}));
  circle(cr, 18 * u, -1 * u, 5 * u);
  inked(cr, lin(14 * u, -6 * u, 22 * u, 4 * u, {{0, 0xc0f0ff}, {1, 0x2a6a9a}}), ink, 1.2);
  cairo_restore(cr);
}

// Theatre mask of size s (top at −s, chin at 1.05s), turned by angle: eye holes, brows and a mouth
// whose curve flips with laughing.
void mask(cairo_t* cr, double x, double y, double s, double angle, bool laughing, uint32_t light,
          uint32_t dark) {
  turn(cr, x, y, angle);
  cairo_move_to(cr, 0, -s);
  cairo_curve_to(cr, s * 0.75, -s, s * 0.9, -s * 0.4, s * 0.8, s * 0.1);
  cairo_curve_to(cr, s * 0.7, s * 0.7, s * 0.3, s * 1.05, 0, s * 1.05);
  cairo_curve_to(cr, -s * 0.3, s * 1.05, -s * 0.7, s * 0.7, -s * 0.8, s * 0.1);
  cairo_curve_to(cr, -s * 0.9, -s * 0.4, -s * 0.75, -s, 0, -s);
  cairo_close_path(cr);
  // The outline grows with the mask: s = 50 gives 2, anything up to 37.5 stays at 1.5.
  inked(cr, lin(-s * 0.8, -s, s * 0.5, s, {{0, light}, {0.55, light}, {1, dark}}), ink,
        std::max(1.5, s / 25));
  // lift is +1 laughing and −1 weeping; it tilts eyes and bends the mouth. Laughing puts the
  // corners at 0.36s and the outward curve's controls at 0.78s, a smile; weeping puts the corners
  // at 0.60s and the controls at 0.18s, a frown.
  const double lift = laughing ? 1 : -1;
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * s * 0.52, -s * 0.12 - lift * s * 0.04);
    cairo_curve_to(cr, side * s * 0.4, -s * 0.36, side * s * 0.16, -s * 0.34, side * s * 0.12,
                   -s * 0.16 + lift * s * 0.06);
    cairo_curve_to(cr, side * s * 0.2, -s * 0.08, side * s * 0.42, -s * 0.04, side * s * 0.52,
                   -s * 0.12 - lift * s * 0.04);
    cairo_close_path(cr);
    flat(cr, 0x0a0810);
    // Brows: arched when laughing, raised in the middle when weeping.
    const double outer = laughing ? -0.52 : -0.42, inner = laughing ? -0.48 : -0.56;
    cairo_move_to(cr, side * s * 0.56, s * outer);
    cairo_curve_to(cr, side * s * 0.4, s * (outer - 0.1), side * s * 0.2, s * (inner - 0.04),
                   side * s * 0.1, s * inner);
    stroked(cr, ink, s / 14);
  }
  cairo_move_to(cr, -s * 0.38, s * 0.48 - lift * s * 0.12);
  cairo_curve_to(cr, -s * 0.2, s * 0.48 + lift * s * 0.3, s * 0.2, s * 0.48 + lift * s * 0.3,
                 s * 0.38, s * 0.48 - lift * s * 0.12);
  cairo_curve_to(cr, s * 0.2, s * 0.48 + lift * s * 0.1, -s * 0.2, s * 0.48 + lift * s * 0.1,
                 -s * 0.38, s * 0.48 - lift * s * 0.12);
  cairo_close_path(cr);
  flat(cr, 0x0a0810);
  cairo_restore(cr);
}
