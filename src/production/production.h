// Film production: scripts, studio, composer, rating, incidents, wrap-up,
// premiere, locations and sets.
#pragma once

#include <cstdint>

#include "gfx/gfx.h"
#include "state/state.h"

// --- script offers ---
// A novel whose film rights an author offers: row r (1..23) is novels[r - 1].
struct Novel {
  const char* title;
  const char* genre;
  const char* plot;
  const char* author;
  int32_t base_price; // DM
};
constexpr int novel_count = 23;
extern const Novel novels[novel_count];

// The author's asking price before the random part, scaled by the studio's money.
int32_t wealth_price(int32_t base_price);
// Draws an offer into script_offer cells 0..3 (a novel the studio has not
// filmed yet) and returns its price, or 0 when the studio could not pay it
// and the offer is dropped.
int32_t draw_script_offer();
// The studio buys the offered script: title, genre, author, plot and price
// go into the production and the project, and the price is paid.
void buy_script(int32_t price);

// The music track that goes with a genre name, and with a costume group name.
int genre_track(const char* genre);
int costume_track(const char* group);

// --- script composer ---
// The composer's word lists, each ended by an empty text.
extern const char* adjectives[];
extern const char* nouns[];
extern const char* verbs[];
extern int adjectives_count; // words + 1, as sort_texts returns
extern int nouns_count;
extern int verbs_count;
void sort_word_lists();

// --- the shoot's end ---
// A mishap at 9 o'clock while a shoot runs: a storm damages the set (nothing without one),
// an actor's illness or a strike adds days. Shows its message on page 2 until a click.
void shooting_incident();
// The wrap-up after the last shooting day: lowers the rating of a shortened shoot, pays the
// music and the effects, files the film in the next row of film_table for its premiere,
// shows the cost statement on page 2 until a click and empties the production. Called by the
// midnight bookkeeping.
void wrap_up_production();

// --- the premiere ---
// Friday 18 o'clock after the wrap-up: the film of row current_film into the archive, its
// stars, and the press review in the cinema hall until a click. Leaves page 1 selected.
void premiere_event();
// The stars 0..6 the press gives a rating.
int premiere_stars(int32_t rating);
// The press review: fifteen sentence slots, each empty or phrases ending in a blank.
constexpr int review_slot_count = 15;
constexpr size_t review_slot_size = 256;
struct Press_review {
  char slot[review_slot_count + 1][review_slot_size]; // slots 1..15
};
// The review of the film in row f of film_table: its rating, attributes, effects share,
// genre, director and first lead, and studio_name; the closing phrase draws random(5).
void write_press_review(int f, Press_review* review);
// The review as the premiere prints it: the slots joined in order, one line printed after
// each slot once the text waiting is 200 pixels wide, the rest after the last slot. A line
// longer than the page's line is cut after its last blank that leaves it 30 characters or
// more; a line that then begins with a blank loses it. Empty lines are left out.
constexpr int review_max_lines = 160;
struct Review_lines {
  int count;
  char line[review_max_lines][cell_size];
};
void set_review_lines(const Press_review& review, Review_lines* lines);
// The page of lines from line `first` on (at most review_lines_per_page of them) in font 1,
// white with a black shadow, on the premiere's page of the hall.
void draw_press_review(const Review_lines& lines, int first);

// The author of a script the studio wrote itself.
inline constexpr const char* own_script_author = "selbstverfaßt"_dos;

constexpr int composer_column_count = 5; // adjective, noun, verb, adjective, noun
constexpr int composer_lines = 9;        // entries of a column in view
// A word column of the composer, as the screen shows it.
struct Composer_column {
  const char* const* words; // its sorted list
  int count;                // words + 1
  const char* ending;       // appended to every word: "e", "er", "es", "en"; "" for nouns, verbs
  int top;                  // the entry in the first line (entries count from 1)
  int chosen;               // the entry chosen since the column last moved; 0 = none
};
extern Composer_column composer_columns[composer_column_count + 1]; // 1..5

// Every column at its first entry with nothing chosen and the ending "e". Without a
// script of its own the studio starts a fresh plot: the five words and the plot are emptied.
void open_composer();
// Entry (from 1) of column with the column's ending into out (cell_size bytes); "" past the list.
void composer_word(int column, int entry, char* out);
// The ending of an adjective column steps e, er, es, en, e; the chosen word stays in its cell.
void next_ending(int column);
// One entry up or down; 1 when the column moved (which drops its choice), 0 at its end.
int scroll_column_up(int column);
int scroll_column_down(int column);
// Chooses the word on line row (0..8) of column: into script_offer cell column - 1 and the
// plot into project_table cell 2. 0 when it is the chosen word already or no word is there.
int choose_word(int column, int row);
// A plot wider than 120 pixels in font 1 makes the studio the author of its script.
void finish_composing();

// --- film rating ---
// Rates the production at the start of its shoot: lowers the attributes to what the crew
// can deliver, writes the rating and the shooting days, pays location and set.
void rate_production();
// Its parts. The points of the ten attributes (0..9) after they worked against each
// other and were weighted by the genre:
int32_t attribute_points(const char* genre, const int32_t attributes[attribute_count]);
int32_t novel_points();                   // a bought script's price buys up to 30; composed 0
int32_t location_and_set_points();        // -10..25
int32_t rating_from_total(int32_t total); // 3/4 of half the total, up to 1/4 more; 0..100
int32_t shooting_days();                  // 50 or more

// --- locations and sets ---
// An entry of the location or set catalogue; entry 0 is none (no name, price 0).
struct Scenery {
  const char* name;
  int32_t price; // DM
  const char* picture;
};
constexpr int location_count = 21;
constexpr int set_count = 58;
extern const Scenery location_catalogue[location_count];
extern const Scenery set_catalogue[set_count];
// The chosen location (set) becomes the next entry of its catalogue; after the last, and
// from a name the catalogue lacks, it becomes none.
void next_location();
void next_set();

// --- the screens ---
// The genres and epochs a production steps through, in the studio's order.
constexpr int genre_count = 23, epoch_count = 10;
extern const char* const genre_names[genre_count];
extern const char* const epoch_names[epoch_count];

// At 10 o'clock while the studio has no script: an offer drawn and, when the studio can
// pay it, shown on page 2 (left on the monitor) until the player buys or declines.
void script_offer_event();

// The studio, opened from the town map while page 1 holds the town: the production's
// set-up, its crew, costs and script, the start of the shoot and the day control while it
// runs. Draws on page 2 and returns with it shown, page 1 holding the town again.
void studio_screen();
void reset_studio();
// The composer over the studio's page; the area it covered is put back.
void compose_script();
// The studio's pop-ups, each until a click: the crew, the costs planned and spent so far,
// a bought script's plot, the chosen costumes.
void show_crew_list();
void show_cost_estimate();
void show_plot();
void show_costume();
// A picture into the next slot with its offsets zeroed: the slot, or 0 when it cannot be
// loaded. Drawn at x, y (opaque, or with colour 0 transparent) and freed again: 1, else 0.
int load_pop_up(const char* name);
int draw_pop_up(const char* name, int x, int y, int opaque);
// The screens' input loop: while the left button is down its position goes to handle, again
// after each answer, so that a held button repeats; the right button ends the loop.
template <typename Handle> void handle_held_clicks(Handle handle) {
  for (;;) {
    poll_input(0);
    const int buttons = current_mouse_buttons();
    if (buttons == 2)
      return;
    if (buttons == 1) {
      take_click_position();
      handle(click_x, click_y);
    }
  }
}

// The location and set viewer on page 1, KULISMEN.PCX, until the right button. It shows
// the names and prices of both and the picture of the location (view 0) or the set (1).
void view_locations_and_sets();
void show_location_or_set(int view);
