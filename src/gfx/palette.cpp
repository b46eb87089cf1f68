// The colour table: loading, 64-step fades paced by the retrace, the white flash.
#include <algorithm>
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// Ten entries in 6-bit form (0 to 63 per component), which set_interface_colours writes over
// palette entries 0 to 9, the first 30 bytes.
constexpr uint8_t interface_colours[10][3] = {
    {0, 0, 0},  {63, 63, 63}, {47, 47, 47}, {32, 32, 32}, {16, 16, 16},
    {63, 0, 0}, {0, 63, 0},   {0, 0, 63},   {63, 63, 0},  {0, 0, 0},
};

// 64 times the faded value of every palette byte.
int16_t fade_work[palette_bytes];
// Stays all zero; shown_palette returns it when no page is shown.
uint8_t black_palette[palette_bytes];

const uint8_t* shown_palette() {
  return shown_page != nullptr ? shown_page->palette : black_palette;
}

// Keeps first..first+count-1 inside the 256 entries.
int clamp_range(int* first, int* count) {
  *first = std::clamp(*first, 0, colour_entries);
  *count = std::clamp(*count, 0, colour_entries - *first);
  // Example: first 250 with count 20 becomes count 6, and a first of 256 gives count 0 and result
  // 0.
  return *count > 0 ? 1 : 0;
}

} // namespace

void set_interface_colours(uint8_t* palette) {
  std::memcpy(palette, interface_colours, sizeof interface_colours);
}

void set_palette(const uint8_t* entries, int first, int count) {
  // Colour writes wait for the retrace.
  wait_retrace();
  if (clamp_range(&first, &count))
    std::memcpy(colour_table + 3 * first, entries, size_t(3) * size_t(count));
}

void fade_out(int waits, int first, int count) {
  if (!clamp_range(&first, &count))
    return;
  const int lo = 3 * first, hi = 3 * (first + count);
  if (waits == 0) {
    std::memset(colour_table + lo, 0, size_t(hi - lo));
    return;
  }
  // The fade starts from the shown page's palette, not from whatever the colour table holds now.
  const uint8_t* base = shown_palette();
  for (size_t i = 0; i < palette_bytes; ++i)
    fade_work[i] = int16_t(base[i] * 64);
  for (int step = 0; step < 64; ++step) {
    for (int w = 0; w < waits; ++w)
      wait_retrace();
    for (int i = lo; i < hi; ++i) {
      // Each step removes one sixty-fourth. A 63 starts at 4032, reads 3969 >> 6 = 62 after the
      // first step and exactly 0 after the 64th.
      fade_work[i] = int16_t(fade_work[i] - base[i]);
      colour_table[i] = uint8_t(fade_work[i] >> 6);
    }
  }
}

void fade_in(int waits, int first, int count, const uint8_t* palette) {
  if (!clamp_range(&first, &count))
    return;
  const int lo = 3 * first, hi = 3 * (first + count);
  const uint8_t* target = palette != nullptr ? palette : shown_palette();
  if (waits == 0) {
    // target is a whole palette and set_palette takes entries starting at first, so the range
    // starts at target + lo.
    set_palette(target + lo, first, count);
  } else {
    std::memset(fade_work, 0, sizeof fade_work);
    for (int step = 0; step < 64; ++step) {
      for (int w = 0; w < waits; ++w)
        wait_retrace();
      for (int i = lo; i < hi; ++i) {
        // This mirrors fade_out: after 64 additions fade_work is 64 times the target, so the last
        // step shows it exactly.
        fade_work[i] = int16_t(fade_work[i] + target[i]);
        colour_table[i] = uint8_t(fade_work[i] >> 6);
      }
    }
  }
  // A given palette is also stored into the shown page for the range, so later fades and
  // flash_screen return to it. The copy is skipped when it already is that page's palette.
  if (palette != nullptr && shown_page != nullptr && shown_page->palette != palette)
    std::memcpy(shown_page->palette + lo, palette + lo, size_t(hi - lo));
}

void set_all_colours(int level) {
  wait_retrace();
  // Only the low six bits of level count, so flash_screen's 255 gives 63, full white, on every
  // entry.
  std::memset(colour_table, level & 63, sizeof colour_table);
}

void flash_screen() {
  set_all_colours(255);
  // The white is held for 40 ticks while input is polled, then the shown page's colours come back.
  delay_ticks(40);
  set_palette(shown_palette(), 0, 256);
}

void wait_retrace() {
  wait_vertical_retrace();
}
