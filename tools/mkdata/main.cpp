// mkdata DIR                       writes the data directory into DIR
// mkdata --contact-sheet FILE.png  every picture small on one sheet (data built into a temporary
// DIR first)
// mkdata --icons DIR               the program's icon in every size, for desktop launchers
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "icon.h"
#include "mkdata.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--contact-sheet") {
    char dir_template[] = "/tmp/mkdata-XXXXXX";
    const char* dir = ::mkdtemp(dir_template);
    if (dir == nullptr)
      return 1;
    const std::string d = std::string(dir) + "/";
    const int ok = write_pictures(d) && write_catalogues(d) && write_contact_sheet(d, argv[2]);
    std::system(("rm -rf '" + d + "'").c_str());
    return ok ? 0 : 1;
  }
  const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
  if (argc != 2 && !icons) {
    std::fprintf(stderr,
                 "usage: mkdata DIR | mkdata --contact-sheet FILE.png | mkdata --icons DIR\n");
    return 2;
  }
  std::string dir = argv[icons ? 2 : 1];
  if (dir.back() != '/')
    dir += '/';
  ::mkdir(dir.c_str(), 0755);
  if (icons)
    return write_icons(dir) ? 0 : 1;
  const int ok = write_catalogues(dir) && write_pictures(dir) && write_music(dir);
  return ok ? 0 : 1;
}
