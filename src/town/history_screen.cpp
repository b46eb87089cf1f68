// The history screen from the hub's record book: one page for each film the
// studio has made, from the newest back to the oldest the ring still keeps.
#include <cstdio>

#include "gfx/gfx.h"
#include "state/state.h"
#include "town/history_layout.h"
#include "town/town.h"

namespace {

// Draws the text left-aligned at x with its baseline at y, white with a black shadow.
void text_at(const char* text, int x, int y) {
  draw_text_shadow(text, x, y, 0, 1);
}

void figure_text(History_figure figure, const char* text) {
  text_at(text, history_right_x, history_figure_baselines[figure]);
}

// Clamps to int32 before printing so the value matches %d. 16 characters hold "-2147483648" and
// its terminator. The number ends at history_number_right.
void figure_number(History_figure figure, int64_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", clamp_to_int32(number));
  draw_number_right(text, history_number_right, history_figure_baselines[figure], 0, 1);
}

// "%s Sterne" and the like, only for a value above 0 ("ok" before the premiere reads 0).
void counted(History_figure figure, const char* format, const char* cell) {
  if (cell_number(cell) <= 0)
    return;
  char text[cell_size + 16];
  std::snprintf(text, sizeof text, format, cell);
  figure_text(figure, text);
}

} // namespace

void show_film_history(int f) {
  // Every page first fills the three value areas with the colour found at the probe.
  set_colour(colour_at(history_page_probe), -1);
  for (const Box& b : history_cleared)
    fill_rect(b.x1, b.y1, b.x2, b.y2);
  // Puts back the clean title strip from the copy history_screen saved before its first call to
  // show_film_history.
  restore_area();
  const auto cell = [f](int column) { return film_table.at(f, column); };
  select_font(1);
  draw_text_centred_shadow(cell(film_completed), history_date_baseline, 0, 1, history_date_centre);
  text_at(cell(film_title), history_title_x, history_strip_baseline);
  text_at(cell(film_genre), history_genre_x, history_strip_baseline);
  text_at(cell(film_epoch), history_epoch_x, history_strip_baseline);
  text_at(cell(film_script_author), history_left_x, history_author_baseline);
  select_font(2);
  text_at(cell(film_plot), history_plot_x, history_plot_baseline);
  select_font(1);
  // The crew columns from film_director to film_music are read in column order, one line each, at
  // baselines 184, 198 and so on.
  for (int c = film_director; c <= film_music; ++c)
    text_at(cell(c), history_left_x, history_crew_baseline(c - film_director));
  text_at(cell(film_location), history_left_x, history_location_baseline);
  text_at(cell(film_set), history_left_x, history_set_baseline);
  text_at(cell(film_costume_group), history_left_x, history_costumes_baseline);
  char text[2 * cell_size + 8];
  // For example, firm "Quenbrook" and share "20" read "Quenbrook 20 %".
  std::snprintf(text, sizeof text, "%s %s %%", cell(film_effects_firm), cell(film_effects_share));
  text_at(text, history_left_x, history_effects_baseline);

  std::snprintf(text, sizeof text, "%s Tage", cell(film_days_shot));
  figure_text(history_days, text);
  figure_number(history_cost, cell_number(cell(film_total_cost)));
  // Stars, week and chart place are left empty until their cells hold a number above 0.
  counted(history_stars, "%s Sterne", cell(film_stars));
  counted(history_weeks, "%s. Woche", cell(film_premiere_status));
  counted(history_place, "%s. Platz", cell(film_chart_place));
  figure_number(history_week_visitors, cell_number(cell(film_week_visitors)));
  const int64_t visitors = cell_number(cell(film_total_visitors));
  figure_number(history_visitors, visitors);
  // Takings are 2 per visitor, worked in 64 bits and clamped when printed. For example, 150000
  // visitors with a cost of 200000 give takings of 300000 and a profit of 100000.
  figure_number(history_takings, visitors * 2);
  figure_number(history_profit, visitors * 2 - cell_number(cell(film_total_cost)));
  // The festival score is shown exactly as its cell holds it, with no clamping or check for 0.
  figure_text(history_festivals, cell(film_festival_score));
}

void history_screen() {
  select_page(2);
  show_pcx("HISTORY.PCX");
  show_page(2);
  const Box& strip = history_title_strip;
  // Keeps a copy of the clean title strip for show_film_history to restore before each page.
  save_area(strip.x1, strip.y1, strip.x2 - strip.x1 + 1, strip.y2 - strip.y1 + 1);
  // The newest film; a row beyond the ring (a damaged save) counts as its last row.
  const int newest = current_film < last_film_row ? current_film : last_film_row;
  int shown = newest;
  show_film_history(shown);
  wait_button_up(); // the click on the record book lets go first
  for (;;) {
    // A click with the right-button bit set leaves the screen.
    if (wait_click() & 2)
      break;
    const int zone = zone_at(history_zones, click_x, click_y);
    // Going back is allowed only above first_film_row, and going on only below newest. Every other
    // click, including one outside both buttons, is ignored.
    const int step = zone == history_older && shown > first_film_row ? -1
                     : zone == history_newer && shown < newest       ? 1
                                                                     : 0;
    if (step == 0)
      continue;
    shown += step;
    show_film_history(shown);
    // Pauses after each page turn before the next click is taken.
    delay_ticks(18);
  }
  delay_ticks(18);
  select_font(1);
  // Frees picture 0, the slot that, elsewhere in these files, is freed after each save_area and
  // restore_area pair.
  free_picture(0);
}
