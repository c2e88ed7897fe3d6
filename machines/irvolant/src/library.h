#pragma once
// What the older machine library keeps process-wide: its random source.
#include "irvolant/Types.h"
#include "rt/random.h"

namespace irvolant {

// The library's random source (a test may replace it through rt::LibraryRandom("irvolant")).
inline rt::RandomNumberSource& Random() { return Library::Random(); }

}  // namespace irvolant
