// The rating of a production at the start of its shoot: what the crew can deliver,
// the points of every contributor, the rating 0..100, the shooting days, the payment.
#include <cstdint>
#include <initializer_list>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "production/production.h"
#include "state/state.h"

namespace {

// list_buffer rows of the staff records: the director, the producer, later the actors 1..5.
constexpr int director_record = 1, producer_record = 2;

// The ability (1..9) of director and producer that limits each attribute, and the
// ability (1..5) of the actors.
constexpr int director_ability_for[attribute_count] = {1, 2, 3, 4, 4, 4, 5, 6, 7, 8};
constexpr int actor_ability_for[attribute_count] = {2, 2, 2, 1, 1, 1, 3, 4, 1, 1};

int32_t at_most(int32_t value, int32_t limit) {
  return value > limit ? limit : value;
}

// A subtraction that stops at 0.
int32_t less(int32_t value, int32_t amount) {
  return value - amount > 0 ? value - amount : 0;
}

int32_t clamp(int64_t value, int32_t low, int32_t high) {
  return value < low ? low : value > high ? high : static_cast<int32_t>(value);
}

int32_t narrow(int64_t value) {
  return clamp(value, INT32_MIN, INT32_MAX);
}

int32_t production_number(int cell) {
  return cell_number(production_table.at(cell));
}

bool contracted(int row) {
  return crew_table.at(row, crew_name)[0] != 0;
}

int32_t fee(int row) {
  return cell_number(crew_table.at(row, crew_fee));
}

bool genre_is(const char* genre, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (text_equal(genre, name))
      return true;
  return false;
}

// The digit at position (from 1) of a record's attribute text; anything else counts 0.
int32_t digit(int record, int position) {
  const char* text = list_buffer.at(record, list_field_2);
  for (int i = 0; i < position; ++i)
    if (text[i] == 0)
      return 0;
  const char c = text[position - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Abilities 1..9 of a director or producer, 1..5 of an actor (after the sex letter).
int32_t director_ability(int record, int ability) {
  return digit(record, ability);
}
int32_t actor_ability(int record, int ability) {
  return digit(record, ability + 1);
}

void empty_record(int record) {
  for (int column = list_field_1; column <= list_field_3; ++column)
    write_cell(list_buffer.at(record, column), "");
}

// Reads the next three fields into a record row; 0 when the file ends first.
int read_record(int handle, int record) {
  for (int column = list_field_1; column <= list_field_3; ++column)
    if (!read_field(handle, list_buffer.at(record, column), cell_size))
      return 0;
  return 1;
}

// Reads the staff file's records into the row until one bears the name. Without a
// name, or when the file lacks it, the row stays empty: abilities 0.
void look_up(const char* file, const char* name, int record) {
  empty_record(record);
  if (name[0] == 0)
    return;
  const int handle = open_game_file(file);
  if (handle < 0)
    return;
  bool found = false;
  while (!found && read_record(handle, record))
    found = text_equal(list_buffer.at(record, list_field_1), name);
  close_file(handle);
  if (!found)
    empty_record(record);
}

bool is_contracted_actor(const char* name) {
  for (int row = crew_lead; row <= crew_last_lead; ++row)
    if (contracted(row) && text_equal(crew_table.at(row, crew_name), name))
      return true;
  return false;
}

// The records of the contracted actors into rows 1..n in the order of the file; an actor
// the file lacks leaves the remaining rows empty. Returns n.
int look_up_actors() {
  int actors = 0;
  for (int row = crew_lead; row <= crew_last_lead; ++row)
    actors += contracted(row) ? 1 : 0;
  for (int slot = 1; slot <= actors; ++slot)
    empty_record(slot);
  const int handle = actors > 0 ? open_game_file("DARSTELL.DAT") : -1;
  if (handle < 0)
    return actors;
  for (int slot = 1; slot <= actors; ++slot) {
    bool found = false;
    while (!found && read_record(handle, slot))
      found = is_contracted_actor(list_buffer.at(slot, list_field_1));
    if (!found) {
      empty_record(slot);
      break;
    }
  }
  close_file(handle);
  return actors;
}

// Extras, stunt team, effects, camera and music: their points, and what stunts and
// effects add to action and ambition.
int32_t crew_points(const char* genre, int32_t attributes[attribute_count]) {
  int32_t& action = attributes[attribute_action];
  int32_t& ambition = attributes[attribute_ambition];
  int32_t total = 0;
  if (contracted(crew_extras))
    total += at_most(random(random(fee(crew_extras)) / 1000 + 1), 15);
  if (contracted(crew_stunts)) {
    const int32_t stunts = fee(crew_stunts);
    action = at_most(action + at_most(random(random(stunts) / 3000 + 1), 3), 9);
    int32_t stunt_points = random(random(stunts) / 1000 + 2);
    stunt_points = at_most(stunt_points, genre_is(genre, {"Abenteuer", "Action"}) ? 20 : 15);
    if (genre_is(genre, {"Biografie", "Dokumentation", "Kinderfilm", "Kunstfilm"}))
      stunt_points = at_most(stunt_points, 8);
    total += stunt_points;
  }
  if (contracted(crew_effects_firm) && crew_table.at(crew_effects_share, crew_name)[0] != 0) {
    const int32_t effects = narrow(int64_t(fee(crew_effects_firm)) *
                                   cell_number(crew_table.at(crew_effects_share, crew_name)) / 100);
    const int32_t lift = at_most(random(random(effects) / 1000 + 1), 3);
    action = at_most(action + lift, 9);
    ambition = at_most(ambition + (lift >= 1 ? random(lift) : 0), 9);
    int32_t effect_points = random(random(random(effects) / 200 + 5));
    effect_points = at_most(effect_points, genre_is(genre, {"Science Fiction"}) ? 30 : 20);
    if (genre_is(genre,
                 {"Biografie", "Dokumentation", "Erotik", "Kunstfilm", "Politfilm", "Problemfilm"}))
      effect_points = at_most(effect_points, 8);
    total += effect_points;
  }
  if (contracted(crew_camera))
    total += at_most(random(fee(crew_camera)) / 1000, 20);
  if (contracted(crew_music))
    total += at_most(random(random(fee(crew_music)) / 20000), 20);
  return total;
}

int32_t costume_points() {
  if (production_table.at(production_costume_cost)[0] == 0)
    return 0;
  return at_most(production_number(production_costume_cost) / 10, 8);
}

} // namespace

void rate_production() {
  int32_t planned[attribute_count], attributes[attribute_count];
  for (int k = 0; k < attribute_count; ++k) {
    planned[k] = production_number(production_attributes + k);
    attributes[k] = clamp(planned[k], 0, 9);
  }
  const char* genre = production_table.at(production_genre);

  // What director and producer can deliver; no producer contributes nothing.
  look_up("REGIE.DAT", crew_table.at(crew_director, crew_name), director_record);
  look_up("REGIE.DAT", crew_table.at(crew_producer, crew_name), producer_record);
  const int32_t planned_action = attributes[attribute_action];
  const int32_t planned_ambition = attributes[attribute_ambition];
  for (int k = 0; k < attribute_count; ++k)
    attributes[k] =
        at_most(attributes[k], director_ability(director_record, director_ability_for[k]) +
                                   director_ability(producer_record, director_ability_for[k]));
  int32_t total =
      2 * director_ability(director_record, 9) + director_ability(producer_record, 9) + 48;

  // What the actors can deliver, on average.
  const int actors = look_up_actors();
  for (int k = 0; k < attribute_count; ++k) {
    int32_t sum = 0;
    for (int slot = 1; slot <= actors; ++slot)
      sum += actor_ability(slot, actor_ability_for[k]);
    attributes[k] = at_most(attributes[k], at_most((actors > 0 ? sum / actors : 0) + 1, 9));
  }
  for (int slot = 1; slot <= actors; ++slot)
    total += actor_ability(slot, 5);

  // Stunts and effects may win back what the crew's limits took, never beyond the plan.
  total += crew_points(genre, attributes);
  attributes[attribute_action] = at_most(attributes[attribute_action], planned_action);
  attributes[attribute_ambition] = at_most(attributes[attribute_ambition], planned_ambition);
  for (int k = 0; k < attribute_count; ++k)
    if (attributes[k] != planned[k])
      write_cell(production_table.at(production_attributes + k), attributes[k]);

  total += attribute_points(genre, attributes);
  total += costume_points();
  total += novel_points();
  total += location_and_set_points();
  write_cell(production_table.at(production_rating), rating_from_total(total));
  write_cell(studio_table.at(studio_days_planned), shooting_days());

  money = narrow(int64_t(money) - production_number(production_location_price) -
                 production_number(production_set_price));
  planned_costs = 0;
}

int32_t attribute_points(const char* genre, const int32_t attributes[attribute_count]) {
  int32_t a[attribute_count + 1]; // a[1..10]: suspense .. drama
  for (int k = 0; k < attribute_count; ++k)
    a[k + 1] = clamp(attributes[k], 0, 9);

  // The attributes work against each other.
  const int32_t humour = a[7];
  a[7] = less(less(less(a[7], a[2] / 2), a[4] * 10 / 25), a[10] / 4);
  const int32_t ambition = a[9];
  a[9] = less(less(less(a[9], a[3] / 3), a[8] / 3), a[7] / 3);
  const int32_t violence = a[2];
  a[2] = less(less(a[2], humour / 3), a[5] / 3);
  a[1] = less(a[1], humour / 3);
  a[5] = less(a[5], violence / 2);
  a[10] = less(a[10], humour / 3);
  a[3] = less(less(a[3], ambition / 3), a[4] / 3);
  a[4] = less(a[4], humour / 3);
  a[8] = less(a[8], ambition / 3);

  a[1] = a[1] * a[1] / 3;
  a[3] *= 2;
  for (int k = 4; k <= 6; ++k)
    a[k] = a[k] * 15 / 10;
  a[7] = a[7] * a[7] / 2;
  a[9] = a[9] * a[9] / 3;
  a[10] *= 2;

  // The genre weights; a genre may meet two rows.
  if (genre_is(genre, {"Action"})) {
    a[9] /= 2;
    a[3] = a[3] * 18 / 10;
  }
  if (genre_is(genre, {"Drama"})) {
    a[7] /= 2;
    a[10] = a[10] * 22 / 10;
  }
  if (genre_is(genre, {"Erotik"})) {
    a[7] /= 2;
    a[9] /= 2;
    a[8] *= 4;
  }
  if (genre_is(genre, {"Familienfilm", "Kinderfilm", "Unterhaltung"})) {
    a[2] /= 3;
    a[8] /= 3;
    a[9] /= 2;
    a[5] *= 2;
    a[7] = a[7] * 13 / 10;
  }
  if (genre_is(genre, {"Horror"})) {
    a[9] /= 2;
    a[1] = a[1] * 15 / 10;
  }
  if (genre_is(genre, {"Komödie"_dos, "Satire"})) {
    a[2] /= 3;
    a[4] /= 2;
    a[10] /= 2;
    a[7] = a[7] * 15 / 10;
  }
  if (genre_is(genre, {"Liebesfilm"})) {
    a[1] /= 2;
    a[2] /= 2;
    a[3] /= 2;
    a[4] = a[4] * 15 / 10;
    a[5] = a[5] * 15 / 10;
    a[6] *= 2;
  }
  if (genre_is(genre, {"Biografie", "Dokumentation", "Kunstfilm", "Problemfilm"})) {
    a[1] /= 2;
    a[3] /= 2;
    a[7] = a[7] * 10 / 11;
    a[9] *= 2;
  }
  if (genre_is(genre, {"Kriegsfilm"})) {
    a[7] = a[7] * 10 / 18;
    a[2] *= 3;
  }
  if (genre_is(genre, {"Satire"})) {
    a[1] /= 2;
    a[9] = a[9] * 15 / 10;
  }
  if (genre_is(genre, {"Thriller", "Krimi"})) {
    a[7] = a[7] * 10 / 28;
    a[1] *= 2;
  }

  int32_t sum = 0;
  for (int k = 1; k <= attribute_count; ++k)
    sum += a[k];
  return sum;
}

int32_t novel_points() {
  const char* price = project_table.at(project_price);
  if (price[0] == 0)
    return 0; // a composed script
  return at_most(random(random(cell_number(price) / 20000)), 30);
}

int32_t location_and_set_points() {
  const char* location_price = production_table.at(production_location_price);
  const char* set_price = production_table.at(production_set_price);
  int32_t scenery =
      location_price[0] != 0 ? random(random(cell_number(location_price) / 150000)) : random(5) - 5;
  if (set_price[0] != 0)
    scenery = random(scenery + random(cell_number(set_price) / 150000));
  else
    scenery = scenery + random(5) - 5;
  return at_most(scenery, 25);
}

int32_t rating_from_total(int32_t total) {
  const int64_t half = total / 2;
  return clamp(half * 75 / 100 + random(int32_t(half * 25 / 100)), 0, 100);
}

int32_t shooting_days() {
  int64_t days = 50 + random(10);
  const int32_t effects_share = cell_number(crew_table.at(crew_effects_share, crew_name));
  if (effects_share > 0)
    days += days * effects_share / 100;
  // The extras' name tells how many they are.
  const int32_t extras = cell_number(crew_table.at(crew_extras, crew_name));
  if (extras > 0) {
    const int32_t r = extras / 10;
    if (r + random(r) > 20)
      days += 15 + random(9);
  }
  const int32_t set_price = production_number(production_set_price);
  if (set_price > 0) {
    const int32_t r = set_price / 100000 / 2;
    if (r + random(r) > 15)
      days += 15 + random(5);
  }
  if (production_number(production_location_price) > 0)
    days += random(10);
  if (contracted(crew_stunts)) {
    int32_t r = random(fee(crew_stunts) / 5000);
    if (r > 25)
      r = 25 + random(10);
    else if (r < 3)
      r = random(5);
    days += r;
  }
  for (int row = crew_lead + 1; row <= crew_last_lead; ++row)
    days += contracted(row) ? 5 : 0;
  return narrow(days);
}
