// Every click is seen: button changes the host reports between two looks of
// the game wait their turn instead of cancelling out.
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "support.h"

namespace {

std::vector<std::pair<int, int>> seen; // buttons and x of every driver callback

void record(int buttons, int x, int) {
  if (seen.empty() || seen.back().first != buttons)
    seen.emplace_back(buttons, x / 8);
}

class Mouse_queue : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    seen.clear();
    mouse_install_callback(record);
  }
  // What the game sees at each of its next looks: a waiting loop looks, then idles.
  std::vector<int> looks(int n) {
    std::vector<int> buttons;
    for (int i = 0; i < n; ++i) {
      buttons.push_back(seen.empty() ? 0 : seen.back().first);
      idle();
    }
    return buttons;
  }
};

TEST_F(Mouse_queue, APressAndReleaseInOnePumpAreBothSeen) {
  // A touchpad tap: both arrive before the game looks again.
  mouse_event(1, 100, 50);
  mouse_event(0, 100, 50);
  EXPECT_EQ(looks(3), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 100}, {0, 100}}));
}

TEST_F(Mouse_queue, ADoubleClickInOnePumpKeepsItsOrderAndPlaces) {
  mouse_event(0, 10, 10);
  mouse_event(1, 20, 10);
  mouse_event(0, 30, 10); // moves between the changes travel with them
  mouse_event(0, 40, 10);
  mouse_event(2, 50, 10);
  mouse_event(0, 60, 10);
  EXPECT_EQ(looks(4), (std::vector<int>{1, 0, 2, 0}));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {0, 40}, {2, 50}, {0, 60}}));
  int buttons, x, y;
  mouse_state(&buttons, &x, &y);
  EXPECT_EQ(x, 60);
}

TEST_F(Mouse_queue, WaitClickTakesATapThatCameBetweenTwoLooks) {
  mouse_install_callback(mouse_callback);
  // The tap comes with a move, so the cursor is drawn (a retrace wait) before the look.
  mouse_event(0, 190, 150);
  mouse_event(1, 200, 150);
  mouse_event(0, 200, 150);
  EXPECT_EQ(wait_click(), 1);
  EXPECT_EQ(click_x, 200);
  EXPECT_EQ(click_y, 150);
  poll_input(0);
  EXPECT_EQ(mouse_buttons, 0);
}

TEST(MouseQueueScript, ATapInOneTickSkipsAnIntroPicture) {
  const std::string dir = make_temp_dir("tap");
  ASSERT_EQ(run_game(dir, "wait-picture LOGO.PCX\nwait 300\npress left\nrelease\n"
                          "wait-picture VIDEO.PCX 200\n"),
            0)
      << read_host_file(dir + "stderr");
}

} // namespace
