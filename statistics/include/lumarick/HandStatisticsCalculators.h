#pragma once
// Per-hand statistics for the panels and the host: hand-total averages and the shares of
// correct decisions, blackjack, double-down and split shares, results per ending total,
// and hands and money per final player total. A block is handed in, the results are
// computed, and they are returned whole or raised as events in a fixed order before the
// call returns. A result whose condition is not met keeps its previous value unless it is
// said to become 0.
#include <cstdint>

#include "lumarick/Records.h"
#include "rt/event.h"

namespace lumarick {

class CCAStatsData {
 public:
  CCADataResults ComputeAndReturnCCADataResults(const CCADataBlock& CCAStatisticsData);
  // Raises, in this order: Average2Cards, AveragePatTotal, AverageHardTotal, BreakAheads,
  // StandShorts, SuccessfulStandShorts, CorrectBreaks, CorrectStanding, CorrectSurrenders.
  void ComputeAndSendBackCCADataResults(const CCADataBlock& CCAStatistics);
  void HereIsACCADataBlock(const CCADataBlock& CCAStatisticsData) { block_ = CCAStatisticsData; }

  rt::Event<float> Average2Cards;          // (Average)
  rt::Event<float> AveragePatTotal;        // (Average)
  rt::Event<float> AverageHardTotal;       // (Average)
  rt::Event<float> BreakAheads;            // (Percent)
  rt::Event<float> StandShorts;            // (Percent)
  rt::Event<float> SuccessfulStandShorts;  // (Percent)
  rt::Event<float> CorrectStanding;        // (Percent)
  rt::Event<float> CorrectSurrenders;      // (Percent)
  rt::Event<float> CorrectBreaks;          // (Percent)

 private:
  void Compute();
  CCADataBlock block_;
  CCADataResults results_;
};

class PowerPlayStatsData {
 public:
  PerformancePowerPlayResults ComputeAndReturnPowerPlayResults(const PerformancePowerPlays& PowerPlayData);
  // Raises, in this order: DoubleDownHands, DoubleDownWins, DoubleDownPushes,
  // BlackjackHands, BlackjacksPercent, BlackjackPushes, SplitHands, SplitHandWins,
  // SplitHandPushes.
  void ComputeAndSendBackPowerPlayResults(const PerformancePowerPlays& PowerPlayData);
  void HereIsAPerformancePowerPlayDataBlock(const PerformancePowerPlays& PowerPlayData) { block_ = PowerPlayData; }

  rt::Event<int32_t> BlackjackHands;    // (Count)
  rt::Event<int32_t> DoubleDownHands;   // (Count)
  rt::Event<int32_t> SplitHands;        // (Count)
  rt::Event<float> BlackjacksPercent;   // (Percent)
  rt::Event<float> BlackjackPushes;     // (Percent)
  rt::Event<float> DoubleDownPushes;    // (Percent)
  rt::Event<float> DoubleDownWins;      // (Percent)
  rt::Event<float> SplitHandPushes;     // (Percent)
  rt::Event<float> SplitHandWins;       // (Percent)

 private:
  void Compute();
  PerformancePowerPlays block_;
  PerformancePowerPlayResults results_;
};

class EndingTotalStatistics {
 public:
  // Acc(t) = the hands that ended on t or more (t = 17 to 21, blackjacks apart); Acc(22)
  // = the blackjacks.
  void AccumulateTheEndingTotals();
  lumarick::EndingTotalDataResults ComputeAndReturnEndingTotalData(const lumarick::EndingTotalData& theEndingTotalData);
  // Raises EndingTotalData for 17, 18, 19, 20, 21 and 22, in that order.
  void ComputeAndSendBackEndingTotalData(const lumarick::EndingTotalData& theEndingTotalData);
  EndingTotalDisplayPossibilities EndingTotalDisplayType() const { return displayType_; }
  // Any value is stored; only 1, 3 and 5 compute anything.
  void EndingTotalDisplayType(EndingTotalDisplayPossibilities v) { displayType_ = v; }
  // Copies the block in and accumulates it.
  void HereIsTheEndingTotalData(const lumarick::EndingTotalData& theEndingTotalData);

  rt::Event<int16_t, float> EndingTotalData;  // (WhichTotal, TotalValue)

 private:
  void Compute();
  EndingTotalDisplayPossibilities displayType_ = EndingTotalDisplayPossibilities::DisplayEndingIndividualTotals;
  lumarick::EndingTotalData block_;
  BoundedArray<int32_t, Dim<17, 22>> accumulated_;
  lumarick::EndingTotalDataResults results_;
};

class FinalHandPayoffStats {
 public:
  FinalTotalDisplayPossibilities FinalTotalDisplayType() const { return displayType_; }
  void FinalTotalDisplayType(FinalTotalDisplayPossibilities v) { displayType_ = v; }  // stored only
  // Adds one hand and its money to the entry of that total (17 to 32, else 9); a failed
  // call changes nothing.
  void HereIsAFinalHandResult(FinalTotalPossibilities theFinalTotal, const FinalResultData& theFinalResult);
  FinalResultStats PayoffStatEntry(FinalTotalPossibilities WhichHand) const { return entries_.Result(Total(WhichHand)); }
  void PayoffStatEntry(FinalTotalPossibilities WhichHand, const FinalResultStats& v) { entries_.Result(Total(WhichHand)) = v; }

  rt::Event<FinalTotalPossibilities, float> FinalTotalDataFor;  // (WhichTotal, TotalValue); never raised

 private:
  static int32_t Total(FinalTotalPossibilities t) { return static_cast<int32_t>(t); }
  FinalTotalDisplayPossibilities displayType_{};
  FinalTotalDataResults entries_;
};

}  // namespace lumarick
