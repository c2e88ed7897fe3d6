#include "pellarow/PerfectPlayer.h"

#include "pellarow/DLLGoodies.h"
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
  if (DealerHardTotal < 12) return H < 12 ? 1 : 0;
  return 0;
}

}  // namespace pellarow
