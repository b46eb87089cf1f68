// The text catalogues of the data directory: the agent's staff lists and the
// filmographies, the rental catalogues and the current releases, the weekly
// and all-time charts and a first high-score list.
//
// Names and titles are put together from the parts in catalogues/*.txt (UTF-8,
// stored in code page 437) by a generator of our own with fixed seeds, so
// every run writes the same bytes.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <iterator>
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

using List = std::vector<std::string>;

const char* pick(const List& list) {
  return list[static_cast<size_t>(below(static_cast<int>(list.size())))].c_str();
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

// Given names; family names are a head and a tail: rare names, invented on
// the spot (catalogues/people.txt).
List women_names, men_names, name_heads, name_tails;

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

// The parts are drawn in a fixed order (tail, head, given name), the same
// whatever the compiler; gives up, with a fault, when they make too few names.
std::string new_person_name(bool woman) {
  for (int attempt = 0; attempt < 100000 && fault.empty(); ++attempt) {
    const std::string tail = pick(name_tails);
    const std::string head = pick(name_heads);
    std::string name = std::string(pick(woman ? women_names : men_names)) + " " + head + tail;
    if (length_of(name) <= max_person_name && !three_alike(name) && names_taken.insert(name).second)
      return name;
  }
  report("too few names of " + std::to_string(max_person_name) + " letters in people.txt");
  return "";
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
  std::string file;  // the catalogue is file + ".MOV"
  List codes;        // genre codes, the first the most common
  List specialities; // the directors who make such films
  int actor_ability; // the lead's ability that counts (1..4)
  int films, first_year, last_year;
  int modern_share; // weight among the current releases
  List countries;   // "DE" is Germany of the year
  List templates, things, places, names, subjects, deeds;
};

// The rental catalogues in the order their films are made; catalogues/adv.txt
// and so on describe them.
constexpr const char* rental_catalogues[] = {"ADV", "KO1", "ACT", "SFI", "LIE", "ANS", "KRI", "FAN",
                                             "THR", "FAM", "KO2", "DRA", "WES", "MON", "HOR"};
std::vector<Genre> genres;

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
  for (int attempt = 0; attempt < 20000 && fault.empty(); ++attempt) {
    const std::string pattern = pick(g.templates);
    std::string title;
    for (size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] == '%' && i + 1 < pattern.size()) {
        const List& parts = pattern[i + 1] == '1'   ? g.things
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
  report("too few titles for " + g.file);
  return "";
}

// The deed is drawn first, then the subject.
std::string new_plot(const Genre& g) {
  for (int attempt = 0; attempt < 100000 && fault.empty(); ++attempt) {
    const std::string deed = pick(g.deeds);
    std::string plot = std::string(pick(g.subjects)) + " " + deed;
    if (length_of(plot) <= max_line)
      return plot;
  }
  report("no subject and deed of " + g.file + " fit " + std::to_string(max_line) + " letters");
  return "";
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
  return below(10) < 6 ? g.codes[0].c_str() : pick(g.codes);
}

// Someone of the list to make a film, weighted by fame and by what suits the
// genre; nobody gets more films than the filmography box shows.
constexpr int max_filmography = 12;

Person* choose(std::vector<Person>& people, const Genre& g, bool directing, const Person* besides) {
  std::vector<int> weights;
  for (const Person& p : people) {
    int w = p.fame * p.fame + 1;
    if (directing) {
      for (const std::string& s : g.specialities)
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
  std::string name;
  int fee;
};

// Extras, stunt teams, camera teams and music producers (catalogues/services.txt),
// and the studios of the first high-score list with their points.
std::vector<Service> extras, stunt_teams, camera_teams, music_producers, studios;

std::string service_file(const std::vector<Service>& services) {
  std::string file;
  for (const Service& s : services) {
    if (length_of(s.name) > max_team_name)
      report("too long: " + s.name);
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
  std::string file;
  for (const auto& [name, points] : studios)
    file += to_dos(name) + "," + std::to_string(points) + ",";
  return file;
}

// --- the source texts ---

// No block of text is unknown, and only a text of settings has lines before
// its first block.
int known_blocks(const Source_text& text, std::initializer_list<const char*> names, bool settings) {
  if (!settings && !text.blocks[0].lines.empty())
    return text_fault(text.path, text.blocks[0].lines[0].number,
                      "an entry before the first [block]");
  for (size_t i = 1; i < text.blocks.size(); ++i)
    if (std::none_of(names.begin(), names.end(),
                     [&](const char* name) { return text.blocks[i].name == name; }))
      return text_fault(text.path, text.blocks[i].number,
                        "an unknown block [" + text.blocks[i].name + "]");
  return 1;
}

// The entries of a block, which must be there and hold one at least; none
// may hold a comma, which would split a field of the catalogues.
const std::vector<Text_line>* entries(const Source_text& text, const char* name) {
  for (const Text_block& block : text.blocks) {
    if (block.name != name)
      continue;
    if (block.lines.empty()) {
      text_fault(text.path, block.number, std::string("[") + name + "] holds no entry");
      return nullptr;
    }
    for (const Text_line& line : block.lines)
      if (line.text.find(',') != std::string::npos) {
        text_fault(text.path, line.number, "a comma, which would split a field of the catalogue");
        return nullptr;
      }
    return &block.lines;
  }
  text_fault(text.path, 0, std::string("no block [") + name + "]");
  return nullptr;
}

int read_list(const Source_text& text, const char* name, List* list) {
  const std::vector<Text_line>* lines = entries(text, name);
  if (lines == nullptr)
    return 0;
  list->clear();
  for (const Text_line& line : *lines)
    list->push_back(line.text);
  return 1;
}

// Entries "name | number".
int read_services(const Source_text& text, const char* name, std::vector<Service>* list) {
  const std::vector<Text_line>* lines = entries(text, name);
  if (lines == nullptr)
    return 0;
  list->clear();
  for (const Text_line& line : *lines) {
    Service s;
    std::string number;
    if (!split_line(line.text, '|', &s.name, &number) || !parse_number(number, 0, 99999999, &s.fee))
      return text_fault(text.path, line.number, "\"name | number\" expected");
    list->push_back(s);
  }
  return 1;
}

bool known_speciality(const std::string& code) {
  return std::any_of(specialities.begin(), specialities.end(),
                     [&](const Speciality& s) { return code == s.code; });
}

// A rental catalogue: its settings, then the parts of its titles and plots.
int read_genre(const std::string& source, const char* file, Genre* g) {
  std::string name = file;
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Source_text text;
  if (!read_source_text(source + "catalogues/" + name + ".txt", &text) ||
      !known_blocks(text, {"titles", "things", "places", "names", "subjects", "deeds"}, true))
    return 0;
  *g = Genre{};
  g->file = file;
  std::set<std::string> given;
  for (const Text_line& line : text.blocks[0].lines) {
    std::string key, value;
    if (!split_line(line.text, ':', &key, &value))
      return text_fault(text.path, line.number, "a setting \"name: value\" expected");
    if (!given.insert(key).second)
      return text_fault(text.path, line.number, "a second \"" + key + "\"");
    const List w = words(value);
    bool ok = !w.empty();
    if (key == "codes") {
      g->codes = w;
    } else if (key == "specialities") {
      g->specialities = w;
      ok = ok && std::all_of(w.begin(), w.end(), known_speciality);
    } else if (key == "lead ability") {
      ok = w.size() == 1 && parse_number(w[0], 1, 4, &g->actor_ability);
    } else if (key == "films") {
      ok = w.size() == 1 && parse_number(w[0], 1, 1000, &g->films);
    } else if (key == "years") {
      ok = w.size() == 2 && parse_number(w[0], 1890, 1994, &g->first_year) &&
           parse_number(w[1], g->first_year, 1994, &g->last_year);
    } else if (key == "modern share") {
      ok = w.size() == 1 && parse_number(w[0], 0, 1000, &g->modern_share);
    } else if (key == "countries") {
      g->countries = w;
    } else {
      return text_fault(text.path, line.number, "an unknown setting \"" + key + "\"");
    }
    if (!ok)
      return text_fault(text.path, line.number, "a wrong value for \"" + key + "\"");
  }
  for (const char* key :
       {"codes", "specialities", "lead ability", "films", "years", "modern share", "countries"})
    if (given.count(key) == 0)
      return text_fault(text.path, 0, std::string("no setting \"") + key + "\"");
  const std::vector<Text_line>* titles = entries(text, "titles");
  if (titles == nullptr)
    return 0;
  for (const Text_line& line : *titles)
    for (size_t i = line.text.find('%'); i != std::string::npos; i = line.text.find('%', i + 1))
      if (i + 1 == line.text.size() || line.text[i + 1] < '1' || line.text[i + 1] > '3')
        return text_fault(text.path, line.number, "a title marks a part only with %1, %2 or %3");
  return read_list(text, "titles", &g->templates) && read_list(text, "things", &g->things) &&
         read_list(text, "places", &g->places) && read_list(text, "names", &g->names) &&
         read_list(text, "subjects", &g->subjects) && read_list(text, "deeds", &g->deeds);
}

int read_texts(const std::string& source) {
  Source_text people, services, highscores;
  if (!read_source_text(source + "catalogues/people.txt", &people) ||
      !known_blocks(people, {"women", "men", "name heads", "name tails"}, false) ||
      !read_list(people, "women", &women_names) || !read_list(people, "men", &men_names) ||
      !read_list(people, "name heads", &name_heads) ||
      !read_list(people, "name tails", &name_tails))
    return 0;
  if (!read_source_text(source + "catalogues/services.txt", &services) ||
      !known_blocks(services, {"extras", "stunt teams", "camera teams", "music producers"},
                    false) ||
      !read_services(services, "extras", &extras) ||
      !read_services(services, "stunt teams", &stunt_teams) ||
      !read_services(services, "camera teams", &camera_teams) ||
      !read_services(services, "music producers", &music_producers))
    return 0;
  if (!read_source_text(source + "catalogues/highscores.txt", &highscores) ||
      !known_blocks(highscores, {"high scores"}, false) ||
      !read_services(highscores, "high scores", &studios))
    return 0;
  const Text_block& list = highscores.blocks.back();
  if (studios.size() != 10)
    return text_fault(highscores.path, list.number, "the list holds ten studios");
  for (size_t i = 1; i < studios.size(); ++i)
    if (studios[i].fee > studios[i - 1].fee)
      return text_fault(highscores.path, list.lines[i].number,
                        "the list runs from the most points down");
  genres.assign(std::size(rental_catalogues), Genre{});
  int shares = 0;
  for (size_t g = 0; g < genres.size(); ++g) {
    if (!read_genre(source, rental_catalogues[g], &genres[g]))
      return 0;
    shares += genres[g].modern_share;
  }
  if (shares == 0)
    return text_fault(source + "catalogues/", 0, "every modern share is 0");
  return 1;
}

std::vector<std::pair<std::string, std::string>> catalogue_files; // name and bytes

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
  catalogue_files.clear();
}

} // namespace

int load_catalogues(const std::string& source) {
  reset_catalogues();
  if (!read_texts(source))
    return 0;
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
    files.emplace_back(genres[g].file + ".MOV", rental_file(static_cast<int>(g)));
  if (!fault.empty()) {
    std::fprintf(stderr, "mkdata: catalogues: %s\n", fault.c_str());
    return 0;
  }
  catalogue_files = files;
  return 1;
}

int write_catalogues(const std::string& dir) {
  if (catalogue_files.empty()) {
    std::fprintf(stderr, "mkdata: the catalogues are not made yet\n");
    return 0;
  }
  for (const auto& [name, bytes] : catalogue_files)
    if (!write_file(dir, name.c_str(), bytes))
      return 0;
  return 1;
}

std::vector<std::string> referenced_pictures() {
  std::vector<std::string> names;
  for (const char* file : rental_catalogues)
    for (const char* variant : {"A", "B"})
      names.push_back(std::string("P") + file + variant + ".PCX");
  names.emplace_back("ABC.PCX"); // the rental screen gives every current release this picture
  return names;
}
