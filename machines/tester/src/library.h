#pragma once
// What the shelf-shuffler test program's library keeps process-wide: the maker of shoe
// displays (the viewer's as the default, a test's over it until the process reset).
#include "gastrove/DisplayShoe.h"
#include "rt/state.h"

namespace gastrove::detail {

struct LibraryState {
  rt::ServiceSlot<DisplayShoeMaker> displayShoes;
  void OnProcessReset() { displayShoes.OnProcessReset(); }
};
LibraryState& State();

}  // namespace gastrove::detail
