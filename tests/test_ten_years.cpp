// A whole game through the program: intro, new game, the daily statistics and
// the weekly charts switched off in the office, ten years at the fastest speed,
// the end screen and a clean end.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/hub_layout.h"
#include "office/office_layout.h"
#include "support.h"

namespace {

TEST(TenYears, FastestSpeedReachesTheEndAndEndsCleanly) {
  const std::string dir = make_temp_dir("game");
  // A novelist's offer now and then (at 20,000 DM only the cheapest can be paid) is declined.
  const std::string script = "on-picture DREHBUCH.PCX click 300 300 right\n"
                             "wait-picture NAME01.PCX\n"
                             "wait 300\n"
                             "type " +
                             dir +
                             "\n"
                             "key ENTER\nwait 5\n"
                             "type Filmwerk Nord\n"
                             "key ENTER\nwait 5\n"
                             "click 160 395\nwait 5\n"
                             "move 320 240\npress right\n" // the hub loads its picture at once
                             "wait-picture CENTER01.PCX\n"
                             "release\n"
                             "wait 300\n"
                             "dump start.sav\n" +
                             click_in(hub_zones[hub_office]) + "wait 300\n" +
                             "expect-picture OFFICE1.PCX\n" +
                             click_in(office_zones.zones[office_weekly_switch]) + "wait 40\n" +
                             click_in(office_zones.zones[office_daily_switch]) + "wait 40\n" +
                             "click 320 240 right\nwait 300\n"
                             "click 215 205\n"
                             "wait-picture ENDE.PCX 4000000\n"
                             "wait 300\n"
                             "dump end.sav\n"
                             "snapshot end.png\n"
                             "click 320 240\n"
                             "wait 300\n";
  ASSERT_EQ(run_game(dir, script), 0) << read_host_file(dir + "stderr");
  const std::string start = read_host_file(dir + "start.sav");
  EXPECT_EQ(start.substr(0, start.find(",Januar,")),
            "Filmwerk Nord,20000,0,9,1,1,1995,200,80,Montag");
  // Ten years of empty halls: every day costs the 250 DM of the five show slots, with
  // the midnight's screens or without them.
  const std::string end = read_host_file(dir + "end.sav");
  EXPECT_EQ(end.substr(0, end.find(",Januar,")),
            "Filmwerk Nord,-892500,0,0,1,1,2005,20,80,Donnerstag");
  EXPECT_FALSE(read_host_file(dir + "end.png").empty());
  struct stat st;
  EXPECT_EQ(::stat((dir + "TEST.TST").c_str(), &st), 0); // the save directory's marker
}

// A slot of a game on its last day, 1 January 2005 at 23 o'clock: the next
// hour is the midnight that ends the ten years.
std::string last_day_slot(const std::string& studio, int points) {
  std::string slot = studio + ",20000," + std::to_string(points) +
                     ",23,1,1,2005,0,120,Samstag,Januar,1,0,0,12,0,0,";
  for (int field = 17; field < 1149; ++field)
    slot += field < 27 ? "0," : ",";
  return slot;
}

// Two games played to their end into one save directory, each started from
// another working directory: the second reads the list the first wrote, so
// both scores stay. The list lives in the player's own folder as well.
TEST(TenYears, TwoGamesIntoOneSaveDirectoryKeepBothScores) {
  const std::string save = make_temp_dir("save");
  const struct {
    std::string studio;
    int points;
  } games[] = {{"Studio Eins", 900}, {"Studio Zwei", 700}};
  for (const auto& g : games) {
    const std::string dir = make_temp_dir(g.studio);
    write_host_file(dir + "slot.sav", last_day_slot(g.studio, g.points));
    const std::string script = hub_opening(save) +
                               "load slot.sav\n"
                               "click 215 205\n" // the fastest speed: the hour is long over
                               "wait 300\nexpect-picture ENDE.PCX\n"
                               "click 320 240\nwait 300\n";
    ASSERT_EQ(run_game(dir, script), 0) << g.studio << ": " << read_host_file(dir + "stderr");
  }
  for (const std::string& file :
       {save + "HISCORE.DAT", test_home() + ".local/share/filmfabrik/HISCORE.DAT"}) {
    const std::vector<std::string> list = fields_of(read_host_file(file));
    ASSERT_EQ(list.size(), size_t(20)) << file;
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 4),
              (std::vector<std::string>{"Studio Eins", "900", "Studio Zwei", "700"}))
        << file;
  }
}

TEST(TenYears, DumpDuringStartUpShowsTheStartingState) {
  const std::string dir = make_temp_dir("dump");
  ASSERT_EQ(run_game(dir, "wait 300\ndump state.sav\n", "0\n", ""), 0);
  const std::string state = read_host_file(dir + "state.sav");
  EXPECT_EQ(state.substr(0, 40), ",20000,0,9,1,1,1995,200,120,Montag,Janua");
  size_t fields = 0;
  for (char c : state)
    fields += c == ',';
  EXPECT_EQ(fields, 1149u);
}

} // namespace
