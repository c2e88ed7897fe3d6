// The second card library's .Cards reader on arbitrary bytes: it loads what the file holds
// whole or raises a numbered error, and never reads out of bounds or keeps more than 416
// cards.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/testing/scratch.h"
#include "sandrevel/aCardsFile.h"
#include "ulvarine/CardPersistence.h"

namespace {

namespace fs = std::filesystem;

// The input's folder, the process's scratch start folder.
const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-cards2").Path(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(Folder() / "input.Cards", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ulvarine::SharedCardFileScope shared("input.Cards");
  try {
    sandrevel::aCardsFile file;
    file.LoadYourSelf();
    if (file.NumberOfCards() > 416) std::abort();
    for (const auto& card : file.NewEnum())
      if (!card || card->RawValue() <= 0) std::abort();
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal.
  }
  return 0;
}
