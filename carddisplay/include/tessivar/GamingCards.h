#pragma once
// A small blackjack table built from the library's pieces. GamingCards places a dealing
// shoe, a discard tray, the table cards and the card-destination buttons: it deals from
// the shoe onto the table, sends the table's cards to the tray, and moves every card
// between the tray and the table when the user switches the destination buttons (the shoe
// never gives or takes cards there). BlackjackCards places one GamingCards and a button
// that clears the table and deals thirteen cards onto it.
#include <cstdint>
#include <memory>

#include "fenmorrow/GamingCardSelection.h"
#include "forms/commandbutton.h"
#include "forms/usercontrol.h"
#include "tessivar/DealingShoe.h"
#include "tessivar/DiscardTray.h"
#include "tessivar/TableCards.h"

namespace tessivar {

class GamingCards : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GamingCards(QWidget* parent = nullptr);
  ~GamingCards() override;

  GamingCardsPerRow CardsPerRow() const { return CardsOnTheTable_->CardsPerRow(); }
  void CardsPerRow(GamingCardsPerRow v) { CardsOnTheTable_->CardsPerRow(v); }
  // The shoe's top card, without the card-dealt event; no card when the shoe is empty.
  std::shared_ptr<ulvarine::playCard> DealACard() { return theDealingShoe_->DealACard(); }
  // Deals one card onto the table (an empty shoe's missing card raises 91).
  void DealACardOntoTheTable();
  tessivar::DealingShoe* DealingShoe() const { return theDealingShoe_; }
  // With cards on the table: they go, shuffled, to the bottom of the discards.
  void DiscardYourTableCards();
  GamingCardDisplayPossibilities DisplayCardDirection() const { return CardsOnTheTable_->DisplayCardDirection(); }
  void DisplayCardDirection(GamingCardDisplayPossibilities v) { CardsOnTheTable_->DisplayCardDirection(v); }
  // Always False; the let does nothing.
  bool DiscardDisplayWindowVisibility() const { return false; }
  void DiscardDisplayWindowVisibility(bool v) { (void)v; }
  GamingCardDisplaySpacing DisplayCardSpacing() const { return CardsOnTheTable_->DisplayCardSpacing(); }
  void DisplayCardSpacing(GamingCardDisplaySpacing v) { CardsOnTheTable_->DisplayCardSpacing(v); }
  // The table takes the cards and lays them out; the shoe's button shows pressed (no
  // click: the places stay as they were).
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards);
  DiscardPEEKPossibilities PeekATDiscards() const { return theDiscardTray_->PeekATDiscards(); }
  void PeekATDiscards(DiscardPEEKPossibilities v) { theDiscardTray_->PeekATDiscards(v); }
  bool ShoeCardDisplayWindowVisibility() const { return theDealingShoe_->CardDisplayWindowVisible(); }
  void ShoeCardDisplayWindowVisibility(bool v) { theDealingShoe_->CardDisplayWindowVisible(v); }
  bool ThereAreCardsLeftToDeal() { return theDealingShoe_->ThereAreCardsLeftToDeal(); }

  // Brings the shoe to the front and lays the table out in rows, normally spaced.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void Terminate() override;

 private:
  void SwitchTo(int16_t place);

  tessivar::DealingShoe* theDealingShoe_;
  DiscardTray* theDiscardTray_;
  TableCards* CardsOnTheTable_;
  fenmorrow::GamingCardSelection* GamingCardSelection_;
  int16_t currentPlace_ = 0;
  int16_t previousPlace_ = 0;
  std::shared_ptr<ulvarine::aBunchOfCards> movingBunch_;
};

class BlackjackCards : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BlackjackCards(QWidget* parent = nullptr);

  // Clears the table, then deals up to thirteen cards onto it while the shoe has cards.
  void Deal13CardsOntoTheTable();
  tessivar::DealingShoe* DealingShoe() const { return GamingCards_->DealingShoe(); }

 private:
  GamingCards* GamingCards_;
  forms::CommandButton* cmdDeal13Cards_;
};

}  // namespace tessivar
