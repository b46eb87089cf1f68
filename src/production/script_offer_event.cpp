// The 10 o'clock offer: a novelist's letter on DREHBUCH.PCX with a button to
// buy the film rights and one to decline.
#include <cstdio>

#include "gfx/gfx.h"
#include "production/production.h"
#include "production/script_offer_layout.h"
#include "state/state.h"

namespace {

void line_left(int line, const char* text, int colour) {
  draw_text_colour(text, letter_left, letter_baseline(line), colour);
}

void line_centred(int line, const char* text, int colour) {
  draw_text_centred(text, letter_baseline(line), colour, letter_centre);
}

// Fixed wording is drawn in colour 1 and the offer's own values in colour 5; the font switches to
// 2 only for the plot, the last line.
void write_letter(int32_t price) {
  select_font(0);
  line_left(letter_offer, "Man bietet Ihnen eine", 1);
  line_left(letter_adaptation, "Drehbuchadaption des Romans :", 1);
  line_centred(letter_title, script_offer.at(offer_title), 5);
  line_centred(letter_by, "von", 1);
  line_centred(letter_author, script_offer.at(offer_author), 5);
  line_left(letter_genre_1, "Das Buch ist im", 1);
  char text[cell_size + 16];
  // The buffer holds a full genre cell plus the suffix; snprintf truncates anything longer.
  std::snprintf(text, sizeof text, "%s-Genre", script_offer.at(offer_genre));
  line_left(letter_genre_2, text, 1);
  line_left(letter_genre_3, "angesiedelt.", 1);
  line_left(letter_price_1, "Der Autor verlangt einen Preis von", 1);
  std::snprintf(text, sizeof text, "%d DM", price);
  line_left(letter_price_2, text, 5);
  line_left(letter_plot_1, "Die Handlung :", 5);
  select_font(2);
  line_centred(letter_plot, script_offer.at(offer_plot), 5);
}

} // namespace

void script_offer_event() {
  const int32_t price = draw_script_offer();
  if (price == 0)
    return; // more than the studio has: no offer today
  select_page(2);
  show_pcx("DREHBUCH.PCX");
  // The slot count is read before loading, so button i of the set lands in slot first_slot + i and
  // is drawn at its zone's top-left corner.
  const int first_slot = picture_count;
  load_button_set("DBA.ABK");
  for (int i = 0; i < offer_zone_count; ++i)
    draw_picture(offer_zones[i].left, offer_zones[i].top, first_slot + i);
  free_pictures();
  write_letter(price);
  select_font(1);
  show_page(2);
  // A click outside every zone waits again; a click on either button ends the loop, buying only on
  // offer_buy; a right click ends it without buying.
  for (;;) {
    wait_click();
    const int zone = zone_at(offer_zones, click_x, click_y);
    if (zone == offer_buy)
      buy_script(price);
    if (zone >= 0 || current_mouse_buttons() == 2)
      break; // bought, declined, or declined with the right button
  }
  delay_ticks(30);
}
