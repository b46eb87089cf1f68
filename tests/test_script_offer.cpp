// Script offers: the novel drawn, its price, what buying and declining record, and the
// music chosen by genre and costume group.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "production/production.h"
#include "support.h"

namespace {

using Script_offer = Machine_test;

// Searches the novels linearly with text_equal and returns a pointer into the novels table, or
// nullptr when no title matches.
const Novel* novel_titled(const char* title) {
  for (const Novel& n : novels)
    if (text_equal(n.title, title))
      return &n;
  return nullptr;
}

// How many draws the generator made since it stood at seed (at most 10,000 are counted).
int draws_since(int32_t seed) {
  // Rewinds the generator to seed and calls random(0) until it is back at the current seed. It
  // then restores that seed, so the caller's generator state is unchanged. If the current seed is
  // never reached, the count stops at 10,000.
  const int32_t now = random_seed;
  random_seed = seed;
  int draws = 0;
  while (random_seed != now && draws < 10000) {
    random(0);
    ++draws;
  }
  random_seed = now;
  return draws;
}

// Copies every saved cell in visit order, so two snapshots can be compared with == to find any
// changed cell.
std::vector<std::string> saved_cells() {
  std::vector<std::string> cells;
  for_each_saved_cell([&](char* cell) { cells.emplace_back(cell); });
  return cells;
}

TEST_F(Script_offer, WealthScalesTheBasePrice) {
  struct Case {
    int32_t money, base_price, least;
  };
  // The cases mark the band edges. Below 100,000 DM a price is a quarter of the base, so 50,000
  // gives 12,500. From 100,000 to 2,000,000 it is half. Up to 5,000,000 it is the full price. Up
  // to 10,000,000 it is one and a half times the base, and above that twice.
  const Case cases[] = {
      {-5000, 500000, 125000},     {0, 50000, 12500},          {99999, 50000, 12500},
      {99999, 1000000, 250000},    {100000, 50000, 25000},     {2000000, 1000000, 500000},
      {2000001, 1000000, 1000000}, {5000000, 800000, 800000},  {5000001, 800000, 1200000},
      {10000000, 200000, 300000},  {10000001, 200000, 400000}, {900000000, 1000000, 2000000},
  };
  for (const Case& c : cases) {
    money = c.money;
    EXPECT_EQ(wealth_price(c.base_price), c.least) << c.money << " " << c.base_price;
  }
}

TEST_F(Script_offer, PriceLiesBetweenOnceAndTwiceTheScaledPrice) {
  struct Case {
    int32_t money;
    const char* author;
    int32_t low, high;
  };
  // Below 100,000 DM the cheapest author asks at most 25,000 DM and the dearest at least
  // 250,000 DM, so his offers never come.
  const Case cases[] = {
      {99999, "N.Ferber", 12500, 25000},        {99999, "D.Kessel", 250000, 500000},
      {1500000, "H.Voss", 250000, 500000},      {3000000, "L.Amberg", 800000, 1600000},
      {60000000, "D.Kessel", 2000000, 4000000}, {8000000, "R.Tamming", 300000, 600000},
  };
  for (const Case& c : cases) {
    int offered = 0, dropped = 0;
    // Only seeds whose offer comes from this author count. A price of 0 means the offer was drawn
    // but dropped.
    for (int32_t seed = 1; seed <= 3000; ++seed) {
      random_seed = spread_seed(seed);
      money = c.money;
      const int32_t price = draw_script_offer();
      if (!text_equal(script_offer.at(offer_author), c.author))
        continue;
      if (price == 0) {
        ++dropped;
        continue;
      }
      ++offered;
      EXPECT_GE(price, c.low) << c.author;
      EXPECT_LE(price, c.high) << c.author;
      EXPECT_LT(price, c.money);
    }
    EXPECT_GT(offered + dropped, 0) << c.author;
    // When even the lowest possible price reaches the money, every offer from this author must be
    // dropped. When even the highest stays below it, none may be dropped.
    if (c.low >= c.money) {
      EXPECT_EQ(offered, 0) << c.author;
    }
    if (c.high < c.money) {
      EXPECT_EQ(dropped, 0) << c.author;
    }
  }
}

TEST_F(Script_offer, APriceEqualToTheMoneyIsNotOffered) {
  // Find an offer whose price keeps the money in the same wealth band, then give the
  // studio exactly that much, and one DM more.
  for (int32_t seed = 1; seed < 1000; ++seed) {
    // Re-seeding with the same spread seed repeats the same draw, so the price can be compared
    // against money set exactly to it, and to one DM more.
    random_seed = spread_seed(seed);
    money = 2000000;
    const int32_t price = draw_script_offer();
    if (price < 100000)
      continue;
    random_seed = spread_seed(seed);
    money = price;
    EXPECT_EQ(draw_script_offer(), 0);
    random_seed = spread_seed(seed);
    money = price + 1;
    EXPECT_EQ(draw_script_offer(), price);
    return;
  }
  FAIL() << "no offer in the band";
}

TEST_F(Script_offer, EveryNovelComesUpAndTheFirstTwiceAsOften) {
  money = 900000000;
  std::map<std::string, int> count;
  const int draws = 24000;
  for (int k = 0; k < draws; ++k) {
    ASSERT_GT(draw_script_offer(), 0);
    const Novel* n = novel_titled(script_offer.at(offer_title));
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(script_offer.at(offer_author), n->author);
    EXPECT_STREQ(script_offer.at(offer_plot), n->plot);
    EXPECT_STREQ(script_offer.at(offer_genre), n->genre);
    ++count[n->title];
  }
  ASSERT_EQ(count.size(), size_t(novel_count));
  // 24000 / 24 = 1000 draws per share, with a tolerance of 24000 / 80 = 300, so the first novel is
  // expected about 2000 times.
  const int share = draws / 24, tolerance = draws / 80; // 24 draws, two of them row 1
  EXPECT_NEAR(count[novels[0].title], 2 * share, tolerance);
  for (int row = 2; row <= novel_count; ++row)
    EXPECT_NEAR(count[novels[row - 1].title], share, tolerance) << novels[row - 1].title;
}

TEST_F(Script_offer, TitlesTheStudioHasFilmedAreDrawnAgain) {
  // The ring of own films full of novels, the first one twice: only the other 14 come up.
  std::set<std::string> filmed;
  for (int row = first_film_row; row <= last_film_row; ++row) {
    // The last film row gets novels[0] again, so the first novel is filmed twice and the set of
    // filmed titles is one smaller than the number of rows.
    const Novel& n = novels[row == last_film_row ? 0 : row - 1];
    write_cell(film_table.at(row, film_title), n.title);
    filmed.insert(n.title);
  }
  money = 900000000;
  std::set<std::string> offered;
  int most_draws = 0;
  for (int32_t seed = 1; seed <= 2000; ++seed) {
    random_seed = spread_seed(seed);
    ASSERT_GT(draw_script_offer(), 0);
    offered.insert(script_offer.at(offer_title));
    // The draws each offer used from its seed show how many titles were drawn and thrown back
    // before one was accepted.
    most_draws = std::max(most_draws, draws_since(spread_seed(seed)));
  }
  EXPECT_GT(most_draws, 3);   // some offers needed several draws of a title ...
  EXPECT_LT(most_draws, 100); // ... and each ended after a few
  EXPECT_EQ(offered.size(), size_t(novel_count) - filmed.size());
  for (const std::string& title : offered)
    EXPECT_EQ(filmed.count(title), 0u) << title;
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Script_offer, BuyingRecordsTheScriptAndPaysForIt) {
  money = 3000000;
  // The fixed seed 12345 with 3,000,000 DM is required to produce a real offer. The buy then
  // copies the novel into the production and project tables and takes the price from the money.
  random_seed = 12345;
  const int32_t price = draw_script_offer();
  ASSERT_GT(price, 0);
  const std::string title = script_offer.at(offer_title);
  const Novel* n = novel_titled(title.c_str());
  ASSERT_NE(n, nullptr);
  buy_script(price);
  EXPECT_STREQ(production_table.at(production_title), n->title);
  EXPECT_STREQ(production_table.at(production_genre), n->genre);
  EXPECT_STREQ(project_table.at(project_author), n->author);
  EXPECT_STREQ(project_table.at(project_plot), n->plot);
  EXPECT_EQ(cell_number(project_table.at(project_price)), price);
  EXPECT_EQ(money, 3000000 - price);
}

TEST_F(Script_offer, DecliningKeepsOnlyTheOfferItself) {
  money = 3000000;
  write_cell(production_table.at(production_title), "Mein Film");
  const std::vector<std::string> before = saved_cells();
  // Drawing the offer leaves every saved cell and the money as they were; only the offer's own
  // fields hold the drawn novel.
  ASSERT_GT(draw_script_offer(), 0);
  EXPECT_EQ(saved_cells(), before);
  EXPECT_EQ(money, 3000000);
  EXPECT_NE(novel_titled(script_offer.at(offer_title)), nullptr);
}

TEST(Music_choice, GenreTracks) {
  struct Case {
    const char* genre;
    int track;
  };
  const Case cases[] = {
      {"Abenteuer", 13}, {"Action", 15},       {"Biografie", 18},    {"Dokumentation", 18},
      {"Drama", 24},     {"Erotik", 17},       {"Familienfilm", 22}, {"Fantasy", 20},
      {"Horror", 27},    {"Kinderfilm", 22},   {"Komödie"_dos, 14},  {"Kriegsfilm", 24},
      {"Krimi", 19},     {"Kunstfilm", 18},    {"Liebesfilm", 17},   {"Monumentalfilm", 26},
      {"Politfilm", 18}, {"Problemfilm", 18},  {"Satire", 18},       {"Science Fiction", 16},
      {"Thriller", 21},  {"Unterhaltung", 12}, {"Western", 25},      {"", 13},
      {"Ab", 13},        {"Kri", 13},          {"Krimskrams", 19},   {"Kriegsende", 24},
      {"action", 13},    {"Zeichentrick", 13}, {"Kom", 14},
  };
  // The cases include unknown, short and lower-case names. "action" gets 13 where "Action" gets
  // 15, so case matters. "Kri" gets 13 while "Krimskrams" gets 19 and "Kriegsende" gets 24.
  for (const Case& c : cases)
    EXPECT_EQ(genre_track(c.genre), c.track) << c.genre;
}

TEST(Music_choice, CostumeTracksFollowTheEpochOfTheGroup) {
  struct Case {
    const char* group;
    int track;
  };
  const Case cases[] = {
      {"Steinzeit", 2},  {"Römer_2"_dos, 3}, {"Mittelalter_4", 4},
      {"Ritter_1", 4},   {"Piraten_3", 5},   {"Western_2", 6},
      {"20.Jahrh_5", 7}, {"Gegenwart_6", 8}, {"Zukunft_7", 9},
      {"Krieg_4", 10},   {"Spezial_2", 11},  {"", 2},
      {"X", 2},          {"Roemer_1", 2},    {"Mi", 2},
  };
  // A numbered suffix after "_" does not change the track, and "Ritter_1" plays the same track as
  // "Mittelalter_4". The spelling "Roemer_1" gets 2, like unknown groups.
  for (const Case& c : cases)
    EXPECT_EQ(costume_track(c.group), c.track) << c.group;
}

} // namespace
