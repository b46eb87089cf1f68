// The box-office desk: a panel over the lower hub with, for each hall, the
// standard price, and for each of the five shows its switch and its price.
// A held button repeats with the desk's delays.
#include "boxoffice/boxoffice.h"
#include "boxoffice/desk_layout.h"
#include "gfx/gfx.h"

namespace {

int shows_on(int hall, int row) {
  return (cell_number(cinema_table.at(hall, cinema_show_flags)) >> row) & 1;
}

void draw_standard_price(int hall, int field_colour) {
  const Desk_column& c = desk_columns[hall - 1];
  set_colour(field_colour, -1);
  fill_rect(c.field_x, standard_field_top, c.field_x + standard_field_width - 1,
            standard_field_bottom);
  draw_text_centred(cinema_table.at(hall, cinema_standard_price), standard_baseline, 0, c.centre);
}

// The switch of a show and its price on it.
void draw_show(int hall, int row) {
  const Desk_column& c = desk_columns[hall - 1];
  draw_picture_opaque(c.switch_x, show_switch_y + show_row_step * row,
                      shows_on(hall, row) ? desk_switch_on : desk_switch_off);
  draw_text_centred_outline(cinema_table.at(hall, cinema_price + row),
                            show_price_baseline + show_row_step * row, 0, 1, c.centre);
}

// A price button: pressed, the change drawn, held, released. Row -1 is the
// standard price, whose change every show of the hall follows.
void press_price_button(const Zone& z, int pressed, int released, int hall, int row,
                        int field_colour) {
  draw_picture(z.left, z.top, pressed);
  if (row < 0) {
    draw_standard_price(hall, field_colour);
    delay_ticks(12);
    for (int r = 0; r < show_rows; ++r)
      draw_show(hall, r);
  } else {
    draw_show(hall, row);
    delay_ticks(12);
  }
  draw_picture(z.left, z.top, released);
}

void desk_click(int x, int y, int field_colour) {
  const int i = zone_at(desk_zones.zones, x, y);
  if (i < 0)
    return;
  const int hall = first_hall + i / desk_controls, control = i % desk_controls;
  const Zone& z = desk_zones.zones[i];
  if (control == desk_standard_up && raise_standard_price(hall))
    press_price_button(z, desk_up_pressed, desk_up, hall, -1, field_colour);
  else if (control == desk_standard_down && lower_standard_price(hall))
    press_price_button(z, desk_down_pressed, desk_down, hall, -1, field_colour);
  else if (control >= desk_switch) {
    switch_show(hall, first_show_slot + control - desk_switch);
    draw_show(hall, control - desk_switch);
    delay_ticks(12);
  } else if (control >= desk_show_down) {
    const int row = control - desk_show_down;
    if (lower_show_price(hall, first_show_slot + row))
      press_price_button(z, desk_down_pressed, desk_down, hall, row, field_colour);
  } else if (control >= desk_show_up) {
    const int row = control - desk_show_up;
    if (raise_show_price(hall, first_show_slot + row))
      press_price_button(z, desk_up_pressed, desk_up, hall, row, field_colour);
  }
}

} // namespace

void box_office_desk() {
  wait_button_up(); // the click that opened the desk must not press a button of it
  save_area(0, panel_top, screen_width, panel_height);
  load_button_set("KASSE.ABK");
  // The panel is composed unseen, then shown at once.
  Page* const shown = shown_page;
  shown_page = nullptr;
  draw_picture(0, panel_top, desk_panel);
  select_font(1);
  const int field_colour =
      draw_page->pixels[desk_field_probe.y * screen_width + desk_field_probe.x];
  for (int h = first_hall; h <= last_hall; ++h) {
    const Desk_column& c = desk_columns[h - 1];
    draw_text_centred(cinema_table.at(h, cinema_standard_price), standard_baseline, 0, c.centre);
    for (int row = 0; row < show_rows; ++row) {
      draw_show(h, row);
      const int y = show_button_y + show_row_step * row;
      draw_picture(c.up_x, y, desk_up);
      draw_picture(c.down_x, y, desk_down);
    }
  }
  shown_page = shown;
  if (draw_page == shown_page)
    update_screen(draw_page->pixels, 0, panel_top, screen_width, panel_height);
  while (wait_click() != 2)
    desk_click(click_x, click_y, field_colour);
  restore_area();
  free_picture(0);
  free_pictures();
  clear_click();
}
