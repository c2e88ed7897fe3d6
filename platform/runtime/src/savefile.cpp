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
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "fileacl.h"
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

// The forks this process has made: counted by the parent of each, from the first look at
// it on (before any lock is taken).
std::atomic<uint64_t> forksMade{0};

uint64_t ForksMade() {
  static const bool counted = [] {
    ::pthread_atfork(nullptr, [] { forksMade.fetch_add(1, std::memory_order_relaxed); }, nullptr);
    return true;
  }();
  (void)counted;
  return forksMade.load(std::memory_order_relaxed);
}

// Ends the save's hold on its temporary file (at the target's name by now, or removed):
// its lock, and its descriptor, unless a channel goes on using the file through its
// stream (which then owns it). The lock is let go of explicitly where the file stays open,
// or where a child was forked since it was taken: the child has a copy of the open file
// and would go on holding the lock of what is now the file itself, holding off its writes
// in place. Otherwise the close lets it go.
void ReleaseLock(TempFile& t, bool fileStaysOpen = false) noexcept {
  if (t.locked) {
    const auto held = std::find(heldLocks.begin(), heldLocks.end(), std::pair{t.made.st_dev, t.made.st_ino});
    if (held != heldLocks.end()) heldLocks.erase(held);
    if (fileStaysOpen || ForksMade() != t.forksBefore) (void)Flock(t.fd, LOCK_UN);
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

// What a lock that failed raises: 70 where the file system takes an exclusive lock only on
// a file opened to be written (NFS) and this user may only read the file; 57 otherwise.
[[noreturn]] void RaiseLockFailure(int error) {
  if (error == EBADF) Raise(err::PermissionDenied);
  RaiseFileError(error);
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

// ---- Whether this process may replace the file

// The user this process last saved as, learned once and looked at again only where a
// temporary file it makes shows another (the process changed its user since): every save
// judges before it makes anything, and asking the system each time would cost a call.
std::atomic<uid_t> knownSaver{static_cast<uid_t>(-1)};

uid_t Saver() {
  uid_t user = knownSaver.load(std::memory_order_relaxed);
  if (user == static_cast<uid_t>(-1)) knownSaver.store(user = ::geteuid(), std::memory_order_relaxed);
  return user;
}

// The user this process saves as now, asked of the system.
uid_t SaverNow() {
  const uid_t user = ::geteuid();
  knownSaver.store(user, std::memory_order_relaxed);
  return user;
}

// Whether `user` may write the file `st` at `target` it is about to replace: told by the
// owner bits of the user's own file, and asked of the system otherwise (root too, which
// may have given up its right to write any file). A file that may not be changed whatever
// the bits (an immutable one) still fails the rename, with 70.
bool MayReplace(const char* target, const struct stat& st, uid_t user = Saver()) {
  // The owner's bits answer for the owner (an ACL gives the owner no more), and root's
  // right to pass over permissions could only add to a write bit of its own file.
  if (st.st_uid == user) {
    if ((st.st_mode & S_IWUSR) != 0) return true;
    if (user != 0) return false;
  }
  return MayWrite(target);
}

// A save's judgement that it may replace its file, made as the user it last saved as, and
// made again before anyone can see its temporary file where that file shows the process
// has changed its user since.
struct Judgement {
  const char* target;
  const struct stat& file;
  uid_t as = Saver();
  // Whether the save may go on. A refusal is never made as a user the process no longer is.
  bool Allows() {
    if (MayReplace(target, file, as)) return true;
    const uid_t now = SaverNow();
    if (now == as) return false;
    as = now;
    return MayReplace(target, file, as);
  }
  // The temporary file was made by `maker` (for one under a name of its own, which others
  // could see at once: the user asked of the system before it is made).
  void Again(uid_t maker) const {
    if (maker == as) return;
    const uid_t now = SaverNow();
    if (now != as && !MayReplace(target, file, now)) Raise(err::PermissionDenied);
  }
};

// ---- Who may open the temporary file

// A file made with this mode gets what an open of a new file gets in its folder: the
// permissions the umask leaves, or those a default ACL of the folder gives.
constexpr mode_t kNewFileMode = 0666;
// The temporary file of a file that is there, made under a name of its own (which others
// could open), is made for its owner alone, and given its readers before it has the lock's
// name.
constexpr mode_t kOwnerOnly = 0600;

// Who may open the temporary file of a save of `file` while it is written: those who may
// read the file, as they may wait on the save (a lock needs an open file) and take over
// what a killed save left, and no one else; its owner also writes it. `group`: the
// temporary file's group. A group that is not the file's gets what others may.
mode_t ReadersOf(const struct stat& file, gid_t group) {
  const mode_t read = file.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
  mode_t mode = S_IWUSR | (read & (S_IRUSR | S_IROTH));
  return mode | (group == file.st_gid ? read & S_IRGRP : (read & S_IROTH) << 3);
}

// Whether two looks at a file (its status and access ACL) give it the same readers, for a
// temporary file in `group`.
bool SameReaders(const struct stat& a, const std::string& aclA, const struct stat& b, const std::string& aclB,
                 gid_t group) {
  return a.st_uid == b.st_uid && a.st_gid == b.st_gid && ReadersOf(a, group) == ReadersOf(b, group) && aclA == aclB;
}

// The temporary file `fd` (`made`), which no one else can open yet, of a save of `old`
// (nullptr: a new file, which keeps what it was made with) gets the readers it is to have
// once it has its name: the old file's group (and, for root, its owner) where this user
// may give them, and the read rights the old file gives (its ACL's too), never more. All
// of it before anyone can open it: a right given later could not be taken back from one
// who opened the file meanwhile. Whether root gave the file away (to the old file's owner).
bool GiveItsReaders(int fd, struct stat& made, const struct stat* old, const std::string& oldAcl) {
  if (!old) return false;
  bool changed = false;
  // The group first, while no one but its owner may open it.
  if (made.st_gid != old->st_gid && ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0) changed = true;
  const gid_t group = changed ? old->st_gid : made.st_gid;
  mode_t mode = ReadersOf(*old, group);
  bool aclGiven = false;
  if (!oldAcl.empty()) {
    aclGiven = changed = SetAccessAcl(fd, ReadersAcl(oldAcl, group == old->st_gid));
    // Readers whom only the ACL names cannot be given by the bits: its owner alone then.
    if (!aclGiven) mode &= S_IRUSR | S_IWUSR;
  }
  // One that a default ACL of the folder gave would let the users it names read it.
  if (!aclGiven && HasAccessAcl(fd)) DropAccessAcl(fd);
  if (!aclGiven && mode != (made.st_mode & 07777)) changed = ::fchmod(fd, mode) == 0 || changed;
  // Root gives the file's owner too, so that the owner's saves may open it; last, as a root
  // that has given up its rights over others' files could change nothing of it after.
  const bool givenAway = made.st_uid == 0 && old->st_uid != 0 && ::fchown(fd, old->st_uid, static_cast<gid_t>(-1)) == 0;
  if (changed || givenAway) (void)::fstat(fd, &made);
  return givenAway;
}

// ---- The temporary file made where no one else can open it

// The temporary file of a save while only its maker has it: made without a name where the
// file system can (it then gets one only by the link to its lock's name), or under a name
// of its own, ".NAME.save-PID-N", which no other save takes over. Its own name is removed
// when it is dropped.
class Private {
 public:
  Private() = default;
  Private(const Private&) = delete;
  Private& operator=(const Private&) = delete;
  ~Private() { Drop(); }

  int fd = -1;
  std::string name;  // its own name; empty for one without a name
  struct stat made {};
  bool givenAway = false;  // root gave it the old file's owner

  void Drop() noexcept {
    if (fd < 0) return;
    if (!name.empty()) RemoveIfStillThere(name, fd);
    ::close(fd);
    fd = -1;
    name.clear();
    givenAway = false;
  }
  // Hands the file on (to a TempFile, which then removes it).
  int Release() noexcept {
    name.clear();
    givenAway = false;
    return std::exchange(fd, -1);
  }
};

// Whether a file without a name can be given one through /proc (where it is mounted).
bool NamesThroughProc() {
  static const bool there = ::access("/proc/self/fd", X_OK) == 0;
  return there;
}

// The errors of a file system, or of a system, that makes no file without a name.
bool NoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == ENOTSUP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

// The errors of a file system that takes no second name for a file.
bool NoHardLinks(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EMLINK;
}

// Makes `p` without a name in `folder`: 0, or the error.
int MakeUnnamed(Private& p, const std::string& folder, mode_t mode) {
  if (!NamesThroughProc()) return EOPNOTSUPP;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  if (::fstat(fd, &p.made) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  p.fd = fd;
  return 0;
}

// Makes `p` in `folder` under a name of its own for the file `name`: 0, or the error.
int MakeNamed(Private& p, const std::string& folder, const std::string& name, mode_t mode) {
  static std::atomic<uint32_t> made{0};
  const std::string pid = std::to_string(::getpid());
  bool tooLong = false;
  for (int tries = 0; tries < kMostUnlockedNames; ++tries) {
    const std::string suffix = ".save-" + pid + "-" + std::to_string(made.fetch_add(1) + 1);
    std::string tempName = TempName(name, suffix, tooLong);
    if (!tooLong && tempName.size() > kMostNameBytes) tempName = TempName(name, suffix, true);
    const std::string temp = InFolder(folder, tempName);
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      const int error = errno;
      if (error == EEXIST) continue;
      if (error == ENAMETOOLONG && !tooLong) {
        tooLong = true;
        continue;
      }
      return error;
    }
    if (::fstat(fd, &p.made) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      ::close(fd);
      return error;
    }
    p.fd = fd;
    p.name = temp;
    return 0;
  }
  return EEXIST;
}

// Gives `p` the name `temp` where nothing is by that name (as a make that must be the
// file's first would): 0, or the error (EEXIST: something is there already). Its own name
// goes.
int GiveName(Private& p, const std::string& temp) {
  if (!p.name.empty()) {
    if (::link(p.name.c_str(), temp.c_str()) != 0) return errno;
    RemoveIfStillThere(p.name, p.fd);
    p.name.clear();
    return 0;
  }
  // By its descriptor where the kernel lets this process (root; anyone since Linux 6.10);
  // otherwise through /proc, a longer look-up. A refusal is remembered: a kernel that
  // refuses once refuses every time. (A refusal of a file root gave away may be the
  // system's guard of others' files, which /proc would meet as well: not remembered.)
  static std::atomic<bool> byDescriptorRefused{false};
  if (!byDescriptorRefused.load(std::memory_order_relaxed)) {
    if (::linkat(p.fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0) return 0;
    const int error = errno;
    if (error != ENOENT && (error != EPERM || p.givenAway)) return error;
    byDescriptorRefused.store(true, std::memory_order_relaxed);
  }
  char from[40];
  std::snprintf(from, sizeof from, "/proc/self/fd/%d", p.fd);
  return ::linkat(AT_FDCWD, from, AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Makes `p`, the temporary file of a save of `old` (nullptr for a new file) in `folder`,
// where no one else can open it, with the readers it is to have: without a name where the
// file system can, or (`named`) under a name of its own. 0, or the error.
int MakePrivate(Private& p, const std::string& folder, const std::string& name, const struct stat* old,
                const std::string& oldAcl, bool named, const Judgement* judged = nullptr) {
  // One without a name is made with the readers it is to have in the file's group, as no
  // one can open it before it has a name; what the group or umask make of them is mended
  // before then.
  int error = named ? EOPNOTSUPP : MakeUnnamed(p, folder, old ? ReadersOf(*old, old->st_gid) : kNewFileMode);
  if (error && NoUnnamedFiles(error)) {
    if (judged) judged->Again(static_cast<uid_t>(-1));
    error = MakeNamed(p, folder, name, old ? kOwnerOnly : kNewFileMode);
  } else if (!error && judged) {
    judged->Again(p.made.st_uid);
  }
  if (error) return error;
  (void)Injected(FileStep::Made);
  p.givenAway = GiveItsReaders(p.fd, p.made, old, oldAcl);
  return 0;
}

// The save goes on without a lock (the file system takes none, or no second name): under a
// name of its own, which no other save takes over.
void GoOnUnlocked(TempFile& t, Private& mine, const std::string& folder, const std::string& name,
                  const struct stat* old, const std::string& oldAcl) {
  if (mine.name.empty()) {
    mine.Drop();
    if (const int error = MakePrivate(mine, folder, name, old, oldAcl, true)) RaiseNotMade(error);
  } else {
    (void)Flock(mine.fd, LOCK_UN);
  }
  t.temp = mine.name;
  t.made = mine.made;
  t.fd = mine.Release();
}

// ---- The lock: this save's own file given the lock's name, or another save's file there
// waited for within the save's deadline, or taken over when left behind.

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

// Opens another save's file at the lock's name (under way or left behind) only to lock it,
// never to write through it: -1 with errno where it cannot be opened.
int OpenTheirs(const std::string& temp) {
  int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(temp.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  return fd;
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

// A wait for another save's lock in one blocking call, on a thread of its own so that the
// save keeps its bound. The thread waits on an open file of the temporary file opened anew
// for the wait, and the save's descriptor becomes one of it, so the lock it takes is the
// save's. (Not on the save's own open file: a child forked while the save looked has a copy
// of that, and would hold the lock the wait takes once the save has given up.) A save that
// gives up leaves the thread waiting, and the next save of that file in this process joins
// the same wait (its descriptor becomes one of that open file): a program that keeps trying
// keeps one thread and one descriptor for a file held up, not one for every try. Once the
// thread has the lock it closes its descriptor: the lock stays with a save that waits, and
// is let go where none does.
struct BlockedWait {
  std::mutex m;
  std::condition_variable cv;
  int fd = -1;  // the thread's, until it has the lock
  bool done = false;
  int error = 0;
  bool joined = false;  // a save of this process waits with it now
};

class BlockedWaits {
 public:
  static BlockedWaits& Of() {
    // Never destroyed: a waiting thread may outlive the program's static objects.
    static BlockedWaits* waits = new BlockedWaits();
    return *waits;
  }

  // A wait for the lock of the open file `fd` is on, which this save joins: the one under
  // way for that file, whose descriptor `fd` then becomes, or a new one. Nullptr where
  // another save of this process waits with it already (this one looks now and then) or
  // no thread could be made. The save's descriptor is the wait's from then on: it gives
  // it back with Keep, or gives up with Leave.
  std::shared_ptr<BlockedWait> Join(int& fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return nullptr;
    const Key key{st.st_dev, st.st_ino};
    const std::lock_guard<std::mutex> lock(m_);
    if (const auto it = waits_.find(key); it != waits_.end()) {
      const std::shared_ptr<BlockedWait> w = it->second;
      const std::lock_guard<std::mutex> itsLock(w->m);
      if (!w->done) {
        if (w->joined) return nullptr;
        const int same = ::fcntl(w->fd, F_DUPFD_CLOEXEC, 0);
        if (same < 0) return nullptr;
        ::close(fd);
        fd = same;
        descriptors_.insert(fd);
        w->joined = true;
        return w;
      }
      waits_.erase(it);
    }
    auto w = std::make_shared<BlockedWait>();
    w->fd = OpenAnew(fd);
    if (w->fd < 0) return nullptr;
    const int same = ::fcntl(w->fd, F_DUPFD_CLOEXEC, 0);
    w->joined = true;
    if (same < 0 || !Start(w, key)) {
      if (same >= 0) ::close(same);
      ::close(w->fd);
      return nullptr;
    }
    ::close(fd);
    fd = same;
    descriptors_.insert(w->fd);
    descriptors_.insert(fd);
    waits_[key] = w;
    return w;
  }

  // Waits up to `wait`: whether the wait is over, and then its error (0: the lock is held).
  static bool Over(BlockedWait& w, std::chrono::milliseconds wait, int& error) {
    std::unique_lock<std::mutex> lock(w.m);
    if (!w.cv.wait_for(lock, wait, [&] { return w.done; })) return false;
    error = w.error;
    return true;
  }

  // The save's descriptor `fd` is its own again: the wait is over.
  void Keep(int fd) {
    const std::lock_guard<std::mutex> lock(m_);
    descriptors_.erase(fd);
  }

  // The save gives up waiting: its descriptor `fd` is closed.
  void Leave(BlockedWait& w, int fd) {
    const std::lock_guard<std::mutex> lock(m_);
    ::close(fd);
    descriptors_.erase(fd);
    const std::lock_guard<std::mutex> itsLock(w.m);
    w.joined = false;
  }

 private:
  using Key = std::pair<dev_t, ino_t>;

  BlockedWaits() {
    // A child process has none of the threads: it starts with no waits, and closes its
    // copies of their descriptors, so that a lock one of them is given once the holder
    // lets go (it belongs to the open file, which the copies share) is never held by a
    // child that knows nothing of it. The registry's mutex is held across the fork, so
    // every descriptor of a wait is in `descriptors_` or closed.
    ::pthread_atfork([] { Of().m_.lock(); }, [] { Of().m_.unlock(); },
                     [] {
                       BlockedWaits& all = Of();
                       for (const int fd : all.descriptors_) ::close(fd);
                       all.descriptors_.clear();
                       // Left as they are (their mutexes may be held): only forgotten.
                       static auto* forgotten = new std::vector<std::map<Key, std::shared_ptr<BlockedWait>>>();
                       forgotten->push_back(std::move(all.waits_));
                       all.waits_.clear();
                       all.m_.unlock();
                     });
  }

  // A new open file of the file open on `fd` (through /proc, which reaches that very file),
  // only to lock, opened as `fd` is (some file systems take an exclusive lock only on a file
  // opened to be written): -1 where it cannot be opened (without /proc the save looks now
  // and then).
  static int OpenAnew(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return -1;
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    return ::open(path, (flags & O_ACCMODE) | O_NONBLOCK | O_CLOEXEC);
  }

  bool Start(const std::shared_ptr<BlockedWait>& w, Key key) {
    // No signal of the process's goes to the waiting thread.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    bool started = true;
    // What the file system answers for the lock is asked here, by the save: the thread
    // touches nothing of the process's but the wait.
    const int refused = Refused(w->fd, FileCall::LockExclusive);
    try {
      std::thread([this, w, key, refused] {
        int error = refused;
        while (error == 0 && ::flock(w->fd, LOCK_EX) != 0) {
          if (errno != EINTR) {
            error = errno;
            break;
          }
        }
        {
          const std::lock_guard<std::mutex> lock(m_);
          if (const auto it = waits_.find(key); it != waits_.end() && it->second == w) waits_.erase(it);
          ::close(w->fd);
          descriptors_.erase(w->fd);
          const std::lock_guard<std::mutex> itsLock(w->m);
          w->fd = -1;
          w->done = true;
          w->error = error;
        }
        w->cv.notify_all();
      }).detach();
    } catch (const std::system_error&) {
      started = false;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
  }

  std::mutex m_;
  std::map<Key, std::shared_ptr<BlockedWait>> waits_;
  // Every descriptor of a wait's open file in this process: the threads', and those of the
  // saves that wait with them.
  std::set<int> descriptors_;
};

// Opens the file at `path` anew to be written, only to lock it, where `fd`, open on it to be
// read, was refused an exclusive lock (a file system that takes one only on a file opened
// to be written: NFS). Whether it could (this user may write it); `fd` is then the new open
// file, which the caller looks at as it looks at any (the name may lead elsewhere by now).
bool ReopenToLock(int& fd, const char* path) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (!path || flags < 0 || (flags & O_ACCMODE) != O_RDONLY) return false;
  const int anew = ::open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (anew < 0) return false;
  ::close(fd);
  fd = anew;
  return true;
}

// Takes the lock on `fd`: 0 once it holds it, or the lock's error. While another save holds
// it, a save that may wait waits for it, up to the save's deadline (then 70, `fd` closed);
// one that may not (a nested save's name that another thread uses, or a write in place that
// must not wait while it holds a save's lock) gets EWOULDBLOCK. A save that joins a wait
// under way gets a descriptor of that wait's open file in `fd`. `reopen`: the path `fd` was
// opened by, to be read, where this user may open it again to be written should the file
// system refuse the lock for that (EBADF otherwise).
int LockWithin(int& fd, bool mayWait, const char* reopen = nullptr) {
  std::shared_ptr<BlockedWait> blocked;
  const auto giveUpPastTheBound = [&] {
    if (Injected(FileStep::Wait) != 0 || PastTheDeadline()) {
      if (blocked) BlockedWaits::Of().Leave(*blocked, fd);
      else ::close(fd);
      fd = -1;
      Raise(err::PermissionDenied);
    }
  };
  bool reopened = false;
  for (int looks = 0;; ++looks) {
    int error = Injected(FileStep::Lock);
    if (!error && Flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (!error) error = errno;
    if (error == EINTR) continue;
    if (error == EBADF && !reopened && ReopenToLock(fd, reopen)) {
      reopened = true;
      continue;
    }
    if (error != EWOULDBLOCK || !mayWait) return error;
    if (SaveLockWaitBlocking()) {
      while (Flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return errno;
      return 0;
    }
    giveUpPastTheBound();
    // Counted from the save's first wait, not this lock's: a save that lost the lock after
    // waiting (its holder replaced the file) waits blocked at once, not behind fresh looks.
    const auto now = std::chrono::steady_clock::now();
    if (saveClock.waitingSince == std::chrono::steady_clock::time_point{}) saveClock.waitingSince = now;
    if (now - saveClock.waitingSince >= kLookingBeforeBlocking) {
      blocked = BlockedWaits::Of().Join(fd);
      if (blocked) {
        for (int waited = 0;; giveUpPastTheBound()) {
          if (BlockedWaits::Over(*blocked, kLookAtTheBound, waited)) {
            BlockedWaits::Of().Keep(fd);
            return waited;
          }
        }
      }
    }
    WaitALittle(looks);
  }
}

// Another save's file, locked now and still at its name: unlocked, so no save is using it:
// one that ended before it was done left it. Removed under the lock (`fd` is closed after),
// so the name can be this save's own; whether it was. One that may not be removed (another
// user's in a shared folder, or in a folder this user may not write) stays: a save then
// fails (70), a lock only keeps its lock on it (false, `fd` open).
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

// Makes the temporary file of a save of the file `name` in `folder`, locked, empty and at
// the lock's name, as `t.fd` (or, where the file system takes no lock or no second name,
// under a name of its own); whether it did (a first try or a lock only may not: then `t.fd`
// stays -1). `old`, `oldAcl`: the file the save replaces as looked at (nullptr for a new
// one) and its access ACL, which say who may open it.
//
// The file is made where no one else can open it, given its readers and locked, and only
// then given the lock's name (as an exclusive make would: where another save's file is
// there, that one is waited for): from its first moment there, everyone who may read the
// file may open it to wait, and no one else may. A lock only that may not make a file in
// the folder still waits on a save's file at the lock's name; only where none is there
// does it go on without a lock.
bool LockTempFile(TempFile& t, const std::string& folder, const std::string& name, Making making,
                  const struct stat* old, const std::string& oldAcl, const Judgement* judged = nullptr) {
  const bool lockOnly = making == Making::LockOnly;
  t.folder = folder;
  // Before any file the lock is taken on is opened: a child forked later may share it.
  t.forksBefore = ForksMade();
  SaveDeadline deadline;
  Private mine;
  // Made once; a file without a name that the system will not name is made again under a
  // name of its own. False where it may not be made (a first try, a lock only: see above).
  const auto make = [&](bool named) {
    const int error = MakePrivate(mine, folder, name, old, oldAcl, named, judged);
    if (error == 0) {
      if (const int locked = LockWithin(mine.fd, false)) {
        if (!LockUnsupported(locked)) RaiseLockFailure(locked);
        return false;
      }
      return true;
    }
    if (making == Making::FirstTry || (lockOnly && MayNotMake(error))) return false;
    RaiseNotMade(error);
  };
  bool own = make(false);
  if (!own && mine.fd >= 0) {
    // Made, but the file system takes no lock.
    if (lockOnly) return false;
    GoOnUnlocked(t, mine, folder, name, old, oldAcl);
    return true;
  }
  if (!own && !lockOnly) return false;
  // Root that gave the file its owner before its name, where the system's guard of others'
  // files then refused the link: the file is linked while still root's, and given its owner
  // just after.
  bool ownerAfterTheLink = false;
  bool tooLong = false;
  for (int nth = 0, round = 0;; ++round) {
    if (nth == kMostNestedSaves) Raise(err::PathFileAccessError);
    // Every way round the loop follows another save's progress; none goes on for ever.
    if (round > 0 && PastTheDeadline()) Raise(err::PermissionDenied);
    std::string tempName = TempName(name, LockedSuffix(nth), false);
    if (tooLong || tempName.size() > kMostNameBytes) tempName = TempName(name, LockedSuffix(nth), true);
    const std::string temp = InFolder(folder, tempName);
    const int named = own ? GiveName(mine, temp) : EEXIST;
    if (named == 0) {
      if (ownerAfterTheLink && ::fchown(mine.fd, old->st_uid, static_cast<gid_t>(-1)) == 0) (void)::fstat(mine.fd, &mine.made);
      (void)Injected(FileStep::Named);
      const struct stat made = mine.made;
      Hold(t, temp, mine.Release(), made, false);
      return true;
    }
    if (named == ENAMETOOLONG && !tooLong) {
      tooLong = true;
      continue;
    }
    if (named != EEXIST) {
      // Only a file root gave away can meet the guard; a file system that shows every file
      // with one owner (vfat, exFAT), whoever made it, refuses links as it takes none.
      if (named == EPERM && mine.givenAway && !ownerAfterTheLink) {
        if (::fchown(mine.fd, 0, static_cast<gid_t>(-1)) != 0 || ::fstat(mine.fd, &mine.made) != 0)
          RaiseNotMade(named);
        mine.givenAway = false;
        ownerAfterTheLink = true;
        continue;
      }
      if (mine.name.empty()) {
        // Named through /proc, refused: under a name of its own instead.
        mine.Drop();
        ownerAfterTheLink = false;
        if (!make(true)) {
          if (mine.fd < 0) return false;
          if (lockOnly) return false;
          GoOnUnlocked(t, mine, folder, name, old, oldAcl);
          return true;
        }
        continue;
      }
      // Any other refusal is the file system's: it takes no second name.
      if (NoHardLinks(named)) {
        if (lockOnly) {
          // No save there takes a lock: the writes in place hold the file's own.
          t.lockTheFile = true;
          return false;
        }
        GoOnUnlocked(t, mine, folder, name, old, oldAcl);
        return true;
      }
      if (making == Making::FirstTry || (lockOnly && MayNotMake(named))) return false;
      RaiseNotMade(named);
    }
    // Another save's file, under way or left behind; or something else.
    int fd = OpenTheirs(temp);
    if (fd < 0) {
      const int error = errno;
      if (error == ENOENT) {
        if (!own) {
          // Nothing there: no save to wait for.
          t.lockTheFile = true;
          return false;
        }
        continue;  // put in place meanwhile
      }
      if (!own && error == ENAMETOOLONG && !tooLong) {
        tooLong = true;
        continue;
      }
      // A link there (refused by the open), a socket: no save's file.
      RaiseNotMade(error);
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      // Not a save's file: left as it is, and no lock is taken without it.
      ::close(fd);
      Raise(err::PathFileAccessError);
    }
    if (HeldHere(held)) {
      ::close(fd);
      ++nth;
      continue;
    }
    const int error = LockWithin(fd, nth == 0, temp.c_str());
    if (error == EWOULDBLOCK) {
      ::close(fd);
      ++nth;  // a nested save's name that another thread uses: the next one
      continue;
    }
    if (error) {
      ::close(fd);
      if (!LockUnsupported(error)) RaiseLockFailure(error);
      if (lockOnly) return false;
      GoOnUnlocked(t, mine, folder, name, old, oldAcl);
      return true;
    }
    if (!StillAtItsName(temp, held)) {
      ::close(fd);
      continue;
    }
    if (!TakeOver(temp, fd, lockOnly)) {
      Hold(t, temp, fd, held, true);
      return true;
    }
  }
}

// The save replaces the regular file `st` (with the access ACL `acl`) at its target: it
// takes its owner, permissions and ACL, once this process may write it (70 otherwise).
// `before`: the look before the lock, where this process was found to be allowed; the file
// is judged again when it changed since.
void TakeTheOldFile(TempFile& t, const struct stat& st, std::string acl, const struct stat& before,
                    const std::string& aclBefore) {
  // A file that may not be written is not replaced either.
  const bool asBefore = st.st_mode == before.st_mode && st.st_uid == before.st_uid && st.st_gid == before.st_gid &&
                        acl == aclBefore;
  if (!asBefore && !MayReplace(t.target.c_str(), st)) Raise(err::PermissionDenied);
  t.replaces = true;
  t.mode = st.st_mode & 07777;
  t.uid = st.st_uid;
  t.gid = st.st_gid;
  t.acl = std::move(acl);
}

// The new file takes the old one's owner and group where this user may give them, and
// then its permissions and access ACL; best effort, as the file is whole either way. The
// owner first, as a change of owner clears the set-id bits. What cannot be given stays the
// saver's, and gives no one more than the old file did: a group that is not the old file's
// gets only what others had, and no set-id bit goes to another owner or group. A new file
// keeps what it was made with, what an open of a new file gets in its folder.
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
  const bool inItsGroup = gid == t.gid;
  if (uid != t.uid) mode &= ~S_ISUID;
  if (!inItsGroup) mode &= ~S_ISGID;
  bool aclGiven = false;
  if (!t.acl.empty()) {
    // The ACL sets the permission bits too (the group's are its mask), as the mode has them.
    aclGiven = SetAccessAcl(t.fd, AclInGroup(t.acl, inItsGroup));
    if (!aclGiven) {
      // Without its ACL the group's bits would give the owning group what the mask gives
      // the users the ACL names: it gets its own.
      DropAccessAcl(t.fd);
      mode = (mode & ~S_IRWXG) | (inItsGroup ? OwningGroupBits(t.acl) : (mode & S_IRWXO) << 3);
    }
  } else if (!inItsGroup) {
    mode = (mode & ~S_IRWXG) | ((mode & S_IRWXO) << 3);
  }
  if (aclGiven || mode != (t.made.st_mode & 07777)) (void)::fchmod(t.fd, mode);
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

// The file at `path` (its status and access ACL) as a save looks at it again under the
// lock: whether something is there. Its ACL is read again only where the file changed
// since the look `before` (which found `aclBefore`): a change of an ACL changes the file's
// status time.
bool LookAgain(const std::string& path, struct stat& st, std::string& acl, const struct stat& before,
               const std::string& aclBefore) {
  if (::lstat(path.c_str(), &st) != 0) return false;
  const bool same = st.st_dev == before.st_dev && st.st_ino == before.st_ino &&
                    st.st_ctim.tv_sec == before.st_ctim.tv_sec && st.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
  acl = same ? aclBefore : S_ISREG(st.st_mode) ? AccessAclOf(path.c_str()) : std::string();
  return true;
}

}  // namespace

SaveDeadline::SaveDeadline() {
  if (saveClock.depth++ == 0) {
    saveClock.deadline = std::chrono::steady_clock::now() + SaveLockWait();
    saveClock.waitingSince = {};
  }
}

SaveDeadline::~SaveDeadline() { --saveClock.depth; }

bool SaveDeadline::Passed() { return PastTheDeadline(); }

TempFile::TempFile(TempFile&& o) noexcept
    : target(std::move(o.target)), folder(std::move(o.folder)), temp(std::exchange(o.temp, std::string())),
      fd(std::exchange(o.fd, -1)), file(std::exchange(o.file, nullptr)), locked(std::exchange(o.locked, false)),
      forksBefore(o.forksBefore), made(o.made), replaces(o.replaces), mode(o.mode), uid(o.uid), gid(o.gid),
      acl(std::move(o.acl)), seen(o.seen), now(o.now), lockTheFile(o.lockTheFile) {}

TempFile::~TempFile() { Discard(*this); }

void Discard(TempFile& t) noexcept {
  if (!t.inPlace()) ::unlink(t.temp.c_str());
  t.temp.clear();
  ReleaseLock(t);
}

TempFile MakeTemp(const fs::path& path, const struct stat* known, bool regularOnly) {
  SaveDeadline deadline;
  // The file is looked at before its temporary file is made, which says who may open that,
  // and again under the lock, which says all else. Should another process change it between
  // the two so that others could read through the temporary file what they may not read
  // now, or so that the new file would take what it no longer has, it is made again.
  for (int round = 0;; ++round) {
    if (round > 0 && PastTheDeadline()) Raise(err::PermissionDenied);
    TempFile t;
    struct stat st {};
    bool exists = true;
    // A link is saved through: the name it leads to is replaced and the link stays. For
    // any other path the one look at it says all.
    if (round == 0 && known && !S_ISLNK(known->st_mode)) {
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
    const std::string& target = t.target.native();
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash == 0 ? 1 : slash);
    std::error_code ec;
    // A file that is there has its folder.
    if (!exists && !fs::is_directory(folder.empty() ? fs::path(".") : fs::path(folder), ec)) Raise(err::PathNotFound);
    // One that may not be replaced is refused before anything is made: another save of it
    // never waits for this one.
    // The ACL is read first: a change after the judgement then differs from it under the
    // lock, and is judged again there.
    const std::string acl = exists ? AccessAclOf(target.c_str()) : std::string();
    Judgement judged{target.c_str(), st};
    if (exists && !judged.Allows()) Raise(err::PermissionDenied);
    (void)Injected(FileStep::Looked);
    LockTempFile(t, folder, target.substr(slash + 1), Making::Save, exists ? &st : nullptr, acl,
                 exists ? &judged : nullptr);
    std::string aclNow;
    const bool there = LookAgain(target, t.now, aclNow, st, acl);
    if (!there && errno != ENOENT) Raise(err::PathFileAccessError);
    if (there != exists) continue;
    if (there) {
      if (!S_ISREG(t.now.st_mode) || !SameReaders(st, acl, t.now, aclNow, t.made.st_gid)) continue;
      TakeTheOldFile(t, t.now, std::move(aclNow), st, acl);
    }
    t.seen = true;
    return t;
  }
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
      // One that may not be replaced is refused before anything is made: another save of
      // it never waits for this one.
      // The ACL first, as `MakeTemp` reads it.
      const std::string acl = there ? AccessAclOf(direct.c_str()) : std::string();
      Judgement judged{direct.c_str(), before};
      if (there && !judged.Allows()) Raise(err::PermissionDenied);
      (void)Injected(FileStep::Looked);
      TempFile t;
      if (!LockTempFile(t, folder, name, Making::FirstTry, there ? &before : nullptr, acl, there ? &judged : nullptr))
        break;
      std::string aclNow;
      if (LookAgain(direct, t.now, aclNow, before, acl)) {
        if (!S_ISREG(t.now.st_mode)) break;
        if (there && SameReaders(before, acl, t.now, aclNow, t.made.st_gid)) {
          t.target = direct;
          t.seen = true;
          TakeTheOldFile(t, t.now, std::move(aclNow), before, acl);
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
    // Where no save's lock is to be had (the file's own stands in), the answer is the same
    // the long way round: not asked again.
    const bool locked = LockTempFile(t, direct.substr(0, slash), direct.substr(slash + 1), Making::LockOnly, file,
                                     file ? AccessAclOf(direct.c_str()) : std::string());
    if ((locked || t.lockTheFile) && ::lstat(direct.c_str(), &t.now) == 0 && S_ISREG(t.now.st_mode)) {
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
               exists ? &st : nullptr, exists ? AccessAclOf(t.target.c_str()) : std::string());
  return t;
}

namespace {
// The files whose own lock this thread holds for a write in place, by identity.
thread_local std::vector<std::pair<dev_t, ino_t>> heldFiles;
}  // namespace

FileHold::Taken FileHold::Take(const fs::path& target, const struct stat& file, bool nameMayChange, struct stat& now,
                               bool mayWait) {
  Release();
  // Taken again where a save put another file at the name meanwhile: not for ever.
  if (std::exchange(moved_, false) && PastTheDeadline()) Raise(err::PermissionDenied);
  const auto same = [&](const struct stat& st) { return st.st_dev == file.st_dev && st.st_ino == file.st_ino; };
  const bool heldHere = std::find(heldFiles.begin(), heldFiles.end(), std::pair{file.st_dev, file.st_ino}) !=
                        heldFiles.end();
  int fd = -1;
  if (!heldHere) {
    // Its own open file, to lock only: the channel's may be shared with a forked child.
    // Opened to be written, as the write may, since some file systems lock only such.
    fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      // Gone, or a link there now: the channel looks at the name again.
      if (errno == ENOENT || errno == ELOOP) {
        moved_ = true;
        return Taken::Moved;
      }
      Raise(errno == EACCES || errno == EPERM ? err::PermissionDenied : err::PathFileAccessError);
    }
    if (const int error = LockWithin(fd, mayWait)) {
      ::close(fd);
      if (error == EWOULDBLOCK && !mayWait) return Taken::Busy;
      if (!LockUnsupported(error)) RaiseLockFailure(error);
      fd = -1;
    }
  }
  // What is held, and what stands at the name once it is.
  struct stat held {};
  bool itIs = fd < 0 || (::fstat(fd, &held) == 0 && same(held));
  if (fd < 0 || nameMayChange) itIs = itIs && ::lstat(target.c_str(), &now) == 0 && same(now);
  else now = held;
  if (fd >= 0) {
    if (!itIs) {
      (void)Flock(fd, LOCK_UN);
      ::close(fd);
    } else {
      fd_ = fd;
      dev_ = file.st_dev;
      ino_ = file.st_ino;
      heldFiles.emplace_back(dev_, ino_);
    }
  }
  if (itIs) return Taken::Held;
  moved_ = true;
  return Taken::Moved;
}

bool FileHold::Holds(const struct stat& file) const {
  return fd_ >= 0 && dev_ == file.st_dev && ino_ == file.st_ino;
}

void FileHold::Release() noexcept {
  if (fd_ < 0) return;
  const auto held = std::find(heldFiles.begin(), heldFiles.end(), std::pair{dev_, ino_});
  if (held != heldFiles.end()) heldFiles.erase(held);
  // Let go of explicitly: a child forked meanwhile keeps a copy of the open file.
  (void)Flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

FileHold::~FileHold() { Release(); }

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
