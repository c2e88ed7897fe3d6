#pragma once
// Saving a whole file so that a save reports success only when its bytes are on the disk,
// and a failed save leaves the previous file as it was.
//
// The new contents go to a temporary file in the same folder (a hidden name, so folder
// listings never show it, readable by those who may read the file, and written by its
// owner only, until it takes the file's permissions); every write, the flush and the sync
// are checked; then the temporary file is renamed over the old one and the folder is
// synced. On any failure the temporary file is removed, the old file stays byte for byte,
// and the run time's error is raised: 61 "Disk full" when there is no space or the file
// would pass a size limit, 57 "Device I/O error" otherwise. An existing file that this
// process may not write (as the system answers, root's own rights included) is not
// replaced (70), and such a save makes nothing, so it never holds up another. The new file
// keeps the old one's permissions and access ACL, and its owner and group where this user
// may give them; a new one gets what an open makes of a new file in its folder (the umask,
// or the folder's default ACL).
//
// The temporary file has one name for each file (".NAME.save-tmp"; a name too long for
// that is cut and given a hash of the whole), and a save holds a lock on it until its file
// is in place: a second save of the same file, in this process or another, waits for the
// first and then goes on, so the file is always one of theirs, whole (a save nested in one
// of the same file on the same thread takes a second name instead of waiting for itself).
// The wait is bounded: a save held up for longer than any save takes (by a stopped
// process, or anyone holding a lock on that file) raises 70 and changes nothing; the bound
// is for the whole save, every lock it takes (a link's and its target's, one taken in a
// rewrite's `write`) included. A save that is killed leaves its temporary file, which the
// next save of the file replaces; one the save may not remove (another user's in a shared
// folder) makes it raise 70. A file system that takes no lock, or no second name for a
// file, gets saves without one, each under a name of its own. Where a file system takes an
// exclusive lock only on a file opened to be written (NFS), another save's file is opened
// to be written to wait on it, where this user may; where this user may only read it, the
// save raises 70. A process keeps one thread waiting for a file held up, however many of
// its saves of that file gave up. A save lets go of its lock once its file is in place,
// also where a child was forked meanwhile (which has a copy of the open file).
//
// A path that is a symbolic link saves to the name the link leads to (through a chain of
// links, each relative one read from its own link's folder), making the file when it is
// not there yet (76 when its folder is missing), and stays a link; a link in a sticky
// folder that others may write is followed only when it is this user's or the folder
// owner's (70 otherwise), as the system follows links there. A target that is not a
// regular file (a device, a pipe) cannot be replaced: it is written in place, every step
// still checked; a pipe with no reader raises 75 at once instead of waiting for one.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "rt/channel.h"

namespace rt {

// Makes `bytes` the whole file at `path` (rt::ResolvePath).
void SaveFileSafely(std::string_view path, std::span<const uint8_t> bytes);
void SaveFileSafely(std::string_view path, std::string_view bytes);

// A channel on the temporary file of a save of `path`: the file is written through the
// channel number as usual (Put, Print, Seek, Truncate), and Commit makes it the file.
// Without a commit (an error on the way) the scope's end removes the temporary file and
// the old file is untouched.
class SafeSaveChannel {
 public:
  SafeSaveChannel(std::string_view path, int16_t channel, OpenMode mode = OpenMode::Binary, int32_t recordLength = 0);
  // On a free channel.
  explicit SafeSaveChannel(std::string_view path, OpenMode mode = OpenMode::Binary, int32_t recordLength = 0);
  ~SafeSaveChannel();
  SafeSaveChannel(const SafeSaveChannel&) = delete;
  SafeSaveChannel& operator=(const SafeSaveChannel&) = delete;

  // Flushes, syncs and closes the channel and puts the file in place; raises on failure
  // (the old file then stays).
  void Commit();
  int16_t Number() const { return channel_; }
  operator int16_t() const { return channel_; }

 private:
  int16_t channel_;
  bool open_ = false;
};

// What the temporary file of a rewrite starts as.
enum class RewriteFrom : int16_t { Empty, OldFile };

// Rewrites the file open on `channel` (binary or random): while `write` runs, the channel
// stands on a temporary file, empty at position 1 or, with RewriteFrom::OldFile, a copy of
// the file now at the channel's name at the channel's position, and the save's lock is
// held; what the temporary file holds once `write` returns becomes the file. The copy is
// made under the lock from the file at the name, not from the channel's own descriptor,
// so a file another process saved since the channel was opened is what the rewrite
// changes, and `write` may read it through the channel. The channel then stays open on
// the new file, at the position `write` left, with its own access. When `write` or the
// save fails, the channel is back on the old file, unchanged and at its old position, and
// the error goes on. A rewrite from the old file where none is at the name any more (it
// was removed) raises 53 and makes nothing.
void RewriteSafely(int16_t channel, const std::function<void()>& write, RewriteFrom from = RewriteFrom::Empty);

// Writes in place into the file open on `channel` (binary or random, opened to be
// written; 54 otherwise) while holding the save's lock of the file: every save of it, in
// this process or another, waits until `write` returns (and this waits for them, as a save
// does, 70 past the bound). First the channel is brought onto the file now at its name,
// should another save have replaced the file since the channel opened it (its access and
// position stay), so what `write` reads and puts is the file as it is under the lock, its
// length learned anew (by every channel of this process). The channel is brought only onto
// the regular file that a look under the lock found at the name, through no link and
// making nothing: where the file was removed, 53; where something else stands there, 75;
// either way `write` does not run and the channel stays on its file. A rewrite of the
// same file nested in `write` goes on. Writes in place also hold the file's own lock
// among themselves, so no two take one place in the file; one never waits for it while
// holding the save's lock (it lets that go, waits, and takes it again), so no save waits
// behind a lock on the file itself. Where this user may make no file in the folder, a
// save of the file under way is waited for all the same (on that save's own file); where
// none is, and on a file system without second names (where saves take no lock), `write`
// runs under the file's own lock alone, which a save started meanwhile does not wait for.
// On a share whose locks refuse every other open's reads and writes (SMB), the file's own
// lock is not taken: it would refuse the write's own channel and every reader. On a file
// system without locks, or on a device, it runs without a lock. Beside a left-over lock
// file that it may lock but not remove, it holds the lock on that; where something other
// than a save's file stands at the lock's name (a link, a pipe, a socket, a folder), it
// raises 75, as a save does, and `write` does not run.
void WriteUnderSaveLock(int16_t channel, const std::function<void()>& write);

// Changes part of the file at `path` safely: `write` puts through `channel` (opened with
// `mode` and `recordLength`) into a copy of the file (or into a new file when there is
// none), and the copy replaces the file once written. The channel is closed afterwards.
void UpdateFileSafely(std::string_view path, int16_t channel, OpenMode mode, int32_t recordLength,
                      const std::function<void()>& write);

// Makes `bytes` the start of the file at `path` and keeps what the file holds beyond them
// (a missing file is made), as UpdateFileSafely with `bytes` put from position 1 on
// `channel` does: the same file, the same errors (55 when the channel is open), but one
// path look-up, one transfer, and only the old file's tail copied.
void UpdateFileStartSafely(std::string_view path, int16_t channel, std::span<const uint8_t> bytes);

// Makes `bytes` the part of the file at `path` from byte `position` (from 1) on and keeps
// the rest (a missing file is made; a file shorter than the position reads zeros up to
// it), as UpdateFileSafely with `bytes` put at `position` on `channel` does: the same
// file, the same errors (63 for a position below 1), one transfer of the new part, and
// only the old file's other bytes copied.
void UpdateFilePartSafely(std::string_view path, int16_t channel, int64_t position, std::span<const uint8_t> bytes);

}  // namespace rt
