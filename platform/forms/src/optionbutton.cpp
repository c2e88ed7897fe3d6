#include "forms/optionbutton.h"

#include "forms/application.h"

#include <QPalette>
#include <QSignalBlocker>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

OptionButton::OptionButton(QWidget* parent) : WithLook(parent, Colours::Window) {
  // Qt's own exclusive groups cannot be cleared from code; these buttons clear their
  // neighbours themselves.
  setAutoExclusive(false);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (!on) return;
    ClearNeighbours();
    Dispatch(this, [this] { emit Click(); });
  });
}

void OptionButton::Value(bool v) {
  if (v == isChecked()) return;
  {
    // A change made from code raises its Click here, outside Qt's signal, so an error
    // of the handler goes back to the code that set the value.
    const QSignalBlocker quiet(this);
    setChecked(v);
  }
  update();
  if (!v) return;
  ClearNeighbours();
  emit Click();
}

void OptionButton::ClearNeighbours() {
  if (QWidget* container = parentWidget())
    for (OptionButton* b : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
      if (b != this) b->setChecked(false);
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
