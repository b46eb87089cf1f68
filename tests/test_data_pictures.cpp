// The pictures of the built data directory: each loads with the game's own
// loaders at its size, keeps to the palette entries of its kind, and has calm
// places where the game writes; and the PCX writer they were written with
// gives back exactly what it was given.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "boxoffice/charts_layout.h"
#include "boxoffice/desk_layout.h"
#include "boxoffice/hall_view_layout.h"
#include "boxoffice/statistics_layout.h"
#include "core/hub_layout.h"
#include "core/new_game_layout.h"
#include "mkdata.h" // the PCX writer belongs to the data builder
#include "office/archive_layout.h"
#include "office/office_layout.h"
#include "production/composer_layout.h"
#include "production/cost_statement_layout.h"
#include "production/incident_layout.h"
#include "production/premiere_layout.h"
#include "production/script_offer_layout.h"
#include "production/studio_layout.h"
#include "production/viewer_layout.h"
#include "support.h"
#include "town/agent_layout.h"
#include "town/bank_layout.h"
#include "town/costume_layout.h"
#include "town/effects_layout.h"
#include "town/festival_layout.h"
#include "town/history_layout.h"
#include "town/rental_layout.h"
#include "town/town_map_layout.h"

namespace {

struct Picture_case {
  const char* name;
  int width, height;
  int first, last; // palette entries its pixels may use
};

const Picture_case pictures[] = {
    {"LOGO.PCX", 640, 480, 0, 127},
    {"VIDEO.PCX", 640, 480, 0, 127},
    {"KORVANPC.PCX", 640, 480, 0, 127},
    {"NAME01.PCX", 640, 480, 0, 127},
    {"CENTER01.PCX", 640, 480, 0, 127},
    {"ENDE.PCX", 640, 480, 0, 127},
    {"EASY.PCX", 80, 48, 0, 127},
    {"NORMAL.PCX", 80, 48, 0, 127},
    {"HEAVY.PCX", 80, 48, 0, 127},
    // The town: backgrounds, and the pictures each screen draws at its
    // places, of the sizes those places have.
    {"TOWN.PCX", 640, 480, 0, 127},
    {"BANK01.PCX", 640, 480, 0, 127},
    {"AGENT01.PCX", 640, 480, 0, 127},
    {"VERLEIH2.PCX", 640, 480, 0, 127},
    {"AGBUP.PCX", agent_zones[agent_scroll_up].right - agent_zones[agent_scroll_up].left,
     agent_zones[agent_scroll_up].bottom - agent_zones[agent_scroll_up].top, 0, 127},
    {"AGBDOWN.PCX", agent_zones[agent_scroll_down].right - agent_zones[agent_scroll_down].left,
     agent_zones[agent_scroll_down].bottom - agent_zones[agent_scroll_down].top, 0, 127},
    {"AGBESCH.PCX", 80, 19, 0, 127},
    {"AGRED.PCX", bar_step - 1, director_bar_step - 4, 0, 127},
    {"AGBUT1.PCX", agent_zones[agent_filmography].right - agent_zones[agent_filmography].left,
     agent_panel_strip.y2 - agent_panel_strip.y1 + 1, 0, 127},
    {"AGBUT2.PCX", agent_zones[agent_negotiate].right - agent_zones[agent_negotiate].left,
     agent_panel_strip.y2 - agent_panel_strip.y1 + 1, 0, 127},
    {"AGBUT3.PCX", offer_contract.right - offer_contract.left,
     offer_contract.bottom - offer_contract.top, 0, 127},
    {"AGPOPUP1.PCX", agent_info_panel.x2 - agent_info_panel.x1 + 1,
     agent_info_panel.y2 - agent_info_panel.y1 + 1, 0, 127},
    {"AGPOPUP2.PCX", agent_info_panel.x2 - agent_info_panel.x1 + 1,
     agent_info_panel.y2 - agent_info_panel.y1 + 1, 0, 127},
    {"AGPOPUP3.PCX", agent_message_box.x2 - agent_message_box.x1 + 1,
     agent_message_box.y2 - agent_message_box.y1 + 1, 0, 127},
    {"VERPOP1.PCX", 316, 222, 0, 127},
    {"VERUP.PCX", rental_zones[rental_scroll_up].right - rental_zones[rental_scroll_up].left,
     rental_zones[rental_scroll_up].bottom - rental_zones[rental_scroll_up].top, 0, 127},
    {"VERDWN.PCX", rental_zones[rental_scroll_down].right - rental_zones[rental_scroll_down].left,
     rental_zones[rental_scroll_down].bottom - rental_zones[rental_scroll_down].top, 0, 127},
    {"VERINFO.PCX", 24, 24, 0, 127},
    {"VERLEIB.PCX", rental_zones[rental_rent].right - rental_zones[rental_rent].left,
     rental_zones[rental_rent].bottom - rental_zones[rental_rent].top, 0, 127},
    {"VERSTAR.PCX", star_step - 4, 24, 0, 127},
    // the box office's screens and the archive
    {"SAAL01.PCX", 640, 480, 0, 127},
    {"TAG_STAT.PCX", 640, 480, 0, 127},
    {"FLM_STAT.PCX", 640, 480, 0, 127},
    {"CHARTS.PCX", 640, 480, 0, 127},
    {"ARCHIV01.PCX", 640, 480, 0, 127},
    {"CENTER2C.PCX", 640, panel_height, 0, 127},
    {"BUTTON1R.PCX", switch_width, switch_height, 0, 127},
    {"BUTTON1P.PCX", switch_width, switch_height, 0, 127},
    {"PLUS.PCX", price_button_size, price_button_size, 0, 127},
    {"MINUS.PCX", price_button_size, price_button_size, 0, 127},
    {"PLUSR.PCX", price_button_size, price_button_size, 0, 127},
    {"MINUSR.PCX", price_button_size, price_button_size, 0, 127},
    {"ARCBUTUP.PCX", 22, 24, 0, 127},
    {"ARCBUTDN.PCX", 22, 24, 0, 127},
    {"ARCBUTIN.PCX", 62, 24, 0, 127},
    {"ARCBUTPL.PCX", 62, 24, 0, 127},
    {"ARCBUTX.PCX", hall_button_width, hall_button_height, 0, 127},
    {"ARCBUTOK.PCX", hall_button_width, hall_button_height, 0, 127},
    {"ARCPLUS.PCX", week_button_size, week_button_size, 0, 127},
    {"ARCMINUS.PCX", week_button_size, week_button_size, 0, 127},
    {"ARCSTAR.PCX", star_size, star_size, 0, 127},
    {"APOPUP1.PCX", card_width, card_height, 0, 127},
    {"APOPUP2.PCX", card_width, card_height, 0, 127},
    // The production's screens and their pop-ups and buttons.
    {"STUDIMEN.PCX", 640, 480, 0, 127},
    {"KULISMEN.PCX", 640, 480, 0, 127},
    {"DREHBUCH.PCX", 640, 480, 0, 127},
    {"DREHBB1.PCX", 88, 71, 0, 127},
    {"DREHBB2.PCX", 88, 71, 0, 127},
    {"STBUT1.PCX", 21, 20, 0, 127},
    {"STBUT4.PCX", 21, 18, 0, 127},
    {"STBUT5.PCX", 21, 18, 0, 127},
    {"STBUT6.PCX", 102, 17, 0, 127},
    {"STLILA.PCX", 7, 7, 0, 127},
    {"STRED.PCX", 7, 7, 0, 127},
    {"STPOPUP1.PCX", 245, 273, 0, 127},
    {"STPOPUP2.PCX", 245, 273, 0, 127},
    {"STPOPUP3.PCX", 580, 436, 0, 127},
    {"STPOPUP4.PCX", 161, 174, 0, 127},
    // The costume hire, the effects studios and the office with their sets.
    {"REQUIME2.PCX", 640, 480, 0, 127},
    {"REQBUT2.PCX", costume_marker_width, costume_marker_height, 0, 127},
    {"FX01.PCX", 640, 480, 0, 127},
    {"EFFBUP.PCX", 22, 24, 0, 127},
    {"EFFBDOWN.PCX", 22, 24, 0, 127},
    {"EFFPOPUP.PCX", effects_panel_width, effects_panel_height, 0, 127},
    {"OFFICE1.PCX", 640, 480, 0, 127},
    {"OFFICE2.PCX", 640, 480, 0, 127},
    {"OFFSWDWN.PCX", office_switch_width, office_switch_height, 0, 127},
    {"OFFSWUP.PCX", office_switch_width, office_switch_height, 0, 127},
    {"OFFRECHT.PCX", 128, 428, 0, 127},
    {"OFFRBUT.PCX", office_view_buttons_width, office_view_buttons_height, 0, 127},
    {"OFFEND.PCX", office_end_width, office_end_height, 0, 127},
};

const uint8_t interface_colours[10][3] = {{0, 0, 0},    {63, 63, 63}, {47, 47, 47}, {32, 32, 32},
                                          {16, 16, 16}, {63, 0, 0},   {0, 63, 0},   {0, 0, 63},
                                          {63, 63, 0},  {0, 0, 0}};

class DataPictures : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    std::snprintf(data_path, sizeof data_path, "%s/", FILMFABRIK_DATA_DIR);
  }
};

std::string data_file(const char* name) {
  return read_host_file(std::string(FILMFABRIK_DATA_DIR "/") + name);
}

// Relative luminance of a 6-bit palette entry as the monitor shows it.
double luminance(const uint8_t* palette, int entry) {
  double l = 0;
  const double weights[3] = {0.2126, 0.7152, 0.0722};
  for (int c = 0; c < 3; ++c) {
    const int v6 = palette[3 * entry + c] & 63;
    const double v = (v6 << 2 | v6 >> 4) / 255.0;
    l += weights[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return l;
}

double contrast(const uint8_t* palette, int a, int b) {
  const double la = luminance(palette, a), lb = luminance(palette, b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::set<int> colours_in(const uint8_t* pixels, int x1, int y1, int x2, int y2) {
  std::set<int> found;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      found.insert(pixels[y * screen_width + x]);
  return found;
}

TEST_F(DataPictures, EveryPictureLoadsAtItsSizeWithTheEntriesOfItsKind) {
  for (const Picture_case& c : pictures) {
    SCOPED_TRACE(c.name);
    const std::string file = data_file(c.name);
    ASSERT_GT(file.size(), 128u + 769u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    EXPECT_EQ(bytes[66] | bytes[67] << 8, c.width);
    EXPECT_EQ((bytes[10] | bytes[11] << 8) + 1, c.height);
    const uint8_t* pixels = nullptr;
    if (c.width == screen_width && c.height == screen_height) {
      ASSERT_EQ(load_pcx_page(c.name), 1);
      pixels = draw_page->pixels;
    } else {
      const int slot = picture_count;
      ASSERT_EQ(load_picture(c.name), 1);
      EXPECT_EQ(picture_table[slot].width, c.width);
      EXPECT_EQ(picture_table[slot].height, c.height);
      pixels = picture_table[slot].data;
    }
    int outside = 0;
    for (int i = 0; i < c.width * c.height; ++i)
      if (pixels[i] < c.first || pixels[i] > c.last)
        ++outside;
    EXPECT_EQ(outside, 0);
    free_pictures();
  }
}

TEST_F(DataPictures, InterfacePicturesShareOnePaletteWithTheInterfaceColours) {
  const std::string first = data_file(pictures[0].name);
  ASSERT_GT(first.size(), 768u);
  const std::string shared = first.substr(first.size() - 768, 3 * 128);
  for (const Picture_case& c : pictures) {
    if (c.last > 127)
      continue;
    SCOPED_TRACE(c.name);
    const std::string file = data_file(c.name);
    ASSERT_GT(file.size(), 769u);
    const std::string palette = file.substr(file.size() - 768);
    EXPECT_EQ(uint8_t(file[file.size() - 769]), 0x0C);
    EXPECT_EQ(palette.substr(0, 3 * 128), shared);
    // Button pictures are drawn without their palette being forced, so the
    // file itself must hold the interface colours.
    for (int e = 0; e < 10; ++e)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(uint8_t(palette[3 * e + k]) / 4, interface_colours[e][k]);
  }
}

// What the new-game screen reads from its picture once the buttons are drawn.
TEST_F(DataPictures, NewGameScreenGivesAVisibleFieldAndFrame) {
  ASSERT_EQ(load_pcx_page("NAME01.PCX"), 1);
  const uint8_t* p = draw_page->pixels;
  const auto at = [p](const Probe& probe) { return p[probe.y * screen_width + probe.x]; };
  const int picture_a = at(frame_colour_a_probe), picture_b = at(frame_colour_b_probe);
  ASSERT_EQ(load_button_set("NAME.ABK"), 1);
  for (int i = 0; i < new_game_zone_count; ++i)
    draw_picture(new_game_zones[i].left, new_game_zones[i].top, i + 1);
  const int field = at(field_colour_probe);
  const int frame_a = at(frame_colour_a_probe), frame_b = at(frame_colour_b_probe);
  EXPECT_EQ(frame_a, picture_a);
  EXPECT_EQ(frame_b, picture_b);
  EXPECT_NE(frame_a, frame_b);

  // The entry field is cleared with its own colour: it must be one colour,
  // and black typing and the white name (black shadow) must read on it.
  const Box& f = entry_field;
  EXPECT_EQ(colours_in(p, f.x1, f.y1, f.x2, f.y2), std::set<int>{field});
  EXPECT_GE(contrast(draw_page->palette, field, 0), 4.5);
  EXPECT_GE(contrast(draw_page->palette, field, 1), 3.0);

  // The selection frame drawn over a button's edge must stand out: almost
  // every pixel of it contrasts 3:1 or more with what it covers and with the
  // pixel beside it outside the button.
  for (int i = 0; i < new_game_zone_count; ++i) {
    SCOPED_TRACE(i);
    std::vector<uint8_t> before(p, p + screen_width * screen_height);
    const Zone& z = new_game_zones[i];
    const int x1 = z.left, y1 = z.top, x2 = z.right - 1, y2 = z.bottom - 1;
    draw_bevel(x1, y1, x2, y2, frame_a, frame_b);
    int edge = 0, covering = 0, beside = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        if (x != x1 && x != x2 && y != y1 && y != y2)
          continue;
        ++edge;
        const int frame = p[y * screen_width + x];
        const int outside_x = x == x1 ? x - 1 : x == x2 ? x + 1 : x;
        const int outside_y = outside_x == x ? (y == y1 ? y - 1 : y + 1) : y;
        if (contrast(draw_page->palette, frame, before[size_t(y * screen_width + x)]) >= 3.0)
          ++covering;
        if (contrast(draw_page->palette, frame, p[outside_y * screen_width + outside_x]) >= 3.0)
          ++beside;
      }
    EXPECT_GE(covering * 10, edge * 9);
    EXPECT_GE(beside * 10, edge * 9);
    draw_picture(x1, y1, i + 1);
  }
  free_pictures();
}

// Places where the game writes: they must be calm (at most three colours)
// and every colour there must stand apart from the text colour.
struct Writing_place {
  const char* picture;
  Box place;
  int text_colour;
  double min_contrast;
};

// A line of the film wall: its text right of the hall's name, from 10 rows
// above its baseline to 1 below.
constexpr Box film_line(int k) {
  const int baseline = film_line_first_baseline + film_line_step * k;
  return {film_wall_box.x1 + 52, baseline - 10, film_wall_box.x2, baseline + 1};
}

const Writing_place writing_places[] = {
    // the prompt (red, black outline)
    {"NAME01.PCX",
     {prompt_strip.x1, prompt_strip.y1 + 4, prompt_strip.x2, prompt_strip.y2 - 3},
     5,
     3.0},
    {"CENTER01.PCX", status_boxes[0], 1, 10.0}, // status boxes
    {"CENTER01.PCX", status_boxes[1], 1, 10.0},
    {"CENTER01.PCX", status_boxes[2], 1, 10.0},
    {"CENTER01.PCX", status_boxes[3], 1, 10.0},
    {"CENTER01.PCX", date_strip, 7, 2.0}, // date (blue on the black strip)
    {"CENTER01.PCX", hour_box, 7, 2.0},   // hour
    // the speed rail and its green mark
    {"CENTER01.PCX",
     {speed_rail_left, speed_rail_y - 1, speed_rail_right, speed_rail_y + 1},
     6,
     3.0},
    {"CENTER01.PCX", film_line(0), 8, 7.0}, // the five lines of the film wall
    {"CENTER01.PCX", film_line(1), 8, 7.0},
    {"CENTER01.PCX", film_line(2), 8, 7.0},
    {"CENTER01.PCX", film_line(3), 8, 7.0},
    {"CENTER01.PCX", film_line(4), 8, 7.0},
    {"ENDE.PCX", {150, 56, 490, 118}, 8, 4.5}, // the verdict
    {"ENDE.PCX", {8, 136, 612, 352}, 1, 7.0},  // the high-score list
    // The status line of the town map and the agent (white on black).
    {"TOWN.PCX", status_boxes[0], 1, 10.0},
    {"TOWN.PCX", status_boxes[3], 1, 10.0},
    {"AGENT01.PCX", status_boxes[1], 1, 10.0},
    {"AGENT01.PCX", status_boxes[3], 1, 10.0},
    // The clerk's white lines and the player's yellow answers.
    {"BANK01.PCX", clerk_area, 1, 7.0},
    {"BANK01.PCX", answer_boxes[0], 8, 7.0},
    {"BANK01.PCX", answer_boxes[1], 8, 7.0},
    // The agent's list (white, yellow when selected), the fee on the panel,
    // the names (white) and fees (green) on the contract board.
    {"AGENT01.PCX", agent_names.area, 1, 10.0},
    {"AGENT01.PCX", agent_names.area, 8, 10.0},
    {"AGENT01.PCX",
     {agent_info_panel.x1, fee_caption_baseline - 10, agent_info_panel.x2, fee_baseline + 1},
     1,
     4.5},
    {"AGENT01.PCX", board_fields[category_actors].area, 1, 7.0},
    {"AGENT01.PCX", board_fields[category_actors].area, 6, 4.5},
    {"AGENT01.PCX", board_fields[category_music].area, 6, 4.5},
    // The rental's card: every line in red.
    {"VERLEIH2.PCX", card_fields[0], 5, 3.5},
    {"VERLEIH2.PCX", card_fields[1], 5, 3.5},
    {"VERLEIH2.PCX", card_fields[2], 5, 3.5},
    {"VERLEIH2.PCX", card_fields[3], 5, 3.5},
    {"VERLEIH2.PCX", card_fields[4], 5, 3.5},
    // the studio's fields (white, black shadow) and the typed title (yellow)
    {"STUDIMEN.PCX", title_field, 8, 7.0},
    {"STUDIMEN.PCX", author_place, 1, 7.0},
    {"STUDIMEN.PCX", inside(genre_field.frame), 1, 7.0},
    {"STUDIMEN.PCX", inside(epoch_field.frame), 1, 7.0},
    {"STUDIMEN.PCX", inside(location_field.frame), 1, 7.0},
    {"STUDIMEN.PCX", inside(set_field.frame), 1, 7.0},
    {"STUDIMEN.PCX", days_total_box, 1, 7.0},
    // the viewer's names and prices
    {"KULISMEN.PCX", location_name_line, 1, 7.0},
    {"KULISMEN.PCX", set_name_line, 1, 7.0},
    {"KULISMEN.PCX", location_price_line, 1, 7.0},
    {"KULISMEN.PCX", set_price_line, 1, 7.0},
    // the offer's letter, white and red
    {"DREHBUCH.PCX", letter_sheet, 1, 7.0},
    {"DREHBUCH.PCX", letter_sheet, 5, 3.5},
};

// The place on the draw page: at most three colours, each standing apart from
// the text colour.
void expect_calm(const Box& b, int text_colour, double min_contrast) {
  SCOPED_TRACE(std::to_string(b.x1) + "," + std::to_string(b.y1) + " - " + std::to_string(b.x2) +
               "," + std::to_string(b.y2));
  const std::set<int> found = colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2);
  EXPECT_LE(found.size(), 3u);
  for (const int colour : found)
    EXPECT_GE(contrast(draw_page->palette, colour, text_colour), min_contrast) << colour;
}

TEST_F(DataPictures, PlacesWhereTheGameWritesAreCalm) {
  for (const Writing_place& w : writing_places) {
    SCOPED_TRACE(w.picture);
    ASSERT_EQ(load_pcx_page(w.picture), 1);
    expect_calm(w.place, w.text_colour, w.min_contrast);
  }
}

// The box office's screens write white numbers and yellow titles into the cells
// of their tables, and the hall view its captions on the valance.
std::vector<Writing_place> box_office_places() {
  std::vector<Writing_place> places = {
      {"SAAL01.PCX", {120, caption_strip.y1 + 8, 519, caption_strip.y2}, 8, 7.0},
      {"ARCHIV01.PCX", list_box, 8, 7.0},
  };
  for (int h = 1; h <= 5; ++h) {
    places.push_back({"TAG_STAT.PCX", day_title_box(h), 8, 7.0});
    for (const int right : day_slot_right) {
      const int y = day_hall_baseline(h);
      places.push_back({"TAG_STAT.PCX", number_cell(right, y, day_cell_chars), 1, 7.0});
      places.push_back(
          {"TAG_STAT.PCX", number_cell(right, y + day_takings_offset, day_cell_chars), 1, 7.0});
    }
    places.push_back({"FLM_STAT.PCX", film_title_box(h), 8, 7.0});
    for (int c = 0; c < film_column_count; ++c)
      places.push_back(
          {"FLM_STAT.PCX",
           number_cell(film_column_right[c], film_number_baselines[h - 1], film_column_chars[c]),
           c == film_profit_col ? 5 : 1, c == film_profit_col ? 4.5 : 7.0});
  }
  for (const int right : day_slot_right)
    for (const int y : {day_takings_baseline, day_costs_baseline, day_result_baseline})
      places.push_back({"TAG_STAT.PCX", number_cell(right, y, day_cell_chars), 1, 7.0});
  for (int place = 1; place <= chart_places; ++place) {
    places.push_back(
        {"CHARTS.PCX", chart_line(place, chart_place_x - 1, chart_place_x + 25), 1, 7.0});
    places.push_back({"CHARTS.PCX", chart_line(place, chart_title_x - 1, 380), 8, 7.0});
    places.push_back(
        {"CHARTS.PCX", chart_line(place, chart_week_right - 75, chart_week_right), 1, 7.0});
    places.push_back(
        {"CHARTS.PCX", chart_line(place, chart_total_right - 90, chart_total_right), 1, 7.0});
  }
  return places;
}

void expect_places_calm(const std::vector<Writing_place>& places) {
  for (const Writing_place& w : places) {
    SCOPED_TRACE(w.picture);
    ASSERT_EQ(load_pcx_page(w.picture), 1);
    expect_calm(w.place, w.text_colour, w.min_contrast);
  }
}

TEST_F(DataPictures, PlacesWhereTheBoxOfficeWritesAreCalm) {
  expect_places_calm(box_office_places());
}

// The desk over the hub: the standard price's fields are one colour, the one
// the desk takes at its probe, and its black digits read on it; the shows'
// prices (white, black outline) read on both switches.
TEST_F(DataPictures, DeskPanelGivesFieldsAndSwitchesToWriteOn) {
  ASSERT_EQ(load_pcx_page("CENTER01.PCX"), 1);
  ASSERT_EQ(load_button_set("KASSE.ABK"), 1);
  draw_picture(0, panel_top, desk_panel);
  const int field = draw_page->pixels[desk_field_probe.y * screen_width + desk_field_probe.x];
  for (const Desk_column& c : desk_columns) {
    SCOPED_TRACE(c.centre);
    EXPECT_EQ(colours_in(draw_page->pixels, c.field_x, standard_field_top,
                         c.field_x + standard_field_width - 1, standard_field_bottom),
              std::set<int>{field});
    for (int row = 0; row < show_rows; ++row) {
      draw_picture_opaque(c.switch_x, show_switch_y + show_row_step * row,
                          row % 2 ? desk_switch_on : desk_switch_off);
      const int y = show_price_baseline + show_row_step * row;
      expect_calm({c.centre - 12, y - 9, c.centre + 12, y + 1}, 1, 7.0);
    }
  }
  EXPECT_GE(contrast(draw_page->palette, field, 0), 7.0);
  free_pictures();
}

// The archive's cards laid on the archive: red writing on plain paper; the
// programme card's title lines black, as the archive clears them, and its weeks
// fields one colour, the one the archive takes at its probe, with white weeks.
TEST_F(DataPictures, ArchiveCardsGivePlacesToWriteOn) {
  ASSERT_EQ(load_pcx_page("ARCHIV01.PCX"), 1);
  ASSERT_EQ(load_button_set("ARCHIV.ABK"), 1);
  draw_picture(card_x, card_y, archive_info_card);
  expect_calm({archive_card_title_x - 1, archive_card_title_baseline - 10, 450,
               archive_card_title_baseline + 2},
              5, 3.5);
  for (const int y : card_details_baselines)
    expect_calm({card_details_x - 1, y - 10, 465, y + 2}, 5, 3.5);
  expect_calm({genre_centre - 40, genre_baseline - 10, genre_centre + 40, genre_baseline + 2}, 5,
              3.5);
  expect_calm({origin_centre - 45, origin_baseline - 10, origin_centre + 45, origin_baseline + 2},
              5, 3.5);
  expect_calm({archive_fee_right - 70, archive_fee_baseline - 10, archive_fee_right,
               archive_fee_baseline + 2},
              5, 3.5);

  draw_picture(card_x, card_y, archive_programme_card);
  const int weeks = draw_page->pixels[week_field_probe.y * screen_width + week_field_probe.x];
  for (int m = 1; m <= hall_rows; ++m) {
    SCOPED_TRACE(m);
    const Box line = programme_title_line(m);
    for (const int colour : colours_in(draw_page->pixels, line.x1, line.y1, line.x2, line.y2))
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(draw_page->palette[3 * colour + k], 0);
    const Box field = weeks_field(m);
    EXPECT_EQ(colours_in(draw_page->pixels, field.x1, field.y1, field.x2, field.y2),
              std::set<int>{weeks});
  }
  EXPECT_GE(contrast(draw_page->palette, weeks, 1), 4.5);
  free_pictures();
}

// The production's screens erase their text places in the colour they read from the
// picture: each place must be that one colour, or an erased line would show a seam.
TEST_F(DataPictures, ProductionPlacesAreTheColourTheScreensEraseThemWith) {
  const auto colour_at = [](const Probe& p) { return int(draw_page->pixels[p.y * 640 + p.x]); };
  ASSERT_EQ(load_pcx_page("STUDIMEN.PCX"), 1);
  const int panel = colour_at(studio_panel_probe);
  for (const Box& b : {title_field, inside(genre_field.frame), inside(epoch_field.frame),
                       inside(location_field.frame), inside(set_field.frame), days_total_box})
    EXPECT_EQ(colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2), std::set<int>{panel})
        << b.x1 << "," << b.y1;
  ASSERT_EQ(load_pcx_page("KULISMEN.PCX"), 1);
  const int names = colour_at(name_colour_probe), prices = colour_at(price_colour_probe);
  for (const Box& b : {location_name_line, set_name_line})
    EXPECT_EQ(colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2), std::set<int>{names});
  for (const Box& b : {location_price_line, set_price_line})
    EXPECT_EQ(colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2), std::set<int>{prices});
  // The composer over the studio: its columns and the strip of the chosen words.
  ASSERT_EQ(load_pcx_page("STUDIMEN.PCX"), 1);
  ASSERT_EQ(load_picture("STPOPUP3.PCX"), 1);
  draw_picture_opaque(composer_x, composer_y, 1);
  free_pictures();
  const int column_panel = colour_at(composer_panel_probe);
  for (int k = 1; k <= composer_column_count; ++k) {
    const int x = column_left(k);
    EXPECT_EQ(
        colours_in(draw_page->pixels, x, column_clear_top, x + column_width - 1, words_bottom),
        std::set<int>{column_panel});
    EXPECT_EQ(colours_in(draw_page->pixels, x, chosen_top, x + column_width - 1, chosen_bottom),
              std::set<int>{column_panel});
  }
  EXPECT_GE(contrast(draw_page->palette, column_panel, 5), 3.0); // the chosen word in red
}

TEST_F(DataPictures, HubBoxesAreAsBlackAsTheGameFillsThem) {
  ASSERT_EQ(load_pcx_page("CENTER01.PCX"), 1);
  const Box boxes[] = {status_boxes[0], status_boxes[1], status_boxes[2],
                       status_boxes[3], date_strip,      hour_box};
  for (const Box& b : boxes)
    for (const int colour : colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2))
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(draw_page->palette[3 * colour + k], 0) << b.x1 << "," << b.y1;
}

// Every zone of a screen lies on a drawn control. The picture, with the
// screen's button set drawn at its zones' corners (slot i + 1 on zone i) where
// it has one, must not be a plain fill inside a zone (three colours at least,
// none over 80 % of it), and three of the zone's four sides must cross the
// control's outline: a contrast of 2:1 or more between neighbouring pixels
// within 4 pixels of the side, along at least a third of the side.
//
// A screen that lays panels or cards over its picture is checked as it shows
// them: compose draws them onto the loaded picture. Zones whose caption the
// screen writes itself (a line to answer with; given by index) are calm
// places of at most three colours, framed.
template <size_t N>
void expect_controls_under_zones(const char* picture, const Zone (&zones)[N],
                                 const std::function<void()>& compose,
                                 std::initializer_list<int> fields = {}) {
  ASSERT_EQ(load_pcx_page(picture), 1);
  compose();
  const uint8_t* p = draw_page->pixels;
  const uint8_t* palette = draw_page->palette;
  const auto at = [p](int x, int y) {
    return p[std::clamp(y, 0, screen_height - 1) * screen_width +
             std::clamp(x, 0, screen_width - 1)];
  };
  constexpr int band = 4;
  // The share of the side's positions where the line across it, from band
  // pixels outside to band inside, steps by 2:1 or more.
  const auto crossed = [&](int from, int to, int across, int step, bool vertical_side) {
    int hits = 0;
    for (int along = from; along <= to; ++along) {
      for (int k = -band + 1; k < band; ++k) {
        const int a = across + k * step, b = a + step;
        const int pa = vertical_side ? at(a, along) : at(along, a);
        const int pb = vertical_side ? at(b, along) : at(along, b);
        if (contrast(palette, pa, pb) >= 2.0) {
          ++hits;
          break;
        }
      }
    }
    return double(hits) / (to - from + 1);
  };
  for (size_t i = 0; i < N; ++i) {
    const Zone& z = zones[i];
    const int x1 = z.left + 1, y1 = z.top + 1, x2 = z.right - 1;
    const int y2 = std::min(z.bottom - 1, screen_height - 1);
    std::map<int, int> colours;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        ++colours[at(x, y)];
    int most = 0;
    for (const auto& c : colours)
      most = std::max(most, c.second);
    const double sides[4] = {crossed(y1, y2, z.left, 1, true), crossed(y1, y2, z.right, -1, true),
                             crossed(x1, x2, z.top, 1, false),
                             crossed(x1, x2, z.bottom, -1, false)};
    const int framed = int(std::count_if(sides, sides + 4, [](double s) { return s >= 1.0 / 3; }));
    const bool plain = colours.size() < 3 || most * 5 > (x2 - x1 + 1) * (y2 - y1 + 1) * 4;
    const bool field = std::find(fields.begin(), fields.end(), int(i)) != fields.end();
    EXPECT_TRUE((field ? colours.size() <= 3 : !plain) && framed >= 3)
        << picture << ": no drawn control under zone " << i << " (" << z.left << ", " << z.top
        << ", " << z.right << ", " << z.bottom << "): " << colours.size() << " colours, sides "
        << sides[0] << " " << sides[1] << " " << sides[2] << " " << sides[3];
  }
}

// With the screen's button set drawn at its zones' corners, or a set whose
// pictures the screen draws elsewhere (a panel that opens over the background)
// at the places named.
struct Placed_slot {
  int slot, x, y;
};
template <size_t N>
void expect_controls_under_zones(const char* picture, const Zone (&zones)[N],
                                 const char* button_bank = nullptr,
                                 std::initializer_list<Placed_slot> placed = {},
                                 std::initializer_list<int> fields = {}) {
  expect_controls_under_zones(
      picture, zones,
      [&] {
        if (button_bank == nullptr)
          return;
        ASSERT_EQ(load_button_set(button_bank), 1);
        for (size_t i = 0; i < N && placed.size() == 0; ++i)
          draw_picture(zones[i].left, zones[i].top, int(i) + 1);
        for (const Placed_slot& p : placed)
          draw_picture_opaque(p.x, p.y, p.slot);
        free_pictures();
      },
      fields);
}

TEST_F(DataPictures, EveryHubZoneLiesOnADrawnControl) {
  expect_controls_under_zones("CENTER01.PCX", hub_zones);
}

TEST_F(DataPictures, EveryNewGameZoneLiesOnADrawnControl) {
  expect_controls_under_zones("NAME01.PCX", new_game_zones, "NAME.ABK");
}

TEST_F(DataPictures, EveryTownZoneLiesOnADrawnControl) {
  expect_controls_under_zones("TOWN.PCX", town_zones);
}

TEST_F(DataPictures, EveryBankZoneLiesOnADrawnControl) {
  expect_controls_under_zones("BANK01.PCX", bank_zones, nullptr, {}, {0, 1});
}

TEST_F(DataPictures, EveryAgentZoneLiesOnADrawnControl) {
  expect_controls_under_zones("AGENT01.PCX", agent_zones);
}

TEST_F(DataPictures, EveryRentalZoneLiesOnADrawnControl) {
  expect_controls_under_zones("VERLEIH2.PCX", rental_zones, "VERLEIH.ABK",
                              {{rental_slot_catalogue, catalogue_x, catalogue_y}});
}

// The colours a screen takes from its picture are those of the places it
// fills or frames with them, so that filling them changes nothing visible
// but the text.
struct Probed_place {
  const char* picture;
  Probe probe;
  Box place;
  bool outline_only; // a frame: only the rectangle's edge
};

const Probed_place probed_places[] = {
    {"BANK01.PCX", clerk_colour_probe, clerk_area, false},
    {"BANK01.PCX", answer_colour_probe, answer_boxes[0], false},
    {"BANK01.PCX", answer_colour_probe, answer_boxes[1], false},
    {"AGENT01.PCX", panel_colour_probe, agent_info_panel, false},
    {"AGENT01.PCX", board_colour_probe, board_fields[category_director].area, false},
    {"AGENT01.PCX", board_colour_probe, board_fields[category_actors].area, false},
    {"AGENT01.PCX", board_colour_probe, board_fields[category_music].area, false},
    {"AGENT01.PCX", frame_erase_probe, {7, 81, 54, 128}, true},
    {"AGENT01.PCX", frame_erase_probe, {7, 426, 54, 473}, true},
    {"VERLEIH2.PCX", card_colour_probe, card_fields[0], false},
    {"VERLEIH2.PCX", card_colour_probe, card_fields[2], false},
    {"VERLEIH2.PCX", card_colour_probe, card_fields[4], false},
    {"VERLEIH2.PCX", genre_erase_probe, genre_flash(first_genre_button), true},
    {"VERLEIH2.PCX", genre_erase_probe, genre_flash(17), true},
};

TEST_F(DataPictures, ProbedColoursAreThoseOfThePlacesTheyFill) {
  for (const Probed_place& p : probed_places) {
    const Box& b = p.place;
    SCOPED_TRACE(std::string(p.picture) + " " + std::to_string(b.x1) + "," + std::to_string(b.y1));
    ASSERT_EQ(load_pcx_page(p.picture), 1);
    const int colour = colour_at(p.probe);
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x)
        if (!p.outline_only || x == b.x1 || x == b.x2 || y == b.y1 || y == b.y2) {
          ASSERT_EQ(draw_page->pixels[y * screen_width + x], colour) << x << "," << y;
        }
  }
  // Every frame of the agent's trades and of the rental's genres.
  ASSERT_EQ(load_pcx_page("AGENT01.PCX"), 1);
  for (int c = category_director; c < category_count; ++c) {
    const Zone z = category_zone(c);
    for (const int x : {z.left, z.right})
      EXPECT_EQ(draw_page->pixels[(z.top + 20) * screen_width + x], colour_at(frame_erase_probe));
  }
  ASSERT_EQ(load_pcx_page("VERLEIH2.PCX"), 1);
  for (int b = first_genre_button; b < first_genre_button + genre_buttons; ++b) {
    const Box f = genre_flash(b);
    EXPECT_EQ(draw_page->pixels[f.y2 * screen_width + f.x2], colour_at(genre_erase_probe)) << b;
  }
}

// The agent's panels where the screen writes on them: the speciality in red
// on the directors' card, the message box's white and yellow lines.
TEST_F(DataPictures, TheAgentsPanelsAreCalmWhereTheScreenWrites) {
  const struct {
    const char* picture;
    Box place; // in the panel's own coordinates
    int text_colour;
    double min_contrast;
  } places[] = {
      {"AGPOPUP2.PCX", {100, speciality_baseline - agent_info_panel.y1 - 10, 194, 142}, 5, 3.5},
      {"AGPOPUP3.PCX", {8, 20, 291, 218}, 1, 7.0},
      {"AGPOPUP3.PCX", {8, 20, 291, 218}, 8, 7.0},
  };
  for (const auto& w : places) {
    SCOPED_TRACE(w.picture);
    const int slot = picture_count;
    ASSERT_EQ(load_picture(w.picture), 1);
    const Picture_slot& p = picture_table[slot];
    std::set<int> found;
    for (int y = w.place.y1; y <= w.place.y2; ++y)
      for (int x = w.place.x1; x <= w.place.x2; ++x)
        found.insert(p.data[y * p.width + x]);
    EXPECT_LE(found.size(), 3u);
    const uint8_t* palette = p.data + size_t(p.width) * size_t(p.height);
    for (const int colour : found)
      EXPECT_GE(contrast(palette, colour, w.text_colour), w.min_contrast) << colour;
    free_pictures();
  }
}

// The desk as it opens over the hub: the panel, and for every show its switch
// between its buttons.
TEST_F(DataPictures, EveryDeskZoneLiesOnADrawnControl) {
  expect_controls_under_zones("CENTER01.PCX", desk_zones.zones, [] {
    ASSERT_EQ(load_button_set("KASSE.ABK"), 1);
    draw_picture(0, panel_top, desk_panel);
    for (const Desk_column& c : desk_columns)
      for (int row = 0; row < show_rows; ++row) {
        const int y = show_button_y + show_row_step * row;
        draw_picture_opaque(c.switch_x, show_switch_y + show_row_step * row, desk_switch_off);
        draw_picture(c.up_x, y, desk_up);
        draw_picture(c.down_x, y, desk_down);
      }
    free_pictures();
  });
}

// The archive with the programme card open, whose buttons are the hall rows'
// zones. The list is the black screen the archive writes its titles on (its
// calm is checked with the places the box office writes); every other zone is a
// button.
TEST_F(DataPictures, EveryArchiveZoneLiesOnADrawnControl) {
  Zone buttons[archive_zone_count - 1];
  for (int i = 0, n = 0; i < archive_zone_count; ++i)
    if (i != archive_list)
      buttons[n++] = archive_zones.zones[i];
  expect_controls_under_zones("ARCHIV01.PCX", buttons, [] {
    ASSERT_EQ(load_button_set("ARCHIV.ABK"), 1);
    draw_picture(card_x, card_y, archive_programme_card);
    free_pictures();
  });
}

TEST_F(DataPictures, EveryProductionZoneLiesOnADrawnControl) {
  expect_controls_under_zones("DREHBUCH.PCX", offer_zones, "DBA.ABK");
  expect_controls_under_zones("STUDIMEN.PCX", studio_zones, nullptr, {},
                              {studio_genre, studio_epoch, studio_location, studio_set});
  expect_controls_under_zones("STUDIMEN.PCX", composer_zones,
                              [] {
                                ASSERT_EQ(load_picture("STPOPUP3.PCX"), 1);
                                draw_picture_opaque(composer_x, composer_y, 1);
                                free_pictures();
                              },
                              {composer_words});
  expect_controls_under_zones("KULISMEN.PCX", viewer_zones);
}

// The history screen's two paging buttons.
TEST_F(DataPictures, EveryHistoryZoneLiesOnADrawnControl) {
  expect_controls_under_zones("HISTORY.PCX", history_zones);
}

// The shoot's end, the premiere, the festivals and the history write their texts on calm
// places: the incidents' messages, the cost statement's heading and rows, the review's page
// in the hall, the festival's announcement strip and the history's title strip and date.
std::vector<Writing_place> release_places() {
  std::vector<Writing_place> places = {
      {"HURRICAN.PCX", incident_text_box, 8, 7.0},
      {"KRANK.PCX", incident_text_box, 8, 7.0},
      {"STREIK1.PCX", incident_text_box, 8, 7.0},
      {"CHART00.PCX", statement_heading_box, 1, 7.0},
      {"CHART00.PCX", statement_heading_box, 8, 4.5},
      {"CHART00.PCX", statement_title_box, 1, 7.0},
      {"SAAL01.PCX", review_page, 1, 7.0},
      {"FILMFEST.PCX", festival_text_box, 1, 7.0},
      {"FILMFEST.PCX", festival_text_box, 8, 4.5},
      {"OSCARVER.PCX", festival_text_box, 1, 7.0},
      {"OSCARVER.PCX", festival_text_box, 8, 4.5},
      {"HISTORY.PCX",
       {history_date_centre - 22, history_date_baseline - 11, history_date_centre + 22,
        history_date_baseline + 1},
       1,
       7.0},
  };
  for (int row = 0; row < statement_row_count; ++row) {
    places.push_back({"CHART00.PCX", statement_row_box(row), 1, 7.0});
    places.push_back({"CHART00.PCX", statement_row_box(row), row == statement_total ? 5 : 8,
                      row == statement_total ? 3.0 : 4.5});
  }
  for (const int x : {history_title_x, history_genre_x, history_epoch_x})
    places.push_back({"HISTORY.PCX",
                      {x - 1, history_strip_baseline - 11, x + 7 * 14, history_strip_baseline + 1},
                      1,
                      7.0});
  return places;
}

TEST_F(DataPictures, PlacesWhereTheReleaseWritesAreCalm) {
  expect_places_calm(release_places());
}

// The costume hire with the set under view's name bar as a field the screen
// writes; the effects studios with their panel open, whose buttons are zones;
// the office and its views with the buttons it draws.
TEST_F(DataPictures, EveryCostumeEffectsAndOfficeZoneLiesOnADrawnControl) {
  expect_controls_under_zones("REQUIME2.PCX", costume_zones.zones, [] {}, {costume_next});
  expect_controls_under_zones("FX01.PCX", effects_zones.zones, [] {
    ASSERT_EQ(load_button_set("EFX.ABK"), 1);
    draw_picture_opaque(effects_panel_x, effects_panel_y, effects_panel);
    free_pictures();
  });
  for (const char* office : {"OFFICE1.PCX", "OFFICE2.PCX"})
    expect_controls_under_zones(office, office_zones.zones, [] {
      ASSERT_EQ(load_button_set("BURO.ABK"), 1);
      draw_picture(office_view_buttons_x, office_view_buttons_y, office_view_buttons);
      draw_picture(office_end_x, office_end_y, office_end_button);
      draw_picture(office_switch_x, office_weekly_switch_y, office_switch_on);
      draw_picture(office_switch_x, office_daily_switch_y, office_switch_off);
      free_pictures();
    });
}

// The places the costume hire, the effects studios and the office write: the
// bars and the panel's lines are the one colour the screens erase them with,
// and white (with its black shadow) reads there; the office's views write
// white and yellow lines on the board.
TEST_F(DataPictures, CostumeEffectsAndOfficePlacesAreCalm) {
  ASSERT_EQ(load_pcx_page("REQUIME2.PCX"), 1);
  const int bar = colour_at(costume_bar_colour_probe);
  for (const Box& b : {costume_bar_inside(costume_name_bar), costume_bar_inside(costume_price_bar)})
    EXPECT_EQ(colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2), std::set<int>{bar});
  EXPECT_GE(contrast(draw_page->palette, bar, 1), 4.5);

  ASSERT_EQ(load_pcx_page("FX01.PCX"), 1);
  ASSERT_EQ(load_button_set("EFX.ABK"), 1);
  draw_picture_opaque(effects_panel_x, effects_panel_y, effects_panel);
  free_pictures();
  const int panel = colour_at(effects_panel_colour_probe);
  for (const Box& b :
       {effects_name_line, effects_films_lines, effects_fields_lines, effects_fee_line})
    EXPECT_EQ(colours_in(draw_page->pixels, b.x1, b.y1, b.x2, b.y2), std::set<int>{panel})
        << b.x1 << "," << b.y1;
  EXPECT_GE(contrast(draw_page->palette, panel, 1), 7.0);
  for (const int baseline : effects_caption_baselines) // red captions, font 2
    expect_calm({effects_text_centre - 60, baseline - 6, effects_text_centre + 60, baseline + 2}, 5,
                3.5);
  const Box& p = effects_percent_box;
  EXPECT_EQ(colours_in(draw_page->pixels, p.x1, p.y1, p.x2, p.y2).size(), 1u);
  expect_calm(p, 1, 10.0);

  ASSERT_EQ(load_pcx_page("OFFICE2.PCX"), 1);
  for (int line = 0; line < last_alltime_row + 2; ++line) {
    const int y = office_alltime_heading_baseline + office_line_step * line;
    for (const int colour : {1, 8})
      expect_calm({office_place_x - 1, y - 11, office_total_right, y + 2}, colour, 7.0);
  }
}

// The check fails for zones over the plain sky, the paving and the curtain.
TEST_F(DataPictures, AZoneOverTheBackgroundHasNoControl) {
  const Zone sky[] = {{10, 50, 100, 110}};
  const Zone paving[] = {{30, 360, 130, 400}};
  const Zone curtain[] = {{20, 200, 120, 300}};
  EXPECT_NONFATAL_FAILURE(expect_controls_under_zones("CENTER01.PCX", sky), "no drawn control");
  EXPECT_NONFATAL_FAILURE(expect_controls_under_zones("CENTER01.PCX", paving), "no drawn control");
  EXPECT_NONFATAL_FAILURE(expect_controls_under_zones("NAME01.PCX", curtain), "no drawn control");
}

// The film posters the catalogues name. The hall view draws each opaque on
// the cinema screen and fades in only entries 128..255 with the poster's own
// palette, so each must be there at 320 x 200 in those entries, and show a
// picture of its own. (referenced_pictures() is the catalogue builder's,
// compiled into the catalogue tests.)
TEST_F(DataPictures, EveryPosterTheCataloguesNameShowsOnTheCinemaScreen) {
  const std::vector<std::string> names = referenced_pictures();
  ASSERT_FALSE(names.empty());
  std::set<std::vector<uint8_t>> seen;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const int slot = picture_count;
    ASSERT_EQ(load_picture(name.c_str()), 1);
    const Picture_slot& p = picture_table[slot];
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 200);
    const size_t pixels = size_t(p.width) * size_t(p.height);
    const uint8_t* palette = p.data + pixels;
    int outside = 0;
    std::set<int> used;
    for (size_t i = 0; i < pixels; ++i) {
      if (p.data[i] < 128)
        ++outside;
      used.insert(p.data[i]);
    }
    EXPECT_EQ(outside, 0);
    // Not faded in to a dark blur: many colours, bright lettering among them.
    EXPECT_GE(used.size(), 64u);
    double brightest = 0;
    for (const int entry : used)
      brightest = std::max(brightest, luminance(palette, entry));
    EXPECT_GT(brightest, 0.5);
    std::vector<uint8_t> picture(p.data, p.data + pixels);
    picture.insert(picture.end(), palette + 3 * 128, palette + 768);
    EXPECT_TRUE(seen.insert(picture).second) << "the same as another poster";
    free_pictures();
  }
}

// The writer's output read back by the game's loader gives the same pixels
// and palette, for rows with long runs, bytes that look like run markers and
// an odd width.
TEST_F(DataPictures, PcxWriterRoundTrips) {
  struct Shape {
    int width, height;
    const char* pattern;
  };
  const Shape shapes[] = {{80, 48, "runs"},
                          {81, 7, "markers"},
                          {200, 3, "long runs"},
                          {17, 5, "noise"},
                          {1, 1, "marker"}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.pattern);
    std::vector<uint8_t> pixels(size_t(s.width * s.height));
    for (size_t i = 0; i < pixels.size(); ++i) {
      const std::string pattern = s.pattern;
      if (pattern == "runs")
        pixels[i] = uint8_t(i / 70 % 3 == 0 ? 0xC5 : i / 13);
      else if (pattern == "markers")
        pixels[i] = uint8_t(0xC0 + i % 64);
      else if (pattern == "long runs")
        pixels[i] = uint8_t(i < 130 ? 0xFF : i < 400 ? 7 : 0xC0);
      else if (pattern == "noise")
        pixels[i] = uint8_t((i * 2654435761u) >> 13);
      else
        pixels[i] = 0xC1;
    }
    uint8_t palette[768];
    for (int i = 0; i < 768; ++i)
      palette[i] = uint8_t((i * 7) % 64);
    const std::vector<uint8_t> file =
        encode_pcx(pixels.data(), s.width, s.height, s.width, palette);
    ASSERT_EQ(file[0], 10);
    EXPECT_EQ(file[1], 5);
    EXPECT_EQ(file[2], 1);
    EXPECT_EQ(file[3], 8);
    EXPECT_EQ(file[65], 1);
    EXPECT_EQ(file[8] | file[9] << 8, s.width - 1);
    EXPECT_EQ(file[10] | file[11] << 8, s.height - 1);
    EXPECT_EQ(file[file.size() - 769], 0x0C);
    const int slot = picture_count;
    ASSERT_EQ(load_pcx_bytes(file.data(), file.size(), 2), 1);
    const Picture_slot& p = picture_table[slot];
    ASSERT_EQ(p.width, s.width);
    ASSERT_EQ(p.height, s.height);
    EXPECT_EQ(std::vector<uint8_t>(p.data, p.data + pixels.size()), pixels);
    EXPECT_EQ(std::memcmp(p.data + pixels.size(), palette, 768), 0);
    free_pictures();
  }
}

TEST_F(DataPictures, PcxWriterCompressesFlatAreas) {
  std::vector<uint8_t> flat(size_t(screen_width) * screen_height, 0xD0);
  uint8_t palette[768] = {};
  const std::vector<uint8_t> file =
      encode_pcx(flat.data(), screen_width, screen_height, screen_width, palette);
  // Eleven runs of at most 63 pixels per row of 640.
  EXPECT_EQ(file.size(), 128u + 480u * 11u * 2u + 769u);
  ASSERT_EQ(load_pcx_bytes(file.data(), file.size(), 0), 1);
  EXPECT_EQ(colours_in(draw_page->pixels, 0, 0, 639, 479), std::set<int>{0xD0});
}

} // namespace
