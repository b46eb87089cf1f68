// The painter's skies, light and weather, the moods that grade a whole
// picture, and lettering.
#include <cmath>

#include "gfx/gfx.h"
#include "scene_painter.h"

namespace {

// The tones of a colour spread evenly over a gradient.
cairo_pattern_t* spread(double x0, double y0, double x1, double y1, const Paint& paint) {
  // Each tone gets an evenly spaced stop at i/(n-1), so three tones land at 0, 0.5 and 1. A single
  // tone would make n-1 zero, so it sits alone at 0 and the colour's dark() closes the gradient at
  // 1, giving a fade rather than one flat colour.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const size_t n = paint.tones.size();
  for (size_t i = 0; i < n; ++i)
    add_tone(p, n == 1 ? 0 : double(i) / double(n - 1), paint.tones[i]);
  if (n == 1)
    add_tone(p, 1, paint.dark());
  return p;
}

void sky(Canvas& c, const Args& a) {
  // The gradient runs straight down from the top edge to a[0], the horizon parameter (default
  // 200), so all of the colour's tones fall above that line.
  paint_with(c.cr, spread(0, 0, 0, a[0], a.p[0]));
}

void sun(Canvas& c, const Args& a) {
  // The halo reaches five times the disc radius; with the default r of 14 it spreads 70 pixels
  // around the centre.
  glow(c.cr, a[0], a[1], a[2] * 5, a.light(0), 0.55);
  // The shading gradient is centred 0.3 r up and left of the disc centre with a radius of 1.3 r,
  // so the white highlight sits toward the upper left and the mid tone reaches the lower right
  // rim.
  disc(c.cr, a[0], a[1], a[2],
       rad(a[0] - a[2] * 0.3, a[1] - a[2] * 0.3, a[2] * 1.3,
           {{0, 0xffffff}, {0.5, a.light(0)}, {1, a.p[0].mid()}}));
}

void moon(Canvas& c, const Args& a) {
  // The moon gets a smaller, weaker halo than the sun: three radii at alpha 0.35.
  glow(c.cr, a[0], a[1], a[2] * 3, a.light(0), 0.35);
  // The save pairs with the restore after the disc, so the even-odd rule and the crescent clip do
  // not carry over to the spots or to later elements.
  cairo_save(c.cr);
  if (a.has("crescent")) {
    // The lit part only: the disc less a disc shifted to the upper right.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule, the whole-canvas rectangle together with the shifted circle clips
    // to everything outside that circle. For r = 14, the circle is centred 6.3 right of and 3.5
    // above the moon with radius 12.6.
    cairo_rectangle(c.cr, 0, 0, c.width, c.height);
    circle(c.cr, a[0] + a[2] * 0.45, a[1] - a[2] * 0.25, a[2] * 0.9);
    cairo_clip(c.cr);
  }
  disc(c.cr, a[0], a[1], a[2],
       rad(a[0] - a[2] * 0.3, a[1] - a[2] * 0.3, a[2] * 1.4, {{0, 0xffffff}, {1, a.dark(0)}}));
  cairo_restore(c.cr);
  // The mottling is drawn only on a full moon. Each of the four spots is offset from the centre by
  // r times (noise - 0.5) on each axis, and its radius is 0.1 r plus 0.12 r times noise.
  if (!a.has("crescent"))
    for (int i = 0; i < 4; ++i)
      spot(c.cr, a[0] + a[2] * (noise(i, 0, a.seed) - 0.5),
           a[1] + a[2] * (noise(i, 1, a.seed) - 0.5), a[2] * (0.1 + 0.12 * noise(i, 2, a.seed)),
           a.dark(0), 0.3);
}

void star_field(Canvas& c, const Args& a) {
  // a[0] is the star count. x spans the canvas width and y spans only down to a[1] (bottom,
  // default 120), so stars stay above that line.
  for (int i = 0; i < int(a[0]); ++i) {
    // Flooring snaps each star to a whole pixel, so its 1x1 rectangle fills exactly one pixel
    // instead of blurring across four.
    const double x = std::floor(noise(i, 0, a.seed) * c.width),
                 y = std::floor(noise(i, 1, a.seed) * a[1]), b = noise(i, 2, a.seed);
    cairo_rectangle(c.cr, x, y, 1, 1);
    // b sets the opacity from 0.4 to 1.0. It also picks the few stars above 0.92 that get a
    // three-pixel cross.
    flat(c.cr, a.light(0), 0.4 + 0.6 * b);
    if (b > 0.92) {
      cairo_rectangle(c.cr, x - 1, y, 3, 1);
      cairo_rectangle(c.cr, x, y - 1, 1, 3);
      flat(c.cr, a.light(0), 0.6);
    }
  }
}

void one_cloud(cairo_t* cr, double x, double y, double s, const Paint& p, int seed) {
  // Six puffs are centred from x - 1.05 s to x + 1.05 s in steps of 0.42 s. The sine term peaks
  // between puffs 2 and 3, at about 0.97, and falls to about 0.26 at either end, so the middle
  // puffs rise highest.
  for (int i = 0; i < 6; ++i)
    ellipse(cr, x + (i - 2.5) * s * 0.42 + s * 0.2 * (noise(i, 0, seed) - 0.5),
            y - s * 0.35 * std::sin((i + 0.5) * M_PI / 6) * (0.6 + 0.6 * noise(i, 1, seed)),
            s * (0.38 + 0.12 * noise(i, 2, seed)), s * 0.3);
  // All six ellipses are on one path, so inked_merged fills them as a single shape. The gradient
  // runs light to dark from 0.7 s above y to 0.3 s below it.
  inked_merged(cr, lin(0, y - s * 0.7, 0, y + s * 0.3, {{0, p.light()}, {1, p.dark()}}), p.dark(),
               0.6);
}

void cloud_at(Canvas& c, const Args& a) {
  one_cloud(c.cr, a[0], a[1], a[2], a.p[0], a.seed);
}

void cloud_row(Canvas& c, const Args& a) {
  // A count of zero or less draws nothing, and the width is then never divided by n.
  const int n = int(a[1]);
  for (int i = 0; i < n; ++i)
    one_cloud(c.cr, (i + 0.2 + 0.6 * noise(i, 3, a.seed)) * c.width / n,
              a[0] + 16 * (noise(i, 4, a.seed) - 0.5), a[2] * (0.7 + 0.5 * noise(i, 5, a.seed)),
              a.p[0], a.seed + i);
}

void aurora(Canvas& c, const Args& a) {
  // Each band is a closed wavy strip. Its lower edge is traced left to right at a[0] + 14·band
  // with a 16-pixel swing, and its upper edge is traced back at a[0] - 40 + 10·band with a
  // 10-pixel swing. Both edges run a few pixels past the canvas on each side.
  for (int band = 0; band < 3; ++band) {
    cairo_move_to(c.cr, -4, a[0] + band * 14);
    for (int x = 0; x <= c.width + 8; x += 8)
      cairo_line_to(c.cr, x, a[0] + band * 14 + 16 * std::sin(x / 40.0 + band + a.seed));
    for (int x = c.width + 8; x >= -4; x -= 8)
      cairo_line_to(c.cr, x, a[0] - 40 + band * 10 + 10 * std::sin(x / 30.0 + band * 2));
    cairo_close_path(c.cr);
    // The fill is clear at both ends and peaks at alpha 0.35 seven tenths of the way down, so each
    // band fades out at top and bottom.
    fill_with(c.cr, lin(0, a[0] - 40, 0, a[0] + 30,
                        {{0, a.light(0), 0}, {0.7, a.light(0), 0.35}, {1, a.dark(0), 0}}));
  }
}

// Shafts of light fanning down from a point.
void rays(Canvas& c, const Args& a) {
  // n shafts are spaced a[3]/n radians apart around straight down (π/2 with cairo's y axis
  // pointing down). With count 7 and spread 1.2, the offsets run from -3 to 3 times 0.171, about
  // ±0.51 rad, plus a jitter of up to ±0.05.
  const int n = int(a[2]);
  for (int i = 0; i < n; ++i) {
    const double angle =
                     M_PI / 2 + (i - (n - 1) / 2.0) * a[3] / n + 0.1 * (noise(i, 0, a.seed) - 0.5),
                 w = 0.03 + 0.04 * noise(i, 1, a.seed);
    // Each shaft is a thin triangle from the source, with its two far corners w radians either
    // side of the angle at distance a[4].
    polygon(c.cr, {{a[0], a[1]},
                   {a[0] + std::cos(angle - w) * a[4], a[1] + std::sin(angle - w) * a[4]},
                   {a[0] + std::cos(angle + w) * a[4], a[1] + std::sin(angle + w) * a[4]}});
    fill_with(c.cr, rad(a[0], a[1], a[4], {{0, a.light(0), 0.45}, {1, a.light(0), 0}}));
  }
}

void glow_at(Canvas& c, const Args& a) {
  glow(c.cr, a[0], a[1], a[2], a.light(0), a[3]);
}

void haze(Canvas& c, const Args& a) {
  band(c.cr, a[0], a[1], a.light(0), a[2]);
}

void rain_over(Canvas& c, const Args& a) {
  rain(c.cr, int(a[0]), a.seed, a.light(0));
}

void snow_over(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[0]); ++i)
    spot(c.cr, noise(i, 0, a.seed) * c.width, noise(i, 1, a.seed) * c.height,
         0.6 + 1.2 * noise(i, 2, a.seed), a.light(0), 0.9);
}

void smoke(Canvas& c, const Args& a) {
  for (int i = 0; i < 9; ++i) {
    const double t = i / 8.0;
    circle(c.cr, a[0] + a[3] * 0.8 * t * std::sin(i * 1.7 + a.seed) + a[3] * t * 0.8,
           a[1] - a[2] * t, a[3] * (0.25 + 0.5 * t));
  }
  inked_merged(c.cr, lin(0, a[1] - a[2], 0, a[1], {{0, a.light(0)}, {1, a.dark(0)}}), a.dark(0),
               0.8);
}

// A cone of light from a lamp at x, y to a pool at tx, ty.
void beam(Canvas& c, const Args& a) {
  // The cone is 6 pixels wide at the lamp and 2·a[4] wide at the pool. Its gradient follows the
  // lamp-to-pool line, dimming from alpha 0.55 to 0.12. The pool is then an ellipse 0.22 as tall
  // as it is wide.
  polygon(c.cr, {{a[0] - 3, a[1]}, {a[0] + 3, a[1]}, {a[2] + a[4], a[3]}, {a[2] - a[4], a[3]}});
  fill_with(c.cr, lin(a[0], a[1], a[2], a[3], {{0, a.light(0), 0.55}, {1, a.light(0), 0.12}}));
  ellipse(c.cr, a[2], a[3], a[4], a[4] * 0.22);
  flat(c.cr, a.light(0), 0.3);
}

void rainbow(Canvas& c, const Args& a) {
  // The six band colours go from the outer arc inward.
  const uint32_t bands[] = {0xff4040, 0xffa040, 0xfff060, 0x60e060, 0x4080ff, 0x8050d0};
  for (int k = 0; k < 6; ++k) {
    // Without a new path, cairo_arc would draw a line from the previous arc's end, and each stroke
    // would also redraw every earlier arc.
    cairo_new_path(c.cr);
    // Each arc is 3 pixels inside the last and stroked 3 pixels wide, so the bands touch without
    // gaps or overlap.
    cairo_arc(c.cr, a[0], a[1], a[2] - k * 3, M_PI, tau);
    stroked(c.cr, bands[k], 3, 0.45);
  }
}

// A heart glowing in the sky.
void heart(Canvas& c, const Args& a) {
  heart_path(c.cr, a[0], a[1], a[2]);
  // The fill is at alpha a[3] at the centre and fades to clear at 1.3 s. The heart's edge, near s,
  // is therefore already well faded.
  fill_with(c.cr, rad(a[0], a[1], a[2] * 1.3,
                      {{0, a.light(0), a[3]}, {0.7, a.dark(0), a[3] * 0.55}, {1, a.dark(0), 0}}));
}

void burst(Canvas& c, const Args& a) {
  sunburst(c.cr, a[0], a[1], int(a[2]), a.light(0), a[3]);
}

void blast(Canvas& c, const Args& a) {
  // The glow colour is fixed and reaches 2.4 times the blast radius, whatever colours the element
  // is given.
  glow(c.cr, a[0], a[1], a[2] * 2.4, 0xff8030, 0.6);
  explosion(c.cr, a[0], a[1], a[2], a.seed);
}

// A glowing beam from one point to another.
void laser(Canvas& c, const Args& a) {
  // A wide, faint stroke in the element's colour lies under a thin white core, so the beam reads
  // as glowing.
  line(c.cr, a[0], a[1], a[2], a[3], a.light(0), 6, 0.35);
  line(c.cr, a[0], a[1], a[2], a[3], 0xffffff, 1.5);
}

void vignette(cairo_t* cr, int w, int h, double alpha) {
  // The picture is clear within 0.35 of the height from the centre and darkens to alpha at 0.75 of
  // the width. On a 320x200 canvas that is clear within 70 and darkest from 240 out.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, w * 0.75);
  add_tone(p, 0, 0x000000, 0);
  add_tone(p, 1, 0x000000, alpha);
  paint_with(cr, p);
}

void tint(cairo_t* cr, cairo_operator_t op, cairo_pattern_t* p) {
  // The save and restore keep the blend operator from leaking into whatever is drawn next.
  cairo_save(cr);
  cairo_set_operator(cr, op);
  paint_with(cr, p);
  cairo_restore(cr);
}

// A grade over the whole picture, the time of day or the feel of a set.
void mood(Canvas& c, const Args& a) {
  // The flags are applied in the order written and stack when combined. Soft light shifts colours,
  // multiply darkens, and HSL colour takes only the hue and saturation of the sepia tone. Mist is
  // painted over normally, thicker toward the bottom.
  cairo_t* cr = c.cr;
  const double h = c.height;
  if (a.has("dusk"))
    tint(cr, CAIRO_OPERATOR_SOFT_LIGHT, lin(0, 0, 0, h, {{0, 0x7040a0, 0.6}, {1, 0xff8030, 0.6}}));
  if (a.has("warm"))
    tint(cr, CAIRO_OPERATOR_SOFT_LIGHT, cairo_pattern_create_rgba(1, 0.62, 0.25, 0.4));
  if (a.has("cold"))
    tint(cr, CAIRO_OPERATOR_SOFT_LIGHT, cairo_pattern_create_rgba(0.35, 0.55, 1, 0.45));
  if (a.has("night"))
    tint(cr, CAIRO_OPERATOR_MULTIPLY, cairo_pattern_create_rgba(0.36, 0.42, 0.7, 1));
  if (a.has("dark"))
    tint(cr, CAIRO_OPERATOR_MULTIPLY, cairo_pattern_create_rgba(0.6, 0.52, 0.56, 1));
  if (a.has("sepia"))
    tint(cr, CAIRO_OPERATOR_HSL_COLOR, cairo_pattern_create_rgba(0.75, 0.56, 0.36, 0.7));
  if (a.has("mist"))
    paint_with(cr, lin(0, h * 0.3, 0, h, {{0, 0xe8eef0, 0}, {1, 0xe8eef0, 0.45}}));
  // At most one vignette is drawn, however many of these flags are set. When studio is combined
  // with dark or night, its lighter 0.45 wins.
  if (a.has("studio") || a.has("dark") || a.has("night"))
    vignette(cr, c.width, c.height, a.has("studio") ? 0.45 : 0.6);
}

// Lettering in a game font: large for titles, small on signs; the outline
// in black or one of the interface palette's ramps.
void sign(Canvas& c, const Args& a) {
  // The first matching flag wins, so "wood red" outlines with wood_ramp. With no flag, the value
  // is 9.
  const int outline = a.has("wood")     ? wood_ramp
                      : a.has("red")    ? red_ramp
                      : a.has("sky")    ? sky_ramp
                      : a.has("violet") ? violet_dark
                                        : 9;
  title(c.cr, a.text.c_str(), a[0], a[1], int(a[2]), int(a[3]), a.light(0), a.dark(0), outline,
        int(a[4]));
}

// A poster's small line: a calm strip now, the line after the reduction.
void caption_line(Canvas& c, const Args& a) {
  // The strip runs from 17 above y to 8 below it, in the second colour at 0.7. The words are not
  // drawn here: they are stored in c.caption with the line's y and both colours, for a later step
  // to draw.
  band(c.cr, a[0] - 17, a[0] + 8, a.light(1), 0.7);
  c.caption = {a.text, int(a[0]), a.light(0), a.light(1)};
}

void board(Canvas& c, const Args& a) {
  // The board is centred on x, y, and a[2] and a[3] are its full width and height.
  cairo_rectangle(c.cr, a[0] - a[2] / 2, a[1] - a[3] / 2, a[2], a[3]);
  inked(c.cr, lit(a[0] - a[2] / 2, a[1] - a[3] / 2, a[2], a[3], a.light(0), a.dark(0)), ink, 1.2);
  const Font& f = fonts[1];
  // Half the font's baseline, less one, lowers the text so it sits roughly centred on the board. A
  // gradient with two equal stops gives big_text a single flat colour as a pattern.
  big_text(c.cr, 1, a.text.c_str(), 0, a[0], a[1] + f.baseline / 2.0 - 1,
           lin(0, 0, 0, 1, {{0, a.light(1)}, {1, a.light(1)}}), 9, 0, 0);
}

} // namespace

std::vector<Element> sky_elements() {
  // Each entry gives a name, numeric parameters with defaults, colour slots, allowed flags and the
  // drawing function. The order of the numeric parameters matches the a[] indices each function
  // reads; for example, the sun's "x y r" is a[0], a[1], a[2].
  return {
      {"sky", "horizon=200", "tones=noon", "", sky},
      {"sun", "x y r=14", "colour=sunlight", "", sun},
      {"moon", "x y r=14", "colour=moonlight", "crescent", moon},
      {"stars", "count=80 bottom=120", "colour=starlight", "", star_field},
      {"cloud", "x y s", "colour=cloud", "", cloud_at},
      {"clouds", "y count=4 s=22", "colour=cloud", "", cloud_row},
      {"aurora", "y=60", "colour=aurora", "", aurora},
      {"rays", "x y count=7 spread=1.2 length=240", "colour=sunlight", "", rays},
      {"rainbow", "x y r", "", "", rainbow},
      {"heart", "x y s alpha=0.9", "colour=pink", "", heart},
      {"burst", "x y wedges=24 alpha=0.3", "colour=sunlight", "", burst},
      {"explosion", "x y r", "", "", blast},
      {"laser", "x0 y0 x1 y1", "colour=redlight", "", laser},
      {"glow", "x y r alpha=0.6", "colour=sunlight", "", glow_at},
      {"haze", "y0 y1 alpha=0.6", "colour=mist", "", haze},
      {"rain", "count=90", "colour=rainfall", "", rain_over},
      {"snow", "count=90", "colour=snowfall", "", snow_over},
      {"smoke", "x y h w=30", "colour=smoke", "", smoke},
      {"beam", "x y tx ty w", "colour=lamplight", "", beam},
      {"mood", "", "", "dusk warm cold night dark sepia mist studio", mood},
      {"sign", "x y font=0 size=1 shadow=2", "colours=gilt", "wood red sky violet", sign},
      {"caption", "y", "colour=cream shadow=shadow", "", caption_line},
      {"board", "x y w h", "board=plank letters=cream", "", board},
  };
}
