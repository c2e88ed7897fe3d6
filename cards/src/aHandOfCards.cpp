/*
 * Gives the caller the hand's held bunch and starts holding a newly made one.
 */
#include "ulvarine/aHandOfCards.h"

namespace ulvarine {

std::shared_ptr<aBunchOfCards> aHandOfCards::GiveMeYourBunchOfCards() {
  std::shared_ptr<aBunchOfCards> out = HeldCards();
  HeldCards(NewBunchOfCards());
  return out;
}

}  // namespace ulvarine
