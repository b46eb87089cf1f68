// The music of a genre, played in the studio, at the premiere and in the cinema hall.
#include <cstring>

#include "gfx/gfx.h"
#include "production/production.h"

namespace {

// The first entry whose prefix begins the genre name decides.
struct Genre_music {
  const char* prefix;
  int track;
};
const Genre_music genre_music[] = {
    {"Abe", 13}, {"Act", 15}, {"Bio", 18}, {"Dok", 18},  {"Kun", 18}, {"Sat", 18},
    {"Pol", 18}, {"Pro", 18}, {"Dra", 24}, {"Krie", 24}, {"Ero", 17}, {"Lie", 17},
    {"Fam", 22}, {"Kin", 22}, {"Fan", 20}, {"Hor", 27},  {"Kom", 14}, {"Krim", 19},
    {"Mon", 26}, {"Sci", 16}, {"Thr", 21}, {"Unt", 12},  {"Wes", 25},
};

} // namespace

int genre_track(const char* genre) {
  for (const Genre_music& m : genre_music)
    if (text_prefix_equal(genre, m.prefix, int(std::strlen(m.prefix))))
      return m.track;
  return 13;
}
