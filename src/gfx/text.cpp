// Text in the three bitmap fonts: measuring and drawing into the draw page.
#include <bit>
#include <cstdint>

#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// The texts are code page 437, the fonts ISO 8859-1: the German letters move.
uint8_t iso_code(uint8_t c) {
  switch (c) {
  case 0x81: return 0xFC; // ü
  case 0x84: return 0xE4; // ä
  case 0x8E: return 0xC4; // Ä
  case 0x94: return 0xF6; // ö
  case 0x99: return 0xD6; // Ö
  case 0x9A: return 0xDC; // Ü
  case 0xE1: return 0xDF; // ß
  default: return c;
  }
}

const Font& current_font() {
  return draw_page->font != nullptr ? *draw_page->font : fonts[0];
}

// A code the font has no glyph for (below first_code in a font of fewer than
// 256 glyphs) is shown as the glyph of code 127, the font's empty box.
int glyph_index(const Font& f, char c) {
  const int index = (iso_code(static_cast<uint8_t>(c)) - f.first_code) & 255;
  return index < f.glyph_count ? index : (127 - f.first_code) & 255;
}

int advance(const Font& f, int index) {
  return f.advances != nullptr ? f.advances[index] : f.fixed_advance;
}

// Strip pixels from column c on, leftmost in the top bit; at least 33 are valid.
uint64_t strip_bits(const Font& f, int row, int c) {
  const uint8_t* line = f.bitmap + row * f.row_bytes;
  const int words = f.row_bytes / 2;
  uint64_t bits = 0;
  for (int w = c / 16; w < c / 16 + 3; ++w) {
    const uint64_t word = w < words ? uint64_t(line[2 * w] | line[2 * w + 1] << 8) : 0;
    bits = bits << 16 | word;
  }
  return bits << (16 + c % 16);
}

void draw_glyph(const Font& f, int index, int left, int top) {
  const int column = static_cast<int>(f.glyphs[index] >> 16);
  const int width = static_cast<int>(f.glyphs[index] & 0xFFFF);
  if (width == 0)
    return;
  const uint64_t mask = width >= 64 ? ~uint64_t(0) : ~(~uint64_t(0) >> width);
  const auto colour = static_cast<uint8_t>(draw_page->colour);
  for (int row = 0; row < f.height; ++row) {
    const int y = top + row;
    if (y < 0 || y >= screen_height)
      continue;
    uint8_t* line = draw_page->pixels + y * screen_width;
    for (uint64_t bits = strip_bits(f, row, column) & mask; bits != 0;
         bits &= ~(uint64_t(1) << 63) >> std::countl_zero(bits)) {
      const int x = left + std::countl_zero(bits);
      if (x >= 0 && x < screen_width)
        line[x] = colour;
    }
  }
}

// The box under opaque text, in back_colour; the page's colour stays as it was.
void fill_background(int x, int top, int w, int h) {
  const int32_t colour = draw_page->colour;
  draw_page->colour = draw_page->back_colour;
  fill_rect(x, top, x + w - 1, top + h - 1);
  draw_page->colour = colour;
}

} // namespace

void select_font(int n) {
  if (n >= 0 && n < 3)
    draw_page->font = &fonts[n];
}

int text_width(const char* text) {
  const Font& f = current_font();
  int width = 0;
  for (const char* p = text; *p != 0; ++p)
    width += advance(f, glyph_index(f, *p));
  return width;
}

void draw_text(int x, int y, const char* text) {
  const Font& f = current_font();
  const int w = text_width(text);
  const int top = y - f.baseline;
  if (draw_page->text_background == 1)
    fill_background(x, top, w, f.height);
  int pen = x;
  for (const char* p = text; *p != 0; ++p) {
    const int index = glyph_index(f, *p);
    draw_glyph(f, index, pen + (f.x_offsets != nullptr ? f.x_offsets[index] : 0), top);
    pen += advance(f, index);
  }
  if (draw_page == shown_page && w > 0)
    update_screen(draw_page->pixels, x, top, w, f.height); // the copy keeps to the page
}
