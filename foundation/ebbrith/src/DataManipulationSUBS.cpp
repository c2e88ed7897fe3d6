/*
 * Stateless data helpers: card rank and name conversions, swaps and moves, toggles, trimming and
 * rotation of strings, array-bound tests and small counter steps. Every method is const; results
 * come back as return values or through reference arguments. Whole-number steps use rt's checked
 * arithmetic, so an overflow raises instead of wrapping. The range test in the anonymous namespace
 * orders its bounds on copies before it compares.
 */
#include "ebbrith/DataManipulationSUBS.h"

#include "ebbrith/CommonSUBs.h"
#include "rt/arith.h"
#include "rt/format.h"

namespace ebbrith {

namespace {

// Both ends included, whichever bound is the larger; the caller's bounds stay.
bool InRange(int16_t value, int16_t low, int16_t high) {
  // The bounds arrive by value, so the swap orders only the copies: 5 tested against 9 and 1 is
  // tested as 1..9 and is true.
  if (low > high) CommonSUBs::SWAPInt(low, high);
  return value >= low && value <= high;
}

// Keeps the last two decimal digits, so 213 and 13 both give King; C++ % keeps the sign, so a
// negative input gives a negative rank that falls to "?".
int16_t RankOf(int16_t valueIn) { return static_cast<int16_t>(valueIn % 100); }

}  // namespace

// Appends carriage return then line feed.
std::string DataManipulationSUBS::AppendCRandLF(const std::string& TextIn) const { return TextIn + "\r\n"; }

int16_t DataManipulationSUBS::Ascii(const std::string& StringChar) const {
  // The first byte is read as unsigned, so the range is 0 to 255 with no negatives; an empty
  // string gives 0.
  return StringChar.empty() ? 0 : static_cast<int16_t>(static_cast<unsigned char>(StringChar[0]));
}

int16_t DataManipulationSUBS::CardStringToValue(const std::string& StringIn) const {
  // Only a single character is accepted: "10" and lowercase letters give 0.
  if (StringIn.size() != 1) return 0;
  char c = StringIn[0];
  if (c == 'A') return 1;
  if (c >= '2' && c <= '9') return static_cast<int16_t>(c - '0');
  // Ten and every face card give 10, so the result cannot be turned back into a rank by
  // CardValueToString, which reads 11 as J.
  if (c == 'T' || c == 'J' || c == 'Q' || c == 'K') return 10;
  return 0;
}

std::string DataManipulationSUBS::CardValueToFullString(const int16_t& ValueIn) const {
  int16_t r = RankOf(ValueIn);
  switch (r) {
    case 1: return "Ace";
    // Ten is spelled as digits here, while CardValueToString gives "T".
    case 10: return "10";
    case 11: return "Jack";
    case 12: return "Queen";
    case 13: return "King";
    // 0 and 14 to 99 give "?".
    default: return r >= 2 && r <= 9 ? std::to_string(r) : "?";
  }
}

std::string DataManipulationSUBS::CardValueToString(const int16_t& ValueIn) const {
  int16_t r = RankOf(ValueIn);
  switch (r) {
    case 1: return "A";
    case 10: return "T";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return r >= 2 && r <= 9 ? std::to_string(r) : "?";
  }
}

void DataManipulationSUBS::IntegerMove(int16_t& FromInteger, int16_t& ToInteger) const {
  ToInteger = FromInteger;
  // The source is cleared after the copy; if both references name one variable, it ends as 0.
  FromInteger = 0;
}

int16_t DataManipulationSUBS::iToggle(int16_t& ValueToToggle) const {
  // Checked negation, so -32768 raises.
  ValueToToggle = rt::Neg16(ValueToToggle);
  return ValueToToggle;
}

bool DataManipulationSUBS::OneORtheOtherIntegerIsNotZero(const int16_t& Value1, const int16_t& Value2) const {
  // Tests for a positive value, not for nonzero: true when exactly one is positive, so (5, 0) is
  // true, (5, 3) is false and (-1, 0) is false.
  return (Value1 > 0) != (Value2 > 0);
}

int16_t DataManipulationSUBS::retDecrement(int16_t& retValue) const {
  // Checked, so -32768 raises before anything is stored.
  retValue = rt::Sub16(retValue, 1);
  return retValue;
}

int16_t DataManipulationSUBS::retDecrementToLimit(int16_t& retValue, const rt::Variant& retLimit) const {
  int16_t v = rt::Sub16(retValue, 1);
  // Counts down to 1 and then wraps to the limit, which is taken from the Variant.
  if (v < 1) v = retLimit.ToInteger();
  retValue = v;
  return retValue;
}

std::string DataManipulationSUBS::RotateString(const std::string& ThisString,
                                               std::optional<int16_t> DirectionToRotate) const {
  // An empty string cannot be rotated and raises an invalid call.
  if (ThisString.empty()) rt::Raise(rt::err::InvalidCall);
  int16_t dir = DirectionToRotate.value_or(static_cast<int16_t>(StringRotation::RotateLeft));
  size_t n = ThisString.size() - 1;
  // Left moves the first character to the end: "abc" gives "bca".
  if (dir == static_cast<int16_t>(StringRotation::RotateLeft)) return ThisString.substr(1) + ThisString[0];
  // Right moves the last character to the front: "abc" gives "cab".
  if (dir == static_cast<int16_t>(StringRotation::RotateRight)) return ThisString.back() + ThisString.substr(0, n);
  // Any other direction gives an empty string.
  return {};
}

bool DataManipulationSUBS::SizeOfIntArrayIs(const rt::Array<int16_t>& ThisData, const int16_t& HigherValue) const {
  // True only for an array based at 1 whose upper bound is exactly HigherValue.
  return ThisData.LBound(1) == 1 && ThisData.UBound(1) == HigherValue;
}

bool DataManipulationSUBS::SizeOfIntArrayIsBetween(const rt::Array<int16_t>& ThisData, const int16_t& LowerValue,
                                                   const int16_t& HigherValue) const {
  // Both bounds must fall inside the range, and CheckInt16 raises for a bound outside 16 bits; an
  // array of 0..5 tested against 1..10 fails on its lower bound.
  if (!InRange(rt::CheckInt16(ThisData.LBound(1)), LowerValue, HigherValue)) return false;
  return InRange(rt::CheckInt16(ThisData.UBound(1)), LowerValue, HigherValue);
}

void DataManipulationSUBS::SwapBOOL(bool& LeftBoolean, bool& RightBoolean) const { std::swap(LeftBoolean, RightBoolean); }
void DataManipulationSUBS::SwapBYTEs(uint8_t& LeftByte, uint8_t& RightByte) const { std::swap(LeftByte, RightByte); }

void DataManipulationSUBS::SwapFromHighestToLowest(int16_t& Value1, int16_t& Value2) const {
  // Leaves the larger value in Value1.
  if (Value2 > Value1) SWAPInt(Value1, Value2);
}
void DataManipulationSUBS::SwapFromLowestToHighest(int16_t& Value1, int16_t& Value2) const {
  // Leaves the smaller value in Value1.
  if (Value1 > Value2) SWAPInt(Value1, Value2);
}
void DataManipulationSUBS::SWAPInt(int16_t& LeftInteger, int16_t& RightInteger) const {
  CommonSUBs::SWAPInt(LeftInteger, RightInteger);
}
void DataManipulationSUBS::SWAPLong(int32_t& LeftLong, int32_t& RightLong) const { std::swap(LeftLong, RightLong); }

int16_t DataManipulationSUBS::TheOtherInteger(const int16_t& IntegerValue, const int16_t& Choice1,
                                              const int16_t& Choice2) const {
  // Returns the partner of whichever choice matches: 2 with choices 1 and 2 gives 1, and a value
  // matching neither comes back unchanged.
  if (IntegerValue == Choice1) return Choice2;
  if (IntegerValue == Choice2) return Choice1;
  return IntegerValue;
}
int32_t DataManipulationSUBS::TheOtherLong(const int32_t& LongValue, const int32_t& Choice1,
                                           const int32_t& Choice2) const {
  if (LongValue == Choice1) return Choice2;
  if (LongValue == Choice2) return Choice1;
  return LongValue;
}

bool DataManipulationSUBS::ToggleSwitch(bool& Toggle) const {
  Toggle = !Toggle;
  return Toggle;
}

// std::to_string gives no leading space or padding.
std::string DataManipulationSUBS::TrimInteger(const int16_t& NumberIn) const { return std::to_string(NumberIn); }
std::string DataManipulationSUBS::Trimit(const std::string& TrimString) const { return rt::Trim(TrimString); }
std::string DataManipulationSUBS::TrimLong(const int32_t& NumberIn) const { return std::to_string(NumberIn); }

std::string DataManipulationSUBS::Val2ValPercent(const int16_t& Value1, const int16_t& Value2) const {
  // The second number is the last of Value2 values counted from Value1: 10 and 5 give 10 and 14.
  // Both steps are checked.
  int16_t s = rt::Sub16(rt::Add16(Value1, Value2), 1);
  return rt::Format(Value1, "##") + "-" + rt::Format(s, "##") + " %";
}

int16_t DataManipulationSUBS::WhichOneORtheOtherIntegerIsNotZero(const int16_t& Value1, const int16_t& Value2) const {
  if (!OneORtheOtherIntegerIsNotZero(Value1, Value2)) return 0;
  // 1 names Value1 as the positive one and 2 names Value2; 0 means the test above failed.
  return Value1 >= 1 ? 1 : 2;
}

int16_t DataManipulationSUBS::ZeroBased(const int16_t& ValueToZeroBase) const {
  return rt::Sub16(ValueToZeroBase, 1);
}

bool DataManipulationSUBS::ZeroBaseCompare(const int16_t& ValueToZeroBase, const rt::Variant& CompareValue) const {
  // The checked subtract happens first, then the comparison follows rt::Variant's equality rules.
  return CompareValue == rt::Variant(rt::Sub16(ValueToZeroBase, 1));
}

}  // namespace ebbrith
