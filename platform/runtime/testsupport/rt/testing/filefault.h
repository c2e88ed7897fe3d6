#pragma once
// Injected file faults: makes the n-th write, flush, sync, close or rename that rt makes
// fail as a full disk (ENOSPC) or a failing device (EIO) would, or the n-th lock of a
// save's temporary file as a file system without locks (ENOLCK) would.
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

// Skips the sync of every write from now on (rt/detail/filefault.h): the test mains and
// the fuzz targets call it once, as their files need not outlive a power loss. The sync
// step is still a step, so a FileFault at it fails the save as before.
void SkipSyncs();

// Syncs made for its lifetime, also under a main that skips them: for the tests of the
// safe save itself.
class RealSyncs {
 public:
  RealSyncs();
  ~RealSyncs();
  RealSyncs(const RealSyncs&) = delete;
  RealSyncs& operator=(const RealSyncs&) = delete;

 private:
  bool skipped_;
};

// A bound on how long a save waits for another save of its file, for its lifetime.
class SaveLockWait {
 public:
  explicit SaveLockWait(std::chrono::milliseconds wait);
  ~SaveLockWait();
  SaveLockWait(const SaveLockWait&) = delete;
  SaveLockWait& operator=(const SaveLockWait&) = delete;

 private:
  std::chrono::milliseconds before_;
};

// Saves that wait for another save of their file in one blocking call with no bound, for
// its lifetime: the benchmark's baseline of how saves wait.
class BlockingSaveLockWait {
 public:
  BlockingSaveLockWait();
  ~BlockingSaveLockWait();
  BlockingSaveLockWait(const BlockingSaveLockWait&) = delete;
  BlockingSaveLockWait& operator=(const BlockingSaveLockWait&) = delete;
};

}  // namespace rt::testing
