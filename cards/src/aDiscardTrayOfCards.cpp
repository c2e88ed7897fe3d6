/*
 * Gives away the tray's held bunch and starts holding a newly made one.
 */
#include "ulvarine/aDiscardTrayOfCards.h"

namespace ulvarine {

std::shared_ptr<aBunchOfCards> aDiscardTrayOfCards::GiveMeYourBunchOfCards() {
  auto discards = HeldCards();
  HeldCards(NewBunchOfCards());
  return discards;
}

}  // namespace ulvarine
