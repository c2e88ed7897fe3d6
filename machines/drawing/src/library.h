#pragma once
// What the library's controls share: its one random source and its pause timer.
#include "rt/pump.h"
#include "rt/random.h"

namespace nembrook::detail {

inline rt::RandomNumberSource& Random() { return rt::LibraryRandom("nembrook").Get(); }
inline void PauseAndYield(double seconds) {
  rt::PauseTimer timer;
  timer.PauseAndYield(seconds);
}

}  // namespace nembrook::detail
