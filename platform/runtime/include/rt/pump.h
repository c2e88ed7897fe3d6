#pragma once
// The event pump that waiting loops call (DoEvents), and the pause timer.
#include <cstdint>
#include <functional>

namespace rt {

// Lets pending events run. Without an installed pump it only counts the call.
void DoEvents();
// A program installs Qt's event processing here; nullptr restores the counting no-op.
void SetEventPump(std::function<void()> pump);
int64_t DoEventsCount();

// Pauses between animation steps. In zero-time mode (tests) a pause returns at once;
// PauseAndYield still pumps events once so loops that wait on a flag progress.
class PauseTimer {
 public:
  void Pause(double seconds);
  void PauseAndYield(double seconds);
  static void SetZeroTime(bool on);
  static bool ZeroTime();
};

}  // namespace rt
