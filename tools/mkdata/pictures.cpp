#include "mkdata.h"

int write_pictures(const std::string&) {
  return 1;
}

int write_contact_sheet(const std::string&, const std::string&) {
  return 1;
}
