#include "forms/combobox.h"

#include "forms/application.h"

#include <QSignalBlocker>

#include "forms/text.h"
#include "rt/error.h"

namespace forms {

// Window background and window text, as a text box.
ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), Look(this, Colours::Base, 0x80000005u, 0x80000008u) {
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this] { Dispatch(this, [this] { emit Click(); }); });
}

void ComboBox::AddItem(const std::string& item) {
  QSignalBlocker quiet(this);
  addItem(ToQString(item));
  if (count() == 1) setCurrentIndex(-1);  // adding selects nothing
}

void ComboBox::Clear() {
  QSignalBlocker quiet(this);
  clear();
}

std::string ComboBox::List(int16_t index) const {
  if (index < 0 || index >= count()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  return FromQString(itemText(index));
}

void ComboBox::ListIndex(int16_t v) {
  if (v < -1 || v >= count()) rt::Raise(rt::err::InvalidPropertyValue);
  if (v == currentIndex()) return;
  {
    QSignalBlocker quiet(this);
    setCurrentIndex(v);
  }
  if (v >= 0) emit Click();
}

std::string ComboBox::Text() const { return FromQString(currentText()); }

}  // namespace forms
