// The strategy in the studio: a script composed word by word, the film's
// title, genre and epoch, once the crew is signed a location and a set of the
// film's epoch the spare cash carries, and the start of the shoot; a
// novelist's offer is bought only by a studio with cash to spare.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "production/composer_layout.h"
#include "production/production.h"
#include "production/script_offer_layout.h"
#include "production/studio_layout.h"
#include "state/state.h"
#include "strategy.h"

namespace {

constexpr int max_studio_steps = 160; // the set catalogue alone may take 57 steps
constexpr int32_t rich_enough_to_buy = 5000000;

const char* const title_words[] = {"Nacht", "Sturm", "Spur", "Stadt", "Reise", "Insel",
                                   "Jagd",  "Traum", "Zeit", "Fluss", "Herz",  "Schatten"};
constexpr int title_word_count = sizeof title_words / sizeof title_words[0];

// Steps a field of names to the wanted one: one click a call.
bool step_to(const Zone& field, int cell, const char* const* names, int wanted) {
  if (text_equal(production_table.at(cell), names[wanted]))
    return false;
  click_zone(field, 30);
  return true;
}

// The sets that suit each epoch: their names begin alike.
const char* const set_prefixes[epoch_count] = {"Stein-",  "Helen-", "Mitte-", "Pirat-", "West-",
                                               "20Jahr-", "Gegen-", "Futur-", "Krieg-", "Fanta-"};
constexpr int scenery_share = 10; // location and set take a tenth of the spare cash each

// The dearest entry of a catalogue within the budget whose name begins with
// prefix (any with none); 0, no scenery, when none is.
int dearest_within(const Scenery* catalogue, int count, int32_t budget, const char* prefix) {
  int best = 0;
  for (int e = 1; e < count; ++e) {
    if (prefix != nullptr && std::strncmp(catalogue[e].name, prefix, std::strlen(prefix)) != 0)
      continue;
    if (catalogue[e].price <= budget && catalogue[e].price > catalogue[best].price)
      best = e;
  }
  return best;
}

// Steps the location or set field towards an entry of its catalogue: one click a call.
bool step_scenery_to(const Zone& field, int cell, const Scenery* catalogue, int wanted) {
  if (text_equal(production_table.at(cell), catalogue[wanted].name))
    return false;
  click_zone(field, 30);
  return true;
}

// With the crew signed, the location and set are chosen once a visit and stepped to.
bool choose_scenery() {
  if (notes.location_target < 0) {
    const int32_t budget = cash_to_spare() / scenery_share;
    const int epoch = chosen_epoch();
    notes.location_target = dearest_within(location_catalogue, location_count, budget, nullptr);
    notes.set_target =
        epoch < 0 ? 0 : dearest_within(set_catalogue, set_count, budget, set_prefixes[epoch]);
  }
  return step_scenery_to(studio_zones[studio_location], production_location, location_catalogue,
                         notes.location_target) ||
         step_scenery_to(studio_zones[studio_set], production_set, set_catalogue, notes.set_target);
}

} // namespace

int chosen_epoch() {
  for (int e = 0; e < epoch_count; ++e)
    if (text_equal(production_table.at(production_epoch), epoch_names[e]))
      return e;
  return -1;
}

bool shooting() {
  return studio_table.at(studio_days_left)[0] != 0;
}

bool has_script() {
  return project_table.at(project_author)[0] != 0;
}

bool crew_complete() {
  return crew_table.at(crew_director, crew_name)[0] != 0 &&
         crew_table.at(crew_lead, crew_name)[0] != 0 &&
         crew_table.at(crew_camera, crew_name)[0] != 0;
}

bool production_named() {
  return production_table.at(production_title)[0] != 0 &&
         production_table.at(production_genre)[0] != 0 &&
         production_table.at(production_epoch)[0] != 0;
}

void play_studio() {
  if (shooting() || notes.studio_steps++ >= max_studio_steps) {
    leave_with_right_click(screen_town);
    return;
  }
  if (notes.composer_column > 0) { // a word in each column, then close
    const int column = notes.composer_column;
    if (column > composer_column_count) {
      hand_click(320, 240, true);
      hand_wait(40);
      notes.composer_column = 0;
      return;
    }
    const int line = 1 + int(dice(composer_lines - 1));
    hand_click(column_left(column) + 30, first_word_baseline + word_line_step * line - 5);
    hand_wait(25);
    notes.composer_column += 1;
    return;
  }
  if (!has_script()) {
    click_zone(studio_zones[studio_script], 40);
    notes.composer_column = 1;
    return;
  }
  if (production_table.at(production_title)[0] == 0) {
    click_zone(studio_zones[studio_title], 20);
    char title[40];
    std::snprintf(title, sizeof title, "%s %d", title_words[dice(title_word_count)],
                  figures.films_made + 1);
    hand_type(title);
    hand_key(key_enter);
    hand_wait(20);
    return;
  }
  if (step_to(studio_zones[studio_genre], production_genre, genre_names,
              int(autoplay.seed + figures.films_made * 7) % genre_count))
    return;
  if (step_to(studio_zones[studio_epoch], production_epoch, epoch_names,
              int(autoplay.seed + figures.films_made * 3) % epoch_count))
    return;
  if (crew_complete() && choose_scenery())
    return;
  if (crew_complete()) {
    // The click held a tenth of a second meets the lock notice of the shoot it
    // started: a second click closes it.
    click_zone(studio_zones[studio_start], 30);
    hand_click(320, 240);
    hand_wait(40);
    return;
  }
  leave_with_right_click(screen_town);
}

void play_offer() {
  if (!has_script() && !shooting() && money > rich_enough_to_buy) {
    click_zone(offer_zones[offer_buy], 10);
    hand_await_still(30);
  } else {
    hand_click(320, 240, true);
    hand_await_still(30);
  }
  believe_screen(screen_hub); // the hub's page comes back without a picture loaded
}
