#pragma once
// A shuffle code shown as text beside its label.
#include <string>

#include "forms/label.h"
#include "forms/textbox.h"
#include "forms/usercontrol.h"

namespace draventh {

class ShuffleCodeDisplay : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShuffleCodeDisplay(QWidget* parent = nullptr);

  std::string ShuffleCodeString() const;
  void ShuffleCodeString(const std::string& v);

 private:
  forms::Label* Label1_;
  forms::TextBox* textShuffleCode_;
};

}  // namespace draventh
