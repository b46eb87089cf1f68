// The script offer, DREHBUCH.PCX with the button set DBA.ABK: the two
// buttons it answers and the lines of the offer it writes. The offer screen
// and the data builder's picture both take them from here.
#pragma once

#include "gfx/gfx.h"

// The buttons, slots 1 and 2 of the button set, each drawn at the top-left
// corner of its zone.
enum Offer_zone { offer_buy, offer_decline, offer_zone_count };
constexpr Zone offer_zones[offer_zone_count] = {{21, 387, 109, 458}, {126, 387, 214, 458}};

// The letter: font 0, one line every 28 pixels from the first baseline; the
// lines left-aligned at letter_left or centred on letter_centre. The plot,
// the last line, is in font 2.
constexpr int letter_left = 295, letter_centre = 451;
constexpr int letter_first_baseline = 128, letter_line_step = 28;
enum Letter_line {
  letter_offer,      // "Man bietet Ihnen eine"
  letter_adaptation, // "Drehbuchadaption des Romans :"
  letter_title,      // the title, centred, red
  letter_by,         // "von", centred
  letter_author,     // the author, centred, red
  letter_genre_1,    // "Das Buch ist im"
  letter_genre_2,    // "%s-Genre"
  letter_genre_3,    // "angesiedelt."
  letter_price_1,    // "Der Autor verlangt einen Preis von"
  letter_price_2,    // "%d DM", red
  letter_plot_1,     // "Die Handlung :", red
  letter_plot,       // the plot, centred, red, font 2
  letter_line_count
};
constexpr int letter_baseline(int line) {
  return letter_first_baseline + letter_line_step * line;
}
// The calm sheet under the letter.
constexpr Box letter_sheet = {280, 108, 622, 446};
