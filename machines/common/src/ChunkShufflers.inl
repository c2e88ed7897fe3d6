// The hopper and ejection machines, instantiated by each machine library for itself.
#include <algorithm>
#include <iterator>
#include <vector>

#include "machines/ChunkShufflers.h"
#include "machines/MathRoutineLeftovers.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace machines {

template <class Library>
void BasicChunkShuffler<Library>::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Library::Random().Seed(v);
}

template <class Library>
void BasicChunkShuffler<Library>::ShuffleInThisChunk(const std::shared_ptr<CardValues>& InputHopper,
                                                     const std::shared_ptr<CardValues>& IntoTheseCards) {
  CardValues& hopper = rt::Need(InputHopper);
  CardValues& into = rt::Need(IntoTheseCards);
  while (hopper.Count() > 0) {
    const int32_t n = hopper.Count();
    const int16_t s = BasicMathRoutineLeftovers<Library>::PlusOrMinusValue(6);
    const int32_t k = std::max<int32_t>(n + s - 6, 1);
    into.Add(hopper.Item(k));
    hopper.Remove(k);
  }
}

template <class Library>
void BasicChunkShuffler<Library>::ShuffleTheseCards(const std::shared_ptr<CardValues>&,
                                                    const std::shared_ptr<CardValues>& IntoTheseCards) {
  CardValues& cards = rt::Need(IntoTheseCards);
  bool first = true;
  while (cards.Count() > 0) {
    if (first) hopper_.Add(cards.TakeFirst());
    else hopper_.AddBefore(cards.TakeFirst(), 1);
    first = false;
  }
}

template <class Library>
void BasicChunkShuffler<Library>::Eject() {
  const int16_t n = rt::CheckInt16(hopper_.Count());
  ejectors_[0].position = n;
  for (int e = 1; e < 6; ++e) ejectors_[e].position = std::max<int16_t>(ejectors_[e - 1].position - 39, 0);
  loadedEjectors_ = 0;
  for (int e = 0; e < 6; ++e) {
    ejectors_[e].loaded = ejectors_[e].position > 0;
    if (ejectors_[e].loaded) loadedEjectors_ = e + 1;
  }
  int16_t k = 0;
  do {
    k = Library::Random().RandomBetween(1, static_cast<int16_t>(loadedEjectors_));
  } while (k == lastEjector_ && loadedEjectors_ > 1);
  lastEjector_ = k;
  const int16_t at = ejectors_[k - 1].position;
  currentCard_ = hopper_.Item(at);
  hopper_.Remove(at);
}

template <class Library>
void BasicChunkShuffler<Library>::ShuffleThisCardArray(rt::Array<int16_t>& TheseCards) {
  cardCount_ = rt::CheckInt16(TheseCards.UBound());
  for (int32_t i = 1; i <= cardCount_; ++i) hopper_.Add(rt::Variant(TheseCards(i)));
  // Each ejected card goes in front of the output; they are put there together, the
  // last ejected first, which leaves the same order as one at a time.
  std::vector<rt::Variant> ejected;
  ejected.reserve(static_cast<size_t>(hopper_.Count()));
  while (hopper_.Count() > 0) {
    Eject();
    ejected.push_back(currentCard_);
  }
  output_.InsertRange(1, std::vector<rt::Variant>(std::make_move_iterator(ejected.rbegin()),
                                                  std::make_move_iterator(ejected.rend())));
  for (int32_t j = 1; j <= cardCount_; ++j) {
    TheseCards(j) = output_.Item(1).ToInteger();
    output_.Remove(1);
  }
}

}  // namespace machines
