// The .Cards reader on arbitrary bytes: it loads what the file holds whole or raises a
// numbered error, and never reads out of bounds or keeps more than 416 cards; what a
// person is told of the file afterwards is judged as cleanly.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(rt::testing::ProcessStartFolder("fuzz-cards").Path() / "input.Cards", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ulvarine::SharedCardFileScope shared("input.Cards");
  try {
    ulvarine::aCardsFile file;
    file.LoadYourSelf();
    if (file.NumberOfCards() > 416) std::abort();
    for (const auto& card : file.NewEnum())
      if (!card || card->RawValue() <= 0) std::abort();
    // What a person is told of the file reads its header again, and leaves it at its start.
    const std::string told = ulvarine::LoadedCardsFileMessage("input.Cards", file.NumberOfCards());
    if (ulvarine::SharedCardFilePosition() != 1) std::abort();
    // Without a card it says why, if anything; with cards, at most that the file is cut short.
    const bool toldNone = told.find(" gave no cards: ") != std::string::npos;
    if (!told.empty() && toldNone != (file.NumberOfCards() == 0)) std::abort();
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal.
  }
  return 0;
}
