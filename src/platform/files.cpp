// The file calls of the machine: DOS names mapped to host paths, opening,
// reading, and files written under a temporary name that closing puts in place.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// Files made by create_file: written under a temporary name and renamed over
// the real one when closed complete.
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

Pending_file* pending_for(int handle) {
  for (Pending_file& p : pending_files)
    if (p.handle == handle && handle >= 0)
      return &p;
  return nullptr;
}

} // namespace

int host_path(const char* prefix, const char* name, char* out, size_t capacity) {
  std::string game = std::string(prefix) + name;
  if (game.size() > max_dos_path)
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

int open_file(const char* path) {
  return ::open(path, O_RDONLY | O_CLOEXEC);
}

long read_bytes(int handle, uint8_t* buffer, size_t capacity) {
  size_t total = 0;
  while (total < capacity) {
    const ssize_t n = ::read(handle, buffer + total, capacity - total);
    if (n < 0)
      return -1;
    if (n == 0)
      break;
    total += size_t(n);
  }
  return long(total);
}

long read_whole(int handle, uint8_t* buffer, size_t capacity) {
  const long n = read_bytes(handle, buffer, capacity);
  uint8_t probe;
  if (n < 0 || (size_t(n) == capacity && read_bytes(handle, &probe, 1) != 0))
    return -1; // a read error, or one byte more than fits: refused
  return n;
}

int create_file(const char* path) {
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

long write_bytes(int handle, const char* bytes, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(handle, bytes + done, count - done);
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
  if (done < count)
    if (Pending_file* p = pending_for(handle))
      p->failed = true;
  return long(done);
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

void close_pending_files() {
  for (Pending_file& p : pending_files) {
    if (p.handle < 0)
      continue;
    ::close(p.handle);
    ::unlink(p.temporary.c_str());
    p = Pending_file{};
  }
}
