#pragma once
// The card collection of a .CardsDB card-database file: a file of numbered records that
// opens with the system's file stamp and a .CardsDB stamp. The object checks that header;
// the records themselves have no layout yet, so reading or writing one is refused.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/fields.h"
#include "rt/variant.h"
#include "ulvarine/BunchOfCardsHolder.h"

namespace ulvarine {

enum class CardsDBFileGoodies : int32_t { CardsDBFileStampID = 69216921, CardsDBFileStampID2005 = 216921 };

enum class CardsDBFilePossibilities : int32_t {
  CardsDBFileCardsAreCards = 0,
  CardsDBFileCardsAreInDecks = 1,
  CardsDBFileCardsAreInShoes = 2,
};

enum class CardsDBDeckCount : int32_t {
  noCardsDBDecks = 0,
  CardsDB1Deck = 1,
  CardsDB2Deck = 2,
  CardsDB4Deck = 4,
  CardsDB5Deck = 5,
  CardsDB6Deck = 6,
  CardsDB8Deck = 8,
  CardsDB10Deck = 10,
  CardsDB12Deck = 12,
};

struct CardsDBFileIDBlock {
  int32_t OrvaneFileStamp = 0;
  int32_t CardsFileStamp = 0;
  RT_FIELDS(OrvaneFileStamp, CardsFileStamp)
  bool operator==(const CardsDBFileIDBlock&) const = default;
};

struct CardsDBFileHeaderBlock {
  CardsDBFileIDBlock ID;
  std::string CardsFileDescriptor;
  int16_t NumberOfCardsInFile = 0;
  CardsDBDeckCount NumberOfDecks = CardsDBDeckCount::noCardsDBDecks;
};

inline constexpr int16_t kCardsDBHeaderRecordLength = 18;
inline constexpr int32_t kCardsDBFileError = 2114;
inline constexpr const char* kCardsDBFileErrorText = "Orvane-2114 (CardsDB Error) - Invalid/Empty .CardsDB File.";
// The file every open names, in the current folder.
inline constexpr const char* kCardsDBFileName = "Filename";

class aCardsDBFile final : public BunchOfCardsHolder {
 public:
  aCardsDBFile() = default;

  // The file's cards are not loaded from the shared card file, and nothing is stacked on them.
  void LoadYourSelf() override {}
  void StackThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>&) override {}
  // A .CardsDB record has no layout to build, so nothing is appended: raises 59.
  void SaveYourSelf() override;

  std::shared_ptr<aBunchOfCards> GimmeSomeCards() const { return HeldCards(); }
  std::shared_ptr<aBunchOfCards> GimmeTheCards() const { return HeldCards(); }
  // Checks the header (a missing file raises 53 and is not created; wrong stamps raise
  // 2114), then refuses the record itself with 59, as it has no layout to read.
  void ReadDataBaseRecord(int32_t RecordNumber);
  void ReadYourRecentCards() { ReadDataBaseRecord(1); }
  std::string StarDotCards() const { return "*.Cards"; }

 private:
  void CheckTheHeader();
  [[noreturn]] void RefuseTheRecord() const;

  CardsDBFileHeaderBlock header_;
  int32_t currentRecordNumber_ = 0;
  rt::Variant currentRecord_;
};

}  // namespace ulvarine
