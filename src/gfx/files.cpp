// Game paths, file handles and the one field reader every data file is read with.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "state/state.h"
#include "gfx/gfx.h"
#include "platform/platform.h"

namespace {

// Field reader: the whole file lies in picture memory's scratch space above
// picture_top, ended by a 0 byte that becomes 1 once the last field is taken.
bool reader_loaded = false;
uint8_t* reader_position = nullptr;
// Where the reader stands after a file could not be loaded: at the end, so
// that later reads do not take the rest of a refused file as its fields.
uint8_t reader_refused = 1;

// Files created by create_game_file: written under a temporary name and
// renamed over the real one when closed complete.
struct Pending_file {
  int handle = -1;
  bool failed = false;
  std::string temporary, final;
};
Pending_file pending_files[8];

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The entry of directory dir whose name equals name without regard to case.
bool find_entry_ignoring_case(const std::string& dir, const std::string& name, std::string* found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr)
    return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

// Resolves each missing component of path by a case-insensitive match.
std::string match_case(const std::string& path) {
  if (path.empty() || exists(path))
    return path;
  std::string result;
  size_t start = 0;
  if (path[0] == '/') {
    result = "/";
    start = 1;
  }
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    std::string part = path.substr(start, end - start);
    std::string candidate = result + part;
    std::string found;
    if (!part.empty() && !exists(candidate) &&
        find_entry_ignoring_case(result.empty() ? "." : result, part, &found))
      candidate = result + found;
    result = candidate;
    if (end < path.size())
      result += '/';
    start = end + 1;
  }
  return result;
}

int open_for_reading(const char* prefix, const char* name) {
  char path[512];
  if (!host_path(prefix, name, path, sizeof path))
    return -1;
  return ::open(path, O_RDONLY | O_CLOEXEC);
}

// Reads the whole file into buffer; -1 on a read error or when it holds more than capacity.
long read_whole(int handle, uint8_t* buffer, size_t capacity) {
  size_t total = 0;
  for (;;) {
    uint8_t probe;
    uint8_t* into = total < capacity ? buffer + total : &probe;
    const size_t want = total < capacity ? capacity - total : 1;
    const ssize_t n = ::read(handle, into, want);
    if (n < 0)
      return -1;
    if (n == 0)
      return static_cast<long>(total);
    if (total >= capacity)
      return -1; // one byte more than fits: refused
    total += static_cast<size_t>(n);
  }
}

Pending_file* pending_for(int handle) {
  for (Pending_file& p : pending_files)
    if (p.handle == handle && handle >= 0)
      return &p;
  return nullptr;
}

} // namespace

int host_path(const char* prefix, const char* name, char* out, size_t capacity) {
  std::string game = std::string(prefix) + name;
  if (game.size() > 255)
    return 0;
  std::string path;
  if (game.size() >= 5 && ::strncasecmp(game.c_str(), "DATA\\", 5) == 0)
    path = std::string(platform_data_dir()) + "/" + game.substr(5);
  else
    path = game;
  for (char& c : path)
    if (c == '\\')
      c = '/';
  path = match_case(path);
  if (path.size() + 1 > capacity)
    return 0;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return 1;
}

int open_data_file(const char* name) {
  reader_loaded = false;
  return open_for_reading(data_path, name);
}

int open_game_file(const char* name) {
  reader_loaded = false;
  const int handle = open_for_reading(save_path, name);
  return handle >= 0 ? handle : open_for_reading(data_path, name);
}

int create_host_file(const char* path) {
  Pending_file* slot = nullptr;
  for (Pending_file& p : pending_files)
    if (slot == nullptr && p.handle < 0)
      slot = &p;
  if (slot == nullptr)
    return -1;
  std::string temporary = std::string(path) + ".tmp";
  const int handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0)
    return -1;
  *slot = Pending_file{handle, false, temporary, path};
  return handle;
}

int create_game_file(const char* name) {
  char path[512];
  if (!host_path(save_path, name, path, sizeof path))
    return -1;
  return create_host_file(path);
}

int close_file(int handle) {
  if (handle < 0)
    return 0;
  Pending_file* p = pending_for(handle);
  if (p == nullptr)
    return ::close(handle) == 0 ? 1 : 0;
  bool ok = !p->failed && ::fsync(handle) == 0;
  ok = ::close(handle) == 0 && ok;
  ok = ok && std::rename(p->temporary.c_str(), p->final.c_str()) == 0;
  if (!ok)
    ::unlink(p->temporary.c_str());
  *p = Pending_file{};
  return ok ? 1 : 0;
}

int load_file(const char* name, uint8_t* buffer, size_t capacity) {
  const int handle = open_game_file(name);
  if (handle < 0)
    return 0;
  const long n = read_whole(handle, buffer, capacity < max_file_size ? capacity : max_file_size);
  close_file(handle);
  return n >= 0 ? 1 : 0;
}

int read_field(int handle, char* buffer, size_t capacity) {
  if (capacity > 0)
    buffer[0] = 0;
  if (!reader_loaded) {
    const size_t space =
        picture_memory != nullptr ? picture_memory_size - size_t(picture_top - picture_memory) : 0;
    const long n = space > 0 ? read_whole(handle, picture_top, space - 1) : -1;
    if (n < 0) {
      reader_refused = 1;
      reader_position = &reader_refused;
      reader_loaded = true;
      return 0;
    }
    picture_top[n] = 0;
    reader_position = picture_top;
    reader_loaded = true;
  }
  if (*reader_position == 1)
    return 0;
  size_t length = 0;
  for (;;) {
    const uint8_t c = *reader_position;
    if (c == 0) {
      *reader_position = 1;
      break;
    }
    if (c == ',') {
      ++reader_position;
      break;
    }
    if (c == '\r' || c == '\n') {
      while (*reader_position == '\r' || *reader_position == '\n')
        ++reader_position;
      break;
    }
    if (length + 1 < capacity)
      buffer[length++] = static_cast<char>(c);
    ++reader_position;
  }
  if (capacity > 0)
    buffer[length] = 0;
  return 1;
}

int read_number(int handle, int32_t* value) {
  char field[20];
  const int result = read_field(handle, field, sizeof field);
  *value = text_to_int(field);
  return result;
}

int write_text(int handle, const char* text) {
  const size_t length = std::strlen(text);
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::write(handle, text + done, length - done);
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
  if (done < length)
    if (Pending_file* p = pending_for(handle))
      p->failed = true;
  return static_cast<int>(done);
}

int write_field(int handle, const char* text) {
  char field[cell_size * 5 + 2];
  size_t n = 0;
  for (; text[n] != 0 && n + 2 < sizeof field; ++n) {
    const char c = text[n];
    field[n] = c == ',' ? ';' : (c == '\r' || c == '\n' || (c == 1 && n == 0)) ? ' ' : c;
  }
  field[n++] = ',';
  field[n] = 0;
  return write_text(handle, field);
}

void reset_field_reader() {
  reader_loaded = false;
  reader_position = nullptr;
}
