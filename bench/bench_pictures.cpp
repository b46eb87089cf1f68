// Decoding a full-screen run-length PCX held in memory, against the floor of
// copying the same 307,200 bytes (floor_memcpy/307200 in bench_pages.cpp).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

namespace {

constexpr int width = 640, height = 480;
constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The houses of the middle rows: flat walls, dark outlines, windows.
uint8_t house_pixel(int x, int y) {
  const int house = x / 128, wall = x % 128;
  if (wall < 2 || wall > 125 || (y - 200) % 100 < 2)
    return 4; // outlines
  if (wall % 32 > 10 && wall % 32 < 24 && (y - 200) % 50 > 15 && (y - 200) % 50 < 35)
    return 8; // windows
  return uint8_t(60 + house * 6 + (y - 200) / 50);
}

// Gradients and areas: a sky in bands of one colour per 10 rows, houses of
// flat colour with dark outlines and windows, a road in vertical bands.
std::vector<uint8_t> gradients_and_areas() {
  std::vector<uint8_t> p(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p[size_t(y) * width + size_t(x)] = y < 200    ? uint8_t(20 + y / 10)
                                         : y >= 400 ? uint8_t(100 + x / 64)
                                                    : house_pixel(x, y);
  return p;
}

// A background as the game draws them (entries 10..127 only): a sky whose
// gradient is dithered by error diffusion along the rows, houses of flat
// colour with dark outlines and windows, a dithered road.
std::vector<uint8_t> dithered() {
  std::vector<uint8_t> p(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    int error = 0;
    for (int x = 0; x < width; ++x) {
      uint8_t c;
      if (y < 200 || y >= 400) {
        // level in 1/16 steps: sky 20..35 downwards, road 100..110 to the right
        const int level = y < 200 ? 20 * 16 + y * 16 * 15 / 200 : 100 * 16 + x * 16 * 10 / width;
        error += level % 16;
        c = uint8_t(level / 16 + (error >= 16 ? 1 : 0));
        if (error >= 16)
          error -= 16;
      } else {
        c = house_pixel(x, y);
      }
      p[size_t(y) * width + size_t(x)] = c;
    }
  }
  return p;
}

// A content picture's colours (entries 128..255): an ordered-dither gradient
// over the whole picture, each pixel of 192 and above stored as a run of one.
std::vector<uint8_t> content() {
  std::vector<uint8_t> p(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int level = (x + y / 2) * 16 * 100 / (width + height / 2);
      p[size_t(y) * width + size_t(x)] =
          uint8_t(140 + level / 16 + ((level % 16) > bayer[y % 4][x % 4] ? 1 : 0));
    }
  return p;
}

std::vector<uint8_t> scene(int64_t kind) {
  return kind == 0 ? gradients_and_areas() : kind == 1 ? dithered() : content();
}

const char* const scene_names[] = {"gradients and areas", "dithered background", "content colours"};

std::vector<uint8_t> encode(const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < pixels.size();) {
    size_t run = 1;
    while (i + run < pixels.size() && run < 63 && pixels[i + run] == pixels[i])
      ++run;
    if (run > 1 || pixels[i] >= 0xC0)
      out.push_back(uint8_t(0xC0 | run));
    out.push_back(pixels[i]);
    i += run;
  }
  return out;
}

// Header, run-length pixel data, marker and palette.
std::vector<uint8_t> pcx_file(const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> file(128, 0);
  file[0] = 10;
  file[1] = 5;
  file[2] = 1;
  file[3] = 8;
  file[8] = uint8_t((width - 1) & 0xFF);
  file[9] = uint8_t((width - 1) >> 8);
  file[10] = uint8_t((height - 1) & 0xFF);
  file[11] = uint8_t((height - 1) >> 8);
  file[65] = 1;
  file[66] = uint8_t(width & 0xFF);
  file[67] = uint8_t(width >> 8);
  const std::vector<uint8_t> data = encode(pixels);
  file.insert(file.end(), data.begin(), data.end());
  file.push_back(12);
  for (int i = 0; i < 768; ++i)
    file.push_back(uint8_t(i));
  return file;
}

void prepare() {
  open_headless_game(nullptr);
  shown_page = nullptr; // the decode alone, no fade and no copy to the monitor
  select_page(1);
}

// load_pcx_page on bytes in memory: check, decode into the page, palette.
void pcx_load_page(benchmark::State& state) {
  prepare();
  const std::vector<uint8_t> pixels = scene(state.range(0));
  const std::vector<uint8_t> file = pcx_file(pixels);
  for (auto _ : state) {
    if (load_pcx_bytes(file.data(), file.size(), 0) != 1)
      state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(page1.pixels);
    benchmark::ClobberMemory();
  }
  if (std::memcmp(page1.pixels, pixels.data(), pixels.size()) != 0)
    state.SkipWithError("decoded picture differs");
  state.counters["file_bytes"] = double(file.size());
  state.SetLabel(scene_names[state.range(0)]);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}

// The decoder alone into a plain buffer.
void pcx_decode_pixels(benchmark::State& state) {
  const std::vector<uint8_t> pixels = scene(state.range(0));
  const std::vector<uint8_t> data = encode(pixels);
  std::vector<uint8_t> out(pixels.size());
  for (auto _ : state) {
    decode_pcx_pixels(data.data(), data.size(), 1, out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  if (out != pixels)
    state.SkipWithError("decoded picture differs");
  state.counters["data_bytes"] = double(data.size());
  state.SetLabel(scene_names[state.range(0)]);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}

// The game's own full-screen pictures, as the data builder wrote them.
const char* const data_pictures[] = {"LOGO.PCX",   "VIDEO.PCX",    "KORVANPC.PCX",
                                     "NAME01.PCX", "CENTER01.PCX", "ENDE.PCX"};

void pcx_load_data_picture(benchmark::State& state) {
  prepare();
  const std::string path = std::string(FILMFABRIK_DATA_DIR "/") + data_pictures[state.range(0)];
  std::vector<uint8_t> file(400000);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    state.SkipWithError("no data directory: build the game first");
    return;
  }
  file.resize(std::fread(file.data(), 1, file.size(), f));
  std::fclose(f);
  for (auto _ : state) {
    if (load_pcx_bytes(file.data(), file.size(), 0) != 1)
      state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(page1.pixels);
    benchmark::ClobberMemory();
  }
  state.counters["file_bytes"] = double(file.size());
  state.SetLabel(data_pictures[state.range(0)]);
  state.SetBytesProcessed(int64_t(state.iterations()) * 640 * 480);
}

} // namespace

BENCHMARK(pcx_load_data_picture)->DenseRange(0, 5);
BENCHMARK(pcx_load_page)->DenseRange(0, 2);
BENCHMARK(pcx_decode_pixels)->DenseRange(0, 2);
