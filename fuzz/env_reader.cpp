// The casino environment's 12-byte record read from arbitrary bytes, record after record
// from the channel's position: each load takes a whole record, which saves back to the
// same bytes, or raises 62 with the counters as they were once fewer than 12 bytes are left.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <vector>

#include "ostrevin/EnvironmentObject.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-env").Path(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  {
    std::ofstream out(Folder() / "Fuzz.Env", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  rt::ScopedChannel ch("Fuzz.Env", rt::OpenMode::Binary);
  const ostrevin::EnvironmentSpecs marker{-1, -2, -3, -4, -5, -6};
  size_t at = 0;
  for (;;) {
    ostrevin::EnvironmentObject env;
    env.HereIsYourData(marker);
    try {
      env.LoadYourData(ch);
    } catch (const rt::RuntimeError& e) {
      if (e.Number() != rt::err::InputPastEndOfFile || size - at >= ostrevin::kEnvironmentSpecsLength) std::abort();
      if (!(env.GiveMeYourData() == marker)) std::abort();
      break;
    }
    if (size - at < ostrevin::kEnvironmentSpecsLength) std::abort();
    const std::vector<uint8_t> encoded = rt::Encode(env.GiveMeYourData());
    if (!std::equal(encoded.begin(), encoded.end(), data + at)) std::abort();
    at += ostrevin::kEnvironmentSpecsLength;
  }
  return 0;
}
