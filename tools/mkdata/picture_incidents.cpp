// The shooting incidents: HURRICAN.PCX, a storm tearing at a western street
// built on the back lot; KRANK.PCX, the lead actor ill in bed; STREIK1.PCX,
// the crew on strike with placards before the sound stage
// (production/incident_layout.h).
//
// Each scene fills the picture down to a brass rule; below it a black band
// carries the message the incident writes, with nothing else on it.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/incident_layout.h"
#include "scene_kit.h"

namespace {

constexpr int band_top = incident_text_box.y1 - 5; // the black band under the scene
constexpr int scene_bottom = band_top - 3;         // the brass rule lies between

void message_band(cairo_t* cr) {
  box(cr, 0, scene_bottom + 1, 639, band_top - 1, brass_ramp + 8);
  box(cr, 0, scene_bottom + 1, 639, scene_bottom + 1, brass_ramp + 12);
  box(cr, 0, band_top - 1, 639, band_top - 1, brass_ramp + 3);
  box(cr, 0, band_top, 639, 479, 9);
}

// The incident's name on a tilted label in the upper left corner, like a note pinned
// to the day's call sheet.
void label(cairo_t* cr, const char* text, int ramp) {
  turn(cr, 122, 42, -0.05);
  rounded_rect(cr, -106, -27, 212, 54, 5);
  inked(cr, lin(0, -27, 0, 27, {{0, entry_colour(ramp + 9)}, {1, entry_colour(ramp + 3)}}),
        entry_colour(9), 2);
  rounded_rect(cr, -100, -21, 200, 42, 3);
  stroked(cr, entry_colour(warm_white), 1, 0.6);
  cairo_restore(cr);
  big_text(cr, 0, text, 1, 122, 58, linear(0, 32, 0, 58, {{0, warm_white}, {1, pale_yellow}}), 9, 2,
           2);
}

// --- HURRICAN: the storm ---

// A false front of the western street: boards, a sign, windows and a door, and the
// braces behind it that the wind is tearing at.
void false_front(cairo_t* cr, double x, double ground, double w, double h, uint32_t light,
                 uint32_t dark, double lean) {
  turn(cr, x, ground, lean);
  // The braces that hold the front up from behind, and the bare back of the set.
  for (const double top : {0.95, 0.55}) {
    line(cr, w - 4, -h * top, w + h * 0.45 * top, 0, 0x2a1a0e, 6);
    line(cr, w - 4, -h * top, w + h * 0.45 * top, 0, 0x9a6a3a, 3.5);
  }
  line(cr, w + h * 0.2, -h * 0.44, w + h * 0.2, 0, 0x2a1a0e, 5);
  line(cr, w + h * 0.2, -h * 0.44, w + h * 0.2, 0, 0x9a6a3a, 3);
  // The front with its stepped top.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -h * 0.82);
  cairo_line_to(cr, w * 0.15, -h * 0.82);
  cairo_line_to(cr, w * 0.15, -h);
  cairo_line_to(cr, w * 0.85, -h);
  cairo_line_to(cr, w * 0.85, -h * 0.82);
  cairo_line_to(cr, w, -h * 0.82);
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  inked(cr, lit(0, -h, w, h, light, dark), ink, 2);
  for (double by = -h + 9; by < -4; by += 9)
    line(cr, 2, by, w - 2, by, dark, 1, 0.7);
  // The sign board.
  cairo_rectangle(cr, w * 0.2, -h * 0.95, w * 0.6, h * 0.16);
  inked_flat(cr, 0xe8d8b0, ink, 1.5);
  // Two windows and a door.
  for (const double wx : {0.1, 0.62}) {
    cairo_rectangle(cr, w * wx, -h * 0.62, w * 0.28, h * 0.26);
    inked(cr, lin(0, -h * 0.62, 0, -h * 0.36, {{0, 0x30384a}, {1, 0x121620}}), ink, 1.5);
    line(cr, w * (wx + 0.14), -h * 0.62, w * (wx + 0.14), -h * 0.36, 0x5a4028, 1.5);
  }
  cairo_rectangle(cr, w * 0.4, -h * 0.3, w * 0.2, h * 0.3);
  inked_flat(cr, 0x2a1a10, ink, 1.5);
  cairo_restore(cr);
}

void storm_sky(cairo_t* cr) {
  backdrop(cr, 0, scene_bottom, {{0, 0x0a0c1c}, {0.4, 0x242c48}, {0.7, 0x4a5470}, {1, 0x3a3a44}});
  // Heavy clouds rolling in, lit from below by the lightning, in three banks.
  const struct {
    double y, spread, r;
    uint32_t top, bottom;
  } banks[] = {{10, 30, 46, 0x3a4058, 0x12141e},
               {62, 26, 34, 0x586080, 0x1c2030},
               {112, 18, 24, 0x7a8098, 0x2a2e40}};
  int seed = 31;
  for (const auto& b : banks) {
    for (int i = 0; i < 22; ++i) {
      const double x = -30 + i * 32 + 14 * noise(i, 0, seed);
      const double r = b.r * (0.6 + 0.6 * noise(i, 2, seed));
      circle(cr, x, b.y + b.spread * noise(i, 1, seed), r);
    }
    inked_merged(cr, lin(0, b.y - b.r, 0, b.y + b.spread + b.r, {{0, b.top}, {1, b.bottom}}),
                 0x0a0c16, 1.2);
    ++seed;
  }
}

void lightning(cairo_t* cr) {
  glow(cr, 470, 150, 170, 0xd8e0ff, 0.4);
  cairo_move_to(cr, 478, 96);
  const Point bolt[] = {{458, 150}, {478, 152}, {440, 212}, {462, 212}, {420, 272},
                        {482, 200}, {460, 200}, {500, 146}, {480, 144}, {504, 96}};
  for (const Point& p : bolt)
    cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  inked(cr, lin(0, 96, 0, 272, {{0, 0xffffff}, {1, 0xfff4a0}}), 0x6870a8, 2);
  line(cr, 470, 180, 430, 196, 0xe8ecff, 2);
  line(cr, 430, 196, 416, 214, 0xe8ecff, 1.5);
}

void muddy_ground(cairo_t* cr) {
  fill_rect_with(cr, 0, 268, 640, scene_bottom - 267,
                 lin(0, 268, 0, scene_bottom, {{0, 0x4a3a30}, {1, 0x221812}}));
  for (int i = 0; i < 6; ++i) {
    const double x = 40 + i * 104 + 30 * noise(i, 0, 9), y = 300 + 44 * noise(i, 1, 9);
    ellipse(cr, x, y, 30 + 14 * noise(i, 2, 9), 5);
    inked(cr, lin(0, y - 5, 0, y + 5, {{0, 0x8090b0}, {1, 0x3a4460}}), 0x1a1410, 1);
  }
}

// The spotlight blown off its stand, its lamp head on the ground.
void fallen_lamp(cairo_t* cr, double x, double y) {
  line(cr, x - 50, y, x + 8, y - 26, ink, 5);
  line(cr, x - 50, y, x + 8, y - 26, 0x8a90a0, 3);
  line(cr, x - 30, y - 9, x - 38, y + 4, 0x6a7080, 3);
  line(cr, x - 30, y - 9, x - 20, y + 4, 0x6a7080, 3);
  turn(cr, x + 18, y - 30, -0.5);
  rounded_rect(cr, -14, -12, 30, 24, 4);
  inked(cr, lit(-14, -12, 30, 24, 0xb8bcc8, 0x3a4050), ink, 1.5);
  ellipse(cr, 16, 0, 5, 11);
  inked_flat(cr, 0xfff4c0, ink, 1.2);
  cairo_restore(cr);
}

// A director's chair tumbling through the air.
void flying_chair(cairo_t* cr, double x, double y) {
  turn(cr, x, y, 0.6);
  line(cr, -14, -18, 14, 18, ink, 4);
  line(cr, 14, -18, -14, 18, ink, 4);
  line(cr, -14, -18, 14, 18, 0xc8a070, 2.5);
  line(cr, 14, -18, -14, 18, 0xc8a070, 2.5);
  cairo_rectangle(cr, -16, -24, 32, 10);
  inked_flat(cr, 0xc02a20, ink, 1.2);
  cairo_rectangle(cr, -16, -4, 32, 6);
  inked_flat(cr, 0xc02a20, ink, 1.2);
  cairo_restore(cr);
}

void flying_boards(cairo_t* cr) {
  const struct {
    double x, y, angle, len;
  } boards[] = {{360, 150, -0.7, 46}, {410, 96, 0.4, 38}, {540, 168, -1.1, 40}, {300, 70, 0.9, 30}};
  for (const auto& b : boards) {
    turn(cr, b.x, b.y, b.angle);
    cairo_rectangle(cr, -b.len / 2, -4, b.len, 8);
    inked(cr, lin(0, -4, 0, 4, {{0, 0xc8945a}, {1, 0x6a4424}}), ink, 1.2);
    cairo_restore(cr);
  }
  // A hat and the pages of the script whirled away.
  ellipse(cr, 560, 110, 14, 4);
  inked_flat(cr, 0x6a4a30, ink, 1.2);
  ellipse(cr, 560, 104, 8, 6);
  inked_flat(cr, 0x6a4a30, ink, 1.2);
  for (int i = 0; i < 5; ++i) {
    turn(cr, 250 + i * 40, 130 + 30 * noise(i, 0, 4), noise(i, 1, 4) * 2 - 1);
    cairo_rectangle(cr, -6, -8, 12, 16);
    inked_flat(cr, 0xf0ecdc, 0x4a4a50, 1);
    cairo_restore(cr);
  }
}

// A stagehand bent into the wind, holding on to his cap, his coat flying.
void against_the_wind(cairo_t* cr, double x, double y) {
  Pose pose = standing;
  pose.head = {-0.16, -0.86};
  pose.neck = {-0.12, -0.76};
  pose.hip = {0.02, -0.47};
  pose.elbow_l = {-0.3, -0.86};
  pose.hand_l = {-0.2, -0.98};
  pose.elbow_r = {0.12, -0.6};
  pose.hand_r = {0.02, -0.5};
  pose.knee_l = {-0.16, -0.26};
  pose.foot_l = {-0.22, 0};
  pose.knee_r = {0.12, -0.22};
  pose.foot_r = {0.18, 0};
  // The coat's tail blown out behind him.
  polygon(cr, {{x - 12, y - 72},
               {x + 24, y - 72},
               {x + 50, y - 58},
               {x + 38, y - 50},
               {x + 50, y - 38},
               {x + 4, y - 40}});
  inked(cr, lit(x - 12, y - 72, 62, 34, 0xd8a040, 0x7a4a10), ink, 1.5);
  figure(cr, pose, x, y, 96, 0xe0a848, 0x6a3a10, {bare, true, false, false, 1.1, 1.0});
  const double hx = x - 0.16 * 96, hy = y - 0.86 * 96;
  face(cr, hx, hy, 8, short_hair, 0x3a2414, true);
  cairo_rectangle(cr, hx - 9, hy - 12, 18, 6);
  inked_flat(cr, 0x3a5a8a, ink, 1.2);
}

void bent_tree(cairo_t* cr, double x, double y) {
  use(cr, 0x2a1e18);
  dead_branch(cr, x, y, -M_PI / 2 + 0.5, 70, 9, 4, 13);
  dead_branch(cr, x, y - 40, -0.2, 40, 5, 3, 17);
}

int write_storm(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  storm_sky(cr);
  lightning(cr);
  muddy_ground(cr);
  bent_tree(cr, 612, 276);
  false_front(cr, 236, 290, 126, 130, 0x9a8a6a, 0x4a3a2a, 0.24);
  false_front(cr, 34, 284, 150, 150, 0xb07a48, 0x5a3418, 0.0);
  fallen_lamp(cr, 470, 318);
  flying_boards(cr);
  flying_chair(cr, 398, 210);
  against_the_wind(cr, 560, 330);
  rain(cr, 900, 23, 0xc0ccee);
  rain(cr, 500, 29, 0x8a98c0);
  label(cr, "UNWETTER", red_ramp);
  message_band(cr);
  art_to_interface(cr);
  // The signs of the street, in the game's own font.
  select_font(1);
  draw_text_centred("SALOON", 284 - 150 + 19, wood_ramp + 1, 34 + 75);
  return save_picture(dir, "HURRICAN.PCX", 640, 480);
}

// --- KRANK: the actor ill in bed ---

void bedroom(cairo_t* cr) {
  // Wallpaper with stripes, the floor boards below.
  fill_rect_with(cr, 0, 0, 640, 270, ramp_gradient(0, 0, 0, 270, wood_ramp, 11, 14));
  for (int x = 0; x < 640; x += 24)
    box(cr, x, 0, x + 9, 261, wood_ramp + 12, 0.7);
  for (int y = 12; y < 256; y += 36)
    for (int x = 17; x < 640; x += 24) {
      star_path(cr, x, y + (x / 24 % 2) * 18, 3.5, 1.5, 4, 0);
      flat(cr, entry_colour(brass_ramp + 8), 0.8);
    }
  box(cr, 0, 262, 639, 269, wood_ramp + 4);
  fill_rect_with(cr, 0, 270, 640, scene_bottom - 269,
                 lin(0, 270, 0, scene_bottom, {{0, 0x8a5a30}, {1, 0x4a2a14}}));
  for (int y = 282; y < scene_bottom; y += 14)
    line(cr, 0, y, 640, y, 0x3a200e, 1, 0.6);
}

// The window at night, rain on the panes.
void rainy_window(cairo_t* cr) {
  cairo_rectangle(cr, 470.5, 40.5, 130, 150);
  inked(cr, lin(0, 40, 0, 190, {{0, 0x0e1430}, {1, 0x2a3868}}), ink, 3);
  for (int i = 0; i < 40; ++i) {
    const double x = 476 + 118 * noise(i, 0, 3), y = 46 + 138 * noise(i, 1, 3);
    line(cr, x, y, x - 1, y + 6, 0x8aa0d0, 1, 0.7);
  }
  line(cr, 535, 40, 535, 190, 0x5a3a20, 5);
  line(cr, 470, 115, 600, 115, 0x5a3a20, 5);
  for (const double cx : {458.0, 612.0}) {
    cairo_rectangle(cr, cx - 16, 30, 32, 176);
    inked(cr, lin(cx - 16, 0, cx + 16, 0, {{0, 0xd86a5a}, {1, 0x8a2a2a}}), ink, 1.5);
  }
}

// A wall calendar, the days of the shoot crossed out up to today.
void calendar(cairo_t* cr) {
  cairo_rectangle(cr, 330.5, 30.5, 84, 92);
  inked_flat(cr, 0xf4f0e0, ink, 1.5);
  cairo_rectangle(cr, 330.5, 30.5, 84, 18);
  inked_flat(cr, 0xc83a30, ink, 1.5);
  for (int d = 0; d < 20; ++d) {
    const double x = 338 + (d % 5) * 15, y = 56 + (d / 5) * 15;
    cairo_rectangle(cr, x, y, 11, 11);
    stroked(cr, 0x8a8070, 1);
    if (d < 13) {
      line(cr, x + 1, y + 1, x + 10, y + 10, 0xc02020, 1.5);
      line(cr, x + 10, y + 1, x + 1, y + 10, 0xc02020, 1.5);
    }
  }
}

void bed(cairo_t* cr) {
  // Headboard and foot board.
  rounded_rect(cr, 86, 150, 30, 170, 6);
  inked(cr, lit(86, 150, 30, 170, 0xb07a48, 0x4a2a14), ink, 2);
  rounded_rect(cr, 400, 220, 24, 100, 5);
  inked(cr, lit(400, 220, 24, 100, 0xb07a48, 0x4a2a14), ink, 2);
  // Mattress and the pillow.
  cairo_rectangle(cr, 110, 250, 296, 40);
  inked(cr, lin(0, 250, 0, 290, {{0, 0xf0ece4}, {1, 0xa8a098}}), ink, 1.5);
  rounded_rect(cr, 112, 196, 82, 50, 18);
  inked(cr, lit(112, 196, 82, 50, 0xffffff, 0xb8b8c8), ink, 1.5);
}

// The actor: a pale face with a red nose, eyes shut, a thermometer in the mouth and an
// ice bag on the forehead, the blanket up to the chin.
void patient(cairo_t* cr) {
  const double fx = 156, fy = 216, r = 24;
  circle(cr, fx, fy, r);
  inked(cr, rad(fx - 8, fy - 8, 34, {{0, 0xf4e0d0}, {1, 0xc8a088}}), ink, 1.5);
  // Hair on the pillow.
  cairo_arc(cr, fx, fy, r + 1, M_PI * 0.95, M_PI * 1.75);
  cairo_arc_negative(cr, fx + 2, fy - 4, r - 6, M_PI * 1.7, M_PI * 1.0);
  cairo_close_path(cr);
  inked_flat(cr, 0x4a2a18, ink, 1.2);
  // Eyes shut, brows raised in misery, a red nose, fever on the cheeks.
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, fx + side * 9, fy - 2, 4, 0.2, M_PI - 0.2);
    stroked(cr, ink, 1.5);
    line(cr, fx + side * 5, fy - 10, fx + side * 13, fy - 12 + (side < 0 ? 3 : 3), ink, 1.2);
    glow(cr, fx + side * 14, fy + 6, 7, 0xe05050, 0.5);
  }
  spot(cr, fx, fy + 4, 4.5, 0xe03a3a);
  spot(cr, fx - 1.5, fy + 2.5, 1.5, 0xffc0c0);
  // The thermometer.
  line(cr, fx + 4, fy + 14, fx + 30, fy + 26, ink, 4);
  line(cr, fx + 4, fy + 14, fx + 30, fy + 26, 0xf0f4ff, 2.5);
  line(cr, fx + 16, fy + 19.5, fx + 30, fy + 26, 0xe02020, 1.2);
  // The ice bag.
  ellipse(cr, fx - 2, fy - 22, 18, 8);
  inked(cr, lit(fx - 20, fy - 30, 36, 16, 0x90c8f0, 0x3a70b0), ink, 1.5);
  cairo_rectangle(cr, fx - 4, fy - 34, 8, 6);
  inked_flat(cr, 0xd0d8e0, ink, 1);
  // The blanket over the body, the feet raising it at the end.
  cairo_move_to(cr, 170, 238);
  cairo_curve_to(cr, 210, 222, 270, 236, 330, 236);
  cairo_curve_to(cr, 360, 222, 384, 222, 398, 238);
  cairo_line_to(cr, 404, 300);
  cairo_line_to(cr, 126, 300);
  cairo_line_to(cr, 128, 246);
  cairo_close_path(cr);
  inked(cr, lit(126, 222, 280, 80, 0xd85848, 0x6a1818), ink, 2);
  for (int i = 0; i < 6; ++i)
    line(cr, 150 + i * 44, 244, 146 + i * 44, 298, 0xf0c060, 2, 0.55);
  line(cr, 130, 262, 402, 262, 0xf0c060, 2, 0.55);
  // The turned-down sheet.
  cairo_move_to(cr, 128, 240);
  cairo_curve_to(cr, 160, 232, 190, 236, 214, 230);
  cairo_line_to(cr, 218, 244);
  cairo_curve_to(cr, 190, 250, 160, 248, 128, 254);
  cairo_close_path(cr);
  inked_flat(cr, 0xf4f4f8, ink, 1.2);
}

void bedside(cairo_t* cr) {
  // The table, a lamp, the medicine and the tissues.
  cairo_rectangle(cr, 12.5, 236.5, 66, 80);
  inked(cr, lit(12, 236, 66, 80, 0x9a6a3a, 0x3a2010), ink, 2);
  line(cr, 16, 262, 74, 262, 0x3a2010, 1.5);
  glow(cr, 36, 180, 60, 0xffe8a0, 0.45);
  polygon(cr, {{20, 200}, {52, 200}, {46, 176}, {26, 176}});
  inked(cr, lin(0, 176, 0, 200, {{0, 0xfff0c0}, {1, 0xe0b060}}), ink, 1.5);
  line(cr, 36, 200, 36, 232, 0x5a4a3a, 3);
  ellipse(cr, 36, 234, 10, 3);
  inked_flat(cr, 0x5a4a3a, ink, 1);
  for (int i = 0; i < 3; ++i) {
    const double bx = 52 + i * 9;
    cairo_rectangle(cr, bx, 214 - i * 4, 7, 22 + i * 4);
    inked(cr, lin(bx, 0, bx + 7, 0, {{0, i == 1 ? 0x6ab0e0u : 0xd08a3au}, {1, 0x3a2a1a}}), ink, 1);
  }
  cairo_rectangle(cr, 10, 222, 26, 14);
  inked_flat(cr, 0x4a8ac8, ink, 1);
  cairo_move_to(cr, 20, 222);
  cairo_curve_to(cr, 16, 212, 26, 212, 24, 206);
  cairo_curve_to(cr, 30, 212, 28, 218, 26, 222);
  inked_flat(cr, 0xffffff, ink, 1);
  // Used tissues on the floor, the script dropped beside them.
  for (int i = 0; i < 6; ++i) {
    const double cx = 28 + i * 24 + 8 * noise(i, 0, 8), cy = 336 + 10 * noise(i, 1, 8);
    cairo_new_sub_path(cr);
    for (int k = 0; k < 9; ++k) {
      const double a = k * tau / 9, r = 7 + 4 * noise(i, k + 2, 8);
      cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.8);
    }
    cairo_close_path(cr);
    inked(cr, lit(cx - 8, cy - 7, 16, 14, 0xffffff, 0xb8bcc8), 0x5a5a66, 1);
    line(cr, cx - 2, cy - 1, cx + 3, cy + 2, 0x9a9aa8, 1);
  }
  turn(cr, 250, 330, -0.12);
  cairo_rectangle(cr, -40, -12, 80, 24);
  inked(cr, lin(0, -12, 0, 12, {{0, 0xf8f4e8}, {1, 0xc8c0a8}}), ink, 1.5);
  cairo_rectangle(cr, -40, -12, 8, 24);
  inked_flat(cr, 0x3a5aa0, ink, 1.2);
  cairo_restore(cr);
}

// Slippers by the bed, and a chair under the window with the dressing gown over it.
void slippers_and_chair(cairo_t* cr) {
  for (const double sx : {436.0, 462.0}) {
    ellipse(cr, sx, 326, 11, 6);
    inked(cr, lit(sx - 11, 320, 22, 12, 0x6a9ad8, 0x2a4a8a), ink, 1.2);
    ellipse(cr, sx + 3, 325, 5, 3);
    flat(cr, 0x1a2a4a);
  }
  // The chair: back, seat and legs.
  line(cr, 514, 276, 514, 334, ink, 5);
  line(cr, 586, 276, 586, 334, ink, 5);
  line(cr, 514, 276, 514, 334, 0x9a6a3a, 3);
  line(cr, 586, 276, 586, 334, 0x9a6a3a, 3);
  rounded_rect(cr, 510, 196, 80, 84, 6);
  inked(cr, lit(510, 196, 80, 84, 0xb07a48, 0x4a2a14), ink, 2);
  cairo_rectangle(cr, 504, 270, 92, 10);
  inked(cr, lit(504, 270, 92, 10, 0xc08a50, 0x5a3418), ink, 1.5);
  // The dressing gown hung over its back, the belt dangling.
  cairo_move_to(cr, 520, 192);
  cairo_curve_to(cr, 540, 184, 570, 184, 584, 194);
  cairo_line_to(cr, 592, 262);
  cairo_curve_to(cr, 570, 270, 540, 266, 516, 258);
  cairo_close_path(cr);
  inked(cr, lit(516, 184, 76, 86, 0x7ac0a0, 0x2a6a5a), ink, 1.5);
  line(cr, 540, 232, 534, 300, 0x2a6a5a, 4);
  line(cr, 566, 232, 572, 296, 0x2a6a5a, 4);
}

int write_illness(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  bedroom(cr);
  rainy_window(cr);
  calendar(cr);
  // A framed star on the wall: the actor's own poster.
  cairo_rectangle(cr, 236.5, 64.5, 66, 84);
  inked(cr, lin(0, 64, 0, 148, {{0, 0x2a3a6a}, {1, 0x101830}}), 0xb08a3a, 4);
  star_path(cr, 269.5, 102, 21, 9, 5, -M_PI / 2);
  inked(cr, lin(0, 82, 0, 124, {{0, 0xfff0a0}, {1, 0xd0a030}}), ink, 1.2);
  bed(cr);
  patient(cr);
  bedside(cr);
  slippers_and_chair(cr);
  label(cr, "KRANK", sky_ramp);
  message_band(cr);
  art_to_interface(cr);
  select_font(1);
  draw_text_centred("PLAN", 30 + 14, warm_white, 372);
  select_font(2);
  draw_text_colour("DREHBUCH", 236, 334, sky_ramp + 1);
  return save_picture(dir, "KRANK.PCX", 640, 480);
}

// --- STREIK1: the crew on strike ---

void sound_stage(cairo_t* cr) {
  backdrop(cr, 0, 230, {{0, 0x3a7ad0}, {0.7, 0x90c0f0}, {1, 0xd8ecff}});
  cloud(cr, 90, 54, 46);
  cloud(cr, 560, 40, 38);
  // The stage: a long hall with a curved roof and its great door.
  cairo_move_to(cr, 150, 250);
  cairo_line_to(cr, 150, 110);
  cairo_curve_to(cr, 220, 70, 430, 70, 500, 110);
  cairo_line_to(cr, 500, 250);
  cairo_close_path(cr);
  inked(cr, lit(150, 70, 350, 180, 0xe8dcc0, 0x9a8a6a), ink, 2);
  for (int i = 0; i < 9; ++i)
    line(cr, 170 + i * 40, 100 - (i > 0 && i < 8 ? 14 : 4), 170 + i * 40, 250, 0xb0a080, 1, 0.6);
  cairo_rectangle(cr, 260.5, 150.5, 130, 100);
  inked(cr, lin(0, 150, 0, 250, {{0, 0x8a9aa8}, {1, 0x4a5868}}), ink, 2);
  for (int i = 1; i < 8; ++i)
    line(cr, 261, 150 + i * 12.5, 390, 150 + i * 12.5, 0x3a4652, 1);
  // The sign over the door and a red light: no shooting today.
  cairo_rectangle(cr, 270.5, 116.5, 110, 24);
  inked_flat(cr, 0x2a3040, ink, 1.5);
  spot(cr, 420, 126, 7, 0xe02020);
  glow(cr, 420, 126, 18, 0xff6040, 0.5);
  // Ground: the lot's asphalt.
  fill_rect_with(cr, 0, 250, 640, scene_bottom - 249,
                 lin(0, 250, 0, scene_bottom, {{0, 0x8a8a86}, {1, 0x4a4a48}}));
  line(cr, 0, 250, 640, 250, ink, 1.5);
}

// A striker: a figure facing the viewer, its face, and a placard held up on a stick
// (0 for none; then, with a megaphone, the one who leads the chant).
struct Striker {
  double x, h;
  uint32_t light, dark;
  Hair hair;
  uint32_t hair_colour;
  int placard;      // 0: the megaphone
  double placard_w; // width of the board
  bool skirt;
};

// The placards' texts, drawn after the reduction.
const char* const placard_texts[] = {"", "STREIK!", "MEHR GELD", "OHNE UNS", "NEIN!"};

constexpr int placard_height = 30;
// The boards stand at two heights, so that neighbours' boards overlap without hiding
// each other's words.
double placard_top(const Striker& s) {
  return 340 - s.h - (s.placard % 2 ? 44 : 26);
}

void striker(cairo_t* cr, const Striker& s) {
  const double base = 340;
  Pose pose = standing;
  pose.elbow_r = {0.2, -0.75};
  pose.hand_r = {0.16, -0.96};
  if (s.placard == 0) {
    pose.elbow_l = {-0.22, -0.72};
    pose.hand_l = {-0.1, -0.84};
  }
  const double hand_x = s.x + 0.16 * s.h, hand_y = base - 0.96 * s.h;
  if (s.placard != 0) // the stick, behind the figure's hand
    line(cr, hand_x, hand_y + 10, hand_x, placard_top(s) + placard_height, 0x6a4a2a, 4);
  figure(cr, pose, s.x, base, s.h, s.light, s.dark, {bare, false, s.skirt, false, 1.1, 1.0});
  // Shouting, brows drawn down in anger.
  const double fx = s.x, fy = base - 0.9 * s.h, r = 0.09 * s.h;
  face(cr, fx, fy, r, s.hair, s.hair_colour, true);
  for (const double side : {-1.0, 1.0})
    line(cr, fx + side * 0.15 * r, fy - 0.28 * r, fx + side * 0.62 * r, fy - 0.42 * r, ink, 1.6);
  if (s.placard != 0) {
    cairo_rectangle(cr, hand_x - s.placard_w / 2 + 0.5, placard_top(s) + 0.5, s.placard_w,
                    placard_height);
    inked(cr, lin(0, placard_top(s), 0, placard_top(s) + 30, {{0, 0xfffcf0}, {1, 0xe0d8c0}}), ink,
          2);
  } else {
    // The megaphone at the mouth, pointing out to the left.
    const double mx = s.x - 0.12 * s.h, my = base - 0.86 * s.h;
    polygon(cr, {{mx + 6, my - 3}, {mx - 22, my - 12}, {mx - 22, my + 10}, {mx + 6, my + 3}});
    inked(cr, lin(0, my - 12, 0, my + 10, {{0, 0xfff0a0}, {1, 0xd07a20}}), ink, 1.5);
    for (int k = 0; k < 3; ++k) {
      cairo_arc(cr, mx - 26, my - 1, 8 + k * 6, M_PI * 0.8, M_PI * 1.2);
      stroked(cr, 0xffffff, 1.5, 0.8);
    }
  }
}

const Striker strikers[] = {
    {96, 118, 0x4a7ac8, 0x1a2a5a, short_hair, 0x3a2414, 1, 96, false},
    {196, 110, 0xd8c050, 0x7a5a18, long_hair, 0x8a3a18, 2, 114, true},
    {292, 124, 0x6a6a6a, 0x2a2a2a, no_hair, 0x000000, 0, 0, false},
    {392, 114, 0xc84a3a, 0x5a1410, short_hair, 0xd8c060, 3, 96, false},
    {490, 116, 0x5aa05a, 0x1a4a1a, long_hair, 0x2a1a10, 4, 100, true},
};

// The camera on its tripod under a cover, and an empty director's chair: nobody works.
void idle_equipment(cairo_t* cr) {
  for (const double dx : {-16.0, 0.0, 16.0})
    line(cr, 586, 262, 586 + dx, 322, 0x3a3a40, 3);
  cairo_move_to(cr, 562, 262);
  cairo_curve_to(cr, 560, 230, 612, 226, 612, 262);
  cairo_line_to(cr, 616, 272);
  cairo_line_to(cr, 558, 272);
  cairo_close_path(cr);
  inked(cr, lit(558, 230, 58, 42, 0x6a7a4a, 0x2a3418), ink, 1.5);
  line(cr, 24, 300, 52, 336, ink, 4);
  line(cr, 52, 300, 24, 336, ink, 4);
  line(cr, 24, 300, 52, 336, 0xc8a070, 2.5);
  line(cr, 52, 300, 24, 336, 0xc8a070, 2.5);
  cairo_rectangle(cr, 20, 276, 36, 12);
  inked_flat(cr, 0x2a2a2a, ink, 1.2);
  cairo_rectangle(cr, 20, 296, 36, 6);
  inked_flat(cr, 0x2a2a2a, ink, 1.2);
}

// More of the crew behind the front row, raising their fists; a bed sheet with the
// strike's word hung on the stage's wall.
void crowd(cairo_t* cr) {
  cairo_move_to(cr, 166, 152);
  cairo_line_to(cr, 250, 150);
  cairo_line_to(cr, 252, 206);
  cairo_curve_to(cr, 230, 200, 190, 212, 164, 204);
  cairo_close_path(cr);
  inked(cr, lit(164, 150, 88, 60, 0xffffff, 0xc8c8d0), ink, 1.5);
  const uint32_t coats[][2] = {{0x8a6a9a, 0x3a2a4a}, {0x6a8aa0, 0x2a3a4a}, {0xa07a5a, 0x4a3020},
                               {0x7a9a6a, 0x2a3a20}, {0x9a9aa0, 0x3a3a40}, {0xa06a6a, 0x4a2020}};
  for (int i = 0; i < 6; ++i) {
    const double x = 146 + i * 72 + 10 * noise(i, 0, 61), h = 88 + 8 * noise(i, 1, 61);
    Pose pose = standing;
    if (i % 2 == 0) {
      pose.elbow_l = {-0.2, -0.8};
      pose.hand_l = {-0.16, -1.02};
    }
    figure(cr, pose, x, 318, h, coats[i][0], coats[i][1]);
    face(cr, x, 318 - 0.9 * h, 0.09 * h, i % 3 == 0 ? long_hair : short_hair,
         i % 2 ? 0x2a1a10 : 0x8a5a2a, true);
    if (i % 2 == 0)
      spot(cr, x - 0.16 * h, 318 - 1.02 * h, 0.05 * h, 0xe8b898);
  }
}

int write_strike(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  sound_stage(cr);
  idle_equipment(cr);
  crowd(cr);
  for (const Striker& s : strikers)
    striker(cr, s);
  label(cr, "STREIK", brass_ramp);
  message_band(cr);
  art_to_interface(cr);
  select_font(1);
  draw_text_centred("ATELIER 3", 133, pale_yellow, 325);
  select_font(0);
  draw_text_centred("STREIK", 184, red_ramp + 5, 208);
  select_font(0);
  for (const Striker& s : strikers)
    if (s.placard != 0)
      draw_text_centred(placard_texts[s.placard], int(placard_top(s)) + 22,
                        s.placard == 1 ? red_ramp + 6 : 9, int(s.x + 0.16 * s.h) + 1);
  return save_picture(dir, "STREIK1.PCX", 640, 480);
}

} // namespace

int write_incident_pictures(const std::string& dir) {
  return write_storm(dir) && write_illness(dir) && write_strike(dir);
}
