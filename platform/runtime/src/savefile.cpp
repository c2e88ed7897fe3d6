#include "savefile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "filesteps.h"
#include "pathlook.h"
#include "rt/error.h"

namespace fs = std::filesystem;

namespace rt::detail {

namespace {

// The longest file name that the usual file systems take. A temporary name that would be
// longer, or that the file system refuses as too long, is shortened.
constexpr size_t kMostNameBytes = NAME_MAX;
// A save nested in a save of the same target on this thread would wait for itself: it
// takes the next temporary name instead, up to this many.
constexpr int kMostNestedSaves = 100;
// Names of their own for saves without a lock, tried before giving up.
constexpr int kMostUnlockedNames = 1000;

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

// The path of the file `name` in `folder` ("" for the current one).
std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + '/' + name;
}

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

// Removes the file at `temp` when it is still the one open on `fd`.
void RemoveIfStillThere(const std::string& temp, int fd) {
  struct stat mine {}, now {};
  if (::fstat(fd, &mine) == 0 && ::lstat(temp.c_str(), &now) == 0 && mine.st_dev == now.st_dev && mine.st_ino == now.st_ino)
    ::unlink(temp.c_str());
}

// ---- Who may open the temporary file

// A file made with this mode gets what an open of a new file gets in its folder: the
// permissions the umask leaves, or those a default ACL of the folder gives.
constexpr mode_t kNewFileMode = 0666;

// The group a file made in `folder` gets: the folder's where it is set to give its own
// (learned from the last file this thread made there), the process's otherwise. Only a
// guess, which decides whether a temporary file is made readable by its group: what the
// file got is looked at once made.
struct LastMade {
  std::string folder;
  gid_t group = 0;
};
thread_local LastMade lastMade;

gid_t GroupOfANewFileIn(const std::string& folder) {
  return lastMade.folder == folder ? lastMade.group : ::getegid();
}

// Who may open the temporary file of a save of `file` while it is written: those who may
// read the file, as they may wait on the save (a lock needs an open file) and take over
// what a killed save left, and no one else; its owner also writes it. `group`: the
// temporary file's group. A group that is not the file's gets what others may.
mode_t ReadersOf(const struct stat& file, gid_t group) {
  const mode_t read = file.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
  mode_t mode = S_IWUSR | (read & (S_IRUSR | S_IROTH));
  return mode | (group == file.st_gid ? read & S_IRGRP : (read & S_IROTH) << 3);
}

// The temporary file `fd` (`made`, as made in `folder`) of a save of `old` (nullptr: a
// new file) gets the readers it should have while written, before it is written: the old
// file's group (and, for root, its owner) where this user may give them, so that they can
// wait on it, and no more readers than the old file has. False when it was made readable
// by more (it was made in a group other than the one guessed): it must be made again.
bool GiveItsReaders(int fd, struct stat& made, const std::string& folder, const struct stat* old) {
  lastMade = {folder, made.st_gid};
  if (!old) return true;
  // Others may have opened it already: it is judged by the group it was made in.
  mode_t has = made.st_mode & 07777;
  if ((has & ~ReadersOf(*old, made.st_gid)) != 0) return false;
  if (made.st_gid != old->st_gid || (made.st_uid == 0 && old->st_uid != 0)) {
    // What the file's group may not read is taken away before the group is given.
    const mode_t inItsGroup = has & ReadersOf(*old, old->st_gid);
    if (inItsGroup != has && ::fchmod(fd, inItsGroup) == 0) has = inItsGroup;
    // Root gives the file's owner too, so the owner's saves may open it.
    if (made.st_uid == 0 && ::fchown(fd, old->st_uid, old->st_gid) == 0) {
      made.st_uid = old->st_uid;
      made.st_gid = old->st_gid;
    } else if (made.st_gid != old->st_gid && ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0) {
      made.st_gid = old->st_gid;
    }
    // A change of owner or group may clear set-id bits; there are none here.
  }
  const mode_t wanted = ReadersOf(*old, made.st_gid);
  // Narrower (a umask, a group given only now): widened at once.
  if (has != wanted && ::fchmod(fd, wanted) == 0) has = wanted;
  made.st_mode = (made.st_mode & ~07777) | has;
  return true;
}

// Makes a temporary file of the file `name` in `folder` under a name no other save takes
// over, for a save that can have no lock. `old`: as for LockTempFile.
void MakeUnlockedTemp(TempFile& t, const std::string& folder, const std::string& name, const struct stat* old) {
  static std::atomic<uint32_t> made{0};
  const std::string pid = std::to_string(::getpid());
  bool tooLong = false;
  for (int tries = 0; tries < kMostUnlockedNames; ++tries) {
    const std::string suffix = ".save-" + pid + "-" + std::to_string(made.fetch_add(1) + 1);
    std::string tempName = TempName(name, suffix, tooLong);
    if (!tooLong && tempName.size() > kMostNameBytes) tempName = TempName(name, suffix, true);
    const std::string temp = InFolder(folder, tempName);
    const mode_t mode = old ? ReadersOf(*old, GroupOfANewFileIn(folder)) : kNewFileMode;
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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
    if (!GiveItsReaders(fd, t.made, folder, old)) {
      ::unlink(temp.c_str());
      ::close(fd);
      continue;
    }
    t.temp = temp;
    t.fd = fd;
    return;
  }
  Raise(err::PathFileAccessError);
}

// ---- The lock: the name made or opened, locked within the save's deadline, a left-over
// taken over.

// The deadline of the save under way on this thread: every lock it takes (a link's and its
// target's, an index's and its data file's) is waited for within it.
struct SaveClock {
  int depth = 0;
  std::chrono::steady_clock::time_point deadline;
  // When the save first found another's lock held (none yet: the epoch).
  std::chrono::steady_clock::time_point waitingSince;
};
thread_local SaveClock saveClock;

bool PastTheDeadline() { return std::chrono::steady_clock::now() > saveClock.deadline; }

// The temporary name as this save's own, made now (`made`), or another save's, under way
// or left behind, opened only to be locked, never written through this. `fd` is -1 with
// `error` when neither could be opened.
struct OpenedName {
  int fd = -1;
  bool made = true;
  int error = 0;
};

OpenedName MakeOrOpenName(const std::string& temp, mode_t mode) {
  OpenedName o;
  o.fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (o.fd < 0 && errno == EEXIST) {
    o.made = false;
    o.fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (o.fd < 0 && errno == EACCES) o.fd = ::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  if (o.fd < 0) o.error = errno;
  return o;
}

// Whether the file `held`, another save's, is still the one at the name `temp`: the save
// that held its lock may have put it in place, or made it anew.
bool StillAtItsName(const std::string& temp, const struct stat& held) {
  struct stat now {};
  return ::lstat(temp.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino;
}

// A save waits for another first by looking again now and then, briefly at first, as
// most saves take a millisecond or two. One that has waited longer than that waits in one
// blocking call, as saves once did: woken the moment the lock is let go, in the order the
// system gives, it is not left behind by savers that look more often, or by the one that
// just saved and is ready to save again at once.
constexpr std::chrono::milliseconds kLookingBeforeBlocking{5};
// How often a save waiting in a blocking call looks at its bound (and at the test
// support's seam).
constexpr std::chrono::milliseconds kLookAtTheBound{20};

void WaitALittle(int looks) { ::usleep(static_cast<useconds_t>(std::min(50 << std::min(looks, 5), 1000))); }

// A wait for the lock in one blocking call, on a thread of its own (on a second descriptor
// of the same open file, so the lock it takes is the save's), so that the save keeps its
// bound: a save that gives up leaves the thread waiting, and the thread lets the lock go
// the moment it gets it.
class BlockingWait {
 public:
  // Starts the wait; false when no thread could be made for it.
  bool Start(int fd) {
    state_ = std::make_shared<State>();
    state_->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (state_->fd < 0) return false;
    // No signal of the process's goes to the waiting thread.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    bool started = true;
    try {
      std::thread([state = state_] {
        int error = 0;
        while (::flock(state->fd, LOCK_EX) != 0) {
          if (errno != EINTR) {
            error = errno;
            break;
          }
        }
        // The lock stays with the save's own descriptor; once the save has given up and
        // closed that, this close lets the lock go.
        ::close(state->fd);
        const std::lock_guard<std::mutex> lock(state->m);
        state->done = true;
        state->error = error;
        state->cv.notify_all();
      }).detach();
    } catch (const std::system_error&) {
      ::close(state_->fd);
      started = false;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
  }

  // Waits up to `wait`: whether the wait is over, and then its error (0: the lock is held).
  bool Over(std::chrono::milliseconds wait, int& error) {
    std::unique_lock<std::mutex> lock(state_->m);
    if (!state_->cv.wait_for(lock, wait, [&] { return state_->done; })) return false;
    error = state_->error;
    return true;
  }

 private:
  struct State {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    int error = 0;
    int fd = -1;
  };
  std::shared_ptr<State> state_;
};

// Takes the lock on `fd`: 0 once it holds it, or the lock's error. While another save holds
// it, a save that may wait waits for it, up to the save's deadline (then 70, `fd` closed);
// one that may not (a nested save's name that another thread uses) gets EWOULDBLOCK.
int LockWithin(int fd, bool mayWait) {
  const auto giveUpPastTheBound = [fd] {
    if (Injected(FileStep::Wait) != 0 || PastTheDeadline()) {
      ::close(fd);
      Raise(err::PermissionDenied);
    }
  };
  for (int looks = 0;; ++looks) {
    int error = Injected(FileStep::Lock);
    if (!error && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (!error) error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || !mayWait) return error;
    if (SaveLockWaitBlocking()) {
      while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return errno;
      return 0;
    }
    giveUpPastTheBound();
    // Counted from the save's first wait, not this lock's: a save that lost the lock after
    // waiting (its holder replaced the file) waits blocked at once, not behind fresh looks.
    const auto now = std::chrono::steady_clock::now();
    if (saveClock.waitingSince == std::chrono::steady_clock::time_point{}) saveClock.waitingSince = now;
    if (now - saveClock.waitingSince >= kLookingBeforeBlocking) {
      BlockingWait blocking;
      if (blocking.Start(fd)) {
        for (int waited = 0;; giveUpPastTheBound())
          if (blocking.Over(kLookAtTheBound, waited)) return waited;
      }
    }
    WaitALittle(looks);
  }
}

// Another save's file, locked now and still at its name: unlocked, so no save is using it:
// one that ended before it was done left it. Removed under the lock (`fd` is closed after),
// so the name can be made anew as this save's own; whether it was. One that may not be
// removed (another user's in a shared folder, or in a folder this user may not write)
// stays: a save then fails (70), a lock only keeps its lock on it (false, `fd` open).
bool TakeOver(const std::string& temp, int fd, bool lockOnly) {
  const int removed = ::unlink(temp.c_str()) == 0 ? 0 : errno;
  if (lockOnly && (removed == EACCES || removed == EPERM || removed == EROFS)) return false;
  ::close(fd);
  if (removed != 0 && removed != ENOENT) RaiseNotMade(removed);
  return true;
}

// What a temporary file is made for: a save; the first try of a save, which takes another
// way where its own file cannot be made (a missing folder, one it may not write); or only
// the lock, which is gone without where the folder takes no new file or the file system no
// lock (no save can replace the file there either), or where something other than a save's
// file stands at its name.
enum class Making { Save, FirstTry, LockOnly };

// Holds the lock on `fd`, the file `held` at `temp`: this save's own, or (`theirs`) a
// left-over of another's that may not be removed.
void Hold(TempFile& t, const std::string& temp, int fd, const struct stat& held, bool theirs) {
  heldLocks.emplace_back(held.st_dev, held.st_ino);
  if (!theirs) t.temp = temp;
  t.fd = fd;
  t.locked = true;
  t.made = held;
}

// Makes the temporary file of a save of the file `name` in `folder`, locked and empty, as
// `t.fd` (or, where the file system takes no lock, under a name of its own); whether it
// did (a first try or a lock only may not: then `t.fd` stays -1). `old`: the file the save
// replaces as looked at (nullptr for a new one), which says who may open it meanwhile.
bool LockTempFile(TempFile& t, const std::string& folder, const std::string& name, Making making,
                  const struct stat* old) {
  const bool lockOnly = making == Making::LockOnly;
  t.folder = folder;
  SaveDeadline deadline;
  bool tooLong = false;
  for (int nth = 0, round = 0;; ++round) {
    if (nth == kMostNestedSaves) Raise(err::PathFileAccessError);
    // Every way round the loop follows another save's progress; none goes on for ever.
    if (round > 0 && PastTheDeadline()) Raise(err::PermissionDenied);
    std::string tempName = TempName(name, LockedSuffix(nth), false);
    if (tooLong || tempName.size() > kMostNameBytes) tempName = TempName(name, LockedSuffix(nth), true);
    const std::string temp = InFolder(folder, tempName);
    const mode_t mode = old ? ReadersOf(*old, GroupOfANewFileIn(folder)) : kNewFileMode;
    const OpenedName opened = MakeOrOpenName(temp, mode);
    const int fd = opened.fd;
    if (fd < 0) {
      if (!opened.made && opened.error == ENOENT) continue;  // put in place meanwhile
      if (opened.error == ENAMETOOLONG && !tooLong) {
        tooLong = true;
        continue;
      }
      if (opened.made && ((lockOnly && MayNotMake(opened.error)) || making == Making::FirstTry)) return false;
      // A link there (refused by the open) is no save's file.
      if (lockOnly && opened.error == ELOOP) return false;
      RaiseNotMade(opened.error);
    }
    struct stat held {};
    if (!opened.made) {
      if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        // Not a save's file: left as it is.
        ::close(fd);
        if (lockOnly) return false;
        Raise(err::PathFileAccessError);
      }
      if (HeldHere(held)) {
        ::close(fd);
        ++nth;
        continue;
      }
    }
    const int error = LockWithin(fd, nth == 0);
    if (error == EWOULDBLOCK) {
      ::close(fd);
      ++nth;  // a nested save's name that another thread uses: the next one
      continue;
    }
    if (error) {
      // A file just made here that no save could lock: still this save's own, so removed.
      if (opened.made) RemoveIfStillThere(temp, fd);
      ::close(fd);
      if (!LockUnsupported(error)) RaiseFileError(error);
      if (lockOnly) return false;
      MakeUnlockedTemp(t, folder, name, old);
      return true;
    }
    if (opened.made) {
      // Only a save that takes a file over removes it, and only under its lock, which it
      // held before this one: a file made here and still linked is still at its name.
      if (::fstat(fd, &held) != 0 || held.st_nlink == 0) {
        ::close(fd);
        continue;
      }
      if (!GiveItsReaders(fd, held, folder, old)) {
        ::unlink(temp.c_str());
        ::close(fd);
        continue;
      }
    } else if (!StillAtItsName(temp, held)) {
      ::close(fd);
      continue;
    } else {
      if (!TakeOver(temp, fd, lockOnly)) {
        Hold(t, temp, fd, held, true);
        return true;
      }
      continue;
    }
    Hold(t, temp, fd, held, false);
    return true;
  }
}

// Whether this process may write the file `st` it is about to replace: told by the owner
// bits of the user's own file, and asked of the system otherwise (root too, which may have
// given up its right to write any file). A file that root may not change (an immutable
// one) still fails the rename, with 70.
bool MayReplace(const fs::path& target, const struct stat& st) {
  const uid_t user = ::geteuid();
  if (user != 0 && st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// The save replaces the regular file `st` at its target: it takes its owner and
// permissions, once this process may write it (70 otherwise).
void TakeTheOldFile(TempFile& t, const struct stat& st) {
  // A file that may not be written is not replaced either.
  if (!MayReplace(t.target, st)) Raise(err::PermissionDenied);
  t.replaces = true;
  t.mode = st.st_mode & 07777;
  t.uid = st.st_uid;
  t.gid = st.st_gid;
}

// The new file takes the old one's owner and group where this user may give them, and
// then its permissions; best effort, as the file is whole either way. The owner first, as
// a change of owner clears the set-id bits. What cannot be given stays the saver's, and
// gives no one more than the old file did: a group that is not the old file's gets only
// what others had, and no set-id bit goes to another owner or group. A new file keeps what
// it was made with, what an open of a new file gets in its folder.
void GiveOwnerAndMode(TempFile& t) {
  if (!t.replaces) return;
  mode_t mode = t.mode;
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
  if (mode != (t.made.st_mode & 07777)) (void)::fchmod(t.fd, mode);
}

// Opens a target that is no regular file (a device, a pipe), to be written in place,
// without waiting for a pipe's reader: a pipe nobody reads raises 75.
std::FILE* OpenInPlace(const fs::path& target) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    ::close(fd);
    Raise(err::OutOfMemory);
  }
  return f;
}

}  // namespace

SaveDeadline::SaveDeadline() {
  if (saveClock.depth++ == 0) {
    saveClock.deadline = std::chrono::steady_clock::now() + SaveLockWait();
    saveClock.waitingSince = {};
  }
}

SaveDeadline::~SaveDeadline() { --saveClock.depth; }

TempFile::TempFile(TempFile&& o) noexcept
    : target(std::move(o.target)), folder(std::move(o.folder)), temp(std::exchange(o.temp, std::string())),
      fd(std::exchange(o.fd, -1)), file(std::exchange(o.file, nullptr)), locked(std::exchange(o.locked, false)),
      made(o.made), replaces(o.replaces), mode(o.mode), uid(o.uid), gid(o.gid), seen(o.seen), now(o.now) {}

TempFile::~TempFile() { Discard(*this); }

void Discard(TempFile& t) noexcept {
  if (!t.inPlace()) ::unlink(t.temp.c_str());
  t.temp.clear();
  ReleaseLock(t);
}

TempFile MakeTemp(const fs::path& path, const struct stat* known, bool regularOnly) {
  SaveDeadline deadline;
  TempFile t;
  struct stat st {};
  bool exists = true;
  // A link is saved through: the name it leads to is replaced and the link stays. For
  // any other path the one look at it says all.
  if (known && !S_ISLNK(known->st_mode)) {
    st = *known;
    t.target = path;
  } else {
    t.target = FileALinkNames(path, st, exists);
  }
  if (exists && S_ISDIR(st.st_mode)) Raise(err::PathFileAccessError);
  if (exists && !S_ISREG(st.st_mode)) {
    if (regularOnly) Raise(err::PathFileAccessError);
    // A device or pipe cannot be replaced: written in place.
    t.file = OpenInPlace(t.target);
    t.fd = fileno(t.file);
    return t;
  }
  const fs::path folder = t.target.parent_path();
  std::error_code ec;
  // A file that is there has its folder.
  if (!exists && !fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) Raise(err::PathNotFound);
  LockTempFile(t, folder.string(), t.target.filename().string(), Making::Save, exists ? &st : nullptr);
  if (exists) TakeTheOldFile(t, st);
  return t;
}

TempFile MakeTempFor(std::string_view path) {
  SaveDeadline deadline;
  std::string direct;
  if (DirectHostPathOf(path, direct)) {
    const size_t slash = direct.rfind('/');
    const std::string folder = direct.substr(0, slash), name = direct.substr(slash + 1);
    // Looked at before the temporary file is made, which says who may open it, and again
    // under its lock, which says all else. Should another process change the file between
    // the two so that others could read through it what they may not read now, it is made
    // again.
    for (int round = 0;; ++round) {
      if (round > 0 && PastTheDeadline()) Raise(err::PermissionDenied);
      struct stat before {};
      const bool there = ::lstat(direct.c_str(), &before) == 0;
      if (there ? !S_ISREG(before.st_mode) : errno != ENOENT) break;
      TempFile t;
      if (!LockTempFile(t, folder, name, Making::FirstTry, there ? &before : nullptr)) break;
      if (::lstat(direct.c_str(), &t.now) == 0) {
        if (!S_ISREG(t.now.st_mode)) break;
        if (there && ReadersOf(before, t.made.st_gid) == ReadersOf(t.now, t.made.st_gid) &&
            before.st_uid == t.now.st_uid && before.st_gid == t.now.st_gid) {
          t.target = direct;
          t.seen = true;
          TakeTheOldFile(t, t.now);
          return t;
        }
        continue;
      }
      if (errno != ENOENT) break;
      if (there) continue;
      // A file not there yet, under no other name that differs only in case.
      struct stat st {};
      bool looked = false;
      const fs::path resolved = ResolvePathToReplace(path, st, looked);
      if (looked || resolved != fs::path(direct)) break;
      t.target = direct;
      t.seen = true;
      return t;
    }
  }
  struct stat st {};
  bool looked = false;
  const fs::path resolved = ResolvePathToReplace(path, st, looked);
  return MakeTemp(resolved, looked ? &st : nullptr);
}

TempFile LockOnly(const fs::path& path, const struct stat* file) {
  SaveDeadline deadline;
  const std::string direct = path.string();
  const size_t slash = direct.rfind('/');
  if (slash != std::string::npos && slash > 0 && slash + 1 < direct.size()) {
    TempFile t;
    if (LockTempFile(t, direct.substr(0, slash), direct.substr(slash + 1), Making::LockOnly, file) &&
        ::lstat(direct.c_str(), &t.now) == 0 && S_ISREG(t.now.st_mode)) {
      t.target = direct;
      t.seen = true;
      return t;
    }
  }  // a lock taken for a link or a missing file ends here
  TempFile t;
  struct stat st {};
  bool exists = true;
  t.target = FileALinkNames(path, st, exists);
  if (exists && !S_ISREG(st.st_mode)) return t;
  LockTempFile(t, t.target.parent_path().string(), t.target.filename().string(), Making::LockOnly,
               exists ? &st : nullptr);
  return t;
}

std::FILE* StreamOn(TempFile& t) {
  if (!t.file) t.file = ::fdopen(t.fd, "w+b");
  if (!t.file) Raise(err::OutOfMemory);
  return t.file;
}

int OpenTheOldFile(const TempFile& t) {
  const int fd = ::open(t.target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  return fd;
}

bool CopyTheOldFile(const TempFile& t) {
  const int old = OpenTheOldFile(t);
  if (old < 0) return false;
  try {
    CopyFileBytes(old, t.fd);
  } catch (...) {
    ::close(old);
    throw;
  }
  ::close(old);
  return true;
}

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

}  // namespace rt::detail
