#pragma once
// Whole-number arithmetic and conversions as the run time does them: every result is
// checked before it is stored (error 6), fractions round halves to even, whole-number
// division truncates, and division by zero raises 11.
#include <cmath>
#include <cstdint>
#include <limits>

#include "rt/error.h"

namespace rt {

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionByZero();

inline int16_t CheckInt16(int64_t v) {
  if (v < INT16_MIN || v > INT16_MAX) [[unlikely]] RaiseOverflow();
  return static_cast<int16_t>(v);
}
inline int32_t CheckInt32(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) [[unlikely]] RaiseOverflow();
  return static_cast<int32_t>(v);
}
inline uint8_t CheckByte(int64_t v) {
  if (v < 0 || v > 255) [[unlikely]] RaiseOverflow();
  return static_cast<uint8_t>(v);
}

// The sums, differences and products go through the compiler's overflow builtins: one
// operation and a branch on its overflow flag, raising 6 before anything is stored.
inline int16_t Add16(int16_t a, int16_t b) {
  int16_t r;
  if (__builtin_add_overflow(a, b, &r)) [[unlikely]] RaiseOverflow();
  return r;
}
inline int16_t Sub16(int16_t a, int16_t b) {
  int16_t r;
  if (__builtin_sub_overflow(a, b, &r)) [[unlikely]] RaiseOverflow();
  return r;
}
inline int16_t Mul16(int16_t a, int16_t b) {
  int16_t r;
  if (__builtin_mul_overflow(a, b, &r)) [[unlikely]] RaiseOverflow();
  return r;
}
inline int16_t Neg16(int16_t a) { return Sub16(0, a); }
inline int32_t Add32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) [[unlikely]] RaiseOverflow();
  return r;
}
inline int32_t Sub32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) [[unlikely]] RaiseOverflow();
  return r;
}
inline int32_t Mul32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) [[unlikely]] RaiseOverflow();
  return r;
}
inline int32_t Neg32(int32_t a) { return Sub32(0, a); }

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

// Fraction to whole number with the run time's rounding and range check.
inline int16_t CInt(double v) {
  double r = RoundHalfEven(v);
  if (!(r >= INT16_MIN && r <= INT16_MAX)) [[unlikely]] RaiseOverflow();
  return static_cast<int16_t>(r);
}
inline int32_t CLng(double v) {
  double r = RoundHalfEven(v);
  if (!(r >= INT32_MIN && r <= INT32_MAX)) [[unlikely]] RaiseOverflow();
  return static_cast<int32_t>(r);
}
inline uint8_t CByte(double v) {
  double r = RoundHalfEven(v);
  if (!(r >= 0 && r <= 255)) [[unlikely]] RaiseOverflow();
  return static_cast<uint8_t>(r);
}
// Double to single; a value beyond the single range is an overflow.
inline float CSng(double v) {
  if (std::isnan(v)) [[unlikely]] RaiseOverflow();
  if (std::fabs(v) > std::numeric_limits<float>::max()) [[unlikely]] {
    // Values that round to the largest single are still singles.
    float f = static_cast<float>(v);
    if (std::isinf(f)) RaiseOverflow();
    return f;
  }
  return static_cast<float>(v);
}
// Checks a double result (inf or nan is an overflow).
inline double CheckDouble(double v) {
  if (!std::isfinite(v)) [[unlikely]] RaiseOverflow();
  return v;
}

// Floating division: x / 0 raises 11, 0 / 0 raises 6.
inline double FloatDiv(double a, double b) {
  if (b == 0) [[unlikely]] {
    if (a == 0 || std::isnan(a)) RaiseOverflow();
    RaiseDivisionByZero();
  }
  return CheckDouble(a / b);
}

// Whole-number division (the "\" operator): truncates toward zero; 0 divisor raises 11;
// -32768 \ -1 overflows.
inline int16_t IntDiv16(int16_t a, int16_t b) {
  if (b == 0) [[unlikely]] RaiseDivisionByZero();
  return CheckInt16(int32_t{a} / b);
}
inline int32_t IntDiv32(int32_t a, int32_t b) {
  if (b == 0) [[unlikely]] RaiseDivisionByZero();
  return CheckInt32(int64_t{a} / b);
}
// Mod: the remainder takes the dividend's sign; 0 divisor raises 11.
inline int16_t Mod16(int16_t a, int16_t b) {
  if (b == 0) [[unlikely]] RaiseDivisionByZero();
  return static_cast<int16_t>(int32_t{a} % b);
}
inline int32_t Mod32(int32_t a, int32_t b) {
  if (b == 0) [[unlikely]] RaiseDivisionByZero();
  return static_cast<int32_t>(int64_t{a} % b);
}

// Boolean as the run time stores it in numbers and records: -1 true, 0 false.
inline int16_t BoolToInt(bool b) { return b ? -1 : 0; }

}  // namespace rt
