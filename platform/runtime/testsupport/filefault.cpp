#include "rt/testing/filefault.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace rt::testing {

namespace {

using rt::detail::FileCall;

// Whether the open file of `fd` holds a lock (flock) on its file, as the system lists it.
bool HoldsALock(int fd) {
  std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
  for (std::string line; std::getline(info, line);)
    if (line.rfind("lock:", 0) == 0 && line.find("FLOCK") != std::string::npos) return true;
  return false;
}

// EACCES where an open file other than that of `fd` holds a lock on its file that refuses
// `call` (an exclusive one reads and writes, a shared one writes), as a mandatory lock
// does: told by a lock tried on an open file of its own, which a lock of any other open
// file refuses.
int RefusedByAnothersLock(int fd, FileCall call) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return 0;
  char path[40];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  const int probe = ::open(path, ((flags & O_ACCMODE) == O_WRONLY ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
  if (probe < 0) return 0;
  const bool free = ::flock(probe, (call == FileCall::Write ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
  ::close(probe);
  return free || HoldsALock(fd) ? 0 : EACCES;
}

int AnsweredBy(LockRule rule, int fd, FileCall call) {
  const bool lock = call == FileCall::LockExclusive || call == FileCall::LockShared;
  switch (rule) {
    case LockRule::Local:
      return 0;
    case LockRule::None:
      return lock || call == FileCall::Unlock ? ENOLCK : 0;
    case LockRule::Nfs: {
      if (!lock) return 0;
      // A byte-range lock on the server: an exclusive one needs the file opened to be
      // written, a shared one to be read.
      const int flags = ::fcntl(fd, F_GETFL);
      const int access = flags < 0 ? O_RDWR : flags & O_ACCMODE;
      if (call == FileCall::LockExclusive && access == O_RDONLY) return EBADF;
      if (call == FileCall::LockShared && access == O_WRONLY) return EBADF;
      return 0;
    }
    case LockRule::Smb:
      return call == FileCall::Read || call == FileCall::Write ? RefusedByAnothersLock(fd, call) : 0;
  }
  return 0;
}

}  // namespace

FilesLockAs::FilesLockAs(const std::filesystem::path& folder, LockRule rule) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return;
  const dev_t dev = st.st_dev;
  rt::detail::SetLockSeam(
      {[dev, rule](dev_t d) -> std::optional<rt::detail::LockKind> {
         if (d != dev) return std::nullopt;
         return rule == LockRule::Smb ? rt::detail::LockKind::RefusesOtherOpens : rt::detail::LockKind::HoldsOffLocks;
       },
       [dev, rule](int fd, FileCall call) {
         struct stat of {};
         return ::fstat(fd, &of) == 0 && of.st_dev == dev ? AnsweredBy(rule, fd, call) : 0;
       }});
}

FilesLockAs::~FilesLockAs() { rt::detail::SetLockSeam({}); }

struct FileFault::State {
  FileStep step;
  int nth;
  int error;
  int seen = 0;
  bool fired = false;
};

FileFault::FileFault(FileStep step, int nth, int error) : state_(std::make_shared<State>(State{step, nth, error})) {
  rt::detail::SetFileFaultHook([state = state_](FileStep s) {
    if (s != state->step || ++state->seen != state->nth) return 0;
    state->fired = true;
    return state->error;
  });
}

FileFault::~FileFault() { rt::detail::SetFileFaultHook(nullptr); }

bool FileFault::Fired() const { return state_->fired; }

void SkipSyncs() { rt::detail::SetSyncsSkipped(true); }

RealSyncs::RealSyncs() : skipped_(rt::detail::SyncsSkipped()) { rt::detail::SetSyncsSkipped(false); }

RealSyncs::~RealSyncs() { rt::detail::SetSyncsSkipped(skipped_); }

SaveLockWait::SaveLockWait(std::chrono::milliseconds wait) : before_(rt::detail::SaveLockWait()) {
  rt::detail::SetSaveLockWait(wait);
}

SaveLockWait::~SaveLockWait() { rt::detail::SetSaveLockWait(before_); }

BlockingSaveLockWait::BlockingSaveLockWait() { rt::detail::SetSaveLockWaitBlocking(true); }

BlockingSaveLockWait::~BlockingSaveLockWait() { rt::detail::SetSaveLockWaitBlocking(false); }

}  // namespace rt::testing
