#pragma once
// The shoe as the dealer uses it: it holds one shoe, makes new shoes, deals the top card
// and announces every card dealt through ThisCardWasDealt. aDealingShoe is the role that
// other libraries implement or forward to (the dealing-shoe control does both);
// DealingShoeOfCards is the dealing shoe itself. generic_CardDealing is the callback role
// of anything told of dealt cards and shuffles.
#include <cstdint>
#include <memory>

#include "harrowel/IntegerData.h"
#include "rt/array.h"
#include "rt/event.h"
#include "ulvarine/BunchOfCardsHolder.h"
#include "ulvarine/CardBackColor.h"
#include "ulvarine/aDeckOfCards.h"
#include "ulvarine/aShoeOfCards.h"

namespace ulvarine {

enum class ShuffleOccurancePossibilities : int32_t {
  Shuffle1Occured = 1,
  Shuffle2Occured = 2,
  Shuffle3Occured = 3,
  Shuffle4Occured = 4,
  Shuffle5Occured = 5,
  Shuffle6Occured = 6,
  Shuffle7Occured = 7,
  Shuffle8Occured = 8,
  Shuffle9Occured = 9,
  Shuffle10Occured = 10,
  Shuffle20Occured = 20,
  Shuffle25Occured = 25,
  Shuffle50Occured = 50,
  Shuffle100Occured = 100,
};

enum class WhereToDealFrom : int32_t { CardsDealtFromNoWhere = 0, DealCardFromTop = 1, DealCardFromBottom = 2 };

// Told of every card dealt and of shuffles.
class generic_CardDealing {
 public:
  virtual ~generic_CardDealing() = default;
  virtual void aCardWasDealt(const std::shared_ptr<playCard>& CardDealtWas) = 0;
  virtual void aShuffleOccured(ShuffleOccurancePossibilities WhichShuffle) = 0;
};

// The callback that listens to nothing.
class NoCardDealingNotices final : public generic_CardDealing {
 public:
  void aCardWasDealt(const std::shared_ptr<playCard>&) override {}
  void aShuffleOccured(ShuffleOccurancePossibilities) override {}
};

// The dealing shoe's own members. An implementation is a card collection as well
// (DealingShoeOfCards derives from both); the members that share a name with a
// collection member are one and the same member there.
class aDealingShoe {
 public:
  using CardDealtEvent = rt::Event<const std::shared_ptr<playCard>&>;

  virtual ~aDealingShoe() = default;

  virtual void ANewRoundHasOccured() = 0;
  virtual void ANewShoeHasOccured() = 0;
  virtual void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) = 0;
  virtual std::shared_ptr<aBunchOfCards> AssumeTheseCards() = 0;
  virtual void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) = 0;
  virtual BoxCardOrderPossibilities BoxCardOrder() const = 0;
  virtual int16_t CardsDealtFromShoe() const = 0;
  virtual int16_t CardsDealtFromShoeOverall() const = 0;
  virtual int16_t CardsInShoe() const = 0;
  virtual int16_t CardsLeftInShoe() const = 0;
  virtual void CreateASpanish21Shoe(int16_t NumberOfDecks) = 0;
  virtual void CreateAStandardShoe(int16_t NumberOfDecks) = 0;
  virtual void CreateYourOwnShoe(int16_t NumberOfDecks, TypeOfCardDeck TypeOfDecks,
                                 BoxCardOrderPossibilities BoxOrder) = 0;
  // The top card, taken off the shoe; no card when the shoe is empty. Raises no event.
  virtual std::shared_ptr<playCard> DealACard() = 0;
  virtual int16_t DeckCount() const = 0;
  virtual std::shared_ptr<aBunchOfCards> GimmeTheCards() = 0;
  virtual void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) = 0;
  virtual std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() = 0;
  // DealACard, then ThisCardWasDealt with the card (no card from an empty shoe).
  virtual void goDealACard() = 0;
  virtual void HereIsABunchOfCards(const std::shared_ptr<aShoeOfCards>& newBunchOfCards) = 0;
  virtual void HereIsAShoeOfCards(const std::shared_ptr<aShoeOfCards>& NewShoe) = 0;
  virtual int16_t NumberOfCards() const = 0;
  // The card at that place, left in the shoe.
  virtual std::shared_ptr<playCard> PEEKat(int16_t WhichCard) = 0;
  virtual CardBackColor ShoeColor() const = 0;
  virtual std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) = 0;

  // Raised once for every card dealt by goDealACard, before it returns.
  CardDealtEvent& ThisCardWasDealt() { return thisCardWasDealt_; }

 private:
  CardDealtEvent thisCardWasDealt_;
};

// The dealing shoe. Until a shoe is made or handed in, every member that needs the shoe
// raises 91; the counts and the two notices work without one. Through the card
// collection interface every member goes to the held shoe.
class DealingShoeOfCards final : public BunchOfCardsHolder, public aDealingShoe {
 public:
  DealingShoeOfCards() : BunchOfCardsHolder(nullptr) {}

  void ANewRoundHasOccured() override { roundCount_.Increment(); }
  void ANewShoeHasOccured() override;
  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) override {
    BunchOfCardsHolder::AppendThisBunchOfCardsToOurCards(ThisBunch);
  }
  std::shared_ptr<aBunchOfCards> AssumeTheseCards() override { return BunchOfCardsHolder::AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) override {
    BunchOfCardsHolder::AssumeTheseCards(TheseCards);
  }
  BoxCardOrderPossibilities BoxCardOrder() const override { return Shoe().BoxCardOrder(); }
  int16_t CardsDealtFromShoe() const override { return dealtFromShoe_.Value(); }
  int16_t CardsDealtFromShoeOverall() const override { return dealtOverall_.Value(); }
  // No count stands behind it.
  int16_t CardsInShoe() const override { return 0; }
  int16_t CardsLeftInShoe() const override { return cardsLeft_.Value(); }
  void CreateASpanish21Shoe(int16_t NumberOfDecks) override;
  void CreateAStandardShoe(int16_t NumberOfDecks) override;
  // TypeOfDecks does not change the shoe: a Spanish shoe is made as a standard one.
  void CreateYourOwnShoe(int16_t NumberOfDecks, TypeOfCardDeck TypeOfDecks,
                         BoxCardOrderPossibilities BoxOrder) override;
  std::shared_ptr<playCard> DealACard() override;
  int16_t DeckCount() const override { return static_cast<int16_t>(Shoe().NumberOfCards() / 52); }
  std::shared_ptr<aBunchOfCards> GimmeTheCards() override { return Shoe().GimmeTheCards(); }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) override {
    BunchOfCardsHolder::GiveMeAnArrayOfCards(ReturnCardArray);
  }
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() override {
    return BunchOfCardsHolder::GiveMeYourBunchOfCards();
  }
  void goDealACard() override;
  void HereIsABunchOfCards(const std::shared_ptr<aShoeOfCards>& newBunchOfCards) override;
  void HereIsAShoeOfCards(const std::shared_ptr<aShoeOfCards>& NewShoe) override;
  int16_t NumberOfCards() const override { return BunchOfCardsHolder::NumberOfCards(); }
  std::shared_ptr<playCard> PEEKat(int16_t WhichCard) override { return Shoe().GiveMeCardNumber(WhichCard); }
  CardBackColor ShoeColor() const override { return Shoe().ShoeColor(); }
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) override {
    return BunchOfCardsHolder::TakeCardsOffTheTop(ThisManyCards);
  }

 private:
  aShoeOfCards& Shoe() const;
  void UseShoe(std::shared_ptr<aShoeOfCards> shoe);

  std::shared_ptr<aShoeOfCards> shoe_;
  bool plainShoe_ = false;  // shoe_ is the library's own shoe class, not a derived one
  harrowel::IntegerData dealtOverall_;
  harrowel::IntegerData dealtFromShoe_;
  harrowel::IntegerData cardsLeft_;
  harrowel::IntegerData roundCount_;
  harrowel::IntegerData shoeCount_;
};

// A shoe that asks for Spanish decks. It offers no member: nothing reaches its shoe.
class aSpanishShoeOfCards final {
 public:
  aSpanishShoeOfCards();

 private:
  std::shared_ptr<aShoeOfCards> shoe_;
};

}  // namespace ulvarine
