#pragma once
// The continuous shelf shuffler: cards fed in drop onto one of 19 shelves drawn at random
// (shelf 0 exists but never fills); when its shoe is empty, the packet of a drawn
// non-empty shelf drops into it, and cards are dealt from the shoe's top. Its state is one
// 620-byte record of ShuffleMachines\King_Shuffler.cDB under the current folder.
//
// The shelf searches let the host's pending events run (rt::DoEvents) each time they pass
// shelf 1, so a handler may call back into the machine in the middle of a call.
#include <cstdint>
#include <memory>

#include "vantorel/Types.h"
#include "vantorel/aCSM.h"
#include "vantorel/detail/ContinuousMachine.h"

namespace vantorel {

class KINGShuffler3 final : public aCSM {
 public:
  // Start-up (two draws), type AVarurozEzivadKingShuffler, record 1.
  KINGShuffler3();
  KINGShuffler3(const KINGShuffler3&) = delete;
  KINGShuffler3& operator=(const KINGShuffler3&) = delete;

  int16_t Decks() const { return machine_.decks; }
  void Decks(int16_t v) { machine_.decks = v; }
  int16_t GameNumber() const { return machine_.GameNumber(); }
  // The first set stores the number and seeds the library's random source with it (a
  // first 0 seeds with 0 and leaves the next set free); once a number other than 0 is
  // stored, sets change nothing.
  void GameNumber(int16_t v) { machine_.GameNumber(v); }
  // Copies of the cards of shelves 1 to 19, shelf 1 first, each top first; not the shoe's.
  std::shared_ptr<SomeCardIndexes> GiveMeAllYourCards() const { return machine_.AllCards(); }
  // Takes the shoe's top card; an empty shoe first takes a drawn non-empty shelf's packet.
  // A machine without a card raises base + 1015 after looking at every shelf once.
  CardIndexPossibilities GiveMeTheNextCardInShoe() override { return machine_.Deal(); }
  // Each card goes onto a drawn shelf, or the next with room; after 38 shelves without
  // room, base + 1015 with the card still on top of the list and those before it placed.
  void HereIsSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards);
  int16_t MaximumDecksAllowed() const { return 5; }
  int16_t MaximumShelfSize() const { return kMaximumShelfSize; }
  int32_t RecordNumber() const { return machine_.recordNumber; }
  void RecordNumber(int32_t v) { machine_.recordNumber = v; }
  // Adds the cards of that record below those the shelves and the shoe hold. A count
  // beyond a shelf's 14 or the shoe's 21 raises 9 with nothing added; a record past the
  // end of the file adds nothing.
  void ReloadYourShelves(int32_t fromRecord);
  // Moves both pointers (both are drawn afresh before use, so no card's path changes).
  void RotateTheShelves(int16_t SlotToRotate) { machine_.Rotate(SlotToRotate); }
  bool ShuffleMachineHasCards() const { return machine_.HasCards(); }
  bool ShuffleMachineIsEmpty() const { return !machine_.HasCards(); }
  // Writes the shelves and the shoe to that record; the machine keeps its cards.
  void SnapshotYourShelves(int32_t toRecord);
  // Decks 4, the pointers drawn (two draws), every shelf emptied; the shoe keeps its cards.
  void StartupTheShuffleMachine();
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { machine_.unit = ThisShuffleMachineIs; }
  // ShelfNumber 0 to 19, else 9.
  bool ThereIsRoomOnShelf(int16_t ShelfNumber) const { return machine_.ThereIsRoom(ShelfNumber); }
  ShuffleMachineTypes TypeOfShuffleMachine() const { return machine_.type; }
  void TypeOfShuffleMachine(ShuffleMachineTypes v) { machine_.type = v; }

  // aCSM
  int16_t DecksInTheMachine() const override { return Decks(); }
  std::shared_ptr<SomeCardIndexes> EmptyOutYourCards() override { return GiveMeAllYourCards(); }
  void HereAreSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& ThisBunchOfCards) override {
    HereIsSomeCardIndexes(ThisBunchOfCards);
  }
  void HereIsAGameNumber(int16_t aGameNumber) override { GameNumber(aGameNumber); }
  void LoadYourselfFromDatabase(int32_t fromRecord) override { ReloadYourShelves(fromRecord); }
  void SnapshotYourContentsToDatabase(int32_t toRecord) override { SnapshotYourShelves(toRecord); }

 private:
  static constexpr int16_t kMaximumShelfSize = 14;
  detail::ContinuousMachine machine_;
};

}  // namespace vantorel
