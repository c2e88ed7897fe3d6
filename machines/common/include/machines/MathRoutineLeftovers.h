#pragma once
// Three small draws over the carrying library's random source, in checked 16-bit
// arithmetic (6 on overflow). Written once for both machine libraries.
#include <cstdint>

namespace machines {

template <class Library>
struct BasicMathRoutineLeftovers {
  // ValueIn + s x r, with r = RandomUpTo(Variance) drawn first and s = RandomBetween(-1, 1).
  static int16_t PlusOrMinus(int16_t ValueIn, int16_t Variance);
  // ValueIn x RandomBetween(-1, 1).
  static int16_t PlusOrMinusValue(int16_t ValueIn);
  // RandomBetween(Low, High).
  static int16_t RandomInRange(int16_t Low, int16_t High);
};

}  // namespace machines
