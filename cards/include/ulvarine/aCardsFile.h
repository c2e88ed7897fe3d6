#pragma once
// The .Cards card file: a short header and then the cards' records from the top. The file
// is the shared card file; the caller opens and closes it around a load or save.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/fields.h"
#include "ulvarine/BunchOfCardsHolder.h"

namespace ulvarine {

// The system-wide file stamp at the start of the system's files.
inline constexpr int32_t kOrvaneFileStamp = 21692169;

enum class CardsFileGoodies : int32_t { CardsFileStampID2004 = 692169, CardsFileStampID = 69216921 };

enum class CardsFilePossibilities : int32_t {
  CardsFileCardsAreCards = 0,
  CardsFileCardsAreInDecks = 1,
  CardsFileCardsAreInShoes = 2,
};

struct CardsFileIDBlock {
  int32_t OrvaneFileStamp = 0;
  int32_t CardsFileStamp = 0;
  RT_FIELDS(OrvaneFileStamp, CardsFileStamp)
  bool operator==(const CardsFileIDBlock&) const = default;
};

struct CardsFileHeaderBlock {
  CardsFileIDBlock ID;
  std::string CardsFileDescriptor;
  int16_t NumberOfCardsInFile = 0;
  RT_FIELDS(ID, CardsFileDescriptor, NumberOfCardsInFile)
  bool operator==(const CardsFileHeaderBlock&) const = default;
};

// The .Cards layout on the shared card file, for every card-file class. Load reads the
// header from the start of the file into `header` (a header cut short is judged by the
// stamps it holds), then appends the records its kind announces to `cards`; a file without
// a .Cards header is read as records from its first byte. Save writes the header for the
// cards, then every card's record, and cuts the file after the last one.
void LoadCardsFile(BunchOfCards& cards, CardsFileHeaderBlock& header);
void SaveCardsFile(aBunchOfCards& cards, CardsFileHeaderBlock& header);

// What is wrong with a card file as a file, for telling a person why it gave no card.
enum class CardsFileFault { None, Empty, CutShort, NotACardsFile };
// Judges the shared card file by its bytes: Empty with none; NotACardsFile without the
// stamps of a .Cards header; CutShort when it ends inside its header or before the last
// record its header counts; None otherwise (a whole file, which may count no cards). The
// position is left at the start of the file.
CardsFileFault JudgeSharedCardsFile();
// "<name> gave no cards: " and why, as a person reads it.
std::string NoCardsMessage(const std::string& name, CardsFileFault fault);
// What a person is told of the shared card file, named `name`, once a load from it gave
// `given` cards: with none, why (NoCardsMessage); with some from a file that ends before
// the last record its header counts, "<name> holds N of the M cards its header counts: the
// file is cut short." (N the records it holds whole); otherwise nothing (""). The position
// is left at the start of the file.
std::string LoadedCardsFileMessage(const std::string& name, int16_t given);

class aCardsFile final : public BunchOfCardsHolder {
 public:
  aCardsFile();

  // Reads the header from the start of the shared card file, then the cards that follow.
  void LoadYourSelf() override;
  // Writes the header and every card from the start of the shared card file, and cuts the
  // file after the last record.
  void SaveYourSelf() override;

  std::shared_ptr<aBunchOfCards> GimmeSomeCards() const { return HeldCards(); }
  std::shared_ptr<aBunchOfCards> GimmeTheCards() const { return HeldCards(); }
  // Removes every card of rank 10; the others keep their order.
  void MakeTheseCardsSpanish();
  // 132-byte card records from the shared card file's current position, no header.
  void ReadYourCards() { Held().LoadYourSelf(); }
  std::string StarDotCards() const { return "*.Cards"; }

 private:
  std::shared_ptr<BunchOfCards> cards_;
  CardsFileHeaderBlock header_;
  std::shared_ptr<playCard> currentCard_;
};

}  // namespace ulvarine
