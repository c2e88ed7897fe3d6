#pragma once
// What the machine library keeps process-wide: its random source, its fixed channels,
// its helpers and the event flag of the box and its elevators.
#include <cstdint>

#include "ebbrith/DataManipulationSUBS.h"
#include "ebbrith/MathSubs.h"
#include "rt/random.h"
#include "vantorel/Types.h"

namespace vantorel {

// The library's random source (a test may replace it through rt::LibraryRandom("vantorel")).
inline rt::RandomNumberSource& Random() { return Library::Random(); }

// The state files' fixed channels.
constexpr int16_t kKingShufflerChannel = 5;
constexpr int16_t kOne2SixShufflerChannel = 6;
// Reserves them, so no free channel handed out before takes them. Safe to call on every open.
void ReserveFixedChannels();

// The library's one MathSubs and DataManipulationSUBS.
const ebbrith::MathSubs& Math();
const ebbrith::DataManipulationSUBS& DataManipulation();

// What the process reset sets back as when the library is loaded.
struct LibraryState {
  // The flag shared by every box and elevator of the library.
  bool eventFlag = false;
};

// The flag shared by every box and elevator of the library: False when the library is
// loaded (and after a process reset).
bool& EventFlag();

}  // namespace vantorel
