// The batch shelf shuffler, instantiated by each machine library for itself.
#include <algorithm>

#include "machines/KINGShuffler.h"
#include "machines/MathRoutineLeftovers.h"
#include "machines/ShelfSearch.h"
#include "rt/error.h"

namespace machines {

namespace king_detail {
inline constexpr const char* kSource = "KINGShuffler";
}

template <class Library>
BasicKINGShuffler<Library>::BasicKINGShuffler() : shoe_(std::make_shared<ulvarine::BunchOfCards>()) {
  for (auto& s : shelves_) s = std::make_shared<ulvarine::BunchOfCards>();
  type_ = ShuffleMachineTypes::AVarurozEzivadKingShuffler;
  maximumShelfSize_ = 26;
  StartupTheShuffleMachine();
}

template <class Library>
void BasicKINGShuffler<Library>::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Library::Random().Seed(v);
}

template <class Library>
ulvarine::aBunchOfCards& BasicKINGShuffler<Library>::Shelf(int16_t number) const {
  if (number < 0 || number > kBatchShelves) rt::Raise(rt::err::SubscriptOutOfRange);
  return *shelves_[static_cast<size_t>(number)];
}

template <class Library>
int16_t BasicKINGShuffler<Library>::EmptyShelves() const {
  int16_t n = 0;
  for (int16_t s = 1; s <= kBatchShelves; ++s)
    if (shelves_[static_cast<size_t>(s)]->NumberOfCards() == 0) ++n;
  return n;
}

template <class Library>
void BasicKINGShuffler<Library>::FindEmptyShelf() {
  FindShelf(
      input_, 1, [this](int16_t s) { return Shelf(s).NumberOfCards() == 0; }, king_detail::kSource,
      kNoEmptyShelf);
}

template <class Library>
std::shared_ptr<ulvarine::aBunchOfCards> BasicKINGShuffler<Library>::GiveMeAChunkOfCards() {
  Shelf(delivery_.Value());
  return shelves_[static_cast<size_t>(delivery_.Value())];
}

template <class Library>
std::shared_ptr<ulvarine::aBunchOfCards> BasicKINGShuffler<Library>::GiveMeAllYourCards() {
  auto all = std::make_shared<ulvarine::BunchOfCards>();
  for (int16_t s = 1; s <= kBatchShelves; ++s) all->AppendThisBunchOfCardsToOurCards(Shelf(s).GiveMeYourBunchOfCards());
  return all;
}

template <class Library>
std::shared_ptr<ulvarine::playCard> BasicKINGShuffler<Library>::GiveMeTheNextCardInShoe() {
  if (!shoe_->ThereAreCardsLeft()) {
    FindShelf(
        delivery_, 1, [this](int16_t s) { return Shelf(s).NumberOfCards() != 0; }, king_detail::kSource,
        kNoFullShelf);
    shoe_ = shelves_[static_cast<size_t>(delivery_.Value())];
  }
  return shoe_->SnatchTheTopCard();
}

template <class Library>
void BasicKINGShuffler<Library>::HereIsAChunkOfCards(const std::shared_ptr<Bunch>& CardChunk) {
  Bunch& chunk = rt::Need(CardChunk);
  FindEmptyShelf();
  Shelf(input_.Value()).AppendThisBunchOfCardsToOurCards(chunk.GiveMeYourBunchOfCards());
}

template <class Library>
void BasicKINGShuffler<Library>::HereIsABunchOfCards(const std::shared_ptr<Bunch>& thisCardDeck) {
  Bunch& deck = rt::Need(thisCardDeck);
  int16_t left = deck.NumberOfCards();
  if (left == 0) return;
  if (maximumShelfSize_ < 1) rt::Raise(rt::err::InvalidCall);
  const int16_t packets = static_cast<int16_t>((left + maximumShelfSize_ - 1) / maximumShelfSize_);
  if (EmptyShelves() < packets)
    rt::Raise(rt::kObjectErrorBase + 1015, king_detail::kSource, kNoEmptyShelf);
  while (left > 0) {
    const int16_t packet = std::min(left, maximumShelfSize_);
    left = static_cast<int16_t>(left - packet);
    shelves_[0] = std::make_shared<ulvarine::BunchOfCards>();
    for (int16_t i = 0; i < packet; ++i) shelves_[0]->HereIsACard(deck.SnatchTheTopCard());
    FindEmptyShelf();
    Shelf(input_.Value()).AppendThisBunchOfCardsToOurCards(shelves_[0]);
  }
}

template <class Library>
void BasicKINGShuffler<Library>::HereIsADeckOfCards(const std::shared_ptr<ulvarine::aDeckOfCards>& thisCardDeck) {
  ulvarine::aDeckOfCards& deck = rt::Need(thisCardDeck);
  // Both halves are checked for first: a second half that fails would drop the first.
  if (deck.NumberOfCards() < 52) rt::Raise(rt::err::SubscriptOutOfRange);
  if (EmptyShelves() < 2) rt::Raise(rt::kObjectErrorBase + 1015, king_detail::kSource, kNoEmptyShelf);
  auto first = deck.GimmeAHalfDeck();
  auto second = deck.GimmeAHalfDeck();
  FindEmptyShelf();
  Shelf(input_.Value()).AppendThisBunchOfCardsToOurCards(first);
  FindEmptyShelf();
  Shelf(input_.Value()).AppendThisBunchOfCardsToOurCards(second);
}

template <class Library>
void BasicKINGShuffler<Library>::RotateTheShelves(int16_t SlotToRotate) {
  input_.ModuloAdd(SlotToRotate);
  delivery_.ModuloAdd(SlotToRotate);
}

template <class Library>
void BasicKINGShuffler<Library>::StartupTheShuffleMachine() {
  decks_ = 4;
  delivery_.SetTheLimits(1, kBatchShelves);
  delivery_.Value(BasicMathRoutineLeftovers<Library>::PlusOrMinus(10, 1));
  input_.SetTheLimits(1, kBatchShelves);
  input_.Value(delivery_.Value());
  input_.ModuloAdd(10);
}

}  // namespace machines
