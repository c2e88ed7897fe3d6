#pragma once
// Card association: slides a window of an odd number of cards over a shoe's static card
// order and counts, for the card in the middle, its neighbours by value and by card type
// (low 2 to 5, neutral 6 to 8, high 9 and 10; an ace has no type).
#include <array>
#include <cstdint>
#include <memory>

#include "lumarick/Records.h"

namespace ulvarine {
class aShoeOfCards;
}

namespace lumarick {

class CardAssocWindow;

class CardAssocObject {
 public:
  CardAssocObject();
  ~CardAssocObject();
  CardAssocObject(const CardAssocObject&) = delete;
  CardAssocObject& operator=(const CardAssocObject&) = delete;

  // The record of the last computation (all zero before the first).
  const CardAssociation& CardAssociationData() const { return record_; }
  // 2 to 13 sets the window size, an even value raised to the next odd one; other values
  // are ignored.
  void CardAssociationResolution(int32_t v);
  // Clears the record, runs the association pass over the shoe's static card values and
  // returns the record. Without a shoe, 91. Counters stop at 32,767.
  CardAssociation ComputeAssociationData();
  // The shoe is read only during ComputeAssociationData.
  void HereIsAShoe(std::shared_ptr<ulvarine::aShoeOfCards> v) { shoe_ = std::move(v); }

 private:
  std::shared_ptr<ulvarine::aShoeOfCards> shoe_;
  std::unique_ptr<CardAssocWindow> window_;
  CardAssociation record_;
};

}  // namespace lumarick
