#pragma once
// Round records made in one line for the round-tracking tests.
#include <initializer_list>
#include <memory>

#include "zorvanth/MelvoInfo.h"

namespace zorvanth_test {

// A round with this upcard and dealer total, the break flag, and outcomes for seats 1, 2, ...
inline std::shared_ptr<zorvanth::aMelvoInfoEntry> Round(
    int upcard, int dealerTotal, bool breakFlag = false,
    std::initializer_list<zorvanth::MelvoHandOutcomePossibilities> seats = {}) {
  auto e = std::make_shared<zorvanth::aMelvoInfoEntry>();
  e->DealerUpcardValue(static_cast<zorvanth::UpcardDefinitionPossibilities>(upcard));
  e->DealerEndTotal(static_cast<zorvanth::MelvoEndingTotal>(dealerTotal));
  e->DealerBreakStatus(breakFlag);
  int16_t seat = 1;
  for (auto o : seats) e->PlayerHandOutcomePossibilities(seat++, o);
  return e;
}

// A round in which the listed seats (numbers) had these outcomes.
inline std::shared_ptr<zorvanth::aMelvoInfoEntry> SeatRound(
    int upcard, int dealerTotal,
    std::initializer_list<std::pair<int16_t, zorvanth::MelvoHandOutcomePossibilities>> seats) {
  auto e = Round(upcard, dealerTotal);
  for (auto [seat, o] : seats) e->PlayerHandOutcomePossibilities(seat, o);
  return e;
}

}  // namespace zorvanth_test
