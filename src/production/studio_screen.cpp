// The studio: the production's title, genre, epoch, attribute bars, location
// and set, the start of the shoot, and while it runs the day control; the
// crew, costs, script and costumes through their pop-ups.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/production.h"
#include "production/studio_layout.h"
#include "state/state.h"

// One entry per genre, in the order the genre field steps through them. The field stores the
// chosen name itself as text, and step_list finds the current genre by comparing that text with
// these entries, so a stored genre that matches none of them starts the next step again at the
// first entry. genre_track is given these same names.
const char* const genre_names[genre_count] = {
    "Abenteuer",    "Action",          "Biografie",  "Dokumentation",  "Drama",       "Erotik",
    "Familienfilm", "Fantasy",         "Horror",     "Kinderfilm",     "Komödie"_dos, "Kriegsfilm",
    "Krimi",        "Kunstfilm",       "Liebesfilm", "Monumentalfilm", "Politfilm",   "Problemfilm",
    "Satire",       "Science Fiction", "Thriller",   "Unterhaltung",   "Western",
};
// The epochs, in the order the epoch field steps through them; like the genres, the chosen name is
// stored as text and found again by text comparison, but no music follows an epoch.
const char* const epoch_names[epoch_count] = {
    "Steinzeit", "Hellenismus", "Mittelalter", "Piratenära"_dos, "Wildwestära"_dos,
    "1900-1980", "Gegenwart",   "Zukunft",     "Krieg",          "Spezial",
};

namespace {

// The button set STUDIO.ABK: the pressed square button and the two bar units.
enum Studio_slot { pressed_button = 1, empty_unit = 4, full_unit = 5 };

// A shoot may be planned this long at most, and shortened to this at least.
constexpr int32_t longest_shoot = 200, shortest_shoot = 15;

// Read in draw_studio from the pixel at studio_panel_probe, right after STUDIMEN.PCX is shown, so
// erase and the title entry paint over text with the picture's own background.
int panel_colour = 0; // the picture's colour under the text places, read at each opening

// The days-left cell is non-empty only from start_shoot on; change_days never writes less than one
// day into it.
bool shooting() {
  return studio_table.at(studio_days_left)[0] != 0;
}

// Fills b with both corners included, in the colour draw_studio read; before the first opening, or
// after reset_studio, that colour is 0.
void erase(const Box& b) {
  set_colour(panel_colour, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

// Callers pass 2, 4 for a resting frame and 4, 2 while a field answers a click, swapping its two
// edge colours.
void bevel(const Box& b, int colour_a, int colour_b) {
  draw_bevel(b.x1, b.y1, b.x2, b.y2, colour_a, colour_b);
}

// Callers erase the field's inside first, since the text is drawn over what is already there.
void draw_value(const Value_field& f, const char* value) {
  draw_text_centred_shadow(upper_case(value), f.baseline, 0, 1, f.centre);
}

void draw_title() {
  draw_text_centred_outline(production_table.at(production_title), studio_title_baseline, 0, 1,
                            studio_title_centre);
}

void draw_author() {
  draw_text_centred_shadow(upper_case(project_table.at(project_author)), author_baseline, 0, 1,
                           author_centre);
}

void draw_button_text(const char* text) {
  draw_text_centred_outline(text, start_baseline, 0, 1, start_centre);
}

// "1 Drehtag" or "%s Drehtage": the days still to shoot.
void draw_days_left() {
  const char* left = studio_table.at(studio_days_left);
  char text[cell_size + 16];
  std::snprintf(text, sizeof text, text_equal(left, "1") ? "%s Drehtag" : "%s Drehtage", left);
  draw_button_text(text);
}

void draw_day_count(int cell, int baseline) {
  draw_text_centred_shadow(studio_table.at(cell), baseline, 0, 1, days_centre);
}

// The units of bar row (0..9): value filled; the empty ones too, or left to the picture.
void draw_units(int row, int value, bool with_empty) {
  // Row k's units lie at y = 298 + 14 x k, for example row 3 at y = 340, and unit i at x = 94 + 8
  // x i. A value of 3 fills units 0 to 2. Without with_empty, the units past the value keep what
  // the picture shows.
  const int y = bar_top + bar_pitch * row;
  for (int i = 0; i < unit_count; ++i) {
    if (i < value)
      draw_picture(units_left + unit_pitch * i, y, full_unit);
    else if (with_empty)
      draw_picture(units_left + unit_pitch * i, y, empty_unit);
  }
}

// Everything is drawn on page 2 and only shown at the end, so the player never sees the screen
// half built.
void draw_studio() {
  select_page(2);
  show_pcx("STUDIMEN.PCX");
  load_button_set("STUDIO.ABK");
  // The probe is read before anything is drawn; the same point is the corner of days_total_box,
  // which the day counters later cover.
  panel_colour = draw_page->pixels[studio_panel_probe.y * screen_width + studio_panel_probe.x];
  for (const Value_field* f : {&genre_field, &epoch_field, &location_field, &set_field})
    bevel(f->frame, 2, 4);
  select_font(1);
  erase(start_inside);
  bevel(start_frame, 2, 4);
  // While shooting, the button shows the days left and the three counters are filled in; otherwise
  // it offers the start.
  if (shooting()) {
    draw_day_count(studio_days_total, days_total_baseline);
    draw_day_count(studio_days_planned, days_planned_baseline);
    draw_day_count(studio_days_done, days_done_baseline);
    draw_days_left();
  } else {
    draw_button_text("!DREHSTART!");
  }
  draw_title();
  draw_author();
  draw_value(genre_field, production_table.at(production_genre));
  draw_value(epoch_field, production_table.at(production_epoch));
  draw_value(location_field, production_table.at(production_location));
  draw_value(set_field, production_table.at(production_set));
  if (production_table.at(production_genre)[0] != 0)
    play_track(genre_track(production_table.at(production_genre)));
  // The bars are drawn only before a shoot. Stored values are clamped to 0..9 units, so a stored
  // 12 draws all nine and -2 draws none.
  if (!shooting())
    for (int row = 0; row < attribute_count; ++row) {
      const int32_t value = cell_number(production_table.at(production_attributes + row));
      draw_units(row, value < 0 ? 0 : value > unit_count ? unit_count : value, false);
    }
  show_page(2);
}

// The title typed in font 1: at most 120 pixels of the characters 32..122, Enter ends it;
// an empty title is "???".
void enter_title() {
  // The title button looks pressed while typing: its area is saved, the pressed slot is drawn over
  // it and both are put back at the end.
  const Zone& button = studio_zones[studio_title];
  save_area(button.left, button.top, square_button_width, square_button_height);
  draw_picture_opaque(button.left, button.top, pressed_button);
  erase(title_field);
  set_text_background(1);
  flush_keys();
  set_colour(8, panel_colour);
  draw_text(title_field.x1, title_entry_baseline, "_");
  char title[cell_size] = "";
  for (;;) {
    poll_input(0);
    // Only the low byte of the last key counts; 0 means no key arrived, and nothing is redrawn
    // then.
    const int ch = last_key & 0xFF;
    size_t length = std::strlen(title);
    // Backspace shortens the text, then erases from the new text end to the right of title_erase.
    // With 30 pixels of text left, the erasing starts at x = 66.
    if (ch == char_backspace && length > 0) {
      title[--length] = 0;
      erase({title_erase.x1 + text_width(title), title_erase.y1, title_erase.x2, title_erase.y2});
    } else if (ch >= ' ' && ch <= 'z' && text_width(title) < title_entry_width &&
               length + 1 < sizeof title) {
      title[length] = static_cast<char>(ch);
      title[length + 1] = 0;
    } else if (ch == char_enter) {
      break;
    }
    if (ch != 0) {
      set_colour(8, panel_colour);
      draw_text(title_field.x1, title_entry_baseline, title);
    }
  }
  write_cell(production_table.at(production_title), title[0] != 0 ? title : "???");
  set_text_background(0);
  erase(title_field);
  draw_title();
  restore_area();
  free_picture(0);
}

// The genre or epoch after the chosen one; after the last, or from none, the first.
void step_list(const Value_field& f, int cell, const char* const* names, int count) {
  // The frame shows as pressed while the value changes. With no stored value, or with an unknown
  // one, next stays 0; the last entry wraps round to index 0 through the modulo.
  bevel(f.frame, 4, 2);
  erase(inside(f.frame));
  int next = 0;
  for (int i = 0; i < count; ++i)
    if (text_equal(names[i], production_table.at(cell)))
      next = (i + 1) % count;
  draw_value(f, names[next]);
  write_cell(production_table.at(cell), names[next]);
  if (cell == production_genre)
    play_track(genre_track(names[next]));
  // Holds the pressed look for 18 ticks before the frame returns to rest.
  delay_ticks(18);
  bevel(f.frame, 2, 4);
}

// studio_click only calls this on a bar row. For example y = 312 gives row 1, and x = 120 gives
// (120 - 86) / 8 = 4, so four full units; any x from 86 to 93 gives 0 and empties the row.
void set_bar(int x, int y) {
  const int row = bar_row_at(y), value = (x - bar_zero_left) / unit_pitch;
  draw_units(row, value, true);
  write_cell(production_table.at(production_attributes + row), value);
}

// The field is redrawn from whatever name next left in name_cell, so the field shows the stored
// value rather than a value computed here.
void step_scenery(const Value_field& f, void (*next)(), int name_cell) {
  bevel(f.frame, 4, 2);
  erase(inside(f.frame));
  next();
  delay_ticks(18);
  draw_value(f, production_table.at(name_cell));
  bevel(f.frame, 2, 4);
}

// Once the viewer returns, the location and set fields are redrawn on the hidden page 2 before it
// is shown.
void open_viewer() {
  view_locations_and_sets();
  select_page(2);
  erase(inside(location_field.frame));
  erase(inside(set_field.frame));
  draw_value(location_field, production_table.at(production_location));
  draw_value(set_field, production_table.at(production_set));
  select_page(1);
  show_page(2);
  show_pcx("TOWN.PCX"); // page 1 is not shown: the town is only put back there
  clear_click();
  select_page(2);
}

// A grey box with its lines until a click.
void show_notice(int height, int text_x, std::initializer_list<const char*> lines) {
  save_area(notice_x, notice_y, notice_width, height);
  const Box box = {notice_x, notice_y, notice_x + notice_width - 1, notice_y + height - 1};
  set_colour(3, -1);
  fill_rect(box.x1, box.y1, box.x2, box.y2);
  bevel(box, 2, 4);
  int y = notice_first_baseline;
  for (const char* line : lines) {
    draw_text_shadow(line, text_x, y, 0, 1);
    y += notice_line_step;
  }
  delay_ticks(18);
  wait_closing_click();
  restore_area();
  free_picture(0);
  delay_ticks(18);
}

bool contracted(int crew_row) {
  return crew_table.at(crew_row, crew_name)[0] != 0;
}

// Title, genre and epoch are checked first, then the director, a lead, the camera team and a
// script author. rate_production must run before the copies below, because both the days left and
// the total are taken from the planned days it leaves. Writing the days left is what makes
// shooting() true.
void start_shoot() {
  if (production_table.at(production_title)[0] == 0 ||
      production_table.at(production_genre)[0] == 0 ||
      production_table.at(production_epoch)[0] == 0) {
    show_notice(notice_height_a, notice_text_x,
                {"Haben Sie Filmtitel, Filmgenre", "und Epoche schon bestimmt ?!"});
    return;
  }
  if (!contracted(crew_director) || !contracted(crew_lead) || !contracted(crew_camera) ||
      project_table.at(project_author)[0] == 0) {
    show_notice(notice_height_b, notice_text_x,
                {"Zum Start einer Filmproduktion", "benötigen Sie als Minimalcrew :"_dos,
                 "1 Regisseur", "1 Hauptdarsteller", "1 Kamerateam"});
    return;
  }
  bevel(start_frame, 4, 2);
  erase(start_inside);
  rate_production();
  write_cell(studio_table.at(studio_days_left), studio_table.at(studio_days_planned));
  draw_button_text("! Dreh läuft !"_dos);
  draw_day_count(studio_days_planned, days_planned_baseline);
  write_cell(studio_table.at(studio_days_total), studio_table.at(studio_days_planned));
  erase(days_total_box);
  draw_day_count(studio_days_total, days_total_baseline);
}

// While shooting: the plus side lengthens the shoot, the minus side shortens it, within
// its limits and always to at least one more day than are shot.
void change_days(int x) {
  // Only the ends of the day zone act; clicks between x 571 and 604, on the total itself, change
  // nothing. Example: a total of 30 with 10 days shot and a click on plus gives 31, with 21 left.
  // A total of 40 with 39 shot and a click on minus gives 39, which is raised back to 40 and
  // therefore ignored.
  const int32_t total = cell_number(studio_table.at(studio_days_total));
  const int32_t done = cell_number(studio_table.at(studio_days_done));
  int32_t days = total;
  if (x > days_plus_left && total < longest_shoot)
    days = total + 1;
  if (x < days_minus_right && total > shortest_shoot)
    days = total - 1;
  if (days <= done)
    days = done + 1;
  if (days <= 0 || days == total)
    return;
  erase(days_total_box);
  write_cell(studio_table.at(studio_days_total), days);
  draw_day_count(studio_days_total, days_total_baseline);
  write_cell(studio_table.at(studio_days_left), days - done);
  erase(start_inside);
  draw_days_left();
  delay_ticks(6);
}

// The composer opens only before a shoot, and only while there is no author or the script is the
// player's own; any other script just shows its plot.
void open_script() {
  const char* author = project_table.at(project_author);
  if (shooting() || (author[0] != 0 && !text_equal(author, own_script_author))) {
    show_plot();
    return;
  }
  compose_script();
  select_font(1);
  draw_author();
  delay_ticks(12);
}

// The crew button looks pressed while the list is open.
void open_crew_list() {
  // The button's 21 by 20 pixels are copied row by row into a local buffer, leaving save_area to
  // the crew list itself. The screen is refreshed only when the drawing page is the one on view.
  const Zone& button = studio_zones[studio_crew];
  uint8_t kept[square_button_width * square_button_height];
  uint8_t* page = draw_page->pixels;
  for (int row = 0; row < square_button_height; ++row)
    std::memcpy(kept + row * square_button_width,
                page + (button.top + row) * screen_width + button.left, square_button_width);
  draw_picture_opaque(button.left, button.top, pressed_button);
  show_crew_list();
  delay_ticks(12);
  for (int row = 0; row < square_button_height; ++row)
    std::memcpy(page + (button.top + row) * screen_width + button.left,
                kept + row * square_button_width, square_button_width);
  if (draw_page == shown_page)
    update_screen(page, button.left, button.top, square_button_width, square_button_height);
}

// A click between two bar rows counts as no setup zone, so it does nothing at all. Setup zones act
// only before a shoot; the second switch serves the zones that answer at any time, with the day
// control acting only during a shoot.
void studio_click(int x, int y) {
  const int zone = zone_at(studio_zones, x, y);
  const bool setup =
      zone >= 0 && zone < studio_setup_zone_count && (zone != studio_bars || bar_row_at(y) >= 0);
  if (setup && !shooting()) {
    switch (zone) {
    case studio_title: enter_title(); break;
    case studio_genre: step_list(genre_field, production_genre, genre_names, genre_count); break;
    case studio_epoch: step_list(epoch_field, production_epoch, epoch_names, epoch_count); break;
    case studio_bars: set_bar(x, y); break;
    case studio_location: step_scenery(location_field, next_location, production_location); break;
    case studio_set: step_scenery(set_field, next_set, production_set); break;
    case studio_viewer: open_viewer(); break;
    case studio_start: start_shoot(); break;
    default: break;
    }
  }
  switch (zone) {
  case studio_days:
    if (shooting())
      change_days(x);
    break;
  case studio_script: open_script(); break;
  case studio_costume:
    if (production_table.at(production_costume_group)[0] != 0)
      show_costume();
    break;
  case studio_crew: open_crew_list(); break;
  case studio_costs: show_cost_estimate(); break;
  default: break;
  }
  if (setup && shooting())
    show_notice(notice_height_a, lock_text_x,
                {"Während der Dreharbeiten, ist"_dos, "hier keine Änderung möglich !"_dos});
}

} // namespace

// Clicks are handled until handle_held_clicks returns; the screen's pictures are then freed and
// track 1 plays again.
void studio_screen() {
  draw_studio();
  handle_held_clicks(studio_click);
  free_pictures();
  play_track(1);
}

// The colour stays 0 until the next draw_studio reads it from the picture.
void reset_studio() {
  panel_colour = 0;
}
