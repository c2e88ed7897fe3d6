#include "rt/channel.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "rt/state.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

constexpr int16_t kMaxChannel = 511;
// Puts of this many bytes or more bypass the stream's buffer.
constexpr size_t kDirectTransfer = 8192;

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
};

void CloseChannel(Channel& c) {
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
  std::fflush(c.file);
  std::error_code ec;
  const auto size = fs::file_size(c.path, ec);
  c.length = ec ? 0 : static_cast<int64_t>(size);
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

void Open(std::string_view path, int16_t channel, OpenMode mode, OpenAccess access, int32_t recordLength) {
  if (channel < 1 || channel > kMaxChannel) Raise(err::BadFileNameOrNumber);
  auto& t = Table();
  if (t.open.count(channel)) Raise(err::FileAlreadyOpen);
  if (path.empty()) Raise(err::BadFileNameOrNumber);
  fs::path p = ResolvePath(path);
  std::error_code ec;
  // One look at the file; its folder is looked at only when the file is not there.
  const fs::file_status status = fs::status(p, ec);
  const bool exists = fs::exists(status);
  if (!exists && !fs::is_directory(p.parent_path(), ec)) Raise(err::PathNotFound);
  if (fs::is_directory(status)) Raise(err::PathFileAccessError);
  if (mode == OpenMode::Random) {
    if (recordLength == 0) recordLength = 128;
    if (recordLength < 1 || recordLength > 32767) Raise(err::BadRecordLength);
  }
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
  t.open.emplace(channel, std::move(c));
}

void Close(int16_t channel) {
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
  const bool positioned = c.streamWriting && c.streamPos == c.pos && c.streamStamp == writeCount;
  c.streamPos = -1;
  if (bytes.size() >= kDirectTransfer) {
    // A long run goes straight to the file in one call, after what the stream holds (and
    // with any read-ahead dropped); the stream is positioned anew before its next use.
    std::fflush(c.file);
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::pwrite(fileno(c.file), bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(c.pos) + static_cast<off_t>(done));
      if (n <= 0) Raise(err::DeviceIOError);
      done += static_cast<size_t>(n);
    }
    c.pos += static_cast<int64_t>(bytes.size());
    Wrote(c, std::max(c.length, c.pos));
  } else {
    if (!positioned && std::fseek(c.file, static_cast<long>(c.pos), SEEK_SET) != 0) Raise(err::DeviceIOError);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), c.file) != bytes.size()) Raise(err::DeviceIOError);
    c.pos += static_cast<int64_t>(bytes.size());
    if (!bytes.empty()) Wrote(c, std::max(c.length, c.pos));
    c.streamPos = c.pos;
    c.streamWriting = true;
    c.streamStamp = writeCount;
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
  std::fflush(c.file);
  c.streamPos = -1;
  if (::ftruncate(fileno(c.file), static_cast<off_t>(c.pos)) != 0) Raise(err::DeviceIOError);
  Wrote(c, c.pos);
  c.length = c.pos;
  c.lengthStamp = writeCount;
}

void Flush(int16_t channel) { std::fflush(Get(channel).file); }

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
  std::fseek(c.file, static_cast<long>(c.pos), SEEK_SET);
  std::string out(text);
  if (newline) out += "\r\n";
  if (!out.empty() && std::fwrite(out.data(), 1, out.size(), c.file) != out.size()) Raise(err::DeviceIOError);
  c.pos += static_cast<int64_t>(out.size());
  if (!out.empty()) Wrote(c, std::max(c.length, c.pos));
}

}  // namespace rt
