#include "rt/channel.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "pathlook.h"
#include "savelock.h"
#include "rt/detail/filefault.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/safesave.h"
#include "rt/state.h"

namespace fs = std::filesystem;

namespace rt {

namespace detail {

namespace {
FileFaultHook& Hook() { return ProcessState<FileFaultHook>(); }
}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

namespace {
constinit std::atomic<bool> syncsSkipped{false};
}  // namespace

void SetSyncsSkipped(bool skipped) { syncsSkipped.store(skipped, std::memory_order_relaxed); }
bool SyncsSkipped() { return syncsSkipped.load(std::memory_order_relaxed); }

namespace {
// Longer than any save of this system takes, a sync on a busy disk included.
constexpr std::chrono::milliseconds kSaveLockWait{10000};
constinit std::atomic<int64_t> saveLockWaitMs{kSaveLockWait.count()};
}  // namespace

void SetSaveLockWait(std::chrono::milliseconds wait) { saveLockWaitMs.store(wait.count(), std::memory_order_relaxed); }
std::chrono::milliseconds SaveLockWait() { return std::chrono::milliseconds(saveLockWaitMs.load(std::memory_order_relaxed)); }

}  // namespace detail

namespace {

using detail::FileStep;

constexpr int16_t kMaxChannel = 511;

// ---- Checked file steps: each failure raises the run time's number for it.

int Injected(FileStep step) {
  auto& hook = detail::Hook();
  return hook ? hook(step) : 0;
}

[[noreturn]] void RaiseFileError(int error) {
  Raise(error == ENOSPC || error == EFBIG || error == EDQUOT ? err::DiskFull : err::DeviceIOError);
}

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

void WriteAllAt(int fd, const uint8_t* data, size_t size, int64_t offset) {
  IgnoreFileSizeSignal();
  for (size_t done = 0; done < size;) {
    if (int e = Injected(FileStep::Write)) RaiseFileError(e);
    const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(errno);
    }
    if (n == 0) RaiseFileError(ENOSPC);
    done += static_cast<size_t>(n);
  }
}

void CheckedFlush(std::FILE* f) {
  if (int e = Injected(FileStep::Flush)) RaiseFileError(e);
  if (std::fflush(f) != 0) RaiseFileError(errno);
}

// `device`: a target that is no regular file, which may not support syncing.
void CheckedSync(int fd, bool device = false) {
  if (int e = Injected(FileStep::Sync)) RaiseFileError(e);
  if (detail::SyncsSkipped()) return;
  if (::fsync(fd) != 0 && !(device && (errno == EINVAL || errno == EROFS || errno == ENOTSUP))) RaiseFileError(errno);
}

// Closes `f` (also when the close fails) and sets it to null.
void CheckedClose(std::FILE*& f) {
  const int injected = Injected(FileStep::Close);
  const int rc = std::fclose(f);
  const int error = errno;
  f = nullptr;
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

// Best effort: the rename is made; a folder that cannot be synced leaves it to the system.
void SyncFolder(const std::string& folder) {
  if (detail::SyncsSkipped()) return;
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// ---- The temporary file of a safe save.
//
// Every save of a target writes under one temporary name beside it and holds an exclusive
// lock (flock) on that file from before its first write until the file is in place or
// removed. Another save of the target, in this process or another, waits for the lock, but
// only so long (SaveLockWait): a save held up longer, by a stopped process or by anyone
// else who can open the file and lock it, fails with 70 and changes nothing, instead of
// freezing its program. A save that is killed leaves its file, but its lock ends with its
// process: the next save finds the file unlocked, so no save is using it, and makes it
// anew. So nothing is removed while its lock is held, a killed save leaves at most one
// file, and a save never looks at the rest of the folder. (Files of the form
// ".NAME.save-PID-N", which earlier versions named per process, are left alone: only their
// process id would tell whether they are in use.)
//
// Where the file system takes no lock (a network file system without its lock manager),
// the save goes on without one, as saves did before they locked: under a name of its own,
// ".NAME.save-PID-N", which no other save takes over, and which it removes on any failure.
//
// The temporary file is made readable by its owner only and given the file's permissions
// (or a new file's usual ones) just before it is put in place, so no one reads through it
// what the file itself would not let them read.

// The longest file name that the usual file systems take. A temporary name that would be
// longer, or that the file system refuses as too long, is shortened.
constexpr size_t kMostNameBytes = NAME_MAX;
// A save nested in a save of the same target on this thread would wait for itself: it
// takes the next temporary name instead, up to this many.
constexpr int kMostNestedSaves = 100;
// Names of their own for saves without a lock, tried before giving up.
constexpr int kMostUnlockedNames = 1000;

struct TempFile {
  fs::path target;     // the file that is replaced (the name a link leads to)
  std::string folder;  // the target's folder ("" for the current one)
  std::string temp;    // empty when the target is written in place, or when nothing was made
  int fd = -1;         // the temporary file, or the target written in place
  std::FILE* file = nullptr;  // a stream on `fd` for a channel, which then owns `fd`
  bool locked = false;        // `fd` holds the save's lock
  struct stat made {};        // the temporary file as it was made
  // The file it replaces, whose owner and permissions it takes.
  bool replaces = false;
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  // The target as looked at under the lock, where it was (`seen`).
  bool seen = false;
  struct stat now {};
  bool inPlace() const { return temp.empty(); }

  TempFile() = default;
  TempFile(TempFile&& o) noexcept
      : target(std::move(o.target)), folder(std::move(o.folder)), temp(std::exchange(o.temp, std::string())),
        fd(std::exchange(o.fd, -1)), file(std::exchange(o.file, nullptr)), locked(std::exchange(o.locked, false)),
        made(o.made), replaces(o.replaces), mode(o.mode), uid(o.uid), gid(o.gid), seen(o.seen), now(o.now) {}
  TempFile& operator=(TempFile&&) = delete;
  ~TempFile();
};

// The temporary files whose lock this thread holds, by identity.
thread_local std::vector<std::pair<dev_t, ino_t>> heldLocks;

bool HeldHere(const struct stat& st) {
  return std::find(heldLocks.begin(), heldLocks.end(), std::pair{st.st_dev, st.st_ino}) != heldLocks.end();
}

// Ends the save's hold on its temporary file (at the target's name by now, or removed):
// its lock, and its descriptor, unless a channel goes on using the file through its
// stream (which then owns it).
void ReleaseLock(TempFile& t, bool fileStaysOpen = false) noexcept {
  if (t.locked) {
    const auto held = std::find(heldLocks.begin(), heldLocks.end(), std::pair{t.made.st_dev, t.made.st_ino});
    if (held != heldLocks.end()) heldLocks.erase(held);
    if (fileStaysOpen) (void)::flock(t.fd, LOCK_UN);
    t.locked = false;
  }
  if (!fileStaysOpen) {
    if (t.file) std::fclose(t.file);
    else if (t.fd >= 0) ::close(t.fd);
  }
  t.file = nullptr;
  t.fd = -1;
}

// A temporary name for the file `name`: ".NAME" and `suffix`. `shortened` cuts the name so
// that the whole is no longer than the name itself (so it fits wherever the name does) and
// adds a hash of the whole name, so that two long names still differ.
std::string TempName(const std::string& name, const std::string& suffix, bool shortened) {
  std::string temp = ".";
  if (!shortened) {
    temp += name;
  } else {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char mark[18];
    std::snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(hash));
    // Room for the dot, the mark and the suffix (at least that of the hundredth nested
    // save, so every save of one file agrees on the name).
    const size_t room = 1 + 17 + std::max<size_t>(suffix.size(), 12);
    size_t keep = name.size() > room ? name.size() - room : 0;
    // Not in the middle of a character of several bytes.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    temp.append(name, 0, keep);
    temp += mark;
  }
  temp += suffix;
  return temp;
}

// The locked temporary name of the `nth` (from 0) save of one file under way on one
// thread: ".NAME.save-tmp", ".NAME.save-tmp2", ...
std::string LockedSuffix(int nth) { return nth > 0 ? ".save-tmp" + std::to_string(nth + 1) : ".save-tmp"; }

// The errors of a file system that takes no lock.
bool LockUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EINVAL;
}

// What a temporary file that could not be made raises.
[[noreturn]] void RaiseNotMade(int error) {
  if (error == ENOSPC || error == EDQUOT) RaiseFileError(error);
  Raise(error == EACCES || error == EPERM ? err::PermissionDenied : err::PathFileAccessError);
}

// Whether `error` says that a file may not be made in its folder.
bool MayNotMake(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Waits a little before the next look at a lock another save holds: briefly at first, as
// most saves take a millisecond or two, then longer.
void WaitALittle(int& looks) {
  ::usleep(static_cast<useconds_t>(std::min(50 << std::min(looks, 8), 10000)));
  ++looks;
}

// Removes the file at `temp` when it is still the one open on `fd`.
void RemoveIfStillThere(const std::string& temp, int fd) {
  struct stat mine {}, now {};
  if (::fstat(fd, &mine) == 0 && ::lstat(temp.c_str(), &now) == 0 && mine.st_dev == now.st_dev && mine.st_ino == now.st_ino)
    ::unlink(temp.c_str());
}

// The path of the file `name` in `folder` ("" for the current one).
std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + '/' + name;
}

// Makes a temporary file of the file `name` in `folder` under a name no other save takes
// over, for a save that can have no lock.
void MakeUnlockedTemp(TempFile& t, const std::string& folder, const std::string& name) {
  static std::atomic<uint32_t> made{0};
  const std::string pid = std::to_string(::getpid());
  bool tooLong = false;
  for (int tries = 0; tries < kMostUnlockedNames; ++tries) {
    const std::string suffix = ".save-" + pid + "-" + std::to_string(made.fetch_add(1) + 1);
    std::string tempName = TempName(name, suffix, tooLong);
    if (!tooLong && tempName.size() > kMostNameBytes) tempName = TempName(name, suffix, true);
    const std::string temp = InFolder(folder, tempName);
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int error = errno;
      if (error == EEXIST) continue;
      if (error == ENAMETOOLONG && !tooLong) {
        tooLong = true;
        continue;
      }
      RaiseNotMade(error);
    }
    if (::fstat(fd, &t.made) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      ::close(fd);
      RaiseFileError(error);
    }
    t.temp = temp;
    t.fd = fd;
    return;
  }
  Raise(err::PathFileAccessError);
}

// What a temporary file is made for: a save; the first try of a save, which takes another
// way where its own file cannot be made (a missing folder, one it may not write); or only
// the lock, which is gone without where the folder takes no new file or the file system no
// lock (no save can replace the file there either).
enum class Making { Save, FirstTry, LockOnly };

// Makes the temporary file of a save of the file `name` in `folder`, locked and empty, as
// `t.fd` (or, where the file system takes no lock, under a name of its own); whether it
// did (a first try or a lock only may not: then `t.fd` stays -1).
bool LockTempFile(TempFile& t, const std::string& folder, const std::string& name, Making making = Making::Save) {
  const bool lockOnly = making == Making::LockOnly;
  t.folder = folder;
  const auto deadline = std::chrono::steady_clock::now() + detail::SaveLockWait();
  bool tooLong = false;
  int looks = 0;
  for (int nth = 0;;) {
    if (nth == kMostNestedSaves) Raise(err::PathFileAccessError);
    // Every way round the loop follows another save's progress; none goes on for ever.
    if (std::chrono::steady_clock::now() > deadline) Raise(err::PermissionDenied);
    std::string tempName = TempName(name, LockedSuffix(nth), false);
    if (tooLong || tempName.size() > kMostNameBytes) tempName = TempName(name, LockedSuffix(nth), true);
    const std::string temp = InFolder(folder, tempName);
    bool made = true;
    int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
      // Another save's, under way or left behind: only locked, never written through this.
      made = false;
      fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno == EACCES) fd = ::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) continue;  // put in place meanwhile
    }
    if (fd < 0) {
      const int error = errno;
      if (error == ENAMETOOLONG && !tooLong) {
        tooLong = true;
        continue;
      }
      if (made && ((lockOnly && MayNotMake(error)) || making == Making::FirstTry)) return false;
      RaiseNotMade(error);
    }
    struct stat held {};
    if (!made) {
      if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        // Not a save's file (a link there is refused by the open): left as it is.
        ::close(fd);
        Raise(err::PathFileAccessError);
      }
      if (HeldHere(held)) {
        ::close(fd);
        ++nth;
        continue;
      }
    }
    // The lock; while another save holds it, looked at again now and then, up to the bound.
    int error = 0;
    for (;;) {
      error = Injected(FileStep::Lock);
      if (!error && ::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
      if (!error) error = errno;
      if (error == EINTR) continue;
      if (error != EWOULDBLOCK || nth > 0) break;
      if (Injected(FileStep::Wait) != 0 || std::chrono::steady_clock::now() > deadline) {
        ::close(fd);
        Raise(err::PermissionDenied);
      }
      WaitALittle(looks);
    }
    if (error == EWOULDBLOCK) {
      ::close(fd);
      ++nth;  // a nested save's name that another thread uses: the next one
      continue;
    }
    if (error) {
      // A file just made here that no save could lock: still this save's own, so removed.
      if (made) RemoveIfStillThere(temp, fd);
      ::close(fd);
      if (!LockUnsupported(error)) RaiseFileError(error);
      if (lockOnly) return false;
      MakeUnlockedTemp(t, folder, name);
      return true;
    }
    if (made) {
      // Only a save that takes a file over removes it, and only under its lock, which it
      // held before this one: a file made here and still linked is still at its name.
      if (::fstat(fd, &held) != 0 || held.st_nlink == 0) {
        ::close(fd);
        continue;
      }
    } else {
      // The save that held the lock may have put the file in place, or made it anew.
      struct stat now {};
      if (::lstat(temp.c_str(), &now) != 0 || now.st_dev != held.st_dev || now.st_ino != held.st_ino) {
        ::close(fd);
        continue;
      }
      // Unlocked, so no save is using it: one that ended before it was done left it.
      // Removed under the lock, and made anew as this save's own. One that may not be
      // removed (another user's in a shared folder, or in a folder this user may not
      // write) stays, and the save fails.
      const int removed = ::unlink(temp.c_str()) == 0 ? 0 : errno;
      ::close(fd);
      if (removed != 0 && removed != ENOENT) RaiseNotMade(removed);
      continue;
    }
    heldLocks.emplace_back(held.st_dev, held.st_ino);
    t.temp = temp;
    t.fd = fd;
    t.locked = true;
    t.made = held;
    return true;
  }
}

// Whether this process may write the file `st` it is about to replace, told where the
// owners of that file and of the temporary file (this process's) decide it, and asked of
// the system otherwise. A file that root may not change (an immutable one) still fails
// the rename, with 70.
bool MayReplace(const fs::path& target, const struct stat& st, const struct stat& made) {
  if (made.st_uid == 0) return true;
  if (st.st_uid == made.st_uid) return (st.st_mode & S_IWUSR) != 0;
  return ::access(target.c_str(), W_OK) == 0;
}

// The save replaces the regular file `st` at its target: it takes its owner and
// permissions, once this process may write it (70 otherwise).
void TakeTheOldFile(TempFile& t, const struct stat& st) {
  // A file that may not be written is not replaced either.
  if (!MayReplace(t.target, st, t.made)) Raise(err::PermissionDenied);
  t.replaces = true;
  t.mode = st.st_mode & 07777;
  t.uid = st.st_uid;
  t.gid = st.st_gid;
}

// The temporary file of a save of `path`. `known`: an lstat of `path` already made, which
// found something there. With `regularOnly` a target that is no regular file raises 75
// instead of being written in place.
TempFile MakeTemp(const fs::path& path, const struct stat* known = nullptr, bool regularOnly = false) {
  TempFile t;
  struct stat st {};
  bool exists = true;
  // A link is saved through: the name it leads to is replaced and the link stays. For
  // any other path the one look at it says all.
  if (known && !S_ISLNK(known->st_mode)) {
    st = *known;
    t.target = path;
  } else {
    t.target = detail::FileALinkNames(path, st, exists);
  }
  if (exists && S_ISDIR(st.st_mode)) Raise(err::PathFileAccessError);
  if (exists && !S_ISREG(st.st_mode)) {
    if (regularOnly) Raise(err::PathFileAccessError);
    // A device or pipe cannot be replaced: written in place.
    t.file = std::fopen(t.target.c_str(), "wb");
    if (!t.file) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
    t.fd = fileno(t.file);
    return t;
  }
  const fs::path folder = t.target.parent_path();
  std::error_code ec;
  // A file that is there has its folder.
  if (!exists && !fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) Raise(err::PathNotFound);
  LockTempFile(t, folder.string(), t.target.filename().string());
  if (exists) TakeTheOldFile(t, st);
  return t;
}

// A stream on the temporary file, for a channel that writes it.
std::FILE* StreamOn(TempFile& t) {
  if (!t.file) t.file = ::fdopen(t.fd, "w+b");
  if (!t.file) Raise(err::OutOfMemory);
  return t.file;
}

// Copies a whole file's bytes, or those from `start` on, or up to `end` only, to the same
// place.
void CopyFileBytes(int from, int to, int64_t start = 0, int64_t end = INT64_MAX) {
  // Kept between copies: a save that copies a small file would otherwise spend more on
  // making and clearing the buffer than on the copy.
  thread_local std::vector<uint8_t> buffer(64 * 1024);
  for (int64_t offset = start; offset < end;) {
    const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), end - offset));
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

// A file up to this long, changed in part, is read whole and written in one transfer.
constexpr int64_t kMostReadWhole = 1 << 20;

// Reads up to `size` bytes from `fd` at offset 0 into `data`: how many it got before the end.
int64_t ReadAllAt(int fd, uint8_t* data, int64_t size) {
  int64_t got = 0;
  while (got < size) {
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

// Opens the file a save replaces, to read what it holds now (under the save's lock): -1
// when there is none.
int OpenTheOldFile(const TempFile& t) {
  const int fd = ::open(t.target.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  return fd;
}

// Copies the bytes of the file at the target's name into the temporary file, read under
// the save's lock: what another save put there is what the rewrite starts from.
void CopyTheOldFile(const TempFile& t) {
  const int old = OpenTheOldFile(t);
  if (old < 0) return;
  try {
    CopyFileBytes(old, t.fd);
  } catch (...) {
    ::close(old);
    throw;
  }
  ::close(old);
}

// Removes what a save made; never raises. A locked file is removed under its lock.
void Discard(TempFile& t) noexcept {
  if (!t.inPlace()) ::unlink(t.temp.c_str());
  t.temp.clear();
  ReleaseLock(t);
}

TempFile::~TempFile() { Discard(*this); }

// 0666 less the process's umask: the permissions a new file is usually made with. Read
// where the system shows it, as setting the umask to learn it would change it for a moment
// for every thread.
mode_t NewFileMode() {
  unsigned mask = 0;
  bool found = false;
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
  }
  if (!found) {
    mask = ::umask(022);
    ::umask(static_cast<mode_t>(mask));
  }
  return static_cast<mode_t>(0666 & ~mask);
}

// The new file takes the old one's owner and group where this user may give them, and
// then its permissions (or those of a new file); best effort, as the file is whole either
// way. The owner first, as a change of owner clears the set-id bits. What cannot be given
// stays the saver's, and gives no one more than the old file did: a group that is not the
// old file's gets only what others had, and no set-id bit goes to another owner or group.
void GiveOwnerAndMode(TempFile& t) {
  mode_t mode = t.replaces ? t.mode : NewFileMode();
  if (t.replaces) {
    uid_t uid = t.made.st_uid;
    gid_t gid = t.made.st_gid;
    if (t.uid != uid || t.gid != gid) {
      if (::fchown(t.fd, t.uid, t.gid) == 0) {
        uid = t.uid;
        gid = t.gid;
      } else if (t.gid != gid && ::fchown(t.fd, static_cast<uid_t>(-1), t.gid) == 0) {
        gid = t.gid;
      }
    }
    if (uid != t.uid) mode &= ~S_ISUID;
    if (gid != t.gid) mode = (mode & ~(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);
  }
  if (mode != (t.made.st_mode & 07777)) (void)::fchmod(t.fd, mode);
}

// Puts the written file in place; `keepOpen` leaves its stream open (for a channel that
// goes on using it, which then owns it). On failure the caller discards.
void CommitTemp(TempFile& t, bool keepOpen) {
  // The flush is a step of every save, also of one that writes no stream (where it has
  // nothing to do but may still be made to fail).
  if (t.file) CheckedFlush(t.file);
  else if (const int e = Injected(FileStep::Flush)) RaiseFileError(e);
  if (t.inPlace()) {
    CheckedSync(t.fd, true);
    if (!keepOpen) {
      CheckedClose(t.file);
      t.fd = -1;
    }
    return;
  }
  GiveOwnerAndMode(t);
  CheckedSync(t.fd);
  // Still locked: a save that waits for the lock then finds the file gone from its name,
  // not half written.
  CheckedRename(t.temp, t.target);
  t.temp.clear();
  // Closed only now, which ends the lock: after the sync the close has nothing left to
  // report.
  ReleaseLock(t, keepOpen);
  SyncFolder(t.folder);
}

struct Channel {
  std::FILE* file = nullptr;
  fs::path path;
  OpenMode mode = OpenMode::Binary;
  OpenAccess access = OpenAccess::ReadWrite;
  int32_t recordLength = 0;
  int64_t pos = 0;  // 0-based byte offset of the next read or write
  // The file's length as last learned, valid while no channel has written since (a write
  // on any channel may change the length of a file that is open on another).
  int64_t length = 0;
  uint64_t lengthStamp = 0;  // the write count it was learned at; 0: not known
  // Where the stream stands after the last get or put, and whether that was a put: a
  // get or put that goes on from there, with no write on any channel in between, needs
  // no repositioning (which would flush, and read ahead, every time).
  int64_t streamPos = -1;
  bool streamWriting = false;
  uint64_t streamStamp = 0;
  bool written = false;  // a write went through it: a failed close then counts
  bool onTemp = false;   // on the temporary file of a save (not yet at the path)
  // A channel of a SafeSaveChannel: on its temporary file until committed.
  std::shared_ptr<TempFile> staged;
  // The stream's buffer, where the channel gives it one (the stream's own would cost a
  // look at the file to size it); it outlives the stream, which is closed first.
  std::shared_ptr<char[]> buffer;
};

void CloseChannel(Channel& c) noexcept {
  if (c.staged) {
    Discard(*c.staged);
    c.staged.reset();
    c.file = nullptr;
    return;
  }
  if (c.file) std::fclose(c.file);
  c.file = nullptr;
}

// The reset closes every channel; the reserved numbers are the libraries' make-up and stay.
struct ChannelTable {
  std::map<int16_t, Channel> open;
  std::set<int16_t> fixed;

  void OnProcessReset() {
    for (auto& [n, c] : open) CloseChannel(c);
    open.clear();
  }
};

// Counts every change of a file's length through a channel; starts at 1 so that a stamp
// of 0 never matches.
uint64_t writeCount = 1;

ChannelTable& Table() { return ProcessState<ChannelTable>(); }

Channel& Get(int16_t channel) {
  auto& t = Table();
  auto it = t.open.find(channel);
  if (it == t.open.end()) Raise(err::BadFileNameOrNumber);
  return it->second;
}

bool IsText(OpenMode m) { return m == OpenMode::Input || m == OpenMode::Output || m == OpenMode::Append; }

int64_t RecordOffset(const Channel& c, int64_t at) {
  if (at < 1) Raise(err::BadRecordNumber);
  return c.mode == OpenMode::Random ? (at - 1) * c.recordLength : at - 1;
}

int64_t Length(Channel& c) {
  if (c.lengthStamp == writeCount) return c.length;
  if (c.onTemp) {
    // The temporary file of a save: its own length.
    struct stat st {};
    c.length = ::fstat(fileno(c.file), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
  } else {
    // The length of the file at the path (a file deleted meanwhile has none).
    std::error_code ec;
    const auto size = fs::file_size(c.path, ec);
    c.length = ec ? 0 : static_cast<int64_t>(size);
  }
  c.lengthStamp = writeCount;
  return c.length;
}

// After a write through `c` that may have changed its file's length: every other
// channel learns the length anew; `c` knows it when it knew it before.
void Wrote(Channel& c, std::optional<int64_t> newLength) {
  const bool known = c.lengthStamp == writeCount;
  ++writeCount;
  if (newLength && known) {
    c.length = *newLength;
    c.lengthStamp = writeCount;
  }
}

bool CanRead(const Channel& c) {
  return c.access != OpenAccess::Write && c.mode != OpenMode::Output && c.mode != OpenMode::Append;
}
bool CanWrite(const Channel& c) { return c.access != OpenAccess::Read && c.mode != OpenMode::Input; }

}  // namespace

void FilesChangedOutsideChannels() { ++writeCount; }

void ReserveFixedChannel(int16_t channel) { Table().fixed.insert(channel); }

int16_t FreeFile() {
  auto& t = Table();
  for (int16_t n = 1; n <= 255; ++n)
    if (!t.open.count(n) && !t.fixed.count(n)) return n;
  Raise(err::TooManyFiles);
}

namespace {

void CheckChannelToOpen(int16_t channel, std::string_view path) {
  if (channel < 1 || channel > kMaxChannel) Raise(err::BadFileNameOrNumber);
  if (Table().open.count(channel)) Raise(err::FileAlreadyOpen);
  if (path.empty()) Raise(err::BadFileNameOrNumber);
}

void CheckRecordLength(OpenMode mode, int32_t& recordLength) {
  if (mode == OpenMode::Random) {
    if (recordLength == 0) recordLength = 128;
    if (recordLength < 1 || recordLength > 32767) Raise(err::BadRecordLength);
  }
}

// A stream just opened stands at the start of its file: a get from there needs no
// repositioning first.
void AddChannel(int16_t channel, Channel&& c) {
  c.streamPos = 0;
  c.streamWriting = false;
  c.streamStamp = writeCount;
  Table().open.emplace(channel, std::move(c));
}

}  // namespace

void Open(std::string_view path, int16_t channel, OpenMode mode, OpenAccess access, int32_t recordLength) {
  CheckChannelToOpen(channel, path);
  // One look at the file; its folder is looked at only when the file is not there.
  fs::file_status status;
  fs::path p = detail::ResolvePathLooking(path, status);
  std::error_code ec;
  const bool exists = fs::exists(status);
  if (!exists && !fs::is_directory(p.parent_path(), ec)) Raise(err::PathNotFound);
  if (fs::is_directory(status)) Raise(err::PathFileAccessError);
  CheckRecordLength(mode, recordLength);
  if (mode == OpenMode::Input) access = OpenAccess::Read;
  if (mode == OpenMode::Output || mode == OpenMode::Append) access = OpenAccess::Write;

  std::FILE* f = nullptr;
  if (access == OpenAccess::Read) {
    if (!exists) Raise(err::FileNotFound);
    f = std::fopen(p.c_str(), "rb");
  } else if (mode == OpenMode::Output) {
    f = std::fopen(p.c_str(), "w+b");
  } else {
    // Read-write and write-only opens create a missing file and never truncate.
    f = std::fopen(p.c_str(), exists ? "r+b" : "w+b");
  }
  if (!f) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  // A created or emptied file changes the length that other channels on it knew.
  if (!exists || mode == OpenMode::Output) ++writeCount;

  Channel c;
  c.file = f;
  c.path = p;
  c.mode = mode;
  c.access = access;
  c.recordLength = recordLength;
  if (mode == OpenMode::Append) c.pos = Length(c);
  AddChannel(channel, std::move(c));
}

bool OpenToRead(std::string_view path, int16_t channel, OpenMode mode, int32_t recordLength) {
  CheckChannelToOpen(channel, path);
  if (IsText(mode) && mode != OpenMode::Input) Raise(err::BadFileMode);
  CheckRecordLength(mode, recordLength);
  fs::file_status status;
  fs::path p = detail::ResolvePathLooking(path, status);
  if (!fs::is_regular_file(status)) return false;
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  Channel c;
  // Loads read small files once: a buffer of the usual size, given at once.
  c.buffer = std::make_shared<char[]>(BUFSIZ);
  std::setvbuf(f, c.buffer.get(), _IOFBF, BUFSIZ);
  c.file = f;
  c.path = std::move(p);
  c.mode = mode;
  c.access = OpenAccess::Read;
  c.recordLength = recordLength;
  AddChannel(channel, std::move(c));
  return true;
}

void Close(int16_t channel) {
  auto& t = Table();
  auto it = t.open.find(channel);
  if (it == t.open.end()) return;
  Channel c = std::move(it->second);
  t.open.erase(it);
  // The number is free whatever the close says; a written file that fails to close raises.
  if (c.staged || !c.written) {
    CloseChannel(c);
    return;
  }
  CheckedClose(c.file);
}

void CloseQuietly(int16_t channel) noexcept {
  auto& t = Table();
  auto it = t.open.find(channel);
  if (it == t.open.end()) return;
  CloseChannel(it->second);
  t.open.erase(it);
}

void CloseAll() {
  auto& t = Table();
  for (auto& [n, c] : t.open) CloseChannel(c);
  t.open.clear();
}

bool IsOpen(int16_t channel) { return Table().open.count(channel) != 0; }

fs::path ChannelPath(int16_t channel) { return Get(channel).path; }

int64_t Seek(int16_t channel) {
  Channel& c = Get(channel);
  if (c.mode == OpenMode::Random) return c.pos / c.recordLength + 1;
  return c.pos + 1;
}

void Seek(int16_t channel, int64_t position) {
  Channel& c = Get(channel);
  c.pos = RecordOffset(c, position);
}

bool Eof(int16_t channel) {
  Channel& c = Get(channel);
  return c.pos >= Length(c);
}

int64_t Lof(int16_t channel) { return Length(Get(channel)); }

void Put(int16_t channel, std::span<const uint8_t> bytes, std::optional<int64_t> at) {
  Channel& c = Get(channel);
  if (IsText(c.mode) || !CanWrite(c)) Raise(err::BadFileMode);
  if (c.mode == OpenMode::Random && bytes.size() > static_cast<size_t>(c.recordLength)) Raise(err::BadRecordLength);
  if (at) c.pos = RecordOffset(c, *at);
  c.streamPos = -1;
  if (!bytes.empty()) {
    // Straight to the file, checked: a put that returns has its bytes with the system (a
    // buffered write would report a full disk only later, or never). The stream's
    // read-ahead is dropped before its next get, which positions anew.
    c.written = true;
    WriteAllAt(fileno(c.file), bytes.data(), bytes.size(), c.pos);
    c.pos += static_cast<int64_t>(bytes.size());
    Wrote(c, std::max(c.length, c.pos));
  }
  // A random record always occupies its whole length.
  if (c.mode == OpenMode::Random) {
    int64_t rem = c.pos % c.recordLength;
    if (rem) c.pos += c.recordLength - rem;
  }
}

size_t Get(int16_t channel, std::span<uint8_t> bytes, std::optional<int64_t> at) {
  Channel& c = Get(channel);
  if (IsText(c.mode) || !CanRead(c)) Raise(err::BadFileMode);
  if (c.mode == OpenMode::Random && bytes.size() > static_cast<size_t>(c.recordLength)) Raise(err::BadRecordLength);
  if (at) c.pos = RecordOffset(c, *at);
  bool positioned = !c.streamWriting && c.streamPos == c.pos && c.streamStamp == writeCount;
  c.streamPos = -1;
  if (!positioned) {
    std::fflush(c.file);
    positioned = std::fseek(c.file, static_cast<long>(c.pos), SEEK_SET) == 0;
  }
  size_t got = 0;
  if (positioned && !bytes.empty()) got = std::fread(bytes.data(), 1, bytes.size(), c.file);
  if (got < bytes.size()) std::memset(bytes.data() + got, 0, bytes.size() - got);
  // A read that met the end of the file leaves the stream's end mark set: the next get
  // positions anew.
  if (positioned && got == bytes.size()) {
    c.streamPos = c.pos + static_cast<int64_t>(got);
    c.streamWriting = false;
    c.streamStamp = writeCount;
  }
  c.pos += static_cast<int64_t>(bytes.size());
  if (c.mode == OpenMode::Random) {
    int64_t rem = c.pos % c.recordLength;
    if (rem) c.pos += c.recordLength - rem;
  }
  return got;
}

void GetExact(int16_t channel, std::span<uint8_t> bytes, std::optional<int64_t> at) {
  Channel& c = Get(channel);
  int64_t start = at ? RecordOffset(c, *at) : c.pos;
  if (start + static_cast<int64_t>(bytes.size()) > Length(c)) Raise(err::InputPastEndOfFile);
  Get(channel, bytes, at);
}

void Truncate(int16_t channel) {
  Channel& c = Get(channel);
  if (!CanWrite(c)) Raise(err::BadFileMode);
  c.streamPos = -1;
  // Cuts only: a position past the end leaves the file as long as it is.
  if (c.pos >= Length(c)) return;
  c.written = true;
  if (::ftruncate(fileno(c.file), static_cast<off_t>(c.pos)) != 0) RaiseFileError(errno);
  Wrote(c, c.pos);
  c.length = c.pos;
  c.lengthStamp = writeCount;
}

void Flush(int16_t channel) {
  Channel& c = Get(channel);
  CheckedFlush(c.file);
  if (c.written) CheckedSync(fileno(c.file));
}

std::string LineInput(int16_t channel) {
  Channel& c = Get(channel);
  if (c.mode != OpenMode::Input) Raise(err::BadFileMode);
  if (c.pos >= Length(c)) Raise(err::InputPastEndOfFile);
  c.streamPos = -1;
  std::fseek(c.file, static_cast<long>(c.pos), SEEK_SET);
  std::string line;
  int ch;
  while ((ch = std::fgetc(c.file)) != EOF) {
    ++c.pos;
    if (ch == '\n') break;
    if (ch == '\r') {
      int next = std::fgetc(c.file);
      if (next == '\n') ++c.pos;
      break;
    }
    line += static_cast<char>(ch);
  }
  return line;
}

double InputNumber(int16_t channel) {
  Channel& c = Get(channel);
  if (c.mode != OpenMode::Input) Raise(err::BadFileMode);
  const int64_t length = Length(c);
  c.streamPos = -1;
  std::fseek(c.file, static_cast<long>(c.pos), SEEK_SET);
  auto peek = [&]() -> int {
    if (c.pos >= length) return EOF;
    int ch = std::fgetc(c.file);
    std::ungetc(ch, c.file);
    return ch;
  };
  auto take = [&] {
    std::fgetc(c.file);
    ++c.pos;
  };
  auto isBlank = [](int ch) { return ch == ' ' || ch == '\t'; };
  auto isLineEnd = [](int ch) { return ch == '\r' || ch == '\n'; };
  while (peek() != EOF && (isBlank(peek()) || isLineEnd(peek()))) take();
  if (peek() == EOF) Raise(err::InputPastEndOfFile);
  std::string field;
  while (peek() != EOF && peek() != ',' && !isBlank(peek()) && !isLineEnd(peek())) {
    field += static_cast<char>(peek());
    take();
  }
  while (peek() != EOF && isBlank(peek())) take();
  if (peek() == ',') {
    take();
  } else if (peek() == '\r') {
    take();
    if (peek() == '\n') take();
  } else if (peek() == '\n') {
    take();
  }
  if (field.empty()) return 0.0;
  double value = 0.0;
  if (!TryParseNumber(field, value)) Raise(err::TypeMismatch);
  return value;
}

std::string InputString(int16_t channel) {
  Channel& c = Get(channel);
  if (c.mode != OpenMode::Input) Raise(err::BadFileMode);
  const int64_t length = Length(c);
  c.streamPos = -1;
  std::fseek(c.file, static_cast<long>(c.pos), SEEK_SET);
  auto peek = [&]() -> int {
    if (c.pos >= length) return EOF;
    int ch = std::fgetc(c.file);
    std::ungetc(ch, c.file);
    return ch;
  };
  auto take = [&] {
    std::fgetc(c.file);
    ++c.pos;
  };
  auto isBlank = [](int ch) { return ch == ' ' || ch == '\t'; };
  auto isLineEnd = [](int ch) { return ch == '\r' || ch == '\n'; };
  while (peek() != EOF && (isBlank(peek()) || isLineEnd(peek()))) take();
  if (peek() == EOF) Raise(err::InputPastEndOfFile);
  std::string field;
  if (peek() == '"') {
    take();
    while (peek() != EOF && peek() != '"') {
      field += static_cast<char>(peek());
      take();
    }
    if (peek() == '"') take();
    while (peek() != EOF && isBlank(peek())) take();
  } else {
    while (peek() != EOF && peek() != ',' && !isLineEnd(peek())) {
      field += static_cast<char>(peek());
      take();
    }
    while (!field.empty() && isBlank(static_cast<unsigned char>(field.back()))) field.pop_back();
  }
  if (peek() == ',') {
    take();
  } else if (peek() == '\r') {
    take();
    if (peek() == '\n') take();
  } else if (peek() == '\n') {
    take();
  }
  return field;
}

void Print(int16_t channel, std::string_view text, bool newline) {
  Channel& c = Get(channel);
  if (c.mode != OpenMode::Output && c.mode != OpenMode::Append) Raise(err::BadFileMode);
  c.streamPos = -1;
  std::string out(text);
  if (newline) out += "\r\n";
  if (out.empty()) return;
  c.written = true;
  WriteAllAt(fileno(c.file), reinterpret_cast<const uint8_t*>(out.data()), out.size(), c.pos);
  c.pos += static_cast<int64_t>(out.size());
  Wrote(c, std::max(c.length, c.pos));
}

// ---- Safe saves

namespace {

void ValidateNewChannel(int16_t channel, std::string_view path, OpenMode mode, int32_t& recordLength) {
  if (channel < 1 || channel > kMaxChannel) Raise(err::BadFileNameOrNumber);
  if (Table().open.count(channel)) Raise(err::FileAlreadyOpen);
  if (path.empty()) Raise(err::BadFileNameOrNumber);
  if (mode == OpenMode::Input) Raise(err::BadFileMode);
  if (mode == OpenMode::Random) {
    if (recordLength == 0) recordLength = 128;
    if (recordLength < 1 || recordLength > 32767) Raise(err::BadRecordLength);
  }
}

// The temporary file of a save of `path`. A path the host has as written is locked first
// and looked at once, under the lock, which says all that a save of a file there needs
// (that it is a regular file, or none, its owner, permissions and length); any other
// (through a link, a name in another case, a device) takes the long way round.
TempFile MakeTempFor(std::string_view path) {
  std::string direct;
  if (detail::DirectHostPathOf(path, direct)) {
    const size_t slash = direct.rfind('/');
    TempFile t;
    if (LockTempFile(t, direct.substr(0, slash), direct.substr(slash + 1), Making::FirstTry)) {
      if (::lstat(direct.c_str(), &t.now) == 0) {
        if (S_ISREG(t.now.st_mode)) {
          t.target = std::move(direct);
          t.seen = true;
          TakeTheOldFile(t, t.now);
          return t;
        }
      } else if (errno == ENOENT) {
        // A file not there yet, under no other name that differs only in case.
        struct stat st {};
        bool looked = false;
        const fs::path resolved = detail::ResolvePathToReplace(path, st, looked);
        if (!looked && resolved == fs::path(direct)) {
          t.target = std::move(direct);
          t.seen = true;
          return t;
        }
      }
      Discard(t);
    }
  }
  struct stat st {};
  bool looked = false;
  const fs::path resolved = detail::ResolvePathToReplace(path, st, looked);
  return MakeTemp(resolved, looked ? &st : nullptr);
}

// Fills the temporary file through `write` and puts it in place; on any failure it is
// removed and the failure goes on. Either way the channels learn that files changed.
template <class Write>
void WriteAndPutInPlace(TempFile& temp, Write&& write) {
  try {
    write();
    CommitTemp(temp, false);
  } catch (...) {
    Discard(temp);
    FilesChangedOutsideChannels();
    throw;
  }
  FilesChangedOutsideChannels();
}

}  // namespace

SafeSaveChannel::SafeSaveChannel(std::string_view path, int16_t channel, OpenMode mode, int32_t recordLength)
    : channel_(channel) {
  ValidateNewChannel(channel, path, mode, recordLength);
  auto temp = std::make_shared<TempFile>(MakeTempFor(path));
  Channel c;
  c.file = StreamOn(*temp);
  c.path = temp->target;
  c.mode = mode;
  c.access = OpenAccess::Write;
  c.recordLength = recordLength;
  c.staged = std::move(temp);
  c.onTemp = true;
  ++writeCount;
  Table().open.emplace(channel, std::move(c));
  open_ = true;
}

SafeSaveChannel::SafeSaveChannel(std::string_view path, OpenMode mode, int32_t recordLength)
    : SafeSaveChannel(path, FreeFile(), mode, recordLength) {}

SafeSaveChannel::~SafeSaveChannel() {
  if (open_) CloseQuietly(channel_);
}

void SafeSaveChannel::Commit() {
  if (!open_) Raise(err::BadFileNameOrNumber);
  auto& t = Table();
  auto it = t.open.find(channel_);
  // Closed on the way: the save is gone.
  if (it == t.open.end() || !it->second.staged) Raise(err::BadFileNameOrNumber);
  Channel c = std::move(it->second);
  t.open.erase(it);
  open_ = false;
  try {
    CommitTemp(*c.staged, false);
  } catch (...) {
    Discard(*c.staged);
    ++writeCount;
    throw;
  }
  ++writeCount;
}

void RewriteSafely(int16_t channel, const std::function<void()>& write, RewriteFrom from) {
  Channel& c = Get(channel);
  if (IsText(c.mode)) Raise(err::BadFileMode);
  auto temp = std::make_shared<TempFile>(MakeTemp(c.path));
  if (temp->inPlace()) {
    // A device: the channel writes to it directly.
    Discard(*temp);
    const OpenAccess access = c.access;
    c.access = OpenAccess::ReadWrite;
    try {
      write();
    } catch (...) {
      Get(channel).access = access;
      throw;
    }
    Channel& after = Get(channel);
    after.access = access;
    CheckedFlush(after.file);
    CheckedSync(fileno(after.file), true);
    return;
  }
  // The old bytes come from the file at the name, under the save's lock, not from the
  // channel's descriptor: another process may have put a new file there since the channel
  // was opened, and a copy of the old one would undo its save.
  if (from == RewriteFrom::OldFile) CopyTheOldFile(*temp);
  std::FILE* stream = StreamOn(*temp);
  Channel& on = Get(channel);
  const Channel old = on;
  on.file = stream;
  on.access = OpenAccess::ReadWrite;
  on.pos = from == RewriteFrom::OldFile ? old.pos : 0;
  on.streamPos = -1;
  on.written = true;
  on.onTemp = true;
  // Staged on the channel while `write` runs: should it close the channel, the temporary
  // file goes with it, removed under its lock.
  on.staged = temp;
  ++writeCount;
  auto itsOwn = [&](Channel& now) { return now.file == stream && now.staged == temp; };
  try {
    write();
    Channel& now = Get(channel);
    if (!itsOwn(now)) Raise(err::BadFileNameOrNumber);
    CommitTemp(*temp, true);
  } catch (...) {
    auto it = Table().open.find(channel);
    if (it != Table().open.end() && itsOwn(it->second)) {
      Channel& back = it->second;
      back.file = old.file;
      back.access = old.access;
      back.pos = old.pos;
      back.written = old.written;
      back.onTemp = false;
      back.staged.reset();
    } else {
      // `write` closed the channel, and the temporary file with it.
      std::fclose(old.file);
    }
    Discard(*temp);
    ++writeCount;
    throw;
  }
  Channel& now = Get(channel);
  std::fclose(old.file);  // the old file, no longer at the path
  now.access = old.access;
  now.streamPos = -1;
  now.onTemp = false;
  now.staged.reset();
  ++writeCount;
}

namespace {

// A lock on the file at `path` that saves of it respect, with no temporary file to put in
// place (`fd` is -1 where no save can lock it, or none can replace it: a device, a folder
// that takes no new file, a file system without locks). A regular file at `path` itself is
// locked first and looked at once, under the lock (`now`, `seen`); any other (a link, a
// file not there) takes the long way round.
TempFile LockOnly(const fs::path& path) {
  const std::string direct = path.string();
  const size_t slash = direct.rfind('/');
  if (slash != std::string::npos && slash > 0 && slash + 1 < direct.size()) {
    TempFile t;
    if (LockTempFile(t, direct.substr(0, slash), direct.substr(slash + 1), Making::LockOnly) &&
        ::lstat(direct.c_str(), &t.now) == 0 && S_ISREG(t.now.st_mode)) {
      t.target = direct;
      t.seen = true;
      return t;
    }
  }  // a lock taken for a link or a missing file ends here
  TempFile t;
  struct stat st {};
  bool exists = true;
  t.target = detail::FileALinkNames(path, st, exists);
  if (exists && !S_ISREG(st.st_mode)) return t;
  LockTempFile(t, t.target.parent_path().string(), t.target.filename().string(), Making::LockOnly);
  return t;
}

// Another save may have replaced the file since the channel opened it: the channel's
// descriptor is then on the old file, no longer at the name, and what it writes is lost.
// The channel is opened again on the file at the name, with its access and position.
// Another process may also have changed the file's length: every channel learns it anew
// (this one from the look it has just taken, where that was at the file it writes).
// `named`: the file at the name as a look under the lock found it, where `seen`.
void FollowTheFileAtItsName(Channel& c, struct stat named, bool seen) {
  ++writeCount;
  struct stat mine {};
  if (::fstat(fileno(c.file), &mine) == 0 && (seen || ::stat(c.path.c_str(), &named) == 0) &&
      mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
    c.length = static_cast<int64_t>(named.st_size);
    c.lengthStamp = writeCount;
    return;
  }
  // Made again where it went, as a channel that writes makes a missing file.
  const int fd = ::open(c.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  std::FILE* f = ::fdopen(fd, "r+b");
  if (!f) {
    ::close(fd);
    Raise(err::OutOfMemory);
  }
  std::fclose(c.file);
  c.file = f;
  c.streamPos = -1;
}

}  // namespace

void WriteUnderSaveLock(int16_t channel, const std::function<void()>& write) {
  Channel& c = Get(channel);
  if (IsText(c.mode) || !CanWrite(c)) Raise(err::BadFileMode);
  // A channel on a save's temporary file has the file to itself.
  if (c.onTemp) {
    write();
    return;
  }
  TempFile lock = LockOnly(c.path);
  FollowTheFileAtItsName(Get(channel), lock.now, lock.seen);
  write();
}

void UpdateFileSafely(std::string_view path, int16_t channel, OpenMode mode, int32_t recordLength,
                      const std::function<void()>& write) {
  // A file that is there is opened to be copied (the rewrite refuses one that may not be
  // written): a binary or random one with one look at it.
  if (!IsText(mode)) {
    int32_t checkedLength = recordLength;
    ValidateNewChannel(channel, path, mode, checkedLength);
    if (OpenToRead(path, channel, mode, recordLength)) {
      struct Closer {
        int16_t channel;
        ~Closer() { CloseQuietly(channel); }
      } closer{channel};
      RewriteSafely(channel, write, RewriteFrom::OldFile);
      return;
    }
  } else if (FileExists(path)) {
    ScopedChannel file(path, channel, mode, FileIsWritable(path) ? OpenAccess::ReadWrite : OpenAccess::Read,
                       recordLength);
    RewriteSafely(channel, write, RewriteFrom::OldFile);
    return;
  }
  SafeSaveChannel save(path, channel, mode, recordLength);
  write();
  save.Commit();
}

void UpdateFilePartSafely(std::string_view path, int16_t channel, int64_t position, std::span<const uint8_t> bytes) {
  int32_t noRecordLength = 0;
  ValidateNewChannel(channel, path, OpenMode::Binary, noRecordLength);
  const int64_t from = position - 1, to = from + static_cast<int64_t>(bytes.size());
  TempFile temp = MakeTempFor(path);
  WriteAndPutInPlace(temp, [&] {
    // As the put would, once the temporary file is made.
    if (position < 1) Raise(err::BadRecordNumber);
    // The old file's bytes before and beyond the new part stay. Looked at under the save's
    // lock: a save that came in before it is kept, and none comes in between.
    struct stat now = temp.now;
    const bool there = temp.seen ? temp.replaces : !temp.inPlace() && ::stat(temp.target.c_str(), &now) == 0;
    if (there && (from > 0 || now.st_size > static_cast<off_t>(to))) {
      const int old = OpenTheOldFile(temp);
      if (old >= 0) {
        try {
          const int64_t size = now.st_size;
          if (size <= kMostReadWhole) {
            // A file of a usual size is read whole, the part put in, and written in one
            // transfer.
            thread_local std::vector<uint8_t> whole;
            whole.assign(static_cast<size_t>(std::max(size, to)), 0);
            const int64_t got = ReadAllAt(old, whole.data(), size);
            whole.resize(static_cast<size_t>(std::max(got, to)));
            std::copy(bytes.begin(), bytes.end(), whole.begin() + from);
            WriteAllAt(temp.fd, whole.data(), whole.size(), 0);
            ::close(old);
            return;
          }
          if (from > 0) CopyFileBytes(old, temp.fd, 0, std::min(from, size));
          if (size > to) CopyFileBytes(old, temp.fd, to, size);
        } catch (...) {
          ::close(old);
          throw;
        }
        ::close(old);
      }
    }
    WriteAllAt(temp.fd, bytes.data(), bytes.size(), from);
  });
}

void UpdateFileStartSafely(std::string_view path, int16_t channel, std::span<const uint8_t> bytes) {
  UpdateFilePartSafely(path, channel, 1, bytes);
}

void SaveFileSafely(std::string_view path, std::span<const uint8_t> bytes) {
  TempFile temp = MakeTempFor(path);
  WriteAndPutInPlace(temp, [&] { WriteAllAt(temp.fd, bytes.data(), bytes.size(), 0); });
}

namespace detail {

bool SaveFileMadeFromIt(const fs::path& path,
                        const std::function<std::optional<std::string>(const fs::path& file, bool exists)>& make) {
  TempFile temp = MakeTemp(path, nullptr, true);
  // Looked at under the lock: a save that came in before it made or replaced the file.
  struct stat st {};
  const std::optional<std::string> bytes = make(temp.target, ::stat(temp.target.c_str(), &st) == 0);
  if (!bytes) return false;
  WriteAndPutInPlace(temp, [&] {
    WriteAllAt(temp.fd, reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), 0);
  });
  return true;
}

}  // namespace detail

void SaveFileSafely(std::string_view path, std::string_view bytes) {
  SaveFileSafely(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace rt
