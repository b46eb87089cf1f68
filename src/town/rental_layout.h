// The film rental, VERLEIH2.PCX with the button set VERLEIH.ABK: the zones it
// answers, the places it writes and the points whose colours it takes from
// the picture. The rental screen and the data builder's pictures both take
// them from here.
#pragma once

#include "gfx/gfx.h"
#include "town/list_view.h"

// The genre buttons: a grid of 3 columns by 6 rows of 42 x 42 cells from
// (5, 20); button b (2..17) is the cell of column b % 3 and row b / 3. The
// first two cells of the top row are no buttons.
constexpr int first_genre_button = 2, genre_buttons = 16, genre_cell = 42;
constexpr Zone genre_zone(int button) {
  const int i = button % 3, j = button / 3;
  return {4 + genre_cell * i, 19 + genre_cell * j, 47 + genre_cell * i, 62 + genre_cell * j};
}
// The frame that marks a click on a button, erased in the colour of the
// picture at its corner.
constexpr Box genre_flash(int button) {
  const Zone z = genre_zone(button);
  return {z.left, z.top, z.right - 2, z.bottom - 2};
}

// The zones, in the order the screen tests them: the sixteen genre buttons
// (zone k is button k + 2), then those of the catalogue panel.
enum Rental_zone {
  rental_genre_first,
  rental_scroll_up = rental_genre_first + genre_buttons,
  rental_scroll_down,
  rental_rent,
  rental_zone_count
};
constexpr Zone rental_zones[rental_zone_count] = {
    genre_zone(2),  genre_zone(3),      genre_zone(4),      genre_zone(5),      genre_zone(6),
    genre_zone(7),  genre_zone(8),      genre_zone(9),      genre_zone(10),     genre_zone(11),
    genre_zone(12), genre_zone(13),     genre_zone(14),     genre_zone(15),     genre_zone(16),
    genre_zone(17), {302, 23, 324, 47}, {302, 52, 324, 76}, {541, 52, 603, 76},
};

// The button set's slots: the catalogue panel and the pressed looks, each
// drawn at its zone's corner, and one star.
enum Rental_slot {
  rental_slot_catalogue = 1,
  rental_slot_up = 2,
  rental_slot_down = 3,
  rental_slot_rent = 5,
  rental_slot_star = 6,
};
constexpr int catalogue_x = 295, catalogue_y = 19; // where the panel opens

// The list: eleven titles in font 1 centred on title_centre; line k (0..10)
// answers from 80 + 14k to 93 + 14k.
constexpr Zone rental_list = {304, 79, 604, 234};
constexpr List_layout rental_titles = {{304, 80, 603, 233}, 11, 92, 14};
constexpr int title_centre = 454;

// The two counters beside the scroll buttons, framed black boxes with red text.
constexpr Box films_box = {329, 56, 398, 73};
constexpr Box loans_box = {450, 56, 533, 73};
constexpr Box loans_inside = {451, 57, 532, 72};
constexpr int films_centre = 364, loans_centre = 492, counter_baseline = 69;

// The film's card: five fields cleared in the card's colour, the texts in red.
constexpr Box card_fields[5] = {{58, 338, 576, 356},
                                {188, 364, 518, 424},
                                {188, 422, 490, 475},
                                {490, 386, 576, 425},
                                {490, 444, 576, 475}};
constexpr int card_title_x = 58, card_title_baseline = 351;
constexpr int card_genre_centre = 540;
constexpr int card_lines_x = 188, card_line_baselines[3] = {377, 406, 435};
constexpr int card_note_centre = 548, card_note_baseline = 407;
constexpr int star_top = 446, star_left = 188, star_step = 34;
constexpr int price_right = 570, price_baseline = 466;

// Colours taken from the picture: the genre grid's background and the card's.
constexpr Probe genre_erase_probe = {4, 19};
constexpr Probe card_colour_probe = {56, 306};
