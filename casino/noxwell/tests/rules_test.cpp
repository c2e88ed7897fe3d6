/*
 * Tests three rule holders. BlackjackTableRules starts with every rule off and keeps each Boolean
 * rule in its own field. Its surrender setting is one stored value that the early and late Boolean
 * views read and write. InertRuleSettings accepts every set and still answers the zero value.
 * FinalHandPayoffTable starts at 0 for every player and dealer pair from 17 to 32, decides wins
 * and pushes by the sign of an entry, and raises error 9 for any hand outside 17..32. BoolRules
 * lets the loop-driven tests run all ten Boolean rules through one getter/setter shape.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "noxwell/BlackjackTableRules.h"
#include "noxwell/FinalHandPayoffTable.h"
#include "testsupport.h"

using namespace noxwell;
using rt::testing::ErrorOf;

namespace {

using Surrender = ruleSurrenderPossibilities;

// A name for failure messages plus a getter/setter pair around one Boolean accessor of
// BlackjackTableRules, so a loop can treat every Boolean rule alike.
struct BoolRule {
  std::string name;
  std::function<bool(const BlackjackTableRules&)> get;
  std::function<void(BlackjackTableRules&, bool)> let;
};

// Builds a fresh list on each call. The isolation test compares entries by name, so every name
// must be unique, or a rule would be expected set while a different one was. A Boolean rule added
// here is covered by NewRulesAreAllZero and EachBooleanRuleIsItsOwnField with no other change.
std::vector<BoolRule> BoolRules() {
  using R = BlackjackTableRules;
  return {
      {"DealerHitsSoft17", [](const R& r) { return r.DealerHitsSoft17(); }, [](R& r, bool v) { r.DealerHitsSoft17(v); }},
      {"DealerTakesPushes", [](const R& r) { return r.DealerTakesPushes(); }, [](R& r, bool v) { r.DealerTakesPushes(v); }},
      {"Double3Plus", [](const R& r) { return r.Double3Plus(); }, [](R& r, bool v) { r.Double3Plus(v); }},
      {"DoubleAny2Cards", [](const R& r) { return r.DoubleAny2Cards(); }, [](R& r, bool v) { r.DoubleAny2Cards(v); }},
      {"DoubleSplit", [](const R& r) { return r.DoubleSplit(); }, [](R& r, bool v) { r.DoubleSplit(v); }},
      {"DrawSplitAces", [](const R& r) { return r.DrawSplitAces(); }, [](R& r, bool v) { r.DrawSplitAces(v); }},
      {"Hard9Double", [](const R& r) { return r.Hard9Double(); }, [](R& r, bool v) { r.Hard9Double(v); }},
      {"Hard10Double", [](const R& r) { return r.Hard10Double(); }, [](R& r, bool v) { r.Hard10Double(v); }},
      {"Hard11Double", [](const R& r) { return r.Hard11Double(); }, [](R& r, bool v) { r.Hard11Double(v); }},
      {"ReSplitAces", [](const R& r) { return r.ReSplitAces(); }, [](R& r, bool v) { r.ReSplitAces(v); }},
  };
}

// A default-built rules object reads as the zero value of each enum (even money, no surrender) and
// false for every Boolean rule.
TEST(BlackjackTableRules, NewRulesAreAllZero) {
  BlackjackTableRules rules;
  EXPECT_EQ(rules.BlackjackPays(), ruleBlackjacksPAY::BJPaysEvenMoney);
  for (const auto& rule : BoolRules()) EXPECT_FALSE(rule.get(rules)) << rule.name;
  EXPECT_EQ(rules.Surrender(), Surrender::SurrenderNotAllowed);
  EXPECT_FALSE(rules.EarlySurrender());
  EXPECT_FALSE(rules.LateSurrender());
}

// Each Boolean rule is a field of its own: setting one touches no other.
TEST(BlackjackTableRules, EachBooleanRuleIsItsOwnField) {
  // Each pass builds a new object, so a rule left set by one pass cannot fail the next. After rule
  // X is set, exactly X must read true among the ten. Clearing it must bring it back to false.
  for (const auto& rule : BoolRules()) {
    BlackjackTableRules rules;
    rule.let(rules, true);
    for (const auto& other : BoolRules()) EXPECT_EQ(other.get(rules), other.name == rule.name) << rule.name << other.name;
    // Surrender is not in BoolRules, so it is checked separately: setting any Boolean rule must
    // leave it untouched.
    EXPECT_EQ(rules.Surrender(), Surrender::SurrenderNotAllowed) << rule.name;
    rule.let(rules, false);
    EXPECT_FALSE(rule.get(rules)) << rule.name;
  }
}

// Early and late surrender are two views of one stored Surrender value, not two flags. Setting
// late after early replaces early, so EarlySurrender then reads false.
TEST(BlackjackTableRules, SurrenderViews) {
  BlackjackTableRules rules;
  rules.EarlySurrender(true);
  EXPECT_EQ(rules.Surrender(), Surrender::EarlySurrenderOK);
  EXPECT_TRUE(rules.EarlySurrender());
  rules.LateSurrender(true);
  EXPECT_EQ(rules.Surrender(), Surrender::LateSurrenderOK);
  EXPECT_FALSE(rules.EarlySurrender());
  EXPECT_TRUE(rules.LateSurrender());
  rules.EarlySurrender(false);  // a False let clears any surrender, of the other kind too
  EXPECT_EQ(rules.Surrender(), Surrender::SurrenderNotAllowed);

  // SurrenderAfterHitOK is a third value that neither Boolean view reports. LateSurrender(false)
  // still clears it even though LateSurrender() read false: any false set resets to
  // SurrenderNotAllowed.
  rules.Surrender(Surrender::SurrenderAfterHitOK);
  EXPECT_FALSE(rules.EarlySurrender());
  EXPECT_FALSE(rules.LateSurrender());
  rules.LateSurrender(false);
  EXPECT_EQ(rules.Surrender(), Surrender::SurrenderNotAllowed);
  rules.Surrender(static_cast<Surrender>(9));  // stored unchecked
  EXPECT_EQ(static_cast<int32_t>(rules.Surrender()), 9);
}

// BlackjackPays stores whatever integer code it is given, including 5, which the test names as no
// value. BJPays6To5 reads back as code 6.
TEST(BlackjackTableRules, BlackjackPaysKeepsAnyCode) {
  BlackjackTableRules rules;
  rules.BlackjackPays(static_cast<ruleBlackjacksPAY>(5));
  EXPECT_EQ(static_cast<int32_t>(rules.BlackjackPays()), 5);
  rules.BlackjackPays(ruleBlackjacksPAY::BJPays6To5);
  EXPECT_EQ(static_cast<int32_t>(rules.BlackjackPays()), 6);
  // A value of the separate ruleBlackjacksActuallyPay enum, pinned here only as a fixed integer
  // code.
  EXPECT_EQ(static_cast<int32_t>(ruleBlackjacksActuallyPay::BJActuallyPays8To6), 133);
}

// Used only through the iRuleSettings interface. Every setter, HereIsTheBlackjackTableRulesData
// included, is accepted without error, yet every getter still answers false, even money or no
// surrender. A caller cannot tell from the setters that nothing was kept.
TEST(iRuleSettings, PlainContractAnswersZero) {
  std::unique_ptr<iRuleSettings> settings = std::make_unique<InertRuleSettings>();
  settings->BlackjackPays(ruleBlackjacksPAY::BJPays3To2);
  settings->DealerHitsSoft17(true);
  settings->DoubleAfterSplit(true);
  settings->DoubleOnHard9(true);
  settings->DrawToSplitAces(true);
  settings->Surrender(Surrender::LateSurrenderOK);
  settings->HereIsTheBlackjackTableRulesData(std::make_shared<BlackjackTableRules>());
  EXPECT_EQ(settings->BlackjackPays(), ruleBlackjacksPAY::BJPaysEvenMoney);
  EXPECT_FALSE(settings->DealerHitsSoft17());
  EXPECT_FALSE(settings->DealerTakesPushes());
  EXPECT_FALSE(settings->DoubleAfterSplit());
  EXPECT_FALSE(settings->DoubleAny2Cards());
  EXPECT_FALSE(settings->DoubleOn3PlusCards());
  EXPECT_FALSE(settings->DoubleOnHard9());
  EXPECT_FALSE(settings->DoubleOnHard10());
  EXPECT_FALSE(settings->DoubleOnHard11());
  EXPECT_FALSE(settings->DrawToSplitAces());
  EXPECT_FALSE(settings->ReSplitAces());
  EXPECT_EQ(settings->Surrender(), Surrender::SurrenderNotAllowed);
}

// ---------------------------------------------------------------- payoff table

using Hand = FinalPayoffHandPossibilities;

// Casts any integer to a hand value with no check. This lets the loops walk totals 17..32 and also
// build out-of-range hands such as 0, 16, 33 and -1 to probe the table's bounds check.
Hand H(int32_t total) { return static_cast<Hand>(total); }

// All 16 × 16 = 256 pairs from 17 to 32 start at 0.0. That reads as a push for both sides and a
// win for neither.
TEST(FinalHandPayoffTable, NewTableIsAllPushes) {
  FinalHandPayoffTable table;
  for (int32_t p = 17; p <= 32; ++p)
    for (int32_t d = 17; d <= 32; ++d) {
      EXPECT_TRUE(table.PlayerPushes(H(p), H(d)));
      EXPECT_TRUE(table.DealerPushes(H(p), H(d)));
      EXPECT_FALSE(table.PlayerWins(H(p), H(d)));
      EXPECT_FALSE(table.DealerWins(H(p), H(d)));
      EXPECT_EQ(table.PayoffTableEntry(H(p), H(d)), 0.0f);
    }
}

// An entry above 0 is a player win, below 0 a dealer win, and exactly 0 a push for both. The table
// is not symmetric: setting (20,19) to 1.5 leaves (19,20) at 0. Writing 0 back to (17,20) turns
// the earlier dealer win into a push. Entries read back as floats, so -2 returns -2.0f.
TEST(FinalHandPayoffTable, WinsAndPushesFollowTheEntrysSign) {
  FinalHandPayoffTable table;
  table.PayoffTableEntry(Hand::HandTotalIs20, Hand::HandTotalIs19, 1.5f);
  EXPECT_TRUE(table.PlayerWins(Hand::HandTotalIs20, Hand::HandTotalIs19));
  EXPECT_FALSE(table.DealerWins(Hand::HandTotalIs20, Hand::HandTotalIs19));
  EXPECT_FALSE(table.PlayerPushes(Hand::HandTotalIs20, Hand::HandTotalIs19));
  EXPECT_EQ(table.PayoffTableEntry(Hand::HandTotalIs20, Hand::HandTotalIs19), 1.5f);
  EXPECT_TRUE(table.PlayerPushes(Hand::HandTotalIs19, Hand::HandTotalIs20));  // player hand first

  table.PayoffTableEntry(Hand::HandTotalIs17, Hand::HandTotalIs20, -1);
  EXPECT_TRUE(table.DealerWins(Hand::HandTotalIs17, Hand::HandTotalIs20));
  EXPECT_FALSE(table.PlayerPushes(Hand::HandTotalIs17, Hand::HandTotalIs20));
  EXPECT_FALSE(table.DealerPushes(Hand::HandTotalIs17, Hand::HandTotalIs20));

  // The named totals BJ, 21 and 23PLus index the table without error, so they lie inside the
  // accepted range.
  table.PayoffTableEntry(Hand::HandTotalIsBJ, Hand::HandTotalIs21, 1.5f);
  EXPECT_TRUE(table.PlayerWins(Hand::HandTotalIsBJ, Hand::HandTotalIs21));
  table.PayoffTableEntry(Hand::HandTotalIs23PLus, Hand::HandTotalIs23PLus, -2);
  EXPECT_EQ(table.PayoffTableEntry(Hand::HandTotalIs23PLus, Hand::HandTotalIs23PLus), -2.0f);
  table.PayoffTableEntry(Hand::HandTotalIs17, Hand::HandTotalIs20, 0);
  EXPECT_TRUE(table.DealerPushes(Hand::HandTotalIs17, Hand::HandTotalIs20));
}

// Each of the six accessors, both forms of PayoffTableEntry included, raises 9 when either hand is
// below 17 or above 32. The pairs test each side alone, as (16,17) and (17,16), so a check of only
// one hand would fail. The closing sweep confirms that the failed set calls with 3 wrote into no
// in-range cell.
TEST(FinalHandPayoffTable, HandsOutside17To32Raise9) {
  FinalHandPayoffTable table;
  // 16 and 33 sit just outside each end of the range. 0 and -1 cover zero and negative codes.
  const std::pair<int32_t, int32_t> bad[] = {{16, 17}, {17, 16}, {0, 20}, {20, 0}, {33, 20}, {20, 33}, {-1, -1}};
  for (const auto& pd : bad) {
    const int32_t p = pd.first, d = pd.second;
    EXPECT_EQ(ErrorOf([&] { table.PlayerWins(H(p), H(d)); }), 9) << p << "," << d;
    EXPECT_EQ(ErrorOf([&] { table.PlayerPushes(H(p), H(d)); }), 9);
    EXPECT_EQ(ErrorOf([&] { table.DealerWins(H(p), H(d)); }), 9);
    EXPECT_EQ(ErrorOf([&] { table.DealerPushes(H(p), H(d)); }), 9);
    EXPECT_EQ(ErrorOf([&] { table.PayoffTableEntry(H(p), H(d)); }), 9);
    EXPECT_EQ(ErrorOf([&] { table.PayoffTableEntry(H(p), H(d), 3); }), 9);
  }
  for (int32_t p = 17; p <= 32; ++p)
    for (int32_t d = 17; d <= 32; ++d) EXPECT_EQ(table.PayoffTableEntry(H(p), H(d)), 0.0f);
}

}  // namespace
