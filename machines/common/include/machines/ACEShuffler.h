#pragma once
// The shelf-rotating batch shuffler: 19 shelves that take and hand out whole chunks. A
// chunk fed in goes onto the first empty shelf from the input pointer on; a chunk asked
// for is the whole packet of the first full shelf from the delivery pointer on. Random
// numbers are drawn only at start-up; a rotation moves where the next searches start.
//
// The searches let the host's events run each time their pointer stands at shelf 19. A
// search with no shelf to find raises base + 1015 and moves no card.
//
// Written once for both machine libraries; each derives its ACEShuffler from this.
#include <array>
#include <cstdint>
#include <memory>

#include "harrowel/IntegerData.h"
#include "ulvarine/aBunchOfCards.h"

namespace machines {

template <class Library>
class BasicACEShuffler {
 public:
  using ShuffleMachineTypes = typename Library::ShuffleMachineTypes;
  using VarurozEzivadUnit = typename Library::VarurozEzivadUnit;
  using Bunch = ulvarine::aBunchOfCards;

  // Type AVarurozEzivadKingShuffler (the machine reports the King value), then start-up.
  BasicACEShuffler();
  BasicACEShuffler(const BasicACEShuffler&) = delete;
  BasicACEShuffler& operator=(const BasicACEShuffler&) = delete;

  int16_t Decks() const { return decks_; }
  void Decks(int16_t v) { decks_ = v; }
  int16_t GameNumber() const { return gameNumber_; }
  // The seeding rule of the shelf machines: only the first number other than 0 sticks.
  void GameNumber(int16_t v);
  // The next full shelf's cards in a new bunch; the shelf is left empty and the delivery
  // pointer stays on it.
  std::shared_ptr<Bunch> GiveMeAChunkOfCards();
  // Moves every card of the chunk onto the next empty shelf; the chunk ends empty.
  void HereIsAChunkOfCards(const std::shared_ptr<Bunch>& CardChunk);
  // Both pointers by IntegerData.ModuloAdd.
  void RotateTheShelves(int16_t SlotToRotate);
  // Decks 1; the delivery pointer 9, 10 or 11 (two draws), the input pointer 10 on from
  // it. The shelves keep their cards.
  void StartupTheShuffleMachine();
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { unit_ = ThisShuffleMachineIs; }
  ShuffleMachineTypes TypeOfShuffleMachine() const { return type_; }
  void TypeOfShuffleMachine(ShuffleMachineTypes v) { type_ = v; }

 private:
  // Shelves 1 to 19, else 9.
  Bunch& Shelf(int16_t number) const;

  VarurozEzivadUnit unit_{};
  ShuffleMachineTypes type_{};
  int16_t decks_ = 0;
  int16_t gameNumber_ = 0;
  harrowel::IntegerData input_;
  harrowel::IntegerData delivery_;
  std::array<std::shared_ptr<Bunch>, 19> shelves_;  // [0] is shelf 1
};

}  // namespace machines
