// The spin counters' shared rules; included and instantiated by each library that has one.
#include <cstdint>
#include <limits>

#include "controls/SpinRules.h"
#include "forms/extender.h"
#include "rt/format.h"
#include "rt/msgbox.h"

namespace controls {

template <class Control>
bool SpinRules<Control>::Take(int16_t v) {
  const bool accepted = (v >= 0 && v <= maximumLimit_) || (v < 0 && allowNeg_);
  if (accepted) counter_.Value(v);
  return accepted;
}

template <class Control>
bool SpinRules<Control>::MaximumLimit(int16_t v) {
  if (v < 1 || v > 999) return false;
  maximumLimit_ = v;
  return true;
}

template <class Control>
void SpinRules<Control>::Up() {
  counter_.IncrementToLimit(maximumLimit_);
}

template <class Control>
bool SpinRules<Control>::Down() {
  if (numberWrap_) {
    counter_.DecrementToUpperLimit(maximumLimit_);
  } else if (allowNeg_) {
    // The counter cannot go below its 16-bit range: a user's click there only beeps.
    if (counter_.Value() == std::numeric_limits<int16_t>::min()) {
      rt::Beep();
      return false;
    }
    counter_.Decrement();
  } else {
    counter_.DecrementToZero();
  }
  return true;
}

template <class Control>
std::string SpinRules<Control>::Shown() const {
  return std::string("(").append(rt::Format(counter_.Value(), "000")).append(")");
}

template <class Control>
bool SpinRules<Control>::AcceptsHandedness(SpinCounterPossibilities v) {
  const auto n = static_cast<int32_t>(v);
  if (n >= 1 && n <= 4) return true;
  rt::Beep();
  return false;
}

template <class Control>
void SpinRules<Control>::Arrange(SpinCounterPossibilities v, QWidget& label, QWidget& spinButton, int innerHeight) {
  forms::Extender l(label);
  forms::Extender s(spinButton);
  const int half = innerHeight / 2;
  switch (v) {
    case SpinCounterPossibilities::LeftHandSpinCounter:
      l.Left(35);
      l.Top(0);
      s.Move(0, 0, 33, s.Height());
      break;
    case SpinCounterPossibilities::RighHandSpinCounter:
      l.Left(0);
      l.Top(0);
      s.Move(67, 0, 33, s.Height());
      break;
    case SpinCounterPossibilities::TopMountSpinCounter:
      l.Move(0, 0, l.Width(), static_cast<float>(half));
      s.Move(0, static_cast<float>(half), l.Width(), static_cast<float>(innerHeight - half));
      break;
    case SpinCounterPossibilities::BottomMountSpinCounter:
      s.Move(0, 0, l.Width(), static_cast<float>(half));
      l.Move(0, static_cast<float>(half), l.Width(), static_cast<float>(innerHeight - half));
      break;
  }
}

template <class Control>
void SpinRules<Control>::FitHeight(QWidget& label, QWidget& spinButton, int innerHeight) {
  label.resize(label.width(), innerHeight);
  forms::Extender(spinButton).Height(static_cast<float>(innerHeight));
}

}  // namespace controls
