#include "sandrevel/aBunchOfCards2.h"

#include <algorithm>
#include <string>
#include <utility>

#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/msgbox.h"

namespace sandrevel {

BunchOfCards2::BunchOfCards2() : cards_(std::make_shared<ulvarine::BunchOfCards>()) {}

BunchOfCards2::BunchOfCards2(std::shared_ptr<CardCollection> list)
    : cards_(std::make_shared<ulvarine::BunchOfCards>(std::move(list))) {}

std::shared_ptr<aBunchOfCards2> BunchOfCards2::AssumeTheseCards() { return std::make_shared<BunchOfCards2>(CardList()); }

void BunchOfCards2::AssumeTheseCards(const std::shared_ptr<aBunchOfCards2>& TheseCards) {
  aBunchOfCards2& other = rt::Need(TheseCards);
  auto list = other.CardList();
  if (!list) list = rt::Need(other.AssumeTheseCards()).CardList();
  cards_->HereIsACardCollection(list);
}

std::shared_ptr<aBunchOfCards2> BunchOfCards2::CollectSomeCards(int16_t CardsToCollect) {
  cards_->CollectSomeCards(CardsToCollect);
  return AssumeTheseCards();
}

std::shared_ptr<aBunchOfCards2> BunchOfCards2::GiveMeTheseCards(int16_t ThisManyCards, int16_t StartingAT) {
  // The end of the run is reckoned in 16 bits, as the caller's numbers are.
  const int16_t last = std::min(NumberOfCards(), rt::Sub16(rt::Add16(StartingAT, ThisManyCards), 1));
  auto out = std::make_shared<BunchOfCards2>();
  if (last < StartingAT || cards_->NumberOfCards() == 0) return out;
  // A run that starts above the top names no card: nothing moves.
  if (StartingAT < 1) rt::Raise(rt::err::SubscriptOutOfRange);
  out->CardList()->AppendRange(CardList()->TakeRange(StartingAT, last - StartingAT + 1));
  return out;
}

std::shared_ptr<aBunchOfCards2> BunchOfCards2::GiveMeYourBunchOfCards() {
  return std::make_shared<BunchOfCards2>(rt::Need(cards_->GiveMeYourBunchOfCards()).CardList());
}

void BunchOfCards2::InsertCardAfter(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) {
  auto list = CardList();
  if (list->Empty())
    list->Add(InsertCard);
  else
    list->AddAfter(InsertCard, InsertPoint);
}

void BunchOfCards2::RandomlyOrderYourCards() {
  // No card, no draw: the source is made on its first real use.
  if (NumberOfCards() > 0) cards_->RandomlyOrderWith(Random());
}

void BunchOfCards2::SortYourself(SortOrderPossibilities SortOrderRequested) {
  const bool known = SortOrderRequested == SortOrderPossibilities::SortYourCardsAscendingly ||
                     SortOrderRequested == SortOrderPossibilities::SortYourCardsDescendingly;
  // The sort's working places run from 1 to the count: none can be made for no card.
  if (known && NumberOfCards() == 0) rt::Raise(rt::err::SubscriptOutOfRange);
  cards_->SortYourself(SortOrderRequested);
}

std::shared_ptr<aBunchOfCards2> BunchOfCards2::TakeCardsOffTheTop(int16_t ThisManyCards) {
  return std::make_shared<BunchOfCards2>(rt::Need(cards_->TakeCardsOffTheTop(ThisManyCards)).CardList());
}

void BunchOfCards2Holder::InvalidInThisContext(const char* member) {
  rt::MsgBox(std::string(member) + " invalid in this context", rt::MsgButtons::OKOnly, rt::MsgIcon::None,
             kLibraryTitle);
}

}  // namespace sandrevel
