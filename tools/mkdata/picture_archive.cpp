// The archive: ARCHIV01.PCX and the set ARCHIV.ABK (office/archive_layout.h).
//
// The background is the archive room: a steel cabinet with the list of films
// on its black screen, the buttons that scroll it above its left end and the
// buttons of the two cards above its right end, shelves of film cans beside
// it, and the desk below where the cards are laid. The set holds the pressed
// looks of those buttons, the star of the information card and the two cards:
// an index card of the film, and the programme card with a row per hall (take
// the film out, put the selected one in, fewer or more weeks).
#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "office/archive_layout.h"

namespace {

const Zone* const zones = archive_zones.zones;
constexpr int paper = warm_white;
constexpr int week_field_entry = sky_ramp + 2; // white weeks on it
constexpr int hall_capacities[hall_rows] = {800, 500, 250, 100, 70};

// A zone's button picture covers its left and top bound and the pixels inside.
int zone_width(const Zone& z) {
  return z.right - z.left;
}
int zone_height(const Zone& z) {
  return z.bottom - z.top;
}

// --- the buttons, released (in the background and on the card) and pressed ---

void scroll_button(cairo_t* cr, int x, int y, bool up, bool pressed) {
  const Zone& z = zones[archive_scroll_up];
  const int w = zone_width(z), h = zone_height(z), d = pressed ? 1 : 0;
  push_button(cr, x, y, w, h, brass_ramp, brass_steps, pressed);
  button_symbol(cr, up ? symbol_up : symbol_down, x + w / 2.0 + d, y + h / 2.0 + d, 12,
                wood_ramp + 2);
}

void card_button(cairo_t* cr, int x, int y, bool pressed) {
  const Zone& z = zones[archive_info];
  push_button(cr, x, y, zone_width(z), zone_height(z), brass_ramp, brass_steps, pressed);
}

void card_button_caption(const char* text, int x, int y, bool pressed) {
  const Zone& z = zones[archive_info];
  const int d = pressed ? 1 : 0;
  select_font(1);
  draw_text_centred(text, y + 16 + d, wood_ramp + 1, x + zone_width(z) / 2 + d);
}

// Take out (red, a cross) and put in (green, a tick).
void hall_button(cairo_t* cr, int x, int y, bool put_in, bool pressed) {
  const int w = hall_button_width, h = hall_button_height, d = pressed ? 1 : 0;
  if (put_in)
    push_button(cr, x, y, w, h, green_ramp, green_steps, pressed);
  else
    push_button(cr, x, y, w, h, red_ramp, red_steps, pressed);
  button_symbol(cr, put_in ? symbol_tick : symbol_cross, x + w / 2.0 + d, y + h / 2.0 + d, 11,
                warm_white);
}

void week_button(cairo_t* cr, int x, int y, bool more, bool pressed) {
  const int s = week_button_size, d = pressed ? 1 : 0;
  push_button(cr, x, y, s, s, brass_ramp, brass_steps, pressed);
  button_symbol(cr, more ? symbol_plus : symbol_minus, x + s / 2.0 + d, y + s / 2.0 + d, 10,
                wood_ramp + 2);
}

int write_pressed_pictures(const std::string& dir) {
  struct Pressed {
    const char* file;
    int zone;
  };
  const Pressed pressed[] = {
      {"ARCBUTUP.PCX", archive_scroll_up}, {"ARCBUTDN.PCX", archive_scroll_down},
      {"ARCBUTIN.PCX", archive_info},      {"ARCBUTPL.PCX", archive_programme},
      {"ARCBUTX.PCX", archive_take_out},   {"ARCBUTOK.PCX", archive_put_in},
      {"ARCPLUS.PCX", archive_more},       {"ARCMINUS.PCX", archive_less},
  };
  for (const Pressed& p : pressed) {
    const Zone& z = zones[p.zone];
    const int w = zone_width(z), h = zone_height(z);
    cairo_t* cr = begin_art(w, h);
    switch (p.zone) {
    case archive_scroll_up:
    case archive_scroll_down: scroll_button(cr, 0, 0, p.zone == archive_scroll_up, true); break;
    case archive_info:
    case archive_programme: card_button(cr, 0, 0, true); break;
    case archive_take_out:
    case archive_put_in: hall_button(cr, 0, 0, p.zone == archive_put_in, true); break;
    default: week_button(cr, 0, 0, p.zone == archive_more, true); break;
    }
    art_to_interface(cr);
    if (p.zone == archive_info || p.zone == archive_programme)
      card_button_caption(p.zone == archive_info ? "INFO" : "PROGRAMM", 0, 0, true);
    if (!save_picture(dir, p.file, w, h))
      return 0;
  }
  return 1;
}

// A five-pointed star of the information card, gold on a transparent ground.
void star_shape(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 == 0 ? r : r * 0.45;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

int write_star(const std::string& dir) {
  cairo_t* cr = begin_art(star_size, star_size);
  const double c = star_size / 2.0;
  star_shape(cr, c, c + 1, c - 1.5);
  fill_outlined(cr,
                radial(c - 5, c - 5, 0, c, c, c,
                       {{0, pale_yellow}, {0.4, brass_ramp + 11}, {1, brass_ramp + 5}}),
                0, wood_ramp, 1.5);
  art_to_interface(cr);
  return save_picture(dir, "ARCSTAR.PCX", star_size, star_size);
}

// --- the cards (drawn in card coordinates: the screen's less card_x, card_y) ---

constexpr int cx(int screen_x) {
  return screen_x - card_x;
}
constexpr int cy(int screen_y) {
  return screen_y - card_y;
}
constexpr int card_band = 30; // the coloured band at the top of a card

void card_paper(cairo_t* cr, int band_entry) {
  box(cr, 0, 0, card_width - 1, card_height - 1, wood_ramp + 1);
  box(cr, 1, 1, card_width - 2, card_height - 2, paper);
  fill_rect_with(cr, 1, card_band, card_width - 2, card_height - card_band - 1,
                 linear(0, card_band, 0, card_height, {{0, paper}, {1, cream}}));
  box(cr, 1, 1, card_width - 2, card_band - 1, band_entry);
  bevel(cr, 1, 1, card_width - 2, card_band - 1, 1, band_entry + 5, band_entry - 1);
  bevel(cr, 0, 0, card_width, card_height, 1, brass_ramp + 9, wood_ramp + 1);
}

// A text place of the card in plain paper, with a ruled line below.
void ruled_place(cairo_t* cr, int x1, int baseline, int x2) {
  box(cr, cx(x1) - 2, cy(baseline) - 11, cx(x2), cy(baseline) + 3, paper);
  box(cr, cx(x1) - 2, cy(baseline) + 5, cx(x2), cy(baseline) + 5, sky_ramp + 9);
}

void card_label(const char* text, int x, int baseline) {
  select_font(2);
  draw_text_colour(text, cx(x), cy(baseline), wood_ramp + 5);
}

void card_heading(const char* text) {
  select_font(0);
  draw_text_centred_outline(text, 21, 9, warm_white, card_width / 2);
}

int write_info_card(const std::string& dir) {
  cairo_t* cr = begin_art(card_width, card_height);
  card_paper(cr, red_ramp + 4);
  // The red margin line of an index card.
  box(cr, cx(card_details_x) - 10, card_band + 2, cx(card_details_x) - 10, card_height - 3,
      red_ramp + 10);
  ruled_place(cr, archive_card_title_x, archive_card_title_baseline, 460);
  for (const int baseline : card_details_baselines)
    ruled_place(cr, card_details_x, baseline, 470);
  // The rating scale: six faint stars the card's stars cover.
  for (int i = 0; i < 6; ++i) {
    const double c = star_size / 2.0;
    star_shape(cr, cx(star_x(i)) + c, cy(star_y) + c + 1, c - 2.5);
    set_entry(cr, grey_ramp + 8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The box on the right: genre, origin or completion, the daily fee.
  const int bx1 = cx(484), bx2 = cx(606), by1 = cy(300), by2 = cy(452);
  box(cr, bx1, by1, bx2, by2, wood_ramp + 9);
  box(cr, bx1 + 1, by1 + 1, bx2 - 1, by2 - 1, paper);
  box(cr, bx1 + 1, cy(392), bx2 - 1, cy(392), wood_ramp + 9);
  art_to_interface(cr);

  card_heading("KARTEIKARTE"_dos);
  card_label("Titel"_dos, archive_card_title_x, archive_card_title_baseline - 16);
  card_label("Inhalt und"_dos, archive_card_title_x, card_details_baselines[0]);
  card_label("Besetzung"_dos, archive_card_title_x, card_details_baselines[0] + 10);
  card_label("Zugkraft"_dos, archive_card_title_x, star_y + 18);
  card_label("Genre"_dos, 490, genre_baseline - 16);
  card_label("Herkunft / fertig"_dos, 490, origin_baseline - 16);
  card_label("Miete pro Tag"_dos, 490, archive_fee_baseline - 16);
  return save_picture(dir, "APOPUP1.PCX", card_width, card_height);
}

int write_programme_card(const std::string& dir) {
  cairo_t* cr = begin_art(card_width, card_height);
  card_paper(cr, green_ramp + 3);
  for (int m = 1; m <= hall_rows; ++m) {
    const int t = cy(hall_row_top(m));
    if (m > 1)
      box(cr, 6, t - 4, card_width - 7, t - 4, wood_ramp + 12);
    // The hall's number on a brass disc.
    cairo_arc(cr, cx(37), t + 10.5, 10, 0, 2 * M_PI);
    fill_outlined(cr,
                  linear(cx(27), t, cx(47), t + 20, {{0, brass_ramp + 11}, {1, brass_ramp + 5}}), 0,
                  wood_ramp + 1, 1);
    const Box line = programme_title_line(m);
    sunken_cell(cr, cx(line.x1), cy(line.y1), cx(line.x2), cy(line.y2), 9);
    const Box field = weeks_field(m);
    sunken_cell(cr, cx(field.x1), t, cx(field.x2), t + hall_button_height - 1, week_field_entry);
    hall_button(cr, cx(take_out_x), t, false, false);
    hall_button(cr, cx(put_in_x), t, true, false);
    week_button(cr, cx(more_x), cy(week_row_top(m)), true, false);
    week_button(cr, cx(less_x), cy(week_row_top(m)), false, false);
  }
  art_to_interface(cr);

  card_heading("PROGRAMM DER KINOSÄLE"_dos);
  select_font(2);
  const int heads = cy(hall_row_top(1)) - 6;
  draw_text_centred("KINO"_dos, heads, wood_ramp + 5, cx(37));
  draw_text_centred("FILM IM PROGRAMM"_dos, heads, wood_ramp + 5, cx(programme_title_centre));
  draw_text_centred("PLÄTZE"_dos, heads, wood_ramp + 5, cx(378));
  draw_text_centred("ABSETZEN"_dos, heads, wood_ramp + 5, cx(take_out_x + hall_button_width / 2));
  draw_text_centred("ZEIGEN"_dos, heads, wood_ramp + 5, cx(put_in_x + hall_button_width / 2));
  draw_text_centred("WOCHEN"_dos, heads, wood_ramp + 5, cx(weeks_centre));
  for (int m = 1; m <= hall_rows; ++m) {
    const int t = cy(hall_row_top(m));
    char text[8];
    std::snprintf(text, sizeof text, "%d", m);
    select_font(1);
    draw_text_centred(text, t + 15, wood_ramp + 1, cx(37) + 1);
    std::snprintf(text, sizeof text, "%d", hall_capacities[m - 1]);
    draw_text_centred(text, t + 15, wood_ramp + 3, cx(378));
  }
  return save_picture(dir, "APOPUP2.PCX", card_width, card_height);
}

// --- the background ---

// Film cans stacked on shelves, lit from the upper left.
void shelves(cairo_t* cr) {
  const int x1 = 352, x2 = 632;
  box(cr, x1 - 4, 8, x2 + 4, 246, wood_ramp + 1);
  fill_rect_with(cr, x1, 12, x2 - x1 + 1, 230,
                 linear(x1, 12, x2, 240, {{0, wood_ramp + 5}, {1, wood_ramp + 2}}));
  int seed = 5;
  for (int shelf = 0; shelf < 4; ++shelf) {
    const int base = 66 + 58 * shelf;
    for (double x = x1 + 8; x < x2 - 30;) {
      const int cans = 2 + int(noise(seed, 1, 9) * 3);
      const double r = 13 + noise(seed, 2, 9) * 6;
      for (int k = 0; k < cans && base - (2 * k + 1) * 5 > base - 50; ++k) {
        // A can seen from the front and a little from above: an ellipse on a band.
        const double top = base - 8 - k * 9;
        const int ramp = noise(seed, 3 + k, 9) < 0.5 ? steel_ramp : brass_ramp;
        cairo_rectangle(cr, x, top, 2 * r, 8);
        fill_outlined(cr, linear(x, 0, x + 2 * r, 0, {{0, ramp + 9}, {1, ramp + 3}}), 0, 9, 1);
        box(cr, x + 3, top + 3, x + 2 * r - 3, top + 4,
            noise(seed, 7 + k, 9) < 0.5 ? red_ramp + 7 : cream);
      }
      x += 2 * r + 4 + noise(seed, 4, 9) * 6;
      ++seed;
    }
    box(cr, x1, base, x2, base + 5, wood_ramp + 9);
    box(cr, x1, base + 6, x2, base + 7, wood_ramp + 1);
  }
}

void cabinet(cairo_t* cr) {
  box(cr, 6, 6, 342, 248, steel_ramp + 1);
  fill_rect_with(
      cr, 8, 8, 333, 238,
      linear(8, 8, 200, 246, {{0, steel_ramp + 9}, {0.5, steel_ramp + 7}, {1, steel_ramp + 5}}));
  bevel(cr, 8, 8, 333, 239, 2, steel_ramp + 11, steel_ramp + 3);
  for (const int x : {14, 334})
    for (const int y : {14, 240}) {
      cairo_arc(cr, x + 0.5, y + 0.5, 2.2, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, steel_ramp + 10, steel_ramp + 2, 1);
    }
  // The title plate between the two pairs of buttons.
  const int px1 = zones[archive_scroll_up].right + 6, px2 = zones[archive_info].left - 7;
  const int py1 = zones[archive_scroll_up].top, py2 = zones[archive_scroll_down].bottom - 1;
  box(cr, px1, py1, px2, py2, brass_ramp + 6);
  bevel(cr, px1, py1, px2 - px1 + 1, py2 - py1 + 1, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, px1 + 4, py1 + 4, px2 - 4, py2 - 4, red_ramp + 1);
  // The list's screen.
  sunken_cell(cr, list_box.x1, list_box.y1, list_box.x2, list_box.y2, 9);
  box(cr, list_box.x1 - 3, list_box.y1 - 3, list_box.x2 + 3, list_box.y1 - 2, steel_ramp + 3);
  scroll_button(cr, zones[archive_scroll_up].left, zones[archive_scroll_up].top, true, false);
  scroll_button(cr, zones[archive_scroll_down].left, zones[archive_scroll_down].top, false, false);
  card_button(cr, zones[archive_info].left, zones[archive_info].top, false);
  card_button(cr, zones[archive_programme].left, zones[archive_programme].top, false);
}

// The desk the cards are laid on, with a note saying how.
void desk(cairo_t* cr) {
  wood_panel(cr, 0, 250, 640, 230, 17);
  box(cr, 0, 250, 639, 251, wood_ramp + 1);
  set_entry(cr, 0, 0.35);
  cairo_rectangle(cr, 174, 318, 300, 92);
  cairo_fill(cr);
  box(cr, 168, 312, 467, 403, paper);
  bevel(cr, 168, 312, 300, 92, 1, warm_white, cream);
  box(cr, 0, 464, 639, 479, 9, 0.55);
}

} // namespace

int write_archive_pictures(const std::string& dir) {
  if (!write_pressed_pictures(dir) || !write_star(dir) || !write_info_card(dir) ||
      !write_programme_card(dir))
    return 0;
  cairo_t* cr = begin_art(640, 480);
  set_entry(cr, wood_ramp + 2);
  cairo_paint(cr);
  desk(cr);
  shelves(cr);
  cabinet(cr);
  art_to_interface(cr);

  card_button_caption("INFO", zones[archive_info].left, zones[archive_info].top, false);
  card_button_caption("PROGRAMM", zones[archive_programme].left, zones[archive_programme].top,
                      false);
  const int plate_centre = (zones[archive_scroll_up].right + zones[archive_info].left) / 2;
  select_font(0);
  draw_text_centred_outline("FILMARCHIV"_dos, 50, 9, brass_ramp + 12, plate_centre);
  select_font(2);
  draw_text_centred("Ihre Filme und Leihfilme"_dos, 68, cream, plate_centre);
  select_font(1);
  const char* const note[4] = {"Wählen Sie einen Film"_dos, "aus der Liste. INFO zeigt"_dos,
                               "seine Karteikarte, PROGRAMM"_dos, "die fünf Kinosäle."_dos};
  for (int i = 0; i < 4; ++i)
    draw_text_centred(note[i], 334 + 16 * i, wood_ramp + 2, 318);
  select_font(2);
  draw_text_right("Rechte Maustaste: zurück"_dos, 632, 475, warm_white);
  return save_picture(dir, "ARCHIV01.PCX", 640, 480);
}
