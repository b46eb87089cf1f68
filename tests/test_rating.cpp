// The film rating: crew limits, the points of every contributor, the rating, the
// shooting days and the payment.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "production/production.h"
#include "support.h"

namespace {

using Attributes = std::array<int32_t, attribute_count>;

// Builds an attribute array with every entry set to the same value; being constexpr, it can serve
// as a default member initialiser and inside the case tables.
constexpr Attributes all(int32_t value) {
  Attributes a{};
  a.fill(value);
  return a;
}

// Staff with plain abilities: the digits say what each can deliver.
const char* const test_directors = "Regie Neun,999999999ac,0\r\n"
                                   "Produzent Neun,999999999ko,0\r\n"
                                   "Regie Drei,399999999kr,0\r\n"
                                   "Produzent Zwei,299999999ko,0\r\n"
                                   "Regie Fuenf,599999999dr,0\r\n"
                                   "Produzent Vier,499999999th,0\r\n"
                                   "Regie Vier,499999999ab,0\r\n"
                                   "Regie Kaputt,9x,0\r\n";
// A nameless record must never stand in for the free rows of the cast.
const char* const test_actors = ",m99999,0\r\n"
                                "Anna Neun,f99999,0\r\n"
                                "Bert Neun,m99999,0\r\n"
                                "Carl Neun,m99999,0\r\n"
                                "Dora Neun,f99999,0\r\n"
                                "Emil Neun,m99999,0\r\n"
                                "Vera Vier,f94999,3\r\n"
                                "Otto Eins,m11111,0\r\n";

// A production as the studio, the agent, the costume hire and the effects firms leave it.
struct Production {
  // The defaults stage a small production: a director and producer found in the test staff file,
  // one actor, a camera team with a fee, and every other crew slot and price left as an empty
  // text, which the cases use for "not chosen".
  const char* director = "Regie Neun";
  const char* producer = "Produzent Neun";
  std::vector<const char*> actors = {"Anna Neun"};
  const char* extras = "";
  const char* extras_fee = "";
  const char* stunts = "";
  const char* stunts_fee = "";
  const char* camera = "Kamerateam Test";
  const char* camera_fee = "1000";
  const char* music = "";
  const char* music_fee = "";
  const char* effects = "";
  const char* effects_fee = "";
  const char* effects_share = "";
  const char* genre = "Western";
  Attributes attributes = all(5);
  const char* location_price = "";
  const char* set_price = "";
  const char* costume_cost = "";
  const char* script_price = "";
};

// Writes a Production into the crew, production and project tables that rate_production and its
// parts read. Each call writes every crew row and every price, so the table it leaves behind does
// not depend on what an earlier case staged.
void stage(const Production& p) {
  // Entry k is written to crew row k + 1, so this table must keep the crew rows' order from
  // crew_director to crew_effects_share, with crew_director as row 1. The five empty pairs blank
  // the rows between producer and extras before the cast is written.
  const char* const crew[][2] = {
      {p.director, ""},
      {p.producer, ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {p.extras, p.extras_fee},
      {p.stunts, p.stunts_fee},
      {p.camera, p.camera_fee},
      {p.music, p.music_fee},
      {p.effects, p.effects_fee},
      {p.effects_share, ""},
  };
  // Both name and fee are written for every row, even when empty, so a fee from an earlier case
  // cannot stay behind beside a blank name.
  for (int row = crew_director; row <= crew_effects_share; ++row) {
    write_cell(crew_table.at(row, crew_name), crew[row - 1][0]);
    write_cell(crew_table.at(row, crew_fee), crew[row - 1][1]);
  }
  // The cast is written from crew_lead onward, one row per name. Rows past the last name keep the
  // blanks written just above.
  for (size_t k = 0; k < p.actors.size(); ++k)
    write_cell(crew_table.at(crew_lead + int(k), crew_name), p.actors[k]);
  write_cell(production_table.at(production_genre), p.genre);
  for (int k = 0; k < attribute_count; ++k)
    write_cell(production_table.at(production_attributes + k), p.attributes[size_t(k)]);
  write_cell(production_table.at(production_location_price), p.location_price);
  write_cell(production_table.at(production_set_price), p.set_price);
  write_cell(production_table.at(production_costume_cost), p.costume_cost);
  write_cell(project_table.at(project_price), p.script_price);
  // What the agent's lists left in the scratch rows must not count.
  for (int row = 1; row <= 7; ++row) {
    // Each of the seven scratch rows gets a complete record with a name and a high ability text.
    // If any of it were taken as cast, the rated attributes or the days would change and the cases
    // would fail.
    write_cell(list_buffer.at(row, list_field_1), "Fremd");
    write_cell(list_buffer.at(row, list_field_2), "f99999999ac");
    write_cell(list_buffer.at(row, list_field_3), "0");
  }
}

// Reads back the attribute cells that rate_production rewrote, as numbers, so they can be compared
// with a case's expected array in one step.
Attributes rated_attributes() {
  Attributes a{};
  for (int k = 0; k < attribute_count; ++k)
    a[size_t(k)] = cell_number(production_table.at(production_attributes + k));
  return a;
}

// Writes the small staff files into the data directory so that names resolve to the abilities set
// out above. Paths_test::SetUp must run first because it provides data.
class Rating : public Paths_test {
protected:
  void SetUp() override {
    Paths_test::SetUp();
    write_host_file(data + "REGIE.DAT", test_directors);
    write_host_file(data + "DARSTELL.DAT", test_actors);
  }
};

using Rating_parts = Machine_test;

// One row of the rating table. after is the exact attribute result, days and rating are inclusive
// ranges, and paid is the amount expected to leave money.
struct Rating_case {
  const char* what;
  Production production;
  Attributes after;
  int32_t days_low, days_high;
  int32_t rating_low, rating_high;
  int32_t paid;
};

// Fills every crew slot, casts five actors and plans high attributes. Only location and set are
// expected to be paid: 5000000 + 9600000 = 14600000, the paid value in its case. The script and
// music fees are not part of that sum.
Production star_production() {
  Production p;
  p.actors = {"Anna Neun", "Bert Neun", "Carl Neun", "Dora Neun", "Emil Neun"};
  p.extras = "1500 Mann Heerschar";
  p.extras_fee = "24000";
  p.stunts = "Todesmutig GmbH";
  p.stunts_fee = "26000";
  p.camera_fee = "23000";
  p.music = "Symphonie Test";
  p.music_fee = "700000";
  p.effects = "Trickfirma";
  p.effects_fee = "100000";
  p.effects_share = "100";
  p.genre = "Thriller";
  p.attributes = {9, 9, 0, 9, 9, 9, 0, 0, 9, 9};
  p.costume_cost = "95";
  p.script_price = "2000000";
  p.location_price = "5000000";
  p.set_price = "9600000";
  return p;
}

// The lambda's defaults leave paid at 0 and the rating range at 0 to 100, so most cases check only
// attributes and days. The arguments are reordered into the struct's member order.
std::vector<Rating_case> rating_cases() {
  std::vector<Rating_case> cases;
  const auto add = [&](const char* what, const Production& p, Attributes after, int32_t days_low,
                       int32_t days_high, int32_t paid = 0, int32_t rating_low = 0,
                       int32_t rating_high = 100) {
    cases.push_back({what, p, after, days_low, days_high, rating_low, rating_high, paid});
  };
  Production p;
  // Assigning a designated-initialiser list builds a fresh Production, so every field not named
  // returns to its default rather than keeping the previous case's value.
  p = {.director = "Regie Drei", .producer = "Produzent Zwei", .attributes = all(7)};
  // As the case names read, the director's and producer's values add up to cap the first
  // attribute. 3 and 2 give 5, 5 and 4 give 9, 4 alone gives 4, and an unknown director with 2
  // gives 2.
  add("director 3 and producer 2 lower suspense 7 to 5", p, {5, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 50, 60);
  p = {.director = "Regie Fuenf", .producer = "Produzent Vier", .attributes = all(9)};
  add("a limit of 9 lowers nothing", p, all(9), 50, 60);
  p = {.actors = {"Vera Vier"}, .attributes = all(9)};
  add("one actor with ability 2 = 4 limits suspense, violence, action to 5", p,
      {5, 5, 5, 9, 9, 9, 9, 9, 9, 9}, 50, 60);
  // Two actors average to 6. The second actor also adds five days, so the range is 55 to 65
  // instead of 50 to 60.
  p = {.actors = {"Otto Eins", "Anna Neun"}, .attributes = all(9)};
  add("the actors' abilities are averaged", p, all(6), 55, 65);
  p = {.director = "Regie Vier", .producer = "", .attributes = all(9)};
  add("no producer contributes nothing", p, {4, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 50, 60);
  p = {.director = "Unbekannt", .producer = "Produzent Zwei", .attributes = all(9)};
  add("a director the staff file lacks has abilities 0", p, {2, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 50, 60);
  // The damaged record still yields its first digit, 9, while every attribute it cannot read drops
  // to 0.
  p = {.director = "Regie Kaputt", .producer = "", .attributes = all(9)};
  add("a damaged attribute text counts 0 for what is no digit", p, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      50, 60);
  // An unknown actor enters the average as 0: with one actor at full ability, the result is 5 on
  // every attribute.
  p = {.actors = {"Niemand", "Anna Neun"}, .attributes = all(9)};
  add("an actor the staff file lacks has abilities 0", p, all(5), 55, 65);
  p = {.actors = {}, .attributes = all(9)};
  add("without actors every attribute is limited to 1", p, all(1), 50, 60);
  p = {.attributes = all(4)};
  add("no location and no set: nothing is paid", p, all(4), 50, 60);
  p = {.attributes = all(4), .location_price = "1400000", .set_price = "30000"};
  add("location and set are paid", p, all(4), 50, 70, 1430000);
  // Half of 50 to 60 days is added, which gives 75 to 90.
  p = {.effects = "Trickfirma", .effects_fee = "1000", .effects_share = "50", .attributes = all(4)};
  add("an effects share of 50 adds half the days", p, all(4), 75, 90);
  // Four actors mean three supporting ones: 3 × 5 = 15 days on top of 50 to 60.
  p = {.actors = {"Anna Neun", "Bert Neun", "Carl Neun", "Dora Neun"}, .attributes = all(4)};
  add("every supporting actor adds five days", p, all(4), 65, 75);
  p = {.genre = "Satire", .attributes = {9, 0, 0, 0, 0, 0, 0, 0, 9, 0}};
  add("a satire", p, {9, 0, 0, 0, 0, 0, 0, 0, 9, 0}, 50, 60);
  p = star_production();
  // The day range is left wide open, so this case pins only the attributes, the rating of exactly
  // 100 and the payment.
  add("a star production rates 100", p, p.attributes, 50, 1000, 14600000, 100, 100);
  return cases;
}

// Every case starts from the same money. planned_costs is set to a non-zero value so that its
// reset to 0 by rate_production is observed. spare_cell_reads must stay 0 after every case.
TEST_F(Rating, TableOfProductions) {
  int32_t seed = 4711;
  for (const Rating_case& c : rating_cases()) {
    SCOPED_TRACE(c.what);
    stage(c.production);
    money = 20000000;
    planned_costs = 123456;
    // The pre-increment gives each case its own seed, from 4712 on, while the whole run stays
    // repeatable.
    random_seed = spread_seed(++seed);
    rate_production();
    EXPECT_EQ(rated_attributes(), c.after);
    const int32_t days = cell_number(studio_table.at(studio_days_planned));
    EXPECT_GE(days, c.days_low);
    EXPECT_LE(days, c.days_high);
    const int32_t rating = cell_number(production_table.at(production_rating));
    EXPECT_GE(rating, c.rating_low);
    EXPECT_LE(rating, c.rating_high);
    EXPECT_EQ(money, 20000000 - c.paid);
    EXPECT_EQ(planned_costs, 0);
    EXPECT_EQ(spare_cell_reads, 0);
  }
}

// The copy in the save directory gives Regie Neun and Produzent Neun values that add up to 3.
// Seeing 3 rather than the data file's result shows that the save copy was read.
TEST_F(Rating, ThePlayersCopyOfTheStaffFileComesFirst) {
  stage({.attributes = all(9)});
  write_host_file(save + "REGIE.DAT", "Regie Neun,199999999ac,0\r\nProduzent Neun,299999999,0\r\n");
  rate_production();
  EXPECT_EQ(cell_number(production_table.at(production_attributes)), 3);
}

// Over 200 seeds, action and ambition never fall below the actor's 2 and never rise above the
// plan. The maxima reaching 4 and 3 show that the bonus does happen on some draws.
TEST_F(Rating, StuntsAndEffectsWinBackActionButNeverBeyondThePlan) {
  // The actor can deliver 2 of everything; the plan asks 4 action and 3 ambition.
  Production p = {.actors = {"Otto Eins"},
                  .stunts = "Todesmutig GmbH",
                  .stunts_fee = "26000",
                  .effects = "Trickfirma",
                  .effects_fee = "100000",
                  .effects_share = "100",
                  .attributes = {0, 0, 4, 0, 0, 0, 0, 0, 3, 0}};
  int32_t most_action = 0, most_ambition = 0;
  for (int32_t seed = 1; seed <= 200; ++seed) {
    // Restaged every round, because the previous rating overwrote the planned attributes.
    stage(p);
    random_seed = spread_seed(seed);
    rate_production();
    const Attributes a = rated_attributes();
    EXPECT_GE(a[attribute_action], 2);
    EXPECT_LE(a[attribute_action], 4);
    EXPECT_GE(a[attribute_ambition], 2);
    EXPECT_LE(a[attribute_ambition], 3);
    most_action = std::max(most_action, a[attribute_action]);
    most_ambition = std::max(most_ambition, a[attribute_ambition]);
  }
  EXPECT_EQ(most_action, 4);
  EXPECT_EQ(most_ambition, 3);
}

// The first pass clears the scratch rows that stage filled and the second keeps them. With the
// same seed, the rating, days and every attribute must come out the same.
TEST_F(Rating, LeftoversOfAnotherScreenChangeNothing) {
  // The same production and draws, once on clean scratch rows, once after another screen.
  const Production p = {.producer = "", .actors = {"Anna Neun", "Otto Eins"}};
  std::string results[2];
  for (int leftovers = 0; leftovers < 2; ++leftovers) {
    stage(p);
    if (!leftovers)
      for (int row = 1; row <= 7; ++row)
        for (int column = list_field_1; column <= list_field_3; ++column)
          write_cell(list_buffer.at(row, column), "");
    random_seed = spread_seed(99);
    rate_production();
    // Joins rating, days and all attributes into one text, so a single comparison covers every
    // output.
    results[leftovers] = std::string(production_table.at(production_rating)) + "/" +
                         studio_table.at(studio_days_planned);
    for (int k = 0; k < attribute_count; ++k)
      results[leftovers] += std::string("/") + production_table.at(production_attributes + k);
  }
  EXPECT_EQ(results[0], results[1]);
}

// Most rows set a single attribute, so each expected value isolates one genre weight. The last row
// plans what star_production plans.
TEST_F(Rating_parts, AttributePointsAfterInterplayAndGenreWeights) {
  struct Case {
    const char* genre;
    Attributes attributes;
    int32_t points;
  };
  const Case cases[] = {
      {"Western", all(0), 0},
      {"Western", {0, 0, 0, 0, 0, 0, 9, 0, 0, 0}, 40},  // humour squared, halved
      {"Western", {0, 9, 0, 0, 0, 0, 9, 0, 0, 0}, 18},  // violence spoils humour
      {"Thriller", {0, 0, 0, 0, 0, 0, 9, 0, 0, 0}, 14}, // and thrillers spoil it more
      {"Western", {0, 0, 9, 0, 0, 0, 0, 0, 0, 0}, 18},
      {"Action", {0, 0, 9, 0, 0, 0, 0, 0, 0, 0}, 32},
      {"Erotik", {0, 0, 0, 0, 0, 0, 0, 9, 0, 0}, 36},
      {"Kriegsfilm", {0, 9, 0, 0, 0, 0, 0, 0, 0, 0}, 27},
      {"Liebesfilm", {0, 0, 0, 0, 0, 9, 0, 0, 0, 0}, 26},
      {"Familienfilm", {0, 0, 0, 0, 9, 0, 0, 0, 0, 0}, 26},
      {"Biografie", {0, 0, 0, 0, 0, 0, 0, 0, 9, 0}, 54},
      {"Western", {0, 0, 0, 0, 0, 0, 0, 0, 0, 8}, 16},
      {"Komödie"_dos, {0, 0, 0, 0, 0, 0, 0, 0, 0, 8}, 8},
      {"Satire", {0, 0, 0, 0, 0, 0, 0, 0, 0, 8}, 8}, // the comedy row holds for satire
      {"Komödie"_dos, {9, 0, 0, 0, 0, 0, 0, 0, 9, 0}, 54},
      {"Satire", {9, 0, 0, 0, 0, 0, 0, 0, 9, 0}, 53}, // and its own row as well
      {"Thriller", {9, 9, 0, 9, 9, 9, 0, 0, 9, 9}, 138},
  };
  for (const Case& c : cases)
    EXPECT_EQ(attribute_points(c.genre, c.attributes.data()), c.points) << c.genre;
}

// For each total, 2000 seeds must all stay inside the bounds, and the highest draw must reach the
// upper bound. The extreme totals check that the clamp holds at the ends of the int32_t range.
TEST_F(Rating_parts, TheRatingIsClampedAt0And100) {
  struct Case {
    int32_t total, low, high;
  };
  const Case cases[] = {
      {INT32_MIN, 0, 0}, {-500, 0, 0},   {-1, 0, 0},     {0, 0, 0},       {40, 15, 20},
      {199, 74, 98},     {200, 75, 100}, {266, 99, 100}, {268, 100, 100}, {INT32_MAX, 100, 100},
  };
  for (const Case& c : cases) {
    int32_t highest = -1;
    for (int32_t seed = 1; seed <= 2000; ++seed) {
      random_seed = spread_seed(seed);
      const int32_t rating = rating_from_total(c.total);
      EXPECT_GE(rating, c.low) << c.total;
      EXPECT_LE(rating, c.high) << c.total;
      highest = std::max(highest, rating);
    }
    EXPECT_EQ(highest, c.high) << c.total;
  }
}

// The price cells are written directly, without staging. An empty text and "0" are told apart:
// both empty gives -10 to 0, while a location of "0" alone gives -5 to 0. Across 3000 seeds, both
// ends must be hit exactly.
TEST_F(Rating_parts, LocationAndSetPoints) {
  struct Case {
    const char* location_price;
    const char* set_price;
    int32_t low, high;
  };
  const Case cases[] = {
      {"", "", -10, 0},                            // neither chosen
      {"0", "", -5, 0},                            // a location stepped back to none
      {"0", "0", 0, 0},       {"", "30000", 0, 0}, // a negative bound draws 0
      {"", "9600000", 0, 25}, {"5000000", "", -5, 25}, {"5000000", "9600000", 0, 25},
  };
  for (const Case& c : cases) {
    write_cell(production_table.at(production_location_price), c.location_price);
    write_cell(production_table.at(production_set_price), c.set_price);
    int32_t lowest = 1000, highest = -1000;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
      random_seed = spread_seed(seed);
      const int32_t points = location_and_set_points();
      lowest = std::min(lowest, points);
      highest = std::max(highest, points);
    }
    EXPECT_EQ(lowest, c.low) << c.location_price << " / " << c.set_price;
    EXPECT_EQ(highest, c.high) << c.location_price << " / " << c.set_price;
  }
}

// Points are never negative. Below 20000 they stay 0, and the highest draw grows with the price:
// 20 at 400000 and 30 at 20000000.
TEST_F(Rating_parts, NovelPoints) {
  struct Case {
    const char* price;
    int32_t high;
  };
  const Case cases[] = {{"", 0}, {"19999", 0}, {"400000", 20}, {"20000000", 30}};
  for (const Case& c : cases) {
    write_cell(project_table.at(project_price), c.price);
    int32_t highest = -1;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
      random_seed = spread_seed(seed);
      const int32_t points = novel_points();
      EXPECT_GE(points, 0);
      highest = std::max(highest, points);
    }
    EXPECT_EQ(highest, c.high) << c.price;
  }
}

// Each case is staged, so crew and prices come from the Production defaults plus the named fields.
// Five actors add 4 × 5 = 20 days to the base of 50 to 60.
TEST_F(Rating_parts, ShootingDays) {
  struct Case {
    const char* what;
    Production production;
    int32_t low, high;
  };
  const Case cases[] = {
      {"nothing but the start", {}, 50, 60},
      {"effects share 50", {.effects_share = "50"}, 75, 90},
      {"8 extras", {.extras = "8 Freunde vom Stammtisch"}, 50, 60},
      {"140 extras, sometimes", {.extras = "140 Tänzer und Passanten"_dos}, 50, 84},
      {"400 extras", {.extras = "400 Mann Volksmenge"}, 65, 84},
      {"a cheap set", {.set_price = "30000"}, 50, 60},
      {"the dearest set", {.set_price = "9600000"}, 65, 80},
      {"a location", {.location_price = "1400000"}, 50, 70},
      {"a cheap stunt team", {.stunts = "Stuntschule", .stunts_fee = "300"}, 50, 65},
      {"a dear stunt team", {.stunts = "Stuntprofis", .stunts_fee = "200000"}, 50, 95},
      {"five actors", {.actors = {"A", "B", "C", "D", "E"}}, 70, 80},
  };
  for (const Case& c : cases) {
    stage(c.production);
    int32_t lowest = 100000, highest = 0;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
      random_seed = spread_seed(seed);
      const int32_t days = shooting_days();
      lowest = std::min(lowest, days);
      highest = std::max(highest, days);
    }
    EXPECT_EQ(lowest, c.low) << c.what;
    EXPECT_EQ(highest, c.high) << c.what;
  }
}

// Both calls use the same seed, so they share their draws. Whenever the base comes out at 60, a
// share of 50 must give 90. found makes sure at least one seed produced 60.
TEST_F(Rating_parts, EffectsShare50Turns60DaysInto90) {
  int found = 0;
  for (int32_t seed = 1; seed <= 200; ++seed) {
    write_cell(crew_table.at(crew_effects_share, crew_name), "");
    random_seed = spread_seed(seed);
    const int32_t without = shooting_days();
    write_cell(crew_table.at(crew_effects_share, crew_name), "50");
    random_seed = spread_seed(seed);
    const int32_t with = shooting_days();
    if (without == 60) {
      EXPECT_EQ(with, 90);
      ++found;
    }
  }
  EXPECT_GT(found, 0);
}

// The records of a generated staff file: name and second field.
struct Staff {
  // The first two fields of a record; the third is read and then dropped.
  std::string name, second;
};
// Splits the file on commas and line ends. A run of CR and LF closes a field only once, and a
// blank line closes nothing. Fields are then grouped three per record, and a trailing incomplete
// group is dropped. For example, "A,B,0\r\n" gives A, B, 0 and then an empty field, which is
// dropped. Every record must end in a non-empty third field for the grouping to stay aligned.
std::vector<Staff> staff_file(const char* file) {
  const std::string bytes = read_host_file(std::string(FILMFABRIK_DATA_DIR "/") + file);
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == ',' || c == '\r' || c == '\n') {
      if (c == ',' || !fields.back().empty())
        fields.emplace_back();
      while (c != ',' && i + 1 < bytes.size() && (bytes[i + 1] == '\r' || bytes[i + 1] == '\n'))
        ++i;
    } else {
      fields.back() += c;
    }
  }
  std::vector<Staff> staff;
  for (size_t i = 0; i + 2 < fields.size(); i += 3)
    staff.push_back({fields[i], fields[i + 1]});
  return staff;
}

TEST_F(Rating_parts, TenThousandRandomProductionsStayInBounds) {
  // save_path points at a fresh empty directory, so no staff copy left by another test comes
  // first.
  const std::string save = make_temp_dir("save");
  std::snprintf(save_path, sizeof save_path, "%s", save.c_str());
  const std::vector<Staff> directors = staff_file("REGIE.DAT");
  const std::vector<Staff> actors = staff_file("DARSTELL.DAT");
  const std::vector<Staff> teams[4] = {staff_file("STATISTE.DAT"), staff_file("STUNTMEN.DAT"),
                                       staff_file("KAMERA.DAT"), staff_file("MUSIK.DAT")};
  ASSERT_GT(directors.size(), 10u);
  ASSERT_GT(actors.size(), 10u);
  for (const std::vector<Staff>& team : teams)
    ASSERT_GT(team.size(), 3u);
  const char* const genres[] = {"Abenteuer",   "Action",       "Biografie",    "Dokumentation",
                                "Drama",       "Erotik",       "Familienfilm", "Fantasy",
                                "Horror",      "Kinderfilm",   "Komödie"_dos,  "Kriegsfilm",
                                "Krimi",       "Kunstfilm",    "Liebesfilm",   "Monumentalfilm",
                                "Politfilm",   "Problemfilm",  "Satire",       "Science Fiction",
                                "Thriller",    "Unterhaltung", "Western",      "",
                                "Zeichentrick"};

  // A fixed seed makes the ten thousand productions the same on every run.
  std::mt19937 draw(20250101);
  const auto pick = [&](int n) { return int(draw() % uint32_t(n)); };
  const auto chance = [&](int percent) { return pick(100) < percent; };
  std::vector<std::string> names; // keeps the drawn numbers alive while staged
  // Reserving the space up front means the push_backs never reallocate. A reallocation could
  // invalidate c_str() pointers already taken from earlier entries.
  names.reserve(4);
  int32_t lowest = 100, highest = 0;
  for (int k = 0; k < 10000; ++k) {
    names.clear();
    Production p;
    // In 5 percent of productions the director is a name taken as unknown. In 20 percent there is
    // no producer, and in 2 percent there is no cast at all.
    p.director =
        chance(95) ? directors[size_t(pick(int(directors.size())))].name.c_str() : "Niemand";
    p.producer = chance(80) ? directors[size_t(pick(int(directors.size())))].name.c_str() : "";
    p.actors.clear();
    const int cast = chance(98) ? 1 + pick(5) : 0;
    for (int a = 0; a < cast; ++a)
      p.actors.push_back(actors[size_t(pick(int(actors.size())))].name.c_str());
    // Pointers to the four team fields let one loop fill them. Name and fee are chosen
    // independently, so a team may appear without a fee, or a fee without a team.
    const char** team_cells[4][2] = {{&p.extras, &p.extras_fee},
                                     {&p.stunts, &p.stunts_fee},
                                     {&p.camera, &p.camera_fee},
                                     {&p.music, &p.music_fee}};
    for (int t = 0; t < 4; ++t) {
      const Staff& s = teams[t][size_t(pick(int(teams[t].size())))];
      *team_cells[t][0] = chance(50) ? s.name.c_str() : "";
      *team_cells[t][1] = chance(50) ? s.second.c_str() : "";
    }
    // The drawn texts are the effects fee (0 to 200000), the effects share (0 to 100), the costume
    // cost (0 to 99) and the script price (0 to 4000000).
    names.push_back(std::to_string(pick(200001)));
    names.push_back(std::to_string(pick(101)));
    names.push_back(std::to_string(pick(100)));
    names.push_back(std::to_string(pick(4000001)));
    if (chance(30)) {
      p.effects = "Trickfirma";
      p.effects_fee = names[0].c_str();
      p.effects_share = names[1].c_str();
    }
    // The genre list includes an empty name, so a production without a genre is rated too.
    p.genre = genres[pick(int(std::size(genres)))];
    for (int32_t& a : p.attributes)
      a = pick(10);
    p.costume_cost = chance(50) ? names[2].c_str() : "";
    p.script_price = chance(50) ? names[3].c_str() : "";
    stage(p);
    // Stepping through the catalogue after staging sets the location and set prices. The payment
    // check below therefore reads the price cells after rating instead of trusting the staged
    // texts.
    if (chance(80))
      for (int step = pick(location_count + 1); step > 0; --step)
        next_location();
    if (chance(80))
      for (int step = pick(set_count + 1); step > 0; --step)
        next_set();
    // Starting money ranges from -10000000 to 50000000. The payment is checked in the same way
    // whether or not the studio can afford it.
    const int32_t start_money = int32_t(pick(60000001)) - 10000000;
    money = start_money;
    // The seed is taken straight from the generator, not through spread_seed.
    random_seed = int32_t(draw());

    rate_production();

    const int32_t rating = cell_number(production_table.at(production_rating));
    ASSERT_GE(rating, 0);
    ASSERT_LE(rating, 100);
    lowest = std::min(lowest, rating);
    highest = std::max(highest, rating);
    ASSERT_GT(cell_number(studio_table.at(studio_days_planned)), 0);
    const Attributes after = rated_attributes();
    for (int a = 0; a < attribute_count; ++a) {
      ASSERT_GE(after[size_t(a)], 0);
      ASSERT_LE(after[size_t(a)], p.attributes[size_t(a)]) << "never above the plan";
    }
    // Exactly the location and set prices are deducted, and nothing else.
    ASSERT_EQ(money, start_money - cell_number(production_table.at(production_location_price)) -
                         cell_number(production_table.at(production_set_price)));
    ASSERT_EQ(planned_costs, 0);
  }
  EXPECT_EQ(spare_cell_reads, 0);
  // Strict inequality shows that the random productions did not all land on one rating.
  EXPECT_LT(lowest, highest) << "the ratings spread";
}

} // namespace
