// The computer player: plays whole games of Filmfabrik headless through the
// platform's input, as a person would, deciding from the picture on the
// screen and the numbers it shows. It reads the game state, never writes it.
#pragma once

#include <cstdint>
#include <string>

// --- the run's options ---
struct Autoplay_options {
  uint32_t seed = 1;
  int years = 10;
  int months = 120;  // the run ends after so many game months (--years Y is 12 Y)
  int load_slot = 0; // a save slot to load at the first visit to the office (0 none)
  int level = 1;     // 0 easy, 1 normal, 2 hard
  bool monkey = false;
  std::string dump;            // the state at the end of the run
  std::string trace;           // every input as a headless script
  std::string save = "SPIEL/"; // the save directory typed into the new-game dialogue
  const char* data = "DATA";
};
extern Autoplay_options autoplay;

// The player's own dice (never the game's): a small generator seeded by --seed.
uint32_t dice(uint32_t below); // 0..below-1

// --- driver: the hand on the mouse and the keyboard ---
// Steps run at the player's ticks in order: a wait holds the rest back.
void hand_wait(int ticks);
void hand_move(int x, int y);
void hand_press(int buttons); // 1 left, 2 right
void hand_release();
void hand_click(int x, int y, bool right = false); // move, press, 10 ticks, release, 1 tick
void hand_hold(int x, int y, int ticks);
void hand_key(uint16_t code);
void hand_type(const char* text); // one key a tick
// Holds the rest back until a full-screen picture loads (or limit ticks pass).
void hand_await_picture(int limit);
void hand_await_still(int ticks); // until the colours stood still so long (a fade is over)
bool hand_busy();
void hand_run(int32_t now); // carries out what is due
void hand_reset();

// --- trace: the inputs as a headless script ---
void trace_open(const std::string& path);
void trace_begin(int32_t now); // the first look: the script's time starts here
void trace_event(int32_t now, const std::string& command);
void trace_close();

// --- screens: what a person sees ---
enum Screen {
  screen_unknown,
  screen_intro,
  screen_new_game,
  screen_hub,
  screen_desk, // the box-office panel over the hub
  screen_town,
  screen_agent,
  screen_rental,
  screen_bank,
  screen_studio,
  screen_viewer,
  screen_offer,
  screen_hall_view,
  screen_archive,
  screen_daily_stats,
  screen_charts,
  screen_film_stats,
  screen_office,
  screen_office_view, // the board of a view, left with a click
  screen_costumes,
  screen_effects,
  screen_premiere,
  screen_event,   // an incident, the cost statement, a festival: any click goes on
  screen_history, // the record book, left with the right button
  screen_end,
  screen_other // a full-screen picture the player does not know
};
const char* screen_name(Screen s);
// The screen a full-screen picture stands for.
Screen screen_of_picture(const char* picture);
// What the player believes is on the monitor: the last picture loaded,
// corrected by where the player's own moves led since (leaving a building
// loads no picture: the town was kept).
Screen current_screen();
void believe_screen(Screen s);
// 1 when a picture was loaded since the last call (the screen changed).
bool screen_changed();
void screens_reset();

// --- strategy: one procedure per screen ---
void strategy_reset();
void play_screen(Screen s, int32_t now);

// --- monkey: random input, and an answer where the game insists on one ---
void monkey_play(Screen s, int32_t now);

// --- the run's bookkeeping ---
struct Run_figures {
  int films_made = 0;
  int months = 0;
  bool ended = false; // the end screen was reached
  int end_reason = -1;
  int32_t final_points = 0;
  int32_t final_money = 0;
};
extern Run_figures figures;
