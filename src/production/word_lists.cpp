// The plot composer's three word lists, sorted once at start-up.
#include "gfx/gfx.h"
#include "production/production.h"

// The adjectives offered by the plot composer. The pointers are not const, so sort_texts can
// reorder the array in place. The closing empty string stays in the array and is passed along with
// the words. Some entries spell umlauts as "ae" or "ue" at their start, so they are compared by
// those letters rather than by the umlaut.
const char* adjectives[] = {
    "jung"_dos, "alt"_dos, "gross"_dos, "klein"_dos, "dick"_dos, "dünn"_dos, "reich"_dos, "arm"_dos,
    "gutaussehend"_dos, "dumm"_dos, "intelligent"_dos, "clever"_dos, "kräftig"_dos,
    "schmächtig"_dos, "schön"_dos, "hässlich"_dos, "blind"_dos, "taubstumm"_dos, "aidskrank"_dos,
    "krebskrank"_dos, "schwerkrank"_dos, "behindert"_dos, "tot"_dos, "geisteskrank"_dos,
    "durchgedreht"_dos, "krank"_dos, "potent"_dos, "impotent"_dos, "gutmütig"_dos, "faul"_dos,
    "fleissig"_dos, "ehrgeizig"_dos, "lebensmüde"_dos, "traurig"_dos, "glücklich"_dos,
    "unglücklich"_dos, "dynamisch"_dos, "altmodisch"_dos, "modern"_dos, "mutig"_dos,
    "aengstlich"_dos, "eifersüchtig"_dos, "zynisch"_dos, "kritisch"_dos, "egoistisch"_dos,
    "liebevoll"_dos, "ernst"_dos, "neidich"_dos, "hasserfüllt"_dos, "lieblos"_dos,
    "arbeitswütig"_dos, "grimmig"_dos, "lustig"_dos, "lächerlich"_dos, "neugierig"_dos, "feig"_dos,
    "gierig"_dos, "grausam"_dos, "brutal"_dos, "zärtlich"_dos, "uebermütig"_dos, "herzlos"_dos,
    "männlich"_dos, "gemein"_dos, "fair"_dos, "unfair"_dos, "selbstlos"_dos, "stolz"_dos,
    "primitiv"_dos, "lustvoll"_dos, "weiblich"_dos, "herzlich"_dos, "hektisch"_dos, "erfahren"_dos,
    "unerfahren"_dos, "cool"_dos, "uncool"_dos, "genial"_dos, "souverän"_dos, "schäbig"_dos,
    "lausig"_dos, "stinkig"_dos, "mies"_dos, "nett"_dos, "zornig"_dos, "lieb"_dos, "sarkastich"_dos,
    "ironisch"_dos, "dreckig"_dos, "gepflegt"_dos, "ungepflegt"_dos, "bös"_dos, "frech"_dos,
    "unschuldig"_dos, "eiskalt"_dos, "berühmt"_dos, "berüchtigt"_dos, "verstorben"_dos,
    "gewalttätig"_dos, "hübsch"_dos, "pervers"_dos, "schiesswütig"_dos, "hemmungslos"_dos,
    "verklemmt"_dos, "verurteilt"_dos, "riesig"_dos, "winzig"_dos, "unwirklich"_dos,
    "faszinierend"_dos, "toll"_dos, "erotisch"_dos, "nackt"_dos, "arrogant"_dos, "schnell"_dos,
    "langsam"_dos, "wohltätig"_dos, "habgierig"_dos, "ehrlich"_dos, "verlogen"_dos, "einsam"_dos,
    "merkwürdig"_dos, "interessant"_dos, "unglaublich"_dos, "unheimlich"_dos, "heimlich"_dos,
    "gigantisch"_dos, "phantastisch"_dos, "homosexuell"_dos, "kaltblütig"_dos, "ahnungslos"_dos,
    "lebenslustig"_dos, "fremd"_dos, "bekannt"_dos, "unbekannt"_dos, "heimatlos"_dos, "wehrlos"_dos,
    "skrupelos"_dos, "arbeitslos"_dos, "gnadenlos"_dos, "schrecklich"_dos, "bewaffnet"_dos, "",
};
// A global, so it is zero until sort_word_lists has run; any code that reads the list by this
// count before then finds no words at all.
int adjectives_count; // what sort_texts returned: words + 1

// The nouns: people and groups in singular and plural, animals, vehicles, places and abstract
// things, along with multi-word entries such as "sich selbst". Like the other two lists, it ends
// with an empty string and is reordered in place by sort_texts.
const char* nouns[] = {
    "Betrüger"_dos, "Mörder"_dos, "Mann"_dos, "Frau"_dos, "Junge"_dos, "Mädchen"_dos, "Kind"_dos,
    "Baby"_dos, "Eltern"_dos, "Kinder"_dos, "Familie"_dos, "Killer"_dos, "Vater"_dos, "Mutter"_dos,
    "Tante"_dos, "Onkel"_dos, "Sohn"_dos, "Bruder"_dos, "Tochter"_dos, "Schwiegervater"_dos,
    "Oma"_dos, "Opa"_dos, "Freund"_dos, "Feind"_dos, "Schwester"_dos, "Freundin"_dos, "Freunde"_dos,
    "Jungs"_dos, "Freundinnen"_dos, "Feinde"_dos, "Clown"_dos, "Arzt"_dos, "Aerztin"_dos,
    "Gestalt"_dos, "Anwalt"_dos, "Anwältin"_dos, "Staatschef"_dos, "Bulle"_dos, "Cop"_dos,
    "Terminator"_dos, "Herkules"_dos, "Figur"_dos, "Ausserirdische"_dos, "Männer"_dos, "Frauen"_dos,
    "Alien"_dos, "Aliens"_dos, "Cowboys"_dos, "Indianer"_dos, "Dinosaurier"_dos, "Gangster"_dos,
    "Dieb"_dos, "Diebin"_dos, "Gauner"_dos, "Verbrecher"_dos, "Monster"_dos, "Präsident"_dos,
    "Bürger"_dos, "Bürgerin"_dos, "Liebhaber"_dos, "Liebhaberin"_dos, "Mörderin"_dos,
    "Kinderschänder"_dos, "Psychopath"_dos, "Psychopathin"_dos, "Polizistin"_dos, "Cops"_dos,
    "Leiche"_dos, "Gärtner"_dos, "Arbeiter"_dos, "Arbeiterin"_dos, "Seeräuber"_dos, "Politiker"_dos,
    "Cowboy"_dos, "Lady"_dos, "Replikant"_dos, "Roboter"_dos, "Sexbombe"_dos, "Elefant"_dos,
    "Elefanten"_dos, "Delphin"_dos, "Delphine"_dos, "Wal"_dos, "Wale"_dos, "Tier"_dos, "Tiere"_dos,
    "Fisch"_dos, "Fische"_dos, "Insekt"_dos, "Tiger"_dos, "Raubkatze"_dos, "Raubkatzen"_dos,
    "Hund"_dos, "Hunde"_dos, "Zauberer"_dos, "Wolf"_dos, "Werwolf"_dos, "Ente"_dos, "Schlange"_dos,
    "Schlangen"_dos, "Spinne"_dos, "Spinnen"_dos, "Mutant"_dos, "Mutantin"_dos, "Einsiedler"_dos,
    "Affe"_dos, "Hexe"_dos, "Zombie"_dos, "Zombies"_dos, "Zwerg"_dos, "Muskelprotz"_dos,
    "Katze"_dos, "Katzen"_dos, "Haustier"_dos, "Skorpion"_dos, "Skorpione"_dos, "Nazi"_dos,
    "Nazis"_dos, "Siedler"_dos, "Wesen"_dos, "Pfarrer"_dos, "Soldat"_dos, "Offizier"_dos,
    "Ehemann"_dos, "Millionär"_dos, "Millionärin"_dos, "Filmstar"_dos, "Chaot"_dos, "Ehefrau"_dos,
    "Künstler"_dos, "Künstlerin"_dos, "Bettler"_dos, "Komiker"_dos, "Triebtäter"_dos,
    "Geheimagent"_dos, "Amokläufer"_dos, "Terrorist"_dos, "Terroristin"_dos, "Terroristen"_dos,
    "Bodyguard"_dos, "Abenteurer"_dos, "Sonnyboy"_dos, "Dame"_dos, "Gefangener"_dos,
    "Gefangene"_dos, "Nachbar"_dos, "Sheriff"_dos, "Revolverheld"_dos, "Schriftsteller"_dos,
    "sich selbst"_dos, "Nachbarin"_dos, "Kollegen"_dos, "Besatzung"_dos, "Rocker"_dos, "Gang"_dos,
    "Volk"_dos, "Dorfbewohner"_dos, "Beamter"_dos, "Richter"_dos, "Richterin"_dos,
    "Raumschiffcrew"_dos, "Liebspärchen"_dos, "Menschheit"_dos, "Sportler"_dos, "Callgirl"_dos,
    "Freier"_dos, "Dealer"_dos, "Kommissar"_dos, "Zuhälter"_dos, "Kannibale"_dos, "Eingeborene"_dos,
    "Sänger"_dos, "Rockgruppe"_dos, "Groupies"_dos, "Auto"_dos, "Flugzeug"_dos, "Motorrad"_dos,
    "Schiff"_dos, "U-Boot"_dos, "Fahrrad"_dos, "Raumschiff"_dos, "UFO"_dos, "Gefährt"_dos,
    "Fahrzeug"_dos, "Panzer"_dos, "Bank"_dos, "Umweltschützer"_dos, "Stadt"_dos, "Weltraum"_dos,
    "Gebäude"_dos, "Erde"_dos, "Planeten"_dos, "Insel"_dos, "Einsamkeit"_dos, "Leben"_dos,
    "Wahrheit"_dos, "Unrecht"_dos, "Entäuschung"_dos, "Tod"_dos, "Krankheit"_dos, "Liebe"_dos,
    "Hass"_dos, "Millionen"_dos, "Freiheit"_dos, "Gefangenschaft"_dos, "Abenteuer"_dos, "Glück"_dos,
    "Zukunft"_dos, "Vergangenheit"_dos, "",
};
// Because this count includes the closing entry, a list of three words plus "" gives 4, and the
// real words are the entries before index count - 1.
int nouns_count; // what sort_texts returned: words + 1

// The verbs come mostly in pairs of singular and plural forms, such as "ermordet" and "ermorden".
// Some entries carry a following preposition or a reflexive part ("kämpft gegen", "verliebt s.
// in"), so one entry can be more than a single word.
const char* verbs[] = {
    "ermordet"_dos, "ermorden"_dos, "rettet"_dos, "retten"_dos, "beschützt"_dos, "beschützen"_dos,
    "verstümmelt"_dos, "verstümmeln"_dos, "frisst"_dos, "fressen"_dos, "vergewaltigt"_dos,
    "rächt"_dos, "vergewaltigen"_dos, "entführt"_dos, "entführen"_dos, "erpresst"_dos,
    "erpressen"_dos, "rächen"_dos, "raubt"_dos, "rauben"_dos, "verletzt"_dos, "verletzen"_dos,
    "verführt"_dos, "verführen"_dos, "erobert"_dos, "erobern"_dos, "zerstört"_dos, "zerstören"_dos,
    "vernichtet"_dos, "vernichten"_dos, "baut"_dos, "bauen"_dos, "verfolgt"_dos, "verfolgen"_dos,
    "bekämpft"_dos, "bekämpfen"_dos, "liebt"_dos, "erforscht"_dos, "erforschen"_dos, "erlebt"_dos,
    "erleben"_dos, "verrät"_dos, "verraten"_dos, "kämpfen für"_dos, "verteidigen"_dos,
    "verteidigt"_dos, "verklagt"_dos, "verklagen"_dos, "sucht"_dos, "suchen"_dos, "verwüstet"_dos,
    "verwüsten"_dos, "verlässt"_dos, "verlassen"_dos, "missbraucht"_dos, "missbrauchen"_dos,
    "foltert"_dos, "foltern"_dos, "besetzt"_dos, "besetzen"_dos, "beleidigt"_dos, "beleidigen"_dos,
    "terrorisiert"_dos, "terrorisieren"_dos, "ueberfällt"_dos, "ueberfallen"_dos,
    "verliebt s. in"_dos, "findet"_dos, "finden"_dos, "kämpft für"_dos, "kämpft gegen"_dos,
    "kämpfen gegen"_dos, "flüchten vor"_dos, "flüchtet vor"_dos, "rächt sich an"_dos, "",
};
// Counted the same way as the other two lists, with the closing entry included.
int verbs_count; // what sort_texts returned: words + 1
// Must run once before the composer uses the lists or their counts. Each list is sorted and
// counted on its own, so the order of the three calls does not matter.
void sort_word_lists() {
  adjectives_count = sort_texts(adjectives);
  nouns_count = sort_texts(nouns);
  verbs_count = sort_texts(verbs);
}
