#include "ulvarine/aDeckOfCards.h"

#include "harrowel/IntegerData.h"
#include "rt/error.h"

namespace ulvarine {

namespace {

constexpr BoxCardOrderBlock kAK{1, 13, 1};
constexpr BoxCardOrderBlock kKA{13, 1, -1};
constexpr int16_t kHalfDeck = static_cast<int16_t>(PartialDeckPossibilities::aHalfDeckOfCards);

}  // namespace

std::array<BoxCardOrderBlock, 4> BoxCardOrderTable(BoxCardOrderPossibilities CardBoxOrder) {
  switch (static_cast<int32_t>(CardBoxOrder)) {
    case 999:  // the random box order is made in fixed order; no numbers are drawn
    case 2000:
      return {kAK, kAK, kAK, kAK};
    case 3000:
      return {kAK, kKA, kAK, kKA};
    case 4000:
      return {kAK, kAK, kAK, kKA};
    case 5000:
      return {kKA, kKA, kKA, kKA};
    case 6000:
      // Hearts run King to Ace and Spades Ace to King, whatever the name says: decks
      // made this way exist in files and shuffle histories.
      return {kKA, kKA, kAK, kAK};
    default:
      return {kAK, kAK, kKA, kKA};
  }
}

std::shared_ptr<aBunchOfCards> aDeckOfCards::GimmeAHalfDeck() {
  // Checked first, so that a short deck keeps its cards when it refuses.
  if (Held().NumberOfCards() < kHalfDeck) rt::Raise(rt::err::SubscriptOutOfRange);
  return Held().TakeCardsOffTheTop(kHalfDeck);
}

void aDeckOfCards::MakeUpTheDeck(TypeOfCardDeck, BoxCardOrderPossibilities CardBoxOrder) {
  boxCardOrder_ = CardBoxOrder;
  boxTable_ = BoxCardOrderTable(CardBoxOrder);
  // Every kind of deck is made with 52 cards.
  harrowel::IntegerData inDeck;
  inDeck.Value(1);
  for (int16_t suit = 1; suit <= 4; ++suit) {
    const BoxCardOrderBlock& order = boxTable_[suit - 1];
    for (int16_t rank = order.Card1;; rank = static_cast<int16_t>(rank + order.Direction)) {
      currentCard_ = std::make_shared<playCard>();
      currentCard_->RawValue(static_cast<int16_t>(100 * suit + rank));
      currentCard_->Suit(suit);
      currentCard_->ActualValue(rank > 10 ? int16_t{10} : rank);
      currentCard_->CardInDeck(inDeck.Value());
      inDeck.Increment();
      Held().HereIsACard(currentCard_);
      if (rank == order.Card13) break;
    }
  }
}

std::shared_ptr<aBunchOfCards> aDeckOfCards::ManufactureTheCardDeck(TypeOfCardDeck CardsToMake,
                                                                    BoxCardOrderPossibilities CardBoxOrder) {
  MakeUpTheDeck(CardsToMake, CardBoxOrder);
  return HeldCards();
}

void aDeckOfCards::NumberTheseCardsForTheShoe(int16_t FromCardNo, int16_t ToCardNo) {
  if (int32_t{ToCardNo} - FromCardNo != cardCount_) return;
  harrowel::IntegerData counter;
  counter.Value(FromCardNo);
  for (const auto& card : Held().NewEnum()) {
    rt::Need(card);
    card->CardInShoe(counter.Value());
    counter.IncrementToLimit(ToCardNo);
  }
}

}  // namespace ulvarine
