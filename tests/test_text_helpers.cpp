// Decimal conversion, comparisons, sorting, capitals and the random generator.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "production/production.h"
#include "support.h"

namespace {

struct Number_case {
  const char* text;
  int32_t value;
};

TEST(TextHelpers, TextToIntTakesEveryDigitAndAnyMinus) {
  // Every digit anywhere in the text is appended to the number. Any minus, even two of them, makes
  // the result negative, and all other bytes are ignored, so "- 1 - 2" gives -12.
  const Number_case cases[] = {
      {"12x5", 125},
      {"-3-", -3},
      {"1.234", 1234},
      {"", 0},
      {"12 Wo", 12},
      {"5-", -5},
      {"-5", -5},
      {"abc", 0},
      {"-", 0},
      {"0", 0},
      {"007", 7},
      {"1.234.567 DM", 1234567},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"- 1 - 2", -12},
  };
  for (const Number_case& c : cases)
    EXPECT_EQ(text_to_int(c.text), c.value) << c.text;
}

TEST(TextHelpers, TextToIntSurvivesAbsurdlyLongDigitRuns) {
  // Wraps like 32-bit arithmetic; the point is that it neither crashes nor
  // trips the undefined-behaviour checks.
  const std::string digits(30, '9');
  const int32_t plus = text_to_int(digits.c_str());
  const int32_t minus = text_to_int(("-" + digits).c_str());
  // Whatever value the 30 nines wrap to, the negated text must wrap to its exact two's-complement
  // negative.
  EXPECT_EQ(static_cast<uint32_t>(plus) + static_cast<uint32_t>(minus), 0u);
  // The result is discarded; the call only has to return.
  text_to_int("123456789012345678901234567890");
}

struct Pair_case {
  const char* a;
  const char* b;
  int result;
};

TEST(TextHelpers, TextEqualComparesWholeTextsByteForByte) {
  // The result is exactly 1 or 0. Case and runs of spaces count, and a prefix never equals a
  // longer text.
  const Pair_case cases[] = {
      {"abc", "abc", 1},     {"abc", "abd", 0},
      {"abc", "ab", 0},      {"ab", "abc", 0},
      {"", "", 1},           {"", "a", 0},
      {"a", "", 0},          {"Titel", "titel", 0},
      {"a b", "a  b", 0},    {"für"_dos, "für"_dos, 1},
      {"für"_dos, "fur", 0},
  };
  for (const Pair_case& c : cases)
    EXPECT_EQ(text_equal(c.a, c.b), c.result) << '"' << c.a << "\" \"" << c.b << '"';
}

TEST(TextHelpers, TextPrefixEqualLooksAtTheFirstNBytesOnly) {
  struct Case {
    const char* a;
    const char* b;
    int n;
    int result;
  };
  // An n of 0 always gives 1. Comparing past the shorter text sets its terminator against a real
  // byte, so "ab" and "abc" differ at n 3 but match at n 2.
  const Case cases[] = {
      {"abcdef", "abcxyz", 3, 1},
      {"abcdef", "abcxyz", 4, 0},
      {"ab", "ab", 5, 1},
      {"ab", "abc", 3, 0},
      {"ab", "abc", 2, 1},
      {"xyz", "abc", 0, 1},
      {"", "", 10, 1},
      {"Ab", "ab", 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_prefix_equal(c.a, c.b, c.n), c.result) << c.a << " " << c.b << " " << c.n;
}

TEST(TextHelpers, TextAfterComparesBytesUnsigned) {
  // The result is 1 only when a sorts strictly after b. With unsigned bytes, 0x81 follows 'z' and
  // lowercase follows uppercase.
  const Pair_case cases[] = {
      {"Abc", "Abd", 0},        {"Abd", "Abc", 1}, {"Ab", "Abc", 0}, {"Abc", "Ab", 1},
      {"Abc", "Abc", 0},        {"", "", 0},       {"", "a", 0},     {"a", "", 1},
      {"\x81", "z", 1},         {"z", "\x81", 0},  {"a", "B", 1},    {"Zebra", "apfel", 0},
      {"über"_dos, "zebra", 1},
  };
  for (const Pair_case& c : cases)
    EXPECT_EQ(text_after(c.a, c.b), c.result) << '"' << c.a << "\" \"" << c.b << '"';
}

// True when no neighbours of the list (up to its empty text) are out of order,
// bytes compared unsigned as strcmp does.
bool ascending(const char* const* list) {
  // The loop stops when either neighbour is empty, so the list must end with an empty text.
  for (int i = 0; list[i][0] != 0 && list[i + 1][0] != 0; ++i)
    if (std::strcmp(list[i], list[i + 1]) > 0)
      return false;
  return true;
}

TEST(TextHelpers, SortTextsSortsUpToTheEmptyTextAndReturnsCountPlusOne) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"eins"},
      {"b", "a"},
      {"Mann", "Frau", "Kind", "Baby", "Alien", "Zwerg", "Mann"},
      {"\x81"
       "ber",
       "zebra", "Zebra", "apfel", "a", ""},
  };
  for (const std::vector<std::string>& words : lists) {
    // The list ends at its first empty text; anything after it stays put.
    std::vector<const char*> list;
    for (const std::string& w : words)
      list.push_back(w.c_str());
    list.push_back("");
    // This text after the terminator must still be last after sorting, showing that sorting stops
    // at the first empty text.
    list.push_back("after");
    // Here n is the number of words before the first empty one. It is 5 for the last list, whose
    // sixth word is empty.
    const int n = int(
        std::find_if(words.begin(), words.end(), [](const std::string& w) { return w.empty(); }) -
        words.begin());
    std::vector<std::string> expected(words.begin(), words.begin() + n);
    std::sort(expected.begin(), expected.end(), [](const std::string& x, const std::string& y) {
      return std::strcmp(x.c_str(), y.c_str()) < 0;
    });

    // The return value counts the terminator too: 1 for the empty list, 6 for the last one.
    EXPECT_EQ(sort_texts(list.data()), n + 1);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(list[size_t(i)], expected[size_t(i)]) << i;
    EXPECT_STREQ(list[size_t(n)], "");
    EXPECT_STREQ(list.back(), "after");
  }
}

TEST(TextHelpers, ComposerWordListsSortToTheirCounts) {
  sort_word_lists();
  EXPECT_EQ(adjectives_count, 142);
  EXPECT_EQ(nouns_count, 210);
  EXPECT_EQ(verbs_count, 76);
  for (const char* const* list : {adjectives, nouns, verbs})
    EXPECT_TRUE(ascending(list));
  // Sorting a sorted list changes nothing and counts the same.
  EXPECT_EQ(sort_texts(adjectives), 142);
  EXPECT_EQ(sort_texts(nouns), 210);
  EXPECT_EQ(sort_texts(verbs), 76);
}

TEST(TextHelpers, UpperCaseCapitalisesGermanLettersButNotSharpS) {
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {
      {"für"_dos, "FÜR"_dos},         {"äöü"_dos, "ÄÖÜ"_dos},
      {"Straße"_dos, "STRAßE"_dos},   {"abc xyz 09,-!"_dos, "ABC XYZ 09,-!"_dos},
      {"ÄÖÜ ß é"_dos, "ÄÖÜ ß é"_dos}, {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(upper_case(c.text), c.upper);

  const std::string longest(79, 'q');
  // A text of 79 characters is converted in full.
  EXPECT_EQ(std::string(upper_case(longest.c_str())), std::string(79, 'Q'));
  // The buffer is shared: the next call overwrites it.
  const char* first = upper_case("eins");
  upper_case("zwei");
  EXPECT_STREQ(first, "ZWEI");
}

// The generator as the algorithm describes it, worked in 64-bit arithmetic.
struct Reference_random {
  int64_t seed = 3785421;
  int64_t next(int64_t n) {
    // From the initial seed, (3785421 + 3642633) * 2 = 14856108.
    int64_t s = (seed + 3642633) * 2;
    // These steps keep only the low 32 bits and read them as a signed value, as 32-bit arithmetic
    // would.
    s &= 0xFFFFFFFF;
    if (s >= 0x80000000LL)
      s -= 0x100000000LL; // back into 32-bit two's complement
    if (s < 0)
      s ^= 0x1D872B41;
    seed = s;
    // The magnitude modulo n + 1 gives 0..n. Worked in 64 bits, n = INT32_MAX needs no special
    // case.
    return (s < 0 ? -s : s) % (n + 1);
  }
};

class TextHelpersRandom : public Machine_test {};

TEST_F(TextHelpersRandom, FirstCallFromTheInitialSeedGivesEight) {
  EXPECT_EQ(random_seed, 3785421);
  // The first seed, 14856108, is positive, so no XOR applies, and 14856108 % 100 is 8.
  EXPECT_EQ(random(99), 8);
}

TEST_F(TextHelpersRandom, FollowsTheAlgorithmForMixedRanges) {
  Reference_random reference;
  const int32_t ranges[] = {99, 0, 1, 5, 1000, 2, 30, 99, INT32_MAX, 7, 16, 100000, 3, 99};
  for (int round = 0; round < 20; ++round)
    for (const int32_t n : ranges) {
      const int64_t expected = reference.next(n);
      ASSERT_EQ(random(n), expected) << "round " << round << " n " << n;
      ASSERT_EQ(random_seed, reference.seed);
    }
  // Starting from a negative seed and from the seeds around the wrap.
  for (const int32_t start : {-1, INT32_MIN, INT32_MAX, -3642633, 0x7FFFFFFF - 3642633}) {
    random_seed = start;
    reference.seed = start;
    for (int i = 0; i < 50; ++i)
      ASSERT_EQ(random(1000), reference.next(1000)) << start;
  }
}

TEST_F(TextHelpersRandom, ZeroGivesZeroAndOneGivesBothValues) {
  int seen[2] = {0, 0};
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(random(0), 0);
    const int32_t r = random(1);
    ASSERT_TRUE(r == 0 || r == 1) << r;
    ++seen[r];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(TextHelpersRandom, ResultsStayInRange) {
  for (const int32_t n : {2, 9, 22, 99, 1000}) {
    std::vector<int> counts(size_t(n) + 1);
    // Up to 200 draws are made per possible value, capped at 100000, so n 1000 gets fewer than 200
    // each.
    for (int i = 0; i < 200 * (n + 1) && i < 100000; ++i) {
      const int32_t r = random(n);
      ASSERT_GE(r, 0);
      ASSERT_LE(r, n);
      ++counts[size_t(r)];
    }
    // Only the small ranges get enough draws to demand that every value appears.
    if (n <= 22) {
      for (int v = 0; v <= n; ++v)
        EXPECT_GT(counts[size_t(v)], 0) << n << " never gave " << v;
    }
  }
}

} // namespace
