// The hall view: the halls that show a film, one after another, each film's
// picture on the cinema screen with its genre's music and the visitors of the
// running show; and its rules: which show it reports at an hour, and which
// picture and music a hall's picture cell asks for.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "boxoffice/boxoffice.h"
#include "boxoffice/hall_view_layout.h"
#include "gfx/gfx.h"
#include "production/production.h"

namespace {

// The set picture shown for a genre's track when the picture cell names none that loads.
const char* const default_set_pictures[16] = {
    "KULIS16.PCX", "KULIS18.PCX", "KULFUNNY.PCX", "KULIS23.PCX", "KULIS17.PCX", "KULIS26.PCX",
    "KULIS04.PCX", "KULIS25.PCX", "KULIS31.PCX",  "KULIS24.PCX", "KULIS16.PCX", "KULFUNNY.PCX",
    "KULIS12.PCX", "KULIS21.PCX", "KULIS03.PCX",  "KULIS02.PCX",
};
constexpr int first_genre_track = 12;

const char* default_set_picture(int track) {
  if (track < first_genre_track || track >= first_genre_track + 16)
    return nullptr;
  return default_set_pictures[track - first_genre_track];
}

int any_hall_has_film() {
  for (int h = first_hall; h <= last_hall; ++h)
    if (cinema_table.at(h, cinema_title)[0] != 0)
      return 1;
  return 0;
}

void black_screen() {
  set_colour(0, -1);
  fill_rect(cinema_screen.x1, cinema_screen.y1, cinema_screen.x2, cinema_screen.y2);
}

// A picture on the cinema screen, faded in over entries 128..255 with its own
// colours; 1 when it loaded.
int show_on_screen(const char* file, int x) {
  const int slot = picture_count;
  if (file == nullptr || file[0] == 0 || !load_picture(file))
    return 0;
  draw_picture_opaque(x, cinema_screen.y1, slot);
  const Picture_slot& p = picture_table[slot];
  fade_in(1, 128, 128, p.data + size_t(p.width) * size_t(p.height));
  free_picture(slot);
  return 1;
}

// The film's picture and music; 1 when a picture was shown.
int show_film(int hall) {
  Hall_picture film;
  read_picture_cell(cinema_table.at(hall, cinema_picture), &film);
  int shown = show_on_screen(film.file, film.file_x);
  if (film.track != 0)
    play_track(film.track);
  if (!shown && film.default_file != nullptr)
    shown = show_on_screen(film.default_file, set_picture_x);
  return shown;
}

void caption_lines(int hall) {
  restore_area();
  char line[2 * cell_size];
  std::snprintf(line, sizeof line, "Kino %d", hall);
  draw_text_centred_outline(line, hall_baseline, 0, 1, caption_centre);
  draw_text_centred_outline(cinema_table.at(hall, cinema_title), title_baseline, 0, 8,
                            caption_centre);
  hall_show_report(hall, hour, line, sizeof line);
  draw_text_centred_outline(line, report_baseline, 0, 8, caption_centre);
}

} // namespace

void hall_view() {
  select_page(2);
  show_pcx("SAAL01.PCX");
  select_font(0);
  if (!any_hall_has_film()) {
    show_page(2);
    wait_button_up();
    wait_any_click();
    return;
  }
  black_screen();
  show_page(2);
  save_area(caption_strip.x1, caption_strip.y1, caption_strip.x2 - caption_strip.x1 + 1,
            caption_strip.y2 - caption_strip.y1 + 1);
  if (picture_count >= 1 && picture_count < int(std::size(picture_table)))
    picture_table[picture_count].x_offset = picture_table[picture_count].y_offset = 0;
  int shown = 0;
  for (int h = first_hall; h <= last_hall; ++h) {
    if (cinema_table.at(h, cinema_title)[0] == 0)
      continue;
    if (shown)
      fade_out(1, 128, 128);
    black_screen();
    shown = show_film(h);
    caption_lines(h);
    delay_ticks(18);
    wait_button_up(); // the click that showed this hall lets go first
    wait_any_click();
    if (current_mouse_buttons() == 2)
      break;
  }
  free_picture(0);
  play_track(1);
}

int reported_visitors_column(int32_t at_hour) {
  const int32_t show_hour = at_hour == 0 ? 23 : at_hour;
  int k = show_slot_of_hour(show_hour); // the show has just begun,
  if (k == 0)
    k = show_slot_of_hour(show_hour - 1); // or began an hour ago
  return k == 0 ? -1 : cinema_visitors + k - 1;
}

void hall_show_report(int hall, int32_t at_hour, char* out, size_t capacity) {
  const int column = reported_visitors_column(at_hour);
  if (column < 0) {
    std::snprintf(out, capacity, "%s", "Keine Vorstellung zu dieser Zeit !"_dos);
    return;
  }
  const char* seen = cinema_table.at(hall, column);
  if (cell_number(seen) > 0)
    std::snprintf(out, capacity, "Besucher : %s"_dos, seen);
  else
    std::snprintf(out, capacity, "! Keine Vorstellung ! %s"_dos, seen);
}

// Form A: NAME or NAME+gc (a rented film). Form B: +X+FILE+genre (an own film).
void read_picture_cell(const char* cell, Hall_picture* out) {
  out->file[0] = 0;
  out->track = 0;
  out->default_file = nullptr;
  if (cell[0] != '+') {
    out->file_x = rented_picture_x;
    const char* plus = std::strchr(cell, '+');
    const size_t length = plus != nullptr ? size_t(plus - cell) : std::strlen(cell);
    if (length > 0)
      std::snprintf(out->file, sizeof out->file, "%.*s.PCX", int(length), cell);
    if (plus != nullptr)
      out->track = genre_code_track(plus + 1);
  } else {
    out->file_x = set_picture_x;
    const char* file = std::strchr(cell + 1, '+');
    if (file != nullptr) {
      ++file;
      const char* genre = std::strchr(file, '+');
      const size_t length = genre != nullptr ? size_t(genre - file) : std::strlen(file);
      std::snprintf(out->file, sizeof out->file, "%.*s", int(length), file);
      if (genre != nullptr)
        out->track = genre_track(genre + 1);
    }
  }
  if (out->track != 0)
    out->default_file = default_set_picture(out->track);
}
