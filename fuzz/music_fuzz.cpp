// Music files from arbitrary bytes: the sound kit is handed them as the game
// hands it a track (the file at the start of the 10,000-byte music buffer,
// whatever an older file left behind it) and plays them for a while on the
// virtual clock. A broken file must neither crash nor hang the kit.
// Seeds: fuzz/corpus_music, and the tracks of a built data directory.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {
uint8_t image[music_buffer_size];
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Host_options options;
  options.headless = true;
  platform_open(options);
  kit_initialise(image, -1, 0x330);
  kit_install_timer(0x4300);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The byte after the file stands for what a longer file left in the buffer.
  std::memset(image, size > 0 ? data[size - 1] : 0, sizeof image);
  std::memcpy(image, data, std::min(size, sizeof image));
  kit_play(image, size % 2 == 0 ? 1 : 2);
  for (int tick = 0; tick < 30; ++tick)
    idle();
  kit_rendered_level(30);
  kit_play(image, 0);
  for (int tick = 0; tick < 3; ++tick)
    idle();
  kit_rendered_level(3);
  return 0;
}
