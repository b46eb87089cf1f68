// The music of a genre: the first prefix of the genre name that matches chooses the track.
#include <cstring>

#include "gfx/gfx.h"
#include "production/production.h"

namespace {

struct Prefix_track {
  const char* prefix;
  int track;
};
const Prefix_track prefix_tracks[] = {
    {"Abe", 13}, {"Act", 15}, {"Bio", 18}, {"Dok", 18},  {"Kun", 18}, {"Sat", 18},
    {"Pol", 18}, {"Pro", 18}, {"Dra", 24}, {"Krie", 24}, {"Ero", 17}, {"Lie", 17},
    {"Fam", 22}, {"Kin", 22}, {"Fan", 20}, {"Hor", 27},  {"Kom", 14}, {"Krim", 19},
    {"Mon", 26}, {"Sci", 16}, {"Thr", 21}, {"Unt", 12},  {"Wes", 25},
};

} // namespace

int genre_track(const char* genre) {
  for (const Prefix_track& p : prefix_tracks)
    if (text_prefix_equal(genre, p.prefix, int(std::strlen(p.prefix))))
      return p.track;
  return 13;
}
