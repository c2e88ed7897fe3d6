#include "sandrevel/aPickOfCards2.h"

#include "rt/error.h"

namespace sandrevel {

std::shared_ptr<aBunchOfCards2> aPickOfCards2::NextDropOfCards(int16_t CardsToDrop) {
  if (CardsToDrop < 1) return NewBunchOfCards2();
  const int16_t n = NumberOfCards();
  // The first card of the drop would stand above the top: checked before any card moves.
  if (CardsToDrop > n) rt::Raise(rt::err::SubscriptOutOfRange);
  return cards_->GiveMeTheseCards(CardsToDrop, static_cast<int16_t>(n - CardsToDrop + 1));
}

void aPickOfCards2::PickSize(PickSizePossibilities v) {
  pickSize_ = v;
  cards_ = NewBunchOfCards2();
}

std::shared_ptr<playCard> aPickOfCards2::RiffleOffTheBottomCard() {
  auto card = cards_->Item(cards_->NumberOfCards());
  cards_->Remove(cards_->NumberOfCards());
  return card;
}

}  // namespace sandrevel
