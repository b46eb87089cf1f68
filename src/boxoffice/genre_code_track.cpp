// The music of a rented film: its two-letter genre code chooses the track.
#include "boxoffice/boxoffice.h"
#include "gfx/gfx.h"

namespace {

struct Code_track {
  const char* code;
  int track;
};
const Code_track code_tracks[] = {
    {"ad", 13}, {"ab", 13}, {"ac", 15}, {"bi", 18}, {"do", 18}, {"dr", 24}, {"er", 17},
    {"li", 17}, {"un", 12}, {"fa", 22}, {"ho", 27}, {"ki", 22}, {"ko", 14}, {"kg", 24},
    {"kr", 19}, {"ku", 18}, {"we", 25}, {"po", 18}, {"mo", 26}, {"ma", 20}, {"mu", 12},
    {"pr", 18}, {"sa", 18}, {"sf", 16}, {"th", 21}, {"ze", 22},
};

} // namespace

int genre_code_track(const char* code) {
  for (const Code_track& c : code_tracks)
    if (text_prefix_equal(code, c.code, 2))
      return c.track;
  return 13;
}
