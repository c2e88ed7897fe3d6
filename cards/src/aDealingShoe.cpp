#include "ulvarine/aDealingShoe.h"

#include <typeinfo>
#include <utility>

#include "rt/error.h"

namespace ulvarine {

aShoeOfCards& DealingShoeOfCards::Shoe() const {
  rt::Need(shoe_);
  return *shoe_;
}

void DealingShoeOfCards::UseShoe(std::shared_ptr<aShoeOfCards> shoe) {
  HeldCards(shoe);
  const aShoeOfCards* held = shoe.get();
  plainShoe_ = held && typeid(*held) == typeid(aShoeOfCards);
  shoe_ = std::move(shoe);
}

void DealingShoeOfCards::ANewShoeHasOccured() {
  shoeCount_.Increment();
  dealtFromShoe_.Value(0);
}

void DealingShoeOfCards::CreateASpanish21Shoe(int16_t NumberOfDecks) {
  CreateYourOwnShoe(NumberOfDecks, TypeOfCardDeck::Spanish48CardDeck, BoxCardOrderPossibilities::AK_AK_KA_KA);
}

void DealingShoeOfCards::CreateAStandardShoe(int16_t NumberOfDecks) {
  CreateYourOwnShoe(NumberOfDecks, TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_KA_KA);
}

void DealingShoeOfCards::CreateYourOwnShoe(int16_t NumberOfDecks, TypeOfCardDeck, BoxCardOrderPossibilities BoxOrder) {
  // The new shoe is held before it is filled, so a refused thirteenth deck leaves the
  // twelve made in it.
  UseShoe(std::make_shared<aShoeOfCards>());
  shoe_->MakeAShoe(NumberOfDecks, BoxOrder);
}

std::shared_ptr<playCard> DealingShoeOfCards::DealACard() {
  aShoeOfCards& shoe = Shoe();
  // A shoe of a derived kind takes its top card its own way.
  if (!plainShoe_) return shoe.TakeCardsOffTheTop(1)->Item(1);
  // The library's own shoe holds a plain collection: its top card comes straight off
  // the list, with no bunch of one made around it.
  if (!shoe.ThereAreCardsLeft()) return nullptr;
  return shoe.SnatchTheTopCard();
}

void DealingShoeOfCards::goDealACard() {
  const auto card = DealACard();
  ThisCardWasDealt().Raise(card);
}

void DealingShoeOfCards::HereIsABunchOfCards(const std::shared_ptr<aShoeOfCards>& newBunchOfCards) {
  Shoe().AssumeTheseCards(std::static_pointer_cast<aBunchOfCards>(newBunchOfCards));
}

void DealingShoeOfCards::HereIsAShoeOfCards(const std::shared_ptr<aShoeOfCards>& NewShoe) { UseShoe(NewShoe); }

aSpanishShoeOfCards::aSpanishShoeOfCards() : shoe_(std::make_shared<aShoeOfCards>()) { shoe_->UseSpanish21Decks(); }

}  // namespace ulvarine
