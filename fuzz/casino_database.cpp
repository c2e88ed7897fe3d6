// The casino database on an arbitrary pair of files: the input's first two bytes give the
// index file's length, the index file's bytes follow, the data file is the rest. Opening
// the pair, reading every entry (and a few positions beyond), moving to each and
// converting it never fails but with a numbered error, and closing leaves no channel open.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "casinodatabase.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-casino-database").Path(); }

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  if (size < 2) return 0;
  const size_t indexLength = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
  fs::create_directories(Folder() / "Casinos");
  Write(Folder() / "Casinos" / "Casinos.CasinoDataIndex", std::string(reinterpret_cast<const char*>(data) + 2, indexLength));
  Write(Folder() / "Casinos" / "Casinos.CasinoDataBase",
        std::string(reinterpret_cast<const char*>(data) + 2 + indexLength, size - 2 - indexLength));

  draventh::detail::CasinoDatabaseFile db;
  try {
    const int32_t count = db.Open(draventh::detail::DatabaseNames::New);
    if (count < 0 || count > 32767) std::abort();
    for (int32_t n = -1; n <= count + 2; ++n) {
      db.ReadEntry(n);
      (void)db.Descriptor();
      if (auto summary = db.MoveTo(n)) {
        if (n > count) std::abort();
        if (summary->RecordNumber < 0 || summary->CasinoName.size() != 25) std::abort();
      }
    }
    db.Close();
  } catch (const rt::RuntimeError&) {
    rt::CloseAll();
  }
  if (rt::IsOpen(13) || rt::IsOpen(15)) std::abort();
  return 0;
}
