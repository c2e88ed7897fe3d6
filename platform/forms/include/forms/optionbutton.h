#pragma once
// The option button. The option buttons of one container select one of them: selecting
// one clears the others. Selecting a button that was not selected raises its Click,
// whether the user clicks it or code sets Value to true; a click on a selected button,
// or setting Value to true again, raises nothing. Code may clear every button.
#include <QRadioButton>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit OptionButton(QWidget* parent = nullptr);

  bool Value() const { return isChecked(); }
  void Value(bool v) { setChecked(v); }
  std::string Caption() const;
  void Caption(const std::string& v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 signals:
  void Click();

 protected:
  // A click selects; it never clears.
  void nextCheckState() override { setChecked(true); }

 private:
  void ApplyColours();

  uint32_t backColor_ = 0x8000000Fu;
  uint32_t foreColor_ = 0x80000012u;
  WidgetFont font_{this};
};

}  // namespace forms
