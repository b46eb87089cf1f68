// The effects studios: nine firms, each with a fee per percent of effects, and
// the contract with one of them for a share of the production.
#include "core/core.h"
#include "gfx/gfx.h"
#include "town/town.h"

// Each firm has a name, a fee per percent of effects, two films it made and two lines for its
// field of work.
const Effects_firm effects_firms[effects_firm_count] = {
    {"Dextrovision", 32000, {"Finstere Armeen", "Horror House"}, {"Grusel Effekte", "aller Art"}},
    {"Morvelli SFX", 54000, {"E.P.", "Alien"}, {"Ausserirdische", "Gestalten"}},
    {"Magic Lights", 180000, {"Jurasso Park", "Die Maske"}, {"Perfekte Computer", "Animationen"}},
    {"Dream Answers",
     72000,
     {"Die Sternenflotte", "Operation Weltraum"},
     {"Blue Screen- und", "Fantasy-Effecte"}},
    {"Apache Tricks", 95000, {"Star Wash", "Leise im Weltall"}, {"Science Fiction-", "Effecte"}},
    {"Kong Production", 14500, {"Kong King", "Gremlers"}, {"Kleine und", "Große Monster"_dos}},
    {"Wild World SFX",
     120000,
     {"Determinator", "Robobobo"},
     {"Modell-, Miniatur u", "Roboter-Effekte"}},
    {"Quenbrook", 60000, {"Space Ice", "Mutants on Earth"}, {"Gruselige", "Masken"}},
    {"Effect-Group",
     18000,
     {"Ghostlusters", "2011 Odyssee ..."},
     {"Slabber-Effekte", "Mechanische FX"}},
};

// Compares names with text_equal in table order. The first match wins, and -1 means no firm has
// that name.
int effects_firm_index(const char* name) {
  for (int i = 0; i < effects_firm_count; ++i)
    if (text_equal(effects_firms[i].name, name))
      return i;
  return -1;
}

// Takes money less the planned costs, recomputed first, and adds back the signed contract's cost.
// For example, a fee cell of 32000 and a share of 10 add 320000.
int64_t effects_free_money() {
  compute_planned_costs();
  // Both cells are read as numbers and multiplied in 64 bits, so a large fee times share cannot
  // overflow.
  const int64_t present = int64_t{cell_number(crew_table.at(crew_effects_firm, crew_fee))} *
                          cell_number(crew_table.at(crew_effects_share, crew_name));
  return int64_t{money} - planned_costs + present;
}

// Lowers the percent one step at a time until fee × percent no longer exceeds the free money,
// stopping at 0. For example, with fee 14500, free money 100000 and percent 10, it goes 145000,
// 130500, 116000, 101500 (each too much), then 87000 fits, so the result is 6. A percent of 0 or
// below comes back unchanged.
int affordable_effects_percent(int32_t fee, int percent) {
  const int64_t free = effects_free_money();
  while (int64_t{fee} * percent > free && percent > 0)
    percent -= 1;
  return percent;
}

int effects_percent_can_rise(int32_t fee, int percent) {
  // Gives 1 only below 100 percent and when one more percent costs strictly less than the free
  // money. An exact match does not allow the rise.
  return percent < 100 && int64_t{fee} * (percent + 1) < effects_free_money() ? 1 : 0;
}

int sign_effects_contract(const Effects_firm& firm, int percent) {
  // A percent of zero or below, or a running shoot, refuses the contract with 0 and leaves the
  // table as it is.
  if (percent <= 0 || shoot_running())
    return 0;
  write_cell(crew_table.at(crew_effects_firm, crew_name), firm.name);
  write_cell(crew_table.at(crew_effects_firm, crew_fee), firm.fee);
  // The share is kept in the name column of the crew_effects_share row, which is the cell
  // effects_free_money reads back.
  write_cell(crew_table.at(crew_effects_share, crew_name), percent);
  compute_planned_costs();
  return 1;
}
