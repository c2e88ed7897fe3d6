#pragma once
// Makes a static shoe: a numbered array of 16-byte card entries, deck by deck in a box
// card order, instead of a collection of card objects. Position p is the p-th card from
// the top.
#include <array>
#include <cstdint>

#include "rt/array.h"
#include "rt/variant.h"
#include "ulvarine/DealingCard.h"
#include "ulvarine/aDeckOfCards.h"

namespace ulvarine {

class DeckShoeGenerator {
 public:
  // Sizes the static shoe and the shoe card order to 0..withThisManyCards, keeping the
  // entries that fit.
  void AllocateStaticShoe(int16_t withThisManyCards);
  // Fills positions 1 to 52 x withthisDeckCount in the box order; a position beyond the
  // size raises 9 (the positions filled until then stay filled). Order 999 then puts the
  // cards of the shoe in a random order among the positions that hold cards.
  void MakeUsSomeCards(int16_t withthisDeckCount, int16_t andthisDeckColor, BoxCardOrderPossibilities usingthisBoxOrder);
  // Box-order entry DeckQ (0 to 4, else 9).
  void PlugBoxEntry(int16_t DeckQ, int16_t StartQ, int16_t EndQ, int16_t DirectionQ);
  // Positions 0 to the size; any other, or any before the first allocation, raises 9.
  int16_t ShoeCardOrder(const rt::Variant& CardNumber) const;
  void ShoeCardOrder(const rt::Variant& CardNumber, int16_t v);
  DealingCard StaticShoe(const rt::Variant& CardNumber) const;
  void StaticShoe(const rt::Variant& CardNumber, const DealingCard& v);

 private:
  void BuildTheDeck();
  void ExchangeTheHalves();
  void RandomlyOrderTheShoe();

  std::array<BOEntry, 5> boxEntries_{};
  std::array<DealingCard, 53> deck_{};  // slots 1 to 52
  rt::Array<DealingCard> shoe_;
  rt::Array<int16_t> order_;
  int16_t size_ = 0;
  BoxCardOrderPossibilities boxOrder_ = BoxCardOrderPossibilities::NoBoxCardOrder;
  int16_t deckCount_ = 0;
  int16_t deckColor_ = 0;
};

}  // namespace ulvarine
