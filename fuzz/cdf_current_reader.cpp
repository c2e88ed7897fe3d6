// The records of a current-layout casino descriptor file, decoded from arbitrary bytes:
// the id block, the three records and the trailer word are read whole or refused with a
// numbered error, never past the bytes. A decoded record encodes to bytes that decode to
// the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "ostrevin/ShuffleDescriptorRecord.h"
#include "ostrevin/TableControlRecord.h"
#include "ostrevin/TableSetupRecord.h"
#include "rt/error.h"
#include "rt/record.h"

namespace {

template <class T>
void Stable(const T& rec) {
  const std::vector<uint8_t> once = rt::Encode(rec);
  if (rt::Encode(rt::Decode<T>(once)) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::RecordReader r(std::span<const uint8_t>(data, size));
  try {
    r.I32();
    ostrevin::TableControlRecord control;
    rt::ReadFields(r, control);
    Stable(control);
    ostrevin::ShuffleDescriptorRecord shuffle;
    rt::ReadFields(r, shuffle);
    Stable(shuffle);
    ostrevin::TableSpecificationsRecord specs;
    rt::ReadFields(r, specs);
    Stable(specs);
    r.I16();
  } catch (const rt::RuntimeError&) {
  }
  if (r.Position() > size) std::abort();
  return 0;
}
