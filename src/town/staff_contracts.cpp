// The agent's contracts: fees, negotiations, direct contracts and dismissals,
// written into crew_table. No money changes hands here: the fees are paid per
// shooting day at midnight and counted in advance as planned_costs.
#include <cstdio>

#include "core/core.h"
#include "gfx/gfx.h"
#include "town/town.h"

// Walks the first n - 1 characters so that a text ending before position n gives 0 without reading
// past its end: for "4712" and n = 3 the result is 1, for "47" and n = 3 it is 0.
int attribute_digit(const char* text, int n) {
  for (int i = 0; i < n - 1; ++i)
    if (text[i] == 0)
      return 0;
  const char c = text[n - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

namespace {

// Adds the abilities at positions first..last inclusive, each 0..9; non-digits and positions past
// the end count 0.
int digit_sum(const char* text, int first, int last) {
  int sum = 0;
  for (int n = first; n <= last; ++n)
    sum += attribute_digit(text, n);
  return sum;
}

// A crew row counts as filled while its name cell is non-empty; sign and dismiss_staff set and
// clear exactly that cell.
bool taken(int crew_row) {
  return crew_table.at(crew_row, crew_name)[0] != 0;
}

// The first lead actor's row without a contract, 0 when all five are taken.
int free_lead_row() {
  for (int r = crew_lead; r <= crew_last_lead; ++r)
    if (!taken(r))
      return r;
  return 0;
}

// A list row is only a person when it lies in the list's row range and its name cell is non-empty,
// so stale or unread rows are refused.
bool is_record(int list_row) {
  return list_row >= first_list_row && list_row <= last_list_row &&
         list_buffer.at(list_row, staff_name)[0] != 0;
}

// Planned costs are recomputed right after the write so that the next affordable() call already
// counts this contract.
void sign(int crew_row, const char* name, const char* fee) {
  write_cell(crew_table.at(crew_row, crew_name), name);
  write_cell(crew_table.at(crew_row, crew_fee), fee);
  compute_planned_costs();
}

} // namespace

// The four single-row trades sit in consecutive crew rows from crew_extras, in category order:
// category_camera gives crew_extras + 2.
Crew_rows crew_rows(int category) {
  switch (category) {
  case category_director: return {crew_director, crew_director};
  case category_producer: return {crew_producer, crew_producer};
  case category_actors: return {crew_lead, crew_last_lead};
  case category_extras:
  case category_stunts:
  case category_camera:
  case category_music: {
    const int row = category + crew_extras - category_extras;
    return {row, row};
  }
  default: return {0, 0};
  }
}

int shoot_running() {
  return studio_table.at(studio_days_left)[0] != 0 ? 1 : 0;
}

int agent_look_only() {
  return shoot_running();
}

// Director: the sum of abilities 1..8 times ability 9 times 400, so eight 5s and a 2 give 40 x 2 x
// 400 = 32,000 DM a day. Actors use abilities 2..5 times ability 6 times 600.
int32_t negotiated_fee(int category, const char* attributes) {
  switch (category) {
  case category_director: return digit_sum(attributes, 1, 8) * attribute_digit(attributes, 9) * 400;
  case category_producer: return digit_sum(attributes, 1, 8) * attribute_digit(attributes, 9) * 160;
  case category_actors: return digit_sum(attributes, 2, 5) * attribute_digit(attributes, 6) * 600;
  default: return 0;
  }
}

// planned_costs is refreshed before the comparison, so the test always sees the current contracts;
// equality already counts as unaffordable.
int affordable(int64_t cost) {
  compute_planned_costs();
  return cost < int64_t{money} - planned_costs ? 1 : 0;
}

void refusal_lines(const char* name, char (*lines)[message_line_size]) {
  copy_text(lines[0], message_line_size, "Ihre finanziellen Mittel");
  copy_text(lines[1], message_line_size, "lassen eine Zusammenarbeit");
  std::snprintf(lines[2], message_line_size, "mit %s", name);
  copy_text(lines[3], message_line_size, "leider nicht zu !");
}

// The reset first means every early return leaves fee 0. The checks run in a fixed order: no
// script, then busy, then the money test, so a busy person is reported before any fee is computed.
void negotiate(int category, int list_row, Negotiation* out) {
  *out = Negotiation{};
  if (category < category_director || category > category_actors || !is_record(list_row))
    return;
  const char* name = list_buffer.at(list_row, staff_name);
  const char* busy = list_buffer.at(list_row, staff_busy_weeks);
  if (project_table.at(project_author)[0] == 0) {
    out->result = negotiation_no_script;
    copy_text(out->lines[0], message_line_size, "Sie sollten erstmal ein");
    copy_text(out->lines[1], message_line_size, "Drehbuch vorlegen !!!");
    out->line_count = 2;
    return;
  }
  if (cell_number(busy) > 0) {
    out->result = negotiation_busy;
    std::snprintf(out->lines[0], message_line_size, "%s arbeitet noch", name);
    std::snprintf(out->lines[1], message_line_size, "%s%s an einem", busy,
                  cell_number(busy) == 1 ? " Woche" : " Wochen");
    copy_text(out->lines[2], message_line_size, "anderen Projekt");
    out->line_count = 3;
    return;
  }
  out->fee = negotiated_fee(category, list_buffer.at(list_row, staff_attributes));
  const int32_t days = cell_number(studio_table.at(studio_days_planned));
  // Both remaining answers, refusal and acceptance, fill four lines.
  out->line_count = 4;
  // The daily fee is multiplied by the planned shooting days in 64 bits before the money test.
  if (!affordable(int64_t{out->fee} * days)) {
    out->result = negotiation_refused;
    refusal_lines(name, out->lines);
    return;
  }
  out->result = negotiation_accepted;
  std::snprintf(out->lines[0], message_line_size, "%s wäre bereit mit"_dos, name);
  copy_text(out->lines[1], message_line_size, "Ihnen zu arbeiten. Die Gagen-");
  copy_text(out->lines[2], message_line_size, "forderung pro Drehtag beträgt"_dos);
  std::snprintf(out->lines[3], message_line_size, "%d DM", out->fee);
}

// The talk is run again on the current state rather than taken from what the screen showed, so a
// script removed or money spent since then is caught here.
int accept_negotiation(int category, int list_row) {
  if (agent_look_only())
    return 0;
  Negotiation talk;
  negotiate(category, list_row, &talk);
  if (talk.result != negotiation_accepted)
    return 0;
  // Director and producer overwrite their single row even when it is already filled; an actor
  // needs a free lead row.
  const int row = category == category_director   ? crew_director
                  : category == category_producer ? crew_producer
                                                  : free_lead_row();
  if (row == 0)
    return 0;
  char fee[16];
  std::snprintf(fee, sizeof fee, "%d", talk.fee);
  sign(row, list_buffer.at(list_row, staff_name), fee);
  return row;
}

int direct_contract(int category, int list_row) {
  if (agent_look_only() || category < category_extras || category > category_music ||
      !is_record(list_row))
    return 0;
  const char* fee = list_buffer.at(list_row, staff_attributes);
  // The fee cell is read as a number, and the product is formed in 64 bits because days is
  // int64_t.
  const int64_t days = category == category_music ? 1 : 50; // the music fee is a total
  if (!affordable(cell_number(fee) * days))
    return 0;
  const int row = crew_rows(category).first;
  sign(row, list_buffer.at(list_row, staff_name), fee);
  return row;
}

// For actors the person's own name is returned when they already hold a lead row; otherwise the
// notice appears only once the last lead row is filled.
const char* contract_notice(int category, int list_row) {
  switch (category) {
  case category_director: return taken(crew_director) ? "einen Regiesseur ( Director)" : nullptr;
  case category_producer: return taken(crew_producer) ? "einen Produzenten" : nullptr;
  case category_actors: {
    const char* name = list_buffer.at(list_row, staff_name);
    for (int r = crew_lead; r <= crew_last_lead; ++r)
      if (taken(r) && text_equal(crew_table.at(r, crew_name), name))
        return name;
    return taken(crew_last_lead) ? "ausreichend Hauptdarsteller" : nullptr;
  }
  case category_extras: return taken(crew_extras) ? "Statisten" : nullptr;
  case category_stunts: return taken(crew_stunts) ? "ein Stuntteam" : nullptr;
  case category_camera: return taken(crew_camera) ? "ein Kamerateam" : nullptr;
  case category_music: return taken(crew_music) ? "einen Musikproduzenten" : nullptr;
  default: return nullptr;
  }
}

// The category is only range-checked here, so a category with no contract still clears whatever
// row crew_rows gives it.
int dismiss_staff(int category) {
  if (agent_look_only() || category <= category_none || category >= category_count)
    return 0;
  int row = crew_rows(category).first;
  // With leads in the first three rows and the fourth free, the third is emptied. With none
  // filled, crew_lead is cleared though empty. With all filled, crew_last_lead is emptied.
  if (category == category_actors) { // the row before the first free one
    const int free_row = free_lead_row();
    row = free_row == 0 ? crew_last_lead : free_row > crew_lead ? free_row - 1 : crew_lead;
  }
  write_cell(crew_table.at(row, crew_name), "");
  write_cell(crew_table.at(row, crew_fee), "");
  compute_planned_costs();
  return row;
}
