#include "pellarow/BetControlBlock.h"

#include "rt/arith.h"

namespace pellarow {

float BetControlBlock::TotalMoney() const {
  // Single arithmetic: each sum is a single, and a sum beyond the single range overflows.
  const float partial = rt::CSng(double{Bankroll()} + TableMoney());
  return rt::CSng(double{partial} + LockedUp());
}

}  // namespace pellarow
