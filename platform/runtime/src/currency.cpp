/*
 * Fixed-point currency is stored as a signed 64-bit count of ten-thousandths. Conversions round
 * half to even, and addition and subtraction raise overflow instead of wrapping.
 */
#include "rt/currency.h"

#include <cmath>

namespace rt {

Currency Currency::FromDouble(double dollars) {
  const double r = RoundHalfEven(dollars * static_cast<double>(kUnitsPerDollar));
  // 2^63 is exact in a double; every double below it converts without overflow.
  constexpr double kLimit = 9223372036854775808.0;
  // The negated test also rejects NaN, for which every comparison is false.
  if (!(r >= -kLimit && r < kLimit)) RaiseOverflow();
  return FromTenThousandths(static_cast<int64_t>(r));
}

int32_t Currency::ToCents() const {
  int64_t q = units_ / 100;
  const int64_t rem = units_ % 100;  // takes the sign of units_
  // Rounds half to even at cents. For example, 12350 units gives q=123 and rem=50; q is odd, so
  // the result is 124, while 12250 stays 122. Likewise, -12350 becomes -124.
  if (rem > 50 || (rem == 50 && (q & 1) != 0)) ++q;
  if (rem < -50 || (rem == -50 && (q & 1) != 0)) --q;
  return CheckInt32(q);
}

Currency Currency::operator+(Currency o) const {
  int64_t r;
  if (__builtin_add_overflow(units_, o.units_, &r)) RaiseOverflow();
  return FromTenThousandths(r);
}

Currency Currency::operator-(Currency o) const {
  int64_t r;
  if (__builtin_sub_overflow(units_, o.units_, &r)) RaiseOverflow();
  return FromTenThousandths(r);
}

Currency Currency::operator-() const { return Currency() - *this; }

}  // namespace rt
