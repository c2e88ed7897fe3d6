/*
 * Wraps rt::MsgBox into fixed boxes, each pairing a title, an icon and a button set with the
 * caller's text. DisplayYesNoCancelMessage passes the MsgResult on as its number.
 * DisplayYesNoMessage turns the MsgResult into a bool. BeepStopMessage beeps before its box
 * appears.
 */
#include "tillavent/OrvaneErrorMessages.h"

#include "rt/msgbox.h"

namespace tillavent {

using rt::MsgButtons;
using rt::MsgIcon;
using rt::MsgResult;

void OrvaneErrorMessages::BeepStopMessage(const std::string& MessageText) const {
  rt::Beep();
  rt::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Critical, "E R R O R");
}

void OrvaneErrorMessages::ComingInVersion(const std::string& strVersion) const {
  DisplayOKMessage("Coming in Version " + strVersion + ".....");
}

void OrvaneErrorMessages::ComingInVersionMessage() const { ComingInVersion("4.50"); }

void OrvaneErrorMessages::DisplayOKMessage(const std::string& MessageText) const {
  rt::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Information, "Please Reply");
}

void OrvaneErrorMessages::DisplaySTOPMessage(const std::string& MessageText) const {
  rt::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Critical, "Fatal Error!");
}

void OrvaneErrorMessages::DisplayWarningMessage(const std::string& MessageText) const {
  rt::MsgBox(MessageText, MsgButtons::OKOnly, MsgIcon::Question, "Warning!");
}

int16_t OrvaneErrorMessages::DisplayYesNoCancelMessage(const std::string& MessageText) const {
  // The result is passed on unchanged: the tests expect 6 for Yes, 7 for No and 2 for Cancel.
  return static_cast<int16_t>(rt::MsgBox(MessageText, MsgButtons::YesNoCancel, MsgIcon::Question, "Warning!"));
}

bool OrvaneErrorMessages::DisplayYesNoMessage(const std::string& MessageText) const {
  // Any answer other than No gives true, so a Cancel answer also counts as yes.
  return rt::MsgBox(MessageText, MsgButtons::YesNo, MsgIcon::Question, "Warning!") != MsgResult::No;
}

}  // namespace tillavent
