#pragma once
// The two-pick machine units I (one deck) and II (two decks): the array's size picks the
// unit; the cards are split into two picks of about three and five eighths, riffled into
// one stack by letting one or two cards at a time fall from the bottom of each pick, split
// and riffled again several times, and written back into the array.
//
// Written once for both machine libraries; each derives its SMIandII from this.
#include <cstdint>
#include <memory>
#include <vector>

#include "machines/Types.h"
#include "rt/array.h"
#include "rt/collection.h"
#include "rt/variant.h"

namespace machines {

template <class Library>
class BasicSMIandII {
 public:
  using VarurozEzivadUnit = typename Library::VarurozEzivadUnit;

  BasicSMIandII() = default;
  BasicSMIandII(const BasicSMIandII&) = delete;
  BasicSMIandII& operator=(const BasicSMIandII&) = delete;

  PickParameters ThesePicks{};
  VarurozEzivadUnit VarurozEzivadType = VarurozEzivadUnit::AVarurozEzivadIUnit;

  // These change nothing: the machine keeps no cards between shuffles.
  void BoxTheCards(int16_t) {}
  void CutTheseCards(int16_t) {}
  void ShuffleThisCardCollection(const std::shared_ptr<rt::Collection<rt::Variant>>&) {}
  // Changes nothing and returns no collection.
  std::shared_ptr<rt::Collection<rt::Variant>> ShuffleTheseCards(const std::shared_ptr<rt::Collection<rt::Variant>>&) {
    return nullptr;
  }
  // Upper bound \ 52 of 1 makes unit I, of 2 unit II (True); anything else answers False
  // and keeps the unit.
  bool DataIsOK(const rt::Array<int16_t>& CardsToShuffle);
  int16_t GameNumber() const { return gameNumber_; }
  // While 0, a set stores the value and seeds the library's random source.
  void GameNumber(int16_t v);
  // The two-pick shuffle of elements 1 to the upper bound, when DataIsOK answers True.
  // A lower bound above 1 raises 9; element 0 stays.
  void ShuffleThisCardArray(rt::Array<int16_t>& ShoeCards);
  void SwitchPicks() { pickSide_ = static_cast<int16_t>(-pickSide_); }
  void SwitchThePowerOff() { VarurozEzivadType = VarurozEzivadUnit{0}; }
  void SwitchThePowerON(VarurozEzivadUnit ThisShuffleMachineIs) { VarurozEzivadType = ThisShuffleMachineIs; }

 private:
  void Split();
  void Riffle();

  int16_t gameNumber_ = 0;
  std::vector<int16_t> pickA_, pickB_, stack_;  // a pick's bottom card is its back
  int16_t cardCount_ = 0, half_ = 0, quarter_ = 0, deckCount_ = 0;
  int16_t sizeA_ = 0, sizeB_ = 0;
  int16_t riffles_ = 6;
  int16_t pickSide_ = -1;
};

}  // namespace machines
