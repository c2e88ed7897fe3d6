#pragma once
// Range checks, a fatal-error box and placeholders that the library keeps one of; no
// client can make one and no member of the library calls it.
#include <cstdint>
#include <string>

namespace wystrel::detail {

class DebugObject {
 public:
  bool BooBoo(int16_t X) const;
  void DisplayDebugInformation() const;
  void DisplayErrorCodeMessage(int16_t ErrorCode) const;
  // Beeps, then a stop box titled "FATAL Program Error".
  void DisplaySystemErrorMessage(const std::string& ErrorMessage) const;
  bool HandNumberIsValid(int16_t HandNumber) const;
  // Inclusive limits, not put in order first: with Lower > Upper every value fails.
  bool IntegerIsValid(int16_t ValueToValidate, int16_t LowerLimit, int16_t UpperLimit, int16_t ErrorType) const;
  bool LongIsValid(int32_t ValueToValidate, int32_t LowerLimit, int32_t UpperLimit, int16_t ErrorType) const;
  void ReportInternalError(int16_t InternalErrorCode) const;
  bool SeatNumberIsValid(int16_t SeatNumber) const;
  void SetBreakPointAT(int16_t RoundNumber, int16_t SeatNumber) const;
  // Lets pending events run once.
  void StallForAMoment() const;
  std::string SystemError(int16_t ErrorMessage) const;
  void TakeFatalError(int16_t ErrorCode) const;
};

}  // namespace wystrel::detail
