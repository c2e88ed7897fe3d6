#include "ulvarine/aBunchOfCardIndexes.h"

#include "harrowel/IntegerData.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace ulvarine {

void aBunchOfCardIndexes::CutTheCardIndexes(int16_t AtThisPoint) {
  const int16_t n = NumberOfCardIndexes();
  harrowel::IntegerData half;
  half.Value(rt::CInt(n / 2.0));
  const int32_t p = AtThisPoint;
  // Up to the half, the top p entries go under; past it, n - p + 1 of them.
  const int32_t moves = p <= half.Value() ? p : n - p + 1;
  for (int32_t i = 0; i < moves; ++i) {
    // A move stores the entry back as a 16-bit number, so a wider one overflows here,
    // before it leaves the top.
    int16_t entry = rt::CheckInt16(list_->Item(1));
    list_->Remove(1);
    list_->Add(entry);
  }
}

std::shared_ptr<aBunchOfCardIndexes> aBunchOfCardIndexes::GiveMeYourBunchOfCardIndexes() {
  auto other = std::make_shared<aBunchOfCardIndexes>();
  while (list_->Count() > 0) {
    other->HereIsACardIndex(static_cast<CardIndexPossibilities>(list_->Item(1)));
    list_->Remove(1);
  }
  list_ = std::make_shared<rt::Collection<int32_t>>();
  return other;
}

std::vector<CardIndexPossibilities> aBunchOfCardIndexes::NewEnum() const {
  std::vector<CardIndexPossibilities> out;
  out.reserve(static_cast<size_t>(list_->Count()));
  for (int32_t v : *list_) out.push_back(static_cast<CardIndexPossibilities>(v));
  return out;
}

int16_t aBunchOfCardIndexes::NumberOfCardIndexes() const { return rt::CheckInt16(list_->Count()); }

void playingCards::AppendThisDeckToTheShoe(const std::shared_ptr<CardCollection>& ThisDeck) {
  rt::Need(ThisDeck);
  const int32_t n = ThisDeck->Count();
  for (int32_t i = 0; i < n; ++i) {
    auto card = ThisDeck->Item(1);
    ThisDeck->Remove(1);
    cards_->Add(std::move(card));
  }
}

std::shared_ptr<CardCollection> playingCards::CollectSomeCards(int16_t CardsToCollect) {
  for (int32_t i = 1; i <= CardsToCollect; ++i) {
    auto card = std::make_shared<playCard>();
    card->CardInDeck(static_cast<int16_t>(i));
    cards_->Add(std::move(card));
  }
  return cards_;
}

std::shared_ptr<CardCollection> playingCards::TakeCardsOffTheTop(int16_t ThisManyCards) {
  auto taken = std::make_shared<CardCollection>();
  if (ThisManyCards <= 0) return taken;
  // Checked before anything moves, so a request the list cannot meet loses no card.
  if (ThisManyCards > cards_->Count()) rt::Raise(rt::err::SubscriptOutOfRange);
  for (int16_t i = 0; i < ThisManyCards; ++i) {
    auto card = cards_->Item(1);
    cards_->Remove(1);
    taken->Add(std::move(card));
  }
  return taken;
}

}  // namespace ulvarine
