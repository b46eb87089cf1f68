// The strategy: one procedure per screen, each deciding the next move from
// what the screen shows and the numbers on it. Every call decides one move,
// so a move that missed is simply decided again.
#include "strategy.h"

#include "core/core.h"
#include "platform/platform.h"
#include "state/state.h"

Notes notes;

void click_zone(const Zone& z, int settle) {
  hand_click((z.left + z.right - 1) / 2, (z.top + z.bottom - 1) / 2);
  hand_wait(settle);
}

void tap_zone(const Zone& z, int settle) {
  hand_hold((z.left + z.right - 1) / 2, (z.top + z.bottom - 1) / 2, 4);
  hand_wait(settle);
}

void click_to_picture(int x, int y, bool right) {
  hand_click(x, y, right);
  hand_await_picture(600);
  hand_await_still(8);
}

// Leaving loads no picture: the screen below fades in or is simply shown.
void leave_with_right_click(Screen next) {
  hand_click(320, 240, true);
  hand_await_still(30);
  believe_screen(next);
}

void strategy_reset() {
  notes = Notes{};
}

// The screens the strategy knows; any other is left with a right click, and
// where that does not help, with Enter or a click in the middle.
void play_screen(Screen s, int32_t now) {
  if (s != screen_unknown && s != screen_other)
    notes.unknown_tries = 0;
  switch (s) {
  case screen_intro:
    hand_wait(30 + int(dice(60)));
    hand_click(320, 240);
    hand_await_picture(1000);
    return;
  case screen_new_game: play_new_game(); return;
  case screen_hub: play_hub(now); return;
  case screen_desk: play_desk(); return;
  case screen_archive: play_archive(); return;
  case screen_town: play_town(); return;
  case screen_bank: play_bank(); return;
  case screen_agent: play_agent(); return;
  case screen_rental: play_rental(); return;
  case screen_studio: play_studio(); return;
  case screen_costumes: play_costumes(); return;
  case screen_effects: play_effects(); return;
  case screen_offer: play_offer(); return;
  case screen_end: play_end(); return;
  case screen_office: play_office(); return;
  case screen_office_view:
    hand_click(320, 240);
    hand_await_picture(300);
    return;
  case screen_event:
  case screen_daily_stats:
  case screen_charts:
  case screen_film_stats:
    hand_click(600, 460);
    hand_await_still(30);
    believe_screen(screen_hub); // the midnight ends at the hub
    return;
  case screen_history:   // a page of the record book is enough
  case screen_hall_view: // one hall after the other (or the premiere); the right button leaves
    hand_click(600, 460, true);
    hand_await_still(30);
    believe_screen(screen_hub);
    return;
  default: break;
  }
  // The right button, a click on the top edge (where no screen has a control: a
  // midnight screen takes any click), then Enter.
  const int tries = notes.unknown_tries++;
  if (tries % 3 == 0) {
    hand_click(320, 240, true);
    hand_await_picture(200);
  } else if (tries % 3 == 1) {
    hand_click(320, 2);
    hand_await_still(30);
  } else {
    hand_key(key_enter);
    hand_wait(30);
  }
}
