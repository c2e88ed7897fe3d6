/*
 * A card file keeps its cards in a BunchOfCards2 it owns through the holder, and loads and saves
 * that bunch's inner collection together with header_.
 */
#include "sandrevel/aCardsFile.h"

namespace sandrevel {

aCardsFile::aCardsFile() : BunchOfCards2Holder(std::make_shared<BunchOfCards2>()) {
  cards_ = std::static_pointer_cast<BunchOfCards2>(HeldCards());
}

void aCardsFile::LoadYourSelf() { ulvarine::LoadCardsFile(*cards_->cards_, header_); }

void aCardsFile::SaveYourSelf() { ulvarine::SaveCardsFile(*cards_->cards_, header_); }

}  // namespace sandrevel
