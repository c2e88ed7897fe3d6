/*
 * Gives overflow and division by zero each a function that raises its runtime error.
 */
#include "rt/arith.h"

namespace rt {

void RaiseOverflow() { Raise(err::Overflow); }
void RaiseDivisionByZero() { Raise(err::DivisionByZero); }

}  // namespace rt
