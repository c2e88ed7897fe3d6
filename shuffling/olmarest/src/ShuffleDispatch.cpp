#include "olmarest/ShuffleDispatch.h"

#include <vector>

#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace olmarest {

ShuffleDescriptorCodes ShuffleDispatcher::ThisIsANewShuffleCode(ShuffleDescriptorCodes ShuffleCode) const {
  const auto code = static_cast<int32_t>(ShuffleCode);
  return code >= 11 && code <= 19 ? ShuffleCode : ShuffleDescriptorCodes::noShuffleCode;
}

void ShuffleDescriptor::Operation(AShuffleStepCode v) { data_.Operation = rt::CheckInt16(static_cast<int32_t>(v)); }
void ShuffleDescriptor::PreStrip(PreStripPossibilities v) { data_.PreStrip = rt::CheckInt16(static_cast<int32_t>(v)); }
void ShuffleDescriptor::SwapQ(SwapQConstants v) { data_.SwapQZone = rt::CheckInt16(static_cast<int32_t>(v)); }

void ShuffleInstBlock::Execute() {
  if (!steps_) steps_ = std::make_shared<rt::Collection<std::shared_ptr<ShuffleDescriptor>>>();
  for (const auto& step : *steps_) (void)step;  // a step has no behaviour yet
}

namespace {

// Row 0 of a two-dimensional array, positions 1 to the upper bound of the second
// dimension; anything else raises 9.
void CheckRowZero(const rt::Array<int16_t>& cards) {
  if (cards.Dimensions() != 2 || cards.LBound(1) > 0 || cards.UBound(1) < 0) rt::Raise(rt::err::SubscriptOutOfRange);
}

}  // namespace

void ShuffleSlaveObject::PlugTheseCards(rt::Array<int16_t>& TheseCards, rt::Array<int16_t>& IntoTheseCards,
                                        int16_t atThisPosition) {
  CheckRowZero(IntoTheseCards);
  rt::Collection<int16_t> merged;
  for (int32_t i = 1; i <= IntoTheseCards.UBound(2); ++i)
    if (IntoTheseCards(0, i) != 0) merged.Add(IntoTheseCards(0, i));
  const int16_t p = detail::Math().LesserOfTheTwo(atThisPosition, int16_t{150});
  CheckRowZero(TheseCards);
  for (int32_t i = TheseCards.UBound(2); i >= 1; --i)
    if (TheseCards(0, i) != 0) merged.AddBefore(TheseCards(0, i), p);
  // Both arrays must hold the whole merged list before either is written, or the plug's
  // cards would be cleared and the rest of the list lost.
  for (const rt::Array<int16_t>* cards : {&IntoTheseCards, &TheseCards})
    if (merged.Count() > 0 && (cards->LBound(2) > 1 || cards->UBound(2) < merged.Count()))
      rt::Raise(rt::err::SubscriptOutOfRange);
  int32_t k = 0;
  for (int16_t card : merged) {
    ++k;
    IntoTheseCards(0, k) = card;
    TheseCards(0, k) = 0;
  }
}

}  // namespace olmarest
