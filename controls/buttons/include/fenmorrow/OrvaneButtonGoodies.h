#pragma once
// Single seat bits of a seat descriptor: a 16-bit number whose bit k stands for seat k
// (bit 15 is the sign bit). Results that hand a descriptor back are the 16-bit pattern
// sign-extended to 32 bits. No member fails: bits outside 0 to 15 give fixed answers.
#include <cstdint>

#include "fenmorrow/SeatPossibilities.h"

namespace fenmorrow {

class OrvaneButtonGoodies {
 public:
  // Bits 0 to 15 only; any other bit is neither set nor clear (both give false).
  bool SeatBitIsNotSet(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const;
  bool SeatBitIsSet(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const;
  // A negative bit -1 to -14 changes nothing, -15 works on bit 15; a bit whose size is
  // above 15 gives minus the descriptor.
  SeatSpreadPossibilities SeatBitReset(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const;
  SeatSpreadPossibilities SeatBitSet(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const;
  // Bits 0 to 15; any other bit, negative ones included, gives minus the descriptor.
  SeatSpreadPossibilities SeatBitToggle(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const;
};

}  // namespace fenmorrow
