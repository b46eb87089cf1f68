// The 9 o'clock mishap of a shoot: a storm damages the set, a lead actor falls
// ill, or the crew strikes. The storm costs money, the other two add shooting
// days; the rating stays as it was.
#include <cstdio>

#include "gfx/gfx.h"
#include "production/incident_layout.h"
#include "production/production.h"
#include "state/state.h"

namespace {

void message_line(int line, const char* text) {
  draw_text_shadow(text, incident_text_x, incident_baseline(line), 0, 8);
}

void open_incident(const char* picture) {
  select_page(2);
  select_font(0);
  show_pcx(picture);
}

// The storm: up to the whole price of the set; without a set nothing happens.
int storm() {
  const int32_t set_price = cell_number(production_table.at(production_set_price));
  if (set_price <= 0)
    return 0;
  open_incident("HURRICAN.PCX");
  const int32_t damage = random(set_price);
  char text[64];
  std::snprintf(text, sizeof text, "Ihnen ein Schaden in Höhe von %d DM"_dos, damage);
  message_line(2, "Ein Unwetter tobt am Set, einige Teile der");
  message_line(3, "Bauten werden zerstört. Es entsteht"_dos);
  message_line(4, text);
  money = clamp_to_int32(int64_t{money} - damage);
  return 1;
}

// Illness (kind 1) or strike (kind 2): 1 to 10 more days, 1 twice as likely.
void delay(int kind) {
  int32_t days = random(10);
  if (days == 0)
    days = 1;
  char last[40];
  if (kind == 1) {
    open_incident("KRANK.PCX");
    std::snprintf(last, sizeof last, days == 1 ? "um 1 Tag" : "um %d Tage", days);
    message_line(2, "Einer Ihrer Hauptdarsteller ist erkrankt,");
    message_line(3, "dadurch verzögern sich die Dreharbeien"_dos);
  } else {
    open_incident("STREIK1.PCX");
    std::snprintf(last, sizeof last,
                  days == 1 ? "Dreharbeiten um 1 Tag" : "Dreharbeiten um %d Tage", days);
    message_line(0, "Irgendwoher entsteht das Gerücht Sie hätten"_dos);
    message_line(1, "Zahlungsschwierigkeiten. Nach einem kurzen");
    message_line(2, "Streik der Crew können Sie die Gemüter wieder"_dos);
    message_line(3, "beruhigen. Trotzdem verzögern sich die"_dos);
  }
  message_line(4, last);
  add_to_cell(studio_table.at(studio_days_total), days);
  add_to_cell(studio_table.at(studio_days_planned), days);
  write_cell(studio_table.at(studio_days_left),
             clamp_to_int32(int64_t{cell_number(studio_table.at(studio_days_total))} -
                            cell_number(studio_table.at(studio_days_done))));
}

} // namespace

void shooting_incident() {
  const int kind = random(2);
  if (kind == 0) {
    if (!storm())
      return;
  } else {
    delay(kind);
  }
  show_page(2);
  wait_button_up(); // a button held when the hour struck does not close the message
  wait_any_click();
  delay_ticks(18);
  select_font(1);
}
