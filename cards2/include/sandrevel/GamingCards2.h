#pragma once
// The three places where a table's cards lie (the shoe, the table and the discard tray)
// behind one object: each request names a place and goes to its container. The containers
// and the routing are the first card library's; this object adds no card logic.
#include <cstdint>
#include <memory>

#include "ulvarine/TableCardSets.h"

namespace sandrevel {

using ulvarine::WhereToPlaceTheCards;

class GamingCards2 final : public ulvarine::_aBunchOfGamingCards {
 public:
  GamingCards2() : places_(std::make_shared<ulvarine::aBunchOfGamingCards>()) {}

  // The table cards', whatever the place.
  std::shared_ptr<ulvarine::aBunchOfCards> AssumeTheseCards() override { return Places().AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheseCards) override {
    Places().AssumeTheseCards(TheseCards);
  }
  void CutTheCards(WhereToPlaceTheCards WhereTheyAre, int16_t CutPoint) override {
    Places().CutTheCards(WhereTheyAre, CutPoint);
  }
  // The containers themselves.
  std::shared_ptr<ulvarine::aDiscardTrayOfCards> GiveMeTheDisCards() const override {
    return Places().GiveMeTheDisCards();
  }
  std::shared_ptr<ulvarine::aShoeOfCards> GiveMeTheShoeCards() const override { return Places().GiveMeTheShoeCards(); }
  std::shared_ptr<ulvarine::aBunchOfTableCards> GiveMeTheTableCards() const override {
    return Places().GiveMeTheTableCards();
  }
  // 0 for no place.
  int16_t NumberOfCards(WhereToPlaceTheCards WhereToStickem) const override {
    return Places().NumberOfCards(WhereToStickem);
  }
  void PlugTheseCardsAt(const std::shared_ptr<ulvarine::iCardStack>& TheseCards, WhereToPlaceTheCards WhereToPlugEm,
                        int16_t AtThisPlace) override {
    Places().PlugTheseCardsAt(TheseCards, WhereToPlugEm, AtThisPlace);
  }
  void PutTheseCards(WhereToPlaceTheCards WhereToStickem,
                     const std::shared_ptr<ulvarine::aBunchOfCards>& TheseCards) override {
    Places().PutTheseCards(WhereToStickem, TheseCards);
  }
  void StripCardsIn(WhereToPlaceTheCards CardsAreAt, ulvarine::CardStripSpecifics StripDensity) override {
    Places().StripCardsIn(CardsAreAt, StripDensity);
  }
  // No object for no place.
  std::shared_ptr<ulvarine::aBunchOfCards> TakeCardsOffTheTop(WhereToPlaceTheCards FromWhichBunch,
                                                              int16_t ThisManyCards) override {
    return Places().TakeCardsOffTheTop(FromWhichBunch, ThisManyCards);
  }

 private:
  // Reached through the places interface, where AssumeTheseCards means the table cards.
  ulvarine::_aBunchOfGamingCards& Places() const { return *places_; }

  std::shared_ptr<ulvarine::aBunchOfGamingCards> places_;
};

}  // namespace sandrevel
