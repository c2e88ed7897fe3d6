// King_Shuffler.cDB records on arbitrary bytes (see machine_state_fuzz.h).
#include "machine_state_fuzz.h"
#include "vantorel/KINGShuffler3.h"
#include "vantorel/ShufflerContents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Reload takes records 1 and 2 of the input; each record it accepts is snapshotted past the
  // input's end, reloaded into a new machine and must snapshot identically.
  machine_fuzz::Run<vantorel::KINGShuffler3>(
      data, size, "King_Shuffler.cDB", vantorel::kKingShufflerContentsLength,
      [](vantorel::KINGShuffler3& m, int32_t n) { m.ReloadYourShelves(n); },
      [](vantorel::KINGShuffler3& m, int32_t n) { m.SnapshotYourShelves(n); });
  return 0;
}
