#pragma once
// The cards lying on the table: a thin wrapper whose every member passes straight to its
// placed rows of display cards, CardsOnTheTable.
#include <memory>

#include "forms/usercontrol.h"
#include "tessivar/aBunchOfDisplayCards.h"

namespace tessivar {

class TableCards : public forms::UserControl {
  Q_OBJECT

 public:
  explicit TableCards(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 9600;
  static constexpr int kHeightTwips = 2400;

  GamingCardsPerRow CardsPerRow() const { return CardsOnTheTable_->CardsPerRow(); }
  void CardsPerRow(GamingCardsPerRow v) { CardsOnTheTable_->CardsPerRow(v); }
  GamingCardDisplayPossibilities DisplayCardDirection() const { return CardsOnTheTable_->DisplayCardDirection(); }
  void DisplayCardDirection(GamingCardDisplayPossibilities v) { CardsOnTheTable_->DisplayCardDirection(v); }
  GamingCardDisplaySpacing DisplayCardSpacing() const { return CardsOnTheTable_->DisplayCardSpacing(); }
  void DisplayCardSpacing(GamingCardDisplaySpacing v) { CardsOnTheTable_->DisplayCardSpacing(v); }
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourBunchOfCards() { return CardsOnTheTable_->GiveMeYourBunchOfCards(); }
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards) {
    CardsOnTheTable_->HereIsABunchOfCards(TheBunchOfCards);
  }
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) { CardsOnTheTable_->HereIsACard(ThisCard); }
  void ShowYourCards() { CardsOnTheTable_->ShowYourCards(); }
  bool ThereAreCardsOnTheTable() const { return CardsOnTheTable_->ThereAreCardsOnTheTable(); }

  void InitProperties() override;
  // Reads and keeps nothing; the rows lay their cards out left to right.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  void ApplyAmbientColours();

  aBunchOfDisplayCards* CardsOnTheTable_;
};

}  // namespace tessivar
