// A list line of text against its floor: a memset of the same pixel box.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/gfx.h"

namespace {

// 60 characters, as a line of a list screen in the fixed-width font.
const char* const line = "Kino 3: Die Größe der Übermäßigen, 1.234.567 DM, Woche 12 ok"_dos;
constexpr int line_x = 10, line_y = 200;

std::vector<uint8_t> page_buffer(640 * 480);

// A bare page to draw on; nothing is shown, so only the drawing is measured.
void prepare_text() {
  page1 = Page{};
  page1.pixels = page_buffer.data();
  draw_page = &page1;
  shown_page = nullptr;
  select_font(1);
  set_colour(1, 0);
}

void text_line_font1(benchmark::State& state) {
  prepare_text();
  const auto characters = static_cast<int64_t>(std::strlen(line));
  for (auto _ : state) {
    draw_text(line_x, line_y, line);
    benchmark::DoNotOptimize(page1.pixels);
    benchmark::ClobberMemory();
  }
  state.counters["chars"] = static_cast<double>(characters);
  state.counters["ns_per_char"] =
      benchmark::Counter(static_cast<double>(state.iterations() * characters),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void text_line_floor_memset(benchmark::State& state) {
  prepare_text();
  const int w = text_width(line), h = fonts[1].height;
  std::vector<uint8_t> page(640 * 480);
  for (auto _ : state) {
    for (int y = 0; y < h; ++y)
      std::memset(page.data() + (line_y - 10 + y) * 640 + line_x, int(state.iterations() & 0xFF),
                  size_t(w));
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * w * h);
}

} // namespace

BENCHMARK(text_line_font1);
BENCHMARK(text_line_floor_memset);
