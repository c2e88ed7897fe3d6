/*
 * Builds a table from a discard tray, a dealing shoe, a cycle and its record objects. Each cycle
 * event is relayed to the table's own event of the same number. A pit owns a table counter and a
 * collection of tables.
 */
#include "ostrevin/aBlackjackTable.h"

namespace ostrevin {

aBlackjackTable::aBlackjackTable()
    : discardTray_(std::make_shared<ulvarine::aDiscardTrayOfCards>()),
      dealingShoe_(std::make_shared<ulvarine::DealingShoeOfCards>()),
      ourTableCycle_(std::make_shared<TableCycle>()),
      ourTableControl_(std::make_shared<TableControlObject>()),
      ourTableStatistics_(std::make_shared<TableStatsObject>()),
      ourShuffleDescriptor_(std::make_shared<ShuffleDescObject>()),
      ourTableSpecifications_(std::make_shared<TableSpecsObject>()) {
  // The cycle lives no longer than the table, so its handlers may hold the table.
  for (int32_t n = 1; n <= TableCycleObject::kEventCount; ++n)
    ourTableCycle_->CycleEventNumber(n).Connect([this, n] { relayed_[n - 1].Raise(); });
}

aBlackjackTable::~aBlackjackTable() {
  // Released in the order they were made.
  discardTray_.reset();
  dealingShoe_.reset();
  ourTableCycle_.reset();
  ourTableControl_.reset();
  ourTableStatistics_.reset();
  ourShuffleDescriptor_.reset();
  ourTableSpecifications_.reset();
}

aBlackjackPit::aBlackjackPit()
    : tableCounter_(std::make_unique<harrowel::IntegerData>()),
      tables_(std::make_unique<rt::Collection<std::shared_ptr<aBlackjackTable>>>()) {}

aBlackjackPit::~aBlackjackPit() {
  // The tables are released before the counter.
  tables_.reset();
  tableCounter_.reset();
}

}  // namespace ostrevin
