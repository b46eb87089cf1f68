// The film rental's screen: a catalogue chosen, a film's card, renting
// through the button, and a full archive.
#include <string>

#include "box_office_fixtures.h"
#include "core/core.h"
#include "support.h"
#include "town/rental_layout.h"
#include "town/town.h"
#include "town_fixtures.h"

namespace {

const std::string in_the_shop = "wait 400\n"; // the rental fades in

std::string click(const Zone& zone) {
  return "click " + centre_of(zone) + "\nwait 40\n";
}
// The current releases, then the first film of the list.
const std::string first_release = click(rental_zones[rental_genre_first]) + "click " +
                                  std::to_string(title_centre) + " " +
                                  std::to_string(rental_titles.first_baseline - 4) + "\nwait 40\n";
const std::string rent = click(rental_zones[rental_rent]);

using Rental_screen = Machine_test;

// Renting the same film twice gives two archive rows; the list shows it as
// held, the counter counts both, the card shows its price and stars.
TEST_F(Rental_screen, RentingTwiceGivesTwoArchiveRows) {
  const std::vector<Look> seen = run_screen(in_the_shop + first_release + "dump card\n" + rent +
                                                rent + "dump rented\n" + "click 320 240 right\n",
                                            rental_screen);
  ASSERT_EQ(seen.size(), 2u);
  const std::string title = rental_table.at(first_rental_row, archive_title);
  ASSERT_FALSE(title.empty());
  for (int row = first_archive_row; row <= first_archive_row + 1; ++row)
    for (int c = archive_picture; c <= archive_own; ++c)
      EXPECT_EQ(cell_text(archive_table, row, c), cell_text(rental_table, first_rental_row, c))
          << row << "," << c;
  EXPECT_EQ(cell_text(archive_table, first_archive_row + 2, archive_title), "");
  EXPECT_EQ(films_on_loan(), 2);

  const int32_t value = cell_value(rental_table, first_rental_row, archive_attraction);
  const std::string price = std::to_string(rental_fee(value)) + " DM";
  EXPECT_TRUE(shows_text_right(seen[0].page2, price.c_str(), 1, price_right, price_baseline, 5));
  EXPECT_TRUE(shows_text(seen[0].page2, title.c_str(), 1, card_title_x, card_title_baseline, 5));
  EXPECT_TRUE(shows_text_centred(seen[0].page2, title.c_str(), 1, title_centre,
                                 rental_titles.first_baseline, 8));
  EXPECT_TRUE(shows_text_centred(seen[1].page2, title.c_str(), 1, title_centre,
                                 rental_titles.first_baseline, 3)); // held now
  EXPECT_TRUE(
      shows_text_centred(seen[1].page2, "2 geliehen", 1, loans_centre, counter_baseline, 5));
}

// A full archive takes no film, and the counter's box says why for a moment.
TEST_F(Rental_screen, AFullArchiveRefusesAndSaysSo) {
  for (int row = first_archive_row; row <= last_archive_row; ++row)
    put_in_archive(row, "Eigener Film " + std::to_string(row), 40, true);
  const std::vector<Look> seen =
      run_screen(in_the_shop + first_release + "click " + centre_of(rental_zones[rental_rent]) +
                     "\nwait 20\ndump refused\nwait 100\ndump after\nclick 320 240 right\n",
                 rental_screen);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(
      shows_text_centred(seen[0].page2, "Archiv voll", 1, loans_centre, counter_baseline, 5));
  EXPECT_TRUE(
      shows_text_centred(seen[1].page2, "0 geliehen", 1, loans_centre, counter_baseline, 5));
  EXPECT_EQ(cell_text(archive_table, last_archive_row, archive_title), "Eigener Film 50");
  EXPECT_EQ(films_on_loan(), 0);
}

// A genre button loads its catalogue, counts it and plays its music;
// choosing it again keeps the list as it is. Leaving plays the hub's music.
TEST_F(Rental_screen, AGenreButtonLoadsItsCatalogueAndPlaysItsMusic) {
  sound_enabled = 1;
  const int button = 17; // the horror films
  const Zone& horror = rental_zones[rental_genre_first + button - first_genre_button];
  const std::vector<Look> seen =
      run_screen(in_the_shop + click(horror) + "dump horror\n" + click(horror) + "dump again\n" +
                     "click 320 240 right\n",
                 rental_screen);
  ASSERT_EQ(seen.size(), 2u);
  const int films = load_rental_catalogue("HOR");
  ASSERT_GT(films, 11);
  const std::string count = std::to_string(films) + " Filme";
  EXPECT_TRUE(
      shows_text_centred(seen[0].page2, count.c_str(), 1, films_centre, counter_baseline, 5));
  EXPECT_EQ(seen[0].page2, seen[1].page2);
  EXPECT_EQ(seen[0].track, button + 10);
  EXPECT_EQ(seen[1].track, button + 10);
  EXPECT_EQ(current_track, 1);
  EXPECT_TRUE(shows_text_centred(seen[1].page2, rental_table.at(11, archive_title), 1, title_centre,
                                 rental_titles.first_baseline + 10 * rental_titles.step, 1));
}

} // namespace
