// The pictures of the built data directory: each loads with the game's own
// loaders at its size, keeps to the palette entries of its kind, and has calm
// places where the game writes; and the PCX writer they were written with
// gives back exactly what it was given.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "mkdata.h" // the PCX writer belongs to the data builder
#include "state/state.h"
#include "support.h"

namespace {

struct Picture_case {
  const char* name;
  int width, height;
  int first, last; // palette entries its pixels may use
};

const Picture_case pictures[] = {
    {"LOGO.PCX", 640, 480, 0, 127},     {"VIDEO.PCX", 640, 480, 0, 127},
    {"KORVANPC.PCX", 640, 480, 0, 127}, {"NAME01.PCX", 640, 480, 0, 127},
    {"CENTER01.PCX", 640, 480, 0, 127}, {"ENDE.PCX", 640, 480, 0, 127},
    {"EASY.PCX", 80, 48, 0, 127},       {"NORMAL.PCX", 80, 48, 0, 127},
    {"HEAVY.PCX", 80, 48, 0, 127},
};

const uint8_t interface_colours[10][3] = {{0, 0, 0},    {63, 63, 63}, {47, 47, 47}, {32, 32, 32},
                                          {16, 16, 16}, {63, 0, 0},   {0, 63, 0},   {0, 0, 63},
                                          {63, 63, 0},  {0, 0, 0}};

class DataPictures : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    std::snprintf(data_path, sizeof data_path, "%s/", FILMFABRIK_DATA_DIR);
  }
};

std::string data_file(const char* name) {
  return read_host_file(std::string(FILMFABRIK_DATA_DIR "/") + name);
}

// Relative luminance of a 6-bit palette entry as the monitor shows it.
double luminance(const uint8_t* palette, int entry) {
  double l = 0;
  const double weights[3] = {0.2126, 0.7152, 0.0722};
  for (int c = 0; c < 3; ++c) {
    const int v6 = palette[3 * entry + c] & 63;
    const double v = (v6 << 2 | v6 >> 4) / 255.0;
    l += weights[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return l;
}

double contrast(const uint8_t* palette, int a, int b) {
  const double la = luminance(palette, a), lb = luminance(palette, b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::set<int> colours_in(const uint8_t* pixels, int x1, int y1, int x2, int y2) {
  std::set<int> found;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      found.insert(pixels[y * screen_width + x]);
  return found;
}

TEST_F(DataPictures, EveryPictureLoadsAtItsSizeWithTheEntriesOfItsKind) {
  for (const Picture_case& c : pictures) {
    SCOPED_TRACE(c.name);
    const std::string file = data_file(c.name);
    ASSERT_GT(file.size(), 128u + 769u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    EXPECT_EQ(bytes[66] | bytes[67] << 8, c.width);
    EXPECT_EQ((bytes[10] | bytes[11] << 8) + 1, c.height);
    const uint8_t* pixels = nullptr;
    if (c.width == screen_width && c.height == screen_height) {
      ASSERT_EQ(load_pcx_page(c.name), 1);
      pixels = draw_page->pixels;
    } else {
      const int slot = picture_count;
      ASSERT_EQ(load_picture(c.name), 1);
      EXPECT_EQ(picture_table[slot].width, c.width);
      EXPECT_EQ(picture_table[slot].height, c.height);
      pixels = picture_table[slot].data;
    }
    int outside = 0;
    for (int i = 0; i < c.width * c.height; ++i)
      if (pixels[i] < c.first || pixels[i] > c.last)
        ++outside;
    EXPECT_EQ(outside, 0);
    free_pictures();
  }
}

TEST_F(DataPictures, InterfacePicturesShareOnePaletteWithTheInterfaceColours) {
  const std::string first = data_file(pictures[0].name);
  ASSERT_GT(first.size(), 768u);
  const std::string shared = first.substr(first.size() - 768, 3 * 128);
  for (const Picture_case& c : pictures) {
    if (c.last > 127)
      continue;
    SCOPED_TRACE(c.name);
    const std::string file = data_file(c.name);
    ASSERT_GT(file.size(), 769u);
    const std::string palette = file.substr(file.size() - 768);
    EXPECT_EQ(uint8_t(file[file.size() - 769]), 0x0C);
    EXPECT_EQ(palette.substr(0, 3 * 128), shared);
    // Button pictures are drawn without their palette being forced, so the
    // file itself must hold the interface colours.
    for (int e = 0; e < 10; ++e)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(uint8_t(palette[3 * e + k]) / 4, interface_colours[e][k]);
  }
}

// What the new-game screen reads from its picture once the buttons are drawn.
TEST_F(DataPictures, NewGameScreenGivesAVisibleFieldAndFrame) {
  ASSERT_EQ(load_pcx_page("NAME01.PCX"), 1);
  const uint8_t* p = draw_page->pixels;
  const int picture_a = p[418 * screen_width + 359], picture_b = p[371 * screen_width + 120];
  ASSERT_EQ(load_button_set("NAME.ABK"), 1);
  const int button_x[3] = {120, 280, 440};
  for (int i = 0; i < 3; ++i)
    draw_picture(button_x[i], 371, i + 1);
  const int field = p[170 * screen_width + 164];
  const int frame_a = p[418 * screen_width + 359], frame_b = p[371 * screen_width + 120];
  EXPECT_EQ(frame_a, picture_a);
  EXPECT_EQ(frame_b, picture_b);
  EXPECT_NE(frame_a, frame_b);

  // The entry field is cleared with its own colour: it must be one colour,
  // and black typing and the white name (black shadow) must read on it.
  EXPECT_EQ(colours_in(p, 164, 170, 463, 187), std::set<int>{field});
  EXPECT_GE(contrast(draw_page->palette, field, 0), 4.5);
  EXPECT_GE(contrast(draw_page->palette, field, 1), 3.0);

  // The selection frame drawn over a button's edge must change almost all of it.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    std::vector<uint8_t> before(p, p + screen_width * screen_height);
    const int x1 = button_x[i], y1 = 371, x2 = x1 + 79, y2 = 418;
    draw_bevel(x1, y1, x2, y2, frame_a, frame_b);
    int edge = 0, changed = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        if (x != x1 && x != x2 && y != y1 && y != y2)
          continue;
        ++edge;
        if (p[y * screen_width + x] != before[size_t(y * screen_width + x)])
          ++changed;
      }
    EXPECT_GE(changed * 10, edge * 9);
    draw_picture(x1, y1, i + 1);
  }
  free_pictures();
}

// Places where the game writes: they must be calm (at most three colours)
// and every colour there must stand apart from the text colour.
struct Writing_place {
  const char* picture;
  int x1, y1, x2, y2;
  int text_colour;
  double min_contrast;
};

const Writing_place writing_places[] = {
    {"NAME01.PCX", 0, 134, 639, 156, 5, 3.0},    // the prompt (red, black outline)
    {"CENTER01.PCX", 215, 31, 298, 43, 1, 10.0}, // status boxes
    {"CENTER01.PCX", 317, 31, 400, 43, 1, 10.0},
    {"CENTER01.PCX", 419, 31, 502, 43, 1, 10.0},
    {"CENTER01.PCX", 520, 31, 603, 43, 1, 10.0},
    {"CENTER01.PCX", 218, 179, 415, 196, 7, 2.0}, // date (blue on the black strip)
    {"CENTER01.PCX", 162, 209, 217, 221, 7, 2.0}, // hour
    {"CENTER01.PCX", 162, 204, 218, 206, 6, 3.0}, // the speed rail and its green mark
    {"CENTER01.PCX", 236, 69, 639, 80, 8, 7.0},   // the five lines of the film wall
    {"CENTER01.PCX", 236, 88, 639, 99, 8, 7.0},
    {"CENTER01.PCX", 236, 107, 639, 118, 8, 7.0},
    {"CENTER01.PCX", 236, 126, 639, 137, 8, 7.0},
    {"CENTER01.PCX", 236, 145, 639, 156, 8, 7.0},
    {"ENDE.PCX", 150, 56, 490, 118, 8, 4.5}, // the verdict
    {"ENDE.PCX", 8, 136, 612, 352, 1, 7.0},  // the high-score list
};

TEST_F(DataPictures, PlacesWhereTheGameWritesAreCalm) {
  for (const Writing_place& w : writing_places) {
    SCOPED_TRACE(std::string(w.picture) + " " + std::to_string(w.x1) + "," + std::to_string(w.y1));
    ASSERT_EQ(load_pcx_page(w.picture), 1);
    const std::set<int> found = colours_in(draw_page->pixels, w.x1, w.y1, w.x2, w.y2);
    EXPECT_LE(found.size(), 3u);
    for (const int colour : found)
      EXPECT_GE(contrast(draw_page->palette, colour, w.text_colour), w.min_contrast) << colour;
  }
}

TEST_F(DataPictures, HubBoxesAreAsBlackAsTheGameFillsThem) {
  ASSERT_EQ(load_pcx_page("CENTER01.PCX"), 1);
  const int boxes[][4] = {{215, 31, 298, 43}, {317, 31, 400, 43},   {419, 31, 502, 43},
                          {520, 31, 603, 43}, {218, 179, 415, 196}, {162, 209, 217, 221}};
  for (const auto& b : boxes)
    for (const int colour : colours_in(draw_page->pixels, b[0], b[1], b[2], b[3]))
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(draw_page->palette[3 * colour + k], 0) << b[0] << "," << b[1];
}

// The film posters the catalogues name. The hall view draws each opaque on
// the cinema screen and fades in only entries 128..255 with the poster's own
// palette, so each must be there at 320 x 200 in those entries, and show a
// picture of its own. (referenced_pictures() is the catalogue builder's,
// compiled into the catalogue tests.)
TEST_F(DataPictures, EveryPosterTheCataloguesNameShowsOnTheCinemaScreen) {
  const std::vector<std::string> names = referenced_pictures();
  ASSERT_FALSE(names.empty());
  std::set<std::vector<uint8_t>> seen;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const int slot = picture_count;
    ASSERT_EQ(load_picture(name.c_str()), 1);
    const Picture_slot& p = picture_table[slot];
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 200);
    const size_t pixels = size_t(p.width) * size_t(p.height);
    const uint8_t* palette = p.data + pixels;
    int outside = 0;
    std::set<int> used;
    for (size_t i = 0; i < pixels; ++i) {
      if (p.data[i] < 128)
        ++outside;
      used.insert(p.data[i]);
    }
    EXPECT_EQ(outside, 0);
    // Not faded in to a dark blur: many colours, bright lettering among them.
    EXPECT_GE(used.size(), 64u);
    double brightest = 0;
    for (const int entry : used)
      brightest = std::max(brightest, luminance(palette, entry));
    EXPECT_GT(brightest, 0.5);
    std::vector<uint8_t> picture(p.data, p.data + pixels);
    picture.insert(picture.end(), palette + 3 * 128, palette + 768);
    EXPECT_TRUE(seen.insert(picture).second) << "the same as another poster";
    free_pictures();
  }
}

// The writer's output read back by the game's loader gives the same pixels
// and palette, for rows with long runs, bytes that look like run markers and
// an odd width.
TEST_F(DataPictures, PcxWriterRoundTrips) {
  struct Shape {
    int width, height;
    const char* pattern;
  };
  const Shape shapes[] = {{80, 48, "runs"},
                          {81, 7, "markers"},
                          {200, 3, "long runs"},
                          {17, 5, "noise"},
                          {1, 1, "marker"}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.pattern);
    std::vector<uint8_t> pixels(size_t(s.width * s.height));
    for (size_t i = 0; i < pixels.size(); ++i) {
      const std::string pattern = s.pattern;
      if (pattern == "runs")
        pixels[i] = uint8_t(i / 70 % 3 == 0 ? 0xC5 : i / 13);
      else if (pattern == "markers")
        pixels[i] = uint8_t(0xC0 + i % 64);
      else if (pattern == "long runs")
        pixels[i] = uint8_t(i < 130 ? 0xFF : i < 400 ? 7 : 0xC0);
      else if (pattern == "noise")
        pixels[i] = uint8_t((i * 2654435761u) >> 13);
      else
        pixels[i] = 0xC1;
    }
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i)
      palette[i] = uint8_t((i * 7) % 64);
    const std::vector<uint8_t> file =
        encode_pcx(pixels.data(), s.width, s.height, s.width, palette);
    ASSERT_EQ(file[0], 10);
    EXPECT_EQ(file[1], 5);
    EXPECT_EQ(file[2], 1);
    EXPECT_EQ(file[3], 8);
    EXPECT_EQ(file[65], 1);
    EXPECT_EQ(file[8] | file[9] << 8, s.width - 1);
    EXPECT_EQ(file[10] | file[11] << 8, s.height - 1);
    EXPECT_EQ(file[file.size() - 769], 0x0C);
    const int slot = picture_count;
    ASSERT_EQ(load_pcx_bytes(file.data(), file.size(), 2), 1);
    const Picture_slot& p = picture_table[slot];
    ASSERT_EQ(p.width, s.width);
    ASSERT_EQ(p.height, s.height);
    EXPECT_EQ(std::vector<uint8_t>(p.data, p.data + pixels.size()), pixels);
    EXPECT_EQ(std::memcmp(p.data + pixels.size(), palette, 768), 0);
    free_pictures();
  }
}

TEST_F(DataPictures, PcxWriterCompressesFlatAreas) {
  std::vector<uint8_t> flat(size_t(screen_width) * screen_height, 0xD0);
  uint8_t palette[768] = {};
  const std::vector<uint8_t> file =
      encode_pcx(flat.data(), screen_width, screen_height, screen_width, palette);
  // Eleven runs of at most 63 pixels per row of 640.
  EXPECT_EQ(file.size(), 128u + 480u * 11u * 2u + 769u);
  ASSERT_EQ(load_pcx_bytes(file.data(), file.size(), 0), 1);
  EXPECT_EQ(colours_in(draw_page->pixels, 0, 0, 639, 479), std::set<int>{0xD0});
}

} // namespace
