// The shelf-rotating batch shuffler, instantiated by each machine library for itself.
#include "machines/ACEShuffler.h"
#include "machines/MathRoutineLeftovers.h"
#include "machines/ShelfSearch.h"
#include "rt/error.h"

namespace machines {

namespace ace_detail {
inline constexpr const char* kSource = "ACEShuffler";
}

template <class Library>
BasicACEShuffler<Library>::BasicACEShuffler() {
  for (auto& s : shelves_) s = std::make_shared<ulvarine::BunchOfCards>();
  type_ = ShuffleMachineTypes::AVarurozEzivadKingShuffler;
  StartupTheShuffleMachine();
}

template <class Library>
void BasicACEShuffler<Library>::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Library::Random().Seed(v);
}

template <class Library>
ulvarine::aBunchOfCards& BasicACEShuffler<Library>::Shelf(int16_t number) const {
  if (number < 1 || number > kBatchShelves) rt::Raise(rt::err::SubscriptOutOfRange);
  return *shelves_[static_cast<size_t>(number - 1)];
}

template <class Library>
std::shared_ptr<ulvarine::aBunchOfCards> BasicACEShuffler<Library>::GiveMeAChunkOfCards() {
  FindShelf(
      delivery_, kBatchShelves, [this](int16_t s) { return Shelf(s).NumberOfCards() != 0; }, ace_detail::kSource,
      kNoFullShelf);
  return Shelf(delivery_.Value()).GiveMeYourBunchOfCards();
}

template <class Library>
void BasicACEShuffler<Library>::HereIsAChunkOfCards(const std::shared_ptr<Bunch>& CardChunk) {
  Bunch& chunk = rt::Need(CardChunk);
  FindShelf(
      input_, kBatchShelves, [this](int16_t s) { return Shelf(s).NumberOfCards() == 0; }, ace_detail::kSource,
      kNoEmptyShelf);
  Shelf(input_.Value()).AppendThisBunchOfCardsToOurCards(chunk.GiveMeYourBunchOfCards());
}

template <class Library>
void BasicACEShuffler<Library>::RotateTheShelves(int16_t SlotToRotate) {
  input_.ModuloAdd(SlotToRotate);
  delivery_.ModuloAdd(SlotToRotate);
}

template <class Library>
void BasicACEShuffler<Library>::StartupTheShuffleMachine() {
  decks_ = 1;
  delivery_.SetTheLimits(1, kBatchShelves);
  delivery_.Value(BasicMathRoutineLeftovers<Library>::PlusOrMinus(10, 1));
  input_.SetTheLimits(1, kBatchShelves);
  input_.Value(delivery_.Value());
  input_.ModuloAdd(10);
}

}  // namespace machines
