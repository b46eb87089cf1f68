// The costume hire's catalogue: ten epochs, one to seven sets each, with their
// prices per shooting day and pictures; and taking a set for the production.
#include "core/core.h"
#include "gfx/gfx.h"
#include "town/town.h"

namespace {

// Each set is a name, a price per shooting day and the picture shown for it; the length of each
// array is that epoch's count of sets.
const Costume_set stone_age[] = {{"Steinzeit", 35, "COST01.PCX"}};
const Costume_set romans[] = {{"Römer_1"_dos, 62, "COST02.PCX"},
                              {"Römer_2"_dos, 62, "COST03.PCX"},
                              {"Römer_3"_dos, 40, "COST04.PCX"}};
const Costume_set middle_ages[] = {
    {"Mittelalter_1", 46, "COST06.PCX"}, {"Mittelalter_2", 55, "COST07.PCX"},
    {"Mittelalter_3", 58, "COST08.PCX"}, {"Mittelalter_4", 40, "COST05.PCX"},
    {"Ritter_1", 95, "COST11.PCX"},      {"Ritter_2", 80, "COST10.PCX"},
    {"Ritter_3", 72, "COST09.PCX"}};
const Costume_set pirates[] = {{"Piraten_1", 45, "COST12.PCX"},
                               {"Piraten_2", 60, "COST14.PCX"},
                               {"Piraten_3", 50, "COST13.PCX"}};
const Costume_set wild_west[] = {{"Western_1", 50, "COST15.PCX"},
                                 {"Western_2", 44, "COST16.PCX"},
                                 {"Western_3", 42, "COST17.PCX"}};
const Costume_set twentieth_century[] = {{"20.Jahrh_1", 20, "COST18.PCX"},
                                         {"20.Jahrh_2", 22, "COST19.PCX"},
                                         {"20.Jahrh_3", 22, "COST20.PCX"},
                                         {"20.Jahrh_4", 23, "COST22.PCX"},
                                         {"20.Jahrh_5", 18, "COST21.PCX"}};
const Costume_set present[] = {
    {"Gegenwart_1", 16, "COST26.PCX"}, {"Gegenwart_2", 18, "COST23.PCX"},
    {"Gegenwart_3", 15, "COST24.PCX"}, {"Gegenwart_4", 20, "COST25.PCX"},
    {"Gegenwart_5", 23, "COST27.PCX"}, {"Gegenwart_6", 25, "COST28.PCX"}};
const Costume_set future[] = {{"Zukunft_1", 53, "COST33.PCX"}, {"Zukunft_2", 61, "COST34.PCX"},
                              {"Zukunft_3", 37, "COST35.PCX"}, {"Zukunft_4", 38, "COST36.PCX"},
                              {"Zukunft_5", 60, "COST37.PCX"}, {"Zukunft_6", 82, "COST38.PCX"},
                              {"Zukunft_7", 30, "COST39.PCX"}};
const Costume_set war[] = {{"Krieg_1", 46, "COST29.PCX"},
                           {"Krieg_2", 52, "COST30.PCX"},
                           {"Krieg_3", 50, "COST31.PCX"},
                           {"Krieg_4", 40, "COST32.PCX"}};
const Costume_set special[] = {{"Spezial_1", 32, "COST40.PCX"}, {"Spezial_2", 70, "COST41.PCX"}};

// Takes the count N from the array's type, so adding or removing a set above changes its epoch's
// count with no other edit; for example, romans gives count 3. The track is stored as given.
template <size_t N> constexpr Costume_epoch epoch(const Costume_set (&sets)[N], int track) {
  return {sets, int(N), track};
}

} // namespace

// Indexed 0 (stone age) to 9 (special) in this order, which is the epoch number that
// next_costume_position checks. The second arguments run 2 through 11.
const Costume_epoch costume_epochs[costume_epoch_count] = {
    epoch(stone_age, 2), epoch(romans, 3),    epoch(middle_ages, 4),
    epoch(pirates, 5),   epoch(wild_west, 6), epoch(twentieth_century, 7),
    epoch(present, 8),   epoch(future, 9),    epoch(war, 10),
    epoch(special, 11),
};

// Gives the position after the given one within the epoch, starting again at 0 after the last; an
// epoch outside 0..costume_epoch_count-1 gives -1.
int next_costume_position(int epoch, int position) {
  if (epoch < 0 || epoch >= costume_epoch_count)
    return -1;
  // Position -1 gives 0, the first set. For romans (count 3), position 1 gives 2, and position 2
  // gives 0 because 3 is not below 3. A position below -1, or at or past the count, also gives 0.
  return position >= -1 && position + 1 < costume_epochs[epoch].count ? position + 1 : 0;
}

// Returns 0 and writes nothing while a shoot runs; otherwise returns 1.
int take_costume_set(const Costume_set& set) {
  if (shoot_running())
    return 0;
  // The set's name, price and picture go to the production table's three costume cells.
  write_cell(production_table.at(production_costume_group), set.name);
  write_cell(production_table.at(production_costume_cost), set.price);
  write_cell(production_table.at(production_costume_picture), set.picture);
  // The planned costs are recomputed after the price cell is written, so that they include the new
  // price.
  compute_planned_costs();
  return 1;
}
