#pragma once
// The seam through which the test support makes a file step fail. Only the test support
// sets it (rt/testing/filefault.h); the process reset takes it away again.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

namespace rt::detail {

// Lock: the lock a save takes on its temporary file. Wait: a save finds that lock held by
// another save and is about to wait for it (asked again at every look while it waits).
// Looked: a save or a write in place has looked at its file and is about to act on what it
// saw (a save takes its lock; a write in place, holding it, opens the file it found).
// OpenLooked: an open of a channel has looked at its file (and again once it has looked
// through the links that lead to it) and is about to open it. The test support changes
// the file there. Made: a save's temporary file has just been made, without a name or
// under a name of its own, before it is given its readers. Named: a save's temporary file
// has just appeared at its name, where others may open it.
enum class FileStep { Write, Flush, Sync, Close, Rename, Lock, Wait, Looked, OpenLooked, Named, Made };

// Called before each step is made: a non-zero errno makes the step fail with that error
// instead of being made (a failed wait ends the save as a wait past its bound does).
// Looked, OpenLooked, Made and Named are only told: what the hook answers for them is not
// used.
using FileFaultHook = std::function<int(FileStep)>;
void SetFileFaultHook(FileFaultHook hook);

// How a file system's locks (flock) treat the other opens of a locked file: they hold off
// only other locks (a local disk, NFS), or they also refuse those opens' reads and writes
// of the file (an SMB share, which makes every lock a mandatory one).
enum class LockKind { HoldsOffLocks, RefusesOtherOpens };

// A call on an open file that a file system's locks may refuse.
enum class FileCall { LockExclusive, LockShared, Unlock, Read, Write };

// A stand-in for another file system's locks, for the tests of their rules on a local disk:
// `kind` answers for the file system of a device (nullopt: the system's own answer); `call`,
// asked before each lock, unlock, read and write the run time makes on an open file `fd`,
// answers the errno the call then fails with (0: it is made). Only the test support sets
// it (rt/testing/filefault.h); the process reset takes it away again.
struct LockSeam {
  std::function<std::optional<LockKind>(dev_t)> kind;
  std::function<int(int fd, FileCall call)> call;
};
void SetLockSeam(LockSeam seam);

// How long a save waits for another save of the same file before it gives up. For the
// tests of that bound only; the process reset leaves it as it is.
void SetSaveLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds SaveLockWait();

// Whether a save waits for another save of its file in one blocking call with no bound,
// as saves once did: for the benchmark that compares how saves wait, never for a program.
void SetSaveLockWaitBlocking(bool blocking);
bool SaveLockWaitBlocking();

// Whether syncs are skipped: the sync step of every write is then not made (the fault hook
// is still asked for it), nor the folder's sync after a rename; every other step stays.
// For the test mains and fuzz targets only (rt/testing/filefault.h), whose files do not
// have to outlive a power loss; never for a program. The process reset leaves it as it is.
void SetSyncsSkipped(bool skipped);
bool SyncsSkipped();

}  // namespace rt::detail
