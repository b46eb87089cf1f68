// mkdata [--source DIR] DIR                       writes the data directory into DIR
// mkdata [--source DIR] --contact-sheet FILE.png [PREFIX...]
//                                                 every picture small on one sheet (data built
//                                                 into a temporary directory first), or those
//                                                 whose names begin with a prefix at full size
// mkdata --icons DIR                              the program's icon in every size, for desktop
//                                                 launchers
// --source names the folder of the source texts (catalogues/, music/, scenes/); by default the one
// in the source tree the builder was compiled from.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "icon.h"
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
  const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
  if (argc != 2 && !icons) {
    std::fprintf(stderr, "usage: mkdata [--source DIR] DIR | mkdata [--source DIR] --contact-sheet "
                         "FILE.png [PREFIX...] | mkdata --icons DIR\n");
    return 2;
  }
  std::string dir = argv[icons ? 2 : 1];
  if (dir.back() != '/')
    dir += '/';
  std::error_code ignored;
  if (icons) {
    std::filesystem::create_directory(dir, ignored);
    return write_icons(dir) ? 0 : 1;
  }
  // Every source text is read and every catalogue and track made first: a fault in a text stops
  // the builder before it creates or changes anything.
  if (!load_catalogues(source) || !load_music(source) || !load_scenes(source))
    return 1;
  std::filesystem::create_directory(dir, ignored);
  const int ok = write_catalogues(dir) && write_pictures(dir) && write_music(dir);
  return ok ? 0 : 1;
}
