/*
 * Defines the three drop-size tables that PickManipulation's cursors step through in turn, each
 * stored with the index of its last entry so a cursor can wrap round. It also defines the wangle,
 * which varies a pick size number through one shared MathSubs object.
 */
#include "sandrevel/PickManipulation.h"

#include "ebbrith/MathSubs.h"
#include "rt/arith.h"

namespace sandrevel {

namespace {

// Drop sizes of a riffle, one table per pick size; the cursors run through each in turn.
constexpr int16_t kHalfDeckDrops[] = {3, 4, 2, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                      1, 2, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2};
constexpr int16_t kThirdDeckDrops[] = {2, 1, 1, 2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 2, 2, 1, 1, 1, 3, 2};
constexpr int16_t kQuarterDeckDrops[] = {3, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 3, 1, 2, 1};

// Gives N - 1 as a 16-bit number; for the 41-entry half-deck table that is 40.
template <size_t N>
constexpr int16_t LastIndex(const int16_t (&)[N]) {
  return static_cast<int16_t>(N - 1);
}

const ebbrith::MathSubs& Math() {
  static const ebbrith::MathSubs math;
  return math;
}

}  // namespace

const PickManipulation::Table PickManipulation::kHalfDeck{kHalfDeckDrops, LastIndex(kHalfDeckDrops)};
const PickManipulation::Table PickManipulation::kThirdDeck{kThirdDeckDrops, LastIndex(kThirdDeckDrops)};
const PickManipulation::Table PickManipulation::kQuarterDeck{kQuarterDeckDrops, LastIndex(kQuarterDeckDrops)};

rt::Variant PickManipulation::WangleAPickSizeNumber(PickSizePossibilities UsingThisPicksize) const {
  // An enum value outside 16 bits raises 6 here, before any draw is made; the tests show 40000
  // doing so.
  const int16_t size = rt::CheckInt16(static_cast<int32_t>(UsingThisPicksize));
  return rt::Variant(Math().PlusOrMinus(size, 2));
}

}  // namespace sandrevel
