// fontconv: the game's three bitmap fonts.
//
//   fontconv build DESIGN_DIR OUT.cpp
//       reads font0.txt, font1.txt and font2.txt (the glyph designs) and
//       writes the C++ source that defines fonts[3].
//   fontconv draft FONT.ttf XPPEM YPPEM HEIGHT BASELINE FIRST LAST [auto|native]
//       renders the codes FIRST..LAST (ISO 8859-1) of a TrueType font as
//       1-bit glyphs in the design format, as a starting point for a design.
//
// Design format: a header line "font N first=.. count=.. height=.. baseline=..
// fixed_advance=.. row_bytes=.. tables=0|1 offset=.." then one block per
// glyph: "char 0x41" or "char 0x7F-0x9F" (one design for a range), an
// optional "offset=N" and "advance=N", anything else on the line being a
// comment, followed by exactly `height` rows "|..##..|" ('#' ink). The row
// length is the drawn width. offset is where column 0 of the drawing sits
// relative to the pen (the font's default when missing); advance defaults to
// offset + drawn width + 1. Blank columns at either side are trimmed from the
// stored glyph (moving its offset), so a drawing may include its spacing.
// Fonts without tables keep every glyph at the pen: only the right side is
// trimmed and advance is the fixed one. Identical glyphs share strip columns.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

struct Glyph {
  std::vector<std::string> rows; // '#' ink, '.' blank, all rows of the same length
  int offset = 0;
  int advance = 0;
  bool defined = false;
};

struct Design {
  int number = 0, first = 0, count = 0, height = 0, baseline = 0, fixed_advance = 0;
  int row_bytes = 0, tables = 0, default_offset = 0;
  std::vector<Glyph> glyphs;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "fontconv: %s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

// Value of "key=N" among the words of a line, or fallback.
int field(const std::string& line, const char* key, int fallback) {
  std::istringstream words(line);
  std::string word;
  const std::string prefix = std::string(key) + "=";
  while (words >> word)
    if (word.rfind(prefix, 0) == 0)
      return static_cast<int>(std::strtol(word.c_str() + prefix.size(), nullptr, 0));
  return fallback;
}

bool has_field(const std::string& line, const char* key) {
  return field(line, key, -99999) != -99999;
}

Design read_design(const std::string& path) {
  std::ifstream in(path);
  if (!in)
    fail(path, "cannot read");
  Design d;
  std::string line;
  int line_no = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++line_no;
    const std::string where = path + ":" + std::to_string(line_no);
    if (line.empty() || line[0] == '#')
      continue;
    if (line.rfind("font ", 0) == 0) {
      d.number = std::atoi(line.c_str() + 5);
      d.first = field(line, "first", -1);
      d.count = field(line, "count", -1);
      d.height = field(line, "height", -1);
      d.baseline = field(line, "baseline", -1);
      d.fixed_advance = field(line, "fixed_advance", -1);
      d.row_bytes = field(line, "row_bytes", -1);
      d.tables = field(line, "tables", -1);
      d.default_offset = field(line, "offset", 0);
      if (d.first < 0 || d.count <= 0 || d.height <= 0 || d.row_bytes <= 0 || d.tables < 0)
        fail(where, "incomplete font header");
      d.glyphs.assign(static_cast<size_t>(d.count), Glyph{});
      header = true;
      continue;
    }
    if (line.rfind("char ", 0) != 0)
      fail(where, "expected 'char'");
    if (!header)
      fail(where, "glyph before the font header");
    char* end = nullptr;
    const long low = std::strtol(line.c_str() + 5, &end, 0);
    long high = low;
    if (*end == '-')
      high = std::strtol(end + 1, &end, 0);
    if (low < d.first || high >= d.first + d.count || high < low)
      fail(where, "code outside the font");
    Glyph g;
    for (int r = 0; r < d.height; ++r) {
      std::string row;
      if (!std::getline(in, row))
        fail(where, "glyph ends early");
      ++line_no;
      if (row.size() < 2 || row.front() != '|' || row.back() != '|')
        fail(path + ":" + std::to_string(line_no), "row must be |...|");
      row = row.substr(1, row.size() - 2);
      if (row.find_first_not_of(".#") != std::string::npos)
        fail(path + ":" + std::to_string(line_no), "row holds other than '.' and '#'");
      if (r > 0 && row.size() != g.rows[0].size())
        fail(path + ":" + std::to_string(line_no), "rows of different length");
      g.rows.push_back(row);
    }
    const int drawn = static_cast<int>(g.rows[0].size());
    if (d.tables == 0) {
      if (has_field(line, "offset") || has_field(line, "advance"))
        fail(where, "a font without tables has no offsets or advances");
      g.offset = 0;
      g.advance = d.fixed_advance;
    } else {
      g.offset = field(line, "offset", d.default_offset);
      g.advance = field(line, "advance", g.offset + drawn + 1);
    }
    g.defined = true;
    for (long code = low; code <= high; ++code) {
      Glyph& slot = d.glyphs[static_cast<size_t>(code - d.first)];
      if (slot.defined)
        fail(where, "code defined twice");
      slot = g;
    }
  }
  if (!header)
    fail(path, "no font header");
  for (int i = 0; i < d.count; ++i)
    if (!d.glyphs[static_cast<size_t>(i)].defined)
      fail(path, "code " + std::to_string(d.first + i) + " has no glyph");
  return d;
}

bool column_blank(const Glyph& g, size_t c) {
  for (const std::string& row : g.rows)
    if (row[c] == '#')
      return false;
  return true;
}

struct Packed {
  std::vector<uint8_t> bitmap;
  std::vector<uint32_t> entries;
  std::vector<uint16_t> advances;
  std::vector<int16_t> offsets;
  int columns_used = 0;
};

Packed pack(const Design& d, const std::string& where) {
  Packed p;
  p.bitmap.assign(static_cast<size_t>(d.height * d.row_bytes), 0);
  std::map<std::vector<std::string>, int> placed; // trimmed rows -> strip column
  for (const Glyph& g : d.glyphs) {
    size_t left = 0, right = g.rows[0].size();
    while (left < right && column_blank(g, right - 1))
      --right;
    if (d.tables != 0)
      while (left < right && column_blank(g, left))
        ++left;
    std::vector<std::string> rows;
    for (const std::string& row : g.rows)
      rows.push_back(row.substr(left, right - left));
    const int width = static_cast<int>(right - left);
    if (width > 32)
      fail(where, "a glyph is wider than 32 pixels");
    int column = 0;
    if (width > 0) {
      auto found = placed.find(rows);
      if (found != placed.end()) {
        column = found->second;
      } else {
        column = p.columns_used;
        p.columns_used += width;
        if (p.columns_used > d.row_bytes * 8)
          fail(where, "glyphs need " + std::to_string(p.columns_used) +
                          " strip columns, the strip has " + std::to_string(d.row_bytes * 8));
        placed[rows] = column;
        for (int r = 0; r < d.height; ++r)
          for (int x = 0; x < width; ++x) {
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(x)] != '#')
              continue;
            const int c = column + x, bit = 15 - c % 16;
            const int byte = (c / 16) * 2 + (bit >= 8 ? 1 : 0); // little-endian 16-bit words
            p.bitmap[static_cast<size_t>(r * d.row_bytes + byte)] |=
                static_cast<uint8_t>(1 << (bit % 8));
          }
      }
    }
    p.entries.push_back(static_cast<uint32_t>(column) << 16 | static_cast<uint32_t>(width));
    p.advances.push_back(static_cast<uint16_t>(g.advance));
    p.offsets.push_back(static_cast<int16_t>(width > 0 ? g.offset + static_cast<int>(left) : 0));
  }
  return p;
}

template <typename T>
void write_table(std::FILE* out, const char* type, const std::string& name,
                 const std::vector<T>& values, int per_line, const char* format) {
  std::fprintf(out, "const %s %s[%zu] = {", type, name.c_str(), values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % static_cast<size_t>(per_line) == 0)
      std::fprintf(out, "\n   ");
    std::fprintf(out, " ");
    std::fprintf(out, format, values[i]);
    std::fprintf(out, ",");
  }
  std::fprintf(out, "\n};\n");
}

int build(const std::string& dir, const std::string& out_path) {
  std::vector<Design> designs;
  std::vector<Packed> packed;
  for (int n = 0; n < 3; ++n) {
    const std::string path = dir + "/font" + std::to_string(n) + ".txt";
    designs.push_back(read_design(path));
    if (designs.back().number != n)
      fail(path, "font number does not match the file name");
    packed.push_back(pack(designs.back(), path));
    std::fprintf(stderr, "font %d: %d of %d strip columns used\n", n, packed.back().columns_used,
                 designs.back().row_bytes * 8);
  }
  std::FILE* out = std::fopen(out_path.c_str(), "w");
  if (out == nullptr)
    fail(out_path, "cannot write");
  std::fprintf(out, "// The three fonts. Generated by tools/fontconv from the glyph designs in\n"
                    "// tools/fontconv/font*.txt: change those and regenerate, do not edit.\n"
                    "// clang-format off\n"
                    "#include \"gfx/gfx.h\"\n\nnamespace {\n\n");
  for (int n = 0; n < 3; ++n) {
    const Design& d = designs[static_cast<size_t>(n)];
    const Packed& p = packed[static_cast<size_t>(n)];
    const std::string prefix = "font" + std::to_string(n) + "_";
    std::vector<unsigned> bytes(p.bitmap.begin(), p.bitmap.end());
    std::vector<unsigned> entries(p.entries.begin(), p.entries.end());
    write_table(out, "uint8_t", prefix + "bitmap", bytes, 16, "0x%02X");
    write_table(out, "uint32_t", prefix + "glyphs", entries, 8, "0x%08X");
    if (d.tables != 0) {
      std::vector<unsigned> advances(p.advances.begin(), p.advances.end());
      std::vector<int> offsets(p.offsets.begin(), p.offsets.end());
      write_table(out, "uint16_t", prefix + "advances", advances, 16, "%u");
      write_table(out, "int16_t", prefix + "x_offsets", offsets, 16, "%d");
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "} // namespace\n\nconst Font fonts[3] = {\n");
  for (int n = 0; n < 3; ++n) {
    const Design& d = designs[static_cast<size_t>(n)];
    const std::string prefix = "font" + std::to_string(n) + "_";
    const std::string tables = d.tables != 0 ? prefix + "advances, " + prefix + "x_offsets"
                                             : std::string("nullptr, nullptr");
    std::fprintf(out, "    {%d, %d, %d, %d, %sbitmap, %d, %sglyphs, %s, %d},\n", d.first, d.height,
                 d.fixed_advance, d.baseline, prefix.c_str(), d.row_bytes, prefix.c_str(),
                 tables.c_str(), d.count);
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}

// One glyph of a TrueType font with the hinter in monochrome mode, placed so
// that the baseline is glyph row `baseline`; rows that do not fit are
// reported through *fits.
Glyph render(FT_Face face, unsigned code, int height, int baseline, bool autohint, bool* fits) {
  Glyph g;
  const FT_Int32 flags =
      FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | (autohint ? FT_LOAD_FORCE_AUTOHINT : 0);
  *fits = true;
  if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, flags) != 0)
    return g;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& b = slot->bitmap;
  const int left = slot->bitmap_left < 0 ? 0 : slot->bitmap_left;
  const int width = left + static_cast<int>(b.width);
  g.rows.assign(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
  for (unsigned r = 0; r < b.rows; ++r)
    for (unsigned x = 0; x < b.width; ++x) {
      if (((b.buffer[r * static_cast<unsigned>(b.pitch) + x / 8] >> (7 - x % 8)) & 1) == 0)
        continue;
      const int row = baseline + 1 - slot->bitmap_top + static_cast<int>(r);
      if (row < 0 || row >= height) {
        *fits = false;
        continue;
      }
      g.rows[static_cast<size_t>(row)][static_cast<size_t>(left) + x] = '#';
    }
  g.advance = static_cast<int>(slot->advance.x >> 6);
  g.defined = true;
  return g;
}

int draft(int argc, char** argv) {
  if (argc < 9)
    fail("draft", "usage: draft FONT.ttf XPPEM YPPEM HEIGHT BASELINE FIRST LAST [auto|native]");
  const int xppem = std::atoi(argv[3]), yppem = std::atoi(argv[4]);
  const int height = std::atoi(argv[5]), baseline = std::atoi(argv[6]);
  const unsigned first = static_cast<unsigned>(std::strtol(argv[7], nullptr, 0));
  const unsigned last = static_cast<unsigned>(std::strtol(argv[8], nullptr, 0));
  const bool autohint = argc < 10 || std::strcmp(argv[9], "native") != 0;
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[2], 0, &face) != 0)
    fail(argv[2], "cannot open the font");
  for (unsigned code = first; code <= last; ++code) {
    // A glyph too tall for the box (accented capitals) is drawn smaller.
    Glyph g;
    bool fits = false;
    for (int y = yppem; y >= yppem / 2 && !fits; --y) {
      FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(xppem), static_cast<FT_UInt>(y));
      g = render(face, code, height, baseline, autohint, &fits);
    }
    std::printf("char 0x%02X advance=%d%s\n", code, g.advance, g.defined ? "" : " (missing)");
    for (int r = 0; r < height; ++r)
      std::printf("|%s|\n", g.defined ? g.rows[static_cast<size_t>(r)].c_str() : "");
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "build") == 0)
    return build(argv[2], argv[3]);
  if (argc >= 2 && std::strcmp(argv[1], "draft") == 0)
    return draft(argc, argv);
  std::fprintf(
      stderr,
      "usage: fontconv build DESIGN_DIR OUT.cpp\n"
      "       fontconv draft FONT.ttf XPPEM YPPEM HEIGHT BASELINE FIRST LAST [auto|native]\n");
  return 2;
}
