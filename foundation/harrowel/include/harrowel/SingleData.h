#pragma once
// The bounded value object for a single-precision number. Arithmetic is done in double
// precision and stored as a single; a result beyond the single range is error 6.
#include <cmath>
#include <cstdint>
#include <limits>

#include "rt/arith.h"

namespace harrowel {

namespace detail {
// A double stored as a single with no range check: beyond the range it becomes an
// infinity (the conversion itself would be undefined).
inline float SingleUnchecked(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}
}  // namespace detail

class SingleData {
 public:
  void Add(const float& ThisValue) { value_ = rt::CSng(double{value_} + double{ThisValue}); }
  void Decrement() { DecrementYourself(); }
  // Exactly 1 is taken from any value above 0, so 0.5 becomes -0.5.
  void DecrementToZero() {
    if (value_ > 0) DecrementYourself();
  }
  void DecrementYourself() { value_ = rt::CSng(double{value_} - 1.0); }
  float Default() const { return value_; }
  void Default(float v) { value_ = v; }
  // Not rounded; x / 0 raises 11 and 0 / 0 raises 6.
  void Divide(const float& ThisValue) { value_ = rt::CSng(rt::FloatDiv(value_, ThisValue)); }
  void DoubleYourself() { value_ = rt::CSng(double{value_} * 2.0); }
  void GreaterOfTheTwo(const float& Value1, const float& Value2) { value_ = Value1 <= Value2 ? Value2 : Value1; }
  void Halve() { HalveYourself(); }
  // Rounded to a whole number first (halves to even), then halved truncating: 5.5 gives 3.
  void HalveYourself() { value_ = static_cast<float>(rt::CLng(value_) / 2); }
  // Both operands rounded to whole numbers (halves to even), then divided truncating.
  void IDivide(const float& ThisValue) {
    int32_t a = rt::CLng(value_);
    value_ = static_cast<float>(rt::IntDiv32(a, rt::CLng(ThisValue)));
  }
  void Increment() { IncrementYourself(); }
  void IncrementYourself() { value_ = rt::CSng(double{value_} + 1.0); }
  void LesserOfTheTwo(const float& Value1, const float& Value2) { value_ = Value1 >= Value2 ? Value2 : Value1; }
  float Limit() const { return LowerLimit(); }
  void Limit(float v) { LowerLimit(v); }
  float LowerLimit() const { return lower_; }
  void LowerLimit(float v) { lower_ = v; }
  // IntegerData's ModuloAdd on singles.
  void ModuloAdd(const float& MaddValue) {
    if (MaddValue > upper_ || MaddValue < lower_) return;
    float sum = rt::CSng(double{value_} + double{MaddValue});
    value_ = sum <= upper_ ? sum : rt::CSng(double{upper_} - double{MaddValue});
  }
  void Multiply(const float& ThisValue) { value_ = rt::CSng(double{value_} * double{ThisValue}); }
  void Raise(const int16_t& ToNPower) { RaiseYourself(ToNPower); }
  // The power is stored without a range check.
  void RaiseYourself(const int16_t& ToNPower) {
    value_ = detail::SingleUnchecked(std::pow(double{value_}, static_cast<double>(ToNPower)));
  }
  void Subtract(const float& ThisValue) { value_ = rt::CSng(double{value_} - double{ThisValue}); }
  void Drop();
  void Pop();
  void Push();
  void PushAndSet(float SetToValue);
  void SetTheLimits(const float& LowerLimitValue, const float& UpperLimitValue) {
    lower_ = LowerLimitValue;
    upper_ = UpperLimitValue;
  }
  float UpperLimit() const { return upper_; }
  void UpperLimit(float v) { upper_ = v; }
  float Value() const { return value_; }
  void Value(float v) { value_ = v; }
  void Zapp() { value_ = -1.0f; }
  void Zero() { value_ = 0.0f; }

 private:
  float value_ = 0.0f;
  float lower_ = 0.0f;
  float upper_ = 0.0f;
};

}  // namespace harrowel
