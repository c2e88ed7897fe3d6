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
#include "forms/propertytable.h"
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

// The card members both windows offer under the same names, handed to what they hold
// (a card display window, or a panel directly).
template <class Inner>
class PeekCardMembers {
 public:
  int16_t CardsInPanel() { return inner_->CardsInPanel(); }
  CardDisplayPossibilities CardsShouldDisplayAs() const { return inner_->CardsShouldDisplayAs(); }
  void CardsShouldDisplayAs(CardDisplayPossibilities v) { inner_->CardsShouldDisplayAs(v); }
  CardPanelSlideDirections CardSlideDirection() const { return inner_->CardSlideDirection(); }
  void CardSlideDirection(CardPanelSlideDirections v) { inner_->CardSlideDirection(v); }
  void EscapeKeyWasPressed() {}
  std::shared_ptr<ulvarine::playCard> GiveMeTheFirstCard() { return inner_->GiveMeTheFirstCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheLastCard() { return inner_->GiveMeTheLastCard(); }
  std::shared_ptr<ulvarine::playCard> GiveMeTheSpecificCard(int16_t RequestedCard) {
    return inner_->GiveMeTheSpecificCard(RequestedCard);
  }
  // The window hands cards over inside Stuff; the panel without a folder change.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard) { inner_->HereIsACard(ThisCard); }
  int16_t MaximumCardsInPanel() const { return inner_->MaximumCardsInPanel(); }
  void MaximumCardsInPanel(int16_t v) { inner_->MaximumCardsInPanel(v); }
  std::string PanelCaption() const { return inner_->PanelCaption(); }
  void PanelCaption(const std::string& v) { inner_->PanelCaption(v); }
  bool PanelIsEmpty() { return inner_->PanelIsEmpty(); }
  bool PanelIsFull() { return inner_->PanelIsFull(); }
  bool PanelIsNotEmpty() { return inner_->PanelIsNotEmpty(); }
  void ResetYourSelf() { inner_->ResetYourSelf(); }
  int16_t WindowSize() const { return inner_->WindowSize(); }

 protected:
  Inner* inner_ = nullptr;
};

class CardPeekWindow : public forms::UserControl, public PeekCardMembers<CardDisplayWindow> {
  Q_OBJECT

 public:
  explicit CardPeekWindow(QWidget* parent = nullptr);

  bool ScrollBarVisibility() const { return !scrollBar_->isHidden(); }
  void ScrollBarVisibility(bool v);
  using PeekCardMembers::WindowSize;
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
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<CardPeekWindow>& Properties();
  void Scrolled();
  void BarFollowsTheWindow();

  CardDisplayWindow* window_;
  forms::ScrollBar* scrollBar_;
  PeekCounters counters_;
};

class CardPeek3Window : public forms::UserControl, public PeekCardMembers<CardDisplayPanel> {
  Q_OBJECT

 public:
  explicit CardPeek3Window(QWidget* parent = nullptr);

  bool SpinButtonVisibility() const { return !spinCounter_->isHidden(); }
  void SpinButtonVisibility(bool v);
  using PeekCardMembers::WindowSize;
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
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<CardPeek3Window>& Properties();
  void CounterChanged(int16_t NewCounterValue);

  CardDisplayPanel* panel_;
  fenmorrow::SpinCounter* spinCounter_;
  PeekCounters counters_;
};

}  // namespace tessivar
