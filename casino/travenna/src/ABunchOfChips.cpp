/*
 * Holds a bunch of chips in a collection numbered from 1, front first. Chips move between bunches
 * by being taken out of one collection and appended to another, so a chip handed on is no longer
 * in the bunch it came from. SortYourSelf regroups the chips by colour index into eleven bins. The
 * enumeration, SpecificChip and RemoveChip all work on the same numbering.
 */
#include "travenna/ABunchOfChips.h"

#include <array>

#include "rt/arith.h"
#include "rt/error.h"

namespace travenna {

void ABunchOfChips::AddThisChip(const std::shared_ptr<ChipCheck>& thisChip) { chips_.Add(thisChip); }

int16_t ABunchOfChips::Count() const { return rt::CheckInt16(chips_.Count()); }

std::shared_ptr<ABunchOfChips> ABunchOfChips::GiveMeSomeChips(int16_t NumberOfChips) {
  auto bunch = std::make_shared<ABunchOfChips>();
  // The request is capped at the chips held: from a bunch of 5, asking for 8 hands over all 5.
  // Asking for 0 or fewer hands over an empty bunch and leaves this one alone.
  const int32_t n = std::min<int32_t>(NumberOfChips, chips_.Count());
  // The chips handed over are taken from the front, positions 1 to n, in their order.
  if (n > 0) bunch->chips_.AppendRange(chips_.TakeRange(1, n));
  return bunch;
}

std::shared_ptr<ABunchOfChips> ABunchOfChips::GiveMeYourChips() {
  auto bunch = std::make_shared<ABunchOfChips>();
  bunch->chips_.AppendRange(chips_.TakeAll());
  return bunch;
}

void ABunchOfChips::HereIsABunchOfChips(const std::shared_ptr<ABunchOfChips>& theChips) {
  ABunchOfChips& from = rt::Need(theChips);
  if (&from == this) return;  // its own chips, front to back, end where they were
  chips_.AppendRange(from.chips_.TakeAll());
}

ChipEnumeration ABunchOfChips::NewEnum(int16_t) const { return ChipEnumeration(chips_.begin(), chips_.end()); }

std::shared_ptr<ChipCheck> ABunchOfChips::RemoveChip(int16_t thisChip) {
  // The chip is fetched before Remove, so it can still be returned after it leaves the collection.
  std::shared_ptr<ChipCheck> chip = chips_.Item(thisChip);
  chips_.Remove(thisChip);
  return chip;
}

void ABunchOfChips::SortYourSelf(ChipSortPossibilities SortDirection) {
  // Any other sort value leaves the bunch untouched.
  if (SortDirection != ChipSortPossibilities::SortAscendingly && SortDirection != ChipSortPossibilities::SortDescendingly)
    return;
  // Every index is checked before any chip moves, so a chip without a colour leaves the
  // bunch as it was instead of stranding the chips already binned.
  for (const auto& chip : chips_) {
    const int32_t index = static_cast<int32_t>(rt::Need(chip).ChipIndex());
    if (index < 1 || index > 11) rt::Raise(rt::err::SubscriptOutOfRange);
  }
  std::array<std::vector<std::shared_ptr<ChipCheck>>, 11> bins;
  // Index 1 goes to bins[0] and index 11 to bins[10]. Within a bin, chips keep their order in the
  // bunch.
  for (auto& chip : chips_.TakeAll()) bins[static_cast<size_t>(chip->ChipIndex()) - 1].push_back(std::move(chip));
  if (SortDirection == ChipSortPossibilities::SortAscendingly) {
    for (auto& bin : bins) chips_.AppendRange(std::move(bin));
  } else {
    // Descending reverses only the order of the bins, so chips of one index stay in their original
    // order.
    for (auto bin = bins.rbegin(); bin != bins.rend(); ++bin) chips_.AppendRange(std::move(*bin));
  }
}

std::shared_ptr<ChipCheck> ABunchOfChips::SpecificChip(int16_t thisChip) const { return chips_.Item(thisChip); }

}  // namespace travenna
