/*
 * Declares a set of small conversions on cards, numbers, flags and text, all as const members of a
 * class with no fields, so one object can be shared and its calls made in any order. Most bodies
 * are defined elsewhere. The inline ones return fixed codes, turn a flag into 1 or 0, or set a
 * value to -1. RotateString takes a raw 16-bit direction, and the enum overload only converts its
 * value to that form before calling it.
 */
#pragma once
// Small stateless data conversions: card rank texts, swaps, toggles, text helpers.
#include <cstdint>
#include <optional>
#include <string>

#include "rt/array.h"
#include "rt/variant.h"

namespace ebbrith {

// -1 and 1 are the two directions the integer form of RotateString accepts.
enum class StringRotation : int16_t { RotateLeft = -1, RotateRight = 1 };

class DataManipulationSUBS {
 public:
  std::string AppendCRandLF(const std::string& TextIn) const;
  // 64 is one below the ASCII code of 'A'; the 48 below is the code of '0', one below '1'.
  int16_t AscAminus1() const { return 64; }
  int16_t Asc1minus1() const { return 48; }
  int16_t Ascii(const std::string& StringChar) const;
  // True gives 1 here, not -1.
  int16_t BooleanValue(const bool& TheBoolean) const { return TheBoolean ? 1 : 0; }
  int16_t CardStringToValue(const std::string& StringIn) const;
  std::string CardValueToFullString(const int16_t& ValueIn) const;
  std::string CardValueToString(const int16_t& ValueIn) const;
  void IntegerMove(int16_t& FromInteger, int16_t& ToInteger) const;
  int16_t iToggle(int16_t& ValueToToggle) const;
  // Both zap helpers set their argument to -1: this one as an integer, Zapp as a float.
  void IZapp(int16_t& Zapin) const { Zapin = -1; }
  bool OneORtheOtherIntegerIsNotZero(const int16_t& Value1, const int16_t& Value2) const;
  int16_t retDecrement(int16_t& retValue) const;
  int16_t retDecrementToLimit(int16_t& retValue, const rt::Variant& retLimit) const;
  // The direction defaults to RotateLeft; a direction of another value gives "".
  std::string RotateString(const std::string& ThisString,
                           std::optional<int16_t> DirectionToRotate = std::nullopt) const;
  std::string RotateString(const std::string& ThisString, StringRotation DirectionToRotate) const {
    return RotateString(ThisString, static_cast<int16_t>(DirectionToRotate));
  }
  bool SizeOfIntArrayIs(const rt::Array<int16_t>& ThisData, const int16_t& HigherValue) const;
  bool SizeOfIntArrayIsBetween(const rt::Array<int16_t>& ThisData, const int16_t& LowerValue,
                               const int16_t& HigherValue) const;
  void SwapBOOL(bool& LeftBoolean, bool& RightBoolean) const;
  void SwapBYTEs(uint8_t& LeftByte, uint8_t& RightByte) const;
  void SwapFromHighestToLowest(int16_t& Value1, int16_t& Value2) const;
  void SwapFromLowestToHighest(int16_t& Value1, int16_t& Value2) const;
  void SWAPInt(int16_t& LeftInteger, int16_t& RightInteger) const;
  void SWAPLong(int32_t& LeftLong, int32_t& RightLong) const;
  int16_t TheOtherInteger(const int16_t& IntegerValue, const int16_t& Choice1, const int16_t& Choice2) const;
  int32_t TheOtherLong(const int32_t& LongValue, const int32_t& Choice1, const int32_t& Choice2) const;
  bool ToggleSwitch(bool& Toggle) const;
  std::string TrimInteger(const int16_t& NumberIn) const;
  std::string Trimit(const std::string& TrimString) const;
  std::string TrimLong(const int32_t& NumberIn) const;
  std::string Val2ValPercent(const int16_t& Value1, const int16_t& Value2) const;
  int16_t WhichOneORtheOtherIntegerIsNotZero(const int16_t& Value1, const int16_t& Value2) const;
  void Zapp(float& Zapin) const { Zapin = -1.0f; }
  int16_t ZeroBased(const int16_t& ValueToZeroBase) const;
  bool ZeroBaseCompare(const int16_t& ValueToZeroBase, const rt::Variant& CompareValue) const;
};

}  // namespace ebbrith
