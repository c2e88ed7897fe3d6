/*
 * Checks the KemryDovan card-counting object against an Orvane.Ini written for each test. It
 * covers parsing card-value lists, reading the [Evaluation] section into the process-wide
 * KemryDovanShared, and the betting, playing and straddle buffers that AddToBuffers feeds.
 * Settings live in TheKemryDovanShared(), so every object in a test sees what another object or
 * the test itself put there. Buffers are made by SetKemryDovanDefaults, AdjustYourBuffers or a
 * strategy-data load, and the buffer calls tested before that raise 9. The record tests pin the
 * 318-byte settings layout that SaveYourStrategyData writes to a host channel and
 * LoadYourStrategyData reads back; RingBuffer is tested on its own last.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pellarow/KemryDovan.h"
#include "pellarow_test_support.h"
#include "rt/channel.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;

// Fixture that points the host's Orvane.Ini at the start folder and initialises the library, so
// each KemryDovanObject made afterwards reads whatever Evaluation wrote.
struct KemryTest : test_support::StrategyTest {
  KemryTest() {
    fileSystem->OrvaneIni(Cur() + "\\Orvane.Ini");
    Initialize();
  }
  // Replaces Orvane.Ini with only an [Evaluation] section; call it before making the object,
  // because construction reads the scalar values and only LoadYourCountData reads the card tables.
  void Evaluation(const std::string& lines) { folder.WriteFile("Orvane.Ini", "[Evaluation]\n" + lines); }
};

// ParseCardValues fills slots 1..13 from the text and leaves slot 0 at 0.
TEST(CardValues, Parse) {
  struct Case {
    std::string text;
    std::array<int16_t, 14> values;
  };
  // In the third case 2.5 becomes 2 and 3.5 becomes 4, so halves go to the even neighbour; the
  // unreadable "x" gives 0, and empty text leaves all 14 slots at 0.
  const std::vector<Case> cases = {
      {"-1 1 1 1 1 1 0 0 0 -1 -1 -1 -1", {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1}},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"2.5 3.5 0 0 0 0 0 0 0 0 0 0 x", {0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Four values: the scan runs out and restarts at the front; the last value reads
      // the whole rest as a number, blanks skipped.
      {"1 2 3 4", {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1234}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::array<int16_t, 14> values{};
    ParseCardValues(c.text, values);
    EXPECT_EQ(values, c.values) << c.text;
  }
  std::array<int16_t, 14> values{};
  // 99999 is past the int16_t limit of 32767, so the parse raises 6 instead of storing a wrapped
  // value.
  EXPECT_EQ(ErrorOf([&] { ParseCardValues("1 99999 ", values); }), 6);
}

TEST_F(KemryTest, ReadsTheEvaluationSection) {
  Evaluation(
      "EvaluationValues=-1 1 1 1 1 1 0 0 0 -1 -1 -1 -1\nInsuranceValues=0 1 1 1 1 1 1 1 1 -2 -2 -2 -2\n"
      "Otherwise=4\nInsureAT=3\nStiffHand=12\nStrongHand=17\nDealerMakes=5\nDealerBreaks=6\n"
      "AdvantageHiLimit=9\nAdvantageLoLimit=-9\nBettingBufferLimit=8\nPlayingBufferLimit=7\n"
      "StraddleBufferLimit=6\nStraddleBufferDepth=3\nComputeLastCardPoints=Yes\n");
  // Construction maps the key Otherwise to WhichTable and InsureAT to PointToInsure; the other
  // keys keep their own names.
  KemryDovanObject k;
  const KemryDovanShared& s = TheKemryDovanShared();
  EXPECT_FALSE(s.TablesLoaded);  // making the object reads only the values
  EXPECT_EQ(k.WhichTable(), 4);
  EXPECT_EQ(k.PointToInsure(), 3);
  EXPECT_EQ(s.Settings.StiffHand, 12);
  EXPECT_EQ(s.Settings.StrongHand, 17);
  EXPECT_EQ(s.Settings.DealerMakes, 5);
  EXPECT_EQ(s.Settings.DealerBreaks, 6);
  EXPECT_EQ(s.AdvantageHiLimit, 9);
  EXPECT_EQ(s.AdvantageLoLimit, -9);
  EXPECT_EQ(k.BettingBufferLimit(), 8);
  EXPECT_EQ(k.PlayingBufferLimit(), 7);
  EXPECT_EQ(s.Settings.StraddleBufferLimit, 6);
  EXPECT_EQ(k.StraddleBufferDepth(), 3);
  EXPECT_TRUE(s.Settings.ComputeLastCardPoints);
  EXPECT_EQ(ErrorOf([&] { k.AddToBuffers(2); }), 9);  // no tables yet
  k.LoadYourCountData();
  // Slot 0 stays 0 and the 13 listed values fill slots 1..13.
  EXPECT_EQ(s.EvaluationValues, (std::array<int16_t, 14>{0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1}));
  // Nine listed values, 0 and eight 1s, fill slots 1..9, so the first -2 lands in slot 10.
  EXPECT_EQ(s.InsuranceValues[10], -2);
  // The settings are the process's: a second object sees them.
  KemryDovanObject other;
  other.WhichTable(2);
  EXPECT_EQ(k.WhichTable(), 2);
}

// With an empty Orvane.Ini path nothing is read, so depths, flags and both card tables stay zero
// even after LoadYourCountData.
TEST_F(KemryTest, WithoutAMainIniEveryValueIsZero) {
  fileSystem->OrvaneIni("");
  KemryDovanObject k;
  k.LoadYourCountData();
  EXPECT_EQ(k.StraddleBufferDepth(), 0);
  EXPECT_FALSE(TheKemryDovanShared().Settings.ComputeLastCardPoints);
  EXPECT_EQ(TheKemryDovanShared().EvaluationValues, (std::array<int16_t, 14>{}));
  // Even after the host file system is removed, making an object does not fail, and WhichTable
  // reads 0.
  DLLGoodies().HereIsAStrategiesDLL_FileSystem(nullptr);
  KemryDovanObject none;
  EXPECT_EQ(none.WhichTable(), 0);
}

TEST_F(KemryTest, BettingBufferWraps) {
  KemryDovanObject k;
  k.SetKemryDovanDefaults();
  // After defaults the betting buffer has slots 1 and 2; after 1, 1, -1, slot 1 holds the latest
  // value, -1, and slot 2 holds 1, so the sum is -1 + 1 = 0.
  for (int16_t v : {1, 1, -1}) k.AddToBettingBuffer(v);
  EXPECT_EQ(k.BettingBuffer()(1), -1);
  EXPECT_EQ(k.BettingBuffer()(2), 1);
  EXPECT_EQ(k.ESummBettingBuffer().ToInteger(), 0);
  k.GetReadyForNextRound();
}

// The straddle buffer spans -depth..depth, and slot 0 holds 999 after a reset. Cards before the
// hole card fill the left side; cards after it fill the right side.
TEST_F(KemryTest, StraddleAroundTheHoleCard) {
  Evaluation("StraddleBufferDepth=3\n");
  KemryDovanObject k;
  k.SetKemryDovanDefaults();
  k.ResetPlayingBuffer();
  EXPECT_EQ(k.StraddleBuffer()(0), 999);
  for (int16_t v : {1, 2, 3, 4}) k.AddToPlayingBuffer(v);
  // Four cards go into three left slots: the oldest, 1, is dropped, and -3..-1 hold 2, 3, 4.
  EXPECT_EQ(k.StraddleBuffer()(-3), 2);
  EXPECT_EQ(k.StraddleBuffer()(-2), 3);
  EXPECT_EQ(k.StraddleBuffer()(-1), 4);
  k.TellMeABoutHoleCard();
  for (int16_t v : {5, 6}) k.AddToPlayingBuffer(v);
  EXPECT_EQ(k.StraddleBuffer()(1), 5);
  EXPECT_EQ(k.StraddleBuffer()(2), 6);
  // The count skips the 999 in slot 0: left 2+3+4 = 9 plus right 5+6 = 11 gives 20, and the
  // one-sided types below return those halves.
  EXPECT_EQ(k.getStraddleCount(), 20);
  k.StraddleType(StraddleBufferPossibilities::StraddleLeft);
  EXPECT_EQ(k.getStraddleCount(), 9);
  k.StraddleType(StraddleBufferPossibilities::StraddleRight);
  EXPECT_EQ(k.getStraddleCount(), 11);
  // 7 is no named possibility, and the count for it is 0.
  k.StraddleType(StraddleBufferPossibilities{7});
  EXPECT_EQ(k.getStraddleCount(), 0);
  // More cards than the right side holds go only to the playing buffer.
  k.StraddleType(StraddleBufferPossibilities::StraddleRight);
  for (int16_t v : {7, 8}) k.AddToPlayingBuffer(v);
  EXPECT_EQ(k.StraddleBuffer()(3), 7);
  // 18 is the right side alone: 5 + 6 + 7.
  EXPECT_EQ(k.getStraddleCount(), 18);
  EXPECT_EQ(k.PlayingBuffer()(1), 8);
}

TEST_F(KemryTest, TheLeftSideKeepsTheLatestCards) {
  Evaluation("StraddleBufferDepth=3\n");
  KemryDovanObject k;
  k.SetKemryDovanDefaults();
  k.ResetPlayingBuffer();
  for (int16_t v = 1; v <= 8; ++v) k.AddToPlayingBuffer(v);
  // Eight cards and three left slots leave 6, 7, 8, and the left count is 6+7+8 = 21.
  EXPECT_EQ(k.StraddleBuffer()(-3), 6);
  EXPECT_EQ(k.StraddleBuffer()(-2), 7);
  EXPECT_EQ(k.StraddleBuffer()(-1), 8);
  k.StraddleType(StraddleBufferPossibilities::StraddleLeft);
  EXPECT_EQ(k.getStraddleCount(), 21);
  // A depth in force below the buffer's moves only its own part.
  k.StraddleBufferDepth(2);
  k.AddToPlayingBuffer(9);
  // With depth 2, only -2 and -1 shift: 8 moves to -2, 9 enters -1, and -3 keeps 6.
  EXPECT_EQ(k.StraddleBuffer()(-3), 6);
  EXPECT_EQ(k.StraddleBuffer()(-2), 8);
  EXPECT_EQ(k.StraddleBuffer()(-1), 9);
  k.StraddleBufferDepth(0);
  k.AddToPlayingBuffer(10);
  // At depth 0 nothing shifts, and the new card only replaces slot -1, so -2 keeps 8.
  EXPECT_EQ(k.StraddleBuffer()(-2), 8);
  EXPECT_EQ(k.StraddleBuffer()(-1), 10);
  // Beyond it: 9, and nothing moved.
  k.StraddleBufferDepth(4);
  EXPECT_EQ(ErrorOf([&] { k.AddToPlayingBuffer(11); }), 9);
  EXPECT_EQ(k.StraddleBuffer()(-1), 10);
  // Reading -4 is also outside -3..3 and raises 9.
  EXPECT_EQ(ErrorOf([&] { k.StraddleBuffer()(-4); }), 9);
  // A buffer of depth 0 has no left side.
  k.StraddleBufferDepth(0);
  // Here AdjustYourBuffers(2) remakes the buffer at the depth in force, 0, which leaves no left
  // slot for the next card.
  k.AdjustYourBuffers(2);
  k.ResetPlayingBuffer();
  EXPECT_EQ(ErrorOf([&] { k.AddToPlayingBuffer(1); }), 9);
}

TEST_F(KemryTest, AddToBuffersCountsInsurance) {
  Evaluation(
      "EvaluationValues=-1 1 1 1 1 1 0 0 0 -1 -1 -1 -1\nInsuranceValues=0 1 1 1 1 1 1 1 1 -2 -2 -2 -2\n"
      "StraddleBufferDepth=2\n");
  KemryDovanObject k;
  k.LoadYourCountData();
  k.SetKemryDovanDefaults();
  k.ResetPlayingBuffer();
  for (int16_t card : {2, 13, 5}) k.AddToBuffers(card);
  // The insurance values for 2, K and 5 are 1, -2 and 1, so the count comes back to 0.
  EXPECT_EQ(k.getInsuranceCount(), 0);
  EXPECT_EQ(k.BettingBuffer()(1), 1);  // 2, K, 5 -> +1, -1, +1 with depth 2
  EXPECT_EQ(k.BettingBuffer()(2), -1);
  // Depth 2 keeps only the last two evaluation values on the left: -1 for the K, then +1 for the
  // 5.
  EXPECT_EQ(k.StraddleBuffer()(-2), -1);
  EXPECT_EQ(k.StraddleBuffer()(-1), 1);
  // Cards outside 0..13 have no table slot and raise 9.
  EXPECT_EQ(ErrorOf([&] { k.AddToBuffers(14); }), 9);
  EXPECT_EQ(ErrorOf([&] { k.AddToBuffers(-1); }), 9);
  k.ResetPlayingBuffer();
  EXPECT_EQ(k.getInsuranceCount(), 0);
}

// A card through AddToBuffers against the same card taken step by step: the insurance
// count, then the betting buffer, then the playing buffer, on random cards, depths that
// do and do not match the made buffers, hole cards, and insurance counts that overflow.
TEST_F(KemryTest, AddToBuffersAsStepByStep) {
  // The K's insurance value 9000 makes overflow reachable: from 0, three kings give 27000 and a
  // fourth would give 36000, past INT16_MAX.
  Evaluation(
      "EvaluationValues=-1 1 1 1 1 1 0 0 0 -1 -1 -1 -1\nInsuranceValues=0 1 1 1 1 1 1 1 1 -2 -2 -2 9000\n");
  // k takes whole cards through AddToBuffers; r is given the evaluation values by hand, so it
  // needs no card tables of its own.
  KemryDovanObject k, r;
  k.LoadYourCountData();
  k.SetKemryDovanDefaults();
  r.SetKemryDovanDefaults();
  KemryDovanShared& s = TheKemryDovanShared();
  // Runs one step on both objects and requires the same error code from each, so failures must
  // match as well as results.
  const auto both = [&](auto step) { EXPECT_EQ(ErrorOf([&] { step(k); }), ErrorOf([&] { step(r); })); };
  const auto same = [&](const auto& a, const auto& b) {
    ASSERT_EQ(a.Lower(), b.Lower());
    ASSERT_EQ(a.Upper(), b.Upper());
    for (int32_t i = a.Lower(); i <= a.Upper(); ++i) ASSERT_EQ(a(i), b(i)) << i;
  };
  int16_t insurance = 0;  // r's count, kept by hand
  std::mt19937 gen(53);
  // Depths from -1 to 4 include values no buffer can take, and cards from -1 to 14 include one bad
  // card on each side of 0..13.
  std::uniform_int_distribution<int> roll(0, 99), depth(-1, 4), card(-1, 14);
  for (int step = 0; step < 4000; ++step) {
    // Of the 100 rolls, 3 change depths, 3 remake buffers, 3 reset, 2 take a hole card and 89 deal
    // a card.
    const int what = roll(gen);
    if (what < 3) {
      // The depths go into the shared settings, so both objects see the new values at once.
      s.Settings.BettingBufferDepth = static_cast<int16_t>(depth(gen));
      s.Settings.PlayingBufferDepth = static_cast<int16_t>(depth(gen));
      s.Settings.StraddleBufferDepth = static_cast<int16_t>(depth(gen));
    } else if (what < 6) {
      both([](KemryDovanObject& o) { o.AdjustYourBuffers(5); });
    } else if (what < 9) {
      both([](KemryDovanObject& o) { o.ResetPlayingBuffer(); });
      // r's hand-kept count is taken from k after a reset, so the test assumes nothing about what
      // the reset does to it.
      insurance = k.getInsuranceCount();
    } else if (what < 11) {
      both([](KemryDovanObject& o) { o.TellMeABoutHoleCard(); });
    } else {
      const auto c = static_cast<int16_t>(card(gen));
      const int error = ErrorOf([&] { k.AddToBuffers(c); });
      int expected = 0;
      if (c < 0 || c > 13) {
        expected = 9;
      } else if (const int sum = insurance + s.InsuranceValues[static_cast<size_t>(c)]; sum > INT16_MAX) {
        expected = 6;
      } else {
        insurance = static_cast<int16_t>(sum);
        const int16_t v = s.EvaluationValues[static_cast<size_t>(c)];
        // The insurance count is already updated at this point, so k must keep the new count even
        // when the buffer steps fail, and it must fail with r's error.
        expected = ErrorOf([&] {
          r.AddToBettingBuffer(v);
          r.AddToPlayingBuffer(v);
        });
      }
      ASSERT_EQ(error, expected) << step;
      ASSERT_EQ(k.getInsuranceCount(), insurance) << step;
    }
    same(k.BettingBuffer(), r.BettingBuffer());
    same(k.PlayingBuffer(), r.PlayingBuffer());
    same(k.StraddleBuffer(), r.StraddleBuffer());
  }
}

TEST_F(KemryTest, DepthsBumpAndDecrementWithinTheirLimits) {
  KemryDovanObject k;
  k.BettingBufferLimit(4);
  k.BettingBufferDepth(4);
  // Bumping past the limit wraps to 1, and decrementing below 1 wraps to the limit: with limit 4
  // the depth goes 4 → 1 → 4 → 3.
  k.BumpTheBettingBufferDepth();
  EXPECT_EQ(k.BettingBufferDepth(), 1);
  k.DecrementTheBettingBufferDepth();
  EXPECT_EQ(k.BettingBufferDepth(), 4);
  k.DecrementTheBettingBufferDepth();
  EXPECT_EQ(k.BettingBufferDepth(), 3);
  k.PlayingBufferLimit(3);
  k.PlayingBufferDepth(1);
  k.BumpThePlayingBufferDepth();
  EXPECT_EQ(k.PlayingBufferDepth(), 2);
  k.PlayingBufferDepth(1);
  k.DecrementThePlayingBufferDepth();
  EXPECT_EQ(k.PlayingBufferDepth(), 3);
  // The straddle limit is set directly in the shared settings.
  TheKemryDovanShared().Settings.StraddleBufferLimit = 5;
  k.StraddleBufferDepth(5);
  k.BumpTheStraddleBufferDepth();
  EXPECT_EQ(k.StraddleBufferDepth(), 1);
  k.DecrementTheStraddleBufferDepth();
  EXPECT_EQ(k.StraddleBufferDepth(), 5);
  // A bumped depth is not a remade buffer.
  k.SetKemryDovanDefaults();
  k.BumpTheBettingBufferDepth();
  // The bump changed only the depth; the buffer made by the defaults still ends at 2.
  EXPECT_EQ(k.BettingBuffer().Upper(), 2);
  k.BettingBufferDepth(3);
  // Depth 3 against a buffer ending at 2 makes the sum reach a slot that does not exist, which
  // raises 9.
  EXPECT_EQ(ErrorOf([&] { k.ESummBettingBuffer(); }), 9);
  k.AdjustYourBuffers(4);
  // AdjustYourBuffers(4) remakes the betting buffer at the current depth, 3.
  EXPECT_EQ(k.BettingBuffer().Upper(), 3);
  k.AdjustYourBuffers(6);  // does nothing
  k.BettingBufferDepth(-2);
  // A negative depth cannot size a buffer, so remaking raises 9.
  EXPECT_EQ(ErrorOf([&] { k.AdjustYourBuffers(4); }), 9);
}

TEST_F(KemryTest, BuffersBeforeTheyAreMade) {
  KemryDovanObject k;
  // Without SetKemryDovanDefaults no buffer exists, so each of these calls raises 9.
  EXPECT_EQ(ErrorOf([&] { k.AddToBettingBuffer(1); }), 9);
  EXPECT_EQ(ErrorOf([&] { k.TellMeABoutHoleCard(); }), 9);
  EXPECT_EQ(ErrorOf([&] { k.ResetPlayingBuffer(); }), 9);
}

TEST_F(KemryTest, BetsAndDealerQuestions) {
  KemryDovanObject k;
  k.SetKemryDovanDefaults();
  struct Case {
    int16_t type, switchPoint, lo, hi, units;
    float bet;
    bool advantage;
  };
  // In these cases type 0 bets 1. Type 1 bets 1 only with switch point 1, otherwise 0. Type 2 bets
  // all 3 units while lo and hi are both 0, and 1 once lo rises to 1 or hi falls to -1. Type 5
  // bets 0. Only types 2 and 5 report advantage betting.
  for (const Case& c : {Case{0, 0, 0, 0, 1, 1, false}, Case{1, 0, 0, 0, 1, 0, false}, Case{1, 1, 0, 0, 1, 1, false},
                        Case{2, 0, 0, 0, 3, 3, true}, Case{2, 0, 1, 0, 3, 1, true}, Case{2, 0, 0, -1, 3, 1, true},
                        Case{5, 0, 0, 0, 3, 0, true}}) {
    k.ProgressionType(KemryDovanbetPossibilities{c.type});
    k.SwitchPoint(c.switchPoint);
    k.ProgressionUnits(c.units);
    TheKemryDovanShared().AdvantageLoLimit = c.lo;
    TheKemryDovanShared().AdvantageHiLimit = c.hi;
    EXPECT_EQ(k.DetermineKemryBet().ToSingle(), c.bet) << c.type;
    EXPECT_EQ(k.IsAdvantageBetting().ToBoolean(), c.advantage) << c.type;
  }
  EXPECT_TRUE(k.ShouldWeProgBet(2));
  EXPECT_FALSE(k.ShouldWeProgBet(1));
  // Straddle count 0 (the buffers are new) against WhichTable.
  k.WhichTable(3);
  EXPECT_TRUE(k.DealerHandUnknown());
  EXPECT_FALSE(k.DealerIsLikelyStiff());  // the count equals min(WhichTable, 0)
  EXPECT_TRUE(k.DealerIsLikelyStrong());
  k.WhichTable(-3);
  EXPECT_TRUE(k.DealerHandUnknown());
  EXPECT_TRUE(k.DealerIsLikelyStiff());
  EXPECT_EQ(k.SelectKemryDovanStrategy(), 0);
  EXPECT_EQ(k.ComputeKemryHighBetsWon(), 0);
  // On fresh buffers these notifications only have to run without raising.
  k.TellMeThatDealerBroke();
  k.TellMeThatDealerIsStiff();
  k.TellMeThatDealerIsStrong();
  k.TellMeThatDealerMadeTheHand();
  k.AddHoleCardCount();
}

TEST_F(KemryTest, HighBetCounters) {
  KemryDovanObject k;
  const std::vector<std::pair<int16_t, std::vector<size_t>>> cases = {
      {1, {5}}, {2, {7}}, {3, {1}}, {4, {5, 8}}, {5, {2}}, {6, {0}}, {7, {5, 3}}, {8, {6}}, {9, {4}}, {10, {5, 9}}};
  // Seat 3 writes row 2, so seats are 1-based. Each number sets its listed counters to 1, and
  // numbers 4, 7 and 10 set counter 5 as well as one other; zeroing the table first makes any
  // extra counter fail the compare.
  for (const auto& [number, counters] : cases) {
    TheKemryDovanShared().Settings.SeatHighBets = {};
    k.KemryDovanHighBetCalculation(number, 3);
    std::array<float, 10> expected{};
    for (size_t c : counters) expected[c] = 1;
    EXPECT_EQ(TheKemryDovanShared().Settings.SeatHighBets[2], expected) << number;
  }
  k.KemryDovanHighBetCalculation(11, 7);
  // Number 11 marks counter 5 with -1 instead of 1, and number 12 is accepted without error.
  EXPECT_EQ(TheKemryDovanShared().Settings.SeatHighBets[6][5], -1);
  k.KemryDovanHighBetCalculation(12, 7);
  // Seats 8 and 0 fall outside the seven rows 0..6 and raise 9.
  EXPECT_EQ(ErrorOf([&] { k.KemryDovanHighBetCalculation(4, 8); }), 9);
  EXPECT_EQ(ErrorOf([&] { k.KemryDovanHighBetCalculation(4, 0); }), 9);
}

TEST(KemryDovanSettings, RecordLengthAndOffsets) {
  KemryDovanSettings s;
  s.BettingBufferDepth = 0x0102;
  s.ComputeLastCardPoints = true;
  s.SeatHighBets[0][0] = 1.0f;
  s.SeatHighBets[6][9] = -2.0f;
  s.PlayingBufferDepth = 0x0304;
  s.PointToInsure = 0x0506;
  s.WhichTable = 0x0708;
  const std::vector<uint8_t> bytes = rt::Encode(s);
  // 318 bytes = six int16 fields (12) + seven rows of ten floats (280) + thirteen int16 fields
  // (26).
  ASSERT_EQ(bytes.size(), 318u);
  // Fields are little-endian: 0x0102 is stored as 02 01.
  EXPECT_EQ(bytes[0], 0x02);
  EXPECT_EQ(bytes[1], 0x01);
  // A true Boolean fills both bytes of its 2-byte field with 0xFF.
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[5], 0xFF);
  // Bytes 12..15 are SeatHighBets[0][0], set to 1.0f; bytes 288..291 are SeatHighBets[6][9] at 252
  // + 9*4, set to -2.0f.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.begin() + 16), (std::vector<uint8_t>{0, 0, 0x80, 0x3F}));
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 288, bytes.begin() + 292), (std::vector<uint8_t>{0, 0, 0, 0xC0}));
  EXPECT_EQ(bytes[292], 0x04);
  EXPECT_EQ(bytes[298], 0x06);
  EXPECT_EQ(bytes[316], 0x08);
  EXPECT_EQ(bytes[317], 0x07);
  EXPECT_EQ(rt::Decode<KemryDovanSettings>(bytes), s);
  // One byte short of 318 raises 62.
  EXPECT_EQ(ErrorOf([&] { rt::Decode<KemryDovanSettings>(std::span(bytes).first(317)); }), 62);
  // Dump prints each field's byte offset, name and value; "0*9" stands for nine zeros in a row.
  EXPECT_EQ(rt::Dump(s), R"(     0 BettingBufferDepth = 258
     2 BettingBufferLimit = 0
     4 ComputeLastCardPoints = True
     6 CountReversal = 0
     8 DealerMakes = 0
    10 DealerBreaks = 0
    12 SeatHighBets[0] = 1 0*9
    52 SeatHighBets[1] = 0*10
    92 SeatHighBets[2] = 0*10
   132 SeatHighBets[3] = 0*10
   172 SeatHighBets[4] = 0*10
   212 SeatHighBets[5] = 0*10
   252 SeatHighBets[6] = 0*9 -2
   292 PlayingBufferDepth = 772
   294 PlayingBufferLimit = 0
   296 Reserved1 = 0
   298 PointToInsure = 1286
   300 ProgressionType = 0
   302 ProgressionUnits = 0
   304 StiffHand = 0
   306 StraddleBufferDepth = 0
   308 StraddleBufferLimit = 0
   310 StrongHand = 0
   312 SwitchPoint = 0
   314 Reserved2 = 0
   316 WhichTable = 1800
)");
}

// SaveYourStrategyData writes the encoded settings at the channel's current position.
// LoadYourStrategyData reads them back into the shared settings and remakes the loading object's
// buffers.
TEST_F(KemryTest, SettingsWrittenAndReadAtTheHostsChannel) {
  KemryDovanObject k;
  k.SetKemryDovanDefaults();
  k.StraddleBufferDepth(4);
  k.WhichTable(6);
  k.KemryDovanHighBetCalculation(4, 2);
  const std::string path = Cur() + "\\Env.Dat";
  {
    rt::ScopedChannel ch(path, rt::OpenMode::Binary);
    rt::Put(ch, std::vector<uint8_t>{'E', 'N', 'V'});
    k.SaveYourStrategyData(ch);
    // Channel positions are 1-based: after the 3 bytes "ENV" the record starts at 4 and leaves the
    // position at 4 + 318 = 322.
    EXPECT_EQ(rt::Seek(ch), 4 + 318);
  }
  const std::vector<uint8_t> written = rt::Encode(TheKemryDovanShared().Settings);
  const std::string file = folder.ReadFile("Env.Dat");
  // 321 = 3 header bytes + 318.
  ASSERT_EQ(file.size(), 321u);
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 3, file.end()), written);

  TheKemryDovanShared().Settings = KemryDovanSettings{};
  KemryDovanObject other;
  {
    rt::ScopedChannel ch(path, rt::OpenMode::Binary);
    // Seeking to 4 skips the header. Other's buffers then come from the saved depths, so straddle
    // depth 4 gives Lower -4.
    rt::Seek(ch, 4);
    other.LoadYourStrategyData(ch);
  }
  EXPECT_EQ(rt::Encode(TheKemryDovanShared().Settings), written);
  EXPECT_EQ(other.StraddleBuffer().Lower(), -4);
  EXPECT_EQ(other.BettingBuffer().Upper(), 2);
  EXPECT_EQ(other.PlayingBuffer().Upper(), 2);
}

// A short block raises 62 and a block with a depth of -1 raises 9; in both cases the shared
// settings and k's buffers stay as they were.
TEST_F(KemryTest, BadBlocksLeaveTheSettings) {
  KemryDovanObject k;
  k.SetKemryDovanDefaults();
  k.WhichTable(6);
  const KemryDovanSettings before = TheKemryDovanShared().Settings;
  KemryDovanSettings bad = before;
  // WhichTable is changed too, so a load that applied some fields before failing would break the
  // compare.
  bad.WhichTable = 1;
  bad.StraddleBufferDepth = -1;
  std::vector<uint8_t> bytes = rt::Encode(bad);
  folder.WriteFile("Bad.Dat", std::string(bytes.begin(), bytes.end()));
  folder.WriteFile("Short.Dat", std::string(bytes.begin(), bytes.begin() + 300));
  const auto load = [&](const char* name) {
    rt::ScopedChannel ch(Cur() + "\\" + name, rt::OpenMode::Binary);
    return ErrorOf([&] { k.LoadYourStrategyData(ch); });
  };
  EXPECT_EQ(load("Short.Dat"), 62);
  EXPECT_EQ(TheKemryDovanShared().Settings, before);
  EXPECT_EQ(load("Bad.Dat"), 9);
  EXPECT_EQ(TheKemryDovanShared().Settings, before);
  EXPECT_EQ(k.BettingBuffer().Upper(), 2);
}

TEST(RingBuffer, InsertExtractAndNoWrap) {
  RingBuffer r;
  r.AllocateBuffer(3);
  r.InsertIntoBuffer(7);
  r.InsertIntoBuffer(8);
  // After two inserts, item 0 reads 2 while the values sit from item 1 up, with 8 at item 2.
  EXPECT_EQ(r.getThisItem(0), 2);
  EXPECT_EQ(r.getThisItem(2), 8);
  EXPECT_EQ(r.ExtractFromBuffer(), 8);
  EXPECT_EQ(r.getNextItem(), 8);  // the position moves up again, the value is still there
  r.InsertIntoBuffer(9);
  // The buffer does not wrap: once 9 fills item 3, a further insert raises 9.
  EXPECT_EQ(ErrorOf([&] { r.InsertIntoBuffer(10); }), 9);
  r.ClearRingBuffer();
  // Clearing zeroes the items; for a buffer of 3 the items run 0..3, so 4 raises 9.
  EXPECT_EQ(r.getThisItem(3), 0);
  EXPECT_EQ(ErrorOf([&] { r.getThisItem(4); }), 9);
  r.theLookPointer(5);
  r.ResetTheLookPointer();
  // Resetting puts the look pointer back at 1, whatever it was set to.
  EXPECT_EQ(r.theLookPointer(), 1);
  EXPECT_EQ(r.ExtractFromBuffer(), 0);
  // After a clear one extract answers 0, and the next raises 9.
  EXPECT_EQ(ErrorOf([&] { r.ExtractFromBuffer(); }), 9);
}

}  // namespace
}  // namespace pellarow
