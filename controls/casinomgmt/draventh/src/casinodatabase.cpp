#include "casinodatabase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "library.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/safesave.h"

namespace draventh::detail {

namespace {

struct FileNames {
  const char* index;
  const char* data;
};

FileNames NamesOf(DatabaseNames names) {
  if (names == DatabaseNames::Old) return {"Casinos\\Casinos.DBX", "Casinos\\Casinos.CDB"};
  return {"Casinos\\Casinos.CasinoDataIndex", "Casinos\\Casinos.CasinoDataBase"};
}

// Whether the database may write the file: a missing one is made.
bool MayWrite(const char* path) { return !rt::FileExists(path) || rt::FileIsWritable(path); }

// The records a file holds; a short last record counts (it reads with zeros behind it).
int64_t RecordsIn(int16_t channel, int32_t length) { return (rt::Lof(channel) + length - 1) / length; }

// A record of the file; one beyond its end reads as all zero.
template <size_t N>
std::array<uint8_t, N> ReadRecord(int16_t channel, int32_t n) {
  std::array<uint8_t, N> bytes{};
  if (n >= 1 && n <= RecordsIn(channel, static_cast<int32_t>(N))) rt::Get(channel, bytes, n);
  return bytes;
}

}  // namespace

int32_t CasinoDatabaseFile::Open(DatabaseNames names) {
  ReserveFixedChannels();
  const FileNames files = NamesOf(names);
  // Files that may only be read (a read-only share) are still browsed.
  const bool writable = MayWrite(files.index) && MayWrite(files.data);
  const rt::OpenAccess access = writable ? rt::OpenAccess::ReadWrite : rt::OpenAccess::Read;
  // Each file closes again should the other fail to open; both stay open once both are.
  rt::ScopedChannel index(files.index, kIndexChannel, rt::OpenMode::Random,
                          rt::FileExists(files.index) ? access : rt::OpenAccess::ReadWrite, kCasinoIndexRecordLength);
  rt::ScopedChannel data(files.data, kDataChannel, rt::OpenMode::Random,
                         rt::FileExists(files.data) ? access : rt::OpenAccess::ReadWrite, kCasinoDataRecordLength);
  index_ = ReadIndexRecord(1);
  // The count is checked against the index file: never below 0, never more entries than
  // it holds records.
  const int64_t records = RecordsIn(kIndexChannel, kCasinoIndexRecordLength);
  count_.Value(static_cast<int32_t>(std::clamp<int64_t>(index_.EntryCount, 0, records)));
  index.Release();
  data.Release();
  writable_ = writable;
  if (count_.Value() == 0 && names == DatabaseNames::Old)
    rt::MsgBox("Corrupt .DBX file", rt::MsgButtons::OKOnly, rt::MsgIcon::None, kLibraryTitle);
  return count_.Value();
}

void CasinoDatabaseFile::Close() {
  // Both are closed, whichever fails; the first failure is reported.
  try {
    rt::Close(kIndexChannel);
  } catch (...) {
    rt::CloseQuietly(kDataChannel);
    throw;
  }
  rt::Close(kDataChannel);
}

CasinoIndexRecord CasinoDatabaseFile::ReadIndexRecord(int32_t n) const {
  const auto bytes = ReadRecord<kCasinoIndexRecordLength>(kIndexChannel, n);
  return rt::Decode<CasinoIndexRecord>(bytes);
}

void CasinoDatabaseFile::ReadEntry(int32_t n) {
  if (n <= 0) return;
  index_ = ReadIndexRecord(n);
  currentData_ = std::max(index_.DataRecordNumber, 0);
  if (currentData_ == 0) {
    // No data record: the entry reads as empty, so the summary that follows is not the
    // previous casino's.
    rt::Beep();
    entry_ = {};
    return;
  }
  const auto bytes = ReadRecord<kCasinoDataRecordLength>(kDataChannel, currentData_);
  DecodeCasinoEntry(bytes, entry_);
}

std::optional<CasinoDescriptorSummaryBlock> CasinoDatabaseFile::MoveTo(int32_t n) {
  if (n > count_.Value()) {
    rt::Beep();
    return std::nullopt;
  }
  currentIndex_ = n;
  ReadEntry(n);
  return SummaryOf(entry_, currentData_);
}

int32_t CasinoDatabaseFile::LastDataRecordNamed() const {
  // Every index record the file holds, counted or not: a count damaged low leaves entries
  // beyond it whose records are still theirs. A record past the largest count the 16-bit
  // field holds is never an entry, so a huge file is not read to its end.
  const int64_t records = std::min<int64_t>(RecordsIn(kIndexChannel, kCasinoIndexRecordLength), INT16_MAX);
  int32_t last = 0;
  for (int32_t n = 1; n <= records; ++n) last = std::max(last, ReadIndexRecord(n).DataRecordNumber);
  return last;
}

void CasinoDatabaseFile::RequireWritable() const {
  if (!writable_) rt::Raise(rt::err::PermissionDenied);
}

bool CasinoDatabaseFile::CanUpdate() const {
  if (currentData_ > 0) return true;
  // Record numbers start at 1: no entry read, or one without a data record.
  rt::Beep();
  return false;
}

void CasinoDatabaseFile::Update() {
  RequireWritable();
  const std::vector<uint8_t> bytes = EncodeCasinoEntry(entry_);
  const int32_t at = currentData_;
  // The record is changed in a copy of the file, which replaces it once on the disk.
  rt::RewriteSafely(kDataChannel, [&] { rt::Put(kDataChannel, bytes, at); }, rt::RewriteFrom::OldFile);
}

void CasinoDatabaseFile::Add() {
  RequireWritable();
  // The count is a 16-bit field of index record 1.
  const int32_t newCount = count_.Value() + 1;
  if (newCount > INT16_MAX) rt::Raise(rt::err::Overflow);
  // The new record goes after every whole data record and every record an index record
  // names, so it is nobody's yet: a record no entry reaches may be what an Add stopped
  // before its index left, or what an older writer that kept no index wrote, and stays to
  // be recovered; a data file that lost its last records (never synced before the index
  // was) does not hand their numbers out again. Only a piece shorter than a record past
  // all of them, which no entry reaches, is written over.
  const int64_t oldRecords = RecordsIn(kDataChannel, kCasinoDataRecordLength);
  const int64_t wholeRecords = rt::Lof(kDataChannel) / kCasinoDataRecordLength;
  const int64_t dataRecord = std::max<int64_t>(wholeRecords, LastDataRecordNamed()) + 1;
  if (dataRecord > INT32_MAX) rt::Raise(rt::err::Overflow);

  CasinoIndexRecord added = ReadIndexRecord(newCount);
  added.DateStamp = rt::Date::Now();
  added.DataRecordNumber = static_cast<int32_t>(dataRecord);
  added.CasinoType = entry_.CasinoType;
  CasinoIndexRecord header = newCount == 1 ? added : ReadIndexRecord(1);
  if (newCount == 1) added.EntryCount = 1;
  header.EntryCount = static_cast<int16_t>(newCount);

  // The data record goes first; should it or the index fail, the data file is cut back, so
  // nothing of the entry is left.
  try {
    rt::Put(kDataChannel, EncodeCasinoEntry(entry_), dataRecord);
    rt::RewriteSafely(
        kIndexChannel,
        [&] {
          rt::Put(kIndexChannel, rt::Encode(added), newCount);
          if (newCount > 1) rt::Put(kIndexChannel, rt::Encode(header), 1);
        },
        rt::RewriteFrom::OldFile);
  } catch (const rt::RuntimeError&) {
    try {
      // Cut back to where the new record starts or, when records named but missing lay
      // before it, to the old end; a short last record there keeps its bytes, filled up
      // with the zeros it reads with.
      rt::Seek(kDataChannel, std::min(dataRecord, oldRecords + 1));
      rt::Truncate(kDataChannel);
    } catch (const rt::RuntimeError&) {
      // The write's error is the one to report.
    }
    throw;
  }
  count_.Value(newCount);
  currentIndex_ = newCount;
  currentData_ = static_cast<int32_t>(dataRecord);
  index_ = added;
}

}  // namespace draventh::detail
