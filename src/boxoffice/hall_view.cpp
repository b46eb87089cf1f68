// The hall view's rules: which show it reports at an hour, and which picture
// and music a hall's picture spec asks for.
#include <cstdio>
#include <cstring>

#include "boxoffice/boxoffice.h"
#include "gfx/gfx.h"
#include "production/production.h"

namespace {

// The set picture shown for a genre's track when the spec names no picture that loads.
const char* const default_set_pictures[16] = {
    "KULIS16.PCX", "KULIS18.PCX", "KULFUNNY.PCX", "KULIS23.PCX", "KULIS17.PCX", "KULIS26.PCX",
    "KULIS04.PCX", "KULIS25.PCX", "KULIS31.PCX",  "KULIS24.PCX", "KULIS16.PCX", "KULFUNNY.PCX",
    "KULIS12.PCX", "KULIS21.PCX", "KULIS03.PCX",  "KULIS02.PCX",
};
constexpr int first_genre_track = 12;

const char* default_set_picture(int track) {
  if (track < first_genre_track || track >= first_genre_track + 16)
    return nullptr;
  return default_set_pictures[track - first_genre_track];
}

} // namespace

int reported_visitors_column(int32_t at_hour) {
  const int32_t show_hour = at_hour == 0 ? 23 : at_hour;
  int k = show_slot_of_hour(show_hour); // the show has just begun,
  if (k == 0)
    k = show_slot_of_hour(show_hour - 1); // or began an hour ago
  return k == 0 ? -1 : cinema_visitors + k - 1;
}

void hall_show_report(int hall, int32_t at_hour, char* out, size_t capacity) {
  const int column = reported_visitors_column(at_hour);
  if (column < 0) {
    std::snprintf(out, capacity, "%s", "Keine Vorstellung zu dieser Zeit !"_dos);
    return;
  }
  const char* seen = cinema_table.at(hall, column);
  if (cell_number(seen) > 0)
    std::snprintf(out, capacity, "Besucher : %s"_dos, seen);
  else
    std::snprintf(out, capacity, "! Keine Vorstellung ! %s"_dos, seen);
}

// Form A: NAME or NAME+gc (a rented film). Form B: +X+FILE+genre (an own film).
void read_picture_spec(const char* spec, Hall_picture* out) {
  out->file[0] = 0;
  out->track = 0;
  out->default_file = nullptr;
  if (spec[0] != '+') {
    out->file_x = 158;
    const char* plus = std::strchr(spec, '+');
    const size_t length = plus != nullptr ? size_t(plus - spec) : std::strlen(spec);
    if (length > 0)
      std::snprintf(out->file, sizeof out->file, "%.*s.PCX", int(length), spec);
    if (plus != nullptr)
      out->track = genre_code_track(plus + 1);
  } else {
    out->file_x = 168;
    const char* file = std::strchr(spec + 1, '+');
    if (file != nullptr) {
      ++file;
      const char* genre = std::strchr(file, '+');
      const size_t length = genre != nullptr ? size_t(genre - file) : std::strlen(file);
      std::snprintf(out->file, sizeof out->file, "%.*s", int(length), file);
      if (genre != nullptr)
        out->track = genre_track(genre + 1);
    }
  }
  if (out->track != 0)
    out->default_file = default_set_picture(out->track);
}
