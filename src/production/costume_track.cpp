// The music of a costume group, played when the studio shows the costumes.
#include "gfx/gfx.h"
#include "production/production.h"

namespace {

// The first entry whose three letters begin the group name decides.
struct Costume_music {
  const char* prefix;
  int track;
};
const Costume_music costume_music[] = {
    {"Ste", 2}, {"Röm"_dos, 3}, {"Mit", 4}, {"Rit", 4},  {"Pir", 5},  {"Wes", 6},
    {"20.", 7}, {"Geg", 8},     {"Zuk", 9}, {"Kri", 10}, {"Spe", 11},
};

} // namespace

int costume_track(const char* group) {
  for (const Costume_music& m : costume_music)
    if (text_prefix_equal(group, m.prefix, 3))
      return m.track;
  return 2;
}
