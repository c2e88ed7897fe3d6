/*
 * Pairs a GameNoSpinBox with a scroll bar below it, so the game number can be changed by either
 * one. A change reported by the box is re-emitted and moves the bar to match; a move of the bar is
 * pushed into the box, re-emitted and reported as GameNumberChanged. GameNumberValue reads and
 * writes through the inner box.
 */
#include "draventh/GameNoComboBox.h"

#include "forms/design.h"

namespace draventh {

GameNoComboBox::GameNoComboBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1665, 1050));

  GameNumber_ = forms::Make<GameNoSpinBox>(this, "GameNumber", {0, 0, 1665, 735});
  // The inner box's caption is set by reading a one-entry bag through its property table, which
  // writes the label directly.
  forms::PropertyBag design;
  design.WriteProperty("UpperLabel", "Game No.");
  GameNumber_->ReadProperties(design);

  scrollGameNo_ = forms::Make<forms::ScrollBar>(this, "scrollGameNo", {0, 765, 1665, 255});
  // The range 0 to 32767 fits int16_t, which MoveBar casts to.
  scrollGameNo_->Min(0);
  scrollGameNo_->Max(32767);
  scrollGameNo_->LargeChange(1000);
  scrollGameNo_->SmallChange(1);

  connect(GameNumber_, &GameNoSpinBox::GameNumberChanged, this, &GameNoComboBox::BoxChanged);
  connect(scrollGameNo_, &forms::ScrollBar::Change, this, &GameNoComboBox::ScrollMoved);
  connect(scrollGameNo_, &forms::ScrollBar::Scroll, this, &GameNoComboBox::ScrollMoved);
}

int32_t GameNoComboBox::GameNumberValue() const { return GameNumber_->GameNumberValue(); }

void GameNoComboBox::GameNumberValue(int32_t v) {
  GameNumber_->GameNumberValue(v);
  emit PropertyChanged("GameNumberValue");
}

void GameNoComboBox::MoveBar(int32_t n) {
  // Numbers outside the bar's range leave the bar where it was, e.g. 40000 typed into the box;
  // inside the range the int16_t cast loses nothing.
  if (n >= scrollGameNo_->Min() && n <= scrollGameNo_->Max()) scrollGameNo_->Value(static_cast<int16_t>(n));
}

// Emits SpinValueChanged, moves the bar, then emits GameNumberChanged, in that order.
void GameNoComboBox::BoxChanged(int32_t n) {
  int32_t copy = n;
  emit SpinValueChanged(copy);
  MoveBar(n);
  copy = n;
  emit GameNumberChanged(copy);
}

// Handles both Change and Scroll. Pushing the value into the box does not make the box emit
// GameNumberChanged, so BoxChanged is not re-entered.
void GameNoComboBox::ScrollMoved() {
  const int32_t v = scrollGameNo_->Value();
  GameNumber_->GameNumberValue(v);
  int32_t copy = v;
  emit ScrollValueChanged(copy);
  MoveBar(v);
  copy = v;
  emit GameNumberChanged(copy);
}

const forms::PropertyTable<GameNoComboBox>& GameNoComboBox::Properties() {
  using T = GameNoComboBox;
  static const auto table = forms::PropertyTable<T>().Add<int32_t>(
      "GameNumberValue", 0, [](const T& c) { return c.GameNumberValue(); },
      [](T& c, int32_t v) { c.GameNumberValue(v); });
  return table;
}

void GameNoComboBox::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void GameNoComboBox::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
