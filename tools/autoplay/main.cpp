// autoplay: starts the real game headless and plays it through the platform's
// input, as a person would, printing a line per game month and the final score.
//   autoplay [--seed N] [--years Y] [--level easy|normal|hard] [--monkey]
//            [--dump FILE] [--trace FILE] [--data DIR] [--save DIR]
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "autoplay.h"
#include "core/core.h"
#include "platform/platform.h"
#include "state/state.h"

Autoplay_options autoplay;
Run_figures figures;

namespace {

uint32_t dice_state = 1;
int32_t last_tick = -1;
int32_t last_month = 0;
int32_t last_day = 0;
int days_played = 0;
bool was_shooting = false;
bool dumped = false;
bool verbose = false;
bool fresh_screen = false;
int32_t progress_hour = -1, progress_tick = 0;
long progress_loads = 0;
constexpr int32_t stuck_ticks = 3000;
Screen last_screen = screen_unknown;

int usage() {
  std::fputs("usage: autoplay [--seed N] [--years Y] [--level easy|normal|hard] [--monkey]\n"
             "                [--dump FILE] [--trace FILE] [--data DIR] [--save DIR]\n"
             "                [--months M] [--load-slot N]\n",
             stderr);
  return 2;
}

bool parse(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--monkey") {
      autoplay.monkey = true;
      continue;
    }
    if (i + 1 >= argc)
      return false;
    const char* v = argv[++i];
    if (a == "--seed") {
      autoplay.seed = uint32_t(std::strtoul(v, nullptr, 10));
    } else if (a == "--years") {
      autoplay.years = std::atoi(v);
      autoplay.months = 12 * autoplay.years;
      if (autoplay.years < 1 || autoplay.years > 10)
        return false;
    } else if (a == "--months") {
      autoplay.months = std::atoi(v);
      autoplay.years = (autoplay.months + 11) / 12;
      if (autoplay.months < 1 || autoplay.months > 120)
        return false;
    } else if (a == "--load-slot") {
      autoplay.load_slot = std::atoi(v);
      if (autoplay.load_slot < 1 || autoplay.load_slot > 3)
        return false;
    } else if (a == "--level") {
      const std::string l = v;
      autoplay.level = l == "easy" ? 0 : l == "normal" ? 1 : l == "hard" ? 2 : -1;
      if (autoplay.level < 0)
        return false;
    } else if (a == "--dump") {
      autoplay.dump = v;
    } else if (a == "--trace") {
      autoplay.trace = v;
    } else if (a == "--data") {
      autoplay.data = v;
    } else if (a == "--save") {
      autoplay.save = v;
      if (autoplay.save.back() != '/')
        autoplay.save += '/';
    } else {
      return false;
    }
  }
  return true;
}

bool saved_path_typeable(const std::string& path) {
  for (char c : path)
    if (c < ' ' || c > 'z' || c == '#')
      return false;
  return !path.empty();
}

int32_t films_in_table() {
  int n = 0;
  for (int r = first_film_row; r <= last_film_row; ++r)
    n += film_table.at(r, film_title)[0] != 0;
  return n;
}

// The month's line, the films finished, the state at the end of the years asked.
void keep_books(int32_t now) {
  const bool shooting_now = studio_table.at(studio_days_left)[0] != 0;
  if (was_shooting && !shooting_now && !game_over) // the end screen empties the studio too
    figures.films_made += 1;
  was_shooting = shooting_now;
  const int32_t this_month = year * 12 + month;
  if (this_month != last_month && current_screen() != screen_new_game &&
      current_screen() != screen_intro && current_screen() != screen_unknown) {
    last_month = this_month;
    figures.months += 1;
    std::printf("%04d-%02d  Geld %11d  Punkte %7d  Filme %d  Kredit %dx%d\n", year, month, money,
                final_score(points), figures.films_made, loan_months, loan_instalment);
    std::fflush(stdout);
  }
  const int32_t this_day = (year * 13 + month) * 32 + day;
  if (this_day != last_day) {
    last_day = this_day;
    days_played += 1;
  }
  // The months asked are over when as many months have turned; a save slot
  // loaded with a date beyond any calendar still ends the run after so many days.
  const bool months_over = figures.months > autoplay.months || days_played > 32 * autoplay.months;
  if (!dumped && months_over && !game_over) {
    dumped = true;
    figures.final_money = money;
    figures.final_points = final_score(points);
    if (!autoplay.dump.empty()) {
      dump_game_state_file(autoplay.dump.c_str());
      trace_event(now, "dump " + autoplay.dump);
    }
    std::printf("nach %d Monaten: Geld %d, Punkte %d, Filme gemacht %d, eigene Filme in der "
                "Tabelle %d\n",
                autoplay.months, money, final_score(points), figures.films_made, films_in_table());
    if (autoplay.months < 120) {
      trace_close();
      end_program(0);
    }
  }
}

// A game whose date stands still for long has the player in a screen he does
// not understand: he tries his way out as with an unknown screen.
void watch_progress(int32_t now) {
  const int32_t this_hour = ((year * 13 + month) * 32 + day) * 24 + hour;
  if (this_hour != progress_hour || picture_load_count() != progress_loads) {
    progress_hour = this_hour; // a new hour or a new picture: the game moves on
    progress_loads = picture_load_count();
    progress_tick = now;
  } else if (now - progress_tick > stuck_ticks) {
    progress_tick = now;
    believe_screen(screen_unknown);
    if (verbose)
      std::fprintf(stderr, "autoplay: no progress for %d ticks, looking for a way out\n",
                   stuck_ticks);
  }
}

// The player's turn at every new tick: look, keep the books, move the hand.
void player_tick() {
  const int32_t now = clock_ticks();
  if (now == last_tick)
    return; // one look a tick: a script's steps run at the first call of their tick too
  last_tick = now;
  trace_begin(now);
  if (screen_changed())
    fresh_screen = true;
  watch_progress(now);
  if (current_screen() == screen_end && !figures.ended) {
    figures.ended = true;
    figures.final_points = points;
    figures.end_reason = money < -100000000 ? 2 : year >= 2005 ? 0 : 1;
    if (!dumped) { // a game ended before the months asked: the run ends here
      dumped = true;
      figures.final_money = money;
      if (!autoplay.dump.empty()) {
        dump_game_state_file(autoplay.dump.c_str());
        trace_event(now, "dump " + autoplay.dump);
      }
    }
  }
  keep_books(now);
  if (verbose && current_screen() != last_screen) {
    last_screen = current_screen();
    std::fprintf(stderr, "%d %d.%d.%d %d:00 %s (Dreh %s/%s, Regie '%s')\n", now, day, month, year,
                 hour, screen_name(last_screen), studio_table.at(studio_days_done),
                 studio_table.at(studio_days_total), crew_table.at(crew_director, crew_name));
  }
  hand_run(now);
  if (hand_busy())
    return;
  if (fresh_screen) { // a person waits for a new picture to appear before acting on it
    fresh_screen = false;
    hand_await_still(8);
    hand_run(now);
    return;
  }
  if (autoplay.monkey)
    monkey_play(current_screen(), now);
  else
    play_screen(current_screen(), now);
  hand_run(now);
}

} // namespace

uint32_t dice(uint32_t below) {
  dice_state ^= dice_state << 13;
  dice_state ^= dice_state >> 17;
  dice_state ^= dice_state << 5;
  return below == 0 ? 0 : dice_state % below;
}

int main(int argc, char** argv) {
  if (!parse(argc, argv))
    return usage();
  if (!saved_path_typeable(autoplay.save)) {
    std::fprintf(stderr, "autoplay: the save directory must be typeable (' '..'z', no '#')\n");
    return 2;
  }
  ::mkdir(autoplay.save.c_str(), 0755);
  verbose = std::getenv("AUTOPLAY_VERBOSE") != nullptr;
  dice_state = autoplay.seed * 2654435761u + 1;
  Host_options options;
  options.headless = true;
  options.data_dir = autoplay.data;
  options.sound_answer = 0;
  if (!data_directory_ready(options))
    return 2;
  if (!platform_open(options))
    return 1;
  set_dump_handler(dump_game_state_file);
  screens_reset();
  strategy_reset();
  hand_reset();
  trace_open(autoplay.trace);
  set_headless_player(player_tick);
  const int status = start_up();
  platform_close();
  trace_close();
  std::printf("Ende: %s, Punkte %d, Geld %d, Filme gemacht %d%s\n",
              figures.end_reason == 2   ? "pleite"
              : figures.end_reason == 0 ? "zehn Jahre"
                                        : "aufgehoert",
              figures.final_points, figures.final_money, figures.films_made,
              figures.ended ? "" : " (kein Endbild)");
  return status;
}
