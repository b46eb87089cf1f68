// Films of the studio's own for the tests of the shoot's end, the premiere, the
// festivals and the history: a row of film_table filled as the wrap-up files
// it, and seeds that make the game's draws come out as a test needs.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "box_office_fixtures.h"
#include "gfx/gfx.h"
#include "state/state.h"
#include "support.h"

struct Film {
  std::string title = "Der lange Winter", genre = "Krimi", epoch = "Gegenwart";
  // suspense, violence, action, emotion 1..3, humour, erotic, ambition, drama
  std::array<int, attribute_count> attributes{4, 4, 4, 3, 3, 3, 2, 3, 4, 4};
  int rating = 50, effects = 0;
  std::string effects_firm;
  std::string director = "Luigi Bodwald", lead = "Olga Ahlsen", second_lead = "Marco Bodhorst";
  std::string location_picture, set_picture;
  std::string status = "ok"; // "ok" before the premiere, then the weeks in release
};

inline void put_film(int row, const Film& f) {
  for (int c = film_title; c <= film_set_picture; ++c)
    set_cell(film_table, row, c, "");
  set_cell(film_table, row, film_title, f.title);
  set_cell(film_table, row, film_genre, f.genre);
  set_cell(film_table, row, film_epoch, f.epoch);
  for (int a = 0; a < attribute_count; ++a)
    set_cell(film_table, row, film_attributes + a, std::to_string(f.attributes[size_t(a)]));
  set_cell(film_table, row, film_rating, std::to_string(f.rating));
  set_cell(film_table, row, film_effects_share, f.effects ? std::to_string(f.effects) : "");
  set_cell(film_table, row, film_effects_firm, f.effects_firm);
  set_cell(film_table, row, film_director, f.director);
  set_cell(film_table, row, film_lead, f.lead);
  set_cell(film_table, row, film_lead + 1, f.second_lead);
  set_cell(film_table, row, film_location_picture, f.location_picture);
  set_cell(film_table, row, film_set_picture, f.set_picture);
  set_cell(film_table, row, film_premiere_status, f.status);
}

// Leaves random_seed at the first of the seeds spread_seed(0), spread_seed(1), ... for
// which the draws that `draws` makes come out as it wants (it returns true), and returns it.
inline int32_t seed_where(const std::function<bool()>& draws) {
  for (int k = 0; k < 100000; ++k) {
    random_seed = spread_seed(k);
    if (draws()) {
      random_seed = spread_seed(k);
      return random_seed;
    }
  }
  ADD_FAILURE() << "no seed makes the draws";
  return 0;
}
