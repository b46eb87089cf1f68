// The host's folders for the player's files: the desktop's usual places.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// default_save_directory returns a pointer into this string, which holds the result; a later
// successful call reassigns it.
std::string save_directory;

std::string home_directory() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME gives ".". Trailing slashes are dropped but a lone "/" is kept, so
  // "/home/a//" becomes "/home/a" and later joins with "/" never double it.
  std::string dir = home != nullptr && *home ? home : ".";
  while (dir.size() > 1 && dir.back() == '/')
    dir.pop_back();
  return dir;
}

// $VARIABLE if it is set to an absolute path, else $HOME/fallback.
std::string xdg_directory(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/')
    return value;
  return home_directory() + "/" + fallback;
}

// The pictures folder the desktop names in user-dirs.dirs, e.g.
// XDG_PICTURES_DIR="$HOME/Bilder"; empty when it names none.
std::string pictures_from_user_dirs() {
  const std::string path = xdg_directory("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs";
  char text[8192];
  // A missing or unreadable file means no folder is named.
  if (read_small_file(path.c_str(), text, sizeof text) < 0)
    return "";
  const char* key = "XDG_PICTURES_DIR=\"";
  for (const char* line = text; *line != 0;) {
    const char* end = std::strchr(line, '\n');
    const size_t length = end != nullptr ? size_t(end - line) : std::strlen(line);
    if (std::strncmp(line, key, std::strlen(key)) == 0) {
      std::string value(line + std::strlen(key), length - std::strlen(key));
      const size_t quote = value.find('"');
      if (quote == std::string::npos)
        return "";
      value.resize(quote);
      // "$HOME/Bilder" becomes the home directory plus "/Bilder"; substr(5) skips the five
      // characters of "$HOME".
      if (value.rfind("$HOME", 0) == 0)
        value = home_directory() + value.substr(5);
      // Only an absolute result counts.
      return value.empty() || value[0] != '/' ? "" : value;
    }
    // Steps past the newline; after a last line without one, line rests on the terminating 0 and
    // the loop ends.
    line += end != nullptr ? length + 1 : length;
  }
  return "";
}

} // namespace

// Creates each prefix of path that ends before a slash, then path itself, e.g. "/a/b" makes "/a"
// and then "/a/b"; the search starts at index 1 so a leading "/" is never a part, and folders that
// already exist are accepted. Returns 1 only when path ends up as a directory.
int make_directories(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
      return 0;
    if (slash == std::string::npos)
      break;
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

const char* default_save_directory() {
  const std::string dir = xdg_directory("XDG_DATA_HOME", ".local/share") + "/filmfabrik";
  if (!make_directories(dir))
    return nullptr;
  save_directory = dir + "/";
  return save_directory.c_str();
}

std::string settings_file_path() {
  return xdg_directory("XDG_CONFIG_HOME", ".config") + "/filmfabrik/settings.ini";
}

std::string screenshot_directory() {
  std::string pictures;
  if (const char* value = std::getenv("XDG_PICTURES_DIR"); value != nullptr && value[0] == '/')
    pictures = value;
  else
    pictures = pictures_from_user_dirs();
  if (!pictures.empty() && make_directories(pictures + "/Filmfabrik"))
    return pictures + "/Filmfabrik";
  const char* save = default_save_directory();
  // Drops the '/' that default_save_directory appends.
  return save != nullptr ? std::string(save, std::strlen(save) - 1) : "";
}

int expand_home(const char* typed, char* out, size_t capacity) {
  std::string path = typed;
  if (path[0] == '~' && (path[1] == 0 || path[1] == '/' || path[1] == '\\'))
    path = home_directory() + "/" + (path[1] != 0 ? path.substr(2) : "");
  // Room is needed for the terminating 0 as well.
  if (path.size() + 1 > capacity)
    return 0;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return 1;
}
