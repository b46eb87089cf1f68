// The agent's screen: lists, scrolling, negotiations and contracts through
// clicks, the status line, and the look-only visit during a shoot.
#include <string>

#include "core/hub_layout.h"
#include "support.h"
#include "town/agent_layout.h"
#include "town/town.h"
#include "town_fixtures.h"

namespace {

const std::string in_the_office = "wait 400\n"; // the office fades in

std::string click_at(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 40\n";
}
std::string click(const Zone& zone) {
  return "click " + centre_of(zone) + "\nwait 40\n";
}
std::string choose(int category) {
  return click(category_zone(category));
}
// The k-th line of the list (from 0).
std::string line(int k) {
  return click_at(agent_list_centre, agent_names.first_baseline + agent_names.step * k - 4);
}

class Agent_screen : public Paths_test {
protected:
  void SetUp() override {
    Paths_test::SetUp();
    copy_text(data_path, sizeof data_path, "DATA\\"); // the pictures and FILM.DAT
    write_cell(project_table.at(project_author), "selbstverfaßt"_dos);
    money = 10000000;
    // The player's copies of the staff files, read before the game's.
    write_host_file(save + "REGIE.DAT", "Max Zanderbeck,555555553ac,0\r\nEva Bolt,555555553dr,2\r\n"
                                        "Otto Billig,111111111ko,0\r\n");
    write_host_file(save + "DARSTELL.DAT",
                    "Lotte Quarnbeck,f44443,0\r\nEmil Trellsen,m44443,0\r\n");
    write_host_file(save + "STATISTE.DAT", "20 Leute vom Markt,300,0\r\n");
    write_host_file(save + "STUNTMEN.DAT", "Die Fallmeister,2500,0\r\n");
    write_host_file(save + "KAMERA.DAT", "Team Lichtblick,1800,0\r\n");
    write_host_file(save + "MUSIK.DAT", "Ton und Takt,90000,0\r\n");
  }
  std::string crew(int row) {
    return std::string(crew_table.at(row, crew_name)) + "|" + crew_table.at(row, crew_fee);
  }
};

// Each trade through its buttons: a director and an actress negotiated, the
// teams contracted at their fees; the status line shows what they will cost.
TEST_F(Agent_screen, ContractingShowsThePlannedCostsInTheStatusLine) {
  const std::string negotiate = click(agent_zones[agent_negotiate]);
  const std::string sign = click(offer_contract);
  const std::string contract = click(agent_zones[agent_contract]);
  const std::vector<Look> seen = run_screen(
      in_the_office + choose(category_director) + line(0) + negotiate + "dump offer\n" + sign +
          "dump director\n" + choose(category_actors) + line(0) + negotiate + sign +
          choose(category_extras) + line(0) + contract + choose(category_stunts) + line(0) +
          contract + choose(category_camera) + line(0) + contract + choose(category_music) +
          line(0) + contract + "dump all\nclick 320 240 right\n",
      agent_screen);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(shows_text_centred(seen[0].page2, "48000 DM", 1, agent_message_centre,
                                 negotiation_first_baseline + 3 * negotiation_step, 1));
  EXPECT_EQ(crew(crew_director), "Max Zanderbeck|48000");
  EXPECT_EQ(crew(crew_lead), "Lotte Quarnbeck|28800");
  EXPECT_EQ(crew(crew_extras), "20 Leute vom Markt|300");
  EXPECT_EQ(crew(crew_stunts), "Die Fallmeister|2500");
  EXPECT_EQ(crew(crew_camera), "Team Lichtblick|1800");
  EXPECT_EQ(crew(crew_music), "Ton und Takt|90000");
  const int32_t director = 48000 * 50 + 450000;
  EXPECT_TRUE(status_shows(seen[1].page2, status_planned, std::to_string(director)));
  const int32_t all = director + (28800 + 300 + 2500 + 1800) * 50 + 90000;
  EXPECT_EQ(planned_costs, all);
  EXPECT_TRUE(status_shows(seen[2].page2, status_planned, std::to_string(all)));
  // The board names them.
  const Board_field& f = board_fields[category_director];
  EXPECT_TRUE(shows_text(seen[2].page2, "Max Zanderbeck", 2, f.name_x, f.first_baseline, 1));
  EXPECT_TRUE(shows_text_right(seen[2].page2, "48000", 2, f.fee_right, f.first_baseline, 6));
}

// Someone busy elsewhere, or the want of a script, is said and signs nothing.
TEST_F(Agent_screen, ABusyDirectorSaysSoAndNothingIsSigned) {
  const std::vector<Look> seen = run_screen(
      in_the_office + choose(category_director) + line(1) + click(agent_zones[agent_negotiate]) +
          "dump busy\n" + click(offer_contract) + "click 320 240 right\n",
      agent_screen);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(shows_text_centred(seen[0].page2, "Eva Bolt arbeitet noch", 1, agent_message_centre,
                                 negotiation_first_baseline, 1));
  EXPECT_EQ(crew(crew_director), "|");
}

// The filmography of a director: the films FILM.DAT names him for.
TEST_F(Agent_screen, TheFilmographyShowsTheDirectorsFilms) {
  char first[2][cell_size] = {}; // FILM.DAT's first title and its director
  const int handle = open_data_file("FILM.DAT");
  ASSERT_GE(handle, 0);
  ASSERT_EQ(read_field(handle, first[0], cell_size) && read_field(handle, first[1], cell_size), 1);
  close_file(handle);
  write_host_file(save + "REGIE.DAT", std::string(first[1]) + ",555555553dr,0\r\n");
  const std::vector<Look> seen = run_screen(
      in_the_office + choose(category_director) + line(0) + click(agent_zones[agent_filmography]) +
          "dump films\nclick 320 240\n" + "wait 40\nclick 320 240 right\n",
      agent_screen);
  ASSERT_EQ(seen.size(), 1u);
  const std::string title = std::string("Directing - ") + first[1];
  EXPECT_TRUE(shows_text_centred(seen[0].page2, title.c_str(), 1, agent_message_centre,
                                 filmography_title_baseline, 8));
  EXPECT_TRUE(
      shows_text(seen[0].page2, first[0], 1, filmography_left, filmography_first_baseline, 1));
}

// Holding a scroll arrow keeps the list moving, a line about every 10 ticks,
// until the last ten records show.
TEST_F(Agent_screen, HoldingAnArrowKeepsScrolling) {
  std::string many;
  for (int i = 1; i <= 14; ++i)
    many += "Person " + std::to_string(i) + ",f44443,0\r\n";
  write_host_file(save + "DARSTELL.DAT", many);
  const Zone& down = agent_zones[agent_scroll_down];
  const std::vector<Look> seen =
      run_screen(in_the_office + choose(category_actors) + "hold " + centre_of(down) +
                     " 25\nwait 40\ndump some\nhold " + centre_of(down) + " 200\nwait 40\n" +
                     "dump end\nclick 320 240 right\n",
                 agent_screen);
  ASSERT_EQ(seen.size(), 2u);
  // Moved by more than one line while held, then stopped at the last ten.
  bool moved = false;
  for (int top = 3; top <= 4; ++top)
    moved |= shows_text_centred(seen[0].page2, ("Mrs. Person " + std::to_string(top)).c_str(), 1,
                                agent_list_centre, agent_names.first_baseline, 1);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(shows_text_centred(seen[1].page2, "Mrs. Person 5", 1, agent_list_centre,
                                 agent_names.first_baseline, 1));
  EXPECT_TRUE(shows_text_centred(
      seen[1].page2, "Mrs. Person 14", 1, agent_list_centre,
      agent_names.first_baseline + agent_names.step * (agent_names.lines - 1), 1));
}

// During a shoot the office is only looked at: the refresh still runs, the
// board shows the crew, and the first click leaves; nothing can be signed.
TEST_F(Agent_screen, ALookOnlyVisitDuringAShoot) {
  write_cell(studio_table.at(studio_days_left), "12");
  write_cell(crew_table.at(crew_director, crew_name), "Otto Billig");
  write_cell(crew_table.at(crew_director, crew_fee), "800");
  staff_weeks_elapsed = 1;
  const std::vector<Look> seen =
      run_screen(in_the_office + "dump look\n" + choose(category_director) + line(0) +
                     click(agent_zones[agent_negotiate]) + "dump after\n",
                 agent_screen);
  ASSERT_EQ(seen.size(), 1u); // the first click ended the visit
  EXPECT_EQ(seen[0].picture, "AGENT01.PCX");
  const Board_field& f = board_fields[category_director];
  EXPECT_TRUE(shows_text(seen[0].page2, "Otto Billig", 2, f.name_x, f.first_baseline, 1));
  EXPECT_EQ(crew(crew_director), "Otto Billig|800");
  EXPECT_EQ(staff_weeks_elapsed, 0);
  const std::string rewritten = read_host_file(save + "REGIE.DAT");
  EXPECT_EQ(rewritten.find('\n'), std::string::npos); // the refresh writes one line
  EXPECT_NE(rewritten.find("Eva Bolt,555555553dr,1,"), std::string::npos); // a week less
  EXPECT_EQ(picture_count, 1); // no button set was loaded
}

} // namespace
