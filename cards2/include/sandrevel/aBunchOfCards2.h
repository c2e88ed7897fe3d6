#pragma once
// The second library's card collection: the interface that its card containers implement,
// the ordered collection that implements it, and the base of the containers that forward
// to a held one. Item 1 is the top card. Cards are never copied: every operation moves or
// shares references, also with the first card library's collections, which meet this one
// at their common card-stack interface.
#include <cstdint>
#include <memory>

#include "rt/array.h"
#include "rt/error.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"

namespace sandrevel {

using ulvarine::CardCollection;
using ulvarine::CardData;
using ulvarine::CardEnumeration;
using ulvarine::CardInformationBlock;
using ulvarine::CardPlugDescriptor;
using ulvarine::CardPlugPossibilities;
using ulvarine::CardStripSpecifics;
using ulvarine::iCardStack;
using ulvarine::playCard;
using ulvarine::SortOrderPossibilities;

class aBunchOfCards2 : public iCardStack {
 public:
  // Moves all cards of ThisBunch, top first, to the bottom; ThisBunch ends empty.
  virtual void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) = 0;
  // A new collection working on this collection's very list.
  virtual std::shared_ptr<aBunchOfCards2> AssumeTheseCards() = 0;
  // Takes the given collection's list as this collection's own (shared, not copied).
  virtual void AssumeTheseCards(const std::shared_ptr<aBunchOfCards2>& TheseCards) = 0;
  virtual CardInformationBlock CardInformation() const = 0;
  // The card's place in the shoe.
  virtual int16_t CardSelection(int16_t WhichCard) const = 0;
  // Adds blank cards numbered 1.. by CardInDeck; returns a collection over this list.
  virtual std::shared_ptr<aBunchOfCards2> CollectSomeCards(int16_t CardsToCollect) = 0;
  virtual void CutTheCards(int16_t AtThisPoint) = 0;
  virtual void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) = 0;
  // The run of up to ThisManyCards cards from StartingAT, in order, in a new collection.
  virtual std::shared_ptr<aBunchOfCards2> GiveMeTheseCards(int16_t ThisManyCards, int16_t StartingAT) = 0;
  virtual std::shared_ptr<aBunchOfCards2> GiveMeYourBunchOfCards() = 0;
  virtual std::shared_ptr<CardCollection> GiveMeYourCardCollection() = 0;
  virtual void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) = 0;
  virtual void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) = 0;
  virtual void InputYourCards() = 0;
  // On an empty collection the card is added whatever the point.
  virtual void InsertCardAfter(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) = 0;
  virtual void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) = 0;
  virtual void LoadYourSelf() = 0;
  virtual void MoveCard(int16_t FromSlot, int16_t ToSlot) = 0;
  // The cards from the top, as they stand when it is called.
  virtual CardEnumeration NewEnum() const = 0;
  virtual void PlugTheseCards(const CardPlugDescriptor& PlugRequestBlock) = 0;
  // The given stack keeps its cards: both then hold the same card objects.
  virtual void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) = 0;
  virtual void RandomlyOrderYourCards() = 0;
  virtual void RandomlyOrderYourCardsUsingThisSeed(int16_t TheSeed) = 0;
  virtual void SaveYourSelf() = 0;
  virtual void ShuffleCardsPerfectly() = 0;
  // Removes and returns the top card of CardStack, or of this collection without one.
  virtual std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr) = 0;
  virtual void SortYourself(SortOrderPossibilities SortOrderRequested) = 0;
  virtual void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunchOfCards) = 0;
  virtual void StripYourself(CardStripSpecifics StripDensity) = 0;
  virtual void SwapCardHalves(int16_t PointToSwapTo) = 0;
  virtual std::shared_ptr<aBunchOfCards2> TakeCardsOffTheTop(int16_t ThisManyCards) = 0;
  virtual bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const = 0;
  virtual bool ThereAreCardsLeft() const = 0;
};

// The ordered card collection itself. Its list is worked by the first library's
// collection wherever both libraries do the same thing; only what differs is its own.
class BunchOfCards2 final : public aBunchOfCards2 {
 public:
  BunchOfCards2();
  // A collection working on the given list (shared, not copied).
  explicit BunchOfCards2(std::shared_ptr<CardCollection> list);

  int16_t NumberOfCards() const override { return cards_->NumberOfCards(); }
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override { return cards_->Item(CardIndex); }
  void Remove(int32_t CardToRemove) override { cards_->Remove(CardToRemove); }
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override { cards_->HereIsACard(ThisCard); }
  std::shared_ptr<CardCollection> CardList() const override { return cards_->CardList(); }

  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) override {
    cards_->AppendThisBunchOfCardsToOurCards(ThisBunch);
  }
  std::shared_ptr<aBunchOfCards2> AssumeTheseCards() override;
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards2>& TheseCards) override;
  CardInformationBlock CardInformation() const override { return cards_->CardInformation(); }
  int16_t CardSelection(int16_t WhichCard) const override { return cards_->CardSelection(WhichCard); }
  std::shared_ptr<aBunchOfCards2> CollectSomeCards(int16_t CardsToCollect) override;
  void CutTheCards(int16_t AtThisPoint) override { cards_->CutTheCards(AtThisPoint); }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) override {
    cards_->GiveMeAnArrayOfCards(ReturnCardArray);
  }
  std::shared_ptr<aBunchOfCards2> GiveMeTheseCards(int16_t ThisManyCards, int16_t StartingAT) override;
  std::shared_ptr<aBunchOfCards2> GiveMeYourBunchOfCards() override;
  std::shared_ptr<CardCollection> GiveMeYourCardCollection() override { return cards_->GiveMeYourCardCollection(); }
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) override { cards_->HereAreSomeCards(TheseCards); }
  void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) override {
    cards_->HereIsACardCollection(ThisCardCollection);
  }
  void InputYourCards() override {}
  void InsertCardAfter(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) override;
  void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) override {
    cards_->InsertCardAt(InsertCard, InsertPoint);
  }
  void LoadYourSelf() override { cards_->LoadYourSelf(); }
  void MoveCard(int16_t FromSlot, int16_t ToSlot) override { cards_->MoveCard(FromSlot, ToSlot); }
  CardEnumeration NewEnum() const override { return cards_->NewEnum(); }
  void PlugTheseCards(const CardPlugDescriptor&) override {}
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) override {
    cards_->PlugTheseCardsAt(TheseCards, AtThisPlace);
  }
  void RandomlyOrderYourCards() override;
  // The seed is not used: the library's source is not reseeded.
  void RandomlyOrderYourCardsUsingThisSeed(int16_t) override { RandomlyOrderYourCards(); }
  void SaveYourSelf() override { cards_->SaveYourSelf(); }
  void ShuffleCardsPerfectly() override { cards_->ShuffleCardsPerfectly(); }
  std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr) override {
    return cards_->SnatchTheTopCard(CardStack);
  }
  // An empty collection cannot be sorted: 9.
  void SortYourself(SortOrderPossibilities SortOrderRequested) override;
  void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunchOfCards) override {
    cards_->StackThisBunchOfCardsToOurCards(ThisBunchOfCards);
  }
  void StripYourself(CardStripSpecifics StripDensity) override { cards_->StripYourself(StripDensity); }
  void SwapCardHalves(int16_t PointToSwapTo) override { cards_->SwapCardHalves(PointToSwapTo); }
  std::shared_ptr<aBunchOfCards2> TakeCardsOffTheTop(int16_t ThisManyCards) override;
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const override {
    return cards_->ThereAreAtLeastCardsLeft(ThisNumberOfCards);
  }
  bool ThereAreCardsLeft() const override { return cards_->ThereAreCardsLeft(); }

  // The loader of older card files: as LoadYourSelf, one 32-byte record per card. Only
  // the library's card file calls it.
  void LoadYour2003Cards() { cards_->LoadYourOlderSelf(); }

 private:
  friend class aCardsFile;

  // The first library's collection over this collection's list; it follows the list when
  // an operation replaces it.
  std::shared_ptr<ulvarine::BunchOfCards> cards_;
};

// A new empty collection.
inline std::shared_ptr<aBunchOfCards2> NewBunchOfCards2() { return std::make_shared<BunchOfCards2>(); }

// Base of the containers that hold one collection and implement the collection interface
// by handing each member to it: same arguments, its result and its errors unchanged. A
// container overrides the members that do something else.
class BunchOfCards2Holder : public aBunchOfCards2 {
 public:
  int16_t NumberOfCards() const override { return Held().NumberOfCards(); }
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override { return Held().Item(CardIndex); }
  void Remove(int32_t CardToRemove) override { Held().Remove(CardToRemove); }
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override { Held().HereIsACard(ThisCard); }
  std::shared_ptr<CardCollection> CardList() const override { return Held().CardList(); }

  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) override {
    Held().AppendThisBunchOfCardsToOurCards(ThisBunch);
  }
  std::shared_ptr<aBunchOfCards2> AssumeTheseCards() override { return Held().AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards2>& TheseCards) override {
    Held().AssumeTheseCards(TheseCards);
  }
  CardInformationBlock CardInformation() const override { return Held().CardInformation(); }
  int16_t CardSelection(int16_t WhichCard) const override { return Held().CardSelection(WhichCard); }
  std::shared_ptr<aBunchOfCards2> CollectSomeCards(int16_t CardsToCollect) override {
    return Held().CollectSomeCards(CardsToCollect);
  }
  void CutTheCards(int16_t AtThisPoint) override { Held().CutTheCards(AtThisPoint); }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) override {
    Held().GiveMeAnArrayOfCards(ReturnCardArray);
  }
  std::shared_ptr<aBunchOfCards2> GiveMeTheseCards(int16_t ThisManyCards, int16_t StartingAT) override {
    return Held().GiveMeTheseCards(ThisManyCards, StartingAT);
  }
  std::shared_ptr<aBunchOfCards2> GiveMeYourBunchOfCards() override { return Held().GiveMeYourBunchOfCards(); }
  std::shared_ptr<CardCollection> GiveMeYourCardCollection() override { return Held().GiveMeYourCardCollection(); }
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) override { Held().HereAreSomeCards(TheseCards); }
  void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) override {
    Held().HereIsACardCollection(ThisCardCollection);
  }
  void InputYourCards() override { Held().InputYourCards(); }
  void InsertCardAfter(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) override {
    Held().InsertCardAfter(InsertCard, InsertPoint);
  }
  void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) override {
    Held().InsertCardAt(InsertCard, InsertPoint);
  }
  void LoadYourSelf() override { Held().LoadYourSelf(); }
  void MoveCard(int16_t FromSlot, int16_t ToSlot) override { Held().MoveCard(FromSlot, ToSlot); }
  CardEnumeration NewEnum() const override { return Held().NewEnum(); }
  void PlugTheseCards(const CardPlugDescriptor& PlugRequestBlock) override { Held().PlugTheseCards(PlugRequestBlock); }
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) override {
    Held().PlugTheseCardsAt(TheseCards, AtThisPlace);
  }
  void RandomlyOrderYourCards() override { Held().RandomlyOrderYourCards(); }
  void RandomlyOrderYourCardsUsingThisSeed(int16_t TheSeed) override {
    Held().RandomlyOrderYourCardsUsingThisSeed(TheSeed);
  }
  void SaveYourSelf() override { Held().SaveYourSelf(); }
  void ShuffleCardsPerfectly() override { Held().ShuffleCardsPerfectly(); }
  std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr) override {
    return Held().SnatchTheTopCard(CardStack);
  }
  void SortYourself(SortOrderPossibilities SortOrderRequested) override { Held().SortYourself(SortOrderRequested); }
  void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunchOfCards) override {
    Held().StackThisBunchOfCardsToOurCards(ThisBunchOfCards);
  }
  void StripYourself(CardStripSpecifics StripDensity) override { Held().StripYourself(StripDensity); }
  void SwapCardHalves(int16_t PointToSwapTo) override { Held().SwapCardHalves(PointToSwapTo); }
  std::shared_ptr<aBunchOfCards2> TakeCardsOffTheTop(int16_t ThisManyCards) override {
    return Held().TakeCardsOffTheTop(ThisManyCards);
  }
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const override {
    return Held().ThereAreAtLeastCardsLeft(ThisNumberOfCards);
  }
  bool ThereAreCardsLeft() const override { return Held().ThereAreCardsLeft(); }

 protected:
  explicit BunchOfCards2Holder(std::shared_ptr<aBunchOfCards2> held = NewBunchOfCards2()) : held_(std::move(held)) {}

  aBunchOfCards2& Held() const { return rt::Need(held_); }
  const std::shared_ptr<aBunchOfCards2>& HeldCards() const { return held_; }

  // What a container says when asked for a member it does not offer: a box naming the
  // member; nothing else happens.
  static void InvalidInThisContext(const char* member);

 private:
  std::shared_ptr<aBunchOfCards2> held_;
};

// Declared for the type library: no class implements it and no member does anything.
class iCardBunch {
 public:
  std::shared_ptr<playCard> GiveMeCardNumber(int16_t) { return nullptr; }
  std::shared_ptr<playCard> GiveMeYourFirstCard() { return nullptr; }
  std::shared_ptr<playCard> GiveMeYourLastCard() { return nullptr; }
  std::shared_ptr<playCard> GiveMeYourNextCard() { return nullptr; }
  std::shared_ptr<aBunchOfCards2> GiveMeYourCards() { return nullptr; }
  void HereAreSomeCards(const std::shared_ptr<aBunchOfCards2>&) {}
  void HereIsACard(const std::shared_ptr<playCard>&) {}
  std::shared_ptr<playCard> ShowMeCardNumber(int16_t) { return nullptr; }
  std::shared_ptr<playCard> ShowMeYourFirstCard() { return nullptr; }
  std::shared_ptr<playCard> ShowMeYourLastCard() { return nullptr; }
  std::shared_ptr<playCard> ShowMeYourNextCard() { return nullptr; }
};

}  // namespace sandrevel
