#pragma once
// The card collection: the interface that every card container implements, and the
// ordered collection of card references that implements it. Item 1 is the top card.
// Cards are never copied: every operation moves or shares references.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/array.h"
#include "rt/collection.h"
#include "rt/random.h"
#include "rt/variant.h"
#include "ulvarine/playCard.h"

namespace ulvarine {

// The run time's ordered collection of cards: the list that collections hold and that
// two collections may share.
using CardCollection = rt::Collection<std::shared_ptr<playCard>>;
using CardEnumeration = std::vector<std::shared_ptr<playCard>>;

enum class CardStripSpecifics : int32_t {
  ReverseTheCards = 1,
  Small = 3,
  Medium = 6,
  byQuarterDecks = 13,
  Large = 15,
  byHalfDecks = 26,
  byThreeQuarterDecks = 39,
  byFullDecks = 52,
};

enum class SortOrderPossibilities : int32_t { SortYourCardsAscendingly = 1, SortYourCardsDescendingly = -1 };

enum class CardPlugPossibilities : int32_t {
  PlugNoPlugs = 0,
  PlugOnePlug = 1,
  PlugTwoPlugs = 2,
  PlugThreePlugs = 3,
  PlugBottomMiddleTop = 4,
  PlugTopMiddleBottom = 5,
};

struct CardPlugDescriptor {
  CardPlugPossibilities PlugRequest = CardPlugPossibilities::PlugNoPlugs;
  rt::Variant WithTheseCards;
};

struct CardInformationBlock {
  CardData Previous;
  CardData Current;
  CardData Next;
  bool operator==(const CardInformationBlock&) const = default;
};

// Anything a card can be snatched from: a card collection, a hand, the second library's
// collection. SnatchTheTopCard takes item 1 of such a stack and removes it.
class iCardStack : public rt::Object {
 public:
  virtual int16_t NumberOfCards() const = 0;
  // The card at CardIndex (1 = top); no card when the stack is empty.
  virtual std::shared_ptr<playCard> Item(int16_t CardIndex) const = 0;
  virtual void Remove(int32_t CardToRemove) = 0;
  // Adds the card at the bottom.
  virtual void HereIsACard(const std::shared_ptr<playCard>& ThisCard) = 0;

  // The list that NumberOfCards, Item and Remove work on, when the stack keeps its cards
  // in one (a forwarding container answers with its held collection's). A receiver then
  // moves all cards in one step instead of one Item/Remove pair per card. nullptr: the
  // receiver goes card by card.
  virtual std::shared_ptr<CardCollection> CardList() const { return nullptr; }
};

// The cards of a stack from the top, without changing it: its list's items, or item 1 to
// the count of a stack that keeps no list.
CardEnumeration CardsOf(const iCardStack& stack);

class aBunchOfCards : public iCardStack {
 public:
  // Moves all cards of ThisBunch, top first, to the bottom; ThisBunch ends empty.
  virtual void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) = 0;
  // A new collection working on this collection's very list.
  virtual std::shared_ptr<aBunchOfCards> AssumeTheseCards() = 0;
  // Takes the given collection's list as this collection's own (shared, not copied).
  virtual void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) = 0;
  virtual CardInformationBlock CardInformation() const = 0;
  virtual int16_t CardSelection(int16_t WhichCard) const = 0;
  virtual std::shared_ptr<aBunchOfCards> CollectSomeCards(int16_t CardsToCollect) = 0;
  virtual void CutTheCards(int16_t AtThisPoint) = 0;
  virtual void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) = 0;
  virtual std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() = 0;
  virtual std::shared_ptr<CardCollection> GiveMeYourCardCollection() = 0;
  virtual void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) = 0;
  virtual void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) = 0;
  virtual void InputYourCards() = 0;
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
  virtual std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) = 0;
  virtual bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const = 0;
  virtual bool ThereAreCardsLeft() const = 0;
};

// The ordered card collection itself.
class BunchOfCards final : public aBunchOfCards {
 public:
  BunchOfCards();
  // A collection working on the given list (shared, not copied): also the way to hand a
  // plain list to SnatchTheTopCard.
  explicit BunchOfCards(std::shared_ptr<CardCollection> list);

  int16_t NumberOfCards() const override;
  std::shared_ptr<playCard> Item(int16_t CardIndex) const override;
  void Remove(int32_t CardToRemove) override;
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard) override;
  // Moves the card in (one just snatched from a shoe, say): the caller's pointer is left
  // empty.
  void HereIsACard(std::shared_ptr<playCard>&& ThisCard) { list_->Add(std::move(ThisCard)); }
  std::shared_ptr<CardCollection> CardList() const override { return list_; }

  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) override;
  std::shared_ptr<aBunchOfCards> AssumeTheseCards() override;
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) override;
  CardInformationBlock CardInformation() const override { return info_; }
  int16_t CardSelection(int16_t WhichCard) const override;
  std::shared_ptr<aBunchOfCards> CollectSomeCards(int16_t CardsToCollect) override;
  void CutTheCards(int16_t AtThisPoint) override;
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) override;
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() override;
  std::shared_ptr<CardCollection> GiveMeYourCardCollection() override;
  void HereAreSomeCards(const std::shared_ptr<iCardStack>& TheseCards) override;
  void HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) override;
  void InputYourCards() override {}
  void InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) override;
  void LoadYourSelf() override;
  void MoveCard(int16_t FromSlot, int16_t ToSlot) override;
  CardEnumeration NewEnum() const override;
  void PlugTheseCards(const CardPlugDescriptor&) override {}
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) override;
  void RandomlyOrderYourCards() override;
  void RandomlyOrderYourCardsUsingThisSeed(int16_t TheSeed) override;
  void SaveYourSelf() override;
  void ShuffleCardsPerfectly() override;
  std::shared_ptr<playCard> SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack = nullptr) override;
  void SortYourself(SortOrderPossibilities SortOrderRequested) override;
  void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunchOfCards) override;
  void StripYourself(CardStripSpecifics StripDensity) override;
  void SwapCardHalves(int16_t PointToSwapTo) override;
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) override;
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const override;
  bool ThereAreCardsLeft() const override;

  // The loader of older card files: as LoadYourSelf, one 32-byte record per card.
  void LoadYourOlderSelf();
  // What SaveYourSelf writes, appended to `out`: each card's record from the top. A
  // missing card ends the records there; the result says whether all were appended.
  bool AppendRecords(std::vector<uint8_t>& out) const;
  // RandomlyOrderYourCards with the draws of the given source: a library that keeps its
  // cards in one of these orders them with its own source.
  void RandomlyOrderWith(rt::RandomNumberSource& random);

 private:
  template <class ReadCard>
  void LoadCards(ReadCard read, int64_t recordLength);
  void RotateTopToBottom(int32_t moves);

  std::shared_ptr<CardCollection> list_;
  CardInformationBlock info_;
};

// Hands out the top half of a collection.
class aBOCSupport_Goodies {
 public:
  std::shared_ptr<aBunchOfCards> GiveMeHalfOfYourCards(const std::shared_ptr<aBunchOfCards>& TheseCards) const;
};

// A new empty collection.
inline std::shared_ptr<aBunchOfCards> NewBunchOfCards() { return std::make_shared<BunchOfCards>(); }

}  // namespace ulvarine
