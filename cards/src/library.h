#pragma once
// What the card library keeps process-wide: its fixed channel numbers, its random source and
// the shared card file.
#include <cstdint>
#include <string>
#include <vector>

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

namespace detail {

// The shared card file: its name, the channel last opened for it, and whether that file is
// still in use.
struct SharedCardFile {
  std::string name;
  int16_t channel = 0;
  bool inUse = false;
};

// The library's module state; the process reset gives a freshly loaded library.
struct LibraryState {
  LibraryState();
  SharedCardFile sharedCardFile;
  // The bytes of the last save, kept so that the next one encodes without allocating.
  std::vector<uint8_t> saveBuffer;
};
LibraryState& State();

}  // namespace detail

}  // namespace ulvarine
