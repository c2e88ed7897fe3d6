#include "lumarick/StatsObject.h"

#include "rt/pump.h"

namespace lumarick {

namespace {
// The library's one pause timer, made by the first wait.
rt::PauseTimer& Timer() {
  static rt::PauseTimer timer;
  return timer;
}
}  // namespace

void StatsObject::WaitForStatisticsToFinish() {
  while (!finished_) Timer().PauseAndYield(0.1);
  finished_ = false;
}

}  // namespace lumarick
