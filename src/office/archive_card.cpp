// The archive's information card: the list's length and a film's stars.
#include <initializer_list>

#include "core/state.h"
#include "office/office.h"

int archive_count() {
  int n = 0;
  while (n < last_archive_row && archive_table.at(n + 1, archive_title)[0] != 0)
    ++n;
  return n;
}

int attraction_stars(int32_t attraction) {
  int stars = 0;
  for (const int32_t above : {15, 25, 35, 50, 65, 85})
    if (attraction > above)
      ++stars;
  return stars;
}
