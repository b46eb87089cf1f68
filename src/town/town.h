// The town and its market: the bank's loans, the agent's staff contracts and
// the film rental's catalogues.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/state.h"

// --- bank ---

// The loan under discussion: it lives only for one visit and is written into
// the game state only when the player accepts it.
struct Loan_offer {
  int32_t amount = 0;      // DM
  int32_t instalments = 0; // months
  int32_t rate = 0;        // annual rate in percent
};

// The terms of an offer for money x factor (computed wide): rounded down to
// 2,000 DM up to 100,000 and to 50,000 DM above, then held in 20,000..50,000,000.
Loan_offer loan_offer(int32_t factor);
// What the studio repays in all: amount plus the annual rate for the term.
int64_t loan_total(const Loan_offer& offer);
// Pays the amount out and books the instalments that monthly_update deducts.
void grant_loan(const Loan_offer& offer);

// What the clerk says; talk_none once the visit is over.
enum Bank_talk {
  talk_none,
  talk_running_loan, // the screen leaves at the next click
  talk_first_visit,
  talk_later_visit,
  talk_offer,
  talk_limit,   // the screen leaves at the next click
  talk_granted, // the screen leaves at either answer
};
// One visit to the bank: the clerk's talk, the factor of the next request and
// the offer on the table.
struct Bank_visit {
  Bank_talk talk = talk_none;
  int32_t factor = 1; // factor of cash for answer 1; 0 = no larger offer is made
  Loan_offer offer;
};
// Counts the visit (bank_visits 1 on the first since start, 2 afterwards) and
// chooses the greeting.
void begin_bank_visit(Bank_visit* visit);
// The player's answer 1 or 2 to the clerk's talk. Only accepting an offer
// writes the game state; a right click simply ends the visit without a call.
void answer_bank(Bank_visit* visit, int answer);
// The clerk's four lines and the player's two answers for the current talk.
struct Bank_dialogue {
  char lines[4][48];
  const char* answers[2];
};
void bank_dialogue(const Bank_visit& visit, Bank_dialogue* out);

// --- agent: staff lists ---

enum Staff_category {
  category_none,
  category_director,
  category_producer,
  category_actors,
  category_extras,
  category_stunts,
  category_camera,
  category_music,
  category_count
};
// The data file of a category ("REGIE.DAT", ...), nullptr outside 1..7.
const char* staff_file(int category);

// Reads the category's file (the player's copy first) into list_buffer rows
// 1..280, one whole record a row; returns the number of records read.
int read_staff_list(int category);
// Once weekly runs have passed since the last visit: ages the busy weeks of
// directors, producers and actors, draws them anew for those who are free
// again, rewrites REGIE.DAT and DARSTELL.DAT into the save directory and sets
// staff_weeks_elapsed to 0. Returns 0 when a file could not be rewritten (the
// old copy then stays as it was), else 1.
int refresh_staff_availability();
// The name as the list shows it: "Mrs. %s" for an actress.
void staff_list_name(int category, int list_row, char* out, size_t capacity);
// The speciality of a director or producer ("ACTION", ...), or its two letters.
void speciality_text(const char* attributes, char* out, size_t capacity);
// Titles from FILM.DAT that the person directed (categories 1 and 2) or played
// a lead in (category 3), at most `most` of them; returns how many were found.
int read_filmography(int category, const char* name, char (*titles)[cell_size], int most);

// --- agent: contracts ---

// The crew_table rows a category's contracts take (actors 3..7; 0..0
// outside 1..7).
struct Crew_rows {
  int first, last;
};
Crew_rows crew_rows(int category);
// While a production is being shot, the agent's office can only be looked at.
int agent_look_only();
// The n-th character of an attribute text (counted from 1) as an ability
// 0..9; 0 for another character or beyond the end.
int attribute_digit(const char* text, int n);
// The daily fee a director, producer or actor asks, from the attribute text.
int32_t negotiated_fee(int category, const char* attributes);
// A cost the studio can bear: strictly less than money - planned_costs.
int affordable(int64_t cost);

// A line of the agent's message box: a name of up to 79 characters and its words.
constexpr size_t message_line_size = 128;

enum Negotiation_result {
  negotiation_no_script,
  negotiation_busy,
  negotiation_refused,
  negotiation_accepted
};
// The agent's talk with the person of list_buffer row list_row.
struct Negotiation {
  Negotiation_result result = negotiation_refused;
  int32_t fee = 0;                  // per shooting day
  char lines[4][message_line_size]; // the lines under "Verhandlungen mit" and the name
  int line_count = 0;
};
// What a director, producer or actor answers; writes nothing.
void negotiate(int category, int list_row, Negotiation* out);
// The contract after an accepted negotiation: director and producer replace
// their row, an actor takes the first free row of 3..7. Returns the crew row
// written, 0 when nothing was (not accepted, no free row, or a shoot running).
int accept_negotiation(int category, int list_row);
// Extras, stunt team, camera team and music producer at the fee of the file;
// the daily fees are measured against 50 shooting days. Returns the crew row
// written, 0 when refused.
int direct_contract(int category, int list_row);
// The four lines that refuse a contract for lack of money.
void refusal_lines(const char* name, char (*lines)[message_line_size]);
// The subject of the notice "Sie haben schon ... unter Vertrag", nullptr when
// the category has no contract yet.
const char* contract_notice(int category, int list_row);
// Empties the category's contract (actors: the last filled row). Returns the
// crew row emptied, 0 while a shoot is running.
int dismiss_staff(int category);

// --- film rental ---

// Catalogue codes of the genre buttons 2..17 ("AKTUELL", "ADV", ...); nullptr
// for the buttons 0 and 1 and outside.
const char* rental_code(int button);
// Loads "%s.MOV" into rental_table rows 1..70; returns the films loaded.
// "AKTUELL" offers the last 20 of the releases so far (12, then 2 a month).
int load_rental_catalogue(const char* code);
// Films in the archive that are rented, not the studio's own.
int films_on_loan();
// 1 when an archive row holds this title.
int film_in_archive(const char* title);
// Sets and returns the value of rental row `row`: an archive copy's value,
// then the value recorded when its last run ended.
int32_t update_rental_value(int row);
// Copies the film into the first free archive row; returns it, 0 when the
// archive is full or the row holds no film.
int rent_film(int row);

// --- film festivals ---

// The festival of the month, at 20 o'clock on its first Sunday (none in March and in
// October to December): every film of film_table that takes part may win awards; each
// winner is announced on page 2 until a click. Awards add to points and to the film's
// festival score.
void festival();
// 1 when the film of row f takes part: rated 51 or more and at most 52 weeks in release.
int takes_part_in_festivals(int f);
// The film's festival score grows by the points of all its awards at one festival; it
// never falls and is never below 0.
void add_festival_score(int f, int32_t awarded);

// --- costume hire ---

// A costume set of the hire: its name, its price per shooting day and its picture.
struct Costume_set {
  const char* name;
  int32_t price; // DM per shooting day
  const char* picture;
};
// An epoch of the catalogue: its sets and the music played when it is chosen.
struct Costume_epoch {
  const Costume_set* sets;
  int count;
  int track;
};
constexpr int costume_epoch_count = 10;
extern const Costume_epoch costume_epochs[costume_epoch_count];
// The position after `position` in the epoch's list (-1: none shown yet); after
// the last set the first comes again.
int next_costume_position(int epoch, int position);
// The set becomes the production's costumes (name, price per shooting day,
// picture) and planned_costs counts it for 50 days: 1. While a shoot runs
// nothing is taken: 0.
int take_costume_set(const Costume_set& set);

// --- effects studios ---

struct Effects_firm {
  const char* name;
  int32_t fee; // DM per percent of effects
  const char* films[2];
  const char* fields[2]; // its fields of work, two lines
};
constexpr int effects_firm_count = 9;
extern const Effects_firm effects_firms[effects_firm_count];
// The firm of this name, -1 for none.
int effects_firm_index(const char* name);
// What an effects contract may cost: the cash less the costs planned besides
// the present effects contract, which a new contract replaces.
int64_t effects_free_money();
// The percent lowered while fee x percent exceeds the free money (never below 0).
int affordable_effects_percent(int32_t fee, int percent);
// 1 when one percent more stays below 100 % and costs strictly less than the free money.
int effects_percent_can_rise(int32_t fee, int percent);
// The contract: firm, fee per percent and percent into crew rows 12 and 13,
// counted in planned_costs: 1. A percent of 0, or a running shoot: 0, nothing written.
int sign_effects_contract(const Effects_firm& firm, int percent);

// 1 while a production is being shot: the hire and the effects studios are only looked at.
int shoot_running();

// --- the screens: each draws on page 2 and returns when the player leaves ---

// From the hub's record book once a film was made: a page for each film from the newest
// back, paged with two buttons, until the right button.
void history_screen();
void show_film_history(int f); // the page of the film in row f

// From the hub: the buildings of the town and the way back.
void town_map();
void bank_screen();
void agent_screen();
void rental_screen();
void costume_screen();
void effects_screen();
