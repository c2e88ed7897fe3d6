#pragma once
// The card display panel: the most recent cards handed to it, up to a maximum of 2 to 13,
// as a row of card pictures on a three-D panel with a caption, overlapping or side by
// side. Every card handed in is kept in a card collection and drawn into the next of the
// visual cards 1 to 13; a full panel drops its oldest card and draws the rest again one
// place to the left before the new one. The panel is sized from its width table for the
// maximum, in whole pixels; the cards keep their places relative to each other.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "ilvestra/VisualCardObject.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"

namespace tessivar {

enum class CardDisplayPossibilities : int32_t {
  panelCardsOverlap = 1,
  panelCardsAreSideToSide = 2,
};

enum class CardPanelSlideDirections : int32_t {
  CardsSlideRightToLeft = -1,
  CardsDontSlide = 0,
  CardsSlideLeftToRight = 1,
};

enum class CardPanelGoodies : int32_t {
  panelDefaultCards = 13,
  TwipsToPixelsConversionX = 88,
  TwipsToPixelsConversionY = 90,
};

class CardDisplayPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardDisplayPanel(QWidget* parent = nullptr);
  ~CardDisplayPanel() override;

  // The design size of the panel and the control.
  static constexpr int kWidthTwips = 9855;
  static constexpr int kHeightTwips = 1830;
  static constexpr const char* kDesignCaption = "Last 13 Cards In the Shoe...";
  // The panel's width in twips for n = 2 to 13 cards, overlapping and side by side.
  static int16_t TableWidthTwips(CardDisplayPossibilities mode, int16_t n);

  int16_t CardsInPanel();
  CardDisplayPossibilities CardsShouldDisplayAs() const { return cardsShouldDisplayAs_; }
  void CardsShouldDisplayAs(CardDisplayPossibilities v);
  CardPanelSlideDirections CardSlideDirection() const { return cardSlideDirection_; }
  void CardSlideDirection(CardPanelSlideDirections v);
  void EscapeKeyWasPressed() {}
  // The oldest (newest) card, which stays; no card when the panel is empty.
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard();
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard();
  // Takes card number RequestedCard out and hides its picture; the other pictures stay
  // where they are. A number outside 1 to the count raises the collection's error.
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(int16_t RequestedCard);
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard);
  int16_t MaximumCardsInPanel() const { return maximumCardsInPanel_; }
  // 0 is ignored; 2 to 13 is stored; any other number only beeps.
  void MaximumCardsInPanel(int16_t v);
  std::string PanelCaption() const { return panelCardBufferDisplay_->Caption(); }
  void PanelCaption(const std::string& v);
  bool PanelIsEmpty();
  bool PanelIsNotEmpty();
  bool PanelIsFull();
  // A new empty collection, then the cards are laid out; the pictures stay.
  void ResetYourSelf();
  // Drops the oldest card; the pictures stay. An empty panel raises the collection's error.
  void RemoveTheTopCard();
  int16_t WindowSize() const { return maximumCardsInPanel_; }
  // 0 is ignored; 2 to 13 becomes the maximum and the cards are laid out; any other
  // number only beeps.
  void WindowSize(int16_t v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

 private:
  static const forms::PropertyTable<CardDisplayPanel>& Properties();
  ulvarine::aBunchOfCards& Cards();
  void LayOut();
  void Draw(int16_t k, const ulvarine::playCard& card);
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  forms::Panel3D* panelCardBufferDisplay_;
  forms::ControlArray<ilvestra::VisualCardObject> VisualCardObject{"VisualCardObject"};
  // Each card's left edge in twips, kept exactly so that rounding to pixels never drifts.
  std::array<double, 14> cardLeft_{};
  std::shared_ptr<ulvarine::aBunchOfCards> cards_;
  int16_t maximumCardsInPanel_ = 13;
  CardDisplayPossibilities cardsShouldDisplayAs_ = static_cast<CardDisplayPossibilities>(0);
  CardPanelSlideDirections cardSlideDirection_ = CardPanelSlideDirections::CardsSlideRightToLeft;
};

}  // namespace tessivar
