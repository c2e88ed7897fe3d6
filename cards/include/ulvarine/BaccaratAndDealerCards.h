#pragma once
// The cards of one side of a table: the baccarat player's and banker's cards and the
// blackjack dealer's. Each is a card bunch with its own list that works like the card
// collection, except that Item and Remove check no bounds of their own (a place the list
// does not hold raises 9) and a load keeps every record it reads. None of them is a card
// collection: they cannot be passed where one is expected.
#include <cstdint>
#include <memory>

#include "rt/array.h"
#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

namespace detail {

// The members the three bunches share.
class TableSideBunch : public iCardStack {
 public:
  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) {
    cards_->AppendThisBunchOfCardsToOurCards(ThisBunch);
  }
  std::shared_ptr<aBunchOfCards> AssumeTheseCards() { return cards_->AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) { cards_->AssumeTheseCards(TheseCards); }
  CardInformationBlock CardInformation() const { return cards_->CardInformation(); }
  int16_t CardSelection(int16_t WhichCard) const { return cards_->CardSelection(WhichCard); }
  std::shared_ptr<aBunchOfCards> CollectSomeCards(int16_t CardsToCollect) {
    return cards_->CollectSomeCards(CardsToCollect);
  }
  void CutTheCards(int16_t AtThisPoint) { cards_->CutTheCards(AtThisPoint); }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) { cards_->GiveMeAnArrayOfCards(ReturnCardArray); }
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() { return cards_->GiveMeYourBunchOfCards(); }
  std::shared_ptr<CardCollection> GiveMeYourCardCollection() { return cards_->GiveMeYourCardCollection(); }
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) { cards_->HereAreSomeCards(TheseCards); }
  void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) {
    cards_->HereIsACardCollection(ThisCardCollection);
  }
  void InputYourCards() {}
  void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) {
    cards_->InsertCardAt(InsertCard, InsertPoint);
  }
  void MoveCard(int16_t FromSlot, int16_t ToSlot) { cards_->MoveCard(FromSlot, ToSlot); }
  // Every record up to 416 is kept, whatever its raw value.
  void LoadYourSelf();
  CardEnumeration NewEnum() const { return cards_->NewEnum(); }
  void PlugTheseCards(const CardPlugDescriptor&) {}
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) {
    cards_->PlugTheseCardsAt(TheseCards, AtThisPlace);
  }
  void RandomlyOrderYourCards() { cards_->RandomlyOrderYourCards(); }
  // The seed would go to a generator this library never draws from; the order comes
  // from the library's random-number source alone.
  void RandomlyOrderYourCardsUsingThisSeed(int16_t) { RandomlyOrderYourCards(); }
  void SaveYourSelf() { cards_->SaveYourSelf(); }
  void ShuffleCardsPerfectly() { cards_->ShuffleCardsPerfectly(); }
  std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr) {
    return cards_->SnatchTheTopCard(CardStack);
  }
  void SortYourself(SortOrderPossibilities SortOrderRequested) { cards_->SortYourself(SortOrderRequested); }
  void StripYourself(CardStripSpecifics StripDensity) { cards_->StripYourself(StripDensity); }
  void SwapCardHalves(int16_t PointToSwapTo) { cards_->SwapCardHalves(PointToSwapTo); }
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) {
    return cards_->TakeCardsOffTheTop(ThisManyCards);
  }
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const {
    return cards_->ThereAreAtLeastCardsLeft(ThisNumberOfCards);
  }
  bool ThereAreCardsLeft() const { return cards_->ThereAreCardsLeft(); }

  int16_t NumberOfCards() const override { return cards_->NumberOfCards(); }
  // The card at CardIndex; on an empty bunch too, a place the list does not hold raises 9.
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override;
  // Any place the list does not hold, below 1 too, raises 9.
  void Remove(int32_t CardToRemove) override;
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override { cards_->HereIsACard(ThisCard); }
  std::shared_ptr<CardCollection> CardList() const override { return cards_->CardList(); }

 protected:
  TableSideBunch() : cards_(std::make_shared<BunchOfCards>()) {}

 private:
  std::shared_ptr<BunchOfCards> cards_;
};

}  // namespace detail

class aBunchOfBACPlayerCards final : public detail::TableSideBunch {};
class aBunchOfBACBankerCards final : public detail::TableSideBunch {};
class aBunchOfBJDealerCards final : public detail::TableSideBunch {};

}  // namespace ulvarine
