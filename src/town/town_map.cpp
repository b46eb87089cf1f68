// The town map: from here the studio goes to the agent, the film rental, the
// bank, the costume hire, the effects studios and the studio lot. The town
// picture stays on page 1; every building's screen draws on page 2.
#include "core/core.h"
#include "gfx/gfx.h"
#include "production/production.h"
#include "town/town.h"
#include "town/town_map_layout.h"

namespace {

// The building's screen, as the player leaves it.
void visit_building(int zone) {
  switch (zone) {
  case town_agent: agent_screen(); break;
  case town_rental: rental_screen(); break;
  case town_bank: bank_screen(); break;
  case town_effects: effects_screen(); break;
  case town_costumes: costume_screen(); break;
  case town_studio: studio_screen(); break;
  default: break;
  }
}

// After every left click: the town picture back (faded in again after a
// building's screen), page 2 cleared for the next one, the status line anew.
void back_in_town() {
  show_page(1);
  select_page(2);
  clear_page(0);
  select_page(1);
  delay_ticks(30);
  clear_click();
  free_pictures();
  draw_status_bar();
}

} // namespace

void town_map() {
  free_pictures();
  select_page(2);
  clear_page(0);
  select_page(1);
  show_pcx("TOWN.PCX");
  draw_status_bar();
  do {
    poll_input(0);
    take_click_position();
    if (current_mouse_buttons() != 1)
      continue;
    const int zone = zone_at(town_zones, click_x, click_y);
    if (zone == town_back)
      return;
    visit_building(zone);
    clear_click(); // one click never opens two buildings
    back_in_town();
  } while (current_mouse_buttons() != 2);
}
