#pragma once
// The perfect player: plays strategy 49 for hosts that know the next card, from the
// dealer's total and the hand held by the resident strategy object of that number.
#include <cstdint>

#include "rt/event.h"

namespace pellarow {

enum class PerfectPlayerRestrictions : int16_t {
  PerfectPlayerRestrictHoleCard = 1, PerfectPlayerRestrictHitCards = 2, PerfectPlayerRestrictBoth = 3,
  PerfectPlayerKeepExactCardsPlayed = 101,
};

class PerfectPlayer {
 public:
  // The play code (1 Hit, 2 Stand; 0 no advice). Raises 9 when the resident strategies
  // are not sized and 91 when strategy 49 is not resident.
  int16_t PlayPerfectPlayer(int16_t DealerHardTotal, int16_t nextCardToBeDealt, bool WeAreLastToPlay);

  rt::Event<> PerfectPlayerHits;
  rt::Event<> PerfectPlayerSplits;
  rt::Event<> PerfectPlayerStands;
  rt::Event<> PerfectPlayerInsures;
  rt::Event<> PerfectPlayerDoubles;
  rt::Event<> PerfectPlayerSurrenders;
  rt::Event<> PerfectPlayerTakesEvenMoney;
};

}  // namespace pellarow
