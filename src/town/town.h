// The town and its market: the bank's loans (and, as they come, the agent's
// staff contracts and the film rental's catalogues).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/state.h"

// --- bank ---

// The loan under discussion: it lives only for one visit and is written into
// the game state only when the player accepts it.
struct Loan_offer {
  int32_t amount = 0;      // DM
  int32_t instalments = 0; // months
  int32_t rate = 0;        // annual rate in percent
};

// The terms of an offer for money x factor (computed wide): rounded down to
// 2,000 DM up to 100,000 and to 50,000 DM above, then held in 20,000..50,000,000.
Loan_offer loan_offer(int32_t factor);
// What the studio repays in all: amount plus the annual rate for the term.
int64_t loan_total(const Loan_offer& offer);
// Pays the amount out and books the instalments that monthly_update deducts.
void grant_loan(const Loan_offer& offer);

// What the clerk says; talk_none once the visit is over.
enum Bank_talk {
  talk_none,
  talk_running_loan, // the screen leaves at the next click
  talk_first_visit,
  talk_later_visit,
  talk_offer,
  talk_limit,   // the screen leaves at the next click
  talk_granted, // the screen leaves at either answer
};
// One visit to the bank: the clerk's talk, the factor of the next request and
// the offer on the table.
struct Bank_visit {
  Bank_talk talk = talk_none;
  int32_t factor = 1; // factor of cash for answer 1; 0 = no larger offer is made
  Loan_offer offer;
};
// Counts the visit (bank_visits 1 on the first since start, 2 afterwards) and
// chooses the greeting.
void begin_bank_visit(Bank_visit* visit);
// The player's answer 1 or 2 to the clerk's talk. Only accepting an offer
// writes the game state; a right click simply ends the visit without a call.
void answer_bank(Bank_visit* visit, int answer);
// The clerk's four lines and the player's two answers for the current talk.
struct Bank_dialogue {
  char lines[4][48];
  const char* answers[2];
};
void bank_dialogue(const Bank_visit& visit, Bank_dialogue* out);
