#pragma once
// The identification box: a captioned, bordered label that tells a designer which control
// is placed where. It shows only while the host is in design mode (its ambient user mode
// false); in a running program it stays hidden whatever its Visible is set to.
#include "forms/label.h"

namespace forms {

class IdentificationBox : public Label {
  Q_OBJECT

 public:
  explicit IdentificationBox(QWidget* parent = nullptr);

  using Label::Visible;
  void Visible(bool v) override;
};

}  // namespace forms
