// The painter's land: ground, hills and mountains, rock, sand, ice, water
// and plants.
#include <algorithm>
#include <cmath>

#include "scene_painter.h"

namespace {

double jitter(int i, int k, int seed) {
  return noise(i, k, seed) - 0.5;
}

// Fills from the horizon y (the first number) to the bottom with a vertical light-to-dark
// gradient, then adds optional planks and at most one texture. The rectangle runs 4 px past the
// left, right and bottom edges so its outline stays off the canvas.
void ground(Canvas& c, const Args& a) {
  // With height 200 and y = 120, the band spans rows 120 to 204.
  cairo_rectangle(c.cr, -4, a[0], c.width + 8, c.height - a[0] + 4);
  inked(c.cr, lin(0, a[0], 0, c.height, {{0, a.light(0)}, {1, a.dark(0)}}), a.dark(0), 1);
  // Texture: tufts, pebbles or ripples, denser and larger towards the front.
  const bool tufts = a.has("grass"), pebbles = a.has("stones"), ripples = a.has("ripples");
  // Planks converge on the centre: the bottom ends spread from -width to 2·width in twelfths, and
  // the top ends keep 0.4 of their offset from the centre. With width 320 and k = 0, the line runs
  // from (96, y) to (0, height + 4).
  if (a.has("planks"))
    for (int k = -12; k <= 24; ++k) {
      const double x = c.width * k / 12.0;
      line(c.cr, c.width / 2.0 + (x - c.width / 2.0) * 0.4, a[0], x, c.height + 4, a.dark(0), 1,
           0.7);
    }
  // The loop runs only when a texture word is present. The if-else order picks grass over stones
  // over ripples when several are given.
  for (int i = 0; (tufts || pebbles || ripples) && i < 160; ++i) {
    // Squaring t pulls most marks towards the horizon while the size s grows with depth. With t =
    // 0.5 a mark sits a quarter of the way down the band with s = 2.
    const double t = noise(i, 1, a.seed), y = a[0] + 3 + t * t * (c.height - a[0]);
    const double x = noise(i, 0, a.seed) * c.width, s = 1 + 4 * t * t;
    // Three blades fan out from one root point, leaning left, straight and right.
    if (tufts) {
      for (int k = -1; k <= 1; ++k)
        line(c.cr, x, y, x + k * s * 0.6, y - s * 1.6, a.dark(0), 0.9, 0.8);
    } else if (pebbles) {
      // A pebble is an ellipse half as tall as it is wide.
      ellipse(c.cr, x, y, s, s * 0.5);
      inked_flat(c.cr, a.p[0].mid(), a.dark(0), 0.6);
    } else {
      // The ripple spans 8·s, and the control points lift its middle by 0.6·s.
      cairo_move_to(c.cr, x - s * 4, y);
      cairo_curve_to(c.cr, x - s * 2, y - s * 0.8, x + s * 2, y - s * 0.8, x + s * 4, y);
      stroked(c.cr, a.dark(0), 0.8, 0.6);
    }
  }
}

// The three numbers follow the table order base, amplitude and wave, with a darker colour for the
// outline.
void ridge_layer(Canvas& c, const Args& a) {
  ridge(c.cr, a[0], a[1], a[2], a.seed, a.light(0), a.dark(0), mix_dark(a.dark(0)));
}

// A jagged peak: lit left face, shaded right face, an optional snow cap.
void peak(cairo_t* cr, double x, double base, double w, double h, const Paint& rock,
          const Paint* snow, int seed) {
  // y grows downwards, so subtracting h puts the summit above the base.
  const double top = base - h;
  // Both flanks get n + 1 points from the summit (t = 0) to the base (t = 1). Each x is nudged by
  // 5% of w times jitter.
  std::vector<Point> left, right;
  const int n = 6;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    // With x = 100, w = 80, h = 60 and base 200, the left point at t = 0.5 lands near (80, 170),
    // give or take the jitter.
    left.push_back({x - w / 2 * t + w * 0.05 * jitter(i, 0, seed), top + h * t});
    right.push_back({x + w / 2 * t + w * 0.05 * jitter(i, 1, seed), top + h * t});
  }
  // The outline goes from the summit down the left points and back up the right points in reverse,
  // making one closed loop.
  cairo_move_to(cr, x, top);
  for (const Point& p : left)
    cairo_line_to(cr, p.x, p.y);
  // The i-- > 0 test counts an unsigned index from size - 1 down to 0 without wrapping.
  for (size_t i = right.size(); i-- > 0;)
    cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
  // The gradient runs across the whole base width: light at the left foot, mid at the centre, dark
  // at the right foot.
  inked(cr,
        lin(x - w / 2, 0, x + w / 2, 0, {{0, rock.light()}, {0.5, rock.mid()}, {1, rock.dark()}}),
        mix_dark(rock.dark()), 1.2);
  // The shaded face from the summit down its middle.
  cairo_move_to(cr, x, top);
  // The shadow's left edge drifts right by up to 6% of w at the base, plus jitter. It returns up
  // the right flank, so only the right part of the peak is darkened.
  for (int i = 1; i <= n; ++i)
    cairo_line_to(cr, x + w * 0.08 * jitter(i, 2, seed) + w * 0.06 * i / n, top + h * i / n);
  for (size_t i = right.size(); i-- > 0;)
    cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
  flat(cr, rock.dark(), 0.45);
  // The cap hangs from the summit to the flank points at index 2, a third of the way down. Its
  // lower edge zigzags: even points sit at 1.1·d·h and odd points at 0.75·d·h, each moved by 3 ×
  // jitter. With h = 60 and d = 0.35 these are 23.1 and 15.75 px below the summit.
  if (snow != nullptr) {
    const double d = 0.3 + 0.1 * noise(seed, 5, 1);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, left[2].x, left[2].y);
    for (int i = 0; i <= 6; ++i) {
      const double px = left[2].x + (right[2].x - left[2].x) * i / 6.0;
      cairo_line_to(cr, px, top + h * d * (i % 2 ? 0.75 : 1.1) + 3 * jitter(i, 3, seed));
    }
    cairo_line_to(cr, right[2].x, right[2].y);
    cairo_close_path(cr);
    // The gradient covers only the middle half of the base width and stays light until 55%, so
    // most of the cap reads as lit snow.
    inked(cr,
          lin(x - w / 4, 0, x + w / 4, 0,
              {{0, snow->light()}, {0.55, snow->light()}, {1, snow->dark()}}),
          mix_dark(snow->dark()), 0.8);
  }
}

// The peaks share the span from x0 to x1 (a[3], a[4]) in count (a[2]) equal slots. Each peak sits
// at its slot's middle, moved by up to ±jitter/2 of a slot. It is 1.6 to 2.1 slots wide when noise
// stays in [0, 1], so neighbours overlap and later ones paint over earlier ones. With the defaults
// -20, 320 and 5, a slot is 68 px. Seed + i gives each peak its own flank jitter.
void peaks(Canvas& c, const Args& a) {
  const int n = int(a[2]);
  for (int i = 0; i < n; ++i) {
    const double x = a[3] + (a[4] - a[3]) * (i + 0.5 + 0.5 * jitter(i, 0, a.seed)) / n;
    // The height is 60% to 100% of the second number, for noise in [0, 1].
    const double h = a[1] * (0.6 + 0.4 * noise(i, 1, a.seed));
    peak(c.cr, x, a[0], (a[4] - a[3]) / n * (1.6 + 0.5 * noise(i, 2, a.seed)), h, a.p[0],
         a.has("snow") ? &a.p[1] : nullptr, a.seed + i);
  }
}

// A single peak placed directly by x, base, w and h, with snow only under the "snow" word.
void mountain(Canvas& c, const Args& a) {
  peak(c.cr, a[0], a[1], a[2], a[3], a.p[0], a.has("snow") ? &a.p[1] : nullptr, a.seed);
}

// The cone is a trapezoid whose flat top is 2·crater wide, with crater set to 12% of w.
void volcano(Canvas& c, const Args& a) {
  const double x = a[0], base = a[1], w = a[2], h = a[3], top = base - h, crater = w * 0.12;
  polygon(c.cr, {{x - w / 2, base}, {x - crater, top}, {x + crater, top}, {x + w / 2, base}});
  inked(c.cr, lin(x - w / 2, 0, x + w / 2, 0, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 1.2);
  // The crater mouth is an ellipse a quarter as tall as it is wide, filled yellow, with an orange
  // glow around the summit.
  ellipse(c.cr, x, top, crater, crater * 0.25);
  inked_flat(c.cr, 0xffd040, ink, 1);
  glow(c.cr, x, top, w * 0.4, 0xff6020, 0.6);
  // Lava running down the slopes.
  for (int i = 0; i < 4; ++i) {
    // Odd-numbered streams run right and even ones run left. Each curve is built twice: first for
    // a wide orange stroke, then for a thinner yellow core on top. Stream 0 gets widths 4 and 1.5;
    // stream 3 gets 2.5 and 0.9.
    const double dir = i % 2 ? 1 : -1, len = 0.5 + 0.4 * noise(i, 0, a.seed);
    cairo_move_to(c.cr, x + dir * crater * 0.5, top);
    cairo_curve_to(c.cr, x + dir * w * 0.12, top + h * 0.3 * len, x + dir * w * (0.05 + 0.1 * i),
                   top + h * 0.6 * len, x + dir * w * (0.1 + 0.08 * i), top + h * len);
    // A round cap set here stays set on the context after this function, since no save or restore
    // surrounds it.
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    stroked(c.cr, 0xff5010, 4 - i * 0.5);
    cairo_move_to(c.cr, x + dir * crater * 0.5, top);
    cairo_curve_to(c.cr, x + dir * w * 0.12, top + h * 0.3 * len, x + dir * w * (0.05 + 0.1 * i),
                   top + h * 0.6 * len, x + dir * w * (0.1 + 0.08 * i), top + h * len);
    stroked(c.cr, 0xffd040, 1.5 - i * 0.2);
  }
  // Twelve spots are thrown upward around straight up (-π/2), within 1.2 × jitter radians. They
  // land at 20% to 60% of h from the crater and alternate yellow and orange.
  if (a.has("erupt"))
    for (int i = 0; i < 12; ++i) {
      const double ang = -M_PI / 2 + 1.2 * jitter(i, 4, a.seed),
                   d = h * (0.2 + 0.4 * noise(i, 5, a.seed));
      spot(c.cr, x + std::cos(ang) * d, top + std::sin(ang) * d, 1.5 + 2 * noise(i, 6, a.seed),
           i % 2 ? 0xffe060 : 0xff6020);
    }
}

// The ellipse is centred on the ground line y with half-width w/2 and vertical radius h. The clip
// to rows above y + 1 leaves only the upper dome, and the save/restore pair removes that clip
// again.
void hill(Canvas& c, const Args& a) {
  cairo_save(c.cr);
  cairo_rectangle(c.cr, 0, 0, c.width, a[1] + 1);
  cairo_clip(c.cr);
  ellipse(c.cr, a[0], a[1], a[2] / 2, a[3]);
  inked(c.cr, lit(a[0] - a[2] / 2, a[1] - a[3], a[2], a[3], a.light(0), a.dark(0)), ink, 1.2);
  cairo_restore(c.cr);
}

void dunes(Canvas& c, const Args& a) {
  const int n = int(a[1]);
  for (int i = 0; i < n; ++i) {
    const double base = a[0] + i * (c.height - a[0]) / n * 0.9, h = a[2] * (1 - 0.15 * i);
    // The crest lies between 20% and 80% of the width. Every dune uses the same w of 90% of the
    // canvas width.
    const double crest = c.width * (0.2 + 0.6 * noise(i, 0, a.seed)), w = c.width * 0.9;
    // The shape starts below the bottom-left corner, rises to the base line, and crosses the crest
    // to the right edge. It then closes below the canvas, so each nearer dune covers the ones
    // behind it.
    cairo_move_to(c.cr, -4, c.height + 4);
    cairo_line_to(c.cr, -4, base);
    cairo_curve_to(c.cr, crest - w * 0.3, base, crest - w * 0.15, base - h, crest, base - h);
    cairo_curve_to(c.cr, crest + w * 0.1, base - h * 0.8, crest + w * 0.3, base + 4, c.width + 4,
                   base - h * 0.2);
    cairo_line_to(c.cr, c.width + 4, c.height + 4);
    cairo_close_path(c.cr);
    inked(c.cr, lin(0, base - h, 0, base + 20, {{0, a.light(0)}, {1, a.p[0].mid()}}),
          mix_dark(a.dark(0)), 1);
    // The lee side in shadow.
    cairo_move_to(c.cr, crest, base - h);
    // The lee shadow reuses the right-hand slope curve and returns along a lower curve from the
    // right edge to the crest. The closed strip is darkened at 0.45.
    cairo_curve_to(c.cr, crest + w * 0.1, base - h * 0.8, crest + w * 0.3, base + 4, c.width + 4,
                   base - h * 0.2);
    cairo_line_to(c.cr, c.width + 4, base + 10);
    cairo_curve_to(c.cr, crest + w * 0.2, base + 6, crest + w * 0.02, base - h * 0.3, crest,
                   base - h);
    flat(c.cr, a.dark(0), 0.45);
  }
}

// A flat-topped mass of red rock banded by its strata.
void mesa(Canvas& c, const Args& a) {
  // The outline flares from a top 0.70·w wide (slightly left of x) to the full w at the base.
  const double x = a[0], base = a[1], w = a[2], h = a[3];
  polygon(c.cr, {{x - w / 2, base},
                 {x - w * 0.42, base - h * 0.55},
                 {x - w * 0.36, base - h},
                 {x + w * 0.34, base - h},
                 {x + w * 0.4, base - h * 0.6},
                 {x + w / 2, base}});
  inked(c.cr, lit(x - w / 2, base - h, w, h, a.light(0), a.dark(0)), ink, 1.2);
  // Five strata lie at sixths of the height. The lower two (i = 4, 5) reach 4% of w further per
  // step to follow the flaring sides, and they alternate dark and light.
  for (int i = 1; i < 6; ++i) {
    const double y = base - h + h * i / 6.0;
    line(c.cr, x - w * 0.4 - (i > 3 ? w * 0.04 * (i - 3) : 0), y,
         x + w * 0.36 + (i > 3 ? w * 0.04 * (i - 3) : 0), y + 2 * jitter(i, 0, a.seed),
         i % 2 ? a.dark(0) : a.light(0), 1.5, 0.5);
  }
  // The shadow covers the right part from 0.1·w right of x at the top to 0.15·w right of x at the
  // base.
  polygon(c.cr, {{x + w * 0.1, base - h},
                 {x + w * 0.34, base - h},
                 {x + w * 0.4, base - h * 0.6},
                 {x + w / 2, base},
                 {x + w * 0.15, base}});
  flat(c.cr, a.dark(0), 0.35);
}

// A canyon seen from its rim: bands of terraced, stratified rock receding
// to the far plateau (paler in the haze), and the gorge cut through the
// near ones down to the river.
void canyon(Canvas& c, const Args& a) {
  // Here top and bottom bound the span in which the terrace layers and the gorge are placed.
  const double top = a[0], bottom = a[1], w = c.width, h = c.height;
  const int layers = 5;
  // Five layers are painted from far (t = 0) to near (t = 1). Their base moves from 5% to 60% of
  // the top-to-bottom span, and their step height grows from 8 to 26 px.
  for (int i = 0; i < layers; ++i) {
    const double t = double(i) / (layers - 1), base = top + (bottom - top) * (0.05 + 0.55 * t);
    const double rise = 8 + 18 * t;
    cairo_move_to(c.cr, -4, h + 4);
    double x = -4;
    // The outline walks right in runs of 24 to 74 px. Each step stands at base minus 0, ½ or 1
    // rise, taken from floor(3·noise)/2. The 4 px insets at both ends slant the joins between
    // steps. The walk stops once x passes w + 4.
    for (int k = 0; x < w + 4; ++k) {
      const double y = base - rise * std::floor(3 * noise(k, i, a.seed)) / 2;
      const double run = 24 + 50 * noise(k, i + 9, a.seed);
      cairo_line_to(c.cr, x + 4, y);
      cairo_line_to(c.cr, x + run - 4, y);
      x += run;
    }
    cairo_line_to(c.cr, w + 4, h + 4);
    cairo_close_path(c.cr);
    // The outline is copied before inking so the same path can be appended again as the clip for
    // the strata. cairo_copy_path allocates it, and cairo_path_destroy releases it.
    cairo_path_t* path = cairo_copy_path(c.cr);
    // The far layer (t = 0) is mixed halfway towards the second paint, the haze, and the nearest
    // layer not at all.
    const double haze = (1 - t) * 0.5;
    const uint32_t light = mix(a.light(0), a.light(1), haze),
                   mid = mix(a.p[0].mid(), a.light(1), haze),
                   dark = mix(a.dark(0), a.light(1), haze);
    inked(c.cr, lin(0, base - rise, 0, base + 50, {{0, light}, {1, dark}}), mix_dark(dark), 1);
    cairo_save(c.cr);
    cairo_append_path(c.cr, path);
    cairo_clip(c.cr);
    // Strata fill each layer every 5 + 2t px. They are mostly mid-toned, and dark when int(y)
    // divides by 3.
    for (double y = base - rise + 4; y < h; y += 5 + 2 * t)
      line(c.cr, -4, y, w + 4, y + 1, int(y) % 3 ? mid : dark, 1.5 + t, 0.5);
    cairo_restore(c.cr);
    cairo_path_destroy(path);
  }
  // The gorge: a shadowed cleft widening towards the viewer.
  const double g0 = top + (bottom - top) * 0.45;
  // The gorge is a trapezoid 20 px wide at its top and 160 px wide past the bottom edge. Its
  // gradient fill goes from half opacity to 0.8.
  polygon(c.cr, {{w / 2 - 10, g0}, {w / 2 + 10, g0}, {w / 2 + 80, h + 4}, {w / 2 - 80, h + 4}});
  fill_with(c.cr, lin(0, g0, 0, h, {{0, a.dark(0), 0.5}, {1, mix_dark(a.dark(0)), 0.8}}));
  // Four pairs of ledges sit at fifths down the gorge, each slanting inwards from the walls. For k
  // = 0: y = g0 + (h - g0)/5 and half = 24.
  for (int k = 0; k < 4; ++k) {
    const double y = g0 + (h - g0) * (k + 1) / 5.0, half = 10 + 70 * (k + 1) / 5.0;
    line(c.cr, w / 2 - half, y, w / 2 - half * 0.6, y + 4, a.p[0].mid(), 2, 0.6);
    line(c.cr, w / 2 + half, y, w / 2 + half * 0.6, y + 4, a.p[0].mid(), 2, 0.6);
  }
}

void cliff(Canvas& c, const Args& a) {
  // The "right" word flips dir to -1, so the face reaches left of x instead of right.
  const double x = a[0], y = a[1], w = a[2], h = a[3], dir = a.has("right") ? -1 : 1;
  std::vector<Point> edge;
  // Nine points run down the rough edge, each ±6% of w around x + dir·w.
  for (int i = 0; i <= 8; ++i)
    edge.push_back({x + dir * (w + w * 0.12 * jitter(i, 0, a.seed)), y + h * i / 8.0});
  // The path goes from the foot at x up to the top at x, then down the rough edge, and closes.
  cairo_move_to(c.cr, x, y + h);
  cairo_line_to(c.cr, x, y);
  for (const Point& p : edge)
    cairo_line_to(c.cr, p.x, p.y);
  cairo_close_path(c.cr);
  // std::min gives the left side of the gradient box for either direction.
  inked(c.cr, lit(std::min(x, x + dir * w), y, w, h, a.light(0), a.dark(0)), ink, 1.2);
  // Six cracks lie across the face, each slanting 8 px outwards and 12 px down.
  for (int i = 0; i < 6; ++i) {
    const double cy = y + h * noise(i, 1, a.seed), cx = x + dir * w * noise(i, 2, a.seed) * 0.9;
    line(c.cr, cx, cy, cx + dir * 8, cy + 12, a.dark(0), 1.2, 0.6);
  }
}

void rocks(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[2]); ++i) {
    // x stays within ±spread of x when jitter is within ±½, and y within ±3. The size is 50% to
    // 110% of the size number.
    const double x = a[0] + a[4] * jitter(i, 0, a.seed) * 2, y = a[1] + 6 * jitter(i, 1, a.seed);
    const double s = a[3] * (0.5 + 0.6 * noise(i, 2, a.seed));
    polygon(c.cr, {{x - s, y},
                   {x - s * 0.8, y - s * 0.6},
                   {x - s * 0.2, y - s * 0.9},
                   {x + s * 0.6, y - s * 0.7},
                   {x + s, y}});
    inked(c.cr, lit(x - s, y - s, 2 * s, s, a.light(0), a.dark(0)), ink, 1);
  }
}

void water(Canvas& c, const Args& a) {
  // Like ground, but the body is filled with no outline. A single dark line then marks the shore
  // at y.
  cairo_rectangle(c.cr, -4, a[0], c.width + 8, c.height - a[0] + 4);
  fill_with(c.cr, lin(0, a[0], 0, c.height, {{0, a.light(0)}, {1, a.dark(0)}}));
  line(c.cr, -4, a[0], c.width + 4, a[0], a.dark(0), 1);
  // Seventy glints are placed with the t² spacing used by ground. They are 3 to 17 px long, and
  // every third one (i % 3 == 0) is dark instead of white.
  for (int i = 0; i < 70; ++i) {
    const double t = noise(i, 1, a.seed), y = a[0] + 2 + t * t * (c.height - a[0]);
    const double x = noise(i, 0, a.seed) * c.width, len = 3 + 14 * t;
    line(c.cr, x, y, x + len, y, i % 3 ? 0xffffff : a.dark(0), 0.8 + t, 0.45);
  }
}

// Everything above y mirrored below it, as in still water.
void mirror(Canvas& c, const Args& a) {
  cairo_surface_t* target = cairo_get_target(c.cr);
  // Pending drawing is flushed so the copy sees every pixel painted so far.
  cairo_surface_flush(target);
  cairo_surface_t* copy =
      cairo_surface_create_similar_image(target, CAIRO_FORMAT_ARGB32, c.width, c.height);
  // The target is painted into an ARGB32 image of the same size, so the mirror reads a still
  // snapshot instead of pixels it is writing.
  cairo_t* cc = cairo_create(copy);
  cairo_set_source_surface(cc, target, 0, 0);
  cairo_paint(cc);
  cairo_destroy(cc);
  cairo_save(c.cr);
  // After clipping below y, the translate by 2y and the flip send a source row y - d to row y + d.
  // With y = 100, row 80 appears at row 120. The second number is the reflection's opacity.
  cairo_rectangle(c.cr, 0, a[0], c.width, c.height - a[0]);
  cairo_clip(c.cr);
  cairo_translate(c.cr, 0, 2 * a[0]);
  cairo_scale(c.cr, 1, -1);
  cairo_set_source_surface(c.cr, copy, 0, 0);
  cairo_paint_with_alpha(c.cr, a[1]);
  cairo_restore(c.cr);
  cairo_surface_destroy(copy);
  // Forty short white streaks break up the reflection.
  for (int i = 0; i < 40; ++i) {
    const double y = a[0] + 3 + (c.height - a[0]) * noise(i, 1, a.seed);
    const double x = noise(i, 0, a.seed) * c.width;
    line(c.cr, x, y, x + 6 + 12 * noise(i, 2, a.seed), y, 0xffffff, 0.8, 0.35);
  }
}

// A band from far (x0, y0, width w0) to near (x1, y1, w1), winding: a river
// or a road.
void river(Canvas& c, const Args& a) {
  std::vector<Point> l, r;
  // There are 13 samples from far (t = 0) to near. s = t² makes the centre and width change slowly
  // at the far end and quickly near the viewer. The winding term grows with t, so the far end
  // stays at x0. At t = 0.5 the centre has moved a quarter of the way from x0 to x1.
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0, s = t * t;
    const double x = a[0] + (a[2] - a[0]) * s + a[6] * std::sin(t * 5 + a.seed % 7) * t;
    // The width eases from w0 to w1 and is halved, once for each bank.
    const double y = a[1] + (a[3] - a[1]) * t, w = (a[4] + (a[5] - a[4]) * s) / 2;
    l.push_back({x - w, y});
    r.push_back({x + w, y});
  }
  // The outline runs down the left bank and back up the right bank in reverse.
  cairo_move_to(c.cr, l[0].x, l[0].y);
  for (const Point& p : l)
    cairo_line_to(c.cr, p.x, p.y);
  for (size_t i = r.size(); i-- > 0;)
    cairo_line_to(c.cr, r[i].x, r[i].y);
  cairo_close_path(c.cr);
  inked(c.cr, lin(0, a[1], 0, a[3], {{0, a.light(0)}, {1, a.dark(0)}}), mix_dark(a.dark(0)), 1);
  // Glints lie on odd samples across the middle third of the band. Without "shine" they are drawn
  // at alpha 0, so the road entry, which reuses this function, shows none.
  for (int i = 1; i < 12; i += 2)
    line(c.cr, (l[i].x * 2 + r[i].x) / 3, l[i].y, (l[i].x + r[i].x * 2) / 3, l[i].y, 0xffffff, 0.8,
         a.has("shine") ? 0.6 : 0.0);
}

void waterfall(Canvas& c, const Args& a) {
  const double x = a[0], top = a[1], bottom = a[2], w = a[3];
  // The fall widens from w at the top to 1.2·w at the foot.
  cairo_move_to(c.cr, x - w / 2, top);
  cairo_line_to(c.cr, x + w / 2, top);
  cairo_line_to(c.cr, x + w * 0.6, bottom);
  cairo_line_to(c.cr, x - w * 0.6, bottom);
  cairo_close_path(c.cr);
  // A white band at 40% across the gradient gives the water a highlight.
  fill_with(c.cr, lin(x - w / 2, 0, x + w / 2, 0,
                      {{0, a.light(0)}, {0.4, 0xffffff}, {0.7, a.light(0)}, {1, a.dark(0)}}));
  // Twenty-four streaks start in the top 30% of the drop and spread outwards by up to 0.1·w at the
  // foot. They alternate white and dark.
  for (int i = 0; i < 24; ++i) {
    const double t = noise(i, 0, a.seed), sx = x - w / 2 + w * t;
    line(c.cr, sx, top + (bottom - top) * 0.3 * noise(i, 1, a.seed), sx + (t - 0.5) * w * 0.2,
         bottom, i % 2 ? 0xffffff : a.dark(0), 1, 0.6);
  }
  // The spray circles lie within about ±0.55·w of x and 2 to 10 px above the foot. They build one
  // path, which the single fill_with after the loop paints with a radial white-to-pale-blue
  // gradient.
  for (int i = 0; i < 14; ++i)
    circle(c.cr, x + w * 1.1 * jitter(i, 2, a.seed), bottom - 2 - 8 * noise(i, 3, a.seed),
           w * 0.12 + 5 * noise(i, 4, a.seed));
  fill_with(c.cr, rad(x, bottom, w, {{0, 0xffffff, 0.95}, {1, 0xe0f0ff, 0.6}}));
}

void iceberg(Canvas& c, const Args& a) {
  const double x = a[0], base = a[1], w = a[2], h = a[3];
  // The seven-point outline puts the tallest point left of centre at x - 0.12·w.
  polygon(c.cr, {{x - w / 2, base},
                 {x - w * 0.35, base - h * 0.55},
                 {x - w * 0.12, base - h},
                 {x + w * 0.05, base - h * 0.8},
                 {x + w * 0.22, base - h * 0.9},
                 {x + w * 0.38, base - h * 0.4},
                 {x + w / 2, base}});
  // The berg is lit from light to mid instead of light to dark, and outlined in the dark tone.
  inked(c.cr, lit(x - w / 2, base - h, w, h, a.light(0), a.p[0].mid()), a.dark(0), 1.2);
  // The shadow runs from the summit down a crease to the base and back along the right-hand
  // outline, darkening the right side at 0.5.
  polygon(c.cr, {{x - w * 0.12, base - h},
                 {x + w * 0.02, base - h * 0.45},
                 {x + w * 0.05, base},
                 {x + w / 2, base},
                 {x + w * 0.38, base - h * 0.4},
                 {x + w * 0.22, base - h * 0.9},
                 {x + w * 0.05, base - h * 0.8}});
  flat(c.cr, a.dark(0), 0.5);
}

void floes(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[1]); ++i) {
    // The floes use the t² spacing of ground. Width grows from 10 to 60 px, so nearer floes are
    // larger.
    const double t = noise(i, 0, a.seed), y = a[0] + t * t * (c.height - a[0]);
    const double x = noise(i, 1, a.seed) * c.width, w = 10 + 50 * t;
    polygon(c.cr, {{x - w, y},
                   {x - w * 0.7, y - w * 0.12},
                   {x + w * 0.5, y - w * 0.14},
                   {x + w, y},
                   {x + w * 0.6, y + w * 0.1},
                   {x - w * 0.6, y + w * 0.08}});
    inked(c.cr, lin(0, y - w * 0.14, 0, y + w * 0.1, {{0, a.light(0)}, {1, a.p[0].mid()}}),
          a.dark(0), 1);
  }
}

void crater(Canvas& c, const Args& a) {
  // The gradient runs dark at the top to light at the bottom, the reverse of a lit shape, so the
  // bowl looks sunken.
  ellipse(c.cr, a[0], a[1], a[2], a[3]);
  inked(c.cr, lin(0, a[1] - a[3], 0, a[1] + a[3], {{0, a.dark(0)}, {1, a.light(0)}}),
        mix_dark(a.dark(0)), 1);
  // The floor is an ellipse shifted down 0.2·ry, at 0.8 and 0.6 of the radii, and darkened at 0.4.
  ellipse(c.cr, a[0], a[1] + a[3] * 0.2, a[2] * 0.8, a[3] * 0.6);
  flat(c.cr, a.dark(0), 0.4);
}

// A hedge maze seen from above its entrance: a true maze (walls kept by a
// walk that visits every cell once), its hedges standing in perspective.
void maze(Canvas& c, const Args& a) {
  // The ground is filled with the second paint (floor); the hedges use the first.
  const double top = a[0], w = c.width, h = c.height;
  cairo_rectangle(c.cr, -4, top, w + 8, h - top + 4);
  fill_with(c.cr, lin(0, top, 0, h, {{0, a.light(1)}, {1, a.dark(1)}}));
  // A 9 × 6 grid in which every cell starts with both its walls (3 = 1 | 2).
  constexpr int cols = 9, rows = 6;
  // wall[r][k]: 1 the wall south of cell (r, k), 2 the wall east of it.
  int walls[rows][cols];
  bool seen[rows][cols] = {};
  for (auto& row : walls)
    for (int& cell : row)
      cell = 3;
  // This is a depth-first walk with backtracking, starting from the front middle cell (row 5,
  // column 4). path is its stack: a cell with no unvisited neighbour is popped. Otherwise one
  // neighbour is chosen, the wall between them is removed, and the neighbour is pushed. The grid
  // is connected, so every cell is visited once and joined to the rest by exactly one route.
  std::vector<std::pair<int, int>> path{{rows - 1, cols / 2}};
  seen[rows - 1][cols / 2] = true;
  // step also advances on pops, so the noise input differs each time a cell is revisited.
  for (int step = 0; !path.empty(); ++step) {
    const auto [r, k] = path.back();
    int options[4][2], n = 0;
    const int dr[4] = {-1, 1, 0, 0}, dk[4] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
      const int nr = r + dr[d], nk = k + dk[d];
      if (nr >= 0 && nr < rows && nk >= 0 && nk < cols && !seen[nr][nk])
        options[n][0] = nr, options[n][1] = nk, ++n;
    }
    if (n == 0) {
      path.pop_back();
      continue;
    }
    // With n = 3 and noise 0.7 the pick is 2. The % n keeps a noise of exactly 1 in range.
    const int pick = int(noise(step, r * cols + k, a.seed) * n) % n;
    const int nr = options[pick][0], nk = options[pick][1];
    // A vertical move clears bit 1 of the upper cell; a horizontal move clears bit 2 of the left
    // cell. Column 8 never loses bit 2, so it forms the right boundary.
    if (nr != r)
      walls[std::min(r, nr)][k] &= ~1;
    else
      walls[r][std::min(k, nk)] &= ~2;
    seen[nr][nk] = true;
    path.push_back({nr, nk});
  }
  // at maps (u, v) in the unit square to screen points. v = 0 is the far row at top + 6 and v = 1
  // is the near row at the bottom. The scale s goes from 0.3 to 1, times 1.5·w, so the near row is
  // wider than the canvas. With v = 1 and u = 0, x = -0.25·w.
  const auto at = [&](double u, double v) {
    const double s = 0.3 + 0.7 * v;
    return Point{w / 2 + (u - 0.5) * w * 1.5 * s, top + 6 + (h - top) * (v * v * 0.55 + v * 0.45)};
  };
  // Hedges grow from 10 px tall at the far row to 36 px at the near row.
  const auto height = [&](double v) { return 10 + 26 * v; };
  // Each hedge has a front face from the ground up to its height. A lighter top strip reaches
  // 0.035 further back at 95% height.
  const auto hedge = [&](double u0, double v0, double u1, double v1) {
    const Point p0 = at(u0, v0), p1 = at(u1, v1);
    const double h0 = height(v0), h1 = height(v1);
    polygon(c.cr, {{p0.x, p0.y}, {p1.x, p1.y}, {p1.x, p1.y - h1}, {p0.x, p0.y - h0}});
    inked(c.cr, lin(0, p0.y - h0, 0, p0.y, {{0, a.p[0].mid()}, {1, a.dark(0)}}),
          mix_dark(a.dark(0)), 0.8);
    const Point q0 = at(u0, v0 - 0.035), q1 = at(u1, v1 - 0.035);
    polygon(
        c.cr,
        {{p0.x, p0.y - h0}, {p1.x, p1.y - h1}, {q1.x, q1.y - h1 * 0.95}, {q0.x, q0.y - h0 * 0.95}});
    inked_flat(c.cr, a.light(0), mix_dark(a.dark(0)), 0.8);
  };
  // From the far rows to the near ones; walls along a row after those across it.
  for (int r = -1; r < rows; ++r) {
    // r = -1 only draws the closed far boundary at v = 0. Each later pass handles row r, whose
    // near edge is at v.
    const double v = (r + 1.0) / rows;
    if (r >= 0)
      hedge(0, v - 1.0 / rows, 0, v);
    for (int k = 0; k < cols && r >= 0; ++k)
      if (walls[r][k] & 2) {
        const double u = (k + 1.0) / cols;
        hedge(u, v - 1.0 / rows, u, v);
      }
    for (int k = 0; k < cols; ++k) {
      // The last row's south walls form the front boundary. The walk's starting cell is left open
      // as the entrance.
      const bool closed = r < 0 ? true : (walls[r][k] & 1) && !(r == rows - 1 && k == cols / 2);
      if (closed)
        hedge(double(k) / cols, v, (k + 1.0) / cols, v);
    }
  }
}

// --- plants ---

void palm_at(Canvas& c, const Args& a) {
  // The trunk colour is a fixed brown; the lean (fourth number) defaults to 0.
  palm(c.cr, a[0], a[1], a[2], a[3], 0x8a6a40, a.light(0), a.dark(0));
}

void tree_at(Canvas& c, const Args& a) {
  leafy_tree(c.cr, a[0], a[1], a[2], a.light(0), a.dark(0), a.seed);
}

void pine_at(cairo_t* cr, double x, double y, double h, const Paint& p) {
  // The trunk is a quarter of h and at least 1.5 px wide.
  line(cr, x, y, x, y - h * 0.25, 0x4a2a18, std::max(1.5, h * 0.06));
  // Four triangles, each 0.3·h tall, stack from 15% of h upwards, and their half-width shrinks
  // from 0.32·h. For h = 40, tier 0 has its base at y - 6, its tip at y - 18 and a half-width of
  // 12.8. Trees up to 30 px tall get the thinner 0.6 outline.
  for (int k = 0; k < 4; ++k) {
    const double t = k / 4.0, ty = y - h * (0.15 + 0.85 * t), bw = h * 0.32 * (1 - t * 0.7);
    polygon(cr, {{x, ty - h * 0.3}, {x - bw, ty}, {x + bw, ty}});
    inked(cr, lin(x - bw, 0, x + bw, 0, {{0, p.light()}, {1, p.dark()}}), mix_dark(p.dark()),
          h > 30 ? 1.0 : 0.6);
  }
}

void pine(Canvas& c, const Args& a) {
  pine_at(c.cr, a[0], a[1], a[2], a.p[0]);
}

// Rows of conifers from the far edge of a forest to its front.
void forest(Canvas& c, const Args& a) {
  // Four rows go from y0 (back) to y1 (front), each with per_row + 2r trees.
  const int rows = 4, per_row = int(a[2]);
  for (int r = 0; r < rows; ++r) {
    const double t = double(r) / (rows - 1), y = a[0] + (a[1] - a[0]) * t;
    // The paint is copied per row, so mixing its tones towards the far paint leaves a.p[0]
    // untouched. The back row is mixed 55% towards the far paint and the front row not at all.
    Paint p = a.p[0];
    for (uint32_t& tone : p.tones)
      tone = mix(tone, a.light(1), (1 - t) * 0.55);
    // Each tree gets its own slot of width / trees, moved right within it by noise. Heights are
    // (14 + 26t) × 0.7 to 1.2. With the default count of 12, the back row has 12 trees about 10 to
    // 17 px tall.
    for (int i = 0; i < per_row + r * 2; ++i)
      pine_at(c.cr, (i + noise(i, r, a.seed)) * c.width / (per_row + r * 2),
              y + 6 * jitter(i, r + 5, a.seed),
              (14 + 26 * t) * (0.7 + 0.5 * noise(i, r + 9, a.seed)), p);
  }
}

void acacia(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], h = a[2];
  // The trunk colour is set before dead_branch draws the nearly upright trunk.
  use(c.cr, 0x3a2414);
  dead_branch(c.cr, x, y, -M_PI / 2 - 0.05, h * 0.45, h * 0.07, 2, a.seed % 97);
  // Five flat ellipses spread about ±0.45·h form the crown. inked_merged fills them together with
  // one gradient.
  for (int i = 0; i < 5; ++i)
    ellipse(c.cr, x + h * 0.5 * (i - 2) / 2.2, y - h * (0.78 + 0.06 * std::sin(i * 1.3)), h * 0.26,
            h * 0.08);
  inked_merged(c.cr, lin(0, y - h, 0, y - h * 0.65, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 1);
}

void bush(Canvas& c, const Args& a) {
  // Five circles spread ±0.5·s around x, each with a radius of 0.3 to 0.4·s, are filled together.
  for (int i = 0; i < 5; ++i)
    circle(c.cr, a[0] + a[2] * 0.5 * (i - 2) / 2, a[1] - a[2] * (0.3 + 0.2 * noise(i, 0, a.seed)),
           a[2] * (0.3 + 0.1 * noise(i, 1, a.seed)));
  inked_merged(c.cr, lit(a[0] - a[2], a[1] - a[2], a[2] * 2, a[2], a.light(0), a.dark(0)), ink, 1);
}

void grass(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[2]); ++i) {
    // Tufts are spaced linearly between y0 and y1, growing from 3 to 12 px as t rises.
    const double t = noise(i, 0, a.seed), y = a[0] + (a[1] - a[0]) * t;
    const double x = noise(i, 1, a.seed) * c.width, s = 3 + 9 * t;
    // Five blades fan out. The middle one is 1.2·s tall and the outer ones 0.8·s; k = ±1 are light
    // because -1 % 2 is non-zero.
    for (int k = -2; k <= 2; ++k)
      line(c.cr, x, y, x + k * s * 0.35 + s * 0.2 * jitter(i, k + 3, a.seed),
           y - s * (1.2 - 0.1 * k * k), k % 2 ? a.light(0) : a.dark(0), 1 + t * 0.6);
  }
}

void flowers(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[2]); ++i) {
    const double t = noise(i, 0, a.seed), y = a[0] + (a[1] - a[0]) * t;
    // Every third spot (i % 3 == 0) uses the dark tone; sizes grow from 1 to 3 with t.
    spot(c.cr, noise(i, 1, a.seed) * c.width, y, 1 + 2 * t, i % 3 ? a.light(0) : a.dark(0));
  }
}

void fern(Canvas& c, const Args& a) {
  // Seven leaves are centred on angles (i + ½)·π/7 above the stem point, covering the upper
  // half-circle. Each is a closed shape going out along one curve and back along another, squashed
  // vertically to 0.8.
  for (int i = 0; i < 7; ++i) {
    const double ang = -M_PI + (i + 0.5) * M_PI / 7, len = a[2] * (0.7 + 0.3 * noise(i, 0, a.seed));
    const double ex = a[0] + std::cos(ang) * len, ey = a[1] + std::sin(ang) * len * 0.8;
    cairo_move_to(c.cr, a[0], a[1]);
    cairo_curve_to(c.cr, a[0] + std::cos(ang) * len * 0.5, a[1] + std::sin(ang) * len - 6, ex - 4,
                   ey - 4, ex, ey);
    cairo_curve_to(c.cr, ex - 2, ey + 4, a[0] + std::cos(ang) * len * 0.4,
                   a[1] + std::sin(ang) * len * 0.3, a[0], a[1]);
    inked(c.cr, lin(a[0], a[1] - len, ex, ey, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 0.8);
  }
}

// Big leaves reaching in from the corners, framing a jungle.
void fronds(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[0]); ++i) {
    // Even leaves come in from 6 px beyond the left edge and odd ones from the right. They are 60
    // to 100 px long and tilted by up to ±15 px, with a dark midrib line.
    const bool left = i % 2 == 0;
    const double lx = left ? -6 : c.width + 6, ly = c.height * (0.2 + 0.75 * noise(i, 0, a.seed));
    const double dir = left ? 1 : -1, len = 60 + 40 * noise(i, 1, a.seed),
                 lift = 30 * jitter(i, 2, a.seed);
    cairo_move_to(c.cr, lx, ly);
    cairo_curve_to(c.cr, lx + dir * len * 0.4, ly - 30 + lift, lx + dir * len * 0.8, ly - 20 + lift,
                   lx + dir * len, ly + lift * 0.5);
    cairo_curve_to(c.cr, lx + dir * len * 0.7, ly + 14 + lift, lx + dir * len * 0.3, ly + 14, lx,
                   ly);
    inked(c.cr, lit(lx - 20, ly - 40, len + 40, 60, a.light(0), a.dark(0)), ink, 1.2);
    line(c.cr, lx, ly, lx + dir * len * 0.95, ly + lift * 0.45, a.dark(0), 1, 0.8);
  }
}

// Lianas hanging from the top edge.
void vines(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[0]); ++i) {
    // Each liana hangs from above the top edge and is 30% to 80% of the canvas height long. Its
    // five leaves alternate sides.
    const double x = noise(i, 0, a.seed) * c.width,
                 len = c.height * (0.3 + 0.5 * noise(i, 1, a.seed));
    cairo_move_to(c.cr, x, -4);
    cairo_curve_to(c.cr, x + 12 * jitter(i, 2, a.seed), len * 0.4, x - 12 * jitter(i, 3, a.seed),
                   len * 0.7, x + 6 * jitter(i, 4, a.seed), len);
    stroked(c.cr, a.dark(0), 2);
    for (int k = 1; k < 6; ++k) {
      const double ly = len * k / 6.0;
      ellipse(c.cr, x + (k % 2 ? 4 : -4), ly, 4, 2.2);
      inked_flat(c.cr, a.light(0), ink, 0.6);
    }
  }
}

void cactus_at(Canvas& c, const Args& a) {
  cactus(c.cr, a[0], a[1], a[2], a.light(0), a.dark(0));
}

void dead_tree(Canvas& c, const Args& a) {
  // The light tone becomes the source colour before dead_branch draws.
  use(c.cr, a.light(0));
  dead_branch(c.cr, a[0], a[1], -M_PI / 2 + 0.1, a[2] * 0.4, a[2] * 0.08, 4, a.seed % 89);
}

void seaweed(Canvas& c, const Args& a) {
  for (int k = 0; k < 3; ++k) {
    // Three strands lie 5 px apart, each waving with a sine over eight segments. They get taller
    // from left to right (0.7, 0.85, 1.0 of h), and the middle one is light.
    const double x = a[0] + (k - 1) * 5;
    cairo_move_to(c.cr, x, a[1]);
    for (int i = 1; i <= 8; ++i)
      cairo_line_to(c.cr, x + 5 * std::sin(i * 0.9 + k + a.seed),
                    a[1] - a[2] * (0.7 + 0.15 * k) * i / 8);
    stroked(c.cr, k == 1 ? a.light(0) : a.dark(0), 3);
  }
}

void coral(Canvas& c, const Args& a) {
  // The red, green and blue bytes of the 0xRRGGBB light tone are unpacked into cairo's 0 to 1
  // range.
  cairo_set_source_rgb(c.cr, ((a.light(0) >> 16) & 255) / 255.0, ((a.light(0) >> 8) & 255) / 255.0,
                       (a.light(0) & 255) / 255.0);
  // Three branches fan ±0.4 rad around vertical, spaced 0.3·s apart, each with its own seed.
  for (int k = 0; k < 3; ++k)
    dead_branch(c.cr, a[0] + (k - 1) * a[2] * 0.3, a[1], -M_PI / 2 + (k - 1) * 0.4, a[2] * 0.35,
                a[2] * 0.09, 3, a.seed + k);
}

void mushroom(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], r = a[2];
  // The glow is painted first so the mushroom covers it.
  if (a.has("glowing"))
    glow(c.cr, x, y - r, r * 3, a.light(0), 0.4);
  cairo_rectangle(c.cr, x - r * 0.25, y - r, r * 0.5, r);
  inked_flat(c.cr, 0xf0e8d0, ink, 0.8);
  // The arc from π to tau runs over the top of the centre (y grows downwards), making a dome cap
  // on the stem.
  cairo_arc(c.cr, x, y - r, r, M_PI, tau);
  cairo_close_path(c.cr);
  inked(c.cr, lit(x - r, y - 2 * r, 2 * r, r, a.light(0), a.dark(0)), ink, 1);
  // Three white spots sit on the cap at alternating heights.
  for (int i = 0; i < 3; ++i)
    spot(c.cr, x + r * 0.5 * (i - 1), y - r * (1.4 - 0.2 * (i % 2)), r * 0.15, 0xffffff, 0.9);
}

} // namespace

// Each entry gives the name, the numbers in order with any defaults, the paints in order with
// default colour names, the allowed words and the draw function. The order fixes which a[i] and
// a.p[i] a function reads. The road entry reuses river with wind 0 and no words.
std::vector<Element> land_elements() {
  return {
      {"ground", "y", "colour=earth", "grass stones ripples planks", ground},
      {"ridge", "base amplitude=8 wave=30", "colour=hills", "", ridge_layer},
      {"peaks", "base height count=5 x0=-20 x1=320", "rock=granite snow=snow", "snow", peaks},
      {"mountain", "x base w h", "rock=granite snow=snow", "snow", mountain},
      {"volcano", "x base w h", "rock=basalt", "erupt", volcano},
      {"hill", "x y w h", "colour=meadow", "", hill},
      {"dunes", "base count=3 height=30", "colour=sand", "", dunes},
      {"mesa", "x base w h", "colour=redrock", "", mesa},
      {"canyon", "top bottom", "colour=redrock haze=haze", "", canyon},
      {"cliff", "x y w h", "colour=granite", "right", cliff},
      {"rocks", "x y count=5 size=12 spread=30", "colour=granite", "", rocks},
      {"water", "y", "colour=sea", "", water},
      {"mirror", "y alpha=0.5", "", "", mirror},
      {"river", "x0 y0 x1 y1 w0 w1 wind=20", "colour=river", "shine", river},
      {"road", "x0 y0 x1 y1 w0 w1 wind=0", "colour=dirt", "", river},
      {"waterfall", "x top bottom w", "colour=foam", "", waterfall},
      {"iceberg", "x base w h", "colour=ice", "", iceberg},
      {"floes", "y count=8", "colour=ice", "", floes},
      {"crater", "x y rx ry", "colour=dust", "", crater},
      {"maze", "top", "hedge=hedge floor=gravel", "", maze},
      {"palm", "x y h lean=0", "leaf=palmleaf", "", palm_at},
      {"tree", "x y h", "leaf=leaf", "", tree_at},
      {"pine", "x y h", "leaf=fir", "", pine},
      {"forest", "y0 y1 count=12", "leaf=fir far=mist", "", forest},
      {"acacia", "x y h", "leaf=savannaleaf", "", acacia},
      {"bush", "x y s", "leaf=leaf", "", bush},
      {"grass", "y0 y1 count=40", "colour=grassblade", "", grass},
      {"flowers", "y0 y1 count=40", "colour=bloom", "", flowers},
      {"fern", "x y s", "leaf=leaf", "", fern},
      {"fronds", "count=6", "leaf=jungleleaf", "", fronds},
      {"vines", "count=6", "leaf=jungleleaf", "", vines},
      {"cactus", "x y h", "colour=cactusgreen", "", cactus_at},
      {"deadtree", "x y h", "colour=bark", "", dead_tree},
      {"seaweed", "x y h", "colour=weed", "", seaweed},
      {"coral", "x y s", "colour=coralpink", "", coral},
      {"mushroom", "x y r", "cap=toadstool", "glowing", mushroom},
  };
}
