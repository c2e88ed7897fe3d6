#pragma once
// The pointer search of the batch shelf machines, written once for both libraries.
#include <cstdint>

#include "harrowel/IntegerData.h"
#include "rt/error.h"
#include "rt/pump.h"

namespace machines {

inline constexpr int16_t kBatchShelves = 19;

// Moves the pointer on from its value (19 is followed by 1) until qualifies(shelf) holds,
// letting the host's events run each time the pointer stands at pumpAt; the pointer stays
// on the shelf found. One full pass without a shelf raises base + 1015 (source, text):
// a search with nothing to find would otherwise never end.
template <class Qualifies>
void FindShelf(harrowel::IntegerData& pointer, int16_t pumpAt, Qualifies qualifies, const char* source,
               const char* description) {
  int16_t looked = 0;
  while (!qualifies(pointer.Value())) {
    if (++looked >= kBatchShelves) rt::Raise(rt::kObjectErrorBase + 1015, source, description);
    if (pointer.Value() == pumpAt) rt::DoEvents();
    pointer.IncrementToLimit(kBatchShelves);
  }
}

inline constexpr const char* kNoEmptyShelf = "No empty shelf for the cards.";
inline constexpr const char* kNoFullShelf = "No shelf holds cards.";

}  // namespace machines
