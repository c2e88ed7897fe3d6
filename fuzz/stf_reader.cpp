// A .STF strategy file of any bytes: it reads into the table or raises a numbered error
// that leaves the table as it was; channel 1 is closed either way.
#include <cstdlib>

#include "pellarow/StrategyObject.h"
#include "rt/channel.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  strategy_fuzz::Write("Strategy/F.STF", std::string_view(reinterpret_cast<const char*>(data), size));
  pellarow::StrategyObject s;
  s.StrategyTableEntry(1, 1, 13, 42);
  s.StrategyTableEntry(2, 2, 2, 42);
  s.SDTFileName("F");
  s.UseDuplicateCounts(size % 2 == 1);
  if (strategy_fuzz::Refused([&] { s.InputSTFFile(); })) {
    if (s.StrategyTableEntry(2, 2, 2) != 42) std::abort();
  } else if (size < 2200) {
    std::abort();
  }
  if (s.StrategyTableEntry(1, 1, 13) != 42 || rt::IsOpen(1)) std::abort();
  return 0;
}
