#pragma once
// The older numbered shuffles, on plain arrays of card numbers: each takes the cards lying
// in the discard array and puts them, in a new order, into the shoe array, clearing the
// discard slots it takes. Positions 1 to ShoeSize are used; 0 marks an empty slot. The
// arrays belong to the caller and are changed in place; a position outside either array
// raises 9, and what was moved before stays moved.
#include <cstdint>
#include <optional>

#include "rt/array.h"
#include "rt/variant.h"

namespace olmarest {

// Shoe-array helpers that both shuffling libraries offer.
// For i from 1 to ThisShoeSize: Discards(i) = Shoe(i), then Shoe(i) = 0.
void FlushShoeIntoDiscards(int16_t ThisShoeSize, rt::Array<int16_t>& Shoe, rt::Array<int16_t>& Discards);
// RightInteger takes LeftInteger, which becomes 0.
inline void MoveCardIndexRight(int16_t& LeftInteger, int16_t& RightInteger) {
  RightInteger = LeftInteger;
  LeftInteger = 0;
}

class RandomShuffleObject {
 public:
  int16_t ComputeShuffleReps() const { return 1; }
  void FlushTheShoe(int16_t ThisShoeSize, rt::Array<int16_t>& Shoe, rt::Array<int16_t>& Discards) const {
    FlushShoeIntoDiscards(ThisShoeSize, Shoe, Discards);
  }
  void MoveInCardIndex(int16_t& LeftInteger, int16_t& RightInteger) const {
    MoveCardIndexRight(LeftInteger, RightInteger);
  }

  // Every discard slot, zeros too, dealt to the shoe at random.
  void RandomShuffle1(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards);
  // Beeps once per empty discard slot, picks the cards from random discard slots, then
  // deals them at random. Once no card is left in the discards the picking stops, and the
  // shoe gets the cards picked.
  void RandomShuffle2(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards);
  // Picks as RandomShuffle2 (without beeps); the first RandomSelectionLimit + 1 cards keep
  // the picked order, the rest are dealt at random. A limit of 0 (or none) is half the
  // cards picked.
  void RandomShuffle3(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards,
                      const std::optional<rt::Variant>& RandomSelectionLimit = std::nullopt);
  // Outside-in pairs, dealt back to front (no draws); an odd middle card stays in the discards.
  void RandomShuffle4(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards);
  // Two 26-column transpositions over the first ShoeSize / 26 x 26 positions (no draws).
  void RandomShuffle5(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards);
  // Not implemented: raises 103 for a ShoeSize of 1 or more.
  void RandomShuffle6(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards);
  void RandomShuffle7(int16_t, rt::Array<int16_t>&, rt::Array<int16_t>&) {}
  void RandomShuffle8(int16_t, rt::Array<int16_t>&, rt::Array<int16_t>&) {}
  // Not implemented: raises 103.
  void RandomShuffle9(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards, rt::Array<int16_t>& Discards);

 private:
  int16_t lastShoeSize_ = 0;  // of the last RandomShuffle6
};

}  // namespace olmarest
