// The novelists' offers: which novel is offered, at what price, and what buying records.
#include "gfx/gfx.h"
#include "production/production.h"
#include "state/state.h"

// Each entry holds title, genre, plot, author and base price; draw_script_offer picks entries at
// random and wealth_price scales the base price.
const Novel novels[novel_count] = {
    {"Dark Cat", "Horror", "Teufelskatzen attackieren ahnungslose Menschen", "H.Voss", 500000},
    {"Hell Dogs", "Horror", "Hunde der Hölle belagern Kleinstadt"_dos, "H.Voss", 500000},
    {"Carry and Cash", "Science Fiction", "Unheimliches geschieht im Supermarkt", "H.Voss", 500000},
    {"Der rasende Schneemann", "Horror", "Schneeweisser Sensemann auf Kriegspfad", "H.Voss",
     500000},
    {"Moonlight Crying", "Thriller", "Unheimliche Schreie fuellen Dunkelheit", "H.Voss", 500000},
    {"Smiling", "Thriller", "Grinsender Geisteskranker zieht mordend durchs Land", "H.Voss",
     500000},
    {"Dino Park II", "Science Fiction", "Urzeitechsen erobern Amerika", "L.Amberg", 800000},
    {"Die letzte Expedition", "Science Fiction", "Forscher auf der Suche nach fremden Welten",
     "L.Amberg", 800000},
    {"Astro Trip", "Science Fiction",
     "Wissenschaftler nutzen die Relativitätstheorie zum Zeitsprung"_dos, "L.Amberg", 800000},
    {"Techno World", "Thriller", "Geheimnisvolle Droge gefährdet menschliche Existenz"_dos,
     "L.Amberg", 800000},
    {"Adrenalin", "Thriller", "Serienkiller bringt FBI zur Weißglut"_dos, "L.Amberg", 800000},
    {"Der Killervirus", "Thriller", "Unbekannter Virus bedroht die Menschheit", "L.Amberg", 800000},
    {"Die Firma II", "Thriller", "Yuppie-Anwalt durchschaut gefährliche Mafiamachenschaften"_dos,
     "D.Kessel", 1000000},
    {"Der Aktenberg", "Krimi", "Anwältin kämpft gegen korrupte CIA-Agenten"_dos, "D.Kessel",
     1000000},
    {"Die Botschaft", "Thriller", "CIA kämpft gegen Unbekannte Macht"_dos, "D.Kessel", 1000000},
    {"Der Boss", "Krimi", "Junger Anwalt gerät in Intrigen der Nippon-Triarde"_dos, "D.Kessel",
     1000000},
    {"Flamingo Connection", "Krimi", "Erbitterter Drogenkampf in Miami Beach", "D.Kessel", 1000000},
    {"Die Unverletzlichen", "Action", "Cops jagen kaltblütige Killergang"_dos, "R.Tamming", 200000},
    {"Interminator", "Action", "Killermaschine macht sich selbständig"_dos, "R.Tamming", 200000},
    {"Jungle Warriors", "Drama", "Selbstverstümmelung junger Soldaten im Blutrausch"_dos,
     "E.Wolkers", 200000},
    {"Die letzte Enklave", "Abenteuer", "Altender Lehrer besteht Abenteuer im tiefsten Nepal",
     "E.Wolkers", 200000},
    {"Die Schlitzohren", "Satire", "Derbe Klamotte über Amerikanische Prüderie"_dos, "N.Ferber",
     50000},
    {"Ninja-Akademie", "Komödie"_dos,
     "Satirische 'aufs Korn' - Nahme des kompletten Kampsport-Millieus", "N.Ferber", 50000},
};

namespace {

// The ring of own films holds at most ten of the 23 titles, so a free one always
// comes up; the bound only keeps the draw finite whatever the generator does.
constexpr int offer_draws = 1000;

// Returns 1 when any row from first_film_row to last_film_row holds the same title by text_equal,
// else 0; draw_script_offer uses it to skip novels already filmed.
int title_filmed(const char* title) {
  for (int row = first_film_row; row <= last_film_row; ++row)
    if (text_equal(film_table.at(row, film_title), title))
      return 1;
  return 0;
}

} // namespace

// Scales the base price by the studio's money: a quarter below 100000, half up to 2000000, the
// full price up to 5000000, one and a half up to 10000000, double above. Example: base 800000 with
// money 3000000 gives 2*800000/2 = 800000.
int32_t wealth_price(int32_t base_price) {
  if (money < 100000)
    return base_price / 2 / 2;
  if (money <= 2000000)
    return base_price / 2;
  if (money <= 5000000)
    return 2 * base_price / 2;
  if (money <= 10000000)
    return 3 * base_price / 2;
  return 4 * base_price / 2;
}

// Returns the asking price, or 0 when no unfilmed title turned up or the price is not below the
// money; the caller treats both cases as no offer.
int32_t draw_script_offer() {
  const Novel* novel = nullptr;
  for (int draw = 0; draw < offer_draws && novel == nullptr; ++draw) {
    const int32_t row = random(novel_count); // 0 and 1 both give row 1
    const Novel& candidate = novels[row > 0 ? row - 1 : 0];
    // The cells are written before the filmed check, so each rejected draw is overwritten by the
    // next; after the draws run out they still hold the last rejected candidate.
    write_cell(script_offer.at(offer_title), candidate.title);
    write_cell(script_offer.at(offer_plot), candidate.plot);
    write_cell(script_offer.at(offer_genre), candidate.genre);
    if (!title_filmed(candidate.title))
      novel = &candidate;
  }
  // No novel found: the author cell is left untouched and nothing is offered.
  if (novel == nullptr)
    return 0;
  // Only the accepted novel's author is written, after the loop.
  write_cell(script_offer.at(offer_author), novel->author);
  const int32_t least = wealth_price(novel->base_price);
  // The price runs from least upward by a random amount. Example: base 500000 with money 1000000
  // gives least 250000 and a price from 250000 up.
  const int32_t price = least + random(least);
  // A price equal to the money also counts as too dear and yields 0.
  return price < money ? price : 0;
}

// Copies the offer cells into the production and project tables; the price in project_price is
// what novel_points later reads, where an empty cell means a composed script.
void buy_script(int32_t price) {
  write_cell(production_table.at(production_title), script_offer.at(offer_title));
  write_cell(production_table.at(production_genre), script_offer.at(offer_genre));
  write_cell(project_table.at(project_author), script_offer.at(offer_author));
  write_cell(project_table.at(project_plot), script_offer.at(offer_plot));
  write_cell(project_table.at(project_price), price);
  // The subtraction runs in 64 bits and is clamped back into int32.
  money = clamp_to_int32(int64_t{money} - price);
}
