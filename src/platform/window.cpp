// The window backend: SDL2 shows video memory through the colour table,
// scaled by a whole factor, and feeds mouse, keys and the window's close.
// Waiting costs nothing: idle sleeps until the host has an event or the
// clock's next hundredth is due. While the player is away (the window lost
// the focus or is minimised) the clock and the music stand still.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/cp437.h"

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point start_time;
Host_options options;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
bool sdl_started = false;
int x_connection = -1; // the X server's socket, to wait on

// What the window shows now, to redraw only when the monitor changed.
uint8_t shown_pixels[screen_width * screen_height];
uint8_t shown_colours[palette_bytes];
bool shown_valid = false;
int64_t last_present_beat = -1;

// The player is away while the window has lost the focus or is minimised;
// the clock does not count that time.
bool focused = true; // until the window manager says otherwise
bool minimised = false;
bool away = false;
int64_t away_since = 0;
int64_t away_total = 0;

// A key the platform took for itself (Alt+Enter, keypad + and -) must not
// come back as the text it also produces.
bool swallow_text = false;

int64_t micros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_time).count();
}

// The game's time: host time less the time the player was away.
int64_t game_micros() {
  return micros() - away_total - (away ? micros() - away_since : 0);
}

int64_t current_beat() {
  return micros() * 70 / 1000000;
}

// The largest whole factor whose window fits the screen (title bar included).
int largest_fitting_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    return 1;
  const int f = std::min(usable.w / screen_width, (usable.h - 32) / screen_height);
  return f < 1 ? 1 : f;
}

int scale_factor() {
  const int wanted = options.scale > 0 ? options.scale : player_settings.scale;
  const int fits = largest_fitting_scale();
  if (wanted <= 0)
    return fits;
  if (wanted > fits) {
    std::fprintf(stderr,
                 "Filmfabrik: Fenster mit Faktor %d passt nicht auf den Bildschirm, Faktor %d.\n",
                 wanted, fits);
    return fits;
  }
  return wanted;
}

void present() {
  if (renderer == nullptr)
    return;
  if (shown_valid && std::memcmp(shown_pixels, video_memory, sizeof shown_pixels) == 0 &&
      std::memcmp(shown_colours, colour_table, sizeof shown_colours) == 0)
    return;
  std::memcpy(shown_pixels, video_memory, sizeof shown_pixels);
  std::memcpy(shown_colours, colour_table, sizeof shown_colours);
  shown_valid = true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
    return;
  frame_to_argb(static_cast<uint8_t*>(pixels), pitch);
  SDL_UnlockTexture(texture);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

// Compares the monitor with the window at most once per `beats` beats.
void present_if_due(int beats) {
  const int64_t beat = current_beat();
  if (beat - last_present_beat < beats)
    return;
  last_present_beat = beat;
  present();
}

void set_away(bool now_away) {
  now_away = now_away && player_settings.pause_when_away;
  if (now_away == away)
    return;
  if (now_away) {
    away_since = micros();
  } else {
    away_total += micros() - away_since;
  }
  away = now_away;
  kit_hold(away);
}

void toggle_fullscreen() {
  const bool full = !window_is_fullscreen();
  if (SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    return;
  player_settings.fullscreen = full;
  settings_changed();
  shown_valid = false;
}

// Remembers the whole factor of a window the player resized.
void note_window_size(int width, int height) {
  if (window_is_fullscreen() || (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED))
    return;
  const int f = std::clamp(std::min(width / screen_width, height / screen_height), 1, max_scale);
  if (f != player_settings.scale) {
    player_settings.scale = f;
    settings_changed();
  }
}

void take_screenshot() {
  const std::string dir = screenshot_directory();
  if (dir.empty()) {
    std::fprintf(stderr, "Filmfabrik: kein Ordner für Bildschirmfotos.\n");
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string path = dir + "/filmfabrik-" + stamp + ".png";
  for (int n = 2; ::access(path.c_str(), F_OK) == 0 && n < 100; ++n)
    path = dir + "/filmfabrik-" + stamp + "-" + std::to_string(n) + ".png";
  if (write_snapshot(path.c_str()))
    std::printf("Bildschirmfoto: %s\n", path.c_str());
  else
    std::fprintf(stderr, "Filmfabrik: Bildschirmfoto %s nicht geschrieben.\n", path.c_str());
  std::fflush(stdout);
}

void change_volume(int step) {
  const int volume = std::clamp(player_settings.volume + step, 0, 100);
  if (volume == player_settings.volume)
    return;
  player_settings.volume = volume;
  settings_changed();
  kit_set_volume(volume);
  std::printf("Lautstärke: %d %%\n", volume);
  std::fflush(stdout);
}

// Keys the platform answers itself; true when the key was one of them.
bool host_key(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt) {
    if (!key.repeat)
      toggle_fullscreen();
  } else if (sym == SDLK_PRINTSCREEN || sym == SDLK_F12) {
    if (!key.repeat)
      take_screenshot();
  } else if (sym == SDLK_KP_PLUS || sym == SDLK_KP_MINUS) {
    change_volume(sym == SDLK_KP_PLUS ? 10 : -10);
  } else {
    return false;
  }
  return true;
}

int sdl_buttons(uint32_t state) {
  return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0);
}

// The buttons held after a button event: the event's own change applied to
// what the driver last heard, so a press and its release stay two changes.
int buttons_after(const SDL_MouseButtonEvent& b) {
  int held = 0, x = 0, y = 0;
  mouse_state(&held, &x, &y);
  const int bit = b.button == SDL_BUTTON_LEFT ? 1 : b.button == SDL_BUTTON_RIGHT ? 2 : 0;
  return b.state == SDL_PRESSED ? held | bit : held & ~bit;
}

void handle_event(const SDL_Event& e) {
  switch (e.type) {
  case SDL_QUIT: end_program(0);
  case SDL_MOUSEMOTION:
    mouse_event(sdl_buttons(e.motion.state), std::clamp(e.motion.x, 0, screen_width - 1),
                std::clamp(e.motion.y, 0, screen_height - 1));
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    mouse_event(buttons_after(e.button), std::clamp(e.button.x, 0, screen_width - 1),
                std::clamp(e.button.y, 0, screen_height - 1));
    break;
  case SDL_KEYDOWN:
    swallow_text = host_key(e.key);
    if (swallow_text)
      break;
    switch (e.key.keysym.sym) {
    case SDLK_F1: push_key(key_f1); break;
    case SDLK_F2: push_key(key_f2); break;
    case SDLK_BACKSPACE: push_key(key_backspace); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: push_key(key_enter); break;
    case SDLK_ESCAPE: push_key(key_escape); break;
    default: break;
    }
    break;
  case SDL_TEXTINPUT:
    if (swallow_text) {
      swallow_text = false;
      break;
    }
    for (size_t pos = 0; e.text.text[pos] != 0;) {
      const int b = cp437_from_unicode(decode_utf8(e.text.text, &pos));
      if (b == ' ')
        push_key(key_space);
      else if (b > ' ')
        push_key(static_cast<uint16_t>(b));
    }
    break;
  case SDL_WINDOWEVENT:
    switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: shown_valid = false; break;
    case SDL_WINDOWEVENT_RESIZED: note_window_size(e.window.data1, e.window.data2); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
    default: break;
    }
    set_away(!focused || minimised);
    break;
  default: break;
  }
}

void pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    handle_event(e);
}

// Sleeps until the host has an event or timeout milliseconds have passed.
// On X the wait is a poll on the server's socket: SDL_WaitEventTimeout would
// wake itself with a message sent over a second connection, which can reach
// the server after the window is gone at the end and kill the program with
// BadWindow.
void wait_for_host(int timeout) {
  SDL_Event e;
  if (SDL_PollEvent(&e)) {
    handle_event(e);
  } else if (x_connection >= 0) {
    pollfd socket{x_connection, POLLIN, 0};
    ::poll(&socket, 1, timeout);
  } else if (window != nullptr) {
    if (SDL_WaitEventTimeout(&e, timeout))
      handle_event(e);
  } else {
    SDL_Delay(Uint32(timeout));
  }
  pump_events();
}

void create_window() {
  const int f = scale_factor();
  const bool full = options.fullscreen || player_settings.fullscreen;
  const bool smooth = options.smooth || player_settings.smooth;
  // Hidden until the cursor is set up: the input extension then never sees
  // a window that changes under it while it is being mapped.
  const uint32_t flags =
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = SDL_CreateWindow("Filmfabrik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            screen_width * f, screen_height * f, flags);
  if (window != nullptr)
    renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr && window != nullptr)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    std::fprintf(stderr, "Kein Fenster: %s\n", SDL_GetError());
    end_program(1);
  }
  SDL_SetWindowMinimumSize(window, screen_width, screen_height);
  SDL_RenderSetLogicalSize(renderer, screen_width, screen_height);
  SDL_RenderSetIntegerScale(renderer, smooth ? SDL_FALSE : SDL_TRUE);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              screen_width, screen_height);
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowWindow(window);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  x_connection = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11
                     ? ConnectionNumber(info.info.x11.display)
                     : -1;
  SDL_StartTextInput();
  shown_valid = false;
  present();
}

void destroy_window() {
  x_connection = -1;
  SDL_StopTextInput();
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
}

} // namespace

void frame_to_argb(uint8_t* out, int pitch) {
  uint32_t argb[256];
  for (int i = 0; i < 256; ++i) {
    const uint8_t* c = colour_table + 3 * i;
    const auto eight = [](uint8_t v) { return uint32_t((v & 63) << 2 | (v & 63) >> 4); };
    argb[i] = 0xFF000000u | eight(c[0]) << 16 | eight(c[1]) << 8 | eight(c[2]);
  }
  for (int y = 0; y < screen_height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(out + y * pitch);
    const uint8_t* src = video_memory + y * screen_width;
    for (int x = 0; x < screen_width; ++x)
      row[x] = argb[src[x]];
  }
}

int window_open(const Host_options& host) {
  options = host;
  start_time = Clock::now();
  focused = true;
  minimised = away = false;
  away_total = away_since = 0;
  last_present_beat = -1;
  kit_set_volume(player_settings.volume);
  // Scaling 640 x 480 pixels needs no GPU: the software renderer keeps the
  // OpenGL stack (tens of megabytes) out of the process. SDL_RENDER_DRIVER
  // in the environment still chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Kein Fenster: %s\n", SDL_GetError());
    return 0;
  }
  sdl_started = true;
  // Started from a launcher nobody reads the console: the window shows at once.
  if (!::isatty(STDIN_FILENO))
    create_window();
  return 1;
}

void window_show(bool graphics) {
  if (graphics && window == nullptr)
    create_window();
  else if (!graphics && window != nullptr)
    destroy_window();
}

bool window_is_fullscreen() {
  return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void window_close() {
  window_show(false);
  if (sdl_started)
    SDL_Quit();
  sdl_started = false;
}

void window_idle() {
  // A waiting loop changes the picture rarely (a clock, a typed letter): every
  // other beat is soon enough, and comparing 300 KB is most of what idling costs.
  present_if_due(2);
  // Sleep until the host has something or the clock's next hundredth is due;
  // while the player is away the clock stands, so only events matter.
  const int64_t until_tick = 10000 - game_micros() % 10000;
  wait_for_host(away ? 100 : int((until_tick + 999) / 1000));
}

void window_retrace() {
  const int64_t next = current_beat() + 1;
  const int64_t wake = (next * 1000000 + 69) / 70;
  const int64_t wait = wake - micros();
  if (wait > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
  pump_events();
  present_if_due(1);
}

int32_t window_clock() {
  return static_cast<int32_t>(game_micros() / 10000);
}
