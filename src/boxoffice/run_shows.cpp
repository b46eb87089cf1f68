// The shows at 11, 14, 17, 20 and 23 o'clock: visitors and takings of every
// hall, and the result on the hub's film wall.
#include <cstdio>

#include "boxoffice/boxoffice.h"
#include "gfx/gfx.h"

namespace {

struct Show {
  int32_t hour;
  int32_t base_demand; // Monday to Thursday; doubled Friday to Sunday
};
const Show shows[6] = {{-1, 0}, {11, 100}, {14, 200}, {17, 400}, {20, 800}, {23, 300}};

const int32_t hall_capacity[6] = {0, 800, 500, 250, 100, 70};

bool weekend() {
  return text_equal(weekday_name, "Freitag") || text_equal(weekday_name, "Samstag") ||
         text_equal(weekday_name, "Sonntag");
}

// v * factor / 100 for the demand steps. With v and the factor brought back to 32 bits the
// product fits 64 bits; a result beyond 32 bits is beyond every hall anyway.
int32_t percent_of(int32_t v, int64_t factor) {
  return clamp_to_int32(int64_t{v} * clamp_to_int32(factor) / 100);
}

// The visitors of a show at price p in a hall of the given capacity.
int32_t visitors(int32_t base, int32_t attraction, int32_t p, int32_t capacity) {
  int32_t v = percent_of(base, attraction);
  if (p < 10)
    v = percent_of(v, 200 - 10 * int64_t{p});
  if (p > 10)
    v = percent_of(v, 150 - 5 * int64_t{p});
  v = percent_of(v, random(50) + 50);
  if (v > capacity)
    v = capacity;
  if (v < 0)
    v = 0;
  return v;
}

} // namespace

int show_slot_of_hour(int32_t at_hour) {
  for (int k = first_show_slot; k <= last_show_slot; ++k)
    if (shows[k].hour == at_hour)
      return k;
  return 0;
}

void run_shows() {
  const int k = show_slot_of_hour(hour);
  if (k == 0)
    return;
  const int32_t base = shows[k].base_demand * (weekend() ? 2 : 1);
  for (int h = first_hall; h <= last_hall; ++h) {
    if ((cell_number(cinema_table.at(h, cinema_show_flags)) & (1 << (k - 1))) == 0)
      continue;
    const int32_t p = cell_number(cinema_table.at(h, cinema_price + k - 1));
    const int32_t v =
        visitors(base, cell_number(cinema_table.at(h, cinema_attraction)), p, hall_capacity[h]);
    write_cell(cinema_table.at(h, cinema_visitors + k - 1), v);
    add_to_cell(cinema_table.at(h, cinema_run_visitors), v);
    add_to_cell(cinema_table.at(h, cinema_run_takings), int64_t{v} * p);
    money = clamp_to_int32(int64_t{money} + int64_t{v} * p);
    if (cinema_table.at(h, cinema_title)[0] == 0)
      continue;
    if (v == hall_capacity[h])
      copy_text(scratch_text, sizeof scratch_text, "AUS"_dos);
    else
      std::snprintf(scratch_text, sizeof scratch_text, "%d", v);
    select_font(1);
    draw_text_centred_outline(scratch_text, 79 + 19 * (h - 1), 5, 8, 617);
    select_font(0);
  }
}
