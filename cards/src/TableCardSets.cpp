/*
 * Routes card operations to one of three places kept by a gaming set: the table, the shoe and the
 * discard tray. It also builds a blackjack set out of a dealer hand, a gaming set and player
 * seats. Every place operation goes through AtThePlace, which picks the place from the numeric
 * value of WhereToPlaceTheCards and hands it to a generic lambda, so each of the three place types
 * must offer the called method.
 */
#include "ulvarine/TableCardSets.h"

#include <utility>

namespace ulvarine {

aBunchOfGamingCards::aBunchOfGamingCards() : aBunchOfGamingCards(std::make_shared<aShoeOfCards>()) {}

// Base classes are built before members, so the holder receives the shoe before shoe_ takes it
// over with the move.
aBunchOfGamingCards::aBunchOfGamingCards(std::shared_ptr<aShoeOfCards> shoe)
    : BunchOfCardsHolder(shoe),
      shoe_(std::move(shoe)),
      tray_(std::make_shared<aDiscardTrayOfCards>()),
      table_(std::make_shared<aBunchOfTableCards>()) {}

template <class Result, class Operation>
Result aBunchOfGamingCards::AtThePlace(WhereToPlaceTheCards where, Operation operation) const {
  // Places are told by value alone: each has two names of the same value.
  switch (static_cast<int32_t>(where)) {
    case 0:
      return operation(*table_);
    case 1:
      return operation(*shoe_);
    case 2:
      return operation(*tray_);
    // Any other value does nothing and yields a default Result: 0 cards from NumberOfCards, or a
    // null bunch from TakeCardsOffTheTop.
    default:
      return Result();
  }
}

void aBunchOfGamingCards::CutTheCards(WhereToPlaceTheCards WhereTheyAre, int16_t CutPoint) {
  AtThePlace(WhereTheyAre, [&](auto& place) { place.CutTheCards(CutPoint); });
}

int16_t aBunchOfGamingCards::NumberOfCards(WhereToPlaceTheCards WhereToStickem) const {
  return AtThePlace<int16_t>(WhereToStickem, [](auto& place) { return place.NumberOfCards(); });
}

void aBunchOfGamingCards::PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards,
                                           WhereToPlaceTheCards WhereToPlugEm, int16_t AtThisPlace) {
  AtThePlace(WhereToPlugEm, [&](auto& place) { place.PlugTheseCardsAt(TheseCards, AtThisPlace); });
}

void aBunchOfGamingCards::PutTheseCards(WhereToPlaceTheCards WhereToStickem,
                                        const std::shared_ptr<aBunchOfCards>& TheseCards) {
  AtThePlace(WhereToStickem, [&](auto& place) { place.AssumeTheseCards(TheseCards); });
}

void aBunchOfGamingCards::StripCardsIn(WhereToPlaceTheCards CardsAreAt, CardStripSpecifics StripDensity) {
  AtThePlace(CardsAreAt, [&](auto& place) { place.StripYourself(StripDensity); });
}

std::shared_ptr<aBunchOfCards> aBunchOfGamingCards::TakeCardsOffTheTop(WhereToPlaceTheCards FromWhichBunch,
                                                                       int16_t ThisManyCards) {
  return AtThePlace<std::shared_ptr<aBunchOfCards>>(
      FromWhichBunch, [&](auto& place) { return place.TakeCardsOffTheTop(ThisManyCards); });
}

BlackjackCards::BlackjackCards()
    : dealer_(std::make_shared<aBunchOfBJDealerCards>()), gaming_(std::make_shared<aBunchOfGamingCards>()) {
  // Each seat gets its own player hand, so no seat starts out null.
  for (auto& seat : players_) seat = std::make_shared<aBunchOfBJPlayerCards>();
}

BlackjackCards::~BlackjackCards() {
  // Released in the order they were made.
  dealer_.reset();
  gaming_.reset();
  for (auto& seat : players_) seat.reset();
}

}  // namespace ulvarine
