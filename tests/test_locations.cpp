// Locations and sets: the catalogues and stepping through them.
#include <set>
#include <string>

#include "production/production.h"
#include "support.h"

namespace {

using Locations = Machine_test;

// Groups one entry table with its count, its stepping function and the three production cells it
// writes. This lets each test body run once for locations and once for sets.
struct Catalogue {
  const Scenery* entries;
  int count;
  void (*next)();
  Production_cell name, price, picture;
};
const Catalogue catalogues[] = {
    {location_catalogue, location_count, next_location, production_location,
     production_location_price, production_location_picture},
    {set_catalogue, set_count, next_set, production_set, production_set_price,
     production_set_picture},
};

// Compares all three cells with the catalogue entry. The price cell holds the price as decimal
// text.
void expect_chosen(const Catalogue& c, int entry) {
  EXPECT_STREQ(production_table.at(c.name), c.entries[entry].name);
  EXPECT_EQ(production_table.at(c.price), std::to_string(c.entries[entry].price));
  EXPECT_STREQ(production_table.at(c.picture), c.entries[entry].picture);
}

TEST_F(Locations, CataloguesHaveNamesPicturesAndPrices) {
  EXPECT_STREQ(location_catalogue[location_count - 1].name, "Wueste");
  EXPECT_STREQ(set_catalogue[set_count - 1].name, "Erotic");
  for (const Catalogue& c : catalogues) {
    // Entry 0 stands for "none": an empty name, price 0 and no picture.
    EXPECT_STREQ(c.entries[0].name, "");
    EXPECT_EQ(c.entries[0].price, 0);
    EXPECT_STREQ(c.entries[0].picture, "");
    std::set<std::string> names, pictures;
    for (int e = 1; e < c.count; ++e) {
      names.insert(c.entries[e].name);
      pictures.insert(c.entries[e].picture);
      EXPECT_GT(c.entries[e].price, 0) << c.entries[e].name;
      const std::string picture = c.entries[e].picture;
      // 12 characters is the 8.3 limit: eight for the name, the dot and three for the extension.
      EXPECT_LE(picture.size(), 12u) << "a DOS file name";
      EXPECT_EQ(picture.substr(picture.size() - 4), ".PCX");
    }
    // Entry 0 is left out of both sets, so count - 1 distinct values means no two real entries
    // share a name or a picture.
    EXPECT_EQ(names.size(), size_t(c.count - 1)) << "names tell the entries apart";
    EXPECT_EQ(pictures.size(), size_t(c.count - 1));
  }
}

TEST_F(Locations, SteppingRunsThroughTheCatalogueAndBackToNone) {
  for (const Catalogue& c : catalogues) {
    // Starting from a fresh machine, each step moves to the next entry and wraps after the last.
    // For example, with count 5, step 5 gives entry 0 and step 6 gives entry 1. 2 * count steps go
    // round twice.
    for (int step = 1; step <= 2 * c.count; ++step) {
      c.next();
      expect_chosen(c, step % c.count);
    }
  }
}

TEST_F(Locations, SteppingFromTheLastGivesNoneWithPriceZero) {
  struct Case {
    const Catalogue& catalogue;
    const char* from;
  };
  const Case cases[] = {{catalogues[0], "Wueste"}, {catalogues[1], "Erotic"}};
  for (const Case& c : cases) {
    // Writes only the name. The step must find the position from the name text alone.
    write_cell(production_table.at(c.catalogue.name), c.from);
    c.catalogue.next();
    EXPECT_STREQ(production_table.at(c.catalogue.name), "");
    EXPECT_STREQ(production_table.at(c.catalogue.price), "0");
    EXPECT_STREQ(production_table.at(c.catalogue.picture), "");
    c.catalogue.next();
    expect_chosen(c.catalogue, 1);
  }
}

TEST_F(Locations, AnUnknownNameStepsToNone) {
  // These differ from real entries only in case, a trailing space or a digit, so stepping is
  // expected to need an exact name match.
  const char* const unknown[] = {"Atlantis", "afrika", "Afrika ", "Stein-9", "Mitte2"};
  for (const Catalogue& c : catalogues) {
    for (const char* name : unknown) {
      write_cell(production_table.at(c.name), name);
      c.next();
      expect_chosen(c, 0);
    }
  }
}

TEST_F(Locations, LocationAndSetStepApart) {
  // Two location steps reach entry 2, "Alpen". One set step reaches "Stein-1". Each catalogue
  // keeps its own position and writes only its own cells.
  next_location();
  next_location();
  next_set();
  EXPECT_STREQ(production_table.at(production_location), "Alpen");
  EXPECT_STREQ(production_table.at(production_set), "Stein-1");
  EXPECT_STREQ(production_table.at(production_set_price), "1930000");
  EXPECT_STREQ(production_table.at(production_location_picture), "ALPEN.PCX");
  // spare_cell_reads must stay 0 after the steps.
  EXPECT_EQ(spare_cell_reads, 0);
}

} // namespace
