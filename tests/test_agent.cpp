// The agent: staff lists, the weekly refresh, fees, negotiations, contracts,
// dismissals and filmographies.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "support.h"
#include "town/town.h"

namespace {

// Builds one staff record as the list and refresh tests read it: three comma-separated fields
// ended by CR LF. The third field is the person's busy weeks, as the negotiation and refresh tests
// show.
std::string record(const std::string& name, const std::string& attributes,
                   const std::string& third) {
  return name + "," + attributes + "," + third + "\r\n";
}

class Agent : public Paths_test {
protected:
  // An author in the project table counts as a script; without one, every negotiation ends in
  // negotiation_no_script, as the last part of NegotiationsNeedAScriptAndAFreePerson shows.
  void SetUp() override {
    Paths_test::SetUp();
    write_cell(project_table.at(project_author), "selbstverfaßt"_dos);
  }

  // Writes a staff file into the data directory and reads it as the agent's list.
  int list_of(int category, const std::string& bytes) {
    write_host_file(data + staff_file(category), bytes);
    return read_staff_list(category);
  }

  // Joins a crew row's name and fee with '|', so an empty row reads "|".
  std::string crew(int row) {
    return std::string(crew_table.at(row, crew_name)) + "|" + crew_table.at(row, crew_fee);
  }
};

TEST_F(Agent, FeesComeFromTheAbilities) {
  // The cases pin the fee rule for people. The first eight digits are summed, multiplied by the
  // ninth, and multiplied by 400 for a director or 160 for a producer: 5*8 = 40, 40*3*400 =
  // 48,000. Actors sum the four digits after the sex letter, multiply by the fifth, and multiply
  // by 600: 16*3*600 = 28,800. Letters add nothing, and a missing multiplier gives 0.
  const struct {
    int category;
    const char* attributes;
    int32_t fee;
  } cases[] = {
      {category_director, "555555553ac", 40 * 3 * 400}, // 48,000
      {category_producer, "555555553ac", 40 * 3 * 160}, // 19,200
      {category_actors, "f44443", 16 * 3 * 600},        // 28,800
      {category_actors, "m99999", 36 * 9 * 600},
      {category_director, "999999999al", 72 * 9 * 400},
      {category_director, "5555", 0},                         // no ninth digit
      {category_actors, "fxy443", (0 + 0 + 4 + 4) * 3 * 600}, // letters count for nothing
      {category_actors, "", 0},
      {category_extras, "555555553ac", 0}, // the file says what extras cost
  };
  // The attributes string is streamed so a failing case names itself.
  for (const auto& c : cases)
    EXPECT_EQ(negotiated_fee(c.category, c.attributes), c.fee) << c.attributes;
}

TEST_F(Agent, AnActressIsListedAsMrsAndNegotiatesHerFee) {
  // Returns the number of records read; rows are then numbered from 1.
  ASSERT_EQ(list_of(category_actors, record("Lotte Quarnbeck", "f44443", "0") +
                                         record("Emil Trellsen", "m44443", "0")),
            2);
  char shown[100];
  staff_list_name(category_actors, 1, shown, sizeof shown);
  EXPECT_STREQ(shown, "Mrs. Lotte Quarnbeck");
  staff_list_name(category_actors, 2, shown, sizeof shown);
  EXPECT_STREQ(shown, "Emil Trellsen");
  // Enough money that the 28,800 a day can never be refused.
  money = 10000000;
  Negotiation talk;
  negotiate(category_actors, 1, &talk);
  EXPECT_EQ(talk.result, negotiation_accepted);
  EXPECT_STREQ(talk.lines[0], "Lotte Quarnbeck wäre bereit mit"_dos);
  EXPECT_STREQ(talk.lines[3], "28800 DM");
}

TEST_F(Agent, AffordabilityIsStrictAndCountsTheCommittedCosts) {
  list_of(category_director, record("Max Zanderbeck", "555555553ac", "0"));
  // 48,000 a day over the 50 planned days is 2,400,000; a camera team of
  // 1,000 a day commits 50,000 beforehand.
  const struct {
    int32_t cash;
    const char* days;
    bool camera;
    Negotiation_result result;
  } cases[] = {
      {2400000, "50", false, negotiation_refused}, {2400001, "50", false, negotiation_accepted},
      {2450000, "50", true, negotiation_refused},  {2450001, "50", true, negotiation_accepted},
      {1440000, "30", false, negotiation_refused}, {1440001, "30", false, negotiation_accepted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    money = c.cash;
    // The camera cells are written in every case, cleared when unused, so a previous case's team
    // never adds to the committed costs.
    write_cell(studio_table.at(studio_days_planned), c.days);
    write_cell(crew_table.at(crew_camera, crew_name), c.camera ? "Kamera Nord" : "");
    write_cell(crew_table.at(crew_camera, crew_fee), c.camera ? "1000" : "");
    Negotiation talk;
    negotiate(category_director, 1, &talk);
    EXPECT_EQ(talk.result, c.result);
    // accept_negotiation returns the crew row on success and 0 when refused.
    EXPECT_EQ(accept_negotiation(category_director, 1) != 0, c.result == negotiation_accepted);
    if (c.result == negotiation_refused) {
      EXPECT_STREQ(talk.lines[2], "mit Max Zanderbeck");
      EXPECT_EQ(crew(crew_director), "|");
    } else {
      EXPECT_EQ(crew(crew_director), "Max Zanderbeck|48000");
      // Dismissed again so the next case starts with the director row empty.
      dismiss_staff(category_director);
    }
  }
}

TEST_F(Agent, TeamsAreMeasuredAgainstFiftyDaysAndMusicByItsTotal) {
  list_of(category_extras, record("40 Laien aus dem Dorf", "1000", "0"));
  write_cell(studio_table.at(studio_days_planned), "10");
  const struct {
    int32_t cash;
    int row;
  } extras[] = {{10001, 0}, {50000, 0}, {50001, crew_extras}};
  for (const auto& c : extras) {
    money = c.cash;
    EXPECT_EQ(direct_contract(category_extras, 1), c.row) << c.cash;
  }
  EXPECT_EQ(crew(crew_extras), "40 Laien aus dem Dorf|1000");

  list_of(category_music, record("Tonstudio Wendbach", "20000", "0"));
  // Music is measured by its 20,000 total, not per day, on top of the extras' 50,000.
  money = 50000 + 20000; // 50,000 committed to the extras
  EXPECT_EQ(direct_contract(category_music, 1), 0);
  money += 1;
  EXPECT_EQ(direct_contract(category_music, 1), crew_music);
  // Recomputed from the crew rows: 50 days of extras plus the music total once.
  compute_planned_costs();
  EXPECT_EQ(planned_costs, 50000 + 20000);
}

TEST_F(Agent, ActorsFillRowsThreeToSevenAndAreDismissedFromTheLast) {
  std::string file;
  for (int i = 1; i <= 6; ++i)
    file += record("Darsteller " + std::to_string(i), "m11111", "0");
  ASSERT_EQ(list_of(category_actors, file), 6);
  money = 100000000;
  // Each accepted actor takes the next free row from crew_lead on; "m11111" costs 4*1*600 = 2,400.
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(accept_negotiation(category_actors, i), crew_lead + i - 1);
  EXPECT_STREQ(contract_notice(category_actors, 6), "ausreichend Hauptdarsteller");
  EXPECT_EQ(accept_negotiation(category_actors, 6), 0); // all five rows are taken
  EXPECT_EQ(crew(crew_last_lead), "Darsteller 5|2400");

  // Dismissal empties rows from the last filled one back to crew_lead. The sixth call, with every
  // row already empty, still returns crew_lead's row 3.
  const int dismissed[] = {7, 6, 5, 4, 3, 3};
  for (const int row : dismissed)
    EXPECT_EQ(dismiss_staff(category_actors), row);
  for (int row = crew_lead; row <= crew_last_lead; ++row)
    EXPECT_EQ(crew(row), "|");
}

TEST_F(Agent, AnActorUnderContractIsNamedAndMayTakeASecondRow) {
  list_of(category_actors, record("Nora Velthus", "f11111", "0"));
  money = 100000000;
  // No notice before signing; once signed, the notice is the actor's name, yet the same actor is
  // accepted into the next row.
  EXPECT_EQ(contract_notice(category_actors, 1), nullptr);
  ASSERT_EQ(accept_negotiation(category_actors, 1), crew_lead);
  EXPECT_STREQ(contract_notice(category_actors, 1), "Nora Velthus");
  EXPECT_EQ(accept_negotiation(category_actors, 1), crew_lead + 1);
}

TEST_F(Agent, NegotiationsNeedAScriptAndAFreePerson) {
  list_of(category_director,
          record("Udo Harmbach", "555555553ac", "1") + record("Otto Reckow", "555555553ac", "4"));
  money = 100000000;
  Negotiation talk;
  negotiate(category_director, 1, &talk);
  EXPECT_EQ(talk.result, negotiation_busy);
  EXPECT_STREQ(talk.lines[0], "Udo Harmbach arbeitet noch");
  EXPECT_STREQ(talk.lines[1], "1 Woche an einem");
  negotiate(category_director, 2, &talk);
  EXPECT_STREQ(talk.lines[1], "4 Wochen an einem");
  // A busy person cannot be signed even with ample money.
  EXPECT_EQ(accept_negotiation(category_director, 2), 0);

  write_cell(project_table.at(project_author), "");
  // Otto Reckow is still busy, yet the result is no_script: the script check comes before the busy
  // check.
  negotiate(category_director, 2, &talk);
  EXPECT_EQ(talk.result, negotiation_no_script);
  EXPECT_STREQ(talk.lines[1], "Drehbuch vorlegen !!!");
}

TEST_F(Agent, DuringAShootTheOfficeIsOnlyLookedAt) {
  list_of(category_director, record("Max Zanderbeck", "555555553ac", "0"));
  money = 100000000;
  ASSERT_EQ(accept_negotiation(category_director, 1), crew_director);
  // Days left on the shoot put the office into look-only mode. From then on, contracts, dismissals
  // and negotiations all return 0 and leave the crew rows untouched.
  write_cell(studio_table.at(studio_days_left), "12");
  EXPECT_EQ(agent_look_only(), 1);
  list_of(category_camera, record("Kamera Nord", "1000", "0"));
  EXPECT_EQ(direct_contract(category_camera, 1), 0);
  EXPECT_EQ(dismiss_staff(category_director), 0);
  EXPECT_EQ(accept_negotiation(category_director, 1), 0);
  EXPECT_EQ(crew(crew_director), "Max Zanderbeck|48000");
  EXPECT_EQ(crew(crew_camera), "|");
}

TEST_F(Agent, ContractsAreCountedAsPlannedCosts) {
  list_of(category_director, record("Max Zanderbeck", "555555553ac", "0"));
  money = 100000000;
  accept_negotiation(category_director, 1);
  // No producer list is read first, so row 1 of the loaded director file is signed at the producer
  // rate: 40*3*160 = 19,200.
  accept_negotiation(category_producer, 1);
  list_of(category_stunts, record("Stuntteam Kross", "3000", "0"));
  direct_contract(category_stunts, 1);
  // 50 days of 48,000 + 19,200 + 3,000, and 450,000 once a director is signed
  EXPECT_EQ(planned_costs, 50 * (48000 + 19200 + 3000) + 450000);
  // Dismissing the director removes both his 50 days of fees and the one-off 450,000.
  dismiss_staff(category_director);
  EXPECT_EQ(planned_costs, 50 * (19200 + 3000));
  // With the producer row filled, the notice names the role rather than the person.
  EXPECT_STREQ(contract_notice(category_producer, 1), "einen Produzenten");
  EXPECT_EQ(contract_notice(category_director, 1), nullptr);
}

TEST_F(Agent, ListsAreBoundedByTheBufferAndByTheCell) {
  std::string file;
  for (int i = 1; i <= 300; ++i)
    file += record("Statist " + std::to_string(i), std::to_string(100 + i), "0");
  // The list stops at last_list_row; the 280th record is the last one kept, and the remaining 20
  // are dropped.
  EXPECT_EQ(list_of(category_extras, file), last_list_row);
  EXPECT_STREQ(list_buffer.at(last_list_row, staff_name), "Statist 280");

  const std::string long_name(200, 'N');
  EXPECT_EQ(list_of(category_extras,
                    record(long_name, "500", "0") + record("Kurz", "600", "0") + "Halber Satz,700"),
            2);
  // A 200-character name is cut to its first 79 characters.
  EXPECT_EQ(std::string(list_buffer.at(1, staff_name)), long_name.substr(0, 79));
  EXPECT_STREQ(list_buffer.at(1, staff_attributes), "500");
  EXPECT_STREQ(list_buffer.at(2, staff_name), "Kurz");

  // An empty file, a missing file and category_none each read as an empty list.
  EXPECT_EQ(list_of(category_music, ""), 0);
  EXPECT_EQ(read_staff_list(category_stunts), 0); // no such file
  EXPECT_EQ(read_staff_list(category_none), 0);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Agent, SpecialitiesAreShownByName) {
  const struct {
    const char* attributes;
    const char* shown;
  } cases[] = {{"123456789ko", "KOMÖDIE"_dos},
               {"123456789al", "MULTITALENT"},
               {"123456789zz", "zz"},
               {"1234", ""}};
  for (const auto& c : cases) {
    char shown[40];
    speciality_text(c.attributes, shown, sizeof shown);
    EXPECT_STREQ(shown, c.shown) << c.attributes;
  }
}

TEST_F(Agent, FilmographiesComeFromFilmDat) {
  // Each FILM.DAT record is a title, the director, then the actors. The category chooses whether
  // the name is matched as director or actor. The unterminated "Halber" record is not counted: Ida
  // Regie has two films, not three.
  write_host_file(data + "FILM.DAT", "Erster Film,Ida Regie,Anna Spiel,Bert Spiel\r\n"
                                     "Zweiter Film,Ida Regie,Bert Spiel,Carl Spiel\r\n"
                                     "Dritter Film,Otto Regie,Carl Spiel,Anna Spiel\r\n"
                                     "Halber,Ida Regie");
  char titles[14][cell_size];
  EXPECT_EQ(read_filmography(category_director, "Ida Regie", titles, 14), 2);
  EXPECT_STREQ(titles[1], "Zweiter Film");
  EXPECT_EQ(read_filmography(category_actors, "Anna Spiel", titles, 14), 2);
  EXPECT_STREQ(titles[1], "Dritter Film");
  // The last argument bounds the titles returned: Bert appears in two films but only one is given.
  EXPECT_EQ(read_filmography(category_actors, "Bert Spiel", titles, 1), 1);
  EXPECT_EQ(read_filmography(category_actors, "Ida Regie", titles, 14), 0);
  EXPECT_EQ(read_filmography(category_director, "Niemand", titles, 14), 0);
  std::remove((data + "FILM.DAT").c_str());
  EXPECT_EQ(read_filmography(category_director, "Ida Regie", titles, 14), 0);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Agent, TheGamesDirectorsAndActorsAreFoundInFilmDat) {
  // Switches to the game's own data directory, so these lists and FILM.DAT are the shipped files.
  std::snprintf(data_path, sizeof data_path, "DATA\\");
  for (const int category : {category_director, category_actors}) {
    const int count = read_staff_list(category);
    ASSERT_GT(count, 0);
    std::vector<std::string> names;
    for (int row = 1; row <= count; ++row)
      names.emplace_back(list_buffer.at(row, staff_name));
    int with_films = 0;
    for (const std::string& name : names) {
      char titles[14][cell_size];
      with_films += read_filmography(category, name.c_str(), titles, 14) > 0;
    }
    // More than half of each list must have at least one film.
    EXPECT_GT(with_films, count / 2) << category;
  }
  EXPECT_EQ(spare_cell_reads, 0);
}

// --- the weekly refresh ---

// Busy weeks of a person free again, as the next draws of random(5) decide:
// free at the first 0 among nine draws, else busy for the ninth.
int32_t next_busy_weeks() {
  int32_t draw = 0;
  // The loop consumes draws exactly as the refresh is expected to, so the seed after three calls
  // must match the seed after the refresh.
  for (int i = 0; i < 9; ++i)
    if ((draw = random(5)) == 0)
      return 0;
  // Nine nonzero draws leave the last one as the busy weeks.
  return draw;
}

// Splits only on commas and closes a record every third field; a trailing partial record is
// dropped. Since the rewritten file has no line breaks, "A,b,3,C,d,0," yields two clean records.
std::vector<std::vector<std::string>> records_of(const std::string& bytes) {
  std::vector<std::vector<std::string>> records;
  std::string field;
  std::vector<std::string> fields;
  for (char c : bytes) {
    if (c != ',') {
      field += c;
      continue;
    }
    fields.push_back(field);
    field.clear();
    if (fields.size() == 3) {
      records.push_back(fields);
      fields.clear();
    }
  }
  return records;
}

TEST_F(Agent, TheRefreshAgesBusyWeeksAndWritesOneLine) {
  // Weeks 5, 2, 1 and 0 after two weekly runs: 3, then drawn anew three times.
  const std::string directors =
      record("Anna Eins", "111111111ac", "5") + record("Bert Zwei", "222222222ko", "2") +
      record("Carl Drei", "333333333kr", "1") + record("Dora Vier", "444444444li", "0");
  write_host_file(data + "REGIE.DAT", directors);
  write_host_file(data + "DARSTELL.DAT", record("Ella Fuenf", "f12345", "9"));
  // Two weeks have passed since the last refresh.
  staff_weeks_elapsed = 2;
  random_seed = 123457;
  // The expected draws are taken from the same seed, then the seed is reset so the refresh draws
  // them again.
  const int32_t drawn[3] = {next_busy_weeks(), next_busy_weeks(), next_busy_weeks()};
  const int32_t seed_after = random_seed;
  random_seed = 123457;

  // Returns 1 on success and clears the elapsed weeks.
  EXPECT_EQ(refresh_staff_availability(), 1);
  EXPECT_EQ(staff_weeks_elapsed, 0);
  EXPECT_EQ(random_seed, seed_after); // no draw more, no draw less

  // The rewrite goes to the save directory as one comma-terminated line.
  const std::string written = read_host_file(save + "REGIE.DAT");
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(written.back(), ',');
  const std::vector<std::vector<std::string>> expected = {
      {"Anna Eins", "111111111ac", "3"},
      {"Bert Zwei", "222222222ko", std::to_string(drawn[0])},
      {"Carl Drei", "333333333kr", std::to_string(drawn[1])},
      {"Dora Vier", "444444444li", std::to_string(drawn[2])},
  };
  EXPECT_EQ(records_of(written), expected);
  // Busy weeks above the elapsed ones are only reduced: 9 - 2 = 7, with no draw.
  EXPECT_EQ(read_host_file(save + "DARSTELL.DAT"), "Ella Fuenf,f12345,7,");
  EXPECT_EQ(read_host_file(data + "REGIE.DAT"), directors); // the game's copy stays

  // The rewritten copy is the one the agent reads from now on.
  ASSERT_EQ(read_staff_list(category_producer), 4);
  EXPECT_STREQ(list_buffer.at(1, staff_busy_weeks), "3");
  // With no week elapsed, the refresh succeeds without rewriting anything.
  EXPECT_EQ(refresh_staff_availability(), 1); // no week has passed: nothing is written
  EXPECT_EQ(read_host_file(save + "REGIE.DAT"), written);
}

TEST_F(Agent, TheRefreshKeepsEveryRecordOfALongFile) {
  std::string file;
  // 3,000 records is far beyond the 280-row list, so the refresh cannot work through the list
  // buffer.
  const int people = 3000; // more than a list holds
  for (int i = 0; i < people; ++i)
    file += record("Person " + std::to_string(i), "m11111", "0");
  write_host_file(data + "DARSTELL.DAT", file);
  // Every person starts free and one week passes, so each record gets a fresh draw.
  staff_weeks_elapsed = 1;
  ASSERT_EQ(refresh_staff_availability(), 1);
  const auto records = records_of(read_host_file(save + "DARSTELL.DAT"));
  ASSERT_EQ(int(records.size()), people);
  int busy = 0;
  for (int i = 0; i < people; ++i) {
    EXPECT_EQ(records[size_t(i)][0], "Person " + std::to_string(i));
    const int weeks = std::stoi(records[size_t(i)][2]);
    EXPECT_TRUE(weeks >= 0 && weeks <= 5) << weeks;
    busy += weeks > 0;
  }
  // Independent draws would leave (5/6)^9 = 19 % busy; the game's generator,
  // whose neighbouring draws are related, leaves about 27 %.
  EXPECT_GT(busy, people * 15 / 100);
  EXPECT_LT(busy, people * 35 / 100);
  EXPECT_EQ(spare_cell_reads, 0);
}

TEST_F(Agent, AnInterruptedRewriteLeavesTheOldCopy) {
  std::string old;
  for (int i = 0; i < 40; ++i)
    old += record("Regisseur " + std::to_string(i), "555555553ac", "3");
  write_host_file(save + "REGIE.DAT", old);
  staff_weeks_elapsed = 1;
  // The disk fills after 200 bytes of the new file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Ignoring SIGXFSZ turns the 200-byte limit into a failing write instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
    // _exit keeps the child from running the test framework's exit handlers; the exit code carries
    // whether the refresh reported failure.
    _exit(refresh_staff_availability() == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0); // the failure is reported
  // The save copy must be unchanged, and no REGIE.DAT.tmp file may remain.
  EXPECT_EQ(read_host_file(save + "REGIE.DAT"), old);
  for (const std::string& name : entries_of(save)) // no temporary left
    EXPECT_EQ(name.rfind("REGIE.DAT.tmp", 0), std::string::npos) << name;
}

} // namespace
