// The archive screen under headless scripts: the list scrolls and selects, the
// programme card puts films into halls and takes them out, and the information
// card shows the selected film.
#include <string>

#include "box_office_fixtures.h"
#include "office/archive_layout.h"
#include "office/office.h"
#include "script_harness.h"
#include "support.h"

namespace {

// A click, and time for the screen to answer it (a button shows its press for
// up to 18 ticks; a click holds 10).
std::string click_zone(int zone) {
  return click_in(archive_zones.zones[zone]) + "wait 20\n";
}

// A click on a line of the list (0..10).
std::string click_line(int line) {
  return "click 182 " + std::to_string(list_line_baseline(line) - 4) + "\nwait 20\n";
}

std::string times(int n, const std::string& step) {
  std::string all;
  for (int i = 0; i < n; ++i)
    all += step;
  return all;
}

const std::string opened = "wait-picture ARCHIV01.PCX\nwait 250\n";
const std::string leave = "click 600 470 right\n";

class Archive_screen : public Machine_test {
protected:
  void fill_archive(int films) {
    for (int r = 1; r <= films; ++r)
      put_in_archive(r, "Film " + std::to_string(r), 20 + r, false);
  }
  Script_run run_archive(const std::string& script) {
    return run_under_script(opened + script + leave, [] { archive_screen(); });
  }
};

// A hall that ran a film for a while, with prices and show times of its own.
void busy_hall(int hall) {
  set_hall(hall, "Alt", 33, 21, 12);
  for (int c = cinema_visitors; c <= cinema_run_rental; ++c)
    set_cell(cinema_table, hall, c, "77");
  set_cell(cinema_table, hall, cinema_weeks_left, "4");
}

TEST_F(Archive_screen, PuttingAFilmInStartsItsRunAndTakingItOutEmptiesTheHall) {
  fill_archive(3);
  busy_hall(2);
  busy_hall(4);
  run_archive(click_line(1) + click_zone(archive_programme) + click_zone(archive_put_in + 1) +
              times(3, click_zone(archive_more + 1)) + click_zone(archive_less + 1) +
              click_zone(archive_take_out + 3));
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_title), "Film 2");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_picture), "BILD+dr");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_attraction), "22");
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_weeks_left), "3"); // 1, three more, one less
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_weeks_shown), "1");
  for (int c = cinema_visitors; c <= cinema_run_rental; ++c)
    if (c != cinema_weeks_shown) {
      EXPECT_EQ(cell_text(cinema_table, 2, c), "") << c;
    }
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_show_flags), "21"); // show times and prices stay
  EXPECT_EQ(cell_text(cinema_table, 2, cinema_price + 2), "12");
  for (const int c : {cinema_title, cinema_attraction, cinema_weeks_left, cinema_visitors,
                      cinema_weeks_shown, cinema_run_rental})
    EXPECT_EQ(cell_text(cinema_table, 4, c), "") << c;
  EXPECT_EQ(cell_text(cinema_table, 4, cinema_show_flags), "21");
}

TEST_F(Archive_screen, TheProgrammeCardShowsWhatTheButtonsDid) {
  fill_archive(3);
  const Script_run run =
      run_archive(click_line(2) + click_zone(archive_programme) + click_zone(archive_put_in + 4) +
                  click_zone(archive_more + 4) + "wait 30\ndump card\n");
  ASSERT_EQ(run.dumps.size(), 1u);
  const std::vector<uint8_t> expected = drawn_alone([] {
    select_font(1);
    draw_text_centred("Film 3", programme_title_baselines[4], 1, programme_title_centre);
    draw_text_centred("2", weeks_baseline(5), 1, weeks_centre);
  });
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), expected, 1), 40);
}

TEST_F(Archive_screen, NoFilmSelectedNothingPutIn) {
  fill_archive(2);
  run_archive(click_zone(archive_programme) + click_zone(archive_put_in) + click_line(5) +
              click_zone(archive_put_in + 1)); // below the last film
  for (int h = 1; h <= 5; ++h)
    EXPECT_EQ(cell_text(cinema_table, h, cinema_title), "") << h;
}

TEST_F(Archive_screen, HallButtonsAnswerOnlyOnTheProgrammeCard) {
  fill_archive(2);
  busy_hall(1);
  run_archive(click_line(0) + click_zone(archive_put_in + 2) + click_zone(archive_take_out) +
              click_zone(archive_info) + click_zone(archive_put_in + 2));
  EXPECT_EQ(cell_text(cinema_table, 1, cinema_title), "Alt");
  EXPECT_EQ(cell_text(cinema_table, 3, cinema_title), "");
}

struct Scroll_case {
  int films, downs, ups;
  int line;           // the list line then selected
  const char* placed; // the film it puts into hall 1
};

// Down scrolls while the last line is above the last film; up back to the first.
TEST_F(Archive_screen, TheListScrollsPastElevenFilms) {
  const Scroll_case cases[] = {
      {8, 3, 0, 0, "Film 1"},     // eight films never scroll
      {25, 10, 0, 10, "Film 21"}, // ten presses show films 11..21
      {25, 20, 0, 10, "Film 25"}, // it stops with the last film on the last line
      {25, 20, 0, 0, "Film 15"},  {25, 20, 3, 0, "Film 12"},
      {25, 3, 6, 0, "Film 1"}, // and up stops at the first
      {50, 45, 0, 10, "Film 50"},
  };
  for (const Scroll_case& c : cases) {
    prepare_machine();
    fill_archive(c.films);
    run_archive(times(c.downs, click_zone(archive_scroll_down)) +
                times(c.ups, click_zone(archive_scroll_up)) + click_line(c.line) +
                click_zone(archive_programme) + click_zone(archive_put_in));
    EXPECT_EQ(cell_text(cinema_table, 1, cinema_title), c.placed)
        << c.films << " films, " << c.downs << " down, " << c.ups << " up";
  }
}

TEST_F(Archive_screen, AHeldButtonScrollsOnAndTheListShowsTheFilms) {
  fill_archive(30);
  const Zone& down = archive_zones.zones[archive_scroll_down];
  const Script_run run = run_archive("hold " + std::to_string(down.left + 5) + " " +
                                     std::to_string(down.top + 5) + " 60\nwait 30\ndump list\n");
  // A held button scrolls a line every 10 ticks or so: the first line shows a later film.
  ASSERT_EQ(run.dumps.size(), 1u);
  int first = 0;
  for (int film = 2; film <= 20 && first == 0; ++film) {
    const std::vector<uint8_t> line = drawn_alone([film] {
      select_font(1);
      draw_text_centred(("Film " + std::to_string(film)).c_str(), list_line_baseline(0), 1,
                        list_centre);
    });
    bool all = true;
    for (size_t i = 0; i < line.size() && all; ++i)
      all = line[i] != 1 || run.page2_at_dump[0][i] == 1;
    if (all)
      first = film;
  }
  EXPECT_GE(first, 5);
  EXPECT_LE(first, 8);
}

TEST_F(Archive_screen, TheInformationCardShowsTheSelectedFilm) {
  difficulty = 120;
  put_in_archive(1, "Verliehen", 90, false);
  put_in_archive(2, "Eigenes Werk", 40, true);
  set_cell(archive_table, 1, archive_detail, "Ein Ex-Soldat sprengt ein Kartell.");
  set_cell(archive_table, 1, archive_own, "USA 1978");
  set_cell(film_table, 1, film_title, "Eigenes Werk");
  set_cell(film_table, 1, film_genre, "Drama");
  set_cell(film_table, 1, film_completed, "3/1996");
  const Script_run run = run_archive(click_line(0) + click_zone(archive_info) + "dump rented\n" +
                                     click_line(1) + "wait 30\ndump own\n");
  ASSERT_EQ(run.dumps.size(), 2u);
  const std::vector<uint8_t> rented = drawn_alone([] {
    select_font(1);
    draw_text_colour("Verliehen", archive_card_title_x, archive_card_title_baseline, 5);
    draw_text_colour("Ein Ex-Soldat sprengt ein Kartell.", card_details_x,
                     card_details_baselines[0], 5);
    draw_text_centred("Drama", genre_baseline, 5, genre_centre);
    draw_text_centred("USA 1978", origin_baseline, 5, origin_centre);
    draw_text_right("10800 DM", archive_fee_right, archive_fee_baseline, 5);
  });
  EXPECT_GT(expect_ink(run.page2_at_dump[0].data(), rented, 5), 400);
  const std::vector<uint8_t> own = drawn_alone([] {
    select_font(1);
    draw_text_colour("Eigenes Werk", archive_card_title_x, archive_card_title_baseline, 5);
    draw_text_centred("3/1996", origin_baseline, 5, origin_centre);
  });
  EXPECT_GT(expect_ink(run.page2_at_dump[1].data(), own, 5), 100);
  // Six stars for 90 %, two for 40 %: the sixth star's place shows the star or not.
  const auto star_ink = [](const std::vector<uint8_t>& page, int i) {
    int differs = 0;
    for (int y = star_y; y < star_y + star_size; ++y)
      for (int x = star_x(i); x < star_x(i) + star_size; ++x)
        differs += page[size_t(y * 640 + x)] != page[size_t(y * 640 + star_x(0) - 20)];
    return differs;
  };
  EXPECT_GT(star_ink(run.page2_at_dump[0], 5), star_ink(run.page2_at_dump[1], 5) + 100);
  // The own film's card has no fee.
  int red_at_fee = 0;
  for (int y = archive_fee_baseline - 10; y <= archive_fee_baseline; ++y)
    for (int x = archive_fee_right - 60; x < archive_fee_right; ++x)
      red_at_fee += run.page2_at_dump[1][size_t(y * 640 + x)] == 5;
  EXPECT_EQ(red_at_fee, 0);
}

TEST_F(Archive_screen, LeavingDrawsTheFilmWall) {
  fill_archive(2);
  run_archive(click_line(0) + click_zone(archive_programme) + click_zone(archive_put_in + 2));
  const std::vector<uint8_t> wall = drawn_alone([] {
    select_font(1);
    draw_text_centred_outline("FILM 1", 79 + 19 * 2, 5, 8, 350);
  });
  EXPECT_GT(expect_ink(page1.pixels, wall, 8), 40);
  EXPECT_EQ(draw_page, &page1);
}

} // namespace
