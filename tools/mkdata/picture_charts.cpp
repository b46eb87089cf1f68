// The weekly charts: CHARTS.PCX (boxoffice/charts_layout.h), a chart board
// framed with marquee bulbs. Each of the ten places is a row of black letter
// slots exactly where the screen writes its number, its title, the week's
// visitors and the total, with the columns named above.
#include <cairo.h>

#include "boxoffice/charts_layout.h"
#include "gfx/gfx.h"
#include "mkdata.h"

namespace {

// The columns of a place's line: the place, the title, the week, the total.
struct Column {
  int x1, x2;
  const char* name;
};
const Column columns[4] = {
    {chart_place_x - 4, chart_title_x - 6, "PLATZ"},
    {chart_title_x - 2, chart_week_right - 86, "FILM"},
    {chart_week_right - 80, chart_week_right + 4, "DIESE WOCHE"},
    {chart_week_right + 10, chart_total_right + 5, "INSGESAMT"},
};
constexpr int board_top = 120;

void frame(cairo_t* cr) {
  curtain(cr, 0, 0, 640, 480, 32);
  // The board behind the rows.
  const int bottom = chart_line(chart_places, 0, 0).y2 + 12;
  set_entry(cr, 0, 0.45);
  cairo_rectangle(cr, 4, board_top + 4, 636, bottom - board_top);
  cairo_fill(cr);
  box(cr, 0, board_top - 6, 639, bottom + 4, brass_ramp + 7);
  bevel(cr, 0, board_top - 6, 640, bottom - board_top + 11, 2, brass_ramp + 12, brass_ramp + 2);
  fill_rect_with(cr, 0, board_top, 640, bottom - board_top - 1,
                 linear(0, board_top, 0, bottom, {{0, red_ramp + 3}, {1, red_ramp + 1}}));
  bulbs(cr, 610, board_top + 34, 610, bottom - 14, 24, 3);
  // The heading on its marquee.
  box(cr, 86, 12, 553, 90, brass_ramp + 6);
  bevel(cr, 86, 12, 468, 79, 2, brass_ramp + 12, brass_ramp + 2);
  box(cr, 92, 18, 547, 84, red_ramp + 1);
  bulbs(cr, 98, 24, 541, 24, 17, 2.2);
  bulbs(cr, 98, 78, 541, 78, 17, 2.2);
  big_text(cr, 0, "KINOCHARTS"_dos, 1, 320, 69,
           linear(0, 44, 0, 70, {{0, warm_white}, {0.5, pale_yellow}, {1, amber}}), red_ramp, 2, 2);
}

void places(cairo_t* cr) {
  for (const Column& c : columns)
    box(cr, c.x1, board_top + 4, c.x2, board_top + 19, brass_ramp + 8);
  for (int place = 1; place <= chart_places; ++place)
    for (const Column& c : columns) {
      const Box slot = chart_line(place, c.x1, c.x2);
      sunken_cell(cr, slot.x1, slot.y1, slot.x2, slot.y2, 9);
    }
}

} // namespace

int write_charts_picture(const std::string& dir) {
  cairo_t* cr = begin_art(640, 480);
  frame(cr);
  places(cr);
  art_to_interface(cr);
  select_font(2);
  for (const Column& c : columns)
    draw_text_centred(c.name, board_top + 15, wood_ramp + 1, (c.x1 + c.x2 + 1) / 2);
  select_font(1);
  draw_text_centred_shadow("Die zehn besucherstärksten Filme der Woche"_dos, 106, 9, cream, 320);
  select_font(2);
  draw_text_centred("Ihre eigenen Filme stehen in Gelb"_dos, 474, warm_white, 320);
  return save_picture(dir, "CHARTS.PCX", 640, 480);
}
