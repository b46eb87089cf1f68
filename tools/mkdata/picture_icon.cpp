// The program's icon for desktop launchers: a golden film reel on a night-blue
// tile with a strip of film, drawn as vectors for each size so small icons
// stay sharp.
#include <cairo.h>

#include <cmath>
#include <string>

#include "icon.h"
#include "mkdata.h"

namespace {

void rgb(cairo_t* cr, int hex, double alpha = 1.0) {
  cairo_set_source_rgba(cr, ((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0,
                        (hex & 255) / 255.0, alpha);
}

// Draws the icon on a 256-unit square.
void draw_icon(cairo_t* cr) {
  rounded_rect(cr, 8, 8, 240, 240, 40);
  cairo_pattern_t* night = cairo_pattern_create_linear(0, 8, 0, 248);
  cairo_pattern_add_color_stop_rgb(night, 0, 0.10, 0.16, 0.42);
  cairo_pattern_add_color_stop_rgb(night, 1, 0.04, 0.05, 0.16);
  cairo_set_source(cr, night);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(night);
  rgb(cr, 0xE8B84A);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);

  // The film strip across the lower part, inside the tile's border.
  cairo_save(cr);
  rounded_rect(cr, 11, 11, 234, 234, 37);
  cairo_clip(cr);
  rgb(cr, 0x15110E);
  cairo_rectangle(cr, 8, 168, 240, 54);
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    rgb(cr, 0xF2E6C8);
    cairo_rectangle(cr, 18 + k * 29, 173, 12, 8);
    cairo_rectangle(cr, 18 + k * 29, 209, 12, 8);
    cairo_fill(cr);
  }
  for (int k = 0; k < 4; ++k) {
    const int colours[4] = {0xC0392B, 0x2E86C1, 0xE8B84A, 0x27AE60};
    rgb(cr, colours[k]);
    cairo_rectangle(cr, 16 + k * 58, 185, 50, 20);
    cairo_fill(cr);
  }
  cairo_restore(cr);

  // The reel: a gold disc with five holes and a hub.
  const double cx = 128, cy = 104, r = 74;
  cairo_arc(cr, cx + 5, cy + 6, r, 0, 2 * M_PI);
  rgb(cr, 0x000000, 0.45);
  cairo_fill(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.00, 0.90, 0.55);
  cairo_pattern_add_color_stop_rgb(gold, 0.5, 0.91, 0.72, 0.29);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.62, 0.42, 0.12);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  rgb(cr, 0x5A3A10);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5 - M_PI / 2;
    cairo_arc(cr, cx + 42 * std::cos(a), cy + 42 * std::sin(a), 17, 0, 2 * M_PI);
    rgb(cr, 0x0C1230);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
  rgb(cr, 0x5A3A10);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
  rgb(cr, 0x0C1230);
  cairo_fill(cr);
}

} // namespace

int write_icons(const std::string& dir) {
  for (const int size : icon_sizes) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 256.0, size / 256.0);
    draw_icon(cr);
    cairo_destroy(cr);
    const std::string path = dir + "filmfabrik-" + std::to_string(size) + ".png";
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
      return 0;
  }
  return 1;
}
