// The effects studios: the nine firms' logos on the board; a click shows a
// firm on the information panel with its films, fields of work and fee, the
// percent of effects is set with plus and minus, and the sign button signs.
// While a shoot runs the contract is only shown.
#include <cstdio>
#include <initializer_list>

#include "gfx/gfx.h"
#include "town/effects_layout.h"
#include "town/town.h"

namespace {

// One visit to the effects studios.
struct Visit {
  int firm = -1; // the firm shown, -1 none
  int32_t fee = 0;
  int percent = 0;
  bool panel = false; // the information panel is drawn
};

void fill(const Box& b, int colour) {
  set_colour(colour, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

void erase(const Box& b) {
  fill(b, colour_at(effects_panel_colour_probe));
}

void write_line(const char* text, int baseline) {
  draw_text_centred_shadow(text, baseline, 0, 1, effects_text_centre);
}

void draw_panel(Visit& v) {
  draw_picture_opaque(effects_panel_x, effects_panel_y, effects_panel);
  select_font(2);
  const char* const captions[4] = {"Firma", "Gemachte Filme", "Spezialgebiete",
                                   "Gage pro % / Gesammt Gage"};
  for (int i = 0; i < 4; ++i)
    draw_text_centred(captions[i], effects_caption_baselines[i], 5, effects_text_centre);
  select_font(1);
  v.panel = true;
}

void write_fee_line(const Visit& v) {
  erase(effects_fee_line);
  char text[40];
  std::snprintf(text, sizeof text, "%d/%d", v.fee, clamp_to_int32(int64_t{v.fee} * v.percent));
  write_line(text, effects_fee_baseline);
}

void write_percent(const Visit& v) {
  fill(effects_percent_box, 0);
  char text[8];
  std::snprintf(text, sizeof text, "%d", v.percent);
  select_font(2);
  draw_text_centred(text, effects_percent_baseline, 1, effects_percent_centre);
  select_font(1);
}

// The firm's logo copied from the board to the panel, its films and fields of work.
void show_firm(const Visit& v) {
  save_area(effects_logo_x(v.firm), effects_logo_top, effects_logo_size, effects_logo_size);
  picture_table[0].x_offset = effects_logo_copy_x;
  picture_table[0].y_offset = effects_logo_copy_y;
  restore_area();
  free_picture(0);
  const Effects_firm& f = effects_firms[v.firm];
  for (int i = 0; i < 2; ++i) {
    write_line(f.films[i], effects_film_baselines[i]);
    write_line(f.fields[i], effects_field_baselines[i]);
  }
  delay_ticks(12);
}

void choose_firm(Visit& v, int firm) {
  v.firm = firm;
  v.fee = effects_firms[firm].fee;
  if (!v.panel)
    draw_panel(v);
  for (const Box& b : {effects_name_line, effects_films_lines, effects_fields_lines})
    erase(b);
  write_line(effects_firms[firm].name, effects_name_baseline);
  write_fee_line(v);
  show_firm(v);
}

// The percent and the fee line anew after a change.
void percent_changed(const Visit& v) {
  write_percent(v);
  write_fee_line(v);
  delay_ticks(12);
}

// One percent more or less, the button pressed meanwhile.
void step_percent(Visit& v, int zone, int slot, int step) {
  const Zone& z = effects_zones.zones[zone];
  save_area(z.left, z.top, z.right - z.left, z.bottom - z.top);
  draw_picture(z.left, z.top, slot);
  v.percent += step;
  percent_changed(v);
  restore_area();
  free_picture(0);
}

// One click; 1 when the contract is to be signed.
int effects_click(Visit& v, int x, int y) {
  const int zone = zone_at(effects_zones.zones, x, y);
  if (zone >= effects_firm_first && zone < effects_firm_first + effects_firm_count) {
    choose_firm(v, zone - effects_firm_first);
    percent_changed(v);
  }
  if (v.firm < 0)
    return 0;
  const int affordable = affordable_effects_percent(v.fee, v.percent);
  if (affordable != v.percent) {
    v.percent = affordable;
    percent_changed(v);
  }
  if (zone == effects_plus && effects_percent_can_rise(v.fee, v.percent))
    step_percent(v, effects_plus, effects_plus_pressed, 1);
  else if (zone == effects_minus && v.percent > 0)
    step_percent(v, effects_minus, effects_minus_pressed, -1);
  return zone == effects_sign && current_mouse_buttons() == 1 && v.percent > 0;
}

// What the contract holds, on the panel.
void show_contract(Visit& v) {
  v.firm = effects_firm_index(crew_table.at(crew_effects_firm, crew_name));
  if (v.firm < 0)
    return;
  v.fee = cell_number(crew_table.at(crew_effects_firm, crew_fee));
  v.percent = cell_number(crew_table.at(crew_effects_share, crew_name));
  draw_panel(v);
  show_firm(v);
  write_line(effects_firms[v.firm].name, effects_name_baseline);
  write_fee_line(v);
  write_percent(v);
}

} // namespace

void effects_screen() {
  select_page(2);
  show_pcx("FX01.PCX");
  load_button_set("EFX.ABK");
  select_font(1);
  Visit v;
  show_contract(v);
  if (shoot_running()) {
    if (v.panel)
      for (const Box& b : {effects_hidden_plus, effects_hidden_minus, effects_hidden_sign})
        erase(b);
    show_page(2);
    wait_closing_click();
    free_pictures();
    return;
  }
  show_page(2);
  wait_button_up(); // the town's click lets go first
  int signing = 0;
  while (!signing) {
    if (wait_click() == 2)
      break;
    signing = effects_click(v, click_x, click_y);
  }
  if (signing)
    sign_effects_contract(effects_firms[v.firm], v.percent);
  free_pictures();
}
