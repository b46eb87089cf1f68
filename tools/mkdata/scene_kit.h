// The scene kit: the elements the game's content pictures are drawn from, in
// one hand for the whole game (flat illustrated scenes, soft gradients, dark
// outlines, light from the upper left). Content pictures (film posters, and
// location, set, costume and hall pictures) use colours of their own, written
// 0xRRGGBB, which the pipeline reduces onto their own palette entries; the
// interface pictures draw with the entries of the shared palette through the
// helpers of mkdata.h, which share this kit's code.
//
// A scene is painted back to front on a canvas of begin_art: sky, terrain,
// buildings and plants, figures and props, then lettering. Sizes are pixels of
// the canvas; the elements that span it (ridges, rain, bands) take its size.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "mkdata.h"

constexpr double tau = 2 * M_PI;

// --- colours ---

constexpr uint32_t ink = 0x1c1218; // the dark outline of every shape
uint32_t entry_colour(int entry);  // the colour of an interface palette entry
void use(cairo_t* cr, uint32_t colour, double alpha = 1.0); // as the source
struct Tone {                                               // a gradient's colour stop
  double at;
  uint32_t colour;
  double alpha = 1.0;
};
void add_tone(cairo_pattern_t* pattern, double at, uint32_t colour, double alpha = 1.0);
cairo_pattern_t* lin(double x0, double y0, double x1, double y1, std::initializer_list<Tone> tones);
cairo_pattern_t* rad(double x, double y, double r, std::initializer_list<Tone> tones);
// Light from the upper left: light at the top-left corner of the box, dark
// at its lower right.
cairo_pattern_t* lit(double x, double y, double w, double h, uint32_t light, uint32_t dark);

// --- filling and outlining the current path (path and pattern used up) ---

// Fills the path and strokes its outline.
void inked(cairo_t* cr, cairo_pattern_t* fill, uint32_t outline = ink, double width = 1.5);
void inked_flat(cairo_t* cr, uint32_t fill, uint32_t outline = ink, double width = 1.5);
// Fills the path over its outline stroked beneath: overlapping sub-paths
// (balls of foliage, puffs of smoke) merge into one shape.
void inked_merged(cairo_t* cr, cairo_pattern_t* fill, uint32_t outline = ink, double width = 1.5);
void flat(cairo_t* cr, uint32_t fill, double alpha = 1.0);
void stroked(cairo_t* cr, uint32_t colour, double width, double alpha = 1.0);

// --- shapes ---

void circle(cairo_t* cr, double x, double y, double r); // a sub-path
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void spot(cairo_t* cr, double x, double y, double r, uint32_t colour, double alpha = 1.0);
void disc(cairo_t* cr, double x, double y, double r, cairo_pattern_t* fill);
// A soft halo of light fading out at radius r.
void glow(cairo_t* cr, double x, double y, double r, uint32_t colour, double alpha);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width,
          double alpha = 1.0); // round ends
// A star of n points, or a burst of rays when inner is small (a sub-path).
void star_path(cairo_t* cr, double x, double y, double outer, double inner, int n, double angle);
void heart_path(cairo_t* cr, double x, double y, double s);
// Saves the state and puts the origin at x, y turned by angle; cairo_restore
// ends it.
void turn(cairo_t* cr, double x, double y, double angle);

// --- sky and land ---

// The whole canvas in a vertical gradient from y0 to y1.
void backdrop(cairo_t* cr, double y0, double y1, std::initializer_list<Tone> tones);
// Rays from a point across the canvas, every other wedge tinted.
void sunburst(cairo_t* cr, double x, double y, int wedges, uint32_t colour, double alpha);
// Streaks of rain over the canvas, slanting a little to the left.
void rain(cairo_t* cr, int count, int seed, uint32_t colour);
// A layer of land from base (its mean height, waving by amplitude over wave
// pixels, seeded) down to the bottom edge, lighter along its top.
void ridge(cairo_t* cr, double base, double amplitude, double wave, int seed, uint32_t top,
           uint32_t bottom, uint32_t outline = ink);

// --- figures: limbs, blobs and plates drawn as one silhouette ---

// A part of a figure: a thick polyline (round ends), a filled polygon or a
// circle (one point, width = diameter).
struct Part {
  enum Kind { stroke, plate, dot } kind;
  std::vector<Point> points;
  double width;
};
using Body = std::vector<Part>;
// Every part first grown by the outline width in the outline colour, then
// every part in the fill: one silhouette with one outline around it.
void draw_body(cairo_t* cr, const Body& body, cairo_pattern_t* fill, uint32_t outline = ink,
               double outline_width = 1.2);
// A plate along a polyline, width going from w0 to w1 (a tail, a neck).
void tapered(Body& b, std::initializer_list<Point> spine, double w0, double w1);

// A pose in units of the figure's height, feet at 0, up negative.
struct Pose {
  Point head, neck, hip, elbow_l, hand_l, elbow_r, hand_r, knee_l, foot_l, knee_r, foot_r;
};
constexpr Pose standing = {{0, -0.9},      {0, -0.79},    {0, -0.48},    {-0.1, -0.63},
                           {-0.12, -0.47}, {0.1, -0.63},  {0.12, -0.47}, {-0.05, -0.24},
                           {-0.06, 0},     {0.05, -0.24}, {0.06, 0}};
enum Hat { bare, fedora, cowboy, explorer, helmet, bowler, bubble, pointed, ponytail };
struct Dress {
  Hat hat = bare;
  bool coat = false;  // a long coat down to below the knees
  bool skirt = false; // a dress flaring from the hips
  bool cape = false;  // a cape from the shoulders
  double stout = 1.0; // limbs thicker (or thinner) than usual
  double head = 1.0;  // a larger head for cartoon figures
};
// A person of height h standing at x, y (the feet), facing right unless mirrored.
Body person(const Pose& pose, double x, double y, double h, const Dress& dress = {},
            bool mirrored = false);
// A person lit from the upper left.
void figure(cairo_t* cr, const Pose& pose, double x, double y, double h, uint32_t light,
            uint32_t dark, const Dress& dress = {}, bool mirrored = false, uint32_t outline = ink);
// A person against a bright light: dark, with a rim of the light along the
// upper left edges.
void backlit_figure(cairo_t* cr, const Pose& pose, double x, double y, double h, uint32_t rim,
                    uint32_t dark, const Dress& dress = {}, bool mirrored = false);
enum Hair { no_hair, short_hair, long_hair };
// A cartoon face of radius r: skin lit from the upper left, hair, dot eyes
// and a smile (or an open mouth of surprise).
void face(cairo_t* cr, double x, double y, double r, Hair hair, uint32_t hair_colour,
          bool surprised = false);
// A child: a small figure with a large head and a face.
void child(cairo_t* cr, const Pose& p, double x, double y, double h, uint32_t light, uint32_t dark,
           Hair hair, uint32_t hair_colour, bool skirt);
// A horse side on, facing right unless mirrored; s is its height at the head.
Body horse(double x, double y, double s, bool mirrored, double stride);
void bat(cairo_t* cr, double x, double y, double s, uint32_t colour); // wings spread
// A dragon in flight, facing left: wings raised, long neck and tail.
void dragon(cairo_t* cr, double x, double y, double s, uint32_t light, uint32_t dark,
            uint32_t wing_light, uint32_t wing_dark);

// --- plants, buildings and things (standing on x, y unless said) ---

// A palm: a curved trunk leaning by lean (times h) and drooping fronds.
void palm(cairo_t* cr, double x, double y, double h, double lean, uint32_t trunk,
          uint32_t leaf_light, uint32_t leaf_dark);
// A broad-leaved tree: clustered balls of foliage on a trunk.
void leafy_tree(cairo_t* cr, double x, double y, double h, uint32_t light, uint32_t dark, int seed);
// A bare tree: a crooked branch forking into two smaller ones, depth times,
// in the current source colour.
void dead_branch(cairo_t* cr, double x, double y, double angle, double len, double width, int depth,
                 int seed);
void cloud(cairo_t* cr, double x, double y, double s); // a few overlapping balls
// A saguaro: a trunk with two arms, ribbed, lit from the left.
void cactus(cairo_t* cr, double x, double y, double h, uint32_t light, uint32_t dark);
// A flat-topped butte of red rock.
void butte(cairo_t* cr, double x, double y, double w, double h, uint32_t light, uint32_t dark,
           int seed);
// A house with a roof, a chimney, windows and a door.
void house(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t roof);
// A castle: towers with pointed roofs on a wall, windows lit.
void castle(cairo_t* cr, double x, double y, double s, uint32_t stone_light, uint32_t stone_dark,
            uint32_t roof_light, uint32_t roof_dark);
// A temple front: steps, fluted columns, entablature and pediment.
void temple(cairo_t* cr, double x, double y, double w, double h, int columns, uint32_t light,
            uint32_t dark);
// A dark mansion: a main block, a tower with a steep roof, gables, one lit
// window.
void mansion(cairo_t* cr, double x, double y, double s, uint32_t light, uint32_t dark);
// A fireball centred on x, y: smoke puffs round a core going from white
// through yellow to red.
void explosion(cairo_t* cr, double x, double y, double r, int seed);
// A sports car side on, facing right unless mirrored.
void car(cairo_t* cr, double x, double y, double len, uint32_t light, uint32_t dark, bool mirrored);
// A classic rocket centred on x, y with fins and a flame, nose towards angle.
void rocket(cairo_t* cr, double x, double y, double len, double angle);
// A theatre mask centred on x, y: broad brow, narrow chin, eye holes, the
// mouth laughing or weeping; lit from the upper left.
void mask(cairo_t* cr, double x, double y, double s, double angle, bool laughing, uint32_t light,
          uint32_t dark);

// --- lettering ---

// A title in a game font, centred on x, baseline y, filled top to bottom with
// two colours, a dark outline in an interface entry and a drop shadow.
void title(cairo_t* cr, const char* text, double x, double y, int font, int doublings, uint32_t top,
           uint32_t bottom, int outline_entry, int shadow = 2);
// A darker strip across the canvas behind lettering, fading out at its top and
// bottom.
void band(cairo_t* cr, double y0, double y1, uint32_t colour, double alpha);
// After the reduction: the work page's entry first..255 nearest to colour,
// and a line in font 1 centred on x with a shadow down-right in such entries.
int nearest_entry(uint32_t colour, int first = 128);
void caption(const char* text, int x, int y, uint32_t colour, uint32_t shadow, int first = 128);
