#pragma once
// The Qt message boxes and beep behind rt::MsgBox and rt::Beep.
#include "rt/msgbox.h"

namespace forms {

// A modal QMessageBox over the active window. Escape and the close box answer Cancel
// where the box has a Cancel button and OK on a lone OK button; Yes/No and
// Abort/Retry/Ignore boxes can only be closed by one of their buttons. With no
// QApplication in the process nothing can be shown: the box answers its first button,
// as Enter would.
class QtMessageBoxService : public rt::MessageBoxService {
 public:
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override;
  void Beep() override;
};

}  // namespace forms
