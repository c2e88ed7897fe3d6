#pragma once
// Reading the hosts' arrays of booleans indexed by seat number.
#include <cstdint>

#include "rt/array.h"

namespace fenmorrow::detail {

// Element i of a one-dimensional array of booleans; 9 outside its bounds.
inline bool SeatFlag(const rt::Array<bool>& flags, int32_t i) { return flags(i); }

}  // namespace fenmorrow::detail
