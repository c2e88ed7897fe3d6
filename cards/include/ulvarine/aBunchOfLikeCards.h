#pragma once
// A stack of identical cards made from one template card. The whole stack is stored in
// the shared card file as a single card record whose PersistenceFactor is the stack size.
#include <cstdint>
#include <memory>

#include "rt/event.h"
#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

class aBunchOfLikeCards {
 public:
  aBunchOfLikeCards();

  // Drops the top card; nothing on an empty stack.
  void DestroyACard();
  void DestroyManyCards(int16_t CardsToDestroy);
  // The top card; an empty stack raises 9.
  std::shared_ptr<playCard> GiveMeACard();
  // Moves the card to the stack's location and puts it at the bottom.
  void HereIsACard(const std::shared_ptr<playCard>& aCard);
  // LoadYourCards, then the stored stack size.
  int16_t LoadYourSelf();
  // Rebuilds the stack from the template: as many cards as the record at the shared card
  // file's position says. Raises CardsWereJustCreated with that number.
  void LoadYourCards();
  void MakeACard() { MakeManyCards(1); }
  // Without a template, a request for at least one card raises 91 before any is made.
  void MakeManyCards(int16_t CardsToMake);
  int16_t NumberOfCards() const { return cards_->NumberOfCards(); }
  // Writes one card record for the whole stack; the top card goes to the bottom.
  void SaveYourSelf();
  void SetYourDefault(int16_t DefaultValue, int16_t DefaultSuit);
  // The bottom or top card, or no card on an empty stack.
  std::shared_ptr<playCard> SnatchTheLastCard();
  std::shared_ptr<playCard> SnatchTheTopCard();
  int16_t StackID() const { return stackID_; }
  void StackID(int16_t v) { stackID_ = v; }

  rt::Event<int16_t&> CardsWereJustCreated;

 private:
  CardLocationPossibilities Location() const;

  std::shared_ptr<playCard> recordCard_;
  int16_t stackID_ = 0;
  std::shared_ptr<playCard> workingCard_;
  std::shared_ptr<playCard> templateCard_;
  std::shared_ptr<aBunchOfCards> cards_;
};

}  // namespace ulvarine
