// All pictures of the game, and the contact sheet for reviewing them.
#include <cairo.h>
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

// One decoded picture. pixels holds width × height palette indices, row after row. palette holds
// 256 RGB triples, already reduced by decode_file to the 0..63 range.
struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  uint8_t palette[768] = {};
};

// A PCX file decoded the way the game decodes it.
int decode_file(const std::string& path, Decoded* d) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  // The file needs at least the 128-byte PCX header plus the 768-byte palette at its end. Byte 0
  // must be the PCX marker 10, and byte 3 (bits per pixel) must be 8. An unreadable file reads as
  // empty and fails here.
  if (file.size() < 128 + 768 || file[0] != 10 || file[3] != 8)
    return 0;
  // Width comes from the bytes-per-line field at offset 66, so any padding column counts as
  // picture. Height is Ymax − Ymin + 1, so 0 and 199 give 200.
  d->width = file[66] | file[67] << 8;
  d->height = (file[10] | file[11] << 8) - (file[6] | file[7] << 8) + 1;
  if (d->width <= 0 || d->height <= 0)
    return 0;
  d->pixels.assign(size_t(d->width) * size_t(d->height), 0);
  // The decoder gets everything after the header, including the trailing palette. The encoding
  // byte is passed as a 1/0 flag, and a negative result counts as failure.
  if (decode_pcx_pixels(file.data() + 128, file.size() - 128, file[2] == 1 ? 1 : 0,
                        d->pixels.data(), d->pixels.size()) < 0)
    return 0;
  // The palette is the file's last 768 bytes. Shifting each right by 2 maps 0..255 to 0..63, so
  // 255 becomes 63.
  for (int i = 0; i < 768; ++i)
    d->palette[i] = uint8_t(file[file.size() - 768 + size_t(i)] >> 2);
  return 1;
}

// Returns a new surface that the caller must destroy. The flush before writing and mark_dirty
// after are what cairo requires around direct pixel access. Rows are addressed by stride, which
// may exceed width × 4, and each pixel is packed as 0x00RRGGBB.
cairo_surface_t* picture_surface(const Decoded& d) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, d.width, d.height);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < d.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < d.width; ++x) {
      uint8_t rgb[3];
      shown_colour(d.palette, d.pixels[size_t(y) * size_t(d.width) + size_t(x)], rgb);
      row[x] = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

} // namespace

// The && chain runs the writers in this order and stops at the first that returns 0. The result is
// 1 only when every writer succeeded.
int write_pictures(const std::string& dir) {
  return write_intro_pictures(dir) && write_new_game_pictures(dir) && write_hub_picture(dir) &&
         write_end_picture(dir) && write_posters(dir) && write_scenes(dir) &&
         write_town_picture(dir) && write_bank_picture(dir) && write_agent_pictures(dir) &&
         write_rental_pictures(dir) && write_hall_view_picture(dir) && write_desk_pictures(dir) &&
         write_statistics_pictures(dir) && write_charts_picture(dir) &&
         write_archive_pictures(dir) && write_studio_pictures(dir) && write_composer_picture(dir) &&
         write_viewer_picture(dir) && write_script_offer_pictures(dir) &&
         write_costume_pictures(dir) && write_effects_pictures(dir) && write_office_pictures(dir) &&
         write_incident_pictures(dir) && write_cost_statement_picture(dir) &&
         write_festival_pictures(dir) && write_history_picture(dir);
}

int write_contact_sheet(const std::string& data_dir, const std::string& png_path,
                        const std::vector<std::string>& prefixes) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(data_dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      // With no prefixes every name qualifies; otherwise a name qualifies when it begins with any
      // of them. The suffix test accepts only upper-case ".PCX".
      bool wanted = prefixes.empty();
      for (const std::string& p : prefixes)
        wanted = wanted || n.compare(0, p.size(), p) == 0;
      if (wanted && n.size() > 4 && n.compare(n.size() - 4, 4, ".PCX") == 0)
        names.push_back(n);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  // Chosen pictures are shown at their own size (up to 320 x 200), all of
  // them at a sixth of the screen.
  const bool full = !prefixes.empty();
  // With prefixes, the column count is the number of names clamped to 1..4, so 2 names give 2
  // columns and 9 give 4.
  const int cell_w = full ? 320 : 160, cell_h = full ? 200 : 120, label_h = 16, gap = 10,
            columns = full ? std::clamp(int(names.size()), 1, 4) : 6;
  // Rows round up and are at least 1. For example, 13 names in 6 columns give (13 + 5) / 6 = 3
  // rows, making a sheet of 6 × 170 + 10 = 1030 by 3 × 146 + 10 = 448 pixels.
  const int rows = std::max(1, int(names.size() + columns - 1) / columns);
  const int sheet_w = columns * (cell_w + gap) + gap,
            sheet_h = rows * (cell_h + label_h + gap) + gap;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet_w, sheet_h);
  cairo_t* cr = cairo_create(sheet);
  set_entry(cr, grey_ramp + 1);
  cairo_paint(cr);
  for (size_t i = 0; i < names.size(); ++i) {
    const int cx = gap + int(i % columns) * (cell_w + gap);
    const int cy = gap + int(i / columns) * (cell_h + label_h + gap);
    Decoded d;
    // data_dir is joined without a separator, so it must already end with one. A picture that
    // fails to decode leaves its cell blank.
    if (!decode_file(data_dir + names[i], &d)) {
      std::fprintf(stderr, "mkdata: %s does not load\n", names[i].c_str());
      continue;
    }
    cairo_surface_t* picture = picture_surface(d);
    // The scale is capped at 1, so pictures only shrink. A 320 × 200 picture in a 160 × 120 cell
    // takes min(0.5, 0.6) = 0.5, giving 160 × 100 centred 10 pixels down.
    const double scale =
        std::min(1.0, std::min(double(cell_w) / d.width, double(cell_h) / d.height));
    cairo_save(cr);
    cairo_translate(cr, cx + (cell_w - d.width * scale) / 2, cy + (cell_h - d.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
    int baseline = 0;
    cairo_surface_t* label = text_mask(1, names[i].c_str(), 0, &baseline);
    set_entry(cr, 1);
    cairo_mask_surface(cr, label, cx + (cell_w - cairo_image_surface_get_width(label)) / 2,
                       cy + cell_h + 2);
    cairo_surface_destroy(label);
  }
  cairo_destroy(cr);
  const int ok = cairo_surface_write_to_png(sheet, png_path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok)
    std::fprintf(stderr, "mkdata: cannot write %s\n", png_path.c_str());
  return ok;
}
