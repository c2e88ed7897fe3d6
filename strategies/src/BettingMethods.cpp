/*
 * Picks the units of each wager for every betting method. Each ComputeUnits reads the sign of
 * PlayerHistory from the block it is given, with positive read as a win and negative as a loss,
 * along with WeJustShuffled and PreviousUnits. It then writes UnitsBet back into that block. Most
 * methods keep their position between wagers in the block's BettingLevel and BettingPhase, so that
 * position travels with the block. The Bet...Method wrappers run ComputeUnits on the process-wide
 * block from Bettingcommon. The betting tree loads its four rows from the strategy INI file once,
 * at construction, and afterwards only looks them up.
 */
#include "pellarow/BettingMethods.h"

#include <algorithm>

#include "pellarow/DLLGoodies.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/pump.h"
#include "rt/random.h"

namespace pellarow {

namespace {

int Sign(int32_t history) { return history > 0 ? 1 : (history < 0 ? -1 : 0); }

int32_t Lincrement(int32_t v) { return rt::Add32(v, 1); }
// Counts from 1 up to the limit and then starts again at 1: with limit 3 the run is 1, 2, 3, 1. A
// value already above the limit also comes back as 1.
int32_t LincrementToLimit(int32_t v, int32_t limit) {
  const int32_t n = rt::Add32(v, 1);
  return n > limit ? 1 : n;
}

// Units rounded to a 16-bit whole number (halves to even, 6 beyond the range); a whole
// number, the usual case, skips the rounding call.
int16_t WholeUnits(float v) {
  if (v > -32768.0f && v < 32768.0f) {
    const auto whole = static_cast<int32_t>(v);
    if (static_cast<float>(whole) == v) return static_cast<int16_t>(whole);
  }
  return rt::CInt(v);
}

// Gives the units of the first wager after a shuffle in both basic strategies.
int16_t OneOrTwo() { return rt::LibraryRandom("pellarow").Get().RandomUpTo(2); }

}  // namespace

// ---- Step and level progressions -----------------------------------------------------

void Zanth123BetMethod::ComputeUnits(BettingInformationBlock& b) {
  // The level climbs 1, 2, 3 on consecutive wins, wraps to 1 on the fourth, and drops to 1 on a
  // loss. The shuffle test comes last, so it overrides either case.
  const int s = Sign(b.PlayerHistory);
  if (s > 0) b.BettingLevel = LincrementToLimit(b.BettingLevel, 3);
  else if (s < 0) b.BettingLevel = 1;
  if (b.WeJustShuffled) b.BettingLevel = 1;
  b.UnitsBet = static_cast<float>(b.BettingLevel);
}

// Two wins in a row raise the phase: from phase 1 level 1, a win gives level 2 (still 1 unit), and
// the next win gives level 1 phase 2 (2 units). A loss or shuffle returns both to 1, and a push
// leaves them alone.
void StepProgBetMethod::ComputeUnits(BettingInformationBlock& b) {
  const int s = Sign(b.PlayerHistory);
  if (s > 0) {
    if (b.BettingLevel == 1) {
      b.BettingLevel = 2;
    } else if (b.BettingLevel == 2) {
      b.BettingLevel = 1;
      b.BettingPhase = Lincrement(b.BettingPhase);
    }
  } else if (s < 0) {
    b.BettingLevel = 1;
    b.BettingPhase = 1;
  }
  if (b.WeJustShuffled) {
    b.BettingLevel = 1;
    b.BettingPhase = 1;
  }
  b.UnitsBet = static_cast<float>(b.BettingPhase);
}

// Works like the step progression but takes three wins per step: the level goes 1, 2, 3, and the
// win at level 3 raises the phase. highestUnits_ keeps the largest phase reached.
void FlatBet3BetMethod::ComputeUnits(BettingInformationBlock& b) {
  const int s = Sign(b.PlayerHistory);
  if (s > 0) {
    if (b.BettingLevel == 1 || b.BettingLevel == 2) {
      b.BettingLevel = Lincrement(b.BettingLevel);
    } else if (b.BettingLevel == 3) {
      b.BettingLevel = 1;
      b.BettingPhase = Lincrement(b.BettingPhase);
      // The counter is 16-bit: a phase beyond it is an overflow.
      highestUnits_.Value(rt::CheckInt16(std::max<int32_t>(highestUnits_.Value(), b.BettingPhase)));
    }
  } else if (s < 0) {
    b.BettingLevel = 1;
    b.BettingPhase = 1;
  }
  if (b.WeJustShuffled) {
    b.BettingLevel = 1;
    b.BettingPhase = 1;
  }
  b.UnitsBet = static_cast<float>(b.BettingPhase);
}

// A shuffle or a win resets to one unit, and a push repeats the previous units. Only losses move
// along the ladder.
void BetNegProgStrategy::ComputeUnits(BettingInformationBlock& b) {
  int16_t u = 0;
  const int s = Sign(b.PlayerHistory);
  if (b.WeJustShuffled) {
    b.BettingLevel = 1;
    u = 1;
  } else if (s == 0) {
    u = WholeUnits(b.PreviousUnits);
  } else if (s > 0) {
    b.BettingLevel = 1;
    u = 1;
  } else {
    // The level is raised before it is read, so the first loss from level 1 bets the second entry.
    // For type 123 that gives 2 units, then 3, then a wrap to 1 unit.
    b.BettingLevel = LincrementToLimit(b.BettingLevel, 3);
    // Each type number spells its three units as digits; 1710 stands for 1, 7, 10.
    static constexpr struct {
      int32_t type;
      int16_t units[3];
    } kLadders[] = {{112, {1, 1, 2}}, {114, {1, 1, 4}}, {123, {1, 2, 3}}, {134, {1, 3, 4}},   {136, {1, 3, 5}},
                    {146, {1, 4, 6}}, {157, {1, 5, 7}}, {1710, {1, 7, 10}}, {234, {2, 3, 4}}};
    // A ProgressionType with no ladder leaves u at 0, so the wager is zero units.
    if (b.BettingLevel >= 1 && b.BettingLevel <= 3)
      for (const auto& ladder : kLadders)
        if (ladder.type == b.ProgressionType) {
          u = ladder.units[b.BettingLevel - 1];
          break;
        }
  }
  b.UnitsBet = u;
}

// Positive levels count a winning run and negative levels a losing run. A win at level 0 leaves u
// at 0.
void VarnetProgMethod::ComputeUnits(BettingInformationBlock& b) {
  int16_t u = 0;
  const int s = Sign(b.PlayerHistory);
  if (b.WeJustShuffled) {
    b.BettingLevel = 1;
    u = 1;
  } else if (s == 0) {
    u = WholeUnits(b.PreviousUnits);
  } else if (s > 0) {
    if (b.BettingLevel < 0) {
      b.BettingLevel = 1;
      // The first win after a losing run bets the spread only when UnitSize is exactly 1.
      u = b.UnitSize == 1.0f ? b.BettingSpread : int16_t{1};
    } else if (b.BettingLevel > 0) {
      u = 1;
      b.BettingLevel = Lincrement(b.BettingLevel);
    }
  } else {
    // From level 1, the first loss bets the spread and moves to -1. Levels -1 and -2 then bet 1
    // unit each, -3 bets the spread and moves to -4, and every later loss bets 1 unit. A loss at a
    // level above 1 steps down by one, for example 2 to 1.
    if (b.BettingLevel == -3) {
      u = b.BettingSpread;
      b.BettingLevel = -4;
    } else if (b.BettingLevel == 1) {
      u = b.BettingSpread;
      b.BettingLevel = -1;
    } else {
      u = 1;
      b.BettingLevel = rt::Sub32(b.BettingLevel, 1);
    }
  }
  b.UnitsBet = u;
}

// Runs on the shared block and returns an empty Variant; callers read the units from the block.
rt::Variant VarnetProgMethod::BetVarnetProgression() {
  ComputeUnits(Bettingcommon::InformationBlock());
  return {};
}

// ---- Previous-units progressions -----------------------------------------------------

void BetUpAsYouWin20::ComputeUnits(BettingInformationBlock& b) {
  // A win doubles the previous units and a loss repeats them. Otherwise the previous units are
  // repeated, but never fewer than 1.
  const int s = Sign(b.PlayerHistory);
  if (s > 0) b.UnitsBet = rt::CSng(double{b.PreviousUnits} * 2);
  else if (s < 0) b.UnitsBet = b.PreviousUnits;
  else b.UnitsBet = b.PreviousUnits > 1.0f ? b.PreviousUnits : 1.0f;
}

int16_t BetUpAsYouWin20::BetUpAsYouWin20Method() {
  ComputeUnits(Bettingcommon::InformationBlock());
  return 0;
}

// Follows the same rules as BetUpAsYouWin20 with a factor of 1.5, so 4 units after a win become 6.
void BetUpAsYouWin15::ComputeUnits(BettingInformationBlock& b) {
  const int s = Sign(b.PlayerHistory);
  if (s > 0) b.UnitsBet = rt::CSng(double{b.PreviousUnits} * 1.5);
  else if (s < 0) b.UnitsBet = b.PreviousUnits;
  else b.UnitsBet = b.PreviousUnits > 1.0f ? b.PreviousUnits : 1.0f;
}

int16_t BetUpAsYouWin15::BetUpAsYouWin15Method() {
  ComputeUnits(Bettingcommon::InformationBlock());
  return 0;
}

void BetBasicStrategy::ComputeUnits(BettingInformationBlock& b) {
  if (b.WeJustShuffled) {
    b.UnitsBet = OneOrTwo();
    return;
  }
  const int s = Sign(b.PlayerHistory);
  // A win doubles the previous units, a loss resets to 1, and a zero history adds one: 3 units
  // after a push become 4.
  if (s > 0) b.UnitsBet = rt::CSng(double{b.PreviousUnits} * 2);
  else if (s < 0) b.UnitsBet = 1;
  else b.UnitsBet = rt::CSng(double{b.PreviousUnits} + 1);
}

void BetBasicStrategyII::ComputeUnits(BettingInformationBlock& b) {
  if (b.WeJustShuffled) {
    // When OffTop's wins minus losses is -4 or below, the first wager is 1 unit.
    b.UnitsBet = rt::Sub32(b.OffTop.Win, b.OffTop.Lose) <= -4 ? 1 : OneOrTwo();
    return;
  }
  const int s = Sign(b.PlayerHistory);
  if (s > 0) {
    // Without high bets there is no ratio to reach: one unit.
    if (b.HighBet.Win <= 1 || b.HighBet.Count == 0) b.UnitsBet = 1;
    else b.UnitsBet = b.HighBetDefinition <= static_cast<double>(b.HighBet.Win) / b.HighBet.Count ? 2 : 1;
  } else if (s < 0) {
    const float p = b.PreviousUnits;
    // After a loss, 1 or 2 previous units become 3, 3 become 5, and any other amount drops back to
    // 1.
    b.UnitsBet = (p == 1.0f || p == 2.0f) ? 3 : (p == 3.0f ? 5 : 1);
  } else {
    b.UnitsBet = b.PreviousUnits;
  }
}

// ---- The phased method ---------------------------------------------------------------

void OrvaneBurpMethod::ComputeUnits(BettingInformationBlock& b) {
  // A phase outside the four ranges, whether negative or 400 and above, bets the single unit set
  // here.
  units_ = 1;
  risk_ = rt::CheckInt16(static_cast<int32_t>(b.BettingRisk));
  const int s = Sign(b.PlayerHistory);
  const int32_t phase = b.BettingPhase;
  // Phases 0 to 99 start an evaluation. The method remembers the round count and, for a nonzero
  // unit size, sets both stops to three unit sizes.
  if (phase >= 0 && phase <= 99) {
    b.BettingLevel = 0;
    b.ProgressionLevel = 0;
    b.BettingPhase = 100;
    evaluationStart_ = b.RoundsPlayed;
    if (b.UnitSize != 0) {
      savedUnitSize_ = b.UnitSize;
      b.StopWin = rt::CSng(double{b.UnitSize} * 3);
      b.StopLoss = b.StopWin;
    }
  } else if (phase >= 100 && phase <= 199) {
    // During evaluation the level is the net count of wins over losses. d is the number of rounds
    // since the evaluation began, and three cases clear the level early.
    if (s > 0) b.BettingLevel = rt::Add32(b.BettingLevel, 1);
    else if (s < 0) b.BettingLevel = rt::Sub32(b.BettingLevel, 1);
    const int16_t d = rt::CheckInt16(int64_t{b.RoundsPlayed} - evaluationStart_);
    if (d < 6 && b.ProgressionLevel >= 3) b.BettingLevel = 0;
    else if (d == 6 && b.BettingLevel >= 3) b.BettingLevel = 0;
    else if (d == 12 && b.BettingLevel >= 5) b.BettingLevel = 0;
  } else if (phase >= 200 && phase <= 299) {
    // A level of 0 marks a fresh build-up, which resets both stops.
    if (b.BettingLevel == 0) {
      b.StopLoss = rt::CSng(double{b.UnitSize} * savedUnitSize_);
      b.StopWin = rt::CSng(double{b.UnitSize} * 999);
    }
    if (s > 0) {
      // The tens digit counts loss steps. A win above level 2 takes back one step (31 becomes 21).
      // At 0 to 2 a win adds one, and reaching 3 restarts the cycle.
      if (b.BettingLevel > 2) {
        b.BettingLevel = rt::Sub32(b.BettingLevel, 10);
      } else {
        b.BettingLevel = rt::Add32(b.BettingLevel, 1);
        if (b.BettingLevel % 10 > 2) {
          b.BettingPhase = 400;
          // The restart: back to evaluation, or to build-up when the progression ran high.
          const int16_t threshold = risk_ > 0 ? 2 : 3;
          // After the restart, the level and the progression level are both 0. The phase becomes
          // 200 if the progression level, read before clearing, was above the threshold, and 100
          // otherwise.
          if (b.ProgressionLevel > threshold) {
            b.BettingPhase = 200;
            b.BettingLevel = 20;
          } else {
            b.BettingPhase = 100;
            b.BettingLevel = 10;
          }
          b.ProgressionLevel = 0;
          b.BettingLevel = 0;
        }
      }
    } else if (s < 0) {
      // Each loss adds 10 while the sum stays within the cap, which is risk times 10, or 70
      // without risk; with risk 3 the level stops at 30.
      const int32_t cap = risk_ > 0 ? int32_t{risk_} * 10 : 70;
      const int32_t sum = rt::Add32(b.BettingLevel, 10);
      if (sum <= cap) b.BettingLevel = sum;
      // Once a wager at this level would pass the stop loss, and the table money covers a unit,
      // the method moves to phase 300.
      if (double{b.UnitSize} * b.BettingLevel > b.StopLoss && b.TableMoney >= b.UnitSize) {
        b.BettingPhase = 300;
        b.BettingLevel = 1;
      }
    }
    // A level of 20 bets 2 units, and the ones digit adds tenths, so 21 bets 2.1.
    units_ = rt::CSng(b.BettingLevel / 10.0);
  } else if (phase >= 300 && phase <= 399) {
    // Phase 300 bets the level itself, which rises by one after each win.
    if (s > 0) {
      b.BettingLevel = rt::Add32(b.BettingLevel, 1);
      units_ = static_cast<float>(b.BettingLevel);
    } else if (s < 0) {
      if (b.TableMoney >= b.UnitSize) b.BettingLevel = 1;
      units_ = 1;
    } else {
      units_ = b.PreviousUnits;
    }
  }
  b.UnitsBet = units_;
}

// ---- The betting tree ----------------------------------------------------------------

void ParseBettingTreeRow(const std::string& text, std::array<int16_t, 4>& cells) {
  // Each cell takes the number that ends at the next blank; a cell with no blank after it keeps
  // its value.
  size_t p = 0;
  for (int16_t& cell : cells) {
    const size_t blank = text.find(' ', p);
    if (blank == std::string::npos) {
      p = 0;
      continue;
    }
    cell = rt::CInt(rt::Val(std::string_view(text).substr(p, blank - p)));
    p = blank + 1;
  }
}

BetTreeBet::BetTreeBet() {
  quillane::theStrategyINIFile& ini = rt::Need(detail::Lib().StrategyINI);
  for (int16_t row = 1; row <= 4; ++row) {
    std::string text;
    const int16_t length = static_cast<int16_t>(rt::Val(ini.ReadInBettingTreeData(row, text)));
    if (length != 0) {
      // The row as it stands in its blank-filled field: the last number needs no blank.
      text.resize(std::max<size_t>(text.size() + 1, 128), ' ');
      std::array<int16_t, 4> cells{};
      ParseBettingTreeRow(text, cells);
      // Cells go in this order: positive history with count above 0, then positive with count not
      // above 0, then the same two for a non-positive history.
      tree_[row][2][2] = cells[0];
      tree_[row][2][0] = cells[1];
      rt::DoEvents();
      tree_[row][0][2] = cells[2];
      tree_[row][0][0] = cells[3];
      rt::DoEvents();
    }
    // A row of length 0 is skipped and keeps its values.
    rt::DoEvents();
  }
}

int16_t BetTreeBet::BettingTreeValue(int16_t UnitsBet, int32_t WinOrLose, int32_t CountValue) const {
  // Units above 4 read row 4, so 8 units use it. Anything below 1 raises subscript out of range.
  const int16_t level = std::min<int16_t>(UnitsBet, 4);
  if (level < 1) rt::Raise(rt::err::SubscriptOutOfRange);
  return tree_[level][WinOrLose > 0 ? 2 : 0][CountValue > 0 ? 2 : 0];
}

namespace {

// Whether the count, rounded as WholeUnits rounds it (halves to even), is above 0: above
// one half. Beyond the fast range, the rounding itself decides and raises 6 out of range.
bool CountAbove0(float count) {
  if (count > -32768.0f && count < 32767.0f) return count > 0.5f;
  return rt::CInt(count) > 0;
}

// The level the previous units give, 4 read as 3 and 8 as 4.
[[gnu::noinline]] int16_t LevelOfUnits(float u) {
  // Maps the shuffle bets of 2, 4 and 8 units to rows 2, 3 and 4.
  if (u == 4.0f) u = 3;
  else if (u == 8.0f) u = 4;
  return WholeUnits(u);
}

}  // namespace

void BetTreeBet::ComputeUnits(BettingInformationBlock& b) {
  if (b.WeJustShuffled) {
    // Any other aggression leaves UnitsBet unchanged.
    switch (b.BettingAgression) {
      case BettingAgressionValues::TimidBettingAgression: b.UnitsBet = 2; break;
      case BettingAgressionValues::AverageBettingAgression: b.UnitsBet = 4; break;
      case BettingAgressionValues::AgressiveBettingAgression: b.UnitsBet = 8; break;
      default: break;
    }
    return;
  }
  // The row: each of the three aggressions has its own level (looked up, not branched on:
  // the aggression may change from wager to wager); any other leaves it to the previous
  // units. The count is rounded before the level is checked, so a count beyond the range
  // raises 6 first.
  static constexpr int16_t kLevelOfAggression[3] = {1, 2, 4};  // timid, average, aggressive
  // Adding 1 and reading the result as unsigned maps -1, 0 and 1 to indexes 0 to 2. Every other
  // value, negatives included, lands at 3 or above.
  const auto aggression = static_cast<uint32_t>(static_cast<int32_t>(b.BettingAgression) + 1);
  const int16_t level = aggression < 3 ? kLevelOfAggression[aggression] : LevelOfUnits(b.PreviousUnits);
  const bool countAbove0 = CountAbove0(b.TrueCount);
  b.UnitsBet = BettingTreeValue(level, b.PlayerHistory, countAbove0 ? 1 : 0);
}

}  // namespace pellarow
