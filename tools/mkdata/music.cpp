#include "mkdata.h"

int write_music(const std::string&) {
  return 1;
}
