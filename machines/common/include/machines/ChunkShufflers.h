#pragma once
// Two small chunk shufflers over plain card values, written once for both machine
// libraries. The hopper draw takes each card from the hopper's bottom or 6 or 12 cards
// above it; the ejection machine spreads the cards over up to six ejectors of 39 and
// ejects one at a time from a drawn ejector, never the same twice in a row while more
// than one is loaded.
#include <cstdint>
#include <memory>

#include "rt/array.h"
#include "rt/collection.h"
#include "rt/variant.h"

namespace machines {

using CardValues = rt::Collection<rt::Variant>;

// What the hopper and ejection machines share: game number, power flag, hopper, output.
template <class Library>
class BasicChunkShuffler {
 public:
  BasicChunkShuffler() = default;
  BasicChunkShuffler(const BasicChunkShuffler&) = delete;
  BasicChunkShuffler& operator=(const BasicChunkShuffler&) = delete;

  int16_t GameNumber() const { return gameNumber_; }
  // Only the first number other than 0 sticks; each stored number seeds the library's source.
  void GameNumber(int16_t v);
  // Every card of InputHopper into IntoTheseCards (after what it holds) in hopper-draw
  // order: each card the one 12 or 6 above the hopper's bottom, or the bottom one, never
  // above the top (one draw a card). InputHopper ends empty.
  void ShuffleInThisChunk(const std::shared_ptr<CardValues>& InputHopper,
                          const std::shared_ptr<CardValues>& IntoTheseCards);
  // Loads the machine's hopper with the cards of IntoTheseCards, in reverse order, and
  // ejects nothing: they wait for the next ShuffleThisCardArray. IntoTheseCards ends
  // empty; InputHopper is not read.
  void ShuffleTheseCards(const std::shared_ptr<CardValues>& InputHopper,
                         const std::shared_ptr<CardValues>& IntoTheseCards);
  // Adds elements 1 to the upper bound to the hopper, ejects every card the hopper holds
  // and writes the output's first cards back: element 1 is the card ejected last. A lower
  // bound above 1 raises 9; element 0 stays as it is.
  void ShuffleThisCardArray(rt::Array<int16_t>& TheseCards);
  void SwitchThePowerON(bool ThisShuffleMachineIs) { power_ = ThisShuffleMachineIs; }

 private:
  struct Ejector {
    bool loaded = false;
    int16_t position = 0;
  };
  // Takes one card out of the hopper into currentCard_.
  void Eject();

  int16_t gameNumber_ = 0;
  bool power_ = false;
  CardValues hopper_;
  CardValues output_;
  int16_t cardCount_ = 0;
  Ejector ejectors_[6];
  int32_t loadedEjectors_ = 0;
  int16_t lastEjector_ = 0;
  rt::Variant currentCard_;
};

}  // namespace machines
