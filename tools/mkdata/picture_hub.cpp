// The hub: CENTER01.PCX, the studio grounds at dusk seen from the forecourt.
//
// Every place the hub answers is drawn as what it opens, exactly over its
// zone (the bounds are exclusive: the zone 50 < x < 93 is the door x 51..92):
//   history book   16..54 x 5..43     (top left, a leather-bound book)
//   speed selector 151..229 x 198..213 (the brass plate above the left entrance)
//   cinema halls   126..235 and 401..507 x 223..347 (the two entrances)
//   office         51..92 x 229..349  (the bungalow's door)
//   archive        540..581 x 234..347 (the steel door on the right)
//   box office     270..364 x 232..448 (the ticket booth in front)
//   town           285..348 x 451..479 (the road out, bottom centre)
// and the places the game writes are calm: the four status boxes
// (215..298, 317..400, 419..502, 520..603 x 31..43), the date strip
// 218..415 x 179..196, the hour box 162..217 x 209..221, the speed rail at
// y 205 and the film wall 184..639 x 66..156 with its five lines.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

constexpr int wall_x = 184, wall_y = 66, wall_right = 639, wall_bottom = 156;
constexpr int line_baseline[5] = {79, 98, 117, 136, 155};
constexpr int status_box[4][2] = {{215, 298}, {317, 400}, {419, 502}, {520, 603}};

void sky(cairo_t* cr) {
  cairo_pattern_t* p =
      linear(0, 40, 0, 360,
             {{0, sky_ramp + 1}, {0.35, sky_ramp + 4}, {0.6, violet}, {0.8, pink}, {1, amber}});
  fill_rect_with(cr, 0, 0, 640, 360, p);
  stars(cr, 0, 50, 180, 70, 30, 7);
}

void header(cairo_t* cr) {
  wood_panel(cr, 0, 0, 640, 50, 11);
  cairo_pattern_t* shade = linear(0, 0, 0, 50, {{0, 0, 0.15}, {1, 0, 0.45}});
  fill_rect_with(cr, 0, 0, 640, 50, shade);
  box(cr, 0, 47, 639, 47, brass_ramp + 11);
  box(cr, 0, 48, 639, 49, brass_ramp + 5);
  box(cr, 0, 50, 639, 51, 9);
  // The four status boxes, sunk into brass frames.
  for (const auto& b : status_box) {
    const double x1 = b[0] - 3, x2 = b[1] + 3;
    box(cr, x1, 28, x2, 46, brass_ramp + 4);
    bevel(cr, x1, 28, x2 - x1 + 1, 19, 1, brass_ramp + 11, brass_ramp + 1);
    box(cr, b[0] - 1, 30, b[1] + 1, 44, 9);
    box(cr, b[0], 31, b[1], 43, 9);
  }
}

// The history book over 16..54 x 5..43: a leather-bound volume with its
// name on a label.
void history_book(cairo_t* cr) {
  set_entry(cr, 0, 0.45);
  rounded_rect(cr, 19, 8, 38, 38, 3);
  cairo_fill(cr);
  // The pages show below the cover.
  box(cr, 17, 38, 54, 43, wood_ramp);
  for (int i = 0; i < 4; ++i)
    box(cr, 18, 39 + i, 53, 39 + i, i % 2 ? grey_ramp + 9 : cream);
  cairo_pattern_t* leather = linear(16, 5, 54, 40, {{0, red_ramp + 8}, {1, red_ramp + 3}});
  rounded_rect(cr, 16.5, 5.5, 38, 33, 2);
  fill_outlined(cr, leather, 0, red_ramp, 1);
  box(cr, 17, 6, 18, 37, red_ramp + 2);
  // Gold corner pieces and the label.
  for (const double cx : {19.0, 50.0})
    for (const double cy : {8.0, 33.0})
      box(cr, cx, cy, cx + 3, cy + 3, brass_ramp + 11);
  box(cr, 18, 15, 53, 27, brass_ramp + 5);
  box(cr, 19, 16, 52, 26, cream);
}

// The marquee frame around the film wall and its empty lines.
void marquee(cairo_t* cr) {
  // Cornice of the cinema building behind it.
  cairo_pattern_t* stone = linear(0, 52, 0, 230, {{0, wood_ramp + 13}, {1, wood_ramp + 9}});
  fill_rect_with(cr, 112, 52, 528, 300, stone);
  // Gold frame: top band with the column heads, left post, bottom band.
  box(cr, 170, 53, 639, 65, brass_ramp + 7);
  box(cr, 170, 157, 639, 167, brass_ramp + 7);
  box(cr, 170, 53, 183, 167, brass_ramp + 7);
  bevel(cr, 170, 53, 480, 115, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, 172, 55, 639, 56, brass_ramp + 12);
  box(cr, wall_x - 1, wall_y - 1, wall_right, wall_bottom + 1, 9);
  // The wall: black, with faint rules between the five lines.
  box(cr, wall_x, wall_y, wall_right, wall_bottom, 9);
  for (int k = 0; k < 4; ++k) {
    const int y = line_baseline[k] + 5;
    box(cr, wall_x + 2, y, wall_right, y, red_ramp + 1);
  }
  box(cr, 235, wall_y + 2, 235, wall_bottom - 2, red_ramp + 1);
  box(cr, 573, wall_y + 2, 573, wall_bottom - 2, red_ramp + 1);
  bulbs(cr, 176.5, 60, 176.5, 162, 10, 2.2);
  bulbs(cr, 187, 162, 636, 162, 10, 2.2);
}

// The brass plate of the clock: speed steps over the rail at y 205, the
// hour box 162..217 x 209..221 below.
void clock_plate(cairo_t* cr) {
  set_entry(cr, 0, 0.45);
  rounded_rect(cr, 116, 200, 120, 27, 3);
  cairo_fill(cr);
  cairo_pattern_t* brass = linear(112, 198, 140, 226, {{0, brass_ramp + 10}, {1, brass_ramp + 5}});
  rounded_rect(cr, 113.5, 197.5, 120, 27, 3);
  fill_outlined(cr, brass, 0, wood_ramp + 1, 1);
  // Rail channel and hour box, sunk into the plate.
  box(cr, 150, 204, 230, 206, brass_ramp + 2);
  box(cr, 161, 208, 218, 222, brass_ramp + 2);
  box(cr, 162, 209, 217, 221, 9);
  box(cr, 162, 205, 218, 205, 9);
  // Pause: two bars left of the rail.
  box(cr, 153, 199, 154, 203, wood_ramp);
  box(cr, 157, 199, 158, 203, wood_ramp);
}

// The date sign: a brass frame around the strip 218..415 x 179..196; its
// lower edge is the top of the clock plate below.
void date_sign(cairo_t* cr) {
  box(cr, 213, 174, 420, 197, wood_ramp + 1);
  box(cr, 214, 175, 419, 196, brass_ramp + 7);
  bevel(cr, 214, 175, 206, 22, 1, brass_ramp + 12, brass_ramp + 2);
  box(cr, 217, 178, 416, 197, brass_ramp + 2);
  box(cr, 218, 179, 415, 196, 9);
}

// A cinema entrance over x1..x2 x 223..347: canopy with the sign, glass
// doors, red carpet.
void entrance(cairo_t* cr, double x1, double x2) {
  const double w = x2 - x1 + 1;
  // Doorway recess.
  box(cr, x1, 240, x2, 347, wood_ramp + 1);
  const double door_w = (w - 12) / 2;
  for (int d = 0; d < 2; ++d) {
    const double dx = x1 + 4 + d * (door_w + 4);
    cairo_rectangle(cr, dx + 0.5, 252.5, door_w - 1, 94);
    fill_outlined(cr,
                  linear(x1, 244, x2, 340, {{0, amber}, {0.5, brass_ramp + 9}, {1, wood_ramp + 7}}),
                  0, brass_ramp + 6, 3);
    box(cr, dx + 4, 296, dx + door_w - 5, 298, brass_ramp + 8);
    // Handles by the middle.
    const double hx = d == 0 ? dx + door_w - 7 : dx + 5;
    box(cr, hx, 285, hx + 1, 310, brass_ramp + 11);
  }
  // Red carpet out of the doors.
  polygon(cr, {{x1 + 10, 347}, {x2 - 10, 347}, {x2 + 6, 372}, {x1 - 6, 372}});
  fill_outlined(cr, nullptr, red_ramp + 6, red_ramp + 2, 1);
  // Canopy.
  cairo_pattern_t* canopy = linear(0, 223, 0, 246, {{0, red_ramp + 9}, {1, red_ramp + 4}});
  cairo_rectangle(cr, x1 + 0.5, 223.5, w - 1, 22);
  fill_outlined(cr, canopy, 0, red_ramp, 1);
  box(cr, x1 + 3, 226, x2 - 3, 241, red_ramp + 2);
  bevel(cr, x1 + 3, 226, w - 6, 16, 1, red_ramp, red_ramp + 10);
  box(cr, x1 + 1, 243, x2 - 1, 245, brass_ramp + 9);
  bulbs(cr, x1 + 6, 247.5, x2 - 6, 247.5, 9, 1.3);
}

// The ticket booth over 270..364 x 232..448.
void ticket_booth(cairo_t* cr) {
  // Its shadow falls to the right, away from the light.
  polygon(cr, {{364, 262}, {373, 270}, {373, 449}, {364, 449}});
  set_entry(cr, 0, 0.35);
  cairo_fill(cr);
  // Dome and sign.
  cairo_move_to(cr, 270, 262);
  cairo_curve_to(cr, 270, 238, 300, 232, 317, 232);
  cairo_curve_to(cr, 334, 232, 364, 238, 364, 262);
  cairo_close_path(cr);
  cairo_pattern_t* dome = ramp_gradient(272, 232, 362, 262, brass_ramp, 12, 4);
  fill_outlined(cr, dome, 0, wood_ramp, 1.5);
  // Body.
  cairo_pattern_t* body =
      linear(270, 0, 364, 0, {{0, red_ramp + 9}, {0.4, red_ramp + 7}, {1, red_ramp + 3}});
  cairo_rectangle(cr, 271.5, 262.5, 92, 185);
  fill_outlined(cr, body, 0, red_ramp, 2);
  // Ticket window with the cashier.
  box(cr, 280, 276, 354, 336, brass_ramp + 6);
  bevel(cr, 280, 276, 75, 61, 2, brass_ramp + 12, brass_ramp + 2);
  cairo_pattern_t* inside = linear(0, 280, 0, 333, {{0, amber}, {1, brass_ramp + 6}});
  fill_rect_with(cr, 284, 280, 67, 53, inside);
  // Cashier: head, hair, shoulders.
  cairo_arc(cr, 317, 303, 9, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, skin_ramp + 6, skin_ramp + 1, 1);
  cairo_arc(cr, 317, 300, 9.5, M_PI, 2 * M_PI);
  fill_outlined(cr, nullptr, wood_ramp + 3, wood_ramp, 1);
  cairo_move_to(cr, 299, 333);
  cairo_curve_to(cr, 300, 316, 308, 313, 317, 313);
  cairo_curve_to(cr, 326, 313, 334, 316, 335, 333);
  cairo_close_path(cr);
  fill_outlined(cr, nullptr, steel_ramp + 4, steel_ramp + 1, 1);
  box(cr, 314, 313, 320, 318, warm_white);
  // Glass reflection from the upper left.
  set_entry(cr, warm_white, 0.35);
  polygon(cr, {{286, 282}, {300, 282}, {286, 300}});
  cairo_fill(cr);
  // Counter and the slot.
  box(cr, 276, 336, 358, 342, brass_ramp + 9);
  box(cr, 276, 343, 358, 344, brass_ramp + 2);
  box(cr, 304, 333, 330, 335, 9);
  // Lower panels with a poster.
  for (const int py : {352, 400}) {
    box(cr, 280, py, 354, py + 40, red_ramp + 5);
    bevel(cr, 280, py, 75, 41, 1, red_ramp + 2, red_ramp + 10);
  }
  box(cr, 292, 357, 342, 386, cream);
  bevel(cr, 292, 357, 51, 30, 1, brass_ramp + 12, brass_ramp + 4);
}

void office(cairo_t* cr) {
  // A whitewashed bungalow with a flat roof, door 51..92 x 229..349.
  cairo_pattern_t* wall = linear(8, 200, 110, 350, {{0, cream}, {1, wood_ramp + 13}});
  cairo_rectangle(cr, 8.5, 212.5, 101, 137);
  fill_outlined(cr, wall, 0, wood_ramp + 2, 1);
  box(cr, 4, 204, 113, 212, red_ramp + 5);
  bevel(cr, 4, 204, 110, 9, 1, red_ramp + 9, red_ramp + 1);
  // The door.
  box(cr, 49, 227, 94, 349, wood_ramp + 1);
  cairo_pattern_t* door = linear(51, 229, 92, 349, {{0, wood_ramp + 10}, {1, wood_ramp + 5}});
  fill_rect_with(cr, 51, 229, 42, 121, door);
  box(cr, 57, 250, 86, 285, sky_ramp + 9);
  bevel(cr, 57, 250, 30, 36, 1, wood_ramp + 3, wood_ramp + 12);
  box(cr, 57, 292, 86, 340, wood_ramp + 7);
  bevel(cr, 57, 292, 30, 49, 1, wood_ramp + 12, wood_ramp + 3);
  box(cr, 85, 296, 88, 298, brass_ramp + 11);
  // Windows left and right of the door.
  for (const int wx : {16, 98}) {
    if (wx == 98)
      continue;
    box(cr, wx, 240, wx + 26, 275, wood_ramp + 2);
    box(cr, wx + 2, 242, wx + 24, 273, amber);
    box(cr, wx + 12, 242, wx + 13, 273, wood_ramp + 2);
    box(cr, wx + 2, 257, wx + 24, 258, wood_ramp + 2);
  }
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
  // The road to town.
  polygon(cr, {{290, 450}, {344, 450}, {352, 480}, {282, 480}});
  fill_outlined(cr, nullptr, grey_ramp + 1, grey_ramp + 6, 1);
}

void exit_sign(cairo_t* cr) {
  box(cr, 285, 452, 348, 478, 9);
  box(cr, 286, 453, 347, 477, green_ramp + 3);
  bevel(cr, 286, 453, 62, 25, 1, green_ramp + 8, green_ramp + 1);
  // Arrow pointing out of the picture.
  polygon(cr, {{316.5, 476},
               {309.5, 468},
               {313.5, 468},
               {313.5, 464},
               {319.5, 464},
               {319.5, 468},
               {323.5, 468}});
  fill_outlined(cr, nullptr, warm_white, 9, 1);
}

void archive_door(cairo_t* cr) {
  box(cr, 538, 232, 583, 347, steel_ramp + 1);
  cairo_pattern_t* steel = linear(540, 234, 582, 347, {{0, steel_ramp + 9}, {1, steel_ramp + 4}});
  fill_rect_with(cr, 540, 250, 42, 98, steel);
  for (const int rx : {543, 577})
    for (int ry = 254; ry < 345; ry += 10)
      box(cr, rx, ry, rx + 1, ry + 1, steel_ramp + 11);
  box(cr, 574, 295, 577, 305, steel_ramp + 1);
  // Film can on the door.
  cairo_arc(cr, 561, 300, 11, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, steel_ramp + 7, steel_ramp + 1, 1.5);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    cairo_arc(cr, 561 + 6 * std::cos(a), 300 + 6 * std::sin(a), 2.2, 0, 2 * M_PI);
    set_entry(cr, steel_ramp + 2);
    cairo_fill(cr);
  }
  // Sign plate at the top of the doorway.
  box(cr, 540, 234, 581, 247, brass_ramp + 7);
  bevel(cr, 540, 234, 42, 14, 1, brass_ramp + 12, brass_ramp + 2);
}

void office_sign(cairo_t* cr) {
  box(cr, 51, 229, 92, 243, brass_ramp + 7);
  bevel(cr, 51, 229, 42, 15, 1, brass_ramp + 12, brass_ramp + 2);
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
  entrance(cr, 126, 235);
  entrance(cr, 401, 507);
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
  header(cr);
  history_book(cr);
  cairo_pattern_t* gold =
      linear(0, 17, 0, 31, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "FILMFABRIK"_dos, 0, 134, 31, gold, wood_ramp, 1, 1);
  art_to_interface(cr);

  select_font(2);
  draw_text_centred("CHRONIK"_dos, 24, red_ramp + 2, 36);
  draw_text_centred("FILM"_dos, 63, wood_ramp, 350);
  draw_text_centred("LAUFZEIT"_dos, 63, wood_ramp, 510);
  draw_text_centred("BESUCHER"_dos, 63, wood_ramp, 606);
  for (int k = 0; k < 5; ++k) {
    char hall[8] = "KINO 1";
    hall[5] = char('1' + k);
    draw_text_colour(hall, 190, line_baseline[k] - 1, grey_ramp + 6);
  }
  const char* const steps = "12345";
  const int step_x[5] = {174, 185, 195, 206, 217};
  for (int k = 0; k < 5; ++k) {
    const char digit[2] = {steps[k], 0};
    draw_text_centred(digit, 203, wood_ramp, step_x[k] + 1);
  }
  draw_text_colour("TEMPO"_dos, 118, 206, wood_ramp);
  draw_text_colour("UHR"_dos, 124, 219, wood_ramp);
  draw_text_centred("ARCHIV"_dos, 244, wood_ramp, 561);
  draw_text_centred("BÜRO"_dos, 239, wood_ramp, 72);
  draw_text_centred("STUDIO"_dos, 102, red_ramp + 3, 58);
  select_font(1);
  draw_text_centred("KARTEN"_dos, 370, red_ramp + 2, 317);
  draw_text_centred("PREISE"_dos, 382, red_ramp + 2, 317);
  select_font(2);
  draw_text_centred("ZUR STADT"_dos, 461, warm_white, 317);
  select_font(1);
  const char* const captions[4] = {"PUNKTE"_dos, "KONTOSTAND"_dos, "KREDITRATEN"_dos,
                                   "PLANKOSTEN"_dos};
  for (int k = 0; k < 4; ++k)
    draw_text_centred_shadow(captions[k], 24, 9, brass_ramp + 12,
                             (status_box[k][0] + status_box[k][1] + 1) / 2);
  select_font(0);
  draw_text_centred_outline("KINOSÄLE"_dos, 240, 9, pale_yellow, 181);
  draw_text_centred_outline("KINOSÄLE"_dos, 240, 9, pale_yellow, 454);
  draw_text_centred_outline("KASSE"_dos, 256, 9, red_ramp + 2, 317);
  select_font(2);
  draw_text_right("Rechte Maustaste: Stadtplan"_dos, 634, 474, grey_ramp + 9);
  return save_picture(dir, "CENTER01.PCX", 640, 480);
}
