// A .SDF strategy definition of any text: it fills the table or raises a numbered error
// that leaves the record as it was; channel 1 is closed either way.
#include <cstdlib>

#include "pellarow/StrategyObject.h"
#include "rt/channel.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  strategy_fuzz::Write("Strategy/F.SDF", std::string_view(reinterpret_cast<const char*>(data), size));
  pellarow::StrategyObject s;
  s.StrategyID(7);
  if (strategy_fuzz::Refused([&] { s.InputStrategyDefinitionFile("F"); })) {
    if (s.StrategyID() != 7) std::abort();
  } else if (s.StrategyID() != 0) {
    std::abort();
  }
  if (rt::IsOpen(1)) std::abort();
  return 0;
}
