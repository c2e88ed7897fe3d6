#include "forms/checkbox.h"

#include "forms/application.h"

#include <QPalette>
#include <QSignalBlocker>

#include "forms/text.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

CheckBox::CheckBox(QWidget* parent) : WithLook(parent, Colours::Window) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  connect(this, &QCheckBox::stateChanged, this, [this] { Dispatch(this, [this] { emit Click(); }); });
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
  const int16_t before = Value();
  {
    // A change made from code raises its Click here, outside Qt's signal, so an error
    // of the handler goes back to the code that set the value.
    const QSignalBlocker quiet(this);
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  }
  update();
  if (Value() != before) emit Click();
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }


}  // namespace forms
