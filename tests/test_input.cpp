// Mouse, keyboard and the cursor that lives only on the monitor.
#include <cstring>

#include "platform/backend.h"
#include "support.h"

namespace {

class Input : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    mouse_install_callback(mouse_callback);
    // The driver reports x from 0 to 5120 for 640 pixels, so there are 8 units per pixel. The
    // callback test relies on this when it expects 5119 to become pixel 639, which is 5119 / 8
    // rounded down.
    mouse_set_ranges(0, 5120, 0, 480); // as start-up sets them: x reaches 640, y 480
    clear_page(0);                     // page 1, shown
  }
  // Counts only colours 1 and 2, which are the cursor image's white and grey. This lets the count
  // stay the same when the cursor moves.
  int cursor_pixels_on_monitor() {
    int n = 0;
    for (uint8_t b : video_memory)
      n += (b == 1 || b == 2);
    return n;
  }
};

// A button mask of 7 must come back as 3. Both coordinates are the highest the ranges set in SetUp
// allow.
TEST_F(Input, CallbackStoresPixelsFromDriverUnits) {
  mouse_callback(7, 5119, 479);
  EXPECT_EQ(mouse_buttons, 3);
  EXPECT_EQ(mouse_x, 639);
  EXPECT_EQ(mouse_y, 479);
}

struct Cursor_case {
  int x, y, columns, rows;
};

// The cursor is 10 columns by 16 rows. At (635, 470) the page edge leaves 640 - 635 = 5 columns
// and 480 - 470 = 10 rows. A hot spot at x 640 or y 480 draws nothing.
TEST_F(Input, CursorIsClippedAtThePageEdge) {
  const Cursor_case cases[] = {
      {100, 100, 10, 16}, {635, 470, 5, 10}, {640, 200, 0, 0}, {300, 480, 0, 0}};
  for (const Cursor_case& c : cases) {
    clear_page(0);
    mouse_event(0, c.x, c.y);
    poll_input(0);
    int max_x = -1, max_y = -1, n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (video_memory[y * 640 + x] != 0) {
          ++n;
          max_x = std::max(max_x, x - c.x);
          max_y = std::max(max_y, y - c.y);
        }
    EXPECT_EQ(n > 0, c.columns > 0) << c.x;
    if (c.columns > 0) {
      EXPECT_EQ(max_x + 1, c.columns) << c.x;
      EXPECT_EQ(max_y + 1, c.rows) << c.y;
      // The hot spot pixel is the cursor's top left corner, so the extents are measured from it.
      EXPECT_EQ(video_memory[c.y * 640 + c.x], 2); // the hot spot pixel is light grey
    }
    // The cursor is drawn only into video memory. The page behind it must stay all zero.
    for (int i = 0; i < 640 * 480; ++i)
      ASSERT_EQ(page1.pixels[i], 0) << "the page keeps no cursor";
  }
}

TEST_F(Input, MovingTheMouseMovesTheCursorAndErasesTheOld) {
  mouse_event(0, 100, 100);
  poll_input(0);
  const int full = cursor_pixels_on_monitor();
  EXPECT_EQ(full, 84); // the image's white and grey pixels
  mouse_event(0, 300, 200);
  poll_input(0);
  EXPECT_EQ(cursor_pixels_on_monitor(), full);
  // The old hot spot is back to the page's colour 0, so the old image was erased rather than drawn
  // over.
  EXPECT_EQ(video_memory[100 * 640 + 100], 0);
  EXPECT_EQ(video_memory[200 * 640 + 300], 2);
}

TEST_F(Input, PollWithoutMovementDoesNotTouchTheMonitor) {
  mouse_event(0, 50, 50);
  poll_input(0);
  // Filling the monitor with 0x44 makes any redraw visible. A poll with no new mouse position must
  // leave every byte alone.
  std::memset(video_memory, 0x44, sizeof video_memory);
  poll_input(0);
  for (uint8_t b : video_memory)
    ASSERT_EQ(b, 0x44);
}

TEST_F(Input, CopyOverTheCursorRepairsIt) {
  mouse_event(0, 20, 20);
  poll_input(0);
  set_colour(9, -1);
  // On the shown page, the fill is copied to the monitor and covers the cursor. The cursor must
  // then be drawn again on top.
  fill_rect(0, 0, 100, 100); // page 1 is shown: copied out, then the cursor redrawn
  EXPECT_EQ(video_memory[20 * 640 + 20], 2);
  EXPECT_EQ(page1.pixels[20 * 640 + 20], 9);
}

struct Click_case {
  int buttons, result, click_x, click_y;
};

TEST_F(Input, WaitClickResultsAndPositions) {
  // Left (1) and both buttons (3) store the click position. A right click (2) leaves click_x and
  // click_y at 0.
  const Click_case cases[] = {{1, 1, 200, 150}, {2, 2, 0, 0}, {3, 3, 200, 150}};
  for (const Click_case& c : cases) {
    mouse_event(c.buttons, 200, 150);
    EXPECT_EQ(wait_click(), c.result);
    EXPECT_EQ(click_x, c.click_x);
    EXPECT_EQ(click_y, c.click_y);
    // wait_any_click returns the same buttons but always leaves click_x at 0.
    EXPECT_EQ(wait_any_click(), c.result);
    EXPECT_EQ(click_x, 0);
    // Releasing the buttons lets the next case's press count as a new click.
    mouse_event(0, 200, 150);
  }
}

TEST_F(Input, DelayTicksWaitsAndReturnsTheElapsedTicks) {
  const int32_t before = clock_ticks();
  // The result may go up to two ticks past the request. It must match the clock's own count
  // exactly.
  const int elapsed = delay_ticks(40);
  EXPECT_GE(elapsed, 40);
  EXPECT_LE(elapsed, 42);
  EXPECT_EQ(clock_ticks() - before, elapsed);
}

TEST_F(Input, KeysArriveInOrderAndFlushEmptiesThem) {
  push_key('a');
  push_key(key_enter);
  // poll_input takes the first queued key into last_key. read_key then gets the next one, and 0
  // once the queue is empty.
  poll_input(0);
  EXPECT_EQ(last_key, 'a');
  EXPECT_EQ(read_key(), key_enter);
  EXPECT_EQ(read_key(), 0);
  push_key('x');
  push_key('y');
  flush_keys();
  EXPECT_EQ(read_key(), 0);
}

TEST_F(Input, FunctionKeysToggleTheMusic) {
  // Sound must be enabled for the function keys to set the flags.
  sound_enabled = 1;
  push_key(key_f2);
  poll_input(0);
  EXPECT_EQ(music_off, 1);
  push_key(key_f1);
  poll_input(0);
  EXPECT_EQ(title_music_off, 1);
}

} // namespace
