#pragma once
// A name box with an OK/Cancel pair: OK reports the typed name as it stands. The first
// click in the box empties it of its prompt; OK can be pressed once the box holds a name.
#include <string>

#include "fenmorrow/ssOKCancel.h"
#include "forms/label.h"
#include "forms/textbox.h"
#include "forms/usercontrol.h"

namespace wendrake {

class FileNameOKCancel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit FileNameOKCancel(QWidget* parent = nullptr);

 signals:
  void FilenameIS(const std::string& enteredFileName);

 private:
  // Whether the first click has emptied the name box.
  bool emptied_ = false;
  forms::Label* lblFileName_;
  forms::TextBox* textBoxFileName_;
  fenmorrow::ssOKCancel* cmdOKCancel_;
};

}  // namespace wendrake
