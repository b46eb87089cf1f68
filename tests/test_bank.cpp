// The bank: the clerk's offers, the dialogue, granting a loan and its instalments.
#include <string>

#include "support.h"
#include "town/town.h"

namespace {

// Each test starts from the Machine_test fixture. visit_asking writes the game's globals money and
// interest_rate directly, so what it sets lasts beyond the visit it returns.
class Bank : public Machine_test {
protected:
  // A visit with this cash and base rate, after asking `requests` times for a loan.
  static Bank_visit visit_asking(int32_t cash, int32_t rate, int requests) {
    // Both are set before the visit begins, because the offers that later answers bring are
    // computed from the cash and the base rate, as the offer table shows.
    money = cash;
    interest_rate = rate;
    Bank_visit visit;
    begin_bank_visit(&visit);
    // Answer 1 asks for more. The first four requests bring offers, and a fifth reaches
    // talk_limit.
    for (int i = 0; i < requests; ++i)
      answer_bank(&visit, 1);
    return visit;
  }
};

// The game state the bank may write.
struct Loan_state {
  int32_t cash, instalment, months;
  // The defaulted comparison lets a whole snapshot of money, instalment and months be checked in
  // one EXPECT_EQ.
  bool operator==(const Loan_state&) const = default;
};
Loan_state loan_state() {
  return {money, loan_instalment, loan_months};
}

struct Offer_case {
  const char* what;
  int32_t cash, base_rate, factor;
  int32_t amount, instalments, rate;
  // Worked example for the first row: 20,000 + 20,000 x 13 x 6 / 1200 = 21,300. The instalment is
  // the total divided by the instalments, rounded down, so the 100,000 row gives 112,000 / 12 =
  // 9,333.
  int64_t total; // amount + amount x rate x instalments / 1200
  int32_t instalment;
};

// The rows pin down several rules. Cash of 99,999 is rounded down to an offer of 98,000. Ten times
// any cash above 5,000,000, even a billion, stops at 50,000,000. No cash or debt always gives
// 20,000 over six months, whatever the factor.
const Offer_case offer_cases[] = {
    // 20,000 + 6.5 % = 21,300 in six instalments
    {"the start", 20000, 13, 1, 20000, 6, 13, 21300, 3550},
    {"just above 100,000", 100001, 15, 1, 100000, 12, 14, 114000, 9500},
    {"twice that", 100001, 15, 2, 200000, 12, 14, 228000, 19000},
    {"five times that", 100001, 15, 5, 500000, 12, 14, 570000, 47500},
    // 1,000,000 + 2 years at 13 % = 1,260,000
    {"ten times that", 100001, 15, 10, 1000000, 24, 13, 1260000, 52500},
    {"exactly 100,000", 100000, 13, 1, 100000, 12, 12, 112000, 9333},
    {"99,999", 99999, 13, 1, 98000, 6, 13, 104370, 17395},
    {"5,000,001", 5000001, 16, 1, 5000000, 36, 13, 6950000, 193055},
    // 50,000,000 + 4 years at 18 % = 86,000,000: the interest alone, taken as
    // amount x years x rate, is 3,600,000,000 and does not fit 32 bits
    {"above 5,000,000 times ten", 5000001, 22, 10, 50000000, 48, 18, 86000000, 1791666},
    {"a billion times ten", 1000000000, 22, 10, 50000000, 48, 18, 86000000, 1791666},
    {"no cash", 0, 13, 1, 20000, 6, 13, 21300, 3550},
    {"in debt", -500000, 13, 1, 20000, 6, 13, 21300, 3550},
    {"in debt, times ten", -500000, 13, 10, 20000, 6, 13, 21300, 3550},
};

TEST_F(Bank, OffersRoundClampAndTakeTheTermsOfTheirAmount) {
  // The cases run in sequence without resetting loan_instalment or loan_months. Each expected
  // state therefore also requires grant_loan to overwrite these rather than add to them.
  for (const Offer_case& c : offer_cases) {
    SCOPED_TRACE(c.what);
    money = c.cash;
    interest_rate = c.base_rate;
    const Loan_offer offer = loan_offer(c.factor);
    EXPECT_EQ(offer.amount, c.amount);
    EXPECT_EQ(offer.instalments, c.instalments);
    EXPECT_EQ(offer.rate, c.rate);
    EXPECT_EQ(loan_total(offer), c.total);
    grant_loan(offer);
    EXPECT_EQ(loan_state(), (Loan_state{c.cash + c.amount, c.instalment, c.instalments}));
  }
}

TEST_F(Bank, EveryRequestAsksForMoreUntilTheLimitAndNothingIsWrittenUnaccepted) {
  Bank_visit visit = visit_asking(20000, 13, 0);
  const Loan_state before = loan_state();
  EXPECT_EQ(visit.talk, talk_first_visit);
  // The term grows from six to twelve months once the amount reaches 100,000.
  const int32_t amounts[] = {20000, 40000, 100000, 200000}; // cash x 1, 2, 5, 10
  for (const int32_t amount : amounts) {
    answer_bank(&visit, 1);
    EXPECT_EQ(visit.talk, talk_offer);
    EXPECT_EQ(visit.offer.amount, amount);
    EXPECT_EQ(loan_state(), before);
  }
  // This is the fifth request: no larger offer remains. Answering 2 at the limit leaves without
  // any loan being booked.
  answer_bank(&visit, 1);
  EXPECT_EQ(visit.talk, talk_limit);
  Bank_dialogue said;
  bank_dialogue(visit, &said);
  EXPECT_STREQ(said.lines[0], "Ihr Darlehensrahmen läßt "_dos);
  answer_bank(&visit, 2);
  EXPECT_EQ(visit.talk, talk_none);
  EXPECT_EQ(loan_state(), before);
}

TEST_F(Bank, AcceptingTakesTheOfferOnTheTable) {
  // Requests before accepting, and the loan then granted (cash 20,000 at 13 %).
  const struct {
    int requests;
    int32_t amount, months;
  } cases[] = {
      {1, 20000, 6},
      {2, 40000, 6},
      {3, 100000, 12},
      {4, 200000, 12}, // accepted at the last wait, which offers no more
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requests);
    // This reset is needed because the previous case granted a loan. A loan still running makes
    // the clerk greet with talk_running_loan instead of making offers.
    loan_months = loan_instalment = 0;
    Bank_visit visit = visit_asking(20000, 13, c.requests);
    // Answer 2 accepts the offer. Answer 1 then ends the visit from talk_granted.
    answer_bank(&visit, 2);
    EXPECT_EQ(visit.talk, talk_granted);
    EXPECT_EQ(money, 20000 + c.amount);
    EXPECT_EQ(loan_months, c.months);
    answer_bank(&visit, 1);
    EXPECT_EQ(visit.talk, talk_none);
  }
}

TEST_F(Bank, OnlyLookingInLeavesNoLoan) {
  const Loan_state before = loan_state();
  Bank_visit visit;
  begin_bank_visit(&visit);
  answer_bank(&visit, 2);
  EXPECT_EQ(visit.talk, talk_none);
  EXPECT_EQ(loan_state(), before);
}

TEST_F(Bank, TheClerkGreetsTheFirstVisitSinceStartAndLaterOnesAlike) {
  const Bank_talk greetings[] = {talk_first_visit, talk_later_visit, talk_later_visit};
  for (const Bank_talk greeting : greetings) {
    Bank_visit visit;
    begin_bank_visit(&visit);
    EXPECT_EQ(visit.talk, greeting);
    // Over three visits the counter stops at 2, so it only tells a first visit from a later one.
    EXPECT_LE(bank_visits, 2);
  }
  EXPECT_EQ(bank_visits, 2);
}

TEST_F(Bank, TheFirstInstalmentIsBookedByTheNextMonthsUpdate) {
  Bank_visit visit = visit_asking(20000, 13, 1);
  answer_bank(&visit, 2);
  Bank_dialogue said;
  bank_dialogue(visit, &said);
  EXPECT_STREQ(said.lines[1], "aus 6 Monatsraten");
  EXPECT_STREQ(said.lines[2], "zu jeweils 3550 DM !");
  ASSERT_EQ(loan_state(), (Loan_state{40000, 3550, 6}));

  // Each monthly update deducts one instalment: 40,000 - 3,550 = 36,450, and six months drop to
  // five.
  monthly_update();
  EXPECT_EQ(loan_state(), (Loan_state{36450, 3550, 5}));

  // While it runs the clerk only reports it, and no second loan is offered.
  begin_bank_visit(&visit);
  EXPECT_EQ(visit.talk, talk_running_loan);
  bank_dialogue(visit, &said);
  EXPECT_STREQ(said.lines[1], "über 5 Monatsraten"_dos);
  EXPECT_STREQ(said.lines[2], "zu jeweils 3550 DM laufen !");
  answer_bank(&visit, 1);
  EXPECT_EQ(visit.talk, talk_none);

  for (int i = 0; i < 5; ++i)
    monthly_update();
  // Five more updates pay off the rest, 21,300 in all. Both fields return to zero, so the next
  // greeting is an ordinary later visit.
  EXPECT_EQ(loan_state(), (Loan_state{40000 - 6 * 3550, 0, 0}));
  begin_bank_visit(&visit);
  EXPECT_EQ(visit.talk, talk_later_visit);
}

TEST_F(Bank, TheOfferIsSpokenWithItsFigures) {
  // Cash of 100,001 at a base rate of 15 is the "just above 100,000" row: 100,000 at 14 % over
  // twelve months.
  const Bank_visit visit = visit_asking(100001, 15, 1);
  Bank_dialogue said;
  bank_dialogue(visit, &said);
  EXPECT_STREQ(said.lines[0], "Ich kann Ihnen ein Darlehen");
  EXPECT_STREQ(said.lines[1], "von 100000 DM zu einem");
  EXPECT_STREQ(said.lines[2], "eff. Jahreszins von 14 %");
  EXPECT_STREQ(said.lines[3], "bei 12 Monatsraten anbieten.");
  EXPECT_STREQ(said.answers[0], "Haben Sie etwas mehr zu bieten ?!");
  EXPECT_STREQ(said.answers[1], "Ich sehe wir sind uns einig !");
}

} // namespace
