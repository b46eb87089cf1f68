// The desk's show switches: bit k-1 of a hall's show flags runs the show of slot k.
#include "boxoffice/boxoffice.h"

int switch_show(int hall, int slot) {
  if (hall < first_hall || hall > last_hall || slot < first_show_slot || slot > last_show_slot)
    return 0;
  char* flags = cinema_table.at(hall, cinema_show_flags);
  write_cell(flags, cell_number(flags) ^ (1 << (slot - 1)));
  return 1;
}
