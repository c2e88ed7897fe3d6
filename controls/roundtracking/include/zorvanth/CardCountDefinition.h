#pragma once
// The count value of each card value (0 no card, 1 ace .. 13 king) under one counting
// strategy; 32767 marks a card value without a count value.
#include <array>
#include <cstdint>
#include <optional>

#include "zorvanth/Enumerations.h"

namespace zorvanth {

class CardCountDefinition {
 public:
  static constexpr int32_t kNoCountValue = 32767;

  CardCountDefinition() { InitializeYourself(0); }

  // A card value outside 0..13 raises 9.
  int32_t CountValue(int32_t forThisCard) const;
  void CountValue(int32_t forThisCard, int32_t v);
  // Card value 0 becomes 32767, 1..13 the arguments; an omitted jack, queen or king takes
  // the ten's value.
  void InitializeWithTheseValues(int16_t theAce, int16_t theTwo, int16_t theThree, int16_t theFour, int16_t theFive,
                                 int16_t theSix, int16_t theSeven, int16_t theEight, int16_t theNine, int16_t theTen,
                                 std::optional<int16_t> theJack = std::nullopt,
                                 std::optional<int16_t> theQueen = std::nullopt,
                                 std::optional<int16_t> theKing = std::nullopt);
  // Every value becomes 32767; the argument is not used.
  void InitializeYourself(int32_t forThisCardCount);
  // Keeps a copy of the record; the count values stay as they are.
  void UseTheseCountValues(const CardCountValueData& CountValues) { countValues_ = CountValues; }

 private:
  std::array<int32_t, 14> values_{};
  CardCountValueData countValues_{};
};

}  // namespace zorvanth
