// The 28 music tracks: each piece is a short description (meter, tempo, key,
// General MIDI instruments, a chord chart, melodies in a small ABC-like
// notation, one-bar rhythm patterns for chords, bass and drums, and a form),
// which the builder turns into a Standard MIDI file (format 1, 96 ticks per
// quarter note). Every piece ends on a bar line with all notes off, so the
// sound kit can repeat it without a seam.
//
// Melody notation: C D E F G A B is the octave from middle C, c..b the one
// above; ' raises and , lowers an octave; ^ sharp, _ flat, = natural (the
// piece's key signature applies otherwise); a number after a note multiplies
// the unit of an eighth note, /2 halves it, 3/2 is a dotted eighth; z is a
// rest; | checks the bar length.
//
// Rhythm steps are sixteenths. Chords: x hit, X accented hit, 1..4 one note of
// the voicing from the bottom (5..8 the same an octave up), - hold, . rest.
// Bass: 1 3 5 7 chord root, third, fifth, seventh; 2 4 6 the scale steps above
// the root; 8 the root an octave up; a the semitone below the next chord's
// root, b the one above. Drums: X x o g hits from loud to ghost. A pattern
// shorter than a bar repeats within it; a longer one spans several bars.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

constexpr int ppq = 96;             // ticks per quarter note
constexpr int step_ticks = ppq / 4; // a sixteenth

struct Voice {
  int program = -1; // General MIDI program 0..127; -1: the piece has no such part
  int volume = 100; // controller 7
  int pan = 64;     // controller 10
  int low = 55;     // chords: lowest note of a voicing; bass: lowest root
  int shift = 0;    // melodies: transposition in semitones
  int velocity = 88;
  int gate = 92;   // percent of a note's length that sounds
  int reverb = 40; // controller 91
};

struct Drum {
  int note;
  const char* steps;
};

struct Section {
  char name;
  const char* chords;
  const char* melody;
  const char* counter = "";
  int drums = 1; // 0 none, 1 the main pattern, 2 the second pattern
};

struct Piece {
  int track;
  int tempo; // quarter notes per minute
  int beats = 4;
  int unit = 4; // meter beats/unit
  int key = 0;  // sharps (positive) or flats (negative) of the melodies' letters
  int swing = 50;
  Voice lead = {}, counter = {}, comp = {}, pad = {}, bass = {};
  const char* comp_steps = "";
  const char* pad_steps = "";
  const char* bass_steps = "";
  int kit = -1; // drum kit program; -1 no drums
  std::vector<Drum> drums = {};
  std::vector<Drum> drums2 = {};
  bool fills = true;
  std::vector<Section> sections = {};
  const char* form = "A";
};

struct Note {
  int start, end, pitch, velocity;
};

struct Chord {
  int root = 0;               // pitch class
  int bass = 0;               // pitch class of the bass note
  std::vector<int> intervals; // from the root, ascending
};

bool operator==(const Chord& a, const Chord& b) {
  return a.root == b.root && a.bass == b.bass && a.intervals == b.intervals;
}

struct Chord_at {
  int tick;
  Chord chord;
};

std::string error;

bool fail(const std::string& what) {
  if (error.empty())
    error = what;
  return false;
}

int letter_class(char c) {
  static constexpr int classes[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
  return classes[(c | 0x20) - 'a'];
}

bool parse_chord(const std::string& symbol, Chord* chord) {
  if (symbol.empty() || (symbol[0] | 0x20) < 'a' || (symbol[0] | 0x20) > 'g')
    return fail("chord " + symbol);
  size_t i = 1;
  int root = letter_class(symbol[0]);
  if (i < symbol.size() && symbol[i] == '#')
    root += 1, ++i;
  if (i < symbol.size() && symbol[i] == 'b')
    root += 11, ++i;
  const size_t slash = symbol.find('/');
  const std::string quality =
      symbol.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
  struct Kind {
    const char* name;
    std::vector<int> intervals;
  };
  static const Kind kinds[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},    {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},   {"aug", {0, 4, 8}},
      {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
      {"9", {0, 4, 10, 14}},    {"m9", {0, 3, 10, 14}},
      {"add9", {0, 4, 7, 14}},  {"5", {0, 7}},
      {"m7b5", {0, 3, 6, 10}},  {"7b9", {0, 4, 10, 13}},
      {"mmaj7", {0, 3, 7, 11}}, {"7sus4", {0, 5, 7, 10}},
      {"maj9", {0, 4, 11, 14}},
  };
  const Kind* kind = nullptr;
  for (const Kind& k : kinds)
    if (quality == k.name)
      kind = &k;
  if (kind == nullptr)
    return fail("chord quality " + symbol);
  chord->root = root % 12;
  chord->intervals = kind->intervals;
  chord->bass = chord->root;
  if (slash != std::string::npos) {
    Chord bass;
    if (!parse_chord(symbol.substr(slash + 1), &bass))
      return false;
    chord->bass = bass.root;
  }
  return true;
}

// Splits text at c, trimming spaces.
std::vector<std::string> split(const std::string& text, char c) {
  std::vector<std::string> parts;
  std::string part;
  for (char ch : text + c) {
    if (ch == c) {
      const size_t a = part.find_first_not_of(' ');
      parts.push_back(a == std::string::npos ? ""
                                             : part.substr(a, part.find_last_not_of(' ') - a + 1));
      part.clear();
    } else {
      part += ch;
    }
  }
  return parts;
}

// The chords of one section, bar by bar ("C | Am | F G7 |": one or more
// chords per bar share it evenly; an empty bar keeps the last chord).
bool parse_chart(const char* chart, int bar_ticks, int beats,
                 std::vector<std::vector<Chord_at>>* bars) {
  std::vector<std::string> cells = split(chart, '|');
  if (!cells.empty() && cells.back().empty())
    cells.pop_back();
  Chord last;
  bool have_last = false;
  for (const std::string& cell : cells) {
    std::vector<std::string> symbols;
    for (const std::string& s : split(cell, ' '))
      if (!s.empty())
        symbols.push_back(s);
    std::vector<Chord_at> bar;
    if (symbols.empty()) {
      if (!have_last)
        return fail("empty first bar in chart");
      bar.push_back({0, last});
    }
    if (!symbols.empty() && beats % int(symbols.size()) != 0)
      return fail(std::string("chords do not divide the bar: ") + chart);
    for (size_t i = 0; i < symbols.size(); ++i) {
      Chord chord;
      if (!parse_chord(symbols[i], &chord))
        return false;
      bar.push_back({int(i) * bar_ticks / int(symbols.size()), chord});
      last = chord;
      have_last = true;
    }
    bars->push_back(bar);
  }
  return true;
}

// Pitch class offsets of the key signature for the letters A..G.
std::vector<int> key_signature(int key) {
  std::vector<int> shift(7, 0);
  const char* sharps = "FCGDAEB";
  const char* flats = "BEADGCF";
  for (int i = 0; i < key && i < 7; ++i)
    shift[sharps[i] - 'A'] = 1;
  for (int i = 0; i < -key && i < 7; ++i)
    shift[flats[i] - 'A'] = -1;
  return shift;
}

// Reads a melody; the notes start at offset. Every bar must be whole.
bool parse_melody(const char* text, int key, int bar_ticks, int offset, int transpose,
                  std::vector<Note>* notes, int* length) {
  const std::vector<int> signature = key_signature(key);
  const std::string s = text;
  int tick = 0, bar_start = 0, bar = 1;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == ' ' || c == '\n') {
      ++i;
    } else if (c == '|') {
      if (tick - bar_start != bar_ticks)
        return fail("bar " + std::to_string(bar) + " has " + std::to_string(tick - bar_start) +
                    " ticks in: " + s.substr(0, 60));
      bar_start = tick;
      ++bar;
      ++i;
    } else {
      int accidental = 0;
      bool explicit_accidental = false;
      while (i < s.size() && (s[i] == '^' || s[i] == '_' || s[i] == '=')) {
        accidental += s[i] == '^' ? 1 : s[i] == '_' ? -1 : 0;
        explicit_accidental = true;
        ++i;
      }
      if (i >= s.size())
        return fail("melody ends in an accidental");
      const char letter = s[i++];
      int pitch = -1;
      if (letter >= 'A' && letter <= 'G') {
        pitch = 60 + letter_class(letter);
      } else if (letter >= 'a' && letter <= 'g') {
        pitch = 72 + letter_class(letter);
      } else if (letter != 'z') {
        return fail(std::string("melody letter ") + letter + " in: " + s.substr(0, 60));
      }
      if (pitch >= 0) {
        pitch += accidental + (explicit_accidental ? 0 : signature[(letter & ~0x20) - 'A']);
        while (i < s.size() && (s[i] == '\'' || s[i] == ','))
          pitch += s[i++] == '\'' ? 12 : -12;
      }
      int numerator = 0, denominator = 1;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        numerator = numerator * 10 + (s[i++] - '0');
      if (numerator == 0)
        numerator = 1;
      if (i < s.size() && s[i] == '/') {
        ++i;
        denominator = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
          denominator = denominator * 10 + (s[i++] - '0');
        if (denominator == 0)
          denominator = 2;
      }
      const int ticks = ppq / 2 * numerator / denominator;
      if (pitch >= 0)
        notes->push_back({offset + tick, offset + tick + ticks, pitch + transpose, 0});
      tick += ticks;
    }
  }
  if (tick != bar_start)
    return fail("melody ends inside a bar: " + s.substr(0, 60));
  *length = tick;
  return true;
}

int step_count(const Piece& p) {
  return p.beats * 16 / p.unit;
}

// The step char for step i of bar b (a pattern shorter than a bar repeats in
// it, a longer one runs over several bars).
char step_at(const std::string& steps, int bar, int i, int per_bar) {
  if (steps.empty())
    return '.';
  const int n = int(steps.size());
  if (n <= per_bar)
    return steps[size_t(i % n)];
  return steps[size_t((bar * per_bar + i) % n)];
}

const Chord_at& chord_at(const std::vector<Chord_at>& chords, int tick) {
  size_t k = 0;
  while (k + 1 < chords.size() && chords[k + 1].tick <= tick)
    ++k;
  return chords[k];
}

// The close-position voicing of chord nearest to the previous one, lowest note at least low.
std::vector<int> voice_chord(const Chord& chord, int low, const std::vector<int>& previous) {
  std::vector<int> classes;
  for (int interval : chord.intervals) {
    const int pc = (chord.root + interval) % 12;
    if (std::find(classes.begin(), classes.end(), pc) == classes.end())
      classes.push_back(pc);
  }
  if (classes.size() > 4)
    classes.erase(classes.begin() + 2); // drop the fifth
  std::vector<int> best;
  int best_score = 1 << 30;
  for (size_t inversion = 0; inversion < classes.size(); ++inversion) {
    std::vector<int> v;
    int pitch = low + (classes[inversion] - low % 12 + 12) % 12;
    for (size_t k = 0; k < classes.size(); ++k) {
      const int pc = classes[(inversion + k) % classes.size()];
      if (k > 0)
        pitch += (pc - pitch % 12 + 12) % 12;
      v.push_back(pitch);
    }
    int score = 0;
    if (previous.size() == v.size()) {
      for (size_t k = 0; k < v.size(); ++k)
        score += std::abs(v[k] - previous[k]);
    } else {
      int sum = 0;
      for (int n : v)
        sum += n;
      score = std::abs(sum / int(v.size()) - (low + 8)) * int(v.size());
    }
    if (score < best_score)
      best_score = score, best = v;
  }
  return best;
}

int interval_of(const Chord& chord, int degree) {
  auto find = [&](int lo, int hi, int fallback) {
    for (int i : chord.intervals)
      if (i >= lo && i <= hi)
        return i;
    return fallback;
  };
  switch (degree) {
  case 3: return find(2, 5, 4);
  case 5: return find(6, 8, 7);
  case 7: return find(9, 11, 10);
  case 2: return 2;
  case 4: return 5;
  case 6: return 9;
  case 8: return 12;
  default: return 0;
  }
}

struct Song {
  const Piece* piece = nullptr;
  int bar_ticks = 0;
  int bars = 0;
  std::vector<std::vector<Chord_at>> chords; // per bar
  std::vector<int> section_of_bar;           // index into piece.sections
  std::vector<bool> section_start, section_end;
  std::vector<Note> lead, counter, comp, pad, bass, drums;
};

const Chord& chord_at_tick(const Song& song, int tick) {
  const int bar = std::min(tick / song.bar_ticks, song.bars - 1);
  return chord_at(song.chords[size_t(bar)], tick - bar * song.bar_ticks).chord;
}

void add_chord_part(Song* song, const Voice& voice, const std::string& steps,
                    std::vector<Note>* out) {
  if (voice.program < 0 || steps.empty())
    return;
  const int per_bar = step_count(*song->piece);
  std::vector<int> voicing;
  std::vector<int> sounding; // notes of the current hit
  int hit_start = 0, hit_velocity = 0;
  char hit = '.';
  Chord hit_chord;
  auto finish = [&](int end) {
    for (int n : sounding)
      out->push_back({hit_start, end, n, hit_velocity});
    sounding.clear();
  };
  for (int bar = 0; bar < song->bars; ++bar) {
    for (int i = 0; i < per_bar; ++i) {
      const int tick = bar * song->bar_ticks + i * step_ticks;
      const Chord& chord = chord_at_tick(*song, tick);
      char c = step_at(steps, bar, i, per_bar);
      if (c == '-' && !sounding.empty() && !(chord == hit_chord))
        c = hit; // strike the new chord
      if (c == '-')
        continue;
      finish(tick);
      if (c == '.')
        continue;
      voicing = voice_chord(chord, voice.low, voicing);
      if (c == 'x' || c == 'X') {
        sounding = voicing;
      } else if (c >= '1' && c <= '8') {
        const int k = (c - '1') % 4;
        const int octave = (c - '1') / 4 + k / int(voicing.size());
        sounding = {voicing[size_t(k) % voicing.size()] + 12 * octave};
      }
      hit = c;
      hit_chord = chord;
      hit_start = tick;
      hit_velocity = voice.velocity + (c == 'X' ? 14 : 0);
    }
  }
  finish(song->bars * song->bar_ticks);
}

void add_bass(Song* song) {
  const Piece& p = *song->piece;
  if (p.bass.program < 0 || !*p.bass_steps)
    return;
  const int per_bar = step_count(p);
  const std::string steps = p.bass_steps;
  const int end_of_song = song->bars * song->bar_ticks;
  auto place = [&](int pitch_class) {
    return p.bass.low + (pitch_class - p.bass.low % 12 + 12) % 12;
  };
  size_t open = 0; // the sounding note is bass[open - 1]
  for (int bar = 0; bar < song->bars; ++bar) {
    for (int i = 0; i < per_bar; ++i) {
      const int tick = bar * song->bar_ticks + i * step_ticks;
      const char c = step_at(steps, bar, i, per_bar);
      if (c == '-')
        continue;
      if (open > 0)
        song->bass[open - 1].end = tick;
      open = 0;
      if (c == '.')
        continue;
      const Chord& chord = chord_at_tick(*song, tick);
      const int bass = place(chord.bass);
      int pitch = bass;
      if (c == 'a' || c == 'b') {
        int next = tick + step_ticks;
        while (next < end_of_song && chord_at_tick(*song, next) == chord)
          next += step_ticks;
        int goal = place(chord_at_tick(*song, next % end_of_song).bass);
        if (goal - bass > 6)
          goal -= 12;
        if (bass - goal > 6)
          goal += 12;
        pitch = goal + (c == 'a' ? -1 : 1);
      } else if (c >= '2' && c <= '8') {
        pitch = place(chord.root) + interval_of(chord, c - '0');
      }
      song->bass.push_back({tick, tick + step_ticks, pitch, p.bass.velocity});
      open = song->bass.size();
    }
  }
  if (open > 0)
    song->bass[open - 1].end = end_of_song;
}

void add_drums(Song* song) {
  const Piece& p = *song->piece;
  if (p.kit < 0)
    return;
  const int per_bar = step_count(p);
  for (int bar = 0; bar < song->bars; ++bar) {
    const Section& section = p.sections[size_t(song->section_of_bar[size_t(bar)])];
    if (section.drums == 0)
      continue;
    const std::vector<Drum>& pattern = section.drums == 2 && !p.drums2.empty() ? p.drums2 : p.drums;
    const bool fill = p.fills && song->section_end[size_t(bar)];
    const int fill_from = per_bar - 4;
    for (const Drum& d : pattern) {
      for (int i = 0; i < per_bar; ++i) {
        if (fill && i >= fill_from)
          continue;
        const char c = step_at(d.steps, bar, i, per_bar);
        const int velocity = c == 'X' ? 112 : c == 'x' ? 90 : c == 'o' ? 66 : c == 'g' ? 42 : 0;
        if (velocity == 0)
          continue;
        const int tick = bar * song->bar_ticks + i * step_ticks;
        song->drums.push_back({tick, tick + step_ticks / 2, d.note, velocity});
      }
    }
    if (fill) {
      const int notes[4] = {38, 38, 45, 41};
      for (int k = 0; k < 4; ++k) {
        const int tick = bar * song->bar_ticks + (fill_from + k) * step_ticks;
        song->drums.push_back({tick, tick + step_ticks / 2, notes[k], 70 + 10 * k});
      }
    }
    if (p.fills && song->section_start[size_t(bar)])
      song->drums.push_back({bar * song->bar_ticks, bar * song->bar_ticks + step_ticks, 49, 96});
  }
}

bool compose(const Piece& p, Song* song) {
  song->piece = &p;
  song->bar_ticks = p.beats * 4 * ppq / p.unit;
  int tick = 0;
  for (const char* f = p.form; *f; ++f) {
    if (*f == ' ')
      continue;
    size_t index = 0;
    while (index < p.sections.size() && p.sections[index].name != *f)
      ++index;
    if (index == p.sections.size())
      return fail(std::string("form names no section ") + *f);
    const Section& s = p.sections[index];
    std::vector<std::vector<Chord_at>> bars;
    if (!parse_chart(s.chords, song->bar_ticks, p.beats, &bars))
      return false;
    int length = 0;
    if (!parse_melody(s.melody, p.key, song->bar_ticks, tick, p.lead.shift, &song->lead, &length))
      return false;
    if (length != int(bars.size()) * song->bar_ticks)
      return fail(std::string("section ") + s.name + ": melody and chords differ in length");
    if (*s.counter) {
      int counter_length = 0;
      if (!parse_melody(s.counter, p.key, song->bar_ticks, tick, p.counter.shift, &song->counter,
                        &counter_length))
        return false;
      if (counter_length != length)
        return fail(std::string("section ") + s.name + ": counter melody length differs");
    }
    for (size_t b = 0; b < bars.size(); ++b) {
      song->chords.push_back(bars[b]);
      song->section_of_bar.push_back(int(index));
      song->section_start.push_back(b == 0);
      song->section_end.push_back(b + 1 == bars.size());
    }
    tick += length;
  }
  song->bars = int(song->chords.size());
  if (song->bars < 16 || song->bars > 64)
    return fail("a piece has 16 to 64 bars, not " + std::to_string(song->bars));
  for (Note& n : song->lead)
    n.velocity = p.lead.velocity;
  for (Note& n : song->counter)
    n.velocity = p.counter.velocity;
  add_chord_part(song, p.comp, p.comp_steps, &song->comp);
  add_chord_part(song, p.pad, p.pad_steps, &song->pad);
  add_bass(song);
  add_drums(song);
  return true;
}

// Moves off-beat eighths later for a swung feel (swing is the share of a beat
// the first eighth takes, in percent).
int swung(int tick, int swing) {
  if (swing == 50)
    return tick;
  const int beat = tick / ppq * ppq, r = tick % ppq, half = ppq / 2;
  const int s = ppq * swing / 100;
  return beat + (r <= half ? r * s / half : s + (r - half) * (ppq - s) / half);
}

// Shapes the notes of one part: swing, articulation, accents by position in the
// bar and a little fixed-seed variation, no overlaps of the same key, nothing
// past the end.
void shape(std::vector<Note>* notes, const Piece& p, const Voice& v, int bar_ticks, int end,
           uint32_t* seed) {
  const int beat_ticks = p.unit == 8 && p.beats % 3 == 0 ? 3 * ppq / 2 : 4 * ppq / p.unit;
  for (Note& n : *notes) {
    const int position = n.start % bar_ticks;
    int accent = position == 0                ? 10
                 : position % beat_ticks == 0 ? 4
                 : position % (ppq / 2) == 0  ? 0
                                              : -6;
    *seed = *seed * 1664525u + 1013904223u;
    accent += int(*seed >> 29) - 4;
    n.velocity = std::clamp(n.velocity + accent, 1, 127);
    const int length = std::max(step_ticks / 4, (n.end - n.start) * v.gate / 100);
    const int start = n.start;
    n.start = swung(start, p.swing);
    n.end = std::min(end, std::max(n.start + step_ticks / 4, swung(start + length, p.swing)));
  }
  std::stable_sort(notes->begin(), notes->end(), [](const Note& a, const Note& b) {
    return a.pitch != b.pitch ? a.pitch < b.pitch : a.start < b.start;
  });
  for (size_t i = 0; i + 1 < notes->size(); ++i) {
    Note& a = (*notes)[i];
    const Note& b = (*notes)[i + 1];
    if (a.pitch == b.pitch && a.end > b.start)
      a.end = b.start;
  }
  notes->erase(
      std::remove_if(notes->begin(), notes->end(), [](const Note& n) { return n.end <= n.start; }),
      notes->end());
}

// How loud each General MIDI program sounds (dB of a C major triad at velocity
// 100 and volume 100, the louder of three octaves, averaged over an FM-style
// and a sampled General MIDI SoundFont). The parts' volumes are corrected by
// it, so a part set to 100 sits at the same level whatever plays it.
constexpr int program_loudness[128] = {
    -26, -24, -22, -24, -21, -21, -29, -23, -26, -26, -26, -27, -30, -33, -26, -30, -20, -21, -22,
    -24, -26, -25, -24, -29, -24, -23, -19, -22, -28, -24, -21, -23, -24, -22, -23, -21, -27, -28,
    -23, -20, -25, -23, -23, -27, -26, -27, -26, -29, -24, -27, -17, -16, -24, -22, -22, -25, -23,
    -22, -20, -25, -23, -24, -20, -18, -22, -21, -23, -24, -22, -27, -23, -21, -24, -23, -21, -23,
    -24, -23, -20, -21, -16, -18, -17, -17, -18, -18, -21, -17, -17, -27, -21, -19, -19, -23, -19,
    -14, -17, -18, -20, -23, -18, -38, -26, -18, -28, -27, -31, -29, -30, -24, -24, -24, -25, -33,
    -25, -40, -24, -28, -23, -41, -38, -34, -41, -31, -30, -40, -39, -32,
};
constexpr int reference_loudness = -23;

// Controller 7 for a part: its volume, corrected for the program's loudness.
int channel_volume(const Voice& v) {
  if (v.program < 0)
    return v.volume;
  const double correction =
      std::pow(10.0, (reference_loudness - program_loudness[v.program]) / 40.0);
  return std::clamp(int(v.volume * correction + 0.5), 1, 127);
}

void put_number(std::vector<uint8_t>* out, uint32_t value) {
  uint8_t bytes[4];
  int n = 0;
  do {
    bytes[n++] = uint8_t(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (n > 1)
    out->push_back(uint8_t(bytes[--n] | 0x80));
  out->push_back(bytes[0]);
}

void put_be(std::vector<uint8_t>* out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i)
    out->push_back(uint8_t(value >> (8 * i)));
}

void put_chunk(std::vector<uint8_t>* file, const char* id, const std::vector<uint8_t>& body) {
  file->insert(file->end(), id, id + 4);
  put_be(file, uint32_t(body.size()), 4);
  file->insert(file->end(), body.begin(), body.end());
}

std::vector<uint8_t> instrument_track(int channel, const Voice& v, const std::vector<Note>& notes,
                                      int end) {
  // Program, then volume, pan and reverb (running status), at the start.
  const uint8_t volume = uint8_t(channel == 9 ? v.volume : channel_volume(v));
  std::vector<uint8_t> t = {0x00, uint8_t(0xC0 | channel), uint8_t(v.program)};
  t.insert(t.end(), {0x00, uint8_t(0xB0 | channel), 7, volume, 0x00, 10, uint8_t(v.pan)});
  t.insert(t.end(), {0x00, 91, uint8_t(v.reverb)});
  struct Event {
    int tick, key, velocity;
  };
  std::vector<Event> events;
  for (const Note& n : notes) {
    events.push_back({n.start, n.pitch, n.velocity});
    events.push_back({n.end, n.pitch, 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick)
      return a.tick < b.tick;
    return (a.velocity == 0) > (b.velocity == 0); // releases first
  });
  int now = 0;
  bool running = false;
  for (const Event& e : events) {
    put_number(&t, uint32_t(e.tick - now));
    now = e.tick;
    if (!running)
      t.push_back(uint8_t(0x90 | channel));
    running = true;
    t.push_back(uint8_t(e.key));
    t.push_back(uint8_t(e.velocity));
  }
  put_number(&t, uint32_t(end - now));
  t.insert(t.end(), {0xFF, 0x2F, 0x00});
  return t;
}

std::vector<uint8_t> midi_file(const Piece& p, Song& song) {
  const int end = song.bars * song.bar_ticks;
  uint32_t seed = 0x5EED0000u + uint32_t(p.track);
  struct Part {
    int channel;
    const Voice* voice;
    std::vector<Note>* notes;
  };
  const Voice drum_voice{.program = p.kit, .volume = 110, .velocity = 0, .gate = 100, .reverb = 30};
  const Part parts[] = {{0, &p.lead, &song.lead}, {1, &p.counter, &song.counter},
                        {2, &p.comp, &song.comp}, {3, &p.pad, &song.pad},
                        {4, &p.bass, &song.bass}, {9, &drum_voice, &song.drums}};
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  std::vector<std::vector<uint8_t>> tracks;
  const uint32_t tempo = uint32_t(60000000 / p.tempo);
  int unit_power = 0;
  while ((1 << unit_power) < p.unit)
    ++unit_power;
  std::vector<uint8_t> conductor = {0x00, 0xFF, 0x51, 0x03};
  put_be(&conductor, tempo, 3);
  conductor.insert(conductor.end(),
                   {0x00, 0xFF, 0x58, 0x04, uint8_t(p.beats), uint8_t(unit_power), 24, 8});
  conductor.insert(conductor.end(), {0x00, 0xFF, 0x59, 0x02, uint8_t(int8_t(p.key)), 0x00});
  put_number(&conductor, uint32_t(end));
  conductor.insert(conductor.end(), {0xFF, 0x2F, 0x00});
  tracks.push_back(conductor);
  for (const Part& part : parts) {
    if (part.voice->program < 0 || part.notes->empty())
      continue;
    shape(part.notes, p, *part.voice, song.bar_ticks, end, &seed);
    tracks.push_back(instrument_track(part.channel, *part.voice, *part.notes, end));
  }
  put_be(&file, uint32_t(tracks.size()), 2);
  put_be(&file, ppq, 2);
  for (const auto& t : tracks)
    put_chunk(&file, "MTrk", t);
  return file;
}

// clang-format off
const std::vector<Piece> pieces = {
// Title: a brass fanfare over driving strings, Bb major.
{.track = 0, .tempo = 112, .key = -2,
 .lead = {.program = 61, .volume = 112, .velocity = 96, .gate = 90},
 .counter = {.program = 48, .volume = 84, .velocity = 72, .gate = 100},
 .comp = {.program = 48, .volume = 80, .low = 53, .velocity = 70, .gate = 70},
 .pad = {.program = 60, .volume = 76, .low = 46, .velocity = 64, .gate = 100},
 .bass = {.program = 43, .volume = 100, .low = 34, .velocity = 92, .gate = 85},
 .comp_steps = "x-x-x-x-x-x-x-x-", .pad_steps = "x-------x-------", .bass_steps = "1-------5-------",
 .kit = 48,
 .drums = {{36, "X.......x......."}, {38, "....x..o....x.oo"}},
 .drums2 = {{36, "x.......x......."}},
 .sections = {
  {'A', "Bb | Gm | Eb | F | Bb | Gm | Eb F | Bb",
        "F3 B d4 | d2 c B G4 | e3 d c2 B2 | c6 z2 | F3 B d3 f | g3 f d2 B2 | e2 g2 f2 a2 | b6 z2 |",
        "D8 | D8 | E8 | F4 E4 | D8 | D4 G4 | G4 A4 | B8 |"},
  {'B', "Gm | Eb | Cm | F | Gm | Eb | C7 | F7",
        "d4 B2 G2 | c3 B G2 E2 | G2 E2 G2 c2 | c3 B A4 | d4 g4 | g3 f e4 | c2 =e2 g2 b2 | a2 f2 c2 A2 |",
        "B8 | G8 | G8 | A8 | B8 | B8 | B8 | c4 A4 |", 2},
 },
 .form = "AABA"},
// Hub: a calm, unhurried loop for vibraphone and electric piano, no drums, F major.
{.track = 1, .tempo = 84, .key = -1,
 .lead = {.program = 11, .volume = 100, .velocity = 84, .gate = 95},
 .comp = {.program = 4, .volume = 84, .low = 53, .velocity = 64, .gate = 100},
 .pad = {.program = 89, .volume = 64, .low = 48, .velocity = 64, .gate = 100},
 .bass = {.program = 33, .volume = 96, .low = 33, .velocity = 80, .gate = 90},
 .comp_steps = "1-3-2-4-5-4-3-2-", .pad_steps = "x---------------", .bass_steps = "1-------5-------",
 .sections = {
  {'A', "Fmaj7 | Em7 A7 | Dm7 | Gm7 C7 | Fmaj7 | Bbmaj7 | Gm7 | C7sus4 C7",
        "A6 c2 | G3 A G2 E2 | F6 A2 | G3 A B2 c2 | f4 e2 c2 | d6 c2 | B4 G2 A2 | F4 E4 |"},
  {'B', "Bbmaj7 | Am7 | Gm7 | Fmaj7 | Bbmaj7 | Am7 D7 | Gm7 | C7",
        "d3 f d2 B2 | c4 e4 | d3 B G4 | A6 z2 | f3 d B2 d2 | e2 c2 ^f2 a2 | g4 d2 B2 | c4 B2 G2 |"},
 },
 .form = "AABA"},
// Stone age: tribal toms, a pan flute in A minor pentatonic over a choir drone.
{.track = 2, .tempo = 100,
 .lead = {.program = 75, .volume = 104, .velocity = 92, .gate = 90},
 .pad = {.program = 52, .volume = 72, .low = 45, .velocity = 70, .gate = 100},
 .bass = {.program = 116, .volume = 100, .low = 33, .velocity = 100, .gate = 60},
 .pad_steps = "x---------------", .bass_steps = "1.....1.1.......",
 .kit = 0,
 .drums = {{41, "X..x..x.X..x.x.."}, {48, "....x.......x.x."}, {70, "o.o.o.o.o.o.o.o."}},
 .drums2 = {{41, "X..x..x.X..x.x.."}, {45, "..x...x...x...x."}, {48, "x...x...x...xxxx"}, {70, "o.o.o.o.o.o.o.o."}},
 .sections = {
  {'A', "A5 | A5 | G5 | A5 | A5 | A5 | G5 | E5",
        "A2 c2 A2 G2 | A6 z2 | G2 A2 G2 E2 | E6 z2 | c2 d2 e2 d2 | c3 A A4 | G2 A2 c2 d2 | e6 z2 |"},
  {'B', "D5 | D5 | A5 | A5 | G5 | G5 | E5 | A5",
        "d4 c2 A2 | d2 e2 d2 c2 | A4 c2 e2 | a6 z2 | g4 e2 d2 | d2 e2 g2 e2 | e4 d2 c2 | A6 z2 |", "", 2},
 },
 .form = "AABA"},
// Iron age: Roman trumpet fanfares with trombones, timpani and a marching snare, D major.
{.track = 3, .tempo = 104, .key = 2,
 .lead = {.program = 56, .volume = 108, .velocity = 96, .gate = 85},
 .counter = {.program = 57, .volume = 92, .shift = -12, .velocity = 84, .gate = 95},
 .pad = {.program = 60, .volume = 72, .low = 50, .velocity = 64, .gate = 100},
 .bass = {.program = 47, .volume = 104, .low = 38, .velocity = 96, .gate = 70},
 .pad_steps = "x---------------", .bass_steps = "1.......5...1...",
 .kit = 48,
 .drums = {{38, "x.x.xxx.x.x.xxx."}, {36, "X.......X......."}},
 .sections = {
  {'A', "D | D | G | A | D | Bm | G A | D",
        "D2 F2 A4 | d3 A F2 A2 | B2 d2 B2 G2 | A3 B c2 e2 | f3 e d2 A2 | d3 c B4 | B2 d2 c2 e2 | d6 z2 |",
        "F8 | F8 | G8 | E8 | F8 | F8 | G4 E4 | F8 |"},
  {'B', "A | A | D | D | G | G | E7 | A7",
        "e2 e e c2 A2 | e3 c A4 | f2 f f d2 A2 | f3 d A4 | g2 d2 B2 d2 | d3 B G4 | ^G2 B2 e2 d2 | c4 e2 g2 |",
        "c8 | c8 | A8 | A8 | B8 | B8 | B8 | A8 |"},
 },
 .form = "AABA"},
// Middle ages: a dance in D dorian for recorder and lute over a drone, 6/8.
{.track = 4, .tempo = 135, .beats = 6, .unit = 8,
 .lead = {.program = 74, .volume = 104, .velocity = 90, .gate = 88},
 .comp = {.program = 24, .volume = 88, .low = 50, .velocity = 74, .gate = 100},
 .bass = {.program = 42, .volume = 88, .low = 38, .velocity = 76, .gate = 100},
 .comp_steps = "1-2-3-2-3-2-", .bass_steps = "1-----5-----",
 .kit = 0,
 .drums = {{54, "x.o.o.x.o.o."}, {64, "X.....x....."}},
 .fills = false,
 .sections = {
  {'A', "Dm | C | Dm | Am | Dm | C | G | Dm",
        "D2 F A2 d | c2 B c2 G | A2 F D3 | E2 A c3 | d2 e f2 e | e2 d c3 | B2 c d2 B | A3 D3 |"},
  {'B', "F | C | G | Dm | F | C | Am | Dm",
        "f2 e f2 a | g2 f e3 | d2 c B2 d | A3 f3 | c2 d c2 A | G2 A G2 E | E2 A c2 e | d3 z3 |"},
 },
 .form = "AABBA"},
// Pirates: a shanty in D minor for accordion and fiddle with tuba oom-pah, 6/8.
{.track = 5, .tempo = 150, .beats = 6, .unit = 8, .key = -1,
 .lead = {.program = 21, .volume = 104, .velocity = 92, .gate = 85},
 .counter = {.program = 110, .volume = 88, .velocity = 80, .gate = 90},
 .comp = {.program = 25, .volume = 84, .low = 52, .velocity = 70, .gate = 60},
 .bass = {.program = 58, .volume = 100, .low = 38, .velocity = 90, .gate = 70},
 .comp_steps = "..x.x...x.x.", .bass_steps = "1.....5.....",
 .kit = 0,
 .drums = {{36, "X.....x....."}, {54, "..o.o...o.o."}},
 .drums2 = {{36, "X.....x....."}, {54, "..o.o...o.o."}, {39, "......x....."}},
 .sections = {
  {'A', "Dm | F | C | Dm | Dm | Bb | C | Dm",
        "A2 F D2 F | A2 c c2 A | G2 E C2 E | F2 E D3 | A2 d d2 e | f2 d B3 | c2 B G2 E | F3 D3 |"},
  {'B', "Bb | C | Dm | Dm | Bb | C | A7 | Dm",
        "d3 d2 d | e2 d c3 | d2 c A2 F | A3 z3 | B2 B d2 B | c2 c e2 c | ^c2 e A2 G | F3 D3 |",
        "f3 f3 | g3 e3 | f3 d3 | d3 z3 | f3 f3 | g3 g3 | e3 ^c3 | d3 z3 |", 2},
 },
 .form = "AABBAB"},
// Western: harmonica over a boom-chick guitar and a brushed train beat, G major.
{.track = 6, .tempo = 116, .key = 1,
 .lead = {.program = 22, .volume = 100, .velocity = 92, .gate = 90},
 .counter = {.program = 110, .volume = 84, .velocity = 76, .gate = 95},
 .comp = {.program = 25, .volume = 86, .low = 52, .velocity = 72, .gate = 55},
 .bass = {.program = 32, .volume = 100, .low = 36, .velocity = 90, .gate = 80},
 .comp_steps = "....x.x.....x.x.", .bass_steps = "1.......5.......",
 .kit = 40,
 .drums = {{38, "o.x.o.x.o.x.o.x."}, {36, "x.......x......."}},
 .sections = {
  {'A', "G | G | C | G | G | Em | A7 | D7",
        "D2 G2 B3 A | G6 z2 | E2 G2 c3 B | B3 A G4 | d3 d d2 B2 | e3 d B4 | e3 ^c A2 G2 | F4 A2 c2 |"},
  {'B', "C | C | G | G | D | D7 | G | G",
        "e3 e e2 c2 | g3 e c4 | d3 B G2 B2 | d6 z2 | A3 A A2 d2 | c3 B A2 F2 | G2 B2 d2 g2 | g6 z2 |",
        "G8 | c8 | B8 | B8 | A8 | c8 | B8 | d8 |"},
 },
 .form = "AABA"},
// 1900 to 1980: a swinging dixieland tune for clarinet and trombone, walking bass, Bb major.
{.track = 7, .tempo = 150, .key = -2, .swing = 66,
 .lead = {.program = 71, .volume = 104, .velocity = 90, .gate = 90},
 .counter = {.program = 57, .volume = 86, .shift = -12, .velocity = 78, .gate = 95},
 .comp = {.program = 0, .volume = 80, .low = 53, .velocity = 66, .gate = 45},
 .bass = {.program = 32, .volume = 100, .low = 34, .velocity = 88, .gate = 85},
 .comp_steps = "....x.......x...", .bass_steps = "1...3...5...a...",
 .kit = 32,
 .drums = {{51, "x...x.x.x...x.x."}, {44, "....x.......x..."}, {36, "g..............."}},
 .sections = {
  {'A', "Bb | G7 | C7 | F7 | Bb | G7 | Cm7 F7 | Bb",
        "d2 f2 d2 B2 | =B2 d2 g2 f2 | g3 =e c2 B2 | A2 c2 e2 d2 | d3 c B4 | =B3 c d4 | c2 e2 f2 A2 | B6 z2 |",
        "F8 | F8 | =E8 | E8 | F8 | F8 | E4 E4 | D8 |"},
  {'B', "Eb | Edim7 | Bb/F | G7 | C7 | C7 | F7 | F7",
        "G2 B2 e3 d | =e2 g2 b2 g2 | f3 d B4 | =B2 d2 f2 d2 | =e3 g c4 | B3 A G2 =E2 | F2 A2 c2 e2 | d2 c2 A2 F2 |",
        "B8 | B8 | B8 | =B8 | B8 | B8 | A8 | A8 |"},
 },
 .form = "AABA"},
// Present day: a bright pop song over I-V-vi-IV, A major.
{.track = 8, .tempo = 112, .key = 3,
 .lead = {.program = 80, .volume = 92, .velocity = 88, .gate = 85},
 .comp = {.program = 1, .volume = 82, .low = 57, .velocity = 70, .gate = 60},
 .pad = {.program = 50, .volume = 66, .low = 52, .velocity = 60, .gate = 100},
 .bass = {.program = 33, .volume = 100, .low = 33, .velocity = 86, .gate = 70},
 .comp_steps = "..x...x...x...x.", .pad_steps = "x---------------", .bass_steps = "1.1.1.1.1.1.1.1.",
 .kit = 0,
 .drums = {{36, "x.....x.x......."}, {38, "....x.......x..."}, {42, "x.x.x.x.x.x.x.x."}},
 .sections = {
  {'A', "A | E | F#m | D | A | E | F#m | D",
        "c2 c2 B2 A2 | B3 G E4 | A2 A2 c2 e2 | d3 c A4 | c2 e2 e2 c2 | B2 e2 B2 G2 | A3 B c2 A2 | F6 z2 |"},
  {'B', "D | E | C#m | F#m | D | E | A | A",
        "f3 e d2 A2 | e3 d B2 G2 | g3 e c2 e2 | f6 z2 | f3 e d2 f2 | g3 f e2 B2 | a3 g e2 c2 | A6 z2 |"},
 },
 .form = "ABAB"},
// Future: square-wave lead, sawtooth arpeggios and pumping synth bass, E minor.
{.track = 9, .tempo = 124, .key = 1,
 .lead = {.program = 80, .volume = 96, .velocity = 88, .gate = 90},
 .comp = {.program = 81, .volume = 70, .low = 59, .velocity = 70, .gate = 70},
 .pad = {.program = 90, .volume = 70, .low = 52, .velocity = 66, .gate = 100},
 .bass = {.program = 38, .volume = 100, .low = 28, .velocity = 92, .gate = 60},
 .comp_steps = "1235123512351235", .pad_steps = "x---------------", .bass_steps = "1.8.1.8.1.8.1.8.",
 .kit = 25,
 .drums = {{36, "x...x...x...x..."}, {39, "....x.......x..."}, {42, "..x...x...x...x."}},
 .drums2 = {{36, "x.......x......."}, {39, "........x......."}},
 .sections = {
  {'A', "Em | C | D | Bm | Em | C | D | B7",
        "B2 e2 g2 f2 | e3 d c4 | d2 f2 a2 f2 | f3 e d4 | e2 g2 b2 a2 | g3 e c4 | a3 f d4 | ^d3 f B4 |"},
  {'B', "Am | Em | C | D | Am | Em | C | B7",
        "c4 e4 | B4 G4 | c2 e2 g2 c'2 | a4 f4 | e2 c2 A2 c2 | B2 G2 E2 G2 | c3 d e2 g2 | f4 ^d4 |", "", 2},
 },
 .form = "AABA"},
// War: a grim march for horns over tremolo strings, timpani and snare, C minor.
{.track = 10, .tempo = 100, .key = -3,
 .lead = {.program = 60, .volume = 110, .velocity = 96, .gate = 88},
 .pad = {.program = 44, .volume = 74, .low = 48, .velocity = 70, .gate = 100},
 .bass = {.program = 47, .volume = 104, .low = 36, .velocity = 96, .gate = 70},
 .pad_steps = "x---------------", .bass_steps = "1.......1...5...",
 .kit = 48,
 .drums = {{38, "X.xxx.x.X.xxx.x."}, {36, "x.......x......."}},
 .drums2 = {{38, "x.......x.x.x..."}, {36, "x.......x......."}},
 .sections = {
  {'A', "Cm | Cm | Ab | G | Cm | Fm | G | Cm",
        "G3 G G2 c2 | e3 d c4 | c3 B A2 E2 | =B4 d4 | c3 c c2 e2 | f3 e c2 A2 | =B2 d2 g2 f2 | c6 z2 |"},
  {'B', "Ab | Eb | Fm | G | Ab | Eb | Fm G | Cm",
        "e3 c A4 | B3 G E4 | A3 c f4 | g3 f d4 | e3 f e2 c2 | B3 c B2 G2 | A2 c2 =B2 d2 | c6 z2 |", "", 2},
 },
 .form = "AABA"},
// Special: an odd little 5/4 march for kalimba and bassoon with wood blocks.
{.track = 11, .tempo = 150, .beats = 5,
 .lead = {.program = 108, .volume = 104, .velocity = 96, .gate = 90},
 .comp = {.program = 12, .volume = 80, .low = 55, .velocity = 72, .gate = 60},
 .bass = {.program = 70, .volume = 100, .low = 36, .velocity = 90, .gate = 60},
 .comp_steps = "....x...x.....x...x.", .bass_steps = "1.......5...1.......",
 .kit = 0,
 .drums = {{76, "x...o...o.x...o...o."}, {36, "x.........x........."}, {81, "x..................."}},
 .fills = false,
 .sections = {
  {'A', "C | Ab | C | Ab | Fm | Db | G7 | G7",
        "c2 e2 g2 e2 ^f2 | _e4 c2 _A2 G2 | G2 A2 B2 c4 | _e2 c2 _A6 | _A2 c2 f2 _a4 | f2 _d2 _A2 F4 | G2 =B2 d2 f2 g2 | f4 d2 =B4 |"},
  {'B', "Db | C | Db | C | Bb | Ab | G7 | C",
        "_a3 f _d2 _A4 | g3 e c2 G4 | _a2 _b2 _a2 f4 | g2 a2 g2 e4 | f2 d2 _B2 d4 | _e2 c2 _A2 c4 | =B2 d2 f2 =B4 | c6 z4 |"},
 },
 .form = "AABA"},
// Entertainment: a brassy variety-show theme with alto sax, F major.
{.track = 12, .tempo = 132, .key = -1,
 .lead = {.program = 65, .volume = 100, .velocity = 92, .gate = 85},
 .comp = {.program = 61, .volume = 80, .low = 55, .velocity = 80, .gate = 50},
 .bass = {.program = 33, .volume = 100, .low = 29, .velocity = 90, .gate = 70},
 .comp_steps = "X.....x.....x...", .bass_steps = "1..1..5.1..1..5.",
 .kit = 0,
 .drums = {{36, "x.....x...x....."}, {38, "....x.......x..."}, {42, "x.x.x.x.x.x.x.x."}},
 .sections = {
  {'A', "F | Dm | Gm7 | C7 | F | D7 | Gm7 C7 | F",
        "F2 A2 c3 d | f3 e d4 | d2 B2 G2 B2 | =E2 G2 B2 c2 | a3 g f2 c2 | ^f3 e d2 c2 | B2 d2 =e2 g2 | f6 z2 |"},
  {'B', "Bb | Bbm | F | D7 | Gm | C7 | F | C7",
        "d3 f B4 | _d3 f B4 | c3 A F4 | ^F3 A c2 d2 | B3 A G2 D2 | =E3 G B2 c2 | A2 c2 f2 a2 | g3 f =e2 c2 |"},
 },
 .form = "AABA"},
// Adventure: heroic horns over a running string ostinato, D mixolydian colours.
{.track = 13, .tempo = 126, .key = 2,
 .lead = {.program = 60, .volume = 112, .velocity = 98, .gate = 90},
 .counter = {.program = 57, .volume = 86, .shift = -12, .velocity = 80, .gate = 95},
 .comp = {.program = 48, .volume = 76, .low = 50, .velocity = 72, .gate = 80},
 .pad = {.program = 49, .volume = 64, .low = 55, .velocity = 60, .gate = 100},
 .bass = {.program = 43, .volume = 96, .low = 33, .velocity = 88, .gate = 80},
 .comp_steps = "1.2.3.2.1.2.3.2.", .pad_steps = "x-------x-------", .bass_steps = "1...1...5...1...",
 .kit = 48,
 .drums = {{36, "x.....x.x......."}, {38, "....x.......x..x"}},
 .sections = {
  {'A', "D | C | G | D | Bm | G | A | A",
        "A3 d d4 | =c3 e g4 | g3 f d4 | A6 z2 | B3 c d4 | d3 e g4 | e3 f e2 c2 | A6 z2 |"},
  {'B', "G | A | D | Bm | G | A | Em7 | A7",
        "B2 d2 g3 f | e3 c A4 | d2 f2 a3 g | f6 z2 | g3 f e2 d2 | c3 d e4 | g2 e2 B2 d2 | c4 e2 g2 |",
        "B8 | A8 | A8 | F8 | B8 | A8 | G8 | G8 |"},
 },
 .form = "AABA"},
// Comedy: a bassoon strutting over pizzicato and tuba oom-pah, xylophone answers, C major.
{.track = 14, .tempo = 132,
 .lead = {.program = 70, .volume = 108, .velocity = 96, .gate = 55},
 .counter = {.program = 13, .volume = 88, .velocity = 84, .gate = 60},
 .comp = {.program = 45, .volume = 86, .low = 55, .velocity = 80, .gate = 50},
 .bass = {.program = 58, .volume = 100, .low = 36, .velocity = 90, .gate = 55},
 .comp_steps = "....x.......x...", .bass_steps = "1.......5.......",
 .kit = 0,
 .drums = {{36, "x.......x......."}, {38, "....o.......o..."}},
 .fills = false,
 .sections = {
  {'A', "C | G7 | G7 | C | C | F | G7 | C",
        "C2 E2 G4 | F2 D2 =B,2 G,2 | G,2 =B,2 D2 F2 | E2 ^D2 E4 | G2 E2 C2 E2 | F2 A2 c2 A2 | G2 F2 D2 =B,2 | C2 G,2 C4 |"},
  {'B', "F | C | G7 | C | F | C | D7 | G7",
        "c2 A2 F2 A2 | G2 E2 C4 | D2 F2 =B2 A2 | G6 z2 | F2 ^F2 G2 ^G2 | G2 A2 G2 E2 | ^F2 A2 c2 A2 | =B2 G2 D2 =B,2 |",
        "z2 c'2 z2 a2 | z2 g2 z2 e2 | z2 f2 z2 d2 | z2 e2 z2 c2 | z2 c'2 z2 a2 | z2 g2 z2 e2 | z2 ^f2 z2 d2 | z2 d2 z2 =B2 |"},
 },
 .form = "AABA"},
// Action: brass over distorted power chords and a driving rock beat, E minor.
{.track = 15, .tempo = 152, .key = 1,
 .lead = {.program = 61, .volume = 104, .velocity = 100, .gate = 85},
 .comp = {.program = 30, .volume = 72, .low = 40, .velocity = 84, .gate = 80},
 .bass = {.program = 34, .volume = 100, .low = 28, .velocity = 96, .gate = 75},
 .comp_steps = "x.x.x.x.x.x.x.x.", .bass_steps = "1.1.1.1.1.1.1.1.",
 .kit = 16,
 .drums = {{36, "x.x...x.x.x...x."}, {38, "....x.......x..."}, {42, "x.x.x.x.x.x.x.x."}},
 .sections = {
  {'A', "E5 | C5 | D5 | E5 | E5 | C5 | D5 | B5",
        "e3 e e2 g2 | g3 f e4 | f3 e d4 | e2 B2 e2 g2 | b3 a g2 e2 | g3 e c4 | d2 f2 a2 d'2 | f3 ^d B4 |"},
  {'B', "C5 | D5 | E5 | E5 | C5 | D5 | B5 | B5",
        "c2 c2 e2 g2 | a3 f d4 | g3 f e2 B2 | e6 z2 | e2 g2 c'2 g2 | f2 a2 d'2 a2 | b3 a f2 ^d2 | f4 B4 |"},
 },
 .form = "AABB"},
// Science fiction: a voice-like lead floating over a choir pad and crystal arpeggios, D minor.
{.track = 16, .tempo = 80, .key = -1,
 .lead = {.program = 85, .volume = 96, .velocity = 84, .gate = 98},
 .comp = {.program = 98, .volume = 76, .low = 62, .velocity = 70, .gate = 100},
 .pad = {.program = 91, .volume = 84, .low = 50, .velocity = 70, .gate = 100},
 .bass = {.program = 39, .volume = 92, .low = 26, .velocity = 84, .gate = 100},
 .comp_steps = "1..2..3..5..3...", .pad_steps = "x---------------", .bass_steps = "1---------------",
 .sections = {
  {'A', "Dm | Bb | Gm | A | Dm | E/D | Bbmaj7 | A",
        "A6 d2 | f8 | d4 B4 | ^c8 | d4 f4 | ^g4 =e4 | f4 d4 | =e8 |"},
  {'B', "Bbmaj7 | C | Dm | Dm | Bbmaj7 | C | E | A7",
        "d6 f2 | =e6 g2 | a8 | f4 d4 | d4 a4 | g4 =e4 | ^g4 =b4 | a4 ^c4 |"},
 },
 .form = "AABA"},
// Love: a violin ballad over piano arpeggios and strings, cello answers, Eb major.
{.track = 17, .tempo = 70, .key = -3,
 .lead = {.program = 40, .volume = 100, .velocity = 86, .gate = 100},
 .counter = {.program = 42, .volume = 88, .shift = -12, .velocity = 78, .gate = 100},
 .comp = {.program = 0, .volume = 84, .low = 51, .velocity = 66, .gate = 100},
 .pad = {.program = 49, .volume = 66, .low = 51, .velocity = 60, .gate = 100},
 .bass = {.program = 32, .volume = 92, .low = 31, .velocity = 80, .gate = 95},
 .comp_steps = "1-2-3-5-1-2-3-5-", .pad_steps = "x---------------", .bass_steps = "1-------1---5---",
 .sections = {
  {'A', "Eb | Cm | Ab | Bb | Eb/G | Ab | Fm7 Bb7 | Eb",
        "G4 B3 A | G3 E C4 | c4 e3 d | d6 z2 | B3 c B2 G2 | A3 B c4 | A2 c2 B2 d2 | e6 z2 |"},
  {'B', "Ab | Bb | Gm | Cm | Ab | Bb | Fm7 | Bb7",
        "e3 f e2 c2 | d3 e f4 | d3 c B2 G2 | G6 z2 | c3 e a4 | f3 e d4 | c3 A F4 | A2 B2 d2 f2 |",
        "C8 | D8 | D8 | E8 | E8 | D8 | C8 | D8 |"},
 },
 .form = "AABA"},
// Ambitious: a baroque piece for oboe, violin, harpsichord and cello along the circle of fifths, A minor.
{.track = 18, .tempo = 96,
 .lead = {.program = 68, .volume = 100, .velocity = 88, .gate = 92},
 .counter = {.program = 40, .volume = 86, .velocity = 78, .gate = 95},
 .comp = {.program = 6, .volume = 84, .low = 55, .velocity = 72, .gate = 90},
 .bass = {.program = 42, .volume = 96, .low = 36, .velocity = 84, .gate = 90},
 .comp_steps = "1.3.2.3.1.3.2.3.", .bass_steps = "1...3...5...8...",
 .sections = {
  {'A', "Am | Dm | G | C | F | Dm | E | Am",
        "e3 d c2 A2 | f3 e d2 A2 | d3 c B2 G2 | c3 B c2 e2 | a3 g f2 c2 | d3 e f2 a2 | ^g3 f e2 ^G2 | A6 z2 |"},
  {'B', "C | G | Am | Em | F | C | Dm E | Am",
        "e2 g2 c'2 g2 | d2 g2 b2 g2 | c2 e2 a2 e2 | B2 e2 g2 e2 | f3 e f2 a2 | g3 f e2 c2 | d2 f2 e2 ^g2 | a6 z2 |",
        "G4 E4 | G4 B4 | A4 E4 | G4 B4 | A4 c4 | G4 E4 | F4 ^G4 | A8 |"},
 },
 .form = "AABA"},
// Crime: a minor blues for tenor saxophone over a prowling bass and a jazz ride, C minor.
{.track = 19, .tempo = 120, .key = -3, .swing = 58,
 .lead = {.program = 66, .volume = 104, .velocity = 90, .gate = 90},
 .comp = {.program = 26, .volume = 78, .low = 55, .velocity = 72, .gate = 40},
 .bass = {.program = 33, .volume = 100, .low = 36, .velocity = 90, .gate = 80},
 .comp_steps = "......x.......x.", .bass_steps = "1..1..5.8..7..5.",
 .kit = 32,
 .drums = {{51, "x...x.x.x...x.x."}, {37, "....x.......x..."}, {36, "x.........x....."}},
 .sections = {
  {'A', "Cm | Cm | Cm | Cm | Fm | Fm | Cm | Cm | Ab7 | G7 | Cm | G7",
        "G2 B2 c2 e2 | c3 B G4 | z2 G2 B2 c2 | e6 z2 | f3 e c2 A2 | c6 z2 | G2 B2 c2 e2 | g6 z2 | _g3 e c2 A2 | =B3 d f2 d2 | c6 z2 | z2 d2 =B2 G2 |"},
  {'B', "Cm | Cm | Cm | Cm | Fm | Fm | Cm | Cm | Ab7 | G7 | Cm | Cm",
        "c'3 b g2 e2 | c3 e g4 | g3 f e4 | c6 z2 | A3 c f4 | a3 g f4 | e3 d c4 | G6 z2 | A3 c e2 _g2 | f3 d =B4 | c2 G2 E2 C2 | C6 z2 |"},
 },
 .form = "ABA"},
// Fantasy: a flute waltz in D lydian over harp, choir and celesta.
{.track = 20, .tempo = 96, .beats = 3, .key = 3,
 .lead = {.program = 73, .volume = 100, .velocity = 86, .gate = 95},
 .counter = {.program = 8, .volume = 84, .velocity = 80, .gate = 90},
 .comp = {.program = 46, .volume = 90, .low = 50, .velocity = 76, .gate = 100},
 .pad = {.program = 52, .volume = 66, .low = 54, .velocity = 60, .gate = 100},
 .bass = {.program = 42, .volume = 88, .low = 38, .velocity = 76, .gate = 95},
 .comp_steps = "1-2-3-5-3-2-", .pad_steps = "x-----------", .bass_steps = "1-----------",
 .kit = 0,
 .drums = {{81, "x..........."}},
 .fills = false,
 .sections = {
  {'A', "D | E/D | D | E/D | Bm | F#m | G | A",
        "F2 A2 d2 | e2 G2 B2 | f4 e2 | g6 | f3 e d2 | c4 A2 | B2 =g2 d2 | c6 |"},
  {'B', "Bm | F#m | G | D | Bm | E | G | A",
        "d3 e f2 | c3 e A2 | B3 A =G2 | A6 | f4 d2 | g3 f e2 | d4 B2 | c4 e2 |",
        "d'6 | c'6 | b6 | a6 | f6 | g6 | =g6 | e6 |"},
 },
 .form = "AABA"},
// Thriller: a sparse piano motif over pulsing low strings, tremolo and a heartbeat, B minor.
{.track = 21, .tempo = 96, .key = 2,
 .lead = {.program = 0, .volume = 100, .velocity = 84, .gate = 80},
 .comp = {.program = 48, .volume = 80, .low = 47, .velocity = 74, .gate = 60},
 .pad = {.program = 44, .volume = 66, .low = 59, .velocity = 60, .gate = 100},
 .bass = {.program = 43, .volume = 96, .low = 35, .velocity = 86, .gate = 100},
 .comp_steps = "1.1.1.1.1.1.1.1.", .pad_steps = "x---------------", .bass_steps = "1-------1-------",
 .kit = 0,
 .drums = {{36, "X..x............"}},
 .fills = false,
 .sections = {
  {'A', "Bm | Bm | G | F# | Bm | Bm | Cdim | F#",
        "B2 d2 f4 | f2 d2 z4 | g2 B2 d4 | c4 z4 | b2 a2 f4 | d6 z2 | _e2 =c2 F4 | ^A6 z2 |"},
  {'B', "Em | Em | Bm | Bm | G | Em | C | F#7",
        "e3 f g4 | B6 z2 | d3 e f4 | B6 z2 | d3 B G4 | e3 g B4 | =c3 e g4 | ^a4 e4 |"},
 },
 .form = "AABA"},
// Family: a warm clarinet tune over fingerpicked guitar, glockenspiel answers, G major.
{.track = 22, .tempo = 104, .key = 1,
 .lead = {.program = 71, .volume = 100, .velocity = 86, .gate = 90},
 .counter = {.program = 9, .volume = 76, .shift = 12, .velocity = 72, .gate = 90},
 .comp = {.program = 24, .volume = 88, .low = 50, .velocity = 72, .gate = 100},
 .bass = {.program = 32, .volume = 96, .low = 36, .velocity = 84, .gate = 85},
 .comp_steps = "1.3.2.3.1.3.2.3.", .bass_steps = "1.......5.......",
 .kit = 0,
 .drums = {{36, "x.......x......."}, {37, "....x.......x..."}, {70, "o.o.o.o.o.o.o.o."}},
 .fills = false,
 .sections = {
  {'A', "G | C | G | D | G | C | D7 | G",
        "G3 A B2 d2 | e3 d c2 G2 | B3 A G2 D2 | A6 z2 | d3 e d2 B2 | c3 d e2 g2 | f3 e d2 c2 | B6 z2 |"},
  {'B', "C | G | Am | D | C | G | Am D7 | G",
        "e4 g4 | d4 B4 | c3 B A2 e2 | d6 z2 | e3 f g2 e2 | d3 c B2 G2 | A2 c2 d2 f2 | g6 z2 |",
        "g4 c'4 | b4 g4 | a4 e4 | f4 a4 | g4 c'4 | b4 d'4 | e4 f4 | g8 |"},
 },
 .form = "AABA"},
// Comedy 2: a ragtime for honky-tonk piano with a stride left hand, C major.
{.track = 23, .tempo = 112,
 .lead = {.program = 3, .volume = 127, .velocity = 108, .gate = 80},
 .comp = {.program = 3, .volume = 110, .low = 52, .velocity = 90, .gate = 70},
 .bass = {.program = 3, .volume = 120, .low = 36, .velocity = 104, .gate = 70},
 .comp_steps = "....x.......x...", .bass_steps = "1.......5.......",
 .sections = {
  {'A', "C | C | A7 | A7 | D7 | G7 | C | G7",
        "e g2 e c2 G2 | c g2 c' g2 e2 | ^c e2 ^c A2 G2 | A2 ^c2 e2 g2 | ^f a2 ^f d2 c2 | =B d2 =B G2 F2 | E G2 c e2 g2 | f2 d2 =B2 G2 |"},
  {'B', "F | F | C | A7 | D7 | G7 | C | C",
        "a c'2 a f2 c2 | A c2 f a4 | g e2 c G2 E2 | ^c e2 a g4 | ^f a2 d' c'4 | =b g2 d f4 | e g2 c' e'4 | c'6 z2 |"},
 },
 .form = "AABA"},
// Drama: a lament for cello and violin over strings and piano, D minor.
{.track = 24, .tempo = 66, .key = -1,
 .lead = {.program = 42, .volume = 104, .velocity = 88, .gate = 100},
 .counter = {.program = 40, .volume = 96, .velocity = 84, .gate = 100},
 .comp = {.program = 0, .volume = 76, .low = 53, .velocity = 62, .gate = 100},
 .pad = {.program = 49, .volume = 70, .low = 50, .velocity = 62, .gate = 100},
 .bass = {.program = 43, .volume = 92, .low = 26, .velocity = 80, .gate = 100},
 .comp_steps = "1---2---3---2---", .pad_steps = "x---------------", .bass_steps = "1---------------",
 .sections = {
  {'A', "Dm | Bb | Gm | A | Dm/F | Gm | Eb | A",
        "A,4 D3 E | F6 D2 | D3 E F2 G2 | E4 ^C4 | F4 A4 | B3 A G4 | G3 F _E4 | E6 z2 |"},
  {'B', "Gm | Dm | Bb | F | Gm | Dm | Eb | A7",
        "B,4 D4 | A,4 F4 | B,4 F4 | A4 F4 | B,4 D4 | A,4 F4 | G4 _E4 | E4 ^C4 |",
        "d3 c B4 | A3 B A2 F2 | f4 d4 | c6 z2 | g3 f d4 | f3 e d4 | _e3 d B4 | ^c4 e2 g2 |"},
 },
 .form = "AABA"},
// Western 2: a lonely whistler and a mariachi trumpet over a galloping Andalusian cadence, A minor.
{.track = 25, .tempo = 100,
 .lead = {.program = 78, .volume = 100, .shift = 12, .velocity = 88, .gate = 95},
 .counter = {.program = 56, .volume = 100, .velocity = 92, .gate = 88},
 .comp = {.program = 24, .volume = 84, .low = 52, .velocity = 72, .gate = 70},
 .bass = {.program = 32, .volume = 96, .low = 33, .velocity = 86, .gate = 80},
 .comp_steps = "x..x..x.x..x..x.", .bass_steps = "1.......5.......",
 .kit = 0,
 .drums = {{45, "x.xx....x.xx...."}, {36, "x.......x......."}},
 .sections = {
  {'A', "Am | Am | G | G | F | F | E | E",
        "A2 e6 | c2 B2 A4 | G2 d6 | B2 A2 G4 | F2 c6 | A2 G2 F4 | E2 ^G2 B2 d2 | e6 z2 |"},
  {'B', "Am | Dm | G | C | F | Dm | E | E",
        "z8 | z8 | z8 | z8 | z8 | z8 | z8 | z8 |",
        "e3 e e2 c2 | d3 f a4 | g3 f d2 B2 | c6 z2 | c3 A F2 A2 | d3 c A4 | ^G3 A B2 d2 | e6 z2 |"},
 },
 .form = "AABA"},
// Monumental: choir and horns over organ, strings and great drums, C minor.
{.track = 26, .tempo = 72, .key = -3,
 .lead = {.program = 52, .volume = 108, .velocity = 96, .gate = 100},
 .counter = {.program = 60, .volume = 96, .shift = -12, .velocity = 86, .gate = 100},
 .comp = {.program = 48, .volume = 80, .low = 48, .velocity = 72, .gate = 100},
 .pad = {.program = 19, .volume = 62, .low = 43, .velocity = 64, .gate = 100},
 .bass = {.program = 43, .volume = 100, .low = 24, .velocity = 90, .gate = 100},
 .comp_steps = "x-------x-------", .pad_steps = "x---------------", .bass_steps = "1---------------",
 .kit = 48,
 .drums = {{36, "X.......x......."}, {41, "........x...x.x."}},
 .sections = {
  {'A', "Cm | Ab | Eb | Bb | Fm | Ab | G | G",
        "G4 c4 | c3 B A4 | G4 B4 | B3 A F4 | A4 c4 | e4 c4 | d4 =B4 | G6 z2 |",
        "E8 | E8 | E8 | D8 | C8 | C8 | D8 | D8 |"},
  {'B', "Ab | Bb | Cm | Cm | Ab | Bb | G | G",
        "c4 e4 | d4 f4 | g4 e4 | c8 | e3 d c4 | d3 c B4 | =B4 d4 | g8 |",
        "C8 | D8 | E8 | E8 | C8 | D8 | D8 | D8 |"},
 },
 .form = "AABA"},
// Horror: a music box waltz gone wrong over an organ pedal, voices and a heartbeat, A minor.
{.track = 27, .tempo = 60, .beats = 3,
 .lead = {.program = 10, .volume = 127, .shift = 12, .velocity = 96, .gate = 95},
 .comp = {.program = 0, .volume = 90, .low = 40, .velocity = 72, .gate = 100},
 .pad = {.program = 53, .volume = 88, .low = 55, .velocity = 70, .gate = 100},
 .bass = {.program = 19, .volume = 100, .low = 33, .velocity = 80, .gate = 100},
 .comp_steps = "x-----------", .pad_steps = "x-----------", .bass_steps = "1-----------",
 .kit = 0,
 .drums = {{36, "X.x........."}},
 .fills = false,
 .sections = {
  {'A', "Am | Am | Bb | Am | Dm | E7 | Am | E7b9",
        "A2 c2 e2 | ^d4 e2 | f4 d2 | e6 | d2 f2 a2 | ^g4 f2 | e2 c2 A2 | ^G6 |"},
  {'B', "F | E | Dm | E | F | Bb | E7 | E7",
        "a2 f2 c2 | ^g4 b2 | f2 d2 A2 | ^G6 | c'2 a2 f2 | _b4 f2 | e2 ^g2 d'2 | b6 |"},
 },
 .form = "AABA"},
};
// clang-format on

} // namespace

int write_music(const std::string& dir) {
  bool written[28] = {};
  for (const Piece& p : pieces) {
    Song song;
    error.clear();
    if (!compose(p, &song)) {
      std::fprintf(stderr, "mkdata: %s: %s\n", track_files[p.track], error.c_str());
      return 0;
    }
    const std::vector<uint8_t> file = midi_file(p, song);
    if (file.size() > music_buffer_size) {
      std::fprintf(stderr, "mkdata: %s: %zu bytes, more than the music buffer holds\n",
                   track_files[p.track], file.size());
      return 0;
    }
    const std::string path = dir + track_files[p.track];
    FILE* out = std::fopen(path.c_str(), "wb");
    const bool ok = out != nullptr && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if ((out != nullptr && std::fclose(out) != 0) || !ok) {
      std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
      return 0;
    }
    written[p.track] = true;
  }
  for (int n = 0; n < 28; ++n)
    if (!written[n]) {
      std::fprintf(stderr, "mkdata: no music for %s\n", track_files[n]);
      return 0;
    }
  return 1;
}
