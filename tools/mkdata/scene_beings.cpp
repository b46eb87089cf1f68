// The painter's people and animals, side on, standing on x, y.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "scene_painter.h"

namespace {

// The index of each word is the Hat value it selects through Hat(h), so order matters and the
// loops below rely on there being nine.
const char* const hat_words[] = {"bare",   "fedora", "cowboy",  "explorer", "helmet",
                                 "bowler", "bubble", "pointed", "ponytail"};

// Starts from standing and applies the flags in this order, so a later flag overrides points set
// by an earlier one. Foot points sit at y 0 and the rest are negative, scaled by the figure's
// height.
Pose pose_of(const Args& a) {
  Pose p = standing;
  if (a.has("walk")) {
    // The comma operator joins these assignments into one expression, which forms the whole body
    // of the unbraced if. Any new assignment must also be joined with a comma, not a semicolon.
    p.knee_l = {-0.1, -0.25}, p.foot_l = {-0.17, 0}, p.knee_r = {0.08, -0.24}, p.foot_r = {0.12, 0};
    p.hand_l = {-0.16, -0.5}, p.hand_r = {0.14, -0.5};
  }
  if (a.has("point"))
    p.elbow_r = {0.2, -0.72}, p.hand_r = {0.36, -0.78};
  if (a.has("wave"))
    p.elbow_r = {0.16, -0.8}, p.hand_r = {0.2, -1.0};
  if (a.has("cheer"))
    p.elbow_r = {0.14, -0.86}, p.hand_r = {0.16, -1.04}, p.elbow_l = {-0.14, -0.86},
    p.hand_l = {-0.16, -1.04};
  // Assigns all eleven points positionally in Pose's member order. This discards anything walk,
  // point, wave or cheer set above, though aim, tested afterwards, still moves the arms.
  if (a.has("sit"))
    p = {{0.02, -0.9}, {0, -0.79},   {0, -0.47},   {-0.08, -0.62}, {0.12, -0.5}, {0.08, -0.62},
         {0.18, -0.5}, {0.2, -0.45}, {0.2, -0.12}, {0.24, -0.45},  {0.24, -0.1}};
  if (a.has("aim"))
    p.elbow_r = {0.16, -0.7}, p.hand_r = {0.34, -0.72}, p.elbow_l = {0.1, -0.68},
    p.hand_l = {0.26, -0.7};
  return p;
}

void child_at(Canvas& c, const Args& a) {
  // a[0], a[1] and a[2] are x, y and height. The first colour dresses the child, the second
  // colour's light shade colours the hair, and "long" chooses the hair shape.
  child(c.cr, pose_of(a), a[0], a[1], a[2], a.light(0), a.dark(0),
        a.has("long") ? long_hair : short_hair, a.light(1), a.has("skirt"));
}

void person_at(Canvas& c, const Args& a) {
  Dress d;
  // There is no break, so when several hat words are given, the one latest in hat_words wins.
  for (int h = 0; h < 9; ++h)
    if (a.has(hat_words[h]))
      d.hat = Hat(h);
  d.coat = a.has("coat");
  d.skirt = a.has("skirt");
  d.cape = a.has("cape");
  d.stout = a.has("stout") ? 1.25 : 1.0;
  const Pose p = pose_of(a);
  if (a.has("backlit"))
    backlit_figure(c.cr, p, a[0], a[1], a[2], a.light(0), a.dark(0), d, a.has("mirror"));
  else
    figure(c.cr, p, a[0], a[1], a[2], a.light(0), a.dark(0), d, a.has("mirror"));
  // The spear rises from 0.12 h to 0.16 h on the side the figure faces, reaching 1.2 h above the
  // feet. Its width is h / 40 but at least 1, so h 80 gives 2.
  if (a.has("spear"))
    line(c.cr, a[0] + (a.has("mirror") ? -1 : 1) * a[2] * 0.12, a[1],
         a[0] + (a.has("mirror") ? -1 : 1) * a[2] * 0.16, a[1] - a[2] * 1.2, 0x4a3018,
         std::max(1.0, a[2] / 40));
}

// People in a row or a crowd, of varied height and clothing.
void crowd(Canvas& c, const Args& a) {
  const uint32_t clothes[] = {0xc04040, 0x4060a0, 0xd0a040, 0x408050, 0x8a5aa0, 0xe0e0d0};
  // The count is truncated to an int; zero or less draws no one.
  const int n = int(a[3]);
  for (int i = 0; i < n; ++i) {
    // People share n equal slots between x0 and x1, each pushed right by half a slot times its
    // noise. With x0 0, x1 100, n 4 and noise 0, they stand at 0, 25, 50 and 75.
    const double x = a[0] + (a[1] - a[0]) * (i + 0.5 * noise(i, 0, a.seed)) / n;
    // Each person's height is h × (0.85 + 0.3 × noise), and their feet drop by up to 4 × noise.
    // The noise calls use separate channels 0..3 per person, so one seed gives a repeatable crowd.
    const double y = a[2] + 4 * noise(i, 1, a.seed), h = a[4] * (0.85 + 0.3 * noise(i, 2, a.seed));
    const uint32_t cl = a.has("uniform") ? a.light(0) : clothes[(i + a.seed) % 6];
    Pose p = standing;
    // Only odd-numbered people raise an arm, giving an alternating cheer.
    if (a.has("cheer") && i % 2)
      p.elbow_r = {0.14, -0.86}, p.hand_r = {0.16, -1.04};
    // The brace list fills Dress in its declared order. Uniform crowds get helmets and lose the i
    // % 3 == 1 variation, and the last argument lets noise decide which way each person faces.
    figure(c.cr, p, x, y, h, cl, mix_dark(cl),
           {a.has("uniform") ? helmet : bare, false, i % 3 == 1 && !a.has("uniform"), false},
           noise(i, 3, a.seed) < 0.5);
  }
}

// Animals from one table of parts: body, legs, neck, head, tail in units of
// the animal's height at the shoulder.
struct Beast {
  const char* name;
  // These lengths are fractions of the shoulder height s. neck_angle is in radians, and negative
  // values lift the neck, because y grows downward.
  double body_len, body_thick, leg_len, leg_w, neck_len, neck_angle, neck_w, head, tail;
  bool trunk, tusks, hump, horns, shaggy;
};
// Drawing order and flags come from this table. beast falls back to the first row when no name
// flag matches.
const Beast beasts[] = {
    // name      len   thick leg  legw  neck  angle wid   head  tail
    {"giraffe", 0.45, 0.26, 0.62, 0.06, 0.75, -1.2, 0.08, 0.13, 0.25, false, false, false, true,
     false},
    {"elephant", 0.7, 0.55, 0.45, 0.18, 0.15, -0.3, 0.3, 0.32, 0.2, true, true, false, false,
     false},
    {"mammoth", 0.7, 0.6, 0.42, 0.2, 0.15, -0.3, 0.34, 0.34, 0.15, true, true, true, false, true},
    {"camel", 0.55, 0.3, 0.6, 0.06, 0.4, -0.7, 0.1, 0.12, 0.2, false, false, true, false, false},
    {"bear", 0.65, 0.45, 0.35, 0.15, 0.15, -0.2, 0.22, 0.2, 0.05, false, false, true, false, true},
    {"bison", 0.62, 0.5, 0.35, 0.12, 0.1, 0.1, 0.3, 0.24, 0.2, false, false, true, true, true},
    {"deer", 0.5, 0.26, 0.55, 0.05, 0.3, -1.0, 0.09, 0.12, 0.08, false, false, false, true, false},
    {"cow", 0.6, 0.4, 0.4, 0.09, 0.12, -0.2, 0.18, 0.16, 0.3, false, false, false, true, false},
    {"dino", 0.75, 0.5, 0.42, 0.16, 0.85, -0.9, 0.14, 0.1, 0.9, false, false, false, false, false},
    {"lion", 0.6, 0.32, 0.42, 0.09, 0.15, -0.5, 0.2, 0.2, 0.4, false, false, false, false, true},
    {"dog", 0.55, 0.3, 0.38, 0.09, 0.15, -0.7, 0.14, 0.2, 0.3, false, false, false, false, false},
};

void beast(Canvas& c, const Args& a) {
  // There is no break, so if several animal names are given, the one later in the table wins.
  const Beast* k = &beasts[0];
  for (const Beast& b : beasts)
    if (a.has(b.name))
      k = &b;
  // m is s negated when mirrored, so at() flips only x about the standing point while y keeps its
  // scale.
  const double s = a[2], m = a.has("mirror") ? -s : s, x = a[0], y = a[1];
  const auto at = [&](double px, double py) { return Point{x + px * m, y + py * s}; };
  // back is the height of the body's centre line, below the feet by leg length plus half the body.
  // For the elephant it is −0.45 − 0.275 = −0.725.
  const double back = -k->leg_len - k->body_thick * 0.5;
  // Body b collects the parts that draw_body paints in one pass. The loop below adds four legs, a
  // pair 0.04 either side of points 0.4 body lengths fore and aft, each bent 0.02 forward at
  // mid-height.
  Body b;
  // Far legs are drawn first, darker by sharing the silhouette.
  for (const double lx : {-k->body_len * 0.4, k->body_len * 0.4})
    for (const double off : {-0.04, 0.04})
      b.push_back({Part::stroke,
                   {at(lx + off, back), at(lx + off + 0.02, -k->leg_len * 0.5), at(lx + off, 0)},
                   k->leg_w * s});
  b.push_back(
      {Part::stroke, {at(-k->body_len / 2, back), at(k->body_len / 2, back)}, k->body_thick * s});
  if (k->hump)
    b.push_back({Part::dot,
                 {at(k->body_len * 0.15, back - k->body_thick * 0.35)},
                 k->body_thick * s * 0.8});
  const Point neck0 = at(k->body_len / 2, back - k->body_thick * 0.2);
  // The neck end is found from its angle. For the giraffe, at −1.2 rad and length 0.75, the neck
  // reaches about 0.27 s forward and 0.70 s up.
  const Point neck1 = {neck0.x + std::cos(k->neck_angle) * k->neck_len * m,
                       neck0.y + std::sin(k->neck_angle) * k->neck_len * s};
  b.push_back({Part::stroke, {neck0, neck1}, k->neck_w * s});
  b.push_back({Part::dot, {neck1}, k->head * s * 1.6});
  // The head is a dot at the neck end, and this stroke reaches 1.1 head sizes forward and a little
  // down as the muzzle.
  b.push_back({Part::stroke,
               {neck1, Point{neck1.x + k->head * m * 1.1, neck1.y + k->head * s * 0.3}},
               k->head * s * 0.9});
  if (k->trunk)
    b.push_back({Part::stroke,
                 {Point{neck1.x + k->head * m * 0.9, neck1.y},
                  Point{neck1.x + k->head * m * 1.2, neck1.y + k->head * s * 1.4},
                  Point{neck1.x + k->head * m * 1.0, neck1.y + k->head * s * 2.6}},
                 k->head * s * 0.35});
  // The tail tip is kept at least 0.08 s above the ground. For the dino, −0.67 + 0.9 = 0.23 is
  // clamped to −0.08. Tails longer than 0.5 also get full length and a thicker stroke.
  const double tail_end = std::min(back + k->tail, -0.08);
  b.push_back(
      {Part::stroke,
       {at(-k->body_len / 2, back), at(-k->body_len / 2 - k->tail * 0.5, back + k->tail * 0.3),
        at(-k->body_len / 2 - k->tail * (k->tail > 0.5 ? 1.0 : 0.6), tail_end)},
       std::max(1.5, k->leg_w * s * (k->tail > 0.5 ? 1.5 : 0.4))});
  draw_body(c.cr, b, lit(x - s, y - s * 1.5, 2 * s, 1.5 * s, a.light(0), a.dark(0)), ink,
            s > 40 ? 1.4 : 1.0);
  // Tusks and horns are drawn after draw_body, so they lie over the head outline.
  if (k->tusks) {
    cairo_move_to(c.cr, neck1.x + k->head * m * 0.6, neck1.y + k->head * s * 0.6);
    cairo_curve_to(c.cr, neck1.x + k->head * m * 1.2, neck1.y + k->head * s * 2.0,
                   neck1.x + k->head * m * 2.2, neck1.y + k->head * s * 1.6,
                   neck1.x + k->head * m * 2.1, neck1.y + k->head * s * 0.8);
    stroked(c.cr, 0xf8f0d8, std::max(1.5, k->head * s * 0.2));
  }
  if (k->horns)
    for (const double side : {-0.3, 0.3})
      line(c.cr, neck1.x + side * k->head * m, neck1.y - k->head * s * 0.6,
           neck1.x + side * k->head * m * 1.6, neck1.y - k->head * s * 1.5, mix_dark(a.dark(0)),
           std::max(1.0, k->head * s * 0.2));
  // The giraffe's spots are keyed on its name, not on a table flag. The 14 spots scatter over the
  // body by noise, so the same seed repeats them.
  if (std::strcmp(k->name, "giraffe") == 0)
    for (int i = 0; i < 14; ++i)
      spot(c.cr, x + m * (k->body_len * (noise(i, 0, a.seed) - 0.5)),
           y + s * (back + k->body_thick * 0.4 * (noise(i, 1, a.seed) - 0.5)), s * 0.035, a.dark(0),
           0.8);
  // The shaggy coat is ten short strokes hanging from the underside of the body, placed by noise
  // channel 2.
  if (k->shaggy)
    for (int i = 0; i < 10; ++i) {
      const double fx = x + m * k->body_len * (noise(i, 2, a.seed) - 0.5);
      line(c.cr, fx, y + s * (back + k->body_thick * 0.3), fx - m * 0.02,
           y + s * (back + k->body_thick * 0.6), a.dark(0), 1, 0.7);
    }
  // The eye, at least 0.8 across.
  spot(c.cr, neck1.x + k->head * m * 0.4, neck1.y - k->head * s * 0.2, std::max(0.8, s * 0.02),
       ink);
}

// The horse comes first so that the rider is painted over it. The first colour shades the horse
// and the second the rider, who sits 0.2 s up and 0.05 s back at 0.95 scale.
void rider(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  const bool mirrored = a.has("mirror");
  draw_body(c.cr, horse(x, y, s, mirrored, a.has("gallop") ? 0.12 : 0.04),
            lit(x - s * 0.6, y - s, s * 1.2, s, a.light(0), a.dark(0)), ink, s > 40 ? 1.4 : 1.0);
  Pose p = standing;
  p.hip = {0, -0.45};
  p.knee_l = {0.12, -0.3}, p.foot_l = {0.06, -0.1}, p.knee_r = {0.14, -0.3},
  p.foot_r = {0.08, -0.1};
  p.hand_r = {0.2, -0.52}, p.elbow_r = {0.14, -0.62};
  Dress d;
  // All nine hat words are checked here, even those the element table does not list, and the last
  // match wins.
  for (int h = 0; h < 9; ++h)
    if (a.has(hat_words[h]))
      d.hat = Hat(h);
  figure(c.cr, p, x - (mirrored ? -1 : 1) * s * 0.05, y - s * 0.2, s * 0.95, a.light(1), a.dark(1),
         d, mirrored);
  if (a.has("lance"))
    line(c.cr, x, y - s * 0.65, x + (mirrored ? -1 : 1) * s * 1.2, y - s * 0.8, 0xe0d0b0, 2.5);
}

void birds(Canvas& c, const Args& a) {
  // Each bird is two curves that meet at its centre. The birds drift 6 px apart per index, plus
  // noise of up to ±25 px across and ±10 px down.
  for (int i = 0; i < int(a[2]); ++i) {
    const double bx = a[0] + 50 * (noise(i, 0, a.seed) - 0.5) + i * 6,
                 by = a[1] + 20 * (noise(i, 1, a.seed) - 0.5);
    const double s = a[3] * (0.6 + 0.6 * noise(i, 2, a.seed));
    cairo_move_to(c.cr, bx - s, by - s * 0.4);
    cairo_curve_to(c.cr, bx - s * 0.5, by - s * 0.6, bx - s * 0.2, by - s * 0.2, bx, by);
    cairo_curve_to(c.cr, bx + s * 0.2, by - s * 0.2, bx + s * 0.5, by - s * 0.6, bx + s,
                   by - s * 0.4);
    stroked(c.cr, a.light(0), std::max(1.0, s * 0.25));
  }
}

void fish(Canvas& c, const Args& a) {
  for (int i = 0; i < int(a[2]); ++i) {
    const double fx = a[0] + 70 * (noise(i, 0, a.seed) - 0.5),
                 fy = a[1] + 40 * (noise(i, 1, a.seed) - 0.5);
    // d is −1 when mirrored and flips every x offset. The ellipse and tail triangle are built
    // before a single inked call, so one vertical gradient spans both.
    const double s = a[3] * (0.6 + 0.6 * noise(i, 2, a.seed)), d = a.has("mirror") ? -1 : 1;
    ellipse(c.cr, fx, fy, s, s * 0.45);
    polygon(c.cr, {{fx - d * s * 0.8, fy},
                   {fx - d * s * 1.5, fy - s * 0.5},
                   {fx - d * s * 1.5, fy + s * 0.5}});
    inked(c.cr, lin(0, fy - s * 0.5, 0, fy + s * 0.5, {{0, a.light(0)}, {1, a.dark(0)}}), ink, 0.8);
    spot(c.cr, fx + d * s * 0.55, fy - s * 0.1, std::max(0.7, s * 0.12), ink);
    line(c.cr, fx - d * s * 0.1, fy - s * 0.4, fx - d * s * 0.1, fy + s * 0.4, a.dark(0), 0.8, 0.6);
  }
}

void dragon_at(Canvas& c, const Args& a) {
  dragon(c.cr, a[0], a[1], a[2], a.light(0), a.dark(0), a.light(1), a.dark(1));
}

void bat_at(Canvas& c, const Args& a) {
  bat(c.cr, a[0], a[1], a[2], a.light(0));
}

// A parrot or an eagle perched, side on.
void perched(Canvas& c, const Args& a) {
  const double x = a[0], y = a[1], s = a[2];
  Body b;
  b.push_back({Part::dot, {{x, y - s * 0.8}}, s * 0.35});
  b.push_back({Part::stroke, {{x, y - s * 0.65}, {x - s * 0.05, y - s * 0.25}}, s * 0.4});
  b.push_back({Part::plate,
               {{x - s * 0.15, y - s * 0.3}, {x - s * 0.25, y + s * 0.4}, {x, y - s * 0.2}},
               0});
  draw_body(c.cr, b, lit(x - s * 0.3, y - s, s * 0.6, s * 1.4, a.light(0), a.dark(0)), ink, 1);
  polygon(
      c.cr,
      {{x + s * 0.12, y - s * 0.86}, {x + s * 0.3, y - s * 0.78}, {x + s * 0.14, y - s * 0.68}});
  inked_flat(c.cr, a.light(1), ink, 0.8);
  spot(c.cr, x + s * 0.06, y - s * 0.86, std::max(0.8, s * 0.05), ink);
  cairo_move_to(c.cr, x - s * 0.15, y - s * 0.6);
  cairo_curve_to(c.cr, x - s * 0.3, y - s * 0.4, x - s * 0.25, y - s * 0.1, x - s * 0.15, y);
  stroked(c.cr, a.dark(1), std::max(1.0, s * 0.08));
}

// A horse standing, or a wooden one on a wheeled platform.
void horse_at(Canvas& c, const Args& a) {
  // On wheels the horse is lifted 0.14 s onto a platform. Four wheels sit 0.3 s apart, and five
  // thin lines across the body are drawn after it.
  const double x = a[0], y = a[1], s = a[2], lift = a.has("wheels") ? s * 0.14 : 0;
  if (a.has("wheels")) {
    cairo_rectangle(c.cr, x - s * 0.6, y - lift, s * 1.2, s * 0.06);
    inked(c.cr, lit(x - s * 0.6, y - lift, s * 1.2, s * 0.06, a.light(0), a.dark(0)), ink, 1);
    for (int k = 0; k < 4; ++k) {
      circle(c.cr, x - s * 0.45 + k * s * 0.3, y - s * 0.05, s * 0.05);
      inked_flat(c.cr, a.dark(0));
    }
  }
  draw_body(c.cr, horse(x, y - lift, s, a.has("mirror"), 0.02),
            lit(x - s * 0.6, y - s - lift, s * 1.2, s, a.light(0), a.dark(0)), ink,
            s > 40 ? 1.5 : 1.0);
  if (a.has("wheels"))
    for (int k = 0; k < 5; ++k)
      line(c.cr, x - s * 0.3, y - lift - s * (0.55 + k * 0.04), x + s * 0.24,
           y - lift - s * (0.55 + k * 0.04), a.dark(0), 0.8, 0.6);
}

} // namespace

// Each entry gives a name, the positional numbers it reads as a[0], a[1] and so on in order, its
// colour slots, its flag words, and its drawing function.
std::vector<Element> being_elements() {
  return {
      {"person", "x y h", "light=coatbrown dark=shadowbrown",
       "mirror coat skirt cape stout backlit walk point wave cheer sit aim spear bare fedora "
       "cowboy "
       "explorer helmet bowler bubble pointed ponytail",
       person_at},
      {"child", "x y h", "clothes=red hair=darkhair", "long skirt walk point wave cheer", child_at},
      {"crowd", "x0 x1 y count h", "colour=carred", "uniform cheer", crowd},
      {"beast", "x y s", "colour=hide",
       "mirror giraffe elephant mammoth camel bear bison deer cow dino lion dog", beast},
      {"rider", "x y s", "horse=horse rider=coatbrown",
       "mirror gallop lance bare fedora cowboy helmet", rider},
      {"horse", "x y s", "colour=horse", "mirror wheels", horse_at},
      {"birds", "x y count=5 s=5", "colour=shadow", "", birds},
      {"fish", "x y count=5 s=6", "colour=fishgold", "mirror", fish},
      {"dragon", "x y s", "body=dragongreen wing=dragonred", "", dragon_at},
      {"bat", "x y s", "colour=shadow", "", bat_at},
      {"bird", "x y s", "colour=parrot beak=gold", "", perched},
  };
}
