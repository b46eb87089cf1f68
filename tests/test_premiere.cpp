// The premiere: the press review's sentences and lines, the stars, and the
// evening in the cinema hall with the archive entry, under a headless script.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "boxoffice/hall_view_layout.h"
#include "film_fixtures.h"
#include "page_shows.h"
#include "production/premiere_layout.h"
#include "production/production.h"
#include "script_harness.h"

namespace {

std::string slot(const Press_review& r, int j) {
  return r.slot[j];
}

// The review of the film, its closing phrase the longest of the six (draw 3).
Press_review review_of(const Film& f) {
  put_film(1, f);
  seed_where([] { return random(5) == 3; });
  Press_review r;
  write_press_review(1, &r);
  return r;
}

Film with(std::initializer_list<std::pair<Film_attribute, int>> values, const char* genre,
          int rating = 50) {
  Film f;
  f.genre = genre;
  f.rating = rating;
  for (const auto& v : values)
    f.attributes[size_t(v.first)] = v.second;
  return f;
}

using Review = Machine_test;

TEST_F(Review, ARevolutionStandsOnItsOwnFirstLine) {
  Film f;
  f.rating = 95;
  const Press_review r = review_of(f);
  EXPECT_EQ(slot(r, 1), "Es hat eine Revolution im Filmbussiness stattgefunden !");
  EXPECT_EQ(slot(r, 3), "den Mega Streifen des Jahrzehnts ");
  Review_lines lines;
  set_review_lines(r, &lines);
  ASSERT_GT(lines.count, 1);
  EXPECT_STREQ(lines.line[0], "Es hat eine Revolution im Filmbussiness stattgefunden !");
  EXPECT_EQ(slot(review_of(with({}, "Krimi", 94)), 1), "");
}

TEST_F(Review, StarsFollowTheRating) {
  const struct {
    int rating, stars;
  } cases[] = {{100, 6}, {86, 6}, {85, 5}, {66, 5}, {65, 4}, {51, 4}, {50, 3}, {36, 3},
               {35, 2},  {26, 2}, {25, 1}, {16, 1}, {15, 0}, {0, 0},  {-3, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(premiere_stars(c.rating), c.stars) << c.rating;
}

TEST_F(Review, SentencesBySlot) {
  const struct {
    Film film;
    int slot;
    std::string sentence;
  } cases[] = {
      // An action film without effects lacks them, whatever its erotic value.
      {with({{attribute_erotic, 9}}, "Action"), 10,
       "Freunde des Special-Effect werden bei diesem Film leider etwas zu kurz kommen. "},
      // A drama with drama 3: the genre's sentence, where the general rule has none.
      {with({{attribute_drama, 3}}, "Drama"), 11,
       "Wo bleibt bei diesem Drama die notwendige Dramaturgie, fragt sich der entäuschte "
       "Zuschauer. "_dos},
      {with({{attribute_drama, 3}}, "Krimi"), 11, ""},
      // A comedy with humour 6: its lead's talent, in place of the erotic sentence.
      {with({{attribute_humour, 6}, {attribute_erotic, 9}}, "Komödie"_dos), 10,
       "Olga Ahlsen stellt sein komisches Talent unter Beweis und etabliert sich als Komiker. "},
      {with({{attribute_humour, 6}}, "Komödie"_dos), 9,
       "Es handelt sich um eine sehr lustige Komödie von solider Machart "_dos},
      // Suspense 4, violence 4 and action 3 say nothing in a genre without a rule.
      {with({{attribute_suspense, 4}}, "Krimi"), 5, ""},
      {with({{attribute_violence, 4}}, "Krimi"), 6, ""},
      {with({{attribute_action, 3}}, "Krimi"), 7, ""},
      {with({{attribute_emotion_1, 4}, {attribute_emotion_2, 4}, {attribute_emotion_3, 4}},
            "Krimi"),
       8, "Die Thematik ist einigermassen gefühlvoll inszeniert. "_dos},
      {with({{attribute_humour, 5}}, "Krimi"), 9,
       "Olga Ahlsen zeigt ganz nebenbei, wie komisch er sein kann. "},
      {with({}, "Science Fiction", 85), 13,
       "sich als Meister des Science Fiction-Genres erwiesen. "},
      {with({{attribute_ambition, 9}}, "Krimi", 70), 14,
       "Die nächste Oscarverleihung wird an diesem anspruchsvollen Meisterwerk nicht "
       "vorbeikommen ! "_dos},
      {with({{attribute_suspense, 6}}, "Dokumentation"), 5,
       "Obwohl diese Art von Filme meist eher träge sind, ist dieser Streifen unglaublich "
       "Spannend inszeniert. "_dos},
      {with({{attribute_violence, 7}, {attribute_erotic, 2}}, "Kinderfilm"), 6,
       "Die Art der Gewaltverherrlichung hat in diesem Genre nichts zu suchen ! "},
  };
  copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.film.genre + " slot " + std::to_string(c.slot));
    const Press_review r = review_of(c.film);
    EXPECT_EQ(slot(r, c.slot), c.sentence);
    EXPECT_EQ(slot(r, 2), "Mit diesem Werk aus dem " + c.film.genre + "-Genre hat Filmwerk Nord ");
    EXPECT_EQ(slot(r, 12), "Alles in allem hat Regiesseur Luigi Bodwald mit diesem Film ");
    EXPECT_EQ(slot(r, 15), "");
  }
}

// --- the review's page ---

std::string without_blanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// The review drawn as the premiere draws it: no text pixel off its page, and every
// sentence of every slot in the lines, whole and in order.
void expect_on_the_page(const Press_review& r) {
  Review_lines lines;
  set_review_lines(r, &lines);
  std::string slots, printed;
  for (int j = 1; j <= review_slot_count; ++j)
    slots += r.slot[j];
  for (int i = 0; i < lines.count; ++i) {
    EXPECT_LE(std::strlen(lines.line[i]), size_t(review_line_chars));
    printed += lines.line[i];
  }
  EXPECT_EQ(without_blanks(printed), without_blanks(slots));
  for (int first = 0; first < lines.count; first += review_lines_per_page) {
    const std::vector<uint8_t> page = drawn_alone([&] { draw_press_review(lines, first); });
    int off_page = 0, inked = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (page[size_t(y * 640 + x)] == 255)
          continue;
        ++inked;
        const Box& p = review_page;
        off_page += x < p.x1 || x > p.x2 || y < p.y1 || y > p.y2;
      }
    EXPECT_EQ(off_page, 0) << "page from line " << first;
    EXPECT_GT(inked, 0) << "page from line " << first;
  }
}

// Names as long as the studio's name can be typed, longer than any in the staff files.
Film long_named(Film f) {
  f.director = "Konstantin Brandauer";
  f.lead = "Friederike Hohenberg";
  return f;
}

TEST_F(Review, EveryFilmsReviewFitsThePage) {
  copy_text(studio_name, sizeof studio_name, "Filmstudio Nordstern");
  std::mt19937 draw(7);
  const auto up_to = [&](int n) { return int(draw() % unsigned(n + 1)); };
  for (int k = 0; k < 600; ++k) {
    Film f = long_named({});
    f.genre = genre_names[up_to(genre_count - 1)];
    for (int& a : f.attributes)
      a = up_to(9);
    f.rating = up_to(100);
    f.effects = up_to(10) * 10;
    SCOPED_TRACE(f.genre + " " + std::to_string(f.rating));
    expect_on_the_page(review_of(f));
    if (HasFailure())
      return;
  }
}

// The number of lines of a film's review, and then its characters, to find the longest.
std::pair<int, size_t> review_size(const Film& f) {
  const Press_review r = review_of(f);
  Review_lines lines;
  set_review_lines(r, &lines);
  size_t chars = 0;
  for (int j = 1; j <= review_slot_count; ++j)
    chars += std::strlen(r.slot[j]);
  return {lines.count, chars};
}

// The film with the longest review the phrases make: for every genre each of the film's
// values in turn is set to what makes the review longest, until none makes it longer.
Film longest_reviewed_film() {
  Film longest;
  std::pair<int, size_t> most{0, 0};
  for (const char* genre : genre_names) {
    Film f = long_named({});
    f.genre = genre;
    for (bool longer = true; longer;) {
      longer = false;
      for (int v = 0; v < attribute_count + 2; ++v) {
        int& value = v < attribute_count    ? f.attributes[size_t(v)]
                     : v == attribute_count ? f.rating
                                            : f.effects;
        const int top = v < attribute_count ? 9 : 100, step = v < attribute_count ? 1 : 5;
        for (int x = 0; x <= top; x += step) {
          const int before = value;
          const auto size_before = review_size(f);
          value = x;
          if (review_size(f) > size_before)
            longer = true;
          else
            value = before;
        }
      }
    }
    if (review_size(f) > most) {
      most = review_size(f);
      longest = f;
    }
  }
  return longest;
}

TEST_F(Review, TheLongestReviewFitsTwoPages) {
  copy_text(studio_name, sizeof studio_name, "Filmstudio Nordstern"); // 20 characters, the most
  const Film longest = longest_reviewed_film();
  SCOPED_TRACE(longest.genre + ", rating " + std::to_string(longest.rating));
  const int lines = review_size(longest).first;
  EXPECT_GT(lines, review_lines_per_page); // it needs the second page
  EXPECT_LE(lines, 2 * review_lines_per_page);
  expect_on_the_page(review_of(longest));
}

// --- the evening ---

class Premiere : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    sound_enabled = 1; // the kit is not started: the chosen tracks count
    current_film = 3;
    copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  }
  Script_run run() {
    return run_under_script("wait-picture SAAL01.PCX\nwait 300\ndump review\n"
                            "click 320 240\nwait 100\n",
                            [] { premiere_event(); });
  }
};

TEST_F(Premiere, TheFilmEntersTheArchiveAndIsReviewedInTheHall) {
  Film f;
  f.genre = "Drama";
  f.rating = 72;
  f.location_picture = location_catalogue[2].picture;
  f.set_picture = set_catalogue[4].picture;
  put_film(current_film, f);
  put_in_archive(1, "Geliehen", 40, false);
  const Script_run r = run();
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(cell_text(archive_table, 2, archive_picture), std::string("+") +
                                                              location_catalogue[2].picture + "+" +
                                                              set_catalogue[4].picture + "+Drama");
  const std::string entry[8] = {"", f.title, "Drama", "72", f.director, f.lead, f.second_lead, "x"};
  for (int c = archive_title; c <= archive_own; ++c)
    EXPECT_EQ(cell_text(archive_table, 2, c), entry[c]) << c;
  EXPECT_EQ(cell_text(film_table, current_film, film_stars), "5");
  EXPECT_EQ(cell_text(film_table, current_film, film_premiere_status), "1");
  // In the hall: the set on the cinema screen, the drama's music, the review below.
  expect_picture_at(r.page2_at_dump[0], set_catalogue[4].picture, set_picture_x, cinema_screen.y1);
  EXPECT_EQ(r.track_at_dump[0], genre_track("Drama"));
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[0], "Mit diesem Werk aus dem Drama-Genre hat ", 1,
                              review_x, review_first_baseline, 1));
  // Afterwards the hub's page and music.
  EXPECT_EQ(draw_page, &page1);
  EXPECT_EQ(shown_page, &page1);
  EXPECT_EQ(current_track, 1);
  EXPECT_EQ(picture_count, 1);
}

TEST_F(Premiere, AFilmWithoutASetKeepsABlackScreen) {
  put_film(current_film, Film{});
  const Script_run r = run();
  ASSERT_EQ(r.dumps.size(), 1u);
  const Box& s = cinema_screen;
  int lit = 0;
  for (int y = s.y1; y <= s.y2; ++y)
    for (int x = s.x1; x <= s.x2; ++x)
      lit += r.page2_at_dump[0][size_t(y * 640 + x)] != 0;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(cell_text(archive_table, 1, archive_picture), "+++Krimi");
}

TEST_F(Premiere, AFullArchiveStillHearsTheReview) {
  for (int row = first_archive_row; row <= last_archive_row; ++row)
    put_in_archive(row, "Film " + std::to_string(row), 30, false);
  put_film(current_film, Film{});
  const Script_run r = run();
  ASSERT_EQ(r.dumps.size(), 1u);
  for (int row = first_archive_row; row <= last_archive_row; ++row)
    EXPECT_EQ(cell_text(archive_table, row, archive_title), "Film " + std::to_string(row));
  EXPECT_EQ(cell_text(film_table, current_film, film_premiere_status), "1");
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[0], "Mit diesem Werk aus dem Krimi-Genre hat ", 1,
                              review_x, review_first_baseline, 1));
}

// A review longer than the page: the second page replaces the first after a click.
TEST_F(Premiere, ALongReviewGoesOnAfterAClick) {
  copy_text(studio_name, sizeof studio_name, "Filmstudio Nordstern");
  const Film longest = longest_reviewed_film();
  put_film(current_film, longest);
  seed_where([] { return random(5) == 3; });
  Review_lines lines;
  {
    Press_review review;
    write_press_review(current_film, &review);
    set_review_lines(review, &lines);
  }
  ASSERT_GT(lines.count, review_lines_per_page);
  put_film(current_film, longest);
  seed_where([] { return random(5) == 3; });
  const Script_run r =
      run_under_script("wait-picture SAAL01.PCX\nwait 300\ndump first\nclick 320 240\nwait 100\n"
                       "dump second\nclick 320 240\nwait 100\n",
                       [] { premiere_event(); });
  ASSERT_EQ(r.dumps.size(), 2u);
  const int last = review_lines_per_page - 1;
  const int last_baseline = review_first_baseline + review_line_step * last;
  EXPECT_TRUE(
      page_shows_text(r.page2_at_dump[0], lines.line[0], 1, review_x, review_first_baseline, 1));
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[0], lines.line[last], 1, review_x, last_baseline, 1));
  EXPECT_TRUE(page_shows_text(r.page2_at_dump[1], lines.line[review_lines_per_page], 1, review_x,
                              review_first_baseline, 1));
  EXPECT_EQ(draw_page, &page1);
  EXPECT_EQ(picture_count, 1);
}

} // namespace
