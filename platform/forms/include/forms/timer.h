#pragma once
// The forms timer (made disabled): while Enabled, Timer ticks every Interval milliseconds; at
// Interval 0 it does not tick, enabled or not. WaitForTick is the wait of controls that blink: it lets
// pending events run until a flag that a tick handler sets becomes true.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

namespace forms {

class Timer : public QObject {
  Q_OBJECT

 public:
  // The longest interval: 999 seconds.
  static constexpr int32_t kMaxInterval = 999000;

  explicit Timer(QObject* parent = nullptr);

  int32_t Interval() const { return interval_; }
  // Negative or above kMaxInterval: invalid property value (380), nothing changes.
  void Interval(int32_t milliseconds);
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);

 signals:
  void Tick();

 private:
  void Apply();

  QTimer timer_;
  int32_t interval_ = 0;
  bool enabled_ = false;
};

// Lets pending events run until `done` is true, which a handler of `timer`'s tick sets. A
// wait on a timer at interval 0, which never ticks, is a wait of 0: it lets pending events
// run once and returns. A wait also ends, `done` still false, once an event during it sets
// the timer's interval to 0 or disables a timer that was enabled (on entry or later in the
// wait), as the tick would then never come. In the pause timer's zero-time mode it logs the
// wait (timer `who`, call `call`, `seconds`) in rt's wait log and lets events run once, so
// tests read the waits instead of a clock. Nothing guards against a wait inside a wait.
void WaitForTick(const Timer& timer, const bool& done, const std::string& who, const std::string& call,
                 double seconds);

}  // namespace forms
