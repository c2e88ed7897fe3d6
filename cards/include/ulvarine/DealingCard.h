#pragma once
// One card entry of a shoe file and of the static shoes: the card's values and its places,
// sixteen bytes in memory and on file.
#include <cstdint>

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
  bool operator==(const DealingCard&) const = default;
};
static_assert(sizeof(DealingCard) == 16, "a card entry is sixteen bytes in memory as on file");

inline constexpr int16_t kDealingCardLength = 16;

// Declared by the library beside the record; it has no members.
class aDealingCard final {};

inline void WriteDealingCard(rt::RecordWriter& out, const DealingCard& c) {
  out.Append(kDealingCardLength)
      .I16(c.Raw).I16(c.Suit).I16(c.Actual).I16(c.CardType)
      .I16(c.DeckNumber).I16(c.CardNumber).I16(c.ShoeCardNumber).I16(c.ShoeRoundNumber);
}

// Fewer than sixteen bytes left in the record raise 62.
inline DealingCard ReadDealingCard(rt::RecordReader& record) {
  rt::RecordReader::Fields in = record.TakeFields(kDealingCardLength);
  DealingCard c;
  c.Raw = in.I16();
  c.Suit = in.I16();
  c.Actual = in.I16();
  c.CardType = in.I16();
  c.DeckNumber = in.I16();
  c.CardNumber = in.I16();
  c.ShoeCardNumber = in.I16();
  c.ShoeRoundNumber = in.I16();
  return c;
}

}  // namespace ulvarine
