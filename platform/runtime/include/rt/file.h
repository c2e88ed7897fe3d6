#pragma once
// The run time's numbered file channels, paths under the start folder, and the record
// codec that every file format of the system goes through.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/date.h"

namespace rt {

// ---------------------------------------------------------------- paths
// Paths are written as the Windows originals wrote them ("Stuff\Cards.Bmp",
// "C:\DeckShoe\UserShoe.SHO"): backslashes become slashes, a drive letter is dropped,
// a relative path is taken from the current folder, and every component that does not
// exist with its exact name is looked up regardless of case. The current folder is rt's
// own setting; the process's working folder never changes.

// The folder the system started in; every folder is relative to it. Defaults to the
// process's working folder.
std::filesystem::path StartFolder();
void SetStartFolder(const std::filesystem::path& folder);  // also makes it the current folder
// The current folder that the libraries change and read (CurDir / ChDir).
std::filesystem::path CurDir();
void ChDir(std::string_view path);  // a folder that does not exist raises 76
// Resolves a path as described above. The result may not exist.
std::filesystem::path ResolvePath(std::string_view path);
bool FileExists(std::string_view path);    // an existing regular file
bool FolderExists(std::string_view path);  // an existing folder
void Kill(std::string_view path);          // deletes a file; 53 when missing
void MkDir(std::string_view path);         // 75 when it exists, 76 when the parent is missing
int64_t FileLen(std::string_view path);    // 53 when missing

// ---------------------------------------------------------------- channels
enum class OpenMode : int16_t { Input = 1, Output = 2, Random = 4, Append = 8, Binary = 32 };
enum class OpenAccess : int16_t { ReadWrite = 0, Read = 1, Write = 2 };

// Channel numbers 1..511. FreeFile skips every open channel and every number a Part
// uses as a fixed channel (see ReserveFixedChannel), so a free channel never collides
// with a later fixed open.
int16_t FreeFile();
void ReserveFixedChannel(int16_t channel);

// Opens a file on a channel. Binary and Random with ReadWrite create a missing file and
// never truncate; Read requires the file (53); Output truncates; Append writes at the end.
// A missing folder raises 76, a channel already open 55, a channel out of 1..511 52.
// Random access needs a record length (1..32767; default 128).
void Open(std::string_view path, int16_t channel, OpenMode mode, OpenAccess access = OpenAccess::ReadWrite,
          int32_t recordLength = 0);
void Close(int16_t channel);  // a channel that is not open is ignored
void CloseAll();
bool IsOpen(int16_t channel);
// The file's real path on an open channel (52 when not open).
std::filesystem::path ChannelPath(int16_t channel);

// Position: the next byte (1-based) in binary and text modes, the next record in random mode.
int64_t Seek(int16_t channel);
void Seek(int16_t channel, int64_t position);  // position < 1 raises 63
// True when the position lies at or past the end of the file.
bool Eof(int16_t channel);
int64_t Lof(int16_t channel);  // length in bytes

// Binary and random get and put of whole records. `at` is a byte position (binary) or
// a record number (random); without it, the current position. A get that runs past the
// end fills the rest with zero bytes, as the run time does, and returns the bytes that
// were really read; GetExact raises 62 instead of reading short.
void Put(int16_t channel, std::span<const uint8_t> bytes, std::optional<int64_t> at = std::nullopt);
size_t Get(int16_t channel, std::span<uint8_t> bytes, std::optional<int64_t> at = std::nullopt);
void GetExact(int16_t channel, std::span<uint8_t> bytes, std::optional<int64_t> at = std::nullopt);
// Cuts the file at the current position (the bytes from there on are dropped).
void Truncate(int16_t channel);
// Writes buffered bytes to the disk.
void Flush(int16_t channel);

// Text input and output (modes Input, Output, Append): lines end in CR LF.
std::string LineInput(int16_t channel);  // 62 at the end of the file; the line without its ending
void Print(int16_t channel, std::string_view text, bool newline = true);

// ---------------------------------------------------------------- record codec
// Records are packed field by field in little-endian order: 16- and 32-bit whole numbers,
// singles, doubles, 16-bit booleans (-1/0), dates as doubles, fixed-length strings padded
// with blanks, and variable strings with a 2-byte length before their bytes.
class RecordWriter {
 public:
  RecordWriter& I16(int16_t v);
  RecordWriter& I32(int32_t v);
  RecordWriter& U8(uint8_t v);
  RecordWriter& F32(float v);
  RecordWriter& F64(double v);
  RecordWriter& Bool16(bool v);
  RecordWriter& DateValue(Date v);
  RecordWriter& FixedString(std::string_view s, size_t length);
  RecordWriter& LString(std::string_view s);
  RecordWriter& Raw(std::span<const uint8_t> bytes);
  RecordWriter& Zeros(size_t count);
  const std::vector<uint8_t>& Bytes() const { return buf_; }
  size_t Size() const { return buf_.size(); }

 private:
  std::vector<uint8_t> buf_;
};

// Reads fields in order from a record. Reading past the record raises 62 (input past
// end of file), so a short or foreign record never reads out of bounds.
class RecordReader {
 public:
  explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int16_t I16();
  int32_t I32();
  uint8_t U8();
  float F32();
  double F64();
  bool Bool16();  // any non-zero value is true
  Date DateValue();
  std::string FixedString(size_t length);
  std::string LString();
  void Skip(size_t count);
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  const uint8_t* Take(size_t n);
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// Reads a variable string with its 2-byte length straight from a channel at the current
// position; a length that runs past the end of the file raises 62.
std::string GetLString(int16_t channel);
void PutLString(int16_t channel, std::string_view s);

}  // namespace rt
