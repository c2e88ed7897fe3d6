#pragma once
// What the two spin-counter controls share (the button library's and the strategy
// library's): the handedness values, the number with its limits and how the two arrows
// step it, and where the label and the spin button go for each handedness. Each library
// compiles SpinRules.inl for itself, instantiated on its own control class, so the two
// libraries share no symbol and neither links the other.
#include <QWidget>
#include <cstdint>
#include <string>

#include "harrowel/IntegerData.h"

namespace controls {

enum class SpinCounterPossibilities : int32_t {
  LeftHandSpinCounter = 1,
  RighHandSpinCounter = 2,
  TopMountSpinCounter = 3,
  BottomMountSpinCounter = 4,
};

// `Control` only tells the libraries' copies apart.
template <class Control>
class SpinRules {
 public:
  int16_t Value() const { return counter_.Value(); }
  // Taken when 0 <= v <= MaximumLimit, or v < 0 while negative numbers are allowed;
  // whether it was taken.
  bool Take(int16_t v);
  // Loading: stored as given, without a check.
  void Load(int16_t v) { counter_.Default(v); }

  int16_t MaximumLimit() const { return maximumLimit_; }
  // 1 to 999 is taken (true); any other value is ignored. The number is not compared
  // with the new limit.
  bool MaximumLimit(int16_t v);
  void LoadMaximumLimit(int16_t v) { maximumLimit_ = v; }
  bool AllowNegNumbers() const { return allowNeg_; }
  void AllowNegNumbers(bool v) { allowNeg_ = v; }
  bool NumberWrap() const { return numberWrap_; }
  void NumberWrap(bool v) { numberWrap_ = v; }

  // The up arrow: one up while below the limit, else 1 (whatever NumberWrap says).
  void Up();
  // The down arrow: with wrap, one down from 2 and more, else the limit; with negatives,
  // one down; otherwise one down while above 0. A step below -32768 beeps and leaves the
  // number: false then, and the control shows and raises nothing.
  bool Down();

  // The number as the label shows it: "(007)", "(-005)".
  std::string Shown() const;

  // 1 to 4 is a handedness; any other value beeps (false).
  static bool AcceptsHandedness(SpinCounterPossibilities v);
  // Places the two children in pixels for the handedness: side by side for 1 and 2, the
  // label over the spin button (3) or under it (4), each half the inner height and the
  // label's width.
  static void Arrange(SpinCounterPossibilities v, QWidget& label, QWidget& spinButton, int innerHeight);
  // Both children take the control's inner height (pixels).
  static void FitHeight(QWidget& label, QWidget& spinButton, int innerHeight);

 private:
  harrowel::IntegerData counter_;
  int16_t maximumLimit_ = 0;
  bool allowNeg_ = false;
  bool numberWrap_ = false;
};

}  // namespace controls
