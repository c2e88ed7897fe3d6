#pragma once
// The run time's numbered file channels: open, get and put at a position or a record,
// text lines, and a guard that closes a channel on every way out of a scope.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rt {
enum class OpenMode : int16_t { Input = 1, Output = 2, Random = 4, Append = 8, Binary = 32 };
enum class OpenAccess : int16_t { ReadWrite = 0, Read = 1, Write = 2 };

// Channel numbers 1..511. FreeFile skips every open channel and every number a library
// opens as a fixed channel, so a free channel never collides with a later fixed open.
int16_t FreeFile();
// A library calls this, on its first use, for every number it opens as a fixed channel.
// Reservations are part of the libraries' make-up, so the process reset keeps them.
void ReserveFixedChannel(int16_t channel);

// Opens a file on a channel. Binary and Random with ReadWrite create a missing file and
// never truncate (so two processes making one file at once both keep what they write);
// Read requires the file (53); Output truncates; Append writes at the end. A missing
// folder raises 76, a channel already open 55, a channel out of 1..511 52. A pipe or socket
// at the name raises 75 at once (nothing waits for its other end). An open that may write
// through a symbolic link follows it only as a save does (in a sticky folder that others
// may write, only a link of this user's or the folder owner's; 70 otherwise), before
// anything is made. Random access needs a record length (1..32767; default 128).
void Open(std::string_view path, int16_t channel, OpenMode mode, OpenAccess access = OpenAccess::ReadWrite,
          int32_t recordLength = 0);
// A channel that is not open is ignored. The number is free afterwards; a channel that was
// written through and fails to close raises (61 or 57).
// Opens the regular file at `path` for reading, with one look at it, as Open with Read
// access does; false, with nothing opened, when no regular file is there (a missing file,
// a folder, a device), so a caller can ask about it before it opens anything. Raises as
// Open does for a bad channel or record length, and when the file cannot be opened.
bool OpenToRead(std::string_view path, int16_t channel, OpenMode mode = OpenMode::Binary, int32_t recordLength = 0);
void Close(int16_t channel);
// Close for destructors and clean-up: never raises.
void CloseQuietly(int16_t channel) noexcept;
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
// Every write is checked and reaches the system before Put returns: a full disk or a file
// size limit raises 61 "Disk full", another failure 57 "Device I/O error".
// Cuts the file at the current position (the bytes from there on are dropped); a position
// at or past the end leaves the file as it is (a truncate never lengthens a file).
void Truncate(int16_t channel);
// Writes buffered bytes to the disk and syncs a file written through the channel.
void Flush(int16_t channel);
// A channel knows its file's length until a file changes; the run time's own file
// functions (Kill) call this so that every channel learns the length anew.
void FilesChangedOutsideChannels();

// Text input and output (modes Input, Output, Append): lines end in CR LF.
std::string LineInput(int16_t channel);  // 62 at the end of the file; the line without its ending
void Print(int16_t channel, std::string_view text, bool newline = true);
// One number read in text mode (Input #): blanks and line ends before it are skipped, the
// number ends at a comma, blank or line end, and one comma or line end after it is
// consumed. An empty field reads 0; text that is no number raises 13, the end of the
// file 62.
double InputNumber(int16_t channel);
// One text field read in text mode (Input # into a string): blanks and line ends before it
// are skipped; a field in double quotes runs to the closing quote, any other field to the
// next comma or line end, without its trailing blanks; one comma or line end after it is
// consumed. The end of the file raises 62.
std::string InputString(int16_t channel);

// Reads a variable string with its 2-byte length straight from a channel at the current
// position; a length that runs past the end of the file raises 62.
std::string GetLString(int16_t channel);
void PutLString(int16_t channel, std::string_view s);

// Opens a channel and closes it when the scope ends, however it ends. Every file format
// opens its files through one of these.
class ScopedChannel {
 public:
  ScopedChannel(std::string_view path, int16_t channel, OpenMode mode, OpenAccess access = OpenAccess::ReadWrite,
                int32_t recordLength = 0)
      : channel_(channel) {
    Open(path, channel, mode, access, recordLength);
  }
  // Opens on a free channel.
  ScopedChannel(std::string_view path, OpenMode mode, OpenAccess access = OpenAccess::ReadWrite,
                int32_t recordLength = 0)
      : ScopedChannel(path, FreeFile(), mode, access, recordLength) {}
  ~ScopedChannel() {
    if (!released_) CloseQuietly(channel_);
  }
  ScopedChannel(const ScopedChannel&) = delete;
  ScopedChannel& operator=(const ScopedChannel&) = delete;
  int16_t Number() const { return channel_; }
  operator int16_t() const { return channel_; }
  // Keeps the channel open past the scope (a file that stays open between calls, once
  // everything opened with it has opened too); returns its number.
  int16_t Release() {
    released_ = true;
    return channel_;
  }

 private:
  int16_t channel_;
  bool released_ = false;
};

}  // namespace rt
