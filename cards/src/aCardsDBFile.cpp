#include "ulvarine/aCardsDBFile.h"

#include <vector>

#include "rt/error.h"
#include "rt/file.h"
#include "ulvarine/aCardsFile.h"

namespace ulvarine {

void aCardsDBFile::CheckTheHeader() {
  // Read-only on a channel of its own: a check neither creates the file nor disturbs the
  // shared card file.
  std::vector<uint8_t> record(kCardsDBHeaderRecordLength);
  {
    rt::ScopedChannel file(kCardsDBFileName, rt::OpenMode::Random, rt::OpenAccess::Read, kCardsDBHeaderRecordLength);
    rt::Get(file, record, 1);  // bytes past the end of the file read as 0
  }
  header_.ID = rt::Decode<CardsDBFileIDBlock>(record);

  const int32_t stamp = header_.ID.CardsFileStamp;
  if (header_.ID.OrvaneFileStamp != kOrvaneFileStamp ||
      (stamp != static_cast<int32_t>(CardsDBFileGoodies::CardsDBFileStampID) &&
       stamp != static_cast<int32_t>(CardsDBFileGoodies::CardsDBFileStampID2005)))
    rt::Raise(kCardsDBFileError, "", kCardsDBFileErrorText);
}

void aCardsDBFile::RefuseTheRecord() const {
  rt::Raise(rt::err::BadRecordLength, "aCardsDBFile",
            "Bad record length: a .CardsDB record has no layout to read or write");
}

void aCardsDBFile::ReadDataBaseRecord(int32_t /*RecordNumber*/) {
  CheckTheHeader();
  RefuseTheRecord();
}

void aCardsDBFile::SaveYourSelf() { RefuseTheRecord(); }

}  // namespace ulvarine
