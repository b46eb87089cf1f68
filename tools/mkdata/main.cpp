// mkdata [--source DIR] DIR                       writes the data directory into DIR
// mkdata [--source DIR] --contact-sheet FILE.png [PREFIX...]
//                                                 every picture small on one sheet (data built
//                                                 into a temporary directory first), or those
//                                                 whose names begin with a prefix at full size
// --source names the folder of the source texts (catalogues/, music/, scenes/); by default the one
// in the source tree the builder was compiled from.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mkdata.h"

int main(int argc, char** argv) {
  std::string source = MKDATA_SOURCE_DIR;
  if (argc >= 3 && std::string(argv[1]) == "--source") {
    source = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (source.empty() || source.back() != '/')
    source += '/';
  if (argc >= 3 && std::string(argv[1]) == "--contact-sheet") {
    if (!load_catalogues(source) || !load_scenes(source))
      return 1;
    char dir_template[] = "/tmp/mkdata-XXXXXX";
    const char* dir = ::mkdtemp(dir_template);
    if (dir == nullptr)
      return 1;
    const std::string d = std::string(dir) + "/";
    const int ok = write_pictures(d) && write_catalogues(d) &&
                   write_contact_sheet(d, argv[2], std::vector<std::string>(argv + 3, argv + argc));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return ok ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(
        stderr,
        "usage: mkdata [--source DIR] DIR | mkdata [--source DIR] --contact-sheet FILE.png\n");
    return 2;
  }
  std::string dir = argv[1];
  if (dir.back() != '/')
    dir += '/';
  // Every source text is read and every catalogue and track made first: a fault in a text stops
  // the builder before it creates or changes anything.
  if (!load_catalogues(source) || !load_music(source) || !load_scenes(source))
    return 1;
  std::error_code ignored;
  std::filesystem::create_directory(dir, ignored);
  const int ok = write_catalogues(dir) && write_pictures(dir) && write_music(dir);
  return ok ? 0 : 1;
}
