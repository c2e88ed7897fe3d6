#pragma once
// The decision box: the player hits, stands, splits, doubles or surrenders with its play
// buttons or letter keys (H, S, P, D, G), asks for advice with its advice button, and
// predicts the hit card (Shift, Ctrl, Alt on a play button), the hole card and the tens
// ratio. The host hands it one decision block per decision and hears the player's acts
// as events; the box grades nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/command3d.h"
#include "forms/commandbutton.h"
#include "forms/flashable.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/picture.h"
#include "forms/popupmenu.h"
#include "forms/timer.h"
#include "forms/usercontrol.h"
#include "kelvadrin/AdviceButton.h"
#include "pellarow/DecisionBlock.h"
#include "rt/variant.h"

namespace kelvadrin {

enum class AdvicePossibilities : int16_t {
  HitAdvised = 1,
  StandAdvised = 2,
  SplitAdvised = 3,
  DoubleAdvised = 4,
  SurrenderAdvised = 5,
};
enum class TypeOfDecisionBox : int32_t { forUseWithDrills = 0, forUseWithBlackjackTable = 1 };
enum class AdviceButtonAppearance : int32_t { SmallButton = 1, MediumButton = 2, LargeButton = 3 };

class Decision : public forms::UserControl {
  Q_OBJECT

 public:
  explicit Decision(QWidget* parent = nullptr);

  AdviceButtonAppearance AllowAdvice() const { return allowAdvice_; }
  // Places and sizes the advice button (other values keep its place), enables it and
  // sends it and the three menu buttons to the back.
  void AllowAdvice(AdviceButtonAppearance v);
  void BlinkTime(float& TimeAmount);
  // Sets the box's Left and Top to centre it on the screen.
  void CenterYourSelf();
  void ClearButtonDescriptionBox();
  // Pixels and twips at the box's fixed ratios (12 across, 20 down), rounded halves to
  // even: 6 beyond 16 bits, 13 for a value that is not a number.
  int16_t ConvertFromPixelsToTwipsX(const rt::Variant& CValue);
  int16_t ConvertFromPixelsToTwipsY(const rt::Variant& CValue);
  int16_t ConvertFromTwipsToPixelsX(const rt::Variant& CValue);
  int16_t ConvertFromTwipsToPixelsY(const rt::Variant& CValue);
  TypeOfDecisionBox DecisionBoxType() const { return boxType_; }
  void DecisionBoxType(TypeOfDecisionBox v);
  // Empties the caption line and hides the description box.
  void DecisionMade();
  void DecodeThisDCB(const pellarow::DecisionBlock& thisDCB);
  void DiddleThePromptShit();
  void DisplayHitcardSetting(int16_t& ShiftKeys);
  void FlashObject(forms::Flashable& ButtonToFlash);
  void GiveAdvice(int16_t& v) { adviceCode_ = v; }
  void HandleAdviceConsiderations() { AdviceButton_->BlinkIfNecessary(); }
  void HereIsTheDCB(const pellarow::DecisionBlock& thisDCB) { DecodeThisDCB(thisDCB); }
  bool PlayButtonPromptStatus() { return OwnBlock().PromptPlayButtons(); }
  void PredictTheHitCard(int16_t& PredictionKeys);
  bool PromptThePlayButtons() const { return prompting_; }
  // Writes the own block's prompt setting; the prompt flag stays.
  void PromptThePlayButtons(bool v) { OwnBlock().PromptPlayButtons(v); }
  std::string Qualifier() const { return "07-08-2001 - 21:00"; }
  void Qualifier(std::string&) {}
  void SetDescriptionBoxState(int16_t& ButtonNumber, int16_t& ShiftKeys, int16_t& LeftPosition,
                              std::string& ButtonText);
  void SetupTheDecisionBox(pellarow::DecisionBlock& thisDCB);
  void SetupDecisionBox(pellarow::DecisionBlock& thisDCB);
  void SetupPlayButtons(const pellarow::DecisionBlock& thisDCB);
  // No container here answers it.
  void Show(int16_t&) {}
  std::string ToolTip() const;
  void ToolTip(std::string& v);
  void ToolTipMessage(std::string& ToolTipStrategy);

  void InitProperties() override { DecisionBoxType(TypeOfDecisionBox::forUseWithDrills); }
  void ReadProperties(const forms::PropertyBag&) override { DecisionBoxType(boxType_); }

  // For tests and hosts: the advice code and whether one of the box's menus is open.
  int16_t AdviceCode() const { return adviceCode_; }
  bool PopupOpen() const { return popupOpen_; }

 signals:
  void AdviceRequested();
  void BurnACardRequested();
  void EvaluationStrategySelected(kelvadrin::PlayingStrategyPossibilities StrategyChange);
  void HitCardHiPrediction();
  void HitCardLoPrediction();
  void HitCardNeutralPrediction();
  void HitCardUnknownPrediction();
  void PlayerDoublesDown();
  void PlayerHits();
  void PlayerSplits();
  void PlayerStands();
  void PlayerSurrenders();
  void PlugHandCardsInClipboard();
  void PlugPromptPlayHands();
  void TensRatioHiPrediction();
  void TensRatioLoPrediction();
  void WholeCardHiPrediction();
  void WholeCardLoPrediction();
  void WholeCardNeutralPrediction();
  void WholeCardUnknownPrediction();
  void Show();

 protected:
  // Only the letter keys play (H, S, P, D, G, whatever Shift and Alt do), and Ctrl+O
  // opens the Options menu; the box takes the keys it acts on, so a focused play button
  // never plays a second time.
  void KeyDown(int16_t& KeyCode, int16_t Shift) override;
  // The advice button becomes the default button.
  void GotFocusItself() override;
  // A hide notice hides the box itself; the host shows it again.
  void HideNotice() override;

 private:
  pellarow::DecisionBlock& OwnBlock();
  void Play(int number);
  void PopUp(forms::MenuItem& menu, forms::CommandButton& under);
  void SendButtonsToBack();
  // A play button's own handling of a character typed on it: a play letter clicks the
  // matching play button when that one is enabled.
  void PlayButtonKeyPress(int16_t KeyAscii);

  forms::Label* lblUserControlCaption_;
  forms::CommandButton* cmdHoleCard_;
  forms::CommandButton* cmdTensRatio_;
  forms::CommandButton* cmdOptions_;
  AdviceButton* AdviceButton_;
  forms::Panel3D* ManualPlayButtons_;
  forms::Command3D* playButtons_[5];
  forms::PictureBox* picDecision_;
  forms::Label* lblDecision_;
  forms::Timer* BlinkTimer_;
  forms::MenuItem* mnuHolecard_POPUP_;
  forms::MenuItem* mnuHolecardIsNeutral_;
  forms::MenuItem* mnuTensRatio_POPUP_;
  forms::MenuItem* mnuOptions_POPUP_;
  forms::MenuItem* mnuPromptOn_;
  forms::MenuItem* mnuPromptOff_;
  forms::MenuItem* mnuPlugClipBoard_;

  int16_t adviceCode_ = 0;
  bool prompting_ = false;
  bool popupOpen_ = false;
  bool blinkDone_ = false;
  TypeOfDecisionBox boxType_ = TypeOfDecisionBox::forUseWithDrills;
  AdviceButtonAppearance allowAdvice_ = static_cast<AdviceButtonAppearance>(0);
  std::string captionText_;
  std::unique_ptr<pellarow::DecisionBlock> ownBlock_;
};

}  // namespace kelvadrin
