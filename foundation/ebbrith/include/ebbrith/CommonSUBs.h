#pragma once
#include <cstdint>

namespace ebbrith::CommonSUBs {

// Exchanges two 16-bit whole numbers.
inline void SWAPInt(int16_t& LeftInteger, int16_t& RightInteger) {
  int16_t left = LeftInteger;
  LeftInteger = RightInteger;
  RightInteger = left;
}

}  // namespace ebbrith::CommonSUBs
