#pragma once
// The value object for a double-precision number; it has no limits. A result that is
// no longer finite is error 6.
#include <cmath>
#include <cstdint>

#include "rt/arith.h"

namespace harrowel {

class DoubleData {
 public:
  void Add(const double& ThisValue) { value_ = rt::CheckDouble(value_ + ThisValue); }
  void Decrement() { DecrementYourself(); }
  // Exactly 1 is taken from any value above 0, so 0.5 becomes -0.5.
  void DecrementToZero() {
    if (value_ > 0) DecrementYourself();
  }
  void DecrementYourself() { value_ = rt::CheckDouble(value_ - 1.0); }
  double Default() const { return value_; }
  void Default(double v) { value_ = v; }
  // Not rounded; x / 0 raises 11 and 0 / 0 raises 6.
  void Divide(const double& ThisValue) { value_ = rt::FloatDiv(value_, ThisValue); }
  void DoubleYourself() { value_ = rt::CheckDouble(value_ * 2.0); }
  void Halve() { HalveYourself(); }
  // Rounded to a 32-bit whole number first (halves to even), then halved truncating.
  void HalveYourself() { value_ = static_cast<double>(rt::CLng(value_) / 2); }
  // Both operands rounded to 32-bit whole numbers (halves to even), then divided truncating.
  void IDivide(const double& ThisValue) {
    int32_t a = rt::CLng(value_);
    value_ = static_cast<double>(rt::IntDiv32(a, rt::CLng(ThisValue)));
  }
  void Increment() { IncrementYourself(); }
  void IncrementYourself() { value_ = rt::CheckDouble(value_ + 1.0); }
  void Multiply(const double& ThisValue) { value_ = rt::CheckDouble(value_ * ThisValue); }
  void Raise(const int16_t& ToNPower) { RaiseYourself(ToNPower); }
  // The power is stored without a check.
  void RaiseYourself(const int16_t& ToNPower) { value_ = std::pow(value_, static_cast<double>(ToNPower)); }
  void Subtract(const double& ThisValue) { value_ = rt::CheckDouble(value_ - ThisValue); }
  void Drop();
  void Pop();
  void Push();
  void PushAndSet(double SetToValue);
  double Value() const { return value_; }
  void Value(double v) { value_ = v; }
  void Zapp() { value_ = -1.0; }
  void Zero() { value_ = 0.0; }

 private:
  double value_ = 0.0;
};

}  // namespace harrowel
