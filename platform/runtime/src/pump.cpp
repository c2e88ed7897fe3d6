#include "rt/pump.h"

#include <chrono>
#include <thread>

#include "rt/state.h"

namespace rt {

namespace {
struct PumpState {
  std::function<void()> pump;
  int64_t count = 0;
  bool zeroTime = false;
};
PumpState& State() {
  static PumpState* s = [] {
    auto* p = new PumpState();
    RegisterProcessReset([p] { p->count = 0; });
    return p;
  }();
  return *s;
}
}  // namespace

void DoEvents() {
  auto& s = State();
  ++s.count;
  if (s.pump) s.pump();
}
void SetEventPump(std::function<void()> pump) { State().pump = std::move(pump); }
int64_t DoEventsCount() { return State().count; }

void PauseTimer::SetZeroTime(bool on) { State().zeroTime = on; }
bool PauseTimer::ZeroTime() { return State().zeroTime; }

void PauseTimer::Pause(double seconds) {
  if (ZeroTime() || seconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void PauseTimer::PauseAndYield(double seconds) {
  DoEvents();
  if (ZeroTime() || seconds <= 0) return;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace rt
