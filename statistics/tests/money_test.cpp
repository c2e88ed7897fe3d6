/*
 * Tests MoneyEvaluationObject, which turns one block of money figures into six ratios raised as
 * events, and MoneyAverageStatistics, which averages bet, win and loss amounts over counts of
 * wagers and hands. Both raise error 6 when a count overflows, and events raised before that point
 * stay raised.
 */
#include <gtest/gtest.h>

#include <climits>

#include "lumarick/MoneyCalculators.h"
#include "lumarick_test_support.h"
#include "testsupport.h"

using namespace lumarick;
using lumarick::testing::EventLog;
using lumarick::testing::Heard;
using rt::testing::ErrorOf;

namespace {
// Each helper hooks every result event of the object to a fresh log, under the short names the
// expectations use.
EventLog Listen(MoneyEvaluationObject& m) {
  EventLog log;
  log.Listen(m.BankReturnComputed, "bank");
  log.Listen(m.ActionProfitComputed, "action");
  log.Listen(m.ShoeProfitComputed, "shoe");
  log.Listen(m.MoneyWonRatioComputed, "won");
  log.Listen(m.HighBetsComputed, "high");
  log.Listen(m.HighBetsWonComputed, "highwon");
  return log;
}
EventLog Listen(MoneyAverageStatistics& a) {
  EventLog log;
  log.Listen(a.AverageBetIs, "bet");
  log.Listen(a.AverageLoseIs, "lose");
  log.Listen(a.AverageWinIs, "win");
  return log;
}
}  // namespace

TEST(MoneyEvaluation, RaisesTheSixRatiosInOrder) {
  MoneyEvaluationObject m;
  EventLog log = Listen(m);
  m.HereIsSomeMoneyEvaluationData({.HighBets = {.Count = 10, .Pushes = 2, .Wins = 4},
                                   .InitialBankroll = 200,
                                   .NetAction = 0.5f,
                                   .OverallAction = 400,
                                   .ProfitMoney = 100,
                                   .ShoeAction = 50,
                                   .ShoeHold = 5,
                                   .TotalMoney = 300,
                                   .TotalMoneyWon = 2});
  // Traced: bank 300 / 200 = 1.5, action 100 / 400 = 0.25, shoe 5 / 50 = 0.1, won 2 / 0.5 = 4,
  // high is the count 10, and high won 4 / (10 - 2) = 0.5.
  EXPECT_EQ(log.Heard_(), (std::vector<Heard>{
                              {"bank", 1.5}, {"action", 0.25}, {"shoe", 0.1f}, {"won", 4}, {"high", 10}, {"highwon", 0.5}}));
}

TEST(MoneyEvaluation, SmallDivisorsGiveZero) {
  MoneyEvaluationObject m;
  EventLog log = Listen(m);
  m.MoneyEvaluationData({.HighBets = {.Count = 3, .Pushes = 3, .Wins = 1},
                         .InitialBankroll = 1,
                         .NetAction = 0,
                         .OverallAction = 1,
                         .ProfitMoney = 5,
                         .ShoeAction = 0.5f,
                         .ShoeHold = 5,
                         .TotalMoney = 300,
                         .TotalMoneyWon = 7});
  // A bankroll of 1, an overall action of 1 and a shoe action of 0.5 all give 0, as do a net
  // action of 0 and a count minus pushes of 0.
  EXPECT_EQ(log.Heard_(), (std::vector<Heard>{
                              {"bank", 0}, {"action", 0}, {"shoe", 0}, {"won", 0}, {"high", 3}, {"highwon", 0}}));
  log.Clear();
  // A negative count of decided high bets still divides; every ratio starts again at 0.
  m.MoneyEvaluationData({.HighBets = {.Count = 1, .Pushes = 3, .Wins = 1}, .NetAction = -2, .TotalMoneyWon = 7});
  // 1 / (1 - 3) = -0.5, and 7 / -2 = -3.5.
  EXPECT_EQ(log.Value("highwon"), -0.5);
  EXPECT_EQ(log.Value("won"), -3.5);
  EXPECT_EQ(log.Value("bank"), 0);
}

TEST(MoneyEvaluation, AnOverflowEndsTheCallAfterTheEventsAlreadyRaised) {
  MoneyEvaluationObject m;
  EventLog log = Listen(m);
  // INT32_MIN minus 1 push overflows when the decided count is formed.
  EXPECT_EQ(ErrorOf([&] { m.MoneyEvaluationData({.HighBets = {.Count = INT32_MIN, .Pushes = 1}}); }), 6);
  // High is raised with the count before the subtraction fails, so only high won is missing.
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"bank", "action", "shoe", "won", "high"}));
}

TEST(MoneyAverages, ComputesBetLoseWin) {
  MoneyAverageStatistics a;
  EXPECT_EQ(a.GiveMeTheAverageBetWinLoseResults(), BettingAverageResultBlock{});  // a fresh object gives 0
  const BetAverageDataBlock block{.HandsPlayed = 8,
                                  .DoublesMade = 1,
                                  .InsuranceBets = 2,
                                  .OverallAction = 500,
                                  .HandsWonCount = 4,
                                  .HandsLostCount = 5,
                                  .TotalMoneyWon = 100,
                                  .TotalMoneyLost = 250};
  // Wagers count hands and doubles in full and insurance bets as half: 8 + 1 + 1 = 10, so 500 / 10
  // = 50. 100 over 4 hands won gives 25, and 250 over 5 lost gives 50.
  EXPECT_EQ(a.ComputeAndReturnAverageBetWinLoseResults(block), (BettingAverageResultBlock{50, 25, 50}));

  // Only the bet average has a nonzero divisor here, so win and lose keep 25 and 50.
  a.HereIsABetAverageDataBlock({.HandsPlayed = 0, .InsuranceBets = 1, .OverallAction = 30});
  EXPECT_EQ(a.GiveMeTheAverageBetWinLoseResults(), (BettingAverageResultBlock{60, 25, 50}));  // n = 0.5
  a.HereIsABetAverageDataBlock({});
  // With every divisor 0, nothing is replaced.
  a.ComputeAverageBetWinLoseResults();
  EXPECT_EQ(a.GiveMeTheAverageBetWinLoseResults(), (BettingAverageResultBlock{60, 25, 50}));  // all kept
}

TEST(MoneyAverages, SendsBackBetThenLoseThenWin) {
  MoneyAverageStatistics a;
  EventLog log = Listen(a);
  a.ComputeAndSendBackAverageBetWinLoseResults(
      {.HandsPlayed = 4, .OverallAction = 40, .HandsWonCount = 1, .HandsLostCount = 2, .TotalMoneyWon = 3, .TotalMoneyLost = 8});
  // Events come bet, lose, win: 40 / 4, 8 / 2 and 3 / 1.
  EXPECT_EQ(log.Heard_(), (std::vector<Heard>{{"bet", 10}, {"lose", 4}, {"win", 3}}));
}

TEST(MoneyAverages, AnOverflowOfTheWagerCountRaises6) {
  MoneyAverageStatistics a;
  EventLog log = Listen(a);
  // INT32_MAX hands plus one double overflow the wager count before any event is raised.
  EXPECT_EQ(ErrorOf([&] { a.ComputeAndSendBackAverageBetWinLoseResults({.HandsPlayed = INT32_MAX, .DoublesMade = 1}); }), 6);
  EXPECT_TRUE(log.Names().empty());
}
