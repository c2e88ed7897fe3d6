#pragma once
// A pick: a clump of cards a dealer lifts off a stack to riffle into another. The pick is
// a card collection that hands every request to the collection it holds; a pair of picks
// holds the left and the right one of a riffle.
#include <memory>

#include "ulvarine/BunchOfCardsHolder.h"

namespace ulvarine {

class aPickOfCards final : public BunchOfCardsHolder {
 public:
  aPickOfCards() = default;

  // The pick chooses no drop size: a drop is what collecting one card gives, a new blank
  // card at the bottom and a collection over all of the pick's cards.
  std::shared_ptr<aBunchOfCards> GiveMeNextDropOfCards() { return Held().CollectSomeCards(1); }
};

// A left and a right pick of the given kind (each library's pair holds its own picks).
template <class Pick>
class PairOfPicks {
 public:
  PairOfPicks() : left_(std::make_shared<Pick>()), right_(std::make_shared<Pick>()) {}

  // The objects themselves are kept, not copies; no object leaves that side empty.
  void HereAreTwoPicks(const std::shared_ptr<Pick>& theLeftPick, const std::shared_ptr<Pick>& theRightPick) {
    HereIsTheLeftPick(theLeftPick);
    HereIsTheRightPick(theRightPick);
  }
  void HereIsTheLeftPick(const std::shared_ptr<Pick>& theLeftPick) { left_ = theLeftPick; }
  void HereIsTheRightPick(const std::shared_ptr<Pick>& theRightPick) { right_ = theRightPick; }
  std::shared_ptr<Pick> LeftPick() const { return left_; }
  std::shared_ptr<Pick> RightPick() const { return right_; }

 private:
  std::shared_ptr<Pick> left_;
  std::shared_ptr<Pick> right_;
};

using aPairOfPicks = PairOfPicks<aPickOfCards>;

}  // namespace ulvarine
