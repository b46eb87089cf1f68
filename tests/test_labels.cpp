// Amount formatting and label geometry.
#include <string>

#include "support.h"

namespace {

struct Format_case {
  int32_t value;
  const char* text;
};

// Points are placed every three digits from the right, with the sign in front. INT32_MIN must come
// out in full, as 2.147.483.648.
TEST(Labels, ThousandsPoints) {
  const Format_case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.000"},
      {1234, "1.234"},
      {20000, "20.000"},
      {-1234, "-1.234"},
      {-999999, "-999.999"},
      {1234567, "1.234.567"},
      {-100, "-100"},
      {1000000000, "1.000.000.000"},
      {-1000000000, "-1.000.000.000"},
      {INT32_MIN, "-2.147.483.648"},
  };
  for (const Format_case& c : cases) {
    // The longest case is 14 characters, so 24 bytes with the terminator is enough.
    char out[24];
    format_thousands(c.value, out, sizeof out);
    EXPECT_STREQ(out, c.text);
  }
}

// Draws on page 2, cleared to 0, with font 1, so count_ink sees only what the test itself drew.
class Label : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    select_page(2);
    clear_page(0);
    select_font(1);
  }
  int count_ink() {
    int n = 0;
    for (int i = 0; i < 640 * 480; ++i)
      n += page2.pixels[i] != 0;
    return n;
  }
};

TEST_F(Label, ZeroAmountsDrawNothing) {
  // A zero, an empty text, a negative zero and a zero with a unit suffix all draw nothing. A real
  // amount such as "12" does leave ink.
  for (const char* zero : {"0", "", "-0", "0 DM"}) {
    draw_number_right(zero, 300, 100, 0, 1);
    EXPECT_EQ(count_ink(), 0) << zero;
  }
  draw_number_right("12", 300, 100, 0, 1);
  EXPECT_GT(count_ink(), 0);
}

TEST_F(Label, ColourIsLeftAtTheLastUsed) {
  // The page colour is left at the last one drawn: 8 for the shadowed text, and 4 (the second
  // colour) for the bevel.
  draw_text_shadow("Kino", 10, 20, 0, 8);
  EXPECT_EQ(draw_page->colour, 8);
  draw_bevel(10, 10, 50, 50, 2, 4);
  EXPECT_EQ(draw_page->colour, 4);
}

TEST_F(Label, BevelRedrawsBottomAndRightInTheSecondColour) {
  // In the box (10,10)-(50,40), the top row and left column get colour 2. The right column from
  // row 11 down and the bottom row get colour 4.
  draw_bevel(10, 10, 50, 40, 2, 4);
  EXPECT_EQ(page2.pixels[10 * 640 + 10], 2);
  EXPECT_EQ(page2.pixels[10 * 640 + 50], 2); // the right edge starts below the top row
  EXPECT_EQ(page2.pixels[11 * 640 + 50], 4);
  EXPECT_EQ(page2.pixels[40 * 640 + 10], 4);
  EXPECT_EQ(page2.pixels[20 * 640 + 10], 2);
}

TEST_F(Label, RightAlignedTextEndsJustLeftOfTheEdge) {
  // Font 1 has a fixed advance of 7: 4 characters are 28 pixels wide.
  draw_text_right("WWWW", 200, 100, 1);
  int leftmost = 640, rightmost = -1;
  for (int y = 80; y < 110; ++y)
    for (int x = 150; x < 220; ++x)
      if (page2.pixels[y * 640 + x] != 0) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
  // 200 - 28 = 172, so the ink must lie between 172 and 199. No pixel may fall on the edge column
  // itself.
  EXPECT_GE(leftmost, 172);
  EXPECT_LE(rightmost, 199);
}

} // namespace
