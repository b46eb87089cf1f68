// A test card of the presentation layer: lines, rectangles, the three fonts
// with umlauts, a picture and a fade. Runs in the window or headless:
//   build/testcard --headless --script tools/testcard/card.txt --data build/DATA
#include <cstdio>
#include <cstring>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

void draw_card() {
  select_page(2);
  clear_page(3);
  for (int i = 0; i < 10; ++i) { // the ten interface colours
    set_colour(i, -1);
    fill_rect(20 + 60 * i, 20, 70 + 60 * i, 60);
  }
  set_colour(1, -1);
  draw_rect(10, 10, 629, 469);
  for (int i = 0; i <= 8; ++i)
    draw_line(20, 80, 20 + 15 * i, 200); // fan of slopes
  for (int i = 0; i <= 8; ++i)
    draw_line(160, 80, 280, 80 + 15 * i);
  draw_bevel(300, 80, 420, 200, 2, 4);
  draw_bevel(310, 90, 410, 190, 4, 2);
  set_colour(5, -1);
  draw_rect(430, 80, 620, 200);
  const char* sample = "Größe Übermäßig Äpfel öffnen 0123456789"_dos;
  select_font(0);
  draw_text_shadow(sample, 20, 240, 0, 8);
  select_font(1);
  draw_text_shadow(sample, 20, 270, 0, 1);
  draw_number_right("-1234567", 620, 270, 0, 6);
  select_font(2);
  draw_text_shadow(sample, 20, 290, 0, 1);
  select_font(0);
  draw_text_centred_outline("FILMFABRIK TESTBILD", 330, 0, 5, 320);
  picture_table[picture_count].x_offset = picture_table[picture_count].y_offset = 0;
  if (load_picture("EASY.PCX"))
    draw_picture(20, 360, picture_count - 1);
  if (load_picture("HEAVY.PCX"))
    draw_picture(120, 360, picture_count - 1);
  for (int i = 0; i < 128; ++i) { // the shared interface palette's ramps
    set_colour(i, -1);
    fill_rect(240 + 3 * i, 360, 242 + 3 * i, 400);
  }
}

} // namespace

int main(int argc, char** argv) {
  Host_options options;
  if (parse_host_options(argc, argv, &options) != 0 || !platform_open(options))
    return 2;
  reset_game_state();
  mouse_install_callback(mouse_callback);
  mouse_set_ranges(0, 5120, 0, 480);
  set_graphics_mode();
  set_all_colours(0);
  // The card uses the shared interface palette of a background picture.
  select_page(2);
  if (!load_pcx_page("NAME01.PCX"))
    set_interface_colours(page2.palette);
  draw_card();
  show_page(2); // a fade in
  while (wait_click() != 2) {
  }
  set_text_mode();
  platform_close();
  return 0;
}
