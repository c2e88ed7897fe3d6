/*
 * Keeps one signed 32-bit value with a stored lower and upper limit, using the rt 32-bit checked
 * helpers for arithmetic. The counter members take their limits on each call, and only ModuloAdd
 * reads the stored pair. There is no IsBetween, Swap or ModuloAddToThisLimit here.
 */
#pragma once
// The bounded value object for a 32-bit whole number: IntegerData's members on
// 32-bit values, pushing on the shared Long stack.
#include <cmath>
#include <cstdint>

#include "rt/arith.h"

namespace harrowel {

class LongData {
 public:
  void Add(const int32_t& ThisValue) { value_ = rt::Add32(value_, ThisValue); }
  void Decrement() { DecrementYourself(); }
  void DecrementToZero() {
    if (value_ > 0) DecrementYourself();
  }
  void DecrementYourself() { value_ = rt::Sub32(value_, 1); }
  int32_t Default() const { return value_; }
  void Default(int32_t v) { value_ = v; }
  // Rounded division (halves to even); x / 0 raises 11 and 0 / 0 raises 6.
  void Divide(const int32_t& ThisValue) {
    // For example, 7 / 2 is 3.5, which rounds to 4, while 5 / 2 is 2.5, which rounds to 2.
    value_ = rt::CLng(rt::FloatDiv(static_cast<double>(value_), static_cast<double>(ThisValue)));
  }
  void DoubleYourself() { value_ = rt::Mul32(value_, 2); }
  void GreaterOfTheTwo(const int32_t& Value1, const int32_t& Value2) { value_ = Value1 <= Value2 ? Value2 : Value1; }
  void Halve() { HalveYourself(); }
  // Truncates toward zero: -7 gives -3.
  void HalveYourself() { value_ = value_ / 2; }
  void IDivide(const int32_t& ThisValue) { value_ = rt::IntDiv32(value_, ThisValue); }
  void Increment() { IncrementYourself(); }
  int32_t IncrementAndGet() {
    value_ = rt::Add32(value_, 1);
    return value_;
  }
  void IncrementToBottomLimit(const int32_t& TargetLimit, const int32_t& BottomLimit) {
    int32_t v = rt::Add32(value_, 1);
    value_ = v > TargetLimit ? BottomLimit : v;
  }
  // Wraps to 1, not 0: with limit 6, the value 6 turns into 1.
  void IncrementToLimit(const int32_t& UpperLimit) {
    if (value_ < UpperLimit) IncrementYourself();
    else value_ = 1;
  }
  void IncrementToMaximum(const int32_t& TargetLimit) {
    if (value_ < TargetLimit) value_ = value_ + 1;
  }
  void IncrementToZeroLimit(const int32_t& TargetLimit) { ZincrementToLimit(TargetLimit); }
  void IncrementYourself() { value_ = rt::Add32(value_, 1); }
  void LesserOfTheTwo(const int32_t& Value1, const int32_t& Value2) { value_ = Value1 >= Value2 ? Value2 : Value1; }
  int32_t Limit() const { return LowerLimit(); }
  // Forwards to LowerLimit, so Limit and LowerLimit share lower_.
  void Limit(int32_t v) { LowerLimit(v); }
  int32_t LowerLimit() const { return lower_; }
  void LowerLimit(int32_t v) { lower_ = v; }
  // Adds within the object's own limits; past the upper limit the value becomes the
  // upper limit less the amount added.
  void ModuloAdd(const int32_t& MaddValue) {
    // Amounts outside the stored limits are ignored; both limits start at 0, so they must be set
    // first.
    if (MaddValue > upper_ || MaddValue < lower_) return;
    int32_t sum = rt::Add32(value_, MaddValue);
    // With lower 0, upper 100, value 90 and amount 20, the sum 110 exceeds 100, so the value
    // becomes 80.
    value_ = sum <= upper_ ? sum : rt::Sub32(upper_, MaddValue);
  }
  void Multiply(const int32_t& ThisValue) { value_ = rt::Mul32(value_, ThisValue); }
  void Raise(const int16_t& ToNPower) { RaiseYourself(ToNPower); }
  void RaiseYourself(const int16_t& ToNPower) {
    // The double power is rounded to 32 bits by CLng: 2 to the power 10 gives 1024.
    value_ = rt::CLng(std::pow(static_cast<double>(value_), static_cast<double>(ToNPower)));
  }
  void Subtract(const int32_t& ThisValue) { value_ = rt::Sub32(value_, ThisValue); }
  void Drop();
  void Pop();
  void Push();
  void PushAndSet(int32_t SetToValue);
  // The limits are stored as given, without being put in order.
  void SetTheLimits(const int32_t& LowerLimitValue, const int32_t& UpperLimitValue) {
    lower_ = LowerLimitValue;
    upper_ = UpperLimitValue;
  }
  int32_t UpperLimit() const { return upper_; }
  void UpperLimit(int32_t v) { upper_ = v; }
  int32_t Value() const { return value_; }
  void Value(int32_t v) { value_ = v; }
  void Zapp() { value_ = -1; }
  void Zero() { value_ = 0; }
  // With TargetLimit 6, the value counts from 6 down to 1, and then 1 becomes 6 again.
  void ZdecrementToLimit(const int32_t& TargetLimit) {
    int32_t v = rt::Sub32(value_, 1);
    value_ = v < 1 ? TargetLimit : v;
  }
  // With TargetLimit 6, the value 6 becomes 0, so the count runs from 0 to 6.
  void ZincrementToLimit(const int32_t& TargetLimit) {
    int32_t v = rt::Add32(value_, 1);
    value_ = v > TargetLimit ? 0 : v;
  }

 private:
  int32_t value_ = 0;
  int32_t lower_ = 0;
  int32_t upper_ = 0;
};

}  // namespace harrowel
