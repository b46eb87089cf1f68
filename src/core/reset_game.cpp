// One reset for start-up and tests: the game state and the state every
// module keeps at file level, all back to their start-up values.
#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/production.h"

void reset_game_state() {
  reset_state();
  set_up_pages();
  reset_pictures();
  reset_input();
  reset_music();
  reset_text_helpers();
  reset_hub();
  reset_new_game();
  reset_studio();
  sort_word_lists(); // the composer's words, in the order its lists show them
}

void open_headless_game(const char* data_dir) {
  Host_options options;
  options.headless = true;
  options.data_dir = data_dir;
  platform_open(options);
  reset_game_state();
}
