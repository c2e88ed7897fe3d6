#pragma once
// Injected file faults: makes the n-th write, flush, sync, close or rename that rt makes
// fail as a full disk (ENOSPC) or a failing device (EIO) would, or the n-th lock of a
// save's temporary file as a file system without locks (ENOLCK) would.
#include <cerrno>
#include <chrono>
#include <filesystem>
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

// How the locks of a file system answer, for trying the run time on file systems other
// than a local disk.
enum class LockRule {
  Local,  // locks hold off only other locks
  Nfs,    // an NFS client's: an exclusive lock needs a file opened to be written (EBADF)
  Smb,    // a CIFS mount of an SMB share's: a lock refuses every other open's reads and
          // writes of the file (EACCES), exclusive ones reads and writes, shared ones writes
  None,   // a file system that takes no lock (ENOLCK)
};

// For its lifetime, the run time's locks, reads and writes of this process's files on the
// file system of `folder` are answered as `rule` answers them, and the run time takes that
// file system for one of that kind. A child forked meanwhile has it too; the locks of
// other programs are their own.
class FilesLockAs {
 public:
  FilesLockAs(const std::filesystem::path& folder, LockRule rule);
  ~FilesLockAs();
  FilesLockAs(const FilesLockAs&) = delete;
  FilesLockAs& operator=(const FilesLockAs&) = delete;
};

}  // namespace rt::testing
