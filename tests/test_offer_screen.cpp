// The script offer on its screen: the letter, buying and declining, and the hub's
// 10 o'clock that brings it.
#include <cstdio>
#include <string>

#include "page_shows.h"
#include "platform/backend.h"
#include "production/production.h"
#include "production/script_offer_layout.h"
#include "script_harness.h"
#include "support.h"

namespace {

class Offer_screen : public Machine_test {
protected:
  // A studio rich enough for every author, with a seed whose offer is shown.
  void SetUp() override {
    Machine_test::SetUp();
    money = 3000000;
    random_seed = 4711;
  }
  // The novel and price the offer screen will show, drawn as it will draw them.
  int32_t expected_offer() {
    const int32_t seed = random_seed;
    const int32_t price = draw_script_offer();
    random_seed = seed;
    return price;
  }
};

constexpr int buy_x = 60, buy_y = 420, decline_x = 170, decline_y = 420;

TEST_F(Offer_screen, ShowsTitleAuthorGenrePriceAndPlot) {
  const int32_t price = expected_offer();
  ASSERT_GT(price, 0);
  const std::string title = script_offer.at(offer_title), author = script_offer.at(offer_author);
  const std::string genre = script_offer.at(offer_genre), plot = script_offer.at(offer_plot);
  const Script_run run =
      run_under_script("wait 300\ndump shown\nclick 300 300 right\n", [] { script_offer_event(); });
  ASSERT_EQ(run.page2_at_dump.size(), 1u);
  const std::vector<uint8_t>& page = run.page2_at_dump[0];
  char text[100];
  std::snprintf(text, sizeof text, "%d DM", price);
  EXPECT_TRUE(page_shows_text(page, title.c_str(), 0, letter_centre, letter_baseline(letter_title),
                              5, Align::centre));
  EXPECT_TRUE(page_shows_text(page, author.c_str(), 0, letter_centre,
                              letter_baseline(letter_author), 5, Align::centre));
  EXPECT_TRUE(page_shows_text(page, text, 0, letter_left, letter_baseline(letter_price_2), 5));
  std::snprintf(text, sizeof text, "%s-Genre", genre.c_str());
  EXPECT_TRUE(page_shows_text(page, text, 0, letter_left, letter_baseline(letter_genre_2), 1));
  EXPECT_TRUE(page_shows_text(page, plot.c_str(), 2, letter_centre, letter_baseline(letter_plot), 5,
                              Align::centre));
  EXPECT_TRUE(page_shows_text(page, "Der Autor verlangt einen Preis von", 0, letter_left,
                              letter_baseline(letter_price_1), 1));
  EXPECT_EQ(shown_page, &page2); // left on the monitor for the hub to replace
}

struct Answer_case {
  const char* clicks; // the script after the letter is shown
  bool bought;
};

TEST_F(Offer_screen, TheBuyButtonBuysAndTheDeclineButtonOrTheRightButtonDecline) {
  const Answer_case cases[] = {
      {"click 60 420\n", true},
      {"click 170 420\n", false},
      {"click 300 300 right\n", false},
      // A click beside the buttons is no answer; the decline that follows is.
      {"click 115 420\nwait 20\nclick 300 300 right\n", false},
      {"click 21 420\nwait 20\nclick 109 420\nwait 20\nclick 60 387\nwait 20\nclick 60 458\n"
       "wait 20\nclick 60 457\n",
       true},
  };
  for (const Answer_case& c : cases) {
    prepare_machine();
    money = 3000000;
    random_seed = 4711;
    const int32_t price = expected_offer();
    ASSERT_GT(price, 0);
    const std::string title = script_offer.at(offer_title), author = script_offer.at(offer_author);
    run_under_script(std::string("wait 300\n") + c.clicks, [] { script_offer_event(); });
    SCOPED_TRACE(c.clicks);
    if (c.bought) {
      EXPECT_EQ(money, 3000000 - price);
      EXPECT_EQ(production_table.at(production_title), title);
      EXPECT_EQ(project_table.at(project_author), author);
      EXPECT_EQ(cell_number(project_table.at(project_price)), price);
    } else {
      EXPECT_EQ(money, 3000000);
      EXPECT_STREQ(production_table.at(production_title), "");
      EXPECT_STREQ(project_table.at(project_author), "");
      EXPECT_EQ(script_offer.at(offer_title), title); // the declined novel stays in the offer
    }
  }
}

TEST_F(Offer_screen, AnOfferTheStudioCannotPayIsNotShown) {
  money = 10000; // even the cheapest author asks at least 12,500 DM
  long loads = -1;
  run_under_script("", [&] {
    script_offer_event();
    loads = pictures_loaded();
  });
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(money, 10000);
}

// The hub: at 10 o'clock, one day in 16, while the studio has no script.
TEST_F(Offer_screen, OffersComeAtTenOClockAboutOneDayInSixteen) {
  hour = 9;
  hour_length = 20;
  show_daily_stats = show_weekly_charts = 0; // nothing else waits for a click
  money = 900000000;                         // every offer can be paid
  std::string script;
  constexpr int offers = 24;
  for (int i = 0; i < offers; ++i)
    script += "wait-picture DREHBUCH.PCX 400000\nwait 300\ndump offer\nclick 300 300 right\n";
  script += "wait 50\ndump stop\n";
  const Script_run run = run_under_script(script, [] { hub_loop(); });
  ASSERT_EQ(run.dumps.size(), size_t(offers));
  int previous_day = 0;
  for (const Fields& f : run.dumps) {
    EXPECT_EQ(f.at(3), "10"); // the hour
    // The day of the year, as the calendar has counted it (months of 30 days are near enough).
    const int day_number =
        (std::stoi(f.at(6)) - 1995) * 360 + (std::stoi(f.at(5)) - 1) * 30 + std::stoi(f.at(4));
    EXPECT_GT(day_number, previous_day); // at most one offer a day
    previous_day = day_number;
  }
  // 24 offers in about 24 x 16 days.
  EXPECT_GT(previous_day, offers * 8);
  EXPECT_LT(previous_day, offers * 32);
}

TEST_F(Offer_screen, NoOfferWhileTheStudioHasAScript) {
  write_cell(project_table.at(project_author), own_script_author);
  hour = 9;
  hour_length = 20;
  show_daily_stats = show_weekly_charts = 0;
  money = 900000000;
  // A hundred days: an offer would wait for a click, and the dump would never come.
  std::string last_picture;
  run_under_script("wait 40000\ndump stop\n", [&] {
    hub_loop();
    last_picture = last_picture_loaded();
  });
  EXPECT_GE(year * 400 + month * 31 + day, 1995 * 400 + 4 * 31 + 10);
  EXPECT_EQ(last_picture, "CENTER01.PCX");
}

} // namespace
