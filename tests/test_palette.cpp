// Palette loads and fades on the colour table.
#include <cstring>

#include "support.h"

namespace {

class Palette : public Machine_test {};

// The expected 91 ticks is 64 × 100 / 70: 64 retraces at 70 a second, counted in hundredths of a
// second. After that the whole table must be zero.
TEST_F(Palette, FadeOutTakesSixtyFourRetracesToBlack) {
  for (int i = 0; i < 768; ++i)
    page1.palette[i] = 63;
  std::memset(colour_table, 63, 768);
  const int32_t before = clock_ticks();
  fade_out(1, 0, 256);
  EXPECT_NEAR(clock_ticks() - before, 64 * 100 / 70, 2); // about 0.9 s
  for (int i = 0; i < 768; ++i)
    ASSERT_EQ(colour_table[i], 0);
  EXPECT_EQ(page1.palette[0], 63); // the page palette itself is untouched
}

TEST_F(Palette, FadeOfPartOfTheRangeKeepsTheRest) {
  std::memset(page1.palette, 63, 768);
  std::memset(colour_table, 63, 768);
  // Entries 10 to 14 are bytes 30 to 44 of the table. Those are the only bytes the check below
  // expects at zero.
  fade_out(2, 10, 5);
  for (int i = 0; i < 768; ++i)
    EXPECT_EQ(colour_table[i], i >= 30 && i < 45 ? 0 : 63) << i;
}

TEST_F(Palette, FadeInRestoresExactlyTheShownPalette) {
  for (int i = 0; i < 768; ++i)
    page1.palette[i] = uint8_t(i % 64);
  fade_out(1, 0, 256);
  // Passing nullptr fades back to page 1's own palette. After a full fade out and in, the table
  // therefore equals it byte for byte.
  fade_in(1, 0, 256, nullptr);
  EXPECT_EQ(std::memcmp(colour_table, page1.palette, 768), 0);
}

TEST_F(Palette, PartialLoadTouchesOnlyItsRange) {
  uint8_t p[768];
  std::memset(p, 50, sizeof p);
  std::memset(colour_table, 7, 768);
  std::memset(page1.palette, 9, 768);
  // Entries 192 to 255 begin at byte 576. The load copies p there into both the colour table and
  // page 1's palette, so bytes below 576 stay at 7 and 9.
  fade_in(0, 192, 64, p);
  for (int i = 0; i < 768; ++i) {
    EXPECT_EQ(colour_table[i], i >= 576 ? 50 : 7) << i;
    EXPECT_EQ(page1.palette[i], i >= 576 ? 50 : 9) << i;
  }
}

TEST_F(Palette, ImmediateFadeOutBlacksTheTableOnly) {
  std::memset(colour_table, 33, 768);
  std::memset(page1.palette, 33, 768);
  fade_out(0, 0, 256);
  for (int i = 0; i < 768; ++i)
    ASSERT_EQ(colour_table[i], 0);
  EXPECT_EQ(page1.palette[100], 33);
}

TEST_F(Palette, AllColoursKeepTheLowSixBits) {
  // Only the low six bits are kept, so 255 becomes 63.
  set_all_colours(255);
  for (int i = 0; i < 768; ++i)
    ASSERT_EQ(colour_table[i], 63);
  set_all_colours(0);
  EXPECT_EQ(colour_table[5], 0);
}

TEST_F(Palette, InterfaceColoursAreForcedIntoEntriesZeroToNine) {
  uint8_t p[768];
  std::memset(p, 21, sizeof p);
  set_interface_colours(p);
  // Ten entries, 30 bytes, are overwritten whatever p held, while byte 30 (entry 10) keeps its 21.
  const uint8_t expected[30] = {0,  0, 0, 63, 63, 63, 47, 47, 47, 32, 32, 32, 16, 16, 16,
                                63, 0, 0, 0,  63, 0,  0,  0,  63, 63, 63, 0,  0,  0,  0};
  EXPECT_EQ(std::memcmp(p, expected, 30), 0);
  EXPECT_EQ(p[30], 21);
}

TEST_F(Palette, FlashTurnsWhiteThenBack) {
  std::memset(page1.palette, 12, 768);
  const int32_t before = clock_ticks();
  flash_screen();
  // The flash takes at least 40 ticks and ends with the table back on page 1's palette.
  EXPECT_GE(clock_ticks() - before, 40);
  EXPECT_EQ(std::memcmp(colour_table, page1.palette, 768), 0);
}

} // namespace
