#pragma once
// The option button. The option buttons of one container select one of them: selecting
// one clears the others. Selecting a button that was not selected raises its Click,
// whether the user clicks it or code sets Value to true; a click on a selected button,
// or setting Value to true again, raises nothing. Code may clear every button.
#include <QRadioButton>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

namespace forms {

class OptionButton : public WithLook<QRadioButton> {
  Q_OBJECT

 public:
  explicit OptionButton(QWidget* parent = nullptr);

  bool Value() const { return isChecked(); }
  void Value(bool v);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override { detail::PaintIndicatorButton(*this, true); }
  // The whole face takes the click, caption included.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void ShowCaption(const QString& text) override { setText(text); }
  // A click selects; it never clears.
  void nextCheckState() override { setChecked(true); }

 private:
  void ClearNeighbours();

};

// What an option button loaded into a control array takes over from the element it
// copies: its caption, colours, font (a copy of its own), tool tip and whether it is
// enabled. It starts cleared.
void CopyDesign(const OptionButton& from, OptionButton& to);

}  // namespace forms
