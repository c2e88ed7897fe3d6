#pragma once
// The two card peek windows: a card window with a scrolling control that lets the user
// peek along the cards. Every scroll step is reported by WindowWasScrolled as the change
// of position (the peek distance) and the new position (the peek pointer); the host
// decides what a step means. Both offer the card members of what they hold under the
// same names; of their settings only "WindowSize" is saved.
//
// CardPeekWindow: a card display window over a horizontal scroll bar (the bar's default
// range and steps). CardPeek3Window: a card display panel with a spin counter on it; its
// cards are handed to the panel without a folder change.
#include <cstdint>
#include <memory>
#include <string>

#include "fenmorrow/SpinCounter.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"
#include "tessivar/CardDisplayPanel.h"
#include "tessivar/CardDisplayWindow.h"

namespace tessivar {

// The peek pointer and distance of both windows, made on first use.
class PeekCounters {
 public:
  // Distance = position - the pointer (16-bit; 6 on overflow, and nothing changes), then
  // the pointer = newPointer.
  void Step(int16_t position, int16_t newPointer);
  int16_t Distance() { return Distance_().Value(); }
  int16_t Pointer() { return Pointer_().Value(); }
  void Release() {
    pointer_.reset();
    distance_.reset();
  }

 private:
  harrowel::IntegerData& Pointer_();
  harrowel::IntegerData& Distance_();
  std::unique_ptr<harrowel::IntegerData> pointer_;
  std::unique_ptr<harrowel::IntegerData> distance_;
};

class CardPeekWindow : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardPeekWindow(QWidget* parent = nullptr);

  int16_t CardsInPanel() { return window_->CardsInPanel(); }
  CardDisplayPossibilities CardsShouldDisplayAs() const { return window_->CardsShouldDisplayAs(); }
  void CardsShouldDisplayAs(CardDisplayPossibilities v) { window_->CardsShouldDisplayAs(v); }
  CardPanelSlideDirections CardSlideDirection() const { return window_->CardSlideDirection(); }
  void CardSlideDirection(CardPanelSlideDirections v) { window_->CardSlideDirection(v); }
  void EscapeKeyWasPressed() {}
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard() { return window_->GiveMeTheFirstCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard() { return window_->GiveMeTheLastCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(int16_t RequestedCard) {
    return window_->GiveMeTheSpecificCard(RequestedCard);
  }
  // Through the inner window, so inside Stuff.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) { window_->HereIsACard(ThisCard); }
  int16_t MaximumCardsInPanel() const { return window_->MaximumCardsInPanel(); }
  void MaximumCardsInPanel(int16_t v) { window_->MaximumCardsInPanel(v); }
  std::string PanelCaption() const { return window_->PanelCaption(); }
  void PanelCaption(const std::string& v) { window_->PanelCaption(v); }
  bool PanelIsEmpty() { return window_->PanelIsEmpty(); }
  bool PanelIsFull() { return window_->PanelIsFull(); }
  bool PanelIsNotEmpty() { return window_->PanelIsNotEmpty(); }
  void ResetYourSelf() { window_->ResetYourSelf(); }
  bool ScrollBarVisibility() const { return !scrollBar_->isHidden(); }
  void ScrollBarVisibility(bool v);
  int16_t WindowSize() const { return window_->WindowSize(); }
  void WindowSize(int16_t v);

  // The last reported distance and pointer.
  int16_t PeekDistance() { return counters_.Distance(); }
  int16_t PeekPointer() { return counters_.Pointer(); }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override { counters_.Release(); }

 signals:
  void WindowWasScrolled(int16_t thePeekDistance, int16_t thePeekPointer);

 protected:
  void Resize() override;

 private:
  void Scrolled();
  void BarFollowsTheWindow();

  CardDisplayWindow* window_;
  forms::ScrollBar* scrollBar_;
  PeekCounters counters_;
};

class CardPeek3Window : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardPeek3Window(QWidget* parent = nullptr);

  int16_t CardsInPanel() { return panel_->CardsInPanel(); }
  CardDisplayPossibilities CardsShouldDisplayAs() const { return panel_->CardsShouldDisplayAs(); }
  void CardsShouldDisplayAs(CardDisplayPossibilities v) { panel_->CardsShouldDisplayAs(v); }
  CardPanelSlideDirections CardSlideDirection() const { return panel_->CardSlideDirection(); }
  void CardSlideDirection(CardPanelSlideDirections v) { panel_->CardSlideDirection(v); }
  void EscapeKeyWasPressed() {}
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard() { return panel_->GiveMeTheFirstCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard() { return panel_->GiveMeTheLastCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(int16_t RequestedCard) {
    return panel_->GiveMeTheSpecificCard(RequestedCard);
  }
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) { panel_->HereIsACard(ThisCard); }
  int16_t MaximumCardsInPanel() const { return panel_->MaximumCardsInPanel(); }
  void MaximumCardsInPanel(int16_t v) { panel_->MaximumCardsInPanel(v); }
  std::string PanelCaption() const { return panel_->PanelCaption(); }
  void PanelCaption(const std::string& v) { panel_->PanelCaption(v); }
  bool PanelIsEmpty() { return panel_->PanelIsEmpty(); }
  bool PanelIsFull() { return panel_->PanelIsFull(); }
  bool PanelIsNotEmpty() { return panel_->PanelIsNotEmpty(); }
  void ResetYourSelf() { panel_->ResetYourSelf(); }
  bool SpinButtonVisibility() const { return !spinCounter_->isHidden(); }
  void SpinButtonVisibility(bool v);
  int16_t WindowSize() const { return panel_->WindowSize(); }
  void WindowSize(int16_t v);

  int16_t PeekDistance() { return counters_.Distance(); }
  int16_t PeekPointer() { return counters_.Pointer(); }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override { counters_.Release(); }

 signals:
  void WindowWasScrolled(int16_t thePeekDistance, int16_t thePeekPointer);

 protected:
  void Resize() override;

 private:
  void CounterChanged(int16_t NewCounterValue);

  CardDisplayPanel* panel_;
  fenmorrow::SpinCounter* spinCounter_;
  PeekCounters counters_;
};

}  // namespace tessivar
