// Pages and primitives: what each operation writes, and what reaches the monitor.
#include <cstring>
#include <set>
#include <utility>

#include "support.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of the draw page that differ from colour 0.
Pixels inked() {
  Pixels p;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (draw_page->pixels[y * 640 + x] != 0)
        p.insert({x, y});
  return p;
}

class Pages : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    select_page(2); // page1 is shown: drawing into page 2 stays invisible
    clear_page(0);
    set_colour(7, -1);
  }
};

struct Line_case {
  int x1, y1, x2, y2;
  size_t pixels;
};

TEST_F(Pages, LinesHaveMajorLengthPlusOnePixelsAndBothEnds) {
  const Line_case cases[] = {
      {10, 10, 10, 10, 1}, {10, 10, 20, 20, 11}, {20, 20, 10, 10, 11}, {0, 0, 639, 0, 640},
      {5, 100, 5, 0, 101}, {0, 0, 9, 3, 10},     {9, 3, 0, 0, 10},     {100, 50, 97, 60, 11},
  };
  for (const Line_case& c : cases) {
    clear_page(0);
    draw_line(c.x1, c.y1, c.x2, c.y2);
    const Pixels p = inked();
    EXPECT_EQ(p.size(), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_TRUE(p.count({c.x1, c.y1}) && p.count({c.x2, c.y2}));
    for (auto [x, y] : p) { // nothing outside the spanned rectangle
      EXPECT_GE(x, std::min(c.x1, c.x2));
      EXPECT_LE(x, std::max(c.x1, c.x2));
      EXPECT_GE(y, std::min(c.y1, c.y2));
      EXPECT_LE(y, std::max(c.y1, c.y2));
    }
  }
}

TEST_F(Pages, DiagonalStepsOnePixelInEachAxis) {
  draw_line(3, 7, 13, 17);
  for (int i = 0; i <= 10; ++i)
    EXPECT_EQ(page2.pixels[(7 + i) * 640 + 3 + i], 7) << i;
}

TEST_F(Pages, DecisionTiesStepDiagonally) {
  // dx 4, dy 2: d starts at 0, so the second pixel is already one row down.
  draw_line(0, 0, 4, 2);
  const Pixels expected = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
  EXPECT_EQ(inked(), expected);
}

TEST_F(Pages, DrawRectIsExactlyTheOutline) {
  draw_rect(10, 20, 30, 25);
  const Pixels p = inked();
  EXPECT_EQ(p.size(), size_t(2 * 21 + 2 * 4));
  for (auto [x, y] : p)
    EXPECT_TRUE(x == 10 || x == 30 || y == 20 || y == 25);
}

TEST_F(Pages, FillRectIncludesBothCornersAndClipsAtThePageEdge) {
  fill_rect(630, 470, 700, 500); // partly outside the page: clipped, never written beyond it
  EXPECT_EQ(inked().size(), size_t(10 * 10));
  clear_page(0);
  fill_rect(5, 5, 4, 9); // reversed corners: nothing
  EXPECT_TRUE(inked().empty());
}

TEST_F(Pages, ScrollUpMovesContentAndLeavesTheVacatedRows) {
  for (int row = 0; row < 140; ++row) {
    set_colour(row % 200 + 10, -1);
    fill_rect(100, 200 + row, 149, 200 + row);
  }
  set_scroll_area(1, 100, 200, 150, 340, -14);
  scroll_area(1);
  for (int row = 0; row < 126; ++row)
    EXPECT_EQ(page2.pixels[(200 + row) * 640 + 120], (row + 14) % 200 + 10);
  for (int row = 126; row < 140; ++row)
    EXPECT_EQ(page2.pixels[(200 + row) * 640 + 120], row % 200 + 10);
  EXPECT_EQ(page2.pixels[200 * 640 + 150], 0); // the right bound is exclusive
}

TEST_F(Pages, ScrollDownMovesContentDown) {
  for (int row = 0; row < 140; ++row) {
    set_colour(row + 10, -1);
    fill_rect(0, row, 9, row);
  }
  set_scroll_area(2, 0, 0, 10, 140, 14);
  scroll_area(2);
  for (int row = 14; row < 140; ++row)
    EXPECT_EQ(page2.pixels[row * 640], row - 14 + 10);
  for (int row = 0; row < 14; ++row)
    EXPECT_EQ(page2.pixels[row * 640], row + 10);
}

TEST_F(Pages, RestoreAreaTwiceRestoresTheSamePixels) {
  set_colour(3, -1);
  fill_rect(50, 50, 59, 59);
  uint8_t* top_before = picture_top;
  save_area(45, 45, 20, 20);
  EXPECT_EQ(picture_top, top_before + 400);
  for (int round = 0; round < 2; ++round) {
    set_colour(9, -1);
    fill_rect(40, 40, 70, 70);
    restore_area();
    EXPECT_EQ(page2.pixels[50 * 640 + 50], 3);
    EXPECT_EQ(page2.pixels[45 * 640 + 45], 0);
    EXPECT_EQ(page2.pixels[40 * 640 + 40], 9); // outside the saved area
  }
}

TEST_F(Pages, HiddenPageAndPutPixelLeaveTheMonitorAlone) {
  std::memset(video_memory, 0x55, sizeof video_memory);
  fill_rect(0, 0, 639, 479); // page 2 is not shown
  draw_line(0, 0, 100, 100);
  select_page(1);
  put_pixel(10, 10); // page 1 is shown, but a pixel is never copied out
  EXPECT_EQ(video_memory[10 * 640 + 10], 0x55);
  shown_page = nullptr; // a screen drawing invisibly
  fill_rect(0, 0, 639, 479);
  for (uint8_t b : video_memory)
    ASSERT_EQ(b, 0x55);
}

TEST_F(Pages, DrawingIntoTheShownPageCopiesTheTouchedRectangle) {
  select_page(1);
  std::memset(video_memory, 0x55, sizeof video_memory);
  set_colour(8, -1);
  fill_rect(300, 300, 309, 304);
  EXPECT_EQ(video_memory[300 * 640 + 300], 8);
  EXPECT_EQ(video_memory[304 * 640 + 309], 8);
  EXPECT_EQ(video_memory[305 * 640 + 309], 0x55);
}

TEST_F(Pages, ShowPageSwitchesWithTheTargetsPalette) {
  set_colour(5, -1);
  clear_page(12);
  page2.palette[3 * 12] = 40;
  show_page(4); // at once
  EXPECT_EQ(shown_page, &page2);
  EXPECT_EQ(video_memory[1000], 12);
  EXPECT_EQ(colour_table[3 * 12], 40);
  const int32_t before = clock_ticks();
  show_page(4); // already shown: nothing but the cursor
  EXPECT_EQ(clock_ticks(), before);
  show_page(1); // with fades: 128 retraces, about 1.8 s
  EXPECT_EQ(shown_page, &page1);
  EXPECT_NEAR(clock_ticks() - before, 183, 3);
}

} // namespace
