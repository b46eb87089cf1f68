// The archive: the films the studio may show, a list to scroll and select
// from, the information card of the selected film, and the programme card that
// puts films into the halls, takes them out and sets the weeks they run.
#include <cstdio>

#include "boxoffice/boxoffice.h"
#include "core/core.h"
#include "gfx/gfx.h"
#include "office/archive_layout.h"
#include "office/office.h"
#include "platform/platform.h"

namespace {

// One visit to the archive.
struct Visit {
  // Set once from archive_count; scroll_down uses it to keep the last film on or above the bottom
  // line.
  int n = 0;          // films in the list
  int top = 1;        // the archive row on the first line
  int selected = 0;   // the highlighted row, 0 = none
  // Lets unselect redraw the title in colour 1 where it stands.
  int selected_y = 0; // its baseline
  int card = 0;       // 0 none, 1 the information card, 2 the programme card
};

enum Card { no_card, info_card, programme_card };

void draw_title(int row, int baseline, int colour) {
  draw_text_centred(archive_table.at(row, archive_title), baseline, colour, list_centre);
}

// The pressed look of a button held while its action runs; release() puts the
// button back.
void press(const Zone& z, int slot) {
  // Saves what lies under the zone before drawing the pressed picture; each press here is followed
  // by one release, which restores that area.
  save_area(z.left, z.top, z.right - z.left, z.bottom - z.top);
  draw_picture(z.left, z.top, slot);
}

void release() {
  restore_area();
}

void unselect(Visit& v) {
  if (v.selected == 0)
    return;
  draw_title(v.selected, v.selected_y, 1);
  v.selected = 0;
}

void scroll_up(Visit& v) {
  press(archive_zones.zones[archive_scroll_up], archive_up_pressed);
  // At the first row the button is only shown pressed, for a longer delay.
  if (v.top > 1) {
    v.top -= 1;
    // The highlight goes before the lines move, while selected_y still matches where the title is
    // drawn.
    unselect(v);
    // Area 2 was set up with a step of +14; the line freed at the top is then cleared black and
    // given row top.
    scroll_area(2);
    set_colour(0, -1);
    fill_rect(list_top_line.x1, list_top_line.y1, list_top_line.x2, list_top_line.y2);
    draw_title(v.top, list_line_baseline(0), 1);
    delay_ticks(10);
  } else {
    delay_ticks(14);
  }
  release();
}

void scroll_down(Visit& v) {
  press(archive_zones.zones[archive_scroll_down], archive_down_pressed);
  // Keeps row n on the last line at most: with n = 15, top stops at 5, showing rows 5 to 15.
  if (v.top < v.n - (list_lines - 1)) {
    v.top += 1;
    unselect(v);
    scroll_area(1);
    set_colour(0, -1);
    fill_rect(list_bottom_line.x1, list_bottom_line.y1, list_bottom_line.x2, list_bottom_line.y2);
    draw_title(v.top + list_lines - 1, list_line_baseline(list_lines - 1), 1);
    delay_ticks(10);
  } else {
    delay_ticks(14);
  }
  release();
}

// The selected film on the information card, in red.
void draw_film_card(int row) {
  // genre_name turns the code copied into scratch_text into its name, which is drawn only for
  // rented films.
  copy_text(scratch_text, sizeof scratch_text, archive_table.at(row, archive_genre));
  genre_name();
  draw_text_colour(archive_table.at(row, archive_title), archive_card_title_x,
                   archive_card_title_baseline, 5);
  for (int i = 0; i < 3; ++i)
    draw_text_colour(archive_table.at(row, archive_detail + i), card_details_x,
                     card_details_baselines[i], 5);
  const int32_t attraction = cell_number(archive_table.at(row, archive_attraction));
  for (int i = 0; i < attraction_stars(attraction); ++i)
    draw_picture(star_x(i), star_y, archive_star);
  // An 'x' in archive_own marks an own film: its completion date and genre come from film_table
  // and no fee is shown; if studio_film_row gives 0, only the title, details and stars appear.
  if (archive_table.at(row, archive_own)[0] == 'x') {
    if (const int film = studio_film_row(archive_table.at(row, archive_title))) {
      draw_text_centred(film_table.at(film, film_completed), origin_baseline, 5, origin_centre);
      draw_text_centred(film_table.at(film, film_genre), genre_baseline, 5, genre_centre);
    }
    return;
  }
  // For a rented film, archive_own holds the origin text; the fee comes from the same attraction
  // that set the stars.
  draw_text_centred(archive_table.at(row, archive_own), origin_baseline, 5, origin_centre);
  draw_text_centred(scratch_text, genre_baseline, 5, genre_centre);
  char fee[32];
  std::snprintf(fee, sizeof fee, "%d DM", rental_fee(attraction));
  draw_text_right(fee, archive_fee_right, archive_fee_baseline, 5);
}

void select_line(Visit& v, int y) {
  // Example: y = 110 gives (110 - 82) / 14 = 2, the third line, row top + 2.
  const int line = (y - list_box.y1) / list_line_step;
  const int row = v.top + line;
  // A click on the selected title, or on a line past the last film, does nothing.
  if (row == v.selected || row > v.n)
    return;
  unselect(v);
  v.selected = row;
  v.selected_y = list_line_baseline(line);
  draw_title(row, v.selected_y, 8);
  // With the information card open, the card picture is drawn again over the old film and filled
  // in for the new one.
  if (v.card == info_card) {
    draw_picture(card_x, card_y, archive_info_card);
    draw_film_card(row);
  }
}

void open_info_card(Visit& v) {
  press(archive_zones.zones[archive_info], archive_info_pressed);
  // Drawn opaque, so it covers whichever card was open.
  draw_picture_opaque(card_x, card_y, archive_info_card);
  v.card = info_card;
  if (v.selected != 0)
    draw_film_card(v.selected);
  delay_ticks(18);
  release();
}

void draw_hall_title(int hall) {
  const Box line = programme_title_line(hall);
  set_colour(0, -1);
  fill_rect(line.x1, line.y1, line.x2, line.y2);
  draw_text_centred(cinema_table.at(hall, cinema_title), programme_title_baselines[hall - 1], 1,
                    programme_title_centre);
}

void draw_hall_weeks(int hall) {
  const Box field = weeks_field(hall);
  // The field is cleared in the colour of the draw page's pixel at week_field_probe, so it matches
  // the card.
  set_colour(draw_page->pixels[week_field_probe.y * screen_width + week_field_probe.x], -1);
  fill_rect(field.x1, field.y1, field.x2, field.y2);
  draw_text_centred(cinema_table.at(hall, cinema_weeks_left), weeks_baseline(hall), 1,
                    weeks_centre);
}

void open_programme_card(Visit& v) {
  press(archive_zones.zones[archive_programme], archive_programme_pressed);
  draw_picture_opaque(card_x, card_y, archive_programme_card);
  v.card = programme_card;
  // No clearing is needed here, because the card was just drawn opaque over the old texts.
  for (int m = first_hall; m <= last_hall; ++m) {
    draw_text_centred(cinema_table.at(m, cinema_title), programme_title_baselines[m - 1], 1,
                      programme_title_centre);
    draw_text_centred(cinema_table.at(m, cinema_weeks_left), weeks_baseline(m), 1, weeks_centre);
  }
  delay_ticks(18);
  release();
}

// A button of a hall's row on the programme card: the change, shown while the
// button is held. A button that changes nothing is not pressed.
void hall_button(const Visit& v, int zone) {
  // Example: zone archive_take_out + 7 gives kind 7 / 5 = 1 (put in) and hall first_hall + 7 % 5 =
  // first_hall + 2.
  const int kind = (zone - archive_take_out) / hall_rows;
  const int hall = first_hall + (zone - archive_take_out) % hall_rows;
  // The change is made before anything is drawn; put in takes the selected row, which is 0 when
  // nothing is selected.
  const int changed = kind == 0   ? take_film_out_of_hall(hall)
                      : kind == 1 ? put_film_in_hall(hall, v.selected)
                      : kind == 2 ? add_run_week(hall)
                                  : remove_run_week(hall);
  if (!changed)
    return;
  const int pressed[4] = {archive_take_out_pressed, archive_put_in_pressed, archive_more_pressed,
                          archive_less_pressed};
  press(archive_zones.zones[zone], pressed[kind]);
  draw_hall_title(hall);
  draw_hall_weeks(hall);
  // Moving a film in or out holds the button for 18 ticks, a week step for 12.
  delay_ticks(kind < 2 ? 18 : 12);
  release();
}

void archive_click(Visit& v, int x, int y) {
  const int zone = zone_at(archive_zones.zones, x, y);
  switch (zone) {
  case archive_scroll_up: scroll_up(v); break;
  case archive_scroll_down: scroll_down(v); break;
  case archive_list: select_line(v, y); break;
  case archive_info: open_info_card(v); break;
  case archive_programme:
    // An open programme card is not drawn again, while the information button always redraws its
    // card.
    if (v.card != programme_card)
      open_programme_card(v);
    break;
  default:
    // Hall buttons answer only while the programme card is open; any other zone value that reaches
    // here is ignored.
    if (zone >= archive_take_out && v.card == programme_card)
      hall_button(v, zone);
    break;
  }
}

} // namespace

void archive_screen() {
  select_page(2);
  show_pcx("ARCHIV01.PCX");
  show_page(2);
  load_button_set("ARCHIV.ABK");
  Visit v;
  v.n = archive_count();
  select_font(1);
  // Both areas cover the list box with its right and bottom edges one further: area 1 moves by -14
  // for scroll_down, area 2 by +14 for scroll_up.
  set_scroll_area(1, list_box.x1, list_box.y1, list_box.x2 + 1, list_box.y2 + 1, -list_line_step);
  set_scroll_area(2, list_box.x1, list_box.y1, list_box.x2 + 1, list_box.y2 + 1, list_line_step);
  // The first eleven archive rows are drawn whatever n is.
  for (int line = 0; line < list_lines; ++line)
    draw_title(first_archive_row + line, list_line_baseline(line), 1);
  wait_button_up(); // the click that opened the archive lets go first
  do {
    wait_click();
    archive_click(v, click_x, click_y);
  } while (current_mouse_buttons() != 2);
  // Frees the set's pictures and the pending click, then draws the hub's film wall again.
  free_picture(0);
  free_pictures();
  clear_click();
  draw_film_wall();
}
