// The office: OFFICE1.PCX, OFFICE2.PCX and the set BURO.ABK
// (office/office_layout.h).
//
// The producer's office under the status line: a window on the hills with the
// studio's name on them, posters of its films, the desk with the telephone,
// the scripts and the trophy, the leather chair. On the right a cabinet holds
// every control at its zone: the three slots to load and to save, the two
// switches of the midnight's screens, the five buttons of the views and the
// end button. OFFICE2 is the same office with a dark board pulled down over
// the middle, on which the views write their lines.
#include <cairo.h>

#include <cmath>

#include "core/hub_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"
#include "office/office_layout.h"
#include "scene_kit.h"

namespace {

// Rectangles of the office's zones, indexed by Office_zone values; the view buttons, the slots and
// the captions all take their positions from here, so the art and its text stay on the same
// rectangles.
const Zone* const zones = office_zones.zones;
// The walls, window, carpet and desk span x 0 to cabinet_left, and the cabinet runs from here to
// the right edge at 640. The same value cuts OFFRECHT out of the page, so it must match where
// cabinet() starts drawing.
constexpr int cabinet_left = 512;
// The board's palette entry. board() uses it inside the brass frame, and write_office_picture
// fills the same rectangle with it again after the reduction.
constexpr int board_entry = sky_ramp + 1; // the views' white and yellow lines read on it

// --- the set: switches, the view buttons, the end button ---

void switch_art(cairo_t* cr, int x, int y, bool on) {
  // Draws at x, y. It is drawn at 0, 0 for the separate switch pictures and at office_switch_x and
  // the two switch ys inside the cabinet, so both places get the same art.
  const int w = office_switch_width, h = office_switch_height;
  box(cr, x, y, x + w - 1, y + h - 1, 9);
  fill_rect_with(cr, x + 1, y + 1, w - 2, h - 2,
                 linear(x, y, x + w, y + h, {{0, steel_ramp + 9}, {1, steel_ramp + 5}}));
  bevel(cr, x + 1, y + 1, w - 2, h - 2, 1, steel_ramp + 11, steel_ramp + 2);
  // The lamp: green when the screen is on, dark red when it is off.
  const double lx = x + 9.5, ly = y + h / 2.0;
  // Only the on state gets a soft halo of radius 8 behind the lamp; the off lamp is the small dark
  // disc alone.
  if (on) {
    cairo_arc(cr, lx, ly, 8, 0, 2 * M_PI);
    fill_with(cr, radial(lx, ly, 1, lx, ly, 8, {{0, pale_yellow, 0.8}, {1, green_ramp + 11, 0}}));
  }
  cairo_arc(cr, lx, ly, 4.5, 0, 2 * M_PI);
  fill_outlined(
      cr,
      on ? radial(lx - 1.5, ly - 1.5, 0, lx, ly, 4.5,
                  {{0, warm_white}, {0.4, green_ramp + 11}, {1, green_ramp + 6}})
         : radial(lx - 1.5, ly - 1.5, 0, lx, ly, 4.5, {{0, red_ramp + 5}, {1, red_ramp + 1}}),
      0, 9, 1);
  // The lever in its slot, up for on.
  const double sx = x + 24.5;
  box(cr, sx - 2, y + 4, sx + 2, y + h - 5, 9);
  // The knob sits 7 px below the top when on and 8 px above the bottom when off. The lever runs
  // from the slot's middle to the knob, so it points up or down.
  const double knob = on ? y + 7 : y + h - 8;
  line(cr, sx, y + h / 2.0, sx, knob, entry_colour(steel_ramp + 2), 3);
  cairo_arc(cr, sx, knob, 4, 0, 2 * M_PI);
  fill_outlined(cr, radial(sx - 1, knob - 1, 0, sx, knob, 4, {{0, warm_white}, {1, red_ramp + 7}}),
                0, 9, 1);
}

// Returns save_picture's result; write_office_pictures takes zero as a failure and stops.
int write_switch(const std::string& dir, const char* name, bool on) {
  cairo_t* cr = begin_art(office_switch_width, office_switch_height);
  switch_art(cr, 0, 0, on);
  art_to_interface(cr);
  return save_picture(dir, name, office_switch_width, office_switch_height);
}

// Ties a view's zone to its caption and the ramp of its button face.
struct View_button {
  Office_zone zone;
  const char* label;
  int ramp;
};
// Order only sets the drawing order. Each entry's zone decides its position, and all five use
// brass_ramp.
const View_button view_buttons[] = {
    {office_film_statistics, "STATISTIK"_dos, brass_ramp},
    {office_calendar, "KALENDER"_dos, brass_ramp},
    {office_weekly_charts, "KINOCHARTS"_dos, brass_ramp},
    {office_alltime_charts, "ALL-TIME"_dos, brass_ramp},
    {office_high_scores, "HIGHSCORE"_dos, brass_ramp},
};

// A view's sign, about 14 pixels across, centred on x, y.
void view_sign(cairo_t* cr, Office_zone zone, double x, double y) {
  // One sign per view. Every zone not named here, office_high_scores among them, takes the
  // default, a crown-like outline with three points.
  switch (zone) {
  case office_film_statistics:
    for (int k = 0; k < 3; ++k) {
      // Three bars 4 px wide and 5 px apart, heights 5, 9 and 13. Their bottoms all sit at y +
      // 7.5, so they rise left to right, and the tallest (k == 2) is red.
      const double h = 5 + 4 * k;
      cairo_rectangle(cr, x - 7.5 + 5 * k, y + 7.5 - h, 4, h);
      fill_outlined(cr, nullptr, k == 2 ? red_ramp + 8 : sky_ramp + 9, 9, 1);
    }
    break;
  case office_calendar:
    cairo_rectangle(cr, x - 7.5, y - 6.5, 15, 14);
    fill_outlined(cr, nullptr, warm_white, 9, 1);
    box(cr, x - 7, y - 6, x + 7, y - 3, red_ramp + 7);
    // Three 2×2 marks at x−5, x−1 and x+3 under the red band of the calendar leaf.
    for (int k = 0; k < 3; ++k)
      box(cr, x - 5 + 4 * k, y, x - 4 + 4 * k, y + 1, grey_ramp + 3);
    break;
  case office_weekly_charts:
    polygon(cr, {{x - 6, y - 7}, {x + 6, y - 7}, {x + 4, y + 1}, {x - 4, y + 1}});
    fill_outlined(cr, linear(x - 6, y - 7, x + 6, y + 1, {{0, pale_yellow}, {1, brass_ramp + 6}}),
                  0, 9, 1);
    box(cr, x - 1, y + 1, x, y + 4, brass_ramp + 5);
    box(cr, x - 4, y + 5, x + 4, y + 7, wood_ramp + 3);
    break;
  case office_alltime_charts:
    star_path(cr, x, y, 8, 3.5, 5, -M_PI / 2);
    fill_outlined(cr, radial(x - 2, y - 2, 0, x, y, 8, {{0, warm_white}, {1, brass_ramp + 8}}), 0,
                  9, 1);
    break;
  default:
    polygon(cr, {{x - 7, y + 6},
                 {x - 7, y - 5},
                 {x - 3.5, y - 1},
                 {x, y - 7},
                 {x + 3.5, y - 1},
                 {x + 7, y - 5},
                 {x + 7, y + 6}});
    fill_outlined(cr, linear(x - 7, y - 7, x + 7, y + 6, {{0, pale_yellow}, {1, brass_ramp + 6}}),
                  0, 9, 1);
    break;
  }
}

// The five view buttons, each over its zone, at x0, y0 for the screen's corner.
void view_buttons_art(cairo_t* cr, int x0, int y0) {
  // Backs the whole block with entry 9, so any gap between zones, or below a clipped last button,
  // shows as that colour.
  box(cr, x0, y0, x0 + office_view_buttons_width - 1, y0 + office_view_buttons_height - 1, 9);
  for (const View_button& b : view_buttons) {
    const Zone& z = zones[b.zone];
    // Zone coordinates are screen positions. Subtracting the block's own position and adding x0,
    // y0 places each button at 0, 0 in OFFRBUT and at its real place in the cabinet. A zone with
    // left == office_view_buttons_x starts at x0.
    const int x = x0 + z.left - office_view_buttons_x, y = y0 + z.top - office_view_buttons_y;
    // The height is cut at the block's bottom, so a zone reaching past it cannot draw outside the
    // block. If z.bottom lies 4 px below that edge, h is 4 px shorter than the zone.
    const int h = std::min(z.bottom, office_view_buttons_y + office_view_buttons_height) - z.top;
    button_face(cr, x, y, office_view_buttons_width, h, b.ramp, false);
    // The sign is centred 12 px in, in a 24 px strip on the left. The caption is centred in what
    // remains to its right.
    view_sign(cr, b.zone, x + 12, y + h / 2.0);
  }
}

// Text goes onto the page after art_to_interface, not into the cairo art. Callers therefore run
// this after the reduction, the order the slot comment names.
void view_buttons_captions(int x0, int y0) {
  select_font(1);
  for (const View_button& b : view_buttons) {
    const Zone& z = zones[b.zone];
    const int y = y0 + z.top - office_view_buttons_y;
    const int h = std::min(z.bottom, office_view_buttons_y + office_view_buttons_height) - z.top;
    // The baseline is the button's vertical middle plus 5. The x centre is x0 + 24 + (width − 24)
    // / 2, the middle of the part right of the sign strip.
    draw_text_centred_shadow(b.label, y + h / 2 + 5, wood_ramp + 11, wood_ramp,
                             x0 + 24 + (office_view_buttons_width - 24) / 2);
  }
}

// Order: art, reduction, captions, save. Drawing captions before art_to_interface would put them
// under the reduced art.
int write_view_buttons(const std::string& dir) {
  cairo_t* cr = begin_art(office_view_buttons_width, office_view_buttons_height);
  view_buttons_art(cr, 0, 0);
  art_to_interface(cr);
  view_buttons_captions(0, 0);
  return save_picture(dir, "OFFRBUT.PCX", office_view_buttons_width, office_view_buttons_height);
}

// Draws a door frame, an open leaf as a skewed polygon, and an arrow pointing right out through
// the door, all relative to x, y. It is used both standalone and in the cabinet.
void end_button_art(cairo_t* cr, double x, double y) {
  const int w = office_end_width, h = office_end_height;
  button_face(cr, x, y, w, h, red_ramp, false);
  // A door ajar with an arrow leaving through it.
  cairo_rectangle(cr, x + 8.5, y + 5.5, 14, 20);
  fill_outlined(cr, nullptr, wood_ramp + 2, 9, 1);
  polygon(cr, {{x + 9, y + 6}, {x + 17, y + 9}, {x + 17, y + 28}, {x + 9, y + 25}});
  fill_outlined(cr, linear(x + 9, 0, x + 17, 0, {{0, wood_ramp + 11}, {1, wood_ramp + 7}}), 0, 9,
                1);
  polygon(cr, {{x + 26, y + 13},
               {x + 34, y + 13},
               {x + 34, y + 9},
               {x + 42, y + 16},
               {x + 34, y + 23},
               {x + 34, y + 19},
               {x + 26, y + 19}});
  fill_outlined(cr, nullptr, warm_white, 9, 1.2);
}

void end_button_caption(int x, int y) {
  select_font(2);
  // Centred across the button, with its baseline 5 px above the button's bottom.
  draw_text_centred_outline("ENDE"_dos, y + office_end_height - 5, 9, warm_white,
                            x + office_end_width / 2);
}

int write_end_button(const std::string& dir) {
  cairo_t* cr = begin_art(office_end_width, office_end_height);
  end_button_art(cr, 0, 0);
  art_to_interface(cr);
  end_button_caption(0, 0);
  return save_picture(dir, "OFFEND.PCX", office_end_width, office_end_height);
}

// --- the cabinet on the right ---

// A slot's button, its number written after the reduction.
void slot_button(cairo_t* cr, const Zone& z, int ramp) {
  // The zone's own rectangle gives the size: width right − left and height bottom − top.
  button_face(cr, z.left, z.top, z.right - z.left, z.bottom - z.top, ramp, false);
}

void cabinet(cairo_t* cr) {
  // Covers the cabinet's area from row 52 to the bottom, below the 52 rows of the status header,
  // with a 2 px margin to its left.
  box(cr, cabinet_left - 2, 52, 639, 479, 9);
  wood_panel(cr, cabinet_left, 52, 640 - cabinet_left, 428, 61);
  // A dark overlay whose alpha rises from 0.1 to 0.35 toward the lower right, over the wood.
  fill_rect_with(cr, cabinet_left, 52, 640 - cabinet_left, 428,
                 linear(cabinet_left, 52, 640, 480, {{0, 0, 0.1}, {1, 0, 0.35}}));
  box(cr, cabinet_left - 1, 52, cabinet_left, 479, wood_ramp + 12);
  // The slots' plate.
  box(cr, 516, 58, 633, 117, 9);
  box(cr, 517, 59, 632, 116, steel_ramp + 3);
  bevel(cr, 517, 59, 116, 58, 1, steel_ramp + 8, steel_ramp + 1);
  // Slot n uses zones office_load + n − 1 and office_save + n − 1. This relies on the three load
  // zones and the three save zones each being consecutive in Office_zone.
  for (int slot = 1; slot <= 3; ++slot) {
    slot_button(cr, zones[office_load + slot - 1], sky_ramp);
    slot_button(cr, zones[office_save + slot - 1], green_ramp);
  }
  // The switches' plate.
  box(cr, 516, 116, 633, 171, 9);
  box(cr, 517, 117, 632, 170, steel_ramp + 3);
  bevel(cr, 517, 117, 116, 54, 1, steel_ramp + 8, steel_ramp + 1);
  box(cr, 518, 144, 631, 144, steel_ramp + 1);
  // Both switches are drawn on here. The off art exists only as the separate OFFSWDWN picture.
  switch_art(cr, office_switch_x, office_weekly_switch_y, true);
  switch_art(cr, office_switch_x, office_daily_switch_y, true);
  // The view buttons in their frame.
  box(cr, office_view_buttons_x - 3, office_view_buttons_y - 1,
      office_view_buttons_x + office_view_buttons_width + 2,
      office_view_buttons_y + office_view_buttons_height + 2, wood_ramp + 1);
  // The same routine as OFFRBUT, placed at the block's screen position, so the separate picture
  // matches this area.
  view_buttons_art(cr, office_view_buttons_x, office_view_buttons_y);
  // A trophy on the cabinet's shelf.
  const double tx = 574, base = 410;
  box(cr, 520, base, 634, base + 5, wood_ramp + 12);
  box(cr, 520, base + 6, 634, base + 7, wood_ramp + 2);
  cairo_rectangle(cr, tx - 14.5, base - 16.5, 29, 16);
  fill_outlined(cr, linear(0, base - 16, 0, base, {{0, grey_ramp + 3}, {1, grey_ramp + 1}}), 0, 9,
                1);
  Body statue;
  const double h = 78;
  statue = person(standing, tx, base - 16, h, Dress{bare, true});
  draw_body(cr, statue,
            linear(tx - 12, base - 16 - h, tx + 12, base - 16,
                   {{0, pale_yellow}, {0.5, brass_ramp + 10}, {1, brass_ramp + 4}}),
            entry_colour(brass_ramp + 1), 1.2);
  end_button_art(cr, office_end_x, office_end_y);
}

// Must run after art_to_interface. Each text's position repeats the plate, switch, view-button and
// end-button positions used by cabinet().
void cabinet_captions() {
  select_font(2);
  draw_text_centred("laden"_dos, 79, cream, 532);
  draw_text_centred("sichern"_dos, 106, cream, 532);
  select_font(1);
  // Each slot number is written twice, on its load button and on its save button.
  for (int slot = 1; slot <= 3; ++slot)
    for (const int zone : {office_load + slot - 1, office_save + slot - 1}) {
      const Zone& z = zones[zone];
      // A one-character string holding the slot's digit, so slot 2 gives "2".
      const char digit[2] = {char('0' + slot), 0};
      // Centred on the zone, with the baseline 5 px below its vertical middle.
      draw_text_centred_outline(digit, (z.top + z.bottom) / 2 + 5, 9, warm_white,
                                (z.left + z.right) / 2);
    }
  select_font(2);
  // Two-line labels next to each switch, with baselines at 11 and 21 px below the switch's top.
  draw_text_colour("Kinocharts"_dos, 521, office_weekly_switch_y + 11, cream);
  draw_text_colour("anzeigen"_dos, 521, office_weekly_switch_y + 21, cream);
  draw_text_colour("Tagesstatistik"_dos, 521, office_daily_switch_y + 11, cream);
  draw_text_colour("anzeigen"_dos, 521, office_daily_switch_y + 21, cream);
  view_buttons_captions(office_view_buttons_x, office_view_buttons_y);
  end_button_caption(office_end_x, office_end_y);
  draw_text_colour("Spiel"_dos, 524, office_end_y + 18, cream);
  draw_text_colour("beenden"_dos, 524, office_end_y + 28, cream);
}

// --- the office ---

void walls(cairo_t* cr) {
  // The wall runs from row 52, under the status header, down to 301, where the dado rail is drawn.
  fill_rect_with(cr, 0, 52, cabinet_left, 250,
                 linear(0, 52, 0, 300, {{0, skin_ramp + 8}, {1, skin_ramp + 6}}));
  // Thin 2 px stripes every 16 px, starting at x 8.
  for (int x = 8; x < cabinet_left; x += 16)
    box(cr, x, 52, x + 1, 299, skin_ramp + 7);
  // Wood panelling below the dado rail.
  wood_panel(cr, 0, 300, cabinet_left, 100, 67);
  // One inset panel per 64 px of wall, each 49×81 and inset 8 px. With cabinet_left 512 that gives
  // eight panels.
  for (int x = 0; x < cabinet_left; x += 64) {
    box(cr, x + 8, 310, x + 56, 390, wood_ramp + 7);
    bevel(cr, x + 8, 310, 49, 81, 1, wood_ramp + 11, wood_ramp + 4);
  }
  box(cr, 0, 296, cabinet_left - 1, 301, wood_ramp + 12);
  box(cr, 0, 302, cabinet_left - 1, 303, wood_ramp + 3);
  // The carpet.
  fill_rect_with(cr, 0, 400, cabinet_left, 80,
                 linear(0, 400, 0, 480, {{0, red_ramp + 5}, {1, red_ramp + 2}}));
  box(cr, 0, 400, cabinet_left - 1, 401, wood_ramp + 2);
  // A faint light from the upper left; its alpha falls from 0.2 at the centre to 0 at radius 380.
  fill_rect_with(cr, 0, 52, 300, 250,
                 radial(40, 60, 10, 40, 60, 380, {{0, warm_white, 0.2}, {1, warm_white, 0}}));
}

// The window on the hills, the studio's name on them.
void window(cairo_t* cr) {
  // The glass's inclusive corners. The frame is drawn 6 px outside them, with 8 px at the bottom.
  const int x1 = 168, y1 = 72, x2 = 396, y2 = 238;
  box(cr, x1 - 6, y1 - 6, x2 + 6, y2 + 8, wood_ramp + 2);
  bevel(cr, x1 - 6, y1 - 6, x2 - x1 + 13, y2 - y1 + 15, 2, wood_ramp + 10, wood_ramp + 1);
  // Clips to the glass so the sky, sun, clouds, hill, name and palm cannot spill onto the frame.
  // The restore drops the clip before the bars and sill are drawn over it.
  cairo_save(cr);
  cairo_rectangle(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  cairo_clip(cr);
  fill_rect_with(
      cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1,
      linear(0, y1, 0, y2, {{0, sky_ramp + 6}, {0.55, sky_ramp + 10}, {0.8, pink}, {1, amber}}));
  cairo_arc(cr, 330, 200, 22, 0, 2 * M_PI);
  fill_with(cr, radial(330, 200, 4, 330, 200, 22, {{0, warm_white}, {1, amber}}));
  cloud(cr, 214, 104, 14);
  cloud(cr, 340, 92, 10);
  // The hill's ridge runs from the left edge to x2 + 1 and then closes along y2 + 1, one past the
  // inclusive edges, so the last column and row of glass are covered.
  cairo_move_to(cr, x1, 190);
  cairo_curve_to(cr, 220, 150, 280, 160, 320, 178);
  cairo_curve_to(cr, 350, 190, 380, 170, x2 + 1, 182);
  cairo_line_to(cr, x2 + 1, y2 + 1);
  cairo_line_to(cr, x1, y2 + 1);
  cairo_close_path(cr);
  fill_outlined(cr, linear(0, 150, 0, y2, {{0, green_ramp + 7}, {1, green_ramp + 3}}), 0,
                green_ramp + 2, 1);
  // The studio's name in white letters standing on the hill.
  big_text(cr, 0, "FILMFABRIK"_dos, 0, 262, 170,
           linear(0, 156, 0, 170, {{0, warm_white}, {1, cream}}), grey_ramp + 4, 1, 1);
  // Drawn after the hill so it stands in front of it; it rises from just below the glass and is
  // cut by the clip.
  palm(cr, 372, y2 + 2, 70, 0.12, entry_colour(wood_ramp + 3), entry_colour(green_ramp + 8),
       entry_colour(green_ramp + 3));
  cairo_restore(cr);
  // The window's bars and sill.
  for (const int x : {206, 358})
    box(cr, x - 2, y1, x + 2, y2, wood_ramp + 5);
  box(cr, x1, 110, x2, 113, wood_ramp + 5);
  box(cr, x1 - 10, y2 + 8, x2 + 10, y2 + 14, wood_ramp + 12);
  box(cr, x1 - 10, y2 + 15, x2 + 10, y2 + 16, wood_ramp + 2);
}

// A framed film poster on the wall.
void poster(cairo_t* cr, double x, double y, int ramp, int seed) {
  // A 66×92 poster with a shadow of entry 0 at alpha 0.35, offset 4 px right and down. Seed 0
  // draws a sun and a figure in a fedora. Any other seed draws a rocket and stars, and passes the
  // seed on to stars().
  const double w = 66, h = 92;
  set_entry(cr, 0, 0.35);
  cairo_rectangle(cr, x + 4, y + 4, w, h);
  cairo_fill(cr);
  box(cr, x, y, x + w - 1, y + h - 1, brass_ramp + 4);
  bevel(cr, x, y, w, h, 2, brass_ramp + 12, brass_ramp + 2);
  fill_rect_with(cr, x + 4, y + 4, w - 8, h - 8,
                 linear(0, y, 0, y + h, {{0, ramp + 9}, {1, ramp + 2}}));
  if (seed == 0) {
    cairo_arc(cr, x + w / 2, y + 36, 16, 0, 2 * M_PI);
    fill_with(cr,
              radial(x + w / 2, y + 36, 2, x + w / 2, y + 36, 16, {{0, warm_white}, {1, amber}}));
    figure(cr, standing, x + w / 2 - 8, y + 70, 40, entry_colour(grey_ramp + 3),
           entry_colour(grey_ramp + 1), Dress{fedora, true});
  } else {
    rocket(cr, x + w / 2, y + 40, 44, -1.1);
    stars(cr, x + 5, y + 5, w - 10, 50, 12, seed);
  }
  // Two light bars near the poster's foot, the lower one shorter, as title lines.
  box(cr, x + 10, y + h - 16, x + w - 11, y + h - 14, warm_white);
  box(cr, x + 16, y + h - 11, x + w - 17, y + h - 10, warm_white);
}

void desk(cairo_t* cr) {
  // The leather chair behind it.
  rounded_rect(cr, 232.5, 230.5, 96, 110, 16);
  fill_outlined(cr, linear(232, 230, 328, 340, {{0, red_ramp + 7}, {1, red_ramp + 2}}), 0, 9, 1.5);
  for (const double bx : {256.0, 280.0, 304.0})
    for (const double by : {256.0, 284.0}) {
      cairo_arc(cr, bx, by, 2, 0, 2 * M_PI);
      set_entry(cr, red_ramp + 1);
      cairo_fill(cr);
    }
  // The desk: its top, its front with two drawers' columns.
  set_entry(cr, 0, 0.35);
  cairo_rectangle(cr, 66, 440, 420, 14);
  cairo_fill(cr);
  polygon(cr, {{86, 318}, {470, 318}, {492, 344}, {64, 344}});
  fill_outlined(cr, linear(64, 318, 492, 344, {{0, wood_ramp + 13}, {1, wood_ramp + 8}}), 0,
                wood_ramp + 1, 1.5);
  cairo_rectangle(cr, 68.5, 344.5, 420, 100);
  fill_outlined(cr, linear(68, 344, 488, 444, {{0, wood_ramp + 9}, {1, wood_ramp + 4}}), 0,
                wood_ramp + 1, 1.5);
  // Two columns of drawers at x 80 and 392, three rows 29 px apart at y 354, 383 and 412, each
  // with a brass handle in its middle.
  for (const double dx : {80.0, 392.0})
    for (int k = 0; k < 3; ++k) {
      const double dy = 354 + 29 * k;
      box(cr, dx, dy, dx + 84, dy + 24, wood_ramp + 7);
      bevel(cr, dx, dy, 85, 25, 1, wood_ramp + 12, wood_ramp + 3);
      box(cr, dx + 36, dy + 11, dx + 48, dy + 13, brass_ramp + 10);
    }
  // On the desk: the telephone, scripts, the name plate, a lamp and an ash tray.
  cairo_move_to(cr, 110, 330);
  cairo_curve_to(cr, 110, 318, 118, 314, 134, 314);
  cairo_curve_to(cr, 150, 314, 158, 318, 158, 330);
  cairo_close_path(cr);
  fill_outlined(cr, linear(110, 312, 158, 330, {{0, grey_ramp + 4}, {1, grey_ramp + 1}}), 0, 9,
                1.2);
  rounded_rect(cr, 106.5, 302.5, 56, 10, 5);
  fill_outlined(cr, nullptr, grey_ramp + 2, 9, 1.2);
  cairo_arc(cr, 134, 323, 4, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, warm_white, 9, 1);
  // Four scripts stacked, each 2 px further right and 4 px higher, alternating cream and
  // warm_white, with a red line on top.
  for (int k = 0; k < 4; ++k) {
    polygon(cr, {{196 + 2.0 * k, 330 - 4.0 * k},
                 {250 + 2.0 * k, 330 - 4.0 * k},
                 {246 + 2.0 * k, 336 - 4.0 * k},
                 {192 + 2.0 * k, 336 - 4.0 * k}});
    fill_outlined(cr, nullptr, k % 2 ? cream : warm_white, grey_ramp + 5, 1);
  }
  box(cr, 200, 318, 236, 319, red_ramp + 6);
  // The name plate. Its centre, x 320 between 284 and 356, is where OFFICE1 writes its title.
  polygon(cr, {{284, 330}, {356, 330}, {352, 340}, {288, 340}});
  fill_outlined(cr, linear(284, 330, 356, 340, {{0, brass_ramp + 12}, {1, brass_ramp + 5}}), 0, 9,
                1);
  // The lamp.
  box(cr, 412, 334, 440, 338, steel_ramp + 2);
  line(cr, 426, 334, 420, 290, entry_colour(steel_ramp + 3), 3);
  polygon(cr, {{404, 300}, {424, 280}, {444, 296}, {432, 304}});
  fill_outlined(cr, linear(404, 280, 444, 304, {{0, green_ramp + 8}, {1, green_ramp + 3}}), 0, 9,
                1.2);
  // A soft yellow glow of radius 30 under the lamp's shade, fading to alpha 0.
  cairo_arc(cr, 420, 318, 30, 0, 2 * M_PI);
  fill_with(cr, radial(420, 318, 2, 420, 318, 30, {{0, pale_yellow, 0.45}, {1, pale_yellow, 0}}));
}

// A rubber plant in a brass pot in the corner.
void plant(cairo_t* cr) {
  leafy_tree(cr, 36, 420, 150, entry_colour(green_ramp + 9), entry_colour(green_ramp + 3), 4);
  polygon(cr, {{14, 412}, {58, 412}, {54, 462}, {18, 462}});
  fill_outlined(cr, linear(14, 0, 58, 0, {{0, brass_ramp + 11}, {1, brass_ramp + 4}}), 0, 9, 1.2);
  box(cr, 12, 410, 60, 415, brass_ramp + 8);
}

void office_scene(cairo_t* cr) {
  // Back to front: each later part is painted over the earlier ones, so this order decides what
  // covers what.
  walls(cr);
  window(cr);
  poster(cr, 30, 86, red_ramp, 0);
  poster(cr, 428, 86, sky_ramp, 5);
  desk(cr);
  plant(cr);
}

void status_title(cairo_t* cr) {
  status_header(cr);
  // A clapperboard, the studio's sign.
  turn(cr, 14, 20, -0.25);
  cairo_rectangle(cr, 0.5, -6.5, 40, 8);
  cairo_restore(cr);
  fill_outlined(cr, nullptr, warm_white, 9, 1);
  cairo_rectangle(cr, 14.5, 20.5, 40, 22);
  fill_outlined(cr, nullptr, grey_ramp + 2, 9, 1);
  // Four short white marks along the slate at x 18, 28, 38 and 48.
  for (int k = 0; k < 4; ++k)
    box(cr, 18 + 10 * k, 28, 22 + 10 * k, 28, warm_white);
  cairo_pattern_t* gold =
      linear(0, 17, 0, 31, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "BÜRO"_dos, 0, 118, 31, gold, wood_ramp, 1, 1);
}

// The board of the views, pulled down over the middle.
void board(cairo_t* cr) {
  // A shadow of entry 0 at alpha 0.4, offset 5 px right and reaching 6 px lower, then a brass
  // frame 6 px inside the board's box.
  const Box& b = office_board;
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, b.x1 + 5, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 6);
  cairo_fill(cr);
  brass_frame(cr, b.x1 + 6, b.y1 + 6, b.x2 - 6, b.y2 - 6, 4, board_entry);
}

// Both office pictures share this path. The art is scene, cabinet, optional board and status
// header, in that order, so the board covers the scene and the header covers everything under row
// 52. Text follows after the reduction.
int write_office_picture(const std::string& dir, bool with_board) {
  cairo_t* cr = begin_art(640, 480);
  office_scene(cr);
  cabinet(cr);
  if (with_board)
    board(cr);
  status_title(cr);
  art_to_interface(cr);
  // Refills the board's inside flat with board_entry after the reduction, so the views' lines sit
  // on a single colour. The rectangle matches the inside passed to brass_frame.
  if (with_board) {
    const Box& b = office_board;
    set_colour(board_entry, -1);
    fill_rect(b.x1 + 6, b.y1 + 6, b.x2 - 6, b.y2 - 6);
  }
  status_captions();
  cabinet_captions();
  select_font(2);
  // Only OFFICE1 has the title, centred at x 320 with baseline 338, on the desk's name plate; in
  // OFFICE2 the board covers the middle.
  if (!with_board)
    draw_text_centred("PRODUZENT"_dos, 338, wood_ramp + 1, 320);
  draw_text_colour("Rechte Maustaste: zurück"_dos, 6, 475, warm_white);
  return save_picture(dir, with_board ? "OFFICE2.PCX" : "OFFICE1.PCX", 640, 480);
}

} // namespace

int write_office_pictures(const std::string& dir) {
  // Stops at the first write that returns zero and returns 0. Because of the short circuit,
  // nothing after a failure is written. OFFICE1 is drawn last, and OFFRECHT is cut from the page
  // that still holds it. The cut starts at row 52, column cabinet_left, with screen_width as the
  // stride; on a 640×480 screen that is a 128×428 picture.
  if (!write_switch(dir, "OFFSWDWN.PCX", false) || !write_switch(dir, "OFFSWUP.PCX", true) ||
      !write_view_buttons(dir) || !write_end_button(dir) || !write_office_picture(dir, true) ||
      !write_office_picture(dir, false))
    return 0;
  // The cabinet on its own, as OFFICE1 shows it (in the set, not drawn by the office).
  return write_pcx(dir + "OFFRECHT.PCX", draw_page->pixels + 52 * screen_width + cabinet_left,
                   screen_width - cabinet_left, screen_height - 52, screen_width,
                   draw_page->palette);
}
