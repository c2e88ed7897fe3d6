// One2Six_Shuffler.cDB records on arbitrary bytes (see machine_state_fuzz.h).
#include "machine_state_fuzz.h"
#include "vantorel/One2SixShuffler.h"
#include "vantorel/ShufflerContents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Snapshots land at record size/length + 3 and the one after, beyond every input byte; a refused
  // reload must raise SubscriptOutOfRange and leave the machine without cards.
  machine_fuzz::Run<vantorel::One2SixShuffler>(
      data, size, "One2Six_Shuffler.cDB", vantorel::kOne2SixShufflerContentsLength,
      [](vantorel::One2SixShuffler& m, int32_t n) { m.ReloadYourSlots(n); },
      [](vantorel::One2SixShuffler& m, int32_t n) { m.SnapshotYourSlots(n); });
  return 0;
}
