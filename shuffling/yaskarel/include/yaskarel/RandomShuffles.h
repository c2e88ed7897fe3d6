#pragma once
// The numbered random shuffles, offered twice: RandomShuffles2 on bunches of cards and
// RandomShuffles3 on card-index lists, step for step and draw for draw the same. Each
// procedure takes the collection to shuffle and returns the shuffled items in a new
// collection of the same kind; items move, none is copied. The draws come from the
// library's random source (RandomBetween, both bounds included); the riffles of 7 and 8
// also draw pick sizes from the foundation library's source and read the library's
// half-deck drop table.
#include <cstdint>
#include <memory>
#include <optional>

#include "rt/array.h"
#include "rt/variant.h"
#include "sandrevel/SomeCardIndexes.h"
#include "ulvarine/aBunchOfCards.h"

namespace yaskarel {

class RandomShuffles2 {
 public:
  using Bunch = std::shared_ptr<ulvarine::aBunchOfCards>;

  int16_t ComputeShuffleReps() const { return 1; }
  // For i from 1 to ThisShoeSize: Discards(i) = Shoe(i), then Shoe(i) = 0; 9 at the first
  // position outside either array.
  void FlushTheShoe(int16_t ThisShoeSize, rt::Array<int16_t>& Shoe, rt::Array<int16_t>& Discards) const;
  // RightInteger takes LeftInteger, which becomes 0.
  void MoveInCardIndex(int16_t& LeftInteger, int16_t& RightInteger) const;

  // Uniform draw: a random item at a time onto the bottom.
  Bunch RandomShuffle1(const Bunch& CardsToShuffle);
  // Random insertion: a random item inserted before a random position of the result.
  Bunch RandomShuffle2(const Bunch& CardsToShuffle);
  // Random insertion into a working bunch, half of it re-inserted at random, the rest
  // drawn onto the bottom.
  Bunch RandomShuffle3(const Bunch& CardsToShuffle);
  // Top and bottom alternately, twice (no draws).
  Bunch RandomShuffle4(const Bunch& CardsToShuffle);
  // Draws from windows of 27 positions that move down the cards, twice.
  Bunch RandomShuffle5(const Bunch& CardsToShuffle);
  // Value pattern: high cards (8 to 10) at positions 3, 6, 7, 9, 12, 13, 15 and 18 of every
  // 18, low ones (1 to 7) elsewhere, each the first of its kind from the top; a random card
  // when none of the kind is left.
  Bunch RandomShuffle6(const Bunch& CardsToShuffle);
  // Blocks of a deck, each riffled 25 times with half-deck picks; count / 52 x 2 blocks
  // (rounded), so 13 cards or fewer give an empty result and stay where they are. With
  // UseHalfDeckIncrements (present, whatever its value) each block after the first riffles
  // the top half of the result so far with the next 26 cards.
  Bunch RandomShuffle7(const Bunch& CardsToShuffle,
                       const std::optional<rt::Variant>& UseHalfDeckIncrements = std::nullopt);
  // The whole, riffled 25 times with half-deck picks, into a new bunch.
  Bunch RandomShuffle8(const Bunch& CardsToShuffle);
  // Returns no bunch and changes nothing.
  Bunch RandomShuffle9(const Bunch&) { return nullptr; }
  // Not implemented: raises 103.
  Bunch RandomShuffle10(const Bunch& CardsToShuffle);
};

class RandomShuffles3 {
 public:
  using Indexes = std::shared_ptr<sandrevel::SomeCardIndexes>;

  int16_t ComputeShuffleReps() const { return 1; }

  // As the procedures of the same number of RandomShuffles2.
  Indexes RandomShuffle1(const Indexes& CardsToShuffle);
  Indexes RandomShuffle2(const Indexes& CardsToShuffle);
  Indexes RandomShuffle3(const Indexes& CardsToShuffle);
  Indexes RandomShuffle4(const Indexes& CardsToShuffle);
  Indexes RandomShuffle5(const Indexes& CardsToShuffle);
  // An index carries no card value: returns a new, empty list and leaves the input as it is.
  Indexes RandomShuffle6(const Indexes& CardsToShuffle);
  // The riffles of RandomShuffles2, on index lists, with the same draws.
  Indexes RandomShuffle7(const Indexes& CardsToShuffle,
                         const std::optional<rt::Variant>& UseHalfDeckIncrements = std::nullopt);
  Indexes RandomShuffle8(const Indexes& CardsToShuffle);
  Indexes RandomShuffle9(const Indexes&) { return nullptr; }
  Indexes RandomShuffle10(const Indexes& CardsToShuffle);
};

}  // namespace yaskarel
