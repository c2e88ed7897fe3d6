#pragma once
// The twelve betting methods. Each computes the next stake in units from the shared
// information block (Bettingcommon) and keeps its progression only in that block's
// counters, which the host carries from round to round.
#include <array>
#include <cstdint>
#include <string>

#include "pellarow/Betting.h"
#include "rt/variant.h"

namespace pellarow {

// 1-2-3 progression while winning; a loss or a shuffle starts again at 1.
class Zanth123BetMethod : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Two bets per step while winning; the stake is the phase.
class StepProgBetMethod : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Three bets per step while winning; the stake is the phase, and the highest phase
// reached is the object's HighestBettingUnits.
class FlatBet3BetMethod : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// A ladder of three bets, climbed while losing (ProgressionType picks the ladder).
class BetNegProgStrategy : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Streaks: positive levels count wins, negative levels losses; the spread bet marks the
// turn of a streak.
class VarnetProgMethod : public BettingMethod {
 public:
  // Runs the unit computation; its answer is empty.
  rt::Variant BetVarnetProgression();

 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Doubles the stake after a win.
class BetUpAsYouWin20 : public BettingMethod {
 public:
  int16_t BetUpAsYouWin20Method();  // runs the unit computation, answers 0

 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Raises the stake by half after a win.
class BetUpAsYouWin15 : public BettingMethod {
 public:
  int16_t BetUpAsYouWin15Method();  // runs the unit computation, answers 0

 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Doubles after a win, one unit after a loss, 1 or 2 at random after a shuffle.
class BetBasicStrategy : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// A loss ladder, the high-bet record after a win, the off-the-top record after a shuffle.
class BetBasicStrategyII : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;
};

// Leaves the stake to the host: the wager carries the UnitsBet handed in.
class BetTakedown : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock&) override {}
};

// Four phases kept in the block's BettingPhase: table evaluation (100), bankroll build-up
// in tenths of a unit (200), score (300) and take-down (400).
class OrvaneBurpMethod : public BettingMethod {
 protected:
  void ComputeUnits(BettingInformationBlock& b) override;

 private:
  float units_ = 0;
  float savedUnitSize_ = 0;
  int16_t risk_ = 0;
  int32_t evaluationStart_ = 0;
};

// A decision tree read from the strategy INI file when the object is made: the units for
// a unit level of 1 to 4, the sign of the last result and the sign of the true count.
class BetTreeBet : public BettingMethod {
 public:
  BetTreeBet();
  // The tree cell for min(UnitsBet, 4), the result sign (a push counts as a loss) and the
  // count sign (0 counts as negative); a level below 1 raises 9.
  int16_t BettingTreeValue(int16_t UnitsBet, int32_t WinOrLose, int32_t CountValue) const;

 protected:
  void ComputeUnits(BettingInformationBlock& b) override;

 private:
  // [level 1..4][result sign -1..1][count sign -1..1]; level 0 unused.
  std::array<std::array<std::array<int16_t, 3>, 3>, 5> tree_{};
};

// Parses one betting-tree row into its four cells (won and count positive, won and count
// not positive, lost and count positive, lost and count not positive). A piece without a
// blank after it keeps its cell and restarts the scan at the front. Raises 6 for a number
// beyond 16 bits.
void ParseBettingTreeRow(const std::string& text, std::array<int16_t, 4>& cells);

}  // namespace pellarow
