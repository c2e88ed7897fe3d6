// The table statistics readers on arbitrary bytes: the older arrangement through the
// statistics object's conversion (all of it or nothing, the channel position kept on a
// refusal) and the current record through the record codec.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "ostrevin/TableStatsObject.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/record.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-table-stats").Path(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  {
    std::ofstream out(Folder() / "stats.bin", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ostrevin::TableStatsObject stats;
  {
    rt::ScopedChannel file("stats.bin", rt::OpenMode::Binary, rt::OpenAccess::Read);
    try {
      stats.ReadAndConvertA44xTableSpec(file);
      if (stats.OrvaneVersionID() != ostrevin::VersionIDPossibilities::Version4Point4) std::abort();
      if (rt::Seek(file) > static_cast<int64_t>(size) + 1) std::abort();
    } catch (const rt::RuntimeError&) {
      if (rt::Seek(file) != 1) std::abort();
      if (!(stats.Statistics() == ostrevin::TableStatisticsRecord{})) std::abort();
    }
  }
  try {
    rt::RecordReader r(std::span<const uint8_t>(data, size));
    ostrevin::TableStatisticsRecord current;
    rt::ReadFields(r, current);
    const std::vector<uint8_t> once = rt::Encode(current);
    if (rt::Encode(rt::Decode<ostrevin::TableStatisticsRecord>(once)) != once) std::abort();
  } catch (const rt::RuntimeError&) {
  }
  return 0;
}
