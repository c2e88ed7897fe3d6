/*
 * Every forwarding member reaches the held collection through Held() on each call. Replacing it
 * with HeldCards(...) therefore redirects all of them from the next call on. A subclass picks the
 * held collection at construction, a fresh NewBunchOfCards() by default.
 */
#pragma once
// Base of the containers that hold one card collection and implement the collection
// interface by handing each member to it: same arguments, its result and its errors
// unchanged. A container overrides the members that do something else.
#include <memory>

#include "ulvarine/aBunchOfCards.h"

namespace ulvarine {

class BunchOfCardsHolder : public aBunchOfCards {
 public:
  // Counts and items are the held collection's; the holder keeps no cards of its own.
  int16_t NumberOfCards() const override { return Held().NumberOfCards(); }
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override { return Held().Item(CardIndex); }
  void Remove(int32_t CardToRemove) override { Held().Remove(CardToRemove); }
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override { Held().HereIsACard(ThisCard); }
  std::shared_ptr<CardCollection> CardList() const override { return Held().CardList(); }

  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) override {
    Held().AppendThisBunchOfCardsToOurCards(ThisBunch);
  }
  std::shared_ptr<aBunchOfCards> AssumeTheseCards() override { return Held().AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) override {
    Held().AssumeTheseCards(TheseCards);
  }
  CardInformationBlock CardInformation() const override { return Held().CardInformation(); }
  int16_t CardSelection(int16_t WhichCard) const override { return Held().CardSelection(WhichCard); }
  std::shared_ptr<aBunchOfCards> CollectSomeCards(int16_t CardsToCollect) override {
    return Held().CollectSomeCards(CardsToCollect);
  }
  void CutTheCards(int16_t AtThisPoint) override { Held().CutTheCards(AtThisPoint); }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) override {
    Held().GiveMeAnArrayOfCards(ReturnCardArray);
  }
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() override { return Held().GiveMeYourBunchOfCards(); }
  std::shared_ptr<CardCollection> GiveMeYourCardCollection() override { return Held().GiveMeYourCardCollection(); }
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) override {
    Held().HereAreSomeCards(TheseCards);
  }
  void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) override {
    Held().HereIsACardCollection(ThisCardCollection);
  }
  void InputYourCards() override { Held().InputYourCards(); }
  void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) override {
    Held().InsertCardAt(InsertCard, InsertPoint);
  }
  // Load and save run on the held collection alone. Any state a subclass adds is neither read nor
  // written unless it overrides these.
  void LoadYourSelf() override { Held().LoadYourSelf(); }
  void MoveCard(int16_t FromSlot, int16_t ToSlot) override { Held().MoveCard(FromSlot, ToSlot); }
  CardEnumeration NewEnum() const override { return Held().NewEnum(); }
  void PlugTheseCards(const CardPlugDescriptor& PlugRequestBlock) override { Held().PlugTheseCards(PlugRequestBlock); }
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) override {
    Held().PlugTheseCardsAt(TheseCards, AtThisPlace);
  }
  void RandomlyOrderYourCards() override { Held().RandomlyOrderYourCards(); }
  // The seed is passed on unchanged; what it does is up to the held collection.
  void RandomlyOrderYourCardsUsingThisSeed(int16_t TheSeed) override {
    Held().RandomlyOrderYourCardsUsingThisSeed(TheSeed);
  }
  void SaveYourSelf() override { Held().SaveYourSelf(); }
  void ShuffleCardsPerfectly() override { Held().ShuffleCardsPerfectly(); }
  // A default argument on a virtual comes from the static type of the call. A call through this
  // type passes nullptr when the argument is left out.
  std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr) override {
    return Held().SnatchTheTopCard(CardStack);
  }
  void SortYourself(SortOrderPossibilities SortOrderRequested) override { Held().SortYourself(SortOrderRequested); }
  void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunchOfCards) override {
    Held().StackThisBunchOfCardsToOurCards(ThisBunchOfCards);
  }
  void StripYourself(CardStripSpecifics StripDensity) override { Held().StripYourself(StripDensity); }
  void SwapCardHalves(int16_t PointToSwapTo) override { Held().SwapCardHalves(PointToSwapTo); }
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) override {
    return Held().TakeCardsOffTheTop(ThisManyCards);
  }
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const override {
    return Held().ThereAreAtLeastCardsLeft(ThisNumberOfCards);
  }
  bool ThereAreCardsLeft() const override { return Held().ThereAreCardsLeft(); }

 protected:
  // Only a subclass can build a holder. The default argument calls NewBunchOfCards() once per
  // construction, so each holder gets its own collection unless one is passed. Passing the same
  // one to two holders makes both work on the same cards.
  explicit BunchOfCardsHolder(std::shared_ptr<aBunchOfCards> held = NewBunchOfCards()) : held_(std::move(held)) {}

  // The held collection; with none held every member raises 91.
  aBunchOfCards& Held() const;
  // Gives the pointer itself, possibly null, without Held()'s 91 check.
  const std::shared_ptr<aBunchOfCards>& HeldCards() const { return held_; }
  // Passing null makes every forwarded member raise 91 until a collection is set again.
  void HeldCards(std::shared_ptr<aBunchOfCards> held) { held_ = std::move(held); }

 private:
  // Shared ownership keeps the collection alive while it is held; other owners may hold the same
  // one.
  std::shared_ptr<aBunchOfCards> held_;
};

}  // namespace ulvarine
