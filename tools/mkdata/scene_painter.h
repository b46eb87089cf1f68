// The scene painter: location, set, costume and hall pictures described in
// the text files of scenes/ (README.md), one short block a picture, each line
// an element of the painter's vocabulary with its numbers, colours and words:
//
//   [ALPEN.PCX]
//   sky noon 120
//   peaks 118 70 5 granite snow
//   pine 40 170 46
//
// The elements are drawn over the scene kit in the order of the lines, back
// to front. A costume's lines dress one wearer, drawn once its block ends.
#pragma once

#include <string>
#include <vector>

#include "scene_kit.h"

// A colour of the scenes' colour table (scenes/colours.txt): one to four
// tones, from light to dark; a literal 0xRRGGBB is one tone.
struct Paint {
  std::vector<uint32_t> tones;
  uint32_t light() const {
    return tones.front();
  }
  uint32_t dark() const; // the last tone, or the only one darkened
  uint32_t mid() const;  // between the two
};

// A colour between a and b (t from 0 to 1), and a colour's dark outline.
uint32_t mix(uint32_t a, uint32_t b, double t);
uint32_t mix_dark(uint32_t colour);
// A rectangle lit from the upper left, outlined.
void block(cairo_t* cr, double x, double y, double w, double h, uint32_t light, uint32_t dark,
           double width = 1.2);

// What a line gives its element: numbers and colours in the order of the
// element's parameters (defaults filled in), its words, a quoted text (code
// page 437) and a seed of its own.
struct Args {
  std::vector<double> n;
  std::vector<Paint> p;
  std::vector<std::string> words;
  std::string text;
  int seed = 0;
  double operator[](size_t i) const {
    return n[i];
  }
  uint32_t light(size_t i) const {
    return p[i].light();
  }
  uint32_t dark(size_t i) const {
    return p[i].dark();
  }
  bool has(const char* word) const;
};

// The figure of a costume picture, seen from the front, dressed by the
// costume lines (scenes/costumes.txt) before it is drawn.
// clang-format off
enum class Garb {
  none,
  // head
  short_hair, long_hair, bun, bald, beard, moustache,
  roman, crest, greathelm, kettle, crown, tricorn, bandana, cowboy, fedora, cloche, top_hat,
  cap, beret, hood, bubble, steel, headband, hennin, laurel, visor, pointed, feather,
  // body
  tunic, fur, robe, jacket, suit, breastplate, mail, bodice, vest, jumpsuit, shirt, tabard,
  toga, kimono, dress, coat, cape, trousers, skirt, long_skirt, strips, legs_bare, shorts,
  // trims and small things
  belt, sash, tie, bow_tie, collar, ruff, badge, bandolier, buttons, stripe, patch, necklace,
  scarf, apron, armband, gloves, emblem, pads,
  // feet
  sandals, boots, shoes, high_boots, bare_feet,
  // in the hands (everything from sword on)
  sword, spear, shield, round_shield, scutum, club, bow, axe, pistol, rifle, laser, staff, torch,
  cane, umbrella, bag, guitar, flag, hook, lantern, telescope, flower, bottle, microphone, wand,
  fan, book, lasso, trident,
};
// clang-format on
struct Garment {
  Garb kind;
  uint32_t light, dark;
  bool left; // held in the left hand (from the viewer: the figure's right)
};
struct Wearer {
  uint32_t skin = 0xe8b890;
  double stout = 1.0; // build: broader or slimmer
  bool woman = false;
  enum Arms { down, hips, raised, holding, crossed } arms = down;
  std::vector<Garment> garments;
};
// Draws the wearer standing on x, y (the feet), h tall.
void draw_wearer(cairo_t* cr, const Wearer& w, double x, double y, double h);

// A canvas being painted: the cairo context, its size, and the wearer of a
// costume picture.
struct Canvas {
  cairo_t* cr;
  int width, height;
  Wearer wearer;
  // A small line in font 1 written after the reduction, in the picture's own
  // entries (text empty: none).
  struct {
    std::string text;
    int y;
    uint32_t colour, shadow;
  } caption;
  bool dressed = false; // a costume line was read
};

// The painter's vocabulary: each element is a name, its parameters and the
// function that draws it (scene_elements.cpp).
struct Element {
  const char* name;
  const char* numbers; // "x y h lean=0": names, with defaults where they may be left out
  const char* paints;  // "leaf=jungle trunk=bark": colours, defaults from the colour table
  const char* words;   // the words it understands, "mirror coat"
  void (*draw)(Canvas&, const Args&);
};
const std::vector<Element>& scene_elements();
// The vocabulary by kind, each in its own file.
std::vector<Element> sky_elements();      // scene_sky.cpp: skies, light, weather, moods, lettering
std::vector<Element> land_elements();     // scene_land.cpp: terrain, water, rock, ice, plants
std::vector<Element> building_elements(); // scene_buildings.cpp: buildings and vehicles
std::vector<Element> room_elements();     // scene_rooms.cpp: interiors, furniture and props
std::vector<Element> being_elements();    // scene_beings.cpp: people and animals
std::vector<Element> wearer_elements();   // scene_wearer.cpp: the costume figure's build

// Costume lines: the garment names of Garb, in its order.
Garb garb_named(const std::string& name); // Garb::none when unknown
