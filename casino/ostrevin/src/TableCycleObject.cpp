/*
 * A table cycle keeps a step value. After moving it down or up, it raises the cycle event whose
 * number equals the new step.
 */
#include "ostrevin/TableCycleObject.h"

#include "rt/error.h"

namespace ostrevin {

namespace {
constexpr int32_t kLastStep = 16;
constexpr int32_t kRoundStart = 3;  // every round after the first starts at looking for players
}  // namespace

TableCycleObject::CycleEvent& TableCycleObject::CycleEventNumber(int32_t Number) {
  // Event numbers start at 1, so Number 1 is events_[0]; anything outside 1 to kEventCount raises.
  if (Number < 1 || Number > kEventCount) rt::Raise(rt::err::SubscriptOutOfRange);
  return events_[Number - 1];
}

void TableCycle::AddThisToYourSelf(TableCycleStatePossibilities ThisValue) {
  cycle_.Add(static_cast<int32_t>(ThisValue));
}

void TableCycle::DispatchToNextCycle() {
  const int32_t value = cycle_.Default();
  // A step outside the event range, such as 0, raises nothing.
  if (value >= 1 && value <= kEventCount) CycleEventNumber(value).Raise();
}

void TableCycle::DownYourCycle() {
  cycle_.DecrementToZero();
  DispatchToNextCycle();
}

// Moves the step without raising any event; UpYourCycle adds the dispatch.
void TableCycle::SkipACycle() { cycle_.IncrementToBottomLimit(kLastStep, kRoundStart); }

void TableCycle::UpYourCycle() {
  SkipACycle();
  DispatchToNextCycle();
}

}  // namespace ostrevin
