#include "ulvarine/CardPersistence.h"

#include <algorithm>

#include "rt/file.h"
#include "rt/state.h"
#include "library.h"
#include "ulvarine/IncrementalShoeObject.h"

namespace ulvarine {

namespace detail {
// The shared file opens on a free channel: the library's fixed ones are kept out of reach
// before it can.
LibraryState::LibraryState() { ReserveFixedChannels(); }
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

namespace {
detail::SharedCardFile& Shared() { return detail::State().sharedCardFile; }
}  // namespace

void ReserveFixedChannels() {
  static const bool reserved = [] {
    rt::ReserveFixedChannel(kShoeFileChannelNumber);
    rt::ReserveFixedChannel(static_cast<int16_t>(IncrementalShoeData::isfFileNumber));
    return true;
  }();
  (void)reserved;
}

int16_t SharedCardFileChannel() { return Shared().channel; }

// With none in use the transfers raise the bad-file-number error, even when the last
// number has since been taken by a file opened elsewhere.
int16_t SharedCardFileInUse() {
  const detail::SharedCardFile& s = Shared();
  if (!s.inUse) rt::Raise(rt::err::BadFileNameOrNumber);
  return s.channel;
}

namespace {
int16_t InUseChannel() { return SharedCardFileInUse(); }
}  // namespace

bool SharedCardFileEOF() { return rt::Eof(InUseChannel()); }

int64_t SharedCardFilePosition() { return rt::Seek(InUseChannel()); }

void SharedCardFileSeek(int64_t position) { rt::Seek(InUseChannel(), position); }

int64_t SharedCardFileLength() { return rt::Lof(InUseChannel()); }

int64_t SharedCardFileRemaining() {
  int16_t channel = InUseChannel();
  return std::max<int64_t>(0, rt::Lof(channel) - (rt::Seek(channel) - 1));
}

void SharedCardFileGet(std::span<uint8_t> bytes) { rt::GetExact(InUseChannel(), bytes); }

void SharedCardFilePut(std::span<const uint8_t> bytes) { rt::Put(InUseChannel(), bytes); }

void SharedCardFileTruncate() { rt::Truncate(InUseChannel()); }

void CardPersistence::CloseTheABOCFile() {
  detail::SharedCardFile& s = Shared();
  // Only the file in use is closed: the kept number may name another file by now.
  if (s.inUse) rt::CloseQuietly(s.channel);
  s.inUse = false;
  s.name.clear();
}

void CardPersistence::UseThisBOCFileConditionally(const std::string& DesiredFile) {
  detail::SharedCardFile& s = Shared();
  if (s.inUse) return;
  int16_t channel = rt::FreeFile();
  // A file that may only be read (a read-only file or medium) still loads; its saves are
  // refused when they come.
  const bool readOnly = rt::FileExists(DesiredFile) && !rt::FileIsWritable(DesiredFile);
  rt::Open(DesiredFile, channel, rt::OpenMode::Binary, readOnly ? rt::OpenAccess::Read : rt::OpenAccess::ReadWrite);
  // Only a file that really opened is in use; a failed open leaves the library free to
  // open another.
  s.name = DesiredFile;
  s.channel = channel;
  s.inUse = true;
}

SharedCardFileScope::SharedCardFileScope(const std::string& DesiredFile) {
  CardPersistence().UseThisBOCFileConditionally(DesiredFile);
}

SharedCardFileScope::~SharedCardFileScope() { CardPersistence().CloseTheABOCFile(); }

}  // namespace ulvarine
