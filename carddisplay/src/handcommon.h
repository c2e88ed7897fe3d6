#pragma once
// What the two hand displays share: the size of a card slot, replacing a card of the
// hand, and the error handling of their erasing.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "rt/error.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"

namespace tessivar::detail {

inline constexpr int kSlotWidthTwips = 960;
inline constexpr int kSlotHeightTwips = 1365;
inline constexpr const char* kErasureError = "Player Card Erasure Error...";

// The card at position CardNumber (1 = first) becomes the given card; a position outside
// the hand raises 9 and a missing card 91, before the hand changes.
inline void ReplaceCard(ulvarine::aBunchOfCards& hand, int16_t CardNumber, const std::shared_ptr<ulvarine::playCard>& card) {
  rt::Need(card);
  if (CardNumber < 1 || CardNumber > hand.NumberOfCards()) rt::Raise(rt::err::SubscriptOutOfRange);
  hand.Remove(CardNumber);
  if (CardNumber > hand.NumberOfCards()) hand.HereIsACard(card);
  else hand.InsertCardAt(card, CardNumber);
}

// Runs one step of an erase: a missing slot is passed over; any other error goes to the
// caller again with its number and the erasure text.
template <class Step>
bool EraseStep(Step step) {
  try {
    step();
    return true;
  } catch (const rt::RuntimeError& e) {
    if (e.Number() == forms::kControlArrayElementMissing) return false;
    throw rt::RuntimeError(e.Number(), e.Source(), kErasureError);
  }
}

// A number as the run time's Str gives it: a leading blank unless it is negative.
inline std::string StrOf(int32_t v) { return std::string(v >= 0 ? " " : "").append(std::to_string(v)); }

}  // namespace tessivar::detail
