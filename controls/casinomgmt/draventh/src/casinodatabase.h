#pragma once
// The casino database's file work, apart from the control that shows it: the index and
// data files open on channels 13 and 15, the entry last read, and the moves, reads and
// writes behind the casino database control. Shows nothing but its beeps and one message
// box, through the run time.
#include <cstdint>
#include <optional>

#include "draventh/CasinoRecords.h"
#include "harrowel/LongData.h"
#include "ostrevin/EnvironmentRecords.h"

namespace draventh::detail {

// The two generations of file names; both hold the same format.
enum class DatabaseNames : int16_t { Old, New };

class CasinoDatabaseFile {
 public:
  // Opens the index and the data file of the generation (a missing file is made empty)
  // and takes the entry count from index record 1. Either both stay open or, when one
  // cannot be opened, neither; a channel already open raises 55. An empty database tells
  // "Corrupt .DBX file" under the old names and nothing under the new. Returns the count.
  // When either file may not be written (a read-only file or medium), both are opened for
  // reading: the entries can be browsed, and Update and Add raise 70.
  int32_t Open(DatabaseNames names);
  // Closes both files.
  void Close();

  // Reads index record n and its data record; n of 0 or less does nothing. An entry
  // without a data record beeps and leaves the entry buffer empty. One whose data record
  // number is past what an Add could have written (see LastDataRecordNamed) is damaged:
  // it reads as empty, as a record beyond the data file's end does.
  void ReadEntry(int32_t n);
  // Moves to entry n and gives its summary; beyond the entry count it beeps and gives none.
  std::optional<CasinoDescriptorSummaryBlock> MoveTo(int32_t n);

  // The entry buffer as a current descriptor.
  aCasinoDescriptorRecord Descriptor() const { return ToCasinoDescriptorRecord(entry_); }
  // A descriptor from the host into the entry buffer (the fields it carries).
  void Accept(const aCasinoDescriptorRecord& descriptor) { FillCasinoEntry(descriptor, entry_); }

  // Whether there is a data record to write the entry to; beeps when there is none.
  bool CanUpdate() const;
  // Writes the entry buffer over its data record. 70 when the files are open for reading;
  // 63, writing nothing, when the record is past what an Add could have written into the
  // data file as it is under the save's lock (see LastDataRecordNamed).
  void Update();
  // Appends the entry buffer as a new data record and a new index entry pointing at it,
  // and counts it in index record 1. The count and the new record's place are read under
  // the saves' locks of both files (the index's first, then the data file's), from the
  // files at their names: what another process added or saved since Open stays, and the
  // new entry is the count found there plus one. The new record goes after the last whole
  // data record and after the highest one any index record names, counted or not, as far
  // as an Add could have written (see LastDataRecordNamed); no whole data record is ever
  // removed (one an Add stopped before its index left stays, to be recovered), only a
  // piece shorter than a record beyond all of them is written over. When a write fails,
  // the index and every data record read as before: the record appended goes again, when
  // the data file still ends with it. 70 when the files are open for reading.
  void Add();

  int32_t EntryCount() const { return count_.Value(); }
  int32_t CurrentIndexRecord() const { return currentIndex_; }
  int32_t CurrentDataRecord() const { return currentData_; }
  const ostrevin::CasinoDescriptorEntry& Entry() const { return entry_; }
  const CasinoIndexRecord& Index() const { return index_; }

 private:
  CasinoIndexRecord ReadIndexRecord(int32_t n) const;
  // The highest data record number any index record names (0 when none names one), of
  // those an Add of this file could have written: no further past the data file's
  // `wholeRecords` than the index holds records, and none past the most entries the count
  // holds (32,767). A number beyond that is damage and is not followed.
  int32_t LastDataRecordNamed(int64_t wholeRecords) const;
  void RequireWritable() const;

  ostrevin::CasinoDescriptorEntry entry_{};
  CasinoIndexRecord index_{};
  harrowel::LongData count_;
  int32_t currentIndex_ = 0;
  int32_t currentData_ = 0;
  bool writable_ = true;
};

}  // namespace draventh::detail
