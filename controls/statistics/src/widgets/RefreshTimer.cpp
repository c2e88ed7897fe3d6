/*
 * A control that pairs a spin counter showing a refresh interval in seconds with a timer ticking
 * at that interval. RefreshValue checks the value, stores it, pushes it to the counter and then
 * sets the timer interval in milliseconds. While it pushes, showingValue_ is set so the counter's
 * change signal is ignored. A change made on the counter stops the timer and applies the new
 * value. StartTimer applies a value and then enables the timer.
 */
#include "morquell/RefreshTimer.h"

#include <cmath>

#include "forms/design.h"
#include "forms/font.h"
#include "forms/site.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace morquell {

namespace {
// The counter as designed: taller than a new one, the spin button on the left, its font.
forms::PropertyBag DesignOfCounter() {
  forms::PropertyBag bag;
  bag.WriteProperty("Height", 480.0f);
  bag.WriteProperty("ControlHandedness", static_cast<int32_t>(kelvadrin::SpinCounterPossibilities::LeftHandSpinCounter));
  bag.WriteProperty("Font", forms::FontVariant(forms::StdFont::Create("Comic Sans MS", 9.75f, true)));
  return bag;
}
}  // namespace

RefreshTimer::RefreshTimer(QWidget* parent) : forms::UserControl(parent), TickTockTimer_(this) {
  resize(forms::SizeTwips(1980, 480));
  TickTockTimer_.setObjectName("TickTockTimer");
  IntervalSpinCounter_ = forms::Site<kelvadrin::SpinCounter>(this, "IntervalSpinCounter", {480, 0, 1500, 480},
                                                             DesignOfCounter());
  connect(IntervalSpinCounter_, &kelvadrin::SpinCounter::CounterValueHasChanged, this, &RefreshTimer::CounterChanged);
  connect(&TickTockTimer_, &forms::Timer::Tick, this, &RefreshTimer::theTimerWentOff);
  IntervalSpinCounter_->CounterValue(0);
}

void RefreshTimer::RefreshValue(float v) {
  // Example: 2.5 seconds gives 2500 ms. A NaN fails the check, because both comparisons are false.
  const double milliseconds = std::nearbyint(static_cast<double>(v) * 1000.0);
  if (!(milliseconds >= 0 && milliseconds <= forms::Timer::kMaxInterval)) rt::Raise(rt::err::InvalidPropertyValue);
  refreshValue_ = v;
  showingValue_ = true;
  // showingValue_ is cleared on the throwing path as well. Otherwise, after a failed update, every
  // later counter change would be ignored.
  try {
    IntervalSpinCounter_->CounterValue(rt::CInt(v));
  } catch (...) {
    showingValue_ = false;
    throw;
  }
  showingValue_ = false;
  // The interval changes only after the counter has accepted the value.
  TickTockTimer_.Interval(rt::CLng(static_cast<double>(v) * 1000.0));
}

void RefreshTimer::StartTimer(float newTimerValue) {
  RefreshValue(newTimerValue);
  TimerEnabled(true);
}

void RefreshTimer::StopTimer() { TimerEnabled(false); }

void RefreshTimer::CounterChanged(int16_t n) {
  // Skips the echo of the counter value set by RefreshValue.
  if (showingValue_) return;
  // The timer stays stopped after a change on the counter until StartTimer is called again.
  TimerEnabled(false);
  RefreshValue(n);
}

}  // namespace morquell
