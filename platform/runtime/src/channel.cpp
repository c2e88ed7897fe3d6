#include "rt/channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

#include "filesteps.h"
#include "pathlook.h"
#include "savefile.h"
#include "savelock.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/safesave.h"
#include "rt/state.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

using namespace detail;

constexpr int16_t kMaxChannel = 511;

// A file up to this long, changed in part, is read whole and written in one transfer.
constexpr int64_t kMostReadWhole = 1 << 20;

struct Channel {
  // The channel's stream and its descriptor, which every put and look at the file uses. A
  // channel on a save's file gets a stream only once it reads; until then `file` is null.
  std::FILE* file = nullptr;
  int fd = -1;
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

int Fd(const Channel& c) { return c.fd; }

// A stream of its own on the descriptor `fd`, which the stream closes: made without asking
// the system for the descriptor's flags (which a stream of the C library's making does),
// as the open that made the descriptor gave them.
ssize_t DescriptorRead(void* cookie, char* into, size_t size) {
  const int fd = static_cast<int>(reinterpret_cast<intptr_t>(cookie));
  if (const int error = Refused(fd, FileCall::Read)) {
    errno = error;
    return -1;
  }
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}
ssize_t DescriptorWrite(void* cookie, const char* from, size_t size) {
  const int fd = static_cast<int>(reinterpret_cast<intptr_t>(cookie));
  if (const int error = Refused(fd, FileCall::Write)) {
    errno = error;
    return -1;
  }
  for (;;) {
    const ssize_t n = ::write(fd, from, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}
int DescriptorSeek(void* cookie, off64_t* offset, int whence) {
  const off_t at = ::lseek(static_cast<int>(reinterpret_cast<intptr_t>(cookie)), static_cast<off_t>(*offset), whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}
int DescriptorClose(void* cookie) { return ::close(static_cast<int>(reinterpret_cast<intptr_t>(cookie))); }

std::FILE* StreamOnDescriptor(int fd, const char* mode) {
  const cookie_io_functions_t io{DescriptorRead, DescriptorWrite, DescriptorSeek, DescriptorClose};
  return ::fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), mode, io);
}

// The channel's stream, made where it has none yet: on a save's file, the save's own (which
// the save then hands on with the file).
std::FILE* Stream(Channel& c) {
  if (c.file) return c.file;
  c.file = c.staged ? StreamOn(*c.staged) : StreamOnDescriptor(c.fd, "r+b");
  if (!c.file) Raise(err::OutOfMemory);
  return c.file;
}

// Closes a channel's file, whichever way it holds it (not one a save holds).
void CloseFileOf(const Channel& c) noexcept {
  if (c.file) std::fclose(c.file);
  else if (c.fd >= 0) ::close(c.fd);
}

void CloseChannel(Channel& c) noexcept {
  if (c.staged) {
    Discard(*c.staged);
    c.staged.reset();
  } else {
    CloseFileOf(c);
  }
  c.file = nullptr;
  c.fd = -1;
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
    c.length = ::fstat(Fd(c), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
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

namespace {

// Opens the file at `p` for a channel (`flags`: its access, and what it makes) on a
// stream, without waiting: a pipe is opened without blocking, so a pipe with no other end
// never stops the program (and raises 75, at the look before it or at what was opened, as
// a socket does: a channel's file is one it can seek in); a device is then put back to
// blocking. A file opened to be written through a link is reached only where the saves'
// rule for links in sticky folders allows (70 otherwise), before anything is made: the
// name the look found at the chain's end is opened, following no link, so a link another
// user puts there after the look is not followed (it is looked at again, under the rule).
// Only a link of the process table (/proc/self/fd/N, where /dev/stdout leads) is followed
// by the system itself, as its text names no file it could reach.
std::FILE* OpenChannelFile(const fs::path& p, const fs::file_status& status, int flags, const char* streamMode,
                           int& descriptor) {
  if (fs::is_fifo(status) || fs::is_socket(status)) Raise(err::PathFileAccessError);
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  const int always = O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(p.c_str(), flags | always | (writes ? O_NOFOLLOW : 0), 0666);
  // A chain that changes under every look (another user swapping links) is given up.
  constexpr int kMostLooks = 3;
  for (int looks = 0; fd < 0 && writes && errno == ELOOP && looks < kMostLooks; ++looks) {
    struct stat st {};
    bool exists = false;
    const fs::path name = detail::FileALinkNames(p, st, exists, true);
    (void)Injected(FileStep::OpenLooked);
    fd = ::open(name.c_str(), flags | always | (exists && S_ISLNK(st.st_mode) ? 0 : O_NOFOLLOW), 0666);
  }
  if (fd < 0) Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  // What was opened, which a link led to or which took the place of what the look saw.
  struct stat reached {};
  if (::fstat(fd, &reached) != 0 || S_ISFIFO(reached.st_mode) || S_ISSOCK(reached.st_mode)) {
    ::close(fd);
    Raise(err::PathFileAccessError);
  }
  if (!S_ISREG(reached.st_mode)) {
    const int now = ::fcntl(fd, F_GETFL);
    if (now >= 0) (void)::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
  }
  std::FILE* f = StreamOnDescriptor(fd, streamMode);
  if (!f) {
    ::close(fd);
    Raise(err::OutOfMemory);
  }
  descriptor = fd;
  return f;
}

}  // namespace

void Open(std::string_view path, int16_t channel, OpenMode mode, OpenAccess access, int32_t recordLength) {
  CheckChannelToOpen(channel, path);
  // One look at the file; its folder is looked at only when the file is not there.
  fs::file_status status;
  fs::path p = detail::ResolvePathLooking(path, status);
  (void)Injected(FileStep::OpenLooked);
  std::error_code ec;
  const bool exists = fs::exists(status);
  if (!exists && !fs::is_directory(p.parent_path(), ec)) Raise(err::PathNotFound);
  if (fs::is_directory(status)) Raise(err::PathFileAccessError);
  CheckRecordLength(mode, recordLength);
  if (mode == OpenMode::Input) access = OpenAccess::Read;
  if (mode == OpenMode::Output || mode == OpenMode::Append) access = OpenAccess::Write;

  std::FILE* f = nullptr;
  int fd = -1;
  if (access == OpenAccess::Read) {
    if (!exists) Raise(err::FileNotFound);
    f = OpenChannelFile(p, status, O_RDONLY, "rb", fd);
  } else if (mode == OpenMode::Output) {
    f = OpenChannelFile(p, status, O_RDWR | O_CREAT | O_TRUNC, "w+b", fd);
  } else {
    // Read-write and write-only opens make a missing file and never cut one: another
    // process may make and write the same file at the same time.
    f = OpenChannelFile(p, status, O_RDWR | O_CREAT, "r+b", fd);
  }
  // A created or emptied file changes the length that other channels on it knew.
  if (!exists || mode == OpenMode::Output) ++writeCount;

  Channel c;
  c.file = f;
  c.fd = fd;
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
  // Looked at before anything is opened: an open would let a writer waiting at a pipe by
  // the name through (to lose its bytes) and would open a device only to refuse it.
  fs::file_status status;
  fs::path p = detail::ResolvePathLooking(path, status);
  if (!fs::is_regular_file(status)) return false;
  (void)Injected(FileStep::OpenLooked);
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  }
  // What was opened, which may have taken the place of the file the look saw.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::FILE* f = StreamOnDescriptor(fd, "rb");
  if (!f) {
    ::close(fd);
    Raise(err::OutOfMemory);
  }
  Channel c;
  // Loads read small files once: a buffer of the usual size, given at once.
  c.buffer = std::make_shared<char[]>(BUFSIZ);
  std::setvbuf(f, c.buffer.get(), _IOFBF, BUFSIZ);
  c.file = f;
  c.fd = fd;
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
  if (c.file) CheckedClose(c.file);
  else CheckedClose(c.fd);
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
    WriteAllAt(Fd(c), bytes.data(), bytes.size(), c.pos);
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
  std::FILE* f = Stream(c);
  bool positioned = !c.streamWriting && c.streamPos == c.pos && c.streamStamp == writeCount;
  c.streamPos = -1;
  if (!positioned) {
    std::fflush(f);
    positioned = std::fseek(f, static_cast<long>(c.pos), SEEK_SET) == 0;
  }
  size_t got = 0;
  if (positioned && !bytes.empty()) got = std::fread(bytes.data(), 1, bytes.size(), f);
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
  if (::ftruncate(Fd(c), static_cast<off_t>(c.pos)) != 0) RaiseFileError(errno);
  Wrote(c, c.pos);
  c.length = c.pos;
  c.lengthStamp = writeCount;
}

void Flush(int16_t channel) {
  Channel& c = Get(channel);
  if (c.file) CheckedFlush(c.file);
  else if (const int e = Injected(FileStep::Flush)) RaiseFileError(e);
  if (c.written) CheckedSync(Fd(c));
}

std::string LineInput(int16_t channel) {
  Channel& c = Get(channel);
  if (c.mode != OpenMode::Input) Raise(err::BadFileMode);
  if (c.pos >= Length(c)) Raise(err::InputPastEndOfFile);
  Stream(c);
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
  Stream(c);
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
  Stream(c);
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
  WriteAllAt(Fd(c), reinterpret_cast<const uint8_t*>(out.data()), out.size(), c.pos);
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
  // It only writes: its descriptor, without a stream (a device written in place has one).
  c.file = temp->file;
  c.fd = temp->fd;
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

namespace {

// What a rewrite from the old file does where the file is no longer at its name.
enum class WhenGone { Refuse, MakeIt };

void Rewrite(int16_t channel, const std::function<void()>& write, RewriteFrom from, WhenGone gone) {
  Channel& c = Get(channel);
  if (IsText(c.mode)) Raise(err::BadFileMode);
  // Every lock `write` takes is waited for within this save's time.
  SaveDeadline deadline;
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
    if (after.file) CheckedFlush(after.file);
    CheckedSync(Fd(after), true);
    return;
  }
  // The old bytes come from the file at the name, under the save's lock, not from the
  // channel's descriptor: another process may have put a new file there since the channel
  // was opened, and a copy of the old one would undo its save.
  // A file removed since the channel opened it is not made again from nothing, as what
  // `write` changes would then stand alone in it: 53, the channel on its old file (unless
  // the caller makes a missing file anyway).
  if (from == RewriteFrom::OldFile && !CopyTheOldFile(*temp) && gone == WhenGone::Refuse) Raise(err::FileNotFound);
  Channel& on = Get(channel);
  const Channel old = on;
  // On the temporary file's descriptor; a stream is made should `write` read.
  on.file = nullptr;
  on.fd = temp->fd;
  on.access = OpenAccess::ReadWrite;
  on.pos = from == RewriteFrom::OldFile ? old.pos : 0;
  on.streamPos = -1;
  on.written = true;
  on.onTemp = true;
  // Staged on the channel while `write` runs: should it close the channel, the temporary
  // file goes with it, removed under its lock.
  on.staged = temp;
  ++writeCount;
  auto itsOwn = [&](Channel& now) { return now.staged == temp; };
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
      back.fd = old.fd;
      back.access = old.access;
      back.pos = old.pos;
      back.written = old.written;
      back.onTemp = false;
      back.staged.reset();
    } else {
      // `write` closed the channel, and the temporary file with it.
      CloseFileOf(old);
    }
    Discard(*temp);
    ++writeCount;
    throw;
  }
  Channel& now = Get(channel);
  CloseFileOf(old);  // the old file, no longer at the path
  now.access = old.access;
  now.streamPos = -1;
  now.onTemp = false;
  now.staged.reset();
  ++writeCount;
}

}  // namespace

void RewriteSafely(int16_t channel, const std::function<void()>& write, RewriteFrom from) {
  Rewrite(channel, write, from, WhenGone::Refuse);
}

namespace {

// Another save may have replaced the file since the channel opened it: the channel's
// descriptor is then on the old file, no longer at the name, and what it writes is lost.
// The channel is opened again, with its access and position, on the file the lock's look
// found at the name (`lock.target`, the name a link leads to): that regular file only,
// through no link, and nothing made (75 where another kind of file or another file
// stands there by the time it is opened, 53 where none does; the channel stays on its old
// file). Another process may also have changed the file's length: every channel learns it
// anew (this one from the look it has just taken). `mine`: the channel's file. What the
// channel is on afterwards.
struct stat FollowTheFileAtItsName(Channel& c, const struct stat& mine, const TempFile& lock) {
  ++writeCount;
  struct stat named = lock.now;
  if (!lock.seen && ::lstat(lock.target.c_str(), &named) != 0) {
    if (errno == ENOENT) Raise(err::FileNotFound);
    Raise(err::PathFileAccessError);
  }
  if (!S_ISREG(named.st_mode)) {
    // A device the channel writes to: as it is.
    if (mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) return named;
    Raise(err::PathFileAccessError);
  }
  if (mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
    c.length = static_cast<int64_t>(named.st_size);
    c.lengthStamp = writeCount;
    return named;
  }
  const bool reads = CanRead(c);
  const int fd = ::open(lock.target.c_str(), (reads ? O_RDWR : O_WRONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) Raise(err::FileNotFound);
    Raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  }
  // The number of a file removed meanwhile may already be another's, of another kind.
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    ::close(fd);
    Raise(err::PathFileAccessError);
  }
  std::FILE* f = StreamOnDescriptor(fd, reads ? "r+b" : "wb");
  if (!f) {
    ::close(fd);
    Raise(err::OutOfMemory);
  }
  CloseFileOf(c);
  c.file = f;
  c.fd = fd;
  c.streamPos = -1;
  c.length = static_cast<int64_t>(opened.st_size);
  c.lengthStamp = writeCount;
  return opened;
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
  SaveDeadline deadline;
  struct stat mine {};
  if (::fstat(Fd(c), &mine) != 0) RaiseFileError(errno);
  // Writes in place also hold the file's own lock among themselves, as one of a user who
  // may make no file in the folder has no other; a save started meanwhile can still
  // replace the file under such a write. Not where a lock refuses every other open's reads
  // and writes (an SMB share): it would refuse this write's own channel, and every reader.
  const bool holdTheFile = !LocksRefuseOtherOpens(Fd(c), mine.st_dev);
  FileHold hold;
  // The save's lock, held from the last round on while `write` runs.
  std::optional<TempFile> held;
  for (int round = 0;; ++round) {
    // A round after the first two follows a save that replaced the file meanwhile.
    if (round > 1 && SaveDeadline::Passed()) Raise(err::PermissionDenied);
    held.reset();
    TempFile& lock = held.emplace(LockOnly(Get(channel).path, &mine));
    (void)Injected(FileStep::Looked);
    mine = FollowTheFileAtItsName(Get(channel), mine, lock);
    if (!holdTheFile || !(lock.locked || lock.lockTheFile) || hold.Holds(mine)) break;
    struct stat now {};
    FileHold::Taken taken;
    if (!lock.locked) {
      // No save's lock is held, so a save may put another file at the name meanwhile:
      // followed.
      while ((taken = hold.Take(lock.target, mine, true, now, true)) == FileHold::Taken::Moved) {
        lock.seen = false;
        mine = FollowTheFileAtItsName(Get(channel), mine, lock);
      }
    } else {
      // Holding the save's lock, it does not wait for the file's, as every save of the file
      // would wait behind it: where another holds the file's, the save's is let go, the
      // file's waited for alone, and the save's taken again, holding the file's.
      taken = hold.Take(lock.target, mine, false, now, false);
      if (taken == FileHold::Taken::Busy) {
        Discard(lock);
        (void)hold.Take(lock.target, mine, true, now, true);
        continue;
      }
    }
    if (taken != FileHold::Taken::Held) continue;
    // Its length learned anew once held.
    Channel& on = Get(channel);
    ++writeCount;
    on.length = static_cast<int64_t>(now.st_size);
    on.lengthStamp = writeCount;
    break;
  }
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
      // Removed since it was looked at: made anew, as a missing file is.
      Rewrite(channel, write, RewriteFrom::OldFile, WhenGone::MakeIt);
      return;
    }
  } else if (FileExists(path)) {
    ScopedChannel file(path, channel, mode, FileIsWritable(path) ? OpenAccess::ReadWrite : OpenAccess::Read,
                       recordLength);
    Rewrite(channel, write, RewriteFrom::OldFile, WhenGone::MakeIt);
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
