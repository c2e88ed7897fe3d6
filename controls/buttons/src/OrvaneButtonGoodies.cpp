/*
 * Tests and changes single bits of a 16-bit seat descriptor, with the bit number carried as a
 * SeatSpreadPossibilities value. The two tests answer a yes or no. The three change methods leave
 * the argument alone and return the new descriptor, cast to that same enum type. Bits 0 to 14 and
 * bit 15, the sign bit, take separate paths in each change method.
 */
#include "fenmorrow/OrvaneButtonGoodies.h"

#include <cmath>
#include <cstdlib>

#include "rt/arith.h"

namespace fenmorrow {

namespace {

// The enumerator's underlying value is read as the bit number and widened to 64 bits, so the range
// checks and llabs below see it as it is.
int64_t BitOf(const SeatSpreadPossibilities& b) { return static_cast<int64_t>(b); }

// Only the low 32 bits of the value are kept before the cast to the enum.
SeatSpreadPossibilities Result(int64_t v) { return static_cast<SeatSpreadPossibilities>(static_cast<int32_t>(v)); }

// 2 to the power of the bit worked out in floating point and rounded halves to even:
// the bit's mask for 0 to 14, and 0 for -1 to -14 (2^-1 is 0.5, which rounds to 0).
int32_t MaskOf(int64_t bit) { return rt::CLng(std::pow(2.0, static_cast<double>(bit))); }

// The descriptor sign-extended to 32 bits.
int32_t Wide(int16_t d) { return d; }

}  // namespace

bool OrvaneButtonGoodies::SeatBitIsNotSet(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const {
  int64_t b = BitOf(WhichBit);
  // For any bit outside 0 to 15, this test and SeatBitIsSet both return false.
  if (b < 0 || b > 15) return false;
  // Casting to uint16_t first stops a negative descriptor from shifting in sign bits. For a
  // descriptor of -1 and bit 15 the shifted value is 1, so the bit reads as set.
  return ((static_cast<uint16_t>(SeatDescriptor) >> b) & 1u) == 0;
}

bool OrvaneButtonGoodies::SeatBitIsSet(const int16_t& SeatDescriptor, const SeatSpreadPossibilities& WhichBit) const {
  int64_t b = BitOf(WhichBit);
  if (b < 0 || b > 15) return false;
  return ((static_cast<uint16_t>(SeatDescriptor) >> b) & 1u) == 1;
}

SeatSpreadPossibilities OrvaneButtonGoodies::SeatBitReset(const int16_t& SeatDescriptor,
                                                          const SeatSpreadPossibilities& WhichBit) const {
  int64_t bit = BitOf(WhichBit);
  // The magnitude picks the case, so bit -15 clears bit 15 just as bit 15 does. Bits -1 to -14
  // reach MaskOf and get a mask of 0, which leaves the descriptor unchanged. For example,
  // descriptor 13 (binary 1101) with bit 2 gives 13 & ~4 = 9.
  int64_t b = std::llabs(bit);
  if (b <= 14) return Result(Wide(SeatDescriptor) & ~MaskOf(bit));
  // Masking through uint16_t drops the sign bit, so a negative descriptor comes back as 0 to
  // 32767; for example, -1 gives 32767.
  if (b == 15) return Result(static_cast<uint16_t>(SeatDescriptor) & 0x7FFF);
  // Any bit number beyond plus or minus 15 returns the descriptor negated.
  return Result(-int64_t{SeatDescriptor});
}

SeatSpreadPossibilities OrvaneButtonGoodies::SeatBitSet(const int16_t& SeatDescriptor,
                                                        const SeatSpreadPossibilities& WhichBit) const {
  int64_t bit = BitOf(WhichBit);
  int64_t b = std::llabs(bit);
  if (b <= 14) return Result(Wide(SeatDescriptor) | MaskOf(bit));
  // Setting bit 15 makes the value negative once it is read back as int16_t: 1 becomes -32767.
  if (b == 15) return Result(static_cast<int16_t>(static_cast<uint16_t>(SeatDescriptor) | 0x8000u));
  return Result(-int64_t{SeatDescriptor});
}

SeatSpreadPossibilities OrvaneButtonGoodies::SeatBitToggle(const int16_t& SeatDescriptor,
                                                           const SeatSpreadPossibilities& WhichBit) const {
  int64_t bit = BitOf(WhichBit);
  // Unlike reset and set, this does not fold negative bits by magnitude. Every bit below 0 or
  // above 15 takes the negation path.
  if (bit >= 0 && bit <= 14) return Result(Wide(SeatDescriptor) ^ (int32_t{1} << bit));
  if (bit == 15) return Result(static_cast<int16_t>(static_cast<uint16_t>(SeatDescriptor) ^ 0x8000u));
  return Result(-int64_t{SeatDescriptor});
}

}  // namespace fenmorrow
