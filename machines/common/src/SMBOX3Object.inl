// The box shuffle on card index lists, instantiated by each machine library for itself.
#include <algorithm>

#include "machines/SMBOX3Object.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace machines {

template <class Library>
BasicSMBOX3Object<Library>::BasicSMBOX3Object() {
  type_ = ShuffleMachineTypes::AVarurozEzivadBoxShuffler;
  parameters_ = std::make_unique<BasicSM_Ini<Library>>();
  forcedIntertwine_ = parameters_->IntertwineFactor();
  forcedRepetition_ = parameters_->ShuffleRepetitions();
  forcedUnshuffledClump_ = parameters_->unShuffledClump();
}

template <class Library>
bool BasicSMBOX3Object<Library>::CardsAreOK(const rt::Array<int16_t>& CardsToShuffle) {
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
void BasicSMBOX3Object<Library>::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Library::Random().Seed(v);
}

// s = count / 2 + a x b, kept within 1 to count - 1 so both sides get an index; the
// left side takes s from the center's top, the right side the rest.
template <class Library>
void BasicSMBOX3Object<Library>::Split() {
  auto& random = Library::Random();
  const int16_t a = random.RandomBetween(1, 5);
  const int16_t b = random.RandomBetween(-1, 1);
  int32_t s = rt::CInt(cardCount_ / 2.0 + a * b);
  s = std::clamp<int32_t>(s, 1, std::max<int32_t>(cardCount_ - 1, 1));
  for (int32_t i = 0; i < s && !center_.empty(); ++i) {
    left_.push_back(center_.back());
    center_.pop_back();
  }
  while (!center_.empty()) {
    right_.push_back(center_.back());
    center_.pop_back();
  }
}

template <class Library>
void BasicSMBOX3Object<Library>::Drop(int16_t count) {
  Stack& side = Side();
  const int32_t k = std::min<int32_t>(count, static_cast<int32_t>(side.size()));
  for (int32_t i = 0; i < k; ++i) {
    center_.push_back(side.back());
    side.pop_back();
  }
}

template <class Library>
void BasicSMBOX3Object<Library>::ShuffleTheCards() {
  if (left_.empty() && center_.empty() && right_.empty()) return;
  auto& random = Library::Random();
  Split();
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
      Drop(rt::CheckInt16(forced != 0 ? forced : random.RandomBetween(5, 60)));
    }
    while (!left_.empty() || !right_.empty()) {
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
      Drop(packetSize_);
    }
    if (rep != repetitions_) Split();
  }
}

template <class Library>
void BasicSMBOX3Object<Library>::ShuffleTheseCardIndexes(
    const std::shared_ptr<ulvarine::aBunchOfCardIndexes>& TheseCardIndexes) {
  ulvarine::aBunchOfCardIndexes& list = rt::Need(TheseCardIndexes);
  cardCount_ = list.NumberOfCardIndexes();
  // One index cannot be split into two sides: a list that short comes back as it was.
  if (cardCount_ < 2) return;
  // The list's last index ends on top of the center.
  center_.clear();
  center_.reserve(static_cast<size_t>(cardCount_));
  for (int16_t i = 1; i <= cardCount_; ++i) {
    center_.push_back(static_cast<int32_t>(list.Item(1)));
    list.Remove(1);
  }
  ShuffleTheCards();
  // The finishing move reverses the center onto the left stack, whose top goes back
  // first: the list receives the center from its bottom up.
  for (int32_t v : center_) list.HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(v));
  center_.clear();
}

}  // namespace machines
