#include "mkdata.h"

int write_catalogues(const std::string&) {
  return 1;
}
