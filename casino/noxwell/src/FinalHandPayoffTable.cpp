/*
 * Turns a player hand and a dealer hand into one slot of the 16-by-16 table, player row first, and
 * raises SubscriptOutOfRange for any hand outside 17 to 32.
 */
#include "noxwell/FinalHandPayoffTable.h"

#include "rt/error.h"

namespace noxwell {

std::size_t FinalHandPayoffTable::Slot(Hand PlayerHand, Hand DealerHand) {
  const int32_t player = static_cast<int32_t>(PlayerHand);
  const int32_t dealer = static_cast<int32_t>(DealerHand);
  if (player < kFirst || player > kLast || dealer < kFirst || dealer > kLast) rt::Raise(rt::err::SubscriptOutOfRange);
  // Player 21 against dealer 17 gives 4 × 16 + 0, which is slot 64.
  return static_cast<std::size_t>(player - kFirst) * kSide + static_cast<std::size_t>(dealer - kFirst);
}

}  // namespace noxwell
