// The hub: CENTER01.PCX, the studio grounds at dusk seen from the forecourt.
//
// Every place the hub answers (core/hub_layout.h) is drawn as what it opens,
// exactly over its zone: the history book top left, the brass clock plate
// with the speed selector, the two cinema entrances, the office door, the
// steel archive door, the ticket booth in front and the road out at the
// bottom. The places the game writes are calm: the four status boxes, the
// date strip, the hour box, the speed rail and the film wall with its five
// lines.
#include <cairo.h>

#include <cmath>

#include "core/hub_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

// The pixels that answer inside a zone (its bounds are exclusive).
struct Inside {
  int left, top, right, bottom;
  int centre; // the middle column, rounded up
};
Inside inside(Hub_zone zone) {
  const Zone& z = hub_zones[zone];
  return {z.left + 1, z.top + 1, z.right - 1, z.bottom - 1, (z.left + z.right + 1) / 2};
}

const Box& wall_box = film_wall_box;

int line_baseline(int k) {
  return film_line_first_baseline + film_line_step * k;
}

void sky(cairo_t* cr) {
  cairo_pattern_t* p =
      linear(0, 40, 0, 360,
             {{0, sky_ramp + 1}, {0.35, sky_ramp + 4}, {0.6, violet}, {0.8, pink}, {1, amber}});
  fill_rect_with(cr, 0, 0, 640, 360, p);
  stars(cr, 0, 50, 180, 70, 30, 7);
}

// The history book over its zone: a leather-bound volume with its name on a label.
void history_book(cairo_t* cr) {
  const Inside b = inside(hub_history);
  const int w = b.right - b.left, h = b.bottom - b.top;
  set_entry(cr, 0, 0.45);
  rounded_rect(cr, b.left + 3, b.top + 3, w, h, 3);
  cairo_fill(cr);
  // The pages show below the cover.
  box(cr, b.left + 1, b.bottom - 5, b.right, b.bottom, wood_ramp);
  for (int i = 0; i < 4; ++i)
    box(cr, b.left + 2, b.bottom - 4 + i, b.right - 1, b.bottom - 4 + i,
        i % 2 ? grey_ramp + 9 : cream);
  cairo_pattern_t* leather =
      linear(b.left, b.top, b.right, b.bottom - 3, {{0, red_ramp + 8}, {1, red_ramp + 3}});
  rounded_rect(cr, b.left + 0.5, b.top + 0.5, w, h - 5, 2);
  fill_outlined(cr, leather, 0, red_ramp, 1);
  box(cr, b.left + 1, b.top + 1, b.left + 2, b.bottom - 6, red_ramp + 2);
  // Gold corner pieces and the label.
  for (const double cx : {b.left + 3, b.right - 4})
    for (const double cy : {b.top + 3, b.bottom - 10})
      box(cr, cx, cy, cx + 3, cy + 3, brass_ramp + 11);
  box(cr, b.left + 2, b.top + 10, b.right - 1, b.top + 22, brass_ramp + 5);
  box(cr, b.left + 3, b.top + 11, b.right - 2, b.top + 21, cream);
}

// The marquee frame around the film wall and its empty lines.
void marquee(cairo_t* cr) {
  // Cornice of the cinema building behind it.
  cairo_pattern_t* stone = linear(0, 52, 0, 230, {{0, wood_ramp + 13}, {1, wood_ramp + 9}});
  fill_rect_with(cr, 112, 52, 528, 300, stone);
  // Gold frame: top band with the column heads, left post, bottom band.
  const int frame_x = wall_box.x1 - 14, frame_top = wall_box.y1 - 13,
            frame_bottom = wall_box.y2 + 11;
  box(cr, frame_x, frame_top, wall_box.x2, wall_box.y1 - 1, brass_ramp + 7);
  box(cr, frame_x, wall_box.y2 + 1, wall_box.x2, frame_bottom, brass_ramp + 7);
  box(cr, frame_x, frame_top, wall_box.x1 - 1, frame_bottom, brass_ramp + 7);
  bevel(cr, frame_x, frame_top, 480, frame_bottom - frame_top + 1, 2, brass_ramp + 12,
        brass_ramp + 2);
  box(cr, frame_x + 2, frame_top + 2, wall_box.x2, frame_top + 3, brass_ramp + 12);
  box(cr, wall_box.x1 - 1, wall_box.y1 - 1, wall_box.x2, wall_box.y2 + 1, 9);
  // The wall: black, with faint rules between the five lines and the columns.
  box(cr, wall_box.x1, wall_box.y1, wall_box.x2, wall_box.y2, 9);
  for (int k = 0; k < 4; ++k) {
    const int y = line_baseline(k) + 5;
    box(cr, wall_box.x1 + 2, y, wall_box.x2, y, red_ramp + 1);
  }
  for (const int x : {wall_box.x1 + 51, film_results_left - 23})
    box(cr, x, wall_box.y1 + 2, x, wall_box.y2 - 2, red_ramp + 1);
  bulbs(cr, frame_x + 6.5, frame_top + 7, frame_x + 6.5, frame_bottom - 5, 10, 2.2);
  bulbs(cr, wall_box.x1 + 3, frame_bottom - 5, wall_box.x2 - 3, frame_bottom - 5, 10, 2.2);
}

// The brass plate of the clock: the speed selector's zone on its upper half
// with the rail, the hour box below, the captions to the left.
const Zone& speed = hub_zones[hub_speed];
constexpr int plate_x = 113, plate_w = 120, plate_h = 27; // its top is the zone's

void clock_plate(cairo_t* cr) {
  set_entry(cr, 0, 0.45);
  rounded_rect(cr, plate_x + 3, speed.top + 3, plate_w, plate_h, 3);
  cairo_fill(cr);
  cairo_pattern_t* brass = linear(plate_x - 1, speed.top + 1, plate_x + 27, speed.top + 29,
                                  {{0, brass_ramp + 10}, {1, brass_ramp + 5}});
  rounded_rect(cr, plate_x + 0.5, speed.top + 0.5, plate_w, plate_h, 3);
  fill_outlined(cr, brass, 0, wood_ramp + 1, 1);
  // Rail channel and hour box, sunk into the plate.
  box(cr, speed.left, speed_rail_y - 1, speed.right, speed_rail_y + 1, brass_ramp + 2);
  box(cr, hour_box.x1 - 1, hour_box.y1 - 1, hour_box.x2 + 1, hour_box.y2 + 1, brass_ramp + 2);
  box(cr, hour_box.x1, hour_box.y1, hour_box.x2, hour_box.y2, 9);
  box(cr, speed_rail_left, speed_rail_y, speed_rail_right, speed_rail_y, 9);
  // Pause: two bars over the columns left of the rail.
  const int pause = speed_label_x(0);
  box(cr, pause - 3, speed.top + 2, pause - 2, speed_rail_y - 2, wood_ramp);
  box(cr, pause + 1, speed.top + 2, pause + 2, speed_rail_y - 2, wood_ramp);
}

// The date sign: a brass frame around the date strip; its lower edge is the
// top of the clock plate below.
void date_sign(cairo_t* cr) {
  const Box& d = date_strip;
  box(cr, d.x1 - 5, d.y1 - 5, d.x2 + 5, d.y2 + 1, wood_ramp + 1);
  box(cr, d.x1 - 4, d.y1 - 4, d.x2 + 4, d.y2, brass_ramp + 7);
  bevel(cr, d.x1 - 4, d.y1 - 4, d.x2 - d.x1 + 9, d.y2 - d.y1 + 5, 1, brass_ramp + 12,
        brass_ramp + 2);
  box(cr, d.x1 - 1, d.y1 - 1, d.x2 + 1, d.y2 + 1, brass_ramp + 2);
  box(cr, d.x1, d.y1, d.x2, d.y2, 9);
}

// A cinema entrance over a hall zone: canopy with the sign, glass doors, red carpet.
void entrance(cairo_t* cr, Hub_zone zone) {
  const Inside e = inside(zone);
  const double x1 = e.left, x2 = e.right, top = e.top, bottom = e.bottom;
  const double w = x2 - x1 + 1;
  // Doorway recess.
  box(cr, x1, top + 17, x2, bottom, wood_ramp + 1);
  const double door_w = (w - 12) / 2;
  for (int d = 0; d < 2; ++d) {
    const double dx = x1 + 4 + d * (door_w + 4);
    cairo_rectangle(cr, dx + 0.5, top + 29.5, door_w - 1, 94);
    fill_outlined(cr,
                  linear(x1, top + 21, x2, top + 117,
                         {{0, amber}, {0.5, brass_ramp + 9}, {1, wood_ramp + 7}}),
                  0, brass_ramp + 6, 3);
    box(cr, dx + 4, top + 73, dx + door_w - 5, top + 75, brass_ramp + 8);
    // Handles by the middle.
    const double hx = d == 0 ? dx + door_w - 7 : dx + 5;
    box(cr, hx, top + 62, hx + 1, top + 87, brass_ramp + 11);
  }
  // Red carpet out of the doors.
  polygon(cr, {{x1 + 10, bottom}, {x2 - 10, bottom}, {x2 + 6, bottom + 25}, {x1 - 6, bottom + 25}});
  fill_outlined(cr, nullptr, red_ramp + 6, red_ramp + 2, 1);
  // Canopy.
  cairo_pattern_t* canopy = linear(0, top, 0, top + 23, {{0, red_ramp + 9}, {1, red_ramp + 4}});
  cairo_rectangle(cr, x1 + 0.5, top + 0.5, w - 1, 22);
  fill_outlined(cr, canopy, 0, red_ramp, 1);
  box(cr, x1 + 3, top + 3, x2 - 3, top + 18, red_ramp + 2);
  bevel(cr, x1 + 3, top + 3, w - 6, 16, 1, red_ramp, red_ramp + 10);
  box(cr, x1 + 1, top + 20, x2 - 1, top + 22, brass_ramp + 9);
  bulbs(cr, x1 + 6, top + 24.5, x2 - 6, top + 24.5, 9, 1.3);
}

// The ticket booth over its zone: a dome with the sign, the window with the
// cashier, panels below.
void ticket_booth(cairo_t* cr) {
  const Inside b = inside(hub_box_office);
  const double l = b.left, t = b.top, r = b.right, c = b.centre, bottom = b.bottom;
  // Its shadow falls to the right, away from the light.
  polygon(cr, {{r, t + 30}, {r + 9, t + 38}, {r + 9, bottom + 1}, {r, bottom + 1}});
  set_entry(cr, 0, 0.35);
  cairo_fill(cr);
  // Dome and sign.
  cairo_move_to(cr, l, t + 30);
  cairo_curve_to(cr, l, t + 6, l + 30, t, c, t);
  cairo_curve_to(cr, c + 17, t, r, t + 6, r, t + 30);
  cairo_close_path(cr);
  cairo_pattern_t* dome = ramp_gradient(l + 2, t, r - 2, t + 30, brass_ramp, 12, 4);
  fill_outlined(cr, dome, 0, wood_ramp, 1.5);
  // Body.
  cairo_pattern_t* body =
      linear(l, 0, r, 0, {{0, red_ramp + 9}, {0.4, red_ramp + 7}, {1, red_ramp + 3}});
  cairo_rectangle(cr, l + 1.5, t + 30.5, r - l - 2, bottom - t - 31);
  fill_outlined(cr, body, 0, red_ramp, 2);
  // Ticket window with the cashier.
  box(cr, l + 10, t + 44, r - 10, t + 104, brass_ramp + 6);
  bevel(cr, l + 10, t + 44, r - l - 19, 61, 2, brass_ramp + 12, brass_ramp + 2);
  cairo_pattern_t* inside = linear(0, t + 48, 0, t + 101, {{0, amber}, {1, brass_ramp + 6}});
  fill_rect_with(cr, l + 14, t + 48, r - l - 27, 53, inside);
  // Cashier: head, hair, shoulders.
  cairo_arc(cr, c, t + 71, 9, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, skin_ramp + 6, skin_ramp + 1, 1);
  cairo_arc(cr, c, t + 68, 9.5, M_PI, 2 * M_PI);
  fill_outlined(cr, nullptr, wood_ramp + 3, wood_ramp, 1);
  cairo_move_to(cr, c - 18, t + 101);
  cairo_curve_to(cr, c - 17, t + 84, c - 9, t + 81, c, t + 81);
  cairo_curve_to(cr, c + 9, t + 81, c + 17, t + 84, c + 18, t + 101);
  cairo_close_path(cr);
  fill_outlined(cr, nullptr, steel_ramp + 4, steel_ramp + 1, 1);
  box(cr, c - 3, t + 81, c + 3, t + 86, warm_white);
  // Glass reflection from the upper left.
  set_entry(cr, warm_white, 0.35);
  polygon(cr, {{l + 16, t + 50}, {l + 30, t + 50}, {l + 16, t + 68}});
  cairo_fill(cr);
  // Counter and the slot.
  box(cr, l + 6, t + 104, r - 6, t + 110, brass_ramp + 9);
  box(cr, l + 6, t + 111, r - 6, t + 112, brass_ramp + 2);
  box(cr, c - 13, t + 101, c + 13, t + 103, 9);
  // Lower panels with a poster.
  for (const double py : {t + 120, t + 168}) {
    box(cr, l + 10, py, r - 10, py + 40, red_ramp + 5);
    bevel(cr, l + 10, py, r - l - 19, 41, 1, red_ramp + 2, red_ramp + 10);
  }
  box(cr, l + 22, t + 125, r - 22, t + 154, cream);
  bevel(cr, l + 22, t + 125, r - l - 43, 30, 1, brass_ramp + 12, brass_ramp + 4);
}

// A whitewashed bungalow with a flat roof; its door is the office's zone.
void office(cairo_t* cr) {
  cairo_pattern_t* wall = linear(8, 200, 110, 350, {{0, cream}, {1, wood_ramp + 13}});
  cairo_rectangle(cr, 8.5, 212.5, 101, 137);
  fill_outlined(cr, wall, 0, wood_ramp + 2, 1);
  box(cr, 4, 204, 113, 212, red_ramp + 5);
  bevel(cr, 4, 204, 110, 9, 1, red_ramp + 9, red_ramp + 1);
  // The door.
  const Inside d = inside(hub_office);
  const int w = d.right - d.left + 1, h = d.bottom - d.top + 1;
  box(cr, d.left - 2, d.top - 2, d.right + 2, d.bottom, wood_ramp + 1);
  cairo_pattern_t* door =
      linear(d.left, d.top, d.right, d.bottom, {{0, wood_ramp + 10}, {1, wood_ramp + 5}});
  fill_rect_with(cr, d.left, d.top, w, h, door);
  box(cr, d.left + 6, d.top + 21, d.right - 6, d.top + 56, sky_ramp + 9);
  bevel(cr, d.left + 6, d.top + 21, w - 12, 36, 1, wood_ramp + 3, wood_ramp + 12);
  box(cr, d.left + 6, d.top + 63, d.right - 6, d.top + 111, wood_ramp + 7);
  bevel(cr, d.left + 6, d.top + 63, w - 12, 49, 1, wood_ramp + 12, wood_ramp + 3);
  box(cr, d.right - 7, d.top + 67, d.right - 4, d.top + 69, brass_ramp + 11);
  // A window left of the door.
  const int wx = 16;
  box(cr, wx, 240, wx + 26, 275, wood_ramp + 2);
  box(cr, wx + 2, 242, wx + 24, 273, amber);
  box(cr, wx + 12, 242, wx + 13, 273, wood_ramp + 2);
  box(cr, wx + 2, 257, wx + 24, 258, wood_ramp + 2);
}

void water_tower(cairo_t* cr) {
  // Legs behind the office roof.
  set_entry(cr, steel_ramp + 2);
  cairo_set_line_width(cr, 3);
  for (const double lx : {32.0, 84.0}) {
    cairo_move_to(cr, lx, 118);
    cairo_line_to(cr, lx + (lx < 50 ? -8 : 8), 205);
  }
  cairo_move_to(cr, 30, 150);
  cairo_line_to(cr, 88, 180);
  cairo_move_to(cr, 86, 150);
  cairo_line_to(cr, 28, 180);
  cairo_stroke(cr);
  // The tank with its painted name.
  polygon(cr, {{22, 78}, {58, 62}, {94, 78}});
  cairo_pattern_t* roof = ramp_gradient(22, 60, 94, 80, steel_ramp, 8, 3);
  fill_outlined(cr, roof, 0, steel_ramp, 1.5);
  cairo_pattern_t* tank =
      linear(24, 0, 92, 0, {{0, steel_ramp + 9}, {0.35, steel_ramp + 7}, {1, steel_ramp + 3}});
  cairo_rectangle(cr, 24.5, 78.5, 67, 42);
  fill_outlined(cr, tank, 0, steel_ramp, 1.5);
  for (const int by : {84, 114})
    box(cr, 25, by, 91, by, steel_ramp + 2);
}

void forecourt(cairo_t* cr) {
  cairo_pattern_t* ground = linear(0, 350, 0, 480, {{0, grey_ramp + 5}, {1, grey_ramp + 2}});
  fill_rect_with(cr, 0, 350, 640, 130, ground);
  // Paving joints in perspective.
  set_entry(cr, grey_ramp + 1, 0.6);
  cairo_set_line_width(cr, 1);
  for (double y = 356, step = 6; y < 480; y += step, step *= 1.18) {
    cairo_move_to(cr, 0, std::floor(y) + 0.5);
    cairo_line_to(cr, 640, std::floor(y) + 0.5);
  }
  for (int i = -12; i <= 12; ++i) {
    cairo_move_to(cr, 320 + i * 30, 350);
    cairo_line_to(cr, 320 + i * 75, 480);
  }
  cairo_stroke(cr);
  box(cr, 0, 348, 639, 349, grey_ramp + 7);
  // The road to town, out under the sign.
  const Inside t = inside(hub_town);
  polygon(cr, {{t.left + 5.0, t.top - 1.0},
               {t.right - 4.0, t.top - 1.0},
               {t.right + 4.0, t.bottom + 0.0},
               {t.left - 3.0, t.bottom + 0.0}});
  fill_outlined(cr, nullptr, grey_ramp + 1, grey_ramp + 6, 1);
}

// The sign over the road to town, an arrow pointing out of the picture.
void exit_sign(cairo_t* cr) {
  const Inside t = inside(hub_town);
  box(cr, t.left, t.top + 1, t.right, t.bottom - 2, 9);
  box(cr, t.left + 1, t.top + 2, t.right - 1, t.bottom - 3, green_ramp + 3);
  bevel(cr, t.left + 1, t.top + 2, t.right - t.left - 1, t.bottom - t.top - 4, 1, green_ramp + 8,
        green_ramp + 1);
  const double x = t.centre - 0.5, y = t.bottom;
  polygon(cr, {{x, y - 4},
               {x - 7, y - 12},
               {x - 3, y - 12},
               {x - 3, y - 16},
               {x + 3, y - 16},
               {x + 3, y - 12},
               {x + 7, y - 12}});
  fill_outlined(cr, nullptr, warm_white, 9, 1);
}

// The steel door over the archive's zone, a film can on it, a sign plate on top.
void archive_door(cairo_t* cr) {
  const Inside d = inside(hub_archive);
  const int w = d.right - d.left + 1;
  box(cr, d.left - 2, d.top - 2, d.right + 2, d.bottom, steel_ramp + 1);
  cairo_pattern_t* steel =
      linear(d.left, d.top, d.right + 1, d.bottom, {{0, steel_ramp + 9}, {1, steel_ramp + 4}});
  fill_rect_with(cr, d.left, d.top + 16, w, d.bottom - d.top - 15, steel);
  for (const int rx : {d.left + 3, d.right - 4})
    for (int ry = d.top + 20; ry < d.bottom - 2; ry += 10)
      box(cr, rx, ry, rx + 1, ry + 1, steel_ramp + 11);
  box(cr, d.right - 7, d.top + 61, d.right - 4, d.top + 71, steel_ramp + 1);
  // Film can on the door.
  const double cx = d.centre, cy = d.top + 66;
  cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, steel_ramp + 7, steel_ramp + 1, 1.5);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    cairo_arc(cr, cx + 6 * std::cos(a), cy + 6 * std::sin(a), 2.2, 0, 2 * M_PI);
    set_entry(cr, steel_ramp + 2);
    cairo_fill(cr);
  }
  // Sign plate at the top of the doorway.
  box(cr, d.left, d.top, d.right, d.top + 13, brass_ramp + 7);
  bevel(cr, d.left, d.top, w, 14, 1, brass_ramp + 12, brass_ramp + 2);
}

// The name plate at the top of the office door.
void office_sign(cairo_t* cr) {
  const Inside d = inside(hub_office);
  box(cr, d.left, d.top, d.right, d.top + 14, brass_ramp + 7);
  bevel(cr, d.left, d.top, d.right - d.left + 1, 15, 1, brass_ramp + 12, brass_ramp + 2);
}

// Neon lettering over the right half of the facade.
void neon_sign(cairo_t* cr) {
  cairo_pattern_t* glow = radial(530, 196, 10, 530, 196, 120, {{0, pink, 0.35}, {1, pink, 0}});
  fill_rect_with(cr, 424, 170, 214, 50, glow);
  cairo_pattern_t* tube = linear(0, 186, 0, 212, {{0, warm_white}, {0.5, pink}, {1, warm_white}});
  big_text(cr, 0, "FILMPALAST", 1, 530, 212, tube, red_ramp + 1, 1, 2);
}

// Fluted pilasters and a cornice: the facade of a picture palace.
void facade(cairo_t* cr) {
  cairo_pattern_t* wall = linear(112, 168, 300, 350, {{0, wood_ramp + 12}, {1, wood_ramp + 8}});
  fill_rect_with(cr, 112, 168, 528, 180, wall);
  for (int y = 180; y < 348; y += 14)
    box(cr, 112, y, 639, y, wood_ramp + 10);
  box(cr, 110, 52, 111, 347, wood_ramp + 2);
  for (const int px : {112, 238, 366, 510, 586}) {
    const int pw = px == 112 ? 12 : px == 586 ? 54 : 28;
    box(cr, px, 252, px + pw - 1, 347, wood_ramp + 13);
    bevel(cr, px, 252, pw, 96, 1, wood_ramp + 15, wood_ramp + 7);
    for (int fx = px + 4; fx < px + pw - 3; fx += 5)
      box(cr, fx, 258, fx, 340, wood_ramp + 10);
    box(cr, px - 1, 248, px + pw, 252, wood_ramp + 15);
  }
  box(cr, 112, 168, 639, 170, wood_ramp + 15);
  box(cr, 112, 171, 639, 171, wood_ramp + 6);
}

// Small poster cases on the pilasters beside the booth.
void poster_case(cairo_t* cr, double x, int ramp) {
  box(cr, x, 266, x + 22, 310, brass_ramp + 4);
  box(cr, x + 1, 267, x + 21, 309, brass_ramp + 9);
  cairo_pattern_t* poster = ramp_gradient(0, 269, 0, 307, ramp, 10, 2);
  fill_rect_with(cr, x + 3, 269, 17, 39, poster);
  cairo_arc(cr, x + 11.5, 282, 5, 0, 2 * M_PI);
  set_entry(cr, skin_ramp + 7);
  cairo_fill(cr);
  box(cr, x + 6, 297, x + 17, 298, warm_white);
  box(cr, x + 6, 301, x + 14, 301, warm_white);
}

// A box tree in a wooden tub.
void planter(cairo_t* cr, double x, double base, double size) {
  set_entry(cr, 0, 0.35);
  cairo_save(cr);
  cairo_translate(cr, x + 6, base);
  cairo_scale(cr, 1, 0.22);
  cairo_arc(cr, 0, 0, size * 0.7, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  polygon(cr, {{x - size * 0.55, base - size * 0.7},
               {x + size * 0.55, base - size * 0.7},
               {x + size * 0.45, base},
               {x - size * 0.45, base}});
  cairo_pattern_t* tub = ramp_gradient(x - size * 0.55, 0, x + size * 0.55, 0, wood_ramp, 11, 3);
  fill_outlined(cr, tub, 0, wood_ramp, 1.2);
  const double cy = base - size * 1.45;
  for (int i = 0; i < 9; ++i) {
    const double a = i * 0.7, r = size * (0.32 + 0.12 * noise(i, 0, int(x)));
    const double bx = x + std::cos(a) * size * 0.35, by = cy + std::sin(a) * size * 0.3;
    cairo_pattern_t* leaf = radial(bx - r * 0.4, by - r * 0.4, 0, bx, by, r,
                                   {{0, green_ramp + 9}, {1, green_ramp + 2}});
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    fill_outlined(cr, leaf, 0, green_ramp, 1);
  }
}

// A figure seen from behind or the side, head, body, legs.
void person(cairo_t* cr, double x, double base, int coat, int hair, double scale) {
  const double h = 58 * scale;
  set_entry(cr, 0, 0.35);
  cairo_save(cr);
  cairo_translate(cr, x + 3, base);
  cairo_scale(cr, 1, 0.25);
  cairo_arc(cr, 0, 0, 10 * scale, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  box(cr, x - 5 * scale, base - h * 0.38, x - 1 * scale, base, steel_ramp + 1);
  box(cr, x + 1 * scale, base - h * 0.38, x + 5 * scale, base, steel_ramp + 1);
  rounded_rect(cr, x - 8 * scale, base - h * 0.8, 16 * scale, h * 0.48, 4 * scale);
  cairo_pattern_t* c = ramp_gradient(x - 8 * scale, 0, x + 8 * scale, 0, coat, 7, 2);
  fill_outlined(cr, c, 0, 9, 1);
  cairo_arc(cr, x, base - h * 0.88, 6 * scale, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, skin_ramp + 5, skin_ramp + 1, 1);
  cairo_arc(cr, x, base - h * 0.9, 6.2 * scale, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  set_entry(cr, hair);
  cairo_fill(cr);
}

void lamp(cairo_t* cr, double x, double base) {
  box(cr, x - 1, base - 80, x + 1, base, steel_ramp + 1);
  box(cr, x - 4, base - 4, x + 4, base, steel_ramp + 2);
  cairo_pattern_t* glow =
      radial(x, base - 86, 0, x, base - 86, 26, {{0, pale_yellow, 0.7}, {1, amber, 0}});
  cairo_arc(cr, x, base - 86, 26, 0, 2 * M_PI);
  fill_with(cr, glow);
  cairo_arc(cr, x, base - 86, 6, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, warm_white, steel_ramp + 1, 1);
}

void poster_stand(cairo_t* cr, double x, double y, int ramp) {
  box(cr, x, y, x + 44, y + 62, wood_ramp + 1);
  box(cr, x + 2, y + 2, x + 42, y + 60, brass_ramp + 8);
  cairo_pattern_t* poster = ramp_gradient(0, y + 5, 0, y + 57, ramp, 9, 2);
  fill_rect_with(cr, x + 5, y + 5, 35, 53, poster);
  cairo_arc(cr, x + 22, y + 24, 9, 0, 2 * M_PI);
  set_entry(cr, pale_yellow, 0.8);
  cairo_fill(cr);
  box(cr, x + 8, y + 44, x + 36, y + 46, warm_white);
  box(cr, x + 8, y + 50, x + 30, y + 51, warm_white);
  box(cr, x + 6, y + 62, x + 8, y + 72, wood_ramp + 1);
  box(cr, x + 36, y + 62, x + 38, y + 72, wood_ramp + 1);
}

} // namespace

int write_hub_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  sky(cr);
  water_tower(cr);
  marquee(cr);
  facade(cr);
  neon_sign(cr);
  poster_case(cr, 241, red_ramp);
  poster_case(cr, 372, sky_ramp);
  forecourt(cr);
  office(cr);
  office_sign(cr);
  entrance(cr, hub_hall_left);
  entrance(cr, hub_hall_right);
  archive_door(cr);
  clock_plate(cr);
  date_sign(cr);
  lamp(cr, 252, 440);
  lamp(cr, 383, 440);
  poster_stand(cr, 160, 370, sky_ramp);
  poster_stand(cr, 440, 370, green_ramp);
  planter(cr, 40, 452, 32);
  planter(cr, 604, 440, 30);
  person(cr, 392, 444, steel_ramp, wood_ramp + 2, 1.0);
  person(cr, 414, 452, green_ramp, 9, 1.08);
  person(cr, 222, 430, red_ramp + 2, brass_ramp + 8, 0.95);
  ticket_booth(cr);
  exit_sign(cr);
  status_header(cr);
  history_book(cr);
  cairo_pattern_t* gold =
      linear(0, 17, 0, 31, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "FILMFABRIK"_dos, 0, 134, 31, gold, wood_ramp, 1, 1);
  art_to_interface(cr);

  select_font(2);
  const Inside book = inside(hub_history);
  draw_text_centred("CHRONIK"_dos, book.top + 19, red_ramp + 2, book.left + 20);
  const int heads = wall_box.y1 - 3;
  draw_text_centred("FILM"_dos, heads, wood_ramp, film_title_centre);
  draw_text_centred("LAUFZEIT"_dos, heads, wood_ramp, film_weeks_centre);
  draw_text_centred("BESUCHER"_dos, heads, wood_ramp, wall_box.x2 - 33);
  for (int k = 0; k < last_hall - first_hall + 1; ++k) {
    char hall[8] = "KINO 1";
    hall[5] = char('1' + k);
    draw_text_colour(hall, wall_box.x1 + 6, line_baseline(k) - 1, grey_ramp + 6);
  }
  for (int i = 1; i < speed_step_count; ++i) {
    const char digit[2] = {char('0' + i), 0};
    draw_text_centred(digit, speed_label_baseline, wood_ramp, speed_label_x(i));
  }
  draw_text_colour("TEMPO"_dos, plate_x + 5, speed_rail_y + 1, wood_ramp);
  draw_text_colour("UHR"_dos, plate_x + 11, hour_baseline - 2, wood_ramp);
  const Inside archive = inside(hub_archive), office_door = inside(hub_office);
  draw_text_centred("ARCHIV"_dos, archive.top + 10, wood_ramp, archive.centre);
  draw_text_centred("BÜRO"_dos, office_door.top + 10, wood_ramp, office_door.centre);
  draw_text_centred("STUDIO"_dos, 102, red_ramp + 3, 58);
  const Inside booth = inside(hub_box_office);
  select_font(1);
  draw_text_centred("KARTEN"_dos, booth.top + 138, red_ramp + 2, booth.centre);
  draw_text_centred("PREISE"_dos, booth.top + 150, red_ramp + 2, booth.centre);
  select_font(2);
  const Inside town = inside(hub_town);
  draw_text_centred("ZUR STADT"_dos, town.top + 10, warm_white, town.centre);
  status_captions();
  select_font(0);
  for (const Hub_zone hall : {hub_hall_left, hub_hall_right}) {
    const Inside e = inside(hall);
    draw_text_centred_outline("KINOSÄLE"_dos, e.top + 17, 9, pale_yellow, e.centre);
  }
  draw_text_centred_outline("KASSE"_dos, booth.top + 24, 9, red_ramp + 2, booth.centre);
  select_font(2);
  draw_text_right("Rechte Maustaste: Stadtplan"_dos, 634, 474, grey_ramp + 9);
  return save_picture(dir, "CENTER01.PCX", 640, 480);
}
