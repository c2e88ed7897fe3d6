#include "filesteps.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "rt/error.h"
#include "rt/state.h"

namespace fs = std::filesystem;

namespace rt::detail {

namespace {
FileFaultHook& Hook() { return ProcessState<FileFaultHook>(); }
LockSeam& Seam() { return ProcessState<LockSeam>(); }

// The kinds of file system whose locks are mandatory ones: a CIFS mount of an SMB share
// (by either of its magic numbers) and the older SMB file system.
constexpr long kCifsMagic = 0xFF534D42, kSmb2Magic = 0xFE534D42, kSmbMagic = 0x517B;

constinit std::atomic<bool> syncsSkipped{false};

// Longer than any save of this system takes, a sync on a busy disk included.
constexpr std::chrono::milliseconds kSaveLockWait{10000};
constinit std::atomic<int64_t> saveLockWaitMs{kSaveLockWait.count()};
constinit std::atomic<bool> saveLockWaitBlocking{false};

// A write past a file-size limit must fail with EFBIG, as a full disk does, instead of
// ending the process with SIGXFSZ.
void IgnoreFileSizeSignal() {
  static const bool done = [] {
    struct sigaction old {};
    if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)done;
}
}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

void SetSyncsSkipped(bool skipped) { syncsSkipped.store(skipped, std::memory_order_relaxed); }
bool SyncsSkipped() { return syncsSkipped.load(std::memory_order_relaxed); }

void SetSaveLockWait(std::chrono::milliseconds wait) { saveLockWaitMs.store(wait.count(), std::memory_order_relaxed); }
std::chrono::milliseconds SaveLockWait() { return std::chrono::milliseconds(saveLockWaitMs.load(std::memory_order_relaxed)); }

void SetSaveLockWaitBlocking(bool blocking) { saveLockWaitBlocking.store(blocking, std::memory_order_relaxed); }
bool SaveLockWaitBlocking() { return saveLockWaitBlocking.load(std::memory_order_relaxed); }

int Injected(FileStep step) {
  auto& hook = Hook();
  return hook ? hook(step) : 0;
}

void SetLockSeam(LockSeam seam) { Seam() = std::move(seam); }

int Refused(int fd, FileCall call) {
  const auto& seam = Seam();
  return seam.call ? seam.call(fd, call) : 0;
}

int Flock(int fd, int operation) {
  const FileCall call = (operation & LOCK_UN) != 0   ? FileCall::Unlock
                        : (operation & LOCK_EX) != 0 ? FileCall::LockExclusive
                                                     : FileCall::LockShared;
  if (const int error = Refused(fd, call)) {
    errno = error;
    return -1;
  }
  return ::flock(fd, operation);
}

bool LocksRefuseOtherOpens(int fd, dev_t dev) {
  if (const auto& seam = Seam(); seam.kind)
    if (const std::optional<LockKind> kind = seam.kind(dev)) return *kind == LockKind::RefusesOtherOpens;
  // A device keeps its file system while it is mounted: asked once a thread (a cache of
  // its own, which no lock guards, so a child forked meanwhile finds it as it was).
  thread_local std::vector<std::pair<dev_t, bool>> known;
  for (const auto& [d, refuses] : known)
    if (d == dev) return refuses;
  struct statfs fsys {};
  if (::fstatfs(fd, &fsys) != 0) return false;
  const bool refuses = fsys.f_type == kCifsMagic || fsys.f_type == kSmb2Magic || fsys.f_type == kSmbMagic;
  known.emplace_back(dev, refuses);
  return refuses;
}

void RaiseFileError(int error) {
  Raise(error == ENOSPC || error == EFBIG || error == EDQUOT ? err::DiskFull : err::DeviceIOError);
}

void WriteAllAt(int fd, const uint8_t* data, size_t size, int64_t offset) {
  IgnoreFileSizeSignal();
  for (size_t done = 0; done < size;) {
    if (int e = Injected(FileStep::Write)) RaiseFileError(e);
    if (int e = Refused(fd, FileCall::Write)) RaiseFileError(e);
    const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(errno);
    }
    if (n == 0) RaiseFileError(ENOSPC);
    done += static_cast<size_t>(n);
  }
}

int64_t ReadAllAt(int fd, uint8_t* data, int64_t size) {
  int64_t got = 0;
  while (got < size) {
    if (int e = Refused(fd, FileCall::Read)) RaiseFileError(e);
    const ssize_t n = ::pread(fd, data + got, static_cast<size_t>(size - got), static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(errno);
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

void CopyFileBytes(int from, int to, int64_t start, int64_t end) {
  // Kept between copies: a save that copies a small file would otherwise spend more on
  // making and clearing the buffer than on the copy.
  thread_local std::vector<uint8_t> buffer(64 * 1024);
  for (int64_t offset = start; offset < end;) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), end - offset));
    if (int e = Refused(from, FileCall::Read)) RaiseFileError(e);
    const ssize_t n = ::pread(from, buffer.data(), want, static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(errno);
    }
    if (n == 0) return;
    WriteAllAt(to, buffer.data(), static_cast<size_t>(n), offset);
    offset += n;
  }
}

void CheckedFlush(std::FILE* f) {
  if (int e = Injected(FileStep::Flush)) RaiseFileError(e);
  if (std::fflush(f) != 0) RaiseFileError(errno);
}

void CheckedSync(int fd, bool device) {
  if (int e = Injected(FileStep::Sync)) RaiseFileError(e);
  if (SyncsSkipped()) return;
  if (::fsync(fd) != 0 && !(device && (errno == EINVAL || errno == EROFS || errno == ENOTSUP))) RaiseFileError(errno);
}

void CheckedClose(std::FILE*& f) {
  const int injected = Injected(FileStep::Close);
  const int rc = std::fclose(f);
  const int error = errno;
  f = nullptr;
  if (injected) RaiseFileError(injected);
  if (rc != 0) RaiseFileError(error);
}

void CheckedClose(int& fd) {
  const int injected = Injected(FileStep::Close);
  const int rc = ::close(fd);
  const int error = errno;
  fd = -1;
  if (injected) RaiseFileError(injected);
  if (rc != 0) RaiseFileError(error);
}

void CheckedRename(const std::string& from, const fs::path& to) {
  if (int e = Injected(FileStep::Rename)) RaiseFileError(e);
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    // A file that may not be replaced (an immutable one).
    if (errno == EPERM || errno == EACCES) Raise(err::PermissionDenied);
    RaiseFileError(errno);
  }
}

void SyncFolder(const std::string& folder) {
  if (SyncsSkipped()) return;
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace rt::detail
