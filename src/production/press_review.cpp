// The press review of a premiere: fifteen sentence slots chosen from fixed
// phrases by the film's rating, attributes, effects share and genre, and the
// lines the premiere prints them in.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "gfx/gfx.h"
#include "production/premiere_layout.h"
#include "production/production.h"
#include "state/state.h"

namespace {

// A phrase for the values from `from` up to the next band's; nullptr leaves the slot as
// it was, "" empties it.
struct Band {
  // Each table lists its bands from the highest `from` down, because phrase_for returns the first
  // band the value reaches.
  int32_t from;
  const char* phrase;
};
// As the last band, it catches every value, so phrase_for never falls off the end of a table that
// ends with it.
constexpr int32_t lowest = INT32_MIN;

// Example: with rating 50, the bands 90, 75 and 60 are passed over and 45 matches, giving "einen
// verheissungsvollen Streifen ".
template <size_t N> const char* phrase_for(const Band (&bands)[N], int32_t value) {
  for (const Band& b : bands)
    if (value >= b.from)
      return b.phrase;
  // Reached only by a table without a lowest band; nullptr makes put leave the slot alone.
  return nullptr;
}

// The review picks the index with random(5), so the entries the closing slot can show depend on
// that call's range.
const char* const closing_phrases[6] = {
    "produziert ! ",   "ins Rennen geschickt ! ",   "inszeniert ! ", "auf die Leinwand gebannt ! ",
    "uns beschert ! ", "auf Zelluloid gebracht ! ",
};

// Slot 3, chosen by the film's rating. It sits after slot 2's "hat <studio> " and before the
// closing verb in slot 4.
const Band rating_phrases[] = {
    {90, "den Mega Streifen des Jahrzehnts "},
    {75, "den Super Streifen des Jahres "},
    {60, "einen weiteren Top-Titel "},
    {45, "einen verheissungsvollen Streifen "},
    {35, "nichts revolutionär neues "_dos},
    {25, "einen mittelmässigen Streifen "_dos},
    {22, "einen schwachen Vertreter "},
    {15, "einen überflüssigen Streifen "_dos},
    {10, "einen der schwächsten Filme des Jahres "_dos},
    {lowest, "den Mega Flop des Jahres "},
};

// Bands whose phrase is "" write an empty slot for the middle values, so no sentence is printed
// there.
const Band suspense_sentences[] = {
    {8, "Durch die extrem spannende Inszenierung, herschte teilweise Totenstille im Kinosaal. "},
    {6, "Ein Film der viele Spannungselemente enthält, Langeweile kommt nie auf. "_dos},
    {4, ""},
    {2, "Ein mehr an Spannung hätte dem Film sicherlich gutgetan. "_dos},
    {lowest, "Leider fehlt es dem Film vollkommen an Spannung, weswegen sehr schnell Langeweile "
             "aufkommt. "},
};

const Band violence_sentences[] = {
    {8, "Es scheint so als wäre das komplette Filmteam in einen Blutrausch geraten. "_dos},
    {6, "Mit brutalen Gewaltszenen wurde nicht gegeizt. "},
    {5, "Über die Story hinaus, enthält der Film relativ gewalttätige Szenen. "_dos},
    {lowest, ""},
};

const Band action_sentences[] = {
    {7, "Nebenbei prasselt ein Stakkato an Actiongeladenen Szenen auf den Kinozuschauer ein. "},
    {5, "Nebenbei ist der Film durch die vielen Action-Elemente sehr abwechslungsreich. "},
    {3, ""},
    {1, "Leider fehlt es dem Film ein bischen an abwechslungsreichen Aktionen, um "
        "unterhaltsamer zu sein. "},
    {lowest, "Auf Actionszenen hat das Filmteam komplett verzichtet. "},
};

const Band emotion_sentences[] = {
    {8, "Der Kinobesucher wird durch ein tiefes Tal der Gefühle gesteuert. "_dos},
    {6, "Man kommt in diesem emotionsgeladenen Film kaum zur Ruhe. "},
    {4, "Die Thematik ist einigermassen gefühlvoll inszeniert. "_dos},
    {3, ""},
    {lowest, "Unverständlicherweise ist der Streifen sehr emotionsarm. "_dos},
};

// Only the band from 5 contains %s. put fills it with the first lead's name, while the other
// phrases ignore the name they are passed.
const Band humour_sentences[] = {
    {8, "Es handelt sich ganz nebenbei um einen der witzigsten Filme dieses Jahres ! "},
    {6, "Der Film ginge übrigens auch gut als Komödie durch, ein Lacher jagt den nächsten ! "_dos},
    {5, "%s zeigt ganz nebenbei, wie komisch er sein kann. "},
    {3, "Die Geschichte ist mit einer leichten Brise Humor in Szene gesetzt worden. "},
    {lowest, ""},
};

const Band erotic_sentences[] = {
    {8, "Fast müsste der Streifen aus pornografischen Gründen unter der Theke schmuddeliger "
        "Videotheken verschwinden. "_dos},
    {6, "Mit hocherotischen Elementen wurde von seiten der Darsteller nicht gespart. "},
    {4, "Die Darsteller geizen nicht mit Ihren Reizen und zeigen viel nackte Haut. "},
    {lowest, ""},
};

const Band drama_sentences[] = {
    {7, "Die Dramaturgie des Films zieht sämtliche Register. "_dos},
    {5, "Die Dramatik im Film lässt keinen Zuschauer unbeeindruckt. "_dos},
    {2, ""},
    {lowest, "Etwas mehr Dramatik hätte dem Film mit Sicherheit gutgetan. "_dos},
};

// Effects in the genres that live by them, and, above 15 %, in every other genre.
const Band effects_genre_sentences[] = {
    {81, "Eine gewaltige Special-Effect Orgie überflutet den Zuschauer ! "_dos},
    {61, "Ein Special-Effect Festival von beindruckendem Ausmass ! "},
    {41, "Ein Film, der einiges an Überaschungen für Special-Effect Fans bereit hält. "_dos},
    {21, "Freunde des Special-Effect werden hier nicht zu kurz kommen. "},
    {lowest, "Freunde des Special-Effect werden bei diesem Film leider etwas zu kurz kommen. "},
};
// For genres outside the effects genres, effects below 16 give nullptr. Slot 10 then keeps the
// erotic sentence written before it.
const Band effects_sentences[] = {
    {31, "Für Liebhaber von Special-Effects hat der Film überaschenderweise beachtliches zu "
         "bieten. "_dos},
    {16, "Überaschenderweise enthält der Film einiges an Special-Effect Elementen. "_dos},
    {lowest, nullptr},
};

// Replaces the general suspense sentence in slot 5 for the four serious genres.
const Band serious_suspense_sentences[] = {
    {6, "Obwohl diese Art von Filme meist eher träge sind, ist dieser Streifen unglaublich "
        "Spannend inszeniert. "_dos},
    {4, "Auch wenn es die Thematik nicht verlangte, waren viele Spannungselemente enthalten. "},
    {3, ""},
    {lowest,
     "Man hätte dieses Thema sicherlich auch etwas spannender in Szene setzten können. "_dos},
};

const Band action_genre_sentences[] = {
    {9, "Ein Film, der neue Regionen im Action-Genre erklimmt und Massstäbe setzt ! "_dos},
    {8, "Ein unglaublich actiongeladener Genre-Film, fesselt den Besucher an den Kinosessel. "},
    {6,
     "Ein solider Actionstreifen der gängigen Machart, recht abwechslungsreich inszeniert. "_dos},
    {4, "Für einen Actionfilm geizte man ein wenig mit entsprechenden Szenen. "_dos},
    {2, "Man fragt sich wo bei diesem Actionfilm die entsprechende Action war ! "},
    {lowest, "Der erste Actionfilm, den man gänzlich ohne Action inszeniert hat ! "_dos},
};

const Band comedy_sentences[] = {
    {8, "Eine Zwerchfellattacke jagt bei dieser Komödie die nächste ! "_dos},
    {6, "Es handelt sich um eine sehr lustige Komödie von solider Machart "_dos},
    {5, "Eine einigermassen witzige Komödie mit ein paar Höhen und vielen Tiefen. "_dos},
    {3, "Für eine Komödie, fehlt es dem Film doch deutlich an Witz ! "_dos},
    {lowest, "Das komischste ist, dass dieser lustlose Film sich Komödie nennt ! "_dos},
};

// Erotik films with erotic below 4 give nullptr, so slot 10 keeps the effects sentence.
const Band erotic_genre_sentences[] = {
    {8, "Ein Erotikfilm mit fast pornografischen Zügen, der manche Szenen sicherlich der "
        "Zensur zum Opfer fallen werden. "_dos},
    {6, "Ein hocherotischer Erotikfilm mit Freigabe nicht unter 18 ! "},
    {4, "Ein solider Erotikfilm mit fast durchgehend jugendfreien Szenen. "},
    {lowest, nullptr},
};

// The family genres override slot 10 only from erotic 3 up; below that the effects sentence stays.
const Band family_erotic_sentences[] = {
    {7, "Mit Sicherheit wird der Film wegen der hocherotischen Szenen um einige Minuten "
        "zensiert werden. "},
    {5, "Man fragt sich, was diese hocherotischen Szenen in einem Film dieses Genres "
        "verloren haben. "},
    {3, "Die Darsteller zeigen viel nackte Haut, was den Film für Kinder nicht ganz "
        "unbedenklich macht. "_dos},
    {lowest, nullptr},
};
const Band family_violence_sentences[] = {
    {7, "Die Art der Gewaltverherrlichung hat in diesem Genre nichts zu suchen ! "},
    {5, "Durch die vielen Darstellungen von Gewalt, wird der Film sicher der Zensur zum "
        "Opfer fallen. "},
    {3, "Wegen der vielen Gewaltszenen, sollte der Film für Kinder unter 14 nicht "
        "freigegeben werden. "_dos},
    {lowest, ""},
};

const Band drama_genre_sentences[] = {
    {8, "Ein Epos von beindruckender Dramaturgie überwältigt den Kinobesucher. "_dos},
    {6, "Besonders zum Ende hin nimmt das Drama auch dramatische Züge an. "_dos},
    {4, "Ein solides Werk, mit eher durschnittlichem Anteil an der nötigen Dramatik. "_dos},
    {lowest, "Wo bleibt bei diesem Drama die notwendige Dramaturgie, fragt sich der "
             "entäuschte Zuschauer. "_dos},
};

// The band from 80 holds %s, which put fills with the genre name.
const Band director_verdicts[] = {
    {90, "sich in die Riege der absoluten Elite-Regisseure katapultiert. "},
    {80, "sich als Meister des %s-Genres erwiesen. "},
    {65, "seine Regie-Qualitäten erneut unter Beweis gestellt. "_dos},
    {50, "seine Fans nicht entäuscht. "_dos},
    {35, "eine solide Arbeit abgegeben. "},
    {20, "eine schwache Arbeit geleistet. "},
    {12, "auch seine grössten Fans masslos entäuscht. "_dos},
    {lowest, "seinem Ruf auf Lebenszeit geschadet. "},
};

// Both values are compared for exact ambition levels. Ambition 2 to 5, or a rating outside the
// limits, gives "", which leaves slot 14 empty.
const char* award_prospects(int32_t ambition, int32_t rating) {
  if ((ambition == 8 && rating >= 75) || (ambition == 9 && rating >= 70))
    return "Die nächste Oscarverleihung wird an diesem anspruchsvollen Meisterwerk nicht "
           "vorbeikommen ! "_dos;
  if ((ambition == 6 && rating >= 66) || (ambition == 7 && rating >= 61))
    return "Der anspruchsvolle Film ist sicherlich ein Kandidat für die nächsten "
           "Filmpreisverleihungen ! "_dos;
  if (ambition == 1 && rating < 40)
    return "Der Film ist sehr anspruchslos, daher wird wohl mit einer Einladung zur "
           "Oscarverleihung kaum zu rechnen sein ! ";
  if (ambition == 0 && rating < 20)
    return "Durch seine Anspruchslosigkeit spricht der Streifen Zuschauer des untersten "
           "Schmuddelkino-Niveaus an ! ";
  return "";
}

// Puts the phrase into the slot, its "%s" places filled with the names in order; a
// nullptr phrase leaves the slot as it was.
void put(Press_review* review, int slot, const char* phrase, const char* first = "",
         const char* second = "") {
  // This keeps the earlier phrase in the slot, which is what lets the later genre-specific puts
  // fall back to the general sentence.
  if (phrase == nullptr)
    return;
  char* out = review->slot[slot];
  size_t n = 0;
  // Characters beyond review_slot_size - 1 are dropped silently, so the slot always has room for
  // its terminator.
  const auto add = [&](char c) {
    if (n + 1 < review_slot_size)
      out[n++] = c;
  };
  const char* names[2] = {first, second};
  int used = 0;
  for (const char* p = phrase; *p != 0; ++p) {
    // Only the first two %s are replaced. A third %s, or a % followed by any other character, is
    // copied as it stands.
    if (p[0] == '%' && p[1] == 's' && used < 2) {
      for (const char* s = names[used++]; *s != 0; ++s)
        add(*s);
      // Skips the 's' of the %s pair; the loop's own ++p then moves past it.
      ++p;
    } else {
      add(*p);
    }
  }
  out[n] = 0;
}

// Exact name comparison, so a genre must be spelled as in the review's lists to get its sentences.
bool genre_is(const char* genre, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (text_equal(genre, name))
      return true;
  return false;
}

int32_t column(int f, int c) {
  return cell_number(film_table.at(f, c));
}

int32_t attribute(int f, Film_attribute a) {
  return column(f, film_attributes + int(a));
}

} // namespace

// The upper limits are inclusive: rating 50 gives 3 stars and 51 gives 4; 15 or below gives none,
// above 85 gives 6.
int premiere_stars(int32_t rating) {
  if (rating <= 15)
    return 0;
  if (rating <= 25)
    return 1;
  if (rating <= 35)
    return 2;
  if (rating <= 50)
    return 3;
  if (rating <= 65)
    return 4;
  if (rating <= 85)
    return 5;
  return 6;
}

void write_press_review(int f, Press_review* review) {
  // Empties all sixteen slots, index 0 included. Slots that no put reaches, or that get "",
  // therefore stay empty rather than keeping an older review.
  for (char* slot : review->slot)
    slot[0] = 0;
  const char* genre = film_table.at(f, film_genre);
  const char* director = film_table.at(f, film_director);
  const char* lead = film_table.at(f, film_lead);
  const int32_t rating = column(f, film_rating);
  const int32_t humour = attribute(f, attribute_humour);
  const int32_t erotic = attribute(f, attribute_erotic);
  // A rounded average of the three emotion attributes, summed in 64 bits so large values cannot
  // overflow. Example: 4, 4 and 5 give 14 / 3 = 4; 4, 5 and 5 give 15 / 3 = 5.
  const int32_t emotion =
      clamp_to_int32((int64_t{attribute(f, attribute_emotion_1)} +
                      attribute(f, attribute_emotion_2) + attribute(f, attribute_emotion_3) + 1) /
                     3);
  if (rating >= 95)
    put(review, 1, "Es hat eine Revolution im Filmbussiness stattgefunden !");
  // The genre fills the first %s and studio_name the second, in order.
  put(review, 2, "Mit diesem Werk aus dem %s-Genre hat %s ", genre, studio_name);
  put(review, 3, phrase_for(rating_phrases, rating));
  put(review, 4, closing_phrases[random(5)]);
  put(review, 5, phrase_for(suspense_sentences, attribute(f, attribute_suspense)));
  put(review, 6, phrase_for(violence_sentences, attribute(f, attribute_violence)));
  put(review, 7, phrase_for(action_sentences, attribute(f, attribute_action)));
  put(review, 8, phrase_for(emotion_sentences, emotion));
  put(review, 9, phrase_for(humour_sentences, humour), lead);
  put(review, 10, phrase_for(erotic_sentences, erotic));
  put(review, 11, phrase_for(drama_sentences, attribute(f, attribute_drama)));
  const int32_t effects = column(f, film_effects_share);
  // Slot 10 is written up to four times: erotic, effects, then the Komödie, Erotik or family
  // overrides. The order matters, since each later non-null phrase replaces the one before.
  if (genre_is(genre, {"Science Fiction", "Action", "Abenteuer", "Fantasy", "Horror", "Kriegsfilm",
                       "Monumentalfilm"}))
    put(review, 10, phrase_for(effects_genre_sentences, effects));
  else
    put(review, 10, phrase_for(effects_sentences, effects));

  if (genre_is(genre, {"Biografie", "Dokumentation", "Kunstfilm", "Problemfilm"}))
    put(review, 5, phrase_for(serious_suspense_sentences, attribute(f, attribute_suspense)));
  if (genre_is(genre, {"Action"}))
    put(review, 7, phrase_for(action_genre_sentences, attribute(f, attribute_action)));
  if (genre_is(genre, {"Komödie"_dos})) {
    put(review, 9, phrase_for(comedy_sentences, humour));
    // Above humour 5, a Komödie's slot 10 becomes the lead's talent sentence, replacing both the
    // erotic and the effects sentence.
    if (humour > 5)
      put(review, 10,
          "%s stellt sein komisches Talent unter Beweis und etabliert sich als Komiker. ", lead);
  }
  if (genre_is(genre, {"Erotik"}))
    put(review, 10, phrase_for(erotic_genre_sentences, erotic));
  // For these genres the family violence table replaces slot 6. Its lowest band is "", so violence
  // below 3 empties the slot.
  if (genre_is(genre, {"Familienfilm", "Kinderfilm", "Unterhaltung"})) {
    put(review, 10, phrase_for(family_erotic_sentences, erotic));
    put(review, 6, phrase_for(family_violence_sentences, attribute(f, attribute_violence)));
  }
  if (genre_is(genre, {"Drama"}))
    put(review, 11, phrase_for(drama_genre_sentences, attribute(f, attribute_drama)));

  put(review, 12, "Alles in allem hat Regiesseur %s mit diesem Film ", director);
  put(review, 13, phrase_for(director_verdicts, rating), genre);
  put(review, 14, award_prospects(attribute(f, attribute_ambition), rating));
}

namespace {

// Where a line of a text of `length` characters ends: after the last blank that leaves
// it 30 characters or more; a text without such a blank is cut at the line's end.
size_t line_end(const char* text, size_t length) {
  // Searches from 64 characters down to 30 for a blank as the line's last character. The returned
  // length includes the blank: a blank at index 59 gives k = 60.
  for (size_t k = review_line_chars; k >= 30; --k)
    if (k <= length && text[k - 1] == ' ')
      return k;
  return review_line_chars;
}

void add_line(Review_lines* lines, const char* text, size_t length) {
  // Empty texts are skipped, and lines beyond review_max_lines are dropped.
  if (length == 0 || lines->count >= review_max_lines)
    return;
  if (length > size_t(review_line_chars))
    length = review_line_chars;
  std::memcpy(lines->line[lines->count], text, length);
  lines->line[lines->count][length] = 0;
  ++lines->count;
}

} // namespace

void set_review_lines(const Press_review& review, Review_lines* lines) {
  // Large enough for all fifteen full slots plus a terminator. The copy below still stops one
  // short of the end.
  char waiting[review_slot_count * review_slot_size + 1];
  size_t length = 0;
  lines->count = 0;
  // The character count that reaches 200 pixels, rounded up. With an advance of 7, (200 + 6) / 7 =
  // 29 characters.
  const size_t wide = size_t(200 + fonts[1].fixed_advance - 1) / size_t(fonts[1].fixed_advance);
  const auto take = [&](size_t k) { // the first k characters leave the text waiting
    // Moves the rest forward together with its terminator, hence length - k + 1 bytes.
    std::memmove(waiting, waiting + k, length - k + 1);
    length -= k;
  };
  for (int j = 1; j <= review_slot_count; ++j) {
    for (const char* p = review.slot[j]; *p != 0 && length + 1 < sizeof waiting; ++p)
      waiting[length++] = *p;
    waiting[length] = 0;
    if (length < wide && j < review_slot_count)
      continue; // narrower than 200 pixels: the next slot joins it first
    // At most one line is printed per slot. A text of up to 64 characters goes out whole; a longer
    // one is broken at line_end, and the remainder waits for the next slot.
    const size_t k = length <= size_t(review_line_chars) ? length : line_end(waiting, length);
    // Only one leading blank is dropped. It still counts in k, so take removes it from the waiting
    // text as well.
    const size_t blank = waiting[0] == ' ' ? 1 : 0;
    add_line(lines, waiting + blank, k - blank);
    take(k);
  }
  // What is left goes out a line at a time; here a line keeps its leading blank.
  while (length > size_t(review_line_chars)) {
    const size_t k = line_end(waiting, length);
    add_line(lines, waiting, k);
    take(k);
  }
  // The final remainder, which is at most 64 characters. add_line skips it when nothing is left.
  add_line(lines, waiting, length);
}
