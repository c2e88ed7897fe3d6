// The draws of MathRoutineLeftovers, instantiated by each machine library for itself.
#include "machines/MathRoutineLeftovers.h"
#include "rt/arith.h"
#include "rt/random.h"

namespace machines {

template <class Library>
int16_t BasicMathRoutineLeftovers<Library>::PlusOrMinus(int16_t ValueIn, int16_t Variance) {
  auto& random = Library::Random();
  int16_t r = random.RandomUpTo(Variance);
  int16_t s = random.RandomBetween(-1, 1);
  return rt::Add16(ValueIn, rt::Mul16(s, r));
}

template <class Library>
int16_t BasicMathRoutineLeftovers<Library>::PlusOrMinusValue(int16_t ValueIn) {
  return rt::Mul16(ValueIn, Library::Random().RandomBetween(-1, 1));
}

template <class Library>
int16_t BasicMathRoutineLeftovers<Library>::RandomInRange(int16_t Low, int16_t High) {
  return Library::Random().RandomBetween(Low, High);
}

}  // namespace machines
