// The headless backend: a virtual clock and input from a script, so every run
// of the same script on the same data is identical.
#include <strings.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"

namespace {

// Virtual time in 1/7000 s: a clock tick (1/100 s) is 70 units, a retrace beat (1/70 s) 100.
constexpr int64_t units_per_tick = 70;
constexpr int64_t units_per_beat = 100;
int64_t now_units = 0;

enum class Op {
  wait,
  wait_picture,
  expect_picture,
  move,
  press,
  release,
  key,
  snapshot,
  dump,
  load,
  on_picture,
  quit
};

struct Step {
  int line;
  Op op;
  int a = 0, b = 0, c = 0;
  std::string text;
};

std::vector<Step> steps;
bool script_loaded = false;
size_t next_step = 0;
int64_t busy_until = 0;
bool in_script = false;

// wait-picture
bool picture_armed = false;
bool picture_seen = false;
int64_t picture_deadline = 0;

std::string last_picture;
long picture_loads = 0;

// load: the step waits until the hub has taken the file.
bool load_offered = false;
bool load_taken = false;
int64_t load_deadline = 0;
constexpr int32_t default_limit = 200000; // ticks a step may wait for the game

// on-picture: standing rules, a click for a picture. A load of the picture arms its
// rule; the game's next wait for a click with the picture still the last one loaded
// fires it once.
struct Picture_rule {
  std::string picture;
  int buttons, x, y;
};
std::vector<Picture_rule> picture_rules;
void (*headless_player)() = nullptr;
int armed_rule = -1;
// The click a rule gives: pressed at the next tick, released click_hold ticks later.
struct Rule_click {
  bool running = false, pressed = false;
  int64_t release_at = 0;
  int buttons = 0, x = 0, y = 0;
};
Rule_click rule_click;
constexpr int32_t click_hold = 10; // ticks a person's click holds the button

// What a script may say: lines of at most 4096 bytes, counts of ticks up to a
// billion (the clock's sums stay in 64 bits), positions on the screen.
constexpr size_t max_line = 4096;
constexpr int max_ticks = 1000000000;

int64_t now_ticks() {
  return now_units / units_per_tick;
}

[[noreturn]] void fail(int line, const std::string& what) {
  std::fprintf(stderr, "script line %d: %s\n", line, what.c_str());
  end_program(3);
}

// A decimal number within lo..hi.
bool parse_int(const std::string& word, int lo, int hi, int* value) {
  if (word.empty())
    return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (*end != 0 || errno != 0 || v < lo || v > hi)
    return false;
  *value = static_cast<int>(v);
  return true;
}

uint16_t key_code(const std::string& name, bool* ok) {
  *ok = true;
  if (name == "F1")
    return key_f1;
  if (name == "F2")
    return key_f2;
  if (name == "ENTER")
    return key_enter;
  if (name == "BACKSPACE")
    return key_backspace;
  if (name == "ESC")
    return key_escape;
  if (name == "SPACE")
    return key_space;
  size_t pos = 0;
  const int b = cp437_from_unicode(decode_utf8(name.c_str(), &pos));
  if (pos != name.size() || b <= 0)
    *ok = false;
  return static_cast<uint16_t>(b == ' ' ? key_space : b & 0xFF);
}

void add(int line, Op op, int a = 0, int b = 0, const std::string& text = {}) {
  steps.push_back(Step{line, op, a, b, 0, text});
}

// One line of the script: its number, the whole text, the part before a
// comment, and the words after the command.
struct Line {
  int number;
  std::string text, code;
  std::vector<std::string> args;
};

[[noreturn]] void unreadable(const Line& l) {
  std::fprintf(stderr, "script line %d: cannot read '%s'\n", l.number, l.code.c_str());
  std::exit(3);
}

int number_at(const Line& l, size_t i, int lo, int hi) {
  int v = 0;
  if (i >= l.args.size() || !parse_int(l.args[i], lo, hi, &v))
    unreadable(l);
  return v;
}

// A count of ticks: 0 up to about 116 days of the game's clock.
int ticks_at(const Line& l, size_t i) {
  return number_at(l, i, 0, max_ticks);
}

// A position on the screen.
int x_at(const Line& l, size_t i) {
  return number_at(l, i, 0, screen_width - 1);
}

int y_at(const Line& l, size_t i) {
  return number_at(l, i, 0, screen_height - 1);
}

// The commands: each turns its line into the simple steps it is made of.
void add_wait(const Line& l) {
  add(l.number, Op::wait, ticks_at(l, 0));
}

void add_wait_picture(const Line& l) {
  add(l.number, Op::wait_picture, l.args.size() == 2 ? ticks_at(l, 1) : default_limit, 0,
      l.args[0]);
}

void add_expect_picture(const Line& l) {
  add(l.number, Op::expect_picture, 0, 0, l.args[0]);
}

void add_move(const Line& l) {
  add(l.number, Op::move, x_at(l, 0), y_at(l, 1));
}

void add_press(const Line& l) {
  const std::string& b = l.args[0];
  const int buttons = b == "left" ? 1 : b == "right" ? 2 : b == "both" ? 3 : 0;
  if (buttons == 0)
    unreadable(l);
  add(l.number, Op::press, buttons);
}

void add_release(const Line& l) {
  add(l.number, Op::release);
}

// The button of a click: left, or right when the word after the position says so.
int click_buttons(const Line& l, size_t at) {
  if (l.args.size() == at)
    return 1;
  if (l.args.size() != at + 1 || l.args[at] != "right")
    unreadable(l);
  return 2;
}

// A person's click: move, press, hold a tenth of a second, release, one more tick.
void add_click(const Line& l) {
  const int buttons = click_buttons(l, 2);
  add(l.number, Op::move, x_at(l, 0), y_at(l, 1));
  add(l.number, Op::press, buttons);
  add(l.number, Op::wait, click_hold);
  add(l.number, Op::release);
  add(l.number, Op::wait, 1);
}

void add_hold(const Line& l) {
  const int n = ticks_at(l, 2);
  add(l.number, Op::move, x_at(l, 0), y_at(l, 1));
  add(l.number, Op::press, 1);
  add(l.number, Op::wait, n);
  add(l.number, Op::release);
}

void add_key(const Line& l) {
  bool ok = false;
  const uint16_t k = key_code(l.args[0], &ok);
  if (!ok)
    unreadable(l);
  add(l.number, Op::key, k);
}

// The characters of the rest of the line, one key per tick.
void add_type(const Line& l) {
  const size_t at = l.code.find("type") + 5;
  const std::string text = at < l.text.size() ? l.text.substr(at) : "";
  for (size_t pos = 0; pos < text.size();) {
    const int b = cp437_from_unicode(decode_utf8(text.c_str(), &pos));
    add(l.number, Op::key, b == ' ' ? key_space : (b < 0 ? '?' : b));
    add(l.number, Op::wait, 1);
  }
}

void add_snapshot(const Line& l) {
  add(l.number, Op::snapshot, 0, 0, l.args[0]);
}

void add_dump(const Line& l) {
  add(l.number, Op::dump, 0, 0, l.args[0]);
}

void add_load(const Line& l) {
  add(l.number, Op::load, 0, 0, l.args[0]);
}

// on-picture NAME click X Y [right], or on-picture NAME off
void add_on_picture(const Line& l) {
  if (l.args.size() == 2 && l.args[1] == "off") {
    add(l.number, Op::on_picture, 0, 0, l.args[0]);
    return;
  }
  if (l.args.size() < 4 || l.args[1] != "click")
    unreadable(l);
  const Line click{l.number, l.text, l.code, {l.args.begin() + 2, l.args.end()}};
  add(l.number, Op::on_picture, click_buttons(click, 2), x_at(click, 0), l.args[0]);
  steps.back().c = y_at(click, 1);
}

void add_quit(const Line& l) {
  add(l.number, Op::quit);
}

struct Command {
  const char* name;
  size_t min_args, max_args;
  void (*add_steps)(const Line&);
};
constexpr size_t any_number = ~size_t{0};
const Command commands[] = {
    {"wait", 1, 1, add_wait},
    {"wait-picture", 1, 2, add_wait_picture},
    {"expect-picture", 1, 1, add_expect_picture},
    {"move", 2, 2, add_move},
    {"press", 1, 1, add_press},
    {"release", 0, 0, add_release},
    {"click", 2, 3, add_click},
    {"hold", 3, 3, add_hold},
    {"key", 1, 1, add_key},
    {"type", 0, any_number, add_type},
    {"snapshot", 1, 1, add_snapshot},
    {"dump", 1, 1, add_dump},
    {"load", 1, 1, add_load},
    {"on-picture", 2, 5, add_on_picture},
    {"quit", 0, 0, add_quit},
};

// Reads one line of at most max_line bytes (without its line end) into text;
// 0 at the end of the file, -1 for a line that is longer or a read error.
int read_line(FILE* in, std::string* text) {
  text->clear();
  int c;
  while ((c = std::fgetc(in)) != EOF && c != '\n') {
    if (text->size() == max_line)
      return -1;
    text->push_back(char(c));
  }
  if (std::ferror(in))
    return -1;
  return c == EOF && text->empty() ? 0 : 1;
}

// Reads the script, each line through its command.
void parse_script(const char* path) {
  FILE* in = std::fopen(path, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "cannot read script %s\n", path);
    std::exit(3);
  }
  Line l;
  int read = 0;
  for (l.number = 1; (read = read_line(in, &l.text)) > 0; ++l.number) {
    if (!l.text.empty() && l.text.back() == '\r')
      l.text.pop_back();
    l.code = l.text.substr(0, l.text.find('#'));
    std::istringstream words(l.code);
    std::string name;
    if (!(words >> name))
      continue;
    l.args.clear();
    for (std::string w; words >> w;)
      l.args.push_back(w);
    const Command* command = nullptr;
    for (const Command& c : commands)
      if (name == c.name && l.args.size() >= c.min_args && l.args.size() <= c.max_args)
        command = &c;
    if (command == nullptr) {
      std::fclose(in);
      unreadable(l);
    }
    command->add_steps(l);
  }
  std::fclose(in);
  if (read < 0) {
    std::fprintf(stderr, "script line %d: longer than %zu bytes or unreadable\n", l.number,
                 max_line);
    std::exit(3);
  }
}

void set_picture_rule(const Step& s) {
  for (size_t i = 0; i < picture_rules.size(); ++i) {
    if (::strcasecmp(picture_rules[i].picture.c_str(), s.text.c_str()) == 0) {
      picture_rules.erase(picture_rules.begin() + long(i));
      armed_rule = -1;
      break;
    }
  }
  if (s.a != 0)
    picture_rules.push_back(Picture_rule{s.text, s.a, s.b, s.c});
}

// A rule's click goes down and up at its times, before the script's own steps.
void run_rule_click() {
  if (!rule_click.running)
    return;
  const int64_t now = now_ticks();
  if (!rule_click.pressed) {
    mouse_event(rule_click.buttons, rule_click.x, rule_click.y);
    rule_click.pressed = true;
    rule_click.release_at = now + click_hold;
  } else if (now >= rule_click.release_at) {
    mouse_event(0, rule_click.x, rule_click.y);
    rule_click.running = false;
  }
}

// Carries out every step that is due; returns while one is still running.
void run_script() {
  if (!script_loaded || in_script)
    return;
  in_script = true;
  run_rule_click();
  while (next_step < steps.size()) {
    const Step& s = steps[next_step];
    const int64_t now = now_ticks();
    if (now < busy_until)
      break;
    bool done = true;
    switch (s.op) {
    case Op::wait: busy_until = now + s.a; break;
    case Op::wait_picture:
      if (!picture_armed) {
        picture_armed = true;
        picture_seen = false;
        picture_deadline = now + s.a;
      }
      done = picture_seen;
      if (done) {
        picture_armed = false;
      } else if (now >= picture_deadline) {
        fail(s.line, "picture " + s.text + " not loaded within " + std::to_string(s.a) + " ticks");
      }
      break;
    case Op::expect_picture:
      if (::strcasecmp(last_picture.c_str(), s.text.c_str()) != 0)
        fail(s.line, "last picture is '" + last_picture + "', not " + s.text);
      break;
    case Op::move:
    case Op::press:
    case Op::release: {
      int buttons, x, y;
      mouse_state(&buttons, &x, &y);
      if (s.op == Op::move) {
        x = s.a;
        y = s.b;
      } else {
        buttons = s.op == Op::press ? buttons | s.a : 0;
      }
      mouse_event(buttons, x, y);
      break;
    }
    case Op::key: push_key(static_cast<uint16_t>(s.a)); break;
    case Op::snapshot:
      if (!write_snapshot(s.text.c_str()))
        fail(s.line, "cannot write snapshot " + s.text);
      break;
    case Op::dump:
      if (!dump_game_state(s.text.c_str()))
        fail(s.line, "cannot write dump " + s.text);
      break;
    case Op::load:
      if (!load_offered) {
        load_offered = true;
        load_taken = false;
        load_deadline = now + default_limit;
      }
      done = load_taken;
      if (done)
        load_offered = false;
      else if (now >= load_deadline)
        fail(s.line, "the hub did not take " + s.text + " within " + std::to_string(default_limit) +
                         " ticks");
      break;
    case Op::on_picture: set_picture_rule(s); break;
    case Op::quit: in_script = false; end_program(0);
    }
    if (!done)
      break;
    ++next_step;
  }
  in_script = false;
  // The script ran out once its last wait is over: as if the window closed.
  if (next_step >= steps.size() && now_ticks() >= busy_until)
    end_program(0);
}

} // namespace

int headless_open(const char* script) {
  now_units = 0;
  steps.clear();
  next_step = 0;
  busy_until = 0;
  picture_armed = false;
  last_picture.clear();
  picture_loads = 0;
  load_offered = load_taken = false;
  picture_rules.clear();
  armed_rule = -1;
  rule_click = Rule_click{};
  headless_player = nullptr;
  script_loaded = script != nullptr;
  if (script_loaded)
    parse_script(script);
  return 1;
}

void headless_close() {
  script_loaded = false;
}

namespace {

// What is due after the clock moved: the script's commands, or the player's moves.
void after_advance() {
  run_script();
  if (headless_player != nullptr)
    headless_player();
}

} // namespace

void headless_idle() {
  now_units += units_per_tick;
  after_advance();
}

void headless_retrace() {
  now_units = (now_units / units_per_beat + 1) * units_per_beat;
  after_advance();
}

void set_headless_player(void (*player)()) {
  headless_player = player;
}

void player_mouse(int buttons, int pixel_x, int pixel_y) {
  mouse_event(buttons, pixel_x, pixel_y);
}

const char* last_picture_name() {
  return last_picture.c_str();
}

long picture_load_count() {
  return picture_loads;
}

int32_t headless_clock() {
  // The game takes differences of clock readings in 32 bits: a script that
  // would run the clock past them (248 days) ends instead.
  if (now_ticks() > INT32_MAX)
    script_failed("the clock ran past 2^31 ticks");
  return static_cast<int32_t>(now_ticks());
}

void note_picture_loaded(const char* name) {
  last_picture = name;
  ++picture_loads;
  armed_rule = -1;
  for (size_t i = 0; i < picture_rules.size(); ++i)
    if (::strcasecmp(name, picture_rules[i].picture.c_str()) == 0)
      armed_rule = int(i);
  if (picture_armed && next_step < steps.size() &&
      ::strcasecmp(name, steps[next_step].text.c_str()) == 0)
    picture_seen = true;
}

const char* last_picture_loaded() {
  return last_picture.c_str();
}

long pictures_loaded() {
  return picture_loads;
}

int take_script_load(char* path, size_t capacity) {
  if (!script_loaded || !load_offered || load_taken || next_step >= steps.size())
    return 0;
  const std::string& file = steps[next_step].text;
  if (file.size() >= capacity)
    fail(steps[next_step].line, "path too long: " + file);
  std::memcpy(path, file.c_str(), file.size() + 1);
  load_taken = true;
  return 1;
}

void script_failed(const char* what) {
  fail(next_step < steps.size() ? steps[next_step].line : 0, what);
}

void waiting_for_click() {
  if (!script_loaded || armed_rule < 0 || rule_click.running)
    return;
  int buttons, x, y;
  mouse_state(&buttons, &x, &y);
  if (buttons != 0)
    return; // the click that opened the wait is still down
  const Picture_rule& rule = picture_rules[size_t(armed_rule)];
  armed_rule = -1;
  mouse_event(0, rule.x, rule.y);
  rule_click = Rule_click{true, false, 0, rule.buttons, rule.x, rule.y};
}
