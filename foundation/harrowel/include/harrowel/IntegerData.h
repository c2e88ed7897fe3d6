/*
 * Keeps one signed 16-bit value plus a stored lower and upper limit. Arithmetic goes through the
 * rt checked helpers, so an out-of-range result raises instead of wrapping. The counter members
 * take their limits as arguments on each call. Only ModuloAdd and the limit accessors use the
 * stored pair, which must be set before ModuloAdd accepts anything but 0.
 */
#pragma once
// The system's counter and bounded 16-bit whole number. Every member costs a few
// instructions: the value lives in the object, arithmetic is checked inline.
#include <cmath>
#include <cstdint>

#include "rt/arith.h"

namespace harrowel {

class IntegerData {
 public:
  void Add(const int16_t& ThisValue) { value_ = rt::Add16(value_, ThisValue); }
  // The checked sum is compared with TargetLimit: past it the value jumps to BottomLimit,
  // otherwise the sum is kept. For example, value 9, Adder 3 and target 10 give 12, so the result
  // is BottomLimit.
  void AddToBottomLimit(const int16_t& Adder, const int16_t& TargetLimit, const int16_t& BottomLimit) {
    int16_t v = rt::Add16(value_, Adder);
    value_ = v > TargetLimit ? BottomLimit : v;
  }
  // The overflow is raised even when the sum would not be kept.
  void AddToMaximum(const int16_t& Adder, const int16_t& TargetLimit) {
    int16_t sum = rt::Add16(value_, Adder);
    if (sum <= TargetLimit) value_ = sum;
  }
  void Decrement() { DecrementYourself(); }
  // From below zero it steps toward zero, and from 0 up it steps down: -3 becomes -2, 0 becomes
  // -1, and 4 becomes 3. The negative branch needs no check because value + 1 always fits.
  void DecrementABS() {
    if (value_ >= 0) value_ = rt::Sub16(value_, 1);
    else value_ = static_cast<int16_t>(value_ + 1);
  }
  // Wraps downward: value 1, BottomLimit 1 and TargetLimit 6 give 0, which is below 1, so the
  // result is 6. The limits come in the opposite order to IncrementToBottomLimit.
  void DecrementToBottomLimit(const int16_t& BottomLimit, const int16_t& TargetLimit) {
    int16_t v = rt::Sub16(value_, 1);
    value_ = v < BottomLimit ? TargetLimit : v;
  }
  // Any value of 1 or less, negatives included, becomes UpperLimit, so the count runs from
  // UpperLimit down to 1 and never rests at 0.
  void DecrementToUpperLimit(const int16_t& UpperLimit) {
    if (value_ >= 2) DecrementYourself();
    else value_ = UpperLimit;
  }
  void DecrementToZero() {
    if (value_ > 0) DecrementYourself();
  }
  void DecrementYourself() { value_ = rt::Sub16(value_, 1); }
  int16_t Default() const { return value_; }
  void Default(int16_t v) { value_ = v; }
  // Rounded division; x / 0 raises 11 and 0 / 0 raises 6.
  void Divide(const int16_t& ThisValue) { value_ = rt::CInt(rt::FloatDiv(value_, ThisValue)); }
  void DoubleYourself() { value_ = rt::Mul16(value_, 2); }
  void Drop();
  void GreaterOfTheTwo(const int16_t& Value1, const int16_t& Value2) { value_ = Value1 <= Value2 ? Value2 : Value1; }
  void Halve() { HalveYourself(); }
  void HalveYourself() { value_ = static_cast<int16_t>(value_ / 2); }
  void IDivide(const int16_t& ThisValue) { value_ = rt::IntDiv16(value_, ThisValue); }
  void Increment() { IncrementYourself(); }
  int16_t IncrementAndGet() {
    value_ = rt::Add16(value_, 1);
    return value_;
  }
  void IncrementToBottomLimit(const int16_t& TargetLimit, const int16_t& BottomLimit) {
    int16_t v = rt::Add16(value_, 1);
    value_ = v > TargetLimit ? BottomLimit : v;
  }
  // Wraps to 1, not 0: with UpperLimit 6, 5 becomes 6, and 6 or more becomes 1.
  void IncrementToLimit(const int16_t& UpperLimit) {
    if (value_ < UpperLimit) IncrementYourself();
    else value_ = 1;
  }
  void IncrementToMaximum(const int16_t& TargetLimit) {
    if (value_ < TargetLimit) value_ = static_cast<int16_t>(value_ + 1);
  }
  void IncrementToZeroLimit(const int16_t& TargetLimit) { ZincrementToLimit(TargetLimit); }
  void IncrementYourself() { value_ = rt::Add16(value_, 1); }
  // Inclusive, and the bounds may come in either order: (5, 2) tests the same range as (2, 5).
  bool IsBetween(const int16_t& LowerValue, const int16_t& HigherValue) const {
    int16_t lo = LowerValue < HigherValue ? LowerValue : HigherValue;
    int16_t hi = LowerValue < HigherValue ? HigherValue : LowerValue;
    return value_ >= lo && value_ <= hi;
  }
  bool IsEven() const { return (value_ & 1) == 0; }
  bool IsOdd() const { return (value_ & 1) == 1; }
  void LesserOfTheTwo(const int16_t& Value1, const int16_t& Value2) { value_ = Value1 >= Value2 ? Value2 : Value1; }
  int16_t Limit() const { return LowerLimit(); }
  void Limit(int16_t v) { lower_ = v; }
  int16_t LowerLimit() const { return lower_; }
  void LowerLimit(int16_t v) { lower_ = v; }
  // Adds within the object's own limits; past the upper limit the value becomes the
  // upper limit less the amount added.
  void ModuloAdd(const int16_t& MaddValue) {
    // An amount outside the stored limits is ignored without any error; while both limits are
    // still 0, only 0 passes.
    if (MaddValue > upper_ || MaddValue < lower_) return;
    int16_t sum = rt::Add16(value_, MaddValue);
    // With lower 0, upper 10, value 8 and amount 5, the sum 13 exceeds 10, so the value becomes 10
    // - 5 = 5.
    value_ = sum <= upper_ ? sum : rt::Sub16(upper_, MaddValue);
  }
  // The upper limit stays set to the amount afterwards, and any positive value lands on 0: value 3
  // with amount 4 gives 7 > 4, so 4 - 4.
  void ModuloAddToThisLimit(const int16_t& MaddValue) {
    upper_ = MaddValue;
    ModuloAdd(MaddValue);
  }
  void Multiply(const int16_t& ThisValue) { value_ = rt::Mul16(value_, ThisValue); }
  void Pop();
  void Push();
  void PushAndSet(int16_t SetToValue);
  void Raise(const int16_t& ToNPower) { RaiseYourself(ToNPower); }
  void RaiseYourself(const int16_t& ToNPower) {
    value_ = rt::CInt(rt::CheckDouble(std::pow(static_cast<double>(value_), static_cast<double>(ToNPower))));
  }
  void SetTheLimits(const int16_t& LowerLimitValue, const int16_t& UpperLimitValue) {
    lower_ = LowerLimitValue;
    upper_ = UpperLimitValue;
  }
  void Subtract(const int16_t& ThisValue) { value_ = rt::Sub16(value_, ThisValue); }
  void Swap(int16_t& ValueToSwap) {
    int16_t v = value_;
    value_ = ValueToSwap;
    ValueToSwap = v;
  }
  int16_t UpperLimit() const { return upper_; }
  void UpperLimit(int16_t v) { upper_ = v; }
  int16_t Value() const { return value_; }
  void Value(int16_t v) { value_ = v; }
  int16_t ValueAfterIncrement() { return IncrementAndGet(); }
  int16_t ValueBe4Increment() {
    int16_t before = value_;
    Increment();
    return before;
  }
  void Zapp() { value_ = -1; }
  void Zero() { value_ = 0; }
  // Counts down from TargetLimit to 1 and wraps: with 6, 2 becomes 1, and 1 becomes 6.
  void ZdecrementToLimit(const int16_t& TargetLimit) {
    int16_t v = rt::Sub16(value_, 1);
    value_ = v < 1 ? TargetLimit : v;
  }
  // Counts from 0 to TargetLimit and wraps: with 6, 6 becomes 0 and 0 becomes 1.
  void ZincrementToLimit(const int16_t& TargetLimit) {
    int16_t v = rt::Add16(value_, 1);
    value_ = v > TargetLimit ? 0 : v;
  }

 private:
  int16_t value_ = 0;
  int16_t lower_ = 0;
  int16_t upper_ = 0;
};

}  // namespace harrowel
