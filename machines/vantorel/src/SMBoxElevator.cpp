/*
 * Holds one stack of shared card objects, with the top at the back of stack_, and moves cards on
 * and off it one at a time or as a whole bunch. Each change raises its matching event only while
 * the library-wide flag is set. Item and NewEnum both count from the top.
 */
#include "vantorel/SMBoxElevator.h"

#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace vantorel {

bool SMBoxElevator::OKToRaiseEvents() const { return EventFlag(); }
void SMBoxElevator::OKToRaiseEvents(bool v) { EventFlag() = v; }

// The count is checked to fit 16 bits.
int16_t SMBoxElevator::NumberOfCards() const { return rt::CheckInt16(static_cast<int64_t>(stack_.size())); }

ulvarine::CardEnumeration SMBoxElevator::NewEnum() const { return {stack_.rbegin(), stack_.rend()}; }

// An empty stack yields null and raises nothing.
std::shared_ptr<playCard> SMBoxElevator::CardOnTopOfStack() {
  if (stack_.empty()) return nullptr;
  auto card = std::move(stack_.back());
  stack_.pop_back();
  if (EventFlag()) WeGaveUpACard.Raise(card);
  return card;
}

// Cards are listed top first and the stack is emptied; an empty elevator gives an empty bunch,
// still announced.
std::shared_ptr<aBunchOfCards> SMBoxElevator::GiveMeYourCards() {
  auto list = std::make_shared<ulvarine::CardCollection>();
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) list->Add(std::move(*it));
  stack_.clear();
  std::shared_ptr<aBunchOfCards> bunch = std::make_shared<ulvarine::BunchOfCards>(list);
  if (EventFlag()) WeGaveUPABunchOfCards.Raise(bunch);
  return bunch;
}

void SMBoxElevator::HereIsACard(const std::shared_ptr<playCard>& ThisCard) {
  HereIsACard(std::shared_ptr<playCard>(ThisCard));
}

void SMBoxElevator::HereIsACard(std::shared_ptr<playCard>&& ThisCard) {
  // A null card is dropped without an event.
  if (!ThisCard) return;
  if (!EventFlag()) {
    stack_.push_back(std::move(ThisCard));
    return;
  }
  // The handlers get a reference of their own: one into the stack would not survive a
  // handler that puts cards on this elevator.
  std::shared_ptr<playCard> card = ThisCard;
  stack_.push_back(std::move(ThisCard));
  WeReceivedACard.Raise(card);
}

void SMBoxElevator::HereAreSomeCards(const std::shared_ptr<aBunchOfCards>& theseCards) {
  auto bunch = theseCards;  // the handler may drop the caller's reference
  rt::Need(bunch);
  // The event comes before the cards are taken, so handlers see the bunch still full.
  if (EventFlag()) WeReceivedABunchOfCards.Raise(bunch);
  // Taken as a collection takes a bunch's cards; they go under the stack, top card first.
  ulvarine::BunchOfCards taken;
  taken.AppendThisBunchOfCardsToOurCards(bunch);
  const auto cards = taken.NewEnum();
  // Inserting the enumeration reversed at the bottom keeps the bunch's order below the old cards:
  // a stack [1,2] with 2 on top, given the bunch [3,4], reads 2,1,3,4.
  stack_.insert(stack_.begin(), cards.rbegin(), cards.rend());
}

// Index 1 is the top; an empty stack returns null for any index before the range is checked.
std::shared_ptr<playCard> SMBoxElevator::Item(int16_t CardIndex) const {
  if (stack_.empty()) return nullptr;
  if (CardIndex < 1 || static_cast<size_t>(CardIndex) > stack_.size()) rt::Raise(rt::err::SubscriptOutOfRange);
  return stack_[stack_.size() - static_cast<size_t>(CardIndex)];
}

// The clone is a new bunch holding the same card objects in the same order, and the source bunch
// keeps its cards.
std::shared_ptr<aBunchOfCards> SMSupportData::CloneThisABoc(const std::shared_ptr<aBunchOfCards>& ThisABOC) const {
  auto clone = ulvarine::NewBunchOfCards();
  for (const auto& card : rt::Need(ThisABOC).NewEnum()) clone->HereIsACard(card);
  return clone;
}

}  // namespace vantorel
