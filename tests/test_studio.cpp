// The studio screen under headless scripts: title, genre and epoch, the bars, the start
// and its notices, the day control while shooting, the pop-ups.
#include <cstdio>
#include <cstring>
#include <string>

#include "page_shows.h"
#include "studio_fixture.h"

namespace {

TEST_F(Studio, EnterAtOnceGivesQuestionMarks) {
  run_studio(click(studio_title) + "key ENTER\n");
  EXPECT_STREQ(cell(production_title), "???");
}

TEST_F(Studio, TitleTakesEighteenCharactersAndNoUmlauts) {
  struct Case {
    const char* typed;
    const char* title;
  };
  const Case cases[] = {
      {"type Die Brücke am Fluss im Nebel\n", "Die Brcke am Fluss"},
      {"type Abc\nkey BACKSPACE\ntype d\n", "Abd"},
      {"type Ärger {über} alles\n", "rger ber alles"},
      {"type x\nkey BACKSPACE\n", "???"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh machine so that the title left by the previous case cannot
    // leak into this one.
    prepare_machine();
    const Script_run run =
        run_studio(click(studio_title) + c.typed + "key ENTER\nwait 5\ndump t\n");
    EXPECT_STREQ(cell(production_title), c.title) << c.typed;
    // The script has one dump, so exactly one page snapshot is expected.
    ASSERT_EQ(run.page2_at_dump.size(), 1u);
    select_font(1);
    EXPECT_TRUE(page_shows_text(run.page2_at_dump[0], c.title, 1, studio_title_centre,
                                studio_title_baseline, 1, Align::centre));
  }
}

// Each click steps to the next value in the list. The last value wraps to the first (Western to
// Abenteuer, Spezial to Steinzeit). An empty or unknown value also goes to the first. The label is
// drawn upper-case.
TEST_F(Studio, GenreAndEpochStepAndWrapAround) {
  struct Case {
    Production_cell field;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {production_genre, "Western", "Abenteuer"},
      {production_genre, "", "Abenteuer"},
      {production_genre, "Abenteuer", "Action"},
      {production_genre, "Krimskrams", "Abenteuer"},
      {production_epoch, "Spezial", "Steinzeit"},
      {production_epoch, "", "Steinzeit"},
      {production_epoch, "Piratenära"_dos, "Wildwestära"_dos},
  };
  for (const Case& c : cases) {
    prepare_machine();
    write_cell(production_table.at(c.field), c.before);
    // The layout of the clicked field gives the place where its label must be drawn.
    const Value_field& f = c.field == production_genre ? genre_field : epoch_field;
    const Script_run run = run_studio(
        click(c.field == production_genre ? studio_genre : studio_epoch) + "wait 20\ndump s\n");
    EXPECT_STREQ(cell(c.field), c.after) << c.before;
    EXPECT_TRUE(page_shows_text(run.page2_at_dump.at(0), upper_case(c.after), 1, f.centre,
                                f.baseline, 1, Align::centre));
  }
}

// Whether a bar unit picture is at its place on a page.
bool unit_at(const std::vector<uint8_t>& page, const char* unit, int row, int i) {
  // Unit i of bar row r sits at units_left + unit_pitch · i and bar_top + bar_pitch · r. For
  // example, row 2, unit 1 is one pitch right of units_left and two pitches below bar_top.
  return page_shows_picture(page, unit, units_left + unit_pitch * i, bar_top + bar_pitch * row);
}

// Every bar starts at 5. The click's y picks the row and its x picks the value, so x 87 and 93
// give 0, 94 gives 1, and 158 and 165 both give 9. The clicks at y 389 and 437 fall between rows
// and change nothing.
TEST_F(Studio, BarClicksSetTheRowTheyHitAndNothingBetweenRows) {
  for (int row = 0; row < attribute_count; ++row)
    write_cell(production_table.at(production_attributes + row), 5);
  struct Case {
    int x, y;
    int row, value; // row -1: between rows
  };
  const Case cases[] = {
      {87, 299, 0, 0},  {93, 312, 1, 0},  {94, 326, 2, 1},   {158, 340, 3, 9},
      {165, 354, 4, 9}, {120, 374, 5, 4}, {120, 389, -1, 0}, {120, 437, -1, 0},
  };
  std::string clicks;
  for (const Case& c : cases)
    clicks += click_at(c.x, c.y);
  const Script_run run = run_studio(clicks + "dump bars\n");
  const int expected[attribute_count] = {0, 0, 1, 9, 9, 4, 5, 5, 5, 5};
  for (int row = 0; row < attribute_count; ++row)
    EXPECT_EQ(cell_number(cell(production_attributes + row)), expected[row]) << row;
  const std::vector<uint8_t>& page = run.page2_at_dump.at(0);
  // A row of value v shows STRED for units below v and STLILA from unit v on. Row 2 with value 1
  // thus has red unit 0 and lilac unit 1, and the unclicked row 6 at 5 has red unit 4 and lilac
  // unit 5.
  EXPECT_TRUE(unit_at(page, "STRED.PCX", 2, 0));
  EXPECT_TRUE(unit_at(page, "STLILA.PCX", 2, 1));
  EXPECT_TRUE(unit_at(page, "STRED.PCX", 3, 8));
  EXPECT_TRUE(unit_at(page, "STLILA.PCX", 0, 0));
  EXPECT_TRUE(unit_at(page, "STRED.PCX", 6, 4)); // drawn at the opening
  EXPECT_TRUE(unit_at(page, "STLILA.PCX", 6, 5));
}

// Whether the notice box with its first line is on the page.
bool notice_shows(const std::vector<uint8_t>& page, const char* first_line, int text_x) {
  // The box is recognised by colour 3 five pixels inside its top-left corner, together with its
  // first text line.
  return page[size_t(notice_y + 5) * screen_width + notice_x + 5] == 3 &&
         page_shows_text(page, first_line, 1, text_x, notice_first_baseline, 1);
}

const char* const lock_line = "Während der Dreharbeiten, ist"_dos;

// With a shoot running (60 days, 3 done), the set-up controls answer with the lock notice and
// leave genre and title as they were. A click between the bars and a click on the day control get
// no notice.
TEST_F(Studio, WhileShootingTheSetUpAnswersWithTheLockNoticeExceptBetweenBars) {
  struct Case {
    std::string click;
    bool notice;
  };
  const Case cases[] = {
      {click(studio_genre), true}, {click(studio_title), true},    {click_at(120, 299), true},
      {click_at(120, 389), false}, {click(studio_location), true}, {click(studio_start), true},
      {click(studio_days), false},
  };
  for (const Case& c : cases) {
    prepare_machine();
    prepare_shoot(60, 3);
    const Script_run run = run_studio(c.click + "wait 20\ndump n\nclick 320 240\nwait 40\n");
    EXPECT_EQ(notice_shows(run.page2_at_dump.at(0), lock_line, lock_text_x), c.notice) << c.click;
    EXPECT_STREQ(cell(production_genre), "Drama");
    EXPECT_STREQ(cell(production_title), "Der lange Winter");
  }
}

// Each case blanks one part of a complete production. A missing title or epoch gives the set-up
// notice; a missing script author, camera or lead gives the crew notice. Either way no days are
// fixed, and money stays at the 5000000 the successful start pays from.
TEST_F(Studio, StartWithoutTheSetUpOrTheMinimumCrewShowsItsNotice) {
  struct Case {
    const char* missing;
    const char* first_line;
  };
  const Case cases[] = {
      {"title", "Haben Sie Filmtitel, Filmgenre"},  {"epoch", "Haben Sie Filmtitel, Filmgenre"},
      {"script", "Zum Start einer Filmproduktion"}, {"camera", "Zum Start einer Filmproduktion"},
      {"lead", "Zum Start einer Filmproduktion"},
  };
  for (const Case& c : cases) {
    prepare_machine();
    prepare_production();
    const std::string missing = c.missing;
    if (missing == "title")
      write_cell(production_table.at(production_title), "");
    if (missing == "epoch")
      write_cell(production_table.at(production_epoch), "");
    if (missing == "script")
      write_cell(project_table.at(project_author), "");
    if (missing == "camera")
      write_cell(crew_table.at(crew_camera, crew_name), "");
    if (missing == "lead")
      write_cell(crew_table.at(crew_lead, crew_name), "");
    const Script_run run =
        run_studio(click(studio_start) + "wait 20\ndump n\nclick 320 240\nwait 40\n");
    EXPECT_TRUE(notice_shows(run.page2_at_dump.at(0), c.first_line, notice_text_x)) << c.missing;
    EXPECT_STREQ(studio_table.at(studio_days_left), "") << c.missing;
    EXPECT_EQ(money, 5000000);
  }
}

// The start fixes at least 50 days, copies them into days left and total, and stores a rating. It
// pays location and set, 5000000 − 140000 − 30000 = 4830000, and the lock notice is already shown.
TEST_F(Studio, StartRatesTheFilmFixesItsDaysPaysAndLocks) {
  prepare_production();
  write_cell(production_table.at(production_location), "Taiga");
  write_cell(production_table.at(production_location_price), 140000);
  write_cell(production_table.at(production_set), "Stein-3");
  write_cell(production_table.at(production_set_price), 30000);
  const Script_run run =
      run_studio(click(studio_start) + "wait 20\ndump lock\nclick 320 240\nwait 40\n");
  const int32_t days = cell_number(studio_table.at(studio_days_planned));
  EXPECT_GE(days, 50);
  EXPECT_EQ(cell_number(studio_table.at(studio_days_left)), days);
  EXPECT_EQ(cell_number(studio_table.at(studio_days_total)), days);
  EXPECT_STRNE(cell(production_rating), "");
  EXPECT_EQ(money, 5000000 - 140000 - 30000);
  EXPECT_EQ(planned_costs, 0);
  const std::vector<uint8_t>& page = run.page2_at_dump.at(0);
  EXPECT_TRUE(notice_shows(page, lock_line, lock_text_x)); // a successful start locks at once
  EXPECT_TRUE(page_shows_text(page, "! Dreh läuft !"_dos, 1, start_centre, start_baseline, 1,
                              Align::centre));
  const std::string text = std::to_string(days);
  EXPECT_TRUE(
      page_shows_text(page, text.c_str(), 1, days_centre, days_planned_baseline, 1, Align::centre));
  EXPECT_TRUE(
      page_shows_text(page, text.c_str(), 1, days_centre, days_total_baseline, 1, Align::centre));
}

// The total stays between 15 and 200 and never drops below the days done plus one. So 42 with 40
// done goes to 41, and 30 with 60 done goes to 61 on minus. The middle does nothing. With 1 day
// left the singular "Drehtag" is shown.
TEST_F(Studio, TheDayControlKeepsTheShootBetweenItsLimits) {
  struct Case {
    int32_t total, done;
    int side; // -1 minus, 0 the middle, 1 plus
    int32_t new_total;
  };
  const Case cases[] = {
      {200, 10, 1, 200}, {199, 10, 1, 200}, {15, 5, -1, 15}, {16, 5, -1, 15},  {41, 40, -1, 41},
      {42, 40, -1, 41},  {50, 10, 0, 50},   {50, 10, 1, 51}, {50, 10, -1, 49}, {30, 60, -1, 61},
  };
  // Indexed by side + 1: minus, middle, plus.
  const int xs[3] = {days_minus_right - 10, days_centre, days_plus_left + 10};
  for (const Case& c : cases) {
    prepare_machine();
    prepare_shoot(c.total, c.done);
    // A press shorter than the control's delay of 6 ticks: one step.
    const Script_run run =
        run_studio("hold " + std::to_string(xs[c.side + 1]) + " 356 4\ndump d\n");
    SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.done) + " " +
                 std::to_string(c.side));
    EXPECT_EQ(cell_number(studio_table.at(studio_days_total)), c.new_total);
    const int32_t left = c.new_total == c.total ? c.total - c.done : c.new_total - c.done;
    EXPECT_EQ(cell_number(studio_table.at(studio_days_left)), left);
    // The days-left text is only checked when the press changed the total.
    if (c.new_total != c.total) {
      char text[32];
      std::snprintf(text, sizeof text, left == 1 ? "%d Drehtag" : "%d Drehtage", left);
      EXPECT_TRUE(page_shows_text(run.page2_at_dump.at(0), text, 1, start_centre, start_baseline, 1,
                                  Align::centre));
    }
  }
}

// A 60-tick hold steps once on the press and then every 6 ticks, giving about 10 steps. The range
// from 8 to 10 allows for where the ticks fall.
TEST_F(Studio, AHeldDayControlStepsAgainEverySixTicks) {
  prepare_shoot(100, 10);
  run_studio("hold " + std::to_string(days_plus_left + 10) + " 356 60\n");
  EXPECT_GE(cell_number(studio_table.at(studio_days_total)), 100 + 8);
  EXPECT_LE(cell_number(studio_table.at(studio_days_total)), 100 + 10);
}

// Without a running shoot, the plus button leaves both day cells empty.
TEST_F(Studio, TheDayControlDoesNothingBeforeTheShoot) {
  prepare_production();
  run_studio(click_at(days_plus_left + 10, 356));
  EXPECT_STREQ(studio_table.at(studio_days_total), "");
  EXPECT_STREQ(studio_table.at(studio_days_left), "");
}

// Each contracted crew row's name appears at that row's baseline, including a music name written
// only here.
TEST_F(Studio, TheCrewListShowsEveryContractedName) {
  prepare_production();
  write_cell(crew_table.at(crew_music, crew_name), "Klangwerk Sued");
  const Script_run run = run_studio(click(studio_crew) + "wait 20\ndump c\nclick 320 240\n");
  const std::vector<uint8_t>& page = run.page2_at_dump.at(0);
  for (const int row : {crew_director, crew_lead, crew_camera, crew_music})
    EXPECT_TRUE(page_shows_text(page, crew_table.at(row, crew_name), 1, crew_name_x,
                                crew_name_baselines[row], 1))
        << row;
}

// Costs per day are multiplied by 60 planned or 4 shot days. The director costs 240000 by plan and
// 16000 so far (4000 a day), and costumes at 35 a day come to 2100 and 140. The location counts in
// full in both columns. Totals are drawn in colour 5.
TEST_F(Studio, TheCostEstimateShowsPlanAndSoFar) {
  prepare_shoot(60, 4);
  write_cell(production_table.at(production_location_price), 140000);
  write_cell(production_table.at(production_costume_cost), 35);
  const Script_run run = run_studio(click(studio_costs) + "wait 20\ndump c\nclick 320 240\n");
  const std::vector<uint8_t>& page = run.page2_at_dump.at(0);
  struct Amount {
    const char* text;
    int right, row, colour;
  };
  // The plan counts the 60 days the rating computed, the so-far column the 4 shot.
  const Amount amounts[] = {
      {"240000", plan_right, cost_director, 8}, {"16000", so_far_right, cost_director, 8},
      {"150000", plan_right, cost_leads, 8},    {"36000", so_far_right, cost_studio, 8},
      {"140000", plan_right, cost_location, 8}, {"140000", so_far_right, cost_location, 8},
      {"300000", so_far_right, cost_script, 8}, {"0", so_far_right, cost_extras, 8},
      {"2100", plan_right, cost_costumes, 8},   {"140", so_far_right, cost_costumes, 8},
      {"1099100", plan_right, cost_total, 5},   {"203940", so_far_right, cost_total, 5},
  };
  for (const Amount& a : amounts)
    EXPECT_TRUE(
        page_shows_text(page, a.text, 1, a.right, cost_baselines[a.row], a.colour, Align::right))
        << a.text << " " << a.right << " " << a.row;
}

// The plot of the bought script is drawn centred at 299,238, and the author cell is left
// unchanged.
TEST_F(Studio, TheScriptButtonShowsABoughtScriptsPlot) {
  prepare_production();
  const Script_run run = run_studio(click(studio_script) + "wait 20\ndump p\nclick 320 240\n");
  EXPECT_TRUE(page_shows_text(run.page2_at_dump.at(0), project_table.at(project_plot), 1, 299, 238,
                              1, Align::centre));
  EXPECT_STREQ(project_table.at(project_author), "H.Voss");
}

// Whether the costume frame's top (its plate) is on the page at its place.
bool costume_frame_shows(const std::vector<uint8_t>& page) {
  // Only the frame's top band, the rows above the costume picture, is compared, so the chosen
  // picture does not affect the result.
  return page_shows_picture(page, "STPOPUP4.PCX", costume_popup_x, costume_popup_y, 0,
                            costume_picture_y - costume_popup_y - 1);
}

// Without a costume group and picture the button opens nothing. Once both are set the frame
// appears, and a click closes it again.
TEST_F(Studio, TheCostumeButtonAnswersOnceCostumesAreChosen) {
  prepare_production();
  const Script_run none = run_studio(click(studio_costume) + "wait 20\ndump c\n");
  EXPECT_FALSE(costume_frame_shows(none.page2_at_dump.at(0)));
  write_cell(production_table.at(production_costume_group), "Steinzeit");
  write_cell(production_table.at(production_costume_picture), "COST01.PCX");
  const Script_run chosen =
      run_studio(click(studio_costume) + "wait 200\ndump c\nclick 320 240\nwait 100\ndump d\n");
  EXPECT_TRUE(costume_frame_shows(chosen.page2_at_dump.at(0)));
  EXPECT_FALSE(costume_frame_shows(chosen.page2_at_dump.at(1))); // closed by the click
}

} // namespace
