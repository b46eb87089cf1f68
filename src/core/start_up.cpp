// The program's life: start-up in its fixed order, the game, shutdown.
#include <cstdio>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// Asks one of the two console questions until the reply is 0 or 1.
// End of input answers 0 ("no sound card"): the question is not asked for ever.
int ask(const char* line0, const char* line1) {
  for (;;) {
    console_write("Bitte geben Sie ...\n\n");
    console_write(line0);
    console_write(line1);
    console_write("Ihre Wahl :");
    int32_t reply = 0;
    const int read = console_read_number(&reply);
    if (read < 0) {
      console_write("\n");
      return -1;
    }
    if (read == 1 && (reply == 0 || reply == 1))
      return reply;
  }
}

void ask_sound_device() {
  const int card =
      ask("0 ein,wenn Sie keine Soundkarte haben\n", "1 ein,wenn Sie eine Soundkarte haben\n");
  sound_enabled = card == 1 ? 1 : 0;
  if (!sound_enabled)
    return;
  const int kind = ask("0 ein,wenn Sie SoundBlaster haben\n", "1 ein,wenn Sie MIDI haben\n");
  if (kind < 0)
    sound_enabled = 0;
  sound_port = kind == 1 ? 0x330 : 0;
}

void set_up_mouse() {
  mouse_install_callback(mouse_callback);
  mouse_set_ranges(0, 5120, 0, 480);
  mouse_set_position(0, 0);
  mouse_set_ratio(1, 8);
}

// Reads rows 1..last of two columns of a table, field by field.
void read_pairs(int handle, Table& table, int last, int first_column, int second_column) {
  if (handle < 0)
    return;
  for (int row = 1; row <= last; ++row) {
    read_field(handle, table.at(row, first_column));
    read_field(handle, table.at(row, second_column));
  }
  close_file(handle);
}

// Shows one intro picture for 700 ticks; a mouse button, Space, Enter or Esc skips it.
void show_intro_picture(const char* name) {
  show_pcx(name);
  show_page(1);
  const int32_t shown = clock_ticks();
  while (clock_ticks() - shown < 700) {
    poll_input(0);
    const int ch = last_key & 0xFF;
    if ((mouse_buttons & 3) || ch == ' ' || ch == 13 || ch == 27)
      break;
  }
}

void set_up_page(int n, int font) {
  select_page(n);
  clear_page(0);
  set_text_background(0);
  select_font(font);
}

} // namespace

void load_alltime_charts() {
  read_pairs(open_data_file("ATCHARTS.DAT"), alltime_table, last_alltime_row, alltime_title,
             alltime_visitors);
}

// The list of earlier games: from the player's own folder, where the end of
// every game writes it, else the working directory, else the data directory.
void load_high_scores() {
  const char* home = default_save_directory();
  int handle = home != nullptr ? open_file_in(home, "HISCORE.DAT") : -1;
  if (handle < 0)
    handle = open_game_file("HISCORE.DAT");
  read_pairs(handle, highscore_table, last_highscore_row, highscore_name, highscore_points);
}

int start_up() {
  const int32_t t0 = clock_ticks();
  while (clock_ticks() - t0 < 210)
    idle();
  if (!vesa_init())
    return 0;

  set_quit_handler(shut_down);
  if (const char* message = reserve_buffers()) {
    console_write(message);
    release_memory();
    set_quit_handler(nullptr);
    return 0;
  }
  reset_game_state();
  ask_sound_device();
  if (mouse_reset() != 1) {
    console_write("Kein Maus Treiber Instaliert !\n");
    release_memory();
    set_quit_handler(nullptr);
    return 0;
  }
  set_up_mouse();
  set_graphics_mode();
  set_all_colours(0);

  random_seed += t0;
  set_up_page(1, 0);
  set_up_page(2, 1);
  start_title_music();

  select_page(1);
  show_intro_picture("LOGO.PCX");
  show_intro_picture("VIDEO.PCX");
  show_intro_picture("KORVANPC.PCX");

  set_start_values();
  load_alltime_charts();
  load_high_scores();
  new_game();
  std::snprintf(data_path, sizeof data_path, "DATA\\");
  play_track(1);
  hub_loop();

  shut_down();
  return 0;
}

void shut_down() {
  set_quit_handler(nullptr);
  stop_sound_kit();
  mouse_reset();
  set_text_mode();
  release_memory();
}
