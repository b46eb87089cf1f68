// The monkey: random clicks, drags, right clicks and keys anywhere at random
// times. Where the game insists on one answer (a text field waiting for
// Enter, a paused clock, a screen the clicks never leave) the date stops; the
// monkey then hands over to the strategy until the date moves again. The
// new-game dialogue is always the strategy's: a random save path could make
// the game write outside the save directory.
#include "autoplay.h"
#include "gfx/gfx.h"
#include "office/office_layout.h"
#include "platform/platform.h"
#include "state/state.h"

namespace {

constexpr int32_t patience = 2000; // ticks without a new game hour before the monkey gives in
constexpr uint16_t monkey_keys[] = {key_enter, key_escape, key_backspace, key_space, key_f1,
                                    key_f2,    'a',        'Z',           '7',       'x'};

int32_t last_progress = 0, last_hour_seen = -1;
int32_t giving_in_until = 0;

int random_x() {
  return int(dice(screen_width));
}

int random_y() {
  return int(dice(screen_height));
}

// A point anywhere but on the office's button that ends the game: the monkey
// plays the years asked.
void random_point(int* x, int* y) {
  *x = random_x();
  *y = random_y();
  const Zone& end = office_zones.zones[office_end];
  if (current_screen() == screen_office && zone_contains(end, *x, *y))
    *y = end.top - 10;
}

void random_move() {
  int x = 0, y = 0;
  random_point(&x, &y);
  switch (dice(10)) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4: hand_click(x, y); break;
  case 5: hand_click(x, y, true); break;
  case 6: // a drag
    hand_move(x, y);
    hand_press(1);
    hand_wait(int(dice(30)));
    random_point(&x, &y);
    hand_move(x, y);
    hand_wait(int(dice(30)));
    hand_release();
    break;
  case 7: hand_key(monkey_keys[dice(sizeof monkey_keys / sizeof monkey_keys[0])]); break;
  case 8: hand_hold(x, y, int(dice(80))); break;
  default: break;
  }
  hand_wait(1 + int(dice(120)));
}

} // namespace

void monkey_play(Screen s, int32_t now) {
  const int32_t this_hour = ((year * 13 + month) * 32 + day) * 24 + hour;
  if (this_hour != last_hour_seen || now < last_progress) {
    last_hour_seen = this_hour;
    last_progress = now;
  }
  if (now - last_progress > patience)
    giving_in_until = now + patience / 2;
  if (s == screen_new_game || s == screen_intro || now < giving_in_until) {
    play_screen(s, now);
    return;
  }
  random_move();
}
