// The agent's office: the seven trades' lists, the people's abilities and
// fees, negotiations, contracts and dismissals over AGENT01.PCX. The rules
// (fees, affordability, the contracts in crew_table, the weekly refresh) are
// staff_lists.cpp's and staff_contracts.cpp's; the screen draws and asks.
#include <cstdio>

#include "core/core.h"
#include "gfx/gfx.h"
#include "town/agent_layout.h"
#include "town/town.h"

namespace {

// One visit: the trade chosen, the one whose list is shown, that list, and
// the picture's colours.
struct Agent_visit {
  int category = category_none;
  int shown = category_none;
  List_view list;
  int frame_erase = 0, panel = 0, board = 0;
};

bool has_bars(int category) {
  return category >= category_director && category <= category_actors;
}

void fill_box(const Box& b, int colour) {
  set_colour(colour, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

void draw_dismiss_button() {
  const Box& b = dismiss_button;
  fill_box(b, 0);
  draw_bevel(b.x1, b.y1, b.x2, b.y2, 2, 4);
  draw_text_centred("Kündigen"_dos, dismiss_baseline, 5, dismiss_centre);
}

// The trade's contracts on the board: names in white, fees in green.
void draw_board(const Agent_visit& v, int category) {
  const Board_field& f = board_fields[category];
  fill_box(f.area, v.board);
  select_font(2);
  const Crew_rows rows = crew_rows(category);
  for (int r = rows.first; r <= rows.last; ++r) {
    const int y = f.first_baseline + board_actor_step * (r - rows.first);
    draw_text_shadow(crew_table.at(r, crew_name), f.name_x, y, 0, 1);
    draw_text_right(crew_table.at(r, crew_fee), f.fee_right, y, 6);
  }
  select_font(1);
}

void draw_name(int category, int row, int y, int colour) {
  char name[cell_size + 8];
  staff_list_name(category, row, name, sizeof name);
  draw_text_centred(name, y, colour, agent_list_centre);
}

// The names of the trade shown, as the list draws its rows.
auto names_of(const Agent_visit& v) {
  return [category = v.shown](int row, int y, int colour) { draw_name(category, row, y, colour); };
}

// A panel picture: loaded into the next slot, drawn once and released.
void draw_panel_picture(const char* name, int x, int y) {
  const int slot = picture_count;
  picture_table[slot].x_offset = picture_table[slot].y_offset = 0;
  if (!load_picture(name))
    return;
  draw_picture_opaque(x, y, slot);
  free_picture(slot);
}

// The panel of the trade: its captions and buttons, or the plain panel.
void set_up_panel(const Agent_visit& v) {
  if (has_bars(v.shown)) {
    draw_panel_picture(v.shown == category_actors ? "AGPOPUP1.PCX" : "AGPOPUP2.PCX",
                       agent_info_panel.x1, agent_info_panel.y1);
    fill_box(agent_panel_strip, 0);
    draw_picture(agent_zones[agent_filmography].left, agent_panel_strip.y1, agent_slot_filmography);
    draw_picture(agent_zones[agent_negotiate].left, agent_panel_strip.y1, agent_slot_negotiate);
  } else {
    fill_box(agent_info_panel, v.panel);
    draw_picture(agent_panel_strip.x1, agent_panel_strip.y1, agent_slot_contract);
  }
}

void draw_bar(int units, int top) {
  for (int j = 1; j <= units && j <= 9; ++j)
    draw_picture(bars_left + bar_step * (j - 1), top, agent_slot_bar);
}

// What the agent knows of the selected row: abilities or fee.
void draw_info(const Agent_visit& v) {
  set_up_panel(v);
  const char* attributes = list_buffer.at(v.list.selected, staff_attributes);
  if (v.shown == category_director || v.shown == category_producer) {
    for (int i = 1; i <= 9; ++i)
      draw_bar(attribute_digit(attributes, i), director_bar_top + director_bar_step * (i - 1));
    char speciality[16];
    speciality_text(attributes, speciality, sizeof speciality);
    draw_text_centred(speciality, speciality_baseline, 5, speciality_centre);
  } else if (v.shown == category_actors) {
    for (int i = 0; i < 5; ++i)
      draw_bar(attribute_digit(attributes, i + 2), actor_bar_tops[i]);
  } else {
    char fee[cell_size + 8];
    std::snprintf(fee, sizeof fee, "%s DM", attributes);
    draw_text_centred_shadow(v.shown == category_music ? "Gesamt-Kosten" : "Gage pro Drehtag",
                             fee_caption_baseline, 0, 1, fee_centre);
    draw_text_centred_shadow(fee, fee_baseline, 0, 1, fee_centre);
  }
}

// A new trade chosen: its highlight, its panel and the top of its list.
void show_list(Agent_visit& v) {
  if (v.shown != category_none) {
    const Zone& old = category_zone(v.shown);
    draw_bevel(old.left, old.top, old.right, old.bottom, v.frame_erase, v.frame_erase);
  }
  const Zone& now = category_zone(v.category);
  draw_bevel(now.left, now.top, now.right, now.bottom, 5, 5);
  v.shown = v.category;
  set_up_panel(v);
  v.list = List_view{};
  fill_box(agent_names.area, 0);
  v.list.rows = read_staff_list(v.shown);
  for (int k = 0; k < agent_names.lines && k < v.list.rows; ++k)
    draw_name(v.shown, k + 1, list_baseline(agent_names, k), 1);
}

void select_line(Agent_visit& v, int y) {
  List_view& l = v.list;
  for (int k = 0; k < agent_names.lines; ++k) {
    const int row = l.top + k, baseline = list_baseline(agent_names, k);
    if (y < baseline - 9 || y > baseline + 1 || row == l.selected || row > l.rows)
      continue;
    drop_selection(l, names_of(v));
    l.selected = row;
    l.selected_y = baseline;
    draw_name(v.shown, row, baseline, 8);
    draw_info(v);
    return;
  }
}

void dismiss(const Agent_visit& v) {
  const Box& b = dismiss_button;
  draw_bevel(b.x1, b.y1, b.x2, b.y2, 4, 2);
  dismiss_staff(v.category);
  draw_status_bar();
  select_font(1);
  draw_board(v, v.category);
  delay_ticks(12);
  draw_bevel(b.x1, b.y1, b.x2, b.y2, 2, 4);
}

// The message box over the list and the panel, and its closing. A box waits
// for a new click; the click that closes it does nothing on the screen below.
void open_message_box() {
  const Box& b = agent_message_box;
  save_area(b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
  draw_panel_picture("AGPOPUP3.PCX", b.x1, b.y1);
  wait_button_up();
}

void close_message_box() {
  restore_area();
  free_picture(0);
  wait_button_up();
}

void draw_refusal(const char* name) {
  char lines[4][message_line_size];
  refusal_lines(name, lines);
  for (int i = 0; i < 4; ++i)
    draw_text_centred_shadow(lines[i], notice_baselines[i], 0, 1, agent_message_centre);
}

void show_filmography(const Agent_visit& v) {
  const char* name = list_buffer.at(v.list.selected, staff_name);
  open_message_box();
  char title[cell_size + 16];
  std::snprintf(title, sizeof title, "%s%s",
                v.shown == category_actors ? "Filmografie - " : "Directing - ", name);
  draw_text_centred_outline(title, filmography_title_baseline, 0, 8, agent_message_centre);
  char titles[filmography_lines][cell_size];
  const int found = read_filmography(v.shown, name, titles, filmography_lines);
  for (int k = 0; k < found; ++k) {
    const int y = filmography_first_baseline + filmography_step * k;
    if (v.shown == category_actors)
      draw_text_shadow(titles[k], filmography_left, y, 0, 1);
    else
      draw_text_colour(titles[k], filmography_left, y, 1);
  }
  wait_any_click();
  close_message_box();
  delay_ticks(12);
}

// "Sie haben schon ... unter Vertrag": it only informs.
void show_contract_notice(const Agent_visit& v) {
  const char* subject = contract_notice(v.shown, v.list.selected);
  if (subject == nullptr)
    return;
  open_message_box();
  const char* lines[4] = {"Sie haben schon", subject, "unter Vertrag", "! ! !"};
  for (int i = 0; i < 4; ++i)
    draw_text_centred_outline(lines[i], notice_baselines[i], 0, i == 1 ? 5 : 1,
                              agent_message_centre);
  wait_any_click();
  close_message_box();
}

void sign_directly(const Agent_visit& v) {
  if (direct_contract(v.shown, v.list.selected) != 0) {
    draw_status_bar();
    draw_board(v, v.shown);
    delay_ticks(12);
    return;
  }
  open_message_box();
  draw_refusal(list_buffer.at(v.list.selected, staff_name));
  wait_any_click();
  close_message_box();
}

void negotiation(const Agent_visit& v) {
  open_message_box();
  draw_text_centred_shadow("Verhandlungen mit", negotiation_title_baseline, 0, 1,
                           agent_message_centre);
  draw_text_centred_outline(list_buffer.at(v.list.selected, staff_name), negotiation_name_baseline,
                            0, 8, agent_message_centre);
  Negotiation talk;
  negotiate(v.shown, v.list.selected, &talk);
  for (int i = 0; i < talk.line_count; ++i)
    draw_text_centred_shadow(talk.lines[i], negotiation_first_baseline + negotiation_step * i, 0, 1,
                             agent_message_centre);
  if (talk.result == negotiation_accepted)
    draw_picture(offer_contract.left, offer_contract.top, agent_slot_contract);
  wait_click();
  if (talk.result == negotiation_accepted && zone_contains(offer_contract, click_x, click_y)) {
    const Box& f = offer_contract_frame;
    draw_bevel(f.x1, f.y1, f.x2, f.y2, 5, 5);
    accept_negotiation(v.shown, v.list.selected);
    draw_status_bar();
    delay_ticks(12); // the red frame is seen before the box closes
  }
  close_message_box();
  clear_click();
  draw_board(v, v.shown);
}

// The panel's buttons, tested one after the other with the same click.
void panel_click(const Agent_visit& v, int x, int y) {
  if (has_bars(v.shown)) {
    if (zone_contains(agent_zones[agent_filmography], x, y))
      show_filmography(v);
    if (zone_contains(agent_zones[agent_negotiate], x, y)) {
      show_contract_notice(v);
      negotiation(v);
    }
  } else if (zone_contains(agent_zones[agent_contract], x, y)) {
    show_contract_notice(v);
    sign_directly(v);
  }
}

// A left click (held clicks repeat), in the order the screen tests it.
void agent_click(Agent_visit& v, int x, int y) {
  for (int c = category_director; c < category_count; ++c)
    if (zone_contains(category_zone(c), x, y))
      v.category = c;
  if (v.category == category_none)
    return;
  if (v.category != v.shown)
    show_list(v);
  if (zone_contains(agent_zones[agent_scroll_up], x, y))
    scroll_list(agent_names, v.list, agent_zones[agent_scroll_up], agent_slot_up, -1, names_of(v));
  if (zone_contains(agent_zones[agent_scroll_down], x, y))
    scroll_list(agent_names, v.list, agent_zones[agent_scroll_down], agent_slot_down, 1,
                names_of(v));
  if (zone_contains(agent_list, x, y))
    select_line(v, y);
  if (zone_contains(agent_zones[agent_dismiss], x, y))
    dismiss(v);
  if (v.list.selected != 0 && zone_contains(agent_zones[agent_contract], x, y))
    panel_click(v, x, y);
}

} // namespace

void agent_screen() {
  refresh_staff_availability(); // a file that cannot be rewritten keeps its old copy
  select_page(2);
  show_pcx("AGENT01.PCX");
  draw_status_bar();
  select_font(1);
  draw_dismiss_button();
  Agent_visit v;
  v.board = colour_at(board_colour_probe);
  for (int c = category_director; c < category_count; ++c)
    draw_board(v, c);
  show_page(2);
  v.frame_erase = colour_at(frame_erase_probe);
  v.panel = colour_at(panel_colour_probe);
  if (agent_look_only()) { // a shoot is running: the office is only looked at
    wait_button_up();
    wait_any_click();
    return;
  }
  load_button_set("AGENT.ABK");
  set_list_scroll_areas(agent_names);
  do {
    poll_input(0);
    if (current_mouse_buttons() == 1) {
      take_click_position();
      agent_click(v, click_x, click_y);
    }
  } while (current_mouse_buttons() != 2);
  free_pictures();
}
