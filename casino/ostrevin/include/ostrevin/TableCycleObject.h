#pragma once
// The table's place in its dealing cycle, one whole number, and the event of each step.
// TableCycleObject is the role (the table-cycle display implements it by forwarding);
// TableCycle is the cycle itself.
#include <cstdint>

#include "harrowel/LongData.h"
#include "rt/event.h"

namespace ostrevin {

enum class TableCycleStatePossibilities : int32_t {
  TableCycleInactiveTable = 0,
  TableCycleOpenTheTable = 1,
  TableCycleWashTheCards = 2,
  TableCycleLookForNewPlayers = 3,
  TableCycleShuffleTheCards = 4,
  TableCyclePlayersMakeBets = 5,
  TableCycleDealTheCards = 6,
  TableCycleSettleSideBets = 7,
  TableCycleSettleInsurance = 8,
  TableCyclePlayTheHands = 9,
  TableCyclePlayTheDealer = 10,
  TableCyclePayoffTheHands = 11,
  TableCycleScoopTheCards = 12,
  TableCycleCleanupTheTable = 13,
  TableCycleCheckForNewDealer = 14,
  TableCycleTableAccounting = 15,
  TableCycleFinalConsiderations = 16,
  TableCycleWhateverIsLeft = 17,
};

class TableCycleObject {
 public:
  using CycleEvent = rt::Event<>;
  virtual ~TableCycleObject() = default;

  // Adds to the cycle value (32-bit, 6 on overflow with the value kept); no wrap, no event.
  virtual void AddThisToYourSelf(TableCycleStatePossibilities ThisValue) = 0;
  virtual void BumpYourSelf() = 0;  // exactly UpYourCycle
  // Raises the event numbered as the cycle value (1..16); any other value raises nothing.
  virtual void DispatchToNextCycle() = 0;
  virtual void DownYourCycle() = 0;  // one down, not below 0, then the dispatch
  virtual void ResetYourself() = 0;  // back to 0, no event
  virtual void SkipACycle() = 0;     // one up (past 16 to 3), no event
  virtual void UpYourCycle() = 0;    // one up (past 16 to 3), then the dispatch
  virtual TableCycleStatePossibilities TableCycleValue() const = 0;

  // The 16 events, numbered 1 to 16 as the cycle values they belong to. Each is raised
  // after the value changed, and its handlers run before the raising member returns.
  CycleEvent& goOpenTheTable() { return events_[0]; }
  CycleEvent& goWashTheCards() { return events_[1]; }
  CycleEvent& goLookForNewPlayers() { return events_[2]; }
  CycleEvent& goShuffleTheCards() { return events_[3]; }
  CycleEvent& goMakePlayersBets() { return events_[4]; }
  CycleEvent& goDealTheCards() { return events_[5]; }
  CycleEvent& goSettleSideBets() { return events_[6]; }
  CycleEvent& goSettleInsurance() { return events_[7]; }
  CycleEvent& goPlayTheHands() { return events_[8]; }
  CycleEvent& goPlayTheDealer() { return events_[9]; }
  CycleEvent& goPayoffTheHands() { return events_[10]; }
  CycleEvent& goScoopTheCards() { return events_[11]; }
  CycleEvent& goCleanupTheTable() { return events_[12]; }
  CycleEvent& goCheckForNewDealer() { return events_[13]; }
  CycleEvent& goDoTableAccounting() { return events_[14]; }
  CycleEvent& goHandleFinalConsiderations() { return events_[15]; }

  static constexpr int32_t kEventCount = 16;
  // Event number 1..16 (9 outside), for code that walks all of them.
  CycleEvent& CycleEventNumber(int32_t Number);

 private:
  CycleEvent events_[kEventCount];
};

class TableCycle final : public TableCycleObject {
 public:
  void AddThisToYourSelf(TableCycleStatePossibilities ThisValue) override;
  void BumpYourSelf() override { UpYourCycle(); }
  void DispatchToNextCycle() override;
  void DownYourCycle() override;
  void ResetYourself() override { cycle_.Default(0); }
  void SkipACycle() override;
  void UpYourCycle() override;
  TableCycleStatePossibilities TableCycleValue() const override {
    return static_cast<TableCycleStatePossibilities>(cycle_.Default());
  }

 private:
  harrowel::LongData cycle_;
};

}  // namespace ostrevin
