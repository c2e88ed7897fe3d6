#pragma once
// This library's copy of the small draws (see machines/MathRoutineLeftovers.h), over its
// own random source.
#include "machines/MathRoutineLeftovers.h"
#include "vantorel/Types.h"

extern template struct machines::BasicMathRoutineLeftovers<vantorel::Library>;

namespace vantorel {

using MathRoutineLeftovers = machines::BasicMathRoutineLeftovers<Library>;

}  // namespace vantorel
