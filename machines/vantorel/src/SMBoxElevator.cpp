#include "vantorel/SMBoxElevator.h"

#include "library.h"
#include "rt/error.h"

namespace vantorel {

SMBoxElevator::SMBoxElevator() : stack_(std::make_shared<ulvarine::BunchOfCards>()) {}

bool SMBoxElevator::OKToRaiseEvents() const { return EventFlag(); }
void SMBoxElevator::OKToRaiseEvents(bool v) { EventFlag() = v; }

std::shared_ptr<playCard> SMBoxElevator::CardOnTopOfStack() {
  if (!stack_->ThereAreCardsLeft()) return nullptr;
  auto card = stack_->Item(1);
  stack_->Remove(1);
  if (EventFlag()) WeGaveUpACard.Raise(card);
  return card;
}

std::shared_ptr<aBunchOfCards> SMBoxElevator::GiveMeYourCards() {
  auto bunch = stack_->GiveMeYourBunchOfCards();
  if (EventFlag()) WeGaveUPABunchOfCards.Raise(bunch);
  return bunch;
}

void SMBoxElevator::HereIsACard(const std::shared_ptr<playCard>& ThisCard) {
  if (!ThisCard) return;
  auto card = ThisCard;  // the caller's reference may change under a handler
  stack_->InsertCardAt(card, 1);
  if (EventFlag()) WeReceivedACard.Raise(card);
}

void SMBoxElevator::HereAreSomeCards(const std::shared_ptr<aBunchOfCards>& theseCards) {
  auto bunch = theseCards;  // the handler may drop the caller's reference
  rt::Need(bunch);
  if (EventFlag()) WeReceivedABunchOfCards.Raise(bunch);
  stack_->AppendThisBunchOfCardsToOurCards(bunch);
}

std::shared_ptr<playCard> SMBoxElevator::Item(int16_t CardIndex) const { return stack_->Item(CardIndex); }

std::shared_ptr<aBunchOfCards> SMSupportData::CloneThisABoc(const std::shared_ptr<aBunchOfCards>& ThisABOC) const {
  auto clone = ulvarine::NewBunchOfCards();
  for (const auto& card : rt::Need(ThisABOC).NewEnum()) clone->HereIsACard(card);
  return clone;
}

}  // namespace vantorel
