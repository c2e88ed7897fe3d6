#pragma once
// The continuous slot shuffler: as the shelf shuffler, with 50 slots of at most 9 cards,
// a room search of 25 slots, a delivery search that goes on from the slot of the last
// delivery without a draw, packets that go under the shoe's cards, and a look at the
// shoe's second card. Its state is one 1044-byte record of
// ShuffleMachines\One2Six_Shuffler.cDB under the current folder, on channel 6.
#include <cstdint>
#include <memory>

#include "vantorel/Types.h"
#include "vantorel/aCSM.h"
#include "vantorel/detail/ContinuousMachine.h"

namespace vantorel {

class One2SixShuffler final : public aCSM {
 public:
  // Start-up (no draw), type AVarurozEzivadOne2SixShuffler, record 1; the delivery
  // pointer stands on slot 1 with the limits 1 and 50.
  One2SixShuffler();
  // Closes channel 6, as the machine always has.
  ~One2SixShuffler() override;
  One2SixShuffler(const One2SixShuffler&) = delete;
  One2SixShuffler& operator=(const One2SixShuffler&) = delete;

  int16_t Decks() const { return machine_.decks; }
  void Decks(int16_t v) { machine_.decks = v; }
  int16_t GameNumber() const { return machine_.GameNumber(); }
  void GameNumber(int16_t v) { machine_.GameNumber(v); }
  // Copies of the cards of slots 1 to 50, slot 1 first, each top first; not the shoe's.
  std::shared_ptr<SomeCardIndexes> GiveMeAllYourCards() const { return machine_.AllCards(); }
  // A machine without a card raises base + 1015 after looking at every slot once.
  CardIndexPossibilities GiveMeTheNextCardInShoe() override { return machine_.Deal(); }
  // After 25 slots in a row without room, base + 1015 with the card still on the list.
  void HereIsSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards);
  int16_t MaximumDecksAllowed() const { return 6; }
  int16_t MaximumSlotSize() const { return kMaximumSlotSize; }
  // The shoe's second card, left in place; a shoe of one card or none first takes the
  // next packet under it. A shoe still holding one card raises 9.
  CardIndexPossibilities PeekAtSecondCard();
  int32_t RecordNumber() const { return machine_.recordNumber; }
  void RecordNumber(int32_t v) { machine_.recordNumber = v; }
  // As the shelf machine's reload, with 9 cards a slot and 18 in the shoe.
  void ReloadYourSlots(int32_t fromRecord);
  void RotateTheShelves(int16_t SlotToRotate) { machine_.Rotate(SlotToRotate); }
  bool ShuffleMachineHasCards() const { return machine_.HasCards(); }
  bool ShuffleMachineIsEmpty() const { return !machine_.HasCards(); }
  void SnapshotYourSlots(int32_t toRecord);
  // Decks 6 and every slot emptied; the shoe keeps its cards; no draw.
  void StartupTheShuffleMachine();
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { machine_.unit = ThisShuffleMachineIs; }
  // SlotNumber 1 to 50, else 9.
  bool ThereIsRoomInSlot(int16_t SlotNumber) const { return machine_.ThereIsRoom(SlotNumber); }
  ShuffleMachineTypes TypeOfShuffleMachine() const { return machine_.type; }
  void TypeOfShuffleMachine(ShuffleMachineTypes v) { machine_.type = v; }

  // aCSM
  int16_t DecksInTheMachine() const override { return Decks(); }
  std::shared_ptr<SomeCardIndexes> EmptyOutYourCards() override { return GiveMeAllYourCards(); }
  void HereAreSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards) override {
    HereIsSomeCardIndexes(ThisBunchOfCards);
  }
  void HereIsAGameNumber(int16_t aGameNumber) override { GameNumber(aGameNumber); }
  void LoadYourselfFromDatabase(int32_t fromRecord) override { ReloadYourSlots(fromRecord); }
  void SnapshotYourContentsToDatabase(int32_t toRecord) override { SnapshotYourSlots(toRecord); }

 private:
  static constexpr int16_t kMaximumSlotSize = 9;
  detail::ContinuousMachine machine_;
};

}  // namespace vantorel
