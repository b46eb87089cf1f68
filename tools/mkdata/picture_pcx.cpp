// The PCX writer: the variant the game's loader reads.
#include <cstdio>

#include "mkdata.h"

namespace {

void put16(std::vector<uint8_t>& out, size_t at, int value) {
  out[at] = uint8_t(value & 0xFF);
  out[at + 1] = uint8_t(value >> 8 & 0xFF);
}

// One row as runs of at most 63 equal bytes. Bytes below 0xC0 repeated at
// most four times are written as themselves: a few bytes more than runs, but
// the loader copies literals in bulk and must stop at every run, so a dithered
// picture loads about twice as fast.
void encode_row(std::vector<uint8_t>& out, const uint8_t* row, int width) {
  for (int x = 0; x < width;) {
    const uint8_t v = row[x];
    int n = 1;
    while (x + n < width && n < 63 && row[x + n] == v)
      ++n;
    if (n > 4 || v >= 0xC0) {
      out.push_back(uint8_t(0xC0 | n));
      out.push_back(v);
    } else {
      out.insert(out.end(), size_t(n), v);
    }
    x += n;
  }
}

} // namespace

std::vector<uint8_t> encode_pcx(const uint8_t* pixels, int width, int height, int stride,
                                const uint8_t* palette) {
  std::vector<uint8_t> out(128, 0);
  out[0] = 10; // manufacturer
  out[1] = 5;  // version
  out[2] = 1;  // run-length encoded
  out[3] = 8;  // bits per pixel
  put16(out, 8, width - 1);
  put16(out, 10, height - 1);
  out[65] = 1; // colour planes
  // The game takes a picture's width from its bytes per line, so every row
  // is exactly width bytes, odd widths included.
  put16(out, 66, width);
  put16(out, 68, 1); // colour palette
  for (int y = 0; y < height; ++y)
    encode_row(out, pixels + size_t(y) * size_t(stride), width);
  out.push_back(0x0C);
  // 6-bit values times 4: the loader divides by 4 and gets them back exactly.
  for (int i = 0; i < 768; ++i)
    out.push_back(uint8_t((palette[i] & 63) * 4));
  return out;
}

int write_pcx(const std::string& path, const uint8_t* pixels, int width, int height, int stride,
              const uint8_t* palette) {
  const std::vector<uint8_t> bytes = encode_pcx(pixels, width, height, stride, palette);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
    return 0;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok ? 1 : 0;
}
