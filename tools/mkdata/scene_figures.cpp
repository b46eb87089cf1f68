// The scene kit's figures: people in poses and dress, faces, children, and
// animals, each drawn as one silhouette with one outline.
#include <algorithm>
#include <cmath>

#include "scene_kit.h"

namespace {

// Builds the path for one part, enlarging it by grow for the outline pass. A dot is a circle of
// radius width/2 + grow around its first point. A stroke is an open polyline, so its caps stay
// round. A plate is a closed polygon. cairo_new_path clears the current point, so the first
// cairo_line_to acts as a move.
void part_path(cairo_t* cr, const Part& p, double grow) {
  cairo_new_path(cr);
  if (p.kind == Part::dot) {
    cairo_arc(cr, p.points[0].x, p.points[0].y, p.width / 2 + grow, 0, tau);
    return;
  }
  for (const Point& q : p.points)
    cairo_line_to(cr, q.x, q.y);
  if (p.kind == Part::plate)
    cairo_close_path(cr);
}

// The parts of each hat in radii of the head from its centre (the last
// gives the hair of a pony tail).
const std::vector<Part> hat_parts[] = {
    {},
    // fedora: brim and crown
    {{Part::stroke, {{-1.6, -0.55}, {1.6, -0.55}}, 0.35},
     {Part::plate, {{-0.9, -0.5}, {-0.75, -1.5}, {0.75, -1.5}, {0.9, -0.5}}, 0}},
    // cowboy: the brim turned up, the crown dented
    {{Part::stroke, {{-2.1, -0.9}, {-1.4, -0.45}, {1.4, -0.45}, {2.1, -0.9}}, 0.35},
     {Part::plate, {{-0.95, -0.5}, {-0.8, -1.6}, {0, -1.3}, {0.8, -1.6}, {0.95, -0.5}}, 0}},
    // explorer: a dome on a broad brim
    {{Part::stroke, {{-1.7, -0.4}, {1.7, -0.4}}, 0.4}, {Part::dot, {{0, -0.6}}, 2.1}},
    // helmet with its crest
    {{Part::dot, {{0, -0.3}}, 2.2},
     {Part::plate, {{-1.2, -1.6}, {-0.2, -2.4}, {1.2, -2.1}, {0.4, -1.1}}, 0}},
    // bowler
    {{Part::stroke, {{-1.3, -0.55}, {1.3, -0.55}}, 0.35}, {Part::dot, {{0, -0.9}}, 1.6}},
    // the bubble of a space helmet
    {{Part::dot, {{0, 0}}, 3.0}},
    // a wizard's pointed hat
    {{Part::stroke, {{-1.8, -0.6}, {1.8, -0.6}}, 0.4},
     {Part::plate, {{-1.0, -0.6}, {0.4, -4.2}, {1.0, -0.6}}, 0}},
    // pony tail
    {{Part::stroke, {{0.8, -0.5}, {1.7, 0.6}}, 0.7}},
};

// A bat's wing: the leading edge from the shoulder to the wrist, fingers to
// the tips, the skin between them scalloped back to the root on the body.
void wing(cairo_t* cr, Point shoulder, Point wrist, std::initializer_list<Point> tips, Point root,
          uint32_t light, uint32_t dark) {
  // The tips are copied into a vector so they can be indexed. At least one tip is needed, since
  // t[0] and t.back() are read.
  const std::vector<Point> t(tips);
  // The skin between two tips bows in toward the wrist. Its single control point is the midpoint
  // of the two tips, pulled 35% of the way to the wrist. For example, tips (0,0) and (10,0) with
  // the wrist at (5,-10) give q = (5,-3.5).
  const auto scallop = [&](Point a, Point b) {
    const Point q = {(a.x + b.x) / 2 + (wrist.x - (a.x + b.x) / 2) * 0.35,
                     (a.y + b.y) / 2 + (wrist.y - (a.y + b.y) / 2) * 0.35};
    cairo_curve_to(cr, q.x, q.y, q.x, q.y, b.x, b.y);
  };
  // The outline runs along the leading edge to the wrist, out to the first tip, scallops from tip
  // to tip, and scallops back to the root. Closing the path joins the root to the shoulder.
  cairo_move_to(cr, shoulder.x, shoulder.y);
  cairo_line_to(cr, wrist.x, wrist.y);
  cairo_line_to(cr, t[0].x, t[0].y);
  for (size_t i = 1; i < t.size(); ++i)
    scallop(t[i - 1], t[i]);
  scallop(t.back(), root);
  cairo_close_path(cr);
  // The gradient box spans the wrist and all the tips. Its height runs from the highest of these
  // points down to root.y, not to the lowest tip.
  double x0 = wrist.x, y0 = wrist.y, x1 = wrist.x, y1 = wrist.y;
  for (const Point& p : t) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  inked(cr, lit(x0, y0, x1 - x0, root.y - y0, light, dark));
  // The finger bones and the thicker leading edge are drawn after the skin, so they lie on top of
  // it.
  for (const Point& p : t)
    line(cr, wrist.x, wrist.y, p.x, p.y, ink, 1.5);
  line(cr, shoulder.x, shoulder.y, wrist.x, wrist.y, ink, 2.5);
}

} // namespace

// Draws every part twice. The first pass draws each part grown by outline_width in the outline
// colour. The second pass draws each part at true size in the fill. Overlaps between parts are
// covered by the fill, so only the silhouette's edge keeps an outline. The function takes
// ownership of fill and destroys it.
void draw_body(cairo_t* cr, const Body& body, cairo_pattern_t* fill, uint32_t outline,
               double outline_width) {
  // Round caps and joins make the grown strokes swell evenly at their ends and bends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    const double grow = pass == 0 ? outline_width : 0;
    if (pass == 0)
      use(cr, outline);
    else
      cairo_set_source(cr, fill);
    for (const Part& p : body) {
      part_path(cr, p, grow);
      if (p.kind == Part::stroke) {
        // Growing a stroke by grow on both sides adds 2 * grow to its width.
        cairo_set_line_width(cr, p.width + 2 * grow);
        cairo_stroke(cr);
      } else if (p.kind == Part::plate && grow > 0) {
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2 * grow);
        cairo_stroke(cr);
      } else {
        cairo_fill(cr);
      }
    }
  }
  // The pattern is released here, so callers must pass a fresh pattern on every call.
  cairo_pattern_destroy(fill);
}

// Adds one closed plate around a spine. Each point is offset at right angles to the line from its
// previous to its next neighbour; the end points use themselves as the missing neighbour. The
// width goes linearly from w0 at the first point to w1 at the last. For example, with 3 points, w0
// = 0.2 and w1 = 0.1, the middle point sits 0.075 from each side. The spine needs at least two
// points, and neighbours must not coincide, because the code divides by p.size() - 1 and by len.
void tapered(Body& b, std::initializer_list<Point> spine, double w0, double w1) {
  const std::vector<Point> p(spine);
  std::vector<Point> left, right;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i == 0 ? 0 : i - 1], c = p[i + 1 < p.size() ? i + 1 : i];
    const double dx = c.x - a.x, dy = c.y - a.y, len = std::hypot(dx, dy);
    const double w = (w0 + (w1 - w0) * double(i) / double(p.size() - 1)) / 2;
    left.push_back({p[i].x - dy / len * w, p[i].y + dx / len * w});
    right.push_back({p[i].x + dy / len * w, p[i].y - dx / len * w});
  }
  Part plate{Part::plate, left, 0};
  // The right side is appended in reverse, so the polygon goes out along one edge and back along
  // the other. The i-- > 0 form counts an unsigned index down to 0.
  for (size_t i = right.size(); i-- > 0;)
    plate.points.push_back(right[i]);
  b.push_back(plate);
}

// Pose points are in units of h, relative to the feet at (x, y). A negative x scale mirrors the
// figure. The order of push_back is the drawing order: cape, legs, torso, coat or skirt, arms,
// neck, head, then hat. Later parts cover earlier ones in the fill pass.
Body person(const Pose& pose, double x, double y, double h, const Dress& dress, bool mirrored) {
  const double sx = mirrored ? -h : h;
  const auto at = [&](Point p) { return Point{x + p.x * sx, y + p.y * h}; };
  const Point head = at(pose.head), neck = at(pose.neck), hip = at(pose.hip);
  // Across the body, at right angles to the spine.
  const double dx = hip.x - neck.x, dy = hip.y - neck.y, len = std::hypot(dx, dy);
  const Point across = {-dy / len, dx / len};
  // Offsets a point w across the body and along down the spine, both measured in h.
  const auto side = [&](Point p, double w, double along) {
    return Point{p.x + across.x * w * h + dx / len * along * h,
                 p.y + across.y * w * h + dy / len * along * h};
  };
  Body b;
  // stout thickens the arms and legs.
  const double limb = 0.06 * h * dress.stout, leg = 0.075 * h * dress.stout;
  const Point knee_l = at(pose.knee_l), knee_r = at(pose.knee_r);
  // The cape hangs from the shoulders to the average knee height. It flares 0.14h beyond the outer
  // knee on each side.
  if (dress.cape)
    b.push_back({Part::plate,
                 {side(neck, 0.1, 0.02), side(neck, -0.1, 0.02),
                  Point{std::max(knee_l.x, knee_r.x) + 0.14 * h, (knee_l.y + knee_r.y) / 2},
                  Point{std::min(knee_l.x, knee_r.x) - 0.14 * h, (knee_l.y + knee_r.y) / 2}},
                 0});
  b.push_back({Part::stroke, {hip, knee_l, at(pose.foot_l)}, leg});
  b.push_back({Part::stroke, {hip, knee_r, at(pose.foot_r)}, leg});
  b.push_back(
      {Part::plate,
       {side(neck, 0.095, 0.03), side(neck, -0.095, 0.03), side(hip, -0.07, 0), side(hip, 0.07, 0)},
       0});
  if (dress.coat || dress.skirt) {
    // A coat starts at the shoulders and ends 0.04h below the knees, with a flare of 0.13h. A
    // skirt starts just above the hips and ends at the knees, with a wider flare of 0.16h.
    const double knee_y = (knee_l.y + knee_r.y) / 2 + (dress.coat ? 0.04 * h : 0);
    const double flare = dress.coat ? 0.13 : 0.16;
    const Point top_l = dress.coat ? side(neck, 0.1, 0.03) : side(hip, 0.075, -0.03);
    const Point top_r = dress.coat ? side(neck, -0.1, 0.03) : side(hip, -0.075, -0.03);
    const double mid = (knee_l.x + knee_r.x) / 2;
    b.push_back({Part::plate,
                 {top_l, top_r, Point{mid - flare * h, knee_y}, Point{mid + flare * h, knee_y}},
                 0});
  }
  b.push_back({Part::stroke, {side(neck, 0.07, 0.04), at(pose.elbow_l), at(pose.hand_l)}, limb});
  b.push_back({Part::stroke, {side(neck, -0.07, 0.04), at(pose.elbow_r), at(pose.hand_r)}, limb});
  b.push_back({Part::stroke, {neck, head}, 0.05 * h});
  b.push_back({Part::dot, {head}, 0.14 * h * dress.head});
  // r is half the head dot's width, that is, the head's radius. This makes hat_parts read in head
  // radii. For example, with h = 100 and a head scale of 1, r = 7 and the fedora brim spans 11.2
  // either side of the head at a width of 2.45.
  const double r = 0.07 * h * dress.head;
  // flip mirrors the hat's x offsets so the hat turns with the figure.
  const double flip = mirrored ? -1 : 1;
  for (const Part& part : hat_parts[dress.hat]) {
    Part p{part.kind, {}, part.width * r};
    for (const Point& q : part.points)
      p.points.push_back({head.x + q.x * r * flip, head.y + q.y * r});
    b.push_back(p);
  }
  return b;
}

// The gradient box is 0.6h wide, centred on x, and runs from the feet up a height of h. Figures
// taller than 40 get a 1.5 outline, and others get 1.0.
void figure(cairo_t* cr, const Pose& pose, double x, double y, double h, uint32_t light,
            uint32_t dark, const Dress& dress, bool mirrored, uint32_t outline) {
  draw_body(cr, person(pose, x, y, h, dress, mirrored),
            lit(x - 0.3 * h, y - h, 0.6 * h, h, light, dark), outline, h > 40 ? 1.5 : 1.0);
}

void face(cairo_t* cr, double x, double y, double r, Hair hair, uint32_t hair_colour,
          bool surprised) {
  // The line width is r/6, but never thinner than 1.
  const double w = std::max(1.0, r / 6);
  // Long hair falls on the +x side. It is drawn before the face circle so the face covers its
  // inner edge.
  if (hair == long_hair) {
    cairo_move_to(cr, x + 0.5 * r, y - 0.6 * r);
    cairo_curve_to(cr, x + 1.6 * r, y - 0.6 * r, x + 1.6 * r, y + 0.8 * r, x + 1.1 * r,
                   y + 1.2 * r);
    cairo_curve_to(cr, x + 1.0 * r, y + 0.6 * r, x + 0.8 * r, y, x + 0.5 * r, y - 0.6 * r);
    inked_flat(cr, hair_colour, ink, w);
  }
  circle(cr, x, y, r);
  inked(cr, rad(x - r * 0.4, y - r * 0.4, r * 1.5, {{0, 0xffe8d0}, {1, 0xd8906a}}), ink, w);
  if (hair != no_hair) {
    // A new sub-path keeps the arc from joining any earlier point. In cairo's y-down angles, the
    // arc from π+0.3 to τ−0.1 sweeps over the crown. The curve then closes back across the
    // forehead.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, M_PI + 0.3, tau - 0.1);
    cairo_curve_to(cr, x + r * 0.4, y - r * 0.5, x - r * 0.3, y - r * 0.3, x - r * 0.96,
                   y - r * 0.3);
    cairo_close_path(cr);
    inked_flat(cr, hair_colour, ink, w);
  }
  for (const double side : {-1.0, 1.0}) {
    // The eyes sit 0.36r either side of centre, with a radius of at least 0.8.
    spot(cr, x + side * 0.36 * r, y, std::max(0.8, 0.13 * r), ink);
  }
  if (surprised) {
    ellipse(cr, x, y + 0.48 * r, 0.18 * r, 0.24 * r);
    flat(cr, 0x6a1018);
  } else {
    // Angles from 0.5 to π−0.5 lie below centre in cairo, which gives a smile.
    cairo_arc(cr, x, y + 0.2 * r, 0.4 * r, 0.5, M_PI - 0.5);
    stroked(cr, 0x6a1018, w);
  }
}

// First draws a rim copy offset up and left by at least 1.5, or h/60, in the solid rim colour. The
// dark figure is then drawn at its true place on top, so only a sliver of rim shows along the
// upper-left edges. The rim value is unpacked as 0xRRGGBB, so 0xff8000 gives red 1, green 128/255
// and blue 0.
void backlit_figure(cairo_t* cr, const Pose& pose, double x, double y, double h, uint32_t rim,
                    uint32_t dark, const Dress& dress, bool mirrored) {
  const double shift = std::max(1.5, h / 60);
  draw_body(cr, person(pose, x - shift, y - shift * 0.6, h, dress, mirrored),
            cairo_pattern_create_rgb((rim >> 16 & 255) / 255.0, (rim >> 8 & 255) / 255.0,
                                     (rim & 255) / 255.0),
            rim, 0.5);
  draw_body(cr, person(pose, x, y, h, dress, mirrored),
            lit(x - 0.3 * h, y - h, 0.6 * h, h, dark, 0x000000), 0x000000, 0.8);
}

void child(cairo_t* cr, const Pose& p, double x, double y, double h, uint32_t light, uint32_t dark,
           Hair hair, uint32_t hair_colour, bool skirt) {
  // The face is centred on the unmirrored head point. Its radius 0.07·h·1.5 equals the head dot's
  // radius when the dress's head scale is 1.5.
  figure(cr, p, x, y, h, light, dark, {bare, false, skirt, false, 1.25, 1.5});
  face(cr, x + p.head.x * h, y + p.head.y * h, 0.07 * h * 1.5, hair, hair_colour);
}

// Returns the horse's parts for the caller to draw, with the hooves on the line y and a height of
// about s. The head faces +x unless mirrored. stride swings each pair of legs in opposite
// directions. The order is tail, legs, barrel, neck, head, ear.
Body horse(double x, double y, double s, bool mirrored, double stride) {
  const double m = mirrored ? -s : s;
  const auto at = [&](double px, double py) { return Point{x + px * m, y + py * s}; };
  Body b;
  const double leg = 0.07 * s;
  b.push_back({Part::stroke, {at(-0.38, -0.66), at(-0.5, -0.5), at(-0.55, -0.32)}, 0.07 * s});
  b.push_back({Part::stroke,
               {at(-0.28, -0.55), at(-0.36 - stride, -0.3), at(-0.34 - stride * 1.4, 0)},
               leg});
  b.push_back({Part::stroke, {at(-0.2, -0.55), at(-0.18 + stride * 0.4, -0.3), at(-0.2, 0)}, leg});
  b.push_back({Part::stroke,
               {at(0.2, -0.55), at(0.26 + stride, -0.32), at(0.3 + stride * 1.6, -0.05)},
               leg});
  b.push_back({Part::stroke, {at(0.26, -0.55), at(0.22 - stride * 0.6, -0.3), at(0.24, 0)}, leg});
  b.push_back({Part::stroke, {at(-0.3, -0.64), at(0.24, -0.64)}, 0.3 * s});
  b.push_back({Part::stroke, {at(0.22, -0.66), at(0.4, -0.92)}, 0.17 * s});
  b.push_back({Part::stroke, {at(0.4, -0.94), at(0.58, -0.82)}, 0.11 * s});
  b.push_back({Part::plate, {at(0.36, -0.97), at(0.38, -1.06), at(0.42, -0.98)}, 0});
  return b;
}

// Fills one symmetric silhouette 2s wide, with scalloped lower edges meeting at a point below
// centre. Two pointed ears are then added in the same colour.
void bat(cairo_t* cr, double x, double y, double s, uint32_t colour) {
  cairo_move_to(cr, x, y - s * 0.2);
  cairo_curve_to(cr, x - s * 0.4, y - s * 0.6, x - s * 0.8, y - s * 0.5, x - s, y - s * 0.3);
  cairo_curve_to(cr, x - s * 0.8, y - s * 0.1, x - s * 0.7, y, x - s * 0.6, y + s * 0.1);
  cairo_curve_to(cr, x - s * 0.5, y - s * 0.05, x - s * 0.35, y, x - s * 0.25, y + s * 0.15);
  cairo_curve_to(cr, x - s * 0.2, y, x - s * 0.1, y, x, y + s * 0.25);
  cairo_curve_to(cr, x + s * 0.1, y, x + s * 0.2, y, x + s * 0.25, y + s * 0.15);
  cairo_curve_to(cr, x + s * 0.35, y, x + s * 0.5, y - s * 0.05, x + s * 0.6, y + s * 0.1);
  cairo_curve_to(cr, x + s * 0.7, y, x + s * 0.8, y - s * 0.1, x + s, y - s * 0.3);
  cairo_curve_to(cr, x + s * 0.8, y - s * 0.5, x + s * 0.4, y - s * 0.6, x, y - s * 0.2);
  cairo_close_path(cr);
  flat(cr, colour);
  polygon(cr, {{x - s * 0.12, y - s * 0.1},
               {x - s * 0.1, y - s * 0.35},
               {x, y - s * 0.15},
               {x + s * 0.1, y - s * 0.35},
               {x + s * 0.12, y - s * 0.1}});
  flat(cr, colour);
}

// Drawing order sets the depth. The far wing comes first in dark tones. The body is drawn as one
// outlined silhouette: tail and tip, neck, trunk, head, horn and legs. Belly marks and back spines
// follow, then the lit near wing over the body, and finally the eye.
void dragon(cairo_t* cr, double x, double y, double s, uint32_t light, uint32_t dark,
            uint32_t wing_light, uint32_t wing_dark) {
  const auto at = [&](double px, double py) { return Point{x + px * s, y + py * s}; };
  wing(cr, at(0.04, -0.1), at(0.02, -0.74), {at(0.26, -1.0), at(0.5, -0.78), at(0.6, -0.42)},
       at(0.3, -0.04), wing_dark, 0x200a10);
  Body b;
  // The tail tapers from 0.17s at the body to 0.02s at the tip, where a plate forms the barb.
  tapered(b, {at(0.2, 0.02), at(0.5, 0.12), at(0.75, 0.04), at(0.95, 0.15), at(1.1, 0.1)}, 0.17 * s,
          0.02 * s);
  b.push_back({Part::plate, {at(1.08, 0.06), at(1.2, 0.04), at(1.13, 0.16)}, 0});
  tapered(b, {at(-0.08, -0.02), at(-0.28, -0.12), at(-0.4, -0.28)}, 0.2 * s, 0.11 * s);
  b.push_back({Part::stroke, {at(-0.12, 0.0), at(0.24, 0.03)}, 0.26 * s});
  b.push_back({Part::stroke, {at(-0.42, -0.3), at(-0.6, -0.26)}, 0.11 * s});
  b.push_back({Part::plate, {at(-0.38, -0.34), at(-0.24, -0.46), at(-0.36, -0.28)}, 0});
  b.push_back({Part::stroke, {at(-0.06, 0.1), at(-0.1, 0.22), at(-0.2, 0.24)}, 0.07 * s});
  b.push_back({Part::stroke, {at(0.2, 0.1), at(0.26, 0.24), at(0.16, 0.3)}, 0.08 * s});
  draw_body(cr, b, lit(x - 0.6 * s, y - 0.5 * s, 1.8 * s, 0.8 * s, light, dark), ink, 1.3);
  // Belly scales and spines along the back.
  for (int i = 0; i < 5; ++i) {
    const Point p = at(-0.08 + i * 0.08, 0.1);
    line(cr, p.x - 0.02 * s, p.y, p.x + 0.02 * s, p.y + 0.01 * s, 0xf0e090, 1.2);
  }
  for (int i = 0; i < 7; ++i) {
    // The first three spines climb the neck at y = −0.20, −0.14 and −0.08. The two after them sit
    // at −0.12, and the last two at −0.07.
    const Point p = at(-0.34 + i * 0.1, i < 3 ? -0.2 + i * 0.06 : -0.12 + (i > 4 ? 0.05 : 0));
    polygon(cr, {{p.x - 0.03 * s, p.y + 0.02 * s},
                 {p.x + 0.01 * s, p.y - 0.06 * s},
                 {p.x + 0.03 * s, p.y + 0.02 * s}});
    inked_flat(cr, wing_light, ink, 1);
  }
  wing(cr, at(-0.06, -0.06), at(-0.16, -0.66), {at(0.06, -0.98), at(0.34, -0.8), at(0.44, -0.44)},
       at(0.2, -0.02), wing_light, wing_dark);
  // The eye sits at the head, with a radius of at least 1.2.
  spot(cr, x - 0.5 * s, y - 0.3 * s, std::max(1.2, 0.022 * s), 0xfff040);
}
