#include "ulvarine/CardPersistence.h"

#include <algorithm>

#include "rt/file.h"
#include "rt/state.h"
#include "library.h"
#include "ulvarine/IncrementalShoeObject.h"

namespace ulvarine {

namespace {

// The library's module state: the shared file's name (empty while no file is in use) and
// the channel last opened for it.
struct SharedFile {
  std::string name;
  int16_t channel = 0;
};

SharedFile& Shared() {
  static SharedFile* s = [] {
    // The shared file opens on a free channel: keep the library's fixed ones out of reach.
    ReserveFixedChannels();
    auto* state = new SharedFile();
    rt::RegisterProcessReset([state] { *state = SharedFile{}; });
    return state;
  }();
  return *s;
}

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

bool SharedCardFileEOF() { return rt::Eof(SharedCardFileChannel()); }

int64_t SharedCardFilePosition() { return rt::Seek(SharedCardFileChannel()); }

void SharedCardFileSeek(int64_t position) { rt::Seek(SharedCardFileChannel(), position); }

int64_t SharedCardFileLength() { return rt::Lof(SharedCardFileChannel()); }

int64_t SharedCardFileRemaining() {
  int16_t channel = SharedCardFileChannel();
  return std::max<int64_t>(0, rt::Lof(channel) - (rt::Seek(channel) - 1));
}

void SharedCardFileGet(std::span<uint8_t> bytes) { rt::GetExact(SharedCardFileChannel(), bytes); }

void SharedCardFilePut(std::span<const uint8_t> bytes) { rt::Put(SharedCardFileChannel(), bytes); }

void SharedCardFileTruncate() { rt::Truncate(SharedCardFileChannel()); }

void CardPersistence::CloseTheABOCFile() {
  SharedFile& s = Shared();
  // Before the first open there is no channel to close.
  if (s.channel != 0) rt::Close(s.channel);
  s.name.clear();
}

void CardPersistence::UseThisBOCFileConditionally(const std::string& DesiredFile) {
  SharedFile& s = Shared();
  if (!s.name.empty()) return;
  int16_t channel = rt::FreeFile();
  rt::Open(DesiredFile, channel, rt::OpenMode::Binary, rt::OpenAccess::ReadWrite);
  // Only a file that really opened is in use; a failed open leaves the library free to
  // open another.
  s.name = DesiredFile;
  s.channel = channel;
}

}  // namespace ulvarine
