#pragma once
// The one shared binary card file of the library. A caller opens it, lets cards and card
// containers read or write at its current position, and closes it; the objects never see
// a file name, they ask for the channel here right before each transfer.
#include <cstdint>
#include <span>
#include <string>

namespace ulvarine {

// The channel of the shared file: the last one opened, also after that file was closed;
// 0 before the first open.
int16_t SharedCardFileChannel();
// The channel of the file in use; 52 when none is in use.
int16_t SharedCardFileInUse();

// Transfers on the shared file. Each reads the channel anew; while no file is in use they
// raise the run time's bad-file-number error (52). Positions are 1-based bytes.
bool SharedCardFileEOF();
int64_t SharedCardFilePosition();
void SharedCardFileSeek(int64_t position);
int64_t SharedCardFileLength();
// Bytes left from the current position to the end of the file (0 at or past the end).
int64_t SharedCardFileRemaining();
// Reads exactly bytes.size() bytes; a read that would run past the end raises 62 and
// leaves the position where it was.
void SharedCardFileGet(std::span<uint8_t> bytes);
void SharedCardFilePut(std::span<const uint8_t> bytes);
// Cuts the file at the current position.
void SharedCardFileTruncate();

class CardPersistence {
 public:
  // Closes the shared file, if one is in use, and forgets its name; the channel number is
  // kept.
  void CloseTheABOCFile();
  // Opens DesiredFile for binary read-write (a missing file is created) on a free channel,
  // unless a file is already in use; an existing file that may not be written opens for
  // reading only. A failed open leaves no file in use.
  void UseThisBOCFileConditionally(const std::string& DesiredFile);
};

// Opens the shared file as UseThisBOCFileConditionally does and closes it on every exit of
// the scope, a thrown error included: a file left open would be taken again by the next
// conditional open and read in place of the file asked for.
class SharedCardFileScope {
 public:
  explicit SharedCardFileScope(const std::string& DesiredFile);
  ~SharedCardFileScope();
  SharedCardFileScope(const SharedCardFileScope&) = delete;
  SharedCardFileScope& operator=(const SharedCardFileScope&) = delete;
};

}  // namespace ulvarine
