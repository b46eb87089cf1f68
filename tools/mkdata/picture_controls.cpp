// Controls the screens' pictures share: push buttons, sunken cells and the
// symbols on buttons, in entries of the interface palette, lit from the upper
// left.
#include <cairo.h>

#include <cmath>

#include "mkdata.h"

void push_button(cairo_t* cr, int x, int y, int w, int h, int first, int steps, bool pressed) {
  // The face runs from two entries below the ramp's top down to its middle, and pressing darkens
  // both ends. With first 0 and steps 16, top is 14 and bottom 7; pressed, top is 12 and the face
  // ends at 6.
  const int top = first + steps - 2 - (pressed ? 2 : 0), bottom = first + steps / 2 - 1;
  box(cr, x, y, x + w - 1, y + h - 1, 9);
  cairo_pattern_t* face =
      linear(x, y, x + w * 0.3, y + h, {{0, top}, {1, pressed ? bottom - 1 : bottom}});
  fill_rect_with(cr, x + 1, y + 1, w - 2, h - 2, face);
  const int light = first + steps - 1, dark = first + 1;
  // Pressed, the bevel's first colour is the dark entry and its second is the face's top, so the
  // shading flips and the button reads as sunk.
  if (pressed)
    bevel(cr, x + 1, y + 1, w - 2, h - 2, 1, dark, top);
  else
    bevel(cr, x + 1, y + 1, w - 2, h - 2, 1, light, dark);
}

void sunken_cell(cairo_t* cr, int x1, int y1, int x2, int y2, int entry) {
  // The grey frame is laid first and its top and left edges are then overdrawn with entry 9. Only
  // the right and bottom edges stay light, so drawing in another order loses the sunken look.
  box(cr, x1 - 1, y1 - 1, x2 + 1, y2 + 1, grey_ramp + 9);
  box(cr, x1 - 1, y1 - 1, x2, y1 - 1, 9);
  box(cr, x1 - 1, y1 - 1, x1 - 1, y2, 9);
  box(cr, x1, y1, x2, y2, entry);
}

void brass_frame(cairo_t* cr, int x1, int y1, int x2, int y2, int rim, int sheet) {
  const int o = rim + 2; // the outline, outside the rim and the black line
  box(cr, x1 - o, y1 - o, x2 + o, y2 + o, 9);
  box(cr, x1 - o + 1, y1 - o + 1, x2 + o - 1, y2 + o - 1, brass_ramp + 7);
  // The bevel spans the rim box inclusively. With x1 10, x2 20 and rim 2, o is 4, the box runs
  // from 7 to 23, and the width is 10 + 8 - 1 = 17. Rims up to 2 get a 1-pixel bevel.
  bevel(cr, x1 - o + 1, y1 - o + 1, x2 - x1 + 2 * o - 1, y2 - y1 + 2 * o - 1, rim > 2 ? 2 : 1,
        brass_ramp + 12, brass_ramp + 2);
  box(cr, x1 - 1, y1 - 1, x2 + 1, y2 + 1, 9);
  box(cr, x1, y1, x2, y2, sheet);
}

void button_symbol(cairo_t* cr, Button_symbol symbol, double cx, double cy, double size,
                   int entry) {
  const double s = size / 2, t = size / 6; // half the size, half a bar's thickness
  switch (symbol) {
  case symbol_up:
    // With size 12, s is 6: the tip sits at cy - 6 and the base at cy + 4.2.
    polygon(cr, {{cx, cy - s}, {cx + s, cy + s * 0.7}, {cx - s, cy + s * 0.7}});
    break;
  case symbol_down:
    polygon(cr, {{cx - s, cy - s * 0.7}, {cx + s, cy - s * 0.7}, {cx, cy + s}});
    break;
  case symbol_plus:
    polygon(cr, {{cx - t, cy - s},
                 {cx + t, cy - s},
                 {cx + t, cy - t},
                 {cx + s, cy - t},
                 {cx + s, cy + t},
                 {cx + t, cy + t},
                 {cx + t, cy + s},
                 {cx - t, cy + s},
                 {cx - t, cy + t},
                 {cx - s, cy + t},
                 {cx - s, cy - t},
                 {cx - t, cy - t}});
    break;
  case symbol_minus:
    polygon(cr, {{cx - s, cy - t}, {cx + s, cy - t}, {cx + s, cy + t}, {cx - s, cy + t}});
    break;
  case symbol_cross:
    for (const double a : {M_PI / 4, -M_PI / 4}) {
      const double c = std::cos(a), n = std::sin(a);
      // Each bar's corners lie s along the direction (c, n) and t across it, giving two bars 2t
      // thick at ±45 degrees.
      polygon(cr, {{cx - s * c - t * n, cy - s * n + t * c},
                   {cx + s * c - t * n, cy + s * n + t * c},
                   {cx + s * c + t * n, cy + s * n - t * c},
                   {cx - s * c + t * n, cy - s * n - t * c}});
    }
    break;
  case symbol_tick:
    cairo_move_to(cr, cx - s, cy);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.7);
    cairo_line_to(cr, cx + s, cy - s * 0.8);
    // The tick is an open path, so it is stroked instead of filled and returns early. An outline
    // pass 1.5 wider lies under the entry's stroke, leaving 0.75 pixels of edge on each side.
    cairo_set_line_width(cr, 2 * t + 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_entry(cr, 9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2 * t);
    set_entry(cr, entry);
    cairo_stroke(cr);
    return;
  }
  // The outline stroked beneath the fill: overlapping bars make one shape.
  set_entry(cr, 9);
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // The winding rule fills regions where subpaths overlap, where even-odd would cut them out.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set_entry(cr, entry);
  cairo_fill(cr);
}
