// Compiled into every fuzz target: saves skip their syncs, as an input's files need not
// outlive a power loss and a sync costs more than all the rest of an input.
#include "rt/testing/filefault.h"

namespace {
const bool kSyncsSkipped = [] {
  rt::testing::SkipSyncs();
  return true;
}();
}  // namespace
