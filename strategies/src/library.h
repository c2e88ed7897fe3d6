#pragma once
// What the strategy library keeps process-wide: the library itself (started on first use),
// the betting blocks of its module and the settings every count method shares. The process
// reset gives a freshly loaded library.
#include <memory>

#include "pellarow/Betting.h"
#include "pellarow/DLLGoodies.h"
#include "pellarow/KemryDovan.h"

namespace pellarow::detail {

struct LibraryState {
  // Every wager copies a block into this one: it starts a cache line of its own.
  alignas(64) BettingInformationBlock informationBlock;
  DataModifiedBlock modifiedDataBlock;
  std::unique_ptr<Library> lib;
  KemryDovanShared kemryDovan;
};
LibraryState& State();

}  // namespace pellarow::detail
