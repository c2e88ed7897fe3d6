#pragma once
// The second library's pick: the clump of cards a dealer lifts off a stack to riffle. It is
// a card collection that hands every request to the collection it holds, except the run
// of cards from the middle, which a pick does not give. A pair of picks holds the left and
// the right one of a riffle.
#include <memory>

#include "sandrevel/aBunchOfCards2.h"
#include "ulvarine/aPickOfCards.h"

namespace sandrevel {

class aPickOfCards final : public BunchOfCards2Holder {
 public:
  aPickOfCards() = default;

  // Shows "GiveMeTheseCards invalid in this context" and hands out nothing; the pick's cards
  // stay as they are.
  std::shared_ptr<aBunchOfCards2> GiveMeTheseCards(int16_t, int16_t) override {
    InvalidInThisContext("GiveMeTheseCards");
    return nullptr;
  }

  // The pick chooses no drop size: a drop is what collecting one card gives, a new blank
  // card at the bottom and a collection over all of the pick's cards.
  std::shared_ptr<aBunchOfCards2> GiveMeNextDropOfCards() { return Held().CollectSomeCards(1); }
};

using aPairOfPicks = ulvarine::PairOfPicks<aPickOfCards>;

}  // namespace sandrevel
