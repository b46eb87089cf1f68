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

// The end of the typed text that fits into the entry field: a long path
// shows its tail inside the field instead of running over the picture.
const char* visible_tail(const char* text) {
  const int room = entry_field.x2 - entry_field.x1 + 1;
  while (*text != 0 && text_width(text) > room)
    ++text;
  return text;
}

bool typeable(int ch, const char* refused, const char* extra) {
  if (ch == 0)
    return false;
  if (std::strchr(extra, ch) != nullptr)
    return true;
  return ch >= ' ' && ch <= 'z' && std::strchr(refused, ch) == nullptr;
}

// Types a text of at most limit characters into scratch_text, ended by return:
// the characters from the blank to 'z' but those of refused, and those of extra.
void enter_text(size_t limit, const char* refused, const char* extra) {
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
    } else if (typeable(ch, refused, extra) && length < limit) {
      scratch_text[length] = static_cast<char>(ch);
      scratch_text[length + 1] = 0;
    } else if (ch == char_enter) {
      return;
    }
    if (ch != 0) {
      const char* shown = visible_tail(scratch_text);
      set_colour(0, field_colour);
      draw_text(entry_field.x1, entry_baseline, shown);
      set_colour(field_colour, -1);
      fill_rect(entry_field.x1 + text_width(shown), entry_erase.y1, entry_field.x2, entry_erase.y2);
    }
  }
}

void clear_entry_field() {
  set_colour(field_colour, -1);
  fill_rect(entry_field.x1, entry_field.y1, entry_field.x2, entry_field.y2);
}

// The typed directory as a path prefix into save_path and data_path: an
// empty entry is the player's own folder (the working directory when there is
// none or its path is longer than a prefix holds), a leading ~ the home
// directory, and the prefix ends in a separator.
// 0 when it is longer than a prefix can hold.
int take_typed_directory() {
  char path[sizeof scratch_text];
  if (scratch_text[0] == 0) {
    const char* own = default_save_directory();
    const bool fits = own != nullptr && std::strlen(own) < sizeof save_path;
    copy_text(path, sizeof path, fits ? own : "");
  } else if (!expand_home(scratch_text, path, sizeof path)) {
    return 0;
  }
  size_t length = std::strlen(path);
  // A host path may end in '/' as well as in the game's '\'.
  if (length > 0 && path[length - 1] != '\\' && path[length - 1] != '/') {
    if (length + 1 >= sizeof path)
      return 0;
    path[length++] = '\\';
    path[length] = 0;
  }
  if (length >= sizeof save_path)
    return 0;
  copy_text(save_path, sizeof save_path, path);
  copy_text(data_path, sizeof data_path, path);
  return 1;
}

// Whether the directory in save_path can hold the player's files: not the
// game's data (a folder with ACT.MOV, the data directory or a folder inside
// it) and writable, which a new file of a unique name shows without touching
// the files there. TEST.TST is left behind where there is none.
int usable_save_directory() {
  const int marker = open_game_file("ACT.MOV");
  if (marker >= 0) {
    close_file(marker);
    return 0;
  }
  char folder[512], test_file[512];
  if (!host_path(save_path, "", folder, sizeof folder) ||
      !host_path(save_path, "TEST.TST", test_file, sizeof test_file))
    return 0;
  return !inside_data_directory(folder) && folder_accepts_files(test_file) &&
         create_marker_file(test_file);
}

// Asks until the entered directory can hold the player's files.
void enter_save_directory() {
  for (;;) {
    enter_text(290, "", "~"); // ~ for the home directory
    clear_entry_field();
    if (take_typed_directory() && usable_save_directory())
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
  enter_text(20, ",", ""); // a comma would split the name in the save and high-score files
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
