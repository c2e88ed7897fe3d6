#pragma once
// The event pump that waiting loops call (DoEvents), and the pause timer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

// Lets pending events run. Without a pump it only counts the call.
void DoEvents();
// The pump of the process (a program's Qt event processing): it outlives the process reset.
// nullptr makes the default the counting no-op again.
void SetDefaultEventPump(std::function<void()> pump);
// A pump over the default until the process reset (a test's own); nullptr puts the default
// back at once.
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

// A short wait that lets no events run. Each library keeps one, made on first use; in
// the pause timer's zero-time mode it returns at once.
class DelayTimer {
 public:
  void Delay(float& Seconds);
};
DelayTimer& LibraryDelayTimer(const std::string& library);

// In zero-time mode every wait asked of either timer is logged in order, so tests check
// an animation's steps rather than the clock. The process reset clears the log.
struct WaitRecord {
  std::string Timer;  // "PauseTimer" or "DelayTimer"
  std::string Call;   // "Pause", "PauseAndYield" or "Delay"
  double Seconds = 0;
  bool operator==(const WaitRecord&) const = default;
};
const std::vector<WaitRecord>& WaitLog();
// For waits of other timers (the forms timer): in zero-time mode logs the wait and
// returns true, so the caller does not wait; otherwise returns false.
bool LogZeroTimeWait(const std::string& timer, const std::string& call, double seconds);
void ClearWaitLog();

}  // namespace rt
