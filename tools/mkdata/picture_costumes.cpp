// The costume hire: REQUIME2.PCX and its marker REQBUT2.PCX
// (town/costume_layout.h).
//
// A costume shop seen across its counter: under the fascia with the shop's
// name a rail of hanging costumes and three mannequins dressed as a knight, a
// lady of the court and a cowboy. Left, the cabinet of the ten epochs, each a
// plate with its sign and name and a brass button at the epoch's zone (the
// marker is that button lit). On the counter the two display windows, the set
// under view with its name bar (the button to the next set) and the chosen set
// with its price bar, and between them the button that takes the set.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/costume_layout.h"

namespace {

const Zone* const zones = costume_zones.zones;
constexpr int bar_entry = steel_ramp + 3; // at costume_bar_colour_probe: white names read on it
constexpr int plate_entry = cream;
constexpr int counter_top = 270;

// --- the epoch buttons: brass, and lit as the marker ---

void epoch_button(cairo_t* cr, double x, double y, bool lit) {
  const double w = costume_marker_width, h = costume_marker_height;
  rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
  fill_outlined(
      cr,
      linear(x, y, x + w, y + h,
             lit ? std::initializer_list<Stop>{{0, pale_yellow}, {1, orange}}
                 : std::initializer_list<Stop>{{0, brass_ramp + 12}, {1, brass_ramp + 4}}),
      0, 9, 1);
  // The lamp in its middle: dark until the epoch is chosen.
  const double cx = x + w / 2, cy = y + h / 2;
  if (lit) {
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    fill_with(cr, radial(cx, cy, 1, cx, cy, 9, {{0, warm_white, 0.9}, {1, amber, 0}}));
  }
  cairo_arc(cr, cx, cy, 4.5, 0, 2 * M_PI);
  fill_outlined(
      cr,
      lit ? radial(cx - 1.5, cy - 1.5, 0, cx, cy, 4.5,
                   {{0, warm_white}, {0.5, pale_yellow}, {1, red_ramp + 10}})
          : radial(cx - 1.5, cy - 1.5, 0, cx, cy, 4.5, {{0, red_ramp + 6}, {1, red_ramp + 1}}),
      0, wood_ramp, 1);
}

int write_marker(const std::string& dir) {
  cairo_t* cr = begin_art(costume_marker_width, costume_marker_height);
  epoch_button(cr, 0, 0, true);
  art_to_interface(cr);
  return save_picture(dir, "REQBUT2.PCX", costume_marker_width, costume_marker_height);
}

// --- the epochs' signs, each about 20 pixels across, centred on x, y ---

void stone_axe(cairo_t* cr, double x, double y) {
  line(cr, x - 6, y + 9, x + 5, y - 6, entry_colour(wood_ramp + 2), 4.5);
  line(cr, x - 6, y + 9, x + 5, y - 6, entry_colour(wood_ramp + 8), 2.5);
  cairo_move_to(cr, x + 1, y - 9);
  cairo_curve_to(cr, x + 9, y - 10, x + 11, y - 3, x + 7, y + 1);
  cairo_curve_to(cr, x + 4, y - 1, x + 1, y - 4, x + 1, y - 9);
  fill_outlined(cr, linear(x, y - 10, x + 10, y, {{0, grey_ramp + 9}, {1, grey_ramp + 4}}), 0, 9,
                1);
}

void roman_helmet(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 8, y + 6);
  cairo_curve_to(cr, x - 9, y - 6, x + 9, y - 6, x + 8, y + 6);
  cairo_line_to(cr, x + 5, y + 6);
  cairo_line_to(cr, x + 5, y + 2);
  cairo_line_to(cr, x - 5, y + 2);
  cairo_line_to(cr, x - 5, y + 6);
  cairo_close_path(cr);
  fill_outlined(cr, linear(x - 8, y - 4, x + 8, y + 6, {{0, brass_ramp + 12}, {1, brass_ramp + 5}}),
                0, 9, 1);
  cairo_move_to(cr, x - 7, y - 5);
  cairo_curve_to(cr, x - 4, y - 12, x + 4, y - 12, x + 7, y - 5);
  cairo_curve_to(cr, x + 3, y - 8, x - 3, y - 8, x - 7, y - 5);
  fill_outlined(cr, nullptr, red_ramp + 8, 9, 1);
}

void shield(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 8, y - 9);
  cairo_line_to(cr, x + 8, y - 9);
  cairo_curve_to(cr, x + 8, y + 2, x + 4, y + 7, x, y + 10);
  cairo_curve_to(cr, x - 4, y + 7, x - 8, y + 2, x - 8, y - 9);
  fill_outlined(cr, linear(x - 8, y - 9, x + 8, y + 9, {{0, sky_ramp + 8}, {1, sky_ramp + 3}}), 0,
                9, 1);
  box(cr, x - 1, y - 8, x, y + 8, warm_white);
  box(cr, x - 7, y - 3, x + 6, y - 2, warm_white);
}

void tricorn(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 10, y + 1);
  cairo_curve_to(cr, x - 6, y - 10, x + 6, y - 10, x + 10, y + 1);
  cairo_curve_to(cr, x + 4, y + 5, x - 4, y + 5, x - 10, y + 1);
  fill_outlined(cr, nullptr, grey_ramp + 1, 9, 1);
  box(cr, x - 9, y - 1, x + 9, y, brass_ramp + 9);
  cairo_arc(cr, x, y - 4, 2.5, 0, 2 * M_PI);
  set_entry(cr, warm_white);
  cairo_fill(cr);
}

void sheriff_star(cairo_t* cr, double x, double y) {
  star_path(cr, x, y, 10, 5, 6, -M_PI / 2);
  fill_outlined(cr, radial(x - 3, y - 3, 0, x, y, 10, {{0, pale_yellow}, {1, brass_ramp + 6}}), 0,
                wood_ramp, 1);
  for (int i = 0; i < 6; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 3;
    cairo_arc(cr, x + 9 * std::cos(a), y + 9 * std::sin(a), 1.5, 0, 2 * M_PI);
    set_entry(cr, pale_yellow);
    cairo_fill(cr);
  }
}

void bowler(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 7, y + 3);
  cairo_curve_to(cr, x - 7, y - 10, x + 7, y - 10, x + 7, y + 3);
  cairo_close_path(cr);
  fill_outlined(cr, linear(x - 7, y - 8, x + 7, y + 3, {{0, grey_ramp + 5}, {1, grey_ramp + 1}}), 0,
                9, 1);
  ellipse(cr, x, y + 4, 11, 3);
  fill_outlined(cr, nullptr, grey_ramp + 2, 9, 1);
  box(cr, x - 6, y, x + 6, y + 1, red_ramp + 4);
}

void t_shirt(cairo_t* cr, double x, double y) {
  polygon(cr, {{x - 4, y - 8},
               {x + 4, y - 8},
               {x + 10, y - 4},
               {x + 7, y},
               {x + 5, y - 2},
               {x + 5, y + 9},
               {x - 5, y + 9},
               {x - 5, y - 2},
               {x - 7, y},
               {x - 10, y - 4}});
  fill_outlined(cr, linear(x - 8, y - 8, x + 8, y + 9, {{0, teal_light}, {1, teal}}), 0, 9, 1);
  cairo_arc(cr, x, y - 8, 2.5, 0, M_PI);
  set_entry(cr, 9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void ringed_planet(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 6.5, 0, 2 * M_PI);
  fill_outlined(cr, radial(x - 2, y - 2, 0, x, y, 7, {{0, pink}, {1, violet_dark}}), 0, 9, 1);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 11, 0.1, M_PI - 0.1);
  cairo_restore(cr);
  set_entry(cr, pale_yellow);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  set_entry(cr, warm_white);
  for (const Point p : {Point{x - 9, y - 7}, Point{x + 8, y - 8}, Point{x + 9, y + 6}})
    box(cr, p.x, p.y, p.x, p.y, warm_white);
}

void army_helmet(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 10, y + 5);
  cairo_curve_to(cr, x - 9, y - 10, x + 9, y - 10, x + 10, y + 5);
  cairo_close_path(cr);
  fill_outlined(cr, linear(x - 8, y - 8, x + 8, y + 5, {{0, green_ramp + 7}, {1, green_ramp + 2}}),
                0, 9, 1);
  box(cr, x - 11, y + 4, x + 11, y + 6, green_ramp + 1);
  box(cr, x - 5, y - 3, x - 3, y - 1, green_ramp + 9);
}

void epoch_sign(cairo_t* cr, int epoch, double x, double y) {
  switch (epoch) {
  case 0: stone_axe(cr, x, y); break;
  case 1: roman_helmet(cr, x, y); break;
  case 2: shield(cr, x, y); break;
  case 3: tricorn(cr, x, y); break;
  case 4: sheriff_star(cr, x, y); break;
  case 5: bowler(cr, x, y); break;
  case 6: t_shirt(cr, x, y); break;
  case 7: ringed_planet(cr, x, y); break;
  case 8: army_helmet(cr, x, y); break;
  default:
    mask(cr, x, y - 1, 9, 0.15, true, entry_colour(pale_yellow), entry_colour(brass_ramp + 6));
    break;
  }
}

// --- the cabinet of the epochs ---

constexpr int plate_left = 28;

void epoch_cabinet(cairo_t* cr) {
  const double x1 = 12, y1 = 62, x2 = 239, y2 = 474;
  set_entry(cr, 0, 0.4);
  rounded_rect(cr, x1 + 4, y1 + 4, x2 - x1, y2 - y1, 5);
  cairo_fill(cr);
  box(cr, x1, y1, x2, y2, wood_ramp + 1);
  wood_panel(cr, x1 + 2, y1 + 2, x2 - x1 - 3, y2 - y1 - 3, 23);
  bevel(cr, x1 + 1, y1 + 1, x2 - x1 - 1, y2 - y1 - 1, 2, wood_ramp + 12, wood_ramp + 2);
  // The heading plate.
  box(cr, 24, 72, 227, 118, brass_ramp + 5);
  bevel(cr, 24, 72, 204, 47, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, 28, 76, 223, 114, red_ramp + 2);
  for (int i = 0; i < costume_epoch_count; ++i) {
    const Zone& z = zones[costume_epoch_first + i];
    // The plate with the epoch's sign and name, and the button at its zone.
    const int top = z.top + 1, bottom = z.bottom - 1;
    box(cr, plate_left - 1, top - 1, z.left - 3, bottom + 1, wood_ramp + 1);
    box(cr, plate_left, top, z.left - 4, bottom, plate_entry);
    bevel(cr, plate_left, top, z.left - 3 - plate_left, bottom - top + 1, 1, warm_white,
          wood_ramp + 11);
    epoch_sign(cr, i, plate_left + 13, (top + bottom) / 2.0 + 0.5);
    box(cr, z.left - 1, z.top - 1, z.right, z.bottom, wood_ramp + 1);
    epoch_button(cr, z.left, z.top, false);
  }
}

const char* const epoch_labels[costume_epoch_count] = {
    "Steinzeit"_dos,  "Römer"_dos,     "Mittelalter"_dos, "Piraten"_dos, "Wilder Westen"_dos,
    "20. Jahrh."_dos, "Gegenwart"_dos, "Zukunft"_dos,     "Krieg"_dos,   "Spezial"_dos};

void epoch_captions() {
  select_font(0);
  draw_text_centred_outline("EPOCHE"_dos, 97, 9, pale_yellow, 126);
  select_font(2);
  draw_text_centred("anklicken: ihre Kostüme"_dos, 110, cream, 126);
  select_font(1);
  for (int i = 0; i < costume_epoch_count; ++i) {
    const Zone& z = zones[costume_epoch_first + i];
    draw_text_right(epoch_labels[i], z.left - 7, z.top + 16, wood_ramp + 1);
  }
}

// --- the shop behind the counter ---

void wallpaper(cairo_t* cr) {
  fill_rect_with(cr, 0, 0, 640, counter_top,
                 linear(0, 60, 0, counter_top, {{0, red_ramp + 3}, {1, red_ramp + 2}}));
  for (int x = 246; x < 640; x += 24) {
    box(cr, x, 60, x + 9, counter_top, red_ramp + 4);
    for (int y = 74; y < counter_top; y += 24) {
      star_path(cr, x + 16.5, y, 3, 1.2, 4, 0);
      set_entry(cr, brass_ramp + 6, 0.7);
      cairo_fill(cr);
    }
  }
  // Light from the upper left.
  fill_rect_with(cr, 240, 60, 400, counter_top - 60,
                 radial(250, 60, 10, 250, 60, 420, {{0, warm_white, 0.18}, {1, warm_white, 0}}));
}

void fascia(cairo_t* cr) {
  wood_panel(cr, 0, 0, 640, 56, 31);
  fill_rect_with(cr, 0, 0, 640, 56, linear(0, 0, 0, 56, {{0, 0, 0.1}, {1, 0, 0.4}}));
  box(cr, 0, 53, 639, 54, brass_ramp + 11);
  box(cr, 0, 55, 639, 57, brass_ramp + 4);
  box(cr, 0, 58, 639, 59, 9);
  bulbs(cr, 14, 28, 14, 28, 10, 3);
  bulbs(cr, 626, 28, 626, 28, 10, 3);
  cairo_pattern_t* gold =
      linear(0, 10, 0, 44, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "KOSTÜMVERLEIH"_dos, 1, 320, 44, gold, wood_ramp, 2, 2);
}

// A costume on its hanger from the rail at y, its shoulders w wide: a coat
// with its sleeves, or a dress flaring to the hem.
void garment(cairo_t* cr, double x, double y, double w, double length, int ramp, bool dress,
             int trim) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 4);
  set_entry(cr, steel_ramp + 9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double top = y + 8, hem = dress ? w * 0.4 : 1;
  cairo_pattern_t* cloth =
      linear(x - w, top, x + w, top + length, {{0, ramp + 9}, {0.45, ramp + 6}, {1, ramp + 2}});
  if (!dress)
    for (const double side : {-1.0, 1.0}) {
      polygon(cr, {{x + side * w / 2, top},
                   {x + side * (w / 2 + 4), top + 3},
                   {x + side * (w / 2 + 4), top + length * 0.6},
                   {x + side * (w / 2 - 1), top + length * 0.6}});
      fill_outlined(cr, nullptr, ramp + (side < 0 ? 6 : 3), 9, 1);
    }
  cairo_move_to(cr, x - w / 2, top);
  cairo_line_to(cr, x - w / 6, top - 2);
  cairo_line_to(cr, x + w / 6, top - 2);
  cairo_line_to(cr, x + w / 2, top);
  cairo_line_to(cr, x + w / 2 - (dress ? 3 : 0), top + length * 0.35);
  cairo_line_to(cr, x + w / 2 + hem, top + length);
  cairo_line_to(cr, x - w / 2 - hem, top + length);
  cairo_line_to(cr, x - w / 2 + (dress ? 3 : 0), top + length * 0.35);
  cairo_close_path(cr);
  fill_outlined(cr, cloth, 0, 9, 1.2);
  polygon(cr, {{x - w / 2 + 1, top + 1}, {x, y + 4}, {x + w / 2 - 1, top + 1}});
  set_entry(cr, wood_ramp + 6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A fold, the trim at the waist or down the front, and at the hem.
  box(cr, x + w * 0.2, top + length * 0.45, x + w * 0.2, top + length - 3, ramp + 3);
  if (dress)
    box(cr, x - w / 2 + 3, top + length * 0.35, x + w / 2 - 3, top + length * 0.35 + 1, trim);
  else
    box(cr, x - 1, top + 2, x, top + length - 2, trim);
  box(cr, x - w / 2 - hem + 2, top + length - 3, x + w / 2 + hem - 2, top + length - 2, trim);
}

void clothes_rail(cairo_t* cr) {
  // The shelf above the rail: hat boxes and hats.
  box(cr, 246, 86, 452, 91, wood_ramp + 10);
  box(cr, 246, 92, 452, 94, wood_ramp + 3);
  for (const double x : {262.0, 384.0}) {
    rounded_rect(cr, x - 14.5, 66.5, 29, 19, 2);
    fill_outlined(cr, linear(x - 14, 66, x + 14, 86, {{0, pink}, {1, red_ramp + 6}}), 0, 9, 1);
    box(cr, x - 15, 64, x + 15, 69, warm_white);
    for (double sx = x - 12; sx < x + 12; sx += 6)
      box(cr, sx, 70, sx + 2, 84, warm_white);
  }
  const struct {
    double x;
    int sign; // an epoch's sign, drawn larger
  } hats[] = {{300, 3}, {338, 1}, {420, 5}, {446, 8}};
  for (const auto& h : hats) {
    cairo_save(cr);
    cairo_translate(cr, h.x, 74);
    cairo_scale(cr, 1.35, 1.35);
    epoch_sign(cr, h.sign, 0, 0);
    cairo_restore(cr);
  }
  // The rail on its two stands.
  for (const double x : {252.0, 448.0})
    box(cr, x - 1, 112, x + 1, counter_top, steel_ramp + 4);
  box(cr, 248, 110, 452, 112, steel_ramp + 10);
  box(cr, 248, 113, 452, 113, steel_ramp + 3);
  const struct {
    double x, w, length;
    int ramp;
    bool dress;
    int trim;
  } clothes[] = {
      {272, 22, 96, red_ramp, false, brass_ramp + 10},
      {302, 22, 122, sky_ramp, true, warm_white},
      {332, 20, 88, green_ramp, false, brass_ramp + 11},
      {362, 22, 130, red_ramp + 3, true, pale_yellow},
      {392, 20, 100, wood_ramp + 4, false, cream},
      {422, 22, 116, brass_ramp, true, red_ramp + 6},
  };
  for (const auto& c : clothes)
    garment(cr, c.x, 112, c.w, c.length, c.ramp, c.dress, c.trim);
}

// A mannequin on its stand, dressed.
void mannequin(cairo_t* cr, double x, double feet, double h, int light, int dark, const Dress& d) {
  box(cr, x - 1, feet, x + 1, counter_top, steel_ramp + 3);
  figure(cr, standing, x, feet, h, entry_colour(light), entry_colour(dark), d);
  if (d.hat == helmet)
    return;
  // The face of the form: a plain oval without features.
  cairo_arc(cr, x, feet - 0.9 * h, h * 0.055, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, cream, wood_ramp + 6, 1);
}

void mannequins(cairo_t* cr) {
  // A knight in armour with his shield, a lady of the court, a cowboy.
  mannequin(cr, 500, 258, 160, steel_ramp + 10, steel_ramp + 4, Dress{helmet, false, false, true});
  shield(cr, 478, 200);
  mannequin(cr, 556, 262, 156, violet, violet_dark, Dress{bare, false, true, false, 1.1});
  cairo_arc(cr, 556, 262 - 0.95 * 156, 9, M_PI, 2 * M_PI);
  fill_outlined(cr, nullptr, brass_ramp + 11, brass_ramp + 3, 1);
  mannequin(cr, 612, 258, 150, wood_ramp + 9, wood_ramp + 4, Dress{cowboy, true});
  sheriff_star(cr, 605, 158);
}

// --- the counter with its two windows and the take button ---

// A bar as the screen bevels it, filled with the bar's colour.
void bar(cairo_t* cr, const Box& b) {
  box(cr, b.x1 - 2, b.y1 - 2, b.x2 + 2, b.y2 + 2, 9);
  box(cr, b.x1, b.y1, b.x2, b.y2, 2);
  box(cr, b.x1 + 1, b.y2, b.x2, b.y2, 4);
  box(cr, b.x2, b.y1 + 1, b.x2, b.y2, 4);
  box(cr, b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, bar_entry);
}

void take_button(cairo_t* cr) {
  const Zone& z = zones[costume_take];
  const int w = z.right - z.left, h = z.bottom - z.top;
  push_button(cr, z.left, z.top, w, h, green_ramp, green_steps, false);
  const double cx = z.left + w / 2.0, cy = z.top + 18;
  polygon(cr, {{cx - 13, cy - 4},
               {cx + 2, cy - 4},
               {cx + 2, cy - 10},
               {cx + 14, cy},
               {cx + 2, cy + 10},
               {cx + 2, cy + 4},
               {cx - 13, cy + 4}});
  fill_outlined(cr, nullptr, warm_white, 9, 1.5);
}

void counter(cairo_t* cr) {
  wood_panel(cr, 0, counter_top, 640, 480 - counter_top, 41);
  box(cr, 240, counter_top, 639, counter_top + 5, wood_ramp + 13);
  box(cr, 240, counter_top + 6, 639, counter_top + 7, wood_ramp + 2);
  fill_rect_with(cr, 240, counter_top + 8, 400, 14,
                 linear(0, counter_top + 8, 0, counter_top + 22, {{0, 0, 0.35}, {1, 0, 0}}));
  // The browse window with its name bar, the chosen window (wide enough for the
  // picture drawn left of the panel the screen clears) with its price bar.
  brass_frame(cr, costume_browse_panel.x1 - 1, costume_browse_panel.y1 - 1,
              costume_browse_panel.x2 + 1, costume_browse_panel.y2 + 1, 2, 9);
  brass_frame(cr, costume_chosen_x - 1, costume_chosen_panel.y1, costume_chosen_panel.x2 + 1,
              costume_chosen_panel.y2 + 1, 2, 9);
  bar(cr, costume_name_bar);
  bar(cr, costume_price_bar);
  take_button(cr);
}

} // namespace

int write_costume_pictures(const std::string& dir) {
  if (!write_marker(dir))
    return 0;
  cairo_t* cr = begin_art(640, 480);
  wallpaper(cr);
  clothes_rail(cr);
  mannequins(cr);
  counter(cr);
  fascia(cr);
  epoch_cabinet(cr);
  art_to_interface(cr);

  // The bars in exactly the colour the screen fills them with.
  for (const Box& b : {costume_name_bar, costume_price_bar}) {
    const Box in = costume_bar_inside(b);
    set_colour(bar_entry, -1);
    fill_rect(in.x1, in.y1, in.x2, in.y2);
  }
  epoch_captions();
  select_font(1);
  draw_text_centred_shadow("IM ANGEBOT"_dos, counter_top + 20, 9, pale_yellow, costume_name_centre);
  draw_text_centred_shadow("PREIS PRO DREHTAG"_dos, counter_top + 20, 9, pale_yellow,
                           costume_price_centre);
  const Zone& take = zones[costume_take];
  const int take_centre = (take.left + take.right) / 2;
  select_font(2);
  draw_text_centred("NEHMEN"_dos, take.bottom - 9, 9, take_centre);
  draw_text_centred("Name anklicken: nächstes Kostüm"_dos, costume_browse_panel.y2 + 10, warm_white,
                    costume_name_centre);
  draw_text_centred("IHRE WAHL"_dos, costume_chosen_panel.y2 + 9, warm_white, costume_price_centre);
  draw_text_right("Rechte Maustaste: zurück"_dos, 634, 69, warm_white);
  return save_picture(dir, "REQUIME2.PCX", 640, 480);
}
