// The scene painter: reads the colour table and the picture descriptions of
// scenes/ (README.md), checks every line against the painter's vocabulary
// before anything is written, then paints each picture and reduces it to the
// palette entries of its kind.
#include "scene_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

#include "platform/cp437.h"

namespace {

// The families of scene pictures, each a text file of scenes/: its size and
// palette entries are its settings.
const char* const scene_files[] = {"locations.txt", "sets.txt", "halls.txt", "costumes.txt",
                                   "posters.txt"};

// One parsed picture line: either a garment (garb set) or an element with its arguments.
struct Step {
  const Element* element = nullptr;
  Garb garb = Garb::none; // a costume line
  Args args;
};

// Every scene of a family starts as a copy of the family's settings. first and count give the
// palette entries the picture is reduced to; first == 192 marks a costume family.
struct Scene {
  std::string name;
  int width = 0, height = 0, first = 128, count = 128;
  std::vector<Step> steps;
};

// load_colours fills the table and parse_paint reads it, so colours must load before any family.
std::map<std::string, Paint> colour_table;
std::vector<Scene> scenes;

// Accepts exactly "0x" followed by six hex digits, so the value never exceeds 0xFFFFFF.
bool parse_hex(const std::string& word, uint32_t* colour) {
  if (word.size() != 8 || word.compare(0, 2, "0x") != 0 ||
      word.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos)
    return false;
  *colour = uint32_t(std::strtoul(word.c_str() + 2, nullptr, 16));
  return true;
}

// The character filter rejects names like "snow" before strtod could read them. The end check
// rejects partial parses such as "1-2". errno is cleared first so an out-of-range value shows up
// as ERANGE.
bool parse_real(const std::string& word, double* value) {
  if (word.empty() || word.find_first_not_of("-+.0123456789") != std::string::npos)
    return false;
  errno = 0;
  char* end = nullptr;
  *value = std::strtod(word.c_str(), &end);
  return errno == 0 && *end == 0;
}

// A colour word: a name of the table, a literal, or literals joined by '/'.
bool parse_paint(const std::string& word, Paint* paint) {
  // A table name is tried first, so it wins over any literal reading.
  const auto named = colour_table.find(word);
  if (named != colour_table.end()) {
    *paint = named->second;
    return true;
  }
  paint->tones.clear();
  size_t at = 0;
  // The word is split on '/'; using <= lets a trailing '/' or an empty word yield an empty piece
  // that parse_hex rejects. "0x112233/0x445566" gives two tones.
  while (at <= word.size()) {
    const size_t end = std::min(word.find('/', at), word.size());
    uint32_t c = 0;
    if (!parse_hex(word.substr(at, end - at), &c))
      return false;
    paint->tones.push_back(c);
    at = end + 1;
  }
  return !paint->tones.empty() && paint->tones.size() <= 4;
}

// Returns 0 on a read failure or the first bad line. Every line of every block must be "name:
// colours", and each word must be one tone. A word can be a literal or a name defined earlier with
// a single tone. Duplicate names are rejected.
int load_colours(const std::string& path) {
  Source_text text;
  if (!read_source_text(path, &text))
    return 0;
  colour_table.clear();
  for (const Text_block& block : text.blocks)
    for (const Text_line& line : block.lines) {
      std::string name, value;
      Paint paint;
      if (!split_line(line.text, ':', &name, &value))
        return text_fault(path, line.number, "not \"name: colours\": " + line.text);
      for (const std::string& word : words(value)) {
        Paint tone;
        if (!parse_paint(word, &tone) || tone.tones.size() != 1)
          return text_fault(path, line.number, "not a colour 0xRRGGBB: " + word);
        paint.tones.push_back(tone.tones[0]);
      }
      if (paint.tones.empty() || paint.tones.size() > 4)
        return text_fault(path, line.number, "one to four colours, light to dark");
      if (!colour_table.emplace(name, paint).second)
        return text_fault(path, line.number, "a second colour " + name);
    }
  return 1;
}

// The names of an element's parameters ("x y h lean=0"), with their defaults ("" for none).
std::vector<std::pair<std::string, std::string>> parameters_of(const char* list) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& w : words(list)) {
    const size_t eq = w.find('=');
    out.emplace_back(w.substr(0, eq), eq == std::string::npos ? "" : w.substr(eq + 1));
  }
  return out;
}

// The tokens of a line: words, and one text in double quotes.
bool tokens_of(const std::string& line, std::vector<std::string>* out, std::string* text) {
  const size_t q = line.find('"');
  if (q == std::string::npos) {
    *out = words(line);
    return true;
  }
  const size_t q2 = line.find('"', q + 1);
  if (q2 == std::string::npos)
    return false;
  *out = words(line.substr(0, q) + " " + line.substr(q2 + 1));
  const std::string utf8 = line.substr(q + 1, q2 - q - 1);
  text->assign(utf8.size() + 1, '\0');
  text->resize(utf8_to_cp437(utf8.c_str(), text->data(), text->size()));
  return true;
}

// A linear search; the first element with the name wins.
const Element* element_named(const std::string& name) {
  for (const Element& e : scene_elements())
    if (name == e.name)
      return &e;
  return nullptr;
}

// A costume line names a garment first; other lines never do.
int parse_step(const std::string& path, const Text_line& line, bool costume, Step* step) {
  std::vector<std::string> tokens;
  if (!tokens_of(line.text, &tokens, &step->args.text))
    return text_fault(path, line.number, "a text without its closing quote");
  if (tokens.empty())
    return text_fault(path, line.number, "an empty line");
  Args& a = step->args;
  a.seed = line.number * 7919 + int(tokens[0].size()) * 131;
  step->garb = costume ? garb_named(tokens[0]) : Garb::none;
  step->element = element_named(tokens[0]);
  // On costume lines a garment is parsed against this entry: no numbers, one paint defaulting to
  // cloth, and the word "left". It has no draw function.
  static const Element garment = {"garment", "", "colour=cloth", "left", nullptr};
  const Element* e = step->garb != Garb::none ? &garment : step->element;
  if (e == nullptr)
    return text_fault(path, line.number, "no element " + tokens[0]);
  const auto numbers = parameters_of(e->numbers), paints = parameters_of(e->paints);
  const std::vector<std::string> known = words(e->words);
  for (size_t i = 1; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    double v = 0;
    Paint paint;
    if (parse_real(t, &v)) {
      if (a.n.size() == numbers.size())
        return text_fault(path, line.number, "more numbers than " + tokens[0] + " takes");
      a.n.push_back(v);
    } else if (std::find(known.begin(), known.end(), t) != known.end()) {
      a.words.push_back(t);
    } else if (parse_paint(t, &paint)) {
      if (a.p.size() == paints.size())
        return text_fault(path, line.number, "more colours than " + tokens[0] + " takes");
      a.p.push_back(paint);
    } else {
      return text_fault(path, line.number, tokens[0] + " knows no word " + t);
    }
  }
  for (size_t i = a.n.size(); i < numbers.size(); ++i) {
    double v = 0;
    if (!parse_real(numbers[i].second, &v))
      return text_fault(path, line.number,
                        tokens[0] + " needs its " + numbers[i].first + " (" + e->numbers + ")");
    a.n.push_back(v);
  }
  for (size_t i = a.p.size(); i < paints.size(); ++i) {
    Paint paint;
    if (!parse_paint(paints[i].second, &paint))
      return text_fault(path, line.number, tokens[0] + " needs its colour " + paints[i].first);
    a.p.push_back(paint);
  }
  return 1;
}

// The first block holds the settings. size is limited to 640 × 480, and entries must start at 128
// to 255 with a count that ends by 255: first 192 allows at most 64 entries. Any other settings
// line is a fault. Each later block becomes a scene named after its block.
int load_family(const std::string& path) {
  Source_text text;
  if (!read_source_text(path, &text))
    return 0;
  Scene settings;
  for (const Text_line& line : text.blocks[0].lines) {
    std::string key, value;
    const std::vector<std::string> v =
        split_line(line.text, ':', &key, &value) ? words(value) : std::vector<std::string>{};
    const bool pair = v.size() == 2;
    if (key == "size" && pair && parse_number(v[0], 1, 640, &settings.width) &&
        parse_number(v[1], 1, 480, &settings.height))
      continue;
    if (key == "entries" && pair && parse_number(v[0], 128, 255, &settings.first) &&
        parse_number(v[1], 1, 256 - settings.first, &settings.count))
      continue;
    return text_fault(path, line.number, "not \"size: W H\" or \"entries: FIRST COUNT\"");
  }
  // A width still at 0 means no size line was given.
  if (settings.width == 0)
    return text_fault(path, 0, "no size");
  for (size_t b = 1; b < text.blocks.size(); ++b) {
    Scene scene = settings;
    scene.name = text.blocks[b].name;
    for (const Text_line& line : text.blocks[b].lines) {
      Step step;
      if (!parse_step(path, line, scene.first == 192, &step))
        return 0;
      scene.steps.push_back(std::move(step));
    }
    scenes.push_back(std::move(scene));
  }
  return 1;
}

// Steps run in file order. Garment steps only add to the wearer, who is drawn once after every
// step at the bottom centre, 0.8 of the scene height tall. The caption is drawn after the
// reduction to the palette range.
void paint_scene(const Scene& scene) {
  Canvas canvas{begin_art(scene.width, scene.height), scene.width, scene.height, {}, {}};
  // Content pictures of entries 128..255 are opaque everywhere (a
  // transparent pixel would become entry 0); costumes keep 0 around the
  // figure.
  if (scene.first == 128) {
    use(canvas.cr, 0x000000);
    cairo_paint(canvas.cr);
  }
  for (const Step& step : scene.steps) {
    if (step.garb != Garb::none) {
      canvas.wearer.garments.push_back(
          {step.garb, step.args.light(0), step.args.dark(0), step.args.has("left")});
      canvas.dressed = true;
    } else {
      step.element->draw(canvas, step.args);
    }
  }
  if (canvas.dressed)
    draw_wearer(canvas.cr, canvas.wearer, scene.width / 2.0, scene.height - 6, scene.height * 0.8);
  art_to_range(canvas.cr, scene.first, scene.count);
  if (!canvas.caption.text.empty())
    caption(canvas.caption.text.c_str(), scene.width / 2, canvas.caption.y, canvas.caption.colour,
            canvas.caption.shadow, scene.first);
}

} // namespace

// Each of the red, green and blue bytes is interpolated and rounded; any byte above them is
// dropped. mix(0x000000, 0xffffff, 0.5) gives 0x808080, since lround(127.5) is 128.
uint32_t mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    const double ca = a >> shift & 255, cb = b >> shift & 255;
    out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

void block(cairo_t* cr, double x, double y, double w, double h, uint32_t light, uint32_t dark,
           double width) {
  cairo_rectangle(cr, x, y, w, h);
  inked(cr, lit(x, y, w, h, light, dark), ink, width);
}

// Moves a colour 60% of the way towards the near-black 0x100810.
uint32_t mix_dark(uint32_t colour) {
  return mix(colour, 0x100810, 0.6);
}

// The last tone when there are two or more, otherwise the single tone halfway to 0x100810. Parsing
// guarantees one to four tones.
uint32_t Paint::dark() const {
  return tones.size() > 1 ? tones.back() : mix(tones.front(), 0x100810, 0.5);
}

// The second tone when there are three or more, otherwise halfway between light and dark.
uint32_t Paint::mid() const {
  return tones.size() > 2 ? tones[1] : mix(light(), dark(), 0.5);
}

bool Args::has(const char* word) const {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Built once on the first call by joining the families in order. element_named returns pointers
// into this vector, which stay valid because it is never changed afterwards.
const std::vector<Element>& scene_elements() {
  static const std::vector<Element> all = [] {
    std::vector<Element> out;
    for (const auto& part : {sky_elements(), land_elements(), building_elements(), room_elements(),
                             being_elements(), wearer_elements()})
      out.insert(out.end(), part.begin(), part.end());
    return out;
  }();
  return all;
}

// Colours load first because every paint word is looked up in that table. Loading stops at the
// first file that fails.
int load_scenes(const std::string& source) {
  scenes.clear();
  if (!load_colours(source + "scenes/colours.txt"))
    return 0;
  for (const char* file : scene_files)
    if (!load_family(source + "scenes/" + file))
      return 0;
  return 1;
}

bool painted_scene(const std::string& name) {
  for (const Scene& scene : scenes)
    if (scene.name == name)
      return true;
  return false;
}

// Each scene is painted right before its save, and writing stops at the first failed save.
int write_scenes(const std::string& dir) {
  if (scenes.empty()) {
    std::fprintf(stderr, "mkdata: no scenes were read\n");
    return 0;
  }
  for (const Scene& scene : scenes) {
    paint_scene(scene);
    if (!save_picture(dir, scene.name.c_str(), scene.width, scene.height))
      return 0;
  }
  return 1;
}
