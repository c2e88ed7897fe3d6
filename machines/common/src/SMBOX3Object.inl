// The box shuffle on card index lists, instantiated by each machine library for itself.
#include <algorithm>

#include "machines/SMBOX3Object.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace machines {

template <class Library>
BasicBoxWithoutElevators<Library>::BasicBoxWithoutElevators() {
  type_ = ShuffleMachineTypes::AVarurozEzivadBoxShuffler;
  parameters_ = std::make_unique<BasicSM_Ini<Library>>();
  forcedIntertwine_ = parameters_->IntertwineFactor();
  forcedRepetition_ = parameters_->ShuffleRepetitions();
  forcedUnshuffledClump_ = parameters_->unShuffledClump();
}

template <class Library>
bool BasicBoxWithoutElevators<Library>::CardsAreOK(const rt::Array<int16_t>& CardsToShuffle) {
  const int32_t upper = CardsToShuffle.UBound(1);
  auto decksFit = [upper](int32_t deckSize) {
    const int32_t decks = upper / deckSize;
    return decks == 2 || decks == 4 || decks == 6 || decks == 8;
  };
  if (!(decksFit(52) || decksFit(48) || decksFit(53))) return false;
  SwitchThePowerON(VarurozEzivadUnit::AVarurozEzivadBoxUnit);
  return true;
}

template <class Library>
typename Library::SMBox3Entry BasicSMBOX3Object<Library>::CurrentShuffleData(PreviousShuffleIndexes) const {
  return current_;
}

template <class Library>
typename Library::SMBox3Entry BasicSMBOX3Object<Library>::PreviousShuffleData(
    PreviousShuffleIndexes ShuffleIndex) const {
  const auto i = static_cast<int32_t>(ShuffleIndex);
  if (i < 1 || i > 3) rt::Raise(rt::err::SubscriptOutOfRange);
  return previous_[i - 1];
}

template <class Library>
void BasicBoxWithoutElevators<Library>::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Library::Random().Seed(v);
}

// s = count / 2 + a x b, kept within 1 to count - 1 so both sides get an index; the
// left side takes s from the center's top, the right side the rest.
template <class Library>
template <class Item>
void BasicBoxWithoutElevators<Library>::Split(Stacks<Item>& st) {
  auto& random = Library::Random();
  const int16_t a = random.RandomBetween(1, 5);
  const int16_t b = random.RandomBetween(-1, 1);
  int32_t s = rt::CInt(cardCount_ / 2.0 + a * b);
  s = std::clamp<int32_t>(s, 1, std::max<int32_t>(cardCount_ - 1, 1));
  for (int32_t i = 0; i < s && !st.center.empty(); ++i) {
    st.left.push_back(std::move(st.center.back()));
    st.center.pop_back();
  }
  while (!st.center.empty()) {
    st.right.push_back(std::move(st.center.back()));
    st.center.pop_back();
  }
}

template <class Library>
template <class Item>
void BasicBoxWithoutElevators<Library>::Drop(Stacks<Item>& st, int16_t count) {
  std::vector<Item>& side = side_ < 0 ? st.left : st.right;
  const int32_t k = std::min<int32_t>(count, static_cast<int32_t>(side.size()));
  for (int32_t i = 0; i < k; ++i) {
    st.center.push_back(std::move(side.back()));
    side.pop_back();
  }
}

template <class Library>
template <class Item>
void BasicBoxWithoutElevators<Library>::ShuffleStacks(Stacks<Item>& st) {
  if (st.Empty()) return;
  auto& random = Library::Random();
  Split(st);
  // Only tight and loose can be forced (0 means drawn); other values are drawn too, as a
  // packet size they leave undrawn would never empty the sides.
  const auto forcedIntertwine = static_cast<int32_t>(forcedIntertwine_);
  intertwine_ = (forcedIntertwine == -1 || forcedIntertwine == 1) ? forcedIntertwine : random.RandomBetween(-1, 1);
  // Likewise a repetition count other than 5 or 6 is drawn: no repetition would leave
  // the indexes split.
  const auto forcedRepetition = static_cast<int32_t>(forcedRepetition_);
  repetitions_ = (forcedRepetition == 5 || forcedRepetition == 6) ? static_cast<int16_t>(forcedRepetition)
                                                                   : random.RandomBetween(5, 6);
  for (int16_t rep = 1; rep <= repetitions_; ++rep) {
    repetition_ = rep;
    side_ = 1;
    PickShouldBe = WhichPickToChoose::FromTheRight;
    if (cardCount_ > 104) {
      const auto forced = static_cast<int32_t>(forcedUnshuffledClump_);
      Drop(st, rt::CheckInt16(forced != 0 ? forced : random.RandomBetween(5, 60)));
    }
    while (!st.left.empty() || !st.right.empty()) {
      side_ = static_cast<int16_t>(-side_);
      switch (intertwine_) {
        case -1:
          packetSize_ = random.RandomBetween(1, 5);
          break;
        case 0:
          packetSize_ = random.RandomBetween(4, 6);
          break;
        default:
          packetSize_ = random.RandomBetween(5, 10);
          break;
      }
      Drop(st, packetSize_);
    }
    if (rep != repetitions_) Split(st);
  }
}

template <class Library>
void BasicSMBOX3Object<Library>::ShuffleTheseCardIndexes(
    const std::shared_ptr<ulvarine::aBunchOfCardIndexes>& TheseCardIndexes) {
  ulvarine::aBunchOfCardIndexes& list = rt::Need(TheseCardIndexes);
  this->cardCount_ = list.NumberOfCardIndexes();
  // One index cannot be split into two sides: a list that short comes back as it was.
  if (this->cardCount_ < 2) return;
  // The list's last index ends on top of the center.
  auto& center = stacks_.center;
  center.clear();
  center.reserve(static_cast<size_t>(this->cardCount_));
  for (int16_t i = 1; i <= this->cardCount_; ++i) {
    center.push_back(static_cast<int32_t>(list.Item(1)));
    list.Remove(1);
  }
  this->ShuffleStacks(stacks_);
  // The finishing move reverses the center onto the left stack, whose top goes back
  // first: the list receives the center from its bottom up.
  for (int32_t v : center) list.HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(v));
  center.clear();
}

}  // namespace machines
