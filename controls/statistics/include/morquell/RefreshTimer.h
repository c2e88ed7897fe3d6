#pragma once
// Tells its host when to refresh a statistics display: it holds an interval in seconds,
// shows it on a spin counter where the user can change it, and raises theTimerWentOff at
// every tick while it runs. A change made on the counter stops the timer and becomes the
// interval; the host starts it again.
#include <cstdint>

#include "forms/timer.h"
#include "forms/usercontrol.h"
#include "kelvadrin/SpinCounter.h"

namespace morquell {

class RefreshTimer : public forms::UserControl {
  Q_OBJECT

 public:
  explicit RefreshTimer(QWidget* parent = nullptr);

  // The interval in seconds, 0 to 999 (the longest interval the timer takes); any other
  // value raises 380 and changes nothing. The counter shows it rounded (halves to even),
  // the timer takes it in whole milliseconds.
  float RefreshValue() const { return refreshValue_; }
  void RefreshValue(float v);
  // RefreshValue, then the timer runs.
  void StartTimer(float newTimerValue);
  // The timer stops; the interval stays.
  void StopTimer();
  bool TimerEnabled() const { return TickTockTimer_.Enabled(); }
  void TimerEnabled(bool v) { TickTockTimer_.Enabled(v); }

 signals:
  void theTimerWentOff();

 private:
  void CounterChanged(int16_t n);

  float refreshValue_ = 0;
  // Set while RefreshValue hands its value to the counter, whose echo is then not a
  // change of the user's.
  bool showingValue_ = false;
  kelvadrin::SpinCounter* IntervalSpinCounter_;
  forms::Timer TickTockTimer_;
};

}  // namespace morquell
