// The colour table: loading, fades and the retrace beat.
#include <cstring>

#include "gfx/gfx.h"
#include "platform/platform.h"

void wait_retrace() {
  wait_vertical_retrace();
}

void set_all_colours(int level) {
  wait_retrace();
  std::memset(colour_table, level & 63, sizeof colour_table);
}
