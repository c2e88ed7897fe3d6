#pragma once
// This library's copy of the small draws (see machines/MathRoutineLeftovers.h), over its
// own random source.
#include "machines/MathRoutineLeftovers.h"
#include "irvolant/Types.h"

extern template struct machines::BasicMathRoutineLeftovers<irvolant::Library>;

namespace irvolant {

using MathRoutineLeftovers = machines::BasicMathRoutineLeftovers<Library>;

}  // namespace irvolant
