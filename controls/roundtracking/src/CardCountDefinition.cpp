/*
 * Keeps one count value for each card number from 0 to 13 in a fixed 14-slot array. Every read and
 * write checks the card number first.
 */
#include "zorvanth/CardCountDefinition.h"

#include "rt/error.h"

namespace zorvanth {

namespace {
size_t Index(int32_t card) {
  // Card numbers run from 0 to 13. Anything else, such as 14 or -1, raises SubscriptOutOfRange
  // before the array is touched.
  if (card < 0 || card > 13) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(card);
}
}  // namespace

int32_t CardCountDefinition::CountValue(int32_t forThisCard) const { return values_[Index(forThisCard)]; }

void CardCountDefinition::CountValue(int32_t forThisCard, int32_t v) { values_[Index(forThisCard)] = v; }

void CardCountDefinition::InitializeWithTheseValues(int16_t theAce, int16_t theTwo, int16_t theThree, int16_t theFour,
                                                    int16_t theFive, int16_t theSix, int16_t theSeven,
                                                    int16_t theEight, int16_t theNine, int16_t theTen,
                                                    std::optional<int16_t> theJack, std::optional<int16_t> theQueen,
                                                    std::optional<int16_t> theKing) {
  // Slot 0 stands for no card. The jack, queen and king take the ten's value unless they are given
  // one, so passing only ace to ten makes J, Q and K count like a ten.
  values_ = {kNoCountValue, theAce, theTwo, theThree, theFour, theFive, theSix, theSeven, theEight, theNine, theTen,
             theJack.value_or(theTen), theQueen.value_or(theTen), theKing.value_or(theTen)};
}

// The argument is ignored. Every slot, slot 0 included, goes back to kNoCountValue.
void CardCountDefinition::InitializeYourself(int32_t) { values_.fill(kNoCountValue); }

}  // namespace zorvanth
