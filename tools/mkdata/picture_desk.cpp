// The box-office desk: the set KASSE.ABK (boxoffice/desk_layout.h). The panel
// CENTER2C is a wooden cash desk laid over the lower hub: a column per hall
// with its name plate, the field of the standard price with its buttons, and
// below, one row per show, a groove where the desk draws the show's switch
// (off, on) between the buttons that lower and raise its price.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "boxoffice/desk_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

constexpr int field_entry = cream;

// The panel's coordinates from the screen's.
constexpr int py(int screen_y) {
  return screen_y - panel_top;
}

struct Small_picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// The work page's top-left corner after a picture was made there.
Small_picture take_work(int w, int h) {
  Small_picture p{w, h, std::vector<uint8_t>(size_t(w) * size_t(h))};
  for (int y = 0; y < h; ++y)
    std::memcpy(&p.pixels[size_t(y) * size_t(w)], draw_page->pixels + y * screen_width, size_t(w));
  return p;
}

void put_on_work(const Small_picture& p, int x, int y) {
  for (int row = 0; row < p.height; ++row)
    std::memcpy(draw_page->pixels + (y + row) * screen_width + x,
                &p.pixels[size_t(row) * size_t(p.width)], size_t(p.width));
}

// A price button: brass with a plus (up) or a minus (down).
int write_price_button(const std::string& dir, const char* name, bool up, bool pressed,
                       Small_picture* made) {
  const int s = price_button_size;
  cairo_t* cr = begin_art(s, s);
  push_button(cr, 0, 0, s, s, brass_ramp, brass_steps, pressed);
  const double c = s / 2.0 + (pressed ? 0.5 : 0);
  button_symbol(cr, up ? symbol_plus : symbol_minus, c, c, 9,
                pressed ? brass_ramp + 12 : wood_ramp + 2);
  art_to_interface(cr);
  *made = take_work(s, s);
  return save_picture(dir, name, s, s);
}

// A show's switch: a lamp and its word at the top, the window for the price below.
int write_switch(const std::string& dir, const char* name, bool on) {
  const int w = switch_width, h = switch_height;
  cairo_t* cr = begin_art(w, h);
  push_button(cr, 0, 0, w, h, steel_ramp, steel_steps, on);
  const int window = on ? green_ramp + 1 : grey_ramp;
  box(cr, 3, 14, w - 4, h - 4, 9);
  box(cr, 4, 15, w - 5, h - 5, window);
  const double lx = 9.5, ly = 8;
  if (on)
    fill_rect_with(
        cr, 0, 0, w, 14,
        radial(lx, ly, 0, lx, ly, 12, {{0, green_ramp + 11, 0.8}, {1, green_ramp + 11, 0}}));
  cairo_arc(cr, lx, ly, 3.6, 0, 2 * M_PI);
  const int glass_light = on ? warm_white : red_ramp + 5,
            glass = on ? green_ramp + 9 : red_ramp + 1;
  fill_outlined(cr, radial(lx - 1.2, ly - 1.2, 0, lx, ly, 3.6, {{0, glass_light}, {1, glass}}), 0,
                9, 1);
  art_to_interface(cr);
  select_font(2);
  draw_text_colour(on ? "AN" : "AUS", 17, 11, on ? green_ramp + 1 : steel_ramp);
  return save_picture(dir, name, w, h);
}

void name_plate(cairo_t* cr, int x1, int x2) {
  const int y1 = py(182), y2 = py(213);
  box(cr, x1 + 2, y1 + 2, x2 + 2, y2 + 2, 9, 0.4);
  box(cr, x1, y1, x2, y2, brass_ramp + 7);
  bevel(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1, 1, brass_ramp + 12, brass_ramp + 2);
  box(cr, x1 + 3, y1 + 3, x2 - 3, y2 - 3, wood_ramp + 2);
}

int write_panel(const std::string& dir, const Small_picture& up, const Small_picture& down) {
  const int w = screen_width, h = panel_height;
  cairo_t* cr = begin_art(w, h);
  wood_panel(cr, 0, 0, w, h, 23);
  fill_rect_with(cr, 0, 0, w, h, linear(0, 0, 0, h, {{0, 9, 0.0}, {1, 9, 0.35}}));
  // The brass rail along the top edge.
  box(cr, 0, 0, w - 1, 3, brass_ramp + 8);
  box(cr, 0, 0, w - 1, 0, brass_ramp + 12);
  box(cr, 0, 4, w - 1, 5, 9, 0.5);
  for (const Desk_column& c : desk_columns) {
    name_plate(cr, c.up_x, c.down_x + price_button_size - 1);
    // The standard price's field in its sunken frame.
    sunken_cell(cr, c.field_x, py(standard_field_top), c.field_x + standard_field_width - 1,
                py(standard_field_bottom), field_entry);
    // The grooves of the five shows.
    for (int row = 0; row < show_rows; ++row) {
      const int top = py(show_switch_y + show_row_step * row);
      box(cr, c.up_x - 3, top - 2, c.down_x + price_button_size + 2, top + switch_height + 1,
          wood_ramp + 1);
      bevel(cr, c.up_x - 3, top - 2, c.down_x - c.up_x + price_button_size + 6, switch_height + 4,
            1, wood_ramp, wood_ramp + 11);
    }
  }
  // The band between the standard prices and the shows.
  const int band_top = py(258), band_bottom = py(281);
  box(cr, 0, band_top, w - 1, band_bottom, red_ramp + 2);
  bevel(cr, 0, band_top, w, band_bottom - band_top + 1, 1, red_ramp + 8, red_ramp);
  art_to_interface(cr);

  for (const Desk_column& c : desk_columns) {
    put_on_work(up, c.up_x, py(standard_button_y));
    put_on_work(down, c.down_x, py(standard_button_y));
  }
  const int capacities[5] = {800, 500, 250, 100, 70};
  for (int hall = 1; hall <= 5; ++hall) {
    const Desk_column& c = desk_columns[hall - 1];
    char text[24] = "KINO 1";
    text[5] = char('0' + hall);
    select_font(1);
    draw_text_centred_shadow(text, py(197), 9, brass_ramp + 12, c.centre);
    std::snprintf(text, sizeof text, "%d Plätze"_dos, capacities[hall - 1]);
    select_font(2);
    draw_text_centred(text, py(208), cream, c.centre);
  }
  select_font(0);
  draw_text_centred_outline("KASSE"_dos, py(206), 9, brass_ramp + 12, 56);
  select_font(1);
  draw_text_shadow("Normal-"_dos, 14, py(233), 9, cream);
  draw_text_shadow("preis"_dos, 14, py(246), 9, cream);
  const char* const hours[show_rows] = {"11 Uhr", "14 Uhr", "17 Uhr", "20 Uhr", "23 Uhr"};
  for (int row = 0; row < show_rows; ++row)
    draw_text_shadow(hours[row], 14, py(show_price_baseline + show_row_step * row) - 2, 9, cream);
  select_font(2);
  draw_text_colour("VORSTELLUNGEN: Schalter an/aus, Preise je Vorstellung"_dos, 14, py(272),
                   warm_white);
  draw_text_right("Rechte Maustaste: zurück"_dos, w - 12, py(272), pale_yellow);
  return save_picture(dir, "CENTER2C.PCX", w, h);
}

} // namespace

int write_desk_pictures(const std::string& dir) {
  Small_picture up, down, unused;
  return write_price_button(dir, "PLUS.PCX", true, true, &unused) &&
         write_price_button(dir, "MINUS.PCX", false, true, &unused) &&
         write_price_button(dir, "PLUSR.PCX", true, false, &up) &&
         write_price_button(dir, "MINUSR.PCX", false, false, &down) &&
         write_switch(dir, "BUTTON1R.PCX", false) && write_switch(dir, "BUTTON1P.PCX", true) &&
         write_panel(dir, up, down);
}
