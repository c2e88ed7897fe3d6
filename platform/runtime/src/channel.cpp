#include "rt/channel.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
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

void CheckedRename(const fs::path& from, const fs::path& to) {
  if (int e = Injected(FileStep::Rename)) RaiseFileError(e);
  if (std::rename(from.c_str(), to.c_str()) != 0) RaiseFileError(errno);
}

// Best effort: the rename is made; a folder that cannot be synced leaves it to the system.
void SyncFolder(const fs::path& folder) {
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
// removed. Another save of the target, in this process or another, waits for the lock. A
// save that is killed leaves its file, but its lock ends with its process: the next save
// finds the file unlocked, so no save is using it, and makes it anew. So nothing is
// removed while its lock is held, a killed save leaves at most one file, and a save never
// looks at the rest of the folder. (Files of the form ".NAME.save-PID-N", which earlier
// versions named per process, are left alone: only their process id would tell whether
// they are in use.)

// The longest file name that the usual file systems take. A temporary name that would be
// longer, or that the file system refuses as too long, is shortened.
constexpr size_t kMostNameBytes = NAME_MAX;
// A save nested in a save of the same target on this thread would wait for itself: it
// takes the next temporary name instead, up to this many.
constexpr int kMostNestedSaves = 100;

struct TempFile {
  fs::path target;  // the file that is replaced (the name a link leads to)
  fs::path temp;    // empty when the target is written in place
  std::FILE* file = nullptr;
  int lock = -1;  // the temporary file's open file description that holds the lock
  dev_t dev = 0;  // the temporary file's identity
  ino_t ino = 0;
  bool inPlace() const { return temp.empty(); }

  TempFile() = default;
  TempFile(TempFile&& o) noexcept
      : target(std::move(o.target)), temp(std::exchange(o.temp, fs::path())), file(std::exchange(o.file, nullptr)),
        lock(std::exchange(o.lock, -1)), dev(o.dev), ino(o.ino) {}
  TempFile& operator=(TempFile&&) = delete;
  ~TempFile();
};

// The temporary files whose lock this thread holds, by identity.
thread_local std::vector<std::pair<dev_t, ino_t>> heldLocks;

bool HeldHere(const struct stat& st) {
  return std::find(heldLocks.begin(), heldLocks.end(), std::pair{st.st_dev, st.st_ino}) != heldLocks.end();
}

// Ends the lock of a temporary file (at the target's name by now, or removed). A channel
// that goes on using the file has the same open file description: the lock is ended
// explicitly there, as the close leaves it.
void ReleaseLock(TempFile& t, bool fileStaysOpen = false) noexcept {
  if (t.lock < 0) return;
  const auto held = std::find(heldLocks.begin(), heldLocks.end(), std::pair{t.dev, t.ino});
  if (held != heldLocks.end()) heldLocks.erase(held);
  if (fileStaysOpen) (void)::flock(t.lock, LOCK_UN);
  ::close(t.lock);
  t.lock = -1;
}

// The temporary name of the `nth` (from 0) save of the file `name` under way on one
// thread: ".NAME.save-tmp", ".NAME.save-tmp2", ... `shortened` cuts the name so that the
// whole is no longer than the name itself (so it fits wherever the name does) and adds a
// hash of the whole name, so that two long names still differ.
std::string TempName(const std::string& name, int nth, bool shortened) {
  std::string suffix = ".save-tmp";
  if (nth > 0) suffix += std::to_string(nth + 1);
  std::string temp = ".";
  if (!shortened) {
    temp += name;
  } else {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    char mark[18];
    std::snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(hash));
    // Room for the dot, the mark and the longest suffix.
    constexpr size_t kRoom = 1 + 17 + 9 + 3;
    size_t keep = name.size() > kRoom ? name.size() - kRoom : 0;
    // Not in the middle of a character of several bytes.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    temp.append(name, 0, keep);
    temp += mark;
  }
  temp += suffix;
  return temp;
}

// Makes the temporary file of a save of the file `name` in `folder`, locked and empty,
// open read-write as `t.file`; answers the permissions it was made with.
mode_t LockTempFile(TempFile& t, const fs::path& folder, const std::string& name) {
  bool tooLong = false;
  for (int nth = 0;;) {
    if (nth == kMostNestedSaves) Raise(err::PathFileAccessError);
    std::string tempName = TempName(name, nth, false);
    if (tooLong || tempName.size() > kMostNameBytes) tempName = TempName(name, nth, true);
    const fs::path temp = folder / tempName;
    bool made = true;
    int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
      if (error == ENOSPC || error == EDQUOT) RaiseFileError(error);
      Raise(error == EACCES || error == EPERM ? err::PermissionDenied : err::PathFileAccessError);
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
    int rc;
    while ((rc = ::flock(fd, nth == 0 ? LOCK_EX : LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
      const int error = errno;
      ::close(fd);
      if (error != EWOULDBLOCK) RaiseFileError(error);
      ++nth;  // a nested save's name that another thread uses: the next one
      continue;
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
      // Removed under the lock, and made anew as this save's own.
      ::unlink(temp.c_str());
      ::close(fd);
      continue;
    }
    // The stream has a descriptor of its own on the same open file description, so that
    // its close before the rename keeps the lock.
    const int data = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    std::FILE* file = data < 0 ? nullptr : ::fdopen(data, "w+b");
    if (!file) {
      if (data >= 0) ::close(data);
      ::unlink(temp.c_str());
      ::close(fd);
      Raise(err::OutOfMemory);
    }
    heldLocks.emplace_back(held.st_dev, held.st_ino);
    t.temp = temp;
    t.file = file;
    t.lock = fd;
    t.dev = held.st_dev;
    t.ino = held.st_ino;
    return held.st_mode & 07777;
  }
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
    return t;
  }
  const fs::path folder = t.target.parent_path();
  std::error_code ec;
  // A file that is there has its folder.
  if (!exists && !fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) Raise(err::PathNotFound);
  // A file that may not be written is not replaced either.
  if (exists && ::access(t.target.c_str(), W_OK) != 0) Raise(errno == EROFS ? err::PathFileAccessError : err::PermissionDenied);
  const mode_t made = LockTempFile(t, folder, t.target.filename().string());
  // The new file keeps the old one's permissions.
  if (exists && made != (st.st_mode & 07777)) (void)::fchmod(t.lock, st.st_mode & 07777);
  return t;
}

// Copies a whole file's bytes (a rewrite that starts from the old file), or those from
// `start` on, or up to `end` only, to the same place.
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

// Removes what a save left, under its lock; never raises.
void Discard(TempFile& t) noexcept {
  if (t.file) std::fclose(t.file);
  t.file = nullptr;
  if (!t.inPlace()) ::unlink(t.temp.c_str());
  t.temp.clear();
  ReleaseLock(t);
}

TempFile::~TempFile() { Discard(*this); }

// Puts the written file in place; `keepOpen` leaves its stream open (for a channel that
// goes on using it, which then owns it). On failure the caller discards.
void CommitTemp(TempFile& t, bool keepOpen) {
  CheckedFlush(t.file);
  CheckedSync(fileno(t.file), t.inPlace());
  if (!keepOpen) CheckedClose(t.file);
  if (t.inPlace()) return;
  // Still locked: a save that waits for the lock then finds the file gone from its name,
  // not half written.
  CheckedRename(t.temp, t.target);
  t.temp.clear();
  if (keepOpen) t.file = nullptr;
  ReleaseLock(t, keepOpen);
  SyncFolder(t.target.parent_path());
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

// The temporary file of a save of `path`, the path resolved and the target looked at
// once where that answers both.
TempFile MakeTempFor(std::string_view path) {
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
  c.file = temp->file;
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
  TempFile temp = MakeTemp(c.path);
  if (temp.inPlace()) {
    // A device: the channel writes to it directly.
    Discard(temp);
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
  const Channel old = c;
  c.file = temp.file;
  c.access = OpenAccess::ReadWrite;
  c.pos = 0;
  c.streamPos = -1;
  c.written = true;
  c.onTemp = true;
  ++writeCount;
  try {
    if (from == RewriteFrom::OldFile) {
      CopyFileBytes(fileno(old.file), fileno(temp.file));
      c.pos = old.pos;
    }
    write();
    Channel& now = Get(channel);
    if (now.file != temp.file) Raise(err::BadFileNameOrNumber);
    CommitTemp(temp, true);
  } catch (...) {
    auto it = Table().open.find(channel);
    if (it != Table().open.end() && it->second.file == temp.file) {
      Channel& back = it->second;
      back.file = old.file;
      back.access = old.access;
      back.pos = old.pos;
      back.written = old.written;
      back.onTemp = false;
    } else {
      // `write` closed the channel, and the temporary file with it.
      temp.file = nullptr;
      std::fclose(old.file);
    }
    Discard(temp);
    ++writeCount;
    throw;
  }
  Channel& now = Get(channel);
  std::fclose(old.file);  // the old file, no longer at the path
  now.access = old.access;
  now.streamPos = -1;
  now.onTemp = false;
  ++writeCount;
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
    struct stat now {};
    if (!temp.inPlace() && ::stat(temp.target.c_str(), &now) == 0 && (from > 0 || now.st_size > static_cast<off_t>(to))) {
      const int old = ::open(temp.target.c_str(), O_RDONLY | O_CLOEXEC);
      if (old < 0) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
      struct stat st {};
      try {
        if (::fstat(old, &st) != 0) RaiseFileError(errno);
        if (from > 0) CopyFileBytes(old, fileno(temp.file), 0, std::min<int64_t>(from, st.st_size));
        if (st.st_size > static_cast<off_t>(to)) CopyFileBytes(old, fileno(temp.file), to);
      } catch (...) {
        ::close(old);
        throw;
      }
      ::close(old);
    }
    WriteAllAt(fileno(temp.file), bytes.data(), bytes.size(), from);
  });
}

void UpdateFileStartSafely(std::string_view path, int16_t channel, std::span<const uint8_t> bytes) {
  UpdateFilePartSafely(path, channel, 1, bytes);
}

void SaveFileSafely(std::string_view path, std::span<const uint8_t> bytes) {
  TempFile temp = MakeTempFor(path);
  WriteAndPutInPlace(temp, [&] { WriteAllAt(fileno(temp.file), bytes.data(), bytes.size(), 0); });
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
    WriteAllAt(fileno(temp.file), reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), 0);
  });
  return true;
}

}  // namespace detail

void SaveFileSafely(std::string_view path, std::string_view bytes) {
  SaveFileSafely(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace rt
