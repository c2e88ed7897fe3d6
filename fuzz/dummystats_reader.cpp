// The statistics save-file reader on arbitrary bytes: it takes ten whole records or
// raises a numbered error with the saved tables unchanged, never reads out of bounds and
// always frees its channel. Tables it took are written back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "lumarick/StrategyEvalObject.h"
#include "rt/error.h"
#include "rt/file.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

// The input's folder, the process's scratch start folder.
const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-dummystats").Path(); }

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr size_t kFileLength = size_t{lumarick::kStatisticsRecordLength} * lumarick::kStatisticsRecordCount;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path input = Folder() / "DummyStats.Bjf";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::error_code ec;
  fs::remove(Folder() / "before.Bjf", ec);
  fs::remove(Folder() / "after.Bjf", ec);

  lumarick::StrategyEvalObject stats;
  stats.SaveFileName("before.Bjf");
  stats.SaveYourData();
  stats.SaveFileName("DummyStats.Bjf");
  try {
    stats.ReadYourData();
    if (rt::IsOpen(lumarick::kStatisticsFileChannel)) std::abort();
    if (size < kFileLength) std::abort();  // a short file must not be taken
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal: the channel is free and the tables are as before.
    if (rt::IsOpen(lumarick::kStatisticsFileChannel)) std::abort();
    stats.SaveFileName("after.Bjf");
    stats.SaveYourData();
    if (Contents(Folder() / "after.Bjf") != Contents(Folder() / "before.Bjf")) std::abort();
    return 0;
  }
  try {
    stats.EvaluationData();  // the last record summed; counters may overflow (6)
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::err::Overflow) std::abort();
  }
  // What was taken is written back as the first ten records of the input.
  stats.SaveFileName("after.Bjf");
  stats.SaveYourData();
  const std::string written = Contents(Folder() / "after.Bjf");
  if (written.size() != kFileLength ||
      written.compare(0, kFileLength, reinterpret_cast<const char*>(data), kFileLength) != 0)
    std::abort();
  return 0;
}
