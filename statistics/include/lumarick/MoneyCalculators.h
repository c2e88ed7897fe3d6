#pragma once
// Money calculators for the money panels: money ratios from a MoneyPerformanceDataBlock,
// and the average wager, win and loss from a BetAverageDataBlock. Every event of a
// calculation is raised before the handing-in call returns, in a fixed order.
#include <cstdint>

#include "lumarick/Records.h"
#include "rt/event.h"

namespace lumarick {

class MoneyEvaluationObject {
 public:
  // Copies the block in and raises, in this order: bank return, action profit, shoe
  // profit, money-won ratio, high bets, high bets won. A ratio whose divisor is too small
  // is 0.
  void HereIsSomeMoneyEvaluationData(const MoneyPerformanceDataBlock& newMoneyEvaluationData);
  void MoneyEvaluationData(const MoneyPerformanceDataBlock& newMoneyEvaluationData) {
    HereIsSomeMoneyEvaluationData(newMoneyEvaluationData);
  }

  rt::Event<float> BankReturnComputed;     // (BankReturnValue)
  rt::Event<float> ActionProfitComputed;   // (ActionProfitValue)
  rt::Event<float> ShoeProfitComputed;     // (ShoeProfitValue)
  rt::Event<float> MoneyWonRatioComputed;  // (MoneyWonRatioValue)
  rt::Event<int32_t> HighBetsComputed;     // (HighBetsValue)
  rt::Event<float> HighBetsWonComputed;    // (HighBetsWonValue)

 private:
  MoneyPerformanceDataBlock block_;
  float result_ = 0;
};

class MoneyAverageStatistics {
 public:
  // Hands the block in, computes, and raises the average bet, loss and win, in that order.
  void ComputeAndSendBackAverageBetWinLoseResults(const BetAverageDataBlock& BAData);
  BettingAverageResultBlock ComputeAndReturnAverageBetWinLoseResults(const BetAverageDataBlock& BAData);
  // The averages from the stored block; an average whose divisor is 0 keeps its value.
  void ComputeAverageBetWinLoseResults();
  BettingAverageResultBlock GiveMeTheAverageBetWinLoseResults();
  void HereIsABetAverageDataBlock(const BetAverageDataBlock& BAData) { block_ = BAData; }

  rt::Event<float> AverageBetIs;   // (AverageBet)
  rt::Event<float> AverageLoseIs;  // (AverageLose)
  rt::Event<float> AverageWinIs;   // (AverageWin)

 private:
  BetAverageDataBlock block_;
  BettingAverageResultBlock results_;
};

}  // namespace lumarick
