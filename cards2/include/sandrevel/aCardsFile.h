#pragma once
// The second library's .Cards card file: the first library's layout, read into and written
// from a collection of this library that the file object holds. The file is the shared card
// file of the first library; the caller opens and closes it around a load or save.
#include <memory>
#include <string>

#include "sandrevel/aBunchOfCards2.h"
#include "ulvarine/aCardsFile.h"

namespace sandrevel {

using ulvarine::CardsFileGoodies;
using ulvarine::CardsFileHeaderBlock;
using ulvarine::CardsFileIDBlock;
using ulvarine::CardsFilePossibilities;
using ulvarine::kOrvaneFileStamp;

class aCardsFile final : public BunchOfCards2Holder {
 public:
  aCardsFile();

  // Reads the header from the start of the shared card file, then the cards that follow,
  // below the cards held.
  void LoadYourSelf() override;
  // Writes the header and every card from the start of the shared card file, and cuts the
  // file after the last record. The cards stay held.
  void SaveYourSelf() override;
  // Shows "GiveMeTheseCards invalid in this context" and hands out nothing.
  std::shared_ptr<aBunchOfCards2> GiveMeTheseCards(int16_t, int16_t) override {
    InvalidInThisContext("GiveMeTheseCards");
    return nullptr;
  }

  // The held collection itself, shared with the caller.
  std::shared_ptr<aBunchOfCards2> GimmeSomeCards() const { return HeldCards(); }
  std::shared_ptr<aBunchOfCards2> GimmeTheCards() const { return HeldCards(); }
  // 132-byte card records from the shared card file's current position, no header.
  void ReadYourCards() { Held().LoadYourSelf(); }
  std::string StarDotCards() const { return "*.Cards"; }

 private:
  std::shared_ptr<BunchOfCards2> cards_;
  CardsFileHeaderBlock header_;  // the header last read or written
};

}  // namespace sandrevel
