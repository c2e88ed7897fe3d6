// The two-pick machine, instantiated by each machine library for itself.
#include "machines/MathRoutineLeftovers.h"
#include "machines/SMIandII.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace machines {

template <class Library>
bool BasicSMIandII<Library>::DataIsOK(const rt::Array<int16_t>& CardsToShuffle) {
  switch (CardsToShuffle.UBound(1) / 52) {
    case 1:
      VarurozEzivadType = VarurozEzivadUnit::AVarurozEzivadIUnit;
      return true;
    case 2:
      VarurozEzivadType = VarurozEzivadUnit::AVarurozEzivadIIUnit;
      return true;
    default:
      return false;
  }
}

template <class Library>
void BasicSMIandII<Library>::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Library::Random().Seed(v);
}

// Pick B takes half + quarter \ 2 +- up to a card a deck, pick A the rest.
template <class Library>
void BasicSMIandII<Library>::Split() {
  const int16_t s =
      rt::Add16(half_, BasicMathRoutineLeftovers<Library>::PlusOrMinus(static_cast<int16_t>(quarter_ / 2), deckCount_));
  sizeB_ = s;
  sizeA_ = rt::Sub16(cardCount_, s);
}

template <class Library>
void BasicSMIandII<Library>::Riffle() {
  auto& random = Library::Random();
  auto fall = [this](std::vector<int16_t>& pick) {
    stack_.push_back(pick.back());
    pick.pop_back();
  };
  while (!pickA_.empty() && !pickB_.empty()) {
    for (int16_t k = random.RandomBetween(1, 2); k > 0 && !pickA_.empty(); --k) fall(pickA_);
    for (int16_t k = random.RandomBetween(1, 2); k > 0 && !pickB_.empty(); --k) fall(pickB_);
  }
  while (!pickA_.empty()) fall(pickA_);
  while (!pickB_.empty()) fall(pickB_);
}

template <class Library>
void BasicSMIandII<Library>::ShuffleThisCardArray(rt::Array<int16_t>& ShoeCards) {
  if (!DataIsOK(ShoeCards)) return;
  const int16_t n = rt::CheckInt16(ShoeCards.UBound(1));
  cardCount_ = n;
  half_ = static_cast<int16_t>(n / 2);
  quarter_ = static_cast<int16_t>(n / 4);
  deckCount_ = static_cast<int16_t>(n / 52);
  Split();
  pickA_.clear();
  pickB_.clear();
  stack_.clear();
  for (int32_t i = 1; i <= n; ++i) (i <= sizeA_ ? pickA_ : pickB_).push_back(ShoeCards(i));
  if (VarurozEzivadType == VarurozEzivadUnit::AVarurozEzivadIUnit) riffles_ = Library::Random().RandomBetween(4, 6);
  else if (VarurozEzivadType == VarurozEzivadUnit::AVarurozEzivadIIUnit) riffles_ = Library::Random().RandomBetween(6, 8);
  for (int16_t r = 1; r <= riffles_; ++r) {
    Riffle();
    if (r == riffles_) break;
    Split();
    size_t at = 0;
    for (int16_t i = 0; i < sizeA_ && at < stack_.size(); ++i) pickA_.push_back(stack_[at++]);
    for (int16_t i = 0; i < sizeB_ && at < stack_.size(); ++i) pickB_.push_back(stack_[at++]);
    stack_.erase(stack_.begin(), stack_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (size_t i = 0; i < stack_.size(); ++i) ShoeCards(static_cast<int32_t>(i + 1)) = stack_[i];
  stack_.clear();
}

}  // namespace machines
