/*
 * Two images of the same size, stacked on each other, act as one toggle. Clicking the visible plus
 * image shows the minus image and reports aMinusButton. Clicking the minus image does the reverse
 * and reports aPlusButton. Exactly one image is visible at a time, and mode_ always matches the
 * image now showing.
 */
#include "fenmorrow/PlusMinusButton.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/paint.h"
#include "paint/pictures.h"

namespace fenmorrow {

PlusMinusButton::PlusMinusButton(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(450, 450));

  auto* plus = forms::Make(ImagePlusMinus, 2, this, {0, 0, 450, 450});
  plus->Picture(forms::PaintedPixmap(paint::PlusSign()));
  plus->ToolTipText("Click here for SUBTRACT-mode");

  auto* minus = forms::Make(ImagePlusMinus, 3, this, {0, 0, 450, 450});
  minus->Picture(forms::PaintedPixmap(paint::MinusSign()));
  minus->ToolTipText("Click here for ADD-mode");
  // The control starts in the plus state with only image 2 visible, because both images cover the
  // same rectangle.
  minus->setVisible(false);

  connect(plus, &forms::Image::Click, this, &PlusMinusButton::PlusClicked);
  connect(minus, &forms::Image::Click, this, &PlusMinusButton::MinusClicked);
}

void PlusMinusButton::PlusClicked() {
  mode_ = PlusMinusPossibilities::aMinusButton;
  ImagePlusMinus(2).setVisible(false);
  ImagePlusMinus(3).setVisible(true);
  // The local holds the mode value that goes out with the signal.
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

// Returns to the plus state by running the minus-click path, which also emits
// WasClicked(aPlusButton).
void PlusMinusButton::RestartYourself() { MinusClicked(); }

}  // namespace fenmorrow
