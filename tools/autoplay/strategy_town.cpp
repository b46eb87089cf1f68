// The strategy in town: which building next, the bank's largest loan, the
// agent's cheapest free crew the studio can pay, the rental's most
// attractive film the cash can carry, the dearest costumes of the film's
// epoch the spare cash carries, and a little of effects when cash is plentiful.
#include "core/core.h"
#include "platform/platform.h"
#include "state/state.h"
#include "strategy.h"
#include "town/agent_layout.h"
#include "town/bank_layout.h"
#include "town/costume_layout.h"
#include "town/effects_layout.h"
#include "town/rental_layout.h"
#include "town/town.h"
#include "town/town_map_layout.h"

namespace {

constexpr int32_t reserve = 30000;           // cash the player keeps for the halls' bills
constexpr int max_agent_steps = 40;          // clicks at the agent before giving up for today
constexpr int rented_halls = 3;              // halls 1..3 pay for a rented film
constexpr int32_t production_need = 2500000; // cash a small production wants
constexpr int costume_days = 80;             // a long shoot, for the costumes' hire
constexpr int costume_share = 20;            // the costumes take a twentieth of the spare cash
constexpr int max_costume_steps = 20;
constexpr int effects_percent = 5; // a small share of effects
constexpr int effects_share = 20;  // when it takes at most a twentieth of the spare cash

// The screen a building of the town map opens.
Screen building(int zone) {
  return zone == town_bank       ? screen_bank
         : zone == town_agent    ? screen_agent
         : zone == town_rental   ? screen_rental
         : zone == town_costumes ? screen_costumes
         : zone == town_effects  ? screen_effects
                                 : screen_studio;
}

void go_to(int zone) {
  const Zone& z = town_zones[zone];
  notes.visited[building(zone)] = true;
  notes.agent_category = 0;
  notes.agent_top = notes.rental_top = 1;
  notes.rental_loaded = false;
  notes.agent_steps = notes.studio_steps = notes.rental_rented = notes.bank_answers = 0;
  notes.composer_column = 0;
  notes.location_target = notes.set_target = notes.costume_target = -1;
  notes.costume_steps = 0;
  notes.costume_epoch_shown = notes.costume_taken = false;
  notes.effects_firm = -1;
  notes.effects_taps = 0;
  click_to_picture((z.left + z.right) / 2, (z.top + z.bottom) / 2);
  // The studio lot keeps the town's picture while it loads its own.
}

// The trades a production cannot start without, in the order they are signed.
int missing_trade() {
  if (crew_table.at(crew_director, crew_name)[0] == 0)
    return category_director;
  if (crew_table.at(crew_lead, crew_name)[0] == 0)
    return category_actors;
  if (crew_table.at(crew_camera, crew_name)[0] == 0)
    return category_camera;
  return 0;
}

int32_t daily_fee(int category, int row) {
  const char* attributes = list_buffer.at(row, staff_attributes);
  return category <= category_actors ? negotiated_fee(category, attributes)
                                     : cell_number(attributes);
}

// The free person of the list with the lowest fee the studio can afford; 0 none.
int cheapest_free(int category) {
  int best = 0;
  int32_t best_fee = 0;
  for (int r = first_list_row; r <= last_list_row; ++r) {
    if (list_buffer.at(r, staff_name)[0] == 0)
      break;
    if (cell_number(list_buffer.at(r, staff_busy_weeks)) > 0)
      continue;
    const int32_t fee = daily_fee(category, r);
    if (fee <= 0 || int64_t{fee} * 50 >= int64_t{money} - planned_costs)
      continue;
    if (best == 0 || fee < best_fee) {
      best = r;
      best_fee = fee;
    }
  }
  return best;
}

int list_rows(const Table& t) {
  int n = 0;
  while (n < last_list_row && t.at(n + 1, archive_title)[0] != 0)
    ++n;
  return n;
}

// The most attractive film of the catalogue not in the archive yet whose fee
// the cash carries for a week; 0 none.
int film_to_rent() {
  int best = 0;
  int32_t best_value = 0;
  const int rows = list_rows(rental_table);
  for (int r = first_rental_row; r <= rows && r <= last_rental_row; ++r) {
    const int32_t value = cell_number(rental_table.at(r, archive_attraction));
    if (film_in_archive(rental_table.at(r, archive_title)))
      continue;
    if (int64_t{rental_fee(value)} * 7 > int64_t{money} + reserve)
      continue;
    if (value > best_value) {
      best = r;
      best_value = value;
    }
  }
  return best;
}

int empty_rented_halls() {
  int n = 0;
  for (int h = first_hall; h <= rented_halls; ++h)
    n += hall_wants_film(h) ? 1 : 0;
  return n;
}

// Scrolls one line towards row, or clicks it: true when it was clicked.
bool reach_row(int row, int* top, int lines, const Zone& up, const Zone& down, int y_first, int x) {
  if (row >= *top + lines) {
    tap_zone(down);
    *top += 1;
    return false;
  }
  if (row < *top) {
    tap_zone(up);
    *top -= 1;
    return false;
  }
  hand_click(x, y_first + 14 * (row - *top));
  hand_wait(25);
  return true;
}

// The dearest costume set of the film's epoch whose hire for a long shoot
// takes at most a twentieth of the spare cash; -1 none.
int costume_wanted() {
  const int epoch = chosen_epoch();
  if (epoch < 0)
    return -1;
  const Costume_epoch& e = costume_epochs[epoch];
  int best = -1;
  for (int i = 0; i < e.count; ++i)
    if (int64_t{e.sets[i].price} * costume_days <= cash_to_spare() / costume_share &&
        (best < 0 || e.sets[i].price > e.sets[best].price))
      best = i;
  return best;
}

bool wants_costumes() {
  return !shooting() && crew_complete() && production_named() &&
         production_table.at(production_costume_group)[0] == 0 && costume_wanted() >= 0;
}

// The dearest effects firm whose small share takes at most a twentieth of the
// spare cash; -1 none.
int effects_firm_wanted() {
  int best = -1;
  for (int i = 0; i < effects_firm_count; ++i)
    if (int64_t{effects_firms[i].fee} * effects_percent <= cash_to_spare() / effects_share &&
        (best < 0 || effects_firms[i].fee > effects_firms[best].fee))
      best = i;
  return best;
}

bool wants_effects() {
  return !shooting() && crew_complete() && production_named() &&
         cell_number(crew_table.at(crew_effects_share, crew_name)) == 0 &&
         effects_firm_wanted() >= 0;
}

} // namespace

int32_t cash_to_spare() {
  return clamp_to_int32(int64_t{money} - reserve - planned_costs);
}

bool wants_rental() {
  return empty_rented_halls() > 0 && free_archive_film() == 0 &&
         int64_t{money} + reserve > 7 * 1000;
}

// A loan when a script waits for its crew and the cash cannot pay them.
bool wants_loan() {
  return loan_months == 0 && has_script() && !shooting() && !crew_complete() && money > reserve &&
         money < production_need;
}

// The buildings in the order of the errands, each visited once an outing.
void play_town() {
  const struct {
    bool wanted;
    int zone;
  } errands[] = {
      {wants_loan(), town_bank},
      {wants_rental(), town_rental},
      {!shooting() && has_script() && production_named() && !crew_complete(), town_agent},
      {wants_costumes(), town_costumes},
      {wants_effects(), town_effects},
      {!shooting() && (!has_script() || !production_named() || crew_complete()), town_studio},
  };
  for (const auto& e : errands)
    if (e.wanted && !notes.visited[building(e.zone)]) {
      go_to(e.zone);
      return;
    }
  const Zone& back = town_zones[town_back];
  notes.errand = errand_none;
  click_to_picture((back.left + back.right) / 2, (back.top + back.bottom) / 2);
}

// Asks for more three times (cash times 2, 5 and 10), then agrees; any
// answer ends a visit with a loan still running.
void play_bank() {
  const int answer = notes.bank_answers++;
  const bool running_loan = loan_months > 0 && answer < 4; // the clerk only reminds of it
  click_zone(bank_zones[answer == 4 ? bank_answer_2 : bank_answer_1], 60);
  if (running_loan || answer >= 5)
    believe_screen(screen_town);
}

void play_agent() {
  const int trade = missing_trade();
  if (trade == 0 || notes.agent_steps++ >= max_agent_steps) {
    leave_with_right_click(screen_town);
    return;
  }
  if (notes.agent_category != trade) {
    click_zone(category_zone(trade), 30);
    notes.agent_category = trade;
    notes.agent_top = 1;
    return;
  }
  const int row = cheapest_free(trade);
  if (row == 0) {
    leave_with_right_click(screen_town);
    return;
  }
  if (!reach_row(row, &notes.agent_top, agent_names.lines, agent_zones[agent_scroll_up],
                 agent_zones[agent_scroll_down], agent_names.first_baseline - 4, agent_list_centre))
    return;
  if (trade <= category_actors) {
    click_zone(agent_zones[agent_negotiate], 40);
    click_zone(offer_contract, 40);
  } else {
    click_zone(agent_zones[agent_contract], 40);
    hand_click(600, 20); // closes a refusal, if the agent had to say one
    hand_wait(30);
  }
}

void play_rental() {
  if (!notes.rental_loaded) {
    click_zone(genre_zone(first_genre_button + int(dice(genre_buttons))), 40);
    notes.rental_loaded = true;
    notes.rental_top = 1;
    return;
  }
  const int row = film_to_rent();
  if (row == 0 || notes.rental_rented >= empty_rented_halls()) {
    leave_with_right_click(screen_town);
    return;
  }
  if (!reach_row(row, &notes.rental_top, rental_titles.lines, rental_zones[rental_scroll_up],
                 rental_zones[rental_scroll_down], rental_titles.area.y1 + 7, title_centre))
    return;
  click_zone(rental_zones[rental_rent], 40);
  notes.rental_rented += 1;
}

// The film's epoch, then each set of it taken in turn until the one wanted is:
// the production's costume cell tells which set was under view.
void play_costumes() {
  const int epoch = chosen_epoch();
  if (notes.costume_target < 0)
    notes.costume_target = costume_wanted();
  if (epoch < 0 || notes.costume_target < 0 ||
      text_equal(production_table.at(production_costume_group),
                 costume_epochs[epoch].sets[notes.costume_target].name) ||
      notes.costume_steps++ >= max_costume_steps) {
    leave_with_right_click(screen_town);
    return;
  }
  if (!notes.costume_epoch_shown) {
    tap_zone(costume_zones.zones[costume_epoch_first + epoch], 30);
    notes.costume_epoch_shown = true;
    return;
  }
  if (notes.costume_taken)
    tap_zone(costume_zones.zones[costume_next]);
  tap_zone(costume_zones.zones[costume_take]);
  notes.costume_taken = true;
}

// A firm's logo, the percent stepped up to a small share, then the contract
// signed, which ends the visit.
void play_effects() {
  if (notes.effects_firm < 0)
    notes.effects_firm = effects_firm_wanted();
  if (notes.effects_firm < 0 || shooting() ||
      cell_number(crew_table.at(crew_effects_share, crew_name)) > 0) {
    leave_with_right_click(screen_town);
    return;
  }
  const int step = notes.effects_taps++;
  if (step == 0) {
    click_zone(effects_zones.zones[effects_firm_first + notes.effects_firm], 30);
  } else if (step <= effects_percent) {
    tap_zone(effects_zones.zones[effects_plus]);
  } else {
    click_zone(effects_zones.zones[effects_sign], 30);
    hand_await_still(30);
    believe_screen(screen_town); // signing ends the visit
  }
}
