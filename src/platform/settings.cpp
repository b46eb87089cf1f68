// The player's settings: a plain key=value file, read with a bounded reader
// (unknown keys and values out of range are ignored) and written atomically.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"

namespace {

constexpr size_t settings_capacity = 4096; // a longer file is not ours: defaults are kept

// The position of each name is the value stored in Settings::sound, so reading and writing both
// depend on this order: "midi" is 2.
const char* const sound_names[3] = {"none", "sb", "midi"};

// The whole decimal number in value within lo..hi, else -1.
int bounded_number(const std::string& value, int lo, int hi) {
  // Six digits keep atoi clear of int overflow; signs and spaces fail the digit check, while
  // leading zeros pass, so "007" within 0..100 gives 7.
  if (value.empty() || value.size() > 6)
    return -1;
  for (const char c : value)
    if (c < '0' || c > '9')
      return -1;
  const int n = std::atoi(value.c_str());
  return n >= lo && n <= hi ? n : -1;
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return "";
  // Removes spaces, tabs and carriage returns at both ends, so the line "volume = 80\r" from a
  // CRLF file yields the key "volume" and the value "80".
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

void apply(Settings* settings, const std::string& key, const std::string& value) {
  // Only "0" or "1" change a flag; any other value leaves the current setting.
  const auto flag = [&](bool* into) {
    if (const int n = bounded_number(value, 0, 1); n >= 0)
      *into = n == 1;
  };
  if (key == "sound") {
    for (int i = 0; i < 3; ++i)
      if (value == sound_names[i])
        settings->sound = i;
  } else if (key == "scale") {
    if (const int n = bounded_number(value, 0, max_scale); n >= 0)
      settings->scale = n;
  } else if (key == "volume") {
    if (const int n = bounded_number(value, 0, 100); n >= 0)
      settings->volume = n;
  } else if (key == "fullscreen") {
    flag(&settings->fullscreen);
  } else if (key == "pause_when_away") {
    flag(&settings->pause_when_away);
  } else if (key == "smooth") {
    flag(&settings->smooth);
  }
}

} // namespace

// Fields change only for recognised keys with valid values, so the caller fills in defaults first;
// this returns 0 only when the file cannot be read, else 1.
int read_settings(const char* path, Settings* settings) {
  char text[settings_capacity];
  if (read_small_file(path, text, sizeof text) < 0)
    return 0;
  const std::string all = text;
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos)
      end = all.size();
    const std::string line = all.substr(start, end - start);
    start = end + 1;
    const size_t equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos)
      continue;
    // The split is at the first '=', so "sound=sb=x" gives the value "sb=x", which matches no
    // name.
    apply(settings, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
  }
  return 1;
}

int write_settings(const char* path, const Settings& settings) {
  const std::string file = path;
  const size_t slash = file.rfind('/');
  // A path like "/settings" has its slash at position 0 and needs no directory.
  if (slash != std::string::npos && slash > 0 && !make_directories(file.substr(0, slash)))
    return 0;
  char text[512];
  // A negative sound is written as the comment "# sound=sb", which reading skips, so a later read
  // leaves sound at the caller's default.
  const int length =
      std::snprintf(text, sizeof text,
                    "# Filmfabrik settings (written by the game; edit while it is not running)\n"
                    "# sound: none, sb or midi; scale: 0 = largest that fits; volume: 0..100\n"
                    "%s%s\n"
                    "scale=%d\n"
                    "fullscreen=%d\n"
                    "smooth=%d\n"
                    "pause_when_away=%d\n"
                    "volume=%d\n",
                    settings.sound >= 0 ? "sound=" : "# sound=",
                    sound_names[settings.sound >= 0 ? settings.sound : 1], settings.scale,
                    settings.fullscreen ? 1 : 0, settings.smooth ? 1 : 0,
                    settings.pause_when_away ? 1 : 0, settings.volume);
  return write_file_atomically(path, text, size_t(length));
}
