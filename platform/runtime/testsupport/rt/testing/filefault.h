#pragma once
// Injected file faults: makes the n-th write, flush, sync, close or rename that rt makes
// fail as a full disk (ENOSPC) or a failing device (EIO) would.
#include <cerrno>
#include <memory>

#include "rt/detail/filefault.h"

namespace rt::testing {

using rt::detail::FileStep;

// From its making to its end (or the process reset before the next test), the n-th step
// of `step` (1-based, counted from now) fails with `error`; every other step is made.
class FileFault {
 public:
  FileFault(FileStep step, int nth, int error);
  ~FileFault();
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
  // Whether the failing step was reached.
  bool Fired() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace rt::testing
