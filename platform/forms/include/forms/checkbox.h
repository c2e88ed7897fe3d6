#pragma once
// The check box, Value 0 (clear), 1 (checked) or 2 (grayed). Every change of the value
// raises Click, whether the user clicks the box or code sets Value; setting the value
// it already has raises nothing. A user's click checks a clear or grayed box and clears
// a checked one.
#include <QCheckBox>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

namespace forms {

class CheckBox : public WithLook<QCheckBox> {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* parent = nullptr);

  int16_t Value() const;
  // 0, 1 or 2; any other value is an invalid property value (380).
  void Value(int16_t v);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override { detail::PaintIndicatorButton(*this, false); }
  // The whole face takes the click, caption included.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void ShowCaption(const QString& text) override { setText(text); }
  void nextCheckState() override;

};

}  // namespace forms
