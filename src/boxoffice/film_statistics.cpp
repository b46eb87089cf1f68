// The film statistics: the runs in the five halls.
#include "boxoffice/boxoffice.h"

int32_t run_profit(int hall) {
  return clamp_to_int32(int64_t{cell_number(cinema_table.at(hall, cinema_run_takings))} -
                        cell_number(cinema_table.at(hall, cinema_run_rental)));
}
