#pragma once
// What the decision controls (the decision box, the advice button and the tool bars) do
// alike: the blink wait on their own timer, and the copy of the host's decision block they
// keep for themselves.
#include "forms/timer.h"
#include "pellarow/DecisionBlock.h"

namespace kelvadrin::detail {

// Waits `seconds` (0 to 999; anything else raises 380 before any wait) on `timer`, letting
// events run, until the timer's tick sets `done`; a time that rounds to 0 ms lets events run
// once.
void BlinkTime(forms::Timer& timer, bool& done, float seconds);

// Copies into `own` the fields of the host's block that the controls read.
void CopyDecisionBlock(pellarow::DecisionBlock& own, const pellarow::DecisionBlock& from);

}  // namespace kelvadrin::detail
