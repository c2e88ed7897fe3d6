#pragma once
// The cards of a whole gaming table. The table cards are the cards lying on the table; a
// gaming card set is the three places a table's cards can be (shoe, table, discard tray)
// and routes each request to one of them; a blackjack table's cards add the dealer's and
// eight players' bunches. None keeps cards of its own: each forwards to what it holds.
#include <array>
#include <cstdint>
#include <memory>

#include "ulvarine/BaccaratAndDealerCards.h"
#include "ulvarine/BunchOfCardsHolder.h"
#include "ulvarine/aBunchOfBJPlayerCards.h"
#include "ulvarine/aDiscardTrayOfCards.h"
#include "ulvarine/aShoeOfCards.h"

namespace ulvarine {

// A place at the table, one name for putting cards there and one for taking them from
// there. Only 0, 1 and 2 name a place; any other value names none, and a request for no
// place does nothing.
enum class WhereToPlaceTheCards : int32_t {
  OnTheTable = 0,
  FromTheTable = 0,
  InTheShoe = 1,
  Fromtheshoe = 1,
  InTheDiscardTray = 2,
  FromTheDiscardTray = 2,
};

class aBunchOfTableCards {
 public:
  aBunchOfTableCards() : cards_(NewBunchOfCards()) {}

  std::shared_ptr<aBunchOfCards> AssumeTheseCards() { return cards_->AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) { cards_->AssumeTheseCards(TheseCards); }
  void CutTheCards(int16_t AtThisPoint) { cards_->CutTheCards(AtThisPoint); }
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() { return cards_->GiveMeYourBunchOfCards(); }
  int16_t NumberOfCards() const { return cards_->NumberOfCards(); }
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t AtThisPlace) {
    cards_->PlugTheseCardsAt(TheseCards, AtThisPlace);
  }
  void StripYourself(CardStripSpecifics StripDensity) { cards_->StripYourself(StripDensity); }
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) {
    return cards_->TakeCardsOffTheTop(ThisManyCards);
  }

 private:
  std::shared_ptr<aBunchOfCards> cards_;
};

// The gaming card set's own interface. Its AssumeTheseCards works on the table cards,
// while the set's card-collection interface works on the shoe, so a caller reaches each
// through its interface.
class _aBunchOfGamingCards {
 public:
  virtual ~_aBunchOfGamingCards() = default;

  virtual std::shared_ptr<aBunchOfCards> AssumeTheseCards() = 0;
  virtual void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) = 0;
  virtual void CutTheCards(WhereToPlaceTheCards WhereTheyAre, int16_t CutPoint) = 0;
  virtual std::shared_ptr<aDiscardTrayOfCards> GiveMeTheDisCards() const = 0;
  virtual std::shared_ptr<aShoeOfCards> GiveMeTheShoeCards() const = 0;
  virtual std::shared_ptr<aBunchOfTableCards> GiveMeTheTableCards() const = 0;
  // 0 for no place.
  virtual int16_t NumberOfCards(WhereToPlaceTheCards WhereToStickem) const = 0;
  virtual void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, WhereToPlaceTheCards WhereToPlugEm,
                                int16_t AtThisPlace) = 0;
  // The place takes the given collection through its AssumeTheseCards; the place object
  // itself stays.
  virtual void PutTheseCards(WhereToPlaceTheCards WhereToStickem, const std::shared_ptr<aBunchOfCards>& TheseCards) = 0;
  virtual void StripCardsIn(WhereToPlaceTheCards CardsAreAt, CardStripSpecifics StripDensity) = 0;
  // No object for no place.
  virtual std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(WhereToPlaceTheCards FromWhichBunch,
                                                            int16_t ThisManyCards) = 0;
};

namespace detail {

// Gives the own interface's AssumeTheseCards a body of its own beside the card
// collection's member of the same name.
class GamingCardsOwnAssume : public _aBunchOfGamingCards {
 public:
  std::shared_ptr<aBunchOfCards> AssumeTheseCards() final { return TableCardsAssumed(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) final { TableCardsAssume(TheseCards); }

 protected:
  virtual std::shared_ptr<aBunchOfCards> TableCardsAssumed() = 0;
  virtual void TableCardsAssume(const std::shared_ptr<aBunchOfCards>& TheseCards) = 0;
};

}  // namespace detail

// Through the card-collection interface the set is its shoe: every member goes to the
// shoe. Through its own interface each request goes to the place it names.
class aBunchOfGamingCards final : public BunchOfCardsHolder, public detail::GamingCardsOwnAssume {
 public:
  aBunchOfGamingCards();

  using BunchOfCardsHolder::CutTheCards;
  using BunchOfCardsHolder::NumberOfCards;
  using BunchOfCardsHolder::PlugTheseCardsAt;
  using BunchOfCardsHolder::TakeCardsOffTheTop;

  void CutTheCards(WhereToPlaceTheCards WhereTheyAre, int16_t CutPoint) override;
  std::shared_ptr<aDiscardTrayOfCards> GiveMeTheDisCards() const override { return tray_; }
  std::shared_ptr<aShoeOfCards> GiveMeTheShoeCards() const override { return shoe_; }
  std::shared_ptr<aBunchOfTableCards> GiveMeTheTableCards() const override { return table_; }
  int16_t NumberOfCards(WhereToPlaceTheCards WhereToStickem) const override;
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, WhereToPlaceTheCards WhereToPlugEm,
                        int16_t AtThisPlace) override;
  void PutTheseCards(WhereToPlaceTheCards WhereToStickem, const std::shared_ptr<aBunchOfCards>& TheseCards) override;
  void StripCardsIn(WhereToPlaceTheCards CardsAreAt, CardStripSpecifics StripDensity) override;
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(WhereToPlaceTheCards FromWhichBunch,
                                                    int16_t ThisManyCards) override;

 protected:
  std::shared_ptr<aBunchOfCards> TableCardsAssumed() override { return table_->AssumeTheseCards(); }
  void TableCardsAssume(const std::shared_ptr<aBunchOfCards>& TheseCards) override {
    table_->AssumeTheseCards(TheseCards);
  }

 private:
  explicit aBunchOfGamingCards(std::shared_ptr<aShoeOfCards> shoe);
  // Runs operation on the container at a place; for no place it does nothing and the
  // result is empty.
  template <class Result = void, class Operation>
  Result AtThePlace(WhereToPlaceTheCards where, Operation operation) const;

  std::shared_ptr<aShoeOfCards> shoe_;
  std::shared_ptr<aDiscardTrayOfCards> tray_;
  std::shared_ptr<aBunchOfTableCards> table_;
};

// A blackjack table's cards: every request goes to the gaming card set. The dealer's and
// the players' bunches are made with it and kept for its whole life.
class BlackjackCards {
 public:
  static constexpr int kPlayerSeats = 8;

  BlackjackCards();
  ~BlackjackCards();
  BlackjackCards(const BlackjackCards&) = delete;
  BlackjackCards& operator=(const BlackjackCards&) = delete;

  std::shared_ptr<aBunchOfCards> AssumeTheseCards() { return Gaming().AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) { Gaming().AssumeTheseCards(TheseCards); }
  void CutTheCards(WhereToPlaceTheCards WhereTheyAre, int16_t CutPoint) { Gaming().CutTheCards(WhereTheyAre, CutPoint); }
  std::shared_ptr<aDiscardTrayOfCards> GiveMeTheDisCards() const { return Gaming().GiveMeTheDisCards(); }
  std::shared_ptr<aShoeOfCards> GiveMeTheShoeCards() const { return Gaming().GiveMeTheShoeCards(); }
  std::shared_ptr<aBunchOfTableCards> GiveMeTheTableCards() const { return Gaming().GiveMeTheTableCards(); }
  int16_t NumberOfCards(WhereToPlaceTheCards WhereToStickem) const { return Gaming().NumberOfCards(WhereToStickem); }
  void PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, WhereToPlaceTheCards WhereToPlugEm,
                        int16_t AtThisPlace) {
    Gaming().PlugTheseCardsAt(TheseCards, WhereToPlugEm, AtThisPlace);
  }
  void PutTheseCards(WhereToPlaceTheCards WhereToStickem, const std::shared_ptr<aBunchOfCards>& TheseCards) {
    Gaming().PutTheseCards(WhereToStickem, TheseCards);
  }
  void StripCardsIn(WhereToPlaceTheCards CardsAreAt, CardStripSpecifics StripDensity) {
    Gaming().StripCardsIn(CardsAreAt, StripDensity);
  }
  std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(WhereToPlaceTheCards FromWhichBunch, int16_t ThisManyCards) {
    return Gaming().TakeCardsOffTheTop(FromWhichBunch, ThisManyCards);
  }

 private:
  friend struct BlackjackCardsInspection;  // lets tests see the bunches no member hands out

  _aBunchOfGamingCards& Gaming() const { return *gaming_; }

  std::shared_ptr<aBunchOfBJDealerCards> dealer_;
  std::shared_ptr<aBunchOfGamingCards> gaming_;
  std::array<std::shared_ptr<aBunchOfBJPlayerCards>, kPlayerSeats> players_;  // seats 1 to 8
};

}  // namespace ulvarine
