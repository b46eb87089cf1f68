// The terms of a rented film: its daily fee and its stars, from its attraction.
#include <initializer_list>

#include "core/core.h"

int32_t rental_fee(int32_t attraction) {
  const int32_t fee = clamp_to_int32(int64_t{attraction} * difficulty);
  return fee < 1000 ? 1000 : fee;
}

int attraction_stars(int32_t attraction) {
  int stars = 0;
  for (const int32_t above : {15, 25, 35, 50, 65, 85})
    if (attraction > above)
      ++stars;
  return stars;
}
