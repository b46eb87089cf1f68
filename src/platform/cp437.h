// Code page 437, the character set of every text the game holds at run time.
// The conversions work at compile time (for the game's literals) and at run
// time (for typed text), so the table exists once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cp437_detail {
// One code-page row of 16 characters on two lines.
// clang-format off
inline constexpr char32_t upper_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on
} // namespace cp437_detail

// The code page 437 byte for a Unicode character, or -1 if it has none.
constexpr int cp437_from_unicode(char32_t c) {
  if (c < 0x80)
    return static_cast<int>(c);
  for (int i = 0; i < 128; ++i)
    if (cp437_detail::upper_half[i] == c)
      return 0x80 + i;
  return -1;
}

constexpr char32_t unicode_from_cp437(uint8_t byte) {
  return byte < 0x80 ? char32_t(byte) : cp437_detail::upper_half[byte - 0x80];
}

// Decodes one UTF-8 character at text[*pos] (advancing *pos); a broken
// sequence gives U+FFFD and skips one byte.
constexpr char32_t decode_utf8(const char* text, size_t* pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(*pos);
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  if (extra < 0) {
    ++*pos;
    return 0xFFFD;
  }
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((byte(*pos + i) & 0xC0) != 0x80) {
      ++*pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(*pos + i) & 0x3F);
  }
  *pos += static_cast<size_t>(extra) + 1;
  return c;
}

// UTF-8 to code page 437 into out (capacity bytes, always terminated);
// characters the code page lacks become '?'. Returns the bytes written.
constexpr size_t utf8_to_cp437(const char* text, char* out, size_t capacity) {
  size_t pos = 0, n = 0;
  while (text[pos] != 0 && n + 1 < capacity) {
    const int b = cp437_from_unicode(decode_utf8(text, &pos));
    out[n++] = static_cast<char>(b < 0 ? '?' : b);
  }
  if (capacity > 0)
    out[n] = 0;
  return n;
}
