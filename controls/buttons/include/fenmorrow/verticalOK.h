#pragma once
// A single narrow OK button whose caption and font the host can change.
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

class verticalOK : public forms::UserControl {
  Q_OBJECT

 public:
  explicit verticalOK(QWidget* parent = nullptr);

  std::string Caption() const;
  void Caption(const std::string& v);
  // The button's own font object: changing it changes the button.
  std::shared_ptr<forms::StdFont> Font() const;
  // The button takes the object by reference; no object fails (380).
  void Font(std::shared_ptr<forms::StdFont> v);

 signals:
  void OKWasClicked();

 private:
  forms::CommandButton* commandVerticalOK_;
};

}  // namespace fenmorrow
