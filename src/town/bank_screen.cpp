// The bank screen: the clerk's dialogue over BANK01.PCX. What the clerk says
// and offers, and what accepting writes, are the bank's rules (bank.cpp); the
// screen draws the talk and passes the answers on. A right click leaves at
// any answer, and an offer not accepted leaves no trace.
#include "gfx/gfx.h"
#include "town/bank_layout.h"
#include "town/town.h"

namespace {

// The picture's own colours of the clerk's area and the answer boxes.
struct Bank_colours {
  int clerk, answer;
};

void frame_answer(int answer, int colour_a, int colour_b) {
  const Box& f = answer_frames[answer];
  draw_bevel(f.x1, f.y1, f.x2, f.y2, colour_a, colour_b);
}

void show_dialogue(const Bank_visit& visit, const Bank_colours& colours) {
  Bank_dialogue said;
  bank_dialogue(visit, &said);
  set_colour(colours.clerk, -1);
  fill_rect(clerk_area.x1, clerk_area.y1, clerk_area.x2, clerk_area.y2);
  for (int k = 0; k < bank_zone_count; ++k) {
    const Box& b = answer_boxes[k];
    set_colour(colours.answer, -1);
    fill_rect(b.x1, b.y1, b.x2, b.y2);
    frame_answer(k, 2, 4);
  }
  for (int i = 0; i < 4; ++i)
    draw_text_shadow(said.lines[i], dialogue_x, clerk_baselines[i], 0, 1);
  for (int k = 0; k < bank_zone_count; ++k)
    draw_text_shadow(said.answers[k], dialogue_x, answer_baselines[k], 0, 8);
  delay_ticks(12);
}

// The clerk's last words wait for any click; there is nothing to answer.
bool any_click_leaves(Bank_talk talk) {
  return talk == talk_running_loan || talk == talk_limit;
}

} // namespace

void bank_screen() {
  select_page(2);
  show_pcx("BANK01.PCX");
  const Bank_colours colours = {colour_at(clerk_colour_probe), colour_at(answer_colour_probe)};
  for (int k = 0; k < bank_zone_count; ++k)
    frame_answer(k, 2, 4);
  select_font(1);
  show_page(2);
  Bank_visit visit;
  begin_bank_visit(&visit);
  show_dialogue(visit, colours);
  while (visit.talk != talk_none) {
    if (wait_click() == 2 || any_click_leaves(visit.talk))
      return;
    const int answer = zone_at(bank_zones, click_x, click_y);
    if (answer < 0)
      continue;
    frame_answer(answer, 4, 2);
    delay_ticks(30);
    answer_bank(&visit, answer + 1);
    if (visit.talk != talk_none)
      show_dialogue(visit, colours);
  }
}
