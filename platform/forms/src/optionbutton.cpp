#include "forms/optionbutton.h"

#include "forms/application.h"

#include <QPalette>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Look(this, Colours::Window) {
  // Qt's own exclusive groups cannot be cleared from code; these buttons clear their
  // neighbours themselves.
  setAutoExclusive(false);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (!on) return;
    if (QWidget* container = parentWidget())
      for (OptionButton* b : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
        if (b != this) b->setChecked(false);
    Dispatch(this, [this] { emit Click(); });
  });
}

void CopyDesign(const OptionButton& from, OptionButton& to) {
  to.Caption(from.Caption());
  to.BackColor(from.BackColor());
  to.ForeColor(from.ForeColor());
  to.Font(from.Font()->Clone());
  to.ToolTipText(from.ToolTipText());
  to.setEnabled(from.isEnabled());
}

}  // namespace forms
