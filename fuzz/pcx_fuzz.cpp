// PCX pictures from arbitrary bytes: the loaders on the bytes in memory, the
// same bytes as a file through the file loaders, the raw decoder, and the
// compaction of picture memory afterwards. Nothing may read or write outside
// its buffers, and a refusal must leave picture memory as it was.
#include <cstring>
#include <vector>

#include "fuzz_support.h"

namespace {

std::string file_dir;

// Loads one slot picture and checks the bookkeeping of both outcomes.
void load_slot(int (*load)(const uint8_t*, size_t), const uint8_t* data, size_t size) {
  uint8_t* const top = picture_top;
  const int count = picture_count;
  if (load(data, size) == 1) {
    const Picture_slot& s = picture_table[count];
    check(picture_count == count + 1 && s.data == top, "slot bookkeeping");
    check(picture_top == top + size_t(s.width) * size_t(s.height) + palette_bytes, "slot size");
    check(picture_top <= picture_memory + picture_memory_size, "picture memory overrun");
  } else {
    check(picture_top == top && picture_count == count, "refusal changed picture memory");
  }
}

int slot_from_bytes(const uint8_t* data, size_t size) {
  return load_pcx_bytes(data, size, 2);
}

int slot_from_file(const uint8_t*, size_t) {
  return load_picture("F.PCX");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (cell_pool == nullptr)
    file_dir = prepare_fuzz_machine("pcx");
  reset_pictures();
  select_page(1);
  shown_page = &page2; // no fades: they only pace the monitor

  // The raw decoder into a buffer of exactly n bytes.
  if (size >= 3) {
    const size_t n = size_t(data[0] | data[1] << 8);
    std::vector<uint8_t> out(n);
    const long used = decode_pcx_pixels(data + 3, size - 3, data[2] & 1, out.data(), n);
    check(used >= -1 && used <= long(size - 3), "decoder used more than it had");
  }

  load_pcx_bytes(data, size, 0);
  load_pcx_bytes(data, size, 1);
  save_area(3, 5, 40, 30); // slot 0 under the pictures
  load_slot(slot_from_bytes, data, size);
  load_slot(slot_from_bytes, data, size);

  snprintf(data_path, sizeof data_path, "%s", file_dir.c_str());
  if (write_fuzz_file(file_dir + "F.PCX", data, size)) {
    load_pcx_page("F.PCX");
    load_slot(slot_from_file, data, size);
  }

  // Release out of order, then the rest: picture memory must end empty.
  free_picture(0);
  free_picture(1);
  free_pictures();
  check(picture_top == picture_memory, "picture memory not empty after freeing");
  check(picture_count == 1, "slot count not back to 1");
  return 0;
}
