#pragma once
// The box shuffle as a plain service, without elevators or events: the cards of a
// collection, a bunch, an array of card numbers or a shoe are box-shuffled and given back
// in place, the items moved and never copied. SMBOX2Object adds the shuffle entries.
// Short containers and odd forced values are handled as by the box on indexes (see
// machines/SMBOX3Object.h): nothing is lost or left in the box.
#include <memory>

#include "irvolant/SMBOX3Object.h"
#include "irvolant/Types.h"
#include "rt/array.h"
#include "rt/collection.h"
#include "rt/variant.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/aShoeOfCards.h"

namespace irvolant {

namespace detail {

class BoxOnContainers : public machines::BasicBoxWithoutElevators<Library> {
 public:
  // One box shuffle of whatever the stacks hold (between calls they are empty).
  void ShuffleTheCards() { ShuffleStacks(stacks_); }
  // The collection ends with the box's final center, its top item first.
  void ShuffleTheseCards(const std::shared_ptr<rt::Collection<rt::Variant>>& TheseCards);
  // The bunch's own list, shuffled as a collection and handed back to it.
  void ShuffleThisBunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& ThisBunchOfCards);
  // Elements 1 to the upper bound, element 1 loaded on top; they end in the center's
  // order from its bottom. A lower bound above 1 raises 9; element 0 stays.
  void ShuffleThisCardArray(rt::Array<int16_t>& TheseCards);
  // The shoe's cards, shuffled as a bunch and given back to the emptied shoe.
  void ShuffleThisShoe(const std::shared_ptr<ulvarine::aShoeOfCards>& ThisShoe);

 private:
  template <class Item>
  void ShuffleCollection(rt::Collection<Item>& items);

  Stacks<rt::Variant> stacks_;
};

}  // namespace detail

class SMBOXObject final : public detail::BoxOnContainers {};

class SMBOX2Object final : public detail::BoxOnContainers {
 public:
  // Nothing fills the entries: they read as zeros. The current one ignores the index;
  // a previous one is 1 to 3, else 9.
  SMBoxEntry CurrentShuffleData(PreviousShuffleIndexes) const { return current_; }
  SMBoxEntry PreviousShuffleData(PreviousShuffleIndexes ShuffleIndex) const;

 private:
  SMBoxEntry current_{};
  SMBoxEntry previous_[3]{};
};

}  // namespace irvolant
