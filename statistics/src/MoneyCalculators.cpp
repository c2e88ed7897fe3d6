/*
 * Turns money figures into ratios and publishes each one through its own event.
 * MoneyEvaluationObject copies the block it is given and works out six figures in a fixed order,
 * using result_ as shared scratch. It resets result_ to 0 before each guarded division, so a
 * failed guard publishes 0. MoneyAverageStatistics keeps its last results_ between calls, so an
 * average whose divisor is zero keeps its previous value.
 */
#include "lumarick/MoneyCalculators.h"

#include "rt/arith.h"

namespace lumarick {

namespace {
// Divides in double, then narrows the quotient to float with CSng.
float Quotient(double a, double b) { return rt::CSng(rt::FloatDiv(a, b)); }
}  // namespace

void MoneyEvaluationObject::HereIsSomeMoneyEvaluationData(const MoneyPerformanceDataBlock& newMoneyEvaluationData) {
  block_ = newMoneyEvaluationData;
  const MoneyPerformanceDataBlock& m = block_;

  result_ = 0;
  // The guard is greater than 1, not non-zero, so a bankroll of 1 or less publishes 0. For
  // example, TotalMoney 150 over InitialBankroll 100 gives 1.5.
  if (m.InitialBankroll > 1) result_ = Quotient(m.TotalMoney, m.InitialBankroll);
  BankReturnComputed.Raise(result_);

  result_ = 0;
  if (m.OverallAction > 1) result_ = Quotient(m.ProfitMoney, m.OverallAction);
  ActionProfitComputed.Raise(result_);

  result_ = 0;
  if (m.ShoeAction > 1) result_ = Quotient(m.ShoeHold, m.ShoeAction);
  ShoeProfitComputed.Raise(result_);

  result_ = 0;
  // Unlike the guards above, this one admits negative NetAction.
  if (m.NetAction != 0) result_ = Quotient(m.TotalMoneyWon, m.NetAction);
  MoneyWonRatioComputed.Raise(result_);

  HighBetsComputed.Raise(m.HighBets.Count);

  result_ = 0;
  // Sub32 raises on overflow. Example: 10 high bets with 2 pushes leave 8 decided, and 5 wins give
  // 0.625.
  const int32_t decided = rt::Sub32(m.HighBets.Count, m.HighBets.Pushes);
  if (decided != 0) result_ = Quotient(m.HighBets.Wins, decided);
  HighBetsWonComputed.Raise(result_);
}

void MoneyAverageStatistics::ComputeAverageBetWinLoseResults() {
  const BetAverageDataBlock& b = block_;
  // A double counts as one more wager and an insurance bet as half of one. For example, 100 hands,
  // 10 doubles and 4 insurance bets give 112.
  const double wagers = rt::Add32(b.HandsPlayed, b.DoublesMade) + 0.5 * b.InsuranceBets;
  // A zero divisor leaves the earlier Bet, Lose or Win in results_ rather than resetting it.
  if (wagers != 0) results_.Bet = Quotient(b.OverallAction, wagers);
  if (b.HandsLostCount != 0) results_.Lose = Quotient(b.TotalMoneyLost, b.HandsLostCount);
  if (b.HandsWonCount != 0) results_.Win = Quotient(b.TotalMoneyWon, b.HandsWonCount);
}

BettingAverageResultBlock MoneyAverageStatistics::GiveMeTheAverageBetWinLoseResults() {
  ComputeAverageBetWinLoseResults();
  return results_;
}

// Hands the block to HereIsABetAverageDataBlock before the averages are worked out from block_.
BettingAverageResultBlock MoneyAverageStatistics::ComputeAndReturnAverageBetWinLoseResults(
    const BetAverageDataBlock& BAData) {
  HereIsABetAverageDataBlock(BAData);
  return GiveMeTheAverageBetWinLoseResults();
}

void MoneyAverageStatistics::ComputeAndSendBackAverageBetWinLoseResults(const BetAverageDataBlock& BAData) {
  HereIsABetAverageDataBlock(BAData);
  ComputeAverageBetWinLoseResults();
  // Raises the three averages in the order Bet, Lose, Win.
  AverageBetIs.Raise(results_.Bet);
  AverageLoseIs.Raise(results_.Lose);
  AverageWinIs.Raise(results_.Win);
}

}  // namespace lumarick
