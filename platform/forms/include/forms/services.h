#pragma once
// What a program (and the control test main) calls once its QApplication exists.

namespace forms {

// Makes Qt's message boxes, beep and sound output the process defaults behind rt::MsgBox,
// rt::Beep and rt::Sound, and installs Qt's event processing as rt's event pump.
void InstallQtServices();

}  // namespace forms
