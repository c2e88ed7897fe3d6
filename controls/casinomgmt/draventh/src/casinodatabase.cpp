#include "casinodatabase.h"

#include <algorithm>
#include <array>
#include <span>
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
std::array<uint8_t, N> ReadRecord(int16_t channel, int64_t n) {
  std::array<uint8_t, N> bytes{};
  if (n >= 1 && n <= RecordsIn(channel, static_cast<int32_t>(N))) rt::Get(channel, bytes, n);
  return bytes;
}

// The most entries the 16-bit count holds.
constexpr int32_t kMostEntries = INT16_MAX;

// The index records a look through every entry reads: those the file holds, counted or
// not (a count damaged low leaves entries beyond it whose records are still theirs), but
// none past the largest count the 16-bit field holds, so a huge file is not read to its end.
int64_t IndexRecordsToRead() {
  return std::min<int64_t>(RecordsIn(kIndexChannel, kCasinoIndexRecordLength), kMostEntries);
}

// The farthest data record an index record's number is followed to, with the data file
// holding `wholeRecords`: where an Add of this file could have put a record. Each Add
// appends at most one past the whole records and one index record, and no entry is past
// the most the count holds. A number beyond that is damage, and following it would make
// a file of up to terabytes.
int64_t FarthestDataRecord(int64_t wholeRecords) {
  return std::min<int64_t>(wholeRecords + IndexRecordsToRead(), kMostEntries);
}

// Whether data record `n`, named by an index record, is followed, the files as their
// channels now stand: a record the data file holds (reading or writing it grows nothing,
// and an Add puts its record just past whole records however many there are), or one
// where an Add could have put it.
bool Followed(int64_t n) {
  const int64_t records = RecordsIn(kDataChannel, kCasinoDataRecordLength);
  return n <= std::max(records, FarthestDataRecord(rt::Lof(kDataChannel) / kCasinoDataRecordLength));
}

// What an Add put into the data file, to take back when its index fails to follow.
struct Appended {
  int64_t record = 0;          // where the new record went
  int64_t oldLength = 0;       // the data file's length before
  std::vector<uint8_t> piece;  // a short last record the file ended with before, if any
};

// Under the data file's save lock: takes back what an Add appended, so the data file reads
// as before, and cuts nothing that is not the Add's own. `confirm`: the lock was let go
// since the append, so another save may have gone on from it: only a file that still ends
// with exactly the appended record is cut; otherwise the record stays, unreached, as a
// stopped Add's does. Without `confirm` (the put itself failed, the lock held throughout)
// whatever lies past the old end is the put's.
void TakeBack(const Appended& a, std::span<const uint8_t> bytes, bool confirm) {
  constexpr int32_t length = kCasinoDataRecordLength;
  if (confirm) {
    if (rt::Lof(kDataChannel) != a.record * length) return;
    const auto last = ReadRecord<kCasinoDataRecordLength>(kDataChannel, a.record);
    if (!std::equal(bytes.begin(), bytes.end(), last.begin(), last.end())) return;
  }
  auto allZero = [](std::span<const uint8_t> b) {
    return std::all_of(b.begin(), b.end(), [](uint8_t x) { return x == 0; });
  };
  const int64_t whole = a.oldLength / length;
  const int64_t oldRecords = (a.oldLength + length - 1) / length;
  // The records before the new one stay, less those past the old end that read as all
  // zero: the gap the put left before a record named but missing, which reads as it did
  // (a record beyond the end reads as zeros). One another save wrote into stays.
  int64_t keep = a.record - 1;
  while (keep > oldRecords && allZero(ReadRecord<kCasinoDataRecordLength>(kDataChannel, keep))) --keep;
  // A short last record the file ended with is put back as it was: written over by the
  // new record, or filled up with zeros behind it.
  bool pieceBack = false;
  if (!a.piece.empty()) {
    if (keep < oldRecords) {
      pieceBack = true;
    } else if (keep == oldRecords) {
      const auto filled = ReadRecord<kCasinoDataRecordLength>(kDataChannel, oldRecords);
      pieceBack = std::equal(a.piece.begin(), a.piece.end(), filled.begin()) &&
                  allZero(std::span(filled).subspan(a.piece.size()));
    }
    if (pieceBack) keep = whole;
  }
  rt::Seek(kDataChannel, keep + 1);
  rt::Truncate(kDataChannel);
  if (pieceBack) rt::Put(kDataChannel, a.piece, whole + 1);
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
  // A number past what an Add could have written reads as a record beyond the end does,
  // all zero; an Update of it is refused.
  const auto bytes = Followed(currentData_) ? ReadRecord<kCasinoDataRecordLength>(kDataChannel, currentData_)
                                            : std::array<uint8_t, kCasinoDataRecordLength>{};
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

int32_t CasinoDatabaseFile::LastDataRecordNamed(int64_t wholeRecords) const {
  const int64_t records = IndexRecordsToRead();
  const int64_t bound = FarthestDataRecord(wholeRecords);
  int32_t last = 0;
  for (int32_t n = 1; n <= records; ++n) {
    const int32_t named = ReadIndexRecord(n).DataRecordNumber;
    if (named <= bound) last = std::max(last, named);
  }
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
  rt::RewriteSafely(
      kDataChannel,
      [&] {
        // Judged from the data file under the lock, as an Add of another process may have
        // put the record since: a number past what an Add could have written is damage,
        // and the file is left as it is rather than grown to it.
        if (!Followed(at)) rt::Raise(rt::err::BadRecordNumber);
        rt::Put(kDataChannel, bytes, at);
      },
      rt::RewriteFrom::OldFile);
}

void CasinoDatabaseFile::Add() {
  RequireWritable();
  const std::vector<uint8_t> bytes = EncodeCasinoEntry(entry_);
  int32_t newCount = 0;
  CasinoIndexRecord added{};
  Appended appended;
  bool put = false;  // the data record is in the file
  // What goes where is read again under the saves' locks, from the files as they are now:
  // another process may have added or saved since this one opened them, and an Add made
  // from what was read before would write over its entries or into a file no longer at
  // the name. The index's lock first, then the data file's (an Update takes only the
  // data file's), so no two processes each wait for a lock the other holds. The index's
  // lock is held until its new file is in place, so no other Add comes in between.
  try {
    rt::RewriteSafely(
        kIndexChannel,
        [&] {
          // The channel stands on a copy of the index at its name. The count is checked
          // as Open checks it.
          CasinoIndexRecord header = ReadIndexRecord(1);
          const int64_t indexRecords = RecordsIn(kIndexChannel, kCasinoIndexRecordLength);
          newCount = static_cast<int32_t>(std::clamp<int64_t>(header.EntryCount, 0, indexRecords)) + 1;
          if (newCount > kMostEntries) rt::Raise(rt::err::Overflow);
          // The new record goes after every whole data record and every record an index
          // record names (within what an Add could have written), so it is nobody's yet:
          // a record no entry reaches may be what an Add stopped before its index left, or
          // what an older writer that kept no index wrote, and stays to be recovered; a
          // data file that lost its last records (never synced before the index was) does
          // not hand their numbers out again. Only a piece shorter than a record past all
          // of them, which no entry reaches, is written over.
          rt::WriteUnderSaveLock(kDataChannel, [&] {
            // The length is the data file's under the lock, another process's Add included.
            appended.oldLength = rt::Lof(kDataChannel);
            const int64_t wholeRecords = appended.oldLength / kCasinoDataRecordLength;
            appended.record = std::max<int64_t>(wholeRecords, LastDataRecordNamed(wholeRecords)) + 1;
            if (appended.record > INT32_MAX) rt::Raise(rt::err::Overflow);
            if (appended.oldLength > wholeRecords * kCasinoDataRecordLength) {
              appended.piece.resize(static_cast<size_t>(appended.oldLength - wholeRecords * kCasinoDataRecordLength));
              rt::Get(kDataChannel, appended.piece, wholeRecords + 1);
            }
            try {
              rt::Put(kDataChannel, bytes, appended.record);
            } catch (const rt::RuntimeError&) {
              try {
                TakeBack(appended, bytes, false);
              } catch (const rt::RuntimeError&) {
                // The write's error is the one to report.
              }
              throw;
            }
            put = true;
          });
          added = ReadIndexRecord(newCount);
          added.DateStamp = rt::Date::Now();
          added.DataRecordNumber = static_cast<int32_t>(appended.record);
          added.CasinoType = entry_.CasinoType;
          if (newCount == 1) added.EntryCount = 1;
          header.EntryCount = static_cast<int16_t>(newCount);
          rt::Put(kIndexChannel, rt::Encode(added), newCount);
          if (newCount > 1) rt::Put(kIndexChannel, rt::Encode(header), 1);
        },
        rt::RewriteFrom::OldFile);
  } catch (const rt::RuntimeError&) {
    // The index did not take the entry: its data record goes again, so nothing of the
    // entry is left, when it is still the data file's last.
    if (put) {
      try {
        rt::WriteUnderSaveLock(kDataChannel, [&] { TakeBack(appended, bytes, true); });
      } catch (const rt::RuntimeError&) {
        // The write's error is the one to report; the record stays, unreached.
      }
    }
    throw;
  }
  count_.Value(newCount);
  currentIndex_ = newCount;
  currentData_ = static_cast<int32_t>(appended.record);
  index_ = added;
}

}  // namespace draventh::detail
