// The window backend: SDL2 shows video memory through the colour table,
// scaled by a whole factor, and feeds mouse, keys and the window's close.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// What the window shows now, to redraw only when the monitor changed.
uint8_t shown_pixels[screen_width * screen_height];
uint8_t shown_colours[palette_bytes];
bool shown_valid = false;
int64_t last_present_beat = -1;
int64_t last_pump = 0; // micros() of the last look at the host's events

int64_t micros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_time).count();
}

int64_t current_beat() {
  return micros() * 70 / 1000000;
}

int scale_factor() {
  if (options.scale > 0)
    return options.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    return 1;
  const int f = std::min(usable.w / screen_width, (usable.h - 32) / screen_height);
  return f < 1 ? 1 : f;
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
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

void present_if_due() {
  const int64_t beat = current_beat();
  if (beat == last_present_beat)
    return;
  last_present_beat = beat;
  present();
}

int sdl_buttons(uint32_t state) {
  return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0);
}

void pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
    case SDL_QUIT: end_program(0);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int x = 0, y = 0;
      const uint32_t state = SDL_GetMouseState(nullptr, nullptr);
      if (e.type == SDL_MOUSEMOTION) {
        x = e.motion.x;
        y = e.motion.y;
      } else {
        x = e.button.x;
        y = e.button.y;
      }
      mouse_event(sdl_buttons(state), std::clamp(x, 0, screen_width - 1),
                  std::clamp(y, 0, screen_height - 1));
      break;
    }
    case SDL_KEYDOWN:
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
      for (size_t pos = 0; e.text.text[pos] != 0;) {
        const int b = cp437_from_unicode(decode_utf8(e.text.text, &pos));
        if (b == ' ')
          push_key(key_space);
        else if (b > ' ')
          push_key(static_cast<uint16_t>(b));
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
        shown_valid = false;
      break;
    default: break;
    }
  }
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
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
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
  return 1;
}

void window_show(bool graphics) {
  if (graphics && window == nullptr) {
    const int f = scale_factor();
    const uint32_t flags = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window = SDL_CreateWindow("Filmfabrik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              screen_width * f, screen_height * f, flags);
    if (window == nullptr) {
      std::fprintf(stderr, "Kein Fenster: %s\n", SDL_GetError());
      end_program(1);
    }
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr)
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
      std::fprintf(stderr, "Kein Fenster: %s\n", SDL_GetError());
      end_program(1);
    }
    SDL_RenderSetLogicalSize(renderer, screen_width, screen_height);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                screen_width, screen_height);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    shown_valid = false;
  } else if (!graphics && window != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
  }
}

void window_close() {
  window_show(false);
  if (sdl_started)
    SDL_Quit();
  sdl_started = false;
}

void window_idle() {
  // The host's events are fetched every few milliseconds, not at every idle.
  const int64_t now = micros();
  if (now - last_pump >= 4000) {
    last_pump = now;
    pump_events();
  }
  present_if_due();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void window_retrace() {
  const int64_t next = current_beat() + 1;
  const int64_t wake = (next * 1000000 + 69) / 70;
  const int64_t wait = wake - micros();
  if (wait > 0)
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
  pump_events();
  present_if_due();
}

int32_t window_clock() {
  return static_cast<int32_t>(micros() / 10000);
}
