// The costume hire: its catalogue and paging, taking a set for the production,
// and the screen under headless scripts.
#include <string>
#include <vector>

#include "support.h"
#include "town/costume_layout.h"
#include "town/town.h"
#include "town_fixtures.h"

namespace {

// Each epoch row gives its number of sets, its music track, and the names of its first and last
// sets.
TEST(Costume_catalogue, TenEpochsWithTheirSetsAndMusic) {
  const struct {
    int sets, track;
    const char* first;
    const char* last;
  } epochs[costume_epoch_count] = {
      {1, 2, "Steinzeit", "Steinzeit"},     {3, 3, "Römer_1"_dos, "Römer_3"_dos},
      {7, 4, "Mittelalter_1", "Ritter_3"},  {3, 5, "Piraten_1", "Piraten_3"},
      {3, 6, "Western_1", "Western_3"},     {5, 7, "20.Jahrh_1", "20.Jahrh_5"},
      {6, 8, "Gegenwart_1", "Gegenwart_6"}, {7, 9, "Zukunft_1", "Zukunft_7"},
      {4, 10, "Krieg_1", "Krieg_4"},        {2, 11, "Spezial_1", "Spezial_2"},
  };
  // Counts the sets of all epochs: 1+3+7+3+3+5+6+7+4+2 gives 41, one for each picture.
  int pictures = 0;
  for (int e = 0; e < costume_epoch_count; ++e) {
    SCOPED_TRACE(e);
    const Costume_epoch& c = costume_epochs[e];
    ASSERT_EQ(c.count, epochs[e].sets);
    EXPECT_EQ(c.track, epochs[e].track);
    EXPECT_STREQ(c.sets[0].name, epochs[e].first);
    EXPECT_STREQ(c.sets[c.count - 1].name, epochs[e].last);
    for (int i = 0; i < c.count; ++i, ++pictures)
      EXPECT_GT(c.sets[i].price, 0);
  }
  EXPECT_EQ(pictures, 41); // COST01..COST41, each once
}

// Paging goes from the first set through the list and past the last back to
// the first; the stone age's one set follows itself.
TEST(Costume_catalogue, PagingPastTheLastSetWrapsToTheFirst) {
  for (int e = 0; e < costume_epoch_count; ++e) {
    SCOPED_TRACE(e);
    // Position -1 starts the paging at set 0. Each step then gives step % count, so for the 7 sets
    // of epoch 2, step 7 returns to 0.
    int position = next_costume_position(e, -1);
    EXPECT_EQ(position, 0);
    for (int step = 1; step <= costume_epochs[e].count; ++step) {
      position = next_costume_position(e, position);
      EXPECT_EQ(position, step % costume_epochs[e].count);
    }
  }
  // The stone age has one set, so paging from 0 stays at 0.
  EXPECT_EQ(next_costume_position(0, 0), 0);
}

class Costume_hire : public Machine_test {};

// Ritter_1 is set 4 of epoch 2 and costs 95 a day, so its fifty days add 95 * 50 = 4750. Taking
// Steinzeit afterwards replaces it, and the difference becomes 35 * 50 = 1750.
TEST_F(Costume_hire, RitterOneAddsFiftyDaysOfItsPriceToThePlannedCosts) {
  write_cell(crew_table.at(crew_director, crew_name), "Regina Rost");
  write_cell(crew_table.at(crew_director, crew_fee), 1000);
  compute_planned_costs();
  const int32_t before = planned_costs;
  ASSERT_EQ(take_costume_set(costume_epochs[2].sets[4]), 1);
  EXPECT_STREQ(production_table.at(production_costume_group), "Ritter_1");
  EXPECT_STREQ(production_table.at(production_costume_cost), "95");
  EXPECT_STREQ(production_table.at(production_costume_picture), "COST11.PCX");
  EXPECT_EQ(planned_costs - before, 4750);
  // Another set replaces it.
  ASSERT_EQ(take_costume_set(costume_epochs[0].sets[0]), 1);
  EXPECT_STREQ(production_table.at(production_costume_group), "Steinzeit");
  EXPECT_EQ(planned_costs - before, 35 * 50);
}

// A nonzero studio_days_left makes take_costume_set return 0 and leave the costume cells empty.
TEST_F(Costume_hire, NothingIsTakenWhileAShootRuns) {
  write_cell(studio_table.at(studio_days_left), 12);
  EXPECT_EQ(take_costume_set(costume_epochs[2].sets[4]), 0);
  EXPECT_STREQ(production_table.at(production_costume_group), "");
  EXPECT_STREQ(production_table.at(production_costume_cost), "");
}

// --- the screen ---

const std::string in_the_shop = "wait 200\n"; // the hire fades in

// Clicks the centre of a costume zone, then waits 20.
std::string click_zone(int zone) {
  return "click " + centre_of(costume_zones.zones[zone]) + "\nwait 20\n";
}

// Pages n sets on by clicking the next button n times.
std::string pages(int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += click_zone(costume_next);
  return s;
}

// A right click, which closes the hire.
const std::string leave = "click 320 100 right\n";

// Fails unless the page shows the picture file with colour 0 left transparent at
// x, y, its entries 192..255 moved down by `shift`.
void expect_picture_over(const std::vector<uint8_t>& page, const char* file, int x, int y,
                         int shift = 0) {
  // Notes the next free picture slot before loading, so the loaded picture is read from that slot
  // and freed afterwards.
  const int slot = picture_count;
  ASSERT_EQ(load_picture(file), 1) << file;
  const Picture_slot& p = picture_table[slot];
  int differs = 0, shown = 0;
  for (int row = 0; row < p.height; ++row)
    for (int col = 0; col < p.width; ++col) {
      const uint8_t v = p.data[row * p.width + col];
      if (v == 0)
        continue;
      ++shown;
      // The page is 640 pixels wide. An entry of 192..255 is expected lowered by shift: with a
      // shift of 64, entry 200 should read 136.
      differs += page[size_t((y + row) * 640 + x + col)] != (v >= 192 ? v - shift : v);
    }
  // More than a quarter of the picture must be non-transparent, so a nearly empty picture cannot
  // pass with no pixels compared.
  EXPECT_GT(shown, p.width * p.height / 4);
  EXPECT_EQ(differs, 0) << file;
  free_picture(slot);
}

// The 64 colours of a costume picture, as its file holds them for entries 192..255.
std::vector<uint8_t> costume_colours(const char* file) {
  const int slot = picture_count;
  EXPECT_EQ(load_picture(file), 1) << file;
  const Picture_slot& p = picture_table[slot];
  // The palette follows width * height pixel bytes, at 3 bytes an entry. Bytes 576..767 hold
  // entries 192..255.
  const uint8_t* palette = p.data + size_t(p.width) * size_t(p.height);
  std::vector<uint8_t> colours(palette + 3 * 192, palette + 3 * 256);
  free_picture(slot);
  return colours;
}

// The chosen set shows in entries 128..191 with its own colours.
constexpr int chosen_shift = 64;

// True only if both the set name and its price are drawn centred on the bar's baseline.
bool bar_shows(const Look& look, const char* name, const char* price) {
  return shows_text_centred(look.page2, name, 1, costume_name_centre, costume_bar_baseline, 1) &&
         shows_text_centred(look.page2, price, 1, costume_price_centre, costume_bar_baseline, 1);
}

// Epoch 2 has 7 sets, so 4 pages reach Ritter_1, 7 pages wrap back to Mittelalter_1 and 8 pages
// reach Mittelalter_2. The stone age stays on its one set, and one page in the special epoch
// reaches Spezial_2.
TEST_F(Costume_hire, TheNameBarPagesThroughTheEpochAndWrapsRound) {
  const struct {
    int epoch, pages;
    const char* name;
    const char* price;
    const char* picture;
  } cases[] = {
      {2, 0, "Mittelalter_1", "46 DM", "COST06.PCX"},
      {2, 4, "Ritter_1", "95 DM", "COST11.PCX"},
      {2, 7, "Mittelalter_1", "46 DM", "COST06.PCX"},
      {2, 8, "Mittelalter_2", "55 DM", "COST07.PCX"},
      {0, 1, "Steinzeit", "35 DM", "COST01.PCX"},
      {0, 3, "Steinzeit", "35 DM", "COST01.PCX"},
      {9, 1, "Spezial_2", "70 DM", "COST41.PCX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.pages));
    prepare_machine();
    sound_enabled = 1; // the kit is not started: the chosen tracks count
    const std::vector<Look> seen =
        run_screen(in_the_shop + click_zone(costume_epoch_first + c.epoch) + pages(c.pages) +
                       "dump set\n" + leave,
                   costume_screen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(bar_shows(seen[0], c.name, c.price));
    expect_picture_at(seen[0].page2, c.picture, costume_browse_x, costume_browse_y);
    EXPECT_EQ(seen[0].track, costume_epochs[c.epoch].track);
    expect_picture_over(seen[0].page2, "REQBUT2.PCX", costume_epoch_x, costume_epoch_tops[c.epoch]);
    EXPECT_STREQ(production_table.at(production_costume_group), ""); // nothing taken
  }
}

// planned_costs ends at exactly 4750, which is Ritter_1's 95 * 50. The taken set is drawn in
// entries 128..191, while the browsed set keeps 192..255, so both keep their own colours.
TEST_F(Costume_hire, TakingASetPutsItIntoTheChosenPanelAndTheProduction) {
  sound_enabled = 1;
  const std::vector<Look> seen = run_screen(
      in_the_shop + click_zone(costume_epoch_first + 2) + pages(4) + click_zone(costume_take) +
          "dump taken\n" + click_zone(costume_epoch_first) + "dump later\n" + leave,
      costume_screen);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_STREQ(production_table.at(production_costume_group), "Ritter_1");
  EXPECT_STREQ(production_table.at(production_costume_cost), "95");
  EXPECT_STREQ(production_table.at(production_costume_picture), "COST11.PCX");
  EXPECT_EQ(planned_costs, 4750);
  expect_picture_over(seen[0].page2, "COST11.PCX", costume_chosen_x, costume_chosen_y,
                      chosen_shift);
  // Browsing on leaves the chosen set in its panel, both in their own colours.
  expect_picture_over(seen[1].page2, "COST11.PCX", costume_chosen_x, costume_chosen_y,
                      chosen_shift);
  expect_picture_at(seen[1].page2, "COST01.PCX", costume_browse_x, costume_browse_y);
  // Track 2 belongs to the stone age, the epoch browsed last.
  EXPECT_EQ(seen[1].track, 2);
  EXPECT_EQ(std::vector<uint8_t>(page2.palette + 3 * 128, page2.palette + 3 * 192),
            costume_colours("COST11.PCX"));
  EXPECT_EQ(std::vector<uint8_t>(page2.palette + 3 * 192, page2.palette + 3 * 256),
            costume_colours("COST01.PCX"));
}

// Western_2 is the sixteenth set in catalogue order, hence COST16.PCX. With no epoch chosen yet,
// the next and take clicks leave the page and the production unchanged.
TEST_F(Costume_hire, TheChosenSetIsShownOnEntryAndNoEpochAnswersTheBarsBefore) {
  take_costume_set(costume_epochs[4].sets[1]); // Western_2
  const std::vector<Look> seen =
      run_screen(in_the_shop + "dump entry\n" + click_zone(costume_next) +
                     click_zone(costume_take) + "dump clicked\n" + leave,
                 costume_screen);
  ASSERT_EQ(seen.size(), 2u);
  expect_picture_over(seen[0].page2, "COST16.PCX", costume_chosen_x, costume_chosen_y,
                      chosen_shift);
  EXPECT_EQ(seen[1].page2, seen[0].page2);
  EXPECT_STREQ(production_table.at(production_costume_group), "Western_2");
}

// While a shoot runs the sets can be browsed, but the take button does
// nothing: no cell changes, and the price bar is not pressed.
TEST_F(Costume_hire, DuringAShootTheSetsAreOnlyLookedAt) {
  // Twenty days left means a shoot runs. Two pages in epoch 5 show 20.Jahrh_3 at 22 DM. Holding
  // the take button for 6 ticks leaves the page as it was and the cells empty.
  write_cell(studio_table.at(studio_days_left), 20);
  const std::vector<Look> seen =
      run_screen(in_the_shop + click_zone(costume_epoch_first + 5) + pages(2) + "dump before\n" +
                     "move " + centre_of(costume_zones.zones[costume_take]) + "\npress left\n" +
                     "wait 6\ndump held\nrelease\nwait 20\n" + leave,
                 costume_screen);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(bar_shows(seen[0], "20.Jahrh_3", "22 DM"));
  EXPECT_EQ(seen[1].page2, seen[0].page2);
  EXPECT_STREQ(production_table.at(production_costume_group), "");
  EXPECT_STREQ(production_table.at(production_costume_cost), "");
}

} // namespace
