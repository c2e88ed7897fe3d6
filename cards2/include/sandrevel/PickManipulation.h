#pragma once
// Pick sizes for hand riffles: the sizes of successive drops read in turn from three fixed
// cyclic tables (half-deck, third-deck and quarter-deck picks), and a nominal pick size
// varied at random by up to two cards either way.
#include <cstdint>

#include "harrowel/IntegerData.h"
#include "rt/variant.h"

namespace sandrevel {

// A pick's size in cards.
enum class PickSizePossibilities : int32_t {
  noPickCards = 0,
  QuarterDeckPick = 13,
  ThirdDeckPick = 17,
  HalfDeckPick = 26,
  ThreeQuarterDeckPick = 39,
  FullDeckPick = 52,
};

enum class PickSizeManipulationPossibilities : int32_t {
  noDecksPicked = 0,
  QuarterDeckPicks = 1,
  ThirdDeckPicks = 2,
  HalfDeckPicks = 3,
  Quarter3DeckPicks = 4,
  FullDeckPicks = 5,
};

class PickManipulation {
 public:
  // The entry at the table's cursor; the cursor then moves on, back to the first entry after
  // the last. Each object runs through its tables on its own.
  int16_t HalfDeckPickValue() { return Next(kHalfDeck, half_); }
  int16_t QuarterDeckPickValue() { return Next(kQuarterDeck, quarter_); }
  int16_t ThirdDeckPickValue() { return Next(kThirdDeck, third_); }
  // The size plus or minus a random 1 or 2, or the size itself (an Integer variant). A size
  // outside 16 bits raises 6.
  rt::Variant WangleAPickSizeNumber(PickSizePossibilities UsingThisPicksize) const;

 private:
  struct Table {
    const int16_t* entries;
    int16_t bound;  // the last entry's index
  };
  static const Table kHalfDeck;
  static const Table kThirdDeck;
  static const Table kQuarterDeck;

  static int16_t Next(const Table& table, harrowel::IntegerData& cursor) {
    const int16_t value = table.entries[cursor.Value()];
    cursor.IncrementToZeroLimit(table.bound);
    return value;
  }

  harrowel::IntegerData half_;
  harrowel::IntegerData third_;
  harrowel::IntegerData quarter_;
};

}  // namespace sandrevel
