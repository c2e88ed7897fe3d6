#include "pellarow/Betting.h"

#include <algorithm>

#include "rt/state.h"

namespace pellarow {

namespace {
// One pair per process, as the library's module holds them; the reset gives a freshly
// loaded library.
BettingInformationBlock theInformationBlock;
DataModifiedBlock theModifiedDataBlock;

[[maybe_unused]] const bool registered = [] {
  rt::RegisterProcessReset([] {
    theInformationBlock = BettingInformationBlock{};
    theModifiedDataBlock = DataModifiedBlock{};
  });
  return true;
}();
}  // namespace

namespace Bettingcommon {
BettingInformationBlock& InformationBlock() { return theInformationBlock; }
DataModifiedBlock& ModifiedDataBlock() { return theModifiedDataBlock; }

const DataModifiedBlock& FillTheModifiedDataBlock() {
  const BettingInformationBlock& b = theInformationBlock;
  DataModifiedBlock& m = theModifiedDataBlock;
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
  DataModifiedBlock copy = theModifiedDataBlock;
  HereIsADataModifiedBlock.Raise(copy);
}

void BetStrategyObject::HereIsABettingInformationBlock(const BettingInformationBlock& theBIB) {
  theInformationBlock = theBIB;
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
  w.AmountWagered = theInformationBlock.TableLimits.BettingMinimumLimit;
  return w;
}

// The members a wager passes through are final here, so a wager asked with a block costs
// one copy of the block and the method's own computation.
void BettingMethod::HereIsABettingInformationBlock(const BettingInformationBlock& theBIB) {
  theInformationBlock = theBIB;
}

WagerReturnBlock BettingMethod::MakeAWager() {
  BettingInformationBlock& b = theInformationBlock;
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
