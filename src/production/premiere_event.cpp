// The premiere, Friday 18 o'clock after the wrap-up: the film goes into the
// archive, the press gives it stars, and the review is read out in the cinema
// hall with the film's set on the screen and the music of its genre.
#include <cstdio>
#include <cstring>

#include "boxoffice/hall_view_layout.h"
#include "gfx/gfx.h"
#include "production/premiere_layout.h"
#include "production/production.h"
#include "state/state.h"

namespace {

// The first free row of the archive takes the film; a full archive goes without it.
void enter_archive(int f) {
  for (int r = first_archive_row; r <= last_archive_row; ++r) {
    if (archive_table.at(r, archive_title)[0] != 0)
      continue;
    char picture[3 * cell_size + 4];
    std::snprintf(picture, sizeof picture, "+%s+%s+%s", film_table.at(f, film_location_picture),
                  film_table.at(f, film_set_picture), film_table.at(f, film_genre));
    write_cell(archive_table.at(r, archive_picture), picture);
    write_cell(archive_table.at(r, archive_title), film_table.at(f, film_title));
    write_cell(archive_table.at(r, archive_genre), film_table.at(f, film_genre));
    write_cell(archive_table.at(r, archive_attraction), film_table.at(f, film_rating));
    write_cell(archive_table.at(r, archive_detail), film_table.at(f, film_director));
    write_cell(archive_table.at(r, archive_detail + 1), film_table.at(f, film_lead));
    write_cell(archive_table.at(r, archive_detail + 2), film_table.at(f, film_lead + 1));
    write_cell(archive_table.at(r, archive_own), "x");
    return;
  }
}

// The set fades in on the black cinema screen with its own colours; without a set, or
// with a picture that does not load, the screen stays black.
void show_set(const char* file) {
  const int slot = picture_count;
  if (file[0] == 0 || slot < 1 || slot > 11)
    return;
  picture_table[slot].x_offset = picture_table[slot].y_offset = 0;
  if (!load_picture(file))
    return;
  draw_picture(set_picture_x, cinema_screen.y1, slot);
  const Picture_slot& p = picture_table[slot];
  uint8_t palette[768];
  std::memcpy(palette, p.data + size_t(p.width) * size_t(p.height), sizeof palette);
  free_picture(slot);
  fade_in(1, 128, 128, palette);
}

} // namespace

void draw_press_review(const Review_lines& lines, int first) {
  select_font(1);
  for (int i = 0; i < review_lines_per_page && first + i < lines.count; ++i)
    draw_text_shadow(lines.line[first + i], review_x, review_first_baseline + review_line_step * i,
                     0, 1);
}

void premiere_event() {
  const int f = current_film;
  enter_archive(f);
  const char* genre = film_table.at(f, film_genre);
  if (genre[0] != 0)
    play_track(genre_track(genre));
  select_page(2);
  show_pcx("SAAL01.PCX");
  set_colour(0, -1);
  fill_rect(cinema_screen.x1, cinema_screen.y1, cinema_screen.x2, cinema_screen.y2);
  show_page(2);
  show_set(film_table.at(f, film_set_picture));
  select_font(1);
  write_cell(film_table.at(f, film_premiere_status), "1");
  write_cell(film_table.at(f, film_stars),
             premiere_stars(cell_number(film_table.at(f, film_rating))));
  Press_review review;
  write_press_review(f, &review);
  Review_lines lines;
  set_review_lines(review, &lines);
  // A review longer than the page goes on on the next page after a click, the page's
  // place put back from a copy first.
  const Box& p = review_page;
  save_area(p.x1, p.y1, p.x2 - p.x1 + 1, p.y2 - p.y1 + 1);
  for (int first = 0; first == 0 || first < lines.count; first += review_lines_per_page) {
    restore_area();
    draw_press_review(lines, first);
    wait_button_up(); // a button held when the hour struck, or the last page's click
    wait_any_click();
  }
  free_picture(0);
  delay_ticks(30);
  show_page(1);
  delay_ticks(30);
  clear_page(0);
  select_page(1);
  play_track(1);
}
