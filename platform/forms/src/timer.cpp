#include "forms/timer.h"

#include <chrono>
#include <thread>

#include "forms/application.h"
#include "rt/error.h"
#include "rt/pump.h"

namespace forms {

Timer::Timer(QObject* parent) : QObject(parent) {
  // A tick's handlers run inside the error boundary, as a click's do.
  connect(&timer_, &QTimer::timeout, this, [this] { Dispatch(this, [this] { emit Tick(); }); });
}

void Timer::Interval(int32_t milliseconds) {
  if (milliseconds < 0 || milliseconds > kMaxInterval) rt::Raise(rt::err::InvalidPropertyValue);
  interval_ = milliseconds;
  Apply();
}

void Timer::Enabled(bool v) {
  enabled_ = v;
  Apply();
}

void Timer::Apply() {
  timer_.setInterval(interval_);
  // An interval of 0 keeps the timer still, enabled or not: Qt's 0 ms timer would fire at
  // every pass of pending events.
  if (enabled_ && interval_ > 0) timer_.start();
  else timer_.stop();
}

void WaitForTick(const Timer& timer, const bool& done, const std::string& who, const std::string& call,
                 double seconds) {
  if (rt::LogZeroTimeWait(who, call, seconds) || timer.Interval() == 0) {
    rt::DoEvents();
    return;
  }
  // A timer that an event stops or sets to 0 never ticks again by itself, so the wait ends
  // there. One disabled on entry may yet be started by an event: only a stop after it was
  // seen running ends the wait.
  bool running = timer.Enabled();
  while (!done) {
    rt::DoEvents();
    if (done) return;
    if (timer.Interval() == 0 || (running && !timer.Enabled())) return;
    running = running || timer.Enabled();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace forms
