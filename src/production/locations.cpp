// The location and set catalogues and the stepping through them.
#include "gfx/gfx.h"
#include "production/production.h"
#include "state/state.h"

// Entry 0 is none and keeps price and picture empty. The other entries are in stepping order, so
// inserting one changes which location follows which. A name must be unique, because
// step_catalogue stops at the first entry whose name matches the cell.
const Scenery location_catalogue[location_count] = {
    {"", 0, ""},
    {"Afrika", 1400000, "AFRIKA.PCX"},
    {"Alpen", 2200000, "ALPEN.PCX"},
    {"Arktis", 5000000, "ARKTIS.PCX"},
    {"Taiga", 140000, "TAIGA.PCX"},
    {"Aegeis", 850000, "AEGEIS.PCX"},
    {"Vulkan", 740000, "VULKAN.PCX"},
    {"Gebirge", 1200000, "GEBIRGE.PCX"},
    {"GrCanyon", 900000, "GRCANYON.PCX"},
    {"Burg", 1800000, "BURG.PCX"},
    {"Wildwest", 1200000, "WILDWEST.PCX"},
    {"Jungle", 2000000, "JUNGLE.PCX"},
    {"Unterwasser", 300000, "UNTWASS.PCX"},
    {"Europa", 1900000, "EUROPA.PCX"},
    {"Rockys", 700000, "ROCKYS.PCX"},
    {"Futura", 375000, "FUTURA.PCX"},
    {"Steppe", 250000, "STEPPE.PCX"},
    {"Labyrinth", 620000, "LABYRI.PCX"},
    {"Mond", 2000000, "MOND.PCX"},
    {"WassFall", 500000, "WASSFALL.PCX"},
    {"Wueste", 800000, "WUEST1.PCX"},
};

// The picture file is taken from this column rather than built from the name, because names and
// files do not share a numbering: Mitte-1 shows MITTE2.PCX and Gegen-8 shows GEGEN11.PCX.
// set_count has to match the number of entries, entry 0 included.
const Scenery set_catalogue[set_count] = {
    {"", 0, ""},
    {"Stein-1", 1930000, "STEIN1.PCX"},
    {"Stein-2", 1940000, "STEIN2.PCX"},
    {"Stein-3", 30000, "STEIN3.PCX"},
    {"Stein-4", 400000, "STEIN4.PCX"},
    {"Helen-1", 320000, "HELEN1.PCX"},
    {"Helen-2", 530000, "HELEN2.PCX"},
    {"Helen-3", 390000, "HELEN3.PCX"},
    {"Helen-4", 2800000, "HELEN4.PCX"},
    {"Mitte-1", 1880000, "MITTE2.PCX"},
    {"Mitte-2", 9600000, "MITTE4.PCX"},
    {"Mitte-3", 1500000, "MITTE5.PCX"},
    {"Mitte-4", 210000, "MITTE6.PCX"},
    {"Pirat-1", 280000, "PIRAT1.PCX"},
    {"Pirat-2", 550000, "PIRAT3.PCX"},
    {"Pirat-3", 560000, "PIRAT4.PCX"},
    {"West-1", 70000, "WEST1.PCX"},
    {"West-2", 45000, "WEST3.PCX"},
    {"West-3", 230000, "WEST6.PCX"},
    {"West-4", 230000, "WEST7.PCX"},
    {"20Jahr-1", 140000, "20JAHR2.PCX"},
    {"20Jahr-2", 98000, "20JAHR3.PCX"},
    {"20Jahr-3", 155000, "20JAHR4.PCX"},
    {"20Jahr-4", 830000, "20JAHR5.PCX"},
    {"Gegen-1", 900000, "GEGEN1.PCX"},
    {"Gegen-2", 140000, "GEGEN2.PCX"},
    {"Gegen-3", 430000, "GEGEN4.PCX"},
    {"Gegen-4", 410000, "GEGEN5.PCX"},
    {"Gegen-5", 220000, "GEGEN6.PCX"},
    {"Gegen-6", 100000, "GEGEN8.PCX"},
    {"Gegen-7", 270000, "GEGEN9.PCX"},
    {"Gegen-8", 320000, "GEGEN11.PCX"},
    {"Futur-1", 430000, "FUTUR2.PCX"},
    {"Futur-2", 1900000, "FUTUR3.PCX"},
    {"Futur-3", 1700000, "FUTUR4.PCX"},
    {"Futur-4", 1600000, "FUTUR5.PCX"},
    {"SciFic-1", 3500000, "SCIFI1.PCX"},
    {"SciFic-2", 2000000, "SCIFI4.PCX"},
    {"SciFic-3", 2500000, "SCIFI5.PCX"},
    {"SciFic-4", 4500000, "SCIFI6.PCX"},
    {"SciFic-5", 3300000, "SCIFI7.PCX"},
    {"SciFic-6", 1600000, "SCIFI8.PCX"},
    {"Krieg-1", 970000, "KRIEG1.PCX"},
    {"Krieg-2", 1800000, "KRIEG3.PCX"},
    {"Krieg-3", 1500000, "KRIEG4.PCX"},
    {"Krieg-4", 2500000, "KRIEG5.PCX"},
    {"Fanta-1", 2300000, "FANTA1.PCX"},
    {"Fanta-2", 2600000, "FANTA2.PCX"},
    {"Fanta-3", 1900000, "FANTA3.PCX"},
    {"Fanta-4", 280000, "FANTA4.PCX"},
    {"Fanta-5", 360000, "FANTA6.PCX"},
    {"Exotic-1", 110000, "EXOTIC1.PCX"},
    {"Exotic-2", 75000, "EXOTIC3.PCX"},
    {"Exotic-3", 220000, "EXOTIC4.PCX"},
    {"Exotic-4", 100000, "EXOTIC5.PCX"},
    {"Exotic-5", 120000, "EXOTIC6.PCX"},
    {"Exotic-6", 80000, "EXOTIC7.PCX"},
    {"Erotic", 90000, "EROTIC.PCX"},
};

namespace {

// The entry after the chosen one (found by name, entry 0 first) goes into the name, price
// and picture cells; after the last entry, or from a name not in the catalogue, entry 0.
void step_catalogue(const Scenery* catalogue, int count, int name_cell, int price_cell,
                    int picture_cell) {
  // The chosen name is compared before any cell is written, because the same name cell is
  // overwritten with the next entry's name below.
  const char* chosen = production_table.at(name_cell);
  int next = 0;
  // A linear scan from entry 0, stopping at the first entry with an equal name. When no entry
  // matches, next stays 0 and the cells become none.
  for (int entry = 0; entry < count; ++entry) {
    if (text_equal(catalogue[entry].name, chosen)) {
      // Wraps to none after the last entry. For locations, "Wueste" is entry 20 of 21, and 21 is
      // not below 21, so next is 0.
      next = entry + 1 < count ? entry + 1 : 0;
      break;
    }
  }
  // All three cells come from the same entry, so name, price and picture always change together.
  write_cell(production_table.at(name_cell), catalogue[next].name);
  write_cell(production_table.at(price_cell), catalogue[next].price);
  write_cell(production_table.at(picture_cell), catalogue[next].picture);
}

} // namespace

// Steps the production's location cells through location_catalogue.
void next_location() {
  step_catalogue(location_catalogue, location_count, production_location, production_location_price,
                 production_location_picture);
}

// Steps the production's set cells through set_catalogue.
void next_set() {
  step_catalogue(set_catalogue, set_count, production_set, production_set_price,
                 production_set_picture);
}
