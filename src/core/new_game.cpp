// The new-game dialogue: save directory, studio name, difficulty.
#include <cstdio>
#include <cstring>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// Colours taken from the picture once it is loaded.
int field_colour = 0;
int frame_colour_a = 0;
int frame_colour_b = 0;

struct Level_button {
  int x; // left edge of the button and its frame
  const int32_t* level;
};
const Level_button level_buttons[3] = {
    {120, &difficulty_easy}, {280, &difficulty_normal}, {440, &difficulty_hard}};

void draw_level_buttons() {
  for (int i = 0; i < 3; ++i)
    draw_picture(level_buttons[i].x, 371, i + 1);
}

void frame_level_button(int x) {
  draw_bevel(x, 371, x + 79, 418, frame_colour_a, frame_colour_b);
}

// Types a text of at most limit characters into scratch_text, ended by return.
// Characters in refused (if any) cannot be typed.
void enter_text(size_t limit, const char* refused) {
  scratch_text[0] = 0;
  set_text_background(1);
  flush_keys();
  set_colour(0, field_colour);
  draw_text(164, 184, "_");
  for (;;) {
    poll_input(0);
    const int ch = last_key & 0xFF;
    size_t length = std::strlen(scratch_text);
    if (ch == 8 && length > 0) {
      scratch_text[--length] = 0;
      set_colour(field_colour, -1);
      fill_rect(164 + text_width(scratch_text), 171, 440, 187);
    } else if (ch >= 32 && ch <= 122 && length < limit && std::strchr(refused, ch) == nullptr) {
      scratch_text[length] = static_cast<char>(ch);
      scratch_text[length + 1] = 0;
    } else if (ch == 13) {
      return;
    }
    if (ch != 0) {
      set_colour(0, field_colour);
      draw_text(164, 184, scratch_text);
    }
  }
}

void clear_entry_field() {
  set_colour(field_colour, -1);
  fill_rect(164, 170, 463, 187);
}

// Asks until the entered directory can hold the player's files.
void enter_save_directory() {
  for (;;) {
    enter_text(290, "");
    clear_entry_field();
    size_t length = std::strlen(scratch_text);
    // A host path may end in '/' as well as in the game's '\'.
    if (length > 0 && scratch_text[length - 1] != '\\' && scratch_text[length - 1] != '/') {
      scratch_text[length++] = '\\';
      scratch_text[length] = 0;
    }
    if (length > 99)
      continue; // longer than a path prefix can hold: asked again
    copy_text(save_path, sizeof save_path, scratch_text);
    copy_text(data_path, sizeof data_path, scratch_text);
    const int marker = open_game_file("ACT.MOV");
    if (marker >= 0) {
      close_file(marker); // the game's own data directory is not a save directory
      continue;
    }
    const int test = create_game_file("TEST.TST");
    if (test >= 0 && close_file(test))
      return;
  }
}

void enter_studio_name() {
  restore_area();
  set_text_background(0);
  select_font(0);
  draw_text_centred_outline("WIE SOLL IHRE FILM FABRIK DEN HEISSEN ??", 150, 0, 5, 320);
  select_font(1);
  enter_text(20, ","); // a comma would split the name in the save and high-score files
  restore_area();
  free_picture(0);
  set_text_background(0);
  copy_text(studio_name, sizeof studio_name,
            scratch_text[0] != 0 ? scratch_text : "Korvan Studios");
  clear_entry_field();
  draw_text_centred_shadow(studio_name, 184, 0, 1, 314);
}

void choose_difficulty() {
  do {
    wait_click();
    if (click_y > 371 && click_y < 419) {
      draw_level_buttons();
      for (const Level_button& b : level_buttons) {
        if (click_x > b.x && click_x < b.x + 80) {
          frame_level_button(b.x);
          difficulty = *b.level;
        }
      }
    }
  } while (current_mouse_buttons() != 2);
}

} // namespace

void reset_new_game() {
  field_colour = frame_colour_a = frame_colour_b = 0;
}

void new_game() {
  select_page(2);
  load_button_set("NAME.ABK");
  show_pcx("NAME01.PCX");
  draw_level_buttons();
  field_colour = page2.pixels[170 * 640 + 164];
  frame_colour_a = page2.pixels[418 * 640 + 359];
  frame_colour_b = page2.pixels[371 * 640 + 120];
  frame_level_button(280);
  show_page(2);
  save_area(0, 130, 640, 30);
  select_font(0);
  draw_text_centred_outline("BITTE GEBEN SIE DEN SAVEPFAD EIN !", 150, 0, 5, 320);
  select_font(1);
  enter_save_directory();
  enter_studio_name();
  choose_difficulty();
  free_pictures();
  select_font(1);
}
