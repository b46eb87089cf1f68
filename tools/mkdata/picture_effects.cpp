// The effects studios: FX01.PCX and the set EFX.ABK (town/effects_layout.h).
//
// A workshop of special effects. Across the top the board of the nine firms,
// each a logo of its own at its zone: a ghost, an alien, a computer screen, a
// moon over clouds, a rocket, a giant ape, a robot, a mask and a cog dripping
// slime. Below it, where the information panel opens, a note saying what to
// do; on the right a dragon model before the blue screen, and on the bench
// below a rocket model, masks and a test explosion. The panel (EFFPOPUP) is a
// slate with the logo's frame, red captions on cream plates, the percent with
// its buttons and the sign button; EFFBUP and EFFBDOWN are the pressed buttons.
#include <cairo.h>

#include <cmath>
#include <cstring>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/effects_layout.h"

namespace {

// Indexed by the layout's constants (effects_plus, effects_minus, effects_sign, effects_firm_first
// + i), so the pictures line up with the areas the screen reacts to.
const Zone* const zones = effects_zones.zones;
constexpr int panel_entry = steel_ramp + 2; // at effects_panel_colour_probe: white lines read on it
constexpr int plate_entry = warm_white;     // the captions' plates: red reads on them

// Panel coordinates: the screen's less the panel's corner.
constexpr int px(int screen_x) {
  return screen_x - effects_panel_x;
}
constexpr int py(int screen_y) {
  return screen_y - effects_panel_y;
}

// --- the nine logos, each on a 60 x 60 square at x, y ---

struct Logo {
  const char* label; // written on its foot
  // Palette entries for the ground gradient behind the logo, running from the square's top-left
  // towards its bottom.
  int ground_top, ground_bottom;
};
// Indexed by firm number: entry i must match case i in logo_art's switch and the zone
// effects_firm_first + i.
const Logo logos[effects_firm_count] = {
    {"DEXTRO"_dos, violet, violet_dark},
    {"MORVELLI"_dos, sky_ramp + 3, sky_ramp},
    {"MAGIC"_dos, steel_ramp + 2, steel_ramp},
    {"DREAM"_dos, sky_ramp + 6, violet_dark},
    {"APACHE"_dos, orange, red_ramp + 2},
    {"KONG"_dos, green_ramp + 6, green_ramp + 2},
    {"WILD W."_dos, brass_ramp + 9, brass_ramp + 3},
    {"QUENBROOK"_dos, teal_light, teal},
    {"E-GROUP"_dos, grey_ramp + 6, grey_ramp + 2},
};
constexpr int logo_foot = 13; // the strip at the bottom with the label

// The pale disc is drawn first so the ghost's body covers part of it. The body is a dome from (x -
// 11, y + 14) over to (x + 11, y + 14). The four line_to points then zigzag back along the hem at
// x + 8.25, x + 2.75, x - 2.75 and x - 8.25, alternating between y + 9 and y + 14, which gives a
// ragged edge.
void ghost(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x + 14, y - 10, 7, 0, 2 * M_PI);
  fill_with(cr, radial(x + 12, y - 12, 0, x + 14, y - 10, 7, {{0, pale_yellow}, {1, cream}}));
  cairo_move_to(cr, x - 11, y + 14);
  cairo_curve_to(cr, x - 12, y - 16, x + 12, y - 16, x + 11, y + 14);
  for (int k = 0; k < 4; ++k)
    cairo_line_to(cr, x + 11 - 5.5 * (k + 0.5), y + (k % 2 ? 14 : 9));
  cairo_line_to(cr, x - 11, y + 14);
  fill_outlined(cr, linear(x - 10, y - 12, x + 10, y + 14, {{0, warm_white}, {1, grey_ramp + 8}}),
                0, 9, 1.3);
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, x + side * 4.5, y - 3, 2.5, 3.5);
    set_entry(cr, 9);
    cairo_fill(cr);
  }
  ellipse(cr, x, y + 5, 3, 2.5);
  set_entry(cr, 9);
  cairo_fill(cr);
}

// The stars use seed 3, so they land in the same places every time. The head is three curves from
// the chin round to the chin.
void alien(cairo_t* cr, double x, double y) {
  stars(cr, x - 28, y - 28, 56, 30, 8, 3);
  cairo_move_to(cr, x, y + 16);
  cairo_curve_to(cr, x - 8, y + 14, x - 16, y - 2, x - 15, y - 9);
  cairo_curve_to(cr, x - 14, y - 20, x + 14, y - 20, x + 15, y - 9);
  cairo_curve_to(cr, x + 16, y - 2, x + 8, y + 14, x, y + 16);
  fill_outlined(cr, radial(x - 5, y - 10, 1, x, y, 20, {{0, green_ramp + 11}, {1, green_ramp + 5}}),
                0, 9, 1.3);
  for (const double side : {-1.0, 1.0}) {
    // The eye's ellipse is built under turn's transform, and the state is restored before filling.
    // Cairo keeps path points in device space, so the tilt survives the restore, and side mirrors
    // the tilt between the two eyes.
    turn(cr, x + side * 7, y - 2, side * 0.5);
    ellipse(cr, 0, 0, 6, 3.2);
    cairo_restore(cr);
    set_entry(cr, 9);
    cairo_fill(cr);
    box(cr, x + side * 7 - 2, y - 4, x + side * 7 - 1, y - 3, grey_ramp + 9);
  }
  box(cr, x - 2, y + 9, x + 2, y + 9, green_ramp + 2);
}

// The grid's +0.5 centres its one-pixel strokes on pixel rows and columns. The seven slanted lines
// run from x + 2k at the top to x + 5k at the bottom, fanning out like a floor seen in
// perspective. All eleven lines go out in one cairo_stroke.
void computer(cairo_t* cr, double x, double y) {
  rounded_rect(cr, x - 19.5, y - 17.5, 39, 29, 3);
  fill_outlined(cr,
                linear(x - 20, y - 18, x + 20, y + 12, {{0, grey_ramp + 10}, {1, grey_ramp + 5}}),
                0, 9, 1.2);
  box(cr, x - 16, y - 14, x + 15, y + 7, 9);
  // A wire-frame landscape glowing on the screen.
  set_entry(cr, teal_light);
  cairo_set_line_width(cr, 1);
  for (int k = 0; k < 4; ++k) {
    const double yy = y - 4 + k * 3.2;
    cairo_move_to(cr, x - 15, yy + 0.5);
    cairo_line_to(cr, x + 14, yy + 0.5);
  }
  for (int k = -3; k <= 3; ++k) {
    cairo_move_to(cr, x + k * 2.0 + 0.5, y - 4);
    cairo_line_to(cr, x + k * 5.0 + 0.5, y + 6);
  }
  cairo_stroke(cr);
  star_path(cr, x + 5, y - 9, 5, 1.5, 4, 0);
  set_entry(cr, pale_yellow);
  cairo_fill(cr);
  box(cr, x - 8, y + 12, x + 8, y + 15, grey_ramp + 6);
}

// The second circle is traced in the opposite direction, so under cairo's default winding rule the
// overlap cancels and only a crescent is filled. The three cloud circles share one path and one
// gradient.
void moon(cairo_t* cr, double x, double y) {
  stars(cr, x - 28, y - 28, 56, 40, 12, 9);
  cairo_arc(cr, x + 2, y - 4, 14, 0, 2 * M_PI);
  cairo_arc_negative(cr, x + 9, y - 9, 12, 2 * M_PI, 0);
  fill_outlined(cr, radial(x - 6, y - 10, 1, x, y, 16, {{0, warm_white}, {1, pale_yellow}}), 0,
                brass_ramp + 3, 1);
  for (const double cx : {x - 12.0, x + 2.0, x + 16.0})
    cairo_arc(cr, cx, y + 15, 9, 0, 2 * M_PI);
  fill_with(cr, linear(0, y + 6, 0, y + 22, {{0, warm_white}, {1, sky_ramp + 10}}));
}

// The glow's circle reaches past the square, and logo_art's clip trims it.
void rocket_logo(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x - 10, y + 20, 18, 0, 2 * M_PI);
  fill_with(cr, radial(x - 16, y + 12, 1, x - 10, y + 20, 18, {{0, amber}, {1, red_ramp + 4}}));
  rocket(cr, x + 2, y - 2, 40, -0.7);
}

void ape(cairo_t* cr, double x, double y) {
  // The head of a giant ape: dark fur, a pale muzzle, small eyes under the brow.
  for (const double side : {-1.0, 1.0}) {
    // The ears go first so the head drawn next covers their inner halves.
    cairo_arc(cr, x + side * 15, y - 2, 5, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, wood_ramp + 2, 9, 1);
  }
  cairo_move_to(cr, x, y - 18);
  cairo_curve_to(cr, x + 16, y - 18, x + 17, y + 8, x + 12, y + 14);
  cairo_curve_to(cr, x + 6, y + 19, x - 6, y + 19, x - 12, y + 14);
  cairo_curve_to(cr, x - 17, y + 8, x - 16, y - 18, x, y - 18);
  fill_outlined(cr, radial(x - 6, y - 10, 1, x, y, 20, {{0, wood_ramp + 5}, {1, wood_ramp + 1}}), 0,
                9, 1.3);
  ellipse(cr, x, y + 7, 10, 8);
  fill_outlined(cr, linear(0, y, 0, y + 15, {{0, skin_ramp + 6}, {1, skin_ramp + 3}}), 0, wood_ramp,
                1);
  box(cr, x - 11, y - 6, x + 11, y - 4, wood_ramp);
  for (const double side : {-1.0, 1.0}) {
    box(cr, x + side * 5 - 1, y - 2, x + side * 5 + 1, y, red_ramp + 10);
    box(cr, x + side * 3 - 1, y + 5, x + side * 3, y + 6, 9);
  }
  box(cr, x - 5, y + 11, x + 5, y + 11, 9);
}

void robot(cairo_t* cr, double x, double y) {
  // The antenna is drawn before the head, and the ear boxes before the head as well, so the head
  // hides their inner ends.
  line(cr, x, y - 14, x, y - 21, entry_colour(steel_ramp + 3), 1.5);
  cairo_arc(cr, x, y - 22, 2.5, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, red_ramp + 10, 9, 1);
  for (const double side : {-1.0, 1.0}) {
    box(cr, x + side * 17 - 2, y - 5, x + side * 17 + 2, y + 5, steel_ramp + 5);
  }
  rounded_rect(cr, x - 15.5, y - 14.5, 31, 29, 3);
  fill_outlined(cr,
                linear(x - 15, y - 14, x + 15, y + 14, {{0, steel_ramp + 11}, {1, steel_ramp + 4}}),
                0, 9, 1.3);
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, x + side * 7, y - 4, 4.5, 0, 2 * M_PI);
    fill_outlined(cr,
                  radial(x + side * 7 - 1, y - 5, 0, x + side * 7, y - 4, 4.5,
                         {{0, pale_yellow}, {1, orange}}),
                  0, 9, 1);
  }
  box(cr, x - 9, y + 5, x + 9, y + 9, 9);
  // k takes -8, -4, 0, 4 and 8, giving five two-pixel teeth on the black mouth.
  for (int k = -8; k <= 8; k += 4)
    box(cr, x + k, y + 6, x + k + 1, y + 8, steel_ramp + 10);
}

void mask_logo(cairo_t* cr, double x, double y) {
  // The two masks tilt in opposite directions, and only the right one passes true.
  mask(cr, x - 6, y - 2, 15, -0.3, false, entry_colour(warm_white), entry_colour(grey_ramp + 6));
  mask(cr, x + 8, y + 1, 15, 0.3, true, entry_colour(pale_yellow), entry_colour(brass_ramp + 6));
}

void cog(cairo_t* cr, double x, double y) {
  const int teeth = 10;
  cairo_new_path(cr);
  // Forty points at steps of pi / 20 (9 degrees) go once round the circle. The radius is 18 for
  // points 0 and 1, 13 for points 2 and 3, and so on, so each of the 10 teeth has two outer
  // corners followed by two inner ones. The cog is centred 3 pixels above y.
  for (int i = 0; i < 4 * teeth; ++i) {
    const double a = i * M_PI / (2 * teeth), r = (i / 2) % 2 == 0 ? 18 : 13;
    cairo_line_to(cr, x + r * std::cos(a), y - 3 + r * std::sin(a));
  }
  cairo_close_path(cr);
  // The hole is a separate sub-path traced the opposite way, so the winding rule leaves it
  // unfilled.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, x, y - 3, 5, 2 * M_PI, 0);
  fill_outlined(cr,
                radial(x - 6, y - 9, 1, x, y - 3, 20, {{0, brass_ramp + 12}, {1, brass_ramp + 4}}),
                0, 9, 1.2);
  // Slime dripping over it.
  cairo_move_to(cr, x - 15, y - 12);
  cairo_curve_to(cr, x - 8, y - 20, x + 8, y - 20, x + 15, y - 12);
  cairo_line_to(cr, x + 12, y - 5);
  cairo_curve_to(cr, x + 11, y + 4, x + 8, y + 4, x + 8, y - 5);
  cairo_curve_to(cr, x + 4, y - 3, x + 3, y + 12, x, y + 12);
  cairo_curve_to(cr, x - 3, y + 12, x - 4, y - 3, x - 8, y - 6);
  cairo_curve_to(cr, x - 10, y + 2, x - 13, y + 1, x - 13, y - 7);
  cairo_close_path(cr);
  fill_outlined(cr,
                linear(x - 10, y - 16, x + 10, y + 10, {{0, green_ramp + 11}, {1, green_ramp + 5}}),
                0, green_ramp, 1);
}

// Draws in a fixed order: black border, ground gradient above the foot, bevel, then the clipped
// art, then the black foot. With s = 60 the ground is 45 pixels high and cy = y + 23.5. The clip
// sits inside the bevel so no art covers it. Firm 8, and any higher number, falls to the cog.
void logo_art(cairo_t* cr, int firm, double x, double y) {
  const Logo& l = logos[firm];
  const double s = effects_logo_size;
  box(cr, x, y, x + s - 1, y + s - 1, 9);
  fill_rect_with(cr, x + 1, y + 1, s - 2, s - 2 - logo_foot,
                 linear(x, y, x + s * 0.3, y + s, {{0, l.ground_top}, {1, l.ground_bottom}}));
  bevel(cr, x + 1, y + 1, s - 2, s - 2 - logo_foot, 1, brass_ramp + 12, wood_ramp + 1);
  cairo_save(cr);
  cairo_rectangle(cr, x + 2, y + 2, s - 4, s - 4 - logo_foot);
  cairo_clip(cr);
  const double cx = x + s / 2, cy = y + (s - logo_foot) / 2;
  switch (firm) {
  case 0: ghost(cr, cx, cy); break;
  case 1: alien(cr, cx, cy); break;
  case 2: computer(cr, cx, cy); break;
  case 3: moon(cr, cx, cy); break;
  case 4: rocket_logo(cr, cx, cy); break;
  case 5: ape(cr, cx, cy); break;
  case 6: robot(cr, cx, cy); break;
  case 7: mask_logo(cr, cx, cy); break;
  default: cog(cr, cx, cy); break;
  }
  cairo_restore(cr);
  box(cr, x + 1, y + s - 1 - logo_foot, x + s - 2, y + s - 2, 9);
}

// After the reduction: the firm's name on the logo's foot.
void logo_label(int firm, int x, int y) {
  select_font(2);
  draw_text_centred(logos[firm].label, y + effects_logo_size - 5, pale_yellow,
                    x + effects_logo_size / 2);
}

// --- the panel ---

// A small push button with its symbol, released or pressed in.
void percent_button(cairo_t* cr, int x, int y, bool plus, bool pressed) {
  const Zone& z = zones[plus ? effects_plus : effects_minus];
  // The size comes from the zone itself. d moves the symbol one pixel right and down when pressed,
  // matching the pushed-in button.
  const int w = z.right - z.left, h = z.bottom - z.top, d = pressed ? 1 : 0;
  push_button(cr, x, y, w, h, brass_ramp, brass_steps, pressed);
  button_symbol(cr, plus ? symbol_plus : symbol_minus, x + w / 2.0 + d, y + h / 2.0 + d, 11,
                warm_white);
}

// Draws the pressed button at 0, 0 on a canvas exactly the zone's size, so the screen can lay it
// over the released one.
int write_pressed_button(const std::string& dir, const char* name, bool plus) {
  const Zone& z = zones[plus ? effects_plus : effects_minus];
  const int w = z.right - z.left, h = z.bottom - z.top;
  cairo_t* cr = begin_art(w, h);
  percent_button(cr, 0, 0, plus, true);
  art_to_interface(cr);
  return save_picture(dir, name, w, h);
}

// The captions' plates: the screen writes its red captions centred on them.
constexpr int caption_plate_half = 66;

// Draws a black rim one pixel wide round the plate. The plate itself runs from 8 above to 3 below
// the baseline, and 133 pixels wide (2 * 66 + 1), centred on effects_text_centre.
void caption_plate(cairo_t* cr, int baseline) {
  const int x1 = px(effects_text_centre - caption_plate_half),
            x2 = px(effects_text_centre + caption_plate_half);
  box(cr, x1 - 1, py(baseline) - 9, x2 + 1, py(baseline) + 3, 9);
  box(cr, x1, py(baseline) - 8, x2, py(baseline) + 3, plate_entry);
}

void sign_button(cairo_t* cr) {
  const Zone& z = zones[effects_sign];
  const int x = px(z.left), y = py(z.top), w = z.right - z.left, h = z.bottom - z.top;
  // The pen sits 14 pixels in from the left. For this reason write_panel centres the caption 10
  // pixels right of the button's centre.
  push_button(cr, x, y, w, h, green_ramp, green_steps, false);
  // A fountain pen on the left of its caption.
  turn(cr, x + 14, y + h / 2.0, -0.6);
  polygon(cr, {{-9, -2.5}, {5, -2.5}, {9, 0}, {5, 2.5}, {-9, 2.5}});
  cairo_restore(cr);
  fill_outlined(cr, nullptr, 9, warm_white, 1);
}

// Everything up to art_to_interface is vector art. After it come the erased areas and the text,
// which are drawn on the reduced picture.
int write_panel(const std::string& dir) {
  const int w = effects_panel_width, h = effects_panel_height;
  cairo_t* cr = begin_art(w, h);
  // Insets of 5 on each side, and panel_entry is the slate colour that the erased areas below must
  // repeat.
  brass_frame(cr, 5, 5, w - 6, h - 6, 3, panel_entry);
  // The logo's frame.
  const int lx = px(effects_logo_copy_x), ly = py(effects_logo_copy_y), s = effects_logo_size;
  brass_frame(cr, lx, ly, lx + s - 1, ly + s - 1, 2, 9);
  for (const int baseline : effects_caption_baselines)
    caption_plate(cr, baseline);
  // The percent between its buttons, its box black.
  box(cr, px(effects_percent_box.x1) - 1, py(effects_percent_box.y1) - 1,
      px(effects_percent_box.x2) + 1, py(effects_percent_box.y2) + 1, grey_ramp + 8);
  box(cr, px(effects_percent_box.x1), py(effects_percent_box.y1), px(effects_percent_box.x2),
      py(effects_percent_box.y2), 9);
  percent_button(cr, px(zones[effects_plus].left), py(zones[effects_plus].top), true, false);
  percent_button(cr, px(zones[effects_minus].left), py(zones[effects_minus].top), false, false);
  sign_button(cr);
  // The workshop's emblem in the free corner at the right: a lightning bolt on a brass disc.
  const double cx = w - 52, cy = 46;
  cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
  fill_outlined(
      cr, radial(cx - 10, cy - 10, 2, cx, cy, 30, {{0, brass_ramp + 12}, {1, brass_ramp + 4}}), 0,
      9, 1.5);
  cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
  fill_outlined(cr, linear(0, cy - 24, 0, cy + 24, {{0, red_ramp + 6}, {1, red_ramp + 2}}), 0,
                brass_ramp + 2, 1);
  polygon(cr, {{cx + 4, cy - 20},
               {cx - 10, cy + 3},
               {cx - 1, cy + 3},
               {cx - 5, cy + 20},
               {cx + 10, cy - 4},
               {cx + 1, cy - 4}});
  fill_outlined(cr, linear(0, cy - 20, 0, cy + 20, {{0, warm_white}, {1, pale_yellow}}), 0, 9, 1);
  art_to_interface(cr);

  // The places the screen erases, in exactly the colour it erases them with.
  set_colour(panel_entry, -1);
  // Each line the screen clears at run time is pre-filled with panel_entry. A clear therefore
  // leaves no visible patch on the slate.
  for (const Box& b :
       {effects_name_line, effects_films_lines, effects_fields_lines, effects_fee_line})
    fill_rect(px(b.x1), py(b.y1), px(b.x2), py(b.y2));
  select_font(1);
  const Zone& sign = zones[effects_sign];
  draw_text_centred_outline("UNTERSCHREIBEN"_dos, py(sign.top) + 15, 9, warm_white,
                            px((sign.left + sign.right) / 2) + 10);
  draw_text_colour("%", px(effects_percent_box.x2) + 4, py(effects_percent_baseline), warm_white);
  select_font(2);
  draw_text_centred("Anteil"_dos, py(zones[effects_plus].top) - 3, cream,
                    px((zones[effects_plus].left + zones[effects_plus].right) / 2));
  draw_text_centred("SFX"_dos, int(cy) + 42, cream, int(cx));
  return save_picture(dir, "EFFPOPUP.PCX", w, h);
}

// --- the background ---

void logo_board(cairo_t* cr) {
  // Rivets every 40 pixels from x = 8 give 16 per row, at y 6 and 78. Each logo gets a black
  // shadow at 45 percent, offset 3 pixels right and down, before its art.
  box(cr, 0, 0, 639, 86, 9);
  fill_rect_with(cr, 0, 0, 640, 84,
                 linear(0, 0, 0, 84, {{0, steel_ramp + 4}, {1, steel_ramp + 1}}));
  box(cr, 0, 84, 639, 85, brass_ramp + 9);
  box(cr, 0, 86, 639, 87, brass_ramp + 3);
  for (const double y : {6.0, 78.0})
    for (double x = 8; x < 640; x += 40) {
      cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, steel_ramp + 9, steel_ramp, 0.8);
    }
  for (int i = 0; i < effects_firm_count; ++i) {
    const Zone& z = zones[effects_firm_first + i];
    set_entry(cr, 0, 0.45);
    cairo_rectangle(cr, z.left + 3, z.top + 3, effects_logo_size, effects_logo_size);
    cairo_fill(cr);
    logo_art(cr, i, z.left, z.top);
  }
}

// The horizontal mortar lines run every 20 pixels from y 100. Odd rows start their vertical joints
// at x = 20 instead of 0, which staggers 40-by-20 bricks over 13 rows down to 340. A wide radial
// light from the upper left then lightens the top and darkens the far corner.
void workshop_wall(cairo_t* cr) {
  fill_rect_with(cr, 0, 88, 640, 262,
                 linear(0, 88, 0, 350, {{0, steel_ramp + 6}, {1, steel_ramp + 4}}));
  for (int y = 100; y < 350; y += 20)
    box(cr, 0, y, 639, y, steel_ramp + 5);
  for (int row = 0; (100 + 20 * row) < 350; ++row)
    for (int x = row % 2 ? 20 : 0; x < 640; x += 40)
      box(cr, x, 100 + 20 * row, x, 119 + 20 * row, steel_ramp + 5);
  fill_rect_with(cr, 0, 88, 640, 262,
                 radial(60, 90, 10, 60, 90, 600, {{0, warm_white, 0.15}, {1, 0, 0.2}}));
}

// The note where the panel opens, pinned to the wall.
void note(cairo_t* cr) {
  // The text written later is centred at 203 = (70 + 336) / 2. The ruled lines fall at 168, 186,
  // 204 and so on; the instructions' baselines 184 + 18i sit two pixels above them.
  const int x1 = 70, y1 = 128, x2 = 336, y2 = 278;
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, x1 + 5, y1 + 5, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr);
  box(cr, x1, y1, x2, y2, wood_ramp + 9);
  box(cr, x1 + 1, y1 + 1, x2 - 1, y2 - 1, cream);
  fill_rect_with(cr, x1 + 1, y1 + 1, x2 - x1 - 1, y2 - y1 - 1,
                 linear(x1, y1, x2, y2, {{0, warm_white}, {1, cream}}));
  for (int y = y1 + 40; y < y2 - 8; y += 18)
    box(cr, x1 + 10, y, x2 - 10, y, sky_ramp + 11);
  for (const double x : {x1 + 14.0, x2 - 14.0}) {
    cairo_arc(cr, x, y1 + 10, 4, 0, 2 * M_PI);
    fill_outlined(cr, radial(x - 1, y1 + 9, 0, x, y1 + 10, 4, {{0, pink}, {1, red_ramp + 4}}), 0, 9,
                  1);
  }
}

void blue_screen(cairo_t* cr) {
  // The "BLUE SCREEN" title is centred at 520 = (412 + 628) / 2. The screen stops at y 330, where
  // the bench's top edge begins.
  const double x1 = 412, y1 = 104, x2 = 628, y2 = 330;
  box(cr, x1 - 3, y1 - 3, x2 + 3, y2, steel_ramp + 1);
  fill_rect_with(
      cr, x1, y1, x2 - x1 + 1, y2 - y1,
      linear(x1, y1, x2, y2, {{0, sky_ramp + 9}, {0.5, sky_ramp + 7}, {1, sky_ramp + 5}}));
  for (double x = x1 + 36; x < x2; x += 36)
    box(cr, x, y1, x, y2 - 1, sky_ramp + 6);
  // A dragon model on its wires, lit by a spot from the upper left.
  for (const double wx : {470.0, 560.0})
    line(cr, wx, y1, wx, 190, entry_colour(grey_ramp + 3), 1);
  cairo_arc(cr, 470, 230, 90, 0, 2 * M_PI);
  fill_with(cr, radial(470, 200, 10, 470, 230, 90, {{0, pale_yellow, 0.35}, {1, pale_yellow, 0}}));
  dragon(cr, 540, 250, 130, entry_colour(green_ramp + 9), entry_colour(green_ramp + 3),
         entry_colour(red_ramp + 8), entry_colour(red_ramp + 3));
}

void bench(cairo_t* cr) {
  // The bench runs from y 330 to the bottom of the 480-row screen. It is drawn after the blue
  // screen so its top edge covers the screen frame's last row.
  wood_panel(cr, 0, 330, 640, 150, 53);
  box(cr, 0, 330, 639, 335, wood_ramp + 12);
  box(cr, 0, 336, 639, 337, wood_ramp + 2);
  fill_rect_with(cr, 0, 338, 640, 14, linear(0, 338, 0, 352, {{0, 0, 0.35}, {1, 0, 0}}));
  // On the bench: a test explosion in a glass case, a rocket model, masks, slime.
  const double gx1 = 430, gy1 = 352, gx2 = 560, gy2 = 462;
  box(cr, gx1, gy1, gx2, gy2, steel_ramp + 1);
  box(cr, gx1 + 2, gy1 + 2, gx2 - 2, gy2 - 2, sky_ramp + 1);
  explosion(cr, (gx1 + gx2) / 2, (gy1 + gy2) / 2 + 4, 36, 7);
  set_entry(cr, warm_white, 0.3);
  // A translucent triangle in the case's top-left corner serves as a reflection on the glass.
  polygon(cr, {{gx1 + 4, gy1 + 4}, {gx1 + 40, gy1 + 4}, {gx1 + 4, gy1 + 50}});
  cairo_fill(cr);
  rocket(cr, 160, 400, 140, -0.25);
  box(cr, 150, 418, 154, 460, steel_ramp + 3);
  box(cr, 136, 458, 168, 462, steel_ramp + 2);
  mask(cr, 330, 408, 22, -0.2, true, entry_colour(pale_yellow), entry_colour(brass_ramp + 5));
  mask(cr, 372, 414, 22, 0.25, false, entry_colour(teal_light), entry_colour(teal));
  for (const double x : {594.0, 618.0}) {
    rounded_rect(cr, x - 9.5, 410.5, 19, 40, 3);
    fill_outlined(cr, linear(0, 412, 0, 450, {{0, green_ramp + 11}, {1, green_ramp + 5}}), 0, 9,
                  1.2);
    box(cr, x - 10, 404, x + 10, 410, steel_ramp + 4);
  }
}

} // namespace

int write_effects_pictures(const std::string& dir) {
  // Returns 0 on the first picture that fails to save. On success it returns the result of saving
  // FX01.
  if (!write_pressed_button(dir, "EFFBUP.PCX", true) ||
      !write_pressed_button(dir, "EFFBDOWN.PCX", false) || !write_panel(dir))
    return 0;
  cairo_t* cr = begin_art(640, 480);
  workshop_wall(cr);
  note(cr);
  blue_screen(cr);
  bench(cr);
  // The board goes last, after the wall that starts at row 88. Its logo shadows are therefore
  // drawn over its own steel ground.
  logo_board(cr);
  art_to_interface(cr);

  // Labels wait until after the reduction so their text lands on the final palette picture.
  for (int i = 0; i < effects_firm_count; ++i)
    logo_label(i, zones[effects_firm_first + i].left, zones[effects_firm_first + i].top);
  select_font(0);
  // Centred on the note at x 203 with baseline 154, inside the note's rows 128 to 278.
  draw_text_centred_outline("SPEZIALEFFEKTE"_dos, 154, 9, warm_white, 203);
  select_font(1);
  const char* const lines[4] = {"Klicken Sie oben auf das"_dos, "Zeichen einer Effektfirma."_dos,
                                "Dann den Anteil der Effekte"_dos,
                                "am Film wählen und unterschreiben."_dos};
  for (int i = 0; i < 4; ++i)
    draw_text_centred(lines[i], 184 + 18 * i, wood_ramp + 2, 203);
  draw_text_centred_outline("BLUE SCREEN"_dos, 124, 9, pale_yellow, 520);
  select_font(2);
  // The baseline at 475 and right edge at 634 keep the hint inside the 640 by 480 picture.
  draw_text_right("Rechte Maustaste: zurück"_dos, 634, 475, warm_white);
  return save_picture(dir, "FX01.PCX", 640, 480);
}
