// The box-office desk's rules: standard and show prices, show switches.
#include <string>

#include "box_office_fixtures.h"
#include "boxoffice/boxoffice.h"
#include "support.h"

namespace {

using Desk = Machine_test;

// Joins the five show prices with commas. An empty cell gives an empty field, so ",,,," means no
// price is set.
std::string show_prices(int hall) {
  std::string all;
  for (int k = 1; k <= 5; ++k)
    all += cell_text(cinema_table, hall, cinema_price + k - 1) + (k < 5 ? "," : "");
  return all;
}

TEST_F(Desk, StandardPriceFromEmptyGoesToOneAndSetsEveryShow) {
  EXPECT_EQ(raise_standard_price(2), 1);
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_standard_price), "1");
  EXPECT_EQ(show_prices(2), "1,1,1,1,1");
  EXPECT_EQ(show_prices(1), ",,,,"); // the other halls keep theirs
}

// From empty, 99 raises reach 99, and the next raise returns 0. Lowering stops at 1 after 98 steps
// instead of going back to empty.
TEST_F(Desk, StandardPriceStopsAtNinetyNine) {
  int steps = 0;
  while (raise_standard_price(5) == 1)
    ++steps;
  EXPECT_EQ(steps, 99);
  EXPECT_EQ(cell_text(cinema_table, 5, cinema_standard_price), "99");
  EXPECT_EQ(show_prices(5), "99,99,99,99,99");
  steps = 0;
  while (lower_standard_price(5) == 1)
    ++steps;
  EXPECT_EQ(steps, 98);
  EXPECT_EQ(show_prices(5), "1,1,1,1,1");
}

TEST_F(Desk, AnEmptyPriceStaysEmptyUntilRaised) {
  EXPECT_EQ(lower_standard_price(1), 0);
  EXPECT_EQ(lower_show_price(1, 3), 0);
  EXPECT_EQ(cell_text(cinema_table, 1, cinema_standard_price), "");
  EXPECT_EQ(show_prices(1), ",,,,");
  EXPECT_EQ(raise_show_price(1, 3), 1);
  EXPECT_EQ(show_prices(1), ",,1,,");
}

// Ten raises set everything to 10. Show 4 then goes to 12 and show 1 to 9. One more standard raise
// gives 11 and overwrites every show, including the changed ones.
TEST_F(Desk, ShowPriceDiffersUntilTheStandardPriceChanges) {
  for (int i = 0; i < 10; ++i)
    raise_standard_price(3);
  raise_show_price(3, 4);
  raise_show_price(3, 4);
  lower_show_price(3, 1);
  EXPECT_EQ(show_prices(3), "9,10,10,12,10");
  raise_standard_price(3);
  EXPECT_EQ(show_prices(3), "11,11,11,11,11");
}

TEST_F(Desk, ShowPriceStaysWithinOneToNinetyNine) {
  set_cell(cinema_table, 1, cinema_price, "99");
  set_cell(cinema_table, 1, cinema_price + 1, "1");
  EXPECT_EQ(raise_show_price(1, 1), 0);
  EXPECT_EQ(lower_show_price(1, 2), 0);
  EXPECT_EQ(show_prices(1), "99,1,,,");
}

struct Switch_case {
  const char* flags;
  int slot;
  const char* after;
};

// A switch flips bit slot−1, and an empty cell counts as 0. For example, 31 with slot 3 clears 4
// to give 27, and 10 with slot 2 clears 2 to give 8.
TEST_F(Desk, ASwitchFlipsOneShow) {
  const Switch_case cases[] = {{"", 1, "1"},    {"1", 1, "0"},   {"", 5, "16"},
                               {"31", 3, "27"}, {"27", 3, "31"}, {"10", 2, "8"}};
  for (const Switch_case& c : cases) {
    set_cell(cinema_table, 2, cinema_show_flags, c.flags);
    EXPECT_EQ(switch_show(2, c.slot), 1);
    EXPECT_EQ(cell_text(cinema_table, 2, cinema_show_flags), c.after) << c.flags << " " << c.slot;
  }
}

TEST_F(Desk, AllFiveShowsOnReadThirtyOne) {
  for (int slot = 1; slot <= 5; ++slot)
    switch_show(4, slot);
  EXPECT_EQ(cell_text(cinema_table, 4, cinema_show_flags), "31");
}

// Halls and slots outside 1–5 return 0, and the spare-cell read counter stays at 0.
TEST_F(Desk, ButtonsOutsideTheDeskDoNothing) {
  EXPECT_EQ(raise_standard_price(0), 0);
  EXPECT_EQ(raise_standard_price(6), 0);
  EXPECT_EQ(raise_show_price(1, 0), 0);
  EXPECT_EQ(lower_show_price(1, 6), 0);
  EXPECT_EQ(switch_show(1, 6), 0);
  EXPECT_EQ(switch_show(-1, 1), 0);
  EXPECT_EQ(spare_cell_reads, 0);
}

} // namespace
