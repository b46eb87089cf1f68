// The parts of the machine both backends share: options, mouse driver,
// keyboard queue, console, memory and the program's end.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

uint8_t video_memory[screen_width * screen_height];
uint8_t colour_table[palette_bytes];

namespace {

Host_options host;
std::string data_dir = "DATA";

// mouse driver
Mouse_callback mouse_callback = nullptr;
int driver_x = 0, driver_y = 0, driver_buttons = 0;
int range_x_min = 0, range_x_max = 5119, range_y_min = 0, range_y_max = 479;

// keyboard: a small ring like the BIOS buffer
uint16_t keys[16];
int key_head = 0, key_count = 0;

// console
FILE* console_input = nullptr;
bool console_ended = false;
int preset_answers[2], preset_count = 0, preset_next = 0;

// memory: bit 0 stands for the next request, bit 1 for the one after it, ...
uint64_t reservations_to_fail = 0;

void (*quit_handler)() = nullptr;
int (*dump_handler)(const char*) = nullptr;

int clamp(int v, int lo, int hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

std::string directory_of_executable() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0)
    return ".";
  buf[n] = 0;
  std::string path = buf;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool is_directory(const std::string& path) {
  return ::access((path + "/.").c_str(), F_OK) == 0;
}

// An option with its value; false for an unknown option or a value out of range.
bool take_value(const std::string& option, const char* value, Host_options* options) {
  if (option == "--script") {
    options->script = value;
  } else if (option == "--data") {
    options->data_dir = value;
  } else if (option == "--sound") {
    const std::string v = value;
    options->sound_answer = v == "none" ? 0 : v == "sb" ? 1 : v == "midi" ? 2 : -1;
    return options->sound_answer >= 0;
  } else if (option == "--scale") {
    options->scale = std::atoi(value);
    return options->scale >= 1 && options->scale <= 16;
  } else {
    return false;
  }
  return true;
}

} // namespace

int parse_host_options(int argc, char** argv, Host_options* options) {
  bool ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--headless")
      options->headless = true;
    else if (a == "--fullscreen")
      options->fullscreen = true;
    else
      ok = has_value && take_value(a, argv[++i], options);
  }
  if (options->headless && options->script == nullptr)
    ok = false;
  if (!ok)
    std::fprintf(
        stderr, "usage: filmfabrik [--headless --script FILE] [--data DIR] [--sound none|sb|midi]\n"
                "                  [--scale N] [--fullscreen]\n");
  return ok ? 0 : 2;
}

int platform_open(const Host_options& options) {
  host = options;
  if (options.data_dir != nullptr) {
    data_dir = options.data_dir;
  } else if (is_directory("DATA")) {
    data_dir = "DATA";
  } else {
    data_dir = directory_of_executable() + "/DATA";
  }
  while (data_dir.size() > 1 && data_dir.back() == '/')
    data_dir.pop_back();
  preset_count = preset_next = 0;
  if (options.sound_answer >= 0) {
    preset_answers[preset_count++] = options.sound_answer == 0 ? 0 : 1;
    if (options.sound_answer > 0)
      preset_answers[preset_count++] = options.sound_answer - 1;
  }
  console_input = stdin;
  console_ended = false;
  key_head = key_count = 0;
  mouse_callback = nullptr;
  driver_x = driver_y = driver_buttons = 0;
  std::memset(video_memory, 0, sizeof video_memory); // a fresh machine's monitor is black
  std::memset(colour_table, 0, sizeof colour_table);
  close_pending_files();
  return options.headless ? headless_open(options.script) : window_open(options);
}

void platform_close() {
  if (host.headless)
    headless_close();
  else
    window_close();
}

bool platform_headless() {
  return host.headless;
}

const char* platform_data_dir() {
  return data_dir.c_str();
}

void idle() {
  if (host.headless)
    headless_idle();
  else
    window_idle();
}

void wait_vertical_retrace() {
  if (host.headless)
    headless_retrace();
  else
    window_retrace();
}

int32_t clock_ticks() {
  return host.headless ? headless_clock() : window_clock();
}

void monitor_graphics_mode() {
  if (!host.headless)
    window_show(true);
}

void monitor_text_mode() {
  if (!host.headless)
    window_show(false);
}

// --- mouse driver ---

int mouse_reset() {
  mouse_callback = nullptr;
  return 1;
}

void mouse_install_callback(Mouse_callback callback) {
  mouse_callback = callback;
}

void mouse_set_ranges(int x_min, int x_max, int y_min, int y_max) {
  range_x_min = x_min;
  range_x_max = x_max;
  range_y_min = y_min;
  range_y_max = y_max;
}

void mouse_set_position(int x, int y) {
  mouse_event(driver_buttons, x / 8, y);
}

void mouse_set_ratio(int, int) {
  // The host reports pixels; the ratio only matters to a real mouse.
}

void mouse_event(int buttons, int pixel_x, int pixel_y) {
  driver_buttons = buttons & 3;
  driver_x = clamp(pixel_x * 8, range_x_min, range_x_max);
  driver_y = clamp(pixel_y, range_y_min, range_y_max);
  if (mouse_callback != nullptr)
    mouse_callback(driver_buttons, driver_x, driver_y);
}

void mouse_state(int* buttons, int* pixel_x, int* pixel_y) {
  *buttons = driver_buttons;
  *pixel_x = driver_x / 8;
  *pixel_y = driver_y;
}

// --- keyboard ---

int key_waiting() {
  return key_count > 0 ? 1 : 0;
}

uint16_t take_key() {
  if (key_count == 0)
    return 0;
  const uint16_t k = keys[key_head];
  key_head = (key_head + 1) % 16;
  --key_count;
  return k;
}

void push_key(uint16_t code) {
  if (key_count == 16)
    return; // a full buffer drops the key, as the BIOS did
  keys[(key_head + key_count) % 16] = code;
  ++key_count;
}

// --- console ---

void console_write(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

void console_set_input(FILE* input) {
  console_input = input;
  console_ended = false;
}

int console_read_number(int32_t* value) {
  if (preset_next < preset_count) {
    *value = preset_answers[preset_next++];
    console_write(*value == 0 ? "0\n" : "1\n"); // as if typed
    return 1;
  }
  if (console_ended || console_input == nullptr)
    return -1;
  char line[256];
  if (std::fgets(line, sizeof line, console_input) == nullptr) {
    console_ended = true;
    return -1;
  }
  const bool whole_line = std::strchr(line, '\n') != nullptr;
  if (!whole_line) { // discard the rest of an overlong line
    int c;
    while ((c = std::fgetc(console_input)) != EOF && c != '\n') {
    }
  }
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(line, &end, 10);
  if (end == line || errno != 0 || n < INT32_MIN || n > INT32_MAX)
    return 0;
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')
    ++end;
  if (*end != 0)
    return 0;
  *value = static_cast<int32_t>(n);
  return 1;
}

// --- memory ---

void* reserve_memory(size_t bytes) {
  const bool refused = (reservations_to_fail & 1) != 0;
  reservations_to_fail >>= 1;
  return refused ? nullptr : std::calloc(1, bytes);
}

void release_block(void* block) {
  std::free(block);
}

void fail_reservation(int n) {
  reservations_to_fail = n >= 1 && n <= 64 ? uint64_t{1} << (n - 1) : 0;
}

void fail_reservations(uint64_t requests) {
  reservations_to_fail = requests;
}

// --- hooks and the end ---

void set_quit_handler(void (*handler)()) {
  quit_handler = handler;
}

void set_dump_handler(int (*handler)(const char*)) {
  dump_handler = handler;
}

int dump_game_state(const char* path) {
  return dump_handler != nullptr ? dump_handler(path) : 0;
}

void end_program(int status) {
  if (quit_handler != nullptr) {
    void (*handler)() = quit_handler;
    quit_handler = nullptr;
    handler();
  }
  platform_close();
  std::fflush(stdout);
  std::exit(status);
}
