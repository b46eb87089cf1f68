// The town map: TOWN.PCX, the town seen from a hill on a summer afternoon.
//
// Every place the town map answers (town/town_map_layout.h) is a building
// exactly over its zone, with its name on it: the bank tower, the film
// rental's shop, the agent's office, the effects workshop, the costume
// boutique, the studio lot at the bottom and the green sign of the way back.
// The streets, the park and the houses around them stay smaller and quieter.
// The status line is the hub's.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/town_map_layout.h"

namespace {

// The pixels that answer inside a zone (its bounds are exclusive); the
// studio lot ends at the bottom edge.
struct Inside {
  int left, top, right, bottom;
  int centre; // the middle column, rounded up
};
Inside inside(Town_zone zone) {
  const Zone& z = town_zones[zone];
  const int bottom = z.bottom - 1 < screen_height - 1 ? z.bottom - 1 : screen_height - 1;
  return {z.left + 1, z.top + 1, z.right - 1, bottom, (z.left + z.right + 1) / 2};
}

// A rectangle from its corner pixels, outlined inside them.
void block(cairo_t* cr, double x1, double y1, double x2, double y2, cairo_pattern_t* fill,
           int entry, int outline) {
  cairo_rectangle(cr, x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1);
  fill_outlined(cr, fill, entry, outline, 1);
}

// A window of glass: sky reflected, lighter at the upper left.
void window(cairo_t* cr, double x1, double y1, double x2, double y2) {
  block(cr, x1, y1, x2, y2,
        linear(x1, y1, x2, y2, {{0, sky_ramp + 11}, {0.5, sky_ramp + 7}, {1, sky_ramp + 4}}), 0,
        steel_ramp);
  set_entry(cr, warm_white, 0.45);
  polygon(cr, {{x1 + 1, y1 + 1}, {x1 + (x2 - x1) * 0.5, y1 + 1}, {x1 + 1, y1 + (y2 - y1) * 0.6}});
  cairo_fill(cr);
}

// A signboard for a name written after the reduction.
void signboard(cairo_t* cr, double x1, double y1, double x2, double y2, int face, int rim) {
  block(cr, x1, y1, x2, y2, nullptr, face, rim);
  bevel(cr, x1 + 1, y1 + 1, x2 - x1 - 1, y2 - y1 - 1, 1, brass_ramp + 11, brass_ramp + 3);
}

void shadow_right(cairo_t* cr, double x, double top, double bottom, double depth) {
  set_entry(cr, 0, 0.3);
  polygon(cr, {{x, top + depth}, {x + depth, top + 2 * depth}, {x + depth, bottom}, {x, bottom}});
  cairo_fill(cr);
}

// --- the land ---

void sky_and_hills(cairo_t* cr) {
  fill_rect_with(
      cr, 0, 52, 640, 90,
      linear(0, 52, 0, 140, {{0, sky_ramp + 8}, {0.7, sky_ramp + 11}, {1, sky_ramp + 13}}));
  cloud(cr, 92, 78, 22);
  cloud(cr, 420, 70, 18);
  cloud(cr, 560, 88, 14);
  // Far hills and the city behind them, hazy.
  cairo_move_to(cr, 0, 122);
  for (int x = 0; x <= 640; x += 8)
    cairo_line_to(cr, x, 112 - 7 * std::sin(x / 70.0) - 4 * std::sin(x / 23.0 + 1));
  cairo_line_to(cr, 640, 140);
  cairo_line_to(cr, 0, 140);
  cairo_close_path(cr);
  fill_with(cr, linear(0, 100, 0, 140, {{0, green_ramp + 9}, {1, green_ramp + 8}}));
  const struct {
    double x, w, h;
  } towers[] = {{300, 16, 26}, {318, 12, 18}, {334, 20, 34}, {358, 14, 22}, {378, 10, 14},
                {470, 18, 24}, {492, 12, 30}, {508, 16, 20}, {600, 14, 18}, {30, 14, 16}};
  for (const auto& t : towers) {
    cairo_rectangle(cr, t.x, 116 - t.h, t.w, t.h + 6);
    fill_with(cr, linear(t.x, 0, t.x + t.w, 0, {{0, steel_ramp + 9}, {1, steel_ramp + 8}}));
    for (double wy = 116 - t.h + 4; wy < 114; wy += 5)
      box(cr, t.x + 3, wy, t.x + t.w - 4, wy + 1, steel_ramp + 10);
  }
}

void grass(cairo_t* cr) {
  fill_rect_with(
      cr, 0, 122, 640, 358,
      linear(0, 122, 0, 480, {{0, green_ramp + 8}, {0.4, green_ramp + 7}, {1, green_ramp + 5}}));
  // Tufts, denser towards the front.
  for (int i = 0; i < 420; ++i) {
    const double x = noise(i, 0, 41) * 640, y = 130 + std::pow(noise(i, 1, 41), 0.7) * 350;
    set_entry(cr, noise(i, 2, 41) < 0.5 ? green_ramp + 4 : green_ramp + 9, 0.6);
    cairo_rectangle(cr, std::floor(x), std::floor(y), 2, 1);
    cairo_fill(cr);
  }
}

// A street band with kerbs and a dashed middle line.
void street(cairo_t* cr, double x1, double y1, double x2, double y2, bool across) {
  box(cr, x1 - 3, y1 - 3, x2 + 3, y2 + 3, grey_ramp + 9);
  box(cr, x1 - 1, y1 - 1, x2 + 1, y2 + 1, grey_ramp + 6);
  box(cr, x1, y1, x2, y2, grey_ramp + 4);
  set_entry(cr, cream);
  if (across) {
    const double y = std::floor((y1 + y2) / 2);
    for (double x = x1 + 4; x < x2 - 8; x += 16)
      cairo_rectangle(cr, x, y, 8, 1);
  } else {
    const double x = std::floor((x1 + x2) / 2);
    for (double y = y1 + 4; y < y2 - 8; y += 14)
      cairo_rectangle(cr, x, y, 1, 7);
  }
  cairo_fill(cr);
}

void streets(cairo_t* cr) {
  street(cr, 378, 124, 402, 333, false); // north, towards the city
  street(cr, -4, 258, 282, 284, true);   // west avenue
  street(cr, 252, 284, 282, 368, false); // down to the studio gate
  street(cr, 252, 334, 644, 360, true);  // the main street
  street(cr, 556, 360, 590, 484, false); // out to the studio grounds
  // The corners: asphalt over the kerbs where the streets meet.
  box(cr, 252, 258, 282, 284, grey_ramp + 4);
  box(cr, 252, 334, 282, 360, grey_ramp + 4);
  box(cr, 378, 334, 402, 360, grey_ramp + 4);
  box(cr, 556, 334, 590, 360, grey_ramp + 4);
  // The bank's forecourt.
  box(cr, 186, 231, 250, 255, cream);
  for (int x = 190; x < 250; x += 8)
    box(cr, x, 231, x, 255, wood_ramp + 13);
  for (int y = 235; y < 255; y += 6)
    box(cr, 186, y, 250, y, wood_ramp + 13);
}

// --- the buildings over their zones ---

// The bank: a stone tower with a gilded dome, rows of windows, its name on
// a brass plate and a portico of columns at the foot.
void bank(cairo_t* cr) {
  const Inside b = inside(town_bank);
  const double l = b.left, r = b.right, c = (l + r) / 2;
  shadow_right(cr, r + 1, b.top + 20, b.bottom, 6);
  // Dome and lantern.
  block(cr, c - 2, b.top, c + 2, b.top + 5, nullptr, brass_ramp + 10, wood_ramp);
  cairo_move_to(cr, l + 4, b.top + 20);
  cairo_curve_to(cr, l + 4, b.top + 8, c - 8, b.top + 5, c, b.top + 5);
  cairo_curve_to(cr, c + 8, b.top + 5, r - 4, b.top + 8, r - 4, b.top + 20);
  cairo_close_path(cr);
  fill_outlined(cr, linear(l, b.top, r, b.top + 20, {{0, brass_ramp + 12}, {1, brass_ramp + 4}}), 0,
                wood_ramp, 1);
  // Body and cornice.
  block(cr, l, b.top + 20, r, b.bottom,
        linear(l, 0, r, 0, {{0, warm_white}, {0.5, cream}, {1, wood_ramp + 12}}), 0, wood_ramp + 1);
  box(cr, l, b.top + 20, r, b.top + 24, wood_ramp + 14);
  box(cr, l, b.top + 25, r, b.top + 25, wood_ramp + 8);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const double wx = l + 5 + col * 12, wy = b.top + 30 + row * 16;
      window(cr, wx, wy, wx + 7, wy + 10);
    }
  signboard(cr, l + 2, b.top + 94, r - 2, b.top + 107, wood_ramp + 2, wood_ramp);
  // Portico: pediment, columns, the dark hall behind, steps.
  const double t = b.top;
  polygon(cr, {{l, t + 114}, {c, t + 109}, {r, t + 114}});
  fill_outlined(cr, nullptr, cream, wood_ramp + 1, 1);
  box(cr, l + 1, b.top + 115, r - 1, b.bottom - 5, wood_ramp + 3);
  for (int k = 0; k < 4; ++k) {
    const double x = l + 3 + k * 10.5;
    block(cr, x, b.top + 115, x + 4, b.bottom - 5,
          linear(x, 0, x + 4, 0, {{0, warm_white}, {1, wood_ramp + 11}}), 0, wood_ramp + 1);
  }
  box(cr, l, b.bottom - 4, r, b.bottom - 3, grey_ramp + 9);
  box(cr, l, b.bottom - 2, r, b.bottom, grey_ramp + 7);
}

// The film rental: a brick shop with a striped awning, posters and film
// reels in the window.
void rental(cairo_t* cr) {
  const Inside s = inside(town_rental);
  const double l = s.left, r = s.right, t = s.top, b = s.bottom;
  shadow_right(cr, r + 1, t, b, 5);
  block(cr, l, t, r, b, linear(l, t, r, b, {{0, red_ramp + 8}, {1, red_ramp + 4}}), 0, red_ramp);
  for (double y = t + 4; y < b; y += 4)
    box(cr, l + 1, y, r - 1, y, red_ramp + 3, 0.5);
  box(cr, l, t, r, t + 3, grey_ramp + 3);
  signboard(cr, l + 3, t + 5, r - 3, t + 16, 9, wood_ramp);
  // The awning: red and cream stripes with a scalloped edge.
  for (int k = 0; k < 10; ++k) {
    const double x = l + 1 + k * (r - l - 1) / 10.0, w = (r - l - 1) / 10.0;
    cairo_move_to(cr, x, t + 18);
    cairo_line_to(cr, x + w, t + 18);
    cairo_line_to(cr, x + w, t + 25);
    cairo_arc(cr, x + w / 2, t + 25, w / 2, 0, M_PI);
    cairo_close_path(cr);
    set_entry(cr, k % 2 ? cream : red_ramp + 9);
    cairo_fill(cr);
  }
  box(cr, l + 1, t + 17, r - 1, t + 17, red_ramp);
  // Shop window and door.
  window(cr, l + 4, t + 30, r - 20, b - 2);
  for (int k = 0; k < 3; ++k) { // posters
    const double px = l + 8 + k * 18;
    block(cr, px, t + 32, px + 12, t + 46,
          ramp_gradient(0, t + 32, 0, t + 46,
                        k == 1 ? sky_ramp
                        : k    ? green_ramp
                               : red_ramp,
                        10, 3),
          0, 9);
  }
  for (const double rx : {l + 20.0, l + 44.0}) { // film reels on the sill
    cairo_arc(cr, rx, b - 5, 4, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, steel_ramp + 8, 9, 1);
    cairo_arc(cr, rx, b - 5, 1.2, 0, 2 * M_PI);
    set_entry(cr, 9);
    cairo_fill(cr);
  }
  block(cr, r - 16, t + 30, r - 4, b,
        linear(0, t + 30, 0, b, {{0, wood_ramp + 8}, {1, wood_ramp + 4}}), 0, wood_ramp);
  box(cr, r - 7, t + 40, r - 6, t + 42, brass_ramp + 11);
}

// The agent's office: a modern two-storey building with a golden star over
// its name, a row of windows and a glass door on a red carpet.
void agent(cairo_t* cr) {
  const Inside a = inside(town_agent);
  const double l = a.left, r = a.right, t = a.top, b = a.bottom, c = a.centre;
  shadow_right(cr, r + 1, t, b, 7);
  block(cr, l, t, r, b, linear(l, t, r, b, {{0, teal_light}, {0.5, sky_ramp + 9}, {1, teal}}), 0,
        steel_ramp);
  box(cr, l, t, r, t + 4, steel_ramp + 3);
  box(cr, l, t + 5, r, t + 5, steel_ramp + 10);
  signboard(cr, l + 6, t + 8, r - 6, t + 24, violet_dark, 9);
  for (int k = 0; k < 5; ++k) {
    const double wx = l + 6 + k * 21;
    window(cr, wx, t + 30, wx + 16, t + 43);
  }
  box(cr, l, t + 48, r, t + 49, steel_ramp + 3);
  for (const double wx : {l + 6.0, r - 30.0})
    window(cr, wx, t + 54, wx + 24, b - 6);
  block(cr, c - 14, t + 52, c + 14, b,
        linear(0, t + 52, 0, b, {{0, sky_ramp + 10}, {1, sky_ramp + 5}}), 0, brass_ramp + 4);
  box(cr, c, t + 53, c, b - 1, brass_ramp + 4);
  box(cr, c - 18, b - 2, c + 18, b, red_ramp + 6);
  star_path(cr, r - 13, t + 16, 7, 3, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 2, 1);
  star_path(cr, l + 13, t + 16, 7, 3, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 2, 1);
}

// The effects studios: a steel workshop under a saw-tooth roof, a striped
// gate and a lightning bolt by its name.
void effects(cairo_t* cr) {
  const Inside e = inside(town_effects);
  const double l = e.left, r = e.right, t = e.top, b = e.bottom;
  shadow_right(cr, r + 1, t, b, 5);
  cairo_move_to(cr, l + 0.5, b + 0.5);
  cairo_line_to(cr, l + 0.5, t + 10.5);
  for (int k = 0; k < 4; ++k) {
    const double x = l + 0.5 + k * (r - l) / 4.0, w = (r - l) / 4.0;
    cairo_line_to(cr, x + w * 0.7, t + 0.5);
    cairo_line_to(cr, x + w, t + 10.5);
  }
  cairo_line_to(cr, r + 0.5, b + 0.5);
  cairo_close_path(cr);
  fill_outlined(cr, linear(l, t, r, b, {{0, steel_ramp + 10}, {1, steel_ramp + 5}}), 0, steel_ramp,
                1);
  for (double x = l + 3; x < r; x += 4)
    box(cr, x, t + 12, x, b - 1, steel_ramp + 6, 0.6);
  signboard(cr, l + 3, t + 13, r - 3, t + 26, 9, steel_ramp);
  // The gate, striped yellow and black at its foot.
  block(cr, l + 6, t + 31, r - 6, b,
        linear(0, t + 31, 0, b, {{0, steel_ramp + 8}, {1, steel_ramp + 4}}), 0, steel_ramp);
  for (double y = t + 34; y < b - 5; y += 4)
    box(cr, l + 7, y, r - 7, y, steel_ramp + 3);
  for (int k = 0; k < 7; ++k) {
    const double x = l + 7 + k * 7;
    polygon(cr, {{x, b - 4}, {x + 4, b - 4}, {x + 1, b}, {x - 3, b}});
    set_entry(cr, pale_yellow);
    cairo_fill(cr);
  }
  // A bolt and a spark on the gate.
  polygon(cr, {{l + 34, t + 33},
               {l + 25, t + 46},
               {l + 31, t + 46},
               {l + 27, t + 56},
               {l + 39, t + 41},
               {l + 33, t + 41},
               {l + 38, t + 33}});
  fill_outlined(cr, nullptr, pale_yellow, orange, 1);
}

// The costume hire: a violet boutique with a gable, a mannequin in a ball
// gown and a plumed hat in the window.
void costumes(cairo_t* cr) {
  const Inside k = inside(town_costumes);
  const double l = k.left, r = k.right, t = k.top, b = k.bottom, c = k.centre;
  polygon(cr, {{l + 0.5, t + 10.5}, {c, t + 0.5}, {r + 0.5, t + 10.5}});
  fill_outlined(cr, linear(l, t, r, t + 10, {{0, red_ramp + 10}, {1, red_ramp + 5}}), 0, red_ramp,
                1);
  block(cr, l, t + 10, r, b, linear(l, t, r, b, {{0, violet}, {1, violet_dark}}), 0, 9);
  signboard(cr, l + 3, t + 13, r - 3, t + 25, 9, violet_dark);
  window(cr, l + 4, t + 29, r - 18, b - 2);
  // The mannequin: head, gown, stand.
  const double mx = l + 22;
  cairo_arc(cr, mx, t + 33, 2.5, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, skin_ramp + 7, skin_ramp + 1, 1);
  polygon(cr, {{mx - 3, t + 36}, {mx + 3, t + 36}, {mx + 9, b - 3}, {mx - 9, b - 3}});
  fill_outlined(cr, linear(mx - 9, 0, mx + 9, 0, {{0, pink}, {1, red_ramp + 6}}), 0, red_ramp + 1,
                1);
  // A hat with a plume beside it.
  const double hx = l + 38;
  cairo_save(cr);
  cairo_translate(cr, hx, t + 45);
  cairo_scale(cr, 1, 0.4);
  cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
  cairo_restore(cr);
  fill_outlined(cr, nullptr, wood_ramp + 3, 9, 1);
  block(cr, hx - 3, t + 39, hx + 3, t + 44, nullptr, wood_ramp + 3, 9);
  line(cr, hx + 2, t + 40, hx + 9, t + 33, entry_colour(warm_white), 2);
  block(cr, r - 14, t + 29, r - 4, b,
        linear(0, t + 29, 0, b, {{0, wood_ramp + 8}, {1, wood_ramp + 4}}), 0, wood_ramp);
}

// A sound stage: walls, a barrel roof lit from the upper left, a sliding door.
void sound_stage(cairo_t* cr, double l, double r, double top, double bottom) {
  const double roof = top + (r - l) * 0.22;
  cairo_move_to(cr, l + 0.5, bottom + 1);
  cairo_line_to(cr, l + 0.5, roof);
  cairo_curve_to(cr, l + 0.5, top + 2, r - (r - l) * 0.2, top + 0.5, r + 0.5, roof);
  cairo_line_to(cr, r + 0.5, bottom + 1);
  cairo_close_path(cr);
  fill_outlined(cr,
                linear(l, top, r, bottom, {{0, cream}, {0.6, wood_ramp + 12}, {1, wood_ramp + 9}}),
                0, wood_ramp + 1, 1.2);
  // The roof's ribs.
  cairo_save(cr);
  cairo_move_to(cr, l, roof);
  cairo_curve_to(cr, l, top + 2, r - (r - l) * 0.2, top, r, roof);
  cairo_line_to(cr, r, roof + 2);
  cairo_line_to(cr, l, roof + 2);
  cairo_close_path(cr);
  cairo_clip(cr);
  fill_rect_with(cr, l, top, r - l, roof - top + 2,
                 linear(l, top, r, roof, {{0, steel_ramp + 10}, {1, steel_ramp + 5}}));
  for (double x = l + 6; x < r; x += 7)
    box(cr, x, top, x, roof + 2, steel_ramp + 4, 0.6);
  cairo_restore(cr);
  box(cr, l + 1, roof + 2, r - 1, roof + 3, wood_ramp + 6);
  const double dw = (r - l) * 0.45, dx = (l + r) / 2 - dw / 2;
  block(cr, dx, bottom - 34, dx + dw, bottom,
        linear(0, bottom - 34, 0, bottom, {{0, steel_ramp + 7}, {1, steel_ramp + 3}}), 0,
        steel_ramp);
  for (double x = dx + 5; x < dx + dw; x += 6)
    box(cr, x, bottom - 33, x, bottom - 1, steel_ramp + 2);
}

// The studio lot: a wall with the gate where the street comes in, two sound
// stages and the water tower, down to the bottom edge.
void studio_lot(cairo_t* cr) {
  const Inside s = inside(town_studio);
  const double l = s.left, r = s.right, t = s.top, b = s.bottom + 1;
  // The yard and the wall along the top with its gate.
  block(cr, l, t, r, b + 2, nullptr, grey_ramp + 7, grey_ramp + 2);
  box(cr, l, t, r, t + 8, cream);
  box(cr, l, t + 9, r, t + 10, wood_ramp + 9);
  box(cr, 252, t, 282, t + 10, grey_ramp + 4);
  for (const double px : {246.0, 283.0}) {
    block(cr, px, t, px + 5, t + 18,
          linear(px, 0, px + 5, 0, {{0, warm_white}, {1, wood_ramp + 11}}), 0, wood_ramp + 1);
    box(cr, px - 1, t, px + 6, t + 2, brass_ramp + 8);
  }
  box(cr, 252, t + 11, 282, b, grey_ramp + 5);
  sound_stage(cr, l + 6, l + 98, t + 16, b);
  sound_stage(cr, l + 106, l + 170, t + 28, b);
  signboard(cr, l + 14, t + 42, l + 90, t + 60, 9, wood_ramp);
  // The water tower right of the gate.
  const double wx = r - 14;
  for (const double lx : {wx - 8.0, wx + 8.0})
    line(cr, lx, t + 44, lx + (lx < wx ? -3 : 3), b - 4, entry_colour(steel_ramp + 2), 2);
  line(cr, wx - 9, t + 60, wx + 9, t + 76, entry_colour(steel_ramp + 3), 1);
  line(cr, wx + 9, t + 60, wx - 9, t + 76, entry_colour(steel_ramp + 3), 1);
  polygon(cr, {{wx - 12, t + 22}, {wx, t + 15}, {wx + 12, t + 22}});
  fill_outlined(cr, nullptr, red_ramp + 6, red_ramp + 1, 1);
  block(cr, wx - 11, t + 22, wx + 11, t + 44,
        linear(wx - 11, 0, wx + 11, 0, {{0, steel_ramp + 10}, {1, steel_ramp + 4}}), 0, steel_ramp);
  // A spotlight on the yard.
  polygon(cr, {{r - 34, b - 22}, {r - 26, b - 30}, {r - 20, b - 24}, {r - 28, b - 16}});
  fill_outlined(cr, nullptr, steel_ramp + 3, 9, 1);
  line(cr, r - 27, b - 18, r - 27, b - 4, entry_colour(steel_ramp + 2), 2);
}

// The way back: a green road sign on a stone plinth.
void way_back(cairo_t* cr) {
  const Inside w = inside(town_back);
  const double l = w.left, r = w.right, t = w.top, b = w.bottom;
  for (const double px : {l + 14, r - 18})
    block(cr, px, t + 44, px + 4, b - 9,
          linear(px, 0, px + 4, 0, {{0, steel_ramp + 9}, {1, steel_ramp + 3}}), 0, steel_ramp);
  block(cr, l, b - 9, r, b, linear(0, b - 9, 0, b, {{0, grey_ramp + 9}, {1, grey_ramp + 5}}), 0,
        grey_ramp + 2);
  set_entry(cr, 0, 0.35);
  cairo_rectangle(cr, l + 4, t + 4, r - l, 44);
  cairo_fill(cr);
  block(cr, l, t, r - 2, t + 44, nullptr, green_ramp + 3, 9);
  box(cr, l + 2, t + 2, r - 4, t + 2, green_ramp + 8);
  box(cr, l + 2, t + 2, l + 2, t + 42, green_ramp + 8);
  set_entry(cr, warm_white);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, l + 3.5, t + 3.5, r - l - 9, 37);
  cairo_stroke(cr);
  // The arrow: along the street, out to the right.
  const double ay = t + 34, ax = r - 12;
  polygon(cr, {{ax, ay},
               {ax - 8, ay - 6},
               {ax - 8, ay - 2},
               {l + 14, ay - 2},
               {l + 14, ay + 2},
               {ax - 8, ay + 2},
               {ax - 8, ay + 6}});
  fill_outlined(cr, nullptr, warm_white, 9, 1);
}

// --- what stands around them ---

void tree(cairo_t* cr, double x, double y, double h, int seed) {
  set_entry(cr, 0, 0.25);
  ellipse(cr, x + h * 0.15, y, h * 0.3, h * 0.08);
  cairo_fill(cr);
  leafy_tree(cr, x, y, h, entry_colour(green_ramp + 9), entry_colour(green_ramp + 3), seed);
}

// Houses far up the hill, small and hazy behind the town's own buildings.
void background_houses(cairo_t* cr) {
  const struct {
    double x, base, w, h;
    int roof;
  } houses[] = {{46, 178, 22, 14, red_ramp + 7},  {132, 168, 18, 12, wood_ramp + 6},
                {316, 160, 18, 12, red_ramp + 6}, {470, 164, 20, 13, wood_ramp + 6},
                {548, 176, 22, 14, red_ramp + 7}, {606, 160, 18, 12, red_ramp + 6}};
  for (const auto& h : houses)
    house(cr, h.x, h.base, h.w, h.h, entry_colour(cream), entry_colour(h.roof));
  // The haze of the distance over them.
  fill_rect_with(cr, 0, 122, 640, 70,
                 linear(0, 122, 0, 192, {{0, sky_ramp + 13, 0.55}, {1, sky_ramp + 13, 0.15}}));
}

// Hedges along the avenues.
void hedge(cairo_t* cr, double x1, double x2, double base) {
  for (double x = x1; x < x2; x += 7)
    circle(cr, x, base - 4, 5);
  inked_merged(cr,
               lin(0, base - 9, 0, base,
                   {{0, entry_colour(green_ramp + 8)}, {1, entry_colour(green_ramp + 3)}}),
               entry_colour(green_ramp), 1);
}

// The park by the main street: paths, a fountain, benches and trees.
void park(cairo_t* cr) {
  const double cx = 392, cy = 424;
  set_entry(cr, wood_ramp + 13);
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, 392, 361);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, 330, 482);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, 462, 482);
  cairo_stroke(cr);
  ellipse(cr, cx, cy, 28, 15);
  fill_outlined(cr, nullptr, grey_ramp + 8, grey_ramp + 3, 1.5);
  ellipse(cr, cx, cy, 22, 11);
  fill_with(cr, linear(0, cy - 11, 0, cy + 11, {{0, sky_ramp + 10}, {1, sky_ramp + 6}}));
  block(cr, cx - 2, cy - 14, cx + 2, cy, nullptr, grey_ramp + 9, grey_ramp + 3);
  for (int k = 0; k < 5; ++k) {
    const double a = M_PI * (1.15 + k * 0.175);
    line(cr, cx, cy - 14, cx + 12 * std::cos(a) * (k < 2 ? 1 : -1), cy - 6,
         entry_colour(sky_ramp + 12), 1, 0.8);
  }
  for (const double bx : {350.0, 422.0}) {
    box(cr, bx, 396, bx + 16, 398, wood_ramp + 7);
    box(cr, bx + 1, 399, bx + 2, 402, wood_ramp + 2);
    box(cr, bx + 14, 399, bx + 15, 402, wood_ramp + 2);
  }
}

void lamp(cairo_t* cr, double x, double base) {
  box(cr, x, base - 22, x + 1, base, steel_ramp + 2);
  cairo_arc(cr, x + 0.5, base - 24, 3, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, pale_yellow, steel_ramp + 1, 1);
}

void traffic(cairo_t* cr) {
  car(cr, 40, 280, 30, entry_colour(red_ramp + 9), entry_colour(red_ramp + 3), false);
  car(cr, 150, 270, 28, entry_colour(sky_ramp + 9), entry_colour(sky_ramp + 3), true);
  car(cr, 440, 357, 30, entry_colour(pale_yellow), entry_colour(brass_ramp + 5), true);
  car(cr, 600, 347, 28, entry_colour(green_ramp + 9), entry_colour(green_ramp + 3), false);
}

void people(cairo_t* cr) {
  const struct {
    double x, y;
    int coat;
  } walkers[] = {{184, 254, red_ramp + 7}, {228, 256, sky_ramp + 6}, {300, 330, green_ramp + 6},
                 {420, 332, violet},       {528, 332, orange},       {640 - 90, 262, teal}};
  for (const auto& w : walkers)
    figure(cr, standing, w.x, w.y, 14, entry_colour(w.coat), entry_colour(9), {}, false);
}

} // namespace

int write_town_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  sky_and_hills(cr);
  grass(cr);
  background_houses(cr);
  streets(cr);
  for (const auto& t : {std::pair{96.0, 160.0},
                        {190.0, 170.0},
                        {262.0, 172.0},
                        {430.0, 156.0},
                        {520.0, 150.0},
                        {590.0, 186.0}})
    tree(cr, t.first, t.second, 24, int(t.first));
  hedge(cr, 10, 180, 252);
  hedge(cr, 300, 372, 326);
  hedge(cr, 410, 440, 326);
  for (const auto& t : {std::pair{20.0, 250.0},
                        {64.0, 226.0},
                        {164.0, 226.0},
                        {420.0, 300.0},
                        {434.0, 236.0},
                        {520.0, 244.0},
                        {610.0, 236.0},
                        {600.0, 330.0},
                        {62.0, 384.0},
                        {30.0, 446.0},
                        {622.0, 444.0},
                        {612.0, 404.0},
                        {340.0, 470.0},
                        {455.0, 452.0}})
    tree(cr, t.first, t.second, 34, int(t.first));
  park(cr);
  for (const double x : {236.0, 330.0, 470.0, 540.0})
    lamp(cr, x, 332);
  bank(cr);
  rental(cr);
  agent(cr);
  effects(cr);
  costumes(cr);
  studio_lot(cr);
  way_back(cr);
  traffic(cr);
  people(cr);
  status_header(cr);
  // The emblem where the hub keeps its history book: the town's crest.
  polygon(cr, {{18, 8}, {52, 8}, {52, 30}, {35, 44}, {18, 30}});
  fill_outlined(cr, linear(18, 8, 52, 44, {{0, red_ramp + 9}, {1, red_ramp + 4}}), 0,
                brass_ramp + 4, 2);
  star_path(cr, 35, 24, 9, 4, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 3, 1);
  cairo_pattern_t* gold =
      linear(0, 17, 0, 31, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "STADTPLAN"_dos, 0, 130, 31, gold, wood_ramp, 1, 1);
  art_to_interface(cr);

  status_captions();
  select_font(1);
  const Inside b = inside(town_bank);
  draw_text_centred("BANK"_dos, b.top + 104, pale_yellow, b.centre);
  const Inside a = inside(town_agent);
  draw_text_centred_shadow("AGENTUR"_dos, a.top + 21, 9, pale_yellow, a.centre);
  const Inside e = inside(town_effects);
  draw_text_centred("EFFEKTE"_dos, e.top + 23, pale_yellow, e.centre);
  const Inside k = inside(town_costumes);
  draw_text_centred("KOSTÜME"_dos, k.top + 22, pink, k.centre);
  const Inside s = inside(town_rental);
  select_font(2);
  draw_text_centred("FILMVERLEIH"_dos, s.top + 13, pale_yellow, s.centre);
  const Inside w = inside(town_back);
  draw_text_centred("ZURÜCK ZUR"_dos, w.top + 14, warm_white, w.centre - 2);
  select_font(1);
  draw_text_centred("FILMFABRIK"_dos, w.top + 26, warm_white, w.centre - 2);
  select_font(0);
  const Inside lot = inside(town_studio);
  draw_text_centred("STUDIO"_dos, lot.top + 57, pale_yellow, lot.left + 52);
  select_font(2);
  draw_text_right("Rechte Maustaste: zurück"_dos, 634, 474, warm_white);
  return save_picture(dir, "TOWN.PCX", 640, 480);
}
