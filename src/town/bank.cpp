// The bank: the clerk's offers, one loan at a time, paid back in equal monthly
// instalments that monthly_update deducts.
#include <cstdio>

#include "gfx/gfx.h"
#include "town/town.h"

namespace {

// Instalments and the rate below the base rate, by the amount offered.
struct Loan_terms {
  // The first row whose bound lies above the amount gives the terms; the last row's INT64_MAX
  // bound catches every amount the rows before it leave.
  int64_t below; // the terms hold for amounts below this
  int32_t instalments;
  int32_t rate_cut;
};
// Rows must stay in rising order of bound. For example, 2,000,000 is not below 1,000,000 but is
// below 5,000,000, so it gets 24 instalments at one point under the row's cut of 2 below the base
// rate.
const Loan_terms loan_terms[] = {
    {100000, 6, 0}, {1000000, 12, 1}, {5000000, 24, 2}, {10000000, 36, 3}, {INT64_MAX, 48, 4},
};

constexpr int64_t least_loan = 20000, largest_loan = 50000000;

// The factor of the next request after an offer for cash x factor.
int32_t next_factor(int32_t factor) {
  // Each offer moves the factor along 1, 2, 5, 10. After 10 it becomes 0, which answer_bank turns
  // into the limit talk.
  switch (factor) {
  case 1: return 2;
  case 2: return 5;
  case 5: return 10;
  default: return 0;
  }
}

// The four lines are copied, but the answers keep the pointers given, so the callers pass
// literals.
void set_lines(Bank_dialogue* out, const char* l1, const char* l2, const char* l3, const char* l4,
               const char* a1, const char* a2) {
  const char* lines[4] = {l1, l2, l3, l4};
  for (int i = 0; i < 4; ++i)
    copy_text(out->lines[i], sizeof out->lines[i], lines[i]);
  out->answers[0] = a1;
  out->answers[1] = a2;
}

} // namespace

Loan_offer loan_offer(int32_t factor) {
  // Example: money 73,500 at factor 2 gives 147,000, which is above 100,000 and so is rounded down
  // to a multiple of 50,000: 100,000. That amount is not below 100,000, so the second row applies:
  // 12 instalments. A negative amount skips rounding and is raised to least_loan.
  int64_t amount = int64_t{money} * factor;
  if (amount >= 0)
    amount -= amount % (amount <= 100000 ? 2000 : 50000);
  amount = amount < least_loan ? least_loan : amount > largest_loan ? largest_loan : amount;
  Loan_offer offer;
  offer.amount = static_cast<int32_t>(amount);
  for (const Loan_terms& t : loan_terms) {
    if (amount < t.below) {
      offer.instalments = t.instalments;
      offer.rate = interest_rate - t.rate_cut;
      break;
    }
  }
  return offer;
}

int64_t loan_total(const Loan_offer& offer) {
  const int64_t a = offer.amount;
  // Simple interest: the yearly rate in percent over the months, hence /1200. Example: 100,000 at
  // 8% over 12 months is 108,000.
  return a + a * offer.rate * offer.instalments / 1200;
}

void grant_loan(const Loan_offer& offer) {
  // An offer with no instalments grants nothing, which also keeps the division below from dividing
  // by zero.
  if (offer.instalments <= 0)
    return;
  money = clamp_to_int32(int64_t{money} + offer.amount);
  // The instalment is the total divided by the months, rounded down: 108,000 over 12 is 9,000 a
  // month.
  loan_instalment = clamp_to_int32(loan_total(offer) / offer.instalments);
  loan_months = offer.instalments;
}

void begin_bank_visit(Bank_visit* visit) {
  *visit = Bank_visit{};
  // The count stops at 2, so only the first visit ever gets the first greeting.
  bank_visits = bank_visits + 1 > 2 ? 2 : bank_visits + 1;
  if (loan_months > 0)
    visit->talk = talk_running_loan;
  else
    visit->talk = bank_visits == 1 ? talk_first_visit : talk_later_visit;
}

void answer_bank(Bank_visit* visit, int answer) {
  switch (visit->talk) {
  case talk_none: return;
  case talk_running_loan:
  case talk_limit:
  // These talks only inform, so any answer ends the visit.
  case talk_granted: visit->talk = talk_none; return;
  case talk_first_visit:
  case talk_later_visit:
  case talk_offer: break;
  }
  if (answer == 1) {
    if (visit->factor == 0) {
      visit->talk = talk_limit;
      return;
    }
    visit->offer = loan_offer(visit->factor);
    visit->factor = next_factor(visit->factor);
    visit->talk = talk_offer;
  } else if (answer == 2) {
    // next_factor never returns 1, so a factor of 1 means no offer has been made yet and the
    // second answer just leaves.
    if (visit->factor == 1) { // the greeting: the player only looked in
      visit->talk = talk_none;
      return;
    }
    // Accepting grants the last offer shown, made at the factor before the current one.
    grant_loan(visit->offer);
    visit->talk = talk_granted;
  }
}

void bank_dialogue(const Bank_visit& visit, Bank_dialogue* out) {
  char a[48], b[48], c[48];
  const Loan_offer& o = visit.offer;
  switch (visit.talk) {
  case talk_none: set_lines(out, "", "", "", "", "", ""); return;
  case talk_running_loan:
    std::snprintf(a, sizeof a, "über %d Monatsraten"_dos, loan_months);
    std::snprintf(b, sizeof b, "zu jeweils %d DM laufen !", loan_instalment);
    set_lines(out, "Sie haben noch ein Darlehen", a, b, "", "Alles klar !", "Bis bald ...");
    return;
  case talk_first_visit:
    set_lines(out, "Einen wunderschönen guten Tag,"_dos, "was kann ich für Sie tun ?"_dos, "", "",
              "Ich möchte einen Kredit aufnehmen !"_dos, "Ich wollte nur mal so reinschauen");
    return;
  case talk_later_visit:
    set_lines(out, "Hallo, vielleicht klappt's", "diesmal mit uns ?", "", "",
              "Na klar, ich brauche ein Darlehen !", "Da muß ich Sie entäuschen !"_dos);
    return;
  case talk_offer:
    std::snprintf(a, sizeof a, "von %d DM zu einem", o.amount);
    std::snprintf(b, sizeof b, "eff. Jahreszins von %d %%", o.rate);
    std::snprintf(c, sizeof c, "bei %d Monatsraten anbieten.", o.instalments);
    set_lines(out, "Ich kann Ihnen ein Darlehen", a, b, c, "Haben Sie etwas mehr zu bieten ?!",
              "Ich sehe wir sind uns einig !");
    return;
  case talk_limit:
    set_lines(out, "Ihr Darlehensrahmen läßt "_dos, "leider keinen größeren"_dos, "Betrag zu !", "",
              "L.m.a.A....", "Na ja, bis bald...");
    return;
  case talk_granted:
    std::snprintf(a, sizeof a, "aus %d Monatsraten", o.instalments);
    std::snprintf(b, sizeof b, "zu jeweils %d DM !", loan_instalment);
    set_lines(out, "Ihr Darlehen besteht", a, b, "", "Alles klar !", "Bis bald ...");
    return;
  }
}
