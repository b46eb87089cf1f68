// The game state and the presentation layer's picture stack and helpers back
// to their start-up values, for tests.
#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

void reset_game_state() {
  reset_state();
  reset_pictures();
  reset_text_helpers();
}

void open_headless_game(const char* data_dir) {
  Host_options options;
  options.headless = true;
  options.data_dir = data_dir;
  platform_open(options);
  reset_game_state();
  set_up_pages();
}
