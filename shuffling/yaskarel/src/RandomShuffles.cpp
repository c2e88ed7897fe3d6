/*
 * Both shuffle classes forward each numbered procedure to one template, instantiated once for
 * bunches and once for index lists, so the two consume the library's random draws in the same
 * order. Only RandomShuffle6 on bunches is written out here, because it reads card values. The
 * shoe helpers forward to the shuffling library's versions.
 */
#include "yaskarel/RandomShuffles.h"

#include "olmarest/RandomShuffleObject.h"
#include "procedures.h"

namespace yaskarel {

using OnBunches = detail::Procedures<detail::CardKind>;
using OnIndexes = detail::Procedures<detail::IndexKind>;

// ---------------------------------------------------------------- on bunches

void RandomShuffles2::FlushTheShoe(int16_t ThisShoeSize, rt::Array<int16_t>& Shoe, rt::Array<int16_t>& Discards) const {
  olmarest::FlushShoeIntoDiscards(ThisShoeSize, Shoe, Discards);
}

void RandomShuffles2::MoveInCardIndex(int16_t& LeftInteger, int16_t& RightInteger) const {
  olmarest::MoveCardIndexRight(LeftInteger, RightInteger);
}

RandomShuffles2::Bunch RandomShuffles2::RandomShuffle1(const Bunch& CardsToShuffle) {
  return OnBunches::Shuffle1(CardsToShuffle);
}
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle2(const Bunch& CardsToShuffle) {
  return OnBunches::Shuffle2(CardsToShuffle);
}
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle3(const Bunch& CardsToShuffle) {
  return OnBunches::Shuffle3(CardsToShuffle);
}
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle4(const Bunch& CardsToShuffle) {
  return OnBunches::Shuffle4(CardsToShuffle);
}
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle5(const Bunch& CardsToShuffle) {
  return OnBunches::Shuffle5(CardsToShuffle);
}

// Builds the result one card per pass, n passes for n cards; each pass takes exactly one card from
// the source, so the source ends empty.
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle6(const Bunch& CardsToShuffle) {
  ulvarine::aBunchOfCards& source = rt::Need(CardsToShuffle);
  Bunch result = ulvarine::NewBunchOfCards();
  const int16_t n = source.NumberOfCards();
  for (int16_t i = 1; i <= n; ++i) {
    // Position i is high when i is a multiple of 3 or falls on 7 or 13 of each 18. For example, i
    // = 21 is high (21 % 3 == 0), i = 25 is high (25 % 18 == 7), and i = 19 is low (19 % 18 == 1,
    // not a multiple of 3).
    const bool high = i % 18 == 7 || i % 18 == 13 || i % 3 == 0;
    const int16_t lowest = high ? 8 : 1;
    const int16_t highest = high ? 10 : 7;
    // The first card of the wanted kind from the top; a random card when none is left.
    int16_t p = 0;
    // Re-read on each pass because the previous pass removed a card: on pass i the source holds n
    // - i + 1 cards.
    const int16_t count = source.NumberOfCards();
    for (int16_t k = 1; k <= count && p == 0; ++k) {
      const int16_t value = rt::Need(source.Item(k)).ActualValue();
      if (value >= lowest && value <= highest) p = k;
    }
    // The fallback draws over every card still in the source, both bounds included, whatever its
    // kind.
    if (p == 0) p = detail::Random().RandomBetween(1, count);
    // Removing the chosen card means the next pass searches only the cards still left, again from
    // the top.
    detail::CardKind::MoveToBottom(source, p, *result);
  }
  return result;
}

RandomShuffles2::Bunch RandomShuffles2::RandomShuffle7(const Bunch& CardsToShuffle,
                                                       const std::optional<rt::Variant>& UseHalfDeckIncrements) {
  // Only presence is passed on, so any value given, even one that reads as false, turns on
  // half-deck increments.
  return OnBunches::Shuffle7(CardsToShuffle, UseHalfDeckIncrements.has_value());
}
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle8(const Bunch& CardsToShuffle) {
  return OnBunches::Shuffle8(CardsToShuffle);
}
RandomShuffles2::Bunch RandomShuffles2::RandomShuffle10(const Bunch&) {
  detail::Errors().raiseError_FeatureNotImplemented();
}

// ---------------------------------------------------------------- on index lists

RandomShuffles3::Indexes RandomShuffles3::RandomShuffle1(const Indexes& CardsToShuffle) {
  return OnIndexes::Shuffle1(CardsToShuffle);
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle2(const Indexes& CardsToShuffle) {
  return OnIndexes::Shuffle2(CardsToShuffle);
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle3(const Indexes& CardsToShuffle) {
  return OnIndexes::Shuffle3(CardsToShuffle);
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle4(const Indexes& CardsToShuffle) {
  return OnIndexes::Shuffle4(CardsToShuffle);
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle5(const Indexes& CardsToShuffle) {
  return OnIndexes::Shuffle5(CardsToShuffle);
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle6(const Indexes&) {
  // No draw is taken here, unlike the bunch version, which draws whenever a kind runs out; from
  // this procedure on, the random sequences of the two classes can differ.
  return std::make_shared<sandrevel::SomeCardIndexes>();
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle7(const Indexes& CardsToShuffle,
                                                         const std::optional<rt::Variant>& UseHalfDeckIncrements) {
  return OnIndexes::Shuffle7(CardsToShuffle, UseHalfDeckIncrements.has_value());
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle8(const Indexes& CardsToShuffle) {
  return OnIndexes::Shuffle8(CardsToShuffle);
}
RandomShuffles3::Indexes RandomShuffles3::RandomShuffle10(const Indexes&) {
  detail::Errors().raiseError_FeatureNotImplemented();
}

}  // namespace yaskarel
