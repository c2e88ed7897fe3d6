// The conversion of an older casino descriptor file on arbitrary bytes: it converts the
// whole file or raises a numbered error with the file as it was, and channel 2 is closed
// either way. A converted file reads back as the current layout.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ostrevin/DescriptorObjects.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-cdf-older").Path(); }

std::string FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(Folder() / "Fuzz.Cdf", std::ios::binary | std::ios::trunc);
    out << input;
  }
  ostrevin::CasinoDescObject casino;
  casino.IntrinsicCDFType("Fuzz.Cdf");
  if (rt::IsOpen(2)) std::abort();
  try {
    casino.Convert430CDF("Fuzz.Cdf");
  } catch (const rt::RuntimeError&) {
    if (rt::IsOpen(2)) std::abort();
    if (FileBytes(Folder() / "Fuzz.Cdf") != input) std::abort();  // nothing written half-way
    return 0;
  }
  if (rt::IsOpen(2)) std::abort();
  if (casino.IntrinsicCDFType("Fuzz.Cdf") != ostrevin::CdfIDBlockPossibilities::Release44x) std::abort();
  if (FileBytes(Folder() / "Fuzz.Cdf").size() < 898) std::abort();
  return 0;
}
