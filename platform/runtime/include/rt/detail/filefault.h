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

}  // namespace rt::detail
