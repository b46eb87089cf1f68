// The film rental: the genre catalogues and the current releases over
// VERLEIH2.PCX, each film's card with its stars and daily price, and renting
// into the archive. The catalogues, values and renting are rental.cpp's
// rules; the screen never moves money (the day end charges the fees).
#include <cstdio>

#include "core/core.h"
#include "gfx/gfx.h"
#include "office/office.h"
#include "town/rental_layout.h"
#include "town/town.h"

namespace {

// One visit: the catalogue chosen and the one loaded, its list, the films
// on loan, and the picture's colours.
struct Rental_visit {
  const char* chosen = nullptr;
  const char* loaded = nullptr;
  List_view list;
  int on_loan = 0;
  bool panel_drawn = false;
  int genre_erase = 0, card = 0;
};

void fill_box(const Box& b, int colour) {
  set_colour(colour, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

void draw_title(int row, int y, int colour) {
  draw_text_centred(rental_table.at(row, archive_title), y, colour, title_centre);
}

void show_counter(const Box& b, int centre, const char* text) {
  fill_box(b, 0);
  draw_bevel(b.x1, b.y1, b.x2, b.y2, 2, 4);
  draw_text_centred(text, counter_baseline, 5, centre);
}

void show_loans_inside(const char* text) {
  fill_box(loans_inside, 0);
  draw_text_centred(text, counter_baseline, 5, loans_centre);
}

void format_loans(int on_loan, char* text, size_t capacity) {
  std::snprintf(text, capacity, "%d geliehen", on_loan);
}

void choose_genre(Rental_visit& v, int button) {
  const Box f = genre_flash(button);
  set_colour(5, -1);
  draw_rect(f.x1, f.y1, f.x2, f.y2);
  v.chosen = rental_code(button);
  delay_ticks(12);
  set_colour(v.genre_erase, -1);
  draw_rect(f.x1, f.y1, f.x2, f.y2);
  play_track(button + 10); // each genre has its music
}

void open_catalogue_panel(Rental_visit& v) {
  draw_picture_opaque(catalogue_x, catalogue_y, rental_slot_catalogue);
  set_list_scroll_areas(rental_titles);
  v.panel_drawn = true;
}

void load_catalogue(Rental_visit& v) {
  fill_box(rental_titles.area, 0);
  v.list = List_view{};
  v.loaded = v.chosen;
  v.list.rows = load_rental_catalogue(v.loaded);
  char text[32];
  std::snprintf(text, sizeof text, "%d Filme", v.list.rows);
  show_counter(films_box, films_centre, text);
  v.on_loan = films_on_loan();
  format_loans(v.on_loan, text, sizeof text);
  show_counter(loans_box, loans_centre, text);
  for (int k = 0; k < rental_titles.lines && k < v.list.rows; ++k)
    draw_title(k + 1, list_baseline(rental_titles, k), 1);
}

// The selected film's card: title, genre, description, note, stars, price.
void draw_card(const Rental_visit& v, int row) {
  const int32_t value = update_rental_value(row);
  for (const Box& f : card_fields)
    fill_box(f, v.card);
  draw_text_colour(rental_table.at(row, archive_title), card_title_x, card_title_baseline, 5);
  copy_text(scratch_text, sizeof scratch_text, rental_table.at(row, archive_genre));
  genre_name();
  draw_text_centred(scratch_text, card_title_baseline, 5, card_genre_centre);
  for (int i = 0; i < 3; ++i)
    draw_text_colour(rental_table.at(row, archive_detail + i), card_lines_x, card_line_baselines[i],
                     5);
  draw_text_centred(rental_table.at(row, archive_own), card_note_baseline, 5, card_note_centre);
  for (int s = 0; s < attraction_stars(value); ++s)
    draw_picture(star_left + star_step * s, star_top, rental_slot_star);
  char price[32];
  std::snprintf(price, sizeof price, "%d DM", rental_fee(value));
  draw_text_right(price, price_right, price_baseline, 5);
}

void select_film(Rental_visit& v, int y) {
  List_view& l = v.list;
  const int line = (y - rental_titles.area.y1) / rental_titles.step;
  const int row = l.top + line;
  if (line < 0 || line >= rental_titles.lines || row == l.selected || row > l.rows)
    return;
  drop_selection(l, draw_title);
  l.selected = row;
  l.selected_y = list_baseline(rental_titles, line);
  const bool held = film_in_archive(rental_table.at(row, archive_title));
  draw_title(row, l.selected_y, held ? 3 : 8);
  draw_card(v, row);
}

// Into the first free archive row. A full archive takes nothing and says so
// in the counter's box for a moment.
void rent(Rental_visit& v) {
  const Zone& button = rental_zones[rental_rent];
  save_area(button.left, button.top, button.right - button.left, button.bottom - button.top);
  draw_picture(button.left, button.top, rental_slot_rent);
  char text[32];
  if (rent_film(v.list.selected) == 0) {
    show_loans_inside("Archiv voll");
    delay_ticks(80);
  } else {
    v.on_loan += 1;
    draw_title(v.list.selected, v.list.selected_y, 3);
    delay_ticks(18);
  }
  format_loans(v.on_loan, text, sizeof text);
  show_loans_inside(text);
  restore_area();
}

// A left click (held clicks repeat), in the order the screen tests it.
void rental_click(Rental_visit& v, int x, int y) {
  const int zone = zone_at(rental_zones, x, y);
  if (zone >= rental_genre_first && zone < rental_genre_first + genre_buttons)
    choose_genre(v, zone - rental_genre_first + first_genre_button);
  if (v.chosen == nullptr)
    return;
  if (!v.panel_drawn)
    open_catalogue_panel(v);
  if (v.chosen != v.loaded)
    load_catalogue(v);
  if (zone == rental_scroll_up)
    scroll_list(rental_titles, v.list, rental_zones[zone], rental_slot_up, -1, draw_title);
  if (zone == rental_scroll_down)
    scroll_list(rental_titles, v.list, rental_zones[zone], rental_slot_down, 1, draw_title);
  if (zone_contains(rental_list, x, y))
    select_film(v, y);
  if (zone == rental_rent && v.list.selected != 0)
    rent(v);
}

} // namespace

void rental_screen() {
  select_page(2);
  show_pcx("VERLEIH2.PCX");
  show_page(2);
  load_button_set("VERLEIH.ABK");
  select_font(1);
  Rental_visit v;
  v.genre_erase = colour_at(genre_erase_probe);
  v.card = colour_at(card_colour_probe);
  for (;;) {
    poll_input(0);
    if (current_mouse_buttons() == 2)
      break;
    if (current_mouse_buttons() == 1) {
      take_click_position();
      rental_click(v, click_x, click_y);
    }
    clear_click();
  }
  free_pictures();
  play_track(1);
}
