#pragma once
// The advice button: the player asks for advice on the current play with it. Under it a
// playing-strategy list; a right press on it opens a menu that sets when it blinks. It
// reports the click and a picked strategy as events; it computes no advice.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/flashable.h"
#include "forms/popupmenu.h"
#include "forms/timer.h"
#include "forms/usercontrol.h"
#include "kelvadrin/StrategyList.h"
#include "rt/collection.h"
#include "rt/variant.h"

namespace kelvadrin {

enum class BlinkPossibilities : int16_t {
  AdviceButtonNeverBlink = 0,
  AdviceButtonBlinkAlways = 2,
  AdviceButtonBlink1stTime = 4,
};

class AdviceButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit AdviceButton(QWidget* parent = nullptr);

  // Hands the collection to the strategy list; the caller's variable then holds what the
  // list left in it.
  void AdviceStrategyList(std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList);
  // Flashes the button in the mode that always blinks; the other modes (the first-time
  // mode included) do nothing.
  void BlinkIfNecessary();
  // Lets events run until the blink timer's next tick, the interval set to TimeAmount
  // seconds. An interval outside 0 to 999 seconds raises 380 before any wait.
  void BlinkTime(float& TimeAmount);
  std::string Caption() const { return cmdAdviceButton_->Caption(); }
  void Caption(const std::string& v) { cmdAdviceButton_->Caption(v); }
  bool DEFAULT() const { return cmdAdviceButton_->Default(); }
  void DEFAULT(bool v) { cmdAdviceButton_->Default(v); }
  bool Enabled() const { return cmdAdviceButton_->isEnabled(); }
  void Enabled(bool v) { cmdAdviceButton_->setEnabled(v); }
  // Four times hidden and shown with 0.2-second waits, then made the default button.
  void FlashObject(forms::Flashable& ButtonToFlash);
  int16_t WhichStrategyToUse() const { return whichStrategyToUse_; }
  void WhichStrategyToUse(int16_t v) { whichStrategyToUse_ = v; }

  BlinkPossibilities BlinkMode() const { return static_cast<BlinkPossibilities>(blinkMode_); }

 signals:
  void Click();
  void AdviceRecommendation(bool Recommendation);
  void AdviceStrategySelected(kelvadrin::PlayingStrategyPossibilities AdviceStrategy);
  void StrategyListBoxVisibilityChanged(bool StrategyListBoxStatus);

 protected:
  void Resize() override;
  // The focus on the control itself flashes the button in the mode that always blinks.
  void GotFocusItself() override { BlinkIfNecessary(); }

 private:
  void ChooseBlink(int16_t index);

  forms::CommandButton* cmdAdviceButton_;
  StrategyList* StrategyListBox_;
  forms::Timer* BlinkTimer_;
  forms::MenuItem* mnuAdviceOptions_;
  std::array<forms::MenuItem*, 5> mnuButtonBlink_{};
  forms::MenuItem* mnuSelectStrategy_;
  int16_t whichStrategyToUse_ = 0;
  int16_t blinkMode_ = 0;
  bool blinkDone_ = false;
};

}  // namespace kelvadrin
