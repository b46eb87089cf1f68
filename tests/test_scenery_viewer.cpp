// Locations and sets through the studio: stepping with the fields, and the viewer with its
// arrows, names, prices and picture.
#include <sys/stat.h>

#include <string>

#include "page_shows.h"
#include "production/viewer_layout.h"
#include "studio_fixture.h"

namespace {

using Scenery_screen = Studio;

// Clicks the middle of the zone's rectangle, using integer halving: a zone from left 10 to right
// 21 is clicked at x 15. The result is a script fragment, so it can be joined to other script
// lines.
std::string arrow(Viewer_zone z) {
  const Zone& s = viewer_zones[z];
  return click_at((s.left + s.right) / 2, (s.top + s.bottom) / 2);
}

// The viewer opened from the studio, the clicks (once it has faded in), back to the studio.
std::string view(const std::string& clicks) {
  // The waits are fixed tick counts, not waits for a picture. The 20 ticks after the caller's
  // clicks let the last one take effect before the right click at (320, 460) leaves. The 400 ticks
  // let the studio page come back before any following dump.
  return click(studio_viewer) + "wait 300\n" + clicks + "wait 20\nclick 320 460 right\nwait 400\n";
}

// Writes all three cells of one field from a single catalogue entry, so the name, price and
// picture always belong to the same entry. Passing a set cell with a location cell would build a
// mix that no entry describes.
void choose(Production_cell name, Production_cell price, Production_cell picture,
            const Scenery& entry) {
  write_cell(production_table.at(name), entry.name);
  write_cell(production_table.at(price), entry.price);
  write_cell(production_table.at(picture), entry.picture);
}

// Both fields start on their catalogue's last entry. One click on the set field steps it to none,
// with an empty name and picture and a price of "0". The location field is clicked twice, and
// after its second click it stands on entry 1.
TEST_F(Scenery_screen, TheFieldsStepFromTheLastEntryToNoneWithPriceZero) {
  choose(production_location, production_location_price, production_location_picture,
         location_catalogue[location_count - 1]);
  choose(production_set, production_set_price, production_set_picture,
         set_catalogue[set_count - 1]);
  const Script_run run = run_studio(click(studio_location) + click(studio_set) + "dump none\n" +
                                    click(studio_location) + "dump first\n");
  // One dump per "dump" line, so index 1 below is the page taken after the second location click.
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_STREQ(cell(production_set), "");
  EXPECT_STREQ(cell(production_set_price), "0");
  EXPECT_STREQ(cell(production_set_picture), "");
  EXPECT_STREQ(cell(production_location), location_catalogue[1].name);
  EXPECT_EQ(cell_number(cell(production_location_price)), location_catalogue[1].price);
  // The studio field draws the name upper-cased, centred on the field's centre and resting on its
  // baseline.
  EXPECT_TRUE(page_shows_text(run.page2_at_dump[1], upper_case(location_catalogue[1].name), 1,
                              location_field.centre, location_field.baseline, 1, Align::centre));
}

// Entry 1 of each catalogue is chosen. Each price is drawn as its number followed by " DM",
// centred under its own half of the viewer.
TEST_F(Scenery_screen, TheViewerShowsBothNamesAndBothPrices) {
  choose(production_location, production_location_price, production_location_picture,
         location_catalogue[1]);
  choose(production_set, production_set_price, production_set_picture, set_catalogue[1]);
  const Script_run run = run_studio(view("dump viewer\n"));
  // Page 1 holds the viewer, while the studio fields are checked on page 2.
  const std::vector<uint8_t>& page = run.page1_at_dump.at(0);
  const std::string location_price = std::to_string(location_catalogue[1].price) + " DM";
  const std::string set_price = std::to_string(set_catalogue[1].price) + " DM";
  EXPECT_TRUE(page_shows_text(page, location_price.c_str(), 1, location_price_centre,
                              viewer_price_baseline, 1, Align::centre));
  EXPECT_TRUE(page_shows_text(page, set_price.c_str(), 1, set_price_centre, viewer_price_baseline,
                              1, Align::centre));
  EXPECT_TRUE(page_shows_text(page, upper_case(location_catalogue[1].name), 1, location_name_centre,
                              name_baseline, 1, Align::centre));
  EXPECT_TRUE(page_shows_text(page, upper_case(set_catalogue[1].name), 1, set_name_centre,
                              name_baseline, 1, Align::centre));
}

// Whether the viewer's frame is all black (no picture, or one that cannot be loaded).
bool frame_black(const std::vector<uint8_t>& page) {
  // Both bounds are inclusive. Pixels are indexed row by row as y * screen_width + x, and any
  // non-zero entry counts as a drawn picture.
  for (int y = scenery_frame.y1; y <= scenery_frame.y2; ++y)
    for (int x = scenery_frame.x1; x <= scenery_frame.x2; ++x)
      if (page[size_t(y * screen_width + x)] != 0)
        return false;
  return true;
}

bool data_file_exists(const char* name) {
  struct stat st;
  // The result is true when stat succeeds on the path inside the data directory. This lets the
  // check below hold whether or not a catalogue's picture file was built.
  return ::stat((std::string(FILMFABRIK_DATA_DIR "/") + name).c_str(), &st) == 0;
}

TEST_F(Scenery_screen, WithoutASetTheFrameIsBlackAndThePriceLineSaysSo) {
  choose(production_location, production_location_price, production_location_picture,
         location_catalogue[4]);
  // Before the set field was used: no price at all. The left arrow then shows the
  // location's picture, when there is one.
  const Script_run fresh =
      run_studio(view("dump set\n" + arrow(viewer_location_arrow) + "wait 20\ndump location\n"));
  EXPECT_TRUE(frame_black(fresh.page1_at_dump.at(0)));
  EXPECT_TRUE(page_shows_text(fresh.page1_at_dump[0], " DM", 1, set_price_centre,
                              viewer_price_baseline, 1, Align::centre));
  // The location view is black exactly when the location's picture file is absent.
  EXPECT_EQ(frame_black(fresh.page1_at_dump.at(1)),
            !data_file_exists(location_catalogue[4].picture));
  // Stepped to none: the price is "0".
  choose(production_set, production_set_price, production_set_picture,
         set_catalogue[set_count - 1]);
  // The set field is clicked once in the studio before the viewer opens, stepping it from its last
  // entry to none.
  const Script_run stepped = run_studio(click(studio_set) + view("dump set\n"));
  EXPECT_TRUE(frame_black(stepped.page1_at_dump.at(0)));
  EXPECT_TRUE(page_shows_text(stepped.page1_at_dump[0], "0 DM", 1, set_price_centre,
                              viewer_price_baseline, 1, Align::centre));
}

// A linear search with text_equal that returns -1 when no entry has that name. When a field starts
// on entry 0, the index it returns equals the number of steps taken.
int entry_of(const Scenery* catalogue, int count, const char* name) {
  for (int e = 0; e < count; ++e)
    if (text_equal(catalogue[e].name, name))
      return e;
  return -1;
}

TEST_F(Scenery_screen, AHeldArrowStepsAgainEveryTwelveTicks) {
  // The right arrow on the set view steps at once and then every 12 ticks (and the
  // moment drawing takes); the left one first turns to the location view.
  const Zone& set_arrow = viewer_zones[viewer_set_arrow];
  const Zone& location_arrow = viewer_zones[viewer_location_arrow];
  // Each hold presses at y 86, five pixels inside the arrow's left edge, for 121 ticks.
  run_studio(view("hold " + std::to_string(set_arrow.left + 5) + " 86 121\nwait 20\nhold " +
                  std::to_string(location_arrow.left + 5) + " 86 121\n"));
  const int set_steps = entry_of(set_catalogue, set_count, cell(production_set));
  const int location_steps =
      entry_of(location_catalogue, location_count, cell(production_location));
  // The lower bound, 121 / 15 = 8, allows each repeat to stretch to 15 ticks while drawing. The
  // upper bound, 121 / 12 + 1 = 11, counts the step at press time plus one every 12 ticks.
  EXPECT_GE(set_steps, 121 / 15);
  EXPECT_LE(set_steps, 121 / 12 + 1);
  EXPECT_EQ(location_steps, set_steps - 1); // its first press turned the view
}

TEST_F(Scenery_screen, BackInTheStudioBothFieldsShowTheChoice) {
  // One set-arrow click moves the set from entry 0 to entry 1. The location arrow is clicked
  // twice, because its first click turns the view to the location and only the second steps it to
  // entry 1.
  const Script_run run =
      run_studio(view(arrow(viewer_set_arrow) + "wait 20\n" + arrow(viewer_location_arrow) +
                      "wait 20\n" + arrow(viewer_location_arrow) + "wait 20\n") +
                 "dump studio\n");
  EXPECT_STREQ(cell(production_set), set_catalogue[1].name);
  EXPECT_STREQ(cell(production_location), location_catalogue[1].name);
  // Page 2 is dumped after the viewer has closed, so it shows the studio's own fields.
  const std::vector<uint8_t>& page = run.page2_at_dump.at(0);
  EXPECT_TRUE(page_shows_text(page, upper_case(set_catalogue[1].name), 1, set_field.centre,
                              set_field.baseline, 1, Align::centre));
  EXPECT_TRUE(page_shows_text(page, upper_case(location_catalogue[1].name), 1,
                              location_field.centre, location_field.baseline, 1, Align::centre));
}

} // namespace
