// What the player sees, as a PNG: video memory through the colour table,
// written through create_file, so a failing disk leaves the old file.
#include <png.h>

#include "platform/backend.h"

namespace {

void write_to_file(png_structp png, png_bytep data, png_size_t length) {
  const int handle = *static_cast<int*>(png_get_io_ptr(png));
  if (write_bytes(handle, reinterpret_cast<const char*>(data), length) != long(length))
    png_error(png, "write failed");
}

void no_flush(png_structp) {}

// The PNG of the monitor into the created file; 1 done. libpng reports its
// errors by a long jump back here, so nothing in this frame or between it
// and libpng may need a destructor.
int encode_snapshot(int* handle) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return 0;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_set_write_fn(png, handle, write_to_file, no_flush);
  png_set_IHDR(png, info, screen_width, screen_height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_byte row[screen_width * 3];
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      const uint8_t* c = colour_table + 3 * video_memory[y * screen_width + x];
      for (int k = 0; k < 3; ++k)
        row[3 * x + k] = static_cast<png_byte>(c[k] << 2 | c[k] >> 4);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return 1;
}

} // namespace

int write_snapshot(const char* path) {
  int handle = create_file(path);
  if (handle < 0)
    return 0;
  if (!encode_snapshot(&handle)) {
    discard_file(handle);
    return 0;
  }
  return close_file(handle);
}
