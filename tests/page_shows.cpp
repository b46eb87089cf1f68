/*
 * Checks a page against what the game's own drawing would put there. A text is drawn alone onto a
 * scratch page in a marker colour and every marked pixel is compared, and a picture file is loaded
 * and its rows are compared. Each check answers 1 or 0.
 */
#include "page_shows.h"

#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"

int page_shows_text(const uint8_t* page, const char* text, int font, int x, int y, int colour,
                    Align align) {
  // Kept static so a screen-sized buffer is not put on the stack; it is zeroed at each call before
  // drawing.
  static uint8_t pixels[screen_width * screen_height];
  uint8_t palette[768] = {};
  Page scratch{};
  scratch.pixels = pixels;
  scratch.palette = palette;
  // Drawing goes to the scratch page alone, and both pointers are restored before the comparison
  // reads the caller's page.
  Page* const saved_draw = draw_page;
  Page* const saved_shown = shown_page;
  draw_page = &scratch;
  shown_page = nullptr;
  // A colour no text of the game uses marks the text's pixels.
  constexpr int mark = 255;
  std::memset(pixels, 0, sizeof pixels);
  select_font(font);
  const int width = text_width(text);
  // For x 320 and a text 100 wide, centre starts at 270 and right starts at 220.
  const int left = align == Align::left ? x : align == Align::centre ? x - width / 2 : x - width;
  set_colour(mark, -1);
  draw_text(left, y, text);
  draw_page = saved_draw;
  shown_page = saved_shown;
  int set = 0;
  for (int i = 0; i < screen_width * screen_height; ++i) {
    if (pixels[i] != mark)
      continue;
    ++set;
    if (page[i] != colour)
      return 0;
  }
  // A text that sets no pixel, such as an empty one, answers 0.
  return set > 0 ? 1 : 0;
}

int page_shows_picture(const std::vector<uint8_t>& page, const char* name, int x, int y,
                       int first_row, int last_row) {
  // The load fills the slot at index picture_count, so the count read beforehand names the new
  // picture; that slot is freed again at the end.
  const int slot = picture_count;
  if (!load_picture(name))
    return 0;
  const Picture_slot& p = picture_table[slot];
  const int last = last_row < 0 ? p.height - 1 : last_row;
  int same = 1;
  for (int row = first_row; row <= last; ++row)
    for (int col = 0; col < p.width; ++col)
      if (page[size_t((y + row) * screen_width + x + col)] != p.data[row * p.width + col])
        same = 0;
  free_picture(slot);
  return same;
}
