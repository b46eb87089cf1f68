// Picture files (PCX: 8 bits per pixel, one plane, 256-colour palette at the
// end) and picture memory: pictures stacked from its start, scratch above.
//
// Nothing from a file is trusted: a picture is taken only when its pixels,
// its palette and (for slot pictures) the file's bytes all fit where they go,
// and its pixel data holds every pixel. Anything else is refused with 0 and
// leaves the page, the slots and picture_top as they were.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

Picture_slot picture_table[12];
int picture_count = 1;

namespace {

constexpr size_t header_size = 128;
constexpr size_t palette_size = palette_bytes;
constexpr int last_slot = 11;

struct Pcx_format {
  int encoded = 0;    // 1 run-length, 0 raw
  int32_t width = 0;  // bytes per line
  int32_t height = 0; // Ymax - Ymin + 1
  size_t pixels = 0;  // width x height
};

// Reads the header fields the game uses; 0 for a picture it does not read.
int read_header(const uint8_t* h, Pcx_format* f) {
  if (h[0] != 10 || h[1] < 5 || h[3] != 8 || h[65] != 1)
    return 0;
  const int32_t y_min = h[6] | h[7] << 8, y_max = h[10] | h[11] << 8;
  f->encoded = h[2] == 1 ? 1 : 0;
  f->width = h[66] | h[67] << 8;
  f->height = y_max - y_min + 1;
  if (f->width <= 0 || f->height <= 0)
    return 0;
  f->pixels = size_t(f->width) * size_t(f->height);
  return 1;
}

#if !defined(__SSE2__)
uint64_t load_le64(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big)
    w = __builtin_bswap64(w);
  return w;
}
#endif

// Bit i is set where byte i of the 64 bytes at p has both top bits set.
uint64_t high_bytes(const uint8_t* p) {
  uint64_t mask = 0;
#if defined(__SSE2__)
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    // bit 7 of v + v is bit 6 of v
    mask |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_and_si128(v, _mm_add_epi8(v, v))))) << (16 * k);
  }
#else
  for (int k = 0; k < 8; ++k) {
    const uint64_t w = load_le64(p + 8 * k);
    const uint64_t low = (w & (w << 1) & 0x8080808080808080u) >> 7; // bit 0 of each byte
    mask |= ((low * 0x0102040810204080u) >> 56) << (8 * k);         // gathered into 8 bits
  }
#endif
  return mask;
}

// The bulk of run-length data, 64 bytes at a time. A byte with both top bits
// set is a run byte unless it is the value of the run byte before it, so in
// each stretch of such bytes the first, third, fifth ... are run bytes: found
// for 64 bytes at once by an addition that carries through the stretches
// that start at even offsets. Between run bytes lie literals, copied 16 at a
// time; runs are written 16 or 64 wide. Writes past the pixels counted are
// rewritten later, so everything stays well inside the n pixels; the tokens
// near either end are left to the caller (*in and *done say where).
void decode_blocks(const uint8_t* data, size_t size, uint8_t* out, size_t n, size_t* in,
                   size_t* done) {
  constexpr uint64_t even = 0x5555555555555555u;
  size_t next = 0, pos = 0; // first byte not yet decoded, first pixel not yet written
  for (size_t block = 0; size - block >= 80; block += 64) {
    // room for the literals still pending, 32 runs of 63 and the wide writes
    if (n - pos < block + 64 - next + 32 * 63 + 96)
      break;
    uint64_t high = high_bytes(data + block);
    if (next > block)
      high &= ~uint64_t(1); // byte 0 is the value of the last run byte before
    const uint64_t starts = high & ~(high << 1);
    const uint64_t carried = high + (starts & even);
    uint64_t runs = ((high & ~carried) & even) | ((high & carried) & ~even);
    while (runs != 0) {
      const size_t at = block + size_t(std::countr_zero(runs));
      runs &= runs - 1;
      const size_t literals = at - next, count = data[at] & 0x3F;
      std::memcpy(out + pos, data + next, 16);
      for (size_t k = 16; k < literals; k += 16)
        std::memcpy(out + pos + k, data + next + k, 16);
      pos += literals;
      std::memset(out + pos, data[at + 1], 16);
      if (count > 16)
        std::memset(out + pos + 16, data[at + 1], 48);
      pos += count;
      next = at + 2;
    }
  }
  *in = next;
  *done = pos;
}

// Decodes n pixels into out, or only measures them when out is null.
long decode(const uint8_t* data, size_t size, int encoded, uint8_t* out, size_t n) {
  if (encoded != 1) {
    if (size < n)
      return -1;
    if (out != nullptr)
      std::memcpy(out, data, n);
    return long(n);
  }
  size_t in = 0, done = 0;
  if (out != nullptr && n >= 96)
    decode_blocks(data, size, out, n, &in, &done);
  while (done < n) {
    if (in == size)
      return -1;
    const uint8_t b = data[in];
    if (b < 0xC0) {
      if (out != nullptr)
        out[done] = b;
      ++in;
      ++done;
      continue;
    }
    if (size - in < 2)
      return -1; // a run byte without its value
    size_t count = b & 0x3F;
    if (count > n - done)
      count = n - done; // a run past the last pixel is cut there
    if (out != nullptr)
      std::memset(out + done, data[in + 1], count);
    done += count;
    in += 2;
  }
  return long(in);
}

// The file's palette, its last bytes, in 6-bit form.
void take_palette(const uint8_t* data, size_t size, uint8_t* palette) {
  const uint8_t* file_palette = data + size - palette_size;
  for (size_t i = 0; i < palette_size; ++i)
    palette[i] = file_palette[i] >> 2;
}

// Free picture memory above the file's data (when that lies there): its
// start in *start, its size as result.
size_t scratch_room(const uint8_t* data, size_t size, uint8_t** start) {
  const uintptr_t top = uintptr_t(picture_top), end = top + free_picture_memory();
  uintptr_t from = top;
  if (uintptr_t(data) >= top && uintptr_t(data) < end)
    from = uintptr_t(data) + size;
  if (from > end)
    return 0;
  *start = picture_top + (from - top);
  return end - from;
}

enum Pcx_target { page_only = 0, page_shown = 1, next_slot = 2 };

// Puts a picture with a checked header to its place. data holds the pixel
// data and, as its last palette_size bytes, the palette; for a slot picture it must not
// lie in the room the picture takes above picture_top.
int place_picture(const Pcx_format& f, const uint8_t* data, size_t size, int target) {
  if (size < palette_size)
    return 0;
  const size_t pixel_data = size - palette_size;
  uint8_t palette[palette_size];
  if (target == next_slot) {
    if (picture_count < 1 || picture_count > last_slot)
      return 0;
    if (free_picture_memory() < palette_size || f.pixels > free_picture_memory() - palette_size)
      return 0;
    if (decode(data, pixel_data, f.encoded, picture_top, f.pixels) < 0)
      return 0;
    take_palette(data, size, picture_top + f.pixels);
    Picture_slot& slot = picture_table[picture_count];
    slot.data = picture_top;
    slot.width = f.width;
    slot.height = f.height;
    picture_top += f.pixels + palette_size;
    ++picture_count;
    return 1;
  }
  if (draw_page == nullptr || draw_page->pixels == nullptr || f.pixels > page_pixels_size)
    return 0;
  // Data that ends early must leave the page untouched: run-length pixels
  // are decoded into scratch space first where it has room, else measured.
  uint8_t* scratch = nullptr;
  const bool via_scratch = f.encoded == 1 && scratch_room(data, size, &scratch) >= f.pixels;
  if (decode(data, pixel_data, f.encoded, via_scratch ? scratch : nullptr, f.pixels) < 0)
    return 0;
  erase_cursor(); // the page under the cursor is about to change
  if (via_scratch)
    std::memcpy(draw_page->pixels, scratch, f.pixels);
  else
    decode(data, pixel_data, f.encoded, draw_page->pixels, f.pixels);
  take_palette(data, size, palette);
  set_interface_colours(palette);
  if (target == page_shown && draw_page == shown_page) {
    fade_out(1, 0, 256);
    update_screen(draw_page->pixels, 0, 0, screen_width, screen_height);
    fade_in(1, 0, 256, palette);
  } else {
    std::memcpy(draw_page->palette, palette, palette_size);
  }
  poll_input(0);
  return 1;
}

// The rest of an open file into scratch space: for slot pictures above the
// room their pixels and palette will take, else at picture_top. -1 when it
// does not fit.
long read_rest(int handle, const Pcx_format& f, int target, const uint8_t** data) {
  size_t room = free_picture_memory();
  size_t skip = 0;
  if (target == next_slot) {
    if (room < palette_size || f.pixels > room - palette_size)
      return -1;
    skip = f.pixels + palette_size;
    room -= skip;
  }
  if (room > max_file_size)
    room = max_file_size;
  uint8_t* scratch = picture_top + skip;
  const long n = read_whole(handle, scratch, room);
  if (n >= 0)
    *data = scratch;
  return n;
}

// The three loaders: header check, the file into scratch space, the picture
// to its place.
int load_pcx_file(const char* name, int target) {
  const int handle = open_data_file(name);
  if (handle < 0)
    return 0;
  uint8_t* header = static_cast<uint8_t*>(reserve_memory(header_size));
  if (header == nullptr) {
    close_file(handle);
    return 0;
  }
  Pcx_format f;
  const uint8_t* data = nullptr;
  long size = -1;
  if (read_bytes(handle, header, header_size) == long(header_size) && read_header(header, &f))
    size = read_rest(handle, f, target, &data);
  close_file(handle);
  const int result = size >= 0 ? place_picture(f, data, size_t(size), target) : 0;
  release_block(header);
  if (result == 1 && target != next_slot)
    note_picture_loaded(name);
  return result;
}

struct Button_bank {
  const char* name;
  const char* files[12]; // ends with nullptr
};

const Button_bank button_banks[] = {
    {"KASSE.ABK",
     {"CENTER2C.PCX", "BUTTON1R.PCX", "BUTTON1P.PCX", "PLUS.PCX", "MINUS.PCX", "PLUSR.PCX",
      "MINUSR.PCX"}},
    {"BURO.ABK", {"OFFSWDWN.PCX", "OFFSWUP.PCX", "OFFRECHT.PCX", "OFFRBUT.PCX", "OFFEND.PCX"}},
    {"ARCHIV.ABK",
     {"ARCBUTDN.PCX", "ARCBUTUP.PCX", "ARCBUTIN.PCX", "ARCBUTPL.PCX", "ARCBUTOK.PCX", "ARCBUTX.PCX",
      "ARCPLUS.PCX", "ARCMINUS.PCX", "ARCSTAR.PCX", "APOPUP1.PCX", "APOPUP2.PCX"}},
    {"VERLEIH.ABK",
     {"VERPOP1.PCX", "VERUP.PCX", "VERDWN.PCX", "VERINFO.PCX", "VERLEIB.PCX", "VERSTAR.PCX"}},
    {"STUDIO.ABK",
     {"STBUT1.PCX", "STBUT4.PCX", "STBUT5.PCX", "STLILA.PCX", "STRED.PCX", "STBUT6.PCX"}},
    {"EFX.ABK", {"EFFBUP.PCX", "EFFBDOWN.PCX", "EFFPOPUP.PCX"}},
    {"AGENT.ABK",
     {"AGBUP.PCX", "AGBDOWN.PCX", "AGBESCH.PCX", "AGRED.PCX", "AGBUT1.PCX", "AGBUT2.PCX",
      "AGBUT3.PCX"}},
    {"NAME.ABK", {"EASY.PCX", "NORMAL.PCX", "HEAVY.PCX"}},
    {"DBA.ABK", {"DREHBB1.PCX", "DREHBB2.PCX"}},
};

} // namespace

int show_pcx(const char* name) {
  return load_pcx_file(name, page_shown);
}

int load_pcx_page(const char* name) {
  return load_pcx_file(name, page_only);
}

int load_picture(const char* name) {
  return load_pcx_file(name, next_slot);
}

int load_pcx_bytes(const uint8_t* file, size_t size, int target) {
  if (target < page_only || target > next_slot || size < header_size)
    return 0;
  Pcx_format f;
  if (!read_header(file, &f))
    return 0;
  return place_picture(f, file + header_size, size - header_size, target);
}

long decode_pcx_pixels(const uint8_t* data, size_t size, int encoded, uint8_t* out, size_t n) {
  return decode(data, size, encoded, out, n);
}

void free_picture(int slot) {
  if (slot < 0 || slot > last_slot || picture_table[slot].data == nullptr)
    return;
  Picture_slot& p = picture_table[slot];
  int64_t size = int64_t(p.width) * int64_t(p.height);
  if (slot != 0) {
    size += int64_t(palette_size);
    --picture_count;
  }
  // A block that is not where a slot's block can be is only forgotten.
  if (picture_memory != nullptr && p.data >= picture_memory && p.data <= picture_top && size >= 0 &&
      size <= picture_top - p.data) {
    uint8_t* end = p.data + size;
    std::memmove(p.data, end, size_t(picture_top - end));
    picture_top -= size;
    for (Picture_slot& other : picture_table)
      if (&other != &p && other.data != nullptr && other.data > p.data)
        other.data -= size;
  }
  p.data = nullptr;
}

void free_pictures() {
  for (int slot = 1; slot <= last_slot; ++slot)
    free_picture(slot);
}

int load_button_set(const char* bank) {
  for (const Button_bank& b : button_banks) {
    if (!text_equal(b.name, bank))
      continue;
    for (const char* const* file = b.files; *file != nullptr; ++file) {
      if (picture_count >= 1 && picture_count <= last_slot) {
        picture_table[picture_count].x_offset = 0;
        picture_table[picture_count].y_offset = 0;
      }
      load_picture(*file);
    }
    return 1;
  }
  return 0;
}

void reset_pictures() {
  for (Picture_slot& slot : picture_table)
    slot = Picture_slot{};
  picture_count = 1;
  picture_top = picture_memory;
}
