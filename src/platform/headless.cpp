// The headless backend: a virtual clock and input from a script, so every run
// of the same script on the same data is identical.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
  quit
};

struct Step {
  int line;
  Op op;
  int a = 0, b = 0;
  std::string text;
};

std::vector<Step> steps;
bool script_loaded = false;
size_t next_step = 0;
int32_t busy_until = 0;
bool in_script = false;

// wait-picture
bool picture_armed = false;
bool picture_seen = false;
int32_t picture_deadline = 0;

std::string last_picture;
long picture_loads = 0;

int32_t now_ticks() {
  return static_cast<int32_t>(now_units / units_per_tick);
}

[[noreturn]] void fail(int line, const std::string& what) {
  std::fprintf(stderr, "script line %d: %s\n", line, what.c_str());
  end_program(3);
}

bool parse_int(const std::string& word, int* value) {
  if (word.empty())
    return false;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (*end != 0 || v < -1000000000L || v > 1000000000L)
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
  steps.push_back(Step{line, op, a, b, text});
}

// Reads the script, turning click, hold and type into the simple steps they are made of.
void parse_script(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read script %s\n", path);
    std::exit(3);
  }
  std::string line_text;
  for (int line = 1; std::getline(in, line_text); ++line) {
    if (!line_text.empty() && line_text.back() == '\r')
      line_text.pop_back();
    const size_t hash = line_text.find('#');
    const std::string code = line_text.substr(0, hash);
    std::istringstream words(code);
    std::string command;
    if (!(words >> command))
      continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;)
      args.push_back(w);
    int x = 0, y = 0, n = 0;
    const auto bad = [&] {
      std::fprintf(stderr, "script line %d: cannot read '%s'\n", line, code.c_str());
      std::exit(3);
    };
    const auto number = [&](size_t i) {
      int v = 0;
      if (i >= args.size() || !parse_int(args[i], &v))
        bad();
      return v;
    };
    if (command == "wait" && args.size() == 1) {
      n = number(0);
      if (n < 0)
        bad();
      add(line, Op::wait, n);
    } else if (command == "wait-picture" && (args.size() == 1 || args.size() == 2)) {
      n = args.size() == 2 ? number(1) : 200000;
      add(line, Op::wait_picture, n, 0, args[0]);
    } else if (command == "expect-picture" && args.size() == 1) {
      add(line, Op::expect_picture, 0, 0, args[0]);
    } else if (command == "move" && args.size() == 2) {
      add(line, Op::move, number(0), number(1));
    } else if (command == "press" && args.size() == 1) {
      const int b = args[0] == "left" ? 1 : args[0] == "right" ? 2 : args[0] == "both" ? 3 : 0;
      if (b == 0)
        bad();
      add(line, Op::press, b);
    } else if (command == "release" && args.empty()) {
      add(line, Op::release);
    } else if (command == "click" &&
               (args.size() == 2 || (args.size() == 3 && args[2] == "right"))) {
      x = number(0);
      y = number(1);
      add(line, Op::move, x, y);
      add(line, Op::press, args.size() == 3 ? 2 : 1);
      add(line, Op::wait, 2);
      add(line, Op::release);
      add(line, Op::wait, 1);
    } else if (command == "hold" && args.size() == 3) {
      n = number(2);
      if (n < 0)
        bad();
      add(line, Op::move, number(0), number(1));
      add(line, Op::press, 1);
      add(line, Op::wait, n);
      add(line, Op::release);
    } else if (command == "key" && args.size() == 1) {
      bool ok = false;
      const uint16_t k = key_code(args[0], &ok);
      if (!ok)
        bad();
      add(line, Op::key, k);
    } else if (command == "type") {
      const size_t at = code.find("type") + 5;
      const std::string text = at < line_text.size() ? line_text.substr(at) : "";
      for (size_t pos = 0; pos < text.size();) {
        const int b = cp437_from_unicode(decode_utf8(text.c_str(), &pos));
        add(line, Op::key, b == ' ' ? key_space : (b < 0 ? '?' : b));
        add(line, Op::wait, 1);
      }
    } else if ((command == "snapshot" || command == "dump") && args.size() == 1) {
      add(line, command == "dump" ? Op::dump : Op::snapshot, 0, 0, args[0]);
    } else if (command == "quit" && args.empty()) {
      add(line, Op::quit);
    } else {
      bad();
    }
  }
}

// Carries out every step that is due; returns while one is still running.
void run_script() {
  if (!script_loaded || in_script)
    return;
  in_script = true;
  while (next_step < steps.size()) {
    const Step& s = steps[next_step];
    const int32_t now = now_ticks();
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
  script_loaded = script != nullptr;
  if (script_loaded)
    parse_script(script);
  return 1;
}

void headless_close() {
  script_loaded = false;
}

void headless_idle() {
  now_units += units_per_tick;
  run_script();
}

void headless_retrace() {
  now_units = (now_units / units_per_beat + 1) * units_per_beat;
  run_script();
}

int32_t headless_clock() {
  return now_ticks();
}

void note_picture_loaded(const char* name) {
  last_picture = name;
  ++picture_loads;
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
