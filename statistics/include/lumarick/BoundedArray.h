#pragma once
// The statistics records' fixed-size arrays: rt's bounded array with the first index
// varying fastest in memory, the order these records are written in.
#include "rt/bounded.h"

namespace lumarick {

using rt::Dim;

template <class T, class... Dims>
using BoundedArray = rt::BoundedArray<T, rt::FirstIndexFastest, Dims...>;

}  // namespace lumarick
