/*
 * Feeds data blocks to OrvaneEvaluationObject and QuorlEvaluationObject and checks the figures
 * their events carry. Each feed raises its three figure events in a fixed order. A figure whose
 * condition fails keeps its previous value instead of resetting. The Orvane playing figure is
 * checked against weighted hand counts whose halves round to even, and an overflow is shown to end
 * a feed after the events already raised. Both objects also hold figure tables indexed by seat and
 * shuffle, and indexes outside those tables raise 9.
 */
#include <gtest/gtest.h>

#include <climits>

#include "lumarick/PerformanceCalculators.h"
#include "lumarick_test_support.h"
#include "testsupport.h"

using namespace lumarick;
using lumarick::testing::EventLog;
using rt::testing::ErrorOf;
using Seat = OrvanePerformanceEvaluationPositions;
using QSeat = PerformanceEvaluationPositions;

namespace {

// Records the three Orvane events under short names, so tests can check the order they were raised
// in and the value each carried.
EventLog Listen(OrvaneEvaluationObject& o) {
  EventLog log;
  log.Listen(o.ProfitPerformanceComputed, "profit");
  log.Listen(o.PlayingPerformanceComputed, "playing");
  log.Listen(o.BettingPerformanceComputed, "betting");
  return log;
}

// Playing and betting use the same names as the Orvane log, so each log is only used with the
// object it listens to.
EventLog Listen(QuorlEvaluationObject& q) {
  EventLog log;
  log.Listen(q.HandsWonRatioComputed, "ratio");
  log.Listen(q.PlayingAdvantageComputed, "playing");
  log.Listen(q.BettingAdvantageComputed, "betting");
  return log;
}

// Fills only the money part, so the hand counts stay at their defaults unless a test sets them.
FULLPerformanceEvaluationDataBlock Block(float won, float lost, float net) {
  FULLPerformanceEvaluationDataBlock b;
  b.MoneyEvaluation.TotalMoneyWon = won;
  b.MoneyEvaluation.TotalMoneyLost = lost;
  b.MoneyEvaluation.NetAction = net;
  return b;
}

}  // namespace

TEST(OrvaneEvaluation, RaisesProfitPlayingBettingInOrder) {
  OrvaneEvaluationObject o;
  EventLog log = Listen(o);
  // The expected figures fit profit = (won − lost) / net action: (300 − 100) / 400 = 0.5.
  auto b = Block(300, 100, 400);  // profit 0.5
  auto& p = b.PerformanceEvaluation;
  p.Hands.Played = 10;
  p.Hands.Won = 6;
  // Playing fits (won − lost) / counted hands: (6 − 4) / 10 = 0.2. Betting comes out as profit
  // less playing: 0.5 − 0.2 = 0.3.
  p.Hands.Lost = 4;  // playing 0.2
  o.HereIsSomePerformanceEvaluationData(b);
  ASSERT_EQ(log.Names(), (std::vector<std::string>{"profit", "playing", "betting"}));
  EXPECT_FLOAT_EQ(log.Value("profit"), 0.5f);
  EXPECT_FLOAT_EQ(log.Value("playing"), 0.2f);
  EXPECT_FLOAT_EQ(log.Value("betting"), 0.3f);
  EXPECT_FLOAT_EQ(o.OrvanePlayingPerformance(), 0.2f);
  EXPECT_EQ(log.Names().size(), 3u);  // asking for the playing figure raises nothing
}

TEST(OrvaneEvaluation, ProfitKeepsItsValueWithoutEnoughAction) {
  OrvaneEvaluationObject o;
  EventLog log = Listen(o);
  // A net action of 1 is too little for a profit figure, so the event carries the initial 0,
  // although (300 − 100) / 1 would be 200.
  o.PerformanceEvaluationData(Block(300, 100, 1));
  EXPECT_EQ(log.Value("profit"), 0);
  o.PerformanceEvaluationData(Block(300, 100, 100));
  EXPECT_FLOAT_EQ(log.Value("profit"), 2.0f);
  // Net action 0.5 also falls short, so profit keeps the 2.0 from (300 − 100) / 100. Betting is
  // then 2.0 − 0.
  o.PerformanceEvaluationData(Block(9, 9, 0.5f));
  EXPECT_FLOAT_EQ(log.Value("profit"), 2.0f);
  EXPECT_FLOAT_EQ(log.Value("betting"), 2.0f);  // playing 0 with every count 0
}

TEST(OrvaneEvaluation, PlayingPerformanceRoundsItsHalves) {
  struct Case {
    const char* name;
    PerformanceEvaluationDataBlock perf;
    float expected;
  } cases[] = {
      {"all zero: D is 1", {}, 0.0f},
      // C = 10, W = 5, L = 3 + 1.5 rounded to 2.
      {"one bad surrender weighs 2", {.Hands = {.Played = 10, .Won = 5, .Lost = 3}, .Surrenders = {.Bad = 1}}, 0.0f},
      // One insurance bet adds 0 to C (0.5 rounds to 0) and 0 to L.
      {"one insurance bet", {.Hands = {.Played = 4, .Won = 2}, .Insurance = {.Bets = 1}}, 0.5f},
      // Three add 2 to C and 2 to L: 2 / 6 - 2 / 6.
      {"three insurance bets", {.Hands = {.Played = 4, .Won = 2}, .Insurance = {.Bets = 3}}, 0.0f},
      // Pushes leave C; doubles count; blackjacks less pushes weigh half (3 -> 2 rounded);
      // good surrenders weigh half (1 -> 0). C = 8 + 2 = 10, W = 4 + 1 + 2 = 7, L = 2.
      {"doubles, blackjacks, good surrenders",
       {.Hands = {.Played = 10, .Won = 4, .Lost = 2, .Pushed = 2},
        .Blackjack = {.Occurances = 4, .Pushes = 1},
        .Doubles = {.Made = 3, .Won = 1, .Pushed = 1},
        .Surrenders = {.Good = 1}},
       0.5f},
      // Counted hands below 1 divide by 1: W and L are 0 when C is 0 ...
      {"no counted hands", {.Hands = {.Played = 2, .Won = 2, .Pushed = 2}}, 0.0f},
      // ... but not when C is negative.
      {"negative counted hands", {.Hands = {.Played = 0, .Won = 3, .Lost = 1, .Pushed = 2}}, 2.0f},
  };
  // Each case starts from a fresh object, so nothing carries over. The expected values fit (W − L)
  // / D, where D is the counted hands C, or 1 when C is below 1. Here 0.5 rounds to 0 and 1.5
  // rounds to 2, so halves round to even.
  for (const auto& c : cases) {
    OrvaneEvaluationObject o;
    FULLPerformanceEvaluationDataBlock b;
    b.PerformanceEvaluation = c.perf;
    o.HereIsSomePerformanceEvaluationData(b);
    EXPECT_FLOAT_EQ(o.OrvanePlayingPerformance(), c.expected) << c.name;
  }
}

// Played at INT32_MAX plus one double made takes the counted hands past the 32-bit range. The call
// raises 6 after the profit event and before the playing and betting events.
TEST(OrvaneEvaluation, AnOverflowEndsTheCallAfterTheEventsAlreadyRaised) {
  OrvaneEvaluationObject o;
  EventLog log = Listen(o);
  auto b = Block(10, 0, 5);
  b.PerformanceEvaluation.Hands.Played = INT32_MAX;
  b.PerformanceEvaluation.Doubles.Made = 1;
  EXPECT_EQ(ErrorOf([&] { o.HereIsSomePerformanceEvaluationData(b); }), 6);
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"profit"}));
}

// The expected ratio is won over played, 6 / 10 = 0.6. Playing 0.2 equals 2 × 0.6 − 1. Betting is
// profit money over net action less playing, 50 / 100 − 0.2 = 0.3, compared with a tolerance.
TEST(QuorlEvaluation, RaisesRatioPlayingBettingInOrder) {
  QuorlEvaluationObject q;
  EventLog log = Listen(q);
  FULLPerformanceEvaluationDataBlock b;
  b.PerformanceEvaluation.Hands = {.Played = 10, .Won = 6};
  b.MoneyEvaluation.NetAction = 100;
  b.MoneyEvaluation.ProfitMoney = 50;
  q.HereIsSomePerformanceEvaluationData(b);
  ASSERT_EQ(log.Names(), (std::vector<std::string>{"ratio", "playing", "betting"}));
  EXPECT_FLOAT_EQ(log.Value("ratio"), 0.6f);
  EXPECT_FLOAT_EQ(log.Value("playing"), 0.2f);
  EXPECT_NEAR(log.Value("betting"), 0.3, 1e-6);
}

TEST(QuorlEvaluation, FiguresKeepTheirValuesWhenTheirConditionFails) {
  QuorlEvaluationObject q;
  EventLog log = Listen(q);
  q.PerformanceEvaluationData({});  // all zero: ratio stays 0, playing -1, betting 0
  // With no hands and no net action, ratio and betting report their initial 0. Playing at −1 fits
  // twice a zero ratio less one.
  EXPECT_EQ(log.Value("ratio"), 0);
  EXPECT_EQ(log.Value("playing"), -1);
  EXPECT_EQ(log.Value("betting"), 0);

  FULLPerformanceEvaluationDataBlock b;
  // W = 2 + 1 + 1 + 2 (3 blackjacks, 1.5 -> 2) = 6; C = 8 + 2 (3 bets) + 1 + 1 (2 surrenders) = 12.
  b.PerformanceEvaluation = {.Hands = {.Played = 10, .Won = 2, .Pushed = 2},
                             .Blackjack = {.Occurances = 3},
                             .Insurance = {.Bets = 3, .BetWins = 1},
                             .Doubles = {.Made = 2, .Won = 1, .Pushed = 1},
                             .Surrenders = {.Good = 1, .Bad = 1}};
  // W / C = 6 / 12 = 0.5 gives playing 2 × 0.5 − 1 = 0 and betting 5 / 10 − 0 = 0.5.
  b.MoneyEvaluation = {.NetAction = 10, .ProfitMoney = 5};
  q.PerformanceEvaluationData(b);
  EXPECT_FLOAT_EQ(log.Value("ratio"), 0.5f);
  EXPECT_FLOAT_EQ(log.Value("playing"), 0.0f);
  EXPECT_FLOAT_EQ(log.Value("betting"), 0.5f);

  FULLPerformanceEvaluationDataBlock none;
  none.MoneyEvaluation.NetAction = 1;
  none.PerformanceEvaluation.Hands = {.Played = 5};  // no wins: ratio kept
  // The log is cleared first, so the values read back come from this feed. With no wins and no
  // profit money, it still reports the ratio and betting from the previous block.
  log.Clear();
  q.PerformanceEvaluationData(none);
  EXPECT_FLOAT_EQ(log.Value("ratio"), 0.5f);
  EXPECT_FLOAT_EQ(log.Value("betting"), 0.5f);
}

// A table cell is set by calling APP, BPP or PPP with a trailing value and read by calling the
// same method without it. Cells never set read 0.
TEST(PerformanceFigureTables, SeatsZeroToEightAndShufflesZeroToTenThousand) {
  OrvaneEvaluationObject o;
  QuorlEvaluationObject q;
  EXPECT_EQ(o.ShuffleLimit(), 10000);
  EXPECT_EQ(q.ShuffleLimit(), 10000);
  o.APP(Seat::OrvanePerformanceEvaluationPlayers, 10000, 1.5f);
  o.BPP(Seat::OrvanePerformanceEvaluationDealer, 0, 2.5f);
  // HereIsSomeEvaluationData puts its last three values into the APP, BPP and PPP cells of one
  // seat and shuffle. The reads of 2 and 3 below, and of 7 on the Quorl object, show this.
  o.HereIsSomeEvaluationData(static_cast<Seat>(3), 77, 1, 2, 3);
  EXPECT_EQ(o.APP(Seat::OrvanePerformanceEvaluationPlayers, 10000), 1.5f);
  EXPECT_EQ(o.BPP(Seat::OrvanePerformanceEvaluationDealer, 0), 2.5f);
  EXPECT_EQ(o.APP(Seat::OrvanePerformanceEvaluationDealer, 0), 0.0f);
  EXPECT_EQ(o.PPP(static_cast<Seat>(3), 77), 3.0f);
  EXPECT_EQ(o.BPP(static_cast<Seat>(3), 77), 2.0f);
  // Seats 9 and −1 and shuffles 10001 and −1 raise 9, for gets, sets and the three-value setter
  // alike.
  EXPECT_EQ(ErrorOf([&] { o.APP(static_cast<Seat>(9), 0); }), 9);
  EXPECT_EQ(ErrorOf([&] { o.PPP(static_cast<Seat>(-1), 0, 1); }), 9);
  EXPECT_EQ(ErrorOf([&] { o.APP(Seat::OrvanePerformanceEvaluationDealer, 10001); }), 9);
  EXPECT_EQ(ErrorOf([&] { o.HereIsSomeEvaluationData(Seat::OrvanePerformanceEvaluationDealer, -1, 1, 1, 1); }), 9);

  // The Quorl tables store negative values unchanged and raise on the same bounds.
  q.PPP(QSeat::PerformanceEvaluationPlayers, 5, -4.0f);
  q.HereIsSomeEvaluationData(QSeat::PerformanceEvaluationDealer, 10000, 7, 8, 9);
  EXPECT_EQ(q.PPP(QSeat::PerformanceEvaluationPlayers, 5), -4.0f);
  EXPECT_EQ(q.APP(QSeat::PerformanceEvaluationDealer, 10000), 7.0f);
  EXPECT_EQ(ErrorOf([&] { q.BPP(static_cast<QSeat>(9), 5); }), 9);
  EXPECT_EQ(ErrorOf([&] { q.BPP(QSeat::PerformanceEvaluationDealer, 10001, 1); }), 9);
}
