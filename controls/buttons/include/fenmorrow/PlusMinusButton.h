#pragma once
// Toggles between an add mode (a plus picture) and a subtract mode (a minus picture).
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/image.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

enum class PlusMinusPossibilities : int32_t {
  aPlusButton = 2,
  aMinusButton = 3,
};

class PlusMinusButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlusMinusButton(QWidget* parent = nullptr);

  // 0 until the first click or restart.
  PlusMinusPossibilities PlusMinusButtonIs() const { return mode_; }
  // Add mode from any state, with WasClicked.
  void RestartYourself();

 signals:
  void WasClicked(fenmorrow::PlusMinusPossibilities WhichButton);

 private:
  void PlusClicked();
  void MinusClicked();

  PlusMinusPossibilities mode_ = static_cast<PlusMinusPossibilities>(0);
  forms::ControlArray<forms::Image> ImagePlusMinus{"ImagePlusMinus"};
};

}  // namespace fenmorrow
