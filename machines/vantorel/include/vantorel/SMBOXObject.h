#pragma once
// The box shuffler with three elevators: the cards are loaded into the center stack,
// split between the left and right stacks, and dropped back into the center in packets
// from alternate sides over five or six repetitions; the result ends on the left
// elevator. Every card and bunch movement is announced by events (while the library-wide
// flag OKToRaiseEvents is True) in a fixed order, the contract with the drawing control
// that animates the box. Events are raised synchronously; a handler may call back in.
#include <array>
#include <cstdint>
#include <memory>

#include "rt/array.h"
#include "rt/event.h"
#include "vantorel/SMBoxElevator.h"
#include "vantorel/SM_Ini.h"
#include "vantorel/Types.h"

namespace vantorel {

class SMBOXObject {
 public:
  using CardEvent = rt::Event<ElevatorParameters, const std::shared_ptr<playCard>&>;
  using BunchEvent = rt::Event<ElevatorParameters, const std::shared_ptr<aBunchOfCards>&>;

  // Reads the forced parameters from ShuffleMachines.Ini (a value beyond 32 bits raises
  // 6); the parameters object writes them back when the box ends.
  SMBOXObject();
  SMBOXObject(const SMBOXObject&) = delete;
  SMBOXObject& operator=(const SMBOXObject&) = delete;

  WhichPickToChoose PickShouldBe{};          // set to FromTheRight each repetition, not read
  ElevatorParameters ThisElevator{};         // stored, not read
  SMBoxTypesOfIntertwine Intertwine{};       // stored, not read

  // True when the array's upper bound \ 52, else \ 48, else \ 53 is 2, 4, 6 or 8; a True
  // answer switches the power on as a box unit.
  bool CardsAreOK(const rt::Array<int16_t>& CardsToShuffle);
  // The current shuffle's entry (the index is not looked at); nothing fills it.
  SMBoxEntry CurrentShuffleData(PreviousShuffleIndexes ShuffleIndex) const;
  // 0 means drawn; a forced intertwine other than -1 and 1 is drawn as well.
  SMBoxTypesOfIntertwine ForcedIntertwine() const { return forcedIntertwine_; }
  void ForcedIntertwine(SMBoxTypesOfIntertwine v) { forcedIntertwine_ = v; }
  // 0 draws 5 or 6; any value other than 0, 5 and 6 keeps the previous count (0 on a new box).
  SMBoxShuffleRepetitions ForcedRepetition() const { return forcedRepetition_; }
  void ForcedRepetition(SMBoxShuffleRepetitions v) { forcedRepetition_ = v; }
  // 0 draws 5 to 60.
  SMBoxUnshuffledClumpPossibilities ForcedUnshuffledClump() const { return forcedUnshuffledClump_; }
  void ForcedUnshuffledClump(SMBoxUnshuffledClumpPossibilities v) { forcedUnshuffledClump_ = v; }
  int16_t GameNumber() const { return gameNumber_; }
  // While the stored number is 0, stores it and seeds the library's random source.
  void GameNumber(int16_t v);
  bool OKToRaiseEvents() const;
  void OKToRaiseEvents(bool v);
  // Entries 1 to 3 (else 9); nothing fills them.
  SMBoxEntry PreviousShuffleData(PreviousShuffleIndexes ShuffleIndex) const;
  // One box shuffle of whatever the stacks hold; the result stays on the center.
  void ShuffleTheCards();
  // Gives up the previous result (SomeCardsWereGivenUP), loads the caller's cards (the
  // bunch ends empty), shuffles them and moves them onto the left elevator.
  void ShuffleThisBunchOfCards(const std::shared_ptr<aBunchOfCards>& ThisBunchOfCards);
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { unit_ = ThisShuffleMachineIs; }
  ShuffleMachineTypes TypeOfShuffleMachine() const { return type_; }
  void TypeOfShuffleMachine(ShuffleMachineTypes v) { type_ = v; }

  CardEvent aCardWasGivenUP;
  CardEvent aCardWasReceived;
  rt::Event<> FinishingTheShuffleProcedure;
  BunchEvent SomeCardsWereGivenUP;
  BunchEvent SomeCardsWereReceived;
  rt::Event<int16_t, int16_t, int16_t> theShuffleParametersAre;

 private:
  SMBoxElevator& Side(int16_t side) { return side < 0 ? *left_ : *right_; }
  void Relay(SMBoxElevator& elevator, ElevatorParameters which);
  void Split();
  void Drop(int16_t count);
  int32_t DrawIntertwine();
  void DrawRepetitions();
  int32_t DrawClump();
  void DrawPacketSize();

  SM_Ini parameters_;
  SMBoxTypesOfIntertwine forcedIntertwine_{};
  SMBoxShuffleRepetitions forcedRepetition_{};
  SMBoxUnshuffledClumpPossibilities forcedUnshuffledClump_{};
  int16_t gameNumber_ = 0;
  ShuffleMachineTypes type_ = ShuffleMachineTypes::AVarurozEzivadBoxShuffler;
  VarurozEzivadUnit unit_{};
  SMBoxEntry current_{};
  std::array<SMBoxEntry, 3> previous_{};  // [0] is entry 1
  std::shared_ptr<SMBoxElevator> left_ = std::make_shared<SMBoxElevator>();
  std::shared_ptr<SMBoxElevator> center_ = std::make_shared<SMBoxElevator>();
  std::shared_ptr<SMBoxElevator> right_ = std::make_shared<SMBoxElevator>();
  int16_t side_ = 1;
  int32_t intertwine_ = 0;
  int16_t repetitions_ = 0;
  int16_t repetition_ = 0;
  int16_t packetSize_ = 0;
};

}  // namespace vantorel
