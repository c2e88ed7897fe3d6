#pragma once
// Two evaluators for hosts that know the next card to be dealt: a grade of a player's hand
// against the dealer's total, and the perfect player, which plays strategy 49 from the
// dealer's total and the hand held by the resident strategy object of that number.
#include <cstdint>

#include "ostrevin/PlayerHandGoodies.h"
#include "rt/event.h"

namespace pellarow {

enum class PerfectPlayerRestrictions : int16_t {
  PerfectPlayerRestrictHoleCard = 1, PerfectPlayerRestrictHitCards = 2, PerfectPlayerRestrictBoth = 3,
  PerfectPlayerKeepExactCardsPlayed = 101,
};

enum class HandClassConstants : int32_t { aClassNoEval = 0, aClassAHand = 1, aClassCHand = 2, aClassFHand = 3 };

class HandProbabilities {
 public:
  // D the dealer's total, P the hand's HardTotal, N = P + the next card: a dealer of 2 to
  // 16 is graded by the stiff-dealer table, 17 to 21 by the made-dealer table, any other
  // total gives aClassNoEval. P + the next card beyond 16 bits raises 6.
  HandClassConstants EvaluateHandProbabilities(const ostrevin::PlayerHandGoodies& HandToEvaluate,
                                               int16_t evalDealerTotal, int16_t nextCardToBeDealt);

 private:
  int16_t D_ = 0;
  int16_t P_ = 0;
  int16_t N_ = 0;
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
