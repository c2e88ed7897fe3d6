#pragma once
// Hearing the sixteen table-cycle events of anything that raises them, by name.
#include <string>
#include <vector>

#include "ostrevin/TableCycleObject.h"
#include "rt/event.h"

namespace draventh_test {

inline const char* const kCycleEventNames[] = {
    "goOpenTheTable",    "goWashTheCards",      "goLookForNewPlayers", "goShuffleTheCards",
    "goMakePlayersBets", "goDealTheCards",      "goSettleSideBets",    "goSettleInsurance",
    "goPlayTheHands",    "goPlayTheDealer",     "goPayoffTheHands",    "goScoopTheCards",
    "goCleanupTheTable", "goCheckForNewDealer", "goDoTableAccounting", "goHandleFinalConsiderations"};

// Logs every event of the cycle by name while the returned connections live.
class CycleListener {
 public:
  CycleListener(ostrevin::TableCycleObject& cycle, std::vector<std::string>& log) {
    for (int32_t n = 1; n <= ostrevin::TableCycleObject::kEventCount; ++n)
      c_.push_back(cycle.CycleEventNumber(n).Connect([&log, n] { log.push_back(kCycleEventNames[n - 1]); }));
  }
  ~CycleListener() {
    for (auto& c : c_) c.Disconnect();
  }

 private:
  std::vector<rt::Connection> c_;
};

}  // namespace draventh_test
