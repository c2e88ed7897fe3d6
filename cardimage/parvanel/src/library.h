#pragma once
// What the card-image library keeps process-wide: its one control panel, made on first use;
// the process reset drops it.
#include <memory>

#include "parvanel/DisplayControlPanel.h"

namespace parvanel::detail {

struct LibraryState {
  std::unique_ptr<DisplayControlPanel> panel;
};
LibraryState& State();

}  // namespace parvanel::detail
