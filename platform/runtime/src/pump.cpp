/*
 * Keeps one process-wide record for the event pump and the timers: the installed pump, how many
 * times DoEvents ran, the zero-time switch, the log of waits and one DelayTimer per library.
 * DoEvents bumps the count and calls whatever pump the slot holds. Each pause first asks LogWait,
 * so in zero-time mode it is logged and returns at once instead of sleeping.
 */
#include "rt/pump.h"

#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "rt/state.h"

namespace rt {

namespace {
// The reset puts back the default pump and forgets the counts, waits and delay timers; the
// zero-time mode stays as the test main sets it.
struct PumpState {
  ServiceSlot<std::function<void()>> pump;
  int64_t count = 0;
  bool zeroTime = false;
  std::vector<WaitRecord> waits;
  std::map<std::string, std::unique_ptr<DelayTimer>> delayTimers;

  void OnProcessReset() {
    pump.OnProcessReset();
    count = 0;
    waits.clear();
    delayTimers.clear();
  }
};
PumpState& State() { return ProcessState<PumpState>(); }
}  // namespace

void DoEvents() {
  auto& s = State();
  ++s.count;
  // The count rises even when no pump is installed.
  if (const std::function<void()>& pump = s.pump.Current()) pump();
}
void SetEventPump(std::function<void()> pump) { State().pump.Install(std::move(pump)); }
void SetDefaultEventPump(std::function<void()> pump) { State().pump.SetDefault(std::move(pump)); }
int64_t DoEventsCount() { return State().count; }

void PauseTimer::SetZeroTime(bool on) { State().zeroTime = on; }
bool PauseTimer::ZeroTime() { return State().zeroTime; }

namespace {
// True when the wait is logged instead of taken.
bool LogWait(const char* timer, const char* call, double seconds) {
  auto& s = State();
  if (!s.zeroTime) return false;
  s.waits.push_back({timer, call, seconds});
  return true;
}
}  // namespace

bool LogZeroTimeWait(const std::string& timer, const std::string& call, double seconds) {
  auto& s = State();
  if (!s.zeroTime) return false;
  s.waits.push_back({timer, call, seconds});
  return true;
}

const std::vector<WaitRecord>& WaitLog() { return State().waits; }
void ClearWaitLog() { State().waits.clear(); }

void PauseTimer::Pause(double seconds) {
  // The log comes first, so zero and negative waits are logged too in zero-time mode.
  if (LogWait("PauseTimer", "Pause", seconds) || seconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void PauseTimer::PauseAndYield(double seconds) {
  // Runs before the check, so every call yields at least once, even a logged or zero wait.
  DoEvents();
  if (LogWait("PauseTimer", "PauseAndYield", seconds) || seconds <= 0) return;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Yields, then sleeps in 5 ms slices, so the pause can run past its end by one slice plus the
  // pump's time.
  while (std::chrono::steady_clock::now() < end) {
    DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void DelayTimer::Delay(float& Seconds) {
  // Written as !(Seconds > 0) so a NaN also returns without sleeping.
  if (LogWait("DelayTimer", "Delay", Seconds) || !(Seconds > 0)) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
}

DelayTimer& LibraryDelayTimer(const std::string& library) {
  // operator[] adds an empty slot for a new name, filled here; the timer lives until the reset
  // clears the map.
  auto& slot = State().delayTimers[library];
  if (!slot) slot = std::make_unique<DelayTimer>();
  return *slot;
}

}  // namespace rt
