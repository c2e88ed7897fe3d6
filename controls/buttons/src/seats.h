#pragma once
// Reading the hosts' arrays of booleans indexed by seat number.
#include <cstdint>

#include "rt/array.h"
#include "rt/error.h"

namespace fenmorrow::detail {

// Element i of a one-dimensional array of booleans; 9 outside its bounds. Read through
// the array's storage: its element accessor would hand back a reference to the
// temporary that a vector of booleans makes for each element.
inline bool SeatFlag(const rt::Array<bool>& flags, int32_t i) {
  if (i < flags.LBound() || i > flags.UBound()) rt::Raise(rt::err::SubscriptOutOfRange);
  return flags.Data()[static_cast<size_t>(i - flags.LBound())];
}

}  // namespace fenmorrow::detail
