#pragma once
// A pick held for a hand riffle: the cards a dealer's hand takes off a stack before letting
// them fall onto the other pick, from the bottom, a drop of several cards or one card at a
// time. Its size is a label; setting it starts a new, empty pick.
#include <cstdint>
#include <memory>

#include "sandrevel/PickManipulation.h"
#include "sandrevel/aBunchOfCards2.h"

namespace sandrevel {

class aPickOfCards2 {
 public:
  aPickOfCards2() : cards_(NewBunchOfCards2()) {}

  // Every card, in order, in a new collection; the pick is left empty.
  std::shared_ptr<aBunchOfCards2> GiveMeYourCards() { return cards_->GiveMeYourBunchOfCards(); }
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) { cards_->HereIsACard(ThisCard); }
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) { cards_->HereAreSomeCards(TheseCards); }
  std::shared_ptr<playCard> Item(int16_t CardIndex) const { return cards_->Item(CardIndex); }
  CardEnumeration NewEnum() const { return cards_->NewEnum(); }
  // The bottom CardsToDrop cards, top-most first, in a new collection; the pick keeps the
  // rest. More cards than the pick holds (any card from an empty pick) raise 9 and nothing
  // moves; 0 or less gives an empty drop.
  std::shared_ptr<aBunchOfCards2> NextDropOfCards(int16_t CardsToDrop);
  int16_t NumberOfCards() const { return cards_->NumberOfCards(); }
  PickSizePossibilities PickSize() const { return pickSize_; }
  // Stores the label and drops the cards held, even for the same size.
  void PickSize(PickSizePossibilities v);
  // Removes and returns the bottom card; no card from an empty pick.
  std::shared_ptr<playCard> RiffleOffTheBottomCard();
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const {
    return cards_->ThereAreAtLeastCardsLeft(ThisNumberOfCards);
  }
  bool ThereAreCardsLeft() const { return cards_->ThereAreCardsLeft(); }

 private:
  std::shared_ptr<aBunchOfCards2> cards_;
  PickSizePossibilities pickSize_ = PickSizePossibilities::noPickCards;
};

}  // namespace sandrevel
