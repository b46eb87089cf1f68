// The film posters: two for each rental catalogue, shared by its films, and
// ABC.PCX for the current releases. The hall view draws a poster opaque on
// the cinema screen (320 x 200) and fades in palette entries 128..255 only,
// so every poster has its own colours there and uses no other entry.
//
// Each poster is a scene composed over the scene kit (sky, terrain layers,
// silhouettes, props, figures) with the genre's lettering in the game's
// fonts, so that the genres tell themselves apart at a glance.
#include <cmath>
#include <cstdio>

#include "gfx/gfx.h"
#include "scene_kit.h"

namespace {

constexpr int poster_width = 320, poster_height = 200;
constexpr int first_entry = 128, entry_count = 128;

// ======================================================================
// The posters, genre by genre.
// ======================================================================

// Adventure B: a rope bridge over a misty gorge, ruins on the far cliff,
// the sun going down behind.
void adventure_b(cairo_t* cr) {
  backdrop(cr, 0, 150, {{0, 0x5a2a50}, {0.45, 0xd06040}, {0.8, 0xf8b050}, {1, 0xffe8a0}});
  disc(cr, 160, 112, 34, rad(150, 100, 40, {{0, 0xfffbe0}, {1, 0xffd070}}));
  glow(cr, 160, 112, 110, 0xffe0a0, 0.5);
  // Far cliffs, the gorge between them filled with mist.
  ridge(cr, 140, 14, 30, 21, 0x9a5a6a, 0x6a3a50, 0x4a2238);
  band(cr, 120, 200, 0xf0c0a0, 0.7);
  // Left and right cliff walls.
  polygon(cr, {{-4, 200}, {-4, 92}, {30, 86}, {62, 94}, {78, 110}, {70, 150}, {84, 200}});
  inked(cr, lit(-4, 86, 90, 114, 0x8a5a40, 0x2a1410));
  polygon(cr, {{324, 200}, {324, 80}, {290, 76}, {252, 88}, {240, 104}, {250, 150}, {234, 200}});
  inked(cr, lit(234, 76, 90, 124, 0x7a4a38, 0x24100c));
  for (int i = 0; i < 7; ++i) {
    line(cr, 10 + i * 9, 92, 12 + i * 9 + 4 * std::sin(i * 2.0), 120 + 20 * noise(i, 0, 5),
         0x3a6a2a, 2);
    line(cr, 256 + i * 9, 84, 256 + i * 9 + 3 * std::sin(i * 1.7), 110 + 26 * noise(i, 1, 5),
         0x3a6a2a, 2);
  }
  // Ruins on the right cliff: broken columns and a lintel.
  for (int c = 0; c < 3; ++c) {
    const double cx = 266 + c * 18, top = 40 + (c == 1 ? 0 : 8 + c * 6);
    cairo_rectangle(cr, cx, top, 10, 80 - top);
    inked(cr, lin(cx, 0, cx + 10, 0, {{0, 0xe8c8a0}, {1, 0x8a6a50}}));
  }
  cairo_rectangle(cr, 260, 36, 44, 8);
  inked_flat(cr, 0xd8b890);
  // The rope bridge, sagging, with planks.
  const auto sag = [](double t) { return 96 + 22 * std::sin(t * M_PI); };
  for (const double off : {0.0, -14.0}) {
    cairo_move_to(cr, 70, 92 + off);
    for (int i = 0; i <= 20; ++i)
      cairo_line_to(cr, 70 + i * 9, sag(i / 20.0) + off);
    stroked(cr, 0x3a2414, 1.5);
  }
  for (int i = 0; i <= 30; ++i) {
    const double t = i / 30.0, x = 70 + t * 180, y = sag(t);
    line(cr, x, y, x, y - 14, 0x3a2414, 0.8);
    cairo_rectangle(cr, x - 2.5, y - 1, 5, 3);
    inked_flat(cr, 0xa07040, ink, 0.8);
  }
  // The explorer halfway across.
  Pose p = standing;
  p.knee_l = {-0.1, -0.25};
  p.foot_l = {-0.17, 0};
  p.knee_r = {0.08, -0.22};
  p.foot_r = {0.1, 0};
  p.elbow_l = {-0.18, -0.72};
  p.hand_l = {-0.22, -0.86};
  figure(cr, p, 145, sag(75 / 180.0) - 1, 34, 0x6a4a3a, 0x1a1010, {explorer, false, false, false});
  // Birds in the evening sky.
  for (int i = 0; i < 5; ++i) {
    const double bx = 190 + i * 14 + 10 * noise(i, 2, 5), by = 60 + 18 * noise(i, 3, 5);
    cairo_move_to(cr, bx - 4, by - 2);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, bx + 4, by - 2);
    stroked(cr, 0x3a1a2a, 1.2);
  }
  title(cr, "EXPEDITION"_dos, 160, 34, 0, 1, 0xfff6c0, 0xe0a030, wood_ramp, 3);
}

// Comedy A: a cream pie flying into a surprised face, on a sunburst.
void comedy_a(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0xfff060}, {1, 0xffa030}});
  sunburst(cr, 230, 90, 24, 0xff5a8a, 0.35);
  // The face: round, big eyes, an "O" of a mouth.
  const double fx = 232, fy = 96;
  circle(cr, fx - 4, fy + 62, 40);
  inked(cr, lit(fx - 44, fy + 22, 80, 60, 0x50a0e0, 0x1a4a8a));
  circle(cr, fx, fy, 50);
  inked(cr, rad(fx - 18, fy - 20, 70, {{0, 0xffe6cc}, {1, 0xe09068}}), ink, 2);
  for (const double ex : {-18.0, 16.0}) {
    ellipse(cr, fx + ex, fy - 12, 11, 14);
    inked_flat(cr, 0xffffff, ink, 1.5);
    spot(cr, fx + ex - 5, fy - 11, 4.5, 0x141014);
    line(cr, fx + ex - 10, fy - 32, fx + ex + 8, fy - 36 - (ex < 0 ? 4 : 0), 0x4a2a1a, 3);
  }
  ellipse(cr, fx + 2, fy + 24, 10, 13);
  inked_flat(cr, 0x6a1018, ink, 1.5);
  circle(cr, fx - 2, fy + 4, 6);
  inked_flat(cr, 0xf07860, ink, 1.2);
  // Hair tufts.
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + (i - 2) * 0.35;
    cairo_move_to(cr, fx + std::cos(a) * 44, fy + std::sin(a) * 44);
    cairo_line_to(cr, fx + std::cos(a - 0.15) * 64, fy + std::sin(a - 0.15) * 64);
    cairo_line_to(cr, fx + std::cos(a + 0.12) * 46, fy + std::sin(a + 0.12) * 46);
    inked_flat(cr, 0xc05020, ink, 1.2);
  }
  // The pie, flying in from the left with speed lines.
  for (int i = 0; i < 4; ++i)
    line(cr, 14, 70 + i * 10, 80, 72 + i * 8, 0xffffff, 2.5, 0.8);
  turn(cr, 132, 90, -0.35);
  ellipse(cr, 0, 8, 42, 12);
  inked(cr, lin(0, 0, 0, 20, {{0, 0xe0a860}, {1, 0x8a5420}}));
  ellipse(cr, 0, 0, 42, 12);
  inked(cr, lin(-40, -10, 30, 10, {{0, 0xffffff}, {1, 0xf0e0d0}}));
  for (int i = 0; i < 5; ++i) {
    circle(cr, -28 + i * 14, -6 - 4 * std::sin(i * 1.3), 7);
    inked_flat(cr, 0xfffaf4, 0xb8a090, 1);
  }
  circle(cr, 0, -12, 5);
  inked_flat(cr, 0xe02030, ink, 1);
  cairo_restore(cr);
  // Flying cream blobs.
  for (int i = 0; i < 7; ++i) {
    circle(cr, 170 + 60 * noise(i, 0, 8), 30 + 120 * noise(i, 1, 8), 2 + 3 * noise(i, 2, 8));
    inked_flat(cr, 0xffffff, 0xb8a090, 1);
  }
  title(cr, "ZUM BRÜLLEN!"_dos, 160, 178, 0, 1, 0xff4060, 0xa01030, wood_ramp, 3);
}

// Comedy B: a man in a bowler hat slipping on a banana skin, hat flying.
void comedy_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x58d8e0}, {1, 0x2a90c0}});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      spot(cr, 12 + x * 28 + (y % 2) * 14, 10 + y * 22, 5, 0xffffff, 0.22);
    }
  // A stage floor of boards.
  cairo_rectangle(cr, -4, 160, 328, 44);
  inked(cr, lin(0, 160, 0, 200, {{0, 0xf0b070}, {1, 0x9a5a2a}}), ink, 1.5);
  for (int i = 0; i < 9; ++i)
    line(cr, i * 40 + 12, 161, i * 52 - 50, 200, 0x7a4a20, 1);
  // The man: one foot on the skin, the other kicked up, tipping backwards.
  const Pose slip = {{-0.36, -0.7},  {-0.28, -0.62}, {0.02, -0.38}, {-0.5, -0.8},
                     {-0.56, -0.98}, {-0.3, -0.84},  {-0.2, -1.0},  {0.24, -0.58},
                     {0.46, -0.74},  {0.22, -0.2},   {0.4, -0.02}};
  const double mx = 140, my = 174, mh = 120;
  figure(cr, slip, mx, my, mh, 0x6a6a90, 0x1a1a30, {bare, false, false, false, 1.2, 1.6});
  const double hx = mx - 0.36 * mh, hy = my - 0.7 * mh;
  face(cr, hx, hy, 0.07 * mh * 1.6, no_hair, 0, true);
  // The hat in the air.
  turn(cr, hx - 16, hy - 36, -0.5);
  ellipse(cr, 0, 4, 14, 3.5);
  inked_flat(cr, 0x2a2a3a);
  cairo_arc(cr, 0, 3, 9, M_PI, tau);
  inked(cr, lit(-9, -6, 18, 10, 0x6a6a80, 0x1a1a2a));
  cairo_restore(cr);
  // The banana skin under the shoe.
  cairo_save(cr);
  cairo_translate(cr, mx + 0.44 * mh, my - 1);
  for (int i = 0; i < 4; ++i) {
    const double a = -M_PI / 2 + (i - 1.5) * 0.8;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, std::cos(a) * 6, std::sin(a) * 4, std::cos(a) * 18, std::sin(a) * 8 + 2,
                   std::cos(a) * 20, std::sin(a) * 6 + 6);
    cairo_curve_to(cr, std::cos(a) * 12, std::sin(a) * 4 + 5, std::cos(a) * 4, 4, 0, 2);
    inked(cr, lin(-16, -8, 16, 8, {{0, 0xfff070}, {1, 0xd0a020}}), ink, 1.2);
  }
  cairo_restore(cr);
  // Stars of the fall round the head, and motion marks.
  for (int i = 0; i < 4; ++i) {
    star_path(cr, hx - 30 + i * 16, hy - 14 - 8 * std::sin(i * 1.2), 6, 2.5, 5, -M_PI / 2);
    inked_flat(cr, 0xfff060, ink, 1);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, mx + 0.5 * mh, my - 0.8 * mh, 14 + i * 6, -1.2, 0.2);
    stroked(cr, 0xffffff, 2, 0.9);
  }
  band(cr, 176, 200, 0x3a1a0a, 0.8);
  title(cr, "AUSGERUTSCHT!"_dos, 160, 36, 0, 1, 0xffffff, 0xffe040, red_ramp, 3);
}

// Action B: a hero running at the viewer, a helicopter and a blast behind.
void action_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0xff9a30}, {0.5, 0xd03a20}, {1, 0x401010}});
  explosion(cr, 90, 120, 70, 17);
  explosion(cr, 250, 140, 46, 29);
  // The helicopter, a dark silhouette.
  turn(cr, 236, 46, 0.12);
  ellipse(cr, 0, 0, 26, 12);
  cairo_move_to(cr, 18, -4);
  cairo_line_to(cr, 62, -6);
  cairo_line_to(cr, 66, -16);
  cairo_line_to(cr, 70, -16);
  cairo_line_to(cr, 68, 2);
  cairo_line_to(cr, 18, 6);
  cairo_close_path(cr);
  inked_flat(cr, 0x2a1a1a, 0x100808, 1);
  line(cr, -44, -16, 44, -18, 0x2a1a1a, 2);
  line(cr, 0, -12, 0, -17, 0x2a1a1a, 2);
  line(cr, -12, 14, 14, 14, 0x2a1a1a, 2);
  ellipse(cr, -12, -2, 9, 6);
  flat(cr, 0xffd080, 0.7);
  cairo_restore(cr);
  // The ground.
  ridge(cr, 176, 3, 40, 8, 0x4a2a20, 0x140808);
  // The hero, running, seen large.
  const Pose run = {{0.02, -0.9},   {0, -0.79},   {-0.02, -0.48}, {-0.18, -0.66},
                    {-0.16, -0.52}, {0.16, -0.7}, {0.22, -0.84},  {-0.14, -0.28},
                    {-0.12, -0.02}, {0.12, -0.3}, {0.18, -0.06}};
  backlit_figure(cr, run, 160, 196, 150, 0xffe080, 0x3a2a30, {bare, true, false, false, 1.25});
  title(cr, "EXPLOSIV"_dos, 160, 36, 0, 1, 0xffffff, 0xffd040, red_ramp, 3);
}

// Science fiction A: a ringed planet and a rocket among the stars.
void science_fiction_a(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x04040e}, {1, 0x14103a}});
  glow(cr, 70, 150, 120, 0x8a3aa0, 0.35);
  glow(cr, 260, 40, 90, 0x2a6ab0, 0.3);
  stars(cr, 0, 0, 320, 200, 160, 41);
  // The planet, its ring passing in front and behind.
  const double px = 228, py = 108, pr = 58;
  turn(cr, px, py, -0.35);
  cairo_scale(cr, 1, 0.28);
  cairo_arc(cr, 0, 0, pr * 1.75, M_PI, tau);
  cairo_arc_negative(cr, 0, 0, pr * 1.35, tau, M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
  fill_with(cr, lin(px - 100, 0, px + 100, 0, {{0, 0xc0a070}, {1, 0x7a5a3a}}));
  circle(cr, px, py, pr);
  inked(cr,
        rad(px - 24, py - 26, pr * 1.7,
            {{0, 0xffd8a0}, {0.45, 0xd08040}, {0.8, 0x6a2a20}, {1, 0x200810}}),
        ink, 1.5);
  cairo_save(cr);
  circle(cr, px, py, pr);
  cairo_clip(cr);
  for (int b = 0; b < 5; ++b) {
    turn(cr, px, py, -0.35);
    cairo_rectangle(cr, -pr, -40 + b * 17, 2 * pr, 5);
    cairo_restore(cr);
    flat(cr, 0x6a2a10, 0.3);
  }
  cairo_restore(cr);
  turn(cr, px, py, -0.35);
  cairo_scale(cr, 1, 0.28);
  cairo_arc(cr, 0, 0, pr * 1.75, 0, M_PI);
  cairo_arc_negative(cr, 0, 0, pr * 1.35, M_PI, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  fill_with(cr, lin(px - 100, 0, px + 100, 0, {{0, 0xf0d8a8}, {1, 0x9a7a50}}));
  // A small moon, and the rocket.
  circle(cr, 100, 60, 12);
  inked(cr, rad(96, 56, 16, {{0, 0xe0e8f0}, {1, 0x5a6a80}}), ink, 1.2);
  rocket(cr, 96, 116, 110, -0.55);
  title(cr, "GALAXIS"_dos, 160, 186, 0, 1, 0xffffff, 0x60c0ff, sky_ramp, 3);
}

// Love B: a couple on a park bench under blossoms, the moon behind.
void love_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x101838}, {0.6, 0x3a2a6a}, {1, 0x6a3a7a}});
  stars(cr, 0, 0, 320, 120, 50, 83);
  glow(cr, 228, 66, 70, 0xfff0d0, 0.5);
  circle(cr, 228, 66, 30);
  inked(cr, rad(220, 58, 40, {{0, 0xfffef0}, {1, 0xe8d8b0}}), 0x8a7a90, 1);
  // Blossom tree on the left, petals drifting.
  use(cr, 0x2a1420);
  dead_branch(cr, 60, 200, -M_PI / 2 + 0.2, 60, 12, 3, 4);
  for (int i = 0; i < 26; ++i) {
    const double a = noise(i, 0, 85) * tau, d = 52 * std::sqrt(noise(i, 1, 85));
    circle(cr, 76 + std::cos(a) * d * 1.4, 70 + std::sin(a) * d * 0.8, 12 + 8 * noise(i, 2, 85));
  }
  inked_merged(cr, lit(0, 20, 160, 100, 0xffd0e8, 0xc05a90), 0x4a1a3a, 1.2);
  for (int i = 0; i < 30; ++i) {
    ellipse(cr, 10 + 300 * noise(i, 3, 85), 20 + 170 * noise(i, 4, 85), 2, 1.2);
    flat(cr, 0xffc8e0, 0.9);
  }
  // Lawn and path.
  ridge(cr, 170, 4, 60, 86, 0x3a6a4a, 0x142a20);
  // The lamp.
  glow(cr, 284, 92, 44, 0xffe0a0, 0.55);
  line(cr, 284, 96, 284, 190, 0x1a1420, 3);
  polygon(cr, {{276, 96}, {292, 96}, {288, 86}, {280, 86}});
  inked_flat(cr, 0xfff0c0, 0x1a1420, 1.2);
  // The bench and the couple sitting close, her head on his shoulder.
  cairo_rectangle(cr, 120, 152, 110, 6);
  inked_flat(cr, 0x6a3a2a);
  cairo_rectangle(cr, 120, 136, 110, 5);
  inked_flat(cr, 0x6a3a2a);
  for (const double lx : {126.0, 222.0})
    line(cr, lx, 156, lx, 176, 0x2a1a1a, 3);
  const Pose sitting = {{0.02, -0.9}, {0, -0.79},    {0, -0.47},   {-0.08, -0.62},
                        {0.12, -0.5}, {0.08, -0.62}, {0.18, -0.5}, {0.2, -0.45},
                        {0.2, -0.12}, {0.24, -0.45}, {0.24, -0.1}};
  Pose lean = sitting;
  lean.head = {0.1, -0.84};
  lean.neck = {0.06, -0.76};
  backlit_figure(cr, sitting, 160, 180, 66, 0xffd8a0, 0x2a1a40, {}, true);
  backlit_figure(cr, lean, 188, 180, 60, 0xffd8a0, 0x3a1a40, {ponytail, false, true, false}, true);
  heart_path(cr, 174, 86, 12);
  inked(cr, lit(160, 74, 28, 24, 0xff8ab0, 0xc01a50), 0x4a0a20, 1.2);
  title(cr, "HERZKLOPFEN"_dos, 160, 36, 0, 1, 0xffe0f0, 0xff70a8, violet_dark, 3);
}

// Ambitious A: a single pale mask among the shapes of an abstract painting.
void ambitious_a(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x14384a}, {1, 0x081820}});
  disc(cr, 214, 80, 66, lit(148, 14, 132, 132, 0xf0b040, 0xb06a20));
  polygon(cr, {{-4, 150}, {200, -4}, {236, -4}, {-4, 184}});
  flat(cr, 0xc02a2a);
  polygon(cr, {{324, 204}, {250, 204}, {324, 110}});
  flat(cr, 0x101014);
  cairo_rectangle(cr, 30, 20, 44, 44);
  flat(cr, 0xe8e0d0, 0.9);
  for (int i = 0; i < 6; ++i)
    line(cr, 250 + i * 10, 150, 250 + i * 10 + 40, 190, 0xe8e0d0, 1.5, 0.7);
  cairo_move_to(cr, 20, 170);
  cairo_curve_to(cr, 80, 120, 140, 200, 220, 150);
  stroked(cr, 0xe8e0d0, 2);
  mask(cr, 168, 94, 56, -0.18, false, 0xfaf6ec, 0x6a7080);
  // One tear.
  cairo_move_to(cr, 178, 100);
  cairo_curve_to(cr, 174, 108, 176, 114, 180, 114);
  cairo_curve_to(cr, 184, 114, 184, 108, 178, 100);
  inked_flat(cr, 0x80d0ff, ink, 1);
  title(cr, "DER AUGENBLICK"_dos, 160, 188, 1, 1, 0xffffff, 0xd8d0c0, 9, 2);
}

// Ambitious B: the two masks of the theatre in a single spotlight.
void ambitious_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x0c0608}, {1, 0x24101a}});
  polygon(cr, {{150, -4}, {190, -4}, {290, 200}, {60, 200}});
  fill_with(cr, lin(0, 0, 0, 200, {{0, 0xfff4d0, 0.45}, {1, 0xfff4d0, 0.1}}));
  ellipse(cr, 176, 180, 112, 14);
  fill_with(cr, rad(176, 180, 112, {{0, 0xfff0c0, 0.6}, {1, 0xfff0c0, 0}}));
  curtain(cr, -4, 0, 40, 200, 20);
  curtain(cr, 284, 0, 40, 200, 20);
  // A ribbon tying them.
  cairo_move_to(cr, 110, 150);
  cairo_curve_to(cr, 150, 120, 200, 170, 240, 136);
  stroked(cr, 0xc8a040, 4);
  mask(cr, 210, 96, 44, 0.22, false, 0xd8e0f0, 0x3a4a70);
  mask(cr, 140, 92, 48, -0.2, true, 0xfff6d8, 0xb08040);
  title(cr, "ZWEI GESICHTER"_dos, 160, 34, 1, 1, 0xfff0b0, 0xd0a040, wood_ramp, 2);
}

// Crime B: a car coming down a wet road at night, a man watching.
void crime_b(cairo_t* cr) {
  backdrop(cr, 0, 110, {{0, 0x0a0612}, {1, 0x3a1a2a}});
  for (int i = 0; i < 18; ++i) {
    const double w = 10 + 14 * noise(i, 0, 95), h = 20 + 34 * noise(i, 1, 95);
    cairo_rectangle(cr, i * 19 - 6, 110 - h, w, h);
    flat(cr, 0x16101e);
    if (noise(i, 2, 95) < 0.5) {
      cairo_rectangle(cr, i * 19 - 4, 112 - h, 2, 2);
      flat(cr, 0xff6040);
    }
  }
  // The road running away to the horizon, wet and shining.
  cairo_rectangle(cr, 0, 110, 320, 90);
  fill_with(cr, lin(0, 110, 0, 200, {{0, 0x1a1420}, {1, 0x08060c}}));
  polygon(cr, {{150, 110}, {170, 110}, {300, 200}, {20, 200}});
  fill_with(cr, lin(0, 110, 0, 200, {{0, 0x2a2230}, {1, 0x14101a}}));
  for (int i = 0; i < 5; ++i) {
    const double y0 = 112 + i * i * 4.0, y1 = y0 + 2 + i * 2;
    polygon(cr,
            {{159, y0}, {161, y0}, {161 + (y1 - 110) * 0.05, y1}, {159 - (y1 - 110) * 0.05, y1}});
    flat(cr, 0xe0e0c0, 0.8);
  }
  // The car: a dark front, its two headlights blazing, their mirror image.
  const double cx = 160, cy = 132;
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, cx + side * 14, cy + 30, 5, 22);
    fill_with(cr, lin(0, cy + 8, 0, cy + 52, {{0, 0xfff4c0, 0.5}, {1, 0xfff4c0, 0}}));
  }
  rounded_rect(cr, cx - 30, cy - 22, 60, 14, 5);
  inked(cr, lin(0, cy - 22, 0, cy - 8, {{0, 0x3a4a60}, {1, 0x10141c}}));
  rounded_rect(cr, cx - 36, cy - 10, 72, 20, 4);
  inked(cr, lit(cx - 36, cy - 10, 72, 20, 0x3a3440, 0x0a080e));
  for (const double side : {-1.0, 1.0}) {
    glow(cr, cx + side * 22, cy - 1, 34, 0xfff8d0, 0.7);
    spot(cr, cx + side * 22, cy - 1, 6, 0xffffff);
  }
  // The detective from behind, at the roadside.
  backlit_figure(cr, standing, 56, 206, 150, 0x8a8aa0, 0x1a1620, {fedora, true, false, false, 1.2});
  rain(cr, 60, 96, 0x8a90b0);
  title(cr, "SPURLOS"_dos, 228, 40, 0, 1, 0xff5040, 0xa01018, 9, 3);
}

// Fantasy B: a wizard raising a glowing staff in an enchanted forest.
void fantasy_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x06202a}, {0.6, 0x145a5a}, {1, 0x2a8a6a}});
  // A floating castle far away.
  glow(cr, 250, 70, 60, 0xc0fff0, 0.35);
  polygon(cr, {{218, 64}, {282, 64}, {272, 78}, {262, 84}, {254, 104}, {246, 88}, {232, 80}});
  inked(cr, lit(218, 64, 64, 40, 0x8aa898, 0x1a3a3a), 0x0a2020, 1);
  castle(cr, 250, 66, 44, 0xc0e0e0, 0x4a7a8a, 0x7ac0d0, 0x2a5a6a);
  // Dark trunks, nearer ones larger.
  for (int i = 0; i < 9; ++i) {
    const double tx = 10 + i * 38 + 10 * noise(i, 0, 111), w = 8 + 10 * noise(i, 1, 111);
    cairo_rectangle(cr, tx, -4, w, 210);
    fill_with(cr, lin(tx, 0, tx + w, 0, {{0, 0x1a4a40}, {1, 0x061a18}}));
  }
  ridge(cr, 164, 6, 30, 112, 0x2a6a4a, 0x0a2a20);
  // Glowing mushrooms and fireflies.
  for (int i = 0; i < 6; ++i) {
    const double mx = 20 + i * 56 + 10 * noise(i, 2, 111), my = 176 + 14 * noise(i, 3, 111);
    const double r = 5 + 4 * noise(i, 4, 111);
    line(cr, mx, my, mx, my - r, 0xe0f0e0, 2.5);
    cairo_arc(cr, mx, my - r, r, M_PI, tau);
    cairo_close_path(cr);
    inked(cr, lit(mx - r, my - 2 * r, 2 * r, r, 0xff90e0, 0x9a2aa0), ink, 1);
    glow(cr, mx, my - r, 3 * r, 0xff90e0, 0.3);
  }
  for (int i = 0; i < 24; ++i) {
    const double fx = 320 * noise(i, 5, 111), fy = 40 + 140 * noise(i, 6, 111);
    glow(cr, fx, fy, 4, 0xf0ff80, 0.8);
  }
  // The wizard with his staff, its orb alight.
  Pose p = standing;
  p.elbow_r = {0.18, -0.78};
  p.hand_r = {0.22, -0.98};
  p.hand_l = {-0.18, -0.56};
  p.elbow_l = {-0.16, -0.66};
  const double wx = 130, wy = 184, wh = 120;
  glow(cr, wx + 0.24 * wh, wy - 1.2 * wh, 60, 0xc0f0ff, 0.7);
  line(cr, wx + 0.21 * wh, wy, wx + 0.245 * wh, wy - 1.16 * wh, 0x4a2a1a, 3.5);
  figure(cr, p, wx, wy, wh, 0x6a5ac0, 0x1a1440, {pointed, false, true, true}, false);
  disc(cr, wx + 0.245 * wh, wy - 1.2 * wh, 7,
       rad(wx + 0.235 * wh, wy - 1.21 * wh, 8, {{0, 0xffffff}, {1, 0x60c0ff}}));
  // The beard.
  polygon(cr, {{wx - 6, wy - 0.88 * wh}, {wx + 7, wy - 0.88 * wh}, {wx + 1, wy - 0.7 * wh}});
  inked_flat(cr, 0xf0f0f0, ink, 1);
  for (int i = 0; i < 10; ++i) {
    const double a = i * tau / 10;
    const double sx = wx + 0.245 * wh + std::cos(a) * 22, sy = wy - 1.2 * wh + std::sin(a) * 22;
    star_path(cr, sx, sy, 3, 1, 4, 0);
    flat(cr, 0xffffff);
  }
  title(cr, "ZAUBERREICH"_dos, 160, 34, 0, 1, 0xe0fff0, 0x60e0c0, sky_ramp, 3);
}

// Thriller A: a staircase climbing into the dark under one bare bulb, and a
// huge shadow on the wall of someone coming up.
void thriller_a(cairo_t* cr) {
  turn(cr, 160, 100, -0.1);
  cairo_translate(cr, -160, -100);
  backdrop(cr, -40, 240, {{0, 0x0a0c08}, {0.5, 0x3a4020}, {1, 0x0c0e08}});
  glow(cr, 210, 40, 160, 0xf0f0a0, 0.45);
  // The steps rising to the upper right, treads catching the light.
  const double tread = 30, riser = 20;
  cairo_move_to(cr, -30, 250);
  for (int k = 0; k < 12; ++k) {
    const double sx = -30 + k * tread, sy = 230 - k * riser;
    cairo_line_to(cr, sx, sy);
    cairo_line_to(cr, sx + tread, sy);
  }
  cairo_line_to(cr, 340, 250);
  cairo_close_path(cr);
  inked(cr, lin(0, 0, 0, 240, {{0, 0x4a4a2a}, {1, 0x12120a}}), 0x060604, 1.5);
  for (int k = 0; k < 12; ++k) {
    const double sx = -30 + k * tread, sy = 230 - k * riser;
    cairo_rectangle(cr, sx, sy, tread, 3);
    flat(cr, 0xb8b078);
    cairo_rectangle(cr, sx, sy + 3, tread, riser - 3);
    fill_with(cr, lin(0, sy, 0, sy + riser, {{0, 0x3a3a20, 0.8}, {1, 0x22220f, 0.8}}));
  }
  // The banister above the steps and its posts.
  line(cr, -30, 186, 330, -54, 0x2a1a10, 4);
  for (int k = 0; k < 12; ++k) {
    const double px = -30 + k * tread + tread / 2, py = 230 - k * riser;
    line(cr, px, py, px, py - 44, 0x2a1a10, 2);
  }
  // The shadow on the wall: a figure stretched up the stairs.
  const Pose climb = {{0.05, -0.9},  {0.02, -0.79},  {-0.02, -0.48}, {-0.14, -0.64},
                      {-0.1, -0.5},  {0.14, -0.66},  {0.3, -0.8},    {0.1, -0.3},
                      {0.08, -0.06}, {-0.12, -0.26}, {-0.2, 0}};
  cairo_save(cr);
  cairo_translate(cr, 150, 140);
  cairo_matrix_t slant;
  cairo_matrix_init(&slant, 1.0, -0.25, 0.45, 1.1, 0, 0);
  cairo_transform(cr, &slant);
  draw_body(cr, person(climb, 0, 0, 150, {fedora, true, false, false, 1.2}),
            cairo_pattern_create_rgb(0.08, 0.08, 0.04), 0x141408, 0.5);
  cairo_restore(cr);
  // The bulb on its wire.
  line(cr, 212, -40, 212, 30, 0x101010, 1.2);
  disc(cr, 212, 36, 6, rad(210, 34, 7, {{0, 0xffffff}, {1, 0xfff080}}));
  glow(cr, 212, 36, 24, 0xffffd0, 0.8);
  cairo_restore(cr);
  title(cr, "IM SCHATTEN"_dos, 160, 186, 0, 1, 0xf0f0c0, 0xa0a060, 9, 3);
}

// Thriller B: a long corridor at midnight, a door at its end ajar, light
// falling out across the floor with someone's shadow in it.
void thriller_b(cairo_t* cr) {
  const double vx = 176, vy = 92; // the vanishing point
  backdrop(cr, 0, 200, {{0, 0x141a24}, {1, 0x06080c}});
  // Walls, floor and ceiling in perspective.
  polygon(cr, {{-4, -4}, {vx - 40, vy - 40}, {vx - 40, vy + 40}, {-4, 204}});
  fill_with(cr, lin(0, 0, vx, 0, {{0, 0x2a3440}, {1, 0x0e1218}}));
  polygon(cr, {{324, -4}, {vx + 40, vy - 40}, {vx + 40, vy + 40}, {324, 204}});
  fill_with(cr, lin(324, 0, vx, 0, {{0, 0x1a222c}, {1, 0x0a0e12}}));
  polygon(cr, {{-4, 204}, {vx - 40, vy + 40}, {vx + 40, vy + 40}, {324, 204}});
  fill_with(cr, lin(0, vy + 40, 0, 200, {{0, 0x141014}, {1, 0x2a2024}}));
  for (int i = 1; i < 8; ++i) {
    const double t = std::pow(i / 8.0, 1.6);
    line(cr, vx - 40 - t * (vx + 44), vy + 40 + t * 72, vx + 40 + t * (324 - vx - 40),
         vy + 40 + t * 72, 0x0a080a, 1);
  }
  // Doors along the left wall, closed.
  for (int i = 0; i < 2; ++i) {
    const double t0 = 0.25 + i * 0.35, t1 = t0 + 0.18;
    const auto wx = [&](double t) { return vx - 40 - (1 - t) * (vx - 36); };
    const auto top = [&](double t) { return vy - 40 - (1 - t) * (vy - 30) + 14 * t; };
    const auto bottom = [&](double t) { return vy + 40 + (1 - t) * (204 - vy - 40); };
    polygon(cr, {{wx(t0), top(t0)}, {wx(t1), top(t1)}, {wx(t1), bottom(t1)}, {wx(t0), bottom(t0)}});
    inked_flat(cr, 0x3a2a22, 0x0a0808, 1.2);
  }
  // The door at the end, open a crack: the light wedge across the floor.
  polygon(cr, {{vx - 14, vy + 40}, {vx + 6, vy + 40}, {240, 204}, {90, 204}});
  fill_with(cr, lin(0, vy + 40, 0, 200, {{0, 0xffe8a0, 0.85}, {1, 0xffe8a0, 0.25}}));
  cairo_rectangle(cr, vx - 22, vy - 20, 44, 60);
  flat(cr, 0x050506);
  cairo_rectangle(cr, vx - 14, vy - 18, 20, 58);
  fill_with(cr, lin(vx - 14, 0, vx + 6, 0, {{0, 0xfff4c0}, {1, 0xffc860}}));
  polygon(cr, {{vx + 6, vy - 20}, {vx + 20, vy - 24}, {vx + 20, vy + 46}, {vx + 6, vy + 40}});
  inked_flat(cr, 0x4a3428, 0x0a0808, 1);
  glow(cr, vx - 4, vy + 10, 50, 0xffe8a0, 0.35);
  // The shadow stretching out of the door towards us.
  polygon(cr, {{vx - 6, vy + 40}, {vx, vy + 40}, {176, 200}, {146, 200}});
  flat(cr, 0x100c08, 0.9);
  ellipse(cr, 160, 198, 14, 6);
  flat(cr, 0x100c08, 0.9);
  // The clock on the right wall at midnight.
  const double cx = 262, cy = 70;
  ellipse(cr, cx, cy, 16, 22);
  inked(cr, lit(cx - 16, cy - 22, 32, 44, 0xe0d8c0, 0x6a6050), 0x0a0808, 2);
  line(cr, cx, cy, cx, cy - 16, 0x0a0808, 2);
  line(cr, cx, cy, cx + 0.5, cy - 11, 0x0a0808, 3);
  for (int k = 0; k < 12; ++k) {
    const double a = k * tau / 12;
    spot(cr, cx + std::sin(a) * 12, cy - std::cos(a) * 17, 0.9, 0x0a0808);
  }
  title(cr, "HOCHSPANNUNG"_dos, 160, 36, 0, 1, 0xffffff, 0xa0b0c8, 9, 3);
}

// Family B: children flying a kite over a summer meadow, a picnic below.
void family_b(cairo_t* cr) {
  backdrop(cr, 0, 160, {{0, 0x3a8ae0}, {1, 0xa8dcff}});
  cloud(cr, 250, 70, 24);
  cloud(cr, 96, 100, 18);
  circle(cr, 34, 76, 14);
  inked(cr, rad(30, 72, 18, {{0, 0xfffbd0}, {1, 0xffc030}}), 0xc07010, 1.2);
  ridge(cr, 136, 12, 60, 131, 0x9ae070, 0x4aa040);
  ridge(cr, 162, 8, 40, 132, 0x7ad060, 0x2a8a30);
  leafy_tree(cr, 270, 160, 90, 0x8ad050, 0x2a7a30, 9);
  // The kite with its tail, the string down to the boy.
  const double kx = 150, ky = 74;
  cairo_move_to(cr, kx, ky + 22);
  cairo_curve_to(cr, kx + 10, ky + 60, kx - 20, ky + 80, kx - 40, ky + 86);
  stroked(cr, 0xffffff, 1);
  cairo_move_to(cr, kx, ky + 22);
  cairo_curve_to(cr, kx + 10, ky + 40, kx + 50, ky + 60, 110, 140);
  stroked(cr, 0x3a3a3a, 0.8);
  polygon(cr, {{kx, ky - 26}, {kx + 18, ky - 2}, {kx, ky + 22}, {kx - 18, ky - 2}});
  inked(cr, lit(kx - 18, ky - 26, 36, 48, 0xff6040, 0xc01a30));
  polygon(cr, {{kx, ky - 26}, {kx + 18, ky - 2}, {kx, ky - 2}});
  flat(cr, 0xfff040);
  polygon(cr, {{kx, ky + 22}, {kx - 18, ky - 2}, {kx, ky - 2}});
  flat(cr, 0xfff040);
  for (int i = 0; i < 4; ++i) {
    const double t = (i + 1) / 5.0;
    const double bx = kx + 10 * t - 40 * t * t, by = ky + 22 + 64 * t;
    polygon(cr, {{bx - 4, by - 2},
                 {bx, by},
                 {bx - 4, by + 2},
                 {bx + 4, by - 2},
                 {bx, by},
                 {bx + 4, by + 2}});
    flat(cr, i % 2 ? 0x4080ff : 0xff4060);
  }
  // The picnic blanket with the parents.
  polygon(cr, {{190, 170}, {262, 166}, {280, 190}, {180, 196}});
  inked(cr, lit(180, 166, 100, 30, 0xff8080, 0xc03040));
  for (int i = 0; i < 4; ++i)
    line(cr, 196 + i * 20, 169, 190 + i * 22, 195, 0xffffff, 2, 0.8);
  const Pose sitting = {{0.02, -0.9}, {0, -0.79},    {0, -0.47},   {-0.08, -0.62},
                        {0.12, -0.5}, {0.08, -0.62}, {0.18, -0.5}, {0.28, -0.45},
                        {0.34, -0.2}, {0.3, -0.4},   {0.4, -0.2}};
  figure(cr, sitting, 214, 184, 60, 0x60b0e0, 0x2a5a9a, {bare, false, false, false, 1.1, 1.3});
  face(cr, 214 + 0.02 * 60, 184 - 0.9 * 60, 0.07 * 60 * 1.3, short_hair, 0x4a2a10);
  figure(cr, sitting, 252, 182, 56, 0xffe060, 0xc08020, {bare, false, true, false, 1.1, 1.3}, true);
  face(cr, 252 - 0.02 * 56, 182 - 0.9 * 56, 0.07 * 56 * 1.3, long_hair, 0x8a3a10);
  // The boy holding the string, and his sister running.
  Pose boy = standing;
  boy.elbow_r = {0.16, -0.72};
  boy.hand_r = {0.2, -0.88};
  const Pose run = {{0.04, -0.9},   {0.02, -0.79}, {0, -0.48},    {-0.18, -0.66},
                    {-0.2, -0.52},  {0.16, -0.7},  {0.26, -0.82}, {-0.16, -0.3},
                    {-0.22, -0.06}, {0.14, -0.3},  {0.26, -0.14}};
  child(cr, boy, 100, 192, 56, 0xff8a40, 0xb04a10, short_hair, 0x3a2010, false);
  child(cr, run, 52, 190, 50, 0xb070e0, 0x5a2a9a, long_hair, 0xf0c040, true);
  title(cr, "SOMMERFERIEN"_dos, 160, 36, 0, 1, 0xffffff, 0xfff080, sky_ramp, 3);
}

// Comedy 2 A: a clown's face over the stripes of the circus tent.
void comedy2_a(cairo_t* cr) {
  for (int i = 0; i < 16; ++i) {
    const double a1 = i * tau / 16, a2 = (i + 1) * tau / 16;
    polygon(cr, {{160, -60},
                 {160 + 600 * std::sin(a1), -60 + 600 * std::cos(a1)},
                 {160 + 600 * std::sin(a2), -60 + 600 * std::cos(a2)}});
    flat(cr, i % 2 ? 0xe02838 : 0xfff4e0);
  }
  paint_with(cr, rad(160, 110, 200, {{0, 0xffffff, 0}, {1, 0x200010, 0.55}}));
  const double fx = 160, fy = 98;
  // Wig tufts and the little hat.
  for (const double side : {-1.0, 1.0})
    for (int k = 0; k < 4; ++k)
      circle(cr, fx + side * (48 + 6 * k), fy - 20 + k * 14, 16 - k);
  inked_merged(cr, lit(fx - 80, fy - 40, 160, 80, 0xffa030, 0xd04010), ink, 1.5);
  circle(cr, fx, fy, 52);
  inked(cr, rad(fx - 18, fy - 22, 80, {{0, 0xffffff}, {0.7, 0xf4eee8}, {1, 0xc8c0c8}}), ink, 2);
  polygon(cr, {{fx - 22, fy - 46}, {fx + 22, fy - 46}, {fx + 14, fy - 78}, {fx - 14, fy - 78}});
  inked(cr, lit(fx - 22, fy - 78, 44, 32, 0x4a4ad0, 0x14145a));
  cairo_rectangle(cr, fx - 30, fy - 50, 60, 6);
  inked_flat(cr, 0x2a2a8a);
  circle(cr, fx + 12, fy - 60, 5);
  inked_flat(cr, 0xfff040, ink, 1);
  // Diamond eyes, the red nose, the big painted grin.
  for (const double side : {-1.0, 1.0}) {
    polygon(cr, {{fx + side * 20, fy - 38},
                 {fx + side * 30, fy - 18},
                 {fx + side * 20, fy + 2},
                 {fx + side * 10, fy - 18}});
    flat(cr, 0x3a6ae0);
    spot(cr, fx + side * 20, fy - 18, 4, 0x141018);
    spot(cr, fx + side * 38, fy + 10, 8, 0xff7a90, 0.6);
  }
  cairo_move_to(cr, fx - 36, fy + 10);
  cairo_curve_to(cr, fx - 20, fy + 48, fx + 20, fy + 48, fx + 36, fy + 10);
  cairo_curve_to(cr, fx + 20, fy + 28, fx - 20, fy + 28, fx - 36, fy + 10);
  inked_flat(cr, 0xe01828, ink, 1.5);
  circle(cr, fx, fy - 2, 12);
  inked(cr, rad(fx - 4, fy - 6, 14, {{0, 0xff8080}, {1, 0xc00010}}), ink, 1.5);
  // The ruff.
  for (int k = 0; k < 9; ++k) {
    const double x = fx - 56 + k * 14;
    polygon(cr, {{x, fy + 52}, {x + 7, fy + 68}, {x + 14, fy + 52}, {x + 7, fy + 44}});
    inked_flat(cr, k % 2 ? 0xfff040 : 0x40c0ff, ink, 1);
  }
  band(cr, 160, 200, 0x200010, 0.75);
  title(cr, "MANEGE FREI!"_dos, 160, 192, 0, 1, 0xffffff, 0xfff060, red_ramp, 3);
}

// Comedy 2 B: a painter toppling off his ladder, paint flying everywhere.
void comedy2_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0xf0e8c8}, {1, 0xd8c8a0}});
  // The wall, half painted.
  polygon(cr, {{-4, -4}, {140, -4}, {110, 60}, {150, 120}, {90, 204}, {-4, 204}});
  fill_with(cr, lit(0, 0, 150, 200, 0x70e0c0, 0x30a090));
  for (int i = 0; i < 8; ++i)
    line(cr, 0, 10 + i * 24, 140 - i * 6, 10 + i * 24, 0x4ac0a0, 1, 0.6);
  cairo_rectangle(cr, -4, 176, 328, 28);
  inked(cr, lin(0, 176, 0, 200, {{0, 0xa0704a}, {1, 0x5a3a20}}));
  // The ladder tipping to the right.
  turn(cr, 170, 186, 0.45);
  for (const double side : {-14.0, 14.0}) {
    cairo_rectangle(cr, side - 2.5, -160, 5, 160);
    inked_flat(cr, 0xd0a060, ink, 1.2);
  }
  for (int k = 0; k < 7; ++k) {
    cairo_rectangle(cr, -14, -18 - k * 22, 28, 4);
    inked_flat(cr, 0xd0a060, ink, 1);
  }
  cairo_restore(cr);
  // The painter in the air, upside down-ish, cap flying.
  const Pose topple = {{0.36, -0.34},  {0.26, -0.4},   {-0.02, -0.56}, {0.34, -0.66},
                       {0.3, -0.86},   {0.4, -0.22},   {0.56, -0.16},  {-0.2, -0.82},
                       {-0.14, -1.04}, {-0.28, -0.58}, {-0.46, -0.64}};
  figure(cr, topple, 230, 150, 110, 0x70a0f0, 0x1a3a8a, {bare, false, false, false, 1.3, 1.5});
  face(cr, 230 + 0.36 * 110, 150 - 0.34 * 110, 0.07 * 110 * 1.5, short_hair, 0xc05a20, true);
  // The bucket flying and its paint in the air.
  turn(cr, 110, 56, 2.4);
  polygon(cr, {{-12, -14}, {12, -14}, {9, 14}, {-9, 14}});
  inked(cr, lit(-12, -14, 24, 28, 0xe0e4f0, 0x6a7080));
  cairo_restore(cr);
  const uint32_t splash[] = {0xff3060, 0xffe030, 0x3080ff, 0xff3060};
  for (int i = 0; i < 14; ++i) {
    const double a = -0.4 + i * 0.25, d = 20 + 40 * noise(i, 0, 141);
    circle(cr, 112 + std::cos(a) * d, 66 + std::sin(a) * d * 0.8, 2 + 5 * noise(i, 1, 141));
    inked_flat(cr, splash[i % 4], ink, 1);
  }
  cairo_move_to(cr, 100, 64);
  cairo_curve_to(cr, 130, 90, 170, 70, 190, 110);
  cairo_curve_to(cr, 160, 90, 130, 100, 100, 64);
  inked_flat(cr, 0xff3060, ink, 1.2);
  for (int i = 0; i < 5; ++i) {
    star_path(cr, 250 + i * 14, 56 - 6 * std::sin(i * 1.4), 6, 2.5, 5, -M_PI / 2);
    inked_flat(cr, 0xfff060, ink, 1);
  }
  title(cr, "HALS ÜBER KOPF"_dos, 160, 36, 0, 1, 0xff6090, 0xc01848, wood_ramp, 3);
}

// Drama A: rain running down a window at night, the city's lights blurred
// behind it, one person inside looking out.
void drama_a(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x0c1830}, {1, 0x2a3a5a}});
  // The blurred lights of the city beyond the glass.
  for (int i = 0; i < 40; ++i) {
    const double bx = 320 * noise(i, 0, 151), by = 60 + 110 * noise(i, 1, 151);
    const double r = 4 + 10 * noise(i, 2, 151);
    const uint32_t c = noise(i, 3, 151) < 0.5   ? 0xffc070
                       : noise(i, 3, 151) < 0.8 ? 0x80b0ff
                                                : 0xff7080;
    disc(cr, bx, by, r, rad(bx, by, r, {{0, c, 0.6}, {0.8, c, 0.35}, {1, c, 0}}));
  }
  // Drops and runs of rain on the glass.
  for (int i = 0; i < 34; ++i) {
    const double rx = 320 * noise(i, 4, 151), ry = 200 * noise(i, 5, 151),
                 l = 8 + 30 * noise(i, 6, 151);
    cairo_move_to(cr, rx, ry);
    cairo_curve_to(cr, rx + 2, ry + l * 0.3, rx - 2, ry + l * 0.6, rx + 1, ry + l);
    stroked(cr, 0xc0d8ff, 1.2, 0.5);
    disc(cr, rx + 1, ry + l, 1.8,
         rad(rx + 0.5, ry + l - 0.5, 2, {{0, 0xffffff, 0.9}, {1, 0x6a8ac0, 0.6}}));
  }
  // The window frame: a cross of bars and the sill.
  cairo_rectangle(cr, 154, -4, 12, 208);
  cairo_rectangle(cr, -4, 92, 328, 10);
  inked(cr, lin(0, 0, 320, 200, {{0, 0x3a3a48}, {1, 0x141420}}), 0x06060a, 1.5);
  cairo_rectangle(cr, -4, 176, 328, 28);
  inked(cr, lin(0, 176, 0, 200, {{0, 0x4a3a40}, {1, 0x1a1418}}), 0x06060a, 1.5);
  // The figure from behind, in the lower left, shoulders drawn up.
  Body b;
  b.push_back(
      {Part::plate, {{40, 204}, {46, 160}, {62, 148}, {92, 148}, {108, 160}, {114, 204}}, 0});
  b.push_back({Part::stroke, {{77, 146}, {77, 134}}, 12});
  b.push_back({Part::dot, {{77, 124}}, 28});
  draw_body(cr, b, lit(40, 110, 80, 94, 0x3a4060, 0x06080e), 0x000000, 1.2);
  // Light from the window along the head and shoulder.
  cairo_arc(cr, 77, 124, 13, -2.6, -1.2);
  stroked(cr, 0x8ab0e0, 1.5, 0.7);
  title(cr, "NACH DEM REGEN"_dos, 212, 140, 1, 1, 0xffffff, 0xc0d0f0, sky_ramp, 2);
}

// Drama B: a lone figure at the end of a long jetty under a grey sky,
// leaves blowing past.
void drama_b(cairo_t* cr) {
  backdrop(cr, 0, 118, {{0, 0x6a7078}, {1, 0xc8c4b8}});
  for (int i = 0; i < 5; ++i) {
    ellipse(cr, 40 + i * 70, 30 + 16 * noise(i, 0, 161), 60, 10);
    flat(cr, 0x5a6068, 0.35);
  }
  cairo_rectangle(cr, 0, 118, 320, 82);
  fill_with(cr, lin(0, 118, 0, 200, {{0, 0x9a9a94}, {1, 0x3a4048}}));
  for (int i = 0; i < 12; ++i) {
    const double y = 124 + i * i * 0.6;
    line(cr, 0, y, 320, y, 0xd0d0c8, 0.8, 0.25);
  }
  // The jetty running out to the horizon.
  polygon(cr, {{150, 118}, {168, 118}, {250, 204}, {70, 204}});
  fill_with(cr, lin(0, 118, 0, 200, {{0, 0x6a5a4a}, {1, 0x3a2a20}}));
  for (int i = 0; i < 14; ++i) {
    const double t = std::pow(i / 14.0, 1.8), y = 118 + t * 86;
    const double hw = 9 + t * 81;
    line(cr, 159 - hw, y, 159 + hw, y, 0x2a1c14, 1);
  }
  for (int i = 0; i < 5; ++i) {
    const double t = std::pow(i / 5.0, 1.8), y = 118 + t * 86, hw = 9 + t * 81;
    for (const double side : {-1.0, 1.0})
      line(cr, 159 + side * hw, y, 159 + side * hw, y + 4 + t * 16, 0x2a1c14, 1 + t * 3);
  }
  // The figure at its far end, small and alone.
  figure(cr, standing, 159, 122, 20, 0x2a2a30, 0x0a0a10, {bare, true, false, false}, false);
  // The bare tree on the shore, bending in the wind.
  use(cr, 0x2a2420);
  dead_branch(cr, 292, 204, -M_PI / 2 - 0.15, 56, 9, 5, 7);
  for (int i = 0; i < 18; ++i) {
    const double lx = 320 * noise(i, 1, 161), ly = 40 + 150 * noise(i, 2, 161);
    ellipse(cr, lx, ly, 2.5, 1.5);
    flat(cr, noise(i, 3, 161) < 0.5 ? 0xc06a2a : 0xd0a040);
  }
  title(cr, "ALLEIN"_dos, 160, 72, 0, 1, 0xffffff, 0xd8d8d0, steel_ramp, 2);
}

// Western B: the main street at noon, a gunfighter from behind facing a
// stranger far down the street.
void western_b(cairo_t* cr) {
  const double vx = 160, vy = 100;
  backdrop(cr, 0, 100, {{0, 0x3a8ad0}, {1, 0xd0e8f0}});
  disc(cr, 160, 20, 12, rad(160, 20, 12, {{0, 0xffffff}, {1, 0xfff0a0}}));
  glow(cr, 160, 20, 50, 0xffffe0, 0.5);
  cairo_rectangle(cr, 0, vy, 320, 100);
  fill_with(cr, lin(0, vy, 0, 200, {{0, 0xe8c890}, {1, 0xb08050}}));
  // False-front houses along both sides, in perspective.
  for (const double side : {-1.0, 1.0})
    for (int k = 0; k < 4; ++k) {
      const double t0 = 0.25 + k * 0.2, t1 = t0 + 0.19;
      const auto px = [&](double t) { return vx + side * (14 + t * t * 260); };
      const auto top = [&](double t) {
        return vy - 10 - t * t * (110 + 20 * noise(k, side > 0, 181));
      };
      const auto base = [&](double t) { return vy + 4 + t * t * 100; };
      polygon(cr, {{px(t0), top(t0)}, {px(t1), top(t1)}, {px(t1), base(t1)}, {px(t0), base(t0)}});
      const uint32_t wood[] = {0xb07040, 0x8a5a3a, 0xc08a50, 0x9a6a4a};
      inked(cr, lin(px(t0), 0, px(t1), 0, {{0, wood[(k + (side > 0)) % 4]}, {1, 0x4a2a18}}), ink,
            1.2);
      const double wt = (t0 + t1) / 2;
      polygon(cr, {{px(wt - 0.04), (top(wt) + base(wt)) / 2 - 4},
                   {px(wt + 0.04), (top(wt) + base(wt)) / 2 - 4},
                   {px(wt + 0.04), (top(wt) + 2 * base(wt)) / 3},
                   {px(wt - 0.04), (top(wt) + 2 * base(wt)) / 3}});
      flat(cr, 0x2a1a10);
    }
  // The stranger far away.
  figure(cr, standing, 164, 112, 18, 0x3a2a20, 0x100804, {cowboy, false, false, false});
  // Tumbleweed rolling across.
  for (int i = 0; i < 14; ++i) {
    const double a = i * 0.9;
    cairo_arc(cr, 228, 168, 7 + 4 * noise(i, 0, 182), a, a + 2.4);
    stroked(cr, 0x7a5a30, 1);
  }
  // The gunfighter from behind, large, hand ready at the hip.
  Pose p = standing;
  p.elbow_r = {0.16, -0.56};
  p.hand_r = {0.18, -0.44};
  p.foot_l = {-0.12, 0};
  p.foot_r = {0.12, 0};
  p.knee_l = {-0.08, -0.24};
  p.knee_r = {0.08, -0.24};
  figure(cr, p, 86, 214, 150, 0x7a5a40, 0x1a1008, {cowboy, true, false, false, 1.2});
  ellipse(cr, 86 + 0.18 * 150, 214 - 0.42 * 150, 4, 10);
  flat(cr, 0x2a1a10);
  title(cr, "STAUB UND EHRE"_dos, 160, 190, 0, 1, 0xfff4c0, 0xe09a40, wood_ramp, 3);
}

// Monumental B: legions marching before the arena, banners high.
void monumental_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x4a6ab0}, {0.6, 0xe0c0a0}, {1, 0xf0d8b0}});
  // The arena: tiers of arches curving away.
  for (int tier = 0; tier < 3; ++tier) {
    const double y0 = 40 + tier * 26, y1 = y0 + 26;
    cairo_rectangle(cr, 20, y0, 280, 26);
    inked(cr, lin(20, 0, 300, 0, {{0, 0xf0dcc0}, {0.5, 0xd8b890}, {1, 0x9a7a5a}}), ink, 1.2);
    for (int a = 0; a < 14; ++a) {
      const double t = (a + 0.5) / 14, ax = 20 + 280 * (0.5 - 0.5 * std::cos(t * M_PI));
      const double aw = 10 * std::sin(t * M_PI) + 2;
      cairo_move_to(cr, ax - aw / 2, y1 - 2);
      cairo_line_to(cr, ax - aw / 2, y0 + 10);
      cairo_arc(cr, ax, y0 + 10, aw / 2, M_PI, tau);
      cairo_line_to(cr, ax + aw / 2, y1 - 2);
      cairo_close_path(cr);
      flat(cr, 0x4a3020);
    }
  }
  cairo_rectangle(cr, 20, 34, 280, 6);
  inked_flat(cr, 0xe8d0b0, ink, 1);
  // Banners on poles.
  for (int i = 0; i < 5; ++i) {
    const double bx = 24 + i * 68;
    line(cr, bx, 70, bx, 150, 0x3a2010, 2);
    polygon(cr, {{bx + 1, 72}, {bx + 22, 74}, {bx + 20, 104}, {bx + 11, 98}, {bx + 1, 104}});
    inked(cr, lit(bx, 72, 22, 32, 0xe83030, 0x7a0a10), ink, 1);
    spot(cr, bx + 11, 84, 4, 0xffd040);
  }
  // Dust over the ground.
  cairo_rectangle(cr, -4, 140, 328, 64);
  fill_with(cr, lin(0, 140, 0, 200, {{0, 0xc8a070}, {1, 0x7a5030}}));
  band(cr, 126, 156, 0xf0d8b0, 0.7);
  // Three ranks of legionaries: helmets, shields, spears.
  for (int rank = 0; rank < 3; ++rank) {
    const double h = 40 + rank * 18, base = 150 + rank * 22;
    for (int i = 0; i < 12 - rank * 3; ++i) {
      const double x = 8 + (i + 0.5 * (rank % 2)) * (26 + rank * 10);
      line(cr, x + 0.16 * h, base - 0.2 * h, x + 0.2 * h, base - 1.25 * h, 0x4a3018,
           1.5 + rank * 0.5);
      Pose p = standing;
      p.hand_r = {0.18, -0.5};
      figure(cr, p, x, base, h, 0xc08060, 0x4a2a1a, {helmet, false, true, false, 1.2});
      rounded_rect(cr, x - 0.24 * h, base - 0.72 * h, 0.3 * h, 0.5 * h, 0.04 * h);
      inked(cr, lit(x - 0.24 * h, base - 0.72 * h, 0.3 * h, 0.5 * h, 0xe03a2a, 0x6a0a0a), ink, 1.2);
      spot(cr, x - 0.09 * h, base - 0.47 * h, 0.05 * h, 0xf0c040);
    }
  }
  title(cr, "LEGIONEN"_dos, 160, 30, 0, 1, 0xfff8e0, 0xf0b040, red_ramp, 3);
}

// Horror B: a graveyard in fog, a ghost rising between the stones, a black
// cat watching.
void horror_b(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x1a0a20}, {0.55, 0x5a1a30}, {1, 0x2a1020}});
  disc(cr, 60, 50, 26, rad(54, 44, 30, {{0, 0xfff0e0}, {1, 0xe0a890}}));
  glow(cr, 60, 50, 70, 0xff9090, 0.3);
  for (int i = 0; i < 5; ++i)
    bat(cr, 110 + i * 40 + 10 * noise(i, 0, 211), 70 + 30 * noise(i, 1, 211),
        6 + 5 * noise(i, 2, 211), 0x0a040a);
  ridge(cr, 150, 6, 60, 212, 0x2a1a2a, 0x0a060a);
  // Tombstones and crosses, leaning.
  for (int i = 0; i < 7; ++i) {
    const double gx = 16 + i * 46 + 8 * noise(i, 3, 211), gy = 168 + 18 * noise(i, 4, 211);
    const double lean = 0.25 * (noise(i, 5, 211) - 0.5), sz = 18 + 10 * noise(i, 6, 211);
    turn(cr, gx, gy, lean);
    if (i % 3 == 1) {
      cairo_rectangle(cr, -2.5, -sz * 1.4, 5, sz * 1.4);
      cairo_rectangle(cr, -sz * 0.4, -sz * 1.1, sz * 0.8, 5);
      inked(cr, lit(-sz * 0.4, -sz * 1.4, sz * 0.8, sz * 1.4, 0x8a8a9a, 0x2a2a3a), ink, 1.2);
    } else {
      cairo_move_to(cr, -sz * 0.5, 0);
      cairo_line_to(cr, -sz * 0.5, -sz);
      cairo_arc(cr, 0, -sz, sz * 0.5, M_PI, tau);
      cairo_line_to(cr, sz * 0.5, 0);
      cairo_close_path(cr);
      inked(cr, lit(-sz * 0.5, -sz * 1.5, sz, sz * 1.5, 0x9a9aaa, 0x2a2a3a), ink, 1.2);
      line(cr, -sz * 0.25, -sz, sz * 0.25, -sz, 0x3a3a4a, 1.2);
      line(cr, -sz * 0.25, -sz * 0.75, sz * 0.25, -sz * 0.75, 0x3a3a4a, 1.2);
    }
    cairo_restore(cr);
  }
  // The ghost: a sheet swirling up out of the ground, dark eyes.
  const double gx = 196, gy = 150;
  cairo_move_to(cr, gx - 24, gy + 20);
  cairo_curve_to(cr, gx - 30, gy - 20, gx - 28, gy - 70, gx, gy - 72);
  cairo_curve_to(cr, gx + 28, gy - 70, gx + 30, gy - 20, gx + 34, gy + 10);
  cairo_curve_to(cr, gx + 24, gy + 4, gx + 20, gy + 16, gx + 10, gy + 8);
  cairo_curve_to(cr, gx, gy + 20, gx - 10, gy + 6, gx - 24, gy + 20);
  cairo_close_path(cr);
  glow(cr, gx, gy - 30, 70, 0xc0ffe0, 0.35);
  cairo_move_to(cr, gx - 24, gy + 20);
  cairo_curve_to(cr, gx - 30, gy - 20, gx - 28, gy - 70, gx, gy - 72);
  cairo_curve_to(cr, gx + 28, gy - 70, gx + 30, gy - 20, gx + 34, gy + 10);
  cairo_curve_to(cr, gx + 24, gy + 4, gx + 20, gy + 16, gx + 10, gy + 8);
  cairo_curve_to(cr, gx, gy + 20, gx - 10, gy + 6, gx - 24, gy + 20);
  cairo_close_path(cr);
  inked(cr, lit(gx - 30, gy - 72, 64, 92, 0xffffff, 0x90b0b8), 0x203038, 1.5);
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, gx + side * 9, gy - 46, 4.5, 7);
    flat(cr, 0x101018);
  }
  ellipse(cr, gx, gy - 28, 5, 7);
  flat(cr, 0x101018);
  // Fog drifting low.
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, i * 64, 184 + 8 * noise(i, 7, 211), 60, 10);
    flat(cr, 0xd0c0d8, 0.25);
  }
  // The black cat on the nearest stone, eyes shining.
  Body cat;
  cat.push_back({Part::stroke, {{282, 190}, {284, 170}}, 14});
  cat.push_back({Part::dot, {{284, 162}}, 12});
  cat.push_back({Part::plate, {{279, 160}, {279, 151}, {283, 157}}, 0});
  cat.push_back({Part::plate, {{289, 160}, {289, 151}, {285, 157}}, 0});
  cat.push_back({Part::stroke, {{288, 188}, {300, 184}, {302, 170}}, 3});
  draw_body(cr, cat, cairo_pattern_create_rgb(0.02, 0.01, 0.03), 0x000000, 0.5);
  for (const double ex : {281.0, 287.0}) {
    ellipse(cr, ex, 162, 1.5, 1.2);
    flat(cr, 0xf0ff40);
  }
  title(cr, "GEISTERSTUNDE"_dos, 160, 36, 0, 1, 0xffffff, 0xc0e0d0, 9, 3);
}

// The current releases: a film strip across a marquee.
void current_releases(cairo_t* cr) {
  backdrop(cr, 0, 200, {{0, 0x2a0a30}, {0.6, 0x6a1430}, {1, 0x1a0610}});
  sunburst(cr, 160, 110, 28, 0xffb040, 0.12);
  // The marquee.
  rounded_rect(cr, 28, 30, 264, 82, 6);
  inked(cr, lit(28, 30, 264, 82, 0xe04040, 0x801020));
  rounded_rect(cr, 40, 42, 240, 58, 3);
  inked(cr, lin(0, 42, 0, 100, {{0, 0xfff6d8}, {1, 0xe8d8a8}}), 0x601020, 1.5);
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    glow(cr, 34 + t * 252, 36, 4, 0xffe080, 0.8);
    glow(cr, 34 + t * 252, 106, 4, 0xffe080, 0.8);
    circle(cr, 34 + t * 252, 36, 1.6);
    circle(cr, 34 + t * 252, 106, 1.6);
    flat(cr, 0xfffff0);
  }
  title(cr, "NEU IM KINO"_dos, 160, 84, 0, 1, 0xe02030, 0x801018, wood_ramp, 0);
  // The film strip below, frames in warm colours.
  turn(cr, 160, 150, -0.06);
  cairo_rectangle(cr, -190, -24, 380, 48);
  flat(cr, 0x141018);
  const uint32_t frames[] = {0x3a7ac0, 0xe0a030, 0x40a060, 0xc04050, 0x8a60c0, 0x30a0a0};
  for (int f = 0; f < 8; ++f) {
    const double fx = -190 + f * 48;
    cairo_rectangle(cr, fx + 5, -16, 38, 32);
    fill_with(cr, lin(fx, -16, fx + 30, 16, {{0, 0xfff0d0}, {1, frames[f % 6]}}));
    for (int h = 0; h < 4; ++h) {
      cairo_rectangle(cr, fx + 3 + h * 12, -22, 6, 4);
      cairo_rectangle(cr, fx + 3 + h * 12, 18, 6, 4);
    }
    flat(cr, 0xd8d0c0);
  }
  cairo_restore(cr);
}

using Draw = void (*)(cairo_t*);

struct Poster {
  const char* name;
  Draw draw;
  const char* caption; // a small line in font 1, or nullptr
  int caption_y;
  uint32_t caption_colour, caption_shadow;
};

const Poster posters[] = {
    {"PADVB.PCX", adventure_b, "Jenseits aller Karten"_dos, 192, 0xfff0c0, 0x200810},
    {"PKO1A.PCX", comedy_a, nullptr, 0, 0, 0},
    {"PKO1B.PCX", comedy_b, "Eine Komödie zum Umfallen"_dos, 193, 0xfff0c0, 0x200810},
    {"PACTB.PCX", action_b, nullptr, 0, 0, 0},
    {"PSFIA.PCX", science_fiction_a, "Die Reise zu den Sternen"_dos, 14, 0xe0f0ff, 0x000010},
    {"PLIEB.PCX", love_b, "Eine Nacht, ein Versprechen"_dos, 194, 0xfff0f0, 0x200818},
    {"PANSA.PCX", ambitious_a, nullptr, 0, 0, 0},
    {"PANSB.PCX", ambitious_b, "Ein Stück über das Leben"_dos, 194, 0xfff0c0, 0x000000},
    {"PKRIB.PCX", crime_b, "Kein Zeuge. Keine Spur."_dos, 194, 0xfff0c0, 0x000000},
    {"PFANB.PCX", fantasy_b, "Wo die Magie erwacht"_dos, 194, 0xfff0c0, 0x000000},
    {"PTHRA.PCX", thriller_a, nullptr, 0, 0, 0},
    {"PTHRB.PCX", thriller_b, "Hinter jeder Tür lauert die Angst"_dos, 194, 0xfff0c0, 0x000000},
    {"PFAMB.PCX", family_b, nullptr, 0, 0, 0},
    {"PKO2A.PCX", comedy2_a, nullptr, 0, 0, 0},
    {"PKO2B.PCX", comedy2_b, "Ein Maler sieht rot"_dos, 194, 0xfff0c0, 0x1a0a04},
    {"PDRAA.PCX", drama_a, nullptr, 0, 0, 0},
    {"PDRAB.PCX", drama_b, "Manche Wege geht man allein"_dos, 194, 0xf0f0f0, 0x000000},
    {"PWESB.PCX", western_b, nullptr, 0, 0, 0},
    {"PMONB.PCX", monumental_b, nullptr, 0, 0, 0},
    {"PHORB.PCX", horror_b, "Um Mitternacht erwachen sie"_dos, 194, 0xfff0f0, 0x000000},
    {"ABC.PCX", current_releases, "Die neuesten Filme jede Woche"_dos, 192, 0xfff0c0, 0x200810},
};

} // namespace

int write_posters(const std::string& dir) {
  for (const std::string& name : referenced_pictures()) {
    if (painted_scene(name))
      continue; // scenes/posters.txt describes it
    const Poster* found = nullptr;
    for (const Poster& p : posters)
      if (name == p.name)
        found = &p;
    if (found == nullptr) {
      std::fprintf(stderr, "mkdata: no poster drawn for %s\n", name.c_str());
      return 0;
    }
    cairo_t* cr = begin_art(poster_width, poster_height);
    // Opaque everywhere: a transparent pixel would become entry 0.
    use(cr, 0x000000);
    cairo_paint(cr);
    found->draw(cr);
    // A calm strip under the small caption, so that it reads on any scene.
    if (found->caption != nullptr)
      band(cr, found->caption_y - 17, found->caption_y + 8, found->caption_shadow, 0.7);
    art_to_range(cr, first_entry, entry_count);
    if (found->caption != nullptr)
      caption(found->caption, poster_width / 2, found->caption_y, found->caption_colour,
              found->caption_shadow, first_entry);
    if (!save_picture(dir, found->name, poster_width, poster_height))
      return 0;
  }
  return 1;
}
