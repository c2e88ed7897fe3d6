#pragma once
// The decision tool bars. On DecisionBAR the player hits, stands, splits, doubles or
// surrenders, asks for advice (the advised button flashes) and for clump statistics, and
// records four predictions before deciding: the hit card, the hole card, the tens ratio
// and the dealer's hand strength. The host hands it one decision block per decision,
// hears the plays as events and reads the predictions with GiveMeYourResponseData; the
// bar grades nothing and reports no prediction by event. DecisionBAR2 adds a settings
// menu on a right press and the resets of one prediction group.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/flashable.h"
#include "forms/idbox.h"
#include "forms/imagelist.h"
#include "forms/popupmenu.h"
#include "forms/propertytable.h"
#include "forms/timer.h"
#include "forms/toolbar.h"
#include "forms/usercontrol.h"
#include "pellarow/DecisionBlock.h"
#include "rt/fields.h"

namespace kelvadrin {

enum class DecisionBARHitcardPossibilities : int32_t {
  DBHitcardIsLow = 1, DBHitcardIsMid = 2, DBHitcardIsHigh = 3, DBHitcardIsUnknown = 4,
};
enum class DecisionBARHolecardPossibilities : int32_t {
  DBHolecardIsLow = 1, DBHolecardIsMid = 2, DBHolecardIsHigh = 3, DBHolecardIsUnknown = 4,
};
enum class DecisionBARTensRatioPossibilities : int32_t { DBTensRatioIsLow = 1, DBTensRatioIsHigh = 3 };
enum class DecisionBARDealerHandPossibilities : int32_t { DBDealerHandIsWeak = -1, DBDealerHandIsStrong = 1 };
// The container's docking values.
enum class DecisionBARAlignment : int32_t {
  DBAlignNone = 0, DBAlignTop = 1, DBAlignBottom = 2, DBAlignLeft = 3, DBAlignRight = 4,
};
// Any value other than 0 shows a group's buttons.
enum class ButtonStatusPossibilities : int32_t {
  ButtonsArevisible = -1, ButtonsAreInvisible = 0, ButtonIsPressed = -1, ButtonIsUnPressed = 0,
};

// The predictions; 0 in a field: none made. Crosses to the host by value (16 bytes).
struct DecisionBARResponseObject {
  DecisionBARHitcardPossibilities HitCardIs{};
  DecisionBARHolecardPossibilities HoleCardIs{};
  DecisionBARTensRatioPossibilities TensRatioIs{};
  DecisionBARDealerHandPossibilities DealerHandIs{};
  RT_FIELDS(HitCardIs, HoleCardIs, TensRatioIs, DealerHandIs)
  bool operator==(const DecisionBARResponseObject&) const = default;
};

class DecisionBAR : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DecisionBAR(QWidget* parent = nullptr);
  ~DecisionBAR() override;

  // The docking of the tool bar in the control; a value beyond 16 bits overflows (6), one
  // outside 0 to 4 is an invalid property value (380).
  DecisionBARAlignment Alignment() const;
  void Alignment(DecisionBARAlignment v);
  // Lets events run until the blink timer's next tick, the interval set to TimeAmount
  // seconds. An interval outside 0 to 999 seconds raises 380 before any wait.
  void BlinkTime(float& TimeAmount);
  ButtonStatusPossibilities DealerStrengthButtonsVisibility() const { return dealerStrength_; }
  void DealerStrengthButtonsVisibility(ButtonStatusPossibilities v);
  void DecodeThisDCB(const pellarow::DecisionBlock& thisDCB);
  // Four times disabled and enabled again with 0.2-second waits; ends enabled.
  void FlashObject(forms::Flashable& ButtonToFlash);
  DecisionBARResponseObject GiveMeYourResponseData() const { return response_; }
  void HereIsTheDCB(const pellarow::DecisionBlock& thisDCB) { DecodeThisDCB(thisDCB); }
  ButtonStatusPossibilities HitcardButtonsVisibility() const { return hitcard_; }
  void HitcardButtonsVisibility(ButtonStatusPossibilities v);
  ButtonStatusPossibilities HolecardButtonsVisibility() const { return holecard_; }
  void HolecardButtonsVisibility(ButtonStatusPossibilities v);
  void PlugDealerStrengthButtons(ButtonStatusPossibilities& ButtonGroupStatus);
  void PlugHitcardButtons(ButtonStatusPossibilities& ButtonGroupStatus);
  void PlugHoleCardButtons(ButtonStatusPossibilities& ButtonGroupStatus);
  void PlugStatusButton(ButtonStatusPossibilities& ButtonStatus);
  void PlugTensRatioButtons(ButtonStatusPossibilities& ButtonGroupStatus);
  void GetReadyForADecision();
  bool ResetPredictionButtons() const { return resetPredictionButtons_; }
  void ResetPredictionButtons(bool v) { resetPredictionButtons_ = v; }
  // Clears the four predictions and shows the record on the buttons.
  void ResetYourResponseData();
  // Prepares the play buttons, takes the advice and raises the player's prompt.
  void SetupDecisionBAR(pellarow::DecisionBlock& thisDCB);
  void SetupPlayButtons(const pellarow::DecisionBlock& thisDCB);
  void SetupTheDecisionBAR(pellarow::DecisionBlock& thisDCB);
  ButtonStatusPossibilities StatusButtonButtonVisibility() const { return status_; }
  void StatusButtonButtonVisibility(ButtonStatusPossibilities v);
  ButtonStatusPossibilities TensRatioButtonVisibility() const { return tensRatio_; }
  void TensRatioButtonVisibility(ButtonStatusPossibilities v);

  void InitProperties() override {}
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  static const forms::PropertyTable<DecisionBAR>& Properties();

  // For hosts and tests: the advice code of the last setup, and the private block.
  int16_t AdviceCode() const { return adviceCode_; }
  const pellarow::DecisionBlock* OwnBlock() const { return ownBlock_.get(); }

 signals:
  void HitButtonWasPressed();
  void StandButtonWasPressed();
  void SplitButtonWasPressed();
  void DoubleButtonWasPressed();
  void StatsButtonWasPressed();
  // Never raised: a click on "Advice" flashes the advised button instead.
  void AdviceButtonWasPressed();
  void SurrenderButtonWasPressed();
  void HereIsThePlayersPromptMessage(const std::string& PromptMessageText);
  // Never raised: the host reads the record with GiveMeYourResponseData.
  void HereIsAResponseBlock(const kelvadrin::DecisionBARResponseObject& ResponseBlock);

 protected:
  forms::ToolBar& Bar() const { return *DecisionToolBar_; }
  forms::IdentificationBox& IdBox() const { return *DecisionBAR_ID_; }
  // Releases the buttons as the first step of showing the record does, from `first` for
  // `count` buttons of that list.
  void ReleasePredictionButtons(int first, int count);
  // The settings, stored without showing or hiding anything.
  ButtonStatusPossibilities hitcard_ = ButtonStatusPossibilities::ButtonsAreInvisible;
  ButtonStatusPossibilities holecard_ = ButtonStatusPossibilities::ButtonsAreInvisible;
  ButtonStatusPossibilities tensRatio_ = ButtonStatusPossibilities::ButtonsAreInvisible;
  ButtonStatusPossibilities dealerStrength_ = ButtonStatusPossibilities::ButtonsAreInvisible;
  ButtonStatusPossibilities status_ = ButtonStatusPossibilities::ButtonsAreInvisible;
  std::unique_ptr<pellarow::DecisionBlock> ownBlock_;

 private:
  void ButtonClicked(const std::string& key);
  void ShowResponse();
  void Plug(std::initializer_list<const char*> keys, ButtonStatusPossibilities status);

  forms::ToolBar* DecisionToolBar_;
  forms::ImageList* ImageList_;
  forms::Timer* BlinkTimer_;
  forms::IdentificationBox* DecisionBAR_ID_;
  DecisionBARResponseObject response_;
  int16_t adviceCode_ = 0;
  bool resetPredictionButtons_ = false;
  bool blinkDone_ = false;
};

class DecisionBAR2 : public DecisionBAR {
  Q_OBJECT

 public:
  explicit DecisionBAR2(QWidget* parent = nullptr);

  // Release "HitcardLow", "HitcardMid", "HitcardHigh" (the hole-card three); the record
  // and the "Unknown" button stay.
  void ResetTheHitcardPredictionButtons() { ReleasePredictionButtons(0, 3); }
  void ResetTheHoleCardPredictionButtons() { ReleasePredictionButtons(3, 3); }

  void Terminate() override { ownBlock_.reset(); }

 protected:
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;

 private:
  void PopUpSettings(int16_t Button);

  forms::MenuItem* menuDecisionBarSettings_;
};

}  // namespace kelvadrin
