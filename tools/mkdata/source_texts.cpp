// The reader of the builder's source texts (catalogues/*.txt, music/*.txt):
// lines in blocks, "key: value" settings, words and numbers, and faults named
// by file and line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "mkdata.h"
#include "platform/cp437.h"

namespace {

// Strips only spaces and tabs from both ends; a blank or all-space text gives "". For example, "
// ab \t" finds a=2 and last=3, so it keeps substr(2, 2), which is "ab".
std::string trimmed(const std::string& text) {
  const size_t a = text.find_first_not_of(" \t");
  if (a == std::string::npos)
    return "";
  return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}

// Every character is whole UTF-8 and one the game's code page has.
bool fits_code_page(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    // The loop relies on decode_utf8 moving pos forward. Characters below 0x20, including tabs,
    // fail the check, as does any character cp437_from_unicode maps to a negative value.
    const char32_t c = decode_utf8(text.c_str(), &pos);
    if (c < 0x20 || cp437_from_unicode(c) < 0)
      return false;
  }
  return true;
}

} // namespace

// Always returns 0, so callers can return it directly as their failure result. A line of 0 or less
// leaves the line number out of the message.
int text_fault(const std::string& path, int line, const std::string& what) {
  if (line > 0)
    std::fprintf(stderr, "mkdata: %s:%d: %s\n", path.c_str(), line, what.c_str());
  else
    std::fprintf(stderr, "mkdata: %s: %s\n", path.c_str(), what.c_str());
  return 0;
}

int read_source_text(const std::string& path, Source_text* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return text_fault(path, 0, "cannot be read");
  text->path = path;
  // Block zero has no name and collects the lines that come before the first "[name]" header.
  text->blocks.assign(1, Text_block{});
  std::set<std::string> names;
  std::string raw;
  // The number counts every physical line, including blank and '#' lines, so fault messages and
  // Text_line numbers match the file.
  for (int number = 1; std::getline(in, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r')
      raw.pop_back();
    const std::string line = trimmed(raw);
    if (line.empty() || line[0] == '#')
      continue;
    if (!fits_code_page(line))
      return text_fault(path, number,
                        "a control character, broken UTF-8 or a letter code page 437 lacks");
    if (line[0] == '[') {
      // Names are trimmed before the duplicate check, so "[ a ]" repeats "[a]". Both "[]" and
      // "[abc" give an empty name.
      const std::string name = line.back() == ']' ? trimmed(line.substr(1, line.size() - 2)) : "";
      if (name.empty())
        return text_fault(path, number, "a block begins with a line \"[name]\"");
      if (!names.insert(name).second)
        return text_fault(path, number, "a second block [" + name + "]");
      text->blocks.push_back(Text_block{name, number, {}});
      continue;
    }
    text->blocks.back().lines.push_back(Text_line{number, line});
  }
  // Only badbit marks a read error here, because getline sets failbit at a normal end of file.
  if (in.bad())
    return text_fault(path, 0, "cannot be read");
  return 1;
}

// Splits at the first separator, so "key: a:b" gives "key" and "a:b". The right side may be empty.
bool split_line(const std::string& line, char separator, std::string* left, std::string* right) {
  const size_t at = line.find(separator);
  if (at == std::string::npos)
    return false;
  *left = trimmed(line.substr(0, at));
  *right = trimmed(line.substr(at + 1));
  return !left->empty();
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while ((i = text.find_first_not_of(" \t", i)) != std::string::npos) {
    const size_t end = text.find_first_of(" \t", i);
    out.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
    i = end;
  }
  return out;
}

bool parse_number(const std::string& text, int low, int high, int* value) {
  // The filter rejects "+5", spaces and hex digits. Forms like "5-" or a lone "-" pass the filter
  // but fail the *end check. Overflow fails through errno, and both bounds are inclusive.
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
    return false;
  errno = 0;
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != 0 || n < low || n > high)
    return false;
  *value = int(n);
  return true;
}
