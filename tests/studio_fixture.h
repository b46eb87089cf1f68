// The studio under headless scripts: clicks on its zones, a production ready to shoot,
// a shoot under way.
#pragma once

#include <string>

#include "production/production.h"
#include "production/studio_layout.h"
#include "script_harness.h"
#include "support.h"

// A click, as script lines: a person's click, then the time the screen's answer takes
// (the stepping fields wait 18 ticks) before the next one.
inline std::string click_at(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n";
}
// In the middle of a studio zone.
inline std::string click(Studio_zone z) {
  const Zone& s = studio_zones[z];
  return click_at((s.left + s.right) / 2, (s.top + s.bottom) / 2);
}

class Studio : public Machine_test {
protected:
  // The studio under a script: the clicks once its picture has faded in, then the right
  // button leaves it.
  Script_run run_studio(const std::string& clicks) {
    reset_input(); // the right button of an earlier run is never seen released
    return run_under_script("wait 300\n" + clicks + "wait 40\nclick 320 460 right\n",
                            [] { studio_screen(); });
  }
};

inline const char* cell(int c) {
  return production_table.at(c);
}

// A production ready to shoot: title, genre, epoch, a bought script and the minimum crew.
inline void prepare_production() {
  write_cell(production_table.at(production_title), "Der lange Winter");
  write_cell(production_table.at(production_genre), "Drama");
  write_cell(production_table.at(production_epoch), "Gegenwart");
  write_cell(crew_table.at(crew_director, crew_name), "Luigi Bodwald");
  write_cell(crew_table.at(crew_director, crew_fee), 4000);
  write_cell(crew_table.at(crew_lead, crew_name), "Olga Ahlsen");
  write_cell(crew_table.at(crew_lead, crew_fee), 2500);
  write_cell(crew_table.at(crew_camera, crew_name), "Optik Trellhoff");
  write_cell(crew_table.at(crew_camera, crew_fee), 450);
  write_cell(project_table.at(project_author), "H.Voss");
  write_cell(project_table.at(project_plot), "Hunde der Hölle belagern Kleinstadt"_dos);
  write_cell(project_table.at(project_price), 300000);
  money = 5000000;
}

// A shoot under way: total days, days shot.
inline void prepare_shoot(int32_t total, int32_t done) {
  prepare_production();
  write_cell(studio_table.at(studio_days_left), total - done);
  write_cell(studio_table.at(studio_days_total), total);
  write_cell(studio_table.at(studio_days_planned), 60);
  write_cell(studio_table.at(studio_days_done), done);
}
