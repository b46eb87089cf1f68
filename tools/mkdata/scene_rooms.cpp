// The painter's interiors: a room in perspective with its walls and floor,
// windows, doors, drapes and lights, furniture and the props of each epoch.
// Things stand on x, y (the middle of their base) unless said.
#include <algorithm>
#include <cmath>

#include "scene_painter.h"

namespace {

// The pattern of a wall or floor face, clipped to the current path.
void texture(cairo_t* cr, const Args& a, double x0, double y0, double x1, double y1, bool floor,
             uint32_t line_colour) {
  // Saves before clipping to the path the caller left and restores at the end, so patterns stay
  // inside the face and the clip does not outlive the call.
  cairo_save(cr);
  cairo_clip(cr);
  const auto rule = [&](double ax, double ay, double bx, double by) {
    line(cr, ax, ay, bx, by, line_colour, 0.8, 0.55);
  };
  // Wall patterns are picked by the line's words, first match wins: stone or brick courses, wood
  // boards, stripes or metal panels; a wall with none of these stays plain. Floors take their own
  // words further down.
  if (!floor && (a.has("stonewall") || a.has("brickwall"))) {
    // Brick courses are 6 high and 14 long, stone 12 by 24; odd rows start half a block in, e.g.
    // brick row 1 starts at x0 + 7.
    const double bh = a.has("brickwall") ? 6 : 12, bw = a.has("brickwall") ? 14 : 24;
    for (int r = 0; y0 + r * bh < y1; ++r) {
      rule(x0, y0 + r * bh, x1, y0 + r * bh);
      for (double bx = x0 + (r % 2) * bw / 2; bx < x1; bx += bw)
        rule(bx, y0 + r * bh, bx, y0 + (r + 1) * bh);
    }
  } else if (!floor && a.has("woodwall")) {
    // Boards are vertical lines every 9 across the full height.
    for (double bx = x0; bx < x1; bx += 9)
      rule(bx, y0, bx, y1);
  } else if (!floor && a.has("stripewall")) {
    // Stripes are 5 wide every 12, a faint fill in the line colour.
    for (double bx = x0; bx < x1; bx += 12) {
      cairo_rectangle(cr, bx, y0, 5, y1 - y0);
      flat(cr, line_colour, 0.18);
    }
  } else if (!floor && a.has("metalwall")) {
    // Metal panels on a 30 by 24 grid, each a 26 by 20 rounded outline with a rivet in its upper
    // left corner.
    for (double bx = x0; bx < x1; bx += 30)
      for (double by = y0; by < y1; by += 24) {
        rounded_rect(cr, bx + 2, by + 2, 26, 20, 3);
        stroked(cr, line_colour, 1, 0.6);
        spot(cr, bx + 5, by + 5, 0.9, line_colour);
      }
  } else if (floor) {
    // Floors: rows running away to the back wall.
    const bool checker = a.has("checkfloor"), boards = a.has("boardfloor"),
               tiles = a.has("tilefloor") || a.has("stonefloor") || checker;
    // Floors read the room's own numbers: a[0] and a[2] are the back wall's ends and a[3] its
    // foot, so texture only works with the room element's Args. vx, the middle of the back wall,
    // is the point the floor lines fan out from.
    const double vx = (a[0] + a[2]) / 2;
    // Boards divide the back edge into 16, tiles into 10.
    const int n = boards ? 16 : 10;
    // k runs from −n to 2n, so lines start along three widths of the back edge (from a[0] − width
    // to a[0] + 2·width) and, spreading 3.2 times as they come forward, reach the picture's sides.
    for (int k = -n; k <= 2 * n; ++k) {
      // Each line runs from fx on the back edge to a point 3.2 times as far from vx, at y1 + 20
      // below the bottom; e.g. back wall 100..220 (vx = 160): fx = 100 ends at 160 − 60·3.2 = −32.
      const double fx = a[0] + (a[2] - a[0]) * k / n;
      if (boards || tiles)
        rule(fx, a[3], vx + (fx - vx) * 3.2, y1 + 20);
    }
    if (tiles)
      for (int r = 1; r < 8; ++r) {
        // Cross rows at t = (r/8)^1.5 of the depth, crowding toward the back wall as perspective
        // does: r = 1 gives 0.044, r = 4 gives 0.354, r = 7 gives 0.819.
        const double t = std::pow(r / 8.0, 1.5), fy = a[3] + (y1 - a[3]) * t;
        rule(x0, fy, x1, fy);
      }
    if (checker)
      for (int r = 0; r < 8; ++r)
        for (int k = -n; k <= 2 * n; ++k) {
          // Cells are filled by (r + k) parity, every other one; the rest keep the floor colour.
          if ((r + k) % 2 == 0)
            continue;
          const double t0 = std::pow(r / 8.0, 1.5), t1 = std::pow((r + 1) / 8.0, 1.5);
          // at() finds the point at depth t on the ray of division kk, scaled by (y1 − a[3])/(y1 +
          // 20 − a[3]) because the rays end 20 below y1; so the cell corners lie on the lines
          // ruled above.
          const auto at = [&](int kk, double t) {
            const double fx = a[0] + (a[2] - a[0]) * kk / n;
            return Point{fx + (vx + (fx - vx) * 3.2 - fx) * t * (y1 - a[3]) / (y1 + 20 - a[3]),
                         a[3] + (y1 - a[3]) * t};
          };
          // A cell's corners: rays k and k + 1 at the row's near and far depths.
          const Point p0 = at(k, t0), p1 = at(k + 1, t0), p2 = at(k + 1, t1), p3 = at(k, t1);
          polygon(cr, {p0, p1, p2, p3});
          flat(cr, line_colour, 0.55);
        }
    // A carpet runner 0.25 of the back edge's width each side of vx, 4 below it, widening to 0.6
    // at the bottom, in the room's fourth paint.
    if (a.has("carpetfloor")) {
      polygon(cr, {{vx - (a[2] - a[0]) * 0.25, a[3] + 4},
                   {vx + (a[2] - a[0]) * 0.25, a[3] + 4},
                   {vx + (a[2] - a[0]) * 0.6, y1},
                   {vx - (a[2] - a[0]) * 0.6, y1}});
      flat(cr, a.light(3), 0.9);
    }
  }
  cairo_restore(cr);
}

// A room: the back wall x0..x1, y0..y1, side walls, floor and ceiling
// running out to the edges of the picture.
void room(Canvas& c, const Args& a) {
  // w and h are the picture's size; the outer faces below reach 2 past each edge so their outlines
  // fall outside the picture.
  const double x0 = a[0], y0 = a[1], x1 = a[2], y1 = a[3], w = c.width, h = c.height;
  const uint32_t wl = a.light(0), wd = a.dark(0);
  // Ceiling, floor, side walls, back wall.
  polygon(c.cr, {{-2, -2}, {w + 2, -2}, {x1, y0}, {x0, y0}});
  // The ceiling runs from its dark tone at the top of the picture to its light tone where it meets
  // the back wall.
  inked(c.cr, lin(0, 0, 0, y0, {{0, a.dark(2)}, {1, a.light(2)}}), ink, 1);
  polygon(c.cr, {{-2, h + 2}, {w + 2, h + 2}, {x1, y1}, {x0, y1}});
  // The floor is darkest at the foot of the back wall and lightest at the bottom edge.
  inked(c.cr, lin(0, y1, 0, h, {{0, a.dark(1)}, {1, a.light(1)}}), ink, 1);
  polygon(c.cr, {{-2, h + 2}, {x0, y1}, {x0, y0}, {-2, -2}});
  // The side wall's path is copied before it is inked so it can be rebuilt further down to clip
  // its texture; both copies are destroyed in the loop after use.
  cairo_path_t* left = cairo_copy_path(c.cr);
  // Walls take mixes of the wall paint so the light seems to come from the left: the left wall 0.3
  // to 0.6 of the way to dark, the right 0.7 to fully dark, the back wall light to 0.4.
  inked(c.cr, lin(0, 0, x0, 0, {{0, mix(wl, wd, 0.3)}, {1, mix(wl, wd, 0.6)}}), ink, 1);
  polygon(c.cr, {{w + 2, h + 2}, {x1, y1}, {x1, y0}, {w + 2, -2}});
  cairo_path_t* right = cairo_copy_path(c.cr);
  inked(c.cr, lin(w, 0, x1, 0, {{0, mix(wl, wd, 0.7)}, {1, wd}}), ink, 1);
  cairo_rectangle(c.cr, x0, y0, x1 - x0, y1 - y0);
  inked(c.cr, lit(x0, y0, x1 - x0, y1 - y0, wl, mix(wl, wd, 0.4)), ink, 1);
  // The back wall's rectangle is laid again because texture clips to the current path.
  cairo_rectangle(c.cr, x0, y0, x1 - x0, y1 - y0);
  texture(c.cr, a, x0, y0, x1, y1, false, wd);
  for (cairo_path_t* side : {left, right}) {
    cairo_new_path(c.cr);
    cairo_append_path(c.cr, side);
    // Side walls pass the bounds of the whole picture; the clip to the wall's own path keeps the
    // pattern inside it.
    texture(c.cr, a, -2, -2, w + 2, h + 2, false, wd);
    cairo_path_destroy(side);
  }
  // The floor path is rebuilt for its texture, which starts at the foot of the back wall and rules
  // its lines in the floor's dark tone.
  polygon(c.cr, {{-2, h + 2}, {w + 2, h + 2}, {x1, y1}, {x0, y1}});
  texture(c.cr, a, -2, y1, w + 2, h + 2, true, a.dark(1));
}

// A window showing the outside (a gradient), with its panes or bars.
void window_at(Canvas& c, const Args& a) {
  // Here x, y is the top-left corner, unlike most elements. Arched windows keep straight sides
  // down from w/2 below the top with a half circle above; round uses only w, the circle centred in
  // the box.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  const bool arched = a.has("arched"), round = a.has("round");
  const auto shape = [&] {
    if (round) {
      circle(c.cr, x + w / 2, y + h / 2, w / 2);
    } else if (arched) {
      cairo_move_to(c.cr, x, y + h);
      cairo_line_to(c.cr, x, y + w / 2);
      cairo_arc(c.cr, x + w / 2, y + w / 2, w / 2, M_PI, tau);
      cairo_line_to(c.cr, x + w, y + h);
      cairo_close_path(c.cr);
    } else {
      cairo_rectangle(c.cr, x, y, w, h);
    }
  };
  // Filled with the view (paint 0, light at the top, dark at the bottom) and outlined 3 wide in
  // the frame's light tone.
  shape();
  inked(c.cr, lin(0, y, 0, y + h, {{0, a.light(0)}, {1, a.dark(0)}}), a.light(1), 3);
  cairo_save(c.cr);
  // The shape is laid again for the clip, so stars, city and panes stay inside the opening.
  shape();
  cairo_clip(c.cr);
  // Thirty small stars at seeded places.
  if (a.has("stars"))
    for (int i = 0; i < 30; ++i)
      spot(c.cr, x + w * noise(i, 0, a.seed), y + h * noise(i, 1, a.seed), 0.7, 0xffffff);
  if (a.has("city"))
    for (int i = 0; i < 8; ++i) {
      const double bh = h * (0.2 + 0.5 * noise(i, 0, a.seed));
      cairo_rectangle(c.cr, x + i * w / 8, y + h - bh, w / 8 - 1, bh);
      flat(c.cr, mix(a.dark(0), 0x000000, 0.4));
      for (int k = 0; k < 4; ++k)
        if (noise(i, k + 3, a.seed) < 0.5) {
          cairo_rectangle(c.cr, x + i * w / 8 + 2, y + h - bh + 3 + k * 6, 2, 2);
          flat(c.cr, 0xffe080);
        }
    }
  // Only one covering is drawn: blinds (slats every 5, sloping 1 across), bars (four, at fifths of
  // the width), or else, unless the word is "open", a cross of panes at the middle and at 55% of
  // the height.
  if (a.has("blinds"))
    for (double by = y + 2; by < y + h; by += 5)
      line(c.cr, x, by, x + w, by + 1, a.light(1), 2.5);
  else if (a.has("bars"))
    for (int k = 1; k < 5; ++k)
      line(c.cr, x + k * w / 5, y, x + k * w / 5, y + h, 0x2a2a30, 2.5);
  else if (!a.has("open")) {
    line(c.cr, x + w / 2, y, x + w / 2, y + h, a.light(1), 2);
    line(c.cr, x, y + h * 0.55, x + w, y + h * 0.55, a.light(1), 2);
  }
  cairo_restore(c.cr);
  // The sill is drawn outside the clip, 3 wider than the window on each side.
  if (a.has("sill")) {
    cairo_rectangle(c.cr, x - 3, y + h, w + 6, 4);
    inked_flat(c.cr, a.light(1), ink, 1);
  }
}

// Here x, y is the middle of the sill and h reaches the top in both shapes. An open door shows a
// lit doorway with its leaf against the left jamb and returns early; a shut one gets three plank
// lines and a knob 0.32w right of centre.
void door(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  if (a.has("arched")) {
    cairo_move_to(c.cr, x - w / 2, y);
    cairo_line_to(c.cr, x - w / 2, y - h + w / 2);
    cairo_arc(c.cr, x, y - h + w / 2, w / 2, M_PI, tau);
    cairo_line_to(c.cr, x + w / 2, y);
    cairo_close_path(c.cr);
  } else {
    cairo_rectangle(c.cr, x - w / 2, y - h, w, h);
  }
  if (a.has("open")) {
    inked(c.cr, lin(0, y - h, 0, y, {{0, 0xfff0c0}, {1, 0xd09040}}), ink, 1.5);
    // The open leaf, 0.3w wide, overhangs the frame by 2% of h at top and bottom so it reads as
    // turned toward the viewer.
    polygon(c.cr, {{x - w / 2, y - h},
                   {x - w * 0.2, y - h * 1.02},
                   {x - w * 0.2, y + h * 0.02},
                   {x - w / 2, y}});
    inked(c.cr, lit(x - w / 2, y - h, w * 0.3, h, a.light(0), a.dark(0)), ink, 1);
    return;
  }
  inked(c.cr, lit(x - w / 2, y - h, w, h, a.light(0), a.dark(0)), ink, 1.5);
  for (int k = 1; k < 4; ++k)
    line(c.cr, x - w / 2 + k * w / 4, y - h + 4, x - w / 2 + k * w / 4, y - 2, a.dark(0), 1, 0.6);
  // The knob's radius is 5% of w, never below 1.2.
  spot(c.cr, x + w * 0.32, y - h * 0.45, std::max(1.2, w * 0.05), 0xe0c060);
}

// An archway: a dark or bright opening in a wall.
void archway(Canvas& c, const Args& a) {
  // The outline is the arched door's: straight sides up to w/2 below the top, a half circle over
  // them; filled with the inside paint and outlined 3 wide in the frame's light tone.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  cairo_move_to(c.cr, x - w / 2, y);
  cairo_line_to(c.cr, x - w / 2, y - h + w / 2);
  cairo_arc(c.cr, x, y - h + w / 2, w / 2, M_PI, tau);
  cairo_line_to(c.cr, x + w / 2, y);
  cairo_close_path(c.cr);
  inked(c.cr, lin(0, y - h, 0, y, {{0, a.light(0)}, {1, a.dark(0)}}), a.light(1), 3);
}

void column(Canvas& c, const Args& a) {
  // Column: a shaft with three flutes, light over its left 35%, and a 4-high block 1.4w wide as
  // capital and base.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  cairo_rectangle(c.cr, x - w / 2, y - h, w, h);
  inked(c.cr,
        lin(x - w / 2, 0, x + w / 2, 0, {{0, a.light(0)}, {0.35, a.light(0)}, {1, a.dark(0)}}), ink,
        1);
  for (int f = 1; f < 4; ++f)
    line(c.cr, x - w / 2 + f * w / 4, y - h + 4, x - w / 2 + f * w / 4, y - 4, a.dark(0), 0.8, 0.5);
  // The capital sits on the shaft's top, from y − h − 4; the base takes the 4 below y.
  for (const double cy : {y - h - 4, y})
    block(c.cr, x - w * 0.7, cy, w * 1.4, 4, a.light(0), a.dark(0), 1);
}

// Drapes in folds, gathered to one side or hanging straight.
void drape(Canvas& c, const Args& a) {
  // Here x, y is the top-left corner. One fold per 10 of width, at least two; e.g. w = 45 gives 4
  // folds.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  const int folds = std::max(2, int(w / 10));
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  // Each fold adds dark at its start, light at 40% and the mid tone at 80% of its share, so the
  // linear pattern ripples across the width; the final dark stop closes the last fold.
  for (int f = 0; f < folds; ++f) {
    const double o = double(f) / folds, d = 1.0 / folds;
    add_tone(p, o, a.dark(0));
    add_tone(p, o + d * 0.4, a.light(0));
    add_tone(p, o + d * 0.8, a.p[0].mid());
  }
  add_tone(p, 1, a.dark(0));
  // "left" bunches the hem toward x (side 0), "right" toward x + w (side 1); the curves pinch the
  // cloth at 0.62h and flare it to the hem. Without either word the drape hangs as a rectangle.
  if (a.has("left") || a.has("right")) {
    const double side = a.has("left") ? 0 : 1;
    cairo_move_to(c.cr, x, y);
    cairo_line_to(c.cr, x + w, y);
    cairo_curve_to(c.cr, x + w * (0.6 + 0.4 * side), y + h * 0.4, x + w * side, y + h * 0.5,
                   x + w * side + (side ? -w * 0.1 : w * 0.1), y + h * 0.62);
    cairo_curve_to(c.cr, x + w * side, y + h * 0.75, x + w * (side ? 1 : 0.3), y + h,
                   x + w * (side ? 1 : 0.4), y + h);
    cairo_line_to(c.cr, x + w * side, y + h);
    cairo_line_to(c.cr, x + w * (1 - side) * 0 + x * 0 + (side ? x + w : x), y);
    cairo_close_path(c.cr);
  } else {
    cairo_rectangle(c.cr, x, y, w, h);
  }
  // fill_preserve keeps the path for the ink outline after the pattern is used and destroyed; the
  // gilt rod is drawn last across the top, 2 wider each side.
  cairo_set_source(c.cr, p);
  cairo_fill_preserve(c.cr);
  cairo_pattern_destroy(p);
  stroked(c.cr, ink, 1);
  cairo_rectangle(c.cr, x - 2, y - 3, w + 4, 5);
  inked_flat(c.cr, 0xc8a040, ink, 1);
}

// Banner hung from a pole 1.2w long at y: a cloth whose hem is notched (its middle rises to 0.82h)
// and one emblem in paint 1, a cross, a five-pointed star, or by default a disc.
void banner(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  line(c.cr, x - w * 0.6, y, x + w * 0.6, y, 0x4a2a14, 2);
  polygon(
      c.cr,
      {{x - w / 2, y}, {x + w / 2, y}, {x + w / 2, y + h}, {x, y + h * 0.82}, {x - w / 2, y + h}});
  inked(c.cr, lit(x - w / 2, y, w, h, a.light(0), a.dark(0)), ink, 1);
  if (a.has("cross")) {
    cairo_rectangle(c.cr, x - w * 0.08, y + h * 0.15, w * 0.16, h * 0.5);
    cairo_rectangle(c.cr, x - w * 0.3, y + h * 0.3, w * 0.6, h * 0.12);
    flat(c.cr, a.light(1));
  } else if (a.has("star")) {
    // Star radii 0.3w and 0.12w, its first point straight up (angle −π/2).
    star_path(c.cr, x, y + h * 0.4, w * 0.3, w * 0.12, 5, -M_PI / 2);
    flat(c.cr, a.light(1));
  } else {
    circle(c.cr, x, y + h * 0.4, w * 0.22);
    inked_flat(c.cr, a.light(1), ink, 1);
  }
}

// A soft glow of radius 2.5s, then two teardrops, an outer one of size s and an inner one of
// 0.55s, each rising 1.6 times its size above y (s = 10 reaches 16 up).
void flame(cairo_t* cr, double x, double y, double s) {
  glow(cr, x, y - s * 0.5, s * 2.5, 0xffa040, 0.45);
  for (int k = 0; k < 2; ++k) {
    const double r = s * (k == 0 ? 1.0 : 0.55);
    cairo_move_to(cr, x - r * 0.5, y);
    cairo_curve_to(cr, x - r * 0.7, y - r * 0.6, x - r * 0.1, y - r * 0.8, x, y - r * 1.6);
    cairo_curve_to(cr, x + r * 0.2, y - r * 0.8, x + r * 0.7, y - r * 0.6, x + r * 0.5, y);
    cairo_close_path(cr);
    fill_with(cr, lin(0, y - r * 1.6, 0, y,
                      {{0, k ? 0xffffc0u : 0xffc030u}, {1, k ? 0xfff080u : 0xe04010u}}));
  }
}

void torch(Canvas& c, const Args& a) {
  // The flame sits on x, y, its handle slanting from 16 below and 2 to the left.
  line(c.cr, a[0] - 2, a[1] + 16, a[0], a[1], 0x4a2a14, 3);
  flame(c.cr, a[0], a[1], 6);
}

void candles(Canvas& c, const Args& a) {
  // a[2] is the height and a[3] the count; candles stand 0.7h apart round x and every odd one is
  // 20% shorter. E.g. count 3, h 12: at x − 8.4, x, x + 8.4 with heights 12, 9.6, 12.
  for (int k = 0; k < int(a[3]); ++k) {
    const double x = a[0] + (k - (a[3] - 1) / 2) * a[2] * 0.7, h = a[2] * (1 - 0.2 * (k % 2));
    cairo_rectangle(c.cr, x - a[2] * 0.12, a[1] - h, a[2] * 0.24, h);
    inked(c.cr, lit(x - a[2] * 0.12, a[1] - h, a[2] * 0.24, h, a.light(0), a.dark(0)), ink, 0.8);
    // The flame starts 1 above the candle's top, sized 0.22h.
    flame(c.cr, x, a[1] - h - 1, a[2] * 0.22);
  }
}

void hanging_lamp(Canvas& c, const Args& a) {
  // A cord from above the picture's top down to the shade, a glow in the light paint, a shade 0.5s
  // wide on top and 1.2s at its rim on y, and a bulb just under it.
  line(c.cr, a[0], -2, a[0], a[1] - a[2] * 0.4, 0x202020, 1);
  glow(c.cr, a[0], a[1] + a[2] * 0.2, a[2] * 3, a.light(1), 0.5);
  polygon(c.cr, {{a[0] - a[2] * 0.25, a[1] - a[2] * 0.4},
                 {a[0] + a[2] * 0.25, a[1] - a[2] * 0.4},
                 {a[0] + a[2] * 0.6, a[1]},
                 {a[0] - a[2] * 0.6, a[1]}});
  inked(c.cr,
        lit(a[0] - a[2] * 0.6, a[1] - a[2] * 0.4, a[2] * 1.2, a[2] * 0.4, a.light(0), a.dark(0)),
        ink, 1);
  spot(c.cr, a[0], a[1] + 1, a[2] * 0.15, 0xffffe0);
}

void chandelier(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // Seven candles at s/3 steps from x − s to x + s on an elliptic ring, each with two glass drops
  // under it.
  line(c.cr, x, -2, x, y - s * 0.3, a.dark(0), 1.2);
  glow(c.cr, x, y, s * 2, 0xffe0a0, 0.5);
  ellipse(c.cr, x, y, s, s * 0.22);
  stroked(c.cr, a.light(0), 2);
  for (int k = 0; k < 7; ++k) {
    const double cx = x - s + k * s / 3;
    line(c.cr, cx, y - 2, cx, y - 6, a.light(0), 1.5);
    flame(c.cr, cx, y - 6, 2.5);
    for (int d = 0; d < 2; ++d)
      spot(c.cr, cx + 1, y + 4 + d * 4, 1.2, 0xe0f0ff, 0.9);
  }
}

void fire(Canvas& c, const Args& a) {
  // Five logs crossed at y, their ends from 2 above to 2 below across 1.6s, under one flame of
  // size s.
  for (int k = -2; k <= 2; ++k)
    line(c.cr, a[0] - a[2] * 0.8, a[1] - k, a[0] + a[2] * 0.8, a[1] + k, 0x4a2a14, 3);
  flame(c.cr, a[0], a[1], a[2]);
}

void fireplace(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // A stone breast, a mantel 1.2w wide and 7 tall across its top, a dark opening 0.64w by 0.65h,
  // and a flame of 0.25h in it.
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  block(c.cr, x - w * 0.6, y - h - 6, w * 1.2, 7, a.light(0), a.dark(0));
  cairo_rectangle(c.cr, x - w * 0.32, y - h * 0.65, w * 0.64, h * 0.65);
  inked_flat(c.cr, 0x140a08);
  flame(c.cr, x, y - 3, h * 0.25);
}

void table(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // Legs at ±0.42w, 4 wide; the top is 5 thick above h. With "cloth", a cloth in paint 1 hangs
  // from just above the top to 12 below it, 4 wider each side at its hem.
  for (const double side : {-0.42, 0.42})
    block(c.cr, x + side * w - 2, y - h, 4, h, a.light(0), a.dark(0), 1);
  block(c.cr, x - w / 2, y - h - 5, w, 5, a.light(0), a.dark(0), 1);
  if (a.has("cloth")) {
    polygon(c.cr, {{x - w / 2 - 2, y - h - 6},
                   {x + w / 2 + 2, y - h - 6},
                   {x + w / 2 + 4, y - h + 12},
                   {x - w / 2 - 4, y - h + 12}});
    inked(c.cr, lin(0, y - h - 6, 0, y - h + 12, {{0, a.light(1)}, {1, a.dark(1)}}), ink, 1);
  }
}

void chair(Canvas& c, const Args& a) {
  // Seen from the side: the tall back leg, a front leg to seat height 0.45h and the seat between;
  // "mirror" (d = −1) swaps the legs so it faces the other way. Line widths of 0.08h and 0.1h
  // scale with it.
  const double x = a[0], y = a[1], h = a[2], d = a.has("mirror") ? -1 : 1;
  line(c.cr, x - d * h * 0.2, y, x - d * h * 0.2, y - h, a.light(0), h * 0.08);
  line(c.cr, x + d * h * 0.2, y, x + d * h * 0.2, y - h * 0.45, a.light(0), h * 0.08);
  line(c.cr, x - d * h * 0.22, y - h * 0.45, x + d * h * 0.24, y - h * 0.45, a.dark(0), h * 0.1);
}

void throne(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // A pointed back from 0.4s to 1.3s high with a cushion inset in paint 1, then the seat and base
  // blocks, and two red jewels on the back's shoulders.
  polygon(c.cr, {{x - s * 0.3, y - s * 0.4},
                 {x - s * 0.3, y - s * 1.1},
                 {x, y - s * 1.3},
                 {x + s * 0.3, y - s * 1.1},
                 {x + s * 0.3, y - s * 0.4}});
  inked(c.cr, lit(x - s * 0.3, y - s * 1.3, s * 0.6, s * 0.9, a.light(0), a.dark(0)));
  polygon(c.cr, {{x - s * 0.2, y - s * 0.45},
                 {x - s * 0.2, y - s * 1.0},
                 {x, y - s * 1.12},
                 {x + s * 0.2, y - s * 1.0},
                 {x + s * 0.2, y - s * 0.45}});
  inked(c.cr, lit(x - s * 0.2, y - s * 1.1, s * 0.4, s * 0.6, a.light(1), a.dark(1)), ink, 1);
  block(c.cr, x - s * 0.36, y - s * 0.45, s * 0.72, s * 0.12, a.light(0), a.dark(0));
  block(c.cr, x - s * 0.32, y - s * 0.33, s * 0.64, s * 0.33, a.light(0), a.dark(0));
  for (const double side : {-1.0, 1.0})
    spot(c.cr, x + side * s * 0.3, y - s * 1.12, s * 0.05, 0xe03040);
}

// A bed seen from its foot, pillows at the back, an optional canopy.
void bed(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // Canopy posts rise 3.2h at the bed's edges; then headboard (from 2.2h to h), two pillows, the
  // cover, four folds and the footboard, each drawn over the one before.
  if (a.has("canopy")) {
    for (const double side : {-0.5, 0.5})
      line(c.cr, x + side * w, y, x + side * w, y - h * 3.2, a.light(1), 3);
    polygon(c.cr, {{x - w * 0.58, y - h * 3.2},
                   {x + w * 0.58, y - h * 3.2},
                   {x + w * 0.5, y - h * 2.8},
                   {x - w * 0.5, y - h * 2.8}});
    inked(c.cr, lit(x - w * 0.6, y - h * 3.2, w * 1.2, h * 0.4, a.light(0), a.dark(0)), ink, 1);
  }
  block(c.cr, x - w * 0.5, y - h * 2.2, w, h * 1.2, a.light(1), a.dark(1));
  for (const double side : {-0.22, 0.22}) {
    // Pillows at ±0.22w, lit from white to the sheets' light tone.
    ellipse(c.cr, x + side * w, y - h * 1.05, w * 0.2, h * 0.22);
    inked(c.cr, lit(x + side * w - w * 0.2, y - h * 1.3, w * 0.4, h * 0.4, 0xffffff, a.light(0)),
          ink, 1);
  }
  polygon(c.cr, {{x - w * 0.5, y - h * 0.95},
                 {x + w * 0.5, y - h * 0.95},
                 {x + w * 0.56, y - h * 0.2},
                 {x - w * 0.56, y - h * 0.2}});
  inked(c.cr, lin(0, y - h, 0, y, {{0, a.light(0)}, {0.5, a.p[0].mid()}, {1, a.dark(0)}}), ink, 1);
  // Folds: four faint white strokes, each slanting a little further right than the one before.
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(c.cr, x - w * 0.4 + k * w * 0.25, y - h * 0.9);
    cairo_curve_to(c.cr, x - w * 0.35 + k * w * 0.25, y - h * 0.6, x - w * 0.45 + k * w * 0.27,
                   y - h * 0.4, x - w * 0.42 + k * w * 0.28, y - h * 0.22);
    stroked(c.cr, 0xffffff, 1, 0.35);
  }
  block(c.cr, x - w * 0.58, y - h * 0.22, w * 1.16, h * 0.22, a.light(1), a.dark(1));
}

void sofa(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // Back (the top 0.6h), seat (the lower 0.4h, ending 0.1h above y), two arms at the ends, and two
  // short legs at ±0.4w.
  rounded_rect(c.cr, x - w / 2, y - h, w, h * 0.6, h * 0.15);
  inked(c.cr, lit(x - w / 2, y - h, w, h * 0.6, a.light(0), a.dark(0)));
  rounded_rect(c.cr, x - w / 2, y - h * 0.5, w, h * 0.4, h * 0.1);
  inked(c.cr, lit(x - w / 2, y - h * 0.5, w, h * 0.4, a.light(0), a.dark(0)));
  for (const double side : {-1.0, 1.0}) {
    rounded_rect(c.cr, x + side * w / 2 - w * 0.06, y - h * 0.75, w * 0.12, h * 0.65, h * 0.1);
    inked(c.cr, lit(x + side * w / 2 - w * 0.06, y - h * 0.75, w * 0.12, h * 0.65, a.light(0),
                    a.dark(0)));
  }
  for (const double lx : {-0.4, 0.4})
    line(c.cr, x + lx * w, y - h * 0.1, x + lx * w, y, 0x2a1a10, 2);
}

// A desk with a computer monitor glowing on it.
void desk(Canvas& c, const Args& a) {
  // A top 0.12h thick, a pedestal 0.3w wide on the left and a leg on the right. "monitor" adds a
  // stand and a screen from 1.03h to 1.75h, its face in paint 1 with four lines of seeded length;
  // "papers" adds three sheets, each a step right and higher.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h * 0.12, a.light(0), a.dark(0));
  block(c.cr, x - w / 2 + 2, y - h * 0.88, w * 0.3, h * 0.88, a.light(0), a.dark(0));
  line(c.cr, x + w / 2 - 4, y - h * 0.88, x + w / 2 - 4, y, a.dark(0), 3);
  if (a.has("monitor")) {
    block(c.cr, x - w * 0.04, y - h * 1.05, w * 0.08, h * 0.08, 0x3a3a40, 0x1a1a20, 1);
    rounded_rect(c.cr, x - w * 0.2, y - h * 1.75, w * 0.4, h * 0.72, 3);
    inked_flat(c.cr, 0x2a2a30);
    cairo_rectangle(c.cr, x - w * 0.17, y - h * 1.7, w * 0.34, h * 0.6);
    fill_with(c.cr, lin(0, y - h * 1.7, 0, y - h * 1.1, {{0, a.light(1)}, {1, a.dark(1)}}));
    for (int k = 0; k < 4; ++k)
      line(c.cr, x - w * 0.14, y - h * (1.6 - k * 0.12),
           x - w * 0.14 + w * (0.1 + 0.15 * noise(k, 0, a.seed)), y - h * (1.6 - k * 0.12),
           0xffffff, 1, 0.7);
  }
  if (a.has("papers"))
    for (int k = 0; k < 3; ++k) {
      cairo_rectangle(c.cr, x + w * (0.15 + k * 0.08), y - h - 3 - k, w * 0.12, 3);
      inked_flat(c.cr, 0xf8f4e8, ink, 0.6);
    }
}

// Shelves full of books, bottles or jars.
void shelf(Canvas& c, const Args& a) {
  // One row per 20 of height, at least two; e.g. h = 90 gives 4 rows of rh = (90 − 6)/4 = 21. Each
  // row is a dark recess filled left to right until the next item would start past x + w/2 − 6.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  const int rows = std::max(2, int(h / 20));
  const uint32_t spines[] = {0xa02020, 0x2a5a9a, 0x3a7a3a, 0xc09030, 0x6a3a8a, 0xe0d0b0};
  for (int r = 0; r < rows; ++r) {
    const double ry = y - h + 3 + r * (h - 6) / rows, rh = (h - 6) / rows;
    cairo_rectangle(c.cr, x - w / 2 + 3, ry, w - 6, rh - 3);
    flat(c.cr, mix_dark(a.dark(0)));
    double bx = x - w / 2 + 4;
    for (int i = 0; bx < x + w / 2 - 6; ++i) {
      // Books are 3 wide plus a seeded share of 2, bottles and jars a fixed 6; heights take 0.55rh
      // plus a seeded share of 0.35rh.
      const double bw = a.has("books") ? 3 + 2 * noise(i, r, a.seed) : 6;
      const double bh = rh * (0.55 + 0.35 * noise(i, r + 7, a.seed));
      if (a.has("books")) {
        cairo_rectangle(c.cr, bx, ry + rh - 3 - bh, bw, bh);
        // Spines cycle through the six colours, each row starting three colours on from the last.
        inked_flat(c.cr, spines[(i + r * 3) % 6], ink, 0.5);
      } else {
        // Without "books", jars take the spine colours and bottles alternate green and brown; each
        // is a body of 0.7 of its height with a neck above it.
        const uint32_t glass = a.has("jars") ? spines[(i + r) % 6] : (i % 2 ? 0x2a6a3a : 0x6a3a1a);
        rounded_rect(c.cr, bx, ry + rh - 3 - bh * 0.7, bw - 1, bh * 0.7, 1.5);
        cairo_rectangle(c.cr, bx + bw * 0.3, ry + rh - 3 - bh, bw * 0.3, bh * 0.35);
        inked_flat(c.cr, glass, ink, 0.5);
      }
      bx += bw + 0.6;
    }
  }
}

void counter(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  block(c.cr, x - w / 2 - 4, y - h - 5, w + 8, 6, a.light(1), a.dark(1));
  // Panels every 24 along the front, k from 1 to int(w/24) − 1; w = 100 gets three, their left
  // edges 16, 40 and 64 from the counter's left end.
  for (int k = 1; k < int(w / 24); ++k)
    block(c.cr, x - w / 2 + k * 24 - 8, y - h + 6, 16, h - 12, a.light(0), a.dark(0), 0.8);
}

void piano(Canvas& c, const Args& a) {
  // An upright case, a keyboard ledge, white keys across 0.96s and two legs.
  const double x = a[0], y = a[1], s = a[2];
  block(c.cr, x - s / 2, y - s * 0.75, s, s * 0.55, a.light(0), a.dark(0));
  block(c.cr, x - s * 0.55, y - s * 0.32, s * 1.1, s * 0.08, a.light(0), a.dark(0));
  cairo_rectangle(c.cr, x - s * 0.48, y - s * 0.4, s * 0.96, s * 0.08);
  inked_flat(c.cr, 0xf8f4e8, ink, 0.8);
  // Black keys: 14 slots skipping positions 2 and 6 of each seven, which leaves groups of two and
  // three, 10 keys in all.
  for (int k = 0; k < 14; ++k)
    if (k % 7 != 2 && k % 7 != 6) {
      cairo_rectangle(c.cr, x - s * 0.46 + k * s * 0.068 + s * 0.04, y - s * 0.4, s * 0.03,
                      s * 0.05);
      flat(c.cr, 0x101010);
    }
  for (const double side : {-0.45, 0.45})
    line(c.cr, x + side * s, y - s * 0.24, x + side * s, y, a.dark(0), 3);
}

void barrel(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // The sides bulge from 0.35s at top and bottom to 0.45s at mid height; hoops cross at 0.2s and
  // 0.8s.
  cairo_move_to(c.cr, x - s * 0.35, y);
  cairo_curve_to(c.cr, x - s * 0.45, y - s * 0.4, x - s * 0.45, y - s * 0.6, x - s * 0.35, y - s);
  cairo_line_to(c.cr, x + s * 0.35, y - s);
  cairo_curve_to(c.cr, x + s * 0.45, y - s * 0.6, x + s * 0.45, y - s * 0.4, x + s * 0.35, y);
  cairo_close_path(c.cr);
  inked(c.cr, lin(x - s * 0.4, 0, x + s * 0.4, 0, {{0, a.light(0)}, {1, a.dark(0)}}));
  for (const double t : {0.2, 0.8})
    line(c.cr, x - s * 0.42, y - s * t, x + s * 0.42, y - s * t, 0x3a3a3a, 2);
}

void crate(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  block(c.cr, x - s / 2, y - s, s, s, a.light(0), a.dark(0));
  // An X brace corner to corner, 2 in from the edges.
  line(c.cr, x - s / 2 + 2, y - s + 2, x + s / 2 - 2, y - 2, a.dark(0), 2);
  line(c.cr, x - s / 2 + 2, y - 2, x + s / 2 - 2, y - s + 2, a.dark(0), 2);
}

void chest(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // With "gold", a glow and sixteen coins are drawn first so the box covers their lower part, and
  // the lid is a tilted open quad; otherwise the lid is a shut dome. One lit box serves both lid
  // shapes.
  if (a.has("gold")) {
    glow(c.cr, x, y - s * 0.6, s * 1.4, 0xffe080, 0.6);
    for (int i = 0; i < 16; ++i)
      spot(c.cr, x + s * 0.7 * (noise(i, 0, a.seed) - 0.5),
           y - s * (0.55 + 0.2 * noise(i, 1, a.seed)), s * 0.08, i % 3 ? 0xffd040 : 0xfff0a0);
  }
  block(c.cr, x - s / 2, y - s * 0.55, s, s * 0.55, a.light(0), a.dark(0));
  if (a.has("gold"))
    polygon(c.cr, {{x - s / 2, y - s * 0.55},
                   {x + s / 2, y - s * 0.55},
                   {x + s * 0.45, y - s * 1.1},
                   {x - s * 0.55, y - s * 1.05}});
  else {
    cairo_move_to(c.cr, x - s / 2, y - s * 0.55);
    cairo_curve_to(c.cr, x - s / 2, y - s * 0.85, x + s / 2, y - s * 0.85, x + s / 2, y - s * 0.55);
    cairo_close_path(c.cr);
  }
  inked(c.cr, lit(x - s / 2, y - s * 1.1, s, s * 0.55, a.light(0), a.dark(0)));
  // Two metal bands at ±0.35s and a lock plate at the front.
  for (const double side : {-0.35, 0.35})
    line(c.cr, x + side * s, y, x + side * s, y - s * 0.55, 0xd0a030, 2);
  block(c.cr, x - s * 0.06, y - s * 0.5, s * 0.12, s * 0.14, 0xf0c040, 0x8a6010, 0.8);
}

void amphora(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // A narrow foot swelling to 0.35s across, a neck from 0.8s to s, a dark band at mid height and
  // two half-ring handles at the neck.
  cairo_move_to(c.cr, x - s * 0.08, y);
  cairo_curve_to(c.cr, x - s * 0.35, y - s * 0.4, x - s * 0.3, y - s * 0.7, x - s * 0.1,
                 y - s * 0.8);
  cairo_line_to(c.cr, x - s * 0.1, y - s);
  cairo_line_to(c.cr, x + s * 0.1, y - s);
  cairo_line_to(c.cr, x + s * 0.1, y - s * 0.8);
  cairo_curve_to(c.cr, x + s * 0.3, y - s * 0.7, x + s * 0.35, y - s * 0.4, x + s * 0.08, y);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - s * 0.35, y - s, s * 0.7, s, a.light(0), a.dark(0)));
  line(c.cr, x - s * 0.28, y - s * 0.5, x + s * 0.28, y - s * 0.5, 0x1a1010, s * 0.08);
  for (const double side : {-1.0, 1.0}) {
    // The right handle takes the right half of its circle (−π/2 to π/2), the left one the left
    // half (π/2 to 3π/2), so both bulge outward.
    cairo_arc(c.cr, x + side * s * 0.17, y - s * 0.82, s * 0.08, side > 0 ? -M_PI / 2 : M_PI / 2,
              side > 0 ? M_PI / 2 : 3 * M_PI / 2);
    stroked(c.cr, a.dark(0), 2);
  }
}

// A statue on its plinth: a figure in stone.
void statue(Canvas& c, const Args& a) {
  // The plinth is a quarter of h high and 0.4h wide; the figure, 0.75h tall, stands on it in the
  // stone colours.
  const double x = a[0], y = a[1], h = a[2];
  block(c.cr, x - h * 0.2, y - h * 0.25, h * 0.4, h * 0.25, a.light(0), a.dark(0));
  // A copy of the standing pose with the right elbow and hand moved; the figure is drawn with this
  // copy.
  Pose p = standing;
  p.elbow_r = {0.16, -0.74};
  p.hand_r = {0.2, -0.94};
  figure(c.cr, p, x, y - h * 0.25, h * 0.75, a.light(0), a.dark(0), {bare, false, true, false});
}

void pot_plant(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // Six leaves fanned 0.35 rad apart round straight up (from −π/2 − 0.875 to −π/2 + 0.875), all
  // springing from the pot's rim at 0.4s, drawn before the pot so it covers their bases.
  for (int k = 0; k < 6; ++k) {
    const double ang = -M_PI / 2 + (k - 2.5) * 0.35;
    cairo_move_to(c.cr, x, y - s * 0.4);
    cairo_curve_to(c.cr, x + std::cos(ang) * s * 0.5 - 3, y - s * 0.4 + std::sin(ang) * s * 0.6,
                   x + std::cos(ang) * s * 0.8, y - s * 0.4 + std::sin(ang) * s * 0.9,
                   x + std::cos(ang) * s, y - s * 0.4 + std::sin(ang) * s * 0.8);
    cairo_curve_to(c.cr, x + std::cos(ang) * s * 0.6 + 3, y - s * 0.4 + std::sin(ang) * s * 0.5,
                   x + 2, y - s * 0.5, x, y - s * 0.4);
    inked(c.cr, lit(x - s, y - s * 1.2, s * 2, s, 0x6ac050, 0x1a5a2a), ink, 0.8);
  }
  polygon(c.cr, {{x - s * 0.25, y - s * 0.42},
                 {x + s * 0.25, y - s * 0.42},
                 {x + s * 0.18, y},
                 {x - s * 0.18, y}});
  inked(c.cr, lit(x - s * 0.25, y - s * 0.42, s * 0.5, s * 0.42, a.light(0), a.dark(0)), ink, 1);
}

// A control console: a sloping desk of glowing buttons and screens.
void console(Canvas& c, const Args& a) {
  // A six-sided desk with bevelled top corners, two rows of lamps, a screen in paint 1 and three
  // lines of seeded length on it.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  polygon(c.cr, {{x - w / 2, y},
                 {x - w / 2, y - h * 0.6},
                 {x - w * 0.4, y - h},
                 {x + w * 0.4, y - h},
                 {x + w / 2, y - h * 0.6},
                 {x + w / 2, y}});
  inked(c.cr, lit(x - w / 2, y - h, w, h, a.light(0), a.dark(0)));
  // int(w/8) lamps per row, 8 apart; each takes one noise value: below 0.3 red, below 0.6 green,
  // otherwise the screen's light tone.
  for (int i = 0; i < int(w / 8); ++i)
    for (int r = 0; r < 2; ++r) {
      const uint32_t lamp = noise(i, r, a.seed) < 0.3   ? 0xff5050u
                            : noise(i, r, a.seed) < 0.6 ? 0x60ff90u
                                                        : a.light(1);
      rounded_rect(c.cr, x - w * 0.38 + i * 8, y - h * (0.9 - r * 0.18), 5, 3, 1);
      flat(c.cr, lamp);
    }
  cairo_rectangle(c.cr, x - w * 0.2, y - h * 0.5, w * 0.4, h * 0.3);
  inked(c.cr, lin(0, y - h * 0.5, 0, y - h * 0.2, {{0, a.light(1)}, {1, a.dark(1)}}), ink, 1);
  for (int k = 0; k < 3; ++k)
    line(c.cr, x - w * 0.18, y - h * (0.42 - k * 0.08),
         x - w * 0.18 + w * 0.3 * noise(k, 5, a.seed), y - h * (0.42 - k * 0.08), 0xffffff, 0.8,
         0.8);
}

// A large screen on a wall, showing stars, a planet or a map.
void viewscreen(Canvas& c, const Args& a) {
  // x, y is the screen's top middle; the frame is 4 wider all round. The screen is clipped with
  // clip_preserve, which keeps the path for the dark gradient fill, then gets forty stars and
  // optionally a planet and a map.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  rounded_rect(c.cr, x - w / 2 - 4, y - 4, w + 8, h + 8, 6);
  inked(c.cr, lit(x - w / 2, y, w, h, a.light(0), a.dark(0)));
  rounded_rect(c.cr, x - w / 2, y, w, h, 4);
  cairo_save(c.cr);
  cairo_clip_preserve(c.cr);
  fill_with(c.cr, lin(0, y, 0, y + h, {{0, 0x02040c}, {1, mix(a.dark(1), 0x000000, 0.5)}}));
  for (int i = 0; i < 40; ++i)
    spot(c.cr, x - w / 2 + w * noise(i, 0, a.seed), y + h * noise(i, 1, a.seed),
         0.6 + noise(i, 2, a.seed), 0xffffff, 0.8);
  if (a.has("planet")) {
    // The planet is centred low and right with radius 0.55h, so the clip cuts part of it away.
    disc(c.cr, x + w * 0.2, y + h * 0.75, h * 0.55,
         rad(x + w * 0.1, y + h * 0.5, h * 0.8,
             {{0, a.light(1)}, {0.6, a.p[1].mid()}, {1, 0x000000}}));
  }
  if (a.has("map")) {
    // Map: a 6 by 10 grid in the screen's light tone and four red glows at seeded places.
    for (int i = 0; i < 6; ++i)
      line(c.cr, x - w / 2, y + h * i / 6, x + w / 2, y + h * i / 6, a.light(1), 0.6, 0.5);
    for (int i = 0; i < 10; ++i)
      line(c.cr, x - w / 2 + w * i / 10, y, x - w / 2 + w * i / 10, y + h, a.light(1), 0.6, 0.5);
    for (int i = 0; i < 4; ++i)
      glow(c.cr, x + w * (noise(i, 3, a.seed) - 0.5) * 0.8, y + h * noise(i, 4, a.seed), 5,
           0xff4040, 0.9);
  }
  cairo_restore(c.cr);
}

// A glass tube of glowing liquid, bubbles rising.
void tube(Canvas& c, const Args& a) {
  // A glow, the glass with a white streak at 0.3 of its width, eight bubbles stroked together, and
  // caps 1.2w wide at top and bottom.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  glow(c.cr, x, y - h / 2, w * 1.6, a.light(1), 0.35);
  rounded_rect(c.cr, x - w / 2, y - h, w, h, w * 0.3);
  inked(c.cr, lin(x - w / 2, 0, x + w / 2, 0, {{0, a.light(1)}, {0.3, 0xffffff}, {1, a.dark(1)}}),
        ink, 1.2);
  for (int i = 0; i < 8; ++i)
    circle(c.cr, x + w * 0.5 * (noise(i, 0, a.seed) - 0.5), y - h * noise(i, 1, a.seed),
           1 + 1.5 * noise(i, 2, a.seed));
  stroked(c.cr, 0xffffff, 0.7, 0.8);
  for (const double cy : {y - h - 2, y - 4})
    block(c.cr, x - w * 0.6, cy, w * 1.2, 6, a.light(0), a.dark(0), 1);
}

void robot(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], h = a[2];
  Body b;
  for (const double side : {-1.0, 1.0}) {
    // Legs run from 0.42h down to 2 above y, 0.08h thick; arms from 0.75h to 0.45h, slightly
    // spread. All parts go into one Body filled with one lit gradient over its box.
    b.push_back({Part::stroke,
                 {{x + side * h * 0.08, y - h * 0.42}, {x + side * h * 0.09, y - 2}},
                 h * 0.08});
    b.push_back({Part::stroke,
                 {{x + side * h * 0.18, y - h * 0.75}, {x + side * h * 0.22, y - h * 0.45}},
                 h * 0.06});
  }
  b.push_back({Part::plate,
               {{x - h * 0.18, y - h * 0.8},
                {x + h * 0.18, y - h * 0.8},
                {x + h * 0.14, y - h * 0.42},
                {x - h * 0.14, y - h * 0.42}},
               0});
  b.push_back({Part::plate,
               {{x - h * 0.1, y - h},
                {x + h * 0.1, y - h},
                {x + h * 0.1, y - h * 0.84},
                {x - h * 0.1, y - h * 0.84}},
               0});
  draw_body(c.cr, b, lit(x - h * 0.2, y - h, h * 0.4, h, a.light(0), a.dark(0)), ink, 1.2);
  // Glowing eyes, a chest panel and an antenna with a red tip are drawn over the body.
  for (const double side : {-1.0, 1.0})
    glow(c.cr, x + side * h * 0.045, y - h * 0.93, h * 0.04, a.light(1), 1);
  cairo_rectangle(c.cr, x - h * 0.08, y - h * 0.72, h * 0.16, h * 0.1);
  flat(c.cr, a.light(1), 0.8);
  line(c.cr, x, y - h, x, y - h * 1.08, ink, 1);
  spot(c.cr, x, y - h * 1.08, 1.5, 0xff4040);
}

void cauldron(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // A glow, four bubbles just above the rim, the pot drawn over their lower parts, the brew's
  // surface ellipse, and a fire beneath.
  glow(c.cr, x, y - s * 0.7, s * 1.2, a.light(1), 0.5);
  for (int k = 0; k < 4; ++k)
    circle(c.cr, x + s * 0.3 * (k - 1.5) * 0.6, y - s * (0.75 + 0.2 * noise(k, 0, a.seed)),
           s * 0.1);
  inked_flat(c.cr, a.light(1), mix_dark(a.dark(1)), 0.8);
  cairo_move_to(c.cr, x - s / 2, y - s * 0.6);
  cairo_curve_to(c.cr, x - s * 0.55, y, x + s * 0.55, y, x + s / 2, y - s * 0.6);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - s / 2, y - s * 0.6, s, s * 0.6, 0x5a5a60, 0x101014));
  ellipse(c.cr, x, y - s * 0.6, s / 2, s * 0.1);
  inked(c.cr, lin(0, y - s * 0.7, 0, y - s * 0.5, {{0, a.light(1)}, {1, a.dark(1)}}), ink, 1);
  // Reuses fire with Args made on the spot: x, y + 2 and a size of 0.3s, with no paints or words,
  // which fire does not read.
  fire(c, Args{{x, y + 2, s * 0.3}, {}, {}, "", a.seed});
}

void crystal(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  glow(c.cr, x, y - s * 0.5, s * 1.5, a.light(0), 0.45);
  // Three prisms at −0.28s, 0 and 0.28s; the middle one is s tall, the side ones 0.65s, and each
  // tip leans outward by 0.05s.
  for (int k = -1; k <= 1; ++k) {
    const double cx = x + k * s * 0.28, ch = s * (k == 0 ? 1 : 0.65), cw = s * 0.16;
    polygon(c.cr, {{cx - cw, y},
                   {cx - cw, y - ch * 0.75},
                   {cx + k * s * 0.05, y - ch},
                   {cx + cw, y - ch * 0.75},
                   {cx + cw, y}});
    inked(c.cr, lin(cx - cw, 0, cx + cw, 0, {{0, 0xffffff}, {0.4, a.light(0)}, {1, a.dark(0)}}),
          ink, 1);
  }
}

void crystal_ball(Canvas& c, const Args& a) {
  // A gold stand 0.3r high, the ball of radius r centred 1.2r above y.
  glow(c.cr, a[0], a[1] - a[2], a[2] * 2.5, a.light(0), 0.5);
  block(c.cr, a[0] - a[2] * 0.6, a[1] - a[2] * 0.3, a[2] * 1.2, a[2] * 0.3, 0xc0a040, 0x5a4010, 1);
  disc(c.cr, a[0], a[1] - a[2] * 1.2, a[2],
       rad(a[0] - a[2] * 0.4, a[1] - a[2] * 1.6, a[2] * 1.6,
           {{0, 0xffffff}, {0.4, a.light(0)}, {1, a.dark(0)}}));
}

void mirrorball(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], r = a[2];
  line(c.cr, x, -2, x, y - r, 0x808080, 1);
  // Ten thin beams 260 long and 0.08 rad wide, alternating the two paints, then the ball with a 5
  // by 5 grid of facet lines.
  for (int i = 0; i < 10; ++i) {
    const double ang = i * tau / 10 + 0.3;
    polygon(c.cr, {{x, y},
                   {x + std::cos(ang - 0.04) * 260, y + std::sin(ang - 0.04) * 260},
                   {x + std::cos(ang + 0.04) * 260, y + std::sin(ang + 0.04) * 260}});
    fill_with(c.cr,
              rad(x, y, 260, {{0, i % 2 ? a.light(0) : a.light(1), 0.5}, {1, a.light(0), 0}}));
  }
  circle(c.cr, x, y, r);
  inked(c.cr, rad(x - r * 0.4, y - r * 0.4, r * 1.6, {{0, 0xffffff}, {1, 0x6a6a80}}), ink, 1);
  for (int i = -2; i <= 2; ++i) {
    line(c.cr, x - r, y + i * r * 0.33, x + r, y + i * r * 0.33, 0x404050, 0.6);
    line(c.cr, x + i * r * 0.33, y - r, x + i * r * 0.33, y + r, 0x404050, 0.6);
  }
}

// A gold frame 3 wider on each side, a canvas gradient, then either a portrait (a face and the
// shoulders below it) or a mountain silhouette.
void painting(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  cairo_rectangle(c.cr, x - w / 2 - 3, y - 3, w + 6, h + 6);
  inked(c.cr, lit(x - w / 2, y, w, h, 0xf0c050, 0x7a5010), ink, 1);
  cairo_rectangle(c.cr, x - w / 2, y, w, h);
  fill_with(c.cr, lin(0, y, 0, y + h, {{0, a.light(0)}, {1, a.dark(0)}}));
  if (a.has("portrait")) {
    ellipse(c.cr, x, y + h * 0.4, w * 0.16, h * 0.2);
    flat(c.cr, 0xe0b090);
    ellipse(c.cr, x, y + h * 0.95, w * 0.35, h * 0.35);
    flat(c.cr, mix_dark(a.dark(0)));
  } else {
    polygon(c.cr, {{x - w / 2, y + h},
                   {x - w * 0.2, y + h * 0.5},
                   {x + w * 0.05, y + h * 0.75},
                   {x + w * 0.3, y + h * 0.4},
                   {x + w / 2, y + h}});
    flat(c.cr, mix_dark(a.dark(0)), 0.7);
  }
}

// The hands are fixed: the long one 0.75r straight up, the short one 0.45r toward the lower right.
void wall_clock(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], r = a[2];
  circle(c.cr, x, y, r);
  inked(c.cr, lit(x - r, y - r, 2 * r, 2 * r, a.light(0), a.dark(0)), ink, 2);
  line(c.cr, x, y, x, y - r * 0.75, ink, 1.5);
  line(c.cr, x, y, x + r * 0.45, y + r * 0.2, ink, 2);
}

void chains(Canvas& c, const Args& a) {
  // A link every 5 down to h, alternating a wide ring and a narrow one seen edge-on, shifted 0.5;
  // a ring of radius 5 hangs 4 below the last.
  for (int i = 0; i < int(a[2] / 5); ++i) {
    ellipse(c.cr, a[0] + (i % 2) * 0.5, a[1] + i * 5, i % 2 ? 1.2 : 2.4, 3.2);
    stroked(c.cr, a.light(0), 1.2);
  }
  circle(c.cr, a[0], a[1] + a[2] + 4, 5);
  stroked(c.cr, a.light(0), 2);
}

void bars(Canvas& c, const Args& a) {
  // x, y is the top-left corner; verticals every 10 from x up to x + w, crossed at 10% and 90% of
  // h by rails 2 wider each side.
  for (double x = a[0]; x <= a[0] + a[2]; x += 10)
    line(c.cr, x, a[1], x, a[1] + a[3], a.light(0), 3);
  for (const double t : {0.1, 0.9})
    line(c.cr, a[0] - 2, a[1] + a[3] * t, a[0] + a[2] + 2, a[1] + a[3] * t, a.light(0), 3);
}

// A cranium circle and a jaw rectangle filled as one shape, then two eye spots.
void skull(cairo_t* cr, double x, double y, double s, uint32_t bone) {
  circle(cr, x, y - s * 0.6, s * 0.45);
  cairo_rectangle(cr, x - s * 0.25, y - s * 0.35, s * 0.5, s * 0.35);
  inked_merged(cr, lit(x - s / 2, y - s, s, s, bone, mix(bone, 0x605040, 0.5)), ink, 0.8);
  for (const double side : {-1.0, 1.0})
    spot(cr, x + side * s * 0.17, y - s * 0.55, s * 0.12, ink);
}

void bones(Canvas& c, const Args& a) {
  // Four bones scattered over 1.5s round x, each tilted by a seeded angle of noise·3 radians,
  // under a skull of 0.6s.
  for (int i = 0; i < 4; ++i) {
    const double bx = a[0] + a[2] * 1.5 * (noise(i, 0, a.seed) - 0.5),
                 ang = noise(i, 1, a.seed) * 3;
    line(c.cr, bx - std::cos(ang) * a[2] * 0.4, a[1] - std::sin(ang) * 2,
         bx + std::cos(ang) * a[2] * 0.4, a[1] + std::sin(ang) * 2, a.light(0), a[2] * 0.12);
  }
  skull(c.cr, a[0], a[1], a[2] * 0.6, a.light(0));
}

void rug(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // A trapezoid narrower at the back (0.8w) than the front for perspective; its border is stroked
  // inside in paint 1.
  polygon(c.cr, {{x - w * 0.4, y - h}, {x + w * 0.4, y - h}, {x + w / 2, y}, {x - w / 2, y}});
  inked(c.cr, lin(0, y - h, 0, y, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 1);
  polygon(c.cr, {{x - w * 0.3, y - h * 0.8},
                 {x + w * 0.3, y - h * 0.8},
                 {x + w * 0.38, y - h * 0.2},
                 {x - w * 0.38, y - h * 0.2}});
  stroked(c.cr, a.light(1), 2);
}

void stage(Canvas& c, const Args& a) {
  // A block of boards, three plank lines, and int(w/16) footlights every 16 along the top edge.
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  block(c.cr, x - w / 2, y - h, w, h, a.light(0), a.dark(0));
  for (int k = 1; k < 4; ++k)
    line(c.cr, x - w / 2, y - h + k * h / 4, x + w / 2, y - h + k * h / 4, a.dark(0), 0.8, 0.6);
  for (int k = 0; k < int(w / 16); ++k)
    glow(c.cr, x - w / 2 + 8 + k * 16, y - h, 4, 0xffe080, 0.8);
}

void sandbags(Canvas& c, const Args& a) {
  // Three rows of 17 by 9 bags every 16, as many as k·16 < w allows; rows 0 and 1 start at x, row
  // 2 shifts 8 to the left.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k * 16 < a[2]; ++k) {
      rounded_rect(c.cr, a[0] + k * 16 + (r % 2) * 8 - 8 * (r > 0), a[1] - (r + 1) * 8, 17, 9, 4);
      inked(c.cr, lit(a[0] + k * 16, a[1] - (r + 1) * 8, 17, 9, a.light(0), a.dark(0)), ink, 0.8);
    }
}

void barbed_wire(Canvas& c, const Args& a) {
  // Numbers are x0, x1 and y: crossed posts 20 tall every 30 from x0 to x1, then two wavy strands
  // at 8 and 16 above y, amplitude 3, each a polyline stepping 6.
  for (double x = a[0]; x <= a[1]; x += 30) {
    line(c.cr, x - 6, a[2], x + 6, a[2] - 20, 0x3a3028, 2);
    line(c.cr, x + 6, a[2], x - 6, a[2] - 20, 0x3a3028, 2);
  }
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(c.cr, a[0], a[2] - 8 - k * 8);
    for (double x = a[0]; x <= a[1]; x += 6)
      cairo_line_to(c.cr, x, a[2] - 8 - k * 8 + 3 * std::sin(x * 0.5 + k));
    stroked(c.cr, 0x4a4440, 1);
  }
}

void cannon(Canvas& c, const Args& a) {
  // Drawn round x, y so "mirror" flips it: a wooden carriage, the barrel over it in the metal
  // paint, two wheels at −0.25s and 0.1s.
  cairo_save(c.cr);
  cairo_translate(c.cr, a[0], a[1]);
  if (a.has("mirror"))
    cairo_scale(c.cr, -1, 1);
  const double s = a[2];
  polygon(
      c.cr,
      {{-s * 0.4, -s * 0.2}, {s * 0.2, -s * 0.22}, {s * 0.2, -s * 0.08}, {-s * 0.4, -s * 0.05}});
  inked(c.cr, lit(-s * 0.4, -s * 0.22, s * 0.6, s * 0.2, 0x8a5a30, 0x3a2010));
  polygon(c.cr,
          {{-s * 0.5, -s * 0.36}, {s * 0.5, -s * 0.3}, {s * 0.5, -s * 0.2}, {-s * 0.5, -s * 0.18}});
  inked(c.cr, lin(0, -s * 0.36, 0, -s * 0.18, {{0, a.light(0)}, {1, a.dark(0)}}));
  for (const double wx : {-0.25, 0.1}) {
    circle(c.cr, wx * s, -s * 0.08, s * 0.08);
    inked_flat(c.cr, 0x5a3a1a);
  }
  cairo_restore(c.cr);
}

void ship_wheel(Canvas& c, const Args& a) {
  // Eight spokes run 1.3r, past the rim, as handles; the rim is stroked twice, 5 wide in ink then
  // 3 wide in wood, to give an outlined ring; a gold hub on top.
  for (int k = 0; k < 8; ++k) {
    const double ang = k * tau / 8;
    line(c.cr, a[0], a[1], a[0] + std::cos(ang) * a[2] * 1.3, a[1] + std::sin(ang) * a[2] * 1.3,
         a.dark(0), 2.5);
  }
  circle(c.cr, a[0], a[1], a[2]);
  stroked(c.cr, ink, 5);
  circle(c.cr, a[0], a[1], a[2]);
  stroked(c.cr, a.light(0), 3);
  spot(c.cr, a[0], a[1], a[2] * 0.18, 0xd0a030);
}

// A mast rising out of the picture with its sail and rigging.
void mast(Canvas& c, const Args& a) {
  // Rigging fans from 0.9h up the mast to six points 32 apart from x − 80 to x + 80, 10 below y;
  // the mast runs to the top of the picture. The yard and sail sit at fixed picture heights (yard
  // at 30, sail from 32 down to about 100), not relative to y.
  const double x = a[0], y = a[1];
  for (int k = 0; k < 6; ++k)
    line(c.cr, x, y - a[2] * 0.9, x - 80 + k * 32, y + 10, 0x3a2414, 1, 0.8);
  line(c.cr, x, y, x, -4, a.dark(0), 6);
  line(c.cr, x - 60, 30, x + 60, 30, a.dark(0), 3);
  cairo_move_to(c.cr, x - 58, 32);
  cairo_curve_to(c.cr, x - 50, 70, x + 50, 70, x + 58, 32);
  cairo_line_to(c.cr, x + 50, 90);
  cairo_curve_to(c.cr, x + 20, 100, x - 20, 100, x - 50, 90);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - 58, 30, 116, 70, a.light(1), a.dark(1)), ink, 1.2);
}

void rail(Canvas& c, const Args& a) {
  // Numbers are x0, x1, y and h: a top rail 5 deep at y from x0 to x1, and balusters 4 wide every
  // 12, h below it (14 when left out).
  cairo_rectangle(c.cr, a[0], a[2] - 4, a[1] - a[0], 5);
  inked(c.cr, lin(0, a[2] - 4, 0, a[2] + 1, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 1);
  for (double x = a[0] + 4; x < a[1]; x += 12) {
    cairo_rectangle(c.cr, x, a[2], 4, a[3]);
    inked(c.cr, lit(x, a[2], 4, a[3], a.light(0), a.dark(0)), ink, 0.8);
  }
}

void treasure(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // A heap w wide and h high, int(w/2) coins, and four red or blue gems.
  glow(c.cr, x, y - h / 2, w, 0xffe080, 0.5);
  cairo_move_to(c.cr, x - w / 2, y);
  cairo_curve_to(c.cr, x - w * 0.3, y - h, x + w * 0.3, y - h, x + w / 2, y);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - w / 2, y - h, w, h, a.light(0), a.dark(0)), ink, 1);
  for (int i = 0; i < int(w / 2); ++i) {
    const double t = noise(i, 0, a.seed), px = x + w * (t - 0.5) * 0.9;
    // Coins stay under the heap: t places a coin across it and 1 − (2t − 1)² is 1 in the middle
    // and 0 at the ends, so t = 0.25 allows at most 0.75h, scaled by a second noise value.
    const double py = y - h * (1 - std::pow(2 * t - 1, 2)) * noise(i, 1, a.seed);
    ellipse(c.cr, px, py, 2.2, 1.4);
    inked_flat(c.cr, i % 4 ? 0xffe060 : 0xfff8c0, 0x8a5a10, 0.5);
  }
  for (int i = 0; i < 4; ++i)
    spot(c.cr, x + w * 0.6 * (noise(i, 3, a.seed) - 0.5), y - h * 0.5 * noise(i, 4, a.seed), 2.5,
         i % 2 ? 0xe02040 : 0x30c0e0);
}

void tent(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  polygon(c.cr, {{x - w / 2, y},
                 {x - w * 0.4, y - h * 0.6},
                 {x, y - h},
                 {x + w * 0.4, y - h * 0.6},
                 {x + w / 2, y}});
  inked(c.cr, lit(x - w / 2, y - h, w, h, a.light(0), a.dark(0)));
  // "striped": three wedges from the apex, each 0.2w wide at the base, centred at −0.4w, 0 and
  // 0.4w.
  if (a.has("striped"))
    for (int k = -2; k <= 2; k += 2) {
      polygon(c.cr, {{x, y - h}, {x + (k - 0.5) * w * 0.2, y}, {x + (k + 0.5) * w * 0.2, y}});
      flat(c.cr, a.light(1), 0.85);
    }
  // A dark doorway 0.2w wide and 0.45h tall, then a pole and a small pennant above the apex.
  polygon(c.cr, {{x - w * 0.1, y}, {x, y - h * 0.45}, {x + w * 0.1, y}});
  flat(c.cr, 0x1a1008);
  line(c.cr, x, y - h, x, y - h - 8, ink, 1);
  polygon(c.cr, {{x, y - h - 8}, {x + 8, y - h - 6}, {x, y - h - 4}});
  flat(c.cr, a.light(1));
}

// A cave's mouth framing the picture: rock from the edges, the inside open.
void cave(Canvas& c, const Args& a) {
  // x, y with rw, rh are the centre and radii of the mouth's arch; the rock covers the whole
  // picture except the mouth.
  const double w = c.width, h = c.height, x = a[0], y = a[1], rw = a[2], rh = a[3];
  // Even-odd filling makes the mouth, a second subpath inside the full rectangle, a hole; the rule
  // is set back to winding below so later shapes are not affected.
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(c.cr, -4, -4, w + 8, h + 8);
  cairo_move_to(c.cr, x - rw, h + 4);
  // Seventeen points on the upper half of an ellipse (angles π to 2π), the radii wobbled by sines
  // so the edge is rough; the sides drop straight down past the picture's bottom.
  for (int k = 0; k <= 16; ++k) {
    const double ang = M_PI + k * M_PI / 16;
    cairo_line_to(c.cr, x + std::cos(ang) * rw * (1 + 0.08 * std::sin(k * 2.3 + a.seed)),
                  y + std::sin(ang) * rh * (1 + 0.06 * std::sin(k * 1.7)));
  }
  cairo_line_to(c.cr, x + rw, h + 4);
  cairo_close_path(c.cr);
  inked(c.cr, rad(x, y, rw * 1.8, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 1.5);
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
  // Eight stalactites at seeded places across the mouth's width, hanging from just below its top.
  for (int k = 0; k < 8; ++k) {
    const double sx = x - rw + 2 * rw * noise(k, 0, a.seed);
    polygon(c.cr, {{sx - 5, y - rh * 0.98},
                   {sx, y - rh * (0.75 + 0.2 * noise(k, 1, a.seed))},
                   {sx + 5, y - rh * 0.98}});
    inked_flat(c.cr, a.light(0), ink, 0.8);
  }
}

// Paintings on a wall: animals of a cave, or rows of glyphs.
void glyphs(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // "animals": four beasts across the box (body, neck and four legs in one Body), every second one
  // with a spear line, then three hand prints; returns early.
  if (a.has("animals")) {
    for (int i = 0; i < 4; ++i) {
      const double ax = x + w * (i + 0.5) / 4, ay = y + h * (0.4 + 0.3 * noise(i, 0, a.seed)),
                   s = h * 0.22;
      Body b;
      b.push_back({Part::stroke, {{ax - s, ay}, {ax + s * 0.8, ay - s * 0.1}}, s * 0.7});
      b.push_back(
          {Part::stroke, {{ax + s * 0.8, ay - s * 0.2}, {ax + s * 1.3, ay - s * 0.4}}, s * 0.35});
      for (const double lx : {-0.7, -0.4, 0.4, 0.7})
        b.push_back({Part::stroke, {{ax + lx * s, ay}, {ax + lx * s, ay + s * 0.9}}, s * 0.15});
      // A two-stop gradient of one colour and a hair-thin outline in the same colour, so draw_body
      // gives a plain silhouette.
      draw_body(c.cr, b, lin(0, 0, 0, 1, {{0, a.light(0)}, {1, a.light(0)}}), a.light(0), 0.1);
      if (i % 2)
        line(c.cr, ax - s * 2, ay - s * 0.9, ax - s * 0.3, ay - s * 0.2, a.dark(0), 1.2);
    }
    for (int i = 0; i < 3; ++i) {
      const double hx = x + w * noise(i, 5, a.seed), hy = y + h * noise(i, 6, a.seed) * 0.5;
      circle(c.cr, hx, hy, 3);
      for (int f = 0; f < 5; ++f)
        line(c.cr, hx, hy, hx + std::cos(-M_PI / 2 + (f - 2) * 0.35) * 6,
             hy + std::sin(-M_PI / 2 + (f - 2) * 0.35) * 6, a.dark(0), 1.5);
      flat(c.cr, a.dark(0));
    }
    return;
  }
  // Otherwise three rows of glyphs, one every 12 across; each is picked by (k + 3r + seed) mod 5:
  // ring, slash, eye, triangle or cross.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < int(w / 12); ++k) {
      const double gx = x + k * 12 + 6, gy = y + r * h / 3 + h / 6;
      switch ((k + r * 3 + a.seed) % 5) {
      case 0:
        circle(c.cr, gx, gy, 3);
        stroked(c.cr, a.light(0), 1.2);
        break;
      case 1: line(c.cr, gx - 3, gy + 4, gx + 3, gy - 4, a.light(0), 1.4); break;
      case 2:
        ellipse(c.cr, gx, gy, 4, 2);
        stroked(c.cr, a.light(0), 1.2);
        spot(c.cr, gx, gy, 1, a.light(0));
        break;
      case 3:
        polygon(c.cr, {{gx - 3, gy + 4}, {gx, gy - 4}, {gx + 3, gy + 4}});
        stroked(c.cr, a.light(0), 1.2);
        break;
      default:
        line(c.cr, gx, gy - 4, gx, gy + 4, a.light(0), 1.4);
        line(c.cr, gx - 3, gy - 1, gx + 3, gy - 1, a.light(0), 1.4);
      }
    }
}

void camera(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // A tripod of three legs from 0.5s up, a body, a lens box on the right and two reels on top.
  for (const double side : {-0.3, 0.0, 0.3})
    line(c.cr, x, y - s * 0.5, x + side * s, y, 0x2a2a2a, 2);
  block(c.cr, x - s * 0.25, y - s * 0.75, s * 0.4, s * 0.25, 0x4a4a50, 0x101014);
  cairo_rectangle(c.cr, x + s * 0.15, y - s * 0.7, s * 0.15, s * 0.14);
  inked_flat(c.cr, 0x2a2a30);
  for (const double side : {-0.1, 0.12}) {
    circle(c.cr, x + side * s, y - s * 0.9, s * 0.13);
    inked(c.cr, lit(x + side * s - s * 0.13, y - s * 1.03, s * 0.26, s * 0.26, 0x6a6a70, 0x1a1a20),
          ink, 1);
  }
}

void spotlight_lamp(Canvas& c, const Args& a) {
  // a[3] is the angle (0.5 when left out); the housing widens from 0.5s at the back to 0.7s at the
  // front, where the lens is an ellipse in the light paint.
  const double x = a[0], y = a[1], s = a[2], ang = a[3];
  turn(c.cr, x, y, ang);
  polygon(c.cr, {{0, -s * 0.25}, {s * 0.5, -s * 0.35}, {s * 0.5, s * 0.35}, {0, s * 0.25}});
  inked(c.cr, lit(0, -s * 0.35, s * 0.5, s * 0.7, 0x5a5a60, 0x101014));
  ellipse(c.cr, s * 0.5, 0, s * 0.06, s * 0.33);
  flat(c.cr, a.light(0));
  cairo_restore(c.cr);
}

// Tiers of seats curving round a round stage, rising to the back.
void theatre(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], w = a[2], h = a[3];
  // Eight tiers drawn from the back (k = 7, the largest) forward, so each nearer, smaller tier
  // covers the middle of the one behind. t = (k + 1)/8 scales both radii: the back tier is w/2 by
  // h, the front one (t = 0.125) about 0.39·w/2 by 0.34h.
  for (int k = 7; k >= 0; --k) {
    const double t = (k + 1) / 8.0;
    cairo_new_path(c.cr);
    cairo_save(c.cr);
    // The scale applies only while the arc is built; cairo keeps the path in device space, so
    // restoring before inking leaves the outline width unscaled.
    cairo_translate(c.cr, x, y);
    cairo_scale(c.cr, w / 2 * (0.3 + 0.7 * t), h * (0.25 + 0.75 * t));
    cairo_arc(c.cr, 0, 0, 1, M_PI, tau);
    cairo_close_path(c.cr);
    cairo_restore(c.cr);
    // Tiers alternate the light and mid tones of the stone so each row stands out.
    inked(c.cr, lin(0, y - h * t, 0, y, {{0, k % 2 ? a.light(0) : a.p[0].mid()}, {1, a.dark(0)}}),
          mix_dark(a.dark(0)), 0.8);
    // With "crowd", 10 + 3k heads along each tier just inside its edge (t − 0.06), every third one
    // red.
    for (int i = 0; i < 10 + k * 3 && a.has("crowd"); ++i) {
      const double ang = M_PI + M_PI * (i + 0.5) / (10 + k * 3);
      const double px = x + std::cos(ang) * w / 2 * (0.3 + 0.7 * (t - 0.06)),
                   py = y + std::sin(ang) * h * (0.25 + 0.75 * (t - 0.06));
      spot(c.cr, px, py - 2, 1.8, i % 3 ? 0xe0b080 : 0xc04040);
    }
  }
  // The round stage in the middle, 0.17w by 0.12h, in paint 1.
  ellipse(c.cr, x, y, w * 0.17, h * 0.12);
  inked(c.cr, lin(0, y - h * 0.12, 0, y + h * 0.12, {{0, a.light(1)}, {1, a.dark(1)}}), ink, 1);
}

// A railway line across the picture: sleepers and two rails.
void track(Canvas& c, const Args& a) {
  // Only y is given: sleepers 5 by 8 every 9 across the full width, then two rails along y and y +
  // 3.
  for (double x = -4; x < c.width + 4; x += 9) {
    cairo_rectangle(c.cr, x, a[0] - 2, 5, 8);
    inked_flat(c.cr, 0x6a4a30, ink, 0.6);
  }
  for (const double dy : {0.0, 3.0})
    line(c.cr, -4, a[0] + dy, c.width + 4, a[0] + dy, 0xc0c0c8, 1.5);
}

void coffin(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // Side and lid as two quads, wider at the head on the left, and a brass cross on the lid.
  polygon(c.cr, {{x - s * 0.5, y},
                 {x - s * 0.58, y - s * 0.22},
                 {x + s * 0.5, y - s * 0.22},
                 {x + s * 0.55, y}});
  inked(c.cr, lit(x - s * 0.6, y - s * 0.22, s * 1.2, s * 0.22, a.light(0), a.dark(0)));
  polygon(c.cr, {{x - s * 0.58, y - s * 0.22},
                 {x - s * 0.5, y - s * 0.34},
                 {x + s * 0.45, y - s * 0.34},
                 {x + s * 0.5, y - s * 0.22}});
  inked(c.cr, lit(x - s * 0.6, y - s * 0.34, s * 1.2, s * 0.12, a.light(0), a.dark(0)), ink, 1);
  cairo_rectangle(c.cr, x - s * 0.05, y - s * 0.33, s * 0.1, s * 0.1);
  cairo_rectangle(c.cr, x - s * 0.15, y - s * 0.3, s * 0.3, s * 0.04);
  flat(c.cr, 0xd0b060);
}

// A merry-go-round: a striped roof, poles, horses going round.
void carousel(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  // A platform ellipse, five poles 0.25s apart each with a horse, every odd one 0.08s higher, the
  // centre pole, a roof of eight alternating stripes from an apex at 1.05s, nine lights along its
  // eave and a pennant on top.
  ellipse(c.cr, x, y - s * 0.05, s * 0.62, s * 0.1);
  inked(c.cr, lit(x - s * 0.6, y - s * 0.15, s * 1.2, s * 0.2, a.light(0), a.dark(0)));
  for (int k = 0; k < 5; ++k) {
    const double px = x - s * 0.5 + k * s * 0.25;
    line(c.cr, px, y - s * 0.1, px, y - s * 0.7, 0xf0d060, 2);
    draw_body(c.cr, horse(px, y - s * (0.18 + 0.08 * (k % 2)), s * 0.22, k % 2, 0.08),
              lit(px - s * 0.1, y - s * 0.5, s * 0.2, s * 0.3, 0xffffff, 0xc0b0c0), ink, 1);
  }
  line(c.cr, x, y - s * 0.1, x, y - s * 0.9, 0xf0d060, 4);
  for (int k = 0; k < 8; ++k) {
    polygon(c.cr, {{x, y - s * 1.05},
                   {x - s * 0.65 + k * s * 0.1625, y - s * 0.7},
                   {x - s * 0.65 + (k + 1) * s * 0.1625, y - s * 0.7}});
    inked_flat(c.cr, k % 2 ? a.light(1) : 0xfff8f0, ink, 0.8);
  }
  for (int k = 0; k < 9; ++k)
    glow(c.cr, x - s * 0.65 + k * s * 0.1625, y - s * 0.7, 4, 0xffe080, 0.9);
  polygon(c.cr, {{x, y - s * 1.2}, {x + s * 0.12, y - s * 1.15}, {x, y - s * 1.1}});
  flat(c.cr, a.light(1));
  line(c.cr, x, y - s * 1.05, x, y - s * 1.2, ink, 1);
}

// Eggs of something not of this world, glowing, one cracked open.
void eggs(Canvas& c, const Args& a) {
  // a[2] is the count and a[3] the size; eggs stand 1.6 sizes apart round x with seeded jitter,
  // each glowing. Only the second egg (i = 1) gets a zigzag crack, so a single egg never has one.
  for (int i = 0; i < int(a[2]); ++i) {
    const double ex = a[0] + (i - (a[2] - 1) / 2) * a[3] * 1.6 + 6 * (noise(i, 0, a.seed) - 0.5);
    const double ey = a[1] + 6 * noise(i, 1, a.seed), s = a[3] * (0.8 + 0.4 * noise(i, 2, a.seed));
    glow(c.cr, ex, ey - s, s * 2, a.light(0), 0.4);
    ellipse(c.cr, ex, ey - s, s * 0.7, s);
    inked(c.cr,
          rad(ex - s * 0.3, ey - s * 1.4, s * 1.6,
              {{0, 0xffffff}, {0.3, a.light(0)}, {1, a.dark(0)}}),
          ink, 1);
    if (i == 1) {
      cairo_move_to(c.cr, ex - s * 0.6, ey - s * 1.4);
      for (int k = 0; k < 5; ++k)
        cairo_line_to(c.cr, ex - s * 0.6 + k * s * 0.3, ey - s * (k % 2 ? 1.2 : 1.45));
      stroked(c.cr, ink, 1.2);
    }
  }
}

void balloons(Canvas& c, const Args& a) {
  const uint32_t colours[] = {0xff4040, 0x40a0ff, 0xffe040, 0x60d060, 0xff70c0};
  // a[2] balloons at seeded places within 30 across x and up to 30 above y; all strings meet 30
  // below y, and the colours cycle through five.
  for (int i = 0; i < int(a[2]); ++i) {
    const double bx = a[0] + 30 * (noise(i, 0, a.seed) - 0.5), by = a[1] - 30 * noise(i, 1, a.seed);
    line(c.cr, bx, by + 8, a[0], a[1] + 30, 0x404040, 0.6);
    ellipse(c.cr, bx, by, 6, 8);
    inked(c.cr,
          rad(bx - 2, by - 3, 9,
              {{0, 0xffffff}, {0.3, colours[i % 5]}, {1, mix_dark(colours[i % 5])}}),
          ink, 0.8);
  }
}

} // namespace

// Each entry's numbers string fixes the order of a[i] and its defaults (candles: a[2] = h, 12 when
// left out, a[3] = count, 1); paints name the colour-table entry used when a colour is left out;
// words list what the draw function tests with has().
std::vector<Element> room_elements() {
  // One word list serves both wall and floor patterns: texture takes the first wall word it finds
  // and, on the floor, the floor words; the room's fourth paint is read only for carpetfloor.
  const char* const room_words = "stonewall brickwall woodwall stripewall metalwall checkfloor "
                                 "boardfloor tilefloor stonefloor carpetfloor";
  return {
      {"room", "x0 y0 x1 y1", "wall=plaster floor=boards ceiling=beams carpet=velvet", room_words,
       room},
      {"window", "x y w h", "view=daysky frame=woodframe",
       "arched round bars blinds open stars city sill", window_at},
      {"door", "x y w h", "wood=oak", "arched open", door},
      {"archway", "x y w h", "inside=shadow frame=sandstone", "", archway},
      {"column", "x y w h", "stone=marble", "", column},
      {"drape", "x y w h", "cloth=velvet", "left right", drape},
      {"banner", "x y w h", "cloth=velvet emblem=gilt", "cross star", banner},
      {"torch", "x y", "", "", torch},
      {"candles", "x y h=12 count=1", "wax=wax", "", candles},
      {"lamp", "x y s", "shade=brass light=lamplight", "", hanging_lamp},
      {"chandelier", "x y s", "metal=gilt", "", chandelier},
      {"fire", "x y s", "", "", fire},
      {"fireplace", "x y w h", "stone=castlestone", "", fireplace},
      {"table", "x y w h", "wood=oak cloth=linen", "cloth", table},
      {"chair", "x y h", "wood=oak", "mirror", chair},
      {"throne", "x y s", "frame=gilt cushion=velvet", "", throne},
      {"bed", "x y w h", "sheets=satin frame=oak", "canopy", bed},
      {"sofa", "x y w h", "cloth=velvet", "", sofa},
      {"desk", "x y w h", "wood=oak screen=screenblue", "monitor papers", desk},
      {"shelf", "x y w h", "wood=oak", "books bottles jars", shelf},
      {"counter", "x y w h", "wood=oak top=brass", "", counter},
      {"piano", "x y s", "wood=ebony", "", piano},
      {"barrel", "x y s", "wood=oak", "", barrel},
      {"crate", "x y s", "wood=plank", "", crate},
      {"chest", "x y s", "wood=oak", "gold", chest},
      {"amphora", "x y s", "clay=terracotta", "", amphora},
      {"statue", "x y h", "stone=marble", "", statue},
      {"plant", "x y s", "pot=terracotta", "", pot_plant},
      {"console", "x y w h", "metal=alloy screen=screenblue", "", console},
      {"viewscreen", "x y w h", "frame=alloy planet=planet", "planet map", viewscreen},
      {"tube", "x y w h", "metal=alloy liquid=potion", "", tube},
      {"robot", "x y h", "metal=alloy eyes=neon", "", robot},
      {"cauldron", "x y s", "metal=iron brew=potion", "", cauldron},
      {"crystal", "x y s", "colour=amethyst", "", crystal},
      {"crystalball", "x y r", "colour=amethyst", "", crystal_ball},
      {"mirrorball", "x y r", "beams=neon other=lamplight", "", mirrorball},
      {"painting", "x y w h", "colour=daysky", "portrait", painting},
      {"clock", "x y r", "face=linen", "", wall_clock},
      {"chains", "x y h", "metal=iron", "", chains},
      {"bars", "x y w h", "metal=iron", "", bars},
      {"bones", "x y s", "bone=bone", "", bones},
      {"rug", "x y w h", "colour=velvet border=gilt", "", rug},
      {"stage", "x y w h", "boards=boards", "", stage},
      {"sandbags", "x y w", "colour=sacking", "", sandbags},
      {"wire", "x0 x1 y", "", "", barbed_wire},
      {"cannon", "x y s", "metal=iron", "mirror", cannon},
      {"wheel", "x y r", "wood=oak", "", ship_wheel},
      {"mast", "x y h", "wood=oak sail=canvas", "", mast},
      {"rail", "x0 x1 y h=14", "wood=oak", "", rail},
      {"treasure", "x y w h", "gold=gold", "", treasure},
      {"tent", "x y w h", "canvas=canvas stripe=carred", "striped", tent},
      {"cave", "x y w h", "rock=cave", "", cave},
      {"glyphs", "x y w h", "paint=ochre", "animals", glyphs},
      {"camera", "x y s", "", "", camera},
      {"spotlight", "x y s angle=0.5", "light=lamplight", "", spotlight_lamp},
      {"theatre", "x y w h", "stone=sandstone stage=marble", "crowd", theatre},
      {"track", "y", "", "", track},
      {"coffin", "x y s", "wood=ebony", "", coffin},
      {"carousel", "x y s", "roof=gilt stripe=carred", "", carousel},
      {"balloons", "x y count=5", "", "", balloons},
      {"eggs", "x y count=3 s=12", "colour=slime", "", eggs},
  };
}
