#pragma once
// The run time's currency: a signed 64-bit count of ten-thousandths of a dollar, so sums
// of money add and compare exactly. Conversions round halves to the even neighbour, as
// CInt does, and a result out of range raises 6 before anything is stored.
#include <compare>
#include <cstdint>

#include "rt/arith.h"

namespace rt {

class Currency {
 public:
  static constexpr int64_t kUnitsPerDollar = 10000;

  constexpr Currency() = default;
  // Exact constructions.
  static constexpr Currency FromTenThousandths(int64_t units) {
    Currency c;
    c.units_ = units;
    return c;
  }
  static constexpr Currency FromCents(int32_t cents) { return FromTenThousandths(int64_t{cents} * 100); }
  // Dollars to the nearest ten-thousandth (halves to even); NaN or beyond the range raises 6.
  static Currency FromDouble(double dollars);

  constexpr int64_t TenThousandths() const { return units_; }
  double ToDouble() const { return static_cast<double>(units_) / static_cast<double>(kUnitsPerDollar); }
  // The amount in whole cents, halves to even; beyond the 32-bit range raises 6.
  int32_t ToCents() const;

  // Checked: a sum or difference beyond the 64-bit range raises 6.
  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  Currency operator-() const;
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }

  constexpr auto operator<=>(const Currency&) const = default;

 private:
  int64_t units_ = 0;
};

// The run time's conversion to currency.
inline Currency CCur(double dollars) { return Currency::FromDouble(dollars); }

}  // namespace rt
