/*
 * Turns blocks of hand counts into averages and shares. Each calculator copies the block it is
 * given, and Compute derives the results into a results record that it keeps. The caller gets the
 * results either as a returned copy or as one raised event per value, in a fixed order. Zero
 * denominators give 0 rather than an error. Because the results record lives on between calls, a
 * field that Compute skips keeps its value from the previous block, such as the pat-total average
 * when no hand ended on 17 to 21.
 */
#include "lumarick/HandStatisticsCalculators.h"

#include "rt/arith.h"

namespace lumarick {

namespace {
// The quotient is taken in double and narrowed to single precision; every caller checks the
// divisor for zero before it gets here.
float Quotient(double a, double b) { return rt::CSng(rt::FloatDiv(a, b)); }
// a / b when b is not 0, else 0.
float ShareOr0(int32_t a, int32_t b) { return b != 0 ? Quotient(a, b) : 0.0f; }
}  // namespace

// ---- CCAStatsData ---------------------------------------------------------------------------------

void CCAStatsData::Compute() {
  const CCADataBlock& b = block_;
  CCADataResults& r = results_;
  r.TwoCardAverage = ShareOr0(b.Average2CardTotal, b.RoundsPlayed);
  r.HardTotalAverage = ShareOr0(b.AverageEndingTotal, b.AdjustedHandsPlayed);
  int32_t weighted = 0;
  int32_t hands = 0;
  // Weighted mean of the pat totals: two hands on 17 and one on 20 give (34 + 20) / 3 = 18.
  for (int32_t t = 17; t <= 21; ++t) {
    weighted = rt::Add32(weighted, rt::Mul32(t, b.Ending.Total(t)));
    hands = rt::Add32(hands, b.Ending.Total(t));
  }
  if (hands != 0) r.PatTotalAverage = Quotient(weighted, hands);
  // A good-decision count without hands of its kind is a share of 0, not a division error.
  r.CorrectBreaksPercent = b.BreakHandsGood != 0 ? ShareOr0(b.BreakHandsGood, b.BreakHands) : 0.0f;
  r.CorrectStandsPercent = b.StandHandsGood != 0 ? ShareOr0(b.StandHandsGood, b.StandHands) : 0.0f;
  r.CorrectSurrendersPercent = b.SurrenderHandsGood != 0 ? ShareOr0(b.SurrenderHandsGood, b.SurrenderHands) : 0.0f;
  r.BreakAheadsPercent = ShareOr0(b.BreakAheads, b.BreakHands);
  r.StandShortsPercent = ShareOr0(b.StandShorts, b.StandHands);
  r.SuccessfulStandShortsPercent = ShareOr0(b.StandShortsCorrect, b.StandShorts);
  r.HandsPlayed = b.HandsPlayed;
  r.RoundsPlayed = b.RoundsPlayed;
}

CCADataResults CCAStatsData::ComputeAndReturnCCADataResults(const CCADataBlock& CCAStatisticsData) {
  HereIsACCADataBlock(CCAStatisticsData);
  Compute();
  return results_;
}

void CCAStatsData::ComputeAndSendBackCCADataResults(const CCADataBlock& CCAStatistics) {
  HereIsACCADataBlock(CCAStatistics);
  Compute();
  const CCADataResults& r = results_;
  Average2Cards.Raise(r.TwoCardAverage);
  AveragePatTotal.Raise(r.PatTotalAverage);
  AverageHardTotal.Raise(r.HardTotalAverage);
  BreakAheads.Raise(r.BreakAheadsPercent);
  StandShorts.Raise(r.StandShortsPercent);
  SuccessfulStandShorts.Raise(r.SuccessfulStandShortsPercent);
  CorrectBreaks.Raise(r.CorrectBreaksPercent);
  CorrectStanding.Raise(r.CorrectStandsPercent);
  CorrectSurrenders.Raise(r.CorrectSurrendersPercent);
}

// ---- PowerPlayStatsData --------------------------------------------------------------------------

void PowerPlayStatsData::Compute() {
  const PerformancePowerPlays& b = block_;
  PerformancePowerPlayResults& r = results_;
  r.BlackjackCount = b.Blackjacks.Occurances;
  // Pushed blackjacks are taken out of the share: 10 blackjacks with 2 pushes over 200 rounds give
  // 8 / 200 = 0.04, a fraction rather than a percentage.
  r.BlackjacksPercent =
      b.RoundsPlayed > 0 ? Quotient(rt::Sub32(b.Blackjacks.Occurances, b.Blackjacks.Pushes), b.RoundsPlayed) : 0.0f;
  r.BlackjackPushPercent = b.Blackjacks.Occurances > 0 ? Quotient(b.Blackjacks.Pushes, b.Blackjacks.Occurances) : 0.0f;
  r.DoubleHands = b.DoubleDowns.Made;
  r.DoubleWinPercent = b.DoubleDowns.Made > 0 ? Quotient(b.DoubleDowns.Won, b.DoubleDowns.Made) : 0.0f;
  r.DoublePushPercent = b.DoubleDowns.Made > 0 ? Quotient(b.DoubleDowns.Pushed, b.DoubleDowns.Made) : 0.0f;
  r.SplitHands = b.Splits.Hands;
  r.SplitWinPercent = b.Splits.Hands > 0 ? Quotient(b.Splits.Won, b.Splits.Hands) : 0.0f;
  r.SplitHandPushes = b.Splits.Hands > 0 ? Quotient(b.Splits.Pushed, b.Splits.Hands) : 0.0f;
  r.RoundsPlayed = b.RoundsPlayed;
}

PerformancePowerPlayResults PowerPlayStatsData::ComputeAndReturnPowerPlayResults(
    const PerformancePowerPlays& PowerPlayData) {
  HereIsAPerformancePowerPlayDataBlock(PowerPlayData);
  Compute();
  return results_;
}

void PowerPlayStatsData::ComputeAndSendBackPowerPlayResults(const PerformancePowerPlays& PowerPlayData) {
  HereIsAPerformancePowerPlayDataBlock(PowerPlayData);
  Compute();
  const PerformancePowerPlayResults& r = results_;
  DoubleDownHands.Raise(r.DoubleHands);
  DoubleDownWins.Raise(r.DoubleWinPercent);
  DoubleDownPushes.Raise(r.DoublePushPercent);
  BlackjackHands.Raise(r.BlackjackCount);
  BlackjacksPercent.Raise(r.BlackjacksPercent);
  BlackjackPushes.Raise(r.BlackjackPushPercent);
  SplitHands.Raise(r.SplitHands);
  SplitHandWins.Raise(r.SplitWinPercent);
  SplitHandPushes.Raise(r.SplitHandPushes);
}

// ---- EndingTotalStatistics --------------------------------------------------------------------------

void EndingTotalStatistics::AccumulateTheEndingTotals() {
  int32_t running = 0;
  // Running sum from 21 downward, so each total's entry counts the hands finishing on it or
  // higher: 5 hands on 21 and 3 on 20 give entries of 5 and 8.
  for (int32_t t = 21; t >= 17; --t) {
    running = rt::Add32(running, block_.Total(t));
    accumulated_(t) = running;
  }
  // Blackjacks stand apart: their count is copied, not added to the run.
  accumulated_(22) = block_.Total(22);
}

void EndingTotalStatistics::HereIsTheEndingTotalData(const lumarick::EndingTotalData& theEndingTotalData) {
  block_ = theEndingTotalData;
  AccumulateTheEndingTotals();
}

void EndingTotalStatistics::Compute() {
  const lumarick::EndingTotalData& b = block_;
  auto& result = results_.TotalResult;
  switch (displayType_) {
    case EndingTotalDisplayPossibilities::DisplayEndingIndividualTotals:
    case EndingTotalDisplayPossibilities::DisplayEndingAccumulativeTotals: {
      // With no hands played the results are left as they were, not zeroed.
      if (b.HandsPlayed == 0) break;
      const bool individual = displayType_ == EndingTotalDisplayPossibilities::DisplayEndingIndividualTotals;
      const auto& counts = individual ? b.Total : accumulated_;
      for (int32_t t = 17; t <= 21; ++t) result(t) = Quotient(counts(t), b.HandsPlayed);
      // Blackjacks come once a round, so their share is taken of the rounds.
      if (b.RoundsPlayed != 0) result(22) = Quotient(counts(22), b.RoundsPlayed);
      break;
    }
    case EndingTotalDisplayPossibilities::DisplayEndingRawData:
      // Raw mode passes the counts through unscaled; any other display type changes nothing.
      for (int32_t t = 17; t <= 22; ++t) result(t) = static_cast<float>(b.Total(t));
      break;
    default: break;
  }
}

lumarick::EndingTotalDataResults EndingTotalStatistics::ComputeAndReturnEndingTotalData(
    const lumarick::EndingTotalData& theEndingTotalData) {
  HereIsTheEndingTotalData(theEndingTotalData);
  Compute();
  return results_;
}

void EndingTotalStatistics::ComputeAndSendBackEndingTotalData(const lumarick::EndingTotalData& theEndingTotalData) {
  HereIsTheEndingTotalData(theEndingTotalData);
  Compute();
  // One event per total 17 to 22, carrying the total and its computed value.
  for (int16_t t = 17; t <= 22; ++t) EndingTotalData.Raise(t, results_.TotalResult(t));
}

// ---- FinalHandPayoffStats ---------------------------------------------------------------------------

void FinalHandPayoffStats::HereIsAFinalHandResult(FinalTotalPossibilities theFinalTotal,
                                                  const FinalResultData& theFinalResult) {
  FinalResultStats& entry = entries_.Result(Total(theFinalTotal));
  // The sums are built in a copy and written back in one assignment, so the entry takes all three
  // new values together. Money is added in double before it is narrowed to single precision.
  FinalResultStats next = entry;
  next.Hands = rt::Add32(entry.Hands, 1);
  next.Result.MoneyWagered = rt::CSng(double{entry.Result.MoneyWagered} + theFinalResult.MoneyWagered);
  next.Result.MoneyNet = rt::CSng(double{entry.Result.MoneyNet} + theFinalResult.MoneyNet);
  entry = next;
}

}  // namespace lumarick
