// The studio's pop-ups: the crew list, the cost estimate, a bought script's
// plot and the chosen costumes. Each covers part of the studio until a click
// and puts it back.
#include <cstdio>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/composer_layout.h"
#include "production/production.h"
#include "production/studio_layout.h"
#include "state/state.h"

namespace {

int32_t fee(int crew_row) {
  return cell_number(crew_table.at(crew_row, crew_fee));
}

// A line of the estimate: an amount per shooting day, or one for the whole production.
struct Cost_line {
  int64_t per_day;
  int64_t whole;
};

void draw_amount(int64_t amount, int right, int baseline, int colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", clamp_to_int32(amount));
  draw_text_right_shadow(text, right, baseline, 0, colour);
}

int page_colour_at(const Probe& p) {
  return draw_page->pixels[p.y * screen_width + p.x];
}

} // namespace

int load_pop_up(const char* name) {
  const int slot = picture_count;
  if (slot < 1 || slot >= int(sizeof picture_table / sizeof picture_table[0]))
    return 0;
  picture_table[slot].x_offset = 0;
  picture_table[slot].y_offset = 0;
  return load_picture(name) ? slot : 0;
}

int draw_pop_up(const char* name, int x, int y, int opaque) {
  const int slot = load_pop_up(name);
  if (slot == 0)
    return 0;
  if (opaque)
    draw_picture_opaque(x, y, slot);
  else
    draw_picture(x, y, slot);
  free_picture(slot);
  return 1;
}

void show_crew_list() {
  save_area(crew_popup_x, crew_popup_y, crew_popup_width, crew_popup_height);
  draw_pop_up("STPOPUP1.PCX", crew_popup_x, crew_popup_y, 0);
  set_colour(1, -1);
  for (int row = crew_director; row <= crew_music; ++row)
    draw_text(crew_name_x, crew_name_baselines[row], crew_table.at(row, crew_name));
  delay_ticks(12);
  wait_closing_click();
  restore_area();
  free_picture(0);
}

// What the production costs as planned (the days the rating computed) and what it has
// cost so far (the days shot); the script was paid when bought and counts in neither sum.
void show_cost_estimate() {
  save_area(cost_popup_x, cost_popup_y, cost_popup_width, cost_popup_height);
  draw_pop_up("STPOPUP2.PCX", cost_popup_x, cost_popup_y, 1);
  const int64_t planned = cell_number(studio_table.at(studio_days_planned));
  const int64_t done = cell_number(studio_table.at(studio_days_done));
  int64_t leads = 0;
  for (int row = crew_lead; row <= crew_last_lead; ++row)
    leads += fee(row);
  const bool studio_hired = crew_table.at(crew_director, crew_fee)[0] != 0;
  Cost_line lines[cost_row_count] = {};
  lines[cost_director] = {fee(crew_director), 0};
  lines[cost_producer] = {fee(crew_producer), 0};
  lines[cost_leads] = {leads, 0};
  lines[cost_extras] = {fee(crew_extras), 0};
  lines[cost_stunts] = {fee(crew_stunts), 0};
  lines[cost_camera] = {fee(crew_camera), 0};
  lines[cost_studio] = {studio_hired ? 9000 : 0, 0};
  lines[cost_music] = {0, fee(crew_music)};
  lines[cost_effects] = {0, int64_t(fee(crew_effects_firm)) *
                                cell_number(crew_table.at(crew_effects_share, crew_name))};
  lines[cost_location] = {0, cell_number(production_table.at(production_location_price))};
  lines[cost_set] = {0, cell_number(production_table.at(production_set_price))};
  lines[cost_costumes] = {cell_number(production_table.at(production_costume_cost)), 0};
  int64_t plan_total = 0, so_far_total = 0;
  for (int row = 0; row < cost_total; ++row) {
    if (row == cost_script)
      continue;
    const int64_t plan = lines[row].per_day * planned + lines[row].whole;
    const int64_t so_far = lines[row].per_day * done + lines[row].whole;
    draw_amount(plan, plan_right, cost_baselines[row], 8);
    draw_amount(so_far, so_far_right, cost_baselines[row], 8);
    plan_total += plan;
    so_far_total += so_far;
  }
  draw_text_right_shadow(project_table.at(project_price), so_far_right, cost_baselines[cost_script],
                         0, 8);
  set_colour(1, -1);
  draw_line(plan_rule.x1, plan_rule.y1, plan_rule.x2, plan_rule.y2);
  draw_line(so_far_rule.x1, so_far_rule.y1, so_far_rule.x2, so_far_rule.y2);
  draw_amount(plan_total, plan_right, cost_baselines[cost_total], 5);
  draw_amount(so_far_total, so_far_right, cost_baselines[cost_total], 5);
  wait_closing_click();
  restore_area();
  free_picture(0);
  delay_ticks(12);
}

// The plot of a bought script (or of the one being shot) on the composer's pop-up, its
// columns covered.
void show_plot() {
  save_area(composer_x, composer_y, composer_width, composer_height);
  draw_pop_up("STPOPUP3.PCX", composer_x, composer_y, 1);
  set_colour(page_colour_at(plot_cover_probe), -1);
  fill_rect(plot_cover.x1, plot_cover.y1, plot_cover.x2, plot_cover.y2);
  draw_text_centred_outline(project_table.at(project_plot), plot_baseline, 0, 1, plot_centre);
  wait_closing_click();
  restore_area();
  free_picture(0);
}

// The chosen costumes in their frame; their music plays meanwhile.
void show_costume() {
  play_track(costume_track(production_table.at(production_costume_group)));
  save_area(costume_popup_x, costume_popup_y, costume_popup_width, costume_popup_height);
  draw_pop_up("STPOPUP4.PCX", costume_popup_x, costume_popup_y, 1);
  if (const int slot = load_pop_up(production_table.at(production_costume_picture))) {
    const Picture_slot& p = picture_table[slot];
    fade_out(0, 192, 64);
    draw_picture_opaque(costume_picture_x, costume_picture_y, slot);
    fade_in(1, 192, 64, p.data + size_t(p.width) * size_t(p.height));
    free_picture(slot);
  }
  wait_closing_click();
  fade_out(1, 192, 64);
  restore_area();
  free_picture(0);
  const char* genre = production_table.at(production_genre);
  play_track(genre[0] != 0 ? genre_track(genre) : 1);
  delay_ticks(12);
}
