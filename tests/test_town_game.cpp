// The town through the program itself: from the hub to the bank for a loan
// whose first instalment is taken a month later, to the agent for a whole
// crew, to the film rental for two films that then stand in the archive.
#include <string>
#include <vector>

#include "core/hub_layout.h"
#include "support.h"
#include "town/agent_layout.h"
#include "town/bank_layout.h"
#include "town/rental_layout.h"
#include "town/town.h"
#include "town/town_map_layout.h"
#include "town_fixtures.h"

namespace {

std::string click_at(int x, int y, int wait = 40) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(wait) +
         "\n";
}
std::string click(const Zone& zone, int wait = 40) {
  return "click " + centre_of(zone) + "\nwait " + std::to_string(wait) + "\n";
}

// The new-game dialogue answered, the hub reached.
std::string new_game_in(const std::string& dir) {
  return "wait-picture NAME01.PCX\nwait 300\ntype " + dir +
         "\nkey ENTER\nwait 5\ntype Filmwerk Nord\nkey ENTER\nwait 5\n"
         "click 160 395\nwait 5\nmove 320 240\npress right\nwait-picture CENTER01.PCX\n"
         "release\nwait 300\n";
}

// The line of the first free person of a trade's list (as the game ships
// it) among the lines shown, at least `from`, whose fee the studio can bear
// with `spare` DM over 50 days; -1 when there is none.
int free_line(int category, int from, int64_t spare) {
  const int records = read_staff_list(category);
  for (int k = from; k < agent_names.lines && k < records; ++k) {
    const int row = k + 1;
    const int64_t fee = category <= category_actors
                            ? negotiated_fee(category, list_buffer.at(row, staff_attributes))
                            : cell_number(list_buffer.at(row, staff_attributes));
    if (cell_number(list_buffer.at(row, staff_busy_weeks)) == 0 && fee * 50 < spare)
      return k;
  }
  return -1;
}

std::string list_line(int k) {
  return click_at(agent_list_centre, agent_names.first_baseline + agent_names.step * k - 4);
}

TEST(Town_game, BorrowContractAndRentFromTheHub) {
  const std::string dir = make_temp_dir("town");
  // The last evening of January with a script bought and five million in cash.
  prepare_machine();
  copy_text(studio_name, sizeof studio_name, "Filmwerk Nord");
  day = 31;
  hour = 23;
  hour_length = 0;
  copy_text(weekday_name, sizeof weekday_name, "Dienstag");
  money = 5000000;
  interest_rate = 14;
  write_cell(project_table.at(project_author), "selbstverfaßt"_dos);
  ASSERT_EQ(dump_game_state_file((dir + "slot.sav").c_str()), 1);

  // Whom to contract: free people the loan pays for, from the lists the game ships.
  const int director = free_line(category_director, 0, 1000000);
  const int producer = free_line(category_producer, director + 1, 1000000);
  const int actor_1 = free_line(category_actors, 0, 1000000);
  const int actor_2 = free_line(category_actors, actor_1 + 1, 1000000);
  ASSERT_GE(director, 0);
  ASSERT_GE(producer, 0);
  ASSERT_GE(actor_2, 0);
  const std::string negotiate = click(agent_zones[agent_negotiate]);
  const std::string sign = click(offer_contract);
  const auto hire = [&](int category, int line) {
    return click(category_zone(category)) + list_line(line) +
           (category <= category_actors ? negotiate + sign : click(agent_zones[agent_contract]));
  };
  const std::string to_town = "click 100 100 right\nwait 400\n";
  const std::string way_back = click(town_zones[town_back], 400);
  const std::string script =
      new_game_in(dir) + "on-picture TAG_STAT.PCX click 320 240\n" + "load " + dir +
      "slot.sav\nwait 100\n" + to_town + "snapshot town.png\n" +
      // The bank: a loan for the cash once, accepted.
      click(town_zones[town_bank], 500) + click(bank_zones[bank_answer_1], 60) +
      click(bank_zones[bank_answer_2], 60) + "snapshot bank.png\n" +
      click(bank_zones[bank_answer_1], 400) +
      // The agent: a director, a producer, two actors and every team.
      click(town_zones[town_agent], 500) + hire(category_director, director) +
      hire(category_producer, producer) + hire(category_actors, actor_1) +
      hire(category_actors, actor_2) + hire(category_extras, 0) + hire(category_stunts, 0) +
      hire(category_camera, 0) + hire(category_music, 0) + "snapshot agent.png\ndump crew.sav\n" +
      "click 320 240 right\nwait 400\n" +
      // The rental: the two newest releases of the list.
      click(town_zones[town_rental], 500) + click(rental_zones[rental_genre_first]) +
      click_at(title_centre, rental_titles.first_baseline - 4) + click(rental_zones[rental_rent]) +
      click_at(title_centre, rental_titles.first_baseline + rental_titles.step - 4) +
      click(rental_zones[rental_rent]) + "snapshot rental.png\n" +
      "click 320 240 right\nwait 400\n" + way_back + "dump january.sav\n" +
      // The clock runs into February (the hour is long over, so midnight comes at once and
      // the next hour 500 ticks later); the town shows the status line anew.
      "click 168 205\nwait 450\n" + to_town + "snapshot february.png\ndump february.sav\n" +
      way_back;
  ASSERT_EQ(run_game(dir, script), 0) << read_host_file(dir + "stderr");

  prepare_machine();
  ASSERT_EQ(load_game_file((dir + "crew.sav").c_str()), 1);
  for (const int row : {int(crew_director), int(crew_producer), int(crew_lead), crew_lead + 1,
                        int(crew_extras), int(crew_stunts), int(crew_camera), int(crew_music)})
    EXPECT_NE(crew_table.at(row, crew_name)[0], 0) << row;
  EXPECT_EQ(crew_table.at(crew_lead + 2, crew_name)[0], 0); // two actors
  const int32_t planned = planned_costs;
  EXPECT_GT(planned, 450000);

  ASSERT_EQ(load_game_file((dir + "january.sav").c_str()), 1);
  EXPECT_EQ(loan_months, 36); // five million over three years
  const int32_t instalment = loan_instalment;
  EXPECT_EQ(money, 10000000);
  EXPECT_EQ(planned_costs, planned);
  const std::string first = archive_table.at(first_archive_row, archive_title);
  const std::string second = archive_table.at(first_archive_row + 1, archive_title);
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(films_on_loan(), 2);

  // What the midnight may charge besides: the two films' daily fees and the
  // day's running costs of the halls (a few hundred DM without shows).
  int64_t day_costs = 1000;
  for (int row = first_archive_row; row <= first_archive_row + 1; ++row)
    day_costs += rental_fee(cell_number(archive_table.at(row, archive_attraction)));

  ASSERT_EQ(load_game_file((dir + "february.sav").c_str()), 1);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(loan_months, 35);
  EXPECT_LE(money, 10000000 - instalment);
  EXPECT_GE(money, 10000000 - instalment - day_costs);
  EXPECT_EQ(archive_table.at(first_archive_row, archive_title), first);
}

} // namespace
