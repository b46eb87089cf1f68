// The archive's information card: the length of the list.

#include "office/office.h"
#include "state/state.h"

int archive_count() {
  int n = 0;
  while (n < last_archive_row && archive_table.at(n + 1, archive_title)[0] != 0)
    ++n;
  return n;
}
