// The text catalogues of the data directory: the agent's staff lists and the
// filmographies, the rental catalogues and the current releases, the weekly
// and all-time charts and a first high-score list.
//
// Names and titles are put together from the parts below by a generator of
// our own with fixed seeds, so every run writes the same bytes. Texts are
// written here in UTF-8 and stored in code page 437.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "mkdata.h"
#include "platform/cp437.h"

namespace {

// --- the generator: splitmix64, the same sequence on every machine ---

uint64_t generator_state = 0;

void seed_generator(uint64_t seed) {
  generator_state = seed;
}

uint32_t next_number() {
  uint64_t z = (generator_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// 0..n-1
int below(int n) {
  return n <= 1 ? 0 : static_cast<int>(next_number() % static_cast<uint32_t>(n));
}

int between(int low, int high) {
  return low + below(high - low + 1);
}

const char* pick(const std::vector<const char*>& list) {
  return list[static_cast<size_t>(below(static_cast<int>(list.size())))];
}

// An index chosen with the given weights, -1 when every weight is 0.
int pick_weighted(const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights)
    total += w;
  if (total <= 0)
    return -1;
  int r = below(total);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i])
      return static_cast<int>(i);
    r -= weights[i];
  }
  return -1;
}

int clamp(int value, int low, int high) {
  return value < low ? low : value > high ? high : value;
}

int integer_sqrt(int n) {
  int r = 0;
  while ((r + 1) * (r + 1) <= n)
    ++r;
  return r;
}

// --- texts and files ---

std::string fault; // the first fault found while building, reported by write_catalogues

void report(const std::string& what) {
  if (fault.empty())
    fault = what;
}

std::string to_dos(const std::string& utf8) {
  std::string out(utf8.size() + 1, '\0');
  out.resize(utf8_to_cp437(utf8.c_str(), out.data(), out.size()));
  if (std::count(out.begin(), out.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
    report("a letter outside code page 437 in \"" + utf8 + "\"");
  return out;
}

// Characters of a UTF-8 text, which are its bytes in code page 437.
int length_of(const std::string& utf8) {
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++n;
  return n;
}

// The texts as the screens show them: a person's name (with "Mrs. " in the
// agent's list), a team's name beside its fee, a film title (in the charts,
// the lists and the film wall), a line of a film's description.
constexpr int max_person_name = 22, max_team_name = 24, max_title = 34, max_line = 40;
// The office's weekly charts leave a title 150 pixels before the visitors.
constexpr int max_chart_title = 21;

// Records on lines of their own, fields separated by commas; no line end
// after the last record, so the field reader finds no empty field at the end.
void add_record(std::string& file, const std::vector<std::string>& fields) {
  if (!file.empty())
    file += "\r\n";
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string field = to_dos(fields[i]);
    if (field.size() > 79 ||
        field.find_first_of(std::string(",\r\n\x01", 4)) != std::string::npos ||
        field.find('\0') != std::string::npos)
      report("the field \"" + fields[i] + "\" does not fit a cell");
    if (i > 0)
      file += ',';
    file += field;
  }
}

int write_file(const std::string& dir, const char* name, const std::string& bytes) {
  const std::string path = dir + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "mkdata: cannot create %s\n", path.c_str());
    return 0;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) {
    std::fprintf(stderr, "mkdata: cannot write %s\n", path.c_str());
    return 0;
  }
  return 1;
}

// --- people ---

const std::vector<const char*> women_names = {
    "Anna",  "Berta", "Carla",  "Doris",  "Edith",  "Frieda",  "Gerda",  "Hanna",   "Ilse",
    "Jutta", "Karin", "Lotte",  "Margot", "Nora",   "Olga",    "Petra",  "Rosa",    "Sabine",
    "Tilla", "Ute",   "Vera",   "Wanda",  "Greta",  "Helga",   "Irma",   "Lena",    "Marta",
    "Paula", "Rita",  "Senta",  "Thea",   "Lola",   "Dolores", "Maxine", "Gloria",  "Joan",
    "Lorna", "Peggy", "Sylvie", "Nadine", "Bianca", "Elena",   "Annika", "Mareike", "Leonore",
};
const std::vector<const char*> men_names = {
    "Anton", "Bruno",  "Carl",   "Dieter", "Emil",    "Felix",  "Gustav", "Hugo",   "Ingo",
    "Jakob", "Konrad", "Lutz",   "Moritz", "Norbert", "Otto",   "Paul",   "Rudolf", "Sven",
    "Theo",  "Udo",    "Viktor", "Walter", "Xaver",   "Arno",   "Bernd",  "Claus",  "Egon",
    "Fritz", "Harald", "Kurt",   "Ludger", "Ottmar",  "Rex",    "Glenn",  "Howard", "Vince",
    "Luigi", "Pierre", "Marco",  "Frank",  "Jörg",    "Hannes", "Till",   "Mats",   "Enzo",
};
// Family names are a head and a tail: rare names, invented on the spot.
const std::vector<const char*> name_heads = {
    "Quarn", "Trell",   "Zander", "Ebbing", "Harm", "Brüg", "Kalt",  "Mettel", "Rosk", "Ohlen",
    "Pinne", "Stöck",   "Velt",   "Gries",  "Lorr", "Fenn", "Dalk",  "Husch",  "Jör",  "Wimm",
    "Tebb",  "Nolt",    "Gaff",   "Reck",   "Sill", "Bod",  "Kross", "Lüd",    "Morr", "Päsch",
    "Rinn",  "Schwall", "Tüll",   "Wend",   "Zirp", "Ahl",  "Bräs",  "Düll",   "Hemm", "Krapp",
};
const std::vector<const char*> name_tails = {
    "beck",  "witz",  "loh",   "hoff",   "kamp", "rieder", "sen",   "städt",
    "mund",  "inger", "ow",    "ert",    "hus",  "mann",   "meier", "bach",
    "brink", "feld",  "hagen", "kötter", "wald", "ecker",  "ler",   "horst",
};

struct Person {
  std::string name;
  std::string attributes; // directors: nine digits and a speciality; actors: sex and five digits
  int busy = 0;           // weeks still busy on another project
  int fame = 0;           // 0..9, how well the audience knows the name
  int films = 0;          // titles in the filmography
  std::string speciality;
  bool woman = false;
};

std::vector<Person> directors, actors;             // the agent's lists
std::vector<Person> other_directors, other_actors; // people of other companies' films
std::set<std::string> names_taken;

// "Gafffeld": a head ending in the letters its tail begins with.
bool three_alike(const std::string& text) {
  for (size_t i = 2; i < text.size(); ++i)
    if (text[i] == text[i - 1] && text[i] == text[i - 2])
      return true;
  return false;
}

std::string new_person_name(bool woman) {
  for (;;) {
    std::string name = std::string(pick(woman ? women_names : men_names)) + " " + pick(name_heads) +
                       pick(name_tails);
    if (length_of(name) <= max_person_name && !three_alike(name) && names_taken.insert(name).second)
      return name;
  }
}

int ability(const Person& p, int n) { // the n-th character, counted from 1, as a digit
  return p.attributes[static_cast<size_t>(n - 1)] - '0';
}

// count digits adding up to sum (at most 9 each), drawn with the given weights.
std::string spread_digits(int count, int sum, const std::vector<int>& weights) {
  std::vector<int> digits(static_cast<size_t>(count), 0);
  sum = clamp(sum, 0, 9 * count);
  for (int unit = 0; unit < sum; ++unit) {
    std::vector<int> open(weights);
    for (size_t i = 0; i < digits.size(); ++i)
      if (digits[i] == 9)
        open[i] = 0;
    const int k = pick_weighted(open);
    if (k >= 0)
      ++digits[static_cast<size_t>(k)];
  }
  std::string text;
  for (int d : digits)
    text += static_cast<char>('0' + d);
  return text;
}

// The agent's speciality codes and the abilities (1..8) each speciality is strong in.
struct Speciality {
  const char* code;
  int strong[2];
};
const std::vector<Speciality> specialities = {
    {"ac", {3, 2}}, {"ko", {5, 4}}, {"ze", {5, 4}}, {"ho", {1, 2}}, {"mo", {3, 7}}, {"un", {5, 4}},
    {"dr", {8, 4}}, {"th", {1, 2}}, {"sa", {5, 7}}, {"al", {0, 0}}, {"kr", {1, 8}}, {"li", {4, 6}},
    {"pr", {7, 8}}, {"er", {6, 4}}, {"we", {3, 2}}, {"ab", {3, 1}},
};

int busy_weeks(int fame) {
  return below(100) < 15 + 3 * fame ? between(1, 5) : 0;
}

bool by_family_name(const Person& a, const Person& b) {
  const std::string ka = a.name.substr(a.name.find(' ') + 1) + " " + a.name;
  const std::string kb = b.name.substr(b.name.find(' ') + 1) + " " + b.name;
  return ka < kb;
}

// Directors and producers. The daily fee is (sum of abilities 1..8) x
// ability 9 x 400 DM (x 160 as producer); the products climb in even steps
// from 2 to about 380, so fees run from 800 DM to about 150,000 DM a day.
constexpr int director_count = 48;

void make_directors() {
  std::vector<const char*> codes;
  for (int round = 0; round < 3; ++round)
    for (const Speciality& s : specialities)
      codes.push_back(s.code);
  for (size_t i = codes.size() - 1; i > 0; --i)
    std::swap(codes[i], codes[static_cast<size_t>(below(static_cast<int>(i) + 1))]);
  int64_t product_milli = 2000;
  for (int i = 0; i < director_count; ++i) {
    const int product = static_cast<int>((product_milli + 500) / 1000);
    product_milli = product_milli * 1118 / 1000;
    const int overall = clamp(integer_sqrt(product) * 10 / 23 + between(-1, 1), 1, 9);
    const int sum = clamp((product + overall / 2) / overall, 1, 72);
    Person p;
    p.speciality = codes[static_cast<size_t>(i)];
    std::vector<int> weights(8, 2);
    for (const Speciality& s : specialities)
      if (p.speciality == s.code)
        for (int a : s.strong)
          if (a > 0)
            weights[static_cast<size_t>(a - 1)] += 5;
    p.attributes = spread_digits(8, sum, weights) + static_cast<char>('0' + overall) + p.speciality;
    p.fame = overall;
    p.woman = below(4) == 0;
    p.name = new_person_name(p.woman);
    p.busy = busy_weeks(p.fame);
    directors.push_back(p);
  }
  std::sort(directors.begin(), directors.end(), by_family_name);
}

// Lead actors, half of them women. The daily fee is (sum of abilities 1..4)
// x ability 5 x 600 DM; the products climb from 1 to about 250, so fees run
// from 600 DM to about 150,000 DM a day.
constexpr int actor_count = 96;

void make_actors() {
  // Abilities 1..4 (emotion, action, humour, erotic) by the kind of actor.
  const std::vector<std::vector<int>> kinds = {
      {6, 1, 1, 1}, {1, 6, 1, 1}, {1, 1, 6, 1}, {2, 1, 1, 6}, {2, 2, 2, 2}};
  int64_t product_milli = 1350;
  for (int i = 0; i < actor_count; ++i) {
    const int product = static_cast<int>((product_milli + 500) / 1000);
    product_milli = product_milli * 10565 / 10000;
    const int star = clamp(integer_sqrt(product) * 10 / 18 + between(-1, 1), 1, 9);
    const int sum = clamp((product + star / 2) / star, 1, 36);
    Person p;
    p.woman = i % 2 == 0;
    p.attributes = std::string(p.woman ? "f" : "m") +
                   spread_digits(4, sum, kinds[static_cast<size_t>(below(5))]) +
                   static_cast<char>('0' + star);
    p.fame = star;
    p.name = new_person_name(p.woman);
    p.busy = busy_weeks(p.fame);
    actors.push_back(p);
  }
  std::sort(actors.begin(), actors.end(), by_family_name);
}

void make_other_people() {
  for (int i = 0; i < 70; ++i) {
    Person p;
    p.woman = below(5) == 0;
    p.name = new_person_name(p.woman);
    p.fame = below(10);
    other_directors.push_back(p);
  }
  for (int i = 0; i < 180; ++i) {
    Person p;
    p.woman = i % 2 == 0;
    p.name = new_person_name(p.woman);
    p.fame = below(10);
    other_actors.push_back(p);
  }
}

// --- films ---

// A rental catalogue and the parts its titles and descriptions are made of.
// In a title template %1 stands for a thing, %2 for a place, %3 for a name.
struct Genre {
  const char* file;                      // the catalogue is file + ".MOV"
  std::vector<const char*> codes;        // genre codes, the first the most common
  std::vector<const char*> specialities; // the directors who make such films
  int actor_ability;                     // the lead's ability that counts (1..4)
  int films, first_year, last_year;
  int modern_share;                   // weight among the current releases
  std::vector<const char*> countries; // "DE" is Germany of the year
  std::vector<const char*> templates, things, places, names, subjects, deeds;
};

const std::vector<Genre> genres = {
    {"ADV",
     {"ad", "ab"},
     {"ab", "al"},
     2,
     44,
     1936,
     1994,
     6,
     {"USA", "USA", "USA", "GB", "I", "F", "DE"},
     {"%1 von %2", "Die Reise nach %2", "Flucht aus %2", "%3 und %1", "Im Dschungel von %2",
      "Verschollen in %2", "%3 in %2", "Jenseits von %2", "Ziel: %2", "Die Perle von %2",
      "Zurück nach %2"},
     {"Das Gold", "Der Schatz", "Der Tempel", "Das Amulett", "Die Karawane", "Der Smaragd",
      "Das Wrack", "Die Schatzkarte", "Die Perle", "Die Krone", "Der Dolch", "Der Leuchtturm",
      "Das Logbuch", "Die Maske"},
     {"Kalimbora", "Port Solace", "Zanthar", "Rio Escondido", "Tamburu", "Ophira", "Sansibal",
      "Kap Morgana", "Bandolan", "Quetzalan", "Mombarra", "Sierra Alcazar", "Lagos Verdes"},
     {"Kapitän Harrow", "Jim Brackett", "Lady Winterbourne", "Sam Taggert", "Doktor Livorno",
      "Kid Carambo", "Madame Orlova", "Jack Morrow"},
     {"Ein verwegener Pilot", "Eine Archäologin", "Ein Glücksritter", "Ein alter Seebär",
      "Eine Forscherin", "Ein Schiffbrüchiger", "Ein Abenteurer", "Ein Kartograf"},
     {"sucht eine versunkene Stadt.", "jagt einen Schatz.", "kämpft gegen Piraten.",
      "durchquert die Wüste.", "flieht vor Schmugglern.", "folgt einer alten Karte.",
      "strandet auf einer Insel.", "rettet eine Expedition."}},
    {"KO1",
     {"ko"},
     {"ko", "un", "al"},
     3,
     40,
     1931,
     1975,
     2,
     {"DE", "DE", "DE", "A", "USA", "F", "GB", "I"},
     {"%1 aus %2", "Ferien in %2", "Hochzeit in %2", "%3 macht Urlaub", "%3 greift durch",
      "%3 und die Liebe", "Skandal in %2", "Keine Angst vor %3", "Trubel in %2", "Krach in %2",
      "Ärger in %2"},
     {"Der Herr", "Die Tante", "Der Onkel", "Das Fräulein", "Der Bräutigam", "Die Schwiegermutter",
      "Der Hausmeister", "Der Kellner", "Die Köchin", "Der Briefträger", "Der Bademeister",
      "Die Witwe", "Der Gärtner", "Der Portier"},
     {"Bad Kalkbrunn", "Pfefferhausen", "Knickerbach", "Schlummerfeld", "Dösingen", "Hinterzwiebel",
      "Wackelbrunn", "Tüttelsdorf", "Klatschheim", "Bummelstedt", "Schnatterbach"},
     {"Herr Pimpernell", "Tante Adelheid", "Onkel Fridolin", "Fräulein Zitterle",
      "Graf Kribbelstein", "Baron von Bummel", "Opa Knösel", "Familie Wuttke"},
     {"Ein Kellner", "Ein Pechvogel", "Eine Schneiderin", "Ein Hausmeister", "Ein Junggeselle",
      "Eine Erbtante", "Ein Lehrer", "Ein Vertreter"},
     {"erbt ein Hotel.", "verwechselt zwei Bräute.", "gewinnt im Lotto.", "spielt den Grafen.",
      "verliert die Hose.", "sucht eine Ehefrau.", "versteckt einen Hund.", "landet im Gefängnis.",
      "erbt ein Schloss."}},
    {"ACT",
     {"ac"},
     {"ac", "al"},
     2,
     50,
     1965,
     1994,
     12,
     {"USA", "USA", "USA", "USA", "HK", "F", "DE", "I"},
     {"Codename %2", "Operation %2", "%1 für %3", "%3 schlägt zurück", "%3 räumt auf", "Einsatz %2",
      "%3 gegen alle", "Ziel: %2", "Zone %2", "Projekt %2"},
     {"Kugelhagel", "Feuersturm", "Vollgas", "Eisenfaust", "Nachtjagd", "Kaltstart", "Grenzkrieg",
      "Panzerglas", "Blei und Beton", "Großalarm", "Sprengstoff"},
     {"Nachtfalke", "Kobra Rot", "Donnerkeil", "Sandsturm", "Eisbrecher", "Bahnhof Süd",
      "Sektor 12", "Silberpfeil", "Glutofen", "Kranich", "Wolfsgrube", "Hafen Ost"},
     {"Rick Stahl", "Major Kane", "Agent Dolan", "Nick Falco", "Sergeant Brock", "Kommando Luchs",
      "Lucky Morgan", "Ray Brennan"},
     {"Ein Ex-Soldat", "Ein Polizist", "Eine Agentin", "Ein Leibwächter", "Ein Pilot",
      "Ein Trucker", "Ein Söldner", "Eine Bombenexpertin"},
     {"nimmt Rache.", "befreit Geiseln.", "jagt Waffenhändler.", "stoppt einen Zug.",
      "sprengt ein Kartell.", "rettet den Präsidenten.", "räumt den Hafen auf.", "kämpft allein."}},
    {"SFI",
     {"sf"},
     {"ac", "ab", "al"},
     2,
     36,
     1950,
     1994,
     8,
     {"USA", "USA", "USA", "GB", "J", "F", "DE"},
     {"%1 von %2", "Flucht von %2", "Rückkehr nach %2", "%3 und %1", "Station %2",
      "Gefangen auf %2", "Notruf aus %2", "Mission %2", "Planet %2"},
     {"Die Invasion", "Der Planet", "Die Kolonie", "Das Signal", "Die Station", "Der Roboter",
      "Die Sonde", "Das Virus", "Die Maschine", "Der Meteor", "Die Zeitreise", "Der Schwarm"},
     {"Xanthos", "Orion 7", "Aldebar", "Nova Prima", "Sektor Omega", "Kalypso", "Vega Drei",
      "Andromar", "Titanus", "Helion", "Kryon", "Asteroid 88"},
     {"Kapitän Solvej", "Kommandant Rask", "Pilotin Sera", "Professor Zebulon", "Kadett Orr",
      "Doktor Ilvana", "Leutnant Mercer", "Robot Xeno"},
     {"Eine Raumpilotin", "Ein Astronaut", "Ein Roboter", "Ein Physiker", "Eine Kolonistin",
      "Ein Androide", "Ein Zeitreisender", "Ein Funker"},
     {"empfängt ein Signal.", "strandet auf dem Mars.", "baut eine Zeitmaschine.",
      "kämpft gegen Aliens.", "verliert den Kontakt.", "erwacht nach 500 Jahren.",
      "rettet die Erde.", "flieht vom Mond."}},
    {"LIE",
     {"li", "li", "er"},
     {"li", "er", "al"},
     4,
     40,
     1934,
     1994,
     7,
     {"USA", "F", "F", "I", "DE", "DE", "A", "GB"},
     {"%1 in %2", "%1 für %3", "Liebe in %2", "Rendezvous in %2", "%3 verliebt sich",
      "Briefe an %3", "Mein Herz gehört %3", "Sommer in %2", "Nächte in %2"},
     {"Ein Sommer", "Ein Abend", "Der Kuss", "Ein Walzer", "Ein Herz", "Die Rosen", "Ein Tanz",
      "Der Brief", "Ein Frühling", "Ein Ständchen", "Der Ring", "Ein Wiedersehen"},
     {"Valmorena", "Santa Rosalia", "Lindhöhe", "Porto Celeste", "Bellaverde", "Sonnenkamp",
      "Monte Lirio", "Marienruh", "Cap Soleil", "Villa Fiora"},
     {"Charlotte", "Isabella", "Julien", "Madeleine", "Leonie", "Fabienne", "Alessandro",
      "Viktoria", "Konstantin", "Rosalind"},
     {"Eine Sängerin", "Ein Witwer", "Eine Lehrerin", "Ein Fischer", "Eine Gräfin", "Ein Matrose",
      "Eine Ärztin", "Ein Maler"},
     {"verliebt sich im Urlaub.", "findet alte Liebesbriefe.", "heiratet aus Vernunft.",
      "kehrt in die Heimat zurück.", "verliert das Herz.", "wartet auf ein Zeichen.",
      "verliebt sich falsch.", "muss sich entscheiden."}},
    {"ANS",
     {"pr", "pr", "bi", "ku", "do", "po"},
     {"pr", "dr", "al"},
     1,
     30,
     1955,
     1994,
     3,
     {"DE", "DE", "F", "I", "S", "PL", "GB", "USA"},
     {"%1 in %2", "Chronik von %2", "Bericht aus %2", "Die Akte %3", "Erinnerungen an %3",
      "Der Fall %3", "Winter in %2", "Jahre in %2", "Schweigen in %2"},
     {"Stille Tage", "Kalte Jahre", "Graue Mauern", "Lange Schatten", "Letzte Briefe",
      "Leere Zimmer", "Schwere Wege", "Dunkle Fenster", "Späte Antworten", "Harte Winter"},
     {"Kattenbrück", "Ostermoor", "Sankt Jorden", "Haldenstadt", "Wernitzberg", "Grauenbach",
      "Moorlingen", "Stahlhausen", "Kohlenau", "Niederbruch"},
     {"Johanna K.", "Ernst Rudloff", "Marie Kessen", "Albrecht Wengler", "Ida Brenneke",
      "Friedrich Tollert", "Paul Orzelski", "Clara Winterhold"},
     {"Ein Arbeiter", "Eine Mutter", "Ein Lehrer", "Eine Journalistin", "Ein Bergmann",
      "Ein Richter", "Eine Studentin", "Ein Heimkehrer"},
     {"verliert die Arbeit.", "kämpft gegen Behörden.", "sucht die Wahrheit.",
      "deckt einen Skandal auf.", "stellt sich der Schuld.", "kehrt aus dem Krieg heim.",
      "wehrt sich gegen Unrecht.", "zerbricht am Schweigen."}},
    {"KRI",
     {"kr"},
     {"kr", "th", "al"},
     2,
     46,
     1935,
     1994,
     6,
     {"GB", "GB", "DE", "DE", "F", "USA", "USA", "DK"},
     {"%1 in %2", "Inspektor %3 ermittelt", "Der Fall %3", "Ein Fall für %3", "Wer tötete %3?",
      "Nebel über %2"},
     {"Mord", "Tod", "Die Leiche", "Das Geständnis", "Das Alibi", "Der Schuss", "Die Spur",
      "Der Giftmord", "Das Phantom", "Die Falle", "Der Erpresser", "Das Testament"},
     {"Kalbeck", "Nebelfurt", "Wendeloh", "Marschwinkel", "Moorkamp", "Schloss Eibenstein",
      "Villa Morgenrot", "Gasse 13", "Hotel Astor", "Kanal 4", "Pension Lerche"},
     {"Moll", "Treibel", "Ashcombe", "Fenwick", "Krähe", "Rocher", "Ohlsen", "Gerlach", "Rutzky",
      "Pimm"},
     {"Ein Kommissar", "Eine Detektivin", "Ein Anwalt", "Ein Reporter", "Eine Zeugin",
      "Ein Taxifahrer", "Ein Inspektor", "Eine Witwe"},
     {"jagt einen Giftmörder.", "findet eine Leiche.", "löst einen alten Fall.",
      "entlarvt einen Erpresser.", "sucht eine Tatwaffe.", "gerät unter Verdacht.",
      "verfolgt einen Juwelendieb.", "klärt einen Bankraub auf."}},
    {"FAN",
     {"ma"},
     {"ab", "ze", "al"},
     2,
     28,
     1955,
     1994,
     5,
     {"USA", "USA", "GB", "CS", "DE", "I"},
     {"%1 von %2", "Die Sage von %2", "Die Rückkehr nach %2", "%3 und %1", "Das Reich von %2",
      "Der Fluch von %2", "Im Bann von %2", "Zurück nach %2"},
     {"Das Schwert", "Der Drache", "Die Hexe", "Der Zauberer", "Die Krone", "Das Einhorn",
      "Der Zauberstab", "Die Feenkönigin", "Das Orakel", "Der Kristall", "Das Zauberbuch"},
     {"Eldoria", "Avalor", "Nebelreich", "Zarkonia", "Ildaris", "Glimmerwald", "Schattenmark",
      "Valoria", "Tarnheim", "Sturmgipfel"},
     {"König Thorvald", "Prinzessin Amaryll", "Ritter Gawinus", "Zauberer Morgrim", "Elfe Sirin",
      "Prinz Aldemar", "Hexe Grisella", "Zwerg Bombrin"},
     {"Ein junger Knappe", "Eine Hexe", "Ein Zauberlehrling", "Eine Prinzessin", "Ein Drachenjäger",
      "Ein Zwerg", "Eine Elfe", "Ein Schmied"},
     {"sucht das verlorene Schwert.", "zähmt einen Drachen.", "bricht einen Fluch.",
      "rettet ein Königreich.", "besiegt einen Zauberer.", "findet ein Zauberbuch.",
      "reist ins Nebelreich.", "befreit die Feen."}},
    {"THR",
     {"th"},
     {"th", "kr", "al"},
     2,
     40,
     1955,
     1994,
     10,
     {"USA", "USA", "GB", "F", "I", "DE", "E"},
     {"%1 %2", "Niemand glaubt %3", "Die Augen von %3", "Flucht vor %3", "Wer ist %3?", "Angst %2",
      "Panik %2", "Tod %2"},
     {"Die Stimme", "Der Fremde", "Das Gesicht", "Die Schritte", "Das Flüstern", "Der Beobachter",
      "Die Zeugin", "Der Schatten", "Das Klopfen", "Die Hand", "Das Auge", "Die Gestalt"},
     {"hinter der Tür", "aus dem Keller", "im Spiegel", "im Dunkeln", "im Nachtzug", "unter Wasser",
      "aus der Tiefe", "im Treppenhaus", "auf dem Dach", "im Nebel", "am Moor", "hinter Glas"},
     {"Lisa Kornfeld", "Malvin Roth", "Frau Ostrowski", "Doktor Venn", "Viktor Sandor",
      "Edgar Blom", "Nina Harlan", "Jonas Pell"},
     {"Eine Pianistin", "Ein Nachtwächter", "Eine Studentin", "Ein Psychiater", "Eine Fotografin",
      "Ein Buchhalter", "Ein Pilot", "Eine Krankenschwester"},
     {"wird verfolgt.", "hört Stimmen im Haus.", "erkennt einen Mörder.", "verschwindet spurlos.",
      "erhält anonyme Briefe.", "sieht einen Mord.", "traut niemandem mehr.",
      "verliert das Gedächtnis."}},
    {"FAM",
     {"fa", "fa", "ki", "ze"},
     {"ze", "un", "al"},
     3,
     36,
     1950,
     1994,
     8,
     {"USA", "USA", "DE", "DE", "S", "DK", "CS", "GB"},
     {"%1 aus %2", "%1 in %2", "Ferien in %2", "%3 und %1", "%3 feiert Geburtstag",
      "%3 rettet den Zoo", "Zirkus in %2", "Zauber in %2", "%3 in %2"},
     {"Der kleine Bär", "Die Zauberkiste", "Der Schneemann", "Die Ferienbande", "Das Zirkuspony",
      "Der Weihnachtsdrache", "Die Rabenkinder", "Der Kobold", "Die Wichtelbande",
      "Das Glücksschwein", "Der Zauberhut", "Die Dachbodenbande"},
     {"Kuckucksdorf", "Apfelhausen", "Bärenwald", "Mühlenbach", "Tannenhöh", "Himmelsgrund",
      "Kleeberg", "Pusteblumenhausen", "Wolkenstadt", "Hummelheim"},
     {"Timmi", "Oma Hedwig", "Opa Kasimir", "Lilli", "Igel Stachelbert", "Hase Hoppel",
      "Pony Flocke", "Frosch Quakus"},
     {"Ein kleiner Junge", "Ein Mädchen", "Ein sprechender Hund", "Eine Kinderbande",
      "Ein Zirkusclown", "Ein Kobold", "Ein Großvater", "Ein Pony"},
     {"findet einen Schatz.", "rettet den Zoo.", "verirrt sich im Wald.", "gewinnt ein Rennen.",
      "sucht ein Zuhause.", "fängt einen Dieb.", "baut ein Baumhaus.", "rettet Weihnachten."}},
    {"KO2",
     {"ko", "ko", "sa", "un", "mu"},
     {"ko", "sa", "un", "al"},
     3,
     40,
     1976,
     1994,
     12,
     {"DE", "DE", "DE", "USA", "USA", "F", "A", "GB"},
     {"%1 %2", "%3 %2", "%3 räumt ab", "%3 dreht durch", "Alarm bei %3", "%1 schlägt zu"},
     {"Der Tortenbaron", "Die Pannenfamilie", "Der Sparkönig", "Der Wochenendheld",
      "Die Chaosbande", "Der Pudelkönig", "Der Ferienvater", "Die Lottokönigin", "Der Bürokönig",
      "Der Schrebergärtner", "Die Kaffeetante"},
     {"auf Abwegen", "im Glück", "in Nöten", "auf Hochzeitsreise", "im Paradies", "auf Sendung",
      "im Ruhestand", "auf Diät", "unter Strom", "im Schnee", "auf Tournee"},
     {"Herbert", "Kalle Knallkopp", "Gitti", "Schorsch", "Familie Krawuttke", "Tante Trudi", "Bodo",
      "Manni", "Uschi"},
     {"Ein Finanzbeamter", "Ein Frisör", "Eine Hausfrau", "Ein Schlagersänger", "Ein Fahrlehrer",
      "Eine Politikerin", "Ein Imbisswirt", "Ein Bankräuber"},
     {"gewinnt eine Quizshow.", "wird über Nacht berühmt.", "fälscht einen Lottoschein.",
      "plant den perfekten Urlaub.", "will ins Rathaus.", "verwechselt zwei Koffer.",
      "zieht aufs Land.", "erbt eine Würstchenbude."}},
    {"DRA",
     {"dr", "dr", "dr", "kg"},
     {"dr", "pr", "al"},
     1,
     44,
     1935,
     1994,
     7,
     {"DE", "DE", "F", "I", "USA", "USA", "GB", "S"},
     {"%1 von %2", "Heimkehr nach %2", "Ein Winter in %2", "Abschied von %2", "Die Tränen der %3",
      "Das Erbe der %3", "Tage in %2", "Sturm über %2", "Briefe aus %2"},
     {"Die Erben", "Der Weg", "Die Söhne", "Die Töchter", "Der letzte Winter", "Die Glocken",
      "Die Mühle", "Das Vermächtnis", "Die Schuld", "Der Abschied", "Die Brüder", "Das Gutshaus"},
     {"Hohenbruch", "Sankt Almen", "Ellerbrook", "Hagenfurt", "Birkenhain", "Altmoor", "Rabenfels",
      "Eschenweiler", "Tannwald", "Weidenbrunn"},
     {"Familie Lindqvist", "Witwe Hollmann", "Gräfin Marquard", "Schwestern Orth", "Brüder Kalweit",
      "Familie Rehberg", "Töchter Jansen", "Witwe Voss"},
     {"Ein Kriegsheimkehrer", "Eine Bäuerin", "Ein Fabrikant", "Eine Witwe", "Ein Pfarrer",
      "Ein Erbe", "Eine Lehrerin", "Ein Offizier"},
     {"verliert den Hof.", "sucht Vergebung.", "kämpft um die Familie.", "kehrt nach Hause zurück.",
      "muss sich entscheiden.", "hütet ein Geheimnis.", "erbt eine Fabrik.",
      "zerbricht am Krieg."}},
    {"WES",
     {"we"},
     {"we", "al"},
     2,
     38,
     1939,
     1990,
     2,
     {"USA", "USA", "USA", "I", "I", "DE", "E", "MEX"},
     {"%1 von %2", "Ritt nach %2", "Sechs Kugeln für %3", "Blei in %2", "Staub über %2",
      "Rache für %3", "Die Nacht von %2"},
     {"Der Sheriff", "Die Witwe", "Der Spieler", "Der Postreiter", "Das Gold", "Der Galgen",
      "Der Fremde", "Der Marshal", "Die Banditen", "Der Kopfgeldjäger", "Die Siedler", "Der Scout"},
     {"Coyote Bend", "Mesa Blanca", "Red Butte", "Dusty Springs", "Buzzard Creek", "Fort Halcomb",
      "San Bernal", "Silver Gulch", "Wolf Canyon", "Dry Creek", "Hangman's Hill"},
     {"Jack Dolan", "Cole Ridley", "Sam Cutter", "Jesse Crane", "Mike Tolliver", "Billy Tate",
      "Wade Hollister", "Lucas Brand"},
     {"Ein Kopfgeldjäger", "Ein Sheriff", "Eine Farmerin", "Ein Revolverheld", "Ein Postkutscher",
      "Ein Fährtenleser", "Ein Spieler", "Eine Saloonwirtin"},
     {"räumt die Stadt auf.", "jagt eine Bande.", "verteidigt die Ranch.", "sucht den Mörder.",
      "reitet nach Süden.", "schützt einen Goldzug.", "stellt sich zum Duell.",
      "flieht über die Grenze."}},
    {"MON",
     {"mo", "mo", "mo", "kg"},
     {"mo", "al"},
     2,
     26,
     1949,
     1979,
     1,
     {"USA", "USA", "I", "I", "E", "GB", "F"},
     {"%1 von %2", "Der Fall von %2", "Die Götter von %2", "Die Schlacht um %2", "%3 und %1",
      "Im Zeichen von %2", "Sturm auf %2", "Kampf um %2"},
     {"Die Legionen", "Der Kaiser", "Die Königin", "Das Imperium", "Der Feldherr", "Die Flotte",
      "Der Tribun", "Die Sklavin", "Der Thron", "Die Pyramide", "Der Tempel", "Die Mauern"},
     {"Karthagon", "Tyrenos", "Babylar", "Memphora", "Ilysion", "Kalysto", "Numidor", "Sidonar",
      "Ostrakon", "Thebaris"},
     {"Kaiser Aurelon", "Königin Nefertana", "Feldherr Tarquas", "König Sardan", "Prinzessin Ysira",
      "Gladiator Taurion", "Pharao Semenket", "Tribun Lexus"},
     {"Ein Sklave", "Eine Königin", "Ein Feldherr", "Ein Gladiator", "Ein Prinz", "Eine Priesterin",
      "Ein Baumeister", "Ein Tribun"},
     {"führt einen Aufstand an.", "verteidigt die Stadt.", "kämpft um den Thron.",
      "baut eine Pyramide.", "verrät den Kaiser.", "flieht durch die Wüste.", "besiegt eine Armee.",
      "rettet ein Volk."}},
    {"HOR",
     {"ho"},
     {"ho", "al"},
     2,
     38,
     1931,
     1994,
     6,
     {"USA", "USA", "GB", "GB", "I", "DE", "E", "MEX", "J"},
     {"%1 von %2", "Die Nacht in %2", "Rückkehr nach %2", "%3 kehrt zurück", "Das Haus von %3",
      "Die Braut von %3", "Grauen in %2", "Spuk in %2", "%3 lebt"},
     {"Der Fluch", "Die Gruft", "Das Grauen", "Die Bestie", "Der Vampir", "Der Werwolf", "Das Blut",
      "Der Schrei", "Die Puppe", "Der Schatten", "Die Hexe", "Das Biest"},
     {"Wolfsgrab", "Moorheide", "Nebelbruch", "Kreuzmoor", "Totenbrück", "Eulenhorst", "Krähenfels",
      "Schwarzfels", "Finsterbrunn", "Schauerbach"},
     {"Graf Vargoth", "Doktor Zorbek", "Madame Sanguina", "Hexe Melusa", "Baron Grauwitz",
      "Pater Anselm", "Lady Ravena", "Doktor Kellmann"},
     {"Eine Studentin", "Ein Totengräber", "Ein Pfarrer", "Eine Familie", "Ein Archäologe",
      "Eine Krankenschwester", "Ein Förster", "Ein Arzt"},
     {"weckt einen Vampir.", "erbt ein Spukschloss.", "öffnet eine alte Gruft.",
      "hört Schreie im Moor.", "findet ein Hexenbuch.", "wird von Ratten gejagt.",
      "begegnet einem Werwolf.", "übernachtet im Turm."}},
};

struct Film {
  std::string title, picture, code, origin;
  std::string director, lead, second;
  std::string lines[3];
  int attraction = 0;
  int year = 0;
  int genre = 0;
  bool by_staff = false; // made by people of the agent's lists: in the filmography
};

std::vector<Film> films;    // the rental catalogues
std::vector<Film> releases; // one new film per half-month from the game's start
std::set<std::string> titles_taken;

// An entry inside a title: its article in small letters ("und das Einhorn").
std::string inside(const char* entry) {
  std::string text = entry;
  for (const char* article : {"Der ", "Die ", "Das ", "Ein ", "Eine "})
    if (text.rfind(article, 0) == 0)
      text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string new_title(const Genre& g, int longest) {
  for (int attempt = 0; attempt < 20000; ++attempt) {
    const std::string pattern = pick(g.templates);
    std::string title;
    for (size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] == '%' && i + 1 < pattern.size()) {
        const std::vector<const char*>& parts = pattern[i + 1] == '1'   ? g.things
                                                : pattern[i + 1] == '2' ? g.places
                                                                        : g.names;
        title += i == 0 ? std::string(pick(parts)) : inside(pick(parts));
        ++i;
      } else {
        title += pattern[i];
      }
    }
    if (length_of(title) <= longest && titles_taken.insert(title).second)
      return title;
  }
  report(std::string("too few titles for ") + g.file);
  return "";
}

std::string new_plot(const Genre& g) {
  for (;;) {
    const std::string plot = std::string(pick(g.subjects)) + " " + pick(g.deeds);
    if (length_of(plot) <= max_line)
      return plot;
  }
}

// The country a film of that year comes from, as the catalogues abbreviate it.
std::string country(const char* code, int year) {
  const std::string c = code;
  if (c == "DE")
    return year < 1949 || year > 1990 ? "D" : below(6) == 0 ? "DDR" : "BRD";
  if (c == "CS")
    return year > 1992 ? "CZ" : "CS";
  return c;
}

const char* genre_code(const Genre& g) {
  return below(10) < 6 ? g.codes[0] : pick(g.codes);
}

// Someone of the list to make a film, weighted by fame and by what suits the
// genre; nobody gets more films than the filmography box shows.
constexpr int max_filmography = 12;

Person* choose(std::vector<Person>& people, const Genre& g, bool directing, const Person* besides) {
  std::vector<int> weights;
  for (const Person& p : people) {
    int w = p.fame * p.fame + 1;
    if (directing) {
      for (const char* s : g.specialities)
        if (p.speciality == s)
          w *= 4;
    } else {
      w *= 1 + ability(p, 1 + g.actor_ability);
    }
    weights.push_back(p.films < max_filmography && &p != besides ? w : 0);
  }
  const int i = pick_weighted(weights);
  return i < 0 ? nullptr : &people[static_cast<size_t>(i)];
}

Person& choose_other(std::vector<Person>& people, const Person* besides) {
  for (;;) {
    Person& p = people[static_cast<size_t>(below(static_cast<int>(people.size())))];
    if (&p != besides)
      return p;
  }
}

// Director, cast and the description that names them.
void cast_film(Film& f, const Genre& g, bool by_staff) {
  Person* director = nullptr;
  Person* lead = nullptr;
  Person* second = nullptr;
  if (by_staff) {
    director = choose(directors, g, true, nullptr);
    lead = choose(actors, g, false, nullptr);
    second = choose(actors, g, false, lead);
  }
  f.by_staff = director != nullptr && lead != nullptr && second != nullptr;
  if (f.by_staff) {
    ++director->films;
    ++lead->films;
    ++second->films;
  } else {
    director = &choose_other(other_directors, nullptr);
    lead = &choose_other(other_actors, nullptr);
    second = &choose_other(other_actors, lead);
  }
  f.director = director->name;
  f.lead = lead->name;
  f.second = second->name;
  f.lines[0] = new_plot(g);
  f.lines[1] = "Regie: " + f.director;
  f.lines[2] = "Mit " + f.lead;
  if (length_of(f.lines[2] + " und " + f.second) <= max_line)
    f.lines[2] += " und " + f.second;
  f.attraction = clamp(3 + below(40) + 3 * director->fame + 2 * lead->fame, 5, 95);
}

// Films of the rental catalogues; those from 1968 on are made by the people
// of the agent's lists, whose filmographies they form.
constexpr int staff_era = 1968;

void make_catalogue_films() {
  for (size_t gi = 0; gi < genres.size(); ++gi) {
    const Genre& g = genres[gi];
    for (int i = 0; i < g.films; ++i) {
      Film f;
      f.genre = static_cast<int>(gi);
      f.title = new_title(g, max_title);
      f.year = between(g.first_year, g.last_year);
      f.code = genre_code(g);
      f.origin = country(pick(g.countries), f.year) + " " + std::to_string(f.year);
      f.picture = std::string("P") + g.file + (below(2) == 0 ? "A" : "B");
      cast_film(f, g, f.year >= staff_era);
      films.push_back(f);
    }
  }
}

// The all-time charts: the 25 best-loved films of the catalogues (at most
// three of a genre), from 72 million visitors down to about 10 million.
std::vector<std::pair<std::string, int>> alltime;

void make_alltime_charts() {
  std::vector<size_t> order;
  for (size_t i = 0; i < films.size(); ++i)
    order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [](size_t a, size_t b) { return films[a].attraction > films[b].attraction; });
  std::vector<int> per_genre(genres.size(), 0);
  int visitors = 72000000;
  for (size_t i : order) {
    if (alltime.size() == 25)
      break;
    Film& f = films[i];
    int& taken = per_genre[static_cast<size_t>(f.genre)];
    if (taken == 3)
      continue;
    ++taken;
    const int place = static_cast<int>(alltime.size());
    f.attraction = std::max(f.attraction, 95 - place);
    alltime.emplace_back(f.title, visitors);
    visitors = (visitors - below(visitors / 40)) / 1000 * 9340 / 10 / 100 * 100;
  }
}

// The current releases and the weekly charts: release k is the competitor
// film that joins the charts in half-month k (the first twelve are already
// running when the game starts); its chart quality q gives it q x (q / 10) x
// 4000 visitors or up to twice that in its first week. The first chart run
// takes 3 points per row from the first window, so those qualities carry
// them on top of the values the charts really use.
constexpr int release_count = 250, chart_pairs = 256;
constexpr int first_window[12] = {66, 21, 48, 35, 58, 17, 40, 27, 52, 31, 44, 24};
std::vector<int> chart_quality;

void make_releases() {
  std::vector<int> shares;
  for (const Genre& g : genres)
    shares.push_back(g.modern_share);
  for (int k = 1; k <= chart_pairs; ++k) {
    const int gi = pick_weighted(shares);
    const Genre& g = genres[static_cast<size_t>(gi)];
    Film f;
    f.genre = gi;
    f.title = new_title(g, max_chart_title);
    f.year = k <= 12 ? 1994 : 1995 + (k - 13) / 24;
    f.code = genre_code(g);
    f.origin = country(pick(g.countries), f.year) + " " + std::to_string(f.year);
    cast_film(f, g, false);
    int quality = 12 + below(21) + below(21) + below(21);
    if (below(10) == 0)
      quality = between(70, 95);
    if (k <= 12)
      quality = first_window[k - 1];
    f.attraction = clamp(quality + between(-6, 6), 5, 95);
    chart_quality.push_back(k <= 12 ? quality + 3 * k : quality);
    releases.push_back(f);
  }
}

// --- the files ---

std::string staff_file(const std::vector<Person>& people) {
  std::string file;
  for (const Person& p : people)
    add_record(file, {p.name, p.attributes, std::to_string(p.busy)});
  return file;
}

// Extras, stunt teams, camera teams and music producers: name and fee. The
// extras' names carry their head count, which lengthens a shoot with crowds.
struct Service {
  const char* name;
  int fee;
};

const std::vector<Service> extras = {
    {"8 Freunde vom Stammtisch", 160},  {"15 Studenten aus Kalbeck", 280},
    {"25 Rentner vom Kurpark", 420},    {"40 Laien aus dem Dorf", 650},
    {"60 Komparsen Ohlenhoff", 1100},   {"90 Statisten Fennbach", 1700},
    {"140 Tänzer und Passanten", 3000}, {"220 Komparsen Nordland", 4200},
    {"400 Mann Volksmenge", 7000},      {"800 Mann Massenszene", 13000},
    {"1500 Mann Heerschar", 24000},
};
const std::vector<Service> stunt_teams = {
    {"Stuntschule Dalkbeck", 300}, {"Die Sturzflieger", 600},
    {"Crash & Co.", 1000},         {"Kaskadeure Veltrieder", 1700},
    {"Feuerteufel Stunts", 2800},  {"Stahlseil Stuntteam", 4500},
    {"Todesmutig GmbH", 7000},     {"Die Fallschirmbrüder", 11000},
    {"Stuntteam Harmkamp", 17000}, {"Action Service Lorrbach", 26000},
};
const std::vector<Service> camera_teams = {
    {"Kamerateam Pinnebeck", 250},   {"Optik Trellhoff", 450},
    {"Bildwerk Nord", 800},          {"Lichtblick Kamera", 1300},
    {"Kamerakollektiv Fenn", 2100},  {"Weitwinkel GmbH", 3400},
    {"Goldlicht Kamera", 5500},      {"Zoom & Schwenk", 9000},
    {"Breitwand Kamerateam", 14500}, {"Studio Zanderloh Optik", 23000},
};
const std::vector<Service> music_producers = {
    {"Tonstudio Wimmbach", 3000},     {"Klangwerk Nord", 7500},
    {"Synthi Werkstatt", 15000},      {"Orchester Tebbing", 28000},
    {"Studio Saitensprung", 50000},   {"Filmmusik Rosk & Lorr", 90000},
    {"Harmonia Tonfilm", 160000},     {"Klangwolke Produktion", 280000},
    {"Symphonie Ebbinghoff", 450000}, {"Sinfonieorchester Gries", 700000},
};

std::string service_file(const std::vector<Service>& services) {
  std::string file;
  for (const Service& s : services) {
    if (length_of(s.name) > max_team_name)
      report(std::string("too long: ") + s.name);
    add_record(file, {s.name, std::to_string(s.fee), "0"});
  }
  return file;
}

std::string filmography_file() {
  std::vector<const Film*> made;
  for (const Film& f : films)
    if (f.by_staff)
      made.push_back(&f);
  std::stable_sort(made.begin(), made.end(),
                   [](const Film* a, const Film* b) { return a->year < b->year; });
  std::string file;
  for (const Film* f : made)
    add_record(file, {f->title, f->director, f->lead, f->second});
  return file;
}

std::string rental_file(int genre) {
  std::vector<const Film*> listed;
  for (const Film& f : films)
    if (f.genre == genre)
      listed.push_back(&f);
  std::sort(listed.begin(), listed.end(),
            [](const Film* a, const Film* b) { return to_dos(a->title) < to_dos(b->title); });
  std::string file;
  for (const Film* f : listed)
    add_record(file, {f->picture, f->title, f->code, std::to_string(f->attraction), f->lines[0],
                      f->lines[1], f->lines[2], f->origin});
  return file;
}

std::string releases_file() {
  std::string file;
  for (int k = 0; k < release_count; ++k) {
    const Film& f = releases[static_cast<size_t>(k)];
    add_record(file, {f.title, f.code, std::to_string(f.attraction), f.lines[0], f.lines[1],
                      f.lines[2], f.origin});
  }
  return file;
}

std::string weekly_charts_file() {
  std::string file;
  for (size_t k = 0; k < releases.size(); ++k)
    add_record(file, {releases[k].title, std::to_string(chart_quality[k])});
  return file;
}

std::string alltime_file() {
  std::string file;
  for (const auto& [title, visitors] : alltime)
    add_record(file, {title, std::to_string(visitors)});
  return file;
}

// The list a player meets before the first game, written as the game writes
// it: every field followed by a comma. Modest points, so a first good game
// gets onto it.
std::string highscore_file() {
  const std::vector<std::pair<const char*, int>> studios = {
      {"Zelluloid & Söhne", 480},  {"Flimmerkiste Film", 400},  {"Silberleinwand AG", 330},
      {"Kintopp Quarnbeck", 270},  {"Filmwerk Trellwitz", 210}, {"Mondlicht Studios", 160},
      {"Kurbelkasten GmbH", 120},  {"Rollenwechsel KG", 80},    {"Celluloid Ohlenhoff", 50},
      {"Lichtspiel Fennbach", 20},
  };
  std::string file;
  for (const auto& [name, points] : studios)
    file += to_dos(name) + "," + std::to_string(points) + ",";
  return file;
}

void reset_catalogues() {
  fault.clear();
  directors.clear();
  actors.clear();
  other_directors.clear();
  other_actors.clear();
  names_taken.clear();
  films.clear();
  releases.clear();
  titles_taken.clear();
  alltime.clear();
  chart_quality.clear();
}

} // namespace

int write_catalogues(const std::string& dir) {
  reset_catalogues();
  seed_generator(19950101);
  make_directors();
  make_actors();
  make_other_people();
  seed_generator(2004122);
  make_releases(); // first, as their titles must be short
  seed_generator(7041931);
  make_catalogue_films();
  make_alltime_charts();

  std::vector<std::pair<std::string, std::string>> files = {
      {"REGIE.DAT", staff_file(directors)},       {"DARSTELL.DAT", staff_file(actors)},
      {"STATISTE.DAT", service_file(extras)},     {"STUNTMEN.DAT", service_file(stunt_teams)},
      {"KAMERA.DAT", service_file(camera_teams)}, {"MUSIK.DAT", service_file(music_producers)},
      {"FILM.DAT", filmography_file()},           {"AKTUELL.MOV", releases_file()},
      {"WOCHARTS.DAT", weekly_charts_file()},     {"ATCHARTS.DAT", alltime_file()},
      {"HISCORE.DAT", highscore_file()},
  };
  for (size_t g = 0; g < genres.size(); ++g)
    files.emplace_back(std::string(genres[g].file) + ".MOV", rental_file(static_cast<int>(g)));
  if (!fault.empty()) {
    std::fprintf(stderr, "mkdata: catalogues: %s\n", fault.c_str());
    return 0;
  }
  for (const auto& [name, bytes] : files)
    if (!write_file(dir, name.c_str(), bytes))
      return 0;
  return 1;
}

std::vector<std::string> referenced_pictures() {
  std::vector<std::string> names;
  for (const Genre& g : genres)
    for (const char* variant : {"A", "B"})
      names.push_back(std::string("P") + g.file + variant + ".PCX");
  names.emplace_back("ABC.PCX"); // the rental screen gives every current release this picture
  return names;
}
