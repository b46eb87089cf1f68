// The three intro pictures in the order they are shown: the publisher's ident
// (LOGO.PCX), the studio's "presents" (VIDEO.PCX) and the game's title
// (KORVANPC.PCX).
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

// Draws a light cone as a triangle from (x, y) out to 700 units, between angle-spread and
// angle+spread. With y pointing down, -π/2 aims straight up and a positive offset leans the beam
// right. A spread of 0.05 gives a cone about 70 units wide at its far end.
void searchlight(cairo_t* cr, double x, double y, double angle, double spread) {
  const double len = 700;
  const double a1 = angle - spread, a2 = angle + spread;
  // The radius equals the cone's length, so the opacity drops from 0.55 at the lamp to 0.18 at 60%
  // and reaches zero exactly at the tip.
  cairo_pattern_t* beam =
      radial(x, y, 0, x, y, len,
             {{0, warm_white, 0.55}, {0.6, sky_ramp + 10, 0.18}, {1, sky_ramp + 10, 0}});
  polygon(cr, {{x, y},
               {x + len * std::cos(a1), y + len * std::sin(a1)},
               {x + len * std::cos(a2), y + len * std::sin(a2)}});
  fill_with(cr, beam);
}

// Lays buildings left to right, each 26 plus 40 times noise wide and 30 plus 70 times noise tall,
// with windows lit by noise. For a given seed the same town comes out on every run.
void skyline(cairo_t* cr, double base, int seed) {
  double x = -10;
  int i = 0;
  // Starting at -10 and running until x passes 650 lets the row overhang both edges of a 640-wide
  // picture.
  while (x < 650) {
    const double w = 26 + noise(i, 0, seed) * 40, h = 30 + noise(i, 1, seed) * 70;
    // The extra 200 below the base takes each building past the bottom of the picture, so no
    // ground line shows under it.
    cairo_rectangle(cr, x, base - h, w, h + 200);
    set_entry(cr, steel_ramp + (i % 2));
    cairo_fill(cr);
    for (double wy = base - h + 6; wy < base - 4; wy += 9)
      for (double wx = x + 4; wx < x + w - 5; wx += 8)
        if (noise(int(wx), int(wy), seed) < 0.3) {
          // The colour test uses seed+1, so whether a window is lit and which colour it gets are
          // independent draws.
          set_entry(cr, noise(int(wx), int(wy), seed + 1) < 0.5 ? amber : brass_ramp + 8);
          cairo_rectangle(cr, std::floor(wx), std::floor(wy), 3, 4);
          cairo_fill(cr);
        }
    // Leaves a 2-unit gap between buildings.
    x += w + 2;
    ++i;
  }
}

// A film strip along a gentle curve, frames filled with soft colours.
void film_strip(cairo_t* cr, double y, double amplitude) {
  // 16 frames of 44 span 704 units from -20, overhanging both sides of the 640 width.
  const int frames = 16;
  for (int f = 0; f < frames; ++f) {
    const double x0 = -20 + f * 44, x1 = x0 + 44;
    // The sine has a period of 640, one full wave across the picture. Neighbouring frames compute
    // the same y at their shared edge, so the strip stays unbroken.
    const double y0 = y + amplitude * std::sin(x0 / 640 * M_PI * 2);
    const double y1 = y + amplitude * std::sin(x1 / 640 * M_PI * 2);
    polygon(cr, {{x0, y0}, {x1, y1}, {x1, y1 + 42}, {x0, y0 + 42}});
    set_entry(cr, 9);
    cairo_fill(cr);
    // The picture area is inset 5 at the sides and lies between 9 and 33 of the 42-unit frame
    // height, leaving margins for the sprocket holes.
    polygon(cr, {{x0 + 5, y0 + 9}, {x1 - 5, y1 + 9}, {x1 - 5, y1 + 33}, {x0 + 5, y0 + 33}});
    const int ramps[4] = {sky_ramp, red_ramp, brass_ramp, green_ramp};
    cairo_pattern_t* p = ramp_gradient(x0, y0, x1, y1 + 30, ramps[f % 4], 10, 4);
    fill_with(cr, p);
    for (int h = 0; h < 4; ++h) {
      // The holes sit at offsets 4, 14.5, 25 and 35.5. hy follows the slanted top edge at that x;
      // for h=3, t = 35.5/44 ≈ 0.81.
      const double hx = x0 + 4 + h * 10.5, t = (hx - x0) / 44;
      const double hy = y0 + (y1 - y0) * t;
      set_entry(cr, grey_ramp + 8);
      cairo_rectangle(cr, hx, hy + 2, 5, 4);
      cairo_rectangle(cr, hx, hy + 36, 5, 4);
      cairo_fill(cr);
    }
  }
}

int write_title(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  cairo_pattern_t* night =
      linear(0, 0, 0, 420, {{0, sky_ramp}, {0.55, sky_ramp + 3}, {0.85, violet}, {1, pink}});
  paint_with(cr, night);
  stars(cr, 0, 0, 640, 300, 140, 21);
  // Three beams rise from below the bottom edge: the left one leans right, the right one leans
  // left and the middle one is nearly upright.
  searchlight(cr, 150, 470, -M_PI / 2 + 0.45, 0.05);
  searchlight(cr, 500, 470, -M_PI / 2 - 0.38, 0.05);
  searchlight(cr, 320, 480, -M_PI / 2 - 0.05, 0.04);
  // The skyline goes after the beams so the buildings cover the beams' feet.
  skyline(cr, 420, 5);
  film_strip(cr, 250, 10);
  cairo_pattern_t* gold = linear(
      0, 150, 0, 222,
      {{0, brass_ramp + 13}, {0.48, brass_ramp + 9}, {0.52, brass_ramp + 5}, {1, brass_ramp + 11}});
  big_text(cr, 0, "FILMFABRIK"_dos, 2, 320, 218, gold, wood_ramp, 3, 6);
  cairo_pattern_t* cream_fill = linear(0, 300, 0, 340, {{0, warm_white}, {1, brass_ramp + 11}});
  big_text(cr, 0, "Die Filmstudio-Simulation"_dos, 1, 320, 340, cream_fill, red_ramp, 2, 3);
  // The stage floor in front of the town.
  cairo_pattern_t* floor = linear(0, 420, 0, 480, {{0, red_ramp + 3}, {1, red_ramp}});
  // The floor covers 420 to 480, hiding the parts of the skyline drawn below its base.
  fill_rect_with(cr, 0, 420, 640, 60, floor);
  box(cr, 0, 420, 639, 421, brass_ramp + 9);
  // From here on, text goes through select_font and the draw_text calls rather than the cairo
  // context.
  art_to_interface(cr);
  select_font(1);
  draw_text_centred_shadow("Ein Spiel von Korvan Software, 1995"_dos, 458, 9, brass_ramp + 11, 320);
  return save_picture(dir, "KORVANPC.PCX", 640, 480);
}

// The studio ident: a golden emblem on a sunburst.
int write_studio_ident(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  cairo_pattern_t* deep =
      radial(320, 210, 20, 320, 210, 420, {{0, sky_ramp + 6}, {0.5, sky_ramp + 2}, {1, sky_ramp}});
  paint_with(cr, deep);
  // Even i from 0 to 34 gives 18 wedges of π/18 each, separated by gaps of the same size. At 800
  // long they reach past every corner; the farthest corner, (0, 480), is about 419 from the
  // centre.
  for (int i = 0; i < 36; i += 2) {
    const double a1 = i * M_PI / 18, a2 = (i + 1) * M_PI / 18;
    polygon(cr, {{320, 210},
                 {320 + 800 * std::cos(a1), 210 + 800 * std::sin(a1)},
                 {320 + 800 * std::cos(a2), 210 + 800 * std::sin(a2)}});
    set_entry(cr, sky_ramp + 8, 0.12);
    cairo_fill(cr);
  }
  // The emblem: a gold ring around a camera on a starry disc.
  cairo_arc(cr, 326, 216, 112, 0, 2 * M_PI);
  // This disc is offset by 6 and half transparent, and it is drawn first, so the ring leaves it
  // showing as a drop shadow.
  set_entry(cr, 0, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, 320, 210, 112, 0, 2 * M_PI);
  cairo_pattern_t* ring = linear(
      220, 100, 420, 320, {{0, brass_ramp + 13}, {0.5, brass_ramp + 7}, {1, brass_ramp + 3}});
  fill_outlined(cr, ring, 0, wood_ramp, 2);
  cairo_arc(cr, 320, 210, 96, 0, 2 * M_PI);
  cairo_pattern_t* disc =
      radial(300, 190, 10, 320, 210, 96, {{0, sky_ramp + 5}, {1, sky_ramp + 1}});
  fill_outlined(cr, disc, 0, brass_ramp + 2, 2);
  cairo_save(cr);
  // The clip radius of 95 is one less than the disc's, so the stars stay inside its outline. The
  // restore removes the clip again.
  cairo_arc(cr, 320, 210, 95, 0, 2 * M_PI);
  cairo_clip(cr);
  stars(cr, 225, 115, 190, 190, 50, 9);
  cairo_restore(cr);
  // A film camera: two reels, body, lens.
  const auto brass = [] { return ramp_gradient(270, 200, 360, 260, brass_ramp, 12, 4); };
  for (const double rx : {292.0, 336.0}) {
    cairo_arc(cr, rx, 178, 21, 0, 2 * M_PI);
    fill_outlined(cr, brass(), 0, wood_ramp, 2);
    for (int k = 0; k < 3; ++k) {
      const double a = k * 2 * M_PI / 3 + 0.3;
      cairo_arc(cr, rx + 10 * std::cos(a), 178 + 10 * std::sin(a), 5, 0, 2 * M_PI);
      set_entry(cr, sky_ramp + 2);
      cairo_fill(cr);
    }
  }
  rounded_rect(cr, 268, 198, 96, 48, 5);
  fill_outlined(cr, brass(), 0, wood_ramp, 2);
  // The lens starts at x=364, the right edge of the 96-wide body that begins at 268.
  polygon(cr, {{364, 210}, {392, 198}, {392, 246}, {364, 234}});
  fill_outlined(cr, brass(), 0, wood_ramp, 2);
  // The tripod.
  set_entry(cr, wood_ramp + 1);
  cairo_set_line_width(cr, 3);
  // The legs start at y=246, the underside of the body, and all three are stroked in the single
  // call after the loop.
  for (const double foot : {288.0, 316.0, 344.0}) {
    cairo_move_to(cr, 316, 246);
    cairo_line_to(cr, foot, 290);
  }
  cairo_stroke(cr);
  // The ribbon across the ring.
  polygon(cr, {{150, 292}, {490, 292}, {510, 312}, {490, 332}, {150, 332}, {130, 312}});
  cairo_pattern_t* ribbon = linear(0, 292, 0, 332, {{0, red_ramp + 9}, {1, red_ramp + 4}});
  fill_outlined(cr, ribbon, 0, red_ramp, 2);
  set_entry(cr, brass_ramp + 10);
  cairo_set_line_width(cr, 1);
  // Half-unit coordinates put the 1-wide stroke on pixel centres, so it covers whole pixels.
  cairo_rectangle(cr, 150.5, 296.5, 339, 31);
  cairo_stroke(cr);
  cairo_pattern_t* gold = linear(0, 300, 0, 328, {{0, brass_ramp + 13}, {1, brass_ramp + 8}});
  big_text(cr, 0, "KORVAN"_dos, 1, 320, 326, gold, red_ramp, 1, 2);
  cairo_pattern_t* cream_fill = linear(0, 360, 0, 396, {{0, warm_white}, {1, brass_ramp + 10}});
  big_text(cr, 0, "S T U D I O S"_dos, 1, 320, 392, cream_fill, wood_ramp, 2, 3);
  art_to_interface(cr);
  select_font(0);
  draw_text_centred_shadow("präsentiert"_dos, 450, 9, cream, 320);
  return save_picture(dir, "VIDEO.PCX", 640, 480);
}

// The publisher's ident: chrome lettering over a glowing grid.
int write_publisher_ident(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  cairo_pattern_t* dusk = linear(0, 0, 0, 300, {{0, 9}, {0.6, violet_dark}, {1, violet}});
  paint_with(cr, dusk);
  stars(cr, 0, 0, 640, 200, 80, 33);
  // The sun on the horizon, banded.
  cairo_save(cr);
  // Clipping to above the horizon at 300 leaves only the upper half of the sun, which is centred
  // on the horizon.
  cairo_rectangle(cr, 0, 0, 640, 300);
  cairo_clip(cr);
  cairo_arc(cr, 320, 300, 110, 0, 2 * M_PI);
  cairo_pattern_t* sun = linear(0, 190, 0, 300, {{0, pale_yellow}, {0.5, orange}, {1, pink}});
  cairo_set_source(cr, sun);
  // The preserved arc is then added to the clip, so the bands below are cut to the sun's shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sun);
  cairo_clip(cr);
  for (int b = 0; b < 6; ++b) {
    set_entry(cr, violet_dark);
    // Bands sit at y 250, 259 … 295 and grow from 2 to 7 high towards the horizon. The last one is
    // clipped at 300.
    cairo_rectangle(cr, 200, 250 + b * 9, 240, 2 + b);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The grid floor.
  box(cr, 0, 300, 639, 479, 9);
  set_entry(cr, teal_light);
  cairo_set_line_width(cr, 1.2);
  // Each gap is 1.25 times the last (302, 306, 311, 317.25 …), which gives 12 lines that spread
  // out towards the viewer.
  for (double y = 302, step = 4; y < 480; y += step, step *= 1.25) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 640, y);
  }
  for (int i = -20; i <= 20; ++i) {
    // Each line runs from 320+20i at the horizon to 320+120i at the bottom. Extended upwards,
    // every one of them meets at (320, 264), so the grid has a single vanishing point.
    cairo_move_to(cr, 320 + i * 20, 300);
    cairo_line_to(cr, 320 + i * 120, 480);
  }
  cairo_stroke(cr);
  box(cr, 0, 299, 639, 300, pink);
  cairo_pattern_t* chrome = linear(0, 112, 0, 182,
                                   {{0, warm_white},
                                    {0.45, steel_ramp + 8},
                                    {0.5, steel_ramp + 2},
                                    {0.55, sky_ramp + 6},
                                    {1, steel_ramp + 10}});
  big_text(cr, 0, "KORVAN"_dos, 2, 320, 178, chrome, 9, 3, 6);
  // The band is clear at both ends and 0.85 opaque from 366 to 444, dimming the grid behind the
  // lower lettering.
  cairo_pattern_t* shade =
      linear(0, 340, 0, 470, {{0, 9, 0}, {0.2, 9, 0.85}, {0.8, 9, 0.85}, {1, 9, 0}});
  fill_rect_with(cr, 0, 340, 640, 130, shade);
  cairo_pattern_t* teal_fill = linear(0, 370, 0, 400, {{0, warm_white}, {1, teal_light}});
  big_text(cr, 0, "S O F T W A R E"_dos, 1, 320, 396, teal_fill, teal, 1, 0);
  art_to_interface(cr);
  select_font(1);
  draw_text_centred_shadow("Spiele für den PC"_dos, 440, 9, cream, 320);
  return save_picture(dir, "LOGO.PCX", 640, 480);
}

} // namespace

int write_intro_pictures(const std::string& dir) {
  // The && chain stops at the first picture that returns zero, so later pictures are not written.
  // The result is 1 only if all three succeed.
  return write_publisher_ident(dir) && write_studio_ident(dir) && write_title(dir);
}
