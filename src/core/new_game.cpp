// The new-game dialogue: save directory, studio name, difficulty.
#include <cstdio>
#include <cstring>

#include "core/core.h"
#include "core/new_game_layout.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// Colours taken from the picture once it is loaded.
int field_colour = 0;
int frame_colour_a = 0;
int frame_colour_b = 0;

// The level each button chooses.
const int32_t* const button_levels[new_game_zone_count] = {&difficulty_easy, &difficulty_normal,
                                                           &difficulty_hard};

void draw_level_buttons() {
  for (int i = 0; i < new_game_zone_count; ++i)
    draw_picture(new_game_zones[i].left, new_game_zones[i].top, i + 1);
}

void frame_level_button(int button) {
  const Zone& z = new_game_zones[button];
  draw_bevel(z.left, z.top, z.right - 1, z.bottom - 1, frame_colour_a, frame_colour_b);
}

int probe(const Probe& p) {
  return page2.pixels[p.y * screen_width + p.x];
}

// Types a text of at most limit characters into scratch_text, ended by return.
// Characters in refused (if any) cannot be typed.
void enter_text(size_t limit, const char* refused) {
  scratch_text[0] = 0;
  set_text_background(1);
  flush_keys();
  set_colour(0, field_colour);
  draw_text(entry_field.x1, entry_baseline, "_");
  for (;;) {
    poll_input(0);
    const int ch = last_key & 0xFF;
    size_t length = std::strlen(scratch_text);
    if (ch == char_backspace && length > 0) {
      scratch_text[--length] = 0;
      set_colour(field_colour, -1);
      fill_rect(entry_erase.x1 + text_width(scratch_text), entry_erase.y1, entry_erase.x2,
                entry_erase.y2);
    } else if (ch >= ' ' && ch <= 'z' && length < limit && std::strchr(refused, ch) == nullptr) {
      scratch_text[length] = static_cast<char>(ch);
      scratch_text[length + 1] = 0;
    } else if (ch == char_enter) {
      return;
    }
    if (ch != 0) {
      set_colour(0, field_colour);
      draw_text(entry_field.x1, entry_baseline, scratch_text);
    }
  }
}

void clear_entry_field() {
  set_colour(field_colour, -1);
  fill_rect(entry_field.x1, entry_field.y1, entry_field.x2, entry_field.y2);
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
    if (length >= sizeof save_path)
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
  draw_text_centred_outline("WIE SOLL IHRE FILM FABRIK DEN HEISSEN ??", prompt_baseline, 0, 5,
                            prompt_centre);
  select_font(1);
  enter_text(20, ","); // a comma would split the name in the save and high-score files
  restore_area();
  free_picture(0);
  set_text_background(0);
  copy_text(studio_name, sizeof studio_name,
            scratch_text[0] != 0 ? scratch_text : "Korvan Studios");
  clear_entry_field();
  draw_text_centred_shadow(studio_name, entry_baseline, 0, 1, studio_name_centre);
}

void choose_difficulty() {
  do {
    wait_click();
    if (click_y > level_top && click_y < level_bottom) {
      draw_level_buttons();
      const int button = zone_at(new_game_zones, click_x, click_y);
      if (button >= 0) {
        frame_level_button(button);
        difficulty = *button_levels[button];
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
  field_colour = probe(field_colour_probe);
  frame_colour_a = probe(frame_colour_a_probe);
  frame_colour_b = probe(frame_colour_b_probe);
  frame_level_button(new_game_normal);
  show_page(2);
  save_area(prompt_strip.x1, prompt_strip.y1, prompt_strip.x2 - prompt_strip.x1 + 1,
            prompt_strip.y2 - prompt_strip.y1 + 1);
  select_font(0);
  draw_text_centred_outline("BITTE GEBEN SIE DEN SAVEPFAD EIN !", prompt_baseline, 0, 5,
                            prompt_centre);
  select_font(1);
  enter_save_directory();
  enter_studio_name();
  choose_difficulty();
  free_pictures();
  select_font(1);
}
