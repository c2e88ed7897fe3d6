#include "forms/optionbutton.h"

#include <QPalette>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
  // Qt's own exclusive groups cannot be cleared from code; these buttons clear their
  // neighbours themselves.
  setAutoExclusive(false);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  ApplyColours();
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (!on) return;
    if (QWidget* container = parentWidget())
      for (OptionButton* b : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
        if (b != this) b->setChecked(false);
    emit Click();
  });
}

std::string OptionButton::Caption() const { return FromQString(text()); }
void OptionButton::Caption(const std::string& v) { setText(ToQString(v)); }

void OptionButton::BackColor(uint32_t v) {
  backColor_ = v;
  ApplyColours();
}

void OptionButton::ForeColor(uint32_t v) {
  foreColor_ = v;
  ApplyColours();
}

void OptionButton::ApplyColours() {
  QPalette p = palette();
  p.setColor(QPalette::Window, FromOleColor(backColor_));
  p.setColor(QPalette::WindowText, FromOleColor(foreColor_));
  setPalette(p);
}

std::string OptionButton::ToolTipText() const { return FromQString(toolTip()); }
void OptionButton::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

}  // namespace forms
