// The host's folders for the player's files (the desktop's usual places) and
// the one way the platform writes a whole file: atomically.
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

std::string save_directory;
unsigned temporaries_made = 0;

std::string home_directory() {
  const char* home = std::getenv("HOME");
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
      if (value.rfind("$HOME", 0) == 0)
        value = home_directory() + value.substr(5);
      return value.empty() || value[0] != '/' ? "" : value;
    }
    line += end != nullptr ? length + 1 : length;
  }
  return "";
}

} // namespace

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
  return save != nullptr ? std::string(save, std::strlen(save) - 1) : "";
}

long read_small_file(const char* path, char* text, size_t capacity) {
  if (capacity == 0)
    return -1;
  const int handle = ::open(path, O_RDONLY | O_CLOEXEC);
  if (handle < 0)
    return -1;
  size_t total = 0;
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(handle, text + total, capacity - 1 - total);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0)
      break;
    total += size_t(n);
    if (total == capacity - 1) {
      char probe;
      ok = ::read(handle, &probe, 1) == 0; // larger than the caller allows: refused
      break;
    }
  }
  ::close(handle);
  text[ok ? total : 0] = 0;
  return ok ? long(total) : -1;
}

int write_file_atomically(const char* path, const void* bytes, size_t size) {
  // The temporary lies beside the file, so the rename cannot cross file systems;
  // O_EXCL keeps two writers from sharing one temporary.
  const std::string temporary = std::string(path) + ".tmp" + std::to_string(::getpid()) + "-" +
                                std::to_string(++temporaries_made);
  const int handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (handle < 0)
    return 0;
  const auto* p = static_cast<const uint8_t*>(bytes);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(handle, p + done, size - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += size_t(n);
  }
  bool ok = done == size && ::fsync(handle) == 0;
  ok = ::close(handle) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path) == 0;
  if (!ok)
    ::unlink(temporary.c_str());
  return ok ? 1 : 0;
}
