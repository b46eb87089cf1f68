// What the player sees, as a PNG: video memory through the colour table.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/backend.h"

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void no_flush(png_structp) {}

// The PNG of the monitor now into out; 1 done.
int encode_snapshot(std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return 0;
  }
  png_set_write_fn(png, out, append_bytes, no_flush);
  png_set_IHDR(png, info, screen_width, screen_height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(screen_width * 3);
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      const uint8_t* c = colour_table + 3 * video_memory[y * screen_width + x];
      for (int k = 0; k < 3; ++k)
        row[3 * x + k] = static_cast<png_byte>(c[k] << 2 | c[k] >> 4);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return 1;
}

} // namespace

int write_snapshot(const char* path) {
  std::vector<uint8_t> bytes;
  return encode_snapshot(&bytes) && write_file_atomically(path, bytes.data(), bytes.size());
}
