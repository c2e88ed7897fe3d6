#include "ulvarine/aBunchOfBJPlayerCards.h"
#include "library.h"

#include <type_traits>
#include <utility>

#include "harrowel/IntegerData.h"
#include "rt/error.h"
#include "rt/random.h"
#include "ulvarine/CardPersistence.h"

namespace ulvarine {

namespace {

// A load keeps at most eight decks.
constexpr int16_t kMostCardsLoaded = 416;

}  // namespace

aBunchOfBJPlayerCards::aBunchOfBJPlayerCards() { Reset(); }

void aBunchOfBJPlayerCards::Reset() { hand_ = std::make_shared<BlackjackHandCards>(); }

template <class Operation>
auto aBunchOfBJPlayerCards::OnTheHandsCards(Operation operation) {
  std::shared_ptr<aBunchOfCards> cards = hand_->AssumeTheseCards();
  // Some collection operations finish on a new list of their own; the hand takes over
  // whichever list the collection ends with.
  if constexpr (std::is_void_v<decltype(operation(*cards))>) {
    operation(*cards);
    hand_->AssumeTheseCards(cards);
  } else {
    auto result = operation(*cards);
    hand_->AssumeTheseCards(cards);
    return result;
  }
}

void aBunchOfBJPlayerCards::AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) {
  hand_->AppendThisBunchOfCardsToOurCards(ThisBunch);
}

std::shared_ptr<aBunchOfCards> aBunchOfBJPlayerCards::AssumeTheseCards() { return hand_->AssumeTheseCards(); }

void aBunchOfBJPlayerCards::AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) {
  hand_->AssumeTheseCards(TheseCards);
}

int16_t aBunchOfBJPlayerCards::CardSelection(int16_t WhichCard) const {
  // A card reads as its place in the shoe, as in the card collection.
  return rt::Need(hand_->Item(WhichCard)).CardInShoe();
}

std::shared_ptr<aBunchOfCards> aBunchOfBJPlayerCards::CollectSomeCards(int16_t CardsToCollect) {
  for (int32_t i = 1; i <= CardsToCollect; ++i) {
    auto card = std::make_shared<playCard>();
    card->CardInDeck(static_cast<int16_t>(i));
    currentCard_ = card;
    HereIsACard(card);
  }
  return hand_->AssumeTheseCards();
}

void aBunchOfBJPlayerCards::CutTheCards(int16_t AtThisPoint) {
  // The collection's cut: each of its moves takes the top card to the bottom.
  OnTheHandsCards([&](aBunchOfCards& cards) { cards.CutTheCards(AtThisPoint); });
}

void aBunchOfBJPlayerCards::GiveMeAnArrayOfCards(rt::Array<int16_t>& ReturnCardArray) {
  int32_t counter = 0;
  for (const auto& card : hand_->NewEnum()) {
    currentCard_ = card;
    ++counter;
    ReturnCardArray(0, counter) = rt::Need(card).CardInShoe();
  }
  Reset();
}

std::shared_ptr<aBunchOfCards> aBunchOfBJPlayerCards::GiveMeYourBunchOfCards() {
  auto out = NewBunchOfCards();
  out->AppendThisBunchOfCardsToOurCards(hand_->AssumeTheseCards());
  Reset();
  return out;
}

std::shared_ptr<CardCollection> aBunchOfBJPlayerCards::GiveMeYourCardCollection() {
  return GiveMeYourBunchOfCards()->GiveMeYourCardCollection();
}

void aBunchOfBJPlayerCards::HereIsACardCollection(const std::shared_ptr<CardCollection>& ThisCardCollection) {
  hand_->AssumeTheseCards(std::make_shared<BunchOfCards>(ThisCardCollection));
}

void aBunchOfBJPlayerCards::InsertCardAt(const std::shared_ptr<playCard>& InsertCard, int16_t InsertPoint) {
  OnTheHandsCards([&](aBunchOfCards& cards) { cards.InsertCardAt(InsertCard, InsertPoint); });
}

void aBunchOfBJPlayerCards::LoadYourSelf() {
  harrowel::IntegerData counter;
  // A record cut short by the end of the file is not a card.
  while (SharedCardFileRemaining() >= kCardDataLength) {
    auto card = std::make_shared<playCard>();
    currentCard_ = card;
    card->LoadYourSelf();
    HereIsACard(card);
    counter.Increment();
    if (counter.Value() >= kMostCardsLoaded) break;
  }
}

void aBunchOfBJPlayerCards::MoveCard(int16_t FromSlot, int16_t ToSlot) {
  if (FromSlot == ToSlot) return;
  std::shared_ptr<playCard> card = hand_->Item(FromSlot);
  // An empty hand answers any slot with no card; moving that would add an empty place.
  if (!card) rt::Raise(rt::err::SubscriptOutOfRange);
  hand_->Remove(FromSlot);
  hand_->HereIsACard(card);
}

CardEnumeration aBunchOfBJPlayerCards::NewEnum() const { return hand_->NewEnum(); }

void aBunchOfBJPlayerCards::PlugTheseCardsAt(const std::shared_ptr<iCardStack>& TheseCards, int16_t) {
  for (const auto& card : CardsOf(rt::Need(TheseCards))) hand_->HereIsACard(card);
}

void aBunchOfBJPlayerCards::RandomlyOrderYourCards() {
  const int16_t n = NumberOfCards();
  if (n <= 0) return;
  rt::RandomDraws random(Random());
  for (int16_t i = 0; i < n; ++i) {
    int16_t r;
    do {
      r = random.RandomBetween(1, n);
    } while (r == 0);
    std::shared_ptr<playCard> card = hand_->Item(r);
    hand_->Remove(r);
    hand_->HereIsACard(card);
  }
}

// The seed would go to a generator this library never draws from; the order comes from
// the library's random-number source alone.
void aBunchOfBJPlayerCards::RandomlyOrderYourCardsUsingThisSeed(int16_t) { RandomlyOrderYourCards(); }

void aBunchOfBJPlayerCards::SaveYourSelf() {
  for (const auto& card : hand_->NewEnum()) {
    currentCard_ = card;
    rt::Need(card).SaveYourSelf();
  }
}

void aBunchOfBJPlayerCards::ShuffleCardsPerfectly() {
  // The collection's riffle gives the order; the cards then go into a new hand one by one.
  CardEnumeration riffled = OnTheHandsCards([](aBunchOfCards& cards) {
    cards.ShuffleCardsPerfectly();
    return cards.NewEnum();
  });
  Reset();
  for (const auto& card : riffled) hand_->HereIsACard(card);
}

std::shared_ptr<playCard> aBunchOfBJPlayerCards::SnatchTheTopCard(const std::shared_ptr<iCardStack>& CardStack) {
  iCardStack& stack = CardStack ? *CardStack : static_cast<iCardStack&>(*hand_);
  std::shared_ptr<playCard> card = stack.Item(1);
  stack.Remove(1);
  return card;
}

void aBunchOfBJPlayerCards::SortYourself(SortOrderPossibilities SortOrderRequested) {
  OnTheHandsCards([&](aBunchOfCards& cards) { cards.SortYourself(SortOrderRequested); });
}

void aBunchOfBJPlayerCards::StripYourself(CardStripSpecifics StripDensity) {
  OnTheHandsCards([&](aBunchOfCards& cards) { cards.StripYourself(StripDensity); });
}

void aBunchOfBJPlayerCards::SwapCardHalves(int16_t PointToSwapTo) {
  OnTheHandsCards([&](aBunchOfCards& cards) { cards.SwapCardHalves(PointToSwapTo); });
}

std::shared_ptr<aBunchOfCards> aBunchOfBJPlayerCards::TakeCardsOffTheTop(int16_t ThisManyCards) {
  return OnTheHandsCards([&](aBunchOfCards& cards) { return cards.TakeCardsOffTheTop(ThisManyCards); });
}

}  // namespace ulvarine
