#pragma once
// The check box, Value 0 (clear), 1 (checked) or 2 (grayed). Every change of the value
// raises Click, whether the user clicks the box or code sets Value; setting the value
// it already has raises nothing. A user's click checks a clear or grayed box and clears
// a checked one.
#include <QCheckBox>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* parent = nullptr);

  int16_t Value() const;
  // 0, 1 or 2; any other value is an invalid property value (380).
  void Value(int16_t v);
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
  void nextCheckState() override;

 private:
  void ApplyColours();

  uint32_t backColor_ = 0x8000000Fu;
  uint32_t foreColor_ = 0x80000012u;
  WidgetFont font_{this};
};

}  // namespace forms
