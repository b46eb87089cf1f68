// The costume hire, the effects studios and the office through the program
// itself: costumes and effects contracted and seen in the studio and the
// planned costs, the midnight's screens switched off and on, the calendar and
// the three lists read, a game saved, played on and loaded back exactly, and
// the game ended from the office.
#include <png.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "box_office_fixtures.h"
#include "core/hub_layout.h"
#include "office/office_layout.h"
#include "production/studio_layout.h"
#include "support.h"
#include "town/costume_layout.h"
#include "town/effects_layout.h"
#include "town/town.h"
#include "town/town_map_layout.h"
#include "town_fixtures.h"

namespace {

std::string click(const Zone& zone, int wait = 40) {
  return "click " + centre_of(zone) + "\nwait " + std::to_string(wait) + "\n";
}

std::string times(int n, const std::string& step) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += step;
  return s;
}

// A snapshot's pixels, three bytes a pixel.
std::vector<uint8_t> read_snapshot(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) ||
      image.width != screen_width || image.height != screen_height)
    return {};
  return rgb;
}

// The colour a 6-bit palette entry shows.
bool shows_entry(const uint8_t* rgb, const uint8_t* palette, int entry) {
  for (int k = 0; k < 3; ++k) {
    const int v = palette[3 * entry + k] & 63;
    if (rgb[k] != (v << 2 | v >> 4))
      return false;
  }
  return true;
}

// Pixels of the costume picture (colour 0 aside) that the snapshot does not
// show at x, y in the picture's own colours.
int costume_differences(const std::vector<uint8_t>& shot, const char* file, int x, int y) {
  const int slot = picture_count;
  if (!load_picture(file))
    return -1;
  const Picture_slot& p = picture_table[slot];
  const uint8_t* palette = p.data + size_t(p.width) * size_t(p.height);
  int differs = 0;
  for (int row = 0; row < p.height; ++row)
    for (int col = 0; col < p.width; ++col) {
      const uint8_t v = p.data[row * p.width + col];
      differs += v != 0 &&
                 !shows_entry(&shot[size_t(3 * ((y + row) * screen_width + x + col))], palette, v);
    }
  free_picture(slot);
  return differs;
}

// Pixels that a text drawn in yellow inks and the snapshot does not show yellow.
int unlike_yellow_text(const std::vector<uint8_t>& shot, const std::function<void()>& draw) {
  const std::vector<uint8_t> ink = text_drawn(1, draw);
  int differs = 0, inked = 0;
  for (size_t i = 0; i < ink.size(); ++i)
    if (ink[i] == 8) {
      ++inked;
      differs += !(shot[3 * i] == 255 && shot[3 * i + 1] == 255 && shot[3 * i + 2] == 0);
    }
  return inked > 0 ? differs : -1;
}

TEST(Office_game, ContractSaveLoadAndEndThroughTheProgram) {
  const std::string dir = make_temp_dir("office_game");
  // Wednesday night in March 1995: a studio with a script of its own, a director and
  // five million in cash; its first film is in the charts.
  prepare_machine();
  copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  money = 5000000;
  day = 15;
  month = 3;
  copy_text(month_name, sizeof month_name, "Maerz");
  copy_text(weekday_name, sizeof weekday_name, "Mittwoch");
  hour = 23;
  hour_length = 0;
  write_cell(project_table.at(project_author), "selbstverfaßt"_dos);
  write_cell(project_table.at(project_plot), "Ein alter Kapitän kehrt heim"_dos);
  write_cell(crew_table.at(crew_director, crew_name), "Regina Rost");
  write_cell(crew_table.at(crew_director, crew_fee), 2400);
  current_film = 1;
  set_studio_film(1, "Erster Streich", "3", 55, 40000, 90000);
  put_in_archive(1, "Erster Streich", 55, true);
  set_cell(charts_table, 4, charts_title, "Erster Streich");
  set_cell(charts_table, 4, charts_week_visitors, "40000");
  set_cell(charts_table, 4, charts_total_visitors, "90000");
  ASSERT_EQ(dump_game_state_file((dir + "slot.sav").c_str()), 1);

  const Zone* costume = costume_zones.zones;
  const Zone* effects = effects_zones.zones;
  const Zone* office = office_zones.zones;
  const std::string to_town = "click 100 100 right\nwait 400\n";
  const std::string right_click = "click 320 240 right\nwait 400\n";
  const std::string fastest = "click 215 205\n", pause = "click 155 205\nwait 30\n";
  const auto view = [&](int zone, const char* shot) {
    return click(office[zone], 40) + "expect-picture OFFICE2.PCX\nsnapshot " + shot +
           "\nclick 320 240\nwait 40\nexpect-picture OFFICE1.PCX\n";
  };
  const std::string script =
      hub_opening(dir) + "load " + dir + "slot.sav\nwait 100\n" + to_town +
      // The costume hire: the knights of the middle ages, their first suit taken.
      click(town_zones[town_costumes], 400) + click(costume[costume_epoch_first + 2]) +
      times(4, click(costume[costume_next])) + click(costume[costume_take]) +
      "snapshot costumes.png\n" + right_click +
      // The effects studios: five percent of Magic Lights, signed.
      click(town_zones[town_effects], 400) +
      click(effects[effects_firm_first + effects_firm_index("Magic Lights")]) +
      times(5, click(effects[effects_plus])) + "snapshot effects.png\n" +
      click(effects[effects_sign], 400) +
      // The studio shows the costumes and the costs.
      click(town_zones[town_studio], 600) + click(studio_zones[studio_costume], 100) +
      "move 5 300\nwait 20\nsnapshot studio_costume.png\nclick 320 240\nwait 100\n" +
      click(studio_zones[studio_costs], 100) +
      "move 5 300\nwait 20\nsnapshot studio_costs.png\nclick 320 240\nwait 100\n" + right_click +
      "dump contracted.sav\n" + click(town_zones[town_back], 400) +
      // The office: both midnight screens off; the midnight passes without them.
      click(hub_zones[hub_office], 300) + "expect-picture OFFICE1.PCX\n" +
      click(office[office_weekly_switch]) + click(office[office_daily_switch]) +
      "snapshot switched_off.png\n" + right_click + fastest + "wait 60\n" + pause +
      "expect-picture OFFICE1.PCX\ndump thursday.sav\n" +
      // Both on again; the calendar and the three lists; a save into slot 2.
      click(hub_zones[hub_office], 300) + click(office[office_weekly_switch]) +
      click(office[office_daily_switch]) + view(office_calendar, "calendar.png") +
      view(office_weekly_charts, "weekly.png") + view(office_alltime_charts, "alltime.png") +
      view(office_high_scores, "scores.png") + "dump saved.sav\n" +
      click(office[office_save + 1], 100) + right_click +
      // A week of play with both screens, up to the next charts.
      "on-picture TAG_STAT.PCX click 600 460\non-picture CHARTS.PCX click 600 460\n" + fastest +
      "wait-picture TAG_STAT.PCX 20000\nwait-picture CHARTS.PCX 30000\nwait 200\n" + pause +
      "dump played.sav\n" +
      // Slot 2 loaded back, then the end of the game from the office.
      click(hub_zones[hub_office], 300) + click(office[office_load + 1], 100) +
      "dump loaded.sav\n" + click(office[office_end], 300) +
      "expect-picture ENDE.PCX\nsnapshot end.png\nclick 320 240\nwait 300\ndump never.sav\n";
  ASSERT_EQ(run_game(dir, script), 0) << read_host_file(dir + "stderr");

  // The contracts, and what they add to the planned costs: the director's 50 days and
  // his studio, Ritter_1's 50 days, five percent of Magic Lights.
  prepare_machine();
  ASSERT_EQ(load_game_file((dir + "contracted.sav").c_str()), 1);
  EXPECT_STREQ(production_table.at(production_costume_group), "Ritter_1");
  EXPECT_STREQ(production_table.at(production_costume_cost), "95");
  EXPECT_STREQ(production_table.at(production_costume_picture), "COST11.PCX");
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_name), "Magic Lights");
  EXPECT_STREQ(crew_table.at(crew_effects_firm, crew_fee), "180000");
  EXPECT_STREQ(crew_table.at(crew_effects_share, crew_name), "5");
  EXPECT_EQ(planned_costs, 2400 * 50 + 450000 + 95 * 50 + 180000 * 5);

  // The studio's costume frame shows the suit, its costs the two contracts.
  const std::vector<uint8_t> costume_shot = read_snapshot(dir + "studio_costume.png");
  ASSERT_FALSE(costume_shot.empty());
  EXPECT_EQ(costume_differences(costume_shot, "COST11.PCX", costume_picture_x, costume_picture_y),
            0);
  const std::vector<uint8_t> costs_shot = read_snapshot(dir + "studio_costs.png");
  ASSERT_FALSE(costs_shot.empty());
  EXPECT_EQ(unlike_yellow_text(
                costs_shot,
                [] { draw_text_right("4750", plan_right, cost_baselines[cost_costumes], 8); }),
            0);
  EXPECT_EQ(unlike_yellow_text(
                costs_shot,
                [] { draw_text_right("900000", plan_right, cost_baselines[cost_effects], 8); }),
            0);

  // The midnight passed with both screens off (the script saw no picture loaded since the
  // office), and Thursday came.
  ASSERT_EQ(load_game_file((dir + "thursday.sav").c_str()), 1);
  EXPECT_STREQ(weekday_name, "Donnerstag");
  EXPECT_EQ(day, 16);

  // The slot holds the game as saved; played on, it differs; loaded, it is the same again.
  const std::string saved = read_host_file(dir + "saved.sav");
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(read_host_file(dir + "SD2.SAV"), saved);
  EXPECT_NE(read_host_file(dir + "played.sav"), saved);
  EXPECT_EQ(read_host_file(dir + "loaded.sav"), saved);
  for (const char* shot : {"calendar.png", "weekly.png", "alltime.png", "scores.png", "end.png"})
    EXPECT_FALSE(read_snapshot(dir + shot).empty()) << shot;

  // The end screen's click ended the program before the last dump.
  struct stat st;
  EXPECT_NE(::stat((dir + "never.sav").c_str(), &st), 0);
}

} // namespace
