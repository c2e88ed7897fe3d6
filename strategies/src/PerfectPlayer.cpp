/*
 * Holds two hand evaluators. PlayPerfectPlayer compares the dealer's hard total with the hard
 * total of resident strategy object 49 and returns 0, 1 or 2. HandProbabilities sorts a player
 * hand into a class against a dealer total, keeping the dealer total, hand total and next total in
 * D_, P_ and N_.
 */
#include "pellarow/PerfectPlayer.h"

#include "pellarow/DLLGoodies.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace pellarow {

int16_t PerfectPlayer::PlayPerfectPlayer(int16_t DealerHardTotal, int16_t nextCardToBeDealt, bool WeAreLastToPlay) {
  // The next card and the last-to-play flag would matter only to a hand total of -4,
  // which no real hand has.
  (void)nextCardToBeDealt;
  (void)WeAreLastToPlay;
  detail::Library& lib = detail::Lib();
  const int16_t H = rt::Need(lib.ResidentStrategyObjects(49)).HardTotal();
  if (DealerHardTotal == -4) return H > -4 ? 2 : 0;
  // Dealer 10 with H 9 returns 1, while dealer 10 with H 14, or any dealer of 12 or more, returns
  // 0.
  if (DealerHardTotal < 12) return H < 12 ? 1 : 0;
  return 0;
}

}  // namespace pellarow

namespace pellarow {

namespace {
// A total below the dealer's is class F, above it class A, and equal class C.
HandClassConstants Compare(int16_t total, int16_t dealer) {
  if (total < dealer) return HandClassConstants::aClassFHand;
  if (total > dealer) return HandClassConstants::aClassAHand;
  return HandClassConstants::aClassCHand;
}

bool Within(int16_t v, int16_t lo, int16_t hi) { return v >= lo && v <= hi; }
}  // namespace

HandClassConstants HandProbabilities::EvaluateHandProbabilities(const ostrevin::PlayerHandGoodies& HandToEvaluate,
                                                                int16_t evalDealerTotal, int16_t nextCardToBeDealt) {
  D_ = evalDealerTotal;
  P_ = HandToEvaluate.HardTotal;
  N_ = rt::Add16(P_, nextCardToBeDealt);
  using H = HandClassConstants;
  const int16_t P = P_, N = N_;
  // For dealer 17..21, a player at 17..21 is judged on P and lower totals on N. Dealer 19, P 14
  // and a 10 give N 24, class F; P 9 and a 10 give N 19, class C.
  if (Within(D_, 17, 21)) {
    if (Within(P, 7, 11)) return Within(N, 17, 21) ? Compare(N, D_) : H::aClassNoEval;
    if (Within(P, 12, 16)) {
      if (N > 21) return H::aClassFHand;
      return Within(N, 17, 21) ? Compare(N, D_) : H::aClassNoEval;
    }
    if (Within(P, 17, 21)) return Compare(P, D_);
    return H::aClassNoEval;
  }
  // Dealer 2..16 never calls Compare. A next total over 21 from P 12..17 is class F, and any total
  // outside these tables gives NoEval.
  if (Within(D_, 2, 16)) {
    if (Within(P, 2, 7)) return H::aClassCHand;
    if (Within(P, 8, 11)) {
      if (Within(N, 2, 11)) return H::aClassCHand;
      return Within(N, 18, 21) ? H::aClassAHand : H::aClassNoEval;
    }
    if (Within(P, 12, 17)) {
      if (Within(N, 2, 11) || Within(N, 18, 21)) return H::aClassCHand;
      return N > 21 ? H::aClassFHand : H::aClassNoEval;
    }
    if (Within(P, 18, 21)) return H::aClassAHand;
    return H::aClassNoEval;
  }
  return H::aClassNoEval;
}

}  // namespace pellarow
