#pragma once
// What the card-display library keeps process-wide: the card-image engines' module (the
// shared picture clip's form and the integer stack), the display control its visual cards
// fetch from, and the hidden form that holds the dealing shoe. The process reset gives a
// freshly loaded library.
#include <array>
#include <cstdint>
#include <memory>

#include "CardDeckModule.h"
#include "parvanel/DisplayControl.h"
#include "tessivar/DealingShoe.h"

namespace tessivar::detail {

struct LibraryState {
  std::unique_ptr<picClipWrapper> clipWrapper;
  std::array<int16_t, kIntegerStackSize + 1> integerStack{};  // index 0 unused
  int16_t integerCount = 0;
  std::unique_ptr<parvanel::DisplayControl> displayControl;
  std::unique_ptr<GamingCardObjects> gamingCardObjects;
};
LibraryState& State();

}  // namespace tessivar::detail
