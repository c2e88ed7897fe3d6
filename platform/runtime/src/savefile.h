#pragma once
// The temporary file of a safe save and the lock every save of one file takes on it.
//
// Every save of a target writes under one temporary name beside it and holds an exclusive
// lock (flock) on that file from before its first write until the file is in place or
// removed. Another save of the target, in this process or another, waits for the lock, but
// only so long (SaveLockWait): a save held up longer, by a stopped process or by anyone
// else who can open the file and lock it, fails with 70 and changes nothing, instead of
// freezing its program. A save that is killed leaves its file, but its lock ends with its
// process: the next save finds the file unlocked, so no save is using it, and makes it
// anew. So nothing is removed while its lock is held, a killed save leaves at most one
// file at the lock's name, and a save never looks at the rest of the folder. (Files of the
// form ".NAME.save-PID-N" are left alone: only their process id would tell whether they
// are in use. Where the system makes no file without a name, a save makes its file under
// such a name first, and one killed before that name goes leaves it too. A save nested in
// one of the same file on the same thread takes the next name, ".NAME.save-tmp2": killed,
// the two leave two files.)
//
// Where the file system takes no lock (a network file system without its lock manager),
// or no second name for a file, the save goes on without one, as saves did before they
// locked: under a name of its own, ".NAME.save-PID-N", which no other save takes over, and
// which it removes on any failure. Where it takes an exclusive lock only on a file opened
// to be written (NFS), another save's file, opened to be read, is opened again to be
// written to lock it, where this user may (70 otherwise). The lock is let go of where the
// save ends: by the close, or explicitly where a child forked since may share the open
// file, as the save's file is the file itself by then.
//
// Those who may read the file may open its temporary file while it is written, to wait on
// its lock or take over a left-over, and no one else, from the moment it has its name: it
// is made where no one else can open it (without a name, or under a name of its own, for
// its owner alone), given the file's group (and, made by root, its owner), its read rights
// and those of its access ACL (written by its owner only), and locked; only then is it
// linked to the lock's name, as an exclusive make would make it there. It takes the file's
// whole permissions and ACL just before it is put in place, so no one reads through it
// what the file itself would not let them read. The temporary file of a new file is made
// as an open makes a new file in its folder (by the umask, or by the folder's default
// ACL), and keeps that.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt::detail {

// The deadline of a save: the first on this thread to be made starts it, and every lock
// taken while one is made (a link's and its target's; a lock taken in a rewrite's or a
// write in place's `write`) is waited for within it, so a save waits SaveLockWait in all.
class SaveDeadline {
 public:
  SaveDeadline();
  ~SaveDeadline();
  SaveDeadline(const SaveDeadline&) = delete;
  SaveDeadline& operator=(const SaveDeadline&) = delete;
  // Whether the save under way on this thread is past its deadline.
  static bool Passed();
};

struct TempFile {
  std::filesystem::path target;  // the file that is replaced (the name a link leads to)
  std::string folder;            // the target's folder ("" for the current one)
  std::string temp;              // empty when the target is written in place, or when nothing was made
  int fd = -1;                   // the temporary file, or the target written in place
  std::FILE* file = nullptr;     // a stream on `fd` for a channel, which then owns `fd`
  bool locked = false;           // `fd` holds the save's lock
  uint64_t forksBefore = 0;      // the forks this process had made before the lock was taken
  struct stat made {};           // the temporary file as it was made
  // The file it replaces, whose owner and permissions it takes.
  bool replaces = false;
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  std::string acl;  // its access ACL (empty: none)
  // The target as looked at under the lock, where it was (`seen`).
  bool seen = false;
  struct stat now {};
  // A lock only that has no save's lock to hold: where this user may make no file in the
  // folder and no save's file stands at the lock's name, or the file system takes no second
  // name (no save there locks); the write holds the file's own lock.
  bool lockTheFile = false;
  bool inPlace() const { return temp.empty(); }

  TempFile() = default;
  TempFile(TempFile&& o) noexcept;
  TempFile& operator=(TempFile&&) = delete;
  ~TempFile();
};

// The temporary file of a save of `path` (a resolved path). `known`: an lstat of `path`
// already made, which found something there. A link is saved through: the name it leads
// to is replaced. A target that is no regular file is written in place, or with
// `regularOnly` raises 75.
TempFile MakeTemp(const std::filesystem::path& path, const struct stat* known = nullptr, bool regularOnly = false);

// The temporary file of a save of `path` (as a program names it). A path the host has as
// written is locked first and looked at once, under the lock, which says all that a save
// of a file there needs (that it is a regular file, or none, its owner, permissions and
// length); any other (through a link, a name in another case, a device) takes the long
// way round.
TempFile MakeTempFor(std::string_view path);

// A lock on the file at `path` that saves of it respect, with no temporary file to put in
// place (`fd` is -1 where no save can lock it, or none can replace it: a device, a file
// system without locks or second names, a folder that takes no new file and where no save
// is under way; `lockTheFile` says where the file's own lock stands in for it). In a
// folder that takes no new file, a save's file at the lock's name is waited for and its
// lock taken; a left-over lock file that may not be removed is locked and kept. Something
// other than a save's file at the lock's name raises 75.
// A regular file at `path` itself is locked first and looked at once, under the lock
// (`now`, `seen`); any other (a link, a file not there) takes the long way round. `file`:
// the file as the caller has it open (nullptr: none), which says who may open the lock.
TempFile LockOnly(const std::filesystem::path& path, const struct stat* file);

// A write in place's hold on the file itself (the file's own lock), which such writes take
// among themselves: beside the save's lock, or in its place where this user may make no
// file in the folder, as it needs no right there. So no two writes in place take one place
// in the file, whoever makes them. Let go at the end of its scope.
class FileHold {
 public:
  FileHold() = default;
  ~FileHold();
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;

  enum class Taken {
    Held,   // the file is held (or needs no lock: the file system takes none, or this
            // thread holds it already, in a write nested in one of the same file)
    Moved,  // another file stands at the name by then: nothing held
    Busy,   // another holds it, and this may not wait: nothing held
  };
  // Holds the lock of the file at `target`, which should be `file` (what the write's
  // channel is on), letting go of what it held before. `mayWait`: it waits for another
  // holder within the save's deadline (70 past it); otherwise it does not wait at all.
  // `nameMayChange`: no save's lock is held, so a save may put another file there while
  // this waits. `now`: the file as it is once held, its length what the write goes by.
  Taken Take(const std::filesystem::path& target, const struct stat& file, bool nameMayChange, struct stat& now,
             bool mayWait);
  // Whether it holds the lock of `file`.
  bool Holds(const struct stat& file) const;
  void Release() noexcept;

 private:
  int fd_ = -1;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  bool moved_ = false;  // the last take found another file at the name
};

// A stream on the temporary file, for a channel that writes it.
std::FILE* StreamOn(TempFile& t);

// Opens the file a save replaces, to read what it holds now (under the save's lock): -1
// when there is none.
int OpenTheOldFile(const TempFile& t);
// Copies the bytes of the file at the target's name into the temporary file, read under
// the save's lock: what another save put there is what the rewrite starts from. False when
// no file is there.
bool CopyTheOldFile(const TempFile& t);

// Puts the written file in place; `keepOpen` leaves its stream open (for a channel that
// goes on using it, which then owns it). On failure the caller discards.
void CommitTemp(TempFile& t, bool keepOpen);

// Removes what a save made; never raises. A locked file is removed under its lock.
void Discard(TempFile& t) noexcept;

}  // namespace rt::detail
