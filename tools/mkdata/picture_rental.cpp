// The film rental: VERLEIH2.PCX and the button set VERLEIH.ABK, over
// town/rental_layout.h.
//
// On the left the board of the genres, sixteen buttons with a picture and a
// name in their grid (the screen erases its red frame in the colour of the
// grid), the shop's sign in the two cells that are no buttons. Beside it the
// shelves of film cans and the catalogue's shutter, which the catalogue panel
// (VERPOP1) covers once a genre is chosen: scroll arrows, the two counters,
// the rent button and the list. Below, the film's card with a calm field for
// every line the screen writes.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/rental_layout.h"

namespace {

// The same entry paints the whole grid behind the buttons in genre_board and is used for each
// genre_flash rectangle in write_shop, so the rectangles and the gutters come out the same colour.
constexpr int grid_colour = wood_ramp + 1; // at genre_erase_probe, and every gutter
// Both the card's paper in film_card and the card_fields filled after art_to_interface use this
// entry, so a field is indistinguishable from the paper around it.
constexpr int card_colour = warm_white;    // at card_colour_probe: red lines read on it

// --- the genre buttons' pictures ---

void icon_news(cairo_t* cr, double x, double y) {
  // Each icon is drawn around the point it is given; genre_face passes 0,0 after translating to
  // the middle of the picture area, so shapes must stay within about 14 pixels of the centre or
  // the clip cuts them.
  star_path(cr, x, y, 13, 8, 12, 0);
  // Where a pattern is passed, the colour argument is 0; where the pattern is nullptr, the colour
  // entry fills the path instead.
  fill_outlined(cr, linear(0, y - 13, 0, y + 13, {{0, pale_yellow}, {1, orange}}), 0, red_ramp + 2,
                1.2);
}

void icon_chest(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 12, y - 1);
  cairo_curve_to(cr, x - 12, y - 11, x + 12, y - 11, x + 12, y - 1);
  cairo_close_path(cr);
  fill_outlined(cr, linear(0, y - 10, 0, y, {{0, wood_ramp + 11}, {1, wood_ramp + 6}}), 0, 9, 1.2);
  cairo_rectangle(cr, x - 12, y - 1, 24, 12);
  fill_outlined(cr, linear(0, y, 0, y + 11, {{0, wood_ramp + 9}, {1, wood_ramp + 4}}), 0, 9, 1.2);
  // The lock plate sits across the seam between lid and body, at y-1.
  box(cr, x - 2, y - 3, x + 2, y + 3, brass_ramp + 11);
  for (const double cx : {x - 7.0, x + 1.0, x + 7.0}) {
    cairo_arc(cr, cx, y - 5, 2, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 3, 0.8);
  }
}

void icon_bowler(cairo_t* cr, double x, double y) {
  ellipse(cr, x, y + 5, 13, 3.5);
  fill_outlined(cr, nullptr, grey_ramp + 2, 9, 1.2);
  cairo_arc(cr, x, y + 4, 8, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fill_outlined(cr, linear(x - 8, y - 4, x + 8, y + 4, {{0, grey_ramp + 5}, {1, grey_ramp + 1}}), 0,
                9, 1.2);
  box(cr, x - 8, y + 1, x + 8, y + 2, red_ramp + 4);
  line(cr, x + 10, y + 7, x + 14, y + 13, entry_colour(wood_ramp + 3), 2);
}

void icon_blast(cairo_t* cr, double x, double y) {
  star_path(cr, x, y, 14, 6, 9, 0.2);
  fill_outlined(cr, radial(x, y, 1, x, y, 14, {{0, pale_yellow}, {0.5, orange}, {1, red_ramp + 7}}),
                0, red_ramp + 1, 1.2);
}

void icon_rocket(cairo_t* cr, double x, double y) {
  rocket(cr, x, y, 26, -M_PI / 4);
}

void icon_heart(cairo_t* cr, double x, double y) {
  heart_path(cr, x, y, 10);
  fill_outlined(cr, radial(x - 4, y - 4, 1, x, y, 14, {{0, pink}, {1, red_ramp + 6}}), 0,
                red_ramp + 1, 1.2);
}

void icon_laurel(cairo_t* cr, double x, double y) {
  for (const double side : {-1.0, 1.0})
    for (int k = 0; k < 5; ++k) {
      // Angles start beside straight up and step 0.42 outward on each side; for side 1, k=0 gives
      // a≈2.07, so the leaf sits at about (x-4.8, y-10.8), while k=4 gives a≈3.75 and lands at
      // about (x-8.2, y+3.7), below the centre.
      const double a = M_PI / 2 + side * (0.5 + k * 0.42);
      // The sine is negated so growing angles walk down the wreath's sides; side -1 mirrors each
      // leaf to the right.
      ellipse(cr, x + 10 * std::cos(a), y - 2 + 10 * std::sin(a) * -1, 2.6, 4.2);
      // Odd and even leaves alternate between two greens.
      fill_outlined(cr, nullptr, k % 2 ? green_ramp + 8 : green_ramp + 6, green_ramp, 0.8);
    }
  star_path(cr, x, y - 2, 5, 2.2, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 3, 0.8);
}

void icon_magnifier(cairo_t* cr, double x, double y) {
  // The handle is stroked first so the lens drawn next covers its inner end.
  line(cr, x + 4, y + 4, x + 12, y + 12, entry_colour(wood_ramp + 3), 4);
  cairo_arc(cr, x - 3, y - 3, 9, 0, 2 * M_PI);
  fill_outlined(cr, radial(x - 6, y - 6, 1, x - 3, y - 3, 9, {{0, warm_white}, {1, sky_ramp + 8}}),
                0, steel_ramp + 1, 2);
}

void icon_wizard(cairo_t* cr, double x, double y) {
  polygon(cr, {{x - 12, y + 10}, {x + 12, y + 10}, {x + 2, y - 13}});
  fill_outlined(cr, linear(x - 12, 0, x + 12, 0, {{0, violet}, {1, violet_dark}}), 0, 9, 1.2);
  ellipse(cr, x, y + 10, 14, 3);
  fill_outlined(cr, nullptr, violet_dark, 9, 1.2);
  star_path(cr, x - 1, y, 4, 1.7, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 3, 0.6);
}

void icon_eye(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 14, y);
  cairo_curve_to(cr, x - 6, y - 10, x + 6, y - 10, x + 14, y);
  cairo_curve_to(cr, x + 6, y + 10, x - 6, y + 10, x - 14, y);
  cairo_close_path(cr);
  fill_outlined(cr, nullptr, warm_white, 9, 1.2);
  cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, teal, 9, 1);
  cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
  set_entry(cr, 9);
  cairo_fill(cr);
  line(cr, x + 9, y + 7, x + 14, y + 13, entry_colour(red_ramp + 6), 2);
}

void icon_family(cairo_t* cr, double x, double y) {
  polygon(cr, {{x - 13, y - 1}, {x, y - 13}, {x + 13, y - 1}});
  fill_outlined(cr, nullptr, red_ramp + 7, red_ramp + 1, 1.2);
  cairo_rectangle(cr, x - 10, y - 1, 20, 13);
  fill_outlined(cr, linear(x - 10, 0, x + 10, 0, {{0, cream}, {1, wood_ramp + 11}}), 0, 9, 1.2);
  heart_path(cr, x, y + 5, 4);
  fill_outlined(cr, nullptr, red_ramp + 8, red_ramp + 2, 0.8);
}

// Only the flag differs between the two masks: it flips the tilt's sign and picks warm or cool
// fill and outline entries.
void icon_mask(cairo_t* cr, double x, double y, bool laughing) {
  mask(cr, x, y + 1, 13, laughing ? -0.15 : 0.15, laughing,
       entry_colour(laughing ? pale_yellow : sky_ramp + 11),
       entry_colour(laughing ? brass_ramp + 6 : sky_ramp + 5));
}
void icon_laugh(cairo_t* cr, double x, double y) {
  icon_mask(cr, x, y, true);
}
void icon_tear(cairo_t* cr, double x, double y) {
  icon_mask(cr, x, y, false);
}

void icon_hat(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 15, y + 2);
  cairo_curve_to(cr, x - 10, y + 9, x + 10, y + 9, x + 15, y + 2);
  cairo_curve_to(cr, x + 10, y + 5, x - 10, y + 5, x - 15, y + 2);
  cairo_close_path(cr);
  fill_outlined(cr, nullptr, wood_ramp + 8, 9, 1.2);
  cairo_move_to(cr, x - 8, y + 4);
  cairo_curve_to(cr, x - 9, y - 8, x - 4, y - 9, x, y - 6);
  cairo_curve_to(cr, x + 4, y - 9, x + 9, y - 8, x + 8, y + 4);
  cairo_close_path(cr);
  fill_outlined(cr, linear(x - 8, 0, x + 8, 0, {{0, wood_ramp + 11}, {1, wood_ramp + 5}}), 0, 9,
                1.2);
  box(cr, x - 8, y, x + 8, y + 1, wood_ramp + 2);
}

void icon_column(cairo_t* cr, double x, double y) {
  polygon(cr, {{x - 13, y - 7}, {x, y - 13}, {x + 13, y - 7}});
  fill_outlined(cr, nullptr, cream, wood_ramp + 2, 1);
  for (const double cx : {x - 9.0, x - 1.0, x + 7.0}) {
    cairo_rectangle(cr, cx, y - 6, 4, 16);
    fill_outlined(cr, linear(cx, 0, cx + 4, 0, {{0, warm_white}, {1, wood_ramp + 11}}), 0,
                  wood_ramp + 2, 0.8);
  }
  box(cr, x - 13, y + 10, x + 13, y + 12, wood_ramp + 10);
}

void icon_bat(cairo_t* cr, double x, double y) {
  // The pale disc is filled before the bat, so the bat's silhouette covers part of it.
  cairo_arc(cr, x + 4, y - 6, 7, 0, 2 * M_PI);
  set_entry(cr, pale_yellow);
  cairo_fill(cr);
  bat(cr, x - 1, y + 3, 13, entry_colour(9));
}

// One genre button's look, taken by genre_face for the picture and by genre_label for the text.
struct Genre_button {
  // Draws the picture centred on the point it is given.
  void (*icon)(cairo_t*, double, double);
  // The ramp for button_face; violet is swapped for steel_ramp before use.
  int ramp;
  const char* label;  // one line, or the first of two
  const char* second; // the second line, or nullptr
};
// Buttons 2..17, in the order of the catalogue codes.
const Genre_button genre_buttons_look[genre_buttons] = {
    {icon_news, brass_ramp, "Aktuell"_dos, nullptr},
    {icon_chest, wood_ramp, "Aben-"_dos, "teuer"_dos},
    {icon_bowler, grey_ramp, "Lustspiel"_dos, nullptr},
    {icon_blast, red_ramp, "Action"_dos, nullptr},
    {icon_rocket, sky_ramp, "Sci-Fi"_dos, nullptr},
    {icon_heart, red_ramp, "Liebe"_dos, nullptr},
    {icon_laurel, green_ramp, "Anspruch"_dos, nullptr},
    {icon_magnifier, steel_ramp, "Krimi"_dos, nullptr},
    {icon_wizard, sky_ramp, "Fantasy"_dos, nullptr},
    {icon_eye, steel_ramp, "Thriller"_dos, nullptr},
    {icon_family, green_ramp, "Familie"_dos, nullptr},
    {icon_laugh, brass_ramp, "Komödie"_dos, nullptr},
    {icon_tear, sky_ramp, "Drama"_dos, nullptr},
    {icon_hat, wood_ramp, "Western"_dos, nullptr},
    {icon_column, brass_ramp, "Monu-"_dos, "mental"_dos},
    {icon_bat, violet, "Horror"_dos, nullptr},
};

// genre_face starts the face one pixel right of and below the zone's corner.
constexpr int face_size = genre_cell - 2; // the button inside its gutters

void genre_face(cairo_t* cr, int button) {
  const Zone z = genre_zone(button);
  // Buttons are numbered from first_genre_button, so the look array is indexed by the offset from
  // it.
  const Genre_button& g = genre_buttons_look[button - first_genre_button];
  const double x = z.left + 1, y = z.top + 1;
  // Horror's entry holds violet, and only that value is replaced before the face is drawn.
  const int ramp = g.ramp == violet ? steel_ramp : g.ramp;
  button_face(cr, x, y, face_size, face_size, ramp, false);
  // A two-line label needs a taller dark strip, so the picture area above it shrinks from 28 to 21
  // rows.
  const double label_top = g.second != nullptr ? y + 22 : y + 29;
  // The strip behind the label is black at 0.6 opacity, running from label_top to three pixels
  // above the face's bottom.
  box(cr, x + 2, label_top, x + face_size - 3, y + face_size - 3, 9, 0.6);
  cairo_save(cr);
  // The clip keeps the icon inside the face, above the label strip.
  cairo_rectangle(cr, x + 1, y + 1, face_size - 2, label_top - y - 1);
  cairo_clip(cr);
  // Because y is a double, the offset keeps its half: with label_top at y+29, the origin lands at
  // y+15.5; with y+22 it lands at y+12.
  cairo_translate(cr, x + face_size / 2.0, y + (label_top - y) / 2 + 1);
  if (g.second != nullptr)
    cairo_scale(cr, 0.75, 0.75);
  g.icon(cr, 0, 0);
  cairo_restore(cr);
}

void genre_label(int button) {
  const Zone z = genre_zone(button);
  const Genre_button& g = genre_buttons_look[button - first_genre_button];
  // Integer division: the text's centre is one pixel right of the zone's left plus half the face.
  const int centre = z.left + 1 + face_size / 2;
  select_font(2);
  if (g.second == nullptr) {
    // A single line sits on baseline top+37, below the picture area that ends at top+30.
    draw_text_centred(g.label, z.top + 1 + 36, warm_white, centre);
  } else {
    // Two lines sit on baselines top+30 and top+38, inside the taller strip that starts at top+23.
    draw_text_centred(g.label, z.top + 1 + 29, warm_white, centre);
    draw_text_centred(g.second, z.top + 1 + 37, warm_white, centre);
  }
}

// --- the button set ---

constexpr int panel_w = 316, panel_h = 222;
// A reference into rental_zones, read for both the panel's button and its label.
const Zone& rent_zone = rental_zones[rental_rent];
// Also the size of VERLEIB.PCX, the pressed button.
constexpr int rent_w = 62, rent_h = 24;

// Zones and boxes are screen coordinates; the panel sits at catalogue_x, catalogue_y (where
// shutter draws), so a left edge at catalogue_x+40 becomes 40 in the panel picture.
double rel_x(double x) {
  return x - catalogue_x;
}
double rel_y(double y) {
  return y - catalogue_y;
}

void rent_button(cairo_t* cr, double x, double y, bool pressed) {
  button_face(cr, x, y, rent_w, rent_h, green_ramp, pressed);
}

void rent_label(int x, int y, bool pressed) {
  select_font(0);
  // Pressed, the text moves one pixel right and down and turns pale yellow; at x=0, the centre
  // goes from 31 to 32 and the baseline from 17 to 18.
  const int shift = pressed ? 1 : 0;
  draw_text_centred_outline("Leihen"_dos, y + 17 + shift, 9, pressed ? pale_yellow : warm_white,
                            x + rent_w / 2 + shift);
}

int write_catalogue_panel(const std::string& dir) {
  cairo_t* cr = begin_art(panel_w, panel_h);
  // Black outline, brass body, bevel, then wood inset by four pixels on each side.
  box(cr, 0, 0, panel_w - 1, panel_h - 1, 9);
  box(cr, 1, 1, panel_w - 2, panel_h - 2, brass_ramp + 6);
  bevel(cr, 1, 1, panel_w - 2, panel_h - 2, 2, brass_ramp + 12, brass_ramp + 2);
  wood_panel(cr, 4, 4, panel_w - 8, panel_h - 8, 31);
  // The heading plate beside the up arrow.
  box(cr, 34, 4, 308, 27, brass_ramp + 7);
  // Unlike box, bevel takes a width and height: 308-34+1 = 275 and 27-4+1 = 24 cover the same
  // plate.
  bevel(cr, 34, 4, 275, 24, 1, brass_ramp + 12, brass_ramp + 2);
  arrow_button(cr, rel_x(rental_zones[rental_scroll_up].left),
               rel_y(rental_zones[rental_scroll_up].top), arrow_w, arrow_h, true, false);
  arrow_button(cr, rel_x(rental_zones[rental_scroll_down].left),
               rel_y(rental_zones[rental_scroll_down].top), arrow_w, arrow_h, false, false);
  rent_button(cr, rel_x(rent_zone.left), rel_y(rent_zone.top), false);
  const Box& a = rental_titles.area;
  // A two-pixel brass border around the list's black area.
  box(cr, rel_x(a.x1) - 2, rel_y(a.y1) - 2, rel_x(a.x2) + 2, rel_y(a.y2) + 2, brass_ramp + 4);
  box(cr, rel_x(a.x1), rel_y(a.y1), rel_x(a.x2), rel_y(a.y2), 9);
  // The cairo art ends here; the counters, heading and label after it are drawn with the palette
  // calls.
  art_to_interface(cr);
  // The counters as the screen draws them, still empty.
  for (const Box& b : {films_box, loans_box}) {
    set_colour(0, -1);
    // The counter boxes are screen coordinates, so they are shifted like the zones and truncated
    // to int.
    fill_rect(int(rel_x(b.x1)), int(rel_y(b.y1)), int(rel_x(b.x2)), int(rel_y(b.y2)));
    draw_bevel(int(rel_x(b.x1)), int(rel_y(b.y1)), int(rel_x(b.x2)), int(rel_y(b.y2)), 2, 4);
  }
  select_font(1);
  // The plate spans 34 to 308, so 171 centres the heading; baseline 21 lies inside rows 4 to 27.
  draw_text_centred("FILMKATALOG"_dos, 21, wood_ramp + 1, 171);
  rent_label(int(rel_x(rent_zone.left)), int(rel_y(rent_zone.top)), false);
  // save_picture's result is the success value tested by the && chain in write_rental_pictures.
  return save_picture(dir, "VERPOP1.PCX", panel_w, panel_h);
}

int write_pressed_rent(const std::string& dir) {
  // The picture is exactly the button, drawn at 0,0 in its pressed form.
  cairo_t* cr = begin_art(rent_w, rent_h);
  rent_button(cr, 0, 0, true);
  art_to_interface(cr);
  rent_label(0, 0, true);
  return save_picture(dir, "VERLEIB.PCX", rent_w, rent_h);
}

// An information badge (in the set, not drawn by the screen).
int write_info_badge(const std::string& dir) {
  constexpr int s = 24;
  cairo_t* cr = begin_art(s, s);
  // Radius s/2-1 leaves one pixel of the 24-pixel square free for the 1.2-wide outline.
  cairo_arc(cr, s / 2.0, s / 2.0, s / 2.0 - 1, 0, 2 * M_PI);
  fill_outlined(cr, linear(0, 0, s, s, {{0, sky_ramp + 10}, {1, sky_ramp + 4}}), 0, 9, 1.2);
  art_to_interface(cr);
  select_font(0);
  draw_text_centred("i", 18, warm_white, s / 2);
  return save_picture(dir, "VERINFO.PCX", s, s);
}

constexpr int star_w = 30, star_h = 24;
int write_star(const std::string& dir) {
  cairo_t* cr = begin_art(star_w, star_h);
  // The star is centred one pixel below the middle of the 30 by 24 picture.
  star_path(cr, star_w / 2.0, star_h / 2.0 + 1, 11.5, 5, 5, -M_PI / 2);
  fill_outlined(
      cr,
      radial(11, 8, 1, 15, 13, 12, {{0, pale_yellow}, {0.6, brass_ramp + 11}, {1, brass_ramp + 6}}),
      0, brass_ramp + 1, 1.3);
  art_to_interface(cr);
  return save_picture(dir, "VERSTAR.PCX", star_w, star_h);
}

// --- the shop ---

// A strip of film across the top, with its perforations.
void film_strip(cairo_t* cr) {
  box(cr, 0, 0, 639, 17, 9);
  // Holes every 12 pixels from x=4 give 53 per row, in two rows; all are added to one path and
  // filled once.
  for (int x = 4; x < 640; x += 12) {
    rounded_rect(cr, x, 3, 6, 3, 1);
    rounded_rect(cr, x, 12, 6, 3, 1);
  }
  set_entry(cr, grey_ramp + 8);
  cairo_fill(cr);
  // A one-row line in the grid's entry separates the strip from the board and shelves below.
  box(cr, 0, 18, 639, 18, wood_ramp + 1);
}

void genre_board(cairo_t* cr) {
  wood_panel(cr, 0, 19, 135, 272, 37);
  // These boxes start at row 17, so the board must be drawn after film_strip to overlap it.
  box(cr, 2, 17, 133, 274, brass_ramp + 9);
  box(cr, 3, 18, 133, 274, brass_ramp + 4);
  // The whole grid is painted in grid_colour; each genre_face then covers its zone minus the
  // gutters.
  box(cr, 4, 19, 131, 272, grid_colour);
  // The shop's sign in the two cells that are no buttons.
  box(cr, 5, 20, 86, 59, brass_ramp + 6);
  // Width 82 and height 40 match the box from 5,20 to 86,59; the sign text in write_shop is
  // centred on x=46.
  bevel(cr, 5, 20, 82, 40, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, 9, 24, 82, 55, red_ramp + 3);
  for (int b = first_genre_button; b < first_genre_button + genre_buttons; ++b)
    genre_face(cr, b);
}

// A film can lying on a shelf, its label in a genre's colour.
void film_can(cairo_t* cr, double x, double y, double r, int label) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_outlined(
      cr, radial(x - r * 0.4, y - r * 0.4, 1, x, y, r, {{0, steel_ramp + 11}, {1, steel_ramp + 5}}),
      0, steel_ramp, 1.2);
  cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, label, 9, 1);
  cairo_arc(cr, x, y, r * 0.15, 0, 2 * M_PI);
  set_entry(cr, 9);
  cairo_fill(cr);
}

void shelves(cairo_t* cr) {
  // The fill runs down to row 296, past the card's top at 292, which is why film_card must come
  // after shelves.
  fill_rect_with(cr, 135, 19, 505, 278,
                 linear(135, 19, 640, 300, {{0, wood_ramp + 8}, {1, wood_ramp + 4}}));
  const int labels[] = {red_ramp + 8, sky_ramp + 8, green_ramp + 8, brass_ramp + 9,
                        violet,       orange,       teal_light,     pink};
  for (int row = 0; row < 4; ++row) {
    // Shelf boards lie at rows 84, 148, 212 and 276; each can stands r+1 above its board.
    const double base = 84 + row * 64;
    for (int k = 0; k < 6; ++k) {
      const double r = 11 + 3 * noise(k, row, 3);
      // The colour index advances by three per row: row 0 uses 0 to 5, row 1 uses 3 to 7 then 0.
      film_can(cr, 154 + k * 25 + 4 * noise(row, k, 9), base - r - 1, r, labels[(k + row * 3) % 8]);
    }
    box(cr, 137, base, 292, base + 5, wood_ramp + 11);
    // Width 156 matches the board from 137 to 292.
    bevel(cr, 137, base, 156, 6, 1, wood_ramp + 14, wood_ramp + 3);
  }
  box(cr, 135, 19, 136, 290, wood_ramp + 1);
  box(cr, 293, 19, 294, 290, wood_ramp + 1);
  // Reels stacked along the wall right of the panel.
  for (int k = 0; k < 4; ++k)
    film_can(cr, 626, 70 + k * 46, 11, labels[(k * 3) % 8]);
}

// The shutter the catalogue panel covers until a genre is chosen.
void shutter(cairo_t* cr) {
  // The shutter occupies the panel's place, so VERPOP1 covers it exactly.
  const double x = catalogue_x, y = catalogue_y;
  box(cr, x, y, x + panel_w - 1, y + panel_h - 1, 9);
  // Each slat is seven gradient rows and one dark line: 28 slats from y+1 to y+217.
  for (double sy = y + 1; sy < y + panel_h - 1; sy += 8) {
    fill_rect_with(cr, x + 1, sy, panel_w - 2, 7,
                   linear(0, sy, 0, sy + 7, {{0, steel_ramp + 10}, {1, steel_ramp + 6}}));
    box(cr, x + 1, sy + 7, x + panel_w - 2, sy + 7, steel_ramp + 3);
  }
  // The plate runs x+60 to x+255 and y+86 to y+134; write_shop centres its two lines on it at
  // baselines y+106 and y+122.
  box(cr, x + 60, y + 86, x + panel_w - 61, y + 134, brass_ramp + 7);
  bevel(cr, x + 60, y + 86, panel_w - 120, 49, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, x + 140, y + panel_h - 12, x + 176, y + panel_h - 6, steel_ramp + 2);
}

void counter_and_cans(cairo_t* cr) {
  fill_rect_with(cr, 295, 241, 345, 50,
                 linear(0, 241, 0, 291, {{0, wood_ramp + 9}, {1, wood_ramp + 6}}));
  for (int k = 0; k < 10; ++k) {
    const double x = 312 + k * 30;
    cairo_rectangle(cr, x, 252, 22, 26);
    fill_outlined(
        cr,
        linear(x, 0, x + 22, 0, {{0, steel_ramp + 10}, {0.5, steel_ramp + 8}, {1, steel_ramp + 4}}),
        0, steel_ramp, 1);
    // A label band whose colour depends on k%3: cans 0, 3, 6 and 9 get the blue one.
    box(cr, x + 1, 262, x + 21, 267, k % 3 ? red_ramp + 7 : sky_ramp + 7);
  }
  box(cr, 135, 284, 639, 291, wood_ramp + 11);
  bevel(cr, 135, 284, 505, 8, 1, wood_ramp + 14, wood_ramp + 3);
}

// The film's card: paper in a wooden frame, with the fields the screen fills.
void film_card(cairo_t* cr) {
  wood_panel(cr, 0, 292, 640, 188, 43);
  const double x1 = 50, y1 = 298, x2 = 582, y2 = 478;
  // A black shadow at 0.4 opacity, offset three pixels, under the card.
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, x1 + 3, y1 + 3, x2 - x1 + 1, y2 - y1);
  cairo_fill(cr);
  box(cr, x1, y1, x2, y2, wood_ramp + 2);
  box(cr, x1 + 1, y1 + 1, x2 - 1, y2 - 1, card_colour);
  // The red rule under the card's heading; FILMKARTE is centred on x=316, the middle of 50 and
  // 582.
  box(cr, x1 + 4, y1 + 22, x2 - 4, y1 + 23, red_ramp + 7);
  // A projector beside the card, pointing at it.
  for (const double rx : {604.0, 626.0}) {
    cairo_arc(cr, rx, 352, 10, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, steel_ramp + 5, 9, 1.2);
    cairo_arc(cr, rx, 352, 2, 0, 2 * M_PI);
    set_entry(cr, 9);
    cairo_fill(cr);
  }
  rounded_rect(cr, 594, 362, 42, 28, 3);
  fill_outlined(cr, linear(0, 362, 0, 390, {{0, steel_ramp + 8}, {1, steel_ramp + 2}}), 0, 9, 1.2);
  // The lens is on the left side of the projector, toward the card.
  polygon(cr, {{594, 370}, {586, 366}, {586, 386}, {594, 382}});
  fill_outlined(cr, nullptr, steel_ramp + 4, 9, 1);
  for (const double lx : {600.0, 630.0})
    line(cr, lx, 390, lx + (lx < 615 ? -6 : 6), 440, entry_colour(steel_ramp + 2), 2);
}

// Paint order matters: the board overlaps the film strip, and the card must cover the shelves'
// fill below row 292.
int write_shop(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  film_strip(cr);
  shelves(cr);
  counter_and_cans(cr);
  shutter(cr);
  genre_board(cr);
  film_card(cr);
  art_to_interface(cr);

  // The colours the screen takes and fills, exactly.
  set_colour(card_colour, -1);
  // Filled after the art, each field is a single entry, whatever cairo's edges left there.
  for (const Box& f : card_fields)
    fill_rect(f.x1, f.y1, f.x2, f.y2);
  // Per button: its genre_flash rectangle, then its label on top of the face drawn earlier.
  for (int b = first_genre_button; b < first_genre_button + genre_buttons; ++b) {
    const Box f = genre_flash(b);
    set_colour(grid_colour, -1);
    draw_rect(f.x1, f.y1, f.x2, f.y2);
    genre_label(b);
  }
  select_font(0);
  // Both sign lines are centred on x=46, inside the red field 9 to 82 and rows 24 to 55.
  draw_text_centred_outline("FILM"_dos, 38, 9, pale_yellow, 46);
  select_font(1);
  draw_text_centred_shadow("VERLEIH"_dos, 51, 9, pale_yellow, 46);
  draw_text_centred("Bitte wählen Sie"_dos, catalogue_y + 106, wood_ramp + 1,
                    catalogue_x + panel_w / 2);
  draw_text_centred("links ein Genre."_dos, catalogue_y + 122, wood_ramp + 1,
                    catalogue_x + panel_w / 2);
  draw_text_centred("FILMKARTE"_dos, 316, red_ramp + 4, 316);
  select_font(2);
  // Right-aligned at 634 on baseline 12, inside the film strip.
  draw_text_right("Rechte Maustaste: zurück zur Stadt"_dos, 634, 12, grey_ramp + 10);
  // The title and genre captions sit three pixels above the first field's top.
  draw_text_colour("TITEL"_dos, card_title_x, card_fields[0].y1 - 3, wood_ramp + 6);
  draw_text_centred("GENRE"_dos, card_fields[0].y1 - 3, wood_ramp + 6, card_genre_centre);
  draw_text_colour("INHALT"_dos, card_title_x, card_line_baselines[0], wood_ramp + 6);
  draw_text_colour("BEWERTUNG"_dos, card_title_x, star_top + 15, wood_ramp + 6);
  draw_text_centred("HERKUNFT"_dos, card_fields[3].y1 - 5, wood_ramp + 6, card_note_centre);
  draw_text_centred("PREIS PRO TAG"_dos, card_fields[4].y1 - 6, wood_ramp + 6, 533);
  return save_picture(dir, "VERLEIH2.PCX", 640, 480);
}

} // namespace

int write_rental_pictures(const std::string& dir) {
  // Evaluation stops at the first writer that returns 0, so later pictures are not written; the
  // arrows' flag is true for up.
  return write_catalogue_panel(dir) && write_pressed_arrow(dir, "VERUP.PCX", true) &&
         write_pressed_arrow(dir, "VERDWN.PCX", false) && write_info_badge(dir) &&
         write_pressed_rent(dir) && write_star(dir) && write_shop(dir);
}
