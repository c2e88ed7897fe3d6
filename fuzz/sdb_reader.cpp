// A strategy database of any bytes: a record the end of the file cuts short is refused
// with 62 and changes nothing; any other record number of one or more reads a whole record
// (zeros past the end); a record read and written back reads the same.
#include <cstdlib>

#include "pellarow/StrategyObject.h"
#include "rt/channel.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  strategy_fuzz::Write("Strategy/BlackjackStrategies.SDB", std::string_view(reinterpret_cast<const char*>(data), size));
  const int16_t id = static_cast<int16_t>(size > 0 ? static_cast<int8_t>(data[0]) % 4 : 1);
  constexpr int64_t kRecord = 5776;
  const int64_t length = static_cast<int64_t>(size);
  const bool cut = id >= 1 && (id - 1) * kRecord < length && length < id * kRecord;
  pellarow::StrategyObject s;
  s.StrategyID(id);
  const auto before = rt::Encode(s.Record());
  int32_t error = 0;
  try {
    s.InputSDTData();
  } catch (const rt::RuntimeError& e) {
    error = e.Number();
  }
  if ((error != 0) != (id < 1 || cut)) std::abort();
  if (cut && (error != rt::err::InputPastEndOfFile || rt::Encode(s.Record()) != before)) std::abort();
  if (error == 0) {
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
