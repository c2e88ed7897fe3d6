#pragma once
// What the card library keeps process-wide: its fixed channel numbers and its random source.
#include <cstdint>

#include "rt/random.h"

namespace ulvarine {

constexpr int16_t kShoeFileChannelNumber = 7;  // .SHO files

// Reserves the fixed numbers (the .SHO channel and the incremental shoe file's), so no free
// channel handed out before takes them. Safe to call on every open.
void ReserveFixedChannels();

// The library's random source (a test may replace it through rt::LibraryRandom("ulvarine")).
// The slot is looked up once; what it holds is asked for on every use.
inline rt::RandomNumberSource& Random() {
  static rt::RandomSlot& slot = rt::LibraryRandom("ulvarine");
  return slot.Get();
}

}  // namespace ulvarine
