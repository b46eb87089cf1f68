// The 28 music tracks: each piece is a short description in music/*.txt
// (meter, tempo, key, General MIDI instruments, a chord chart, melodies in a
// small ABC-like notation, one-bar rhythm patterns for chords, bass and drums,
// and a form; README.md describes the file), which the builder turns into a
// Standard MIDI file (format 1, 96 ticks per quarter note). Every piece ends
// on a bar line with all notes off, so the sound kit can repeat it without a
// seam.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

// Every length in the file is counted in these ticks: a quarter is 96, an eighth 48, a sixteenth
// 24.
constexpr int ppq = 96;             // ticks per quarter note
// One step of every rhythm pattern (chords, bass and drums) lasts these 24 ticks.
constexpr int step_ticks = ppq / 4; // a sixteenth

// The settings of one part. read_voice resets it to these defaults before applying the numbers a
// piece gives, so any setting left out keeps its value here.
struct Voice {
  // add_chord_part, add_bass and midi_file all skip a part whose program is still negative.
  int program = -1; // General MIDI program 0..127; -1: the piece has no such part
  int volume = 100; // controller 7
  int pan = 64;     // controller 10
  // The bass places each note at the lowest pitch at or above this with the needed pitch class.
  // For example, with low 40, a C lands on 48.
  int low = 55;     // chords: lowest note of a voicing; bass: lowest root
  int shift = 0;    // melodies: transposition in semitones
  int velocity = 88;
  // shape applies this before swing, and never shortens a note below 6 ticks.
  int gate = 92;   // percent of a note's length that sounds
  int reverb = 40; // controller 91
};

// One drum key and its pattern. The marks X, x, o and g strike at velocities 112, 90, 66 and 42,
// and '.' is silent.
struct Drum {
  int note;
  std::string steps;
};

// The form refers to a section by its one-letter name. If two sections share a letter, the first
// one read is used.
struct Section {
  char name = 0;
  std::string chords, melody, counter;
  // In add_drums, 2 falls back to the main pattern when the piece has no second one, but
  // read_section already refuses "second" in that case.
  int drums = 1; // 0 none, 1 the main pattern, 2 the second one
  // A value of 0 means the setting was not given. read_section uses this to catch duplicates, and
  // compose uses it for error lines.
  int chords_line = 0, melody_line = 0, counter_line = 0; // where they stand in the source text
};

struct Piece {
  std::string path; // the source text
  int track = 0;
  int tempo = 0; // quarter notes per minute
  int beats = 4;
  // read_piece accepts only a power of two from 2 to 16 for unit, which is needed for the
  // time-signature exponent in midi_file.
  int unit = 4; // meter beats/unit
  int key = 0;  // sharps (positive) or flats (negative) of the melodies' letters
  // 50 keeps straight eighths. See swung for how other values move the off-beats.
  int swing = 50;
  int level = 0; // dB every part is raised (or lowered) by
  Voice lead = {}, counter = {}, comp = {}, pad = {}, bass = {};
  std::string comp_steps, pad_steps, bass_steps;
  int kit = -1; // drum kit program; -1 no drums
  int kit_volume = 110;
  // A piece may repeat its "drums" and "second drums" lines, and each line adds one key to these
  // patterns.
  std::vector<Drum> drums, drums2;
  bool fills = true;
  std::vector<Section> sections;
  std::string form;
  int form_line = 0;
};

// Ticks are absolute from the start of the song. Melody notes get velocity 0 here, and compose
// sets their velocity from the part's settings.
struct Note {
  int start, end, pitch, velocity;
};

struct Chord {
  int root = 0;               // pitch class
  int bass = 0;               // pitch class of the bass note
  // Ninth chords reach 13 or 14 semitones, so a pitch class needs a modulo 12.
  std::vector<int> intervals; // from the root, ascending
};

// Detects chord changes: add_chord_part re-strikes held notes on a change, and add_bass uses it to
// find the next chord to approach.
bool operator==(const Chord& a, const Chord& b) {
  return a.root == b.root && a.bass == b.bass && a.intervals == b.intervals;
}

struct Chord_at {
  // Measured from the start of its bar, not of the song.
  int tick;
  Chord chord;
};

// The first fault found while composing a piece, and the line of its source
// text that the composer was reading then (0: the piece as a whole).
std::string error;
// compose sets reading_line before each parse it starts, so that fail can record which source line
// the fault came from.
int error_line = 0, reading_line = 0;

// Keeps only the first message and its line, because later faults usually follow from the first
// one. It returns false so callers can write "return fail(...)".
bool fail(const std::string& what) {
  if (error.empty()) {
    error = what;
    error_line = reading_line;
  }
  return false;
}

// The letter may be either case, but it must be one of A to G, because the table is indexed
// without a check. For example, 'E' and 'e' both give 4.
int letter_class(char c) {
  static constexpr int classes[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
  return classes[(c | 0x20) - 'a'];
}

// Parses a root letter, an optional '#' or 'b', then a quality from the table and an optional
// "/bass". For example, "F#m7/C#" gives root 6, intervals 0 3 7 10 and bass 1.
bool parse_chord(const std::string& symbol, Chord* chord) {
  if (symbol.empty() || (symbol[0] | 0x20) < 'a' || (symbol[0] | 0x20) > 'g')
    return fail("chord " + symbol);
  size_t i = 1;
  int root = letter_class(symbol[0]);
  if (i < symbol.size() && symbol[i] == '#')
    root += 1, ++i;
  // A flat adds 11 rather than subtracting 1, so the root never goes negative before the modulo.
  // For example, "Cb" gives 11.
  if (i < symbol.size() && symbol[i] == 'b')
    root += 11, ++i;
  const size_t slash = symbol.find('/');
  // The quality is everything between the accidental and the slash, and it must match a table name
  // exactly, so "min" or "M7" is refused.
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
  // A sharpened B gives 12 here, which folds back to 0.
  chord->root = root % 12;
  chord->intervals = kind->intervals;
  chord->bass = chord->root;
  if (slash != std::string::npos) {
    Chord bass;
    // The text after the slash is parsed as a whole chord, so its quality is checked, but only its
    // root is kept, as the bass.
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
bool parse_chart(const std::string& chart, int bar_ticks, int beats,
                 std::vector<std::vector<Chord_at>>* bars) {
  std::vector<std::string> cells = split(chart, '|');
  // A closing bar line leaves an empty last cell. Dropping it keeps that cell from counting as a
  // bar that repeats the last chord.
  if (!cells.empty() && cells.back().empty())
    cells.pop_back();
  // The last chord is reset on every call, so the first bar of a section cannot inherit a chord
  // from the section before it.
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
    // Chords must fall on beats. In 4/4, one, two or four chords fit in a bar, but three are
    // refused.
    if (!symbols.empty() && beats % int(symbols.size()) != 0)
      return fail("chords do not divide the bar: " + chart);
    for (size_t i = 0; i < symbols.size(); ++i) {
      Chord chord;
      if (!parse_chord(symbols[i], &chord))
        return false;
      // The bar is shared evenly. For example, with bar_ticks 384, "F G7" puts F at 0 and G7 at
      // 192.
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
  // Adds sharps in the order F C G D A E B, or flats in the order B E A D G C F. For example, key
  // 2 sharpens F and C, and key -3 flattens B, E and A.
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
bool parse_melody(const std::string& s, int key, int bar_ticks, int offset, int transpose,
                  std::vector<Note>* notes, int* length) {
  const std::vector<int> signature = key_signature(key);
  // tick is counted from the start of the melody, and offset is added only when a note is stored.
  // The bar counter is there only for error messages.
  int tick = 0, bar_start = 0, bar = 1;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == ' ' || c == '\n') {
      ++i;
    } else if (c == '|') {
      // Every bar must be closed by its own '|'. In 4/4, that means eight eighths (384 ticks)
      // between bar lines.
      if (tick - bar_start != bar_ticks)
        return fail("bar " + std::to_string(bar) + " has " + std::to_string(tick - bar_start) +
                    " ticks in: " + s.substr(0, 60));
      bar_start = tick;
      ++bar;
      ++i;
    } else {
      int accidental = 0;
      bool explicit_accidental = false;
      // Accidentals can be stacked: "^^" raises two semitones, and "=" gives a natural. Any
      // accidental overrides the key signature, but only for this one note, not for the rest of
      // the bar.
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
        // letter & ~0x20 turns a lowercase letter into uppercase, so it can index the signature by
        // letter.
        pitch += accidental + (explicit_accidental ? 0 : signature[(letter & ~0x20) - 'A']);
        while (i < s.size() && (s[i] == '\'' || s[i] == ','))
          pitch += s[i++] == '\'' ? 12 : -12;
      }
      int numerator = 0, denominator = 1;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        if ((numerator = numerator * 10 + (s[i++] - '0')) > 999)
          return fail("a note length beyond 999 in: " + s.substr(0, 60));
      // If no number is given, or the number is 0, the length is one eighth.
      if (numerator == 0)
        numerator = 1;
      if (i < s.size() && s[i] == '/') {
        ++i;
        denominator = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
          if ((denominator = denominator * 10 + (s[i++] - '0')) > 999)
            return fail("a note length beyond 999 in: " + s.substr(0, 60));
        // A bare "/" or "/0" halves the length.
        if (denominator == 0)
          denominator = 2;
      }
      // Integer division truncates. For example, "/3" gives 16 ticks and "/7" gives 6, and the bar
      // check then counts these truncated sums.
      const int ticks = ppq / 2 * numerator / denominator;
      if (pitch >= 0)
        notes->push_back({offset + tick, offset + tick + ticks, pitch + transpose, 0});
      tick += ticks;
    }
  }
  // This also fails when the final bar lacks its closing '|'. An empty melody gives length 0.
  if (tick != bar_start)
    return fail("melody ends inside a bar: " + s.substr(0, 60));
  *length = tick;
  return true;
}

// Sixteenths per bar: 4/4 gives 16, 3/4 and 6/8 give 12, and 7/16 gives 7.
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

// Returns the last chord that starts at or before tick. The vector must not be empty, and its
// first chord must start at 0.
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
    // If the previous voicing has as many notes, the score is the total distance each voice moves.
    // Otherwise the candidate is measured by how far its average sits from low + 8. For C major
    // with low 55, the averages are 63, 67 and 59 against a target of 63, so the root position
    // wins.
    if (previous.size() == v.size()) {
      for (size_t k = 0; k < v.size(); ++k)
        score += std::abs(v[k] - previous[k]);
    } else {
      int sum = 0;
      for (int n : v)
        sum += n;
      score = std::abs(sum / int(v.size()) - (low + 8)) * int(v.size());
    }
    // Because the comparison is strict, a tie keeps the earlier inversion.
    if (score < best_score)
      best_score = score, best = v;
  }
  return best;
}

// Returns the semitones above the root for a scale degree. Degrees 3, 5 and 7 are taken from the
// chord's own tones when it has one in range; otherwise they default to 4, 7 and 10. For example,
// Am7 degree 3 gives 3, sus4 degree 3 gives 5, and C degree 7 gives 10.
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
  // Degree 1, and any degree not listed, gives the root.
  default: return 0;
  }
}

// One piece laid out bar by bar in form order. All the per-bar vectors have one entry for each
// bar.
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
  // The bar is clamped to the last one, so a tick at the very end of the song reads the last bar's
  // chord instead of running past the vector. The song needs at least one bar.
  const int bar = std::min(tick / song.bar_ticks, song.bars - 1);
  return chord_at(song.chords[size_t(bar)], tick - bar * song.bar_ticks).chord;
}

// x and X strike the whole voicing, with X 14 louder. The marks 1 to 8 strike one voice, '-' holds
// and '.' is silent. Each strike is voice-led from the previous voicing, which carries across bars
// and sections.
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
      // When a held hit crosses a chord change, it is struck again with the same mark. For
      // example, "x---" under a chord that changes on step 2 strikes again on step 2.
      if (c == '-' && !sounding.empty() && !(chord == hit_chord))
        c = hit; // strike the new chord
      if (c == '-')
        continue;
      // Any mark other than '-' ends the notes still sounding, so a '.' cuts a hit short.
      finish(tick);
      if (c == '.')
        continue;
      // Passing the previous voicing keeps a repeated chord on the same notes, because the
      // identical voicing scores 0.
      voicing = voice_chord(chord, voice.low, voicing);
      if (c == 'x' || c == 'X') {
        sounding = voicing;
      } else if (c >= '1' && c <= '8') {
        // Marks 1 to 4 pick voices from the bottom, and 5 to 8 pick the same voices an octave
        // higher. An index past the top wraps to the bottom one octave up. For example, with the
        // triad 60 64 67, '4' gives 72 and '8' gives 84.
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
  // The last hit lasts to the end of the song, and shape then trims it to its gate.
  finish(song->bars * song->bar_ticks);
}

// A mark other than a digit, 'a' or 'b' plays the chord's bass note, including any slash bass. 'a'
// and 'b' approach the next chord's bass from a semitone below or above. Digits 2 to 8 play
// degrees counted from the root.
void add_bass(Song* song) {
  const Piece& p = *song->piece;
  if (p.bass.program < 0 || p.bass_steps.empty())
    return;
  const int per_bar = step_count(p);
  const std::string& steps = p.bass_steps;
  const int end_of_song = song->bars * song->bar_ticks;
  auto place = [&](int pitch_class) {
    return p.bass.low + (pitch_class - p.bass.low % 12 + 12) % 12;
  };
  // A note is stored with a length of one step and grows when later '-' marks follow. The next
  // mark of any other kind sets its end.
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
        // Searches step by step for the next different chord. If the chord does not change before
        // the end, the search wraps to tick 0, so the last bar leads back into the first one.
        while (next < end_of_song && chord_at_tick(*song, next) == chord)
          next += step_ticks;
        int goal = place(chord_at_tick(*song, next % end_of_song).bass);
        // Keeps the goal within 6 semitones of the current bass. For example, with low 40, a bass
        // E at 40 and a next chord D placed at 50, the goal becomes 38, and 'b' plays 39.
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

// The section of each bar picks its pattern. When fills are on, the last four steps of a section's
// last bar are replaced by a fixed four-note fill, and a cymbal note is struck on the first bar of
// each section. A section without drums gets neither.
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
        // Drum notes last half a sixteenth, or 12 ticks.
        song->drums.push_back({tick, tick + step_ticks / 2, d.note, velocity});
      }
    }
    if (fill) {
      const int notes[4] = {38, 38, 45, 41};
      for (int k = 0; k < 4; ++k) {
        const int tick = bar * song->bar_ticks + (fill_from + k) * step_ticks;
        // The four fill notes rise in velocity: 70, 80, 90 and 100.
        song->drums.push_back({tick, tick + step_ticks / 2, notes[k], 70 + 10 * k});
      }
    }
    if (p.fills && song->section_start[size_t(bar)])
      song->drums.push_back({bar * song->bar_ticks, bar * song->bar_ticks + step_ticks, 49, 96});
  }
}

// Walks the form, parsing each named section's chart and melodies at the running tick, and appends
// its bars. A section that appears again in the form is parsed again each time. The accompaniment
// is built only after all the bars exist, because it reads chords across section boundaries.
bool compose(const Piece& p, Song* song) {
  song->piece = &p;
  // Examples: 4/4 gives 384 ticks per bar, and 3/4 and 6/8 give 288.
  song->bar_ticks = p.beats * 4 * ppq / p.unit;
  int tick = 0;
  for (const char f : p.form) {
    if (f == ' ')
      continue;
    size_t index = 0;
    while (index < p.sections.size() && p.sections[index].name != f)
      ++index;
    // These assignments make fail report the line of the text being read: the form line, then the
    // chord, melody or counter line.
    reading_line = p.form_line;
    if (index == p.sections.size())
      return fail(std::string("the form names no section ") + f);
    const Section& s = p.sections[index];
    std::vector<std::vector<Chord_at>> bars;
    reading_line = s.chords_line;
    if (!parse_chart(s.chords, song->bar_ticks, p.beats, &bars))
      return false;
    int length = 0;
    reading_line = s.melody_line;
    if (!parse_melody(s.melody, p.key, song->bar_ticks, tick, p.lead.shift, &song->lead, &length))
      return false;
    // The melody must fill exactly as many bars as the chart, so melody notes and chords stay
    // aligned in every later section.
    if (length != int(bars.size()) * song->bar_ticks)
      return fail(std::string("section ") + s.name + ": melody and chords differ in length");
    if (!s.counter.empty()) {
      reading_line = s.counter_line;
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
  reading_line = 0;
  song->bars = int(song->chords.size());
  // The bar count includes every repeat in the form.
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
  // Drums are left out of this check because their keys come from the range-checked settings and
  // the fixed fill.
  for (const std::vector<Note>* part :
       {&song->lead, &song->counter, &song->comp, &song->pad, &song->bass})
    for (const Note& n : *part)
      if (n.pitch < 0 || n.pitch > 127)
        return fail("a note falls outside the MIDI keys 0..127");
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
    // Accents depend on position: +10 on the downbeat, +4 on a beat, 0 on an off-beat eighth and
    // -6 elsewhere. The position is taken before swing.
    int accent = position == 0                ? 10
                 : position % beat_ticks == 0 ? 4
                 : position % (ppq / 2) == 0  ? 0
                                              : -6;
    *seed = *seed * 1664525u + 1013904223u;
    // The top three bits give a value from 0 to 7, so the variation ranges from -4 to +3.
    accent += int(*seed >> 29) - 4;
    n.velocity = std::clamp(n.velocity + accent, 1, 127);
    const int length = std::max(step_ticks / 4, (n.end - n.start) * v.gate / 100);
    const int start = n.start;
    n.start = swung(start, p.swing);
    // The gated end is swung on its own, so a note ending on a beat line keeps that end. Every end
    // is clamped to the end of the song, so no note runs past the last bar line.
    n.end = std::min(end, std::max(n.start + step_ticks / 4, swung(start + length, p.swing)));
  }
  // Sorting by key, then by start, puts each key's notes next to each other, so one pass can cut
  // each note at the next start of the same key.
  std::stable_sort(notes->begin(), notes->end(), [](const Note& a, const Note& b) {
    return a.pitch != b.pitch ? a.pitch < b.pitch : a.start < b.start;
  });
  for (size_t i = 0; i + 1 < notes->size(); ++i) {
    Note& a = (*notes)[i];
    const Note& b = (*notes)[i + 1];
    if (a.pitch == b.pitch && a.end > b.start)
      a.end = b.start;
  }
  // Cutting overlaps can leave notes with no length, and these are removed.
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
// A program this loud keeps its volume unchanged. Louder programs are turned down, and quieter
// ones turned up.
constexpr int reference_loudness = -23;

// How loud a part plays, on the scale of controller 7 but not bound to 127:
// its volume, corrected for the program's loudness (not the drum kit's), and
// raised by the piece's level. Volume and velocity both sound as 40 log10 of
// their value (dB), so 6 dB more is a volume 1.41 times higher.
double part_volume(int channel, const Voice& v, int level) {
  double volume = v.volume * std::pow(10.0, level / 40.0);
  // On channel 9 the program field holds the drum kit, which the table does not measure.
  if (channel != 9)
    volume *= std::pow(10.0, (reference_loudness - program_loudness[v.program]) / 40.0);
  return volume;
}

// Writes a MIDI variable-length number: 7 bits per byte, most significant first, with the high bit
// set on every byte but the last. For example, 200 is written as 0x81 0x48. The value must fit in
// 28 bits, the four bytes of the buffer.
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

// Writes the lowest bytes of value, most significant first.
void put_be(std::vector<uint8_t>* out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i)
    out->push_back(uint8_t(value >> (8 * i)));
}

// A chunk is a four-character id, a 32-bit big-endian length and the body.
void put_chunk(std::vector<uint8_t>* file, const char* id, const std::vector<uint8_t>& body) {
  file->insert(file->end(), id, id + 4);
  put_be(file, uint32_t(body.size()), 4);
  file->insert(file->end(), body.begin(), body.end());
}

// A part's track. What its volume asks beyond controller 7's 127 the notes'
// velocities carry, up to the loudest note at 127, so the accents keep their
// shape.
std::vector<uint8_t> instrument_track(int channel, const Voice& v, const std::vector<Note>& notes,
                                      int end, int level) {
  const double loudness = part_volume(channel, v, level);
  // Drum volume may reach 0, but an instrument volume never drops below 1.
  const uint8_t volume = uint8_t(std::clamp(int(loudness + 0.5), channel == 9 ? 0 : 1, 127));
  int loudest = 1;
  for (const Note& n : notes)
    loudest = std::max(loudest, n.velocity);
  // The scale is 1 unless the part asks for more than 127. Example: loudness 150 with the loudest
  // note at 110 gives min(150/127, 127/110), or about 1.155.
  const double velocity_scale = std::clamp(loudness / 127, 1.0, 127.0 / loudest);
  // Program, then volume, pan and reverb (running status), at the start.
  std::vector<uint8_t> t = {0x00, uint8_t(0xC0 | channel), uint8_t(v.program)};
  t.insert(t.end(), {0x00, uint8_t(0xB0 | channel), 7, volume, 0x00, 10, uint8_t(v.pan)});
  t.insert(t.end(), {0x00, 91, uint8_t(v.reverb)});
  struct Event {
    int tick, key, velocity;
  };
  std::vector<Event> events;
  for (const Note& n : notes) {
    events.push_back(
        {n.start, n.pitch, std::clamp(int(n.velocity * velocity_scale + 0.5), 1, 127)});
    events.push_back({n.end, n.pitch, 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick)
      return a.tick < b.tick;
    // At the same tick a release comes before a strike, so a key struck again right after ending
    // is not cut off by its own release.
    return (a.velocity == 0) > (b.velocity == 0); // releases first
  });
  int now = 0;
  bool running = false;
  // Every event is a note-on, and a release is a note-on with velocity 0, so the status byte is
  // written once and running status covers the rest.
  for (const Event& e : events) {
    put_number(&t, uint32_t(e.tick - now));
    now = e.tick;
    if (!running)
      t.push_back(uint8_t(0x90 | channel));
    running = true;
    t.push_back(uint8_t(e.key));
    t.push_back(uint8_t(e.velocity));
  }
  // shape clamps every end to end, so this delta is never negative.
  put_number(&t, uint32_t(end - now));
  t.insert(t.end(), {0xFF, 0x2F, 0x00});
  return t;
}

// Builds a format 1 file: a conductor track with tempo, meter and key, then one track for each
// part that has a program and notes.
std::vector<uint8_t> midi_file(const Piece& p, Song& song) {
  const int end = song.bars * song.bar_ticks;
  // The seed is used by shape for the small random velocity changes, and it differs per track.
  uint32_t seed = 0x5EED0000u + uint32_t(p.track);
  struct Part {
    int channel;
    const Voice* voice;
    std::vector<Note>* notes;
  };
  const Voice drum_voice{
      .program = p.kit, .volume = p.kit_volume, .velocity = 0, .gate = 100, .reverb = 30};
  const Part parts[] = {{0, &p.lead, &song.lead}, {1, &p.counter, &song.counter},
                        {2, &p.comp, &song.comp}, {3, &p.pad, &song.pad},
                        {4, &p.bass, &song.bass}, {9, &drum_voice, &song.drums}};
  // "MThd", a header length of 6, then format 1. The track count and division are added once they
  // are known.
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  std::vector<std::vector<uint8_t>> tracks;
  // Microseconds per quarter. For example, tempo 120 gives 500000.
  const uint32_t tempo = uint32_t(60000000 / p.tempo);
  int unit_power = 0;
  // The time signature stores the unit as a power of two, so an eighth gives 3.
  while ((1 << unit_power) < p.unit)
    ++unit_power;
  std::vector<uint8_t> conductor = {0x00, 0xFF, 0x51, 0x03};
  put_be(&conductor, tempo, 3);
  conductor.insert(conductor.end(),
                   {0x00, 0xFF, 0x58, 0x04, uint8_t(p.beats), uint8_t(unit_power), 24, 8});
  // The signed count of sharps or flats, then 0 for a major key.
  conductor.insert(conductor.end(), {0x00, 0xFF, 0x59, 0x02, uint8_t(int8_t(p.key)), 0x00});
  // The conductor's end-of-track falls at the song's last bar line, like every other track.
  put_number(&conductor, uint32_t(end));
  conductor.insert(conductor.end(), {0xFF, 0x2F, 0x00});
  tracks.push_back(conductor);
  for (const Part& part : parts) {
    // Skipped parts add no track, so the header's count includes only the tracks actually written.
    if (part.voice->program < 0 || part.notes->empty())
      continue;
    shape(part.notes, p, *part.voice, song.bar_ticks, end, &seed);
    tracks.push_back(instrument_track(part.channel, *part.voice, *part.notes, end, p.level));
  }
  put_be(&file, uint32_t(tracks.size()), 2);
  put_be(&file, ppq, 2);
  for (const auto& t : tracks)
    put_chunk(&file, "MTrk", t);
  return file;
}

// --- the source texts ---

// The marks a rhythm pattern may hold, by part.
constexpr const char* chord_marks = "xX12345678-.";
constexpr const char* bass_marks = "12345678ab-.";
constexpr const char* drum_marks = "Xxog.";

// A pattern must be non-empty and use only the given marks.
bool pattern_of(const std::string& steps, const char* marks) {
  return !steps.empty() && steps.find_first_not_of(marks) == std::string::npos;
}

// The numbers of a part and the values each may take.
struct Voice_setting {
  const char* name;
  int Voice::*field;
  int low, high;
};
constexpr Voice_setting voice_settings[] = {
    {"program", &Voice::program, 0, 127}, {"volume", &Voice::volume, 0, 127},
    {"pan", &Voice::pan, 0, 127},         {"low", &Voice::low, 0, 127},
    {"shift", &Voice::shift, -48, 48},    {"velocity", &Voice::velocity, 1, 127},
    {"gate", &Voice::gate, 1, 100},       {"reverb", &Voice::reverb, 0, 127},
};

// A part: "program N", then any other of voice_settings with a number, and
// for chords and bass "steps PATTERN" (marks are the pattern's marks, null
// for a melody). What is wrong, or "".
std::string read_voice(const std::string& value, const char* marks, Voice* v, std::string* steps) {
  const std::vector<std::string> w = words(value);
  if (w.size() % 2 != 0)
    return "a part is \"program N\" and more names with a value each";
  *v = Voice{};
  bool program = false;
  std::vector<std::string> given;
  for (size_t i = 0; i < w.size(); i += 2) {
    const std::string &name = w[i], &n = w[i + 1];
    if (std::find(given.begin(), given.end(), name) != given.end())
      return "a second \"" + name + "\"";
    given.push_back(name);
    if (name == "steps" && marks != nullptr) {
      if (!pattern_of(*steps = n, marks))
        return "steps: a pattern of " + std::string(marks);
      continue;
    }
    const Voice_setting* s = std::find_if(std::begin(voice_settings), std::end(voice_settings),
                                          [&](const Voice_setting& k) { return name == k.name; });
    if (s == std::end(voice_settings))
      return "\"" + name + "\" is no setting of a part";
    if (!parse_number(n, s->low, s->high, &(v->*s->field)))
      return "\"" + name + " " + n + "\" is out of range " + std::to_string(s->low) + ".." +
             std::to_string(s->high);
    program = program || s->field == &Voice::program;
  }
  return program ? "" : "a part needs a program";
}

// One section of the piece: chords, melody, maybe a counter melody and the
// drum pattern it uses.
int read_section(const Source_text& text, const Text_block& block, Piece* p) {
  Section s;
  s.name = block.name[0];
  int drums_line = 0;
  if (block.name.size() != 1)
    return text_fault(text.path, block.number, "a section is named by one letter");
  for (const Text_line& line : block.lines) {
    std::string key, value;
    if (!split_line(line.text, ':', &key, &value))
      return text_fault(text.path, line.number, "a setting \"name: value\" expected");
    // at points at the line-number field of the setting, and a nonzero value there shows that the
    // setting was already given.
    int* at = key == "chords"    ? &s.chords_line
              : key == "melody"  ? &s.melody_line
              : key == "counter" ? &s.counter_line
                                 : nullptr;
    if (key == "drums") {
      const int drums = value == "none" ? 0 : value == "main" ? 1 : value == "second" ? 2 : -1;
      if (drums_line != 0)
        return text_fault(text.path, line.number, "a second \"drums\"");
      drums_line = line.number;
      // "second" needs at least one "second drums" line in the piece's settings, which are read
      // before any section.
      if (drums < 0 || (drums == 2 && p->drums2.empty()))
        return text_fault(text.path, line.number,
                          "the drums are \"none\", \"main\" or \"second\" (given in the piece)");
      s.drums = drums;
      continue;
    }
    if (at == nullptr)
      return text_fault(text.path, line.number, "an unknown setting \"" + key + "\"");
    if (*at != 0)
      return text_fault(text.path, line.number, "a second \"" + key + "\"");
    *at = line.number;
    (key == "chords" ? s.chords : key == "melody" ? s.melody : s.counter) = value;
  }
  if (s.chords_line == 0 || s.melody_line == 0)
    return text_fault(text.path, block.number, "a section needs chords and a melody");
  if (s.counter_line != 0 && p->counter.program < 0)
    return text_fault(text.path, s.counter_line, "a counter melody needs the part \"counter\"");
  p->sections.push_back(s);
  return 1;
}

// The piece for track n from music/NAME.txt (NAME.DAT in small letters).
int read_piece(const std::string& source, int n, Piece* p) {
  std::string name = track_files[n];
  name = name.substr(0, name.find('.'));
  for (char& c : name)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  Source_text text;
  if (!read_source_text(source + "music/" + name + ".txt", &text))
    return 0;
  *p = Piece{};
  p->path = text.path;
  p->track = n;
  std::vector<std::string> given;
  for (const Text_line& line : text.blocks[0].lines) {
    std::string key, value, why;
    if (!split_line(line.text, ':', &key, &value))
      return text_fault(text.path, line.number, "a setting \"name: value\" expected");
    // Drum lines may repeat, since each one adds a key. Every other setting may be given only
    // once.
    if (key != "drums" && key != "second drums") {
      if (std::find(given.begin(), given.end(), key) != given.end())
        return text_fault(text.path, line.number, "a second \"" + key + "\"");
      given.push_back(key);
    }
    const std::vector<std::string> w = words(value);
    const bool one = w.size() == 1;
    std::string beats, unit;
    if (key == "tempo") {
      why = one && parse_number(value, 20, 300, &p->tempo) ? "" : "20..300 quarter notes a minute";
    } else if (key == "meter") {
      // unit & (unit - 1) is 0 only for powers of two, so the unit must be 2, 4, 8 or 16.
      why = split_line(value, '/', &beats, &unit) && parse_number(beats, 1, 16, &p->beats) &&
                    parse_number(unit, 2, 16, &p->unit) && (p->unit & (p->unit - 1)) == 0
                ? ""
                : "beats/unit: 1..16 beats of halves, quarters, eighths or sixteenths";
    } else if (key == "key") {
      why = one && parse_number(value, -7, 7, &p->key) ? "" : "sharps 1..7 or flats -1..-7";
    } else if (key == "swing") {
      why = one && parse_number(value, 1, 99, &p->swing) ? "" : "1..99 percent";
    } else if (key == "level") {
      why = one && parse_number(value, -20, 20, &p->level) ? "" : "-20..20 dB";
    } else if (key == "lead" || key == "counter") {
      why = read_voice(value, nullptr, key == "lead" ? &p->lead : &p->counter, nullptr);
    } else if (key == "comp" || key == "pad") {
      why = read_voice(value, chord_marks, key == "comp" ? &p->comp : &p->pad,
                       key == "comp" ? &p->comp_steps : &p->pad_steps);
    } else if (key == "bass") {
      why = read_voice(value, bass_marks, &p->bass, &p->bass_steps);
    } else if (key == "kit") {
      why = (one ||
             (w.size() == 3 && w[1] == "volume" && parse_number(w[2], 0, 127, &p->kit_volume))) &&
                    parse_number(w[0], 0, 127, &p->kit)
                ? ""
                : "a drum kit 0..127, then maybe \"volume\" 0..127";
    } else if (key == "drums" || key == "second drums") {
      Drum d;
      why = w.size() == 2 && parse_number(w[0], 0, 127, &d.note) && pattern_of(w[1], drum_marks)
                ? ""
                : "a key 0..127 and a pattern of X x o g .";
      d.steps = w.size() == 2 ? w[1] : "";
      (key == "drums" ? p->drums : p->drums2).push_back(d);
    } else if (key == "fills") {
      // Any value other than "yes" turns fills off, even a value that is then refused.
      p->fills = value == "yes";
      why = value == "yes" || value == "no" ? "" : "yes or no";
    } else if (key == "form") {
      p->form = value;
      p->form_line = line.number;
      why = value.empty() ? "the letters of the sections" : "";
    } else {
      why = "an unknown setting";
    }
    if (!why.empty())
      return text_fault(text.path, line.number, key + ": " + why);
  }
  for (const char* key : {"tempo", "lead", "form"})
    if (std::find(given.begin(), given.end(), key) == given.end())
      return text_fault(text.path, 0, std::string("no setting \"") + key + "\"");
  // Drum patterns without a kit are refused, because add_drums does nothing without one.
  if (p->kit < 0 && !(p->drums.empty() && p->drums2.empty()))
    return text_fault(text.path, 0, "drums need a kit");
  for (size_t b = 1; b < text.blocks.size(); ++b)
    if (!read_section(text, text.blocks[b], p))
      return 0;
  return 1;
}

// Filled by load_music, and read by write_music.
std::vector<std::vector<uint8_t>> tracks; // the composed Standard MIDI files, by number

} // namespace

// Reads and composes every track before anything is written, and stops at the first fault. The
// error state is cleared for each piece, so fail records that piece's first fault.
int load_music(const std::string& source) {
  tracks.assign(std::size(track_files), {});
  for (size_t n = 0; n < tracks.size(); ++n) {
    Piece p;
    if (!read_piece(source, int(n), &p))
      return 0;
    Song song;
    error.clear();
    error_line = reading_line = 0;
    if (!compose(p, &song))
      return text_fault(p.path, error_line, error);
    tracks[n] = midi_file(p, song);
    if (tracks[n].size() > music_buffer_size)
      return text_fault(p.path, 0,
                        std::to_string(tracks[n].size()) +
                            " bytes of MIDI, more than the music buffer holds");
  }
  return 1;
}

int write_music(const std::string& dir) {
  // Every track must have been composed by load_music. Each file is written to dir joined directly
  // with the track's file name, so dir needs its own trailing separator.
  for (size_t n = 0; n < std::size(track_files); ++n) {
    if (n >= tracks.size() || tracks[n].empty()) {
      std::fprintf(stderr, "mkdata: no music composed for %s\n", track_files[n]);
      return 0;
    }
    const std::string path = dir + track_files[n];
    FILE* out = std::fopen(path.c_str(), "wb");
    const bool ok = out != nullptr &&
                    std::fwrite(tracks[n].data(), 1, tracks[n].size(), out) == tracks[n].size();
    // The result of fclose is checked too, because buffered data may fail to write only when the
    // file is closed.
    if ((out != nullptr && std::fclose(out) != 0) || !ok) {
      std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
      return 0;
    }
  }
  return 1;
}
