// The costume figure: a person seen from the front, dressed garment by
// garment (scenes/costumes.txt), with what it holds in its hands.
#include <algorithm>
#include <cmath>

#include "scene_painter.h"

namespace {

// The names of the costume lines, in the order of Garb.
// clang-format off
const char* const garb_names[] = {
    "none",
    "short_hair", "long_hair", "bun", "bald", "beard", "moustache",
    "roman", "crest", "greathelm", "kettle", "crown", "tricorn", "bandana", "cowboy", "fedora",
    "cloche", "top_hat", "cap", "beret", "hood", "bubble", "steel", "headband", "hennin", "laurel",
    "visor", "pointed", "feather",
    "tunic", "fur", "robe", "jacket", "suit", "breastplate", "mail", "bodice", "vest", "jumpsuit",
    "shirt", "tabard", "toga", "kimono", "dress", "coat", "cape", "trousers", "skirt", "long_skirt",
    "strips", "legs_bare", "shorts",
    "belt", "sash", "tie", "bow_tie", "collar", "ruff", "badge", "bandolier", "buttons", "stripe",
    "patch", "necklace", "scarf", "apron", "armband", "gloves", "emblem", "pads",
    "sandals", "boots", "shoes", "high_boots", "bare_feet",
    "sword", "spear", "shield", "round_shield", "scutum", "club", "bow", "axe", "pistol", "rifle",
    "laser", "staff", "torch", "cane", "umbrella", "bag", "guitar", "flag", "hook", "lantern",
    "telescope", "flower", "bottle", "microphone", "wand", "fan", "book", "lasso", "trident",
};
// clang-format on

// The figure in units of its height: x across (negative to the viewer's
// left), y up from the feet (negative).
struct Frame {
  // x and y are the pixel point between the feet, h is the figure's height in pixels, and stout
  // widens a man's shoulders, waist, hips and limbs.
  cairo_t* cr;
  double x, y, h, stout;
  bool woman;
  Point at(double u, double v) const {
    // With h = 100, at(0.1, -0.5) is 10 pixels right of and 50 pixels above the feet.
    return {x + u * h, y + v * h};
  }
  double s(double u) const {
    return u * h;
  }
};

void shape(const Frame& f, std::initializer_list<Point> units, uint32_t light, uint32_t dark,
           double outline = 1.0) {
  // The new sub-path keeps the first corner from joining any point left over from earlier drawing.
  cairo_new_sub_path(f.cr);
  // The pixel bounding box is gathered as the corners are added, so the lit gradient spans exactly
  // this shape.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Point& u : units) {
    const Point p = f.at(u.x, u.y);
    cairo_line_to(f.cr, p.x, p.y);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  cairo_close_path(f.cr);
  // The box is at least one pixel on each side, so a flat or degenerate shape still gets a usable
  // gradient.
  inked(f.cr, lit(x0, y0, std::max(1.0, x1 - x0), std::max(1.0, y1 - y0), light, dark), ink,
        outline);
}

void limb(const Frame& f, std::initializer_list<Point> units, double width, uint32_t light,
          uint32_t dark) {
  // A limb is one stroked part, with its width in figure units turned into pixels.
  Part p{Part::stroke, {}, f.s(width)};
  for (const Point& u : units)
    p.points.push_back(f.at(u.x, u.y));
  // The shading box is a column 0.4 h wide over the whole figure, not the limb's own bounds. Every
  // limb of one colour is therefore shaded from the same gradient.
  draw_body(f.cr, {p}, lit(f.x - f.s(0.2), f.y - f.h, f.s(0.4), f.h, light, dark), ink, 1.0);
}

void dot(const Frame& f, double u, double v, double r, uint32_t light, uint32_t dark) {
  const Point p = f.at(u, v);
  circle(f.cr, p.x, p.y, f.s(r));
  // The gradient box is the dot's own square, so each dot is lit across its own diameter.
  inked(f.cr, lit(p.x - f.s(r), p.y - f.s(r), f.s(2 * r), f.s(2 * r), light, dark), ink, 1.0);
}

bool is(Garb g, std::initializer_list<Garb> kinds) {
  return std::find(kinds.begin(), kinds.end(), g) != kinds.end();
}

const Garment* find(const Wearer& w, std::initializer_list<Garb> kinds) {
  // The loop keeps going after a match, so the last matching garment in the list is returned and
  // later lines override earlier ones of the same group. It returns null when nothing matches.
  const Garment* found = nullptr;
  for (const Garment& g : w.garments)
    if (is(g.kind, kinds))
      found = &g;
  return found;
}

struct Arm {
  Point shoulder, elbow, hand;
};

Arm arm_of(const Wearer& w, double side, bool holds) {
  // The shoulder half-width is the same formula draw_torso uses, so arms meet the garment's
  // shoulders. A woman's is fixed at 0.1; a man's at stout 1.2 is 0.138.
  const double sw = w.woman ? 0.1 : 0.115 * w.stout;
  Arm a{{side * sw, -0.79}, {side * 0.15, -0.62}, {side * 0.165, -0.47}};
  Wearer::Arms mode = w.arms;
  // A hand that holds an item is brought forward even when the pose asks for arms down.
  if (holds && mode == Wearer::down)
    mode = Wearer::holding;
  switch (mode) {
  case Wearer::hips: a.elbow = {side * 0.22, -0.64}, a.hand = {side * 0.1, -0.55}; break;
  // The raised pose lifts only the viewer's right arm, with the hand at -1.03 above the head. The
  // other arm keeps a low, holding-like position.
  case Wearer::raised:
    if (side > 0)
      a.elbow = {side * 0.21, -0.9}, a.hand = {side * 0.21, -1.03};
    else
      a.elbow = {side * 0.17, -0.63}, a.hand = {side * 0.2, -0.5};
    break;
  case Wearer::holding: a.elbow = {side * 0.18, -0.64}, a.hand = {side * 0.2, -0.52}; break;
  // A crossed arm's hand reaches 0.05 past the midline toward the other side.
  case Wearer::crossed: a.elbow = {side * 0.15, -0.6}, a.hand = {-side * 0.05, -0.64}; break;
  default: break;
  }
  return a;
}

// The garments, back to front.
void draw_cape(const Frame& f, const Wearer& w) {
  // The cape is drawn before anything else, so the body covers all of it except its flare, which
  // reaches ±0.24 at the hem.
  if (const Garment* g = find(w, {Garb::cape}))
    shape(f, {{-0.12, -0.82}, {0.12, -0.82}, {0.24, -0.06}, {0, -0.03}, {-0.24, -0.06}}, g->light,
          g->dark);
}

void draw_legs(const Frame& f, const Wearer& w) {
  const Garment* legs = find(w, {Garb::trousers, Garb::jumpsuit, Garb::shorts, Garb::legs_bare});
  // Without leg wear, or with legs_bare, the legs use the skin colour. The skin is darkened by a
  // 0.4 mix toward a fixed tone, the same shadow used for skin throughout.
  const uint32_t light = legs != nullptr && legs->kind != Garb::legs_bare ? legs->light : w.skin;
  const uint32_t dark =
      legs != nullptr && legs->kind != Garb::legs_bare ? legs->dark : mix(w.skin, 0x803020, 0.4);
  for (const double side : {-1.0, 1.0}) {
    limb(f, {{side * 0.05, -0.47}, {side * 0.055, -0.26}, {side * 0.06, -0.05}}, 0.075 * f.stout,
         light, dark);
    // Shorts are shown as skin-coloured lower legs drawn over the cloth from -0.28 down. Their
    // width is not scaled by stout.
    if (legs != nullptr && legs->kind == Garb::shorts)
      limb(f, {{side * 0.055, -0.28}, {side * 0.06, -0.05}}, 0.055, w.skin,
           mix(w.skin, 0x803020, 0.4));
  }
  // The hip piece covers the join of the two legs. Bare legs skip it.
  if (legs == nullptr || legs->kind != Garb::legs_bare)
    shape(f, {{-0.09, -0.52}, {0.09, -0.52}, {0.085, -0.44}, {-0.085, -0.44}}, light, dark, 0.8);
}

void draw_feet(const Frame& f, const Wearer& w) {
  const Garment* g =
      find(w, {Garb::sandals, Garb::boots, Garb::shoes, Garb::high_boots, Garb::bare_feet});
  // A wearer with no footwear line gets shoes in fixed colours.
  const Garb kind = g != nullptr ? g->kind : Garb::shoes;
  const uint32_t light = g != nullptr ? g->light : 0x4a3020,
                 dark = g != nullptr ? g->dark : 0x1a0c08;
  for (const double side : {-1.0, 1.0}) {
    // Bare feet and sandals draw a skin foot and then skip the boot outline. Sandals add three
    // straps, at -0.02, -0.06 and -0.1, so two of them cross the ankle above the foot.
    if (kind == Garb::bare_feet || kind == Garb::sandals) {
      shape(f, {{side * 0.035, -0.03}, {side * 0.09, -0.03}, {side * 0.1, 0}, {side * 0.03, 0}},
            w.skin, mix(w.skin, 0x803020, 0.4), 0.8);
      if (kind == Garb::sandals)
        for (const double v : {-0.02, -0.06, -0.1})
          limb(f, {{side * 0.035, v}, {side * 0.09, v}}, 0.01, light, dark);
      continue;
    }
    // The boot top sets the shaft height: -0.3 for high boots, -0.16 for boots and -0.045 for
    // shoes.
    const double top = kind == Garb::high_boots ? -0.3 : kind == Garb::boots ? -0.16 : -0.045;
    shape(f,
          {{side * 0.03, top},
           {side * 0.09, top},
           {side * 0.09, -0.04},
           {side * 0.11, -0.02},
           {side * 0.11, 0},
           {side * 0.025, 0}},
          light, dark, 1.0);
  }
}

// The body garment, from the shoulders down, and whether it has sleeves
// (0 none, 1 short, 2 long, 3 wide).
int draw_torso(const Frame& f, const Wearer& w) {
  // sw, ww and hw are the half-widths at the shoulders, waist and hips. A woman's are fixed, and a
  // man's scale with stout.
  const double sw = w.woman ? 0.1 : 0.115 * w.stout, ww = w.woman ? 0.065 : 0.08 * w.stout,
               hw = w.woman ? 0.1 : 0.095 * w.stout;
  int sleeves = 0;
  bool covered = false;
  // Every body garment is drawn in list order, so later ones lie over earlier ones.
  for (const Garment& g : w.garments) {
    const uint32_t l = g.light, d = g.dark;
    switch (g.kind) {
    case Garb::tunic:
      shape(f, {{-sw, -0.81}, {sw, -0.81}, {hw + 0.02, -0.36}, {-hw - 0.02, -0.36}}, l, d);
      // Short-sleeved garments raise sleeves to at least 1. Those that set it outright (2 or 3)
      // decide it whenever they come later in the list, even if the result is lower.
      sleeves = std::max(sleeves, 1), covered = true;
      break;
    case Garb::fur:
      shape(f,
            {{-sw * 0.6, -0.81},
             {sw, -0.8},
             {hw + 0.03, -0.5},
             {hw + 0.02, -0.34},
             {0.05, -0.38},
             {0.02, -0.33},
             {-0.03, -0.38},
             {-0.07, -0.33},
             {-hw - 0.03, -0.37},
             {-ww, -0.6}},
            l, d);
      // Six specks in three repeating heights, spaced 0.025 across, suggest pelt texture.
      for (int i = 0; i < 6; ++i) {
        const Point p = f.at(-0.06 + 0.025 * i, -0.7 + 0.05 * (i % 3));
        spot(f.cr, p.x, p.y, f.s(0.01), d, 0.8);
      }
      covered = true;
      break;
    case Garb::robe:
    case Garb::dress:
      shape(f,
            {{-sw, -0.81}, {sw, -0.81}, {ww, -0.58}, {0.17, -0.02}, {-0.17, -0.02}, {-ww, -0.58}},
            l, d);
      sleeves = g.kind == Garb::robe ? 2 : std::max(sleeves, 1), covered = true;
      break;
    case Garb::kimono:
      shape(f,
            {{-sw, -0.81},
             {sw, -0.81},
             {ww + 0.01, -0.58},
             {0.12, -0.02},
             {-0.12, -0.02},
             {-ww - 0.01, -0.58}},
            l, d);
      // The lapel is the garment's light colour mixed halfway toward white.
      shape(f, {{-0.02, -0.81}, {0.05, -0.81}, {-0.03, -0.55}, {-0.06, -0.6}},
            mix(l, 0xffffff, 0.5), d, 0.8);
      sleeves = 3, covered = true;
      break;
    case Garb::coat:
      shape(f,
            {{-sw - 0.01, -0.81},
             {sw + 0.01, -0.81},
             {0.15, -0.2},
             {0.02, -0.2},
             {0, -0.5},
             {-0.02, -0.2},
             {-0.15, -0.2}},
            l, d);
      sleeves = 2, covered = true;
      break;
    case Garb::jacket:
    case Garb::suit:
    case Garb::shirt:
    case Garb::jumpsuit:
      shape(f, {{-sw, -0.81}, {sw, -0.81}, {hw, -0.44}, {-hw, -0.44}}, l, d);
      if (g.kind == Garb::suit) {
        // The suit adds a fixed light shirt triangle at the neck and two lapels 20% darker than
        // the cloth.
        shape(f, {{-0.04, -0.81}, {0.04, -0.81}, {0, -0.6}}, 0xf8f8f0, 0xb0b0b0, 0.8);
        for (const double side : {-1.0, 1.0})
          shape(f, {{side * 0.04, -0.81}, {side * 0.075, -0.78}, {side * 0.03, -0.66}, {0, -0.6}},
                mix(l, 0x000000, 0.2), d, 0.8);
      }
      sleeves = 2, covered = true;
      break;
    case Garb::breastplate:
      shape(f,
            {{-sw + 0.01, -0.8},
             {sw - 0.01, -0.8},
             {ww + 0.01, -0.5},
             {0, -0.47},
             {-ww - 0.01, -0.5}},
            l, d);
      // Three lines across the plate, at -0.585, -0.55 and -0.515, mark its bands.
      for (int k = 1; k < 4; ++k) {
        const Point a = f.at(-ww, -0.62 + k * 0.035), b = f.at(ww, -0.62 + k * 0.035);
        line(f.cr, a.x, a.y, b.x, b.y, d, 1, 0.7);
      }
      covered = true;
      break;
    case Garb::mail:
      shape(f, {{-sw, -0.81}, {sw, -0.81}, {hw + 0.02, -0.34}, {-hw - 0.02, -0.34}}, l, d);
      // The rings form 14 rows of 7, stepping 0.032 down from -0.78. Every other row is shifted by
      // half a ring spacing (0.015), so the rows interlock like bricks.
      for (int r = 0; r < 14; ++r)
        for (int k = 0; k < 7; ++k) {
          const Point p = f.at(-hw + k * 0.03 + (r % 2) * 0.015, -0.78 + r * 0.032);
          circle(f.cr, p.x, p.y, f.s(0.007));
          stroked(f.cr, d, 0.6, 0.6);
        }
      sleeves = 2, covered = true;
      break;
    case Garb::bodice:
      shape(f, {{-sw * 0.9, -0.78}, {sw * 0.9, -0.78}, {ww, -0.56}, {0, -0.5}, {-ww, -0.56}}, l, d);
      sleeves = std::max(sleeves, 1), covered = true;
      break;
    case Garb::vest:
      for (const double side : {-1.0, 1.0})
        shape(f, {{side * 0.03, -0.8}, {side * sw, -0.8}, {side * hw, -0.47}, {side * 0.02, -0.47}},
              l, d);
      break;
    case Garb::tabard:
      shape(f, {{-sw * 0.8, -0.81}, {sw * 0.8, -0.81}, {0.08, -0.3}, {-0.08, -0.3}}, l, d);
      break;
    case Garb::toga:
      shape(
          f,
          {{-sw, -0.81}, {sw * 0.2, -0.81}, {sw, -0.6}, {0.13, -0.08}, {-0.13, -0.08}, {-hw, -0.5}},
          l, d);
      // Four fold lines run from the shoulder diagonally across the drape.
      for (int k = 0; k < 4; ++k) {
        const Point a = f.at(-sw + 0.02 + k * 0.03, -0.78), b = f.at(sw - 0.02, -0.55 + k * 0.06);
        line(f.cr, a.x, a.y, b.x, b.y, d, 1, 0.6);
      }
      covered = true;
      break;
    default: break;
    }
  }
  // When no garment set covered, a skin-coloured bare torso is filled in its place.
  if (!covered)
    shape(f, {{-sw, -0.81}, {sw, -0.81}, {ww, -0.58}, {hw, -0.47}, {-hw, -0.47}, {-ww, -0.58}},
          w.skin, mix(w.skin, 0x803020, 0.4));
  // The caller passes this value on to draw_arms to choose bare, short, long or wide sleeves.
  return sleeves;
}

void draw_skirts(const Frame& f, const Wearer& w) {
  // Skirts are drawn after the torso, so they lie over its hem. Every skirt-type line is drawn, in
  // list order.
  for (const Garment& g : w.garments) {
    if (g.kind == Garb::skirt)
      shape(f, {{-0.09, -0.56}, {0.09, -0.56}, {0.16, -0.24}, {-0.16, -0.24}}, g.light, g.dark);
    if (g.kind == Garb::long_skirt)
      shape(f, {{-0.08, -0.57}, {0.08, -0.57}, {0.19, -0.02}, {-0.19, -0.02}}, g.light, g.dark);
    if (g.kind == Garb::strips)
      for (int k = 0; k < 6; ++k) {
        // The six strips start 0.036 apart at -0.09. Each is 0.032 wide and flares slightly toward
        // its lower end.
        const double u = -0.09 + k * 0.036;
        shape(f, {{u, -0.5}, {u + 0.032, -0.5}, {u + 0.034, -0.33}, {u + 0.002, -0.33}}, g.light,
              g.dark, 0.8);
      }
    if (g.kind == Garb::apron)
      shape(f, {{-0.07, -0.56}, {0.07, -0.56}, {0.08, -0.25}, {-0.08, -0.25}}, g.light, g.dark,
            0.8);
  }
}

void draw_trims(const Frame& f, const Wearer& w) {
  // The waist half-width repeats draw_torso's formula, so the belt matches the garment's waist.
  const double ww = w.woman ? 0.065 : 0.08 * w.stout;
  for (const Garment& g : w.garments) {
    const uint32_t l = g.light, d = g.dark;
    switch (g.kind) {
    case Garb::belt:
      shape(f, {{-ww - 0.01, -0.53}, {ww + 0.01, -0.53}, {ww + 0.01, -0.5}, {-ww - 0.01, -0.5}}, l,
            d, 0.8);
      // The buckle uses fixed colours, not the belt's.
      dot(f, 0, -0.515, 0.014, 0xf0d060, 0x8a6010);
      break;
    case Garb::sash:
      shape(f, {{-0.1, -0.8}, {-0.07, -0.8}, {0.1, -0.5}, {0.07, -0.48}}, l, d, 0.8);
      break;
    case Garb::tie:
      shape(f, {{-0.012, -0.8}, {0.012, -0.8}, {0.018, -0.6}, {0, -0.57}, {-0.018, -0.6}}, l, d,
            0.6);
      break;
    case Garb::bow_tie:
      shape(f,
            {{-0.035, -0.815},
             {0, -0.8},
             {0.035, -0.815},
             {0.035, -0.785},
             {0, -0.8},
             {-0.035, -0.785}},
            l, d, 0.6);
      break;
    case Garb::collar:
      shape(f, {{-0.07, -0.83}, {0.07, -0.83}, {0.04, -0.78}, {0, -0.8}, {-0.04, -0.78}}, l, d,
            0.8);
      break;
    case Garb::ruff:
      for (int k = 0; k < 9; ++k)
        dot(f, -0.07 + k * 0.0175, -0.82, 0.018, l, d);
      break;
    // The braces give this case its own scope for the local point p.
    case Garb::badge: {
      const Point p = f.at(-0.055, -0.7);
      star_path(f.cr, p.x, p.y, f.s(0.025), f.s(0.011), 5, -M_PI / 2);
      inked_flat(f.cr, l, ink, 0.6);
      break;
    }
    case Garb::bandolier:
      shape(f, {{-0.11, -0.8}, {-0.08, -0.8}, {0.1, -0.48}, {0.07, -0.47}}, l, d, 0.8);
      for (int k = 0; k < 6; ++k)
        dot(f, -0.07 + k * 0.03, -0.73 + k * 0.05, 0.008, 0xe0c060, 0x8a6010);
      break;
    case Garb::buttons:
      for (int k = 0; k < 4; ++k)
        dot(f, 0, -0.76 + k * 0.06, 0.009, l, d);
      break;
    case Garb::stripe:
      shape(f, {{-0.1, -0.67}, {0.1, -0.67}, {0.095, -0.63}, {-0.095, -0.63}}, l, d, 0.6);
      break;
    case Garb::necklace:
      for (int k = 0; k < 7; ++k)
        dot(f, -0.045 + k * 0.015, -0.8 + 0.02 * std::sin(k * M_PI / 6), 0.009, l, d);
      break;
    case Garb::scarf:
      shape(f, {{-0.07, -0.84}, {0.07, -0.84}, {0.06, -0.79}, {-0.06, -0.79}}, l, d, 0.8);
      shape(f, {{0.02, -0.8}, {0.06, -0.8}, {0.08, -0.62}, {0.04, -0.62}}, l, d, 0.8);
      break;
    case Garb::armband:
      shape(f, {{-0.175, -0.7}, {-0.13, -0.7}, {-0.135, -0.67}, {-0.18, -0.67}}, l, d, 0.6);
      break;
    case Garb::emblem: {
      const Point p = f.at(0, -0.66);
      // With a tabard present, the emblem is a cross of two bars. Otherwise it is a round disc.
      if (w.garments.size() > 0 && find(w, {Garb::tabard}) != nullptr) {
        cairo_rectangle(f.cr, p.x - f.s(0.012), p.y - f.s(0.08), f.s(0.024), f.s(0.16));
        cairo_rectangle(f.cr, p.x - f.s(0.05), p.y - f.s(0.03), f.s(0.1), f.s(0.024));
        inked_flat(f.cr, l, ink, 0.6);
      } else {
        circle(f.cr, p.x, p.y, f.s(0.03));
        inked(f.cr, lit(p.x - f.s(0.03), p.y - f.s(0.03), f.s(0.06), f.s(0.06), l, d), ink, 0.6);
      }
      break;
    }
    case Garb::pads:
      // The pads sit on both shoulders, from 0.07 to 0.17 out.
      for (const double side : {-1.0, 1.0})
        shape(f,
              {{side * 0.07, -0.83},
               {side * 0.16, -0.81},
               {side * 0.17, -0.74},
               {side * 0.09, -0.76}},
              l, d);
      break;
    default: break;
    }
  }
}

void draw_arms(const Frame& f, const Wearer& w, int sleeves, const Garment* sleeve_cloth) {
  const uint32_t skin_dark = mix(w.skin, 0x803020, 0.4);
  const Garment* gloves = find(w, {Garb::gloves});
  for (const double side : {-1.0, 1.0}) {
    bool holds = false;
    // Items follow all wearables in Garb order, so any kind from sword on is something held. A
    // garment's left flag puts it in the viewer's-left hand (side < 0).
    for (const Garment& g : w.garments)
      if (g.kind >= Garb::sword && (side < 0) == g.left)
        holds = true;
    // The same holds flag is computed in draw_hands and forced in draw_item, so all three get the
    // same arm pose for a side.
    const Arm a = arm_of(w, side, holds);
    // With no sleeves, or no garment to take the sleeve colour from, the whole arm is bare skin.
    if (sleeves == 0 || sleeve_cloth == nullptr) {
      limb(f, {a.shoulder, a.elbow, a.hand}, 0.052 * f.stout, w.skin, skin_dark);
    } else if (sleeves == 1) {
      limb(f, {a.elbow, a.hand}, 0.046 * f.stout, w.skin, skin_dark);
      // A short sleeve covers only the upper half of the upper arm, from the shoulder to the
      // midpoint toward the elbow. The forearm is drawn bare beneath it.
      limb(f, {a.shoulder, Point{(a.shoulder.x + a.elbow.x) / 2, (a.shoulder.y + a.elbow.y) / 2}},
           0.064 * f.stout, sleeve_cloth->light, sleeve_cloth->dark);
    } else {
      // Long sleeves cover the whole arm. Wide sleeves (3) are 0.08 instead of 0.056, both scaled
      // by stout.
      limb(f, {a.shoulder, a.elbow, a.hand}, (sleeves == 3 ? 0.08 : 0.056) * f.stout,
           sleeve_cloth->light, sleeve_cloth->dark);
    }
  }
  (void)gloves;
}

void draw_hands(const Frame& f, const Wearer& w) {
  const Garment* gloves = find(w, {Garb::gloves});
  for (const double side : {-1.0, 1.0}) {
    bool holds = false, hook = false;
    for (const Garment& g : w.garments) {
      if (g.kind >= Garb::sword && (side < 0) == g.left)
        holds = true;
      if (g.kind == Garb::hook && (side < 0) == g.left)
        hook = true;
    }
    const Arm a = arm_of(w, side, holds);
    // A hook replaces the hand on its side with an open grey arc, drawn just below the hand point.
    if (hook) {
      const Point p = f.at(a.hand.x, a.hand.y);
      cairo_arc(f.cr, p.x, p.y + f.s(0.03), f.s(0.025), -M_PI / 2, M_PI);
      stroked(f.cr, 0xc0c0c8, f.s(0.012));
      continue;
    }
    // Gloves colour both hands. Without them, hands use the skin and its usual shadow.
    dot(f, a.hand.x, a.hand.y, 0.026, gloves ? gloves->light : w.skin,
        gloves ? gloves->dark : mix(w.skin, 0x803020, 0.4));
  }
}

void draw_head(const Frame& f, const Wearer& w) {
  const uint32_t skin_dark = mix(w.skin, 0x803020, 0.4);
  // The neck is a short stub from -0.84 to -0.8, drawn before the face so the chin covers its top.
  limb(f, {{0, -0.84}, {0, -0.8}}, 0.045, w.skin, skin_dark);
  const Garment* hair = find(w, {Garb::short_hair, Garb::long_hair, Garb::bun, Garb::bald});
  // Long hair is drawn before the face, so it shows only as a fall behind the head and down to the
  // shoulders.
  if (hair != nullptr && hair->kind == Garb::long_hair)
    shape(f, {{-0.07, -0.96}, {0.07, -0.96}, {0.085, -0.78}, {-0.085, -0.78}}, hair->light,
          hair->dark);
  const Point c = f.at(0, -0.915);
  ellipse(f.cr, c.x, c.y, f.s(0.058), f.s(0.072));
  // The face gradient is centred up and left of the face centre and runs from a lightened skin
  // tone to the skin shadow.
  inked(f.cr,
        rad(c.x - f.s(0.03), c.y - f.s(0.03), f.s(0.1),
            {{0, mix(w.skin, 0xffffff, 0.3)}, {1, skin_dark}}),
        ink, 1.0);
  if (hair != nullptr && hair->kind != Garb::bald) {
    // A new sub-path stops the hair arc from joining the end of the earlier ellipse.
    cairo_new_sub_path(f.cr);
    cairo_save(f.cr);
    cairo_translate(f.cr, c.x, c.y);
    // The unit-circle arc is scaled to just beyond the face's half-width and half-height, so the
    // hair cap hugs the head. The arc skips 0.25 rad at each side, and the curve closes it along
    // the hairline.
    cairo_scale(f.cr, f.s(0.062), f.s(0.076));
    cairo_arc(f.cr, 0, 0, 1, M_PI + 0.25, tau - 0.25);
    cairo_curve_to(f.cr, 0.4, -0.45, -0.3, -0.5, -0.97, -0.25);
    cairo_close_path(f.cr);
    // Cairo keeps the path in device space, so restoring before inked keeps the outline width
    // unscaled.
    cairo_restore(f.cr);
    inked(f.cr, lin(0, c.y - f.s(0.08), 0, c.y, {{0, hair->light}, {1, hair->dark}}), ink, 0.8);
    // A bun is an extra dot at -1.0, just above the crown.
    if (hair->kind == Garb::bun)
      dot(f, 0, -1.0, 0.03, hair->light, hair->dark);
  }
  // The two eyes are 0.022 either side of the centre, slightly below it.
  for (const double side : {-1.0, 1.0})
    spot(f.cr, c.x + side * f.s(0.022), c.y + f.s(0.005), f.s(0.008), ink);
  if (const Garment* beard = find(w, {Garb::beard}))
    shape(f,
          {{-0.055, -0.9},
           {-0.03, -0.88},
           {0.03, -0.88},
           {0.055, -0.9},
           {0.045, -0.86},
           {0, -0.83},
           {-0.045, -0.86}},
          beard->light, beard->dark, 0.8);
  // A moustache or a beard hides the mouth. Only a face with neither gets the smile arc.
  if (const Garment* m = find(w, {Garb::moustache}))
    shape(f, {{-0.03, -0.885}, {0, -0.895}, {0.03, -0.885}, {0.025, -0.878}, {-0.025, -0.878}},
          m->light, m->dark, 0.6);
  else if (find(w, {Garb::beard}) == nullptr) {
    cairo_arc(f.cr, c.x, c.y + f.s(0.018), f.s(0.02), 0.4, M_PI - 0.4);
    stroked(f.cr, 0x8a2a20, 1);
  }
  // The patch covers the eye on the viewer's left, and a strap line crosses the forehead.
  if (const Garment* p = find(w, {Garb::patch})) {
    spot(f.cr, c.x - f.s(0.022), c.y + f.s(0.004), f.s(0.016), p->light);
    line(f.cr, c.x - f.s(0.058), c.y - f.s(0.03), c.x + f.s(0.05), c.y - f.s(0.02), p->light, 1);
  }
}

void draw_headgear(const Frame& f, const Wearer& w) {
  // Every headgear line is drawn in list order, so a feather or laurel listed after a hat lies on
  // top of it.
  for (const Garment& g : w.garments) {
    const uint32_t l = g.light, d = g.dark;
    switch (g.kind) {
    case Garb::roman:
    case Garb::crest:
      shape(f,
            {{-0.068, -0.9},
             {-0.066, -0.96},
             {-0.04, -0.995},
             {0, -1.0},
             {0.04, -0.995},
             {0.066, -0.96},
             {0.068, -0.9},
             {0.075, -0.86},
             {0.05, -0.88},
             {0.05, -0.93},
             {-0.05, -0.93},
             {-0.05, -0.88},
             {-0.075, -0.86}},
            l, d);
      // The crest adds a plume in fixed colours on top of the helmet shape it shares with roman.
      if (g.kind == Garb::crest)
        shape(f, {{-0.012, -0.99}, {-0.05, -1.07}, {0, -1.1}, {0.05, -1.07}, {0.012, -0.99}},
              0xd02020, 0x6a0808);
      break;
    case Garb::greathelm:
      shape(f,
            {{-0.07, -0.84},
             {-0.07, -0.97},
             {-0.05, -1.0},
             {0.05, -1.0},
             {0.07, -0.97},
             {0.07, -0.84}},
            l, d);
      // The eye slit is a dark bar across the helm at eye height, with a thinner vertical bar
      // below it.
      limb(f, {{-0.055, -0.93}, {0.055, -0.93}}, 0.012, 0x101010, 0x000000);
      limb(f, {{0, -0.93}, {0, -0.86}}, 0.008, d, d);
      break;
    case Garb::kettle:
    case Garb::steel:
      shape(f,
            {{-0.1, -0.94},
             {-0.06, -0.99},
             {0, -1.01},
             {0.06, -0.99},
             {0.1, -0.94},
             {0.06, -0.955},
             {-0.06, -0.955}},
            l, d);
      break;
    case Garb::crown:
      shape(f,
            {{-0.055, -0.96},
             {-0.06, -1.04},
             {-0.03, -1.0},
             {0, -1.05},
             {0.03, -1.0},
             {0.06, -1.04},
             {0.055, -0.96}},
            l, d);
      dot(f, 0, -0.985, 0.01, 0xe02040, 0x600010);
      break;
    case Garb::tricorn:
      shape(f,
            {{-0.11, -0.95}, {-0.05, -1.02}, {0, -0.99}, {0.05, -1.02}, {0.11, -0.95}, {0, -0.97}},
            l, d);
      break;
    case Garb::bandana:
      shape(f, {{-0.064, -0.93}, {-0.05, -0.985}, {0.05, -0.985}, {0.064, -0.93}}, l, d, 0.8);
      shape(f, {{0.06, -0.94}, {0.1, -0.9}, {0.085, -0.88}}, l, d, 0.8);
      break;
    case Garb::cowboy:
      shape(f,
            {{-0.13, -0.96},
             {-0.09, -0.945},
             {0.09, -0.945},
             {0.13, -0.96},
             {0.11, -0.935},
             {-0.11, -0.935}},
            l, d);
      shape(f, {{-0.055, -0.95}, {-0.05, -1.04}, {0, -1.02}, {0.05, -1.04}, {0.055, -0.95}}, l, d);
      break;
    case Garb::fedora:
      shape(f, {{-0.1, -0.955}, {0.1, -0.955}, {0.09, -0.94}, {-0.09, -0.94}}, l, d);
      shape(f, {{-0.06, -0.955}, {-0.05, -1.03}, {0, -1.015}, {0.05, -1.03}, {0.06, -0.955}}, l, d);
      limb(f, {{-0.058, -0.965}, {0.058, -0.965}}, 0.012, d, d);
      break;
    case Garb::cloche:
      shape(f,
            {{-0.075, -0.9},
             {-0.07, -0.97},
             {-0.04, -1.0},
             {0.04, -1.0},
             {0.07, -0.97},
             {0.075, -0.9},
             {0.06, -0.92},
             {-0.06, -0.92}},
            l, d);
      break;
    case Garb::top_hat:
      shape(f, {{-0.09, -0.96}, {0.09, -0.96}, {0.085, -0.945}, {-0.085, -0.945}}, l, d);
      shape(f, {{-0.052, -0.96}, {-0.055, -1.1}, {0.055, -1.1}, {0.052, -0.96}}, l, d);
      break;
    case Garb::cap:
      shape(f, {{-0.062, -0.94}, {-0.05, -0.99}, {0.05, -0.99}, {0.062, -0.94}}, l, d);
      shape(f, {{-0.06, -0.94}, {0.06, -0.94}, {0.09, -0.925}, {-0.02, -0.925}}, l, d, 0.8);
      break;
    case Garb::beret:
      // The beret is an ellipse shifted 0.015 to the viewer's right, shaded from a fixed box near
      // the top of the head.
      ellipse(f.cr, f.at(0.015, -0.975).x, f.at(0, -0.975).y, f.s(0.075), f.s(0.028));
      inked(f.cr, lit(f.x - f.s(0.06), f.y - f.s(1.0), f.s(0.15), f.s(0.05), l, d), ink, 0.8);
      break;
    case Garb::hood:
      shape(f,
            {{-0.08, -0.8},
             {-0.085, -0.95},
             {-0.04, -1.01},
             {0.04, -1.01},
             {0.085, -0.95},
             {0.08, -0.8},
             {0.055, -0.86},
             {0.055, -0.95},
             {-0.055, -0.95},
             {-0.055, -0.86}},
            l, d);
      break;
    case Garb::bubble: {
      const Point c = f.at(0, -0.92);
      circle(f.cr, c.x, c.y, f.s(0.1));
      // The bubble is translucent: white at alpha 0.7 at its highlight, and only 0.3 to 0.5
      // elsewhere, so the face shows through.
      inked(f.cr,
            rad(c.x - f.s(0.04), c.y - f.s(0.05), f.s(0.14),
                {{0, 0xffffff, 0.7}, {0.5, l, 0.3}, {1, d, 0.5}}),
            ink, 1.2);
      break;
    }
    case Garb::headband: limb(f, {{-0.06, -0.95}, {0.06, -0.95}}, 0.015, l, d); break;
    case Garb::feather:
      shape(f, {{0.04, -0.96}, {0.02, -1.1}, {0.045, -1.08}, {0.055, -0.96}}, l, d, 0.8);
      break;
    case Garb::hennin:
      // The hennin is a tall cone with a fixed-colour veil trailing from its tip.
      shape(f, {{-0.06, -0.95}, {0.1, -1.18}, {0.06, -0.95}}, l, d);
      shape(f, {{0.1, -1.18}, {0.16, -0.95}, {0.12, -0.96}}, 0xf8f8ff, 0xa0a0c0, 0.6);
      break;
    case Garb::laurel:
      for (int k = 0; k < 6; ++k) {
        // The six laurel leaves follow a shallow curve. The outer leaves sit lower by 0.012 per
        // step away from the middle.
        const Point p = f.at(-0.055 + k * 0.022, -0.97 + 0.012 * std::abs(k - 2.5));
        ellipse(f.cr, p.x, p.y, f.s(0.012), f.s(0.006));
        inked_flat(f.cr, l, ink, 0.5);
      }
      break;
    case Garb::visor:
      shape(f, {{-0.065, -0.935}, {0.065, -0.935}, {0.06, -0.9}, {-0.06, -0.9}}, l, d, 0.8);
      break;
    case Garb::pointed:
      shape(f,
            {{-0.11, -0.955},
             {-0.04, -0.96},
             {0.03, -1.2},
             {0.05, -0.96},
             {0.11, -0.955},
             {0, -0.94}},
            l, d);
      break;
    default: break;
    }
  }
}

void draw_item(const Frame& f, const Wearer& w, const Garment& g) {
  // Items are drawn mirrored by side, so blades, flags and heads point away from the body on
  // either hand.
  const double side = g.left ? -1 : 1;
  // Passing holds = true matches the pose draw_arms and draw_hands pick for a hand with an item.
  const Arm a = arm_of(w, side, true);
  const Point hand = a.hand;
  const uint32_t l = g.light, d = g.dark;
  // Pole items use only hand.x. They span -1.12 to -0.02, from above the head to the floor,
  // whatever height the hand is at.
  const auto pole = [&](double top, double bottom, double width) {
    limb(f, {{hand.x, top}, {hand.x, bottom}}, width, l, d);
  };
  switch (g.kind) {
  case Garb::sword:
    // The blade runs from the hand to 0.33 above it, leaning outward by 0.05 to 0.06. The
    // crossguard is drawn over its base.
    shape(f,
          {{hand.x - 0.008, hand.y - 0.03},
           {hand.x + side * 0.05, hand.y - 0.33},
           {hand.x + side * 0.06, hand.y - 0.32},
           {hand.x + 0.01, hand.y - 0.03}},
          0xf0f4f8, 0x6a7080, 0.8);
    limb(f, {{hand.x - 0.04, hand.y - 0.03}, {hand.x + 0.04, hand.y - 0.035}}, 0.014, l, d);
    break;
  case Garb::spear:
  case Garb::trident:
  case Garb::flag:
  case Garb::staff:
    pole(-1.12, -0.02, 0.016);
    if (g.kind == Garb::spear)
      shape(f, {{hand.x - 0.02, -1.1}, {hand.x, -1.2}, {hand.x + 0.02, -1.1}}, 0xe8ecf0, 0x6a7080,
            0.8);
    if (g.kind == Garb::trident)
      for (const double o : {-0.035, 0.0, 0.035})
        limb(f, {{hand.x + o, -1.11}, {hand.x + o, -1.19}}, 0.012, 0xe0d8a0, 0x8a7a30);
    // The flag cloth reaches 0.22 outward from the top of the pole.
    if (g.kind == Garb::flag)
      shape(f,
            {{hand.x, -1.1},
             {hand.x + side * 0.22, -1.07},
             {hand.x + side * 0.2, -0.93},
             {hand.x, -0.95}},
            mix(l, 0xffffff, 0.3), d);
    if (g.kind == Garb::staff)
      dot(f, hand.x, -1.12, 0.03, 0xc0f0ff, 0x3a7ab0);
    break;
  case Garb::shield:
    shape(f,
          {{hand.x - 0.1, hand.y - 0.16},
           {hand.x + 0.1, hand.y - 0.16},
           {hand.x + 0.095, hand.y - 0.02},
           {hand.x, hand.y + 0.14},
           {hand.x - 0.095, hand.y - 0.02}},
          l, d, 1.2);
    shape(f,
          {{hand.x - 0.012, hand.y - 0.14},
           {hand.x + 0.012, hand.y - 0.14},
           {hand.x + 0.012, hand.y + 0.08},
           {hand.x - 0.012, hand.y + 0.08}},
          0xf0f0f0, 0xa0a0a0, 0.6);
    break;
  case Garb::round_shield:
    dot(f, hand.x, hand.y - 0.03, 0.12, l, d);
    dot(f, hand.x, hand.y - 0.03, 0.03, 0xd0d0d8, 0x6a6a70);
    break;
  case Garb::scutum:
    shape(f,
          {{hand.x - 0.09, hand.y - 0.2},
           {hand.x + 0.09, hand.y - 0.2},
           {hand.x + 0.09, hand.y + 0.16},
           {hand.x - 0.09, hand.y + 0.16}},
          l, d, 1.2);
    dot(f, hand.x, hand.y - 0.02, 0.03, 0xf0d060, 0x8a6010);
    limb(f, {{hand.x - 0.07, hand.y - 0.12}, {hand.x + 0.07, hand.y - 0.12}}, 0.01, 0xf0d060,
         0x8a6010);
    break;
  case Garb::club:
    shape(f,
          {{hand.x - 0.012, hand.y + 0.02},
           {hand.x + side * 0.05 - 0.04, hand.y - 0.3},
           {hand.x + side * 0.05 + 0.04, hand.y - 0.31},
           {hand.x + 0.015, hand.y + 0.02}},
          l, d);
    break;
  case Garb::bow:
    cairo_new_path(f.cr);
    // The arc is centred 0.1 inward of the hand with radius 0.25, bowing outward for the right
    // hand.
    cairo_arc(f.cr, f.at(hand.x - side * 0.1, 0).x, f.at(0, hand.y).y, f.s(0.25), -0.9, 0.9);
    // For the left hand, the path is replaced by the mirrored arc around angle π, so only one of
    // the two arcs is stroked.
    if (side < 0) {
      cairo_new_path(f.cr);
      cairo_arc(f.cr, f.at(hand.x - side * 0.1, 0).x, f.at(0, hand.y).y, f.s(0.25), M_PI - 0.9,
                M_PI + 0.9);
    }
    stroked(f.cr, d, f.s(0.014));
    // The string joins the arc's two ends at ±0.9 rad: 0.25·cos(0.9) out from the centre and
    // 0.25·sin(0.9) above and below the hand.
    limb(f,
         {{hand.x - side * 0.1 + side * 0.25 * std::cos(0.9), hand.y - 0.25 * std::sin(0.9)},
          {hand.x - side * 0.1 + side * 0.25 * std::cos(0.9), hand.y + 0.25 * std::sin(0.9)}},
         0.003, 0xf0f0f0, 0xc0c0c0);
    break;
  case Garb::axe:
    // The haft runs from 0.06 below the hand to 0.3 above it, in fixed colours. The head is drawn
    // over its upper end.
    limb(f, {{hand.x, hand.y + 0.06}, {hand.x, hand.y - 0.3}}, 0.016, 0x8a5a30, 0x3a2010);
    shape(f,
          {{hand.x, hand.y - 0.28},
           {hand.x + side * 0.09, hand.y - 0.33},
           {hand.x + side * 0.09, hand.y - 0.19},
           {hand.x, hand.y - 0.23}},
          l, d);
    break;
  case Garb::pistol:
  case Garb::laser:
    shape(f,
          {{hand.x - 0.01, hand.y - 0.02},
           {hand.x + side * 0.1, hand.y - 0.03},
           {hand.x + side * 0.1, hand.y - 0.055},
           {hand.x - 0.01, hand.y - 0.05}},
          l, d, 0.8);
    if (g.kind == Garb::laser) {
      // The laser adds a glow just past the muzzle, 0.11 out from the hand.
      const Point p = f.at(hand.x + side * 0.11, hand.y - 0.04);
      glow(f.cr, p.x, p.y, f.s(0.04), 0x80ffb0, 0.9);
    }
    break;
  case Garb::rifle:
    // The rifle is held diagonally: the barrel runs from below the hand up and toward the body,
    // over a thicker stock near the hand.
    limb(f, {{hand.x + side * 0.02, hand.y + 0.08}, {hand.x - side * 0.18, hand.y - 0.34}}, 0.02, l,
         d);
    limb(f, {{hand.x + side * 0.02, hand.y + 0.08}, {hand.x - side * 0.02, hand.y}}, 0.034,
         0x8a5a30, 0x3a2010);
    break;
  case Garb::torch:
    limb(f, {{hand.x, hand.y + 0.04}, {hand.x + side * 0.02, hand.y - 0.2}}, 0.018, 0x6a4020,
         0x2a1408);
    {
      const Point p = f.at(hand.x + side * 0.02, hand.y - 0.21);
      // The glow is centred 0.03 above the torch top, with a bright dot for the flame over it.
      glow(f.cr, p.x, p.y - f.s(0.03), f.s(0.1), 0xffa040, 0.7);
      dot(f, hand.x + side * 0.02, hand.y - 0.24, 0.025, 0xffffa0, 0xff6010);
    }
    break;
  case Garb::cane:
  case Garb::umbrella:
    limb(f, {{hand.x, hand.y}, {hand.x + side * 0.02, -0.01}}, 0.012, l, d);
    // Both cane and umbrella run from the hand to the floor. The umbrella's canopy hangs below the
    // hand, from 0.04 to 0.42 under it.
    if (g.kind == Garb::umbrella)
      shape(f,
            {{hand.x + side * 0.005, hand.y + 0.04},
             {hand.x + side * 0.04, hand.y + 0.3},
             {hand.x + side * 0.018, hand.y + 0.42},
             {hand.x - side * 0.01, hand.y + 0.3}},
            l, d);
    break;
  case Garb::bag:
    shape(f,
          {{hand.x - 0.05, hand.y + 0.03},
           {hand.x + 0.05, hand.y + 0.03},
           {hand.x + 0.06, hand.y + 0.13},
           {hand.x - 0.06, hand.y + 0.13}},
          l, d);
    break;
  case Garb::guitar: {
    // The guitar ignores the hand and lies across the body: its round body sits at the hip, and
    // its neck runs up toward the viewer's left shoulder.
    const Point c = f.at(0.03, -0.52);
    ellipse(f.cr, c.x, c.y, f.s(0.07), f.s(0.06));
    inked(f.cr, lit(c.x - f.s(0.07), c.y - f.s(0.06), f.s(0.14), f.s(0.12), l, d), ink, 1);
    spot(f.cr, c.x, c.y, f.s(0.02), 0x1a1008);
    limb(f, {{0.06, -0.55}, {-0.2, -0.8}}, 0.02, 0x6a4020, 0x2a1408);
    break;
  }
  case Garb::lantern:
    limb(f, {{hand.x, hand.y}, {hand.x, hand.y + 0.05}}, 0.005, 0x303030, 0x101010);
    {
      // The lantern's glow is drawn before its glass, so the glass stays crisp on top of the
      // light.
      const Point p = f.at(hand.x, hand.y + 0.09);
      glow(f.cr, p.x, p.y, f.s(0.08), 0xffd070, 0.7);
    }
    shape(f,
          {{hand.x - 0.03, hand.y + 0.05},
           {hand.x + 0.03, hand.y + 0.05},
           {hand.x + 0.035, hand.y + 0.13},
           {hand.x - 0.035, hand.y + 0.13}},
          0xfff0a0, 0xc08020, 0.8);
    break;
  case Garb::telescope:
    limb(f, {{hand.x, hand.y}, {hand.x + side * 0.12, hand.y - 0.14}}, 0.03, l, d);
    break;
  case Garb::flower:
    limb(f, {{hand.x, hand.y}, {hand.x + side * 0.02, hand.y - 0.12}}, 0.006, 0x3a8a3a, 0x1a4a1a);
    dot(f, hand.x + side * 0.02, hand.y - 0.13, 0.022, l, d);
    break;
  case Garb::bottle:
    shape(f,
          {{hand.x - 0.018, hand.y + 0.01},
           {hand.x + 0.018, hand.y + 0.01},
           {hand.x + 0.018, hand.y - 0.06},
           {hand.x + 0.006, hand.y - 0.1},
           {hand.x - 0.006, hand.y - 0.1},
           {hand.x - 0.018, hand.y - 0.06}},
          l, d, 0.8);
    break;
  case Garb::microphone:
    limb(f, {{hand.x, hand.y}, {hand.x - side * 0.03, hand.y - 0.1}}, 0.014, 0x303030, 0x101010);
    dot(f, hand.x - side * 0.035, hand.y - 0.12, 0.022, l, d);
    break;
  case Garb::wand: {
    limb(f, {{hand.x, hand.y}, {hand.x + side * 0.06, hand.y - 0.15}}, 0.01, l, d);
    const Point p = f.at(hand.x + side * 0.065, hand.y - 0.165);
    glow(f.cr, p.x, p.y, f.s(0.06), 0xfff0a0, 0.9);
    star_path(f.cr, p.x, p.y, f.s(0.03), f.s(0.012), 5, -M_PI / 2);
    inked_flat(f.cr, 0xfff080, ink, 0.6);
    break;
  }
  case Garb::fan:
    for (int k = 0; k < 7; ++k) {
      // Seven spokes spread ±0.75 rad around straight up from the hand, each 0.1 long.
      const double ang = -M_PI / 2 + (k - 3) * 0.25;
      limb(f, {{hand.x, hand.y}, {hand.x + std::cos(ang) * 0.1, hand.y + std::sin(ang) * 0.1}},
           0.022, l, d);
    }
    break;
  case Garb::book:
    shape(f,
          {{hand.x - 0.05, hand.y - 0.06},
           {hand.x + 0.05, hand.y - 0.06},
           {hand.x + 0.05, hand.y + 0.05},
           {hand.x - 0.05, hand.y + 0.05}},
          l, d);
    break;
  case Garb::lasso: {
    const Point p = f.at(hand.x + side * 0.02, hand.y + 0.12);
    ellipse(f.cr, p.x, p.y, f.s(0.06), f.s(0.09));
    stroked(f.cr, l, f.s(0.008));
    break;
  }
  default: break;
  }
}

} // namespace

Garb garb_named(const std::string& name) {
  // The search starts at 1, so "none" can never be matched by name. It comes back only as the
  // result for an unknown name. The index doubles as the Garb value, which only works while the
  // array order matches the enum.
  for (size_t i = 1; i < std::size(garb_names); ++i)
    if (name == garb_names[i])
      return Garb(i);
  return Garb::none;
}

void draw_wearer(cairo_t* cr, const Wearer& w, double x, double y, double h) {
  // The frame carries the wearer's stout and woman settings, so every drawing helper reads them
  // from one place.
  const Frame f{cr, x, y, h, w.stout, w.woman};
  // A shadow on the floor.
  ellipse(cr, x, y, h * 0.22, h * 0.035);
  // The floor shadow is an ellipse 0.44 h wide and 0.07 h tall, centred on the feet.
  flat(cr, 0x302830, 1);
  draw_cape(f, w);
  // Long held things stand behind the body.
  for (const Garment& g : w.garments)
    if (is(g.kind, {Garb::spear, Garb::trident, Garb::flag, Garb::staff, Garb::bow}))
      draw_item(f, w, g);
  // From here on, each layer covers the one before. Legs and feet lie under the torso, skirts and
  // trims over it, and the head and headgear over the neck and collar.
  draw_legs(f, w);
  draw_feet(f, w);
  // The torso reports its sleeve type, which the arms need.
  const int sleeves = draw_torso(f, w);
  draw_skirts(f, w);
  draw_trims(f, w);
  // The sleeve colour comes from the last body garment in the list, the same garment that
  // draw_torso leaves on top.
  const Garment* cloth = nullptr;
  for (const Garment& g : w.garments)
    if (is(g.kind, {Garb::tunic, Garb::robe, Garb::dress, Garb::kimono, Garb::coat, Garb::jacket,
                    Garb::suit, Garb::shirt, Garb::jumpsuit, Garb::mail, Garb::bodice}))
      cloth = &g;
  draw_arms(f, w, sleeves, cloth);
  draw_head(f, w);
  draw_headgear(f, w);
  // Short held items are drawn after the arms and head, so they lie in front of the body.
  for (const Garment& g : w.garments)
    if (g.kind >= Garb::sword &&
        !is(g.kind, {Garb::spear, Garb::trident, Garb::flag, Garb::staff, Garb::bow}))
      draw_item(f, w, g);
  // Hands come last, so they close over the handles and grips just drawn.
  draw_hands(f, w);
}

namespace {

void body(Canvas& c, const Args& a) {
  // The element only records the figure's build, skin, sex and pose on the canvas and draws
  // nothing. The dressed flag marks that a figure has been set up.
  c.wearer.stout = a[0];
  c.wearer.skin = a.light(0);
  c.wearer.woman = a.has("woman");
  // The first matching pose flag wins. With none set, the arms hang down.
  c.wearer.arms = a.has("hips")      ? Wearer::hips
                  : a.has("raised")  ? Wearer::raised
                  : a.has("holding") ? Wearer::holding
                  : a.has("crossed") ? Wearer::crossed
                                     : Wearer::down;
  c.dressed = true;
}

// A round backdrop behind the figure, lit in its middle.
void backlight(Canvas& c, const Args& a) {
  // The backdrop is centred horizontally at a[0] times the height, default halfway down. Its
  // radius is 0.46 of the width, about 147 pixels on a 320-wide canvas, with a gradient from light
  // in the middle to dark at the rim.
  disc(c.cr, c.width / 2.0, c.height * a[0], c.width * 0.46,
       rad(c.width / 2.0, c.height * a[0], c.width * 0.46, {{0, a.light(0)}, {1, a.dark(0)}}));
}

} // namespace

std::vector<Element> wearer_elements() {
  // Each entry gives a name, numeric parameters with defaults, colour slots, allowed flags and the
  // handler. Body's flags are the ones it tests when it sets the pose.
  return {
      {"body", "stout=1", "skin=skin", "woman hips raised holding crossed", body},
      {"backlight", "y=0.5", "colour=lamplight", "", backlight},
  };
}
