#include "forms/idbox.h"

#include "forms/ambient.h"

namespace forms {

IdentificationBox::IdentificationBox(QWidget* parent) : Label(parent) {
  Alignment(LabelAlignment::Center);
  BorderStyle(1);
  Label::Visible(false);
}

void IdentificationBox::Visible(bool v) { Label::Visible(v && !AmbientOf(this).UserMode); }

}  // namespace forms
