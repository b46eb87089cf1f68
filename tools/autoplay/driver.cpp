// The hand: mouse moves, presses, releases and keys in order, with waits
// between them, carried out at the player's ticks as a headless script's
// steps are. Every input is written to the trace with its tick.
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "autoplay.h"
#include "platform/platform.h"

namespace {

enum class Kind { wait, move, press, release, key, mark_pictures, await_picture, await_still };
struct Step {
  Kind kind;
  int a = 0, b = 0;
};
std::deque<Step> steps;
int32_t busy_until = 0;
int buttons = 0, mouse_x = 0, mouse_y = 0;
long loads_before = 0;
bool awaiting = false;
int32_t await_deadline = 0;
uint8_t colours_seen[palette_bytes];
int32_t colours_still_since = 0;
constexpr int32_t await_limit = 1000;

constexpr int click_hold = 10; // ticks a person's click holds the button

// The key as the script language names it.
std::string key_name(uint16_t code) {
  switch (code) {
  case key_f1: return "F1";
  case key_f2: return "F2";
  case key_enter: return "ENTER";
  case key_backspace: return "BACKSPACE";
  case key_escape: return "ESC";
  case key_space: return "SPACE";
  default: return std::string(1, char(code & 0x7F));
  }
}

void send_mouse(int32_t now, const char* command) {
  player_mouse(buttons, mouse_x, mouse_y);
  char line[64];
  std::snprintf(line, sizeof line, command, mouse_x, mouse_y);
  trace_event(now, line);
}

// A black monitor is a picture still to come.
bool monitor_black() {
  for (uint8_t c : colour_table)
    if (c != 0)
      return false;
  return true;
}

// One step; false while it still runs.
bool run_step(const Step& s, int32_t now) {
  switch (s.kind) {
  case Kind::wait: busy_until = now + s.a; return true;
  case Kind::move:
    mouse_x = s.a;
    mouse_y = s.b;
    send_mouse(now, "move %d %d");
    return true;
  case Kind::press:
    buttons |= s.a;
    send_mouse(now, s.a == 1 ? "press left" : s.a == 2 ? "press right" : "press both");
    return true;
  case Kind::release:
    buttons = 0;
    send_mouse(now, "release");
    return true;
  case Kind::key:
    push_key(static_cast<uint16_t>(s.a));
    trace_event(now, "key " + key_name(static_cast<uint16_t>(s.a)));
    return true;
  case Kind::mark_pictures: loads_before = picture_load_count(); return true;
  case Kind::await_picture:
    if (!awaiting) {
      awaiting = true;
      await_deadline = now + s.a;
    }
    if (picture_load_count() == loads_before && now < await_deadline)
      return false;
    awaiting = false;
    return true;
  case Kind::await_still:
    if (!awaiting) {
      awaiting = true;
      await_deadline = now + await_limit;
      colours_still_since = now;
      std::memcpy(colours_seen, colour_table, palette_bytes);
    }
    if (std::memcmp(colours_seen, colour_table, palette_bytes) != 0) {
      std::memcpy(colours_seen, colour_table, palette_bytes);
      colours_still_since = now;
    }
    if ((now - colours_still_since < s.a || monitor_black()) && now < await_deadline)
      return false;
    awaiting = false;
    return true;
  }
  return true;
}

void add(Kind kind, int a = 0, int b = 0) {
  steps.push_back(Step{kind, a, b});
}

} // namespace

void hand_wait(int ticks) {
  add(Kind::wait, ticks);
}

void hand_move(int x, int y) {
  add(Kind::move, x, y);
}

void hand_press(int which) {
  add(Kind::press, which);
}

void hand_release() {
  add(Kind::release);
}

void hand_click(int x, int y, bool right) {
  add(Kind::mark_pictures);
  add(Kind::move, x, y);
  add(Kind::press, right ? 2 : 1);
  add(Kind::wait, click_hold);
  add(Kind::release);
  add(Kind::wait, 1);
}

void hand_hold(int x, int y, int ticks) {
  add(Kind::move, x, y);
  add(Kind::press, 1);
  add(Kind::wait, ticks);
  add(Kind::release);
  add(Kind::wait, 1);
}

void hand_key(uint16_t code) {
  add(Kind::key, code);
}

void hand_type(const char* text) {
  for (const char* c = text; *c != 0; ++c) {
    add(Kind::key, *c == ' ' ? key_space : uint8_t(*c));
    add(Kind::wait, 1);
  }
}

// The screen may answer the press at once: the count is taken before the click.
void hand_await_picture(int limit) {
  add(Kind::await_picture, limit);
}

// Until the colours on the monitor stood still for the ticks given: a picture
// fading in or out takes no clicks.
void hand_await_still(int ticks) {
  add(Kind::await_still, ticks);
}

// Busy while steps wait, and while the last wait runs.
bool hand_busy() {
  return !steps.empty() || clock_ticks() < busy_until;
}

void hand_run(int32_t now) {
  while (!steps.empty() && now >= busy_until) {
    if (!run_step(steps.front(), now))
      return;
    steps.pop_front();
  }
}

void hand_reset() {
  steps.clear();
  busy_until = 0;
  buttons = mouse_x = mouse_y = 0;
  awaiting = false;
}
