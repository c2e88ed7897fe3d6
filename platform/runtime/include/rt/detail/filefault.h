#pragma once
// The seam through which the test support makes a file step fail. Only the test support
// sets it (rt/testing/filefault.h); the process reset takes it away again.
#include <functional>

namespace rt::detail {

enum class FileStep { Write, Flush, Sync, Close, Rename };

// Called before each step is made: a non-zero errno makes the step fail with that error
// instead of being made.
using FileFaultHook = std::function<int(FileStep)>;
void SetFileFaultHook(FileFaultHook hook);

// Whether syncs are skipped: the sync step of every write is then not made (the fault hook
// is still asked for it), nor the folder's sync after a rename; every other step stays.
// For the test mains and fuzz targets only (rt/testing/filefault.h), whose files do not
// have to outlive a power loss; never for a program. The process reset leaves it as it is.
void SetSyncsSkipped(bool skipped);
bool SyncsSkipped();

}  // namespace rt::detail
