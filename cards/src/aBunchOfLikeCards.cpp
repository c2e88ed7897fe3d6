/*
 * Keeps a stack of identical cards built from a template set by SetYourDefault, each stamped with
 * this stack's location. Saving writes one record card whose persistence factor holds the count.
 * Loading empties the stack, reads that record, rebuilds that many cards from the template and
 * raises CardsWereJustCreated, so a nonzero count needs SetYourDefault first.
 */
#include "ulvarine/aBunchOfLikeCards.h"

#include "rt/error.h"

namespace ulvarine {

aBunchOfLikeCards::aBunchOfLikeCards() : cards_(NewBunchOfCards()) {}

CardLocationPossibilities aBunchOfLikeCards::Location() const {
  // Each stack gets its own location code: the like-card base plus stackID_ times the stack
  // offset.
  return static_cast<CardLocationPossibilities>(
      static_cast<int32_t>(CardLocationPossibilities::CardLocationIsALikeCardStack) +
      static_cast<int32_t>(CardLocationPossibilities::CardLocationStackOffset) * int32_t{stackID_});
}

void aBunchOfLikeCards::DestroyACard() {
  // An empty stack does nothing here, so DestroyManyCards can ask for more cards than are held.
  if (cards_->NumberOfCards() < 1) return;
  workingCard_ = cards_->SnatchTheTopCard();
  workingCard_.reset();
}

void aBunchOfLikeCards::DestroyManyCards(int16_t CardsToDestroy) {
  for (int32_t i = 1; i <= CardsToDestroy; ++i) DestroyACard();
}

// Unlike SnatchTheTopCard, no emptiness check is made before taking the card.
std::shared_ptr<playCard> aBunchOfLikeCards::GiveMeACard() { return cards_->SnatchTheTopCard(); }

void aBunchOfLikeCards::HereIsACard(const std::shared_ptr<playCard>& aCard) {
  rt::Need(aCard);
  aCard->CardIsLocatedAt(Location());
  cards_->HereIsACard(aCard);
}

int16_t aBunchOfLikeCards::LoadYourSelf() {
  LoadYourCards();
  return recordCard_->PersistenceFactor();
}

void aBunchOfLikeCards::LoadYourCards() {
  while (cards_->NumberOfCards() > 0) cards_->SnatchTheTopCard();
  recordCard_ = std::make_shared<playCard>();
  recordCard_->LoadYourSelf();
  // The stack is rebuilt from its own template; the record gives only the count.
  int16_t made = recordCard_->PersistenceFactor();
  MakeManyCards(made);
  CardsWereJustCreated.Raise(made);
}

void aBunchOfLikeCards::MakeManyCards(int16_t CardsToMake) {
  // Zero or fewer returns before the template is required, so loading a count of 0 works without
  // SetYourDefault.
  if (CardsToMake < 1) return;
  rt::Need(templateCard_);
  for (int32_t i = 1; i <= CardsToMake; ++i) {
    workingCard_ = std::make_shared<playCard>();
    workingCard_->Suit(templateCard_->Suit());
    workingCard_->ActualValue(templateCard_->ActualValue());
    workingCard_->CardIsLocatedAt(Location());
    cards_->HereIsACard(workingCard_);
  }
  workingCard_.reset();
}

void aBunchOfLikeCards::SaveYourSelf() {
  const int16_t n = cards_->NumberOfCards();
  // With the stack empty, MakeACard gives a card to take as the record; it is not put back, and
  // the record is dropped after saving. Otherwise the top card is taken and returned before the
  // count is read.
  if (n == 0) MakeACard();
  recordCard_ = cards_->SnatchTheTopCard();
  if (n != 0) cards_->HereIsACard(recordCard_);
  recordCard_->PersistenceFactor(cards_->NumberOfCards());
  recordCard_->SaveYourSelf();
  if (n == 0) recordCard_.reset();
}

void aBunchOfLikeCards::SetYourDefault(int16_t DefaultValue, int16_t DefaultSuit) {
  templateCard_ = std::make_shared<playCard>();
  templateCard_->ActualValue(DefaultValue);
  templateCard_->Suit(DefaultSuit);
}

std::shared_ptr<playCard> aBunchOfLikeCards::SnatchTheLastCard() {
  const int16_t n = cards_->NumberOfCards();
  if (n < 1) return nullptr;
  auto card = cards_->Item(n);
  cards_->Remove(n);
  return card;
}

std::shared_ptr<playCard> aBunchOfLikeCards::SnatchTheTopCard() {
  if (cards_->NumberOfCards() < 1) return nullptr;
  return cards_->SnatchTheTopCard();
}

}  // namespace ulvarine
