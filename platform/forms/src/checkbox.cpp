#include "forms/checkbox.h"

#include <QPalette>

#include "forms/text.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  ApplyColours();
  connect(this, &QCheckBox::stateChanged, this, [this] { emit Click(); });
}

int16_t CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::Value(int16_t v) {
  if (v < 0 || v > 2) rt::Raise(rt::err::InvalidPropertyValue);
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

std::string CheckBox::Caption() const { return FromQString(text()); }
void CheckBox::Caption(const std::string& v) { setText(ToQString(v)); }

void CheckBox::BackColor(uint32_t v) {
  backColor_ = v;
  ApplyColours();
}

void CheckBox::ForeColor(uint32_t v) {
  foreColor_ = v;
  ApplyColours();
}

void CheckBox::ApplyColours() {
  QPalette p = palette();
  p.setColor(QPalette::Window, FromOleColor(backColor_));
  p.setColor(QPalette::WindowText, FromOleColor(foreColor_));
  setPalette(p);
}

std::string CheckBox::ToolTipText() const { return FromQString(toolTip()); }
void CheckBox::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

}  // namespace forms
