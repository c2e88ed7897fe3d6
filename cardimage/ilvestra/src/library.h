#pragma once
// What the visual-card library keeps process-wide: the display control its cards fetch
// faces from, made on first use; the process reset drops it.
#include <memory>

#include "parvanel/DisplayControl.h"

namespace ilvestra::detail {

struct LibraryState {
  std::unique_ptr<parvanel::DisplayControl> displayControl;
};
LibraryState& State();

}  // namespace ilvestra::detail
