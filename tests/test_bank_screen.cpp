// The bank's screen: the clerk's dialogue, answered with clicks.
#include <string>

#include "support.h"
#include "town/bank_layout.h"
#include "town/town.h"
#include "town_fixtures.h"

namespace {

const std::string at_the_counter = "wait 400\n"; // the bank fades in

std::string answer(int k) {
  return "click " + centre_of(bank_zones[k - 1]) + "\nwait 60\n";
}

class Bank_screen : public Machine_test {
protected:
  // The dialogue on the screen: its four lines and two answers.
  static bool shows(const Look& look, const Bank_dialogue& said) {
    for (int i = 0; i < 4; ++i)
      if (said.lines[i][0] != 0 &&
          !shows_text(look.page2, said.lines[i], 1, dialogue_x, clerk_baselines[i], 1))
        return false;
    for (int k = 0; k < bank_zone_count; ++k)
      if (!shows_text(look.page2, said.answers[k], 1, dialogue_x, answer_baselines[k], 8))
        return false;
    return true;
  }
};

// Whatever the clerk has said, a right click leaves the bank at once and
// nothing of the talk stays behind.
TEST_F(Bank_screen, ARightClickAtAnyAnswerLeavesNoTrace) {
  for (int requests = 0; requests <= 5; ++requests) { // 5: the clerk has reached the limit
    SCOPED_TRACE(requests);
    prepare_machine();
    std::string script = at_the_counter;
    for (int i = 0; i < requests; ++i)
      script += answer(1);
    const std::vector<Look> seen =
        run_screen(script + "dump talk\nclick 400 300 right\ndump left\n", bank_screen);
    ASSERT_EQ(seen.size(), 1u); // the screen had returned before the second dump
    EXPECT_EQ(money, 20000);
    EXPECT_EQ(loan_months, 0);
    EXPECT_EQ(loan_instalment, 0);
  }
}

// The talk as the screen shows it: the greeting, the offers for one, two,
// five and ten times the cash, the limit.
TEST_F(Bank_screen, EachAnswerShowsTheClerksNextWords) {
  interest_rate = 13;
  const std::vector<Look> seen =
      run_screen(at_the_counter + "dump hello\n" + answer(1) + "dump 1\n" + answer(1) + "dump 2\n" +
                     answer(1) + "dump 5\n" + answer(1) + "dump 10\n" + answer(1) + "dump limit\n" +
                     "click 20 20\n",
                 bank_screen);
  ASSERT_EQ(seen.size(), 6u);
  Bank_visit visit;
  bank_visits = 0;
  begin_bank_visit(&visit);
  for (const Look& look : seen) {
    SCOPED_TRACE(look.name);
    Bank_dialogue said;
    bank_dialogue(visit, &said);
    EXPECT_TRUE(shows(look, said));
    answer_bank(&visit, 1);
  }
  EXPECT_EQ(money, 20000); // asked, never accepted
}

// Accepting pays out and books the loan; the confirmation ends the visit,
// and the next visit only reports the loan still running.
TEST_F(Bank_screen, AcceptingAnOfferGrantsTheLoanAndTheNextVisitReportsIt) {
  interest_rate = 13;
  std::vector<Look> seen = run_screen(
      at_the_counter + answer(1) + answer(2) + "dump granted\n" + answer(1), bank_screen);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(shows_text(seen[0].page2, "aus 6 Monatsraten", 1, dialogue_x, clerk_baselines[1], 1));
  EXPECT_EQ(money, 40000);
  EXPECT_EQ(loan_months, 6);
  EXPECT_EQ(loan_instalment, 3550);

  prepare_machine();
  money = 40000;
  loan_months = 6;
  loan_instalment = 3550;
  seen = run_screen(at_the_counter + "dump report\nclick 20 20\ndump left\n", bank_screen);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(
      shows_text(seen[0].page2, "über 6 Monatsraten"_dos, 1, dialogue_x, clerk_baselines[1], 1));
  EXPECT_EQ(money, 40000);
}

} // namespace
