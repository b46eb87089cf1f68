// The screen recogniser: which screen is on the monitor, from the name of
// the full-screen picture loaded last and from where the player's own moves
// led since (a building left with the right button shows the town that was
// kept on its page, loading nothing).
#include <strings.h>

#include "autoplay.h"
#include "platform/platform.h"

namespace {

struct Picture_screen {
  const char* picture;
  Screen screen;
};
constexpr Picture_screen pictures[] = {
    {"LOGO.PCX", screen_intro},           {"VIDEO.PCX", screen_intro},
    {"KORVANPC.PCX", screen_intro},       {"NAME01.PCX", screen_new_game},
    {"CENTER01.PCX", screen_hub},         {"TOWN.PCX", screen_town},
    {"AGENT01.PCX", screen_agent},        {"VERLEIH2.PCX", screen_rental},
    {"BANK01.PCX", screen_bank},          {"STUDIMEN.PCX", screen_studio},
    {"KULISMEN.PCX", screen_viewer},      {"DREHBUCH.PCX", screen_offer},
    {"SAAL01.PCX", screen_hall_view},     {"ARCHIV01.PCX", screen_archive},
    {"TAG_STAT.PCX", screen_daily_stats}, {"CHARTS.PCX", screen_charts},
    {"FLM_STAT.PCX", screen_film_stats},  {"OFFICE1.PCX", screen_office},
    {"OFFICE2.PCX", screen_office_view},  {"REQUIME2.PCX", screen_costumes},
    {"HURRICAN.PCX", screen_event},       {"KRANK.PCX", screen_event},
    {"STREIK1.PCX", screen_event},        {"CHART00.PCX", screen_event},
    {"FILMFEST.PCX", screen_event},       {"OSCARVER.PCX", screen_event},
    {"HISTORY.PCX", screen_history},      {"FX01.PCX", screen_effects},
    {"PREMIERE.PCX", screen_premiere},    {"ENDE.PCX", screen_end},
};

const char* const names[] = {
    "unknown", "intro",           "new game",  "hub",         "desk",
    "town",    "agent",           "rental",    "bank",        "studio",
    "viewer",  "offer",           "hall view", "archive",     "daily statistics",
    "charts",  "film statistics", "office",    "office view", "costumes",
    "effects", "premiere",        "event",     "history",     "end",
    "other"};

Screen believed = screen_unknown;
long loads_seen = 0;

} // namespace

const char* screen_name(Screen s) {
  return names[s];
}

Screen screen_of_picture(const char* picture) {
  for (const Picture_screen& p : pictures)
    if (::strcasecmp(p.picture, picture) == 0)
      return p.screen;
  return screen_other;
}

bool screen_changed() {
  if (picture_load_count() == loads_seen)
    return false;
  loads_seen = picture_load_count();
  const Screen seen = screen_of_picture(last_picture_name());
  // The viewer puts the town back on the hidden page as it returns to the studio.
  if (!(seen == screen_town && (believed == screen_viewer || believed == screen_studio)))
    believed = seen == screen_viewer ? screen_viewer : seen;
  else
    believed = screen_studio;
  return true;
}

Screen current_screen() {
  return believed;
}

void believe_screen(Screen s) {
  believed = s;
}

void screens_reset() {
  believed = screen_unknown;
  loads_seen = 0;
}
