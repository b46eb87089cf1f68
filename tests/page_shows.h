// Whether a page shows a text or a picture as the game draws it.
#pragma once

#include <cstdint>
#include <vector>

enum class Align { left, centre, right };

// 1 when every pixel that the text sets, drawn in font from x (or centred on it, or ending
// at it) on baseline y in colour, has that colour on the page, and the text sets some.
int page_shows_text(const uint8_t* page, const char* text, int font, int x, int y, int colour,
                    Align align = Align::left);
inline int page_shows_text(const std::vector<uint8_t>& page, const char* text, int font, int x,
                           int y, int colour, Align align = Align::left) {
  return page_shows_text(page.data(), text, font, x, y, colour, align);
}

// 1 when the page holds the rows first_row..last_row (all when last_row is -1) of the
// picture file name, drawn opaque with its top-left corner at x, y.
int page_shows_picture(const std::vector<uint8_t>& page, const char* name, int x, int y,
                       int first_row = 0, int last_row = -1);
