/*
 * Carries out the library's debug helper. The two range checks share one inclusive comparison in
 * LongIsValid, and the fatal-error box goes through the runtime's beep and message box.
 * TakeFatalError only hands its code on to DisplayErrorCodeMessage.
 */
#include "DebugObject.h"

#include "rt/msgbox.h"
#include "rt/pump.h"

namespace wystrel::detail {

bool DebugObject::BooBoo(int16_t) const { return false; }

void DebugObject::DisplayDebugInformation() const {}

void DebugObject::DisplayErrorCodeMessage(int16_t) const {}

void DebugObject::DisplaySystemErrorMessage(const std::string& ErrorMessage) const {
  rt::Beep();
  rt::MsgBox(ErrorMessage, rt::MsgButtons::OKOnly, rt::MsgIcon::Critical, "FATAL Program Error");
}

bool DebugObject::HandNumberIsValid(int16_t) const { return false; }

bool DebugObject::IntegerIsValid(int16_t ValueToValidate, int16_t LowerLimit, int16_t UpperLimit,
                                 int16_t ErrorType) const {
  // Each 16-bit argument widens to int32_t without loss, so this is the 32-bit check: 5 against
  // 1..12 passes, 13 fails.
  return LongIsValid(ValueToValidate, LowerLimit, UpperLimit, ErrorType);
}

bool DebugObject::LongIsValid(int32_t ValueToValidate, int32_t LowerLimit, int32_t UpperLimit,
                              int16_t ErrorType) const {
  // Both limits count as inside: against 1..12, the values 1 and 12 pass, while 0 calls
  // DisplayErrorCodeMessage with ErrorType and returns false.
  if (ValueToValidate < LowerLimit || ValueToValidate > UpperLimit) {
    DisplayErrorCodeMessage(ErrorType);
    return false;
  }
  return true;
}

void DebugObject::ReportInternalError(int16_t) const {}

bool DebugObject::SeatNumberIsValid(int16_t) const { return false; }

void DebugObject::SetBreakPointAT(int16_t, int16_t) const {}

void DebugObject::StallForAMoment() const { rt::DoEvents(); }

std::string DebugObject::SystemError(int16_t) const { return std::string(); }

// DisplayErrorCodeMessage as shown returns at once, so this call returns and the program goes on.
void DebugObject::TakeFatalError(int16_t ErrorCode) const { DisplayErrorCodeMessage(ErrorCode); }

}  // namespace wystrel::detail
