// The costume hire: an epoch is chosen, its sets paged through in the browse
// panel, and the set under view taken for the production into the chosen
// panel. While a shoot runs the sets can be looked at but not taken.
#include <cstdio>
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/production.h"
#include "town/costume_layout.h"
#include "town/town.h"

namespace {

constexpr int marker_slot = 1, costume_slot = 2;
// Palette entries of a costume picture, and of the chosen set's copy on the screen.
constexpr int costume_entries = 192, chosen_entries = 128, costume_colours = 64;

// One visit to the hire.
struct Visit {
  int epoch = -1;    // the epoch chosen, -1 none yet
  int position = -1; // the set under view in its list
};

void fill(const Box& b, int colour) {
  set_colour(colour, -1);
  fill_rect(b.x1, b.y1, b.x2, b.y2);
}

void bevel(const Box& bar, bool pressed) {
  draw_bevel(bar.x1, bar.y1, bar.x2, bar.y2, pressed ? 4 : 2, pressed ? 2 : 4);
}

// A costume picture into its slot, in place of the one before, and its own
// colours into palette entries 192..255: 1, or 0 when it cannot be loaded.
int load_costume(const char* file) {
  if (picture_table[costume_slot].data != nullptr)
    free_picture(costume_slot);
  picture_count = costume_slot; // the marker's slot stays below it even if it was missing
  Picture_slot& s = picture_table[costume_slot];
  s.x_offset = s.y_offset = 0;
  if (!load_picture(file))
    return 0;
  fade_in(0, costume_entries, costume_colours, s.data + size_t(s.width) * size_t(s.height));
  return 1;
}

// The chosen set in its panel, its surroundings showing through colour 0. Its
// colours move down to entries 128..191, which the hire's own picture leaves
// free, so that it keeps them while other sets are browsed in 192..255.
void draw_chosen() {
  fill(costume_chosen_panel, 0);
  const Picture_slot& s = picture_table[costume_slot];
  if (s.data == nullptr)
    return;
  for (int row = 0; row < s.height; ++row)
    for (int col = 0; col < s.width; ++col) {
      const uint8_t v = s.data[row * s.width + col];
      if (v != 0)
        draw_page->pixels[(costume_chosen_y + row) * screen_width + costume_chosen_x + col] =
            uint8_t(v >= costume_entries ? v - costume_entries + chosen_entries : v);
    }
  if (draw_page == shown_page)
    update_screen(draw_page->pixels, costume_chosen_x, costume_chosen_y, s.width, s.height);
  uint8_t palette[palette_bytes] = {};
  std::memcpy(palette + 3 * chosen_entries,
              s.data + size_t(s.width) * size_t(s.height) + 3 * costume_entries,
              3 * costume_colours);
  fade_in(0, chosen_entries, costume_colours, palette);
}

void show_next_set(Visit& v) {
  v.position = next_costume_position(v.epoch, v.position);
  const Costume_set& set = costume_epochs[v.epoch].sets[v.position];
  const int bar_colour = colour_at(costume_bar_colour_probe);
  fill(costume_bar_inside(costume_name_bar), bar_colour);
  fill(costume_bar_inside(costume_price_bar), bar_colour);
  draw_text_centred_shadow(set.name, costume_bar_baseline, 0, 1, costume_name_centre);
  char price[24];
  std::snprintf(price, sizeof price, "%d DM", set.price);
  draw_text_centred_shadow(price, costume_bar_baseline, 0, 1, costume_price_centre);
  if (load_costume(set.picture))
    draw_picture_opaque(costume_browse_x, costume_browse_y, costume_slot);
  else
    fill(costume_browse_panel, 0);
}

void choose_epoch(Visit& v, int epoch) {
  restore_area(); // the marker off the button chosen before
  save_area(costume_epoch_x, costume_epoch_tops[epoch], costume_marker_width,
            costume_marker_height);
  draw_picture(costume_epoch_x, costume_epoch_tops[epoch], marker_slot);
  v.epoch = epoch;
  v.position = -1;
  show_next_set(v);
  play_track(costume_epochs[epoch].track);
  delay_ticks(12);
}

void page_on(Visit& v) {
  bevel(costume_name_bar, true);
  show_next_set(v);
  delay_ticks(12);
  bevel(costume_name_bar, false);
}

void take(const Visit& v) {
  if (!take_costume_set(costume_epochs[v.epoch].sets[v.position]))
    return;
  bevel(costume_price_bar, true);
  draw_chosen();
  delay_ticks(12);
  bevel(costume_price_bar, false);
}

void costume_click(Visit& v, int x, int y) {
  const int zone = zone_at(costume_zones.zones, x, y);
  if (zone >= costume_epoch_first && zone < costume_epoch_first + costume_epoch_count)
    choose_epoch(v, zone - costume_epoch_first);
  else if (zone == costume_next && v.epoch >= 0)
    page_on(v);
  else if (zone == costume_take && v.epoch >= 0 && !shoot_running())
    take(v);
}

} // namespace

void costume_screen() {
  select_page(2);
  show_pcx("REQUIME2.PCX");
  select_font(1);
  picture_table[marker_slot].x_offset = picture_table[marker_slot].y_offset = 0;
  load_picture("REQBUT2.PCX");
  fill(costume_browse_panel, 0);
  bevel(costume_name_bar, false);
  bevel(costume_price_bar, false);
  show_page(2);
  if (production_table.at(production_costume_group)[0] != 0 &&
      load_costume(production_table.at(production_costume_picture)))
    draw_chosen();
  Visit v;
  save_area(costume_epoch_x, costume_epoch_tops[0], costume_marker_width, costume_marker_height);
  wait_button_up(); // the town's click lets go first
  handle_held_clicks([&v](int x, int y) { costume_click(v, x, y); });
  free_picture(0);
  free_pictures();
  play_track(1);
}
