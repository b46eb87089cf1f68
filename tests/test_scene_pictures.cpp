// The scene painter's pictures in the built data directory: every location,
// set, costume and default hall picture the game names loads with the game's
// loader at the size of the frame that shows it and in the palette entries
// its screen fades in; no two pictures of a family are near copies; and the
// data directory stays small.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mkdata.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

struct Family {
  const char* name;
  int width, height, first; // entries first..255 (and 0 around a costume)
  std::vector<const char*> pictures;
};

// The names as the studio's catalogues, the costume hire and the hall view
// ask for them. Locations and sets fill the viewer's frame (169, 108)-(468,
// 307) and are drawn at x 168 on the 320-pixel cinema screen, as are the
// hall's own sets; costumes fill the browse panel (262, 323)-(405, 467).
const Family families[] = {
    {"Orte", 300, 200, 128, {"AFRIKA.PCX", "ALPEN.PCX",    "ARKTIS.PCX",   "TAIGA.PCX",
                             "AEGEIS.PCX", "VULKAN.PCX",   "GEBIRGE.PCX",  "GRCANYON.PCX",
                             "BURG.PCX",   "WILDWEST.PCX", "JUNGLE.PCX",   "UNTWASS.PCX",
                             "EUROPA.PCX", "ROCKYS.PCX",   "FUTURA.PCX",   "STEPPE.PCX",
                             "LABYRI.PCX", "MOND.PCX",     "WASSFALL.PCX", "WUEST1.PCX"}},
    {"Stein", 300, 200, 128, {"STEIN1.PCX", "STEIN2.PCX", "STEIN3.PCX", "STEIN4.PCX"}},
    {"Helen", 300, 200, 128, {"HELEN1.PCX", "HELEN2.PCX", "HELEN3.PCX", "HELEN4.PCX"}},
    {"Mitte", 300, 200, 128, {"MITTE2.PCX", "MITTE4.PCX", "MITTE5.PCX", "MITTE6.PCX"}},
    {"Pirat", 300, 200, 128, {"PIRAT1.PCX", "PIRAT3.PCX", "PIRAT4.PCX"}},
    {"West", 300, 200, 128, {"WEST1.PCX", "WEST3.PCX", "WEST6.PCX", "WEST7.PCX"}},
    {"20Jahr", 300, 200, 128, {"20JAHR2.PCX", "20JAHR3.PCX", "20JAHR4.PCX", "20JAHR5.PCX"}},
    {"Gegen",
     300,
     200,
     128,
     {"GEGEN1.PCX", "GEGEN2.PCX", "GEGEN4.PCX", "GEGEN5.PCX", "GEGEN6.PCX", "GEGEN8.PCX",
      "GEGEN9.PCX", "GEGEN11.PCX"}},
    {"Futur", 300, 200, 128, {"FUTUR2.PCX", "FUTUR3.PCX", "FUTUR4.PCX", "FUTUR5.PCX"}},
    {"SciFic",
     300,
     200,
     128,
     {"SCIFI1.PCX", "SCIFI4.PCX", "SCIFI5.PCX", "SCIFI6.PCX", "SCIFI7.PCX", "SCIFI8.PCX"}},
    {"Krieg", 300, 200, 128, {"KRIEG1.PCX", "KRIEG3.PCX", "KRIEG4.PCX", "KRIEG5.PCX"}},
    {"Fanta",
     300,
     200,
     128,
     {"FANTA1.PCX", "FANTA2.PCX", "FANTA3.PCX", "FANTA4.PCX", "FANTA6.PCX"}},
    {"Exotic",
     300,
     200,
     128,
     {"EXOTIC1.PCX", "EXOTIC3.PCX", "EXOTIC4.PCX", "EXOTIC5.PCX", "EXOTIC6.PCX", "EXOTIC7.PCX"}},
    {"Erotic", 300, 200, 128, {"EROTIC.PCX"}},
    {"Kino",
     300,
     200,
     128,
     {"KULIS02.PCX", "KULIS03.PCX", "KULIS04.PCX", "KULIS12.PCX", "KULIS16.PCX", "KULIS17.PCX",
      "KULIS18.PCX", "KULIS21.PCX", "KULIS23.PCX", "KULIS24.PCX", "KULIS25.PCX", "KULIS26.PCX",
      "KULIS31.PCX", "KULFUNNY.PCX"}},
    {"Steinzeit", 144, 145, 192, {"COST01.PCX"}},
    {"Römer", 144, 145, 192, {"COST02.PCX", "COST03.PCX", "COST04.PCX"}},
    {"Mittelalter",
     144,
     145,
     192,
     {"COST06.PCX", "COST07.PCX", "COST08.PCX", "COST05.PCX", "COST11.PCX", "COST10.PCX",
      "COST09.PCX"}},
    {"Piraten", 144, 145, 192, {"COST12.PCX", "COST14.PCX", "COST13.PCX"}},
    {"Western", 144, 145, 192, {"COST15.PCX", "COST16.PCX", "COST17.PCX"}},
    {"20.Jahrh",
     144,
     145,
     192,
     {"COST18.PCX", "COST19.PCX", "COST20.PCX", "COST22.PCX", "COST21.PCX"}},
    {"Gegenwart",
     144,
     145,
     192,
     {"COST26.PCX", "COST23.PCX", "COST24.PCX", "COST25.PCX", "COST27.PCX", "COST28.PCX"}},
    {"Zukunft",
     144,
     145,
     192,
     {"COST33.PCX", "COST34.PCX", "COST35.PCX", "COST36.PCX", "COST37.PCX", "COST38.PCX",
      "COST39.PCX"}},
    {"Krieg (Kostüme)", 144, 145, 192, {"COST29.PCX", "COST30.PCX", "COST31.PCX", "COST32.PCX"}},
    {"Spezial", 144, 145, 192, {"COST40.PCX", "COST41.PCX"}},
};

// Two pictures of a family must differ by at least this mean absolute
// difference of their colours (0..255 per component), compared at 80 x 50:
// about two thirds of what the least different film posters, each its own
// scene, differ by (28).
constexpr double least_difference = 20;

constexpr int small_w = 80, small_h = 50;

// A picture as the player sees it, its colours averaged down to 80 x 50.
std::vector<double> small_picture(const char* name) {
  std::vector<double> out;
  const int slot = picture_count;
  if (load_picture(name) != 1)
    return out;
  const Picture_slot& p = picture_table[slot];
  const uint8_t* palette = p.data + size_t(p.width) * size_t(p.height);
  out.assign(size_t(small_w) * small_h * 3, 0);
  for (int y = 0; y < small_h; ++y)
    for (int x = 0; x < small_w; ++x) {
      const int x0 = x * p.width / small_w, x1 = (x + 1) * p.width / small_w;
      const int y0 = y * p.height / small_h, y1 = (y + 1) * p.height / small_h;
      double sum[3] = {};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          uint8_t rgb[3];
          shown_colour(palette, p.data[sy * p.width + sx], rgb);
          for (int c = 0; c < 3; ++c)
            sum[c] += rgb[c];
        }
      for (int c = 0; c < 3; ++c)
        out[(size_t(y) * small_w + size_t(x)) * 3 + size_t(c)] = sum[c] / ((x1 - x0) * (y1 - y0));
    }
  free_pictures();
  return out;
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i)
    sum += std::abs(a[i] - b[i]);
  return sum / double(a.size());
}

// The smallest difference between two pictures of the list, and the pair.
double least_of(const std::vector<std::string>& names, std::string* pair) {
  std::vector<std::vector<double>> small;
  for (const std::string& n : names)
    small.push_back(small_picture(n.c_str()));
  double least = 1e9;
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t k = i + 1; k < names.size(); ++k) {
      const double d = difference(small[i], small[k]);
      if (d < least) {
        least = d;
        *pair = names[i] + " " + names[k];
      }
    }
  return least;
}

class ScenePictures : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    std::snprintf(data_path, sizeof data_path, "%s/", FILMFABRIK_DATA_DIR);
  }
};

TEST_F(ScenePictures, EachLoadsAtItsFramesSizeInTheEntriesItsScreenFadesIn) {
  int count = 0;
  for (const Family& f : families)
    for (const char* name : f.pictures) {
      SCOPED_TRACE(name);
      ++count;
      const int slot = picture_count;
      ASSERT_EQ(load_picture(name), 1);
      const Picture_slot& p = picture_table[slot];
      EXPECT_EQ(p.width, f.width);
      EXPECT_EQ(p.height, f.height);
      int outside = 0, around = 0;
      for (int i = 0; i < p.width * p.height; ++i) {
        if (f.first == 192 && p.data[i] == 0)
          ++around;
        else if (p.data[i] < f.first)
          ++outside;
      }
      EXPECT_EQ(outside, 0);
      // A costume stands on entry 0 (the chosen panel draws it transparent),
      // and fills a good part of its panel.
      if (f.first == 192) {
        EXPECT_GT(around, p.width * p.height / 4);
        EXPECT_LT(around, p.width * p.height * 9 / 10);
      }
      free_pictures();
    }
  EXPECT_EQ(count, 20 + 57 + 14 + 41);
}

TEST_F(ScenePictures, NoTwoOfAFamilyAreNearCopies) {
  std::string pair;
  const double posters = least_of(referenced_pictures(), &pair);
  std::printf("posters: %.1f (%s)\n", posters, pair.c_str());
  EXPECT_GE(posters, least_difference) << pair;
  for (const Family& f : families) {
    if (f.pictures.size() < 2)
      continue;
    const double least = least_of({f.pictures.begin(), f.pictures.end()}, &pair);
    std::printf("%s: %.1f (%s)\n", f.name, least, pair.c_str());
    EXPECT_GE(least, least_difference) << f.name << ": " << pair;
  }
}

TEST_F(ScenePictures, TheDataDirectoryStaysUnderFortyMegabytes) {
  uintmax_t bytes = 0;
  for (const auto& e : fs::directory_iterator(FILMFABRIK_DATA_DIR))
    if (e.is_regular_file())
      bytes += e.file_size();
  EXPECT_LT(bytes, 40u << 20);
}

// The builder writes everything in a few seconds of processor time (timed
// in an optimised build; the sanitizers make it many times slower).
TEST(Scene_builder, WritesTheWholeDataDirectoryInUnderFiveSeconds) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "timed in an optimised build only";
#endif
  const std::string dir = make_temp_dir("timed");
  rusage before{}, after{};
  getrusage(RUSAGE_CHILDREN, &before);
  const int status = std::system(("'" FILMFABRIK_MKDATA "' '" + dir + "DATA' > /dev/null").c_str());
  getrusage(RUSAGE_CHILDREN, &after);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto seconds = [](const rusage& r) {
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
  };
  std::printf("builder: %.2f s of processor time\n", seconds(after) - seconds(before));
  EXPECT_LT(seconds(after) - seconds(before), 5.0);
  fs::remove_all(dir);
}

} // namespace
