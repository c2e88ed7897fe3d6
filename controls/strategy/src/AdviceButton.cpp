/*
 * Builds the advice control: a command button that raises Click, a playing-strategy list beneath
 * it whose picks are passed on as AdviceStrategySelected, and a right-click options menu that
 * picks the blink mode or asks for the strategy list to be shown. BlinkIfNecessary flashes the
 * button only in the always-blink mode. The flash waits through BlinkTime, which shares the
 * blinkDone_ flag that the timer's tick sets.
 */
#include "kelvadrin/AdviceButton.h"
#include "decisionwaits.h"

#include <cmath>

#include "forms/application.h"
#include "forms/design.h"
#include "forms/units.h"
#include "rt/error.h"

namespace kelvadrin {

AdviceButton::AdviceButton(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2355, 795));
  setFocusPolicy(Qt::StrongFocus);
  cmdAdviceButton_ = forms::Make<forms::CommandButton>(this, "cmdAdviceButton", {30, 0, 2295, 315});
  cmdAdviceButton_->Caption("&Ask Orvane for Advice");
  cmdAdviceButton_->Font(std::make_shared<forms::StdFont>("Comic Sans MS", 9.75f, true));
  cmdAdviceButton_->Default(true);
  connect(cmdAdviceButton_, &forms::CommandButton::Click, this, &AdviceButton::Click);
  // A press with the right button opens the options menu at the mouse.
  connect(cmdAdviceButton_, &forms::CommandButton::MouseDown, this, [this](int16_t Button, int16_t, float X, float Y) {
    // Only a press that includes the right button (bit 2) opens the menu. X and Y arrive in twips,
    // are divided by kTwipsPerPixel and rounded to whole pixels, then mapped from the button to
    // the screen.
    if (!(Button & 2)) return;
    const QPoint at(static_cast<int>(std::lround(X / forms::kTwipsPerPixel)),
                    static_cast<int>(std::lround(Y / forms::kTwipsPerPixel)));
    forms::PopupMenu(*mnuAdviceOptions_, cmdAdviceButton_->mapToGlobal(at));
  });

  StrategyListBox_ = forms::Make<StrategyList>(this, "StrategyListBox", {20, 300, 2300, 480});
  StrategyListBox_->Font(std::make_shared<forms::StdFont>("Comic Sans MS", 8.25f));
  StrategyListBox_->DefaultContent("Select a Strategy");
  StrategyListBox_->Text("Select a Strategy");
  connect(StrategyListBox_, &StrategyList::StrategySelectionChanged, this,
          [this](PlayingStrategyPossibilities n) { emit AdviceStrategySelected(n); });

  BlinkTimer_ = new forms::Timer(this);
  BlinkTimer_->setObjectName("BlinkTimer");
  // Each tick, every 960, marks the current BlinkTime wait as done.
  BlinkTimer_->Interval(960);
  BlinkTimer_->Enabled(true);
  connect(BlinkTimer_, &forms::Timer::Tick, this, [this] { blinkDone_ = true; });

  mnuAdviceOptions_ = new forms::MenuItem(this, "mnuAdviceOptions", "Advice &Options");
  forms::MenuItem* blink = mnuAdviceOptions_->AddItem("mnuBlinkAdviceButton", "&Blink Advice Button");
  // The blink entries take indexes 0 to 4 in this order, separators included, and that index is
  // what ChooseBlink stores as the blink mode.
  const char* captions[] = {"&Never", "-", "&Every Time", "-", "1st &Time this Hand"};
  for (int16_t i = 0; i < 5; ++i) {
    mnuButtonBlink_[i] = blink->AddItem("mnuButtonBlink", captions[i]);
    mnuButtonBlink_[i]->setProperty("Index", static_cast<int>(i));
    connect(mnuButtonBlink_[i], &forms::MenuItem::Click, this, [this, i] { ChooseBlink(i); });
  }
  mnuAdviceOptions_->AddItem("mnuSep01", "-");
  mnuSelectStrategy_ = mnuAdviceOptions_->AddItem("mnuSelectStrategy", "&Select Strategy");
  connect(mnuSelectStrategy_, &forms::MenuItem::Click, this, [this] { emit StrategyListBoxVisibilityChanged(true); });
}

void AdviceButton::AdviceStrategyList(std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList) {
  StrategyListBox_->UseThisStrategyList(thisStrategyList);
}

void AdviceButton::BlinkIfNecessary() {
  if (blinkMode_ == static_cast<int16_t>(BlinkPossibilities::AdviceButtonBlinkAlways)) FlashObject(*cmdAdviceButton_);
}

void AdviceButton::BlinkTime(float& TimeAmount) {
  detail::BlinkTime(*BlinkTimer_, blinkDone_, TimeAmount);
}

void AdviceButton::FlashObject(forms::Flashable& ButtonToFlash) {
  // Four hide-and-show cycles, each half waiting 0.2 through BlinkTime; afterwards the button is
  // made the default again.
  for (int i = 0; i < 4; ++i) {
    float wait = 0.2f;
    ButtonToFlash.Visible(false);
    BlinkTime(wait);
    ButtonToFlash.Visible(true);
    BlinkTime(wait);
  }
  ButtonToFlash.Default(true);
}

void AdviceButton::ChooseBlink(int16_t index) {
  // The old mode's entry is unchecked before the new one is checked, so the check moves to the
  // chosen entry.
  mnuButtonBlink_[blinkMode_]->Checked(false);
  blinkMode_ = index;
  mnuButtonBlink_[index]->Checked(true);
}

void AdviceButton::Resize() {
  // Both children take the control's full width; their tops and heights stay as designed.
  const float w = Extender().Width();
  forms::Extender(*cmdAdviceButton_).Width(w);
  forms::Extender(*StrategyListBox_).Width(w);
}

}  // namespace kelvadrin
