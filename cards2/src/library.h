#pragma once
// What the second card library keeps process-wide.
#include "rt/random.h"

namespace sandrevel {

// The library's random source (a test may replace it through rt::LibraryRandom("sandrevel")).
inline rt::RandomNumberSource& Random() { return rt::LibraryRandom("sandrevel").Get(); }

// The title of a message box that names none: the library's own.
inline constexpr const char* kLibraryTitle = "Sandrevel";

}  // namespace sandrevel
