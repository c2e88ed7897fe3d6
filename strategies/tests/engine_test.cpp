/*
 * Unit tests for the strategy object's decision engine and for the decision block. A helper loads
 * a hand into the object and sets the card count. Each test then sets rules, counts and table
 * cells through setters before calling DecidePlay or a validity check, so those setters must run
 * before the call they affect. Table entries are packed integers naming up to three plays with
 * count thresholds. The expectations show how the running or true count picks among them, which
 * plays fall back when invalid, and how hands of several cards reduce to two card values for the
 * lookup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pellarow/DecisionBlock.h"
#include "pellarow/StrategyObject.h"
#include "pellarow_test_support.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;
using test_support::StrategyTest;

// Copies the cards into a variant array indexed from 1 and sets NumberOfCards to match, since the
// hand and the card count are separate inputs to the object.
void Hand(StrategyObject& s, std::vector<int16_t> cards) {
  rt::Array<rt::Variant> a(1, static_cast<int32_t>(cards.size()));
  for (size_t i = 0; i < cards.size(); ++i) a(static_cast<int32_t>(i + 1)) = rt::Variant(cards[i]);
  s.HereAreMyCards(a);
  s.NumberOfCards(static_cast<int16_t>(cards.size()));
}

TEST(Engine, HandReductions) {
  struct Case {
    std::vector<int16_t> cards;
    int16_t c1, c2;
  } cases[] = {
      {{2, 3, 4}, 5, 4},   {{5, 6, 7}, 10, 8}, {{6, 6, 2, 3}, 10, 7}, {{2, 2, 2, 2, 2}, 8, 2},
      {{5, 5, 10}, 10, 10}, {{10, 10}, 10, 10}, {{1, 1}, 1, 1},        {{}, 0, 0},
  };
  // The expectations fit Card1 as the sum of all but the last card, capped at 10, and Card2 as the
  // rest of the total. For example, 5, 6 sums to 11 before the 7, is capped to 10, and leaves 8.
  for (const Case& c : cases) {
    StrategyObject s;
    Hand(s, c.cards);
    s.UpCardValue(0);  // no lookup: the reduction alone
    s.DecidePlay();
    EXPECT_EQ(s.Card1(), c.c1) << c.cards.size();
    EXPECT_EQ(s.Card2(), c.c2) << c.cards.size();
  }
}

TEST(Engine, SeveralCardPairIsLookedUpOneApart) {
  StrategyObject s;
  s.StrategyTableEntry(4, 2, 5, 1000000);  // Hit
  s.StrategyTableEntry(3, 3, 5, 3000000);  // Split
  s.UpCardValue(5);
  s.HardTotal(6);
  // The pair (3, 3) reduced from three cards is looked up one apart, as Card1 4 and Card2 2, so
  // the Hit cell at (4, 2) is read rather than the Split cell.
  Hand(s, {1, 2, 3});  // reduces to (3, 3)
  EXPECT_EQ(s.DecidePlay(), 1);
  EXPECT_EQ(s.Card1(), 4);
  EXPECT_EQ(s.Card2(), 2);
  EXPECT_EQ(s.ThisTableEntry().ToLong(), 1000000);
  // A true two-card pair with room to split reads the (3, 3) cell and splits.
  Hand(s, {3, 3});
  s.HandLimit(4);
  s.HandNumber(1);
  EXPECT_EQ(s.DecidePlay(), 3);
  EXPECT_EQ(s.ThisTableEntry().ToLong(), 3000000);
}

TEST(Engine, ParseSDTEntry) {
  StrategyObject s;
  int16_t f, sc, t, c1, c2;
  // Read from the expectations, 1035005 splits as 1|03|5|00|5 into first play, first threshold,
  // second play, second threshold and third play. A leading minus goes to the first threshold, and
  // 0 yields a third play of 2.
  s.ParseSDTEntry(1035005, f, sc, t, c1, c2);
  EXPECT_EQ((std::vector<int16_t>{f, c1, sc, c2, t}), (std::vector<int16_t>{1, 3, 5, 0, 5}));
  s.ParseSDTEntry(-1035005, f, sc, t, c1, c2);
  EXPECT_EQ((std::vector<int16_t>{f, c1, sc, c2, t}), (std::vector<int16_t>{1, -3, 5, 0, 5}));
  s.ParseSDTEntry(0, f, sc, t, c1, c2);
  EXPECT_EQ((std::vector<int16_t>{f, c1, sc, c2, t}), (std::vector<int16_t>{0, 0, 0, 0, 2}));
  s.ParseSDTEntry(4021031, f, sc, t, c1, c2);
  EXPECT_EQ((std::vector<int16_t>{f, c1, sc, c2, t}), (std::vector<int16_t>{4, 2, 1, 3, 1}));
}

// Hard 11 against a 6: Double at +3 or more, Hit at +1 or more, else Stand.
struct StepCase {
  int16_t type;
  // Selects which count the thresholds test: 1 uses the running count, 2 the true count, and 0
  // takes the first play even at -9.
  int32_t represents;
  int16_t running, trueCount;
  int16_t play;
};

TEST(Engine, StepsByRunningAndTrueCount) {
  // Under type 12 with represents 1, running count 3 doubles, 2 hits and 0 stands, whatever the
  // true count. Represents 2 tests the true count instead. Types 4 and 56 take Double even at -9.
  StepCase cases[] = {
      {12, 1, 3, 0, 4},  {12, 1, 5, 0, 4},  {12, 1, 2, 9, 1},  {12, 1, 1, 9, 1},  {12, 1, 0, 9, 2},
      {12, 2, 9, 3, 4},  {12, 2, 9, 1, 1},  {12, 2, 9, -5, 2}, {4, 2, -9, -9, 4}, {12, 0, -9, -9, 4},
      {56, 1, -9, -9, 4},
  };
  for (const StepCase& c : cases) {
    StrategyObject s;
    s.StrategyTableEntry(6, 5, 6, 4031012);
    s.TableEntriesRepresent(c.represents);
    s.StrategyType(c.type);
    s.RunningCount(c.running);
    s.TrueCount(c.trueCount);
    s.HardTotal(11);
    s.HandNumber(1);
    s.DoubleAny2Cards(true);
    Hand(s, {6, 5});
    s.UpCardValue(6);
    EXPECT_EQ(s.DecidePlay(), c.play) << c.type << " " << c.represents << " " << c.running << " " << c.trueCount;
  }
}

TEST(Engine, NegativeThresholds) {
  StrategyObject s;
  s.StrategyTableEntry(10, 6, 10, -1012002);  // Hit at -1 or more, Stand below
  s.StrategyType(12);
  s.TableEntriesRepresent(1);
  s.HardTotal(16);
  Hand(s, {10, 6});
  s.UpCardValue(10);
  // Running count -1 meets the -1 threshold exactly and hits; -2 falls through to Stand.
  s.RunningCount(-1);
  EXPECT_EQ(s.DecidePlay(), 1);
  s.RunningCount(-2);
  EXPECT_EQ(s.DecidePlay(), 2);
}

TEST(Engine, SoftNineteenStandsAtStepsAAndBButStepCHonoursTheThirdChoice) {
  StrategyObject s;
  s.StrategyTableEntry(1, 8, 6, 4054044);  // Double everywhere
  s.StrategyType(12);
  s.TableEntriesRepresent(1);
  s.SoftTotal(9);
  s.HardTotal(9);
  s.DoubleAny2Cards(true);
  s.HandNumber(1);
  Hand(s, {1, 8});
  s.UpCardValue(6);
  s.RunningCount(9);  // step A
  EXPECT_EQ(s.DecidePlay(), 2);
  s.RunningCount(4);  // step B
  EXPECT_EQ(s.DecidePlay(), 2);
  s.SoftTotal(8);  // soft 18: the third choice can be valid at step C
  s.RunningCount(-9);
  EXPECT_EQ(s.DecidePlay(), 4);
  s.SoftTotal(9);
  EXPECT_EQ(s.DecidePlay(), 4);  // soft 19 at step C: the third choice
}

TEST(Engine, Fallbacks) {
  struct Case {
    int32_t entry;
    int16_t hardTotal, illegal;
    int16_t play;
  } cases[] = {
      {5045005, 12, 0, 2},  // surrender not allowed, hard 12 -> Stand
      {5045005, 12, 1, 1},  // ...the host's illegal-play rule -> Hit
      {5045005, 17, 1, 2},  // above 16 -> Stand
      {5044005, 12, 0, 1},  // second choice Double -> Hit
      {3033003, 14, 0, 2},  // no pair -> Stand
  };
  for (const Case& c : cases) {
    StrategyObject s;
    // Every case reads the same cell for a ten and a two against a 9. HandNumber 2 rules out
    // surrender, as ValidityOfPlays shows, so the fallbacks decide the play.
    s.StrategyTableEntry(10, 2, 9, c.entry);
    s.HardTotal(c.hardTotal);
    s.IllegalPlay(c.illegal);
    s.HandNumber(2);
    Hand(s, {10, 2});
    s.UpCardValue(9);
    EXPECT_EQ(s.DecidePlay(), c.play) << c.entry << " " << c.hardTotal << " " << c.illegal;
  }
}

TEST(Engine, AnAllZeroTableStands) {
  StrategyObject s;
  // With no table entry set, every two-card hand against a 7 stands, whatever its total.
  for (int16_t a = 1; a <= 10; ++a)
    for (int16_t b = 1; b <= 10; ++b) {
      Hand(s, {a, b});
      s.HardTotal(static_cast<int16_t>(a + b));
      s.UpCardValue(7);
      EXPECT_EQ(s.DecidePlay(), 2);
    }
}

TEST(Engine, ValidityOfPlays) {
  StrategyObject s;
  // Play codes 0 and 6 are invalid, while Stand (2) is allowed on a fresh object.
  EXPECT_FALSE(s.RequestedPlayIsValid(6));
  EXPECT_FALSE(s.RequestedPlayIsValid(0));
  EXPECT_TRUE(s.RequestedPlayIsValid(2));
  s.HardTotal(21);
  // Hit stops being valid at hard 21.
  EXPECT_FALSE(s.RequestedPlayIsValid(1));
  s.HardTotal(20);
  EXPECT_TRUE(s.RequestedPlayIsValid(1));
  // Surrender: first hand, two cards, a surrender rule.
  s.NumberOfCards(2);
  s.HandNumber(1);
  EXPECT_FALSE(s.RequestedPlayIsValid(5));
  s.LateSurrender(true);
  EXPECT_TRUE(s.RequestedPlayIsValid(5));
  // HandStatus 2 makes surrender invalid even with the rule set.
  s.HandStatus(2);
  EXPECT_FALSE(s.RequestedPlayIsValid(5));
  // Hard doubles.
  StrategyObject d;
  d.NumberOfCards(2);
  d.HandNumber(1);
  d.HardTotal(10);
  // A hard double on 10 needs Hard10Double, a third card needs Double3Plus, and a later hand needs
  // both HandType 2 and DoubleSplit.
  EXPECT_FALSE(d.HardDoubleIsValid());
  d.Hard10Double(true);
  EXPECT_TRUE(d.HardDoubleIsValid());
  d.NumberOfCards(3);
  EXPECT_FALSE(d.HardDoubleIsValid());
  d.Double3Plus(true);
  EXPECT_TRUE(d.HardDoubleIsValid());
  d.HandNumber(2);
  EXPECT_FALSE(d.HardDoubleIsValid());
  d.HandType(2);
  d.DoubleSplit(true);
  EXPECT_TRUE(d.HardDoubleIsValid());
  // Splits.
  StrategyObject p;
  p.NumberOfCards(2);
  p.Card1(10);
  p.Card2(12);
  p.HardTotal(20);
  p.HandNumber(1);
  p.HandLimit(4);
  // Card values 10 and 12 total hard 20 but differ, so the split needs SplitDifferentTens.
  EXPECT_FALSE(p.SplitIsValid());
  p.SplitDifferentTens(true);
  EXPECT_TRUE(p.SplitIsValid());
  p.Card1(1);
  p.Card2(1);
  p.HardTotal(2);
  p.HandStatus(2);
  // Aces with HandStatus 2 need ReSplitAces.
  EXPECT_FALSE(p.SplitIsValid());
  p.ReSplitAces(true);
  EXPECT_TRUE(p.SplitIsValid());
  EXPECT_TRUE(p.APairOf(1));
  EXPECT_FALSE(p.APairOf(2));
  // Hit on split aces without drawing to them.
  EXPECT_FALSE(p.HitIsValid());
  p.DrawToSplitAces(true);
  EXPECT_TRUE(p.HitIsValid());
  // Soft doubles and the card beside the ace.
  StrategyObject soft;
  soft.SoftTotal(7);
  soft.NumberOfCards(2);
  soft.HandNumber(1);
  soft.Card1(1);
  soft.Card2(6);
  // The answer depends on which flag is set: true, false allows the soft 7 double and false, true
  // does not. SoftKard returns the non-ace card in either order.
  EXPECT_TRUE(soft.SoftDoubleIsValid(true, false));
  EXPECT_FALSE(soft.SoftDoubleIsValid(false, true));
  EXPECT_EQ(soft.SoftKard(), 6);
  soft.Card1(6);
  soft.Card2(1);
  EXPECT_EQ(soft.SoftKard(), 6);
}

TEST(Engine, CountsAndSpecialCells) {
  StrategyObject s;
  s.RunningCount(7);
  s.Record().TrueCountUnit = 100;
  EXPECT_EQ(s.ComputedTrueCount(78), 3);
  EXPECT_EQ(s.ComputedTrueCount(20), 7);
  s.Record().TrueCountUnit = 25;
  EXPECT_EQ(s.ComputedTrueCount(39), 2);
  s.RunningCount(-7);
  s.Record().TrueCountUnit = 50;
  EXPECT_EQ(s.ComputedTrueCount(52), -3);
  // Cell (1, 1, 11) holds the insurance recommendation and cell (1, 3, 1) the starting count. A
  // value of 40000 in the insurance cell raises error 6, and indices out of range raise error 9.
  s.StrategyTableEntry(1, 1, 11, 3);
  s.StrategyTableEntry(1, 3, 1, -4);
  EXPECT_EQ(s.InsuranceRecomendation(), 3);
  EXPECT_EQ(s.OurStartingCountIS(), -4);
  s.StrategyTableEntry(1, 1, 11, 40000);
  EXPECT_EQ(ErrorOf([&] { s.InsuranceRecomendation(); }), 6);
  EXPECT_EQ(ErrorOf([&] { s.StrategyTableEntry(0, 1, 1); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.StrategyTableEntry(1, 1, 14); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.BetProgressionEntry(21); }), 9);
  EXPECT_EQ(ErrorOf([&] { s.CardValueEntry(14); }), 9);
  // Bet progression indices reach down to -20, while 21 is out of range.
  s.BetProgressionEntry(-20, 5);
  EXPECT_EQ(s.BetProgressionEntry(-20), 5);
  rt::Array<int16_t> values(1, 10);
  for (int16_t i = 1; i <= 10; ++i) values(i) = static_cast<int16_t>(i - 5);
  // Count values load from a one-based array of ten and are also stored as floats at
  // CountIndex(card, 4). An array with other bounds leaves the values unchanged.
  s.HereAreCardCountValues(values);
  EXPECT_EQ(s.CardValueEntry(3), -2);
  EXPECT_EQ(s.Record().CountValues[StrategyRecord::CountIndex(3, 4)], -2.0f);
  rt::Array<int16_t> out(1, 10);
  s.GiveMeTheCountValues(out);
  EXPECT_EQ(out(10), 5);
  rt::Array<int16_t> wrong(0, 10);
  s.HereAreCardCountValues(wrong);  // other bounds: ignored
  EXPECT_EQ(s.CardValueEntry(3), -2);
}

TEST_F(StrategyTest, SideBetAtCountOneTakesTheSecondChoice) {
  Initialize();
  StrategyObject s;
  s.StrategyTableEntry(1, 4, 1, 1032000);  // first 1 above 3, else second 2
  // MakeSideBetDetermination declines at 3 and accepts at 4; the parsed choices then hold 3 as
  // CountOne.
  EXPECT_FALSE(s.MakeSideBetDetermination(12, 3));
  EXPECT_TRUE(s.MakeSideBetDetermination(12, 4));
  EXPECT_EQ(s.Choices().CountOne, 3);
}

TEST(Engine, HandCardsAndFinishingThePlay) {
  StrategyObject s;
  rt::Array<rt::Variant> one(0, 0);
  one(0) = rt::Variant(int16_t{7});
  s.HereAreMyCards(one);
  // A zero-based array of one card is accepted, and HereIsACard appends to that same collection.
  EXPECT_EQ(s.HandCards()->Count(), 1);
  s.HereIsACard(rt::Variant(int16_t{3}));
  EXPECT_EQ(s.HandCards()->Count(), 2);
  auto shared = std::make_shared<HandCardCollection>();
  // After the Add through the shared pointer, the object reports that collection's single card, so
  // it holds the shared collection rather than the earlier two cards.
  s.HereIsMyCardCollection(shared);
  shared->Add(rt::Variant(int16_t{4}));
  EXPECT_EQ(s.HandCards()->Count(), 1);
  s.NumberOfCards(32767);
  // Bumping a card count already at the int16 maximum raises error 6.
  EXPECT_EQ(ErrorOf([&] { s.BumpNumberOfCards(); }), 6);
  s.Card1(3);
  s.Card2(4);
  // Card1 3 and Card2 4 with a drawn 5 become 7 and 5. A later 3 lands in Card1, taking it to 10,
  // and a 9 fits neither card and changes nothing.
  s.FinishThePlay(0, 5);
  EXPECT_EQ(s.Card1(), 7);
  EXPECT_EQ(s.Card2(), 5);
  s.FinishThePlay(10, 2);  // a break changes nothing
  EXPECT_EQ(s.Card1(), 7);
  s.FinishThePlay(0, 3);
  EXPECT_EQ(s.Card1(), 10);
  EXPECT_EQ(s.Card2(), 5);
  s.FinishThePlay(0, 9);  // fits nowhere
  EXPECT_EQ(s.Card2(), 5);
}

TEST(DecisionBlockTest, SoftTotalAndTexts) {
  DecisionBlock b;
  // A fresh block reads zero for soft total and advice, and an empty player name.
  EXPECT_EQ(b.SoftTotal(), 0);
  EXPECT_EQ(b.StrategyAdvice(), 0);
  EXPECT_EQ(b.PlayerName(), "");
  b.SoftTotal(11);
  // A soft total of 11 reads back as 21, while 12 reads back as 12.
  EXPECT_EQ(b.SoftTotal(), 21);
  b.SoftTotal(12);
  EXPECT_EQ(b.SoftTotal(), 12);
  b.MidCardsAre("");
  b.PlayerName("Seat 3");
  EXPECT_EQ(b.PlayerName(), "Seat 3");
  b.HitIsValid(true);
  EXPECT_TRUE(b.HitIsValid());
}

}  // namespace
}  // namespace pellarow
