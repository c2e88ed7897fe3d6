#pragma once
// One elevator stack of the box shuffler: a bunch of cards, item 1 on top, that announces
// every card and bunch it gives up or receives while the library-wide event flag is True.
// Events are raised synchronously, before the member returns; a handler may call back in.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/event.h"
#include "ulvarine/aBunchOfCards.h"
#include "vantorel/Types.h"

namespace vantorel {

using ulvarine::aBunchOfCards;
using ulvarine::playCard;

class SMBoxElevator {
 public:
  using CardEvent = rt::Event<const std::shared_ptr<playCard>&>;
  using BunchEvent = rt::Event<const std::shared_ptr<aBunchOfCards>&>;

  // Takes the top card off and returns it (WeGaveUpACard); no card from an empty stack,
  // and then no event.
  std::shared_ptr<playCard> CardOnTopOfStack();
  ElevatorIDPossibilities ElevatorType() const { return elevatorType_; }
  void ElevatorType(ElevatorIDPossibilities v) { elevatorType_ = v; }
  // The whole stack, in order, as a new bunch (WeGaveUPABunchOfCards); the stack ends empty.
  std::shared_ptr<aBunchOfCards> GiveMeYourCards();
  // Puts the card on top (WeReceivedACard); no card is ignored. The second form takes
  // over a reference that the caller gives up (a card just taken off another elevator).
  void HereIsACard(const std::shared_ptr<playCard>& ThisCard);
  void HereIsACard(std::shared_ptr<playCard>&& ThisCard);
  // Announces the bunch (WeReceivedABunchOfCards) while it still holds its cards, then
  // puts them, top first, under the stack; the bunch ends empty.
  void HereAreSomeCards(const std::shared_ptr<aBunchOfCards>& theseCards);
  // The card at that place (1 = top) without taking it; no card from an empty stack.
  std::shared_ptr<playCard> Item(int16_t CardIndex) const;
  // The cards from the top.
  ulvarine::CardEnumeration NewEnum() const;
  int16_t NumberOfCards() const;
  // The library-wide flag: setting it through any box or elevator sets it for all.
  bool OKToRaiseEvents() const;
  void OKToRaiseEvents(bool v);
  bool ThereAreAtLeastCardsLeft(int16_t ThisNumberOfCards) const {
    return static_cast<int64_t>(stack_.size()) >= ThisNumberOfCards;
  }
  bool ThereAreCardsLeft() const { return !stack_.empty(); }

  CardEvent WeGaveUpACard;
  CardEvent WeReceivedACard;
  BunchEvent WeGaveUPABunchOfCards;
  BunchEvent WeReceivedABunchOfCards;

 private:
  // The stack with its top card last: a box moves every card on and off the top many
  // times a shuffle, and the end of a vector takes and gives cards at no cost.
  std::vector<std::shared_ptr<playCard>> stack_;
  ElevatorIDPossibilities elevatorType_ = ElevatorIDPossibilities::isACenterElevator;
};

// The drawing controls' helper: a second bunch holding the same card objects.
class SMSupportData {
 public:
  // A new bunch with the given bunch's card objects in the same order; nothing is copied
  // and the given bunch keeps its cards.
  std::shared_ptr<aBunchOfCards> CloneThisABoc(const std::shared_ptr<aBunchOfCards>& ThisABOC) const;

  WhichPickToChoose PickShouldBe{};  // stored, never read
};

}  // namespace vantorel
