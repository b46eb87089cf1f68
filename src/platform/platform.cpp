// The parts of the machine both backends share: options, mouse driver,
// keyboard queue, console, memory and the program's end.
#include <dirent.h>
#include <strings.h>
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
Settings player_settings;

namespace {

Host_options host;
std::string data_dir = "DATA";

// mouse driver
Mouse_callback mouse_callback = nullptr;
int driver_x = 0, driver_y = 0, driver_buttons = 0;
int range_x_min = 0, range_x_max = 5119, range_y_min = 0, range_y_max = 479;
// Host mouse events not yet handed to the driver; moves between two button
// changes are merged into one entry.
struct Mouse_report {
  int buttons, x, y;
};
constexpr int mouse_queue_size = 32;
Mouse_report mouse_queue[mouse_queue_size];
int mouse_queue_head = 0, mouse_queue_count = 0;
Mouse_report host_mouse{0, 0, 0};
bool change_unseen = false; // the buttons changed since the game last waited

// keyboard: a small ring like the BIOS buffer
uint16_t keys[16];
int key_head = 0, key_count = 0;

// console
constexpr size_t max_console_line = 4096; // bytes of a reply; a longer line ends the input
FILE* console_input = nullptr;
bool console_ended = false;
int preset_answers[2], preset_count = 0, preset_next = 0;
// The console answers about the sound card are remembered (window only):
// 0 the first question is next, 1 the second, 2 nothing more to remember.
int remembered_question = 2;
bool settings_dirty = false;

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
    return options->scale >= 1 && options->scale <= max_scale;
  } else {
    return false;
  }
  return true;
}

// The data directory: --data, else DATA in the working directory, beside the
// program, or where an installation put it (PREFIX/share/filmfabrik/DATA).
std::string find_data_dir(const Host_options& options) {
  std::string dir;
  if (options.data_dir != nullptr) {
    dir = options.data_dir;
  } else {
    const std::string program = directory_of_executable();
    const std::string places[3] = {"DATA", program + "/DATA",
                                   program + "/../share/filmfabrik/DATA"};
    dir = places[1];
    for (const std::string& place : places) {
      if (is_directory(place)) {
        dir = place;
        break;
      }
    }
  }
  while (dir.size() > 1 && dir.back() == '/')
    dir.pop_back();
  return dir;
}

// Whether dir holds the first picture the game shows, in any case.
bool holds_game_data(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr)
    return false;
  bool found = false;
  while (const dirent* e = ::readdir(d))
    found = found || ::strcasecmp(e->d_name, "LOGO.PCX") == 0;
  ::closedir(d);
  return found;
}

void hand_to_driver(const Mouse_report& report) {
  change_unseen = change_unseen || report.buttons != driver_buttons;
  driver_buttons = report.buttons;
  driver_x = clamp(report.x * 8, range_x_min, range_x_max);
  driver_y = clamp(report.y, range_y_min, range_y_max);
  if (mouse_callback != nullptr)
    mouse_callback(driver_buttons, driver_x, driver_y);
}

const char* const sound_answer_names[3] = {"keine Musik", "SoundBlaster", "MIDI"};

void preset_sound_answer(int answer) {
  preset_count = preset_next = 0;
  preset_answers[preset_count++] = answer == 0 ? 0 : 1;
  if (answer > 0)
    preset_answers[preset_count++] = answer - 1;
}

// Window start: --sound answers in advance; in a terminal the questions are
// asked and the answers remembered; without one (a launcher) nobody could
// answer, so the remembered answer is taken, SoundBlaster on the first start.
void choose_sound_answer(const Host_options& options) {
  remembered_question = 2;
  if (options.sound_answer >= 0) {
    preset_sound_answer(options.sound_answer);
  } else if (::isatty(STDIN_FILENO)) {
    remembered_question = 0;
  } else {
    const bool remembered = player_settings.sound >= 0;
    const int answer = remembered ? player_settings.sound : 1;
    preset_sound_answer(answer);
    player_settings.sound = answer;
    settings_changed();
    std::fprintf(stderr,
                 "Filmfabrik: ohne Terminal gestartet, Musik: %s (%s; --sound none|sb|midi wählt "
                 "anders).\n",
                 sound_answer_names[answer], remembered ? "gespeicherte Wahl" : "erster Start");
  }
}

// Remembers a console reply to the sound questions as the game takes it.
void remember_reply(int32_t reply) {
  if (remembered_question > 1 || (reply != 0 && reply != 1))
    return;
  if (remembered_question == 0 && reply == 1) {
    remembered_question = 1;
    return;
  }
  player_settings.sound = remembered_question == 0 ? 0 : 1 + reply;
  remembered_question = 2;
  settings_changed();
}

} // namespace

void settings_changed() {
  settings_dirty = true;
}

void print_host_usage(FILE* out) {
  std::fputs("usage: filmfabrik [OPTION]...\n"
             "Filmfabrik, the film-studio business game. The options set up the machine the game\n"
             "runs on; the game itself asks on the console about the sound card when started\n"
             "in a terminal, and takes the remembered answer when started from a launcher.\n"
             "\n"
             "  --sound none|sb|midi   answer the sound questions in advance: no music,\n"
             "                         SoundBlaster (an OPL3 SoundFont) or MIDI (General MIDI)\n"
             "  --data DIR             the data directory (default: DATA in the working\n"
             "                         directory, beside the program, or the installed one)\n"
             "  --scale N              window scale factor 1..16 (default: the largest that fits)\n"
             "  --fullscreen           start in fullscreen (Alt+Enter switches at any time)\n"
             "  --smooth               fill the window or screen keeping the aspect, filtered,\n"
             "                         instead of whole factors with black borders\n"
             "  --headless --script FILE\n"
             "                         no window, no audio: a virtual clock and input from a\n"
             "                         script (see the README)\n"
             "  --help                 print this and end\n"
             "\n"
             "Keys: F1 title and hub music on/off, F2 all music on/off, Alt+Enter fullscreen,\n"
             "F12 or Print a screenshot, keypad + and - the music volume.\n"
             "Settings: $XDG_CONFIG_HOME/filmfabrik/settings.ini (~/.config/filmfabrik/).\n"
             "Screenshots: $XDG_PICTURES_DIR/Filmfabrik, else ~/.local/share/filmfabrik.\n",
             out);
}

int data_directory_ready(const Host_options& options) {
  const std::string dir = find_data_dir(options);
  if (holds_game_data(dir))
    return 1;
  std::fprintf(stderr,
               "Filmfabrik: keine Spieldaten in %s (das Verzeichnis fehlt oder ist leer).\n"
               "Die Daten baut im Quellverzeichnis: tools/run.sh play\n"
               "oder von Hand: mkdata %s\n",
               dir.c_str(), dir.c_str());
  return 0;
}

int parse_host_options(int argc, char** argv, Host_options* options) {
  bool ok = true;
  for (int i = 1; i < argc && ok; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--help" || a == "-h")
      options->help = true;
    else if (a == "--headless")
      options->headless = true;
    else if (a == "--fullscreen")
      options->fullscreen = true;
    else if (a == "--smooth")
      options->smooth = true;
    else
      ok = has_value && take_value(a, argv[++i], options);
  }
  if (options->headless && options->script == nullptr && !options->help)
    ok = false;
  if (!ok)
    print_host_usage(stderr);
  return ok ? 0 : 2;
}

int platform_open(const Host_options& options) {
  host = options;
  data_dir = find_data_dir(options);
  preset_count = preset_next = 0;
  remembered_question = 2;
  if (options.sound_answer >= 0)
    preset_sound_answer(options.sound_answer);
  console_input = stdin;
  console_ended = false;
  key_head = key_count = 0;
  mouse_callback = nullptr;
  driver_x = driver_y = driver_buttons = 0;
  host_mouse = Mouse_report{0, 0, 0};
  mouse_queue_head = mouse_queue_count = 0;
  change_unseen = false;
  std::memset(video_memory, 0, sizeof video_memory); // a fresh machine's monitor is black
  std::memset(colour_table, 0, sizeof colour_table);
  close_pending_files();
  if (options.headless)
    return headless_open(options.script);
  player_settings = Settings{};
  settings_dirty = false;
  read_settings(settings_file_path().c_str(), &player_settings);
  choose_sound_answer(options);
  return window_open(options);
}

void platform_close() {
  if (host.headless) {
    headless_close();
    return;
  }
  window_close();
  if (settings_dirty && !write_settings(settings_file_path().c_str(), player_settings))
    std::fprintf(stderr, "Filmfabrik: Einstellungen nicht gespeichert (%s).\n",
                 settings_file_path().c_str());
  settings_dirty = false;
}

bool platform_headless() {
  return host.headless;
}

const char* platform_data_dir() {
  return data_dir.c_str();
}

// Every waiting loop idles after it has looked at the mouse; a retrace wait
// may come between an event and the look (the cursor is drawn first).
void idle() {
  deliver_mouse_events();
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
  driver_x = clamp(x, range_x_min, range_x_max);
  driver_y = clamp(y, range_y_min, range_y_max);
  host_mouse.x = driver_x / 8;
  host_mouse.y = driver_y;
  if (mouse_callback != nullptr)
    mouse_callback(driver_buttons, driver_x, driver_y);
}

void mouse_set_ratio(int, int) {
  // The host reports pixels; the ratio only matters to a real mouse.
}

void mouse_event(int buttons, int pixel_x, int pixel_y) {
  host_mouse = Mouse_report{buttons & 3, pixel_x, pixel_y};
  if (mouse_queue_count == 0 && !change_unseen) {
    hand_to_driver(host_mouse);
    return;
  }
  Mouse_report* last =
      mouse_queue_count > 0
          ? &mouse_queue[(mouse_queue_head + mouse_queue_count - 1) % mouse_queue_size]
          : nullptr;
  // A move merges with the report before it; a full queue merges everything
  // into its last report rather than reorder anything.
  if (last != nullptr &&
      (last->buttons == host_mouse.buttons || mouse_queue_count == mouse_queue_size))
    *last = host_mouse;
  else
    mouse_queue[(mouse_queue_head + mouse_queue_count++) % mouse_queue_size] = host_mouse;
}

void deliver_mouse_events() {
  change_unseen = false;
  while (mouse_queue_count > 0 && !change_unseen) {
    const Mouse_report report = mouse_queue[mouse_queue_head];
    mouse_queue_head = (mouse_queue_head + 1) % mouse_queue_size;
    --mouse_queue_count;
    hand_to_driver(report);
  }
}

void mouse_state(int* buttons, int* pixel_x, int* pixel_y) {
  *buttons = host_mouse.buttons;
  *pixel_x = host_mouse.x;
  *pixel_y = host_mouse.y;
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
  char line[max_console_line + 1];
  size_t length = 0;
  int c;
  while ((c = std::fgetc(console_input)) != EOF && c != '\n') {
    if (length == max_console_line) { // an endless line (/dev/zero): nobody is answering
      console_ended = true;
      return -1;
    }
    line[length++] = char(c);
  }
  if (c == EOF && length == 0) {
    console_ended = true;
    return -1;
  }
  line[length] = 0;
  if (std::strlen(line) != length)
    return 0; // a 0 byte inside: not a number typed
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(line, &end, 10);
  if (end == line || errno != 0 || n < INT32_MIN || n > INT32_MAX)
    return 0;
  while (*end == ' ' || *end == '\t' || *end == '\r')
    ++end;
  if (*end != 0)
    return 0;
  *value = static_cast<int32_t>(n);
  remember_reply(*value);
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
