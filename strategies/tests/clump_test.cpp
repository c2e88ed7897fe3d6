/*
 * Unit tests for the clump card buffer, the hand-grading helper and the perfect player, each
 * driven by small case tables checked against fixed expectations. A buffer is set to hit (type 1)
 * or hole (type 2) prediction before cards are added. The tests show that this type decides which
 * methods work, how many cards are kept and how entries are numbered. The perfect-player fixture
 * first initialises the shared test support and then plants a strategy object in resident slot 49,
 * which PlayPerfectPlayer reads. If either step is skipped, the call raises an error instead of
 * returning a play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pellarow/ClumpCardBuffer.h"
#include "pellarow/PerfectPlayer.h"
#include "pellarow_test_support.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;

// Sets the prediction type before adding any card, because the tests show that setting the type
// rebuilds the buffer and that Add does nothing while no type is set. Cards go in oldest first.
aClumpCardBuffer Buffer(int32_t type, const std::vector<int16_t>& cards) {
  aClumpCardBuffer b;
  b.CardPredictionType(type);
  for (int16_t c : cards) b.Add(c);
  return b;
}

TEST(ClumpCardBuffer, CardClasses) {
  const std::string low = "111111000000", high = "100000011100", neutral = "100001110000", ten = "000000000100";
  // Each mask string is indexed by card minus one, with card 0 mapped to the last position, so
  // card 1 reads index 0 and card 10 reads index 9. Cards 0 and 11 match no class, and the value 5
  // matches no card.
  for (int16_t card = 0; card <= 11; ++card) {
    const size_t i = static_cast<size_t>(card == 0 ? 11 : card - 1);
    const bool zero = card == 0 || card == 11;
    EXPECT_EQ(aClumpCardBuffer::CheckCard(card, -1), !zero && low[i] == '1') << card;
    EXPECT_EQ(aClumpCardBuffer::CheckCard(card, 1), !zero && high[i] == '1') << card;
    EXPECT_EQ(aClumpCardBuffer::CheckCard(card, 100), !zero && neutral[i] == '1') << card;
    EXPECT_EQ(aClumpCardBuffer::CheckCard(card, 10), !zero && ten[i] == '1') << card;
    EXPECT_FALSE(aClumpCardBuffer::CheckCard(card, 5)) << card;
  }
}

TEST(ClumpCardBuffer, HitPredictions) {
  struct Case {
    std::vector<int16_t> cards;  // oldest first
    int16_t prediction;
  };
  // Entry 1 is the newest card. A tie or an empty buffer predicts 0, as with four 7s or
  // alternating 10 and 7.
  const std::vector<Case> cases = {
      {{9, 10}, 1},          {{2, 3}, -1},         {{10, 2, 10, 2}, 1}, {{2, 10, 2, 10}, -1},
      {{1, 1}, 1},           {{9, 7, 10, 10}, 1},  {{8, 9, 2, 10}, 1},  {{3, 4, 10, 5}, -1},
      {{7, 7, 7, 7}, 0},     {{}, 0},              {{10, 7, 10, 7}, 0},
  };
  for (const Case& c : cases) {
    aClumpCardBuffer b = Buffer(1, c.cards);
    EXPECT_EQ(b.HitCardPrediction(), c.prediction) << ::testing::PrintToString(c.cards);
  }
  // Five cards in a hit buffer keep only the newest four, so entries 1 to 4 hold 6, 5, 4 and 3.
  // All four count as low and none as ten.
  aClumpCardBuffer b = Buffer(1, {2, 3, 4, 5, 6});
  EXPECT_EQ(b.Entry(1), 6);
  EXPECT_EQ(b.Entry(4), 3);  // the oldest dropped out
  EXPECT_EQ(b.CheckLastHitCards(-1), 4);
  EXPECT_EQ(b.CheckLastHitCards(10), 0);
}

TEST(ClumpCardBuffer, TensAndDrawnCards) {
  // Two tens among the last four cards satisfy the ratio; one ten does not.
  EXPECT_TRUE(Buffer(1, {3, 2, 10, 10}).LocalTensRatio());
  EXPECT_FALSE(Buffer(1, {3, 2, 5, 10}).LocalTensRatio());
  aClumpCardBuffer b = Buffer(1, {4, -7});
  // Marking the hit card drawn turns the stored -7 into 7 in entry 1.
  b.HitCardisDrawn();
  EXPECT_EQ(b.Entry(1), 7);
  b.ResetHitCardBuffer();
  EXPECT_EQ(b.Entry(2), 0);
}

TEST(ClumpCardBuffer, HoleCardHistoryKeepsEveryCard) {
  // Hole buffers number the newest card 1 and the older ones -1 to -4, so all five cards are kept
  // here.
  aClumpCardBuffer b = Buffer(2, {2, 3, 4, 5, 6});
  EXPECT_EQ(b.Entry(1), 6);
  EXPECT_EQ(b.Entry(-1), 5);
  EXPECT_EQ(b.Entry(-2), 4);
  EXPECT_EQ(b.Entry(-3), 3);
  EXPECT_EQ(b.Entry(-4), 2);
  EXPECT_EQ(b.CheckLastHoleCards(-1), 4);
  EXPECT_EQ(b.CheckLastHoleCards(100), 0);
  // A negative card only overwrites the newest entry.
  b.Add(-9);
  EXPECT_EQ(b.Entry(1), -9);
  EXPECT_EQ(b.Entry(-1), 5);
  // A positive card shifts the entries again, so the -9 moves to entry -1 and no ten lies among -1
  // to -4.
  b.Add(10);
  EXPECT_EQ(b.Entry(-1), -9);
  EXPECT_EQ(b.CheckLastHoleCards(10), 0);
  // CheckLastHoleCards counts matches in entries -1 to -4 only. With 10, 10, 3, 10, 4 the newest 4
  // is entry 1, and the tens sit in -1, -3 and -4, giving 3.
  b = Buffer(2, {10, 10, 3, 10, 4});
  EXPECT_EQ(b.CheckLastHoleCards(10), 3);
  b.ResetHoleCardBuffer();
  EXPECT_EQ(b.Entry(-4), 0);
}

TEST(ClumpCardBuffer, HolePredictions) {
  struct Case {
    std::vector<int16_t> cards;  // oldest first; the last is entry 1
    int16_t prediction;
  };
  // Entry 1 confirms the class found in the older entries. A 0 in entry 1 lets the pattern's own
  // prediction through, while a low card after three highs yields 0.
  const std::vector<Case> cases = {
      {{9, 5, 10}, 1},             // entries 1 and -2 high, entry 1 confirms high
      {{2, 9, 3}, -1},             // both low
      {{7, 9, 7}, 0},              // both neutral, entry 1 above 0: 0
      {{10, 10, 2, 10, 0}, 1},     // three of -1..-4 high, entry 1 is 0: the setting
      {{3, 4, 9, 5, 0}, -1},       // three low
      {{10, 2, 10, 2, 0}, 1},      // high, low, high, low
      {{2, 10, 2, 10, 0}, -1},
      {{10, 3, 9, 4, 2}, 1},       // alternation, returned without confirmation
      {{10, 10, 10, 3}, 0},        // three high, entry 1 low: no confirmation
      {{}, 0},
  };
  for (const Case& c : cases) {
    aClumpCardBuffer b = Buffer(2, c.cards);
    EXPECT_EQ(b.HoleCardPrediction(), c.prediction) << ::testing::PrintToString(c.cards);
  }
}

TEST(ClumpCardBuffer, ConfirmHoleCard) {
  // With an empty buffer the requested class comes back unchanged. With a card, the class is
  // returned only when entry 1 agrees, and a negative entry 1 such as -5 confirms 1.
  EXPECT_EQ(Buffer(2, {5}).ConfirmHoleCard(100), 0);
  EXPECT_EQ(Buffer(2, {}).ConfirmHoleCard(100), 100);
  EXPECT_EQ(Buffer(2, {5}).ConfirmHoleCard(-1), -1);
  EXPECT_EQ(Buffer(2, {9}).ConfirmHoleCard(-1), 0);
  EXPECT_EQ(Buffer(2, {9}).ConfirmHoleCard(1), 1);
  EXPECT_EQ(Buffer(2, {5}).ConfirmHoleCard(1), 0);
  EXPECT_EQ(Buffer(2, {-5}).ConfirmHoleCard(1), 1);
}

TEST(ClumpCardBuffer, TheWrongKindRaises9) {
  // A buffer with no prediction type raises error 9 from the methods of either kind. A hit buffer
  // raises it from hole methods, and a hole buffer from hit methods.
  aClumpCardBuffer dormant;
  EXPECT_EQ(ErrorOf([&] { dormant.HitCardPrediction(); }), 9);
  EXPECT_EQ(ErrorOf([&] { dormant.ResetHoleCardBuffer(); }), 9);
  dormant.Add(5);  // nothing
  aClumpCardBuffer hit = Buffer(1, {5});
  EXPECT_EQ(ErrorOf([&] { hit.HoleCardPrediction(); }), 9);
  EXPECT_EQ(ErrorOf([&] { hit.CheckLastHoleCards(1); }), 9);
  aClumpCardBuffer hole = Buffer(2, {5});
  EXPECT_EQ(ErrorOf([&] { hole.HitCardPrediction(); }), 9);
  EXPECT_EQ(ErrorOf([&] { hole.LocalTensRatio(); }), 9);
  hole.CardPredictionType(0);
  EXPECT_EQ(ErrorOf([&] { hole.ConfirmHoleCard(1); }), 9);
  // Changing the type rebuilds the buffer, so the card added earlier as a hole card is gone.
  hole.CardPredictionType(1);
  EXPECT_EQ(hole.Entry(1), 0);  // made anew
}

TEST(HandProbabilities, Grades) {
  struct Case {
    int16_t dealer, hand, next;
    int32_t grade;
  };
  // Dealer totals 17 to 21 and 2 to 16 are graded by separate rules. Totals outside 2 to 21 grade
  // 0 whatever the hand.
  const std::vector<Case> cases = {
      // Made dealer.
      {19, 10, 10, 1}, {19, 10, 9, 2}, {19, 10, 8, 3}, {19, 10, 1, 0}, {17, 6, 10, 0},
      {18, 14, 10, 3}, {18, 14, 2, 0}, {18, 13, 7, 1}, {18, 12, 0, 0}, {20, 18, 5, 3},
      {20, 21, 0, 1}, {20, 20, 0, 2}, {21, 22, 0, 0}, {17, 1, 10, 0},
      // Stiff dealer.
      {12, 15, 9, 3}, {12, 15, 3, 2}, {12, 15, 1, 0}, {12, 5, 1, 2}, {16, 2, 9, 2}, {16, 10, 1, 2},
      {16, 10, 9, 1}, {16, 9, 3, 0}, {16, 17, 10, 3}, {2, 18, 10, 1}, {2, 1, 1, 0}, {16, 22, 0, 0},
      // Not a dealer total.
      {22, 10, 10, 0}, {1, 10, 10, 0}, {0, 18, 0, 0},
  };
  for (const Case& c : cases) {
    ostrevin::PlayerHandGoodies hand;
    hand.HardTotal = c.hand;
    hand.SoftTotal = 99;  // not read
    HandProbabilities h;
    EXPECT_EQ(h.EvaluateHandProbabilities(hand, c.dealer, c.next), HandClassConstants{c.grade})
        << c.dealer << " " << c.hand << " " << c.next;
  }
  // A hard total at the int16 maximum, with next card 1 and dealer total 30, makes the call raise
  // error 6.
  ostrevin::PlayerHandGoodies hand;
  hand.HardTotal = 32767;
  HandProbabilities h;
  EXPECT_EQ(ErrorOf([&] { h.EvaluateHandProbabilities(hand, 30, 1); }), 6);
}

struct PerfectPlayerTest : test_support::StrategyTest {
  PerfectPlayerTest() { Initialize(); }
  // Installs a strategy object holding only the given hard total into resident slot 49; each case
  // replaces the previous object.
  void Resident(int16_t hardTotal) {
    auto s = std::make_shared<StrategyObject>();
    s->HardTotal(hardTotal);
    detail::Lib().ResidentStrategyObjects(49) = s;
  }
};

TEST_F(PerfectPlayerTest, Plays) {
  struct Case {
    int16_t dealer, hand, play;
  };
  for (const Case& c : {Case{15, 11, 0}, Case{10, 11, 1}, Case{10, 12, 0}, Case{-4, 20, 2}, Case{-4, 2, 2},
                        Case{-5, 11, 1}, Case{-5, 12, 0}, Case{12, 5, 0}, Case{-4, -4, 0}}) {
    Resident(c.hand);
    PerfectPlayer p;
    int events = 0;
    // Both counters must stay at 0, so PlayPerfectPlayer is expected to return the play without
    // firing either event.
    p.PerfectPlayerHits.Connect([&] { ++events; });
    p.PerfectPlayerStands.Connect([&] { ++events; });
    EXPECT_EQ(p.PlayPerfectPlayer(c.dealer, 10, true), c.play) << c.dealer << " " << c.hand;
    EXPECT_EQ(events, 0);
  }
}

TEST_F(PerfectPlayerTest, NeedsStrategy49) {
  PerfectPlayer p;
  // Initialised support with slot 49 left empty gives error 91, whereas skipping Initialize
  // altogether gives error 9 in the next test.
  EXPECT_EQ(ErrorOf([&] { p.PlayPerfectPlayer(10, 1, false); }), 91);
}

TEST(PerfectPlayer, NeedsTheResidentStrategies) {
  PerfectPlayer p;
  EXPECT_EQ(ErrorOf([&] { p.PlayPerfectPlayer(10, 1, false); }), 9);
}

}  // namespace
}  // namespace pellarow
