// The location and set viewer, KULISMEN.PCX on page 1: both names and prices,
// and the picture of the location or the set. The left arrow shows the
// location and then steps it, the right arrow the set.
#include <cstdio>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/production.h"
#include "production/viewer_layout.h"
#include "state/state.h"

namespace {

void erase_lines(const Probe& probe, const Box& a, const Box& b) {
  set_colour(draw_page->pixels[probe.y * screen_width + probe.x], -1);
  fill_rect(a.x1, a.y1, a.x2, a.y2);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

void draw_price(int price_cell, int centre) {
  char text[cell_size + 8];
  std::snprintf(text, sizeof text, "%s DM", production_table.at(price_cell));
  draw_text_centred_shadow(text, viewer_price_baseline, 0, 1, centre);
}

} // namespace

void show_location_or_set(int view) {
  erase_lines(name_colour_probe, location_name_line, set_name_line);
  draw_text_centred_shadow(upper_case(production_table.at(production_location)), name_baseline, 0,
                           1, location_name_centre);
  draw_text_centred_shadow(upper_case(production_table.at(production_set)), name_baseline, 0, 1,
                           set_name_centre);
  erase_lines(price_colour_probe, location_price_line, set_price_line);
  draw_price(production_location_price, location_price_centre);
  draw_price(production_set_price, set_price_centre);
  set_colour(0, -1);
  fill_rect(scenery_frame.x1, scenery_frame.y1, scenery_frame.x2, scenery_frame.y2);
  const int name = view == 0 ? production_location : production_set;
  const int picture = view == 0 ? production_location_picture : production_set_picture;
  if (production_table.at(name)[0] == 0)
    return; // none chosen: the frame stays black
  // A picture that cannot be loaded leaves the frame black too.
  if (const int slot = load_pop_up(production_table.at(picture))) {
    const Picture_slot& p = picture_table[slot];
    draw_picture_opaque(scenery_frame.x1, scenery_frame.y1, slot);
    fade_in(0, 128, 128, p.data + size_t(p.width) * size_t(p.height));
    free_picture(slot);
  }
}

void view_locations_and_sets() {
  select_page(1);
  show_pcx("KULISMEN.PCX");
  show_page(1);
  select_font(1);
  int view = 1;
  show_location_or_set(view);
  handle_held_clicks([&view](int x, int y) {
    const int zone = zone_at(viewer_zones, x, y);
    if (zone == viewer_location_arrow) {
      if (view == 0)
        next_location();
      view = 0;
    } else if (zone == viewer_set_arrow) {
      if (view == 1)
        next_set();
      view = 1;
    } else {
      return;
    }
    show_location_or_set(view);
    delay_ticks(12);
  });
}
