// The desk's ticket prices: a hall's standard price and the price of each show,
// 1..99 DM. A price never set reads 0 and stays so until it is first raised.
#include "boxoffice/boxoffice.h"

namespace {

constexpr int32_t lowest_price = 1, highest_price = 99;

bool is_hall(int hall) {
  return hall >= first_hall && hall <= last_hall;
}

bool is_slot(int slot) {
  return slot >= first_show_slot && slot <= last_show_slot;
}

// Moves the price by step within 1..99; 1 when it moved.
int step_price(char* price, int32_t step) {
  const int32_t p = cell_number(price);
  if ((step > 0 && p >= highest_price) || (step < 0 && p <= lowest_price))
    return 0;
  write_cell(price, p + step);
  return 1;
}

// The standard price moved: every show of the hall takes it.
int step_standard_price(int hall, int32_t step) {
  if (!is_hall(hall) || !step_price(cinema_table.at(hall, cinema_standard_price), step))
    return 0;
  for (int k = first_show_slot; k <= last_show_slot; ++k)
    write_cell(cinema_table.at(hall, cinema_price + k - 1),
               cinema_table.at(hall, cinema_standard_price));
  return 1;
}

int step_show_price(int hall, int slot, int32_t step) {
  return is_hall(hall) && is_slot(slot) &&
         step_price(cinema_table.at(hall, cinema_price + slot - 1), step);
}

} // namespace

int raise_standard_price(int hall) {
  return step_standard_price(hall, 1);
}

int lower_standard_price(int hall) {
  return step_standard_price(hall, -1);
}

int raise_show_price(int hall, int slot) {
  return step_show_price(hall, slot, 1);
}

int lower_show_price(int hall, int slot) {
  return step_show_price(hall, slot, -1);
}
