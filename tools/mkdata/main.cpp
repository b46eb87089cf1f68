// mkdata DIR                       writes the data directory into DIR
// mkdata --contact-sheet FILE.png  every picture small on one sheet (data built into a temporary
// DIR first)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "mkdata.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--contact-sheet") {
    char dir_template[] = "/tmp/mkdata-XXXXXX";
    const char* dir = ::mkdtemp(dir_template);
    if (dir == nullptr)
      return 1;
    const std::string d = std::string(dir) + "/";
    const int ok = write_pictures(d) && write_catalogues(d) && write_contact_sheet(d, argv[2]);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return ok ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkdata DIR | mkdata --contact-sheet FILE.png\n");
    return 2;
  }
  std::string dir = argv[1];
  if (dir.back() != '/')
    dir += '/';
  std::error_code ignored;
  std::filesystem::create_directory(dir, ignored);
  const int ok = write_catalogues(dir) && write_pictures(dir) && write_music(dir);
  return ok ? 0 : 1;
}
