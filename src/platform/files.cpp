// The file calls of the machine: DOS names mapped to host paths, reading
// regular files only, and every write through a temporary beside its target
// that closing renames into place.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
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

// Names a write tries for its temporary before it gives up.
constexpr int temporary_attempts = 16;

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

bool is_pending(const std::string& temporary) {
  for (const Pending_file& p : pending_files)
    if (p.handle >= 0 && p.temporary == temporary)
      return true;
  return false;
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What lies at path: 0 nothing, 1 a regular file, -1 something a write must
// not replace (a directory, a device, a FIFO, a symbolic link), -2 it cannot
// be told (a folder on the way is missing or unreadable).
int target_kind(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT ? 0 : -2;
  return S_ISREG(st.st_mode) ? 1 : -1;
}

// 1 when a write may put a file at path; a target that is no regular file is
// refused with a message.
bool may_replace(const std::string& path) {
  const int kind = target_kind(path);
  if (kind == -1)
    std::fprintf(stderr, "Filmfabrik: %s ist keine gewöhnliche Datei und wird nicht ersetzt.\n",
                 path.c_str());
  return kind >= 0;
}

// The process that wrote entry, a temporary of the file named file
// ("NAME.tmp-PID-K"); 0 when entry is no such temporary.
long writer_of(const char* entry, const std::string& file) {
  const std::string prefix = file + ".tmp-";
  if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0)
    return 0;
  const char* p = entry + prefix.size();
  char* end = nullptr;
  const long pid = std::strtol(p, &end, 10);
  if (end == p || *end != '-' || pid <= 0)
    return 0;
  p = end + 1;
  std::strtol(p, &end, 10);
  return end != p && *end == 0 ? pid : 0;
}

// Removes what earlier writes of path left behind when their process was
// killed (or this one failed to remove it): regular files only, never a
// temporary whose writer still runs.
void remove_stale_temporaries(const std::string& path) {
  const std::string folder = folder_of(path), file = name_of(path);
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr)
    return;
  while (const dirent* e = ::readdir(d)) {
    const long pid = writer_of(e->d_name, file);
    if (pid == 0)
      continue;
    const std::string temporary = folder + "/" + e->d_name;
    const bool gone = pid == long(::getpid()) ? !is_pending(temporary)
                                              : ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    if (gone && target_kind(temporary) == 1)
      ::unlink(temporary.c_str());
  }
  ::closedir(d);
}

// A new temporary for path, created exclusively (never through a link);
// its handle, or -1 when none of the names could be had.
int open_temporary(const std::string& path, std::string* temporary) {
  for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
    *temporary = temporary_path(path, attempt);
    const int handle =
        ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (handle >= 0)
      return handle;
    if (errno != EEXIST)
      return -1;
  }
  return -1;
}

// The rename reaches the disk with the folder.
void sync_folder(const std::string& path) {
  const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0)
    return;
  ::fsync(folder);
  ::close(folder);
}

} // namespace

std::string temporary_path(const std::string& path, int attempt) {
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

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
  // Without blocking: a FIFO without a writer or a device must not hang the
  // open; only a regular file is read.
  const int handle = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0)
    return -1;
  struct stat st;
  if (::fstat(handle, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(handle);
    return -1;
  }
  ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  return handle;
}

long read_bytes(int handle, uint8_t* buffer, size_t capacity) {
  size_t total = 0;
  while (total < capacity) {
    const ssize_t n = ::read(handle, buffer + total, capacity - total);
    if (n < 0 && errno == EINTR)
      continue;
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

long read_small_file(const char* path, char* text, size_t capacity) {
  if (capacity == 0)
    return -1;
  const int handle = open_file(path);
  if (handle < 0)
    return -1;
  const long n = read_whole(handle, reinterpret_cast<uint8_t*>(text), capacity - 1);
  ::close(handle);
  text[n >= 0 ? n : 0] = 0;
  return n;
}

int create_file(const char* path) {
  Pending_file* slot = nullptr;
  for (Pending_file& p : pending_files)
    if (slot == nullptr && p.handle < 0)
      slot = &p;
  if (slot == nullptr || !may_replace(path))
    return -1;
  remove_stale_temporaries(path);
  std::string temporary;
  const int handle = open_temporary(path, &temporary);
  if (handle < 0)
    return -1;
  *slot = Pending_file{handle, false, temporary, path};
  return handle;
}

long write_bytes(int handle, const char* bytes, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(handle, bytes + done, count - done);
    if (n < 0 && errno == EINTR)
      continue;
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
  ok = ok && may_replace(p->final) && std::rename(p->temporary.c_str(), p->final.c_str()) == 0;
  if (ok)
    sync_folder(p->final);
  else
    ::unlink(p->temporary.c_str());
  *p = Pending_file{};
  return ok ? 1 : 0;
}

void discard_file(int handle) {
  Pending_file* p = pending_for(handle);
  if (p == nullptr)
    return;
  ::close(handle);
  ::unlink(p->temporary.c_str());
  *p = Pending_file{};
}

void close_pending_files() {
  for (Pending_file& p : pending_files)
    if (p.handle >= 0)
      discard_file(p.handle);
}

int write_file_atomically(const char* path, const void* bytes, size_t size) {
  const int handle = create_file(path);
  if (handle < 0)
    return 0;
  write_bytes(handle, static_cast<const char*>(bytes), size);
  return close_file(handle);
}

int folder_accepts_files(const char* path) {
  std::string temporary;
  const int handle = open_temporary(path, &temporary);
  if (handle < 0)
    return 0;
  ::close(handle);
  ::unlink(temporary.c_str());
  return 1;
}

int create_marker_file(const char* path) {
  const int handle = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (handle < 0)
    return errno == EEXIST ? 1 : 0;
  ::close(handle);
  return 1;
}

int inside_data_directory(const char* dir) {
  char real_dir[PATH_MAX], real_data[PATH_MAX];
  if (::realpath(dir[0] != 0 ? dir : ".", real_dir) == nullptr ||
      ::realpath(platform_data_dir(), real_data) == nullptr)
    return 0;
  const size_t n = std::strlen(real_data);
  return std::strncmp(real_dir, real_data, n) == 0 &&
                 (real_dir[n] == 0 || real_dir[n] == '/' || (n == 1 && real_data[0] == '/'))
             ? 1
             : 0;
}
