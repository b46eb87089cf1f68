// What the strategy's screen procedures share: the errands of an outing, the
// notes a player keeps between screens, and the moves every screen uses.
#pragma once

#include <cstdint>

#include "autoplay.h"
#include "gfx/gfx.h"

// Why the player left the hub.
enum Errand {
  errand_none,
  errand_desk,      // prices and show switches at the box office
  errand_programme, // films into the halls in the archive
  errand_town,      // the town: bank, rental, agent, studio as needed
};

struct Notes {
  Errand errand = errand_none;
  int32_t decided_hour = -1; // the hub decides once a game hour
  int32_t hub_hour = -1;     // the hour the hub last showed, and since when
  int32_t hub_hour_tick = 0;
  int agent_category = 0; // the trade the agent shows, 0 none
  int agent_top = 1;      // the row on the agent list's first line
  int rental_top = 1;
  bool rental_loaded = false;
  int archive_top = 1;
  bool archive_card = false;
  int bank_answers = 0; // answers given on this visit to the bank
  int studio_steps = 0; // clicks in the studio on this visit
  int agent_steps = 0;
  int location_target = -1; // the location and set chosen on this visit, -1 not yet
  int set_target = -1;
  int costume_target = -1; // the costume set of the epoch chosen on this visit, -1 not yet
  int costume_steps = 0;   // clicks at the costume hire on this visit
  bool costume_epoch_shown = false;
  bool costume_taken = false;
  int effects_firm = -1; // the effects firm chosen on this visit, -1 not yet
  int effects_taps = 0;  // percent steps and clicks at the effects studios on this visit
  int rental_rented = 0; // films rented on this visit
  int unknown_tries = 0;
  int composer_column = 0;             // the next column to choose a word in, 0 = composer closed
  bool visited[screen_other + 1] = {}; // the buildings seen on this outing
  int32_t town_day = -1;               // the day of the last outing to town
  int32_t saved_month = -1;            // the month last saved into a slot
  int32_t loaded_year = -1;            // the year a slot was last loaded back
  int saved_slot = 0;                  // the slot saved last
  bool slot_loaded = false;            // --load-slot carried out
  int32_t history_year = -1;           // the year the record book was last looked at
};
extern Notes notes;

// A click in the middle of a zone, then time for the screen to answer.
void click_zone(const Zone& z, int settle = 25);
// A short click (a person's tap) for buttons that repeat while held.
void tap_zone(const Zone& z, int settle = 20);
// A click that opens another full-screen picture: waits for it and its fade.
void click_to_picture(int x, int y, bool right = false);
void leave_with_right_click(Screen next);

// What the studio still needs before a shoot, as the player sees it.
bool shooting();
bool has_script();
bool crew_complete();
bool production_named(); // title, genre and epoch chosen
int chosen_epoch();      // the film's epoch, -1 none
int32_t cash_to_spare(); // money beyond the reserve and the planned costs
bool hall_wants_film(int hall);
int free_archive_film(); // an archive row with a copy not shown, 0 none
bool wants_rental();
bool wants_loan();

// The screens' procedures.
void play_hub(int32_t now);
void play_desk();
void play_archive();
void play_town();
void play_bank();
void play_agent();
void play_rental();
void play_studio();
void play_costumes();
void play_effects();
void play_offer();
void play_new_game();
void play_end();
void play_office();
bool office_wanted();
