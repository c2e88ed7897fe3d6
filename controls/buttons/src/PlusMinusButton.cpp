#include "fenmorrow/PlusMinusButton.h"

#include "forms/extender.h"
#include "pictures.h"

namespace fenmorrow {

PlusMinusButton::PlusMinusButton(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(450 / 15, 450 / 15);

  auto* plus = ImagePlusMinus.Add(2, new forms::Image(this));
  forms::MoveTwips(*plus, 0, 0, 450, 450);
  plus->Picture(detail::PlusPicture());
  plus->ToolTipText("Click here for SUBTRACT-mode");

  auto* minus = ImagePlusMinus.Add(3, new forms::Image(this));
  forms::MoveTwips(*minus, 0, 0, 450, 450);
  minus->Picture(detail::MinusPicture());
  minus->ToolTipText("Click here for ADD-mode");
  minus->setVisible(false);

  connect(plus, &forms::Image::Click, this, &PlusMinusButton::PlusClicked);
  connect(minus, &forms::Image::Click, this, &PlusMinusButton::MinusClicked);
}

void PlusMinusButton::PlusClicked() {
  mode_ = PlusMinusPossibilities::aMinusButton;
  ImagePlusMinus(2).setVisible(false);
  ImagePlusMinus(3).setVisible(true);
  PlusMinusPossibilities copy = mode_;
  emit WasClicked(copy);
}

void PlusMinusButton::MinusClicked() {
  mode_ = PlusMinusPossibilities::aPlusButton;
  ImagePlusMinus(2).setVisible(true);
  ImagePlusMinus(3).setVisible(false);
  PlusMinusPossibilities copy = mode_;
  emit WasClicked(copy);
}

void PlusMinusButton::RestartYourself() { MinusClicked(); }

}  // namespace fenmorrow
