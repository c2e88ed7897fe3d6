#include "tillavent/OrvaneErrorMessages.h"

#include "forms/messagebox.h"

namespace tillavent {

using forms::MsgButtons;
using forms::MsgIcon;
using forms::MsgResult;

void OrvaneErrorMessages::BeepStopMessage(const std::string& MessageText) const {
  forms::Beep();
  forms::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Critical, "E R R O R");
}

void OrvaneErrorMessages::ComingInVersion(const std::string& strVersion) const {
  DisplayOKMessage("Coming in Version " + strVersion + ".....");
}

void OrvaneErrorMessages::ComingInVersionMessage() const { ComingInVersion("4.50"); }

void OrvaneErrorMessages::DisplayOKMessage(const std::string& MessageText) const {
  forms::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Information, "Please Reply");
}

void OrvaneErrorMessages::DisplaySTOPMessage(const std::string& MessageText) const {
  forms::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Critical, "Fatal Error!");
}

void OrvaneErrorMessages::DisplayWarningMessage(const std::string& MessageText) const {
  forms::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Question, "Warning!");
}

int16_t OrvaneErrorMessages::DisplayYesNoCancelMessage(const std::string& MessageText) const {
  return static_cast<int16_t>(forms::MsgBox(MessageText, MsgButtons::YesNoCancel, MsgIcon::Question, "Warning!"));
}

bool OrvaneErrorMessages::DisplayYesNoMessage(const std::string& MessageText) const {
  return forms::MsgBox(MessageText, MsgButtons::YesNo, MsgIcon::Question, "Warning!") != MsgResult::No;
}

}  // namespace tillavent
