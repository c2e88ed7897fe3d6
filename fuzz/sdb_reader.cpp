// A strategy database of any bytes: every record number reads a whole record (zeros past
// the end) or is refused; a record read and written back reads the same.
#include <cstdlib>

#include "pellarow/StrategyObject.h"
#include "rt/channel.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  strategy_fuzz::Write("Strategy/BlackjackStrategies.SDB", std::string_view(reinterpret_cast<const char*>(data), size));
  const int16_t id = static_cast<int16_t>(size > 0 ? static_cast<int8_t>(data[0]) % 4 : 1);
  pellarow::StrategyObject s;
  s.StrategyID(id);
  bool refused = strategy_fuzz::Refused([&] { s.InputSDTData(); });
  if (refused != (id < 1)) std::abort();
  if (!refused) {
    // The record carries its own number; write it back under the one read from.
    pellarow::StrategyRecord first = s.Record();
    s.StrategyID(id);
    s.OutPutSDTData();
    pellarow::StrategyObject t;
    t.StrategyID(id);
    t.InputSDTData();
    first.StrategyID = id;
    first.RecordWritten = true;
    if (!(t.Record() == first)) {
      // Singles that are NaN never compare equal; compare the bytes instead.
      if (rt::Encode(t.Record()) != rt::Encode(first)) std::abort();
    }
  }
  if (rt::IsOpen(1)) std::abort();
  return 0;
}
