// The round record and the round list: the evaluation over a table of round sets, the
// moving operations, and the errors the members raise.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "testsupport.h"
#include "zorvanth/MelvoInfo.h"
#include "zorvanth_test_support.h"

namespace {

using namespace zorvanth;
using rt::testing::ErrorOf;
using zorvanth_test::Round;
using O = MelvoHandOutcomePossibilities;

// One row of the evaluation table. Its name becomes the test name, its rounds are handed to a
// fresh bunch in order, and the record the bunch computes is compared with its expected record
// field by field.
struct EvaluationCase {
  const char* name;
  std::vector<std::shared_ptr<aMelvoInfoEntry>> rounds;
  MelvoDisplayData expected;
};

// Builds one round for each dealer total, all with the same upcard (5 by default), no break flag
// and no seat outcomes. So the rows built with it only test the dealer break and ending-total
// fields.
std::vector<std::shared_ptr<aMelvoInfoEntry>> Totals(std::initializer_list<int> totals, int upcard = 5) {
  std::vector<std::shared_ptr<aMelvoInfoEntry>> v;
  for (int t : totals) v.push_back(Round(upcard, t));
  return v;
}

// Alternates upcard 4 (even i) and 10 (odd i), all with dealer total 20. So Many(20) holds exactly
// 10 rounds with upcard 10.
std::vector<std::shared_ptr<aMelvoInfoEntry>> Many(int count) {
  std::vector<std::shared_ptr<aMelvoInfoEntry>> v;
  for (int i = 0; i < count; ++i) v.push_back(Round(i % 2 ? 10 : 4, 20));
  return v;
}

// Expected records list HighUpcardPct, DealerBreakPct, BreakTotal, EndingTotal, PlayerWinLossNet.
// BreakTotal sums the broken totals: 23 + 26 gives 49. EndingTotal averages the others: 18 and 20
// give 19. The player net counts won-by-any-means as +1 and lost-by-any-means as -1: Won,
// WonByBreak and Lost give 1.
const EvaluationCase kEvaluations[] = {
    {"empty list", {}, {0, 0, 0, 0, 0}},
    {"21 is not a break, 22 is", Totals({21, 22}), {0, 0.5f, 22, 21, 0}},
    {"totals 18 20 24", Totals({18, 20, 24}), {0, 1.0f / 3.0f, 24, 19, 0}},
    {"all broke", Totals({23, 26}), {0, 1, 49, 0, 0}},
    {"only totals of 0", Totals({0, 0}), {0, 0, 0, 0, 0}},
    {"break flag with 19", {Round(5, 19, true)}, {0, -1, 0, 19, 0}},
    {"break flag with 23", {Round(5, 23, true)}, {0, 1, 23, 0, 0}},
    {"two wins beat one loss", {Round(5, 18, false, {O::PlayerHandWon, O::PlayerHandWonByBreak, O::PlayerHandLost})},
     {0, 0, 0, 18, 1}},
    {"one win one loss", {Round(5, 18, false, {O::PlayerHandWon, O::PlayerHandLostByBreak})}, {0, 0, 0, 18, 0}},
    {"blackjack and push count for neither",
     {Round(5, 18, false, {O::PlayerHasBlackjack, O::PlayerHandPushes, O::PlayerHandLost})},
     {0, 0, 0, 18, -1}},
    {"dealer codes count for neither",
     {Round(5, 18, false, {O::DealerHasBlackjack, O::DealerHandLost, O::DealerHandLostByBreak})},
     {0, 0, 0, 18, 0}},
    {"upcards 1 and 10 high, 9 and 0 not", {Round(1, 17), Round(10, 17), Round(9, 17), Round(0, 17)},
     {0.5f, 0, 0, 17, 0}},
};

// Value-parameterised fixture; each row of kEvaluations becomes one test.
class Evaluation : public ::testing::TestWithParam<EvaluationCase> {};

// Floats are compared with EXPECT_FLOAT_EQ, which allows a few ULPs, so a ratio such as 1/3
// matches. The net is an integer and is compared exactly.
TEST_P(Evaluation, GivesTheRecord) {
  aBunchOfMelvoInfoEntries bunch;
  for (const auto& r : GetParam().rounds) bunch.HereIsAMelvoEntry(r);
  const MelvoDisplayData d = bunch.ComputeTheDisplayData();
  const MelvoDisplayData& e = GetParam().expected;
  EXPECT_FLOAT_EQ(d.HighUpcardPct, e.HighUpcardPct);
  EXPECT_FLOAT_EQ(d.DealerBreakPct, e.DealerBreakPct);
  EXPECT_FLOAT_EQ(d.BreakTotal, e.BreakTotal);
  EXPECT_FLOAT_EQ(d.EndingTotal, e.EndingTotal);
  EXPECT_EQ(d.PlayerWinLossNet, e.PlayerWinLossNet);
  // The stored display data must equal what ComputeTheDisplayData just returned, so computing also
  // stores it.
  EXPECT_EQ(bunch.GiveMeYourDisplayData(), d);
}

// The generator turns the case name into a legal test name.
INSTANTIATE_TEST_SUITE_P(Zorvanth, Evaluation, ::testing::ValuesIn(kEvaluations),
                         [](const ::testing::TestParamInfo<EvaluationCase>& info) {
                           std::string n;
                           // gtest names allow only letters, digits and '_', so every other
                           // character becomes '_': "21 is not a break, 22 is" gives
                           // "21_is_not_a_break__22_is". The cast to unsigned char keeps isalnum
                           // defined for negative chars.
                           for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

// The window size defaults to 10 and can be set to 5. Evaluation still reads all 20 rounds, so
// HighUpcardPct is 10/20 and not a share of the last 5.
TEST(MelvoRounds, TheWindowSizeIsKeptButEveryRoundIsEvaluated) {
  aBunchOfMelvoInfoEntries bunch;
  EXPECT_EQ(bunch.NumberOfRoundsToEvaluate(), 10);
  for (const auto& r : Many(20)) bunch.HereIsAMelvoEntry(r);
  bunch.NumberOfRoundsToEvaluate(5);
  EXPECT_EQ(bunch.NumberOfRoundsToEvaluate(), 5);
  EXPECT_FLOAT_EQ(bunch.ComputeTheDisplayData().HighUpcardPct, 0.5f);  // 10 of all 20
}

// A fresh entry has no break. A dealer total of 40, outside the named totals, is stored as given.
// Seat 10 is accepted, while seats 0, 11 and -1 raise error 9 for both reading the total and
// setting an outcome.
TEST(MelvoRounds, TheEntryKeepsValuesAsGivenAndChecksOnlyTheSeat) {
  aMelvoInfoEntry e;
  EXPECT_FALSE(e.DealerBreakStatus());
  e.DealerEndTotal(static_cast<MelvoEndingTotal>(40));
  EXPECT_EQ(static_cast<int>(e.DealerEndTotal()), 40);
  e.PlayerEndingTotal(10, MelvoEndingTotal::anEndingTotalOf19);
  EXPECT_EQ(e.PlayerEndingTotal(10), MelvoEndingTotal::anEndingTotalOf19);
  for (int16_t seat : {0, 11, -1}) {
    EXPECT_EQ(ErrorOf([&] { e.PlayerEndingTotal(seat); }), 9);
    EXPECT_EQ(ErrorOf([&] { e.PlayerHandOutcomePossibilities(seat, O::PlayerHandWon); }), 9);
  }
}

// Records and entry objects share a list; the moving operations read records.
TEST(MelvoRounds, MovingRoundsReadsThemAsRecordsFromTheTop) {
  // This bunch holds an entry object, not a record, so the record readers below raise 13. The
  // count staying at 1 shows SnatchTheTopEntry raised before removing anything.
  aBunchOfMelvoInfoEntries source;
  source.HereIsAMelvoEntry(Round(10, 20));
  EXPECT_EQ(ErrorOf([&] { source.SnatchTheTopEntry(); }), 13);
  EXPECT_EQ(ErrorOf([&] { source.Item(1); }), 13);
  EXPECT_EQ(source.NumberOfMelvoEntries(), 1);

  // Records come from another bunch's moving operations.
  aBunchOfMelvoInfoEntries records;
  // Three records that differ only in dealer total, so each can be told apart by equality.
  MelvoInformationBlock a, b, c;
  a.DealerEndTotal = MelvoEndingTotal::anEndingTotalOf17;
  b.DealerEndTotal = MelvoEndingTotal::anEndingTotalOf18;
  c.DealerEndTotal = MelvoEndingTotal::anEndingTotalOf19;
  auto list = std::make_shared<MelvoEntryList>();
  for (const auto& r : {a, b, c}) list->Add(r);
  records.AssumeTheseMelvoEntries(list);
  // Positions are 1-based: b, added second, is Item(2).
  EXPECT_EQ(records.Item(2), b);

  // Asking for 5 when 3 exist takes all 3 without error and leaves the source empty. The taken
  // list comes out reversed.
  auto top = records.TakeMelvoEntriesOffTheTop(5);
  EXPECT_FALSE(records.ThereAreMelvoEntriesLeft());
  ASSERT_EQ(top->NumberOfMelvoEntries(), 3);
  EXPECT_EQ(top->Item(1), c);  // the former last comes first
  EXPECT_EQ(top->Item(3), a);

  aBunchOfMelvoInfoEntries target;
  // Appending empties the bunch it reads and reverses again. top held c, b, a, and target ends a,
  // b, c.
  target.AppendThisBunchOfMelvoEntriesToOurMelvoData(*top);
  EXPECT_EQ(top->NumberOfMelvoEntries(), 0);
  ASSERT_EQ(target.NumberOfMelvoEntries(), 3);
  EXPECT_EQ(target.Item(1), a);
  EXPECT_TRUE(target.ThereAreAtLeastMelvoEntriesLeft(3));
  EXPECT_FALSE(target.ThereAreAtLeastMelvoEntriesLeft(4));
  // A record cannot be evaluated.
  EXPECT_EQ(ErrorOf([&] { target.ComputeTheDisplayData(); }), 13);

  // Handed itself, a bunch stays as it is instead of cycling for ever.
  target.HereAreSomeMelvoEntries(target);
  // Appending a bunch to itself must not loop or duplicate: count and order stay a, b, c.
  EXPECT_EQ(target.NumberOfMelvoEntries(), 3);
  EXPECT_EQ(target.Item(3), c);
}

// Error 5 is the range error. It is raised on an empty bunch and for positions 0, 2 and -1 of a
// one-element bunch, while Remove(1) succeeds.
TEST(MelvoRounds, PositionsOutsideTheListRaise5) {
  aBunchOfMelvoInfoEntries bunch;
  EXPECT_EQ(ErrorOf([&] { bunch.SnatchTheTopEntry(); }), 5);
  bunch.HereIsAMelvoEntry(Round(2, 17));
  for (int32_t at : {0, 2, -1}) {
    EXPECT_EQ(ErrorOf([&] { bunch.Item(at); }), 5);
    EXPECT_EQ(ErrorOf([&] { bunch.Remove(at); }), 5);
  }
  bunch.Remove(1);
  EXPECT_EQ(bunch.NumberOfMelvoEntries(), 0);
}

TEST(MelvoRounds, HandingOutAndTakingListsAndTheLeftOpenMembers) {
  aBunchOfMelvoInfoEntries bunch;
  auto entry = Round(10, 22);
  bunch.HereIsAMelvoEntry(entry);
  bunch.HereIsAMelvoEntry(Round(3, 17));

  // Called without an argument, this returns a new list sharing the same entry pointers and leaves
  // the bunch untouched.
  auto copy = bunch.AssumeTheseMelvoEntries();
  EXPECT_EQ(copy->NumberOfMelvoEntries(), 2);
  EXPECT_EQ(std::get<std::shared_ptr<aMelvoInfoEntry>>(*copy->begin()), entry);  // shared, not copied
  EXPECT_EQ(bunch.NumberOfMelvoEntries(), 2);

  // Unlike the copy above, this moves the entries into a new bunch and empties the source.
  auto moved = bunch.GiveMeYourBunchMelvoEntries();
  EXPECT_EQ(moved->NumberOfMelvoEntries(), 2);
  EXPECT_EQ(bunch.NumberOfMelvoEntries(), 0);

  // Hands out the held list itself. The bunch it came from is left empty, and bunch then holds
  // that same list object, which ResetYourSelf later empties.
  auto list = moved->GiveMeYourMelvoEntryCollection();
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(moved->NumberOfMelvoEntries(), 0);
  bunch.AssumeTheseMelvoEntries(list);
  EXPECT_EQ(bunch.NumberOfMelvoEntries(), 2);
  // A null list and MelvoEntrySelection both raise 13.
  EXPECT_EQ(ErrorOf([&] { bunch.AssumeTheseMelvoEntries(std::shared_ptr<MelvoEntryList>()); }), 13);
  EXPECT_EQ(ErrorOf([&] { bunch.MelvoEntrySelection(1); }), 13);

  // The player block is stored and returned as given. MelvoEntryInfo stays default-built, and
  // loading and saving leave the two entries in place.
  MelvoPlayerBlock block{MelvoEndingTotal::anEndingTotalOf20, O::PlayerHandWon};
  bunch.HereIsAPlayerEntry(block);
  EXPECT_EQ(bunch.PlayerBlock(), block);
  EXPECT_EQ(bunch.MelvoEntryInfo(), MelvoInformationBlock());
  bunch.LoadYourSelf();
  bunch.SaveYourSelf();
  EXPECT_EQ(bunch.NumberOfMelvoEntries(), 2);

  int seen = 0;
  // Iteration yields variant elements. Counting the entry-object alternative gives 2, one per
  // HereIsAMelvoEntry call.
  for (const MelvoElement& e : bunch) seen += std::holds_alternative<std::shared_ptr<aMelvoInfoEntry>>(e);
  EXPECT_EQ(seen, 2);
  bunch.ResetYourSelf();
  EXPECT_EQ(bunch.NumberOfMelvoEntries(), 0);
  EXPECT_EQ(list->Count(), 0);  // the held list was emptied before a new one was started
}

// 32768 wins is one past the int16 maximum of 32767. Adding the same shared entry that often makes
// ComputeTheDisplayData raise overflow error 6.
TEST(MelvoRounds, SixteenBitCountsOverflowWith6) {
  aBunchOfMelvoInfoEntries bunch;
  auto win = Round(5, 18, false, {O::PlayerHandWon});
  for (int i = 0; i < 32768; ++i) bunch.HereIsAMelvoEntry(win);
  EXPECT_EQ(ErrorOf([&] { bunch.ComputeTheDisplayData(); }), 6);
}

}  // namespace
