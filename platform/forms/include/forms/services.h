#pragma once
// What a program (and the control test main) calls once its forms::Application exists.

namespace forms {

// Makes Qt's message boxes, beep, sound output, file dialogs, document opening and screen
// the process defaults behind rt::MsgBox, rt::Beep, rt::Sound, rt::CommonDialogs,
// rt::Documents and rt::Screen, makes its picture clip the one rt::MakePictureClip hands
// out, and makes Qt's event processing rt's default event pump (dropping any pump set over
// it). They outlive the process reset, which drops only what a test sets over them.
void InstallQtServices();

}  // namespace forms
