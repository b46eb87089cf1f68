// The agent's office: AGENT01.PCX, the button set AGENT.ABK and the panels
// AGPOPUP1..3, all over town/agent_layout.h.
//
// The seven trades are buttons with a picture and a name down the left edge,
// each in a socket of one colour (the screen erases its red highlight in the
// colour at the socket's corner). Beside them the index: the scroll arrows,
// the list, the panel's buttons and the panel. On the right the agent at his
// desk under the photographs of his stars, and below him the slate of the
// contracts with a field for every trade.
#include <cairo.h>

#include <cmath>

#include "gfx/gfx.h"
#include "mkdata.h"
#include "scene_kit.h"
#include "town/agent_layout.h"

namespace {

// Drawn later as a one-colour bevel around every trade zone, over the cairo art, so the zone's
// corner pixel holds exactly this entry.
constexpr int socket_colour = wood_ramp + 1; // at frame_erase_probe
// Filled twice: once in the cairo art and again as a flat rectangle after art_to_interface, so the
// whole panel holds this single entry.
constexpr int panel_colour = steel_ramp + 3; // at panel_colour_probe: white fees read on it
// The slate's inner fill, also painted flat over each board field in write_office so every field
// holds only this entry.
constexpr int board_colour = steel_ramp + 1; // at board_colour_probe: white names, green fees
// The inner fill of both captions' cards, inside their wood border and under their red stripe.
constexpr int card_colour = warm_white;      // the captions' cards: red specialities read on it
// The inner fill that brass_frame gives the message box.
constexpr int message_colour = sky_ramp + 1; // the message box: white, yellow and red lines

// --- the panel buttons and the arrows, in the picture and as the button set ---

struct Panel_button {
  // Name passed to save_picture for this button's own picture.
  const char* file;
  // Only left and right are read: they give the width, and left gives the x of the button in the
  // office picture.
  Zone zone; // where the screen draws it in the panel's strip
  // Ramp that button_face shades the button from.
  int ramp;
  const char* label;
  // Font 2 puts the label's baseline 12 rows below the top, any other font 14.
  int font;
};
// All three are written as separate pictures, but only the first two are also drawn into the
// office picture.
const Panel_button panel_buttons[] = {
    {"AGBUT1.PCX", agent_zones[agent_filmography], steel_ramp, "FILMOGRAFIE"_dos, 2},
    {"AGBUT2.PCX", agent_zones[agent_negotiate], brass_ramp, "Verhandeln"_dos, 1},
    {"AGBUT3.PCX", agent_zones[agent_contract], green_ramp, "Vertrag abschließen"_dos, 1},
};
// Inclusive rows of the strip: a strip from row 10 to row 29 gives 20.
constexpr int panel_button_h = agent_panel_strip.y2 - agent_panel_strip.y1 + 1;

// Plain right minus left with no +1, unlike the height: a zone from 10 to 70 gives 60 columns.
int button_width(const Panel_button& b) {
  return b.zone.right - b.zone.left;
}

// Takes an origin so the same face serves the separate picture at 0,0 and the office picture at
// the zone's left edge and the strip's top.
void panel_button_art(cairo_t* cr, const Panel_button& b, double x, double y) {
  button_face(cr, x, y, button_width(b), panel_button_h, b.ramp, false);
}

// Draws with the interface text routines rather than cairo, so it must come after
// art_to_interface; the label is centred on the button's middle column.
void panel_button_label(const Panel_button& b, int x, int y) {
  select_font(b.font);
  const int baseline = y + (b.font == 2 ? 12 : 14);
  draw_text_centred_outline(b.label, baseline, 9, warm_white, x + button_width(b) / 2);
}

// Cairo art first, then the conversion, then the label on top; returns save_picture's result,
// which write_agent_pictures treats as failure when zero.
int write_panel_button(const std::string& dir, const Panel_button& b) {
  cairo_t* cr = begin_art(button_width(b), panel_button_h);
  panel_button_art(cr, b, 0, 0);
  art_to_interface(cr);
  panel_button_label(b, 0, 0);
  return save_picture(dir, b.file, button_width(b), panel_button_h);
}

// References into agent_zones; their left and top place the two unpressed arrow buttons in the
// office.
const Zone& up_zone = agent_zones[agent_scroll_up];
const Zone& down_zone = agent_zones[agent_scroll_down];

// One unit of an ability bar: a red block lit from above.
constexpr int bar_w = 7, bar_h = 10;
// A one-pixel border in red_ramp + 1 around a gradient from red_ramp + 12 at the top to red_ramp +
// 5 at the bottom.
int write_bar(const std::string& dir) {
  cairo_t* cr = begin_art(bar_w, bar_h);
  box(cr, 0, 0, bar_w - 1, bar_h - 1, red_ramp + 1);
  // fill_rect_with takes a width and height, so 1, 1, 5, 8 covers columns 1 to 5 and rows 1 to 8,
  // just inside the 7 by 10 border.
  fill_rect_with(
      cr, 1, 1, bar_w - 2, bar_h - 2,
      linear(0, 1, 0, bar_h - 1, {{0, red_ramp + 12}, {0.4, red_ramp + 9}, {1, red_ramp + 5}}));
  art_to_interface(cr);
  return save_picture(dir, "AGRED.PCX", bar_w, bar_h);
}

// A stamp for someone busy elsewhere (in the set, not drawn by the screen).
int write_busy_stamp(const std::string& dir) {
  // Each box is one pixel inside the last, leaving rings of red, white, darker red and a white
  // middle that carries the word on baseline 12, centred at column 40.
  constexpr int w = 80, h = 19;
  cairo_t* cr = begin_art(w, h);
  box(cr, 0, 0, w - 1, h - 1, red_ramp + 3);
  box(cr, 1, 1, w - 2, h - 2, warm_white);
  box(cr, 2, 2, w - 3, h - 3, red_ramp + 6);
  box(cr, 3, 3, w - 4, h - 4, warm_white);
  art_to_interface(cr);
  select_font(2);
  draw_text_centred("BESCHÄFTIGT"_dos, 12, red_ramp + 4, w / 2);
  return save_picture(dir, "AGBESCH.PCX", w, h);
}

// --- the captions' cards ---

constexpr int card_w = agent_info_panel.x2 - agent_info_panel.x1 + 1,
              card_h = agent_info_panel.y2 - agent_info_panel.y1 + 1;

// The empty slots of a bar, so that a short bar shows what it falls short of.
void bar_track(cairo_t* cr, double top) {
  // Nine slots per bar, each a grey box in grey_ramp + 9 with a lighter grey_ramp + 11 inside; x
  // is taken from the screen position minus the panel's left edge because the card is drawn at the
  // origin.
  for (int j = 0; j < 9; ++j) {
    const double x = bars_left - agent_info_panel.x1 + bar_step * j;
    box(cr, x, top, x + bar_w - 1, top + bar_h - 1, grey_ramp + 9);
    box(cr, x + 1, top + 1, x + bar_w - 2, top + bar_h - 2, grey_ramp + 11);
  }
}

// A wood border, the card colour inside it, then a red stripe over rows 1 and 2 along the top.
void card(cairo_t* cr) {
  box(cr, 0, 0, card_w - 1, card_h - 1, wood_ramp + 2);
  box(cr, 1, 1, card_w - 2, card_h - 2, card_colour);
  box(cr, 1, 1, card_w - 2, 2, red_ramp + 7);
}

// Bars and labels use screen constants minus the panel's origin, since the picture starts at the
// panel's corner.
int write_director_card(const std::string& dir) {
  cairo_t* cr = begin_art(card_w, card_h);
  card(cr);
  for (int i = 0; i < 9; ++i)
    bar_track(cr, director_bar_top - agent_info_panel.y1 + director_bar_step * i);
  // A one-row rule 11 rows above the speciality's baseline, spanning columns 3 to card_w - 4.
  box(cr, 3, speciality_baseline - agent_info_panel.y1 - 11, card_w - 4,
      speciality_baseline - agent_info_panel.y1 - 11, wood_ramp + 9);
  art_to_interface(cr);
  select_font(1);
  const char* const abilities[9] = {"Spannung"_dos, "Gewalt"_dos,   "Action"_dos,
                                    "Gefühl"_dos,   "Humor"_dos,    "Erotik"_dos,
                                    "Anspruch"_dos, "Dramatik"_dos, "Klasse"_dos};
  // Each label's baseline is 9 rows below its bar's top, so the text sits level with the 10-row
  // bar.
  for (int i = 0; i < 9; ++i)
    draw_text_colour(abilities[i], 5,
                     director_bar_top - agent_info_panel.y1 + director_bar_step * i + 9,
                     wood_ramp + 1);
  draw_text_colour("Fach:"_dos, 5, speciality_baseline - agent_info_panel.y1, wood_ramp + 1);
  return save_picture(dir, "AGPOPUP2.PCX", card_w, card_h);
}

// Five bar tracks at the tops in actor_bar_tops; the rule at row 116 and the star at 96, 135 are
// fixed card coordinates.
int write_actor_card(const std::string& dir) {
  cairo_t* cr = begin_art(card_w, card_h);
  card(cr);
  for (const int top : actor_bar_tops)
    bar_track(cr, top - agent_info_panel.y1);
  box(cr, 3, 116, card_w - 4, 116, wood_ramp + 9);
  star_path(cr, 96, 135, 6, 2.6, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 3, 1);
  art_to_interface(cr);
  select_font(1);
  const char* const abilities[5] = {"Gefühl"_dos, "Action"_dos, "Humor"_dos, "Erotik"_dos,
                                    "Starruhm"_dos};
  for (int i = 0; i < 5; ++i)
    draw_text_colour(abilities[i], 5, actor_bar_tops[i] - agent_info_panel.y1 + 9, wood_ramp + 1);
  return save_picture(dir, "AGPOPUP1.PCX", card_w, card_h);
}

// The message box: a dark blue sheet in a brass frame with corner pieces.
int write_message_box(const std::string& dir) {
  // Inclusive sizes of the message box; the frame sits 6 pixels inside each edge.
  const int w = agent_message_box.x2 - agent_message_box.x1 + 1,
            h = agent_message_box.y2 - agent_message_box.y1 + 1;
  cairo_t* cr = begin_art(w, h);
  brass_frame(cr, 6, 6, w - 7, h - 7, 4, message_colour);
  // Four corner pieces, 10 pixels in from each edge: for a box 200 wide they fall at columns 10
  // and 189.
  for (const double cx : {10.0, w - 11.0})
    for (const double cy : {10.0, h - 11.0}) {
      star_path(cr, cx, cy, 5, 2, 4, 0);
      fill_outlined(cr, nullptr, brass_ramp + 11, brass_ramp + 3, 1);
    }
  art_to_interface(cr);
  return save_picture(dir, "AGPOPUP3.PCX", w, h);
}

// --- the trades' buttons ---

void megaphone(cairo_t* cr, double x, double y) {
  // The cone, its mouth as an ellipse at the wide end, a small block at the narrow end and a grip
  // below, all around the centre x, y.
  polygon(cr, {{x - 12, y - 4}, {x + 6, y - 11}, {x + 6, y + 9}, {x - 12, y + 3}});
  fill_outlined(cr, linear(x - 12, y - 10, x + 6, y + 10, {{0, warm_white}, {1, grey_ramp + 7}}), 0,
                9, 1.2);
  ellipse(cr, x + 6, y - 1, 3, 10);
  fill_outlined(cr, nullptr, red_ramp + 7, 9, 1.2);
  box(cr, x - 16, y - 3, x - 12, y + 2, 9);
  polygon(cr, {{x - 6, y + 3}, {x - 2, y + 2}, {x - 4, y + 10}, {x - 8, y + 10}});
  fill_outlined(cr, nullptr, grey_ramp + 4, 9, 1);
}

// Two curves form the rounded body, then a neck drawn above it and a red band where they meet.
void money_bag(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 5, y - 8);
  cairo_curve_to(cr, x - 16, y - 2, x - 16, y + 11, x, y + 11);
  cairo_curve_to(cr, x + 16, y + 11, x + 16, y - 2, x + 5, y - 8);
  cairo_close_path(cr);
  fill_outlined(cr, radial(x - 5, y - 2, 1, x, y, 16, {{0, cream}, {1, wood_ramp + 8}}), 0, 9, 1.2);
  polygon(cr, {{x - 5, y - 8}, {x - 8, y - 13}, {x + 8, y - 13}, {x + 5, y - 8}});
  fill_outlined(cr, nullptr, wood_ramp + 10, 9, 1.2);
  box(cr, x - 6, y - 9, x + 6, y - 8, red_ramp + 6);
}

void masks(cairo_t* cr, double x, double y) {
  // mask takes colours rather than palette entries, hence entry_colour; the two faces lean
  // opposite ways and overlap.
  mask(cr, x - 5, y - 1, 11, -0.25, true, entry_colour(pale_yellow), entry_colour(brass_ramp + 6));
  mask(cr, x + 6, y + 2, 11, 0.25, false, entry_colour(sky_ramp + 11), entry_colour(sky_ramp + 5));
}

void crowd(cairo_t* cr, double x, double y) {
  // Two smaller side figures at scale 0.8 and a larger middle one drawn last and a little lower,
  // so it overlaps them.
  const struct {
    double dx, dy, s;
    int coat;
  } people[] = {{-10, 2, 0.8, green_ramp + 6}, {10, 2, 0.8, violet}, {0, 4, 1.0, red_ramp + 7}};
  for (const auto& p : people) {
    const double px = x + p.dx, py = y + p.dy;
    // With cairo's downward y, the arc from pi to 2 pi is the upper half, closed into a half-disc
    // for the shoulders.
    cairo_arc(cr, px, py + 10 * p.s, 8 * p.s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fill_outlined(cr, nullptr, p.coat, 9, 1.1);
    cairo_arc(cr, px, py - 2 * p.s, 5 * p.s, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, skin_ramp + 6, 9, 1.1);
  }
}

void flames(cairo_t* cr, double x, double y) {
  // The outer flame has a gradient from pale yellow at its tip to red at its base; the inner
  // tongue is filled pale yellow with no outline.
  cairo_move_to(cr, x - 12, y + 11);
  cairo_curve_to(cr, x - 16, y, x - 6, y - 4, x - 6, y - 12);
  cairo_curve_to(cr, x, y - 6, x + 2, y - 2, x + 3, y - 15);
  cairo_curve_to(cr, x + 12, y - 6, x + 16, y + 4, x + 12, y + 11);
  cairo_close_path(cr);
  fill_outlined(cr,
                linear(0, y - 15, 0, y + 11, {{0, pale_yellow}, {0.5, orange}, {1, red_ramp + 6}}),
                0, red_ramp + 1, 1.2);
  cairo_move_to(cr, x - 5, y + 11);
  cairo_curve_to(cr, x - 7, y + 4, x - 2, y + 1, x, y - 5);
  cairo_curve_to(cr, x + 4, y + 1, x + 8, y + 5, x + 5, y + 11);
  cairo_close_path(cr);
  set_entry(cr, pale_yellow);
  cairo_fill(cr);
}

void camera(cairo_t* cr, double x, double y) {
  // Two reels with dark hubs above a rounded body, and the lens as a wedge on the right.
  for (const double rx : {x - 6.0, x + 6.0}) {
    cairo_arc(cr, rx, y - 8, 6, 0, 2 * M_PI);
    fill_outlined(cr, nullptr, steel_ramp + 5, 9, 1.1);
    cairo_arc(cr, rx, y - 8, 1.5, 0, 2 * M_PI);
    set_entry(cr, 9);
    cairo_fill(cr);
  }
  rounded_rect(cr, x - 12, y - 2, 20, 13, 2);
  fill_outlined(cr, linear(0, y - 2, 0, y + 11, {{0, steel_ramp + 7}, {1, steel_ramp + 2}}), 0, 9,
                1.2);
  polygon(cr, {{x + 8, y + 1}, {x + 15, y - 3}, {x + 15, y + 12}, {x + 8, y + 8}});
  fill_outlined(cr, nullptr, steel_ramp + 4, 9, 1.1);
}

void notes(cairo_t* cr, double x, double y) {
  // Two note heads with upright stems, joined at the top by a slanted beam.
  for (const double nx : {x - 7.0, x + 7.0}) {
    ellipse(cr, nx - 3, y + 7, 4.5, 3.5);
    fill_outlined(cr, nullptr, 9, 9, 1);
    box(cr, nx, y - 10, nx + 1, y + 7, 9);
  }
  polygon(cr, {{x - 7, y - 10}, {x + 8, y - 14}, {x + 8, y - 10}, {x - 7, y - 6}});
  fill_outlined(cr, nullptr, 9, 9, 1);
}

struct Trade {
  void (*icon)(cairo_t*, double, double);
  int ramp;
  const char* label;
};
// trade_button reads this at category - 1, so categories run from 1 up to category_count - 1 and
// the loops start at category_director.
const Trade trades[category_count - 1] = {
    {megaphone, red_ramp, "Regie"_dos},  {money_bag, brass_ramp, "Produzent"_dos},
    {masks, sky_ramp, "Darsteller"_dos}, {crowd, green_ramp, "Statisten"_dos},
    {flames, wood_ramp, "Stunts"_dos},   {camera, steel_ramp, "Kamera"_dos},
    {notes, grey_ramp, "Musik"_dos},
};

void trade_button(cairo_t* cr, int category) {
  const Zone z = category_zone(category);
  const Trade& t = trades[category - 1];
  // The face starts one pixel inside the zone's left and top and is one pixel narrower, leaving
  // the zone's outline free for the socket colour.
  const double x = z.left + 1, y = z.top + 1, w = z.right - z.left - 1, h = z.bottom - z.top - 1;
  button_face(cr, x, y, w, h, t.ramp, false);
  // A translucent dark strip from 33 rows down to 4 rows above the face's bottom; the trade's name
  // is later drawn on it at z.bottom - 5.
  box(cr, x + 3, y + 33, x + w - 4, y + h - 4, 9, 0.55);
  // The icon is centred horizontally, 16 rows below the face's top.
  t.icon(cr, x + w / 2, y + 16);
}

// --- the office ---

void index_column(cairo_t* cr) {
  // wood_panel and fill_rect_with take width and height: columns 0 to 61, rows 52 to 479.
  wood_panel(cr, 0, 52, 62, 428, 17);
  fill_rect_with(cr, 0, 52, 62, 428, linear(0, 0, 62, 0, {{0, 0, 0.35}, {1, 0, 0.15}}));
  // The desk top under the index: lighter wood.
  wood_panel(cr, 62, 52, 212, 428, 23);
  // Dark two-column edges at both sides of the lighter desk top, which spans columns 62 to 273.
  box(cr, 62, 52, 63, 479, wood_ramp + 1);
  box(cr, 272, 52, 273, 479, wood_ramp + 1);
  // Frames around the list and the panel.
  for (const Box& b : {agent_names.area, agent_info_panel}) {
    // Each frame lies 3 pixels outside its box; the bevel's width x2 - x1 + 7 matches, so a list
    // from 100 to 200 gets a frame from 97 to 203, 107 wide.
    box(cr, b.x1 - 3, b.y1 - 3, b.x2 + 3, b.y2 + 3, brass_ramp + 6);
    bevel(cr, b.x1 - 3, b.y1 - 3, b.x2 - b.x1 + 7, b.y2 - b.y1 + 7, 1, brass_ramp + 12,
          brass_ramp + 2);
  }
  box(cr, agent_names.area.x1, agent_names.area.y1, agent_names.area.x2, agent_names.area.y2, 9);
  box(cr, agent_info_panel.x1, agent_info_panel.y1, agent_info_panel.x2, agent_info_panel.y2,
      panel_colour);
  box(cr, agent_panel_strip.x1 - 1, agent_panel_strip.y1 - 1, agent_panel_strip.x2 + 1,
      agent_panel_strip.y2 + 1, 9);
  // The index plate between the arrows and the dismiss button.
  box(cr, 94, 86, 190, 104, brass_ramp + 7);
  // The plate covers columns 94 to 190, whose middle, 142, is where write_office centres "KARTEI".
  bevel(cr, 94, 86, 97, 19, 1, brass_ramp + 12, brass_ramp + 2);
  for (int c = category_director; c < category_count; ++c)
    trade_button(cr, c);
  // Unpressed arrows; the pressed ones are separate pictures from write_pressed_arrow.
  arrow_button(cr, up_zone.left, up_zone.top, arrow_w, arrow_h, true, false);
  arrow_button(cr, down_zone.left, down_zone.top, arrow_w, arrow_h, false, false);
  for (const Panel_button& b : {panel_buttons[0], panel_buttons[1]})
    panel_button_art(cr, b, b.zone.left, agent_panel_strip.y1);
}

// A framed photograph of a star on the wall.
void photo(cairo_t* cr, double x, double y, int hair, int suit, bool woman) {
  // A shadow offset 3 pixels behind a 44 by 54 brass frame around a 36 by 46 grey picture.
  set_entry(cr, 0, 0.35);
  cairo_rectangle(cr, x + 3, y + 3, 44, 54);
  cairo_fill(cr);
  box(cr, x, y, x + 43, y + 53, brass_ramp + 6);
  bevel(cr, x, y, 44, 54, 2, brass_ramp + 12, brass_ramp + 2);
  fill_rect_with(cr, x + 4, y + 4, 36, 46,
                 linear(0, y, 0, y + 50, {{0, grey_ramp + 10}, {1, grey_ramp + 6}}));
  cairo_save(cr);
  cairo_rectangle(cr, x + 4, y + 4, 36, 46);
  // The clip keeps the hair and the bust inside the picture; it is lifted before the wavy line
  // below is stroked.
  cairo_clip(cr);
  // For a woman, hair is filled behind the bust and the tie takes an entry 3 above the suit;
  // otherwise the tie is red.
  if (woman) {
    cairo_move_to(cr, x + 9, y + 44);
    cairo_curve_to(cr, x + 6, y + 14, x + 38, y + 14, x + 35, y + 44);
    cairo_close_path(cr);
    fill_outlined(cr, nullptr, hair, 9, 1);
  }
  Bust star;
  star.suit = suit;
  star.tie = woman ? suit + 3 : red_ramp + 7;
  star.hair = hair;
  bust(cr, x + 22, y + 22, 8, star);
  cairo_restore(cr);
  cairo_move_to(cr, x + 8, y + 44);
  cairo_curve_to(cr, x + 14, y + 38, x + 18, y + 48, x + 24, y + 42);
  cairo_curve_to(cr, x + 28, y + 38, x + 30, y + 46, x + 36, y + 40);
  set_entry(cr, sky_ramp + 3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void office(cairo_t* cr) {
  // Striped wallpaper and a skirting above the desk.
  fill_rect_with(cr, 274, 52, 366, 280,
                 linear(274, 52, 640, 330, {{0, cream}, {1, wood_ramp + 12}}));
  // Stripes six columns wide every 14 columns from 280, at half strength over the gradient.
  for (double x = 280; x < 640; x += 14)
    box(cr, x, 52, x + 5, 331, wood_ramp + 13, 0.5);
  // The window with the city.
  box(cr, 528, 70, 626, 196, wood_ramp + 4);
  fill_rect_with(cr, 533, 75, 89, 117,
                 linear(0, 75, 0, 192, {{0, sky_ramp + 8}, {1, sky_ramp + 12}}));
  for (const auto& t :
       {std::pair{536.0, 40.0}, {552.0, 64.0}, {570.0, 30.0}, {584.0, 52.0}, {604.0, 36.0}}) {
    // Each tower is 15 wide and stands on row 192; window rows start 4 below its top and step 6
    // while under 188: a tower 40 high gets windows at rows 156, 162 up to 186.
    fill_rect_with(cr, t.first, 192 - t.second, 15, t.second,
                   linear(t.first, 0, t.first + 15, 0, {{0, steel_ramp + 8}, {1, steel_ramp + 5}}));
    for (double wy = 196 - t.second; wy < 188; wy += 6)
      box(cr, t.first + 3, wy, t.first + 11, wy + 1, pale_yellow, 0.7);
  }
  // One vertical and one horizontal bar cross the window.
  box(cr, 578, 75, 580, 192, wood_ramp + 4);
  box(cr, 533, 132, 622, 134, wood_ramp + 4);
  // The stars on the wall.
  photo(cr, 290, 66, brass_ramp + 10, red_ramp, true);
  photo(cr, 346, 58, wood_ramp + 2, steel_ramp, false);
  photo(cr, 458, 66, red_ramp + 3, violet, true);
  // A poster between them.
  box(cr, 402, 60, 446, 124, 9);
  fill_rect_with(cr, 403, 61, 43, 63,
                 linear(0, 61, 0, 124, {{0, red_ramp + 9}, {1, red_ramp + 3}}));
  star_path(cr, 424.5, 84, 14, 6, 5, -M_PI / 2);
  fill_outlined(cr, nullptr, pale_yellow, brass_ramp + 3, 1);
  // The agent in his leather chair behind the desk, cigar and all.
  rounded_rect(cr, 392, 150, 96, 120, 14);
  fill_outlined(cr, linear(392, 150, 488, 270, {{0, red_ramp + 6}, {1, red_ramp + 1}}), 0, 9, 1.5);
  // Two rows of five studs on the chair back.
  for (const double bx : {404.0, 422.0, 440.0, 458.0, 476.0})
    for (const double by : {164.0, 184.0}) {
      cairo_arc(cr, bx, by, 1.5, 0, 2 * M_PI);
      set_entry(cr, red_ramp + 9);
      cairo_fill(cr);
    }
  Bust agent;
  agent.suit = wood_ramp + 1;
  agent.tie = pale_yellow;
  agent.hair = 9;
  agent.glasses = true;
  agent.cigar = true;
  bust(cr, 440, 192, 30, agent);
  // The desk: top, front and what lies on it.
  box(cr, 280, 262, 632, 270, wood_ramp + 10);
  // The bevel's 353 by 9 matches the top from column 280 to 632 and row 262 to 270.
  bevel(cr, 280, 262, 353, 9, 1, wood_ramp + 14, wood_ramp + 4);
  wood_panel(cr, 286, 271, 340, 56, 29);
  box(cr, 286, 271, 625, 272, wood_ramp + 2);
  rounded_rect(cr, 300, 246, 36, 16, 3);
  fill_outlined(cr, linear(0, 246, 0, 262, {{0, red_ramp + 9}, {1, red_ramp + 4}}), 0, 9, 1.2);
  rounded_rect(cr, 296, 238, 44, 8, 3);
  fill_outlined(cr, nullptr, red_ramp + 7, 9, 1.2);
  // Four sheets, each one column to the right and three rows above the last, alternating cream and
  // warm white, with a grey line under each.
  for (int k = 0; k < 4; ++k) {
    box(cr, 510 + k, 252 - 3 * k, 560 + k, 254 - 3 * k, k % 2 ? cream : warm_white);
    box(cr, 510 + k, 255 - 3 * k, 560 + k, 255 - 3 * k, grey_ramp + 6);
  }
  // The desk's brass plate, centred on column 399, where write_office writes "AGENT".
  box(cr, 378, 252, 420, 262, brass_ramp + 7);
  bevel(cr, 378, 252, 43, 11, 1, brass_ramp + 12, brass_ramp + 2);
}

// The slate of the contracts in its wooden frame, a brass plate on top.
void contract_board(cairo_t* cr) {
  const double x1 = 290, y1 = 330, x2 = 594, y2 = 476;
  // A shadow offset 4 pixels, a beveled wood frame, a one-pixel dark border, then the slate in
  // board_colour.
  set_entry(cr, 0, 0.4);
  cairo_rectangle(cr, x1 + 4, y1 + 4, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr);
  box(cr, x1, y1, x2, y2, wood_ramp + 6);
  bevel(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1, 2, wood_ramp + 12, wood_ramp + 2);
  box(cr, x1 + 4, y1 + 6, x2 - 4, y2 - 4, 9);
  box(cr, x1 + 5, y1 + 7, x2 - 5, y2 - 5, board_colour);
  // Plate from 396 to 488, centred on 442: the column of the "VERTRÄGE" title and of the vertical
  // line that splits the slate.
  box(cr, 396, 322, 488, 338, brass_ramp + 7);
  bevel(cr, 396, 322, 93, 17, 1, brass_ramp + 12, brass_ramp + 2);
  // Chalk lines under the fields.
  for (int c = category_director; c < category_count; ++c) {
    const Box& f = board_fields[c].area;
    // Each line lies two rows below its field's bottom, across the field's full width.
    box(cr, f.x1, f.y2 + 2, f.x2, f.y2 + 2, grey_ramp + 5);
  }
  box(cr, 442, 344, 442, 470, grey_ramp + 4);
  // A potted plant beside the board.
  palm(cr, 620, 470, 96, -0.05, entry_colour(wood_ramp + 5), entry_colour(green_ramp + 9),
       entry_colour(green_ramp + 3));
  polygon(cr, {{602, 444}, {638, 444}, {634, 476}, {606, 476}});
  fill_outlined(cr, ramp_gradient(602, 0, 638, 0, brass_ramp, 10, 4), 0, brass_ramp, 1.5);
}

int write_office(const std::string& dir) {
  // All cairo layers come before art_to_interface; everything after it is drawn with the interface
  // routines directly in palette entries.
  cairo_t* cr = begin_art(640, 480);
  index_column(cr);
  office(cr);
  contract_board(cr);
  status_header(cr);
  star_path(cr, 35, 25, 18, 8, 5, -M_PI / 2);
  fill_outlined(cr, linear(17, 7, 53, 43, {{0, pale_yellow}, {1, brass_ramp + 6}}), 0,
                brass_ramp + 2, 1.5);
  cairo_pattern_t* gold =
      linear(0, 17, 0, 31, {{0, brass_ramp + 13}, {0.5, brass_ramp + 8}, {1, brass_ramp + 11}});
  big_text(cr, 0, "AGENTUR"_dos, 0, 122, 31, gold, wood_ramp, 1, 1);
  art_to_interface(cr);

  // Exactly the colours the screen takes from the picture.
  for (int c = category_director; c < category_count; ++c) {
    const Zone z = category_zone(c);
    // Both bevel colours are the socket colour, so the zone's whole outline becomes that entry.
    draw_bevel(z.left, z.top, z.right, z.bottom, socket_colour, socket_colour);
  }
  set_colour(panel_colour, -1);
  fill_rect(agent_info_panel.x1, agent_info_panel.y1, agent_info_panel.x2, agent_info_panel.y2);
  set_colour(board_colour, -1);
  for (int c = category_director; c < category_count; ++c) {
    const Box& f = board_fields[c].area;
    fill_rect(f.x1, f.y1, f.x2, f.y2);
  }
  status_captions();
  // The dismiss button as the screen draws it.
  select_font(1);
  const Box& d = dismiss_button;
  // The dismiss button is filled with entry 0, given a bevel in entries 2 and 4 and labelled in
  // entry 5.
  set_colour(0, -1);
  fill_rect(d.x1, d.y1, d.x2, d.y2);
  draw_bevel(d.x1, d.y1, d.x2, d.y2, 2, 4);
  draw_text_centred("Kündigen"_dos, dismiss_baseline, 5, dismiss_centre);
  draw_text_centred("KARTEI"_dos, 100, wood_ramp + 1, 142);
  for (const Panel_button& b : {panel_buttons[0], panel_buttons[1]})
    panel_button_label(b, b.zone.left, agent_panel_strip.y1);
  select_font(2);
  const Zone producer = category_zone(category_producer);
  // Centred on (left + right + 1) / 2, 20 rows below the producer button's top.
  draw_text_centred("DM"_dos, producer.top + 20, wood_ramp + 2,
                    (producer.left + producer.right + 1) / 2);
  for (int c = category_director; c < category_count; ++c) {
    const Zone z = category_zone(c);
    // Baseline 5 rows above the zone's bottom, just inside the dark strip that trade_button ends 4
    // rows above it.
    draw_text_centred(trades[c - 1].label, z.bottom - 5, warm_white, (z.left + z.right + 1) / 2);
  }
  // Indexed by category; entry 0 is never read, since the loop starts at category_director.
  const char* const fields[category_count] = {
      "",           "Regie"_dos,  "Produktion"_dos, "Hauptdarsteller"_dos, "Statisten"_dos,
      "Stunts"_dos, "Kamera"_dos, "Musik"_dos};
  for (int c = category_director; c < category_count; ++c) {
    const Board_field& f = board_fields[c];
    // Each field's name sits 3 rows above the field, starting at its name_x.
    draw_text_colour(fields[c], f.name_x, f.area.y1 - 3, grey_ramp + 9);
  }
  // The middle of the info panel, used only for the mouse hint on the bottom row.
  const int hint_x = (agent_info_panel.x1 + agent_info_panel.x2) / 2;
  // Both hint lines are centred on column 142, the index plate's middle, below the plate.
  draw_text_centred("Sparte links wählen,"_dos, 121, cream, 142);
  draw_text_centred("dann einen Namen"_dos, 132, cream, 142);
  select_font(1);
  draw_text_centred("VERTRÄGE"_dos, 335, wood_ramp + 1, 442);
  draw_text_centred("AGENT"_dos, 262, wood_ramp + 1, 399);
  select_font(2);
  draw_text_centred("Rechte Maustaste: zurück"_dos, 477, cream, hint_x);
  return save_picture(dir, "AGENT01.PCX", 640, 480);
}

} // namespace

int write_agent_pictures(const std::string& dir) {
  // The panel buttons go first and the first one that fails ends the run with 0.
  for (const Panel_button& b : panel_buttons)
    if (!write_panel_button(dir, b))
      return 0;
  // The chain stops at the first picture that fails; it gives 1 only when every picture was saved.
  return write_pressed_arrow(dir, "AGBUP.PCX", true) &&
         write_pressed_arrow(dir, "AGBDOWN.PCX", false) && write_bar(dir) &&
         write_busy_stamp(dir) && write_director_card(dir) && write_actor_card(dir) &&
         write_message_box(dir) && write_office(dir);
}
