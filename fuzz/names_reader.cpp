// The names file on arbitrary text: the first two bytes give the counts, the rest is the
// file. A read takes every name or raises a numbered error and keeps the names of before;
// channel 10 is closed either way.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ostrevin/PeopleNameGoodies.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"
#include "wystrel/FileControl.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-names").Path(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
  {
    std::ofstream out(Folder() / "Names.Bjf", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  const int16_t players = static_cast<int16_t>(data[0] % 8) - 1;
  const int16_t dealers = static_cast<int16_t>(data[1] % 8) - 1;
  auto files = std::make_shared<wystrel::FileControl>();
  ostrevin::PeopleNameGoodies names;
  try {
    names.InitializeYourselfWith(files, nullptr, players, dealers);
  } catch (const rt::RuntimeError&) {
    if (rt::IsOpen(10)) std::abort();
    try {
      names.PlayerName(0);  // nothing was taken: no names at all
      std::abort();
    } catch (const rt::RuntimeError&) {
    }
    return 0;
  }
  if (rt::IsOpen(10)) std::abort();
  for (int16_t i = 0; i <= players; ++i)
    if (names.PlayerName(i).size() != 10) std::abort();
  for (int16_t i = 0; i <= dealers; ++i)
    if (names.DealerName(i).size() != 10) std::abort();
  return 0;
}
