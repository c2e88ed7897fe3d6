#pragma once
// The discard tray: the cards of finished rounds, kept until the next shuffle gathers
// them. Cards added go to the bottom; the tray hands its whole collection over and can
// take another collection over, both without copying.
#include <memory>

#include "ulvarine/BunchOfCardsHolder.h"

namespace ulvarine {

class aDiscardTrayOfCards final : public BunchOfCardsHolder {
 public:
  aDiscardTrayOfCards() = default;

  // The given collection object becomes the tray's own; the caller and the tray share it.
  void AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) override { HeldCards(TheseCards); }
  std::shared_ptr<aBunchOfCards> AssumeTheseCards() override { return BunchOfCardsHolder::AssumeTheseCards(); }
  // The held collection itself, with all the discards; the tray starts a new empty one.
  std::shared_ptr<aBunchOfCards> GiveMeYourBunchOfCards() override;
};

}  // namespace ulvarine
