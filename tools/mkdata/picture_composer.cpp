// The composer's pop-up, STPOPUP3.PCX, over production/composer_layout.h: a
// manuscript page with five dark word columns, their scroll buttons and the
// two ending buttons, the strip of the chosen words, and a typewriter below.
// The studio also shows a bought script's plot on it, the page above the
// strip covered in the page's own colour; so the page is one flat colour at
// plot_cover_probe, and the lettering below the strip fits both uses.
//
// The picture is drawn flat: the studio saves the area under it first, and
// the file must fit into what is left of picture memory.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "production/composer_layout.h"
#include "scene_kit.h"

namespace {

constexpr int page = cream;           // the page, and the plot view's cover
constexpr int panel = steel_ramp + 1; // the columns and the strip: dark, for the red choice

// Layout coordinates are the screen's; the pop-up's own start at its corner.
constexpr int rx(int x) {
  return x - composer_x;
}
constexpr int ry(int y) {
  return y - composer_y;
}

void fill(int entry, int x1, int y1, int x2, int y2) {
  set_colour(entry, -1);
  fill_rect(rx(x1), ry(y1), rx(x2), ry(y2));
}

// A raised button over a zone's pixels.
void zone_button(const Zone& z, int ramp) {
  raised_button(rx(z.left + 1), ry(z.top + 1), rx(z.right - 1), ry(z.bottom - 1), ramp + 7,
                ramp + 11, ramp + 3);
}

// A triangle pointing up or down in the middle of a zone.
void arrow(const Zone& z, bool up) {
  const int cx = rx((z.left + z.right) / 2), cy = ry((z.top + z.bottom) / 2);
  set_colour(9, -1);
  for (int i = 0; i < 6; ++i) {
    const int y = up ? cy - 3 + i : cy + 3 - i;
    draw_line(cx - i, y, cx + i, y);
  }
}

// The desk under the typewriter, a cup of coffee and the crumpled drafts, in flat colours.
void desk(cairo_t* cr) {
  const double top = 396, bottom = 434;
  cairo_rectangle(cr, composer_x + 5.5, top + 0.5, composer_width - 11, bottom - top);
  fill_outlined(cr, nullptr, wood_ramp + 9, wood_ramp + 2, 1);
  box(cr, composer_x + 6, top + 7, composer_x + composer_width - 7, top + 8, wood_ramp + 6);
  // The cup.
  const double cx = 500;
  cairo_move_to(cr, cx - 16, 366);
  cairo_line_to(cr, cx + 16, 366);
  cairo_line_to(cr, cx + 13, 398);
  cairo_line_to(cr, cx - 13, 398);
  cairo_close_path(cr);
  fill_outlined(cr, nullptr, warm_white, 9, 1.5);
  cairo_arc(cr, cx + 18, 380, 7, -M_PI / 2, M_PI / 2);
  set_entry(cr, 9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipse(cr, cx, 367, 15, 3);
  fill_outlined(cr, nullptr, wood_ramp + 1, 9, 1);
  box(cr, cx - 12, 378, cx + 11, 381, red_ramp + 6);
  // Drafts thrown away: crumpled balls of paper with their creases.
  for (const Point p : {Point{88, 393}, Point{110, 396}, Point{68, 396}}) {
    cairo_move_to(cr, p.x + 9, p.y);
    for (int i = 1; i < 12; ++i) {
      const double a = i * M_PI / 6, r = i % 2 ? 7.5 : 9;
      cairo_line_to(cr, p.x + r * std::cos(a), p.y + r * std::sin(a));
    }
    cairo_close_path(cr);
    fill_outlined(cr, nullptr, warm_white, grey_ramp + 2, 1);
    set_entry(cr, grey_ramp + 6);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, p.x - 5, p.y - 2);
    cairo_line_to(cr, p.x + 1, p.y + 1);
    cairo_line_to(cr, p.x + 5, p.y - 3);
    cairo_move_to(cr, p.x - 2, p.y + 5);
    cairo_line_to(cr, p.x + 3, p.y + 3);
    cairo_stroke(cr);
  }
}

// The typewriter under the strip, in flat colours.
void typewriter(cairo_t* cr) {
  const double cx = 290, base = 410;
  // The sheet rising from the platen, lines of type on it.
  cairo_rectangle(cr, cx - 70.5, 262.5, 140, 70);
  fill_outlined(cr, nullptr, warm_white, wood_ramp + 4, 1);
  for (int i = 0; i < 5; ++i) {
    set_entry(cr, steel_ramp + 4);
    cairo_rectangle(cr, cx - 58, 274 + i * 9, i == 4 ? 62 : 116 - (i % 2) * 20, 2);
    cairo_fill(cr);
  }
  // The platen and its knobs.
  rounded_rect(cr, cx - 100.5, 326.5, 201, 14, 6);
  fill_outlined(cr, nullptr, steel_ramp + 1, 9, 1.5);
  for (const double kx : {cx - 110, cx + 104}) {
    rounded_rect(cr, kx + 0.5, 324.5, 6, 18, 2);
    fill_outlined(cr, nullptr, steel_ramp + 6, 9, 1.5);
  }
  // The body.
  polygon(cr, {{cx - 120, 342}, {cx + 120, 342}, {cx + 140, base}, {cx - 140, base}});
  fill_outlined(cr, nullptr, red_ramp + 3, 9, 2);
  polygon(cr, {{cx - 116, 344}, {cx + 116, 344}, {cx + 120, 352}, {cx - 120, 352}});
  set_entry(cr, red_ramp + 6);
  cairo_fill(cr);
  // Three rows of keys.
  for (int row = 0; row < 3; ++row) {
    const double y = 362 + row * 14, half = 100 + row * 8;
    for (double x = cx - half; x <= cx + half + 0.1; x += 20) {
      cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, warm_white, 9, 1.5);
    }
  }
  rounded_rect(cr, cx - 60.5, base - 6.5, 121, 6, 2); // the space bar
  fill_outlined(cr, nullptr, warm_white, 9, 1.5);
}

} // namespace

int write_composer_picture(const std::string& dir) {
  const int w = composer_width, h = composer_height;
  cairo_t* cr = begin_art(w, h);
  set_entry(cr, page);
  cairo_paint(cr);
  cairo_translate(cr, -composer_x, -composer_y);
  desk(cr);
  typewriter(cr);
  art_to_interface(cr);

  // The frame: dark wood, a brass line inside.
  set_colour(wood_ramp + 3, -1);
  for (int i = 0; i < 4; ++i)
    draw_rect(i, i, w - 1 - i, h - 1 - i);
  set_colour(9, -1);
  draw_rect(0, 0, w - 1, h - 1);
  set_colour(brass_ramp + 9, -1);
  draw_rect(4, 4, w - 5, h - 5);
  select_font(0);
  draw_text_centred("DAS DREHBUCH", ry(37), wood_ramp + 2, rx(plot_centre));
  // The columns: a dark panel each, a scroll button on either side of the top,
  // the ending button between them on the adjective columns.
  const char* const headings[composer_column_count] = {"EIGENSCHAFT", "PERSON", "TUT",
                                                       "EIGENSCHAFT", "PERSON ODER DING"};
  for (int column = 1; column <= composer_column_count; ++column) {
    const int x = column_left(column);
    set_colour(9, -1);
    draw_rect(rx(x - 1), ry(column_clear_top - 1), rx(x + column_width), ry(words_bottom + 1));
    fill(panel, x, column_clear_top, x + column_width - 1, words_bottom);
    zone_button(composer_zones[composer_up_1 + column - 1], brass_ramp);
    arrow(composer_zones[composer_up_1 + column - 1], true);
    zone_button(composer_zones[composer_down_1 + column - 1], brass_ramp);
    arrow(composer_zones[composer_down_1 + column - 1], false);
    select_font(2);
    draw_text_centred(headings[column - 1], ry(words_bottom + 11), wood_ramp + 2,
                      rx(x + column_width / 2));
  }
  for (const Composer_zone z : {composer_ending_1, composer_ending_4}) {
    zone_button(composer_zones[z], red_ramp);
    select_font(2);
    draw_text_centred("e/en", ry(composer_zones[z].bottom - 6), warm_white,
                      rx((composer_zones[z].left + composer_zones[z].right) / 2 + 1));
  }
  // The strip of the chosen words, where the plot view writes the plot.
  const int strip_left = plot_cover.x1, strip_right = plot_cover.x2;
  set_colour(9, -1);
  draw_rect(rx(strip_left - 1), ry(chosen_top - 1), rx(strip_right + 1), ry(chosen_bottom + 1));
  fill(panel, strip_left, chosen_top, strip_right, chosen_bottom);
  select_font(2);
  draw_text_centred("DIE HANDLUNG", ry(chosen_bottom + 11), wood_ramp + 2, rx(plot_centre));
  draw_text_right("Rechte Maustaste: zurück ins Studio"_dos, w - 10, h - 9, wood_ramp + 2);
  return save_picture(dir, "STPOPUP3.PCX", w, h);
}
