#pragma once
// One card entry of a shoe file and of the static shoes: the card's values and its places,
// sixteen bytes in memory and on file.
#include <cstdint>

#include "rt/fields.h"
#include "rt/file.h"

namespace ulvarine {

struct DealingCard {
  int16_t Raw = 0;  // 100 x suit + rank
  int16_t Suit = 0;
  int16_t Actual = 0;  // blackjack value
  int16_t CardType = 0;
  int16_t DeckNumber = 0;
  int16_t CardNumber = 0;
  int16_t ShoeCardNumber = 0;  // place in the shoe, from 1
  int16_t ShoeRoundNumber = 0;
  RT_FIELDS(Raw, Suit, Actual, CardType, DeckNumber, CardNumber, ShoeCardNumber, ShoeRoundNumber)
  bool operator==(const DealingCard&) const = default;
};
static_assert(sizeof(DealingCard) == 16, "a card entry is sixteen bytes in memory as on file");

inline constexpr int16_t kDealingCardLength = 16;
static_assert(rt::RecordSize<DealingCard> == kDealingCardLength);

// Declared by the library beside the record; it has no members.
class aDealingCard final {};

}  // namespace ulvarine
