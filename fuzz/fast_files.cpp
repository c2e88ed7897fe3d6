// Compiled into every fuzz target: an input's files need not outlive a power loss, so saves
// skip their syncs, and the scratch folder lies in memory where the system offers it (a
// rename over a file on disk waits for the disk's write-back, which costs more than all the
// rest of an input). TMPDIR set by the caller is kept.
#include <unistd.h>

#include <cstdlib>

#include "rt/testing/filefault.h"

namespace {
const bool kFastFiles = [] {
  rt::testing::SkipSyncs();
  if (std::getenv("TMPDIR") == nullptr && access("/dev/shm", W_OK | X_OK) == 0) setenv("TMPDIR", "/dev/shm", 0);
  return true;
}();
}  // namespace
