#pragma once
// An ordered list of card index numbers, for shuffles that only move numbers around: the
// first library's index list with inserts, hand-overs and takes from the top. Position 1
// is the top.
#include <cstdint>
#include <memory>

#include "rt/collection.h"
#include "ulvarine/aBunchOfCardIndexes.h"

namespace sandrevel {

using ulvarine::CardIndexPossibilities;

class SomeCardIndexes : private ulvarine::aBunchOfCardIndexes {
 public:
  using IndexList = rt::Collection<int32_t>;

  // A rotation: the top AtThisPoint indexes go under the rest up to half the count, past it
  // count - AtThisPoint + 1 of them; an index outside 16 bits raises 6 when its turn comes.
  using aBunchOfCardIndexes::CutTheCardIndexes;
  using aBunchOfCardIndexes::HereIsACardIndex;
  // Positions from 1 (the top); one that does not exist raises 9.
  using aBunchOfCardIndexes::Item;
  using aBunchOfCardIndexes::NewEnum;
  using aBunchOfCardIndexes::NumberOfCardIndexes;
  using aBunchOfCardIndexes::Remove;

  // Every index, in order, into a new list; this one is left empty.
  std::shared_ptr<SomeCardIndexes> GiveMeYourBunchOfCardIndexes();
  // Moves every index of TheseCards, in order, to the bottom; TheseCards ends empty. A
  // list handed to itself stays as it is.
  void HereAreSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& TheseCards);
  // On an empty list CardIndex is added whatever InsertPoint is; otherwise it goes before
  // position InsertPoint (1..count, else 9).
  void InsertCardIndexAt(int16_t CardIndex, int16_t InsertPoint);
  // Removes the top index of CardStack, or of this list without one, and returns it. An
  // index outside 16 bits raises 6 and stays; an empty stack raises 9.
  int16_t SnatchTheTopCard();
  int16_t SnatchTheTopCard(SomeCardIndexes& CardStack) { return CardStack.SnatchTheTopCard(); }
  int16_t SnatchTheTopCard(IndexList& CardStack);
  // Up to ThisManyCards indexes from the top, in order, in a new list. An index among them
  // outside 16 bits raises 6 before any moves.
  std::shared_ptr<SomeCardIndexes> TakeCardsOffTheTop(int16_t ThisManyCards);
};

}  // namespace sandrevel
