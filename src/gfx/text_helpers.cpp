// Comparison, sorting, capitals and the random generator.
#include <cstdint>
#include <cstdlib>

#include "gfx/gfx.h"

// Starting seed of random(); reset_text_helpers puts it back, so the sequence starts over after a
// reset.
int32_t random_seed = 3785421;

namespace {
// The result of upper_case, overwritten by each call; it holds at most 79 characters and the
// closing 0.
char upper_case_buffer[80];
}

int text_equal(const char* a, const char* b) {
  while (*a != 0 && *a == *b)
    ++a, ++b;
  return *a == *b ? 1 : 0;
}

int text_prefix_equal(const char* a, const char* b, int n) {
  for (int i = 0; i < n; ++i) {
    if (a[i] != b[i])
      return 0;
    if (a[i] == 0)
      return 1;
  }
  return 1;
}

// Gives 1 only when a sorts strictly after b, comparing bytes as unsigned; equal texts, or a being
// a prefix of b, give 0.
int text_after(const char* a, const char* b) {
  for (; *a != 0; ++a, ++b) {
    const auto x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
    if (x != y)
      return x > y ? 1 : 0;
  }
  return 0;
}

// The list ends at an entry whose first character is 0; that entry stays last and is counted, so
// {"b", "a", ""} becomes {"a", "b", ""} and gives 3.
int sort_texts(const char** list) {
  int n = 0;
  while (list[n][0] != 0)
    ++n;
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < n; ++i) {
      if (text_after(list[i], list[i + 1])) {
        const char* t = list[i];
        list[i] = list[i + 1];
        list[i + 1] = t;
        swapped = true;
      }
    }
  }
  return n + 1;
}

const char* upper_case(const char* text) {
  size_t i = 0;
  for (; text[i] != 0 && i + 1 < sizeof upper_case_buffer; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    unsigned char u = c;
    if (c >= 'a' && c <= 'z')
      u = static_cast<unsigned char>(c - 'a' + 'A');
    if (c == 0x84)
      u = 0x8E; // ä
    if (c == 0x94)
      u = 0x99; // ö
    if (c == 0x81)
      u = 0x9A; // ü
    upper_case_buffer[i] = static_cast<char>(u);
  }
  upper_case_buffer[i] = 0;
  return upper_case_buffer;
}

// Example from the starting seed: 3785421 + 3642633 = 7428054, doubled to 14856108, not negative
// so no xor; random(10) then gives 14856108 % 11 = 3. Results lie in 0..n; a negative n gives 0
// but still moves the seed on.
int32_t random(int32_t n) {
  // 32-bit two's-complement arithmetic: the sum and the doubling wrap modulo 2^32.
  uint32_t seed = (uint32_t(random_seed) + 3642633u) * 2u;
  if (int32_t(seed) < 0)
    seed ^= 0x1D872B41u;
  random_seed = int32_t(seed);
  const int64_t magnitude = std::llabs(int64_t(random_seed));
  return n < 0 ? 0 : int32_t(magnitude % (int64_t(n) + 1));
}

void reset_text_helpers() {
  random_seed = 3785421;
  upper_case_buffer[0] = 0;
  reset_field_reader();
}
