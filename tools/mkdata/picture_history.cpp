// The history screen: HISTORY.PCX, the studio's record book opened at a film's
// page (town/history_layout.h).
//
// The red leather cover frames the top: the completion date on a black plate
// between the two brass paging tabs, the book's name to the right, and the
// title strip below with the captions of its three fields. The pages are
// dark album card, one colour wherever the screen clears them, with the
// captions of every field tooled in gold beside the places the screen writes.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "town/history_layout.h"

namespace {

constexpr int page_colour = wood_ramp; // the album's card, what the screen clears with
constexpr int caption_colour = brass_ramp + 10;
constexpr int cover_bottom = history_title_strip.y1 - 15; // the captions of the strip below it
constexpr int pages_top = history_title_strip.y2 + 1;
constexpr int gutter_x = history_cleared[0].x2 + 2; // between the two pages
constexpr int left_caption_right = history_left_x - 8;
constexpr int right_caption_right = history_right_x - 8;

// A zone's pixels: its bounds are exclusive.
Box inside(const Zone& z) {
  return {z.left + 1, z.top + 1, z.right - 1, z.bottom - 1};
}

void cover(cairo_t* cr) {
  box(cr, 0, cover_bottom + 1, 639, history_title_strip.y1 - 1, page_colour);
  fill_rect_with(cr, 0, 0, 640, cover_bottom + 1,
                 linear(0, 0, 0, cover_bottom, {{0, red_ramp + 6}, {1, red_ramp + 2}}));
  for (int i = 0; i < 400; ++i) { // the grain of the leather
    const double x = std::floor(noise(i, 0, 41) * 640),
                 y = std::floor(noise(i, 1, 41) * (cover_bottom - 2));
    box(cr, x, y, x, y, red_ramp + 1, 0.6);
  }
  // Gold tooling: a double line round the cover.
  set_entry(cr, brass_ramp + 9);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 4.5, 4.5, 631, cover_bottom - 8);
  cairo_rectangle(cr, 7.5, 7.5, 625, cover_bottom - 14);
  cairo_stroke(cr);
  for (const double x : {12.0, 627.0})
    for (const double y : {12.0, cover_bottom - 12.0}) {
      cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
      fill_outlined(cr, nullptr, brass_ramp + 12, brass_ramp + 3, 1);
    }
}

// A brass tab with an arrow, pointing back (older) or on (newer).
void paging_tab(cairo_t* cr, const Zone& zone, bool back) {
  const Box b = inside(zone);
  push_button(cr, b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1, brass_ramp, brass_steps, false);
  const double cy = (b.y1 + b.y2 + 1) / 2.0, tip = back ? b.x1 + 5 : b.x2 - 4;
  const double base = back ? tip + 9 : tip - 9;
  polygon(cr, {{tip, cy}, {base, cy - 5.5}, {base, cy + 5.5}});
  fill_outlined(cr, nullptr, red_ramp + 4, 9, 1);
}

void date_plate(cairo_t* cr) {
  const int x1 = history_zones[history_older].right + 2, x2 = history_zones[history_newer].left - 2;
  box(cr, x1 - 1, history_zones[0].top, x2 + 1, history_zones[0].bottom, brass_ramp + 3);
  box(cr, x1, history_zones[0].top + 1, x2, history_zones[0].bottom - 1, 9);
}

// The strip of the title, genre and epoch: dark between gold edges.
void title_strip(cairo_t* cr) {
  const Box& s = history_title_strip;
  box(cr, s.x1, s.y1, s.x2, s.y2, brass_ramp + 8);
  box(cr, s.x1, s.y1, s.x2, s.y1, brass_ramp + 12);
  box(cr, s.x1, s.y2, s.x2, s.y2, brass_ramp + 3);
  box(cr, s.x1, s.y1 + 3, s.x2, s.y2 - 2, 9);
  for (const int x : {history_genre_x - 8, history_epoch_x - 8})
    box(cr, x, s.y1 + 3, x, s.y2 - 2, brass_ramp + 4);
}

void pages(cairo_t* cr) {
  box(cr, 0, pages_top, 639, 479, page_colour);
  // The gutter between the left and the right page.
  fill_rect_with(cr, gutter_x, pages_top, 6, 480 - pages_top,
                 linear(gutter_x, 0, gutter_x + 6, 0,
                        {{0, page_colour}, {0.5, wood_ramp + 3}, {1, page_colour}}));
  // The edges of the pages below the left one, and the bookmark's ribbon in the gutter.
  for (int i = 0; i < 3; ++i)
    box(cr, 1 + 2 * i, pages_top + 4, 1 + 2 * i, 479, wood_ramp + 4 + 2 * i);
  polygon(cr, {{gutter_x + 1.0, double(pages_top)},
               {gutter_x + 5.0, double(pages_top)},
               {gutter_x + 5.0, 318},
               {gutter_x + 3.0, 312},
               {gutter_x + 1.0, 318}});
  fill_with(cr, linear(gutter_x, 0, gutter_x + 6, 0, {{0, red_ramp + 9}, {1, red_ramp + 4}}));
  // The rules under the two section heads.
  box(cr, 8, history_cleared[1].y1 - 5, gutter_x - 6, history_cleared[1].y1 - 5, brass_ramp + 5);
  box(cr, gutter_x + 10, history_cleared[2].y1 - 5, 631, history_cleared[2].y1 - 5, brass_ramp + 5);
}

// A film reel tooled into the cover.
void reel(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_outlined(
      cr, radial(x - r / 3, y - r / 3, 0, x, y, r, {{0, brass_ramp + 12}, {1, brass_ramp + 5}}), 0,
      brass_ramp + 1, 1.5);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_arc(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.22, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, red_ramp + 3, brass_ramp + 2, 1);
  }
  cairo_arc(cr, x, y, r * 0.12, 0, 2 * M_PI);
  fill_outlined(cr, nullptr, red_ramp + 3, brass_ramp + 2, 1);
}

void caption_right(const char* text, int x_right, int baseline) {
  draw_text_right(text, x_right, baseline, caption_colour);
}

} // namespace

int write_history_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  cover(cr);
  paging_tab(cr, history_zones[history_older], true);
  paging_tab(cr, history_zones[history_newer], false);
  date_plate(cr);
  reel(cr, 262, 33, 22);
  reel(cr, 598, 33, 22);
  big_text(
      cr, 0, "CHRONIK", 1, 430, 44,
      linear(0, 18, 0, 44, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}}),
      red_ramp, 2, 2);
  title_strip(cr);
  pages(cr);
  art_to_interface(cr);

  select_font(2);
  const Box older = inside(history_zones[history_older]),
            newer = inside(history_zones[history_newer]);
  draw_text_centred("ÄLTER"_dos, older.y2 - 4, 9, (older.x1 + older.x2) / 2 + 5);
  draw_text_centred("NEUER", newer.y2 - 4, 9, (newer.x1 + newer.x2) / 2 - 5);
  draw_text_centred("FERTIGGESTELLT", history_zones[0].top - 4, brass_ramp + 12,
                    history_date_centre);
  draw_text_centred("Die Filme des Studios", cover_bottom - 10, brass_ramp + 12, 430);
  const int heads = history_title_strip.y1 - 3;
  draw_text_colour("FILMTITEL", history_title_x, heads, brass_ramp + 12);
  draw_text_colour("GENRE", history_genre_x, heads, brass_ramp + 12);
  draw_text_colour("EPOCHE", history_epoch_x, heads, brass_ramp + 12);

  select_font(1);
  draw_text_colour("STAB UND AUSSTATTUNG", 8, history_cleared[1].y1 - 9, caption_colour);
  draw_text_colour("ZAHLEN", gutter_x + 12, history_cleared[2].y1 - 9, caption_colour);
  select_font(2);
  caption_right("Drehbuch", left_caption_right, history_author_baseline);
  const char* const crew[11] = {"Regie",        "Produzent",    "Darsteller 1", "Darsteller 2",
                                "Darsteller 3", "Darsteller 4", "Darsteller 5", "Statisten",
                                "Stuntteam",    "Kamerateam",   "Filmmusik"};
  for (int k = 0; k < 11; ++k)
    caption_right(crew[k], left_caption_right, history_crew_baseline(k));
  caption_right("Drehort", left_caption_right, history_location_baseline);
  caption_right("Kulisse", left_caption_right, history_set_baseline);
  caption_right("Kostüme"_dos, left_caption_right, history_costumes_baseline);
  caption_right("Effekte", left_caption_right, history_effects_baseline);
  const char* const figures[history_figure_count] = {
      "Drehzeit", "Kosten DM", "Kritik",       "Im Kino",   "Charts",
      "Besucher", "Besucher",  "Einnahmen DM", "Gewinn DM", "Festivalpunkte"};
  for (int f = 0; f < history_figure_count; ++f)
    caption_right(figures[f], right_caption_right, history_figure_baselines[f]);
  // The two visitor lines: the last week's and all of them.
  draw_text_right("letzte Woche", right_caption_right,
                  history_figure_baselines[history_week_visitors] + 8, brass_ramp + 6);
  draw_text_right("insgesamt", right_caption_right, history_figure_baselines[history_visitors] + 8,
                  brass_ramp + 6);
  return save_picture(dir, "HISTORY.PCX", 640, 480);
}
