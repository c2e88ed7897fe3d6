#pragma once
// The cards of one blackjack seat. They live in a blackjack hand, and every card
// operation goes through the hand's members. The bunch offers the card collection's
// operations but is not a card collection: it cannot be passed where one is expected.
#include <cstdint>
#include <memory>

#include "rt/array.h"
#include "ulvarine/BlackjackHandCards.h"
#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

class aBunchOfBJPlayerCards final : public iCardStack {
 public:
  aBunchOfBJPlayerCards();

  // The given bunch's cards go to the bottom; the given bunch ends empty.
  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch);
  // A collection working on the hand's cards.
  std::shared_ptr<aBunchOfCards> AssumeTheseCards();
  // The given collection's cards become the bunch's cards (shared, not copied).
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards);
  CardInformationBlock CardInformation() const { return info_; }
  int16_t CardSelection(int16_t WhichCard) const;
  // New blank cards numbered 1, 2, ... by CardInDeck go to the bottom; the result works
  // on all of the bunch's cards.
  std::shared_ptr<aBunchOfCards> CollectSomeCards(int16_t CardsToCollect);
  void CutTheCards(int16_t AtThisPoint);
  // Writes each card's CardInShoe into ReturnCardArray(0, 1..n), then empties the bunch.
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray);
  // Every card, top first, in a new collection; the bunch ends empty.
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards();
  // The same hand-over, as a list.
  std::shared_ptr<CardCollection> GiveMeYourCardCollection();
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) { AppendThisBunchOfCardsToOurCards(TheseCards); }
  // The given list becomes the bunch's cards (shared, not copied).
  void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection);
  void InputYourCards() {}
  void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint);
  // Every record up to 416 is kept, whatever its raw value.
  void LoadYourSelf();
  // The card at FromSlot goes to the bottom, wherever ToSlot points.
  void MoveCard(int16_t FromSlot, int16_t ToSlot);
  CardEnumeration NewEnum() const;
  void PlugTheseCards(const CardPlugDescriptor&) {}
  // The given cards are added at the bottom, wherever AtThisPlace points, and stay in
  // TheseCards too.
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace);
  // n draws; each drawn card goes to the bottom.
  void RandomlyOrderYourCards();
  void RandomlyOrderYourCardsUsingThisSeed(int16_t TheSeed);
  void SaveYourSelf();
  void ShuffleCardsPerfectly();
  std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr);
  void SortYourself(SortOrderPossibilities SortOrderRequested);
  void StripYourself(CardStripSpecifics StripDensity);
  void SwapCardHalves(int16_t PointToSwapTo);
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards);
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const { return NumberOfCards() >= ThisNumberOfCards; }
  bool ThereAreCardsLeft() const { return NumberOfCards() > 0; }

  int16_t NumberOfCards() const override { return hand_->NumberOfCards(); }
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override { return hand_->Item(CardIndex); }
  void Remove(int32_t CardToRemove) override { hand_->Remove(CardToRemove); }
  // The card goes to the bottom.
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override { hand_->HereIsACard(ThisCard); }
  std::shared_ptr<CardCollection> CardList() const override { return hand_->CardList(); }

 private:
  // A new, empty hand.
  void Reset();
  // Runs a card-collection operation on a collection over the hand's own cards and keeps
  // its outcome as the hand's cards.
  template <class Operation>
  auto OnTheHandsCards(Operation operation);

  std::shared_ptr<BlackjackHandCards> hand_;
  std::shared_ptr<playCard> currentCard_;
  CardInformationBlock info_;
};

}  // namespace ulvarine
