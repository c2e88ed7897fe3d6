#pragma once
// The riffle library's pick: the cards a riffle holds in one hand, dropped from the bottom.
// It does what the second card library's pick of that name does, with that code, but is a
// class of its own: a pick of one library is not handed to the other's users.
#include "sandrevel/aPickOfCards2.h"
#include "yaskarel/Vocabulary.h"

namespace yaskarel {

class aPickOfCards2 final : private sandrevel::aPickOfCards2 {
 public:
  using Base = sandrevel::aPickOfCards2;

  // Every card, in order, in a new collection; the pick is left empty.
  using Base::GiveMeYourCards;
  // Adds at the bottom (a collection given ends empty).
  using Base::HereAreSomeCards;
  using Base::HereIsACard;
  // The card at that position (1 = top); no card when the pick is empty.
  using Base::Item;
  using Base::NewEnum;
  // The bottom CardsToDrop cards, top-most first, in a new collection. More than the pick
  // holds (any card from an empty pick) raises 9 and nothing moves; 0 or less gives an
  // empty drop.
  using Base::NextDropOfCards;
  using Base::NumberOfCards;
  // The let stores the label and drops the cards held, even for the same size.
  using Base::PickSize;
  // Removes and returns the bottom card; no card from an empty pick.
  using Base::RiffleOffTheBottomCard;
  using Base::ThereAreAtLeastCardsLeft;
  using Base::ThereAreCardsLeft;
};

}  // namespace yaskarel
