// Hot paths of the display against their physical floor (memset / memcpy of the same bytes).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "state/state.h"

namespace {

// One byte per pixel index of a 640 x 480 page: 307,200 bytes, the size each floor and page
// benchmark reports per iteration.
constexpr size_t page_bytes = 640 * 480;

void prepare() {
  open_headless_game(nullptr);
  shown_page = nullptr; // measure the drawing alone, not the copy to the monitor
  select_page(1);
}

void floor_memset(benchmark::State& state) {
  std::vector<uint8_t> page(page_bytes);
  for (auto _ : state) {
    // The fill byte follows the iteration count, as fill_rect's colour does below, so both write a
    // changing value each pass.
    std::memset(page.data(), int(state.iterations() & 0xFF), page_bytes);
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  // Bytes per second make the floors and the game's paths comparable: 1,000 iterations report
  // 307,200,000 bytes.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page_bytes));
}

void floor_memcpy(benchmark::State& state) {
  // The size comes from the Args at the registration below: one page, or one ARGB frame of four
  // times that.
  const size_t bytes = size_t(state.range(0));
  std::vector<uint8_t> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void whole_page_fill_rect(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    set_colour(int(state.iterations() & 0xFF), -1);
    // Corners are inclusive here: 0..639 by 0..479 covers the whole page.
    fill_rect(0, 0, 639, 479);
    benchmark::DoNotOptimize(page1.pixels);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page_bytes));
}

void whole_page_copy_to_video(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    copy_to_video(page1.pixels, 0, 0, 640, 480);
    benchmark::DoNotOptimize(video_memory);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page_bytes));
}

// One frame of the window: 640 x 480 indices through the colour table into ARGB.
void present_frame(benchmark::State& state) {
  std::vector<uint8_t> out(page_bytes * 4);
  // Multiplying by 7 spreads the indices over the table, wrapping modulo 256.
  for (size_t i = 0; i < page_bytes; ++i)
    video_memory[i] = uint8_t(i * 7);
  // 768 bytes are 256 entries of three components, each kept in 0..63.
  for (int i = 0; i < 768; ++i)
    colour_table[i] = uint8_t(i & 63);
  for (auto _ : state) {
    frame_to_argb(out.data(), 640 * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page_bytes * 4));
}

} // namespace

BENCHMARK(floor_memset);
BENCHMARK(whole_page_fill_rect);
// 307,200 bytes matches the page copy; 1,228,800 matches present_frame's output.
BENCHMARK(floor_memcpy)->Arg(int64_t(page_bytes))->Arg(int64_t(page_bytes * 4));
BENCHMARK(whole_page_copy_to_video);
BENCHMARK(present_frame);
