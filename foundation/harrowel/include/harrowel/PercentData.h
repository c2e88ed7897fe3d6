#pragma once
// Percent counters: occurrences out of samples, as a fraction, a percentage and a text.
// With no samples the occurrences are divided by 1, as callers have always had it.
#include <cstdint>
#include <string>

#include "rt/arith.h"

namespace harrowel {

namespace detail {

// One step up of a count, checked for the count's type.
inline int16_t CountUp(int16_t v) { return rt::Add16(v, 1); }
inline int32_t CountUp(int32_t v) { return rt::Add32(v, 1); }
inline float CountUp(float v) { return rt::CSng(double{v} + 1.0); }
inline double CountUp(double v) { return rt::CheckDouble(v + 1.0); }

// "##%" of a fraction: a whole percentage, halves away from zero, "%" alone for 0.
std::string PercentText(float raw);

template <class Count>
class PercentCounter {
 public:
  void AnotherSampleOccured() { samples_ = CountUp(samples_); }
  void Occured() { occurrences_ = CountUp(occurrences_); }
  Count Default() const { return occurrences_; }
  // Assigning anything counts one occurrence; the value itself is ignored.
  void Default(Count) { Occured(); }
  float Percent() const { return rt::CSng(double{RawPercent()} * 100.0); }
  std::string PercentDisplay() const { return PercentText(RawPercent()); }
  float RawPercent() const {
    double divisor = samples_ == 0 ? 1.0 : static_cast<double>(samples_);
    return rt::CSng(static_cast<double>(occurrences_) / divisor);
  }

 private:
  Count occurrences_ = 0;
  Count samples_ = 0;
};

}  // namespace detail

class IntegerPercent : public detail::PercentCounter<int16_t> {};
class LongPercentData : public detail::PercentCounter<int32_t> {};
class SinglePercentData : public detail::PercentCounter<float> {};
class DoublePercentData : public detail::PercentCounter<double> {};

}  // namespace harrowel
