// The film festivals: FILMFEST.PCX, the festival palace on its opening night,
// and OSCARVER.PCX, the grand award night of April with its gold statuette
// (town/festival_layout.h).
//
// Both scenes end above a dark strip where each winning film's announcement
// stands; the strip is calm, with nothing drawn on it.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/festival_layout.h"

namespace {

// Everything above strip_top is scene and everything below it is the announcement strip; the
// searchlight beams start at this row and the red carpet stops four rows above it.
constexpr int strip_top = festival_strip.y1;

// Draws a brass edge on the four rows above strip_top (body shade +8, lighter top row +12, darker
// bottom row +3), then fills every row from strip_top to 479 with the given colour. Both scenes
// call it near the end, so it paints over anything drawn earlier that reaches into those rows.
void announcement_strip(cairo_t* cr, int colour) {
  box(cr, 0, strip_top - 4, 639, strip_top - 1, brass_ramp + 8);
  box(cr, 0, strip_top - 4, 639, strip_top - 4, brass_ramp + 12);
  box(cr, 0, strip_top - 1, 639, strip_top - 1, brass_ramp + 3);
  box(cr, 0, strip_top, 639, 479, colour);
}

// A searchlight's beam from the ground into the sky.
void beam(cairo_t* cr, double x, double angle, double alpha) {
  // The beam is 12 px wide at the ground and 520 px long, and its two edges lie 0.06 rad either
  // side of angle. The angle is measured from the vertical and positive leans right, because x
  // adds sin and y subtracts cos. At angle 0 the far edges sit about 31 px either side of x, at
  // strip_top - 520.
  const double len = 520, spread = 0.06;
  polygon(cr, {{x - 6, strip_top},
               {x + 6, strip_top},
               {x + len * std::sin(angle + spread), strip_top - len * std::cos(angle + spread)},
               {x + len * std::sin(angle - spread), strip_top - len * std::cos(angle - spread)}});
  // The gradient runs along the beam's centre line from warm_white at the given alpha to fully
  // transparent pale_yellow, so the light fades out at the far end.
  fill_with(cr, linear(x, strip_top, x + len * std::sin(angle), strip_top - len * std::cos(angle),
                       {{0, warm_white, alpha}, {1, pale_yellow, 0}}));
}

// A photographer's flash: a burst of white rays.
void flash(cairo_t* cr, double x, double y, double r) {
  // A soft halo of radius 2.2 r goes under an eight-pointed white star whose inner radius is a
  // quarter of its outer.
  glow(cr, x, y, r * 2.2, 0xffffff, 0.55);
  star_path(cr, x, y, r, r * 0.25, 8, 0.2);
  flat(cr, 0xffffff);
}

// A photographer behind the rope, the camera raised.
void photographer(cairo_t* cr, double x, double base, double h, uint32_t coat, bool mirrored) {
  // The standing pose is copied and both elbows and hands are lifted to about the face, so the two
  // hands meet where the camera goes.
  Pose pose = standing;
  pose.elbow_r = {0.16, -0.74};
  pose.hand_r = {0.06, -0.86};
  pose.elbow_l = {-0.14, -0.72};
  pose.hand_l = {-0.02, -0.86};
  backlit_figure(cr, pose, x, base, h, entry_colour(steel_ramp + 8), coat, {fedora}, mirrored);
  // The camera body is a 14 by 10 box centred 0.88 h above the feet, level with the raised hands,
  // and shifted 2% of h towards the facing side. For h = 92 that is about 81 px above base and 1.8
  // px aside.
  const double cx = x + (mirrored ? -0.02 : 0.02) * h, cy = base - 0.88 * h;
  cairo_rectangle(cr, cx - 7, cy - 5, 14, 10);
  inked_flat(cr, 0x2a2a30, ink, 1);
  // The flash fires 9 px above the camera and 6 px towards the side the photographer faces.
  flash(cr, cx + (mirrored ? -6 : 6), cy - 9, 9);
}

void festival_palace(cairo_t* cr) {
  backdrop(cr, 0, strip_top,
           {{0, entry_colour(sky_ramp)},
            {0.6, entry_colour(sky_ramp + 3)},
            {1, entry_colour(violet_dark)}});
  stars(cr, 0, 0, 640, 120, 60, 17);
  // Four beams, two leaning each way, are drawn before the palace so that the building hides their
  // lower ends.
  for (const auto& b : {std::pair{60.0, 0.35}, std::pair{170.0, -0.2}, std::pair{470.0, 0.25},
                        std::pair{580.0, -0.4}})
    beam(cr, b.first, b.second, 0.35);
  // The palace: a wide white front with tall windows, the banner over the doors.
  cairo_rectangle(cr, 70.5, 110.5, 500, 200);
  inked(cr, lit(70, 110, 500, 200, entry_colour(cream), entry_colour(wood_ramp + 10)), ink, 2);
  // There are eight window slots 60 px apart from x 92. Slots 3 and 4 (x 272 and 332) are skipped
  // because the doors at x 276 to 364 take their place.
  for (int i = 0; i < 8; ++i) {
    const double x = 92 + i * 60;
    if (i == 3 || i == 4)
      continue;
    cairo_rectangle(cr, x + 0.5, 200.5, 30, 80);
    inked(cr, lin(0, 200, 0, 280, {{0, entry_colour(amber)}, {1, entry_colour(brass_ramp + 5)}}),
          ink, 1.5);
    // A centre mullion splits each 30 px window.
    line(cr, x + 15, 200, x + 15, 280, entry_colour(brass_ramp + 3), 1.5);
  }
  // The roof line with its flags.
  box(cr, 62, 100, 578, 112, wood_ramp + 12);
  bevel(cr, 62, 100, 517, 13, 1, wood_ramp + 15, wood_ramp + 6);
  // Eight colours, one per flag pole; the last three repeat the first three.
  const int flag_colours[] = {red_ramp + 8, sky_ramp + 8, green_ramp + 8, amber,
                              violet,       red_ramp + 8, sky_ramp + 8,   green_ramp + 8};
  for (int i = 0; i < 8; ++i) {
    // The poles stand 66 px apart from x 90 to x 552 and rise from the roof at y 100 to y 52, with
    // the waving flag between y 54 and about y 74.
    const double x = 90 + i * 66;
    line(cr, x, 100, x, 52, entry_colour(steel_ramp + 9), 2);
    cairo_move_to(cr, x + 1, 54);
    cairo_curve_to(cr, x + 12, 50, x + 20, 60, x + 30, 56);
    cairo_line_to(cr, x + 30, 74);
    cairo_curve_to(cr, x + 20, 78, x + 12, 68, x + 1, 72);
    cairo_close_path(cr);
    inked_flat(cr, entry_colour(flag_colours[i]), ink, 1);
  }
  // The banner.
  cairo_rectangle(cr, 150.5, 124.5, 340, 56);
  inked(cr, lin(0, 124, 0, 180, {{0, entry_colour(red_ramp + 9)}, {1, entry_colour(red_ramp + 3)}}),
        ink, 2);
  cairo_rectangle(cr, 156.5, 130.5, 328, 44);
  stroked(cr, entry_colour(brass_ramp + 10), 1.5);
  big_text(
      cr, 0, "FILMFESTIVAL", 1, 320, 167,
      linear(0, 140, 0, 167, {{0, brass_ramp + 13}, {0.5, brass_ramp + 9}, {1, brass_ramp + 11}}),
      9, 2, 2);
  // The doors, lit from within.
  cairo_rectangle(cr, 276.5, 200.5, 88, 110);
  // The doors are 88 px wide from x 276, so the line at x 320 splits them into two leaves.
  inked(cr, lin(0, 200, 0, 310, {{0, entry_colour(pale_yellow)}, {1, entry_colour(amber)}}), ink,
        2);
  line(cr, 320, 200, 320, 310, entry_colour(brass_ramp + 4), 2);
  // Steps and the red carpet down to the strip.
  for (int i = 0; i < 5; ++i) {
    // Five 10 px steps from y 310 down to y 359, each wider by 12 px on both sides and one shade
    // darker, with a light top row. The last spans x 12 to 627.
    const double y = 310 + i * 10;
    box(cr, 60 - i * 12, y, 579 + i * 12, y + 9, grey_ramp + 9 - i);
    box(cr, 60 - i * 12, y, 579 + i * 12, y, grey_ramp + 11);
  }
  // The carpet widens from the door width (280 to 360) to 248 to 392 and stops at the top of the
  // strip's brass edge.
  polygon(cr, {{280, 310}, {360, 310}, {392, strip_top - 4}, {248, strip_top - 4}});
  fill_outlined(cr, linear(0, 310, 0, strip_top, {{0, red_ramp + 7}, {1, red_ramp + 4}}), 0,
                red_ramp + 1, 1);
  // Brass posts and the velvet ropes beside the carpet.
  for (const int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      // Posts stand 86, 138 and 190 px either side of x 320, which puts the left ones at 234, 182
      // and 130.
      const double x = 320 + side * (86 + i * 52), y = 352;
      // Only the first two posts on each side start a rope, which sags from 20 px above one post
      // to the next, 52 px further out.
      if (i < 2) {
        cairo_move_to(cr, x, y - 20);
        cairo_curve_to(cr, x + side * 16, y - 10, x + side * 36, y - 10, x + side * 52, y - 20);
        set_entry(cr, red_ramp + 5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      box(cr, x - 2, y - 24, x + 2, y, brass_ramp + 9);
      cairo_arc(cr, x, y - 25, 4, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, brass_ramp + 12, brass_ramp + 2, 1);
    }
  }
}

int write_festival(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  // The palace goes first, then the photographers in front of it, two loose flashes in the crowd,
  // and the strip last.
  festival_palace(cr);
  // The outer pair is smaller and stands 2 px higher than the inner pair. Those on the right are
  // mirrored, so all four face the carpet.
  photographer(cr, 40, 362, 84, entry_colour(steel_ramp + 1), false);
  photographer(cr, 120, 364, 92, entry_colour(wood_ramp + 1), false);
  photographer(cr, 520, 364, 92, entry_colour(steel_ramp + 1), true);
  photographer(cr, 600, 362, 84, entry_colour(red_ramp + 1), true);
  flash(cr, 200, 240, 7);
  flash(cr, 452, 226, 6);
  announcement_strip(cr, red_ramp);
  art_to_interface(cr);
  return save_picture(dir, "FILMFEST.PCX", 640, 480);
}

// --- OSCARVER: the grand award night ---

// The statuette: a slender gold figure on a stepped base, holding a star above its head.
void statuette(cairo_t* cr, double x, double base, double h) {
  glow(cr, x, base - h * 0.6, h * 0.9, entry_colour(pale_yellow), 0.45);
  // A diagonal gold gradient between two given rows, shared by the middle step, the figure and the
  // star.
  const auto gold = [&](double top, double bottom) {
    return lin(x - h * 0.3, top, x + h * 0.2, bottom,
               {{0, entry_colour(brass_ramp + 12)},
                {0.35, entry_colour(brass_ramp + 8)},
                {1, entry_colour(brass_ramp + 3)}});
  };
  // The base: three black and gold steps.
  for (int i = 0; i < 3; ++i) {
    // Three steps, each 0.06 h tall, stacked upward and narrowing by 0.1 h each; only the middle
    // one is gold. For h = 250 the widths are 125, 100 and 75 px, with tops 15, 30 and 45 px above
    // base.
    const double w = h * (0.5 - i * 0.1), top = base - h * 0.06 * (i + 1);
    cairo_rectangle(cr, x - w / 2, top, w, h * 0.06);
    inked(cr,
          i == 1 ? gold(top, top + h * 0.06)
                 : lin(0, top, 0, top + h * 0.06, {{0, 0x3a3440}, {1, 0x0a080c}}),
          ink, 1.5);
  }
  // The figure's feet rest on the top step, 3 × 0.06 h = 0.18 h above base; for h = 250 that is 45
  // px, with a 155 px figure.
  const double foot = base - h * 0.18, figure_h = h * 0.62;
  Pose pose = standing;
  pose.elbow_l = {-0.14, -0.98};
  pose.hand_l = {-0.03, -1.1};
  pose.elbow_r = {0.14, -0.98};
  pose.hand_r = {0.03, -1.1};
  pose.knee_l = {-0.02, -0.24};
  pose.foot_l = {-0.03, 0};
  pose.knee_r = {0.02, -0.24};
  pose.foot_r = {0.03, 0};
  draw_body(cr, person(pose, x, foot, figure_h, {bare, true, false, false, 1.1, 1.0}),
            gold(foot - figure_h, foot), ink, 1.5);
  // The star sits 1.2 figure heights above the feet, just over the raised hands at 1.1, and the
  // gradient band from 1.1 to 1.3 covers it.
  star_path(cr, x, foot - figure_h * 1.2, h * 0.09, h * 0.04, 5, -M_PI / 2);
  inked(cr, gold(foot - figure_h * 1.3, foot - figure_h * 1.1), ink, 1.5);
  // Gleams from the upper left.
  line(cr, x - figure_h * 0.05, foot - figure_h * 0.75, x - figure_h * 0.05, foot - figure_h * 0.5,
       0xffffff, 1.5, 0.7);
}

// The art-deco proscenium: stepped gold frames round the stage, curtains drawn aside.
void proscenium(cairo_t* cr) {
  set_entry(cr, red_ramp);
  cairo_paint(cr);
  // The whole canvas is painted red_ramp first, so only the part above strip_top gets the
  // dark-to-red gradient.
  fill_rect_with(cr, 0, 0, 640, strip_top,
                 linear(0, 0, 0, strip_top, {{0, 9}, {0.5, violet_dark}, {1, red_ramp}}));
  for (int i = 0; i < 4; ++i) {
    // Four nested gabled frames, each 22 px further in and 16 px lower, in alternating brass
    // shades. The first rises from x 34 to its shoulders at y 90 and its apex at (320, 20).
    const double inset = 34 + i * 22;
    cairo_move_to(cr, inset, strip_top);
    cairo_line_to(cr, inset, 90 + i * 16);
    cairo_line_to(cr, 320, 20 + i * 16);
    cairo_line_to(cr, 640 - inset, 90 + i * 16);
    cairo_line_to(cr, 640 - inset, strip_top);
    set_entry(cr, i % 2 ? brass_ramp + 5 : brass_ramp + 10);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 120 : 420;
    // Each curtain is clipped to a shape that narrows towards the stage's edge; the save and
    // restore drop the clip again before the next side.
    cairo_save(cr);
    cairo_move_to(cr, side == 0 ? 120 : 520, 100);
    cairo_line_to(cr, side == 0 ? 220 : 520, 100);
    cairo_curve_to(cr, side == 0 ? 190 : 450, 180, side == 0 ? 170 : 470, 250,
                   side == 0 ? 196 : 444, strip_top);
    cairo_line_to(cr, side == 0 ? 120 : 520, strip_top);
    cairo_close_path(cr);
    cairo_clip(cr);
    curtain(cr, x0, 100, 100, strip_top - 100, 14);
    cairo_restore(cr);
  }
  // A lintel 420 px wide with 21 dentils, each 10 px wide and 20 px apart, from x 114 to x 524.
  box(cr, 110, 92, 529, 104, brass_ramp + 9);
  bevel(cr, 110, 92, 420, 13, 1, brass_ramp + 13, brass_ramp + 3);
  for (int i = 0; i < 21; ++i)
    box(cr, 114 + i * 20, 104, 124 + i * 20, 110, brass_ramp + 6);
}

// Spotlights from the gallery crossing on the statuette.
void spotlights(cairo_t* cr, double x, double y) {
  // Four beams from the top edge meet in a band 120 px wide centred on (x, y), fading from 0.35 to
  // 0.05 opacity.
  for (const double sx : {20.0, 180.0, 460.0, 620.0}) {
    polygon(cr, {{sx - 8, 0}, {sx + 8, 0}, {x + 60, y}, {x - 60, y}});
    fill_with(cr, linear(sx, 0, x, y, {{0, warm_white, 0.35}, {1, pale_yellow, 0.05}}));
  }
}

// The audience in the front rows, dark against the stage's light.
void audience(cairo_t* cr) {
  for (int row = 0; row < 2; ++row) {
    // The front row sits on the strip's brass edge with a head radius of 13 px. The back row is 18
    // px higher, smaller, and shifted by 14 px so its heads fall between those in front.
    const double y = strip_top - 4 - row * 18, r = 13 - row * 3;
    for (int i = 0; i < 24; ++i) {
      // Every head and shoulder of a row is added to one path and filled once, in black for the
      // front row and dark wood for the back.
      const double x = (row ? 14 : 0) + i * 28 + 6 * noise(i, row, 71);
      cairo_arc(cr, x, y - r * 1.6, r, 0, 2 * M_PI);
      cairo_rectangle(cr, x - r * 1.6, y - r * 0.9, r * 3.2, r * 1.4);
    }
    set_entry(cr, row ? wood_ramp : 9);
    cairo_fill(cr);
  }
}

int write_award_night(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  proscenium(cr);
  stars(cr, 230, 120, 180, 200, 40, 23);
  spotlights(cr, 320, 300);
  // The stage floor and the statuette.
  polygon(cr, {{150, 330}, {490, 330}, {560, strip_top - 20}, {80, strip_top - 20}});
  fill_with(cr, linear(0, 330, 0, strip_top, {{0, wood_ramp + 10}, {1, wood_ramp + 4}}));
  statuette(cr, 320, 334, 250);
  audience(cr);
  // The title plate is 247 px wide and centred on x 320.
  rounded_rect(cr, 196.5, 40.5, 247, 30, 4);
  fill_outlined(cr, nullptr, 9, brass_ramp + 9, 2);
  big_text(cr, 0, "GROSSE PREISNACHT", 0, 320, 62,
           linear(0, 48, 0, 62, {{0, brass_ramp + 13}, {1, brass_ramp + 8}}), 9, 1, 0);
  announcement_strip(cr, 9);
  art_to_interface(cr);
  return save_picture(dir, "OSCARVER.PCX", 640, 480);
}

} // namespace

int write_festival_pictures(const std::string& dir) {
  // The && skips the award night when the first picture returns zero, and the result is nonzero
  // only when both return nonzero.
  return write_festival(dir) && write_award_night(dir);
}
