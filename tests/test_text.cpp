// Fonts and text: metrics, measuring, drawing and what reaches the monitor.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels inked(const Page& page) {
  Pixels p;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (page.pixels[y * 640 + x] != 0)
        p.insert({x, y});
  return p;
}

// Strip pixel (row, column) of a glyph, read as the format defines it.
bool ink(const Font& f, int index, int row, int column) {
  // The upper 16 bits of the glyph entry give the glyph's first column in the font's shared strip.
  // The lower 16 bits give its width, which width_of reads.
  const int c = static_cast<int>(f.glyphs[index] >> 16) + column;
  // Rows are row_bytes long and are read in 16-bit words. Strip column 21, for example, lies in
  // the word at bytes 2 and 3 of its row.
  const uint8_t* line = f.bitmap + row * f.row_bytes + (c / 16) * 2;
  // The low byte comes first, so each word is read little-endian.
  const int word = line[0] | line[1] << 8;
  // The leftmost column is the word's top bit, so column 21 is bit 15 - 21 % 16 = 10.
  return (word >> (15 - c % 16) & 1) != 0;
}

int width_of(const Font& f, int index) {
  return static_cast<int>(f.glyphs[index] & 0xFFFF);
}

// Masking to a byte makes codes below first_code wrap round. With first_code 32, code 31 gives
// index 255; font 2 starts at 0, so there the index is the code itself.
int index_of(const Font& f, int iso_code) {
  return (iso_code - f.first_code) & 255;
}

// Rows of the glyph that hold ink, first and last; -1, -1 when none do.
std::pair<int, int> ink_rows(const Font& f, int index) {
  // Both values stay -1 unless some column of some row holds ink.
  int top = -1, bottom = -1;
  for (int row = 0; row < f.height; ++row)
    for (int col = 0; col < width_of(f, index); ++col)
      if (ink(f, index, row, col)) {
        if (top < 0)
          top = row;
        bottom = row;
      }
  return {top, bottom};
}

// Every test starts on a hidden page 2 cleared to 0. The tests that follow expect ink to land as
// value 1, and accept 1 or 4 inside a background box.
class Text : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    select_page(2); // page1 is shown: drawing into page 2 stays invisible
    clear_page(0);
    set_colour(1, 4);
  }
};

TEST_F(Text, FontsHaveTheTabledMetrics) {
  struct Metrics {
    int first_code, glyphs, height, baseline, fixed_advance, row_bytes;
    bool tables;
  };
  // Font 1 has neither table and measures every character by its fixed_advance of 7. The other two
  // fonts take advances and offsets per glyph.
  const Metrics expected[3] = {{32, 224, 18, 13, 10, 180, true},
                               {32, 224, 12, 10, 7, 166, false},
                               {0, 256, 9, 6, 5, 240, true}};
  for (int n = 0; n < 3; ++n) {
    const Font& f = fonts[n];
    const Metrics& m = expected[n];
    SCOPED_TRACE(n);
    EXPECT_EQ(f.first_code, m.first_code);
    EXPECT_EQ(f.glyph_count, m.glyphs);
    EXPECT_EQ(f.height, m.height);
    EXPECT_EQ(f.baseline, m.baseline);
    EXPECT_EQ(f.fixed_advance, m.fixed_advance);
    EXPECT_EQ(f.row_bytes, m.row_bytes);
    EXPECT_EQ(f.advances != nullptr, m.tables);
    EXPECT_EQ(f.x_offsets != nullptr, m.tables);
  }
}

TEST_F(Text, TellingRowsOfTheAdvanceTables) {
  struct Row {
    int code, advance0, offset0, advance2, offset2;
  };
  const Row rows[] = {
      {' ', 5, 0, 2, 0},   {'0', 9, 1, 5, 0},   {'2', 9, 1, 5, 0},  {'3', 9, 1, 5, 0},
      {'4', 9, 1, 5, 0},   {'5', 9, 1, 5, 0},   {'6', 9, 1, 5, 0},  {'7', 9, 1, 5, 0},
      {'8', 9, 1, 5, 0},   {'9', 9, 1, 5, 0},   {'1', 8, 2, 4, 1},  {'A', 12, 0, 5, 0},
      {'W', 17, 1, 6, 0},  {'i', 3, 1, 2, 0},   {'m', 13, 1, 6, 0}, {0xE4, 8, 1, 4, 0},
      {0xC4, 12, 0, 5, 0}, {0xD6, 14, 1, 6, 0}, {0xFC, 9, 1, 5, 0}, {0xDF, 8, 1, 5, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // Each font's index is taken separately because font 0 starts at code 32 and font 2 at code 0.
    const int i0 = index_of(fonts[0], r.code), i2 = index_of(fonts[2], r.code);
    EXPECT_EQ(fonts[0].advances[i0], r.advance0);
    EXPECT_EQ(fonts[0].x_offsets[i0], r.offset0);
    EXPECT_EQ(fonts[2].advances[i2], r.advance2);
    EXPECT_EQ(fonts[2].x_offsets[i2], r.offset2);
    const char text[2] = {static_cast<char>(r.code), 0};
    select_font(0);
    // The width of a one-character text is the table advance, not the glyph's inked width.
    EXPECT_EQ(text_width(text), r.advance0);
    select_font(2);
    EXPECT_EQ(text_width(text), r.advance2);
  }
}

TEST_F(Text, EveryGlyphLiesWithinItsStrip) {
  for (int n = 0; n < 3; ++n) {
    const Font& f = fonts[n];
    for (int i = 0; i < f.glyph_count; ++i) {
      const int column = static_cast<int>(f.glyphs[i] >> 16);
      // The strip is row_bytes * 8 columns wide. A glyph reaching beyond it would make ink() read
      // past the end of its row.
      EXPECT_LE(column + width_of(f, i), f.row_bytes * 8) << "font " << n << " glyph " << i;
    }
  }
}

TEST_F(Text, CapitalsOccupyTheirRows) {
  struct Rows {
    int top, bottom;
  };
  // These are the first and last inked rows of plain capitals per font. For font 0 the last row
  // equals its baseline of 13.
  const Rows capitals[3] = {{0, 13}, {1, 9}, {1, 6}};
  for (int n = 0; n < 3; ++n)
    for (int c = 'A'; c <= 'Z'; ++c) {
      const auto [top, bottom] = ink_rows(fonts[n], index_of(fonts[n], c));
      SCOPED_TRACE(std::to_string(n) + " " + static_cast<char>(c));
      EXPECT_EQ(top, capitals[n].top);
      if (c == 'Q') // its tail may reach below the line
        EXPECT_GE(bottom, capitals[n].bottom);
      else
        EXPECT_EQ(bottom, capitals[n].bottom);
    }
  // The German capitals stand on the same line, their dots above.
  for (int n = 0; n < 3; ++n)
    for (int c : {0xC4, 0xD6, 0xDC}) {
      const auto [top, bottom] = ink_rows(fonts[n], index_of(fonts[n], c));
      // This lets an umlaut capital begin at most one row below the plain capitals' top.
      EXPECT_LT(top, capitals[n].top + 2) << n << " " << c;
      EXPECT_EQ(bottom, capitals[n].bottom) << n << " " << c;
    }
}

TEST_F(Text, CodesWithoutLettersShowBoxes) {
  // fonts 0 and 1: one common glyph for 127..159
  for (int n = 0; n < 2; ++n) {
    const Font& f = fonts[n];
    // Codes 128..159 share the glyph entry of 127, meaning the same strip column and the same
    // width.
    for (int c = 128; c <= 159; ++c)
      EXPECT_EQ(f.glyphs[index_of(f, c)], f.glyphs[index_of(f, 127)]);
  }
  EXPECT_EQ(width_of(fonts[0], index_of(fonts[0], 127)), 11);
  EXPECT_EQ(fonts[0].advances[index_of(fonts[0], 127)], 12);
  // Control codes, which fonts 0 and 1 have no glyphs for, show the same box.
  for (int n = 0; n < 2; ++n) {
    select_font(n);
    clear_page(0);
    // The box drawn for 127 is the reference that the control codes must reproduce pixel for
    // pixel.
    draw_text(100, 100, "\x7f");
    const Pixels box = inked(*draw_page);
    for (const char* control : {"\x01", "\x1f"}) {
      EXPECT_EQ(text_width(control), text_width("\x7f"));
      clear_page(0);
      draw_text(100, 100, control);
      EXPECT_EQ(inked(*draw_page), box) << n;
    }
  }
  // font 2: 18 pixels wide at 0..31 and 127..159, advancing 19 (18 at two codes)
  int short_advances = 0;
  for (int c = 0; c < 160; ++c) {
    if (c >= 32 && c < 127)
      continue;
    // Indexing by the code itself works only because font 2's first_code is 0.
    EXPECT_EQ(width_of(fonts[2], c), 18) << c;
    EXPECT_GE(fonts[2].advances[c], 18) << c;
    EXPECT_LE(fonts[2].advances[c], 19) << c;
    short_advances += fonts[2].advances[c] == 18;
  }
  // Exactly two of these codes advance 18 instead of 19.
  EXPECT_EQ(short_advances, 2);
}

// In every row, the ink of a letter ends at least one blank column before the
// ink of the letter after it begins.
TEST_F(Text, LettersNeverTouch) {
  // The list covers the digits, both alphabets and the seven German letters. Each is checked
  // against every other, itself included.
  std::vector<int> letters;
  for (int c = '0'; c <= 'z'; ++c)
    if (std::isalnum(c))
      letters.push_back(c);
  for (int c : {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF})
    letters.push_back(c);
  for (int n = 0; n < 3; ++n) {
    const Font& f = fonts[n];
    // per glyph and row: first and last ink column relative to the pen
    std::vector<std::vector<std::pair<int, int>>> spans(
        256, std::vector<std::pair<int, int>>(f.height, {999, -999}));
    for (int c : letters) {
      const int i = index_of(f, c);
      // The offset shifts a glyph's ink away from the pen. Font 1 has no offset table, so its ink
      // starts at the pen.
      const int offset = f.x_offsets != nullptr ? f.x_offsets[i] : 0;
      for (int row = 0; row < f.height; ++row)
        for (int col = 0; col < width_of(f, i); ++col)
          if (ink(f, i, row, col)) {
            // Spans are indexed by code, hence 256 entries. A row without ink keeps {999, -999},
            // so any comparison involving it always passes.
            spans[c][row].first = std::min(spans[c][row].first, offset + col);
            spans[c][row].second = std::max(spans[c][row].second, offset + col);
          }
    }
    for (int a : letters)
      for (int b : letters) {
        const int i = index_of(f, a);
        // Example: letter a's ink ends at column 7, it advances 9, and b's ink starts at column 1.
        // The check is 7 + 1 < 9 + 1, which leaves column 8 blank.
        const int advance = f.advances != nullptr ? f.advances[i] : f.fixed_advance;
        for (int row = 0; row < f.height; ++row)
          ASSERT_LT(spans[a][row].second + 1, advance + spans[b][row].first)
              << "font " << n << ": " << a << " then " << b << " in row " << row;
      }
  }
}

TEST_F(Text, FixedFontMeasuresSevenPixelsPerCharacter) {
  select_font(1);
  // Every byte counts 7 pixels, umlauts and codes 127..159 included. "Kasse: 1.234.567 DM" is 19
  // bytes and so measures 133.
  const char* texts[] = {
      "", "A", "Größe"_dos, "ÄÖÜäöüß"_dos, "Kasse: 1.234.567 DM", "\x7f\x80\x9f"};
  for (const char* t : texts)
    EXPECT_EQ(text_width(t), 7 * static_cast<int>(std::strlen(t))) << t;
}

// The German letters of code page 437 are measured and drawn as their
// ISO 8859-1 glyphs.
TEST_F(Text, GermanLettersUseTheirIsoGlyphs) {
  const char* dos[] = {"ü"_dos, "ä"_dos, "Ä"_dos, "ö"_dos, "Ö"_dos, "Ü"_dos, "ß"_dos};
  const char* iso[] = {"\xFC", "\xE4", "\xC4", "\xF6", "\xD6", "\xDC", "\xDF"};
  for (int n = 0; n < 3; ++n) {
    select_font(n);
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE(std::to_string(n) + " " + iso[k]);
      EXPECT_EQ(text_width(dos[k]), text_width(iso[k]));
      clear_page(0);
      draw_text(100, 100, dos[k]);
      const Pixels from_dos = inked(*draw_page);
      clear_page(0);
      draw_text(100, 100, iso[k]);
      EXPECT_EQ(from_dos, inked(*draw_page));
      // A non-empty drawing rules out the case where both drawings are equal only because both are
      // blank.
      EXPECT_FALSE(from_dos.empty());
    }
  }
  select_font(0);
  // Ä through code page 437 measures 12, the same as the 0xC4 row of the advance table.
  EXPECT_EQ(text_width("Ä"_dos), 12);
}

// Drawing a text equals drawing its first part and then the rest at the pen
// position text_width gives: the pen covers exactly the measured width.
TEST_F(Text, PenCoversTheMeasuredWidth) {
  const char* texts[] = {"Äpfel"_dos, "Übermäßig"_dos, "Wim 1971", "jij", "ÖÄÜ ßü"_dos};
  for (int n = 0; n < 3; ++n) {
    select_font(n);
    for (const char* t : texts) {
      // Appending "Ij" puts a further glyph pair after the split point. Every text is therefore
      // drawn in two parts that must meet exactly.
      const std::string whole = std::string(t) + "Ij";
      clear_page(0);
      draw_text(50, 200, whole.c_str());
      const Pixels at_once = inked(*draw_page);
      clear_page(0);
      draw_text(50, 200, t);
      draw_text(50 + text_width(t), 200, "Ij");
      EXPECT_EQ(at_once, inked(*draw_page)) << n << " " << t;
    }
  }
}

// The y passed to draw_text is the baseline. Font 0 inks capital rows 0..13 with baseline 13, so
// "A" at y 50 covers rows 37 to 50.
TEST_F(Text, CapitalAInksOnlyItsRows) {
  select_font(0);
  draw_text(100, 50, "A");
  const Pixels p = inked(*draw_page);
  ASSERT_FALSE(p.empty());
  int top = 480, bottom = -1;
  for (const auto& [x, y] : p) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    EXPECT_GE(x, 100);
    EXPECT_LT(x, 100 + text_width("A"));
    // Every inked pixel carries the ink colour 1 chosen in SetUp.
    EXPECT_EQ(draw_page->pixels[y * 640 + x], 1);
  }
  EXPECT_EQ(top, 37);
  EXPECT_EQ(bottom, 50);
}

TEST_F(Text, EmptyTextDrawsNothing) {
  set_text_background(1);
  for (int n = 0; n < 3; ++n) {
    select_font(n);
    // The background is set here too, so an empty text must not even draw an empty box.
    draw_text(100, 100, "");
  }
  EXPECT_TRUE(inked(*draw_page).empty());
  select_page(1);
  clear_page(0);
  // This copies the monitor before drawing on the shown page 1, so any change to it can be
  // detected.
  std::vector<uint8_t> monitor(video_memory, video_memory + 640 * 480);
  draw_text(100, 100, "");
  EXPECT_TRUE(inked(*draw_page).empty());
  EXPECT_EQ(0, std::memcmp(monitor.data(), video_memory, monitor.size()));
}

TEST_F(Text, BackgroundFillsExactlyTheTextBox) {
  set_text_background(1);
  for (int n = 0; n < 3; ++n) {
    select_font(n);
    clear_page(0);
    draw_text(30, 60, "Wüste"_dos);
    // The box spans text_width columns from x and height rows from the baseline minus baseline.
    // For font 0 that is rows 47..64.
    const int w = text_width("Wüste"_dos), top = 60 - fonts[n].baseline;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const uint8_t c = draw_page->pixels[y * 640 + x];
        const bool inside = x >= 30 && x < 30 + w && y >= top && y < top + fonts[n].height;
        if (!inside)
          ASSERT_EQ(c, 0) << n << " " << x << "," << y;
        else
          ASSERT_TRUE(c == 1 || c == 4) << n << " " << x << "," << y;
      }
    // Filling the background leaves the page's current colour at 1.
    EXPECT_EQ(draw_page->colour, 1);
  }
}

// Near the edges only the part of the text on the page is drawn.
TEST_F(Text, DrawingIsClippedToThePage) {
  const std::pair<int, int> places[] = {{-10, 5}, {600, 478}, {-3, 490}, {630, 100}, {200, -2}};
  for (int n = 0; n < 3; ++n) {
    select_font(n);
    clear_page(0);
    draw_text(300, 240, "Wüste Äq");
    const Pixels middle = inked(*draw_page);
    for (const auto& [x, y] : places) {
      Pixels expected;
      for (const auto& [px, py] : middle) {
        // Each pixel of the middle drawing is shifted by the place's offset from (300, 240) and
        // kept only if it stays on the page. At (-10, 5), the pixel (305, 235) lands on (-5, 0)
        // and is dropped.
        const int ex = px - 300 + x, ey = py - 240 + y;
        if (ex >= 0 && ex < 640 && ey >= 0 && ey < 480)
          expected.insert({ex, ey});
      }
      clear_page(0);
      draw_text(x, y, "Wüste Äq");
      EXPECT_EQ(inked(*draw_page), expected) << n << " at " << x << "," << y;
    }
  }
}

TEST_F(Text, HiddenPageLeavesTheMonitorAlone) {
  std::vector<uint8_t> monitor(video_memory, video_memory + 640 * 480);
  set_text_background(1);
  for (int n = 0; n < 3; ++n) {
    select_font(n);
    draw_text(10, 40 + 30 * n, "Größe Übermäßig"_dos);
  }
  EXPECT_FALSE(inked(*draw_page).empty());
  // Drawing on page 2 must leave video_memory byte for byte as it was before.
  EXPECT_EQ(0, std::memcmp(monitor.data(), video_memory, monitor.size()));
}

TEST_F(Text, ShownPageReachesTheMonitor) {
  select_page(1);
  clear_page(0);
  set_colour(1, 4);
  set_text_background(1);
  select_font(0);
  draw_text(200, 300, "Kasse"_dos);
  const int w = text_width("Kasse"), top = 300 - fonts[0].baseline;
  // On the shown page each row of the text box must appear in video_memory exactly as it is in
  // page1.
  for (int y = top; y < top + fonts[0].height; ++y)
    EXPECT_EQ(0, std::memcmp(video_memory + y * 640 + 200, page1.pixels + y * 640 + 200, w)) << y;
}

} // namespace
