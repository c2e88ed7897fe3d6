#include "pellarow/Betting.h"

#include <algorithm>

#include "library.h"

namespace pellarow {

namespace {
// One pair per process, as the library's module holds them. The state is looked up once,
// as the library loads: it never moves, and every wager passes through these blocks.
detail::LibraryState& theState = detail::State();
BettingInformationBlock& TheInformationBlock() { return theState.informationBlock; }
DataModifiedBlock& TheModifiedDataBlock() { return theState.modifiedDataBlock; }
}  // namespace

namespace Bettingcommon {
BettingInformationBlock& InformationBlock() { return TheInformationBlock(); }
DataModifiedBlock& ModifiedDataBlock() { return TheModifiedDataBlock(); }

const DataModifiedBlock& FillTheModifiedDataBlock() {
  const BettingInformationBlock& b = TheInformationBlock();
  DataModifiedBlock& m = TheModifiedDataBlock();
  m.UnitsBet = b.UnitsBet;
  m.UnitSize = b.UnitSize;
  m.LockedUp = b.LockedUp;
  m.BettingSpread = b.BettingSpread;
  m.ProgressionLevel = b.ProgressionLevel;
  m.ProgressionLimit = b.ProgressionLimit;
  m.BettingLevel = std::max(b.BettingLevel, int32_t{1});
  m.BettingPhase = std::max(b.BettingPhase, int32_t{1});
  return m;
}
}  // namespace Bettingcommon

void BetStrategyObject::GiveMeTheModifiedData() {
  Bettingcommon::FillTheModifiedDataBlock();
  DataModifiedBlock copy = TheModifiedDataBlock();
  HereIsADataModifiedBlock.Raise(copy);
}

void BetStrategyObject::HereIsABettingInformationBlock(const BettingInformationBlock& theBIB) {
  TheInformationBlock() = theBIB;
}

WagerReturnBlock BetStrategyObject::MakeAWagerWithThisBettingInformationBlock(
    const BettingInformationBlock& thisBettingInformationBlock) {
  HereIsABettingInformationBlock(thisBettingInformationBlock);
  return MakeAWager();
}

void BetStrategyObject::PlaceABet() {
  WagerReturnBlock wager = MakeAWager();
  AWagerWasMade.Raise(wager);
}

DataModifiedBlock BetStrategyObject::SendBackTheModifiedData() { return Bettingcommon::FillTheModifiedDataBlock(); }

WagerReturnBlock DefaultBetStrategy::MakeAWager() {
  WagerReturnBlock w;
  w.AmountWagered = TheInformationBlock().TableLimits.BettingMinimumLimit;
  return w;
}

// The members a wager passes through are final here, so a wager asked with a block costs
// one copy of the block and the method's own computation.
void BettingMethod::HereIsABettingInformationBlock(const BettingInformationBlock& theBIB) {
  TheInformationBlock() = theBIB;
}

WagerReturnBlock BettingMethod::MakeAWager() {
  BettingInformationBlock& b = TheInformationBlock();
  ComputeUnits(b);
  wager_.UnitsWagered = b.UnitsBet;
  return wager_;
}

WagerReturnBlock BettingMethod::MakeAWagerWithThisBettingInformationBlock(
    const BettingInformationBlock& thisBettingInformationBlock) {
  BettingMethod::HereIsABettingInformationBlock(thisBettingInformationBlock);
  return BettingMethod::MakeAWager();
}

}  // namespace pellarow
