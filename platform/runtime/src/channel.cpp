#include "rt/channel.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "pathlook.h"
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

struct TempFile {
  fs::path target;  // the file that is replaced (a link's target)
  fs::path temp;    // empty when the target is written in place
  std::FILE* file = nullptr;
  bool inPlace() const { return temp.empty(); }
};

uint64_t tempCounter = 0;

// The process id and number in the name of a save's temporary file of `name`
// (".NAME.save-PID-N"); nothing for any other name.
std::optional<std::pair<pid_t, uint64_t>> TempNameParts(std::string_view entry, std::string_view name) {
  constexpr std::string_view kSave = ".save-";
  if (entry.size() <= 1 + name.size() + kSave.size() || entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry.substr(1 + name.size(), kSave.size()) != kSave)
    return std::nullopt;
  std::string_view rest = entry.substr(1 + name.size() + kSave.size());
  // A number of at most `digits` digits, then what follows it.
  auto number = [&rest](size_t digits) -> std::optional<uint64_t> {
    size_t n = 0;
    uint64_t value = 0;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') value = value * 10 + static_cast<uint64_t>(rest[n++] - '0');
    if (n == 0 || n > digits) return std::nullopt;
    rest.remove_prefix(n);
    return value;
  };
  const auto pid = number(9);
  if (!pid || *pid == 0 || rest.empty() || rest.front() != '-') return std::nullopt;
  rest.remove_prefix(1);
  const auto counter = number(19);
  if (!counter || !rest.empty()) return std::nullopt;
  return std::pair{static_cast<pid_t>(*pid), *counter};
}

// Removes the temporary files that saves of `name` in `folder` left when their process
// ended before the save did (a save that is killed cannot remove its own). A file whose
// process still runs may be a save under way and stays; so do this process's own, which
// its saves remove themselves, unless its number was never handed out here (a process of
// the same id before this one left it). Best effort: what cannot be removed stays.
void RemoveLeftoverTemps(const fs::path& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const auto parts = TempNameParts(entry->d_name, name);
    if (!parts) continue;
    const auto [pid, counter] = *parts;
    if (pid == self ? counter <= tempCounter : ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// `known`: an lstat of `path` already made, which found something there.
TempFile MakeTemp(const fs::path& path, const struct stat* known = nullptr) {
  TempFile t;
  std::error_code ec;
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
    // A device or pipe cannot be replaced: written in place.
    t.file = std::fopen(t.target.c_str(), "wb");
    if (!t.file) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
    return t;
  }
  const fs::path folder = t.target.parent_path();
  // A file that is there has its folder.
  if (!exists && !fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) Raise(err::PathNotFound);
  // A file that may not be written is not replaced either.
  if (exists && ::access(t.target.c_str(), W_OK) != 0) Raise(errno == EROFS ? err::PathFileAccessError : err::PermissionDenied);
  RemoveLeftoverTemps(folder, t.target.filename().string());
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    std::string name = ".";
    name += t.target.filename().string();
    name += ".save-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(++tempCounter);
    t.temp = folder / name;
    fd = ::open(t.temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt > 100)) {
      const int error = errno;
      if (error == ENOSPC || error == EDQUOT) RaiseFileError(error);
      Raise(error == EACCES || error == EPERM ? err::PermissionDenied : err::PathFileAccessError);
    }
  }
  // The new file keeps the old one's permissions.
  if (exists) (void)::fchmod(fd, st.st_mode & 07777);
  t.file = ::fdopen(fd, "w+b");
  if (!t.file) {
    ::close(fd);
    ::unlink(t.temp.c_str());
    Raise(err::OutOfMemory);
  }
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

// Removes what a save left; never raises.
void Discard(TempFile& t) noexcept {
  if (t.file) std::fclose(t.file);
  t.file = nullptr;
  if (!t.inPlace()) ::unlink(t.temp.c_str());
}

// Puts the written file in place; `keepOpen` leaves its stream open (for a channel that
// goes on using it). On failure the caller discards.
void CommitTemp(TempFile& t, bool keepOpen) {
  CheckedFlush(t.file);
  CheckedSync(fileno(t.file), t.inPlace());
  if (!keepOpen) CheckedClose(t.file);
  if (t.inPlace()) return;
  CheckedRename(t.temp, t.target);
  t.temp.clear();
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
  struct stat st {};
  bool looked = false;
  const fs::path resolved = detail::ResolvePathToReplace(path, st, looked);
  const bool regular = looked && S_ISREG(st.st_mode);
  std::error_code ec;
  const fs::file_status status = regular ? fs::file_status(fs::file_type::regular) : fs::status(resolved, ec);
  // A folder by that name cannot be opened; a missing folder raises 76 from the temporary
  // file.
  if (fs::is_directory(status)) Raise(err::PathFileAccessError);
  TempFile temp = MakeTemp(resolved, looked ? &st : nullptr);
  try {
    // As the put would, once the temporary file is made.
    if (position < 1) Raise(err::BadRecordNumber);
    // A regular file looked at just now is known to have nothing before the new part, or
    // beyond it, or both: nothing of it to keep.
    const bool keep = !regular || from > 0 || st.st_size > static_cast<off_t>(to);
    if (!temp.inPlace() && fs::is_regular_file(status) && keep) {
      // The old file's bytes before and beyond the new part stay.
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
    CommitTemp(temp, false);
  } catch (...) {
    Discard(temp);
    FilesChangedOutsideChannels();
    throw;
  }
  FilesChangedOutsideChannels();
}

void UpdateFileStartSafely(std::string_view path, int16_t channel, std::span<const uint8_t> bytes) {
  UpdateFilePartSafely(path, channel, 1, bytes);
}

void SaveFileSafely(std::string_view path, std::span<const uint8_t> bytes) {
  TempFile temp = MakeTempFor(path);
  try {
    WriteAllAt(fileno(temp.file), bytes.data(), bytes.size(), 0);
    CommitTemp(temp, false);
  } catch (...) {
    Discard(temp);
    FilesChangedOutsideChannels();
    throw;
  }
  FilesChangedOutsideChannels();
}

void SaveFileSafely(std::string_view path, std::string_view bytes) {
  SaveFileSafely(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace rt
