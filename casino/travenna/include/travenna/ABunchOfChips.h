#pragma once
// A bunch of chips: an ordered list, front first, that chips move into and out of;
// chips are never copied.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/collection.h"
#include "travenna/ChipCheck.h"

namespace travenna {

enum class ChipSortPossibilities : int32_t { SortDescendingly = -1, SortNOT = 0, SortAscendingly = 1 };

using ChipEnumeration = std::vector<std::shared_ptr<ChipCheck>>;

class ABunchOfChips {
 public:
  // Appends at the back; whether the chip is held elsewhere is not checked.
  void AddThisChip(const std::shared_ptr<ChipCheck>& thisChip);
  // More than 32767 chips raises 6.
  int16_t Count() const;
  // Moves up to NumberOfChips chips from the front, in order, into a new bunch.
  std::shared_ptr<ABunchOfChips> GiveMeSomeChips(int16_t NumberOfChips);
  // Moves every chip into a new bunch; this one is left empty.
  std::shared_ptr<ABunchOfChips> GiveMeYourChips();
  // Moves every chip of theChips, front first, to the back of this bunch (a bunch
  // handed to itself keeps its order).
  void HereIsABunchOfChips(const std::shared_ptr<ABunchOfChips>& theChips);
  // The chips from the front (thisChip is not used).
  ChipEnumeration NewEnum(int16_t thisChip = 0) const;
  // The chip at a position from 1 at the front, taken out (9 outside 1..Count).
  std::shared_ptr<ChipCheck> RemoveChip(int16_t thisChip);
  // Orders the chips by colour index, stable within an index; SortNOT or any other
  // direction changes nothing. A chip whose index is outside 1..11 raises 9 with the
  // bunch unchanged.
  void SortYourSelf(ChipSortPossibilities SortDirection);
  // The chip at a position; it stays (9 outside 1..Count).
  std::shared_ptr<ChipCheck> SpecificChip(int16_t thisChip) const;

 private:
  rt::Collection<std::shared_ptr<ChipCheck>> chips_;
};

}  // namespace travenna
