#pragma once
// The batch shelf shuffler: cards come in as a bunch (in packets of MaximumShelfSize), a
// deck (two half decks) or a ready chunk, each packet onto the next empty shelf of 19 from
// the input pointer on; they go out as whole shelves or one at a time through a shoe that
// takes a whole shelf. The shoe is the bunch of the shelf it took, so dealing empties that
// shelf and a chunk laid on it goes under the shoe's cards. Random numbers are drawn only
// at start-up; the pointers step from shelf to shelf and a rotation moves them.
//
// The searches let the host's events run each time their pointer stands at shelf 1. A
// search with no shelf to find raises base + 1015 before any card moves.
//
// Written once for both machine libraries; each derives its KINGShuffler from this.
#include <array>
#include <cstdint>
#include <memory>

#include "harrowel/IntegerData.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/aDeckOfCards.h"
#include "ulvarine/playCard.h"

namespace machines {

template <class Library>
class BasicKINGShuffler {
 public:
  using ShuffleMachineTypes = typename Library::ShuffleMachineTypes;
  using VarurozEzivadUnit = typename Library::VarurozEzivadUnit;
  using Bunch = ulvarine::aBunchOfCards;

  // Type AVarurozEzivadKingShuffler, MaximumShelfSize 26, then start-up (two draws).
  BasicKINGShuffler();
  BasicKINGShuffler(const BasicKINGShuffler&) = delete;
  BasicKINGShuffler& operator=(const BasicKINGShuffler&) = delete;

  int16_t Decks() const { return decks_; }
  void Decks(int16_t v) { decks_ = v; }
  int16_t GameNumber() const { return gameNumber_; }
  // The first set stores the number and seeds the library's random source with it; once
  // a number other than 0 is stored, sets change nothing.
  void GameNumber(int16_t v);
  // The bunch of the shelf at the delivery pointer itself: the machine keeps it on its
  // shelf and the pointer does not move.
  std::shared_ptr<Bunch> GiveMeAChunkOfCards();
  // All cards of shelves 1 to 19 in a new bunch, shelf 1 first; those shelves (and so the
  // shoe) are left empty.
  std::shared_ptr<Bunch> GiveMeAllYourCards();
  // The shoe's top card; an empty shoe first becomes the next full shelf's bunch.
  std::shared_ptr<ulvarine::playCard> GiveMeTheNextCardInShoe();
  // Moves every card of the chunk onto the next empty shelf; the chunk ends empty.
  void HereIsAChunkOfCards(const std::shared_ptr<Bunch>& CardChunk);
  // Lays the bunch out in packets of MaximumShelfSize, each on the next empty shelf; the
  // bunch ends empty. A MaximumShelfSize below 1 raises 5, and too few empty shelves for
  // the packets base + 1015, both before a card moves.
  void HereIsABunchOfCards(const std::shared_ptr<Bunch>& thisCardDeck);
  // The deck's top half deck onto the next empty shelf, its second onto the one after.
  // A deck of fewer than 52 cards raises 9, and fewer than two empty shelves base + 1015,
  // both before a card moves.
  void HereIsADeckOfCards(const std::shared_ptr<ulvarine::aDeckOfCards>& thisCardDeck);
  int16_t MaximumShelfSize() const { return maximumShelfSize_; }
  void MaximumShelfSize(int16_t v) { maximumShelfSize_ = v; }
  // Both pointers by IntegerData.ModuloAdd: the next searches start there.
  void RotateTheShelves(int16_t SlotToRotate);
  // Decks 4; the delivery pointer 9, 10 or 11 (two draws), the input pointer 10 on from
  // it. Shelves and shoe keep their cards.
  void StartupTheShuffleMachine();
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { unit_ = ThisShuffleMachineIs; }
  ShuffleMachineTypes TypeOfShuffleMachine() const { return type_; }
  void TypeOfShuffleMachine(ShuffleMachineTypes v) { type_ = v; }

 private:
  Bunch& Shelf(int16_t number) const;
  int16_t EmptyShelves() const;
  void FindEmptyShelf();

  VarurozEzivadUnit unit_{};
  ShuffleMachineTypes type_{};
  int16_t decks_ = 0;
  int16_t gameNumber_ = 0;
  int16_t maximumShelfSize_ = 0;
  harrowel::IntegerData input_;
  harrowel::IntegerData delivery_;
  std::shared_ptr<Bunch> shoe_;
  std::array<std::shared_ptr<Bunch>, 20> shelves_;  // shelf 0 makes up each packet
};

}  // namespace machines
