#pragma once
// One blackjack table (its shoe, discard tray, cycle, descriptor records and statistics),
// relaying its cycle's events; a pit meant for tables; and the classes of the casino
// library that have no members.
#include <cstdint>
#include <memory>

#include "harrowel/IntegerData.h"
#include "ostrevin/DescriptorObjects.h"
#include "ostrevin/TableCycleObject.h"
#include "ostrevin/TableStatsObject.h"
#include "rt/collection.h"
#include "rt/event.h"
#include "ulvarine/aDealingShoe.h"
#include "ulvarine/aDiscardTrayOfCards.h"

namespace ostrevin {

// The table has no properties or methods: nothing outside it steps its cycle. Each of the
// cycle's 16 events is relayed as the table's own event of the same name; the four record
// events are declared and never raised.
class aBlackjackTable {
 public:
  using TableEvent = rt::Event<>;
  aBlackjackTable();
  ~aBlackjackTable();
  aBlackjackTable(const aBlackjackTable&) = delete;
  aBlackjackTable& operator=(const aBlackjackTable&) = delete;

  TableEvent& goCheckForNewDealer() { return relayed_[13]; }
  TableEvent& goCleanupTheTable() { return relayed_[12]; }
  TableEvent& goDealTheCards() { return relayed_[5]; }
  TableEvent& goDoTableAccounting() { return relayed_[14]; }
  TableEvent& goHandleFinalConsiderations() { return relayed_[15]; }
  TableEvent& goLookForNewPlayers() { return relayed_[2]; }
  TableEvent& goMakePlayersBets() { return relayed_[4]; }
  TableEvent& goOpenTheTable() { return relayed_[0]; }
  TableEvent& goPayoffTheHands() { return relayed_[10]; }
  TableEvent& goPlayTheDealer() { return relayed_[9]; }
  TableEvent& goPlayTheHands() { return relayed_[8]; }
  TableEvent& goScoopTheCards() { return relayed_[11]; }
  TableEvent& goSettleInsurance() { return relayed_[7]; }
  TableEvent& goSettleSideBets() { return relayed_[6]; }
  TableEvent& goShuffleTheCards() { return relayed_[3]; }
  TableEvent& goWashTheCards() { return relayed_[1]; }
  rt::Event<TableStatisticsRecord&>& HereIsMyStatisticsData() { return hereIsMyStatisticsData_; }
  rt::Event<TableSpecificationsRecord&>& HereAreMyTableSpecs() { return hereAreMyTableSpecs_; }
  rt::Event<TableControlRecord&>& HereIsMyTableControlData() { return hereIsMyTableControlData_; }
  rt::Event<ShuffleDescriptorRecord&>& HereIsMyShuffleDescriptorData() { return hereIsMyShuffleDescriptorData_; }

 private:
  friend struct aBlackjackTableInside;  // the tests' view of the parts

  std::shared_ptr<ulvarine::aDiscardTrayOfCards> discardTray_;
  std::shared_ptr<ulvarine::DealingShoeOfCards> dealingShoe_;
  std::shared_ptr<TableCycleObject> ourTableCycle_;
  std::shared_ptr<TableControlObject> ourTableControl_;
  std::shared_ptr<TableStatsObject> ourTableStatistics_;
  std::shared_ptr<ShuffleDescObject> ourShuffleDescriptor_;
  std::shared_ptr<TableSpecsObject> ourTableSpecifications_;
  TableEvent relayed_[TableCycleObject::kEventCount];  // in cycle order
  rt::Event<TableStatisticsRecord&> hereIsMyStatisticsData_;
  rt::Event<TableSpecificationsRecord&> hereAreMyTableSpecs_;
  rt::Event<TableControlRecord&> hereIsMyTableControlData_;
  rt::Event<ShuffleDescriptorRecord&> hereIsMyShuffleDescriptorData_;
};

enum class BlackjackPIT_TableNumbers : int32_t {
  noBlackjackTables = 0,
  BlackjackTableNumber1 = 1,
  BlackjackTableNumber2 = 2,
  BlackjackTableNumber3 = 3,
  BlackjackTableNumber4 = 4,
  BlackjackTableNumber5 = 5,
  BlackjackTableNumber6 = 6,
  BlackjackTableNumber7 = 7,
  BlackjackTableNumber8 = 8,
  BlackjackTableNumber9 = 9,
  BlackjackTableNumber10 = 10,
  BlackjackTableNumber11 = 11,
  BlackjackTableNumber12 = 12,
  BlackjackTableNumber13 = 13,
  BlackjackTableNumber14 = 14,
  BlackjackTableNumber15 = 15,
  BlackjackTableNumber16 = 16,
  BlackjackTableNumber17 = 17,
  BlackjackTableNumber18 = 18,
  BlackjackTableNumber19 = 19,
  BlackjackTableNumber20 = 20,
};

// The shell of a pit: nothing adds tables to it, changes its counter or raises its
// events, so TableCount stays 0.
class aBlackjackPit {
 public:
  using PitEvent = rt::Event<BlackjackPIT_TableNumbers&>;
  aBlackjackPit();
  ~aBlackjackPit();
  aBlackjackPit(const aBlackjackPit&) = delete;
  aBlackjackPit& operator=(const aBlackjackPit&) = delete;

  int16_t TableCount() const { return tableCounter_->Value(); }
  PitEvent& aBlackjackTableHasBeenCloseed() { return closed_; }
  PitEvent& aBlackjackTableHasBeenOpened() { return opened_; }

 private:
  std::unique_ptr<harrowel::IntegerData> tableCounter_;
  std::unique_ptr<rt::Collection<std::shared_ptr<aBlackjackTable>>> tables_;
  PitEvent closed_;
  PitEvent opened_;
};

// Classes of the library's interface that have no members.
class BlackjackTableData {};
class aDealerTemplate {};
class VersionIDObject {};

}  // namespace ostrevin
