// What the fuzz targets share: a headless game with a folder for the files
// they write, and a check that stops at the first broken promise.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "state/state.h"

// A headless game and an empty folder, ending in '/', removed with what is in
// it when the program ends (in memory where there is a memory file system).
inline std::string prepare_fuzz_machine(const char* name) {
  open_headless_game(nullptr);
  const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  static std::string dir;
  dir = std::string(base) + "/" + name + "-fuzz-" + std::to_string(::getpid()) + "/";
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  std::atexit([] {
    std::error_code ignored_too;
    std::filesystem::remove_all(dir, ignored_too);
  });
  return dir;
}

// The bytes as a file in the folder; 1 written.
inline int write_fuzz_file(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr)
    return 0;
  const int ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

inline void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}
