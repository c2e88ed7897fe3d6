#pragma once
// The card display window: one card display panel filling the window, its members under
// the same names, its settings kept in the window's saved properties, the window's width
// always the panel's, and a card handed to the panel with the "Stuff" folder below rt's
// current folder made current (given back on every exit, also when the panel raises).
#include <cstdint>
#include <memory>
#include <string>

#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "tessivar/CardDisplayPanel.h"
#include "ulvarine/playCard.h"

namespace tessivar {

class CardDisplayWindow : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardDisplayWindow(QWidget* parent = nullptr);

  int16_t CardsInPanel() { return panel_->CardsInPanel(); }
  CardDisplayPossibilities CardsShouldDisplayAs() const { return panel_->CardsShouldDisplayAs(); }
  void CardsShouldDisplayAs(CardDisplayPossibilities v);
  CardPanelSlideDirections CardSlideDirection() const { return panel_->CardSlideDirection(); }
  void CardSlideDirection(CardPanelSlideDirections v);
  void EscapeKeyWasPressed() {}
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard() { return panel_->GiveMeTheFirstCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard() { return panel_->GiveMeTheLastCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(int16_t RequestedCard) {
    return panel_->GiveMeTheSpecificCard(RequestedCard);
  }
  // Inside Stuff below rt's current folder; a missing Stuff raises 76 and hands nothing over.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard);
  int16_t MaximumCardsInPanel() const { return panel_->MaximumCardsInPanel(); }
  void MaximumCardsInPanel(int16_t v);
  std::string PanelCaption() const { return panel_->PanelCaption(); }
  void PanelCaption(const std::string& v);
  bool PanelIsEmpty() { return panel_->PanelIsEmpty(); }
  bool PanelIsFull() { return panel_->PanelIsFull(); }
  bool PanelIsNotEmpty() { return panel_->PanelIsNotEmpty(); }
  void ResetYourSelf() { panel_->ResetYourSelf(); }
  int16_t WindowSize() const { return panel_->WindowSize(); }
  // 0 is ignored; 2 to 13 goes to the panel; any other value beeps. Unless 0, the window
  // then takes the panel's width.
  void WindowSize(int16_t v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  // The width snaps back to the panel's; the height is the host's.
  void Resize() override;

 private:
  static const forms::PropertyTable<CardDisplayWindow>& Properties();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }
  void FollowThePanel();

  CardDisplayPanel* panel_;
  std::string savedFolder_;
};

}  // namespace tessivar
