// The names of the rented films' two-letter genre codes.
#include "gfx/gfx.h"
#include "office/office.h"
#include "state/state.h"

namespace {

struct Code_name {
  const char* code;
  const char* name;
};
// Searched in order, the first exact match wins; two codes, ad and ab, both name Abenteuer.
const Code_name code_names[] = {
    {"ad", "Abenteuer"},  {"ab", "Abenteuer"},  {"ac", "Action"},      {"bi", "Biografie"},
    {"do", "Dokument."},  {"dr", "Drama"},      {"er", "Erotik"},      {"fa", "Familie"},
    {"ho", "Horror"},     {"ki", "Kinder"},     {"ko", "Komödie"_dos}, {"kg", "Krieg"},
    {"ze", "Zeichentr."}, {"po", "Politik"},    {"kr", "Krimi"},       {"ku", "Kunst"},
    {"li", "Liebe"},      {"mo", "Monument."},  {"ma", "Fantasy"},     {"mu", "Musical"},
    {"pr", "Problem"},    {"sa", "Satire"},     {"sf", "Sci.Fic."},    {"th", "Thriller"},
    {"we", "Western"},    {"un", "Unterhalt."},
};

} // namespace

// Compares the whole text in scratch_text, so a longer or shorter code finds nothing and becomes
// "?"; the name replaces the code in the same buffer.
void genre_name() {
  for (const Code_name& c : code_names) {
    if (text_equal(scratch_text, c.code)) {
      copy_text(scratch_text, sizeof scratch_text, c.name);
      return;
    }
  }
  copy_text(scratch_text, sizeof scratch_text, "?");
}
