// The wrap-up after the last shooting day: the rating of a shortened shoot, the
// last bills, the film filed in the studio's list for its premiere, the cost
// statement on CHART00.PCX, and the production emptied for the next one.
#include <cstdio>

#include "gfx/gfx.h"
#include "production/cost_statement_layout.h"
#include "production/production.h"
#include "state/state.h"

namespace {

// For crew_music this is the whole fee, not a daily one.
int32_t fee(int crew_row) {
  return cell_number(crew_table.at(crew_row, crew_fee));
}

// The percentage is kept in the name column of row crew_effects_share, not in the fee column.
int32_t effects_share() {
  return cell_number(crew_table.at(crew_effects_share, crew_name));
}

// A shoot cut below the days the rating computed keeps that share of its rating.
void rate_shortened_shoot() {
  const int64_t days = cell_number(studio_table.at(studio_days_total));
  const int64_t computed = cell_number(studio_table.at(studio_days_planned));
  if (computed <= 0 || days >= computed)
    return;
  // Integer percent, truncated: 33 of 50 days gives 66, so a rating of 7 becomes 7 * 66 / 100 = 4;
  // 40 of 50 days gives 80, and 60 becomes 48.
  const int64_t share = days * 100 / computed;
  int64_t rating = cell_number(production_table.at(production_rating)) * share / 100;
  // A result that is zero or negative is written as 0.
  if (rating < 1)
    rating = 0;
  write_cell(production_table.at(production_rating), clamp_to_int32(rating));
}

// The ring of ten films moves on: after row 10 (or from no row) comes row 1.
int next_film_row() {
  return current_film >= first_film_row && current_film < last_film_row ? current_film + 1
                                                                        : first_film_row;
}

// The crew's daily fees, the 9000 DM of the assistants and the costumes, for one day.
int64_t daily_costs() {
  int64_t costs = 9000 + int64_t{cell_number(production_table.at(production_costume_cost))};
  // Rows 1..10 (director to camera) are paid per day; music and effects are one-time and are added
  // by total_cost instead.
  for (int row = crew_director; row <= crew_camera; ++row)
    costs += fee(row);
  return costs;
}

// Everything the film cost, as the studio paid it.
int64_t total_cost(int64_t days) {
  // Days times the daily costs, plus the one-time items: script, location, set, the music total
  // and the effects price per percent times the share. Example: 20 days at 30000 DM is 600000, and
  // an effects price of 500 at 20 % adds 10000.
  return daily_costs() * days + cell_number(project_table.at(project_price)) +
         cell_number(production_table.at(production_location_price)) +
         cell_number(production_table.at(production_set_price)) + fee(crew_music) +
         int64_t{fee(crew_effects_firm)} * effects_share();
}

void file_film(int f, int64_t cost) {
  // Clears every column of the ring row first, so cells the copies below leave out (stars, chart
  // place, visitors and the like) start empty rather than keeping an older film's values.
  for (int c = film_title; c <= film_set_picture; ++c)
    write_cell(film_table.at(f, c), "");
  // Film columns 1..16 take the production cells of the same number.
  for (int c = film_title; c <= film_costume_group; ++c)
    write_cell(film_table.at(f, c), production_table.at(production_title + (c - film_title)));
  write_cell(film_table.at(f, film_effects_firm), crew_table.at(crew_effects_firm, crew_name));
  write_cell(film_table.at(f, film_effects_share), crew_table.at(crew_effects_share, crew_name));
  write_cell(film_table.at(f, film_script_author), project_table.at(project_author));
  write_cell(film_table.at(f, film_rating), production_table.at(production_rating));
  // Crew rows 1..11 land in film columns 21..31 in the same order: director 1 to 21, the leads
  // 3..7 to 23..27, music 11 to 31.
  for (int row = crew_director; row <= crew_music; ++row)
    write_cell(film_table.at(f, film_director + (row - crew_director)),
               crew_table.at(row, crew_name));
  char date[32];
  // Not zero-padded: March 1997 is written "3.1997".
  std::snprintf(date, sizeof date, "%d.%d", month, year);
  write_cell(film_table.at(f, film_completed), date);
  write_cell(film_table.at(f, film_plot), project_table.at(project_plot));
  write_cell(film_table.at(f, film_days_shot), studio_table.at(studio_days_done));
  write_cell(film_table.at(f, film_total_cost), clamp_to_int32(cost));
  write_cell(film_table.at(f, film_costume_picture),
             production_table.at(production_costume_picture));
  write_cell(film_table.at(f, film_location_picture),
             production_table.at(production_location_picture));
  write_cell(film_table.at(f, film_set_picture), production_table.at(production_set_picture));
}

// The amount is clamped before printing, so even the 11 characters of "-2147483648" fit in the
// 16-byte buffer.
void statement_row(int row, const char* caption, int64_t amount, int colour = 8) {
  const int y = statement_baseline(row);
  draw_text_shadow(caption, statement_caption_x, y, 0, 1);
  char text[16];
  std::snprintf(text, sizeof text, "%d", clamp_to_int32(amount));
  draw_number_right(text, statement_amount_right, y, 0, colour); // 0 draws nothing
}

// The statement of the film in row f, its lines computed from the crew's fees.
void show_cost_statement(int f) {
  // Everything is drawn on page 2, which is shown only once the last line is done.
  select_page(2);
  show_pcx("CHART00.PCX");
  // The day count comes from the filed film row, because the caller has already cleared the studio
  // cells.
  const int64_t days = cell_number(film_table.at(f, film_days_shot));
  char text[cell_size + 48];
  select_font(0);
  draw_text_centred_outline("Die Dreharbeiten zu", statement_heading_baselines[0], 0, 1,
                            statement_centre);
  draw_text_centred_outline(film_table.at(f, film_title), statement_heading_baselines[1], 0, 8,
                            statement_centre);
  std::snprintf(text, sizeof text, "sind nach %d Tagen abgeschlossen !", clamp_to_int32(days));
  draw_text_centred_outline(text, statement_heading_baselines[2], 0, 1, statement_centre);
  select_font(1);
  draw_text_shadow("Kostenaufstellung ", statement_title_x, statement_title_baseline, 0, 1);
  // amounts and captions are parallel arrays, and each entry k belongs to statement row k, so both
  // lists must keep the same order.
  const int64_t amounts[statement_total] = {
      cell_number(project_table.at(project_price)),
      days * fee(crew_director),
      days * fee(crew_producer),
      days * fee(crew_lead),
      days * fee(crew_lead + 1),
      days * fee(crew_lead + 2),
      days * fee(crew_lead + 3),
      days * fee(crew_lead + 4),
      days * fee(crew_extras),
      days * fee(crew_stunts),
      days * fee(crew_camera),
      fee(crew_music),
      days * effects_share() / 100 * fee(crew_effects_firm),
      cell_number(production_table.at(production_location_price)),
      cell_number(production_table.at(production_set_price)),
      days * cell_number(production_table.at(production_costume_cost)),
      days * 9000,
  };
  const char* captions[statement_total] = {
      "Drehbuch",
      "Regiesseur ",
      "Produzent ",
      film_table.at(f, film_lead),
      film_table.at(f, film_lead + 1),
      film_table.at(f, film_lead + 2),
      film_table.at(f, film_lead + 3),
      film_table.at(f, film_lead + 4),
      "Statisten",
      "Stuntteam",
      "Kamerateam",
      "Filmmusik",
      "Special-Effects",
      "Reisekosten",
      "Kulissen",
      "Kostüme"_dos,
      "Helfercrew",
  };
  int64_t total = 0;
  for (int row = statement_script; row < statement_total; ++row) {
    statement_row(row, captions[row], amounts[row]);
    // Each line is added as it was printed, after clamping, so GESAMT is the sum of the printed
    // lines.
    total += clamp_to_int32(amounts[row]);
  }
  statement_row(statement_total, "GESAMT", total, 5);
  show_page(2);
}

// Nothing of the production stays: the studio prepares the next one from scratch.
void empty_production() {
  for (int c = production_title; c <= production_set_picture; ++c)
    write_cell(production_table.at(c), "");
  // Row 13 is included, so its name column, which holds the effects share, is cleared too.
  for (int row = crew_director; row <= crew_effects_share; ++row) {
    write_cell(crew_table.at(row, crew_name), "");
    write_cell(crew_table.at(row, crew_fee), "");
  }
  for (int c = project_author; c <= project_price; ++c)
    write_cell(project_table.at(c), "");
  // offer_word is 0, so cells 0..4 also cover the novel's author, title, plot and genre.
  for (int c = offer_word; c < offer_word + 5; ++c)
    write_cell(script_offer.at(c), "");
}

} // namespace

void wrap_up_production() {
  // The rating must be adjusted before file_film copies it into the film row.
  rate_shortened_shoot();
  const int f = next_film_row();
  current_film = f;
  const int64_t music = fee(crew_music);
  const int64_t effects = int64_t{fee(crew_effects_firm)} * effects_share();
  // Only the one-time music and effects costs are charged here.
  money = clamp_to_int32(int64_t{money} - music - effects);
  // This runs before the studio cells are cleared, so the days done can still be read.
  file_film(f, total_cost(cell_number(studio_table.at(studio_days_done))));
  planned_costs = 0;
  // Cell 3 is cleared by this loop as well, which is why the planned days are written again
  // afterwards.
  for (int c = studio_days_left; c <= studio_days_done; ++c)
    write_cell(studio_table.at(c), "");
  write_cell(studio_table.at(studio_days_planned), "50");
  // Marks the filed film's premiere as due.
  write_cell(film_table.at(f, film_premiere_status), "ok");
  // Must come before empty_production, because the statement reads crew fees and the production
  // and project prices.
  show_cost_statement(f);
  empty_production();
  // Holds the storage of the game state: one pool of 80-byte cells, a pointer per cell, and the
  // fixed tables cut from it, plus the scalar and text globals and the picture and page buffers.
  // reset_state ties the steps together: it reserves the buffers when the pool is missing, carves
  // the pool into the tables, clears buffers and texts, then sets the start values. Table::at maps
  // a row and column to a cell and sends any out-of-range or uncarved address to one shared spare
  // cell. Cells hold numbers as decimal text, read by cell_number and written by write_cell, with
  // clamp_to_int32 bringing 64-bit results back into range.
  wait_button_up(); // the click that closed the day's statistics lets go first
  wait_any_click();
  delay_ticks(18);
}
