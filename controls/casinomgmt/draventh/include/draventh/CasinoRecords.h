#pragma once
// The records of the casino database: the 302-byte index record, the 758-byte data record
// (an older casino descriptor, ostrevin::CasinoDescriptorEntry, stored field by field),
// the current descriptor that a host receives, and the summary of an entry.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ostrevin/EnvironmentRecords.h"
#include "ostrevin/ShuffleDescriptorRecord.h"
#include "ostrevin/TableControlRecord.h"
#include "ostrevin/TableSetupRecord.h"
#include "rt/date.h"
#include "rt/fields.h"

namespace draventh {

inline constexpr int32_t kCasinoIndexRecordLength = 302;
inline constexpr int32_t kCasinoDataRecordLength = 758;

enum class DecksInGamePossibilities : int32_t {
  aGameWithNoDecks = 0,
  aSingleDeckGame = 1,
  aDoubleDeckGame = 2,
  aThreeDeckGame = 3,
  aFourDeckGame = 4,
  aFiveDeckGame = 5,
  aSixDeckGame = 6,
  aSevenDeckGame = 7,
  anEightDeckGame = 8,
  aTenDeckGame = 10,
  aTwelveDeckGame = 12,
};

// One entry of the index file. Record 1 is also the header: its EntryCount is the number
// of entries; in other records that field is not read. The bytes named by their offset
// carry nothing this system reads, and are written back as they were read.
struct CasinoIndexRecord {
  int16_t EntryCount = 0;
  std::array<uint8_t, 2> Bytes2{};
  rt::Date DateStamp;  // when the entry was written
  std::array<uint8_t, 12> Bytes12{};
  int32_t DataRecordNumber = 0;  // 0: the entry has no data record
  int32_t CasinoType = 0;
  std::array<uint8_t, 2> Bytes32{};
  std::array<uint8_t, 8> Bytes34{};
  std::string FirstText;   // 130 bytes on disk
  std::string SecondText;  // 130 bytes on disk
  RT_FIELDS(EntryCount, Bytes2, DateStamp, Bytes12, DataRecordNumber, CasinoType, Bytes32, Bytes34,
            rt::FixedText<130>(FirstText), rt::FixedText<130>(SecondText))
  bool operator==(const CasinoIndexRecord&) const = default;
};

// The current form of a casino descriptor, as the host receives it.
struct aCasinoDescriptorRecord {
  int32_t CasinoLocation = 0;
  ostrevin::TableControlRecord TableControl;
  ostrevin::ShuffleDescriptorRecord ShuffleDescriptor;
  ostrevin::TableSpecificationsRecord TableSpecifications;
  RT_FIELDS(CasinoLocation, TableControl, ShuffleDescriptor, TableSpecifications)
  bool operator==(const aCasinoDescriptorRecord&) const = default;
};

// What the host is told of each entry the user reaches.
struct CasinoDescriptorSummaryBlock {
  std::string CasinoDescription;  // the entry's 50 bytes as they are
  std::string CasinoLocale;       // always empty
  std::string CasinoName;         // the entry's 25 bytes as they are
  DecksInGamePossibilities NumberOfDecks = DecksInGamePossibilities::aGameWithNoDecks;  // DeckCount, unchecked
  int32_t RecordNumber = 0;  // the data record number
  int32_t ShuffleCode = 0;   // never set
  bool operator==(const CasinoDescriptorSummaryBlock&) const = default;
};

// ---- the data record's bytes

// The 758 bytes of an entry.
std::vector<uint8_t> EncodeCasinoEntry(const ostrevin::CasinoDescriptorEntry& entry);
// An entry read from the first 758 bytes; fewer raise 62 and leave `entry` as it was.
void DecodeCasinoEntry(std::span<const uint8_t> bytes, ostrevin::CasinoDescriptorEntry& entry);
// One line a field, "offset name = value".
std::string DumpCasinoEntry(const ostrevin::CasinoDescriptorEntry& entry);

// ---- between the older and the current descriptor

// The entry as a current descriptor: the fields the two share, each in its place (sign or
// byte widened where the current field is wider); every other field zero or empty.
aCasinoDescriptorRecord ToCasinoDescriptorRecord(const ostrevin::CasinoDescriptorEntry& entry);
// The reverse: the shared fields of the descriptor into the entry; the entry's fields that
// the descriptor does not carry keep their values. A value too wide for its entry field
// raises 6 with the entry unchanged.
void FillCasinoEntry(const aCasinoDescriptorRecord& descriptor, ostrevin::CasinoDescriptorEntry& entry);

// The summary of an entry at a data record number.
CasinoDescriptorSummaryBlock SummaryOf(const ostrevin::CasinoDescriptorEntry& entry, int32_t recordNumber);

}  // namespace draventh
