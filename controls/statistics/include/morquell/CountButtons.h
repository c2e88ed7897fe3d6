#pragma once
// Four option buttons in two independent pairs with which the user chooses what a count
// statistic is based on: running or true counts, and positive or negative counts. Every
// click is reported as ButtonSelectedWas with the button's number; the host decides what
// to show. Nothing is saved.
//
// Design: 9240 x 375 twips, filled by the panel `panelCountSelectionButtons`, which holds
// the two frames `fraButtonFrame` (1) and (2), one pair of buttons in each.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/design.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace morquell {

enum class CountButtonPossibilities : int32_t {
  buttonRunningCounts = 1,
  buttonTrueCounts = 2,
  buttonMinusCounts = 3,
  buttonPlusCounts = 4,
};

class CountButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CountButtons(QWidget* parent = nullptr);

  // Whether each button is selected. Setting one clears the other of its pair; selecting
  // a button that was not selected raises ButtonSelectedWas, as a click does.
  bool ButtonMinusCount() const { return MinusCountButton_->Value(); }
  void ButtonMinusCount(bool v) { MinusCountButton_->Value(v); }
  bool ButtonPlusCount() const { return PlusCountButton_->Value(); }
  void ButtonPlusCount(bool v) { PlusCountButton_->Value(v); }
  bool ButtonRunningCount() const { return RunningCountButton_->Value(); }
  void ButtonRunningCount(bool v) { RunningCountButton_->Value(v); }
  bool ButtonTrueCount() const { return TrueCountButton_->Value(); }
  void ButtonTrueCount(bool v) { TrueCountButton_->Value(v); }

 signals:
  void ButtonSelectedWas(morquell::CountButtonPossibilities SelectedButton);

 private:
  forms::OptionButton* Button(forms::Frame3D* frame, const char* name, const char* caption, uint32_t colour,
                              forms::TwipsRect place, CountButtonPossibilities number);

  forms::ControlArray<forms::Frame3D> fraButtonFrame{"fraButtonFrame"};
  forms::OptionButton* RunningCountButton_;
  forms::OptionButton* TrueCountButton_;
  forms::OptionButton* PlusCountButton_;
  forms::OptionButton* MinusCountButton_;
};

}  // namespace morquell
