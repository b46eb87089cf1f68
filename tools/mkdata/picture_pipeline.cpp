// The picture pipeline: cairo canvas -> palette indices (libimagequant,
// dithered) -> the game's own lettering -> PCX.
#include <cairo.h>
#include <dlfcn.h>
#include <libimagequant.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "platform/platform.h"

namespace {

// Full-screen index buffer that each art conversion copies its picture into at the top left, with
// rows screen_width apart; save_picture writes a width by height corner of it.
uint8_t work_pixels[screen_width * screen_height];
// 256 RGB triples of 6-bit values: quantise_to_range stores components shifted right by 2, and
// write_pcx scales them back by 4.
uint8_t work_palette[768];
Page work_page;
// Set by art_to_interface and art_to_range; while it is 0, save_picture writes nothing and returns
// 0.
int work_ok = 0; // the last art reached the work page

// Target for text_mask's drawing; its rows are read back 640 bytes apart.
uint8_t scratch_pixels[screen_width * screen_height];
uint8_t scratch_palette[768];
Page scratch_page;

// libimagequant runs its loops under OpenMP; one thread keeps the sums of
// its colour averages in one order, so the output does not depend on the
// number of processors.
void use_one_thread() {
  using Set_threads = void (*)(int);
  // RTLD_DEFAULT finds the function only if a loaded library exports it; otherwise the thread
  // count is left as it is.
  if (void* f = ::dlsym(RTLD_DEFAULT, "omp_set_num_threads"))
    reinterpret_cast<Set_threads>(f)(1);
}

// cairo's premultiplied native-endian ARGB to straight RGBA bytes.
std::vector<uint8_t> canvas_rgba(cairo_surface_t* s) {
  // The flush must come before the pixel data is read directly.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const uint8_t* data = cairo_image_surface_get_data(s);
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      // Channels are read from the native-endian word: shift 16 is red, 8 green, 0 blue. Dividing
      // by alpha with rounding undoes the premultiplication, e.g. v 64 at a 128 gives (16320 + 64)
      // / 128 = 128.
      const uint32_t a = p >> 24;
      uint8_t* o = &out[(size_t(y) * size_t(w) + size_t(x)) * 4];
      for (int c = 0; c < 3; ++c) {
        const uint32_t v = p >> (16 - 8 * c) & 0xFF;
        o[c] = a == 0 ? 0 : uint8_t((v * 255 + a / 2) / a);
      }
      o[3] = uint8_t(a);
    }
  }
  return out;
}

// Packs RGB into 24 bits so palette colours and pixels can be compared through one map lookup;
// alpha plays no part.
uint32_t rgb_key(const uint8_t* rgb) {
  return uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
}

// Transparent pixels take the colour of the pixel before them, half
// transparent ones become opaque: dithering then sees no false edges.
std::vector<uint8_t> opaque_copy(const uint8_t* rgba, int width, int height,
                                 std::vector<uint8_t>& transparent) {
  std::vector<uint8_t> out(rgba, rgba + size_t(width) * size_t(height) * 4);
  transparent.assign(size_t(width) * size_t(height), 0);
  for (size_t i = 0; i < transparent.size(); ++i) {
    uint8_t* p = &out[4 * i];
    // Alpha 127 counts as transparent and 128 as opaque. A run of transparent pixels carries the
    // last opaque colour forward, across row ends too, because each copies its already replaced
    // predecessor; pixel 0 keeps its own colour.
    if (p[3] < 128) {
      transparent[i] = 1;
      if (i > 0)
        std::memcpy(p, p - 4, 3);
    }
    p[3] = 255;
  }
  return out;
}

// Points the game's drawing at the cleared work page, so captions drawn after the conversion land
// on the picture that save_picture writes.
void begin_work() {
  std::memset(work_pixels, 0, sizeof work_pixels);
  work_page = Page{};
  work_page.pixels = work_pixels;
  work_page.palette = work_palette;
  draw_page = &work_page;
  shown_page = nullptr;
  select_font(0);
}

// The canvas' pixels as RGBA; the canvas is ended.
std::vector<uint8_t> end_canvas(cairo_t* cr, int* width, int* height) {
  // The size and the RGBA copy are taken before cairo_destroy, which drops the context's reference
  // and with it the surface from begin_art.
  cairo_surface_t* s = cairo_get_target(cr);
  *width = cairo_image_surface_get_width(s);
  *height = cairo_image_surface_get_height(s);
  std::vector<uint8_t> rgba = canvas_rgba(s);
  cairo_destroy(cr);
  return rgba;
}

// The picture must be no wider than screen_width and no taller than the screen.
void copy_to_work(const std::vector<uint8_t>& indices, int width, int height) {
  for (int y = 0; y < height; ++y)
    std::memcpy(work_pixels + y * screen_width, &indices[size_t(y) * size_t(width)], size_t(width));
}

// Scale2x of a 0/1 mask: each pixel becomes four, corners follow diagonals.
std::vector<uint8_t> scale2x(const std::vector<uint8_t>& m, int w, int h) {
  // The result is 2w by 2h; neighbours outside the mask read as 0.
  std::vector<uint8_t> out(size_t(4) * size_t(w) * size_t(h));
  const auto at = [&](int x, int y) -> uint8_t {
    if (x < 0 || y < 0 || x >= w || y >= h)
      return 0;
    return m[size_t(y) * size_t(w) + size_t(x)];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y),
                    d = at(x, y + 1);
      uint8_t e[4] = {p, p, p, p};
      // e[0..3] are the top-left, top-right, bottom-left and bottom-right quarters. For p 0 with 1
      // above and to the left, and 0 to the right and below, the top-left quarter becomes 1,
      // rounding a staircase's inner corner.
      if (c == a && c != d && a != b)
        e[0] = a;
      if (a == b && a != c && b != d)
        e[1] = b;
      if (d == c && d != b && c != a)
        e[2] = c;
      if (b == d && b != a && d != c)
        e[3] = d;
      const size_t row = size_t(2 * y) * size_t(2 * w);
      out[row + size_t(2 * x)] = e[0];
      out[row + size_t(2 * x + 1)] = e[1];
      out[row + size_t(2 * w) + size_t(2 * x)] = e[2];
      out[row + size_t(2 * w) + size_t(2 * x + 1)] = e[3];
    }
  return out;
}

// Quantises the image with the attributes and remaps it dithered into
// *remapped; the palette the result uses goes to *palette. Both the image
// and the attributes are ended.
int reduce(liq_attr* attr, liq_image* img, size_t pixels, liq_palette* palette,
           std::vector<uint8_t>* remapped) {
  liq_result* result = nullptr;
  int ok = 0;
  // On every path the result, the image and the attributes are destroyed, so callers must not use
  // img or attr afterwards; the palette is copied out while the result still exists.
  if (liq_image_quantize(img, attr, &result) == LIQ_OK) {
    liq_set_dithering_level(result, 1.0f);
    remapped->assign(pixels, 0);
    if (liq_write_remapped_image(result, img, remapped->data(), pixels) == LIQ_OK) {
      *palette = *liq_get_palette(result);
      ok = 1;
    }
    liq_result_destroy(result);
  }
  liq_image_destroy(img);
  liq_attr_destroy(attr);
  if (!ok)
    std::fprintf(stderr, "mkdata: palette reduction failed\n");
  return ok;
}

} // namespace

int remap_to_entries(const uint8_t* rgba, int width, int height, const uint8_t* palette,
                     const uint8_t* entries, int entry_count, uint8_t* out) {
  use_one_thread();
  std::vector<uint8_t> transparent;
  const std::vector<uint8_t> image = opaque_copy(rgba, width, height, transparent);
  liq_attr* attr = liq_attr_create();
  liq_set_max_colors(attr, entry_count);
  liq_set_speed(attr, 5);
  liq_image* img = liq_image_create_rgba(attr, image.data(), width, height, 0);
  std::unordered_map<uint32_t, int> exact;
  for (int i = 0; i < entry_count; ++i) {
    uint8_t rgb[3];
    shown_colour(palette, entries[i], rgb);
    // Each entry's shown colour becomes a fixed colour of the quantiser; when two entries show the
    // same colour, emplace keeps the first.
    liq_image_add_fixed_color(img, liq_color{rgb[0], rgb[1], rgb[2], 255});
    exact.emplace(rgb_key(rgb), entries[i]);
  }
  liq_palette p;
  std::vector<uint8_t> remapped;
  if (!reduce(attr, img, size_t(width) * size_t(height), &p, &remapped))
    return 0;
  // The result's palette is the fixed colours in an order of its own.
  int to_entry[256] = {};
  // to_entry maps the result's palette index to a game entry; any result colour that matches no
  // fixed colour stops the conversion with 0 and leaves out unwritten.
  for (unsigned i = 0; i < p.count; ++i) {
    const uint8_t rgb[3] = {p.entries[i].r, p.entries[i].g, p.entries[i].b};
    const auto found = exact.find(rgb_key(rgb));
    if (found == exact.end()) {
      std::fprintf(stderr, "mkdata: palette reduction left the fixed colours\n");
      return 0;
    }
    to_entry[i] = found->second;
  }
  for (size_t i = 0; i < remapped.size(); ++i) {
    // A pixel painted exactly in a palette colour keeps it: flat areas stay
    // flat whatever error the dithering carries into them.
    const auto found = exact.find(rgb_key(&image[4 * i]));
    // Transparent pixels get entry 0, exact matches keep their entry, and all others take the
    // dithered choice.
    out[i] = transparent[i]         ? 0
             : found != exact.end() ? uint8_t(found->second)
                                    : uint8_t(to_entry[remapped[i]]);
  }
  return 1;
}

int quantise_to_range(const uint8_t* rgba, int width, int height, int first, int count,
                      uint8_t* palette, uint8_t* out) {
  use_one_thread();
  std::vector<uint8_t> transparent;
  const std::vector<uint8_t> image = opaque_copy(rgba, width, height, transparent);
  liq_attr* attr = liq_attr_create();
  liq_set_max_colors(attr, count);
  liq_set_speed(attr, 3);
  // The palette holds 6 bits per component: quantise at that precision.
  liq_set_min_posterization(attr, 2);
  liq_image* img = liq_image_create_rgba(attr, image.data(), width, height, 0);
  // Transparent pixels get importance 0, so the colours opaque_copy gave them do not pull the
  // palette.
  std::vector<uint8_t> importance(transparent.size());
  for (size_t i = 0; i < importance.size(); ++i)
    importance[i] = transparent[i] ? 0 : 255;
  liq_image_set_importance_map(img, importance.data(), importance.size(), LIQ_COPY_PIXELS);
  liq_palette p;
  std::vector<uint8_t> remapped;
  if (!reduce(attr, img, size_t(width) * size_t(height), &p, &remapped))
    return 0;
  for (int i = 0; i < count; ++i) {
    // Entries the quantiser left unused turn black: with first 128, count 128 and 100 colours
    // found, entries 228 to 255 are black.
    const liq_color c = i < int(p.count) ? p.entries[i] : liq_color{0, 0, 0, 255};
    // Shifting by 2 gives 6 bits: 255 becomes 63, which write_pcx writes back as 252.
    palette[3 * (first + i)] = uint8_t(c.r >> 2);
    palette[3 * (first + i) + 1] = uint8_t(c.g >> 2);
    palette[3 * (first + i) + 2] = uint8_t(c.b >> 2);
  }
  for (size_t i = 0; i < remapped.size(); ++i)
    out[i] = transparent[i] ? 0 : uint8_t(first + remapped[i]);
  return 1;
}

cairo_t* begin_art(int width, int height) {
  // A new ARGB32 surface starts fully transparent, so unpainted pixels end as entry 0.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_surface_destroy(s); // the context keeps it
  return cr;
}

void art_to_interface(cairo_t* cr) {
  int w = 0, h = 0;
  const std::vector<uint8_t> rgba = end_canvas(cr, &w, &h);
  begin_work();
  // The interface palette is copied first because remap_to_entries reads the entries' colours from
  // work_palette.
  std::memcpy(work_palette, interface_palette(), sizeof work_palette);
  // The pure red, green, blue and yellow and the transparent 0 are kept for
  // the game's own drawing.
  uint8_t entries[interface_entries];
  // Entries 1 to 4 and 9 up to interface_entries - 1 are offered, so n is interface_entries - 5.
  int n = 0;
  for (int e = 1; e < interface_entries; ++e)
    if (e < 5 || e > 8)
      entries[n++] = uint8_t(e);
  std::vector<uint8_t> indices(size_t(w) * size_t(h));
  // On failure the zeroed indices are still copied, and work_ok 0 keeps save_picture from writing
  // them.
  work_ok = remap_to_entries(rgba.data(), w, h, work_palette, entries, n, indices.data());
  copy_to_work(indices, w, h);
}

void art_to_range(cairo_t* cr, int first, int count) {
  int w = 0, h = 0;
  const std::vector<uint8_t> rgba = end_canvas(cr, &w, &h);
  begin_work();
  std::memcpy(work_palette, interface_palette(), sizeof work_palette);
  std::vector<uint8_t> indices(size_t(w) * size_t(h));
  work_ok = quantise_to_range(rgba.data(), w, h, first, count, work_palette, indices.data());
  copy_to_work(indices, w, h);
}

int save_picture(const std::string& dir, const char* name, int width, int height) {
  // Width and height are given here apart from the art's size; rows are read screen_width apart.
  return work_ok && write_pcx(dir + name, work_pixels, width, height, screen_width, work_palette);
}

cairo_surface_t* text_mask(int font, const char* text, int doublings, int* baseline) {
  // The text drawn by the game into a scratch page, read back as a mask.
  Page* const saved = draw_page;
  // The caller's draw_page is restored after drawing, so work on the work page continues
  // unchanged.
  scratch_page = Page{};
  scratch_page.pixels = scratch_pixels;
  scratch_page.palette = scratch_palette;
  draw_page = &scratch_page;
  std::memset(scratch_pixels, 0, sizeof scratch_pixels);
  select_font(font);
  const Font& f = fonts[font];
  const int margin = 2;
  // The mask is the text's width plus a 2-pixel margin each side by the font's height, with the
  // text drawn on the font baseline in colour 1 over 0.
  int w = text_width(text) + 2 * margin;
  int h = f.height;
  set_colour(1, -1);
  draw_text(margin, f.baseline, text);
  draw_page = saved;
  std::vector<uint8_t> m(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      m[size_t(y) * size_t(w) + size_t(x)] = scratch_pixels[y * 640 + x];
  for (int k = 0; k < doublings; ++k) {
    // Each doubling doubles both sides: 50 pixels of text give 54, then 108, then 216 after two
    // doublings.
    m = scale2x(m, w, h);
    w *= 2;
    h *= 2;
  }
  *baseline = f.baseline << doublings;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  // Direct writes into the surface sit between flush and mark_dirty; rows use cairo's stride,
  // which may exceed w.
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      data[y * stride + x] = m[size_t(y) * size_t(w) + size_t(x)] ? 255 : 0;
  cairo_surface_mark_dirty(s);
  return s;
}

void big_text(cairo_t* cr, int font, const char* text, int doublings, double x_centre, double y,
              cairo_pattern_t* fill, int outline_entry, int outline_width, int shadow) {
  int baseline = 0;
  cairo_surface_t* mask = text_mask(font, text, doublings, &baseline);
  // Centred on x_centre, with the top placed so the mask's baseline falls on y.
  const double x = x_centre - cairo_image_surface_get_width(mask) / 2.0;
  const double top = y - baseline;
  cairo_save(cr);
  // Shadow copies go first, at 55% black, shifted down and right by the outline width plus 1 up to
  // shadow pixels.
  if (shadow > 0) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    for (int d = 1; d <= shadow; ++d)
      cairo_mask_surface(cr, mask, x + outline_width + d, top + outline_width + d);
  }
  set_entry(cr, outline_entry);
  // The mask is stamped at every offset inside a disc; the + 1 admits (1, 1) for width 1, so all
  // eight neighbours are covered, and (2, 1) but not (2, 2) for width 2.
  for (int dy = -outline_width; dy <= outline_width; ++dy)
    for (int dx = -outline_width; dx <= outline_width; ++dx)
      if (dx * dx + dy * dy <= outline_width * outline_width + 1)
        cairo_mask_surface(cr, mask, x + dx, top + dy);
  cairo_set_source(cr, fill);
  // big_text takes ownership of fill: it is destroyed once set as the source, so callers pass a
  // fresh pattern and drop it.
  cairo_pattern_destroy(fill);
  cairo_mask_surface(cr, mask, x, top);
  // Restoring undoes the source changes made here, leaving the caller's context as it was.
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}
