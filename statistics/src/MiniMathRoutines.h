#pragma once
// The saturating and overflow-guarded arithmetic of the statistics calculators. Arguments
// are changed in place where the routine says so.
#include <cstdint>
#include <limits>

#include "rt/arith.h"

namespace lumarick::MiniMathRoutines {

inline int16_t GreaterInteger(const int16_t& a, const int16_t& b) { return a > b ? a : b; }
inline int32_t GreaterLong(const int32_t& a, const int32_t& b) { return a > b ? a : b; }
inline int16_t LesserInteger(const int16_t& a, const int16_t& b) { return a < b ? a : b; }
inline int32_t LesserLong(const int32_t& a, const int32_t& b) { return a < b ? a : b; }

// Adds 1 unless the value is already the largest; it then stays.
inline void IncrementInteger(int16_t& value) {
  value = static_cast<int16_t>(value + (value != std::numeric_limits<int16_t>::max()));
}
inline void IncrementLong(int32_t& value) { value += static_cast<int32_t>(value != std::numeric_limits<int32_t>::max()); }

// target += adder; an overflow raises 6 and leaves the target as it was.
inline void AddLongInto(const int32_t& adder, int32_t& target) { target = rt::Add32(target, adder); }

}  // namespace lumarick::MiniMathRoutines
