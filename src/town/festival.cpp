// The film festivals on the first Sunday of the eight festival months: every
// film of the studio good and recent enough may win up to four awards, each
// decided by its profile and a draw; winners are announced one after another.
#include <cstdio>

#include "gfx/gfx.h"
#include "state/state.h"
#include "town/festival_layout.h"
#include "town/town.h"

namespace {

struct Festival_month {
  int32_t month;
  const char* prize;
  const char* city;
};
const Festival_month festivals[] = {
    {1, "des Golden Globe", "Los Angeles"},
    {2, "des Goldenen Bären"_dos, "Berlin"},
    {4, "des Oscar", "Los Angeles"},
    {5, "der Goldene Palme", "Cannes"},
    {6, "des Cesar", "Paris"},
    {7, "des Felix", "Stockholm"},
    {8, "des British Academy Awards", "London"},
    {9, "des Goldenen Löwen"_dos, "Venedig"},
};
constexpr int32_t oscar_month = 4;

enum Award { best_film, best_direction, best_lead, best_effects, award_count };
struct Award_points {
  int32_t oscar, elsewhere;
};
constexpr Award_points award_points[award_count] = {{100, 30}, {50, 15}, {30, 10}, {15, 5}};

int32_t value(int f, int column) {
  return cell_number(film_table.at(f, column));
}
int32_t attribute(int f, Film_attribute a) {
  return value(f, film_attributes + int(a));
}

bool has_lead(int f) {
  for (int c = film_lead; c < film_lead + 5; ++c)
    if (film_table.at(f, c)[0] != 0)
      return true;
  return false;
}

// What the film's profile must reach for the award (the draw decides after it).
bool qualifies(int f, Award award) {
  const int32_t suspense = attribute(f, attribute_suspense),
                ambition = attribute(f, attribute_ambition), drama = attribute(f, attribute_drama);
  switch (award) {
  case best_film: return ambition >= 8 && drama >= 5;
  case best_direction: return suspense >= 7 && ambition >= 4 && drama >= 7;
  case best_lead:
    // No lead recorded, no lead award.
    return int64_t{attribute(f, attribute_emotion_1)} + attribute(f, attribute_emotion_2) +
                   attribute(f, attribute_emotion_3) >=
               16 &&
           has_lead(f);
  case best_effects:
    return value(f, film_effects_share) >= 50 && suspense >= 7 &&
           attribute(f, attribute_action) >= 8;
  default: return false;
  }
}

// One of the five leads, drawn until a filled column comes up (at most 100 draws, then the
// first filled one).
const char* drawn_lead(int f) {
  for (int i = 0; i < 100; ++i) {
    const char* name = film_table.at(f, film_lead + random(4));
    if (name[0] != 0)
      return name;
  }
  for (int c = film_lead; c < film_lead + 5; ++c)
    if (film_table.at(f, c)[0] != 0)
      return film_table.at(f, c);
  return "";
}

struct Awards_won {
  int count = 0;
  char lines[award_count][cell_size + 40];
  int32_t points = 0; // the last award's, in the order of the table
  int32_t sum = 0;    // all of them
};

void judge(int f, bool oscar, Awards_won* won) {
  for (int a = best_film; a < award_count; ++a) {
    const int32_t draw = random(oscar ? 2 : 1);
    if (!qualifies(f, Award(a)) || draw != 0)
      continue;
    char* line = won->lines[won->count++];
    switch (a) {
    case best_film: std::snprintf(line, sizeof won->lines[0], "Bester Film"); break;
    case best_direction:
      std::snprintf(line, sizeof won->lines[0], "Beste Regie - %s",
                    film_table.at(f, film_director));
      break;
    case best_lead:
      std::snprintf(line, sizeof won->lines[0], "Beste(r) Hauptdarsteller(in) - %s", drawn_lead(f));
      break;
    default: std::snprintf(line, sizeof won->lines[0], "Beste Special-Effects"); break;
    }
    won->points = oscar ? award_points[a].oscar : award_points[a].elsewhere;
    won->sum += won->points;
  }
}

void announce(const Festival_month& festival, int f, const Awards_won& won) {
  const Box& s = festival_strip;
  save_area(s.x1, s.y1, s.x2 - s.x1 + 1, s.y2 - s.y1 + 1);
  select_font(1);
  char text[2 * cell_size + 48];
  std::snprintf(text, sizeof text, "Bei der Filmpreisverleihung %s in %s", festival.prize,
                festival.city);
  draw_text_centred_outline(text, festival_prize_baseline, 0, 1, festival_centre);
  std::snprintf(text, sizeof text, "geht Ihr Film %s", film_table.at(f, film_title));
  draw_text_centred_outline(text, festival_film_baseline, 0, 1, festival_centre);
  draw_text_centred_outline("in folgender Kategorie als Sieger hervor :",
                            festival_category_baseline, 0, 1, festival_centre);
  for (int i = 0; i < won.count; ++i)
    draw_text_centred_outline(won.lines[i], festival_award_baseline(i), 0, 8, festival_centre);
  show_page(2);
  wait_button_up(); // the click that closed the announcement before lets go first
  wait_any_click();
  restore_area();
  free_picture(0);
}

} // namespace

int takes_part_in_festivals(int f) {
  return value(f, film_rating) >= 51 && value(f, film_premiere_status) <= 52 ? 1 : 0;
}

void add_festival_score(int f, int32_t awarded) {
  char* score = film_table.at(f, film_festival_score);
  const int64_t before = cell_number(score) > 0 ? cell_number(score) : 0;
  write_cell(score, clamp_to_int32(before + (awarded > 0 ? awarded : 0)));
}

void festival() {
  const Festival_month* festival = nullptr;
  for (const Festival_month& m : festivals)
    if (m.month == month)
      festival = &m;
  if (festival == nullptr)
    return; // March and October to December
  const bool oscar = month == oscar_month;
  const char* picture = oscar ? "OSCARVER.PCX" : "FILMFEST.PCX";
  select_page(2);
  int announced = 0;
  for (int f = first_film_row; f <= last_film_row; ++f) {
    Awards_won won;
    if (takes_part_in_festivals(f))
      judge(f, oscar, &won);
    if (won.count == 0)
      continue;
    points = clamp_to_int32(int64_t{points} + won.points);
    add_festival_score(f, won.sum);
    // Each announcement stands on the picture loaded afresh (the first winner loads it:
    // without one page 2 stays as it was), so that a script's standing click for the
    // picture answers every one.
    if (announced++ == 0)
      show_pcx(picture);
    else
      load_pcx_page(picture);
    announce(*festival, f, won);
  }
  delay_ticks(30);
}
