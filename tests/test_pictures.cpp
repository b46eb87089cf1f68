// Picture files and picture memory: the accepted PCX variant, the three
// loaders, slot compaction, button banks, and refusal of damaged files.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "state/state.h"
#include "support.h"

namespace {

// Header fields of a test file. The defaults (manufacturer 10, version 5, encoding 1, 8 bits, one
// plane) form the header every loader accepts, as the version5 case shows; each header case
// changes one field.
struct Pcx_fields {
  int manufacturer = 10;
  int version = 5;
  int encoding = 1;
  int bits = 8;
  int planes = 1;
  int x_min = 0, y_min = 0, x_max = -1, y_max = -1; // -1: from width and height
  int bytes_per_line = -1;                          // -1: the width
};

using Bytes = std::string;

// Writes value as two little-endian bytes at offset at, low byte first.
void put16(Bytes& b, size_t at, int value) {
  b[at] = char(value & 0xFF);
  b[at + 1] = char((value >> 8) & 0xFF);
}

// A PCX file: header, pixel data as given, then the palette (768 bytes) with
// no marker byte before it, so that every byte of the file is needed.
Bytes pcx_file(Pcx_fields f, int width, int height, const Bytes& data, const Bytes& palette) {
  // A 128-byte header left at zero except for the fields set below: bytes 0 to 3, the x and y
  // window from byte 4, the plane count at 65 and the bytes per line at 66.
  Bytes b(128, '\0');
  b[0] = char(f.manufacturer);
  b[1] = char(f.version);
  b[2] = char(f.encoding);
  b[3] = char(f.bits);
  put16(b, 4, f.x_min);
  put16(b, 6, f.y_min);
  // A derived maximum spans exactly width pixels. For example, x_min 0 with width 4 gives x_max 3,
  // and x_min 10 with width 82 gives 91.
  put16(b, 8, f.x_max >= 0 ? f.x_max : f.x_min + width - 1);
  put16(b, 10, f.y_max >= 0 ? f.y_max : f.y_min + height - 1);
  b[65] = char(f.planes);
  put16(b, 66, f.bytes_per_line >= 0 ? f.bytes_per_line : width);
  return b + data + palette;
}

// Run-length data of pixels: runs of equal bytes up to 63, literals below 0xC0 alone.
Bytes encode(const Bytes& pixels) {
  Bytes out;
  for (size_t i = 0; i < pixels.size();) {
    size_t run = 1;
    // The count lives in the marker's low six bits, so a run stops at 63.
    while (i + run < pixels.size() && run < 63 && pixels[i + run] == pixels[i])
      ++run;
    const uint8_t value = uint8_t(pixels[i]);
    if (run > 1 || value >= 0xC0)
      out += char(0xC0 | run);
    out += char(value);
    i += run;
  }
  return out;
}

// All three components of entry e hold e + shift, wrapped into a byte. A different shift gives
// each test picture a palette of its own, so mixed-up palettes show.
Bytes grey_palette(int shift = 0) {
  Bytes p(768, '\0');
  for (int i = 0; i < 768; ++i)
    p[size_t(i)] = char((i / 3 + shift) & 0xFF);
  return p;
}

// Pixels of a w x h picture that differ from row to row and picture to picture.
Bytes pattern(int w, int h, int seed) {
  Bytes p(size_t(w) * size_t(h), '\0');
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p[size_t(y * w + x)] = char(1 + (x / 3 + y * 7 + seed * 31) % 250);
  return p;
}

// An ordinary run-length picture file of the given pixels.
Bytes picture_file(int w, int h, const Bytes& pixels, int shift = 0) {
  // The default header with every byte of the run-length data and the grey palette.
  return pcx_file({}, w, h, encode(pixels), grey_palette(shift));
}

// Everything a refused load must leave as it was.
struct Machine_view {
  Bytes page1_pixels, page2_pixels, page1_palette, page2_palette, video, colours;
  uint8_t* top;
  int count;
  std::vector<Picture_slot> slots;
  Bytes memory; // picture memory below picture_top

  // Copies both pages' pixels and palettes, the monitor, the colour table, the picture top and
  // count, all twelve slot entries and the used part of picture memory.
  static Machine_view take() {
    Machine_view v;
    v.page1_pixels.assign(reinterpret_cast<char*>(page1.pixels), page_pixels_size);
    v.page2_pixels.assign(reinterpret_cast<char*>(page2.pixels), page_pixels_size);
    v.page1_palette.assign(reinterpret_cast<char*>(page1.palette), 768);
    v.page2_palette.assign(reinterpret_cast<char*>(page2.palette), 768);
    v.video.assign(reinterpret_cast<char*>(video_memory), sizeof video_memory);
    v.colours.assign(reinterpret_cast<char*>(colour_table), sizeof colour_table);
    v.top = picture_top;
    v.count = picture_count;
    v.slots.assign(picture_table, picture_table + 12);
    v.memory.assign(reinterpret_cast<char*>(picture_memory), size_t(picture_top - picture_memory));
    return v;
  }
};

// Compares a fresh view with before. Slots are compared only by data pointer and width.
void expect_unchanged(const Machine_view& before) {
  const Machine_view after = Machine_view::take();
  EXPECT_TRUE(after.page1_pixels == before.page1_pixels);
  EXPECT_TRUE(after.page2_pixels == before.page2_pixels);
  EXPECT_TRUE(after.page1_palette == before.page1_palette);
  EXPECT_TRUE(after.page2_palette == before.page2_palette);
  EXPECT_TRUE(after.video == before.video);
  EXPECT_TRUE(after.colours == before.colours);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.count, before.count);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(after.slots[size_t(i)].data, before.slots[size_t(i)].data) << "slot " << i;
    EXPECT_EQ(after.slots[size_t(i)].width, before.slots[size_t(i)].width) << "slot " << i;
  }
  EXPECT_TRUE(after.memory == before.memory);
}

using Loader = int (*)(const char*);
struct Named_loader {
  const char* name;
  Loader load;
};
// The three loaders that the refusal tests run one after another on the same file.
const Named_loader loaders[] = {
    {"show_pcx", show_pcx}, {"load_pcx_page", load_pcx_page}, {"load_picture", load_picture}};

class Picture_test : public Machine_test {
protected:
  std::string dir;

  void SetUp() override {
    Machine_test::SetUp();
    dir = make_temp_dir("pcx");
    // The loaders then find the files written by write() under their bare names.
    std::snprintf(data_path, sizeof data_path, "%s", dir.c_str());
    // A recognisable page and monitor, so that any stray write shows.
    for (size_t i = 0; i < page_pixels_size; ++i) {
      page1.pixels[i] = uint8_t(i * 7 + 3);
      page2.pixels[i] = uint8_t(i * 13 + 5);
      video_memory[i] = uint8_t(i * 3 + 1);
    }
    for (int i = 0; i < 768; ++i) {
      page1.palette[i] = uint8_t(i % 50);
      page2.palette[i] = uint8_t(i % 40);
      colour_table[i] = uint8_t(i % 30);
    }
  }

  void write(const std::string& name, const Bytes& bytes) {
    write_host_file(dir + name, bytes);
  }

  // The pixels of slot s as the page shows them after an opaque draw at 0, 0.
  Bytes drawn(int s) {
    const Picture_slot& p = picture_table[s];
    // The negated offsets cancel the slot's own offsets, so the picture's top-left lands at the
    // page's 0, 0.
    const int x = -p.x_offset, y = -p.y_offset;
    draw_picture_opaque(x, y, s);
    Bytes out;
    for (int row = 0; row < p.height; ++row)
      out.append(reinterpret_cast<char*>(draw_page->pixels) + row * 640, size_t(p.width));
    return out;
  }

  Bytes slot_palette(int s) {
    const Picture_slot& p = picture_table[s];
    // A slot's data holds width × height pixels with its 768 palette bytes right after them.
    return Bytes(reinterpret_cast<char*>(p.data) + size_t(p.width) * size_t(p.height), 768);
  }
};

// --- header checks ---

struct Header_case {
  const char* what;
  Pcx_fields fields;
  int width, height;
  // What every loader must return for this header: 1 or 0.
  int accepted;
};

// Lets the test framework print a case by its name.
void PrintTo(const Header_case& c, std::ostream* out) {
  *out << c.what;
}

class Picture_header : public Picture_test, public ::testing::WithParamInterface<Header_case> {};

TEST_P(Picture_header, RefusedHeadersLeaveEverythingAsItWas) {
  const Header_case& c = GetParam();
  // A zero width or height falls back to 4 or 3 for the pixel pattern, while the header keeps the
  // case's own values.
  const int w = c.width > 0 ? c.width : 4, h = c.height > 0 ? c.height : 3;
  const Bytes pixels = pattern(w, h, 1);
  write("P.PCX", pcx_file(c.fields, c.width, c.height, encode(pixels), grey_palette()));
  for (const Named_loader& l : loaders) {
    SCOPED_TRACE(l.name);
    // Each loader starts from empty picture memory, so a picture accepted by the previous loader
    // does not crowd it.
    reset_pictures();
    const Machine_view before = Machine_view::take();
    EXPECT_EQ(l.load("P.PCX"), c.accepted);
    // Only refused loads are checked for untouched state; an accepted one is expected to change
    // things.
    if (!c.accepted)
      expect_unchanged(before);
  }
}

// Default fields with one change applied, for the cases below.
Pcx_fields with(void (*change)(Pcx_fields&)) {
  Pcx_fields f;
  change(f);
  return f;
}

// Each case changes one field from the accepted default. When y_max equals y_min, the picture is
// one row high and accepted; y_max below y_min, a zero plane count or zero bytes per line are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Picture, Picture_header,
    ::testing::Values(
        Header_case{"version5", {}, 4, 3, 1},
        Header_case{"version3", with([](Pcx_fields& f) { f.version = 3; }), 4, 3, 0},
        Header_case{"version4", with([](Pcx_fields& f) { f.version = 4; }), 4, 3, 0},
        Header_case{"bits4", with([](Pcx_fields& f) { f.bits = 4; }), 4, 3, 0},
        Header_case{"planes3", with([](Pcx_fields& f) { f.planes = 3; }), 4, 3, 0},
        Header_case{"planes0", with([](Pcx_fields& f) { f.planes = 0; }), 4, 3, 0},
        Header_case{"manufacturer", with([](Pcx_fields& f) { f.manufacturer = 11; }), 4, 3, 0},
        Header_case{"bytesPerLine0", with([](Pcx_fields& f) { f.bytes_per_line = 0; }), 4, 3, 0},
        Header_case{"yMaxBelowYMin", with([](Pcx_fields& f) {
                      f.y_min = 10;
                      f.y_max = 8;
                    }),
                    4, 3, 0},
        Header_case{"yMaxEqualsYMin", with([](Pcx_fields& f) {
                      f.y_min = 10;
                      f.y_max = 10;
                    }),
                    4, 1, 1}),
    [](const ::testing::TestParamInfo<Header_case>& param_info) {
      return std::string(param_info.param.what);
    });

TEST_F(Picture_test, MissingFileIsRefused) {
  for (const Named_loader& l : loaders) {
    SCOPED_TRACE(l.name);
    const Machine_view before = Machine_view::take();
    // FEHLT.PCX is never written, so every loader returns 0 and must change nothing.
    EXPECT_EQ(l.load("FEHLT.PCX"), 0);
    expect_unchanged(before);
  }
}

// --- pixel data ---

struct Decode_case {
  // One decode case: the header's encoding, the size, the data bytes after the header, and the
  // pixels they must give.
  const char* what;
  int encoding;
  int width, height;
  Bytes data;
  Bytes expected;
};

void PrintTo(const Decode_case& c, std::ostream* out) {
  *out << c.what;
}

class Picture_decode : public Picture_test, public ::testing::WithParamInterface<Decode_case> {};

TEST_P(Picture_decode, SlotHoldsTheDecodedPixels) {
  const Decode_case& c = GetParam();
  Pcx_fields f;
  f.encoding = c.encoding;
  write("D.PCX", pcx_file(f, c.width, c.height, c.data, grey_palette()));
  // The first picture loaded after set-up lands in slot 1.
  ASSERT_EQ(load_picture("D.PCX"), 1);
  EXPECT_EQ(picture_table[1].width, c.width);
  EXPECT_EQ(picture_table[1].height, c.height);
  // Only the expected number of bytes is compared, so the palette after them is left out.
  EXPECT_EQ(Bytes(reinterpret_cast<char*>(picture_table[1].data), c.expected.size()), c.expected);
}

// Every case uses its data to the last byte: one byte less is data that ends early.
TEST_P(Picture_decode, DecoderReportsTheDataItUsesAndDataThatEndsEarly) {
  const Decode_case& c = GetParam();
  const auto* data = reinterpret_cast<const uint8_t*>(c.data.data());
  // One guard byte of 0xEE after the wanted pixels shows the decoder writes no further than asked.
  std::vector<uint8_t> out(c.expected.size() + 1, 0xEE);
  // The result is the number of data bytes consumed, here all of them.
  EXPECT_EQ(decode_pcx_pixels(data, c.data.size(), c.encoding, out.data(), c.expected.size()),
            long(c.data.size()));
  EXPECT_EQ(Bytes(out.begin(), out.end() - 1), c.expected);
  EXPECT_EQ(out.back(), 0xEE);
  // With the last byte cut off, the decoder returns -1.
  EXPECT_EQ(decode_pcx_pixels(data, c.data.size() - 1, c.encoding, out.data(), c.expected.size()),
            -1);
}

TEST_P(Picture_decode, FullScreenLoadersDecodeTheSameIntoThePage) {
  const Decode_case& c = GetParam();
  Pcx_fields f;
  f.encoding = c.encoding;
  write("D.PCX", pcx_file(f, c.width, c.height, c.data, grey_palette()));
  for (Loader load : {show_pcx, load_pcx_page}) {
    // 0xEE everywhere shows which page bytes the loader wrote.
    std::memset(draw_page->pixels, 0xEE, page_pixels_size);
    ASSERT_EQ(load("D.PCX"), 1);
    EXPECT_EQ(Bytes(reinterpret_cast<char*>(draw_page->pixels), c.expected.size()), c.expected);
    EXPECT_EQ(draw_page->pixels[c.expected.size()], 0xEE); // nothing beyond the picture
  }
}

// Literals, a run of 9, a lone 0xD0, a run of seven 0xE0, a run of exactly 63 and 70 'B' that
// split into 63 and 7. They end on a single byte.
const Bytes mixed = Bytes("abcdefghij") + Bytes(9, 'k') + "lmnopq" + char(0xD0) + "rs" +
                    Bytes(7, char(0xE0)) + "tuvwxyz" + Bytes(63, 'A') + Bytes(70, 'B') + "C";
// Bytes such as 0xC3, 0xFF and 0xC0 would be run markers if the data were encoded.
const Bytes raw_bytes = {char(0x01), char(0xC3), char(0x00), char(0xFF), char(0xC0), char(0x80)};

// In runOfZeroWritesNothing, 0xC0 0x07 is a zero-length run, so 0x07 never appears. In
// runCrossesLineEnds, 0xC7 0x22 fills seven pixels across 3-pixel rows. In literalRunBytes, 0xC1
// 0xC5 gives one 0xC5. In runPastTheLastPixelIsCut, 0xFF asks for 63 pixels of 0x06, of which only
// three fit.
INSTANTIATE_TEST_SUITE_P(
    Picture, Picture_decode,
    ::testing::Values(
        // Bytes that would be runs in encoded data are plain pixels here.
        Decode_case{"raw", 0, 3, 2, raw_bytes, raw_bytes},
        Decode_case{"rawEncoding2", 2, 6, 1, raw_bytes, raw_bytes},
        Decode_case{"runOfZeroWritesNothing",
                    1,
                    3,
                    1,
                    {char(0x05), char(0xC0), char(0x07), char(0x09), char(0x0A)},
                    {char(0x05), char(0x09), char(0x0A)}},
        Decode_case{"runCrossesLineEnds",
                    1,
                    3,
                    3,
                    {char(0x11), char(0xC7), char(0x22), char(0x33)},
                    {char(0x11), char(0x22), char(0x22), char(0x22), char(0x22), char(0x22),
                     char(0x22), char(0x22), char(0x33)}},
        Decode_case{"literalRunBytes",
                    1,
                    2,
                    1,
                    {char(0xC1), char(0xC5), char(0xC1), char(0xFF)},
                    {char(0xC5), char(0xFF)}},
        Decode_case{"runPastTheLastPixelIsCut",
                    1,
                    2,
                    2,
                    {char(0x04), char(0xFF), char(0x06)},
                    {char(0x04), char(0x06), char(0x06), char(0x06)}},
        // Longer than eight bytes: literals, runs and literals mixed at every offset.
        Decode_case{"mixedLong", 1, int(mixed.size()), 1, encode(mixed), mixed}),
    [](const ::testing::TestParamInfo<Decode_case>& param_info) {
      // Tests are named after each case's what field.
      return std::string(param_info.param.what);
    });

// Long streams of every kind of token, in every mix and at every offset: the
// expected pixels are built from the tokens themselves.
struct Token_stream {
  // data holds the encoded tokens and pixels holds what they decode to.
  Bytes data, pixels;
  std::vector<size_t> token_ends; // data bytes used after each token
  std::vector<size_t> pixel_ends; // pixels written after each token
};

// Builds a stream token by token. A kind in 0..7 below mix makes a literal, so mix 0 gives runs
// only and mix 8 literals only.
Token_stream random_tokens(uint32_t seed, size_t tokens, int mix) {
  Token_stream t;
  uint32_t r = seed;
  const auto next = [&r](uint32_t n) {
    // A 32-bit linear congruential step wrapping modulo 2^32; the shift drops the weakest low
    // bits.
    r = r * 1103515245u + 12345u;
    return (r >> 8) % n;
  };
  for (size_t i = 0; i < tokens; ++i) {
    const uint32_t kind = next(8);
    if (kind < uint32_t(mix)) { // a literal
      // Literals stay below 0xC0 so that they are never read as markers.
      const char b = char(next(0xC0));
      t.data += b;
      t.pixels += b;
    } else { // a run: any count 0..63 (long ones more often in flat stretches), any value
      // One run in four takes any count 0..63, the rest 0..4. A zero count adds data bytes but no
      // pixels.
      const uint32_t count = next(4) == 0 ? next(64) : next(5);
      const char value = char(next(256));
      t.data += char(0xC0 | count);
      t.data += value;
      t.pixels += Bytes(count, value);
    }
    // The running totals after each token show where the decoder must stop for any pixel count.
    t.token_ends.push_back(t.data.size());
    t.pixel_ends.push_back(t.pixels.size());
  }
  return t;
}

TEST(Picture_stream, RandomTokenStreamsDecodeToTheirPixels) {
  // Seeds 1 to 60 cycle through every mix, with 200 + 97 × seed tokens each.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    const int mix = int(seed % 9); // 0: runs only .. 8: literals only
    const Token_stream t = random_tokens(seed, 200 + seed * 97, mix);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto* data = reinterpret_cast<const uint8_t*>(t.data.data());
    const size_t n = t.pixels.size();
    std::vector<uint8_t> out(n);
    // All pixels or fewer: the decoder stops at the token that completes them.
    for (const size_t want : {n, n / 3, n - 1, size_t(100)}) {
      // n / 3 or n - 1 can be zero for a short stream, and a fixed 100 can exceed n; such counts
      // are skipped.
      if (want == 0 || want > n)
        continue;
      size_t k = 0;
      // k is the first token whose pixels reach want. Zero-length runs after it are not consumed,
      // so used is that token's end.
      while (t.pixel_ends[k] < want)
        ++k;
      const size_t used = t.token_ends[k];
      std::vector<uint8_t> part(want);
      EXPECT_EQ(decode_pcx_pixels(data, t.data.size(), 1, part.data(), want), long(used)) << want;
      EXPECT_TRUE(Bytes(part.begin(), part.end()) == t.pixels.substr(0, want)) << want;
    }
    // Data that ends early, anywhere.
    for (const size_t cut : {t.data.size() - 1, t.data.size() / 2, size_t(81)}) {
      if (cut >= t.data.size())
        continue;
      size_t produced = 0;
      // produced counts the pixels of the whole tokens that lie within the cut.
      for (size_t k = 0; k < t.token_ends.size() && t.token_ends[k] <= cut; ++k)
        produced = t.pixel_ends[k];
      // If the tokens past the cut are all zero-length runs, every pixel is still produced, and no
      // failure is expected.
      if (produced < n) {
        EXPECT_EQ(decode_pcx_pixels(data, cut, 1, out.data(), n), -1) << cut;
      }
    }
  }
}

// The x range gives 81 pixels but bytes per line gives 82, and the slot takes 82.
TEST_F(Picture_test, WidthIsBytesPerLineNotTheXRange) {
  const Bytes pixels = pattern(82, 5, 4);
  Pcx_fields f;
  f.x_min = 10;
  f.x_max = 90; // 81 pixels by the x range
  f.bytes_per_line = 82;
  write("W.PCX", pcx_file(f, 82, 5, encode(pixels), grey_palette()));
  ASSERT_EQ(load_picture("W.PCX"), 1);
  EXPECT_EQ(picture_table[1].width, 82);
  EXPECT_EQ(drawn(1), pixels);
}

TEST_F(Picture_test, FullScreenPictureFillsThePageRowByRow) {
  const Bytes pixels = pattern(640, 480, 2);
  write("F.PCX", picture_file(640, 480, pixels));
  ASSERT_EQ(load_pcx_page("F.PCX"), 1);
  // A 640 × 480 picture is exactly one page, so the whole page must equal the pixels.
  EXPECT_TRUE(Bytes(reinterpret_cast<char*>(draw_page->pixels), page_pixels_size) == pixels);
}

// --- palettes ---

TEST_F(Picture_test, PalettesAreSixBitAndFullScreenOnesCarryTheInterfaceColours) {
  // The samples give entry 200 the value 255, 150 the value 4, 151 the value 3, 152 the value 128
  // and 255 the value 252. Loaded, they become 63, 1, 0, 32 and 63, each divided by 4.
  Bytes palette(768, char(0xFF)); // the file's entries 0..9 are all white
  const int samples[][2] = {{200, 255}, {150, 4}, {151, 3}, {152, 128}, {255, 252}};
  for (const auto& s : samples)
    for (int k = 0; k < 3; ++k)
      palette[size_t(s[0] * 3 + k)] = char(s[1]);
  write("P.PCX", pcx_file({}, 2, 2, Bytes(4, char(1)), palette));
  // The ten interface colours that full-screen loads force into entries 0 to 9, the same as in the
  // palette tests.
  const uint8_t interface[10][3] = {{0, 0, 0},    {63, 63, 63}, {47, 47, 47}, {32, 32, 32},
                                    {16, 16, 16}, {63, 0, 0},   {0, 63, 0},   {0, 0, 63},
                                    {63, 63, 0},  {0, 0, 0}};
  struct Way {
    const char* name;
    Loader load;
    bool shown;
  };
  for (const Way& way :
       {Way{"show_pcx shown", show_pcx, true}, Way{"show_pcx hidden", show_pcx, false},
        Way{"load_pcx_page", load_pcx_page, true}}) {
    SCOPED_TRACE(way.name);
    select_page(1);
    // Whether page 1 is shown or hidden, the palette lands in page 1's palette.
    shown_page = way.shown ? &page1 : &page2;
    ASSERT_EQ(way.load("P.PCX"), 1);
    for (const auto& s : samples)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(page1.palette[s[0] * 3 + k], s[1] / 4) << s[0];
    for (int e = 0; e < 10; ++e)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(page1.palette[e * 3 + k], interface[e][k]) << e;
  }
  ASSERT_EQ(load_picture("P.PCX"), 1);
  const Bytes slot = slot_palette(1);
  for (int e = 0; e < 10; ++e)
    EXPECT_EQ(uint8_t(slot[size_t(e * 3)]), 63) << e; // not forced
  EXPECT_EQ(uint8_t(slot[600]), 63);
}

// Bytes of two screens that differ outside the cursor's rectangle.
size_t differing_outside_cursor(const Bytes& a, const Bytes& b) {
  size_t n = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool cursor = x >= cursor_x && x < cursor_x + 10 && y >= cursor_y && y < cursor_y + 16;
      n += !cursor && a[size_t(y * 640 + x)] != b[size_t(y * 640 + x)];
    }
  return n;
}

// What reaches the monitor: only show_pcx on the shown page fades to the picture.
TEST_F(Picture_test, OnlyShowPcxOnTheShownPageReachesTheMonitor) {
  const Bytes pixels = pattern(640, 480, 3);
  struct Case {
    Loader load;
    bool draw_shown, monitor_changes;
  };
  for (const Case& c : {Case{show_pcx, true, true}, Case{show_pcx, false, false},
                        Case{load_pcx_page, true, false}, Case{load_pcx_page, false, false}}) {
    // Re-running set-up gives each case the same recognisable pages, monitor and colour table.
    SetUp();
    // Shift 40 makes the file palette differ from the colour table set up before.
    write("M.PCX", picture_file(640, 480, pixels, 40));
    mouse_x = 200;
    mouse_y = 100;
    poll_input(0); // the cursor is on the monitor at 200, 100
    select_page(1);
    shown_page = c.draw_shown ? &page1 : &page2;
    const Bytes video(reinterpret_cast<char*>(video_memory), sizeof video_memory);
    const Bytes colours(reinterpret_cast<char*>(colour_table), sizeof colour_table);
    ASSERT_EQ(c.load("M.PCX"), 1);
    // Every successful load records the file's name.
    EXPECT_STREQ(last_picture_loaded(), "M.PCX");
    const Bytes video_after(reinterpret_cast<char*>(video_memory), sizeof video_memory);
    const Bytes colours_after(reinterpret_cast<char*>(colour_table), sizeof colour_table);
    if (c.monitor_changes) {
      // Only here must the monitor show the picture and the colour table equal page 1's new
      // palette.
      EXPECT_EQ(differing_outside_cursor(video_after, pixels), 0u);
      EXPECT_TRUE(colours_after == Bytes(reinterpret_cast<char*>(page1.palette), 768));
    } else {
      EXPECT_EQ(differing_outside_cursor(video_after, video), 0u);
      EXPECT_TRUE(colours_after == colours);
    }
  }
}

// --- picture memory ---

TEST_F(Picture_test, FreeingInReverseOrderRestoresTopAndCount) {
  for (int i = 1; i <= 3; ++i)
    write("S" + std::to_string(i) + ".PCX", picture_file(5 + i, 4 * i, pattern(5 + i, 4 * i, i)));
  // The saved area takes slot 0 and lies at the bottom of picture memory, below the pictures.
  save_area(10, 10, 20, 20); // something already below
  uint8_t* const top = picture_top;
  const int count = picture_count;
  for (int i = 1; i <= 3; ++i)
    ASSERT_EQ(load_picture(("S" + std::to_string(i) + ".PCX").c_str()), 1);
  EXPECT_EQ(picture_count, count + 3);
  // Each slot takes w × h pixels plus 768 palette bytes: 24 + 768, 56 + 768 and 96 + 768.
  EXPECT_EQ(picture_top - top, (6 * 4 + 768) + (7 * 8 + 768) + (8 * 12 + 768));
  for (int s = 3; s >= 1; --s)
    free_picture(s);
  EXPECT_EQ(picture_top, top);
  EXPECT_EQ(picture_count, count);
  EXPECT_EQ(picture_table[0].data, picture_memory); // the saved area stays
}

TEST_F(Picture_test, FreeingABlockBelowMovesTheLaterOnesDownIntact) {
  struct Case {
    const char* what;
    int freed; // slot 0 = the saved area under the pictures
  };
  for (const Case& c : {Case{"saved area", 0}, Case{"first picture", 1}, Case{"second", 2}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    reset_pictures();
    save_area(100, 50, 30, 17);
    const Bytes saved(reinterpret_cast<char*>(picture_table[0].data), 30 * 17);
    Bytes expected[4];
    Bytes palettes[4];
    for (int i = 1; i <= 3; ++i) {
      // Widths 9, 18 and 27 and heights 6, 7 and 8, each with its own pattern and palette shift.
      expected[i] = pattern(9 * i, 5 + i, i + 10);
      write("B.PCX", picture_file(9 * i, 5 + i, expected[i], i * 20));
      ASSERT_EQ(load_picture("B.PCX"), 1);
      palettes[i] = slot_palette(i);
    }
    const Picture_slot gone = picture_table[c.freed];
    // The saved area has no palette: 30 × 17 = 510 bytes. A picture frees w × h + 768 bytes.
    const ptrdiff_t size = gone.width * gone.height + (c.freed != 0 ? 768 : 0);
    uint8_t* const top = picture_top;
    free_picture(c.freed);
    EXPECT_EQ(picture_table[c.freed].data, nullptr);
    EXPECT_EQ(picture_top, top - size);
    // Freeing the saved area leaves picture_count at 4, while freeing a picture lowers it to 3.
    EXPECT_EQ(picture_count, c.freed == 0 ? 4 : 3);
    for (int s = 0; s <= 3; ++s) {
      if (s == c.freed)
        continue;
      if (s == 0) {
        EXPECT_EQ(Bytes(reinterpret_cast<char*>(picture_table[0].data), saved.size()), saved);
        continue;
      }
      // Each block above the freed one must have moved down with pixels and palette intact.
      EXPECT_EQ(drawn(s), expected[s]) << "slot " << s;
      EXPECT_EQ(slot_palette(s), palettes[s]) << "slot " << s;
    }
    // Freeing an empty slot changes nothing.
    free_picture(c.freed);
    EXPECT_EQ(picture_top, top - size);
    EXPECT_EQ(picture_count, c.freed == 0 ? 4 : 3);
  }
}

TEST_F(Picture_test, FreePicturesEmptiesEverySlotButTheSavedArea) {
  write("A.PCX", picture_file(3, 3, pattern(3, 3, 1)));
  save_area(0, 0, 8, 8);
  uint8_t* const top = picture_top;
  for (int i = 0; i < 4; ++i)
    ASSERT_EQ(load_picture("A.PCX"), 1);
  // Slots 1 to 11 are emptied and the top returns to just above the saved area; the count goes
  // back to 1.
  free_pictures();
  EXPECT_EQ(picture_top, top);
  EXPECT_EQ(picture_count, 1);
  for (int s = 1; s <= 11; ++s)
    EXPECT_EQ(picture_table[s].data, nullptr);
  EXPECT_NE(picture_table[0].data, nullptr);
}

TEST_F(Picture_test, OffsetsOfTheNextSlotAreKeptByLoadPicture) {
  write("A.PCX", picture_file(3, 2, pattern(3, 2, 1)));
  // These offsets are set before the load; load_picture keeps them, while button banks reset them.
  picture_table[1].x_offset = 17;
  picture_table[1].y_offset = -4;
  ASSERT_EQ(load_picture("A.PCX"), 1);
  EXPECT_EQ(picture_table[1].x_offset, 17);
  EXPECT_EQ(picture_table[1].y_offset, -4);
}

// --- limits and damaged files ---

size_t free_memory() {
  // Bytes between picture_top and the end of picture memory.
  return picture_memory_size - size_t(picture_top - picture_memory);
}

// Exactly bytes of picture memory left free, as if pictures lay below.
void leave_free(size_t bytes) {
  ASSERT_LE(bytes, free_memory());
  // Moves the top so exactly bytes remain, as if pictures filled the rest.
  picture_top = picture_memory + picture_memory_size - bytes;
}

TEST_F(Picture_test, TruncatedFilesAreRefusedSafely) {
  const Bytes pixels = pattern(640, 480, 5);
  const Bytes file = picture_file(640, 480, pixels);
  const size_t data_end = file.size() - 768;
  // Cuts fall inside and at the end of the header, in and at the end of the pixel data, and inside
  // the palette.
  const size_t cuts[] = {0,
                         1,
                         127,
                         128,
                         129,
                         128 + 767,
                         data_end / 2,
                         data_end - 1,
                         data_end,
                         file.size() - 100,
                         file.size() - 2,
                         file.size() - 1};
  // Crowded: picture memory holds the file but has no room left beside it.
  for (const bool crowded : {false, true})
    for (const size_t cut : cuts) {
      for (const Named_loader& l : loaders) {
        SCOPED_TRACE(std::string(l.name) + " cut at " + std::to_string(cut) +
                     (crowded ? " crowded" : ""));
        reset_pictures();
        if (crowded)
          leave_free(std::max(cut, size_t(128)) - 128 + 100);
        write("T.PCX", file.substr(0, cut));
        const Machine_view before = Machine_view::take();
        EXPECT_EQ(l.load("T.PCX"), 0);
        expect_unchanged(before);
      }
    }
  reset_pictures();
  write("T.PCX", file);
  // The uncut file loads, so every refusal above comes from the cut.
  EXPECT_EQ(load_pcx_page("T.PCX"), 1); // the whole file loads
}

TEST_F(Picture_test, OversizedFullScreenPicturesAreRefused) {
  struct Case {
    int width, height, accepted;
  };
  // Accepted sizes are those of at most 640 × 480 = 307200 pixels. 800 × 384 and 65535 × 4 pass,
  // while 641 × 480, 800 × 385 and 65535 × 5 go over.
  for (const Case& c : {Case{640, 480, 1}, Case{641, 480, 0}, Case{640, 481, 0}, Case{800, 384, 1},
                        Case{800, 385, 0}, Case{65535, 4, 1}, Case{65535, 5, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    write("O.PCX",
          picture_file(c.width, c.height, Bytes(size_t(c.width) * size_t(c.height), char(9))));
    for (Loader load : {show_pcx, load_pcx_page}) {
      const Machine_view before = Machine_view::take();
      EXPECT_EQ(load("O.PCX"), c.accepted);
      if (!c.accepted)
        expect_unchanged(before);
    }
  }
}

TEST_F(Picture_test, HugeHeaderSizesAreRefusedWithoutReadingTheirPixels) {
  Pcx_fields f;
  f.y_min = 0;
  f.y_max = 0xFFFF;
  f.bytes_per_line = 0xFFFF;
  // The header claims 65536 rows of 65535 bytes, but the file carries only 2000 bytes of data.
  write("H.PCX", pcx_file(f, 1, 1, Bytes(2000, char(0xFF)), grey_palette()));
  for (const Named_loader& l : loaders) {
    SCOPED_TRACE(l.name);
    const Machine_view before = Machine_view::take();
    EXPECT_EQ(l.load("H.PCX"), 0);
    expect_unchanged(before);
  }
}

// A slot picture needs its pixels, its palette and the file itself in the free
// part of picture memory, a full-screen picture its file: exactly that much
// loads, one byte less does not.
TEST_F(Picture_test, PicturesMustFitWithTheirFilesIntoFreeMemory) {
  const Bytes slot_file = picture_file(700, 800, Bytes(size_t(700) * 800, char(5)));
  const Bytes page_file = picture_file(640, 480, pattern(640, 480, 9));
  struct Case {
    const char* name;
    Loader load;
    const Bytes& file;
    size_t needed;
  };
  // A slot picture needs 700 × 800 pixels, 768 palette bytes and the file body after its 128-byte
  // header. A full-screen picture needs only the body.
  const Case cases[] = {
      {"load_picture", load_picture, slot_file, 700 * 800 + 768 + slot_file.size() - 128},
      {"show_pcx", show_pcx, page_file, page_file.size() - 128},
      {"load_pcx_page", load_pcx_page, page_file, page_file.size() - 128},
  };
  for (const Case& c : cases) {
    for (const size_t short_by : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " short by " + std::to_string(short_by));
      reset_pictures();
      leave_free(c.needed - short_by);
      write("G.PCX", c.file);
      const Machine_view before = Machine_view::take();
      // With exactly the needed bytes free the load succeeds; one byte short, it is refused with
      // nothing changed.
      EXPECT_EQ(c.load("G.PCX"), short_by == 0 ? 1 : 0);
      if (short_by != 0)
        expect_unchanged(before);
    }
  }
}

TEST_F(Picture_test, SlotPictureLargerThanPictureMemoryIsRefused) {
  // Each height is too large for picture memory, even with nothing else loaded.
  for (const int height : {857, 900, 4000}) { // 700 x 857 leaves too little for the palette
    SCOPED_TRACE(height);
    write("L.PCX", picture_file(700, height, Bytes(size_t(700) * height, char(7))));
    const Machine_view before = Machine_view::take();
    EXPECT_EQ(load_picture("L.PCX"), 0);
    expect_unchanged(before);
  }
}

TEST_F(Picture_test, NoTwelfthSlotPicture) {
  write("A.PCX", picture_file(4, 4, pattern(4, 4, 1)));
  // Slots 1 to 11 take eleven pictures; a twelfth has no slot.
  for (int i = 1; i <= 11; ++i)
    ASSERT_EQ(load_picture("A.PCX"), 1) << i;
  const Machine_view before = Machine_view::take();
  EXPECT_EQ(load_picture("A.PCX"), 0);
  expect_unchanged(before);
  free_picture(11);
  // After slot 11 is freed, the next load fills it again.
  EXPECT_EQ(load_picture("A.PCX"), 1); // the freed slot is filled again
}

// --- button banks ---

TEST_F(Picture_test, ButtonBanksFillSlotsFromOneInTheirOrder) {
  struct Case {
    const char* bank;
    std::vector<const char*> files;
  };
  const Case cases[] = {
      {"DBA.ABK", {"DREHBB1.PCX", "DREHBB2.PCX"}},
      {"ARCHIV.ABK",
       {"ARCBUTDN.PCX", "ARCBUTUP.PCX", "ARCBUTIN.PCX", "ARCBUTPL.PCX", "ARCBUTOK.PCX",
        "ARCBUTX.PCX", "ARCPLUS.PCX", "ARCMINUS.PCX", "ARCSTAR.PCX", "APOPUP1.PCX", "APOPUP2.PCX"}},
      {"NAME.ABK", {"EASY.PCX", "NORMAL.PCX", "HEAVY.PCX"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    reset_pictures();
    for (size_t i = 0; i < c.files.size(); ++i) {
      // Each file gets width i + 2, so the width in each slot shows the bank's order. Offsets of
      // 99 and 98 are left in advance, so their reset shows.
      write(c.files[i], picture_file(int(i) + 2, 3, pattern(int(i) + 2, 3, int(i))));
      picture_table[i + 1].x_offset = 99;
      picture_table[i + 1].y_offset = 98;
    }
    EXPECT_EQ(load_button_set(c.bank), 1);
    // A bank fills slots from 1 in its order and leaves the count one above its file count.
    EXPECT_EQ(picture_count, int(c.files.size()) + 1);
    for (size_t i = 0; i < c.files.size(); ++i) {
      const Picture_slot& s = picture_table[i + 1];
      EXPECT_EQ(s.width, int(i) + 2) << c.files[i];
      EXPECT_EQ(s.x_offset, 0);
      EXPECT_EQ(s.y_offset, 0);
    }
  }
}

TEST_F(Picture_test, UnknownButtonBankLoadsNothing) {
  write("DREHBB1.PCX", picture_file(2, 2, pattern(2, 2, 1)));
  // An unknown bank, a name without extension, a picture's name and an empty name each return 0
  // and change nothing.
  for (const char* bank : {"UNBEKANNT.ABK", "DBA", "DREHBB1.PCX", ""}) {
    const Machine_view before = Machine_view::take();
    EXPECT_EQ(load_button_set(bank), 0) << bank;
    expect_unchanged(before);
  }
}

} // namespace
