/*
 * Shuffles a bunch of cards by moving them among three elevators. The load goes under the center
 * stack, is split onto the left and right, and is dropped back onto the center in alternating
 * packets for each repetition; the result is then stacked on the left. The forced intertwine,
 * repetition and clump values are copied from parameters_ at construction, and any forced value
 * not in use is drawn from the library's random source. Elevator events are re-raised as box
 * events tagged with their elevator, while the parameters and finish events are raised whether or
 * not the shared flag is set.
 */
#include "vantorel/SMBOXObject.h"

#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace vantorel {

SMBOXObject::SMBOXObject() {
  forcedIntertwine_ = parameters_.IntertwineFactor();
  forcedRepetition_ = parameters_.ShuffleRepetitions();
  forcedUnshuffledClump_ = parameters_.unShuffledClump();
  // Each elevator is tagged with its ElevatorParameters value, which the box's events pass on as
  // their first argument.
  Relay(*left_, ElevatorParameters::LeftElevator);
  Relay(*right_, ElevatorParameters::RightElevator);
  Relay(*center_, ElevatorParameters::CenterElevator);
}

// The elevators live and die with the box, so their handlers may hold it plainly.
void SMBOXObject::Relay(SMBoxElevator& elevator, ElevatorParameters which) {
  elevator.WeGaveUpACard.Connect([this, which](const std::shared_ptr<playCard>& c) { aCardWasGivenUP.Raise(which, c); });
  elevator.WeReceivedACard.Connect(
      [this, which](const std::shared_ptr<playCard>& c) { aCardWasReceived.Raise(which, c); });
  elevator.WeGaveUPABunchOfCards.Connect(
      [this, which](const std::shared_ptr<aBunchOfCards>& b) { SomeCardsWereGivenUP.Raise(which, b); });
  elevator.WeReceivedABunchOfCards.Connect(
      [this, which](const std::shared_ptr<aBunchOfCards>& b) { SomeCardsWereReceived.Raise(which, b); });
}

// The flag is process-wide: reading or setting it through any box or elevator sees the same value.
bool SMBOXObject::OKToRaiseEvents() const { return EventFlag(); }
void SMBOXObject::OKToRaiseEvents(bool v) { EventFlag() = v; }

// UBound(1) is divided by 52, 48 and 53 in turn, and the cards fit when any quotient is 2, 4, 6 or
// 8. For example, 106 gives 2 for 52, while 159 gives 3 for all three and fails. Only a fit calls
// SwitchThePowerON.
bool SMBOXObject::CardsAreOK(const rt::Array<int16_t>& CardsToShuffle) {
  const int32_t upper = CardsToShuffle.UBound(1);
  auto decksFit = [upper](int32_t deckSize) {
    int32_t decks = upper / deckSize;
    return decks == 2 || decks == 4 || decks == 6 || decks == 8;
  };
  if (!(decksFit(52) || decksFit(48) || decksFit(53))) return false;
  SwitchThePowerON(VarurozEzivadUnit::AVarurozEzivadBoxUnit);
  return true;
}

// The index is ignored: every call returns the current entry.
SMBoxEntry SMBOXObject::CurrentShuffleData(PreviousShuffleIndexes) const { return current_; }

// Indexes 1 to 3 map to previous_[0] to previous_[2]; anything else raises SubscriptOutOfRange.
SMBoxEntry SMBOXObject::PreviousShuffleData(PreviousShuffleIndexes ShuffleIndex) const {
  const auto i = static_cast<int32_t>(ShuffleIndex);
  if (i < 1 || i > 3) rt::Raise(rt::err::SubscriptOutOfRange);
  return previous_[static_cast<size_t>(i - 1)];
}

// Only the first nonzero game number is kept and seeds the random source; while it is still 0, a
// later call may set it.
void SMBOXObject::GameNumber(int16_t v) {
  if (gameNumber_ != 0) return;
  gameNumber_ = v;
  Random().Seed(v);
}

int32_t SMBOXObject::DrawIntertwine() {
  // Only tight and loose can be forced (0 means drawn); any other value would leave the
  // packet size undrawn and the drops never ending, so it is drawn as well.
  const auto forced = static_cast<int32_t>(forcedIntertwine_);
  if (forced == -1 || forced == 1) return forced;
  return Random().RandomBetween(-1, 1);
}

void SMBOXObject::DrawRepetitions() {
  switch (static_cast<int32_t>(forcedRepetition_)) {
    case 0:
      repetitions_ = Random().RandomBetween(5, 6);
      break;
    case 5:
      repetitions_ = 5;
      break;
    case 6:
      repetitions_ = 6;
      break;
    default:
      break;  // the count stays as it was
  }
}

// A nonzero forced clump is used as it stands; a value beyond 16 bits fails only when the
// parameters event narrows it.
int32_t SMBOXObject::DrawClump() {
  const auto forced = static_cast<int32_t>(forcedUnshuffledClump_);
  return forced != 0 ? forced : Random().RandomBetween(5, 60);
}

// Tight packets are 1 to 5 cards, intertwine 0 gives 4 to 6, and loose gives 5 to 10.
// DrawIntertwine only yields -1, 0 or 1, so a shuffle never reaches the default case.
void SMBOXObject::DrawPacketSize() {
  switch (intertwine_) {
    case -1:
      packetSize_ = Random().RandomBetween(1, 5);
      break;
    case 0:
      packetSize_ = Random().RandomBetween(4, 6);
      break;
    case 1:
      packetSize_ = Random().RandomBetween(5, 10);
      break;
    default:
      break;
  }
}

// The left takes s = CInt(n/2 + a*b) cards and the right takes the rest, both top first, so each
// ends reversed. With 52 cards, a = 3 and b = 1 give s = 29 and the right gets 23. When s is below
// 1, everything goes right. When s exceeds n, the extra takes find an empty center, get null and
// move nothing.
void SMBOXObject::Split() {
  const int16_t n = center_->NumberOfCards();
  const int16_t a = Random().RandomBetween(1, 5);
  const int16_t b = Random().RandomBetween(-1, 1);
  const int16_t s = rt::CInt(n / 2.0 + a * b);
  for (int16_t i = 1; i <= s; ++i) left_->HereIsACard(center_->CardOnTopOfStack());
  for (int32_t i = s < 1 ? 1 : s + 1; i <= n; ++i) right_->HereIsACard(center_->CardOnTopOfStack());
}

// Cards leave the chosen side top first onto the center, so a packet lands reversed on the
// center's top.
void SMBOXObject::Drop(int16_t count) {
  SMBoxElevator& side = Side(side_);
  const int16_t k = Math().LesserOfTheTwo(count, side.NumberOfCards());
  for (int16_t i = 1; i <= k; ++i) center_->HereIsACard(side.CardOnTopOfStack());
}

// The intertwine is drawn once per call and holds for every repetition. Each repetition opens with
// a clump from side 1, then toggles sides with fresh packet sizes until left and right are both
// empty. A split between repetitions, but not after the last, leaves the result on the center.
void SMBOXObject::ShuffleTheCards() {
  Split();
  intertwine_ = DrawIntertwine();
  DrawRepetitions();
  const int16_t count = repetitions_;
  for (int16_t rep = 1; rep <= count; ++rep) {
    repetition_ = rep;
    side_ = 1;
    PickShouldBe = WhichPickToChoose::FromTheRight;
    const int32_t clump = DrawClump();
    // CheckInt16 makes an intertwine or clump that does not fit 16 bits fail here, before any card
    // of this repetition moves.
    theShuffleParametersAre.Raise(rt::CheckInt16(intertwine_), repetitions_, rt::CheckInt16(clump));
    Drop(static_cast<int16_t>(clump));
    while (left_->ThereAreCardsLeft() || right_->ThereAreCardsLeft()) {
      DataManipulation().iToggle(side_);
      DrawPacketSize();
      Drop(packetSize_);
    }
    if (rep != count) Split();
  }
}

// A null bunch fails in rt::Need before anything moves.
void SMBOXObject::ShuffleThisBunchOfCards(const std::shared_ptr<aBunchOfCards>& ThisBunchOfCards) {
  auto bunch = ThisBunchOfCards;
  rt::Need(bunch);
  if (left_->ThereAreCardsLeft()) {
    // The box keeps no reference to the previous result: whoever wants it takes it here.
    auto previous = left_->GiveMeYourCards();
    // With the flag set, the elevator has already announced this bunch through its relay, so
    // listeners see it twice; without the flag, this is the only announcement.
    SomeCardsWereGivenUP.Raise(ElevatorParameters::LeftElevator, previous);
  }
  // The load goes under whatever the center still holds.
  center_->HereAreSomeCards(bunch);
  ShuffleTheCards();
  FinishingTheShuffleProcedure.Raise();
  // Moving the center top first reverses its order on the left; on an empty center the move gets a
  // null card, which the elevator ignores.
  left_->HereIsACard(center_->CardOnTopOfStack());
  while (center_->ThereAreCardsLeft()) left_->HereIsACard(center_->CardOnTopOfStack());
}

}  // namespace vantorel
