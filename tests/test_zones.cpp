// Hot zones (strict bounds, the first zone that holds a click) and the
// pressed look of a button.
#include <cstring>
#include <vector>

#include "script_harness.h"
#include "support.h"

namespace {

// Two zones that overlap in 100 < x < 110: the first one listed answers there.
constexpr Zone zones[] = {{50, 228, 110, 350}, {100, 300, 200, 400}};

struct Point_case {
  int x, y;
  int zone;
};

TEST(Zones, TheBoundsAreExclusiveAndTheFirstZoneAnswers) {
  const Point_case cases[] = {
      {51, 229, 0},   {109, 349, 0},  {50, 300, -1}, {110, 250, -1}, {60, 228, -1},
      {60, 350, -1},  {105, 320, 0},  {110, 320, 1}, {199, 399, 1},  {200, 350, -1},
      {150, 400, -1}, {150, 300, -1}, {0, 0, -1},    {-5, 240, -1},
  };
  for (const Point_case& c : cases)
    EXPECT_EQ(zone_at(zones, c.x, c.y), c.zone) << c.x << "," << c.y;
}

using Button = Machine_test;

// The pressed picture is on the page while the button is held, for the ticks
// asked, and the page is as it was afterwards.
TEST_F(Button, PressShowsThePressedPictureOverItsZoneThenPutsTheAreaBack) {
  ASSERT_EQ(load_button_set("NAME.ABK"), 1);
  const Picture_slot& pressed = picture_table[2];
  const Zone zone = {280, 371, 280 + pressed.width, 371 + pressed.height};
  select_page(2);
  clear_page(3);
  shown_page = &page2;
  int32_t held = 0;
  const Script_run run = run_under_script("wait 10\ndump held\n", [&] {
    const int32_t start = clock_ticks();
    press_button(zone, 2, 30);
    held = clock_ticks() - start;
  });
  EXPECT_GE(held, 30);
  ASSERT_EQ(run.page2_at_dump.size(), 1u);
  const std::vector<uint8_t>& during = run.page2_at_dump[0];
  for (int y = 0; y < pressed.height; ++y)
    for (int x = 0; x < pressed.width; ++x) {
      const uint8_t p = pressed.data[y * pressed.width + x];
      ASSERT_EQ(during[size_t((zone.top + y) * screen_width + zone.left + x)], p == 0 ? 3 : p)
          << x << "," << y;
    }
  for (int i = 0; i < screen_width * screen_height; ++i)
    ASSERT_EQ(page2.pixels[i], 3) << i % screen_width << "," << i / screen_width;
}

} // namespace
