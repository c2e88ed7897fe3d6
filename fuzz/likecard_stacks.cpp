// Four like-card stacks loaded one after another from arbitrary bytes, as the like-card
// stack control loads its suits: each stack holds exactly the count its record gave (none
// for a count below 1), or the load stops with a numbered error.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aBunchOfLikeCards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(rt::testing::ProcessStartFolder("fuzz-likecards").Path() / "input.Cards",
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ulvarine::SharedCardFileScope shared("input.Cards");
  try {
    for (int16_t suit = 1; suit <= 4; ++suit) {
      ulvarine::aBunchOfLikeCards stack;
      stack.StackID(12);
      stack.SetYourDefault(12, suit);
      int16_t n = stack.LoadYourSelf();
      if (stack.NumberOfCards() != std::max<int16_t>(n, 0)) std::abort();
    }
  } catch (const rt::RuntimeError&) {
    // A numbered error is a clean refusal.
  }
  return 0;
}
