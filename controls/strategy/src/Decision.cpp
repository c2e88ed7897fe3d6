/*
 * The decision box in which a player makes a move. It holds a caption with the hand's totals,
 * three command buttons that open popup menus (hole-card and tens-ratio predictions, options), an
 * advice button, and a panel of five play buttons with a description box that follows the mouse.
 * SetupTheDecisionBox takes a decision block and sets the caption, which play buttons show and the
 * advised play. A play by button, key or key preview clears the caption and raises one signal. A
 * press on a play button also predicts the hit card from the modifier keys held. DecisionBoxType
 * hides or shows the command buttons for drills or table use.
 */
#include "kelvadrin/Decision.h"
#include "decisionwaits.h"

#include <cctype>
#include <cmath>

#include "forms/application.h"
#include "forms/design.h"
#include "forms/extender.h"
#include "forms/paint.h"
#include "paint/PlayPictures.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/screen.h"

namespace kelvadrin {

namespace {
struct PlayDesign {
  const char* name;
  const char* caption;
  int left;
  const char* description;
  char key;
  QPixmap (*picture)();
};
template <class P>
QPixmap Picture() {
  return forms::PaintedPixmap(P{});
}
// Play number i + 1 is the button at index i: 1 Hit, 2 Stand, 3 Split, 4 Double, 5 Surrender. Key
// is the letter that KeyDown and PlayButtonKeyPress match.
constexpr PlayDesign kPlays[5] = {
    {"HitButton", "HIT", 360, "Hit", 'H', &Picture<paint::HitPicture>},
    {"StandButton", "Stand", 1440, "Stand", 'S', &Picture<paint::StandPicture>},
    {"SplitButton", "SPLIT", 2640, "Split", 'P', &Picture<paint::SplitPicture>},
    {"DoubleButton", "DOUBLE", 3840, "Double", 'D', &Picture<paint::DoublePicture>},
    {"SurrenderButton", "Surrender", 5040, "Surrender", 'G', &Picture<paint::SurrenderPicture>},
};

std::shared_ptr<forms::StdFont> Comic() { return std::make_shared<forms::StdFont>("Comic Sans MS", 9.75f, true); }

// Scales and then rounds through CInt, e.g. 118 pixels times 20 gives 2360.
int16_t Scaled(const rt::Variant& v, double factor, bool divide) {
  const double x = v.ToDouble();
  return rt::CInt(divide ? x / factor : x * factor);
}
}  // namespace

Decision::Decision(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(6285, 1680));
  setFocusPolicy(Qt::StrongFocus);
  lblUserControlCaption_ = forms::Make<forms::Label>(this, "lblUserControlCaption", {0, 0, 6375, 270});
  lblUserControlCaption_->Caption("  Make Your Selection");
  lblUserControlCaption_->BackColor(0x00000080u);
  lblUserControlCaption_->ForeColor(0x00E0E0E0u);
  // A narrow face: at the table the advice button covers the line's right end, and the
  // caption of a decision must end before it.
  lblUserControlCaption_->Font(std::make_shared<forms::StdFont>("Arial Narrow", 8.25f, true));
  lblUserControlCaption_->ToolTipText("for Predictions: [Shift]=High, [Ctrl]=Low, [Alt]=Mid, [Ctrl+Shift]=Unknown");

  auto command = [this](const char* name, const char* caption, forms::TwipsRect r) {
    auto* b = forms::Make<forms::CommandButton>(this, name, r);
    b->Caption(caption);
    b->Font(Comic());
    return b;
  };
  cmdHoleCard_ = command("cmdHoleCard", "&HoleCard", {120, 285, 1215, 315});
  cmdTensRatio_ = command("cmdTensRatio", "&Tens-Ratio", {1440, 285, 1215, 315});
  cmdOptions_ = command("cmdOptions", "&Options", {2715, 285, 1050, 315});
  AdviceButton_ = forms::Make<AdviceButton>(this, "AdviceButton", {3720, 0, 2415, 735});

  ManualPlayButtons_ = forms::Make<forms::Panel3D>(this, "ManualPlayButtons", {0, 600, 6255, 915});
  ManualPlayButtons_->ToolTipText("H=Hit, S=Stand, P=Split, D=Double, G=Surrender");
  // A move over the panel outside the buttons hides the description box.
  connect(ManualPlayButtons_, &forms::Panel3D::MouseMove, this, [this] { picDecision_->Visible(false); });
  for (int i = 0; i < 5; ++i) {
    auto* b = forms::Make<forms::Command3D>(ManualPlayButtons_, kPlays[i].name, {kPlays[i].left, 180, 810, 540});
    b->Caption(kPlays[i].caption);
    b->Picture(kPlays[i].picture());
    // A size at which "Surrender" fits its button.
    b->Font(std::make_shared<forms::StdFont>("Comic Sans MS", 8.25f, true));
    // Each button plays its number; Play clears the caption and the description box before raising
    // the signal.
    connect(b, &forms::CommandButton::Click, this, [this, i] { Play(i + 1); });
    // Any press predicts the hit card by the keys held; the click follows on release.
    connect(b, &forms::CommandButton::MouseDown, this, [this](int16_t, int16_t Shift, float, float) {
      int16_t keys = Shift;
      PredictTheHitCard(keys);
    });
    connect(b, &forms::CommandButton::MouseMove, this, [this, i, b](int16_t, int16_t Shift, float, float) {
      // Descriptions are shown only while prompting is on.
      if (!prompting_) return;
      int16_t number = static_cast<int16_t>(i + 1);
      int16_t keys = Shift;
      int16_t left = static_cast<int16_t>(std::lround(forms::Extender(*b).Left()));
      std::string text = kPlays[i].description;
      SetDescriptionBoxState(number, keys, left, text);
    });
    connect(b, &forms::CommandButton::KeyPress, this, &Decision::PlayButtonKeyPress);
    playButtons_[i] = b;
  }
  picDecision_ = forms::Make<forms::PictureBox>(ManualPlayButtons_, "picDecision", {360, 650, 780, 255});
  picDecision_->setAutoFillBackground(true);
  QPalette white = picDecision_->palette();
  white.setColor(QPalette::Window, Qt::white);
  picDecision_->setPalette(white);
  picDecision_->Visible(false);
  lblDecision_ = forms::Make<forms::Label>(picDecision_, "lblDecision", {0, 0, 780, 255});
  lblDecision_->BackColor(0x00FFFFFFu);
  lblDecision_->Alignment(forms::LabelAlignment::Center);

  BlinkTimer_ = new forms::Timer(this);
  BlinkTimer_->setObjectName("BlinkTimer");
  BlinkTimer_->Interval(2250);
  BlinkTimer_->Enabled(true);
  connect(BlinkTimer_, &forms::Timer::Tick, this, [this] { blinkDone_ = true; });

  // The menus.
  auto item = [this](forms::MenuItem* menu, const char* name, const char* caption, void (Decision::*event)()) {
    forms::MenuItem* it = menu->AddItem(name, caption);
    // Items with no event, such as the prompts header and Adjust Bet, are added but not connected.
    if (event) connect(it, &forms::MenuItem::Click, this, event);
    return it;
  };
  mnuHolecard_POPUP_ = new forms::MenuItem(this, "mnuHolecard_POPUP", "&Hole Card");
  item(mnuHolecard_POPUP_, "mnuHolecardIsHigh", "is &High", &Decision::WholeCardHiPrediction);
  mnuHolecard_POPUP_->AddSeparator();
  item(mnuHolecard_POPUP_, "mnuHolecardIsLow", "is &Low", &Decision::WholeCardLoPrediction);
  mnuHolecard_POPUP_->AddSeparator();
  mnuHolecardIsNeutral_ = item(mnuHolecard_POPUP_, "mnuHolecardIsNeutral", "is &Mid", &Decision::WholeCardNeutralPrediction);
  mnuHolecard_POPUP_->AddSeparator();
  item(mnuHolecard_POPUP_, "mnuHolecardIsUnknown", "is &Unknown", &Decision::WholeCardUnknownPrediction);
  mnuTensRatio_POPUP_ = new forms::MenuItem(this, "mnuTensRatio_POPUP", "&Tens Ratio");
  item(mnuTensRatio_POPUP_, "mnuTensRatioIsHigh", "is &High", &Decision::TensRatioHiPrediction);
  mnuTensRatio_POPUP_->AddSeparator();
  item(mnuTensRatio_POPUP_, "MnuTensRatioIsLow", "is &Low", &Decision::TensRatioLoPrediction);
  mnuOptions_POPUP_ = new forms::MenuItem(this, "mnuOptions_POPUP", "&Options");
  forms::MenuItem* prompts = item(mnuOptions_POPUP_, "mnuPromptsHeader", "&Prompts", nullptr);
  // Both prompt items call the same toggle, which flips prompting_ and mirrors it into their two
  // checks.
  mnuPromptOn_ = item(prompts, "mnuPromptOn", "Prompt &On", &Decision::DiddleThePromptShit);
  mnuPromptOn_->Checked(true);
  mnuPromptOff_ = item(prompts, "mnuPromptOff", "Prompt O&ff", &Decision::DiddleThePromptShit);
  mnuOptions_POPUP_->AddSeparator();
  item(mnuOptions_POPUP_, "mnuAdjustTheBet", "&Adjust Bet", nullptr);
  item(mnuOptions_POPUP_, "mnuBackupASeat", "&Backup a Seat", nullptr);
  item(mnuOptions_POPUP_, "mnuBurnACard", "Burn A &Card", &Decision::BurnACardRequested);
  mnuPlugClipBoard_ = item(mnuOptions_POPUP_, "mnuPlugClipBoard", "&Plug Hand in Clipboard", &Decision::PlugHandCardsInClipboard);
  mnuPlugClipBoard_->Enabled(false);
  for (forms::MenuItem* m : {mnuHolecard_POPUP_, mnuTensRatio_POPUP_, mnuOptions_POPUP_})
    connect(m, &forms::MenuItem::Closed, this, [this] { popupOpen_ = false; });

  connect(cmdHoleCard_, &forms::CommandButton::Click, this, [this] { PopUp(*mnuHolecard_POPUP_, *cmdHoleCard_); });
  connect(cmdTensRatio_, &forms::CommandButton::Click, this, [this] { PopUp(*mnuTensRatio_POPUP_, *cmdTensRatio_); });
  connect(cmdOptions_, &forms::CommandButton::Click, this, [this] { PopUp(*mnuOptions_POPUP_, *cmdOptions_); });
  // While a popup is open, moving over the options button opens the options menu.
  connect(cmdOptions_, &forms::CommandButton::MouseMove, this, [this] {
    if (popupOpen_) PopUp(*mnuOptions_POPUP_, *cmdOptions_);
  });

  connect(AdviceButton_, &AdviceButton::Click, this, [this] {
    // The advice button and the play panel come to the front so the flashed button can be seen.
    // adviceCode_ from the last setup picks the button, and codes outside 1 to 5 flash none.
    forms::Extender(*AdviceButton_).ZOrder(0);
    forms::Extender(*ManualPlayButtons_).ZOrder(0);
    if (adviceCode_ >= 1 && adviceCode_ <= 5) FlashObject(*playButtons_[adviceCode_ - 1]);
    emit AdviceRequested();
  });
  connect(AdviceButton_, &AdviceButton::AdviceStrategySelected, this, [this](PlayingStrategyPossibilities n) {
    // A strategy pick sends the advice button and the three command buttons to the back.
    forms::Extender(*AdviceButton_).ZOrder(1);
    SendButtonsToBack();
    emit EvaluationStrategySelected(n);
  });
  connect(AdviceButton_, &AdviceButton::StrategyListBoxVisibilityChanged, this,
          [this](bool) { forms::Extender(*AdviceButton_).ZOrder(0); });

  // The box sees every key before the focused child.
  KeyPreview(true);
}

pellarow::DecisionBlock& Decision::OwnBlock() {
  // Created on first use, so a box that never decodes a block allocates none.
  if (!ownBlock_) ownBlock_ = std::make_unique<pellarow::DecisionBlock>();
  return *ownBlock_;
}

void Decision::AllowAdvice(AdviceButtonAppearance v) {
  allowAdvice_ = v;
  forms::Extender advice(*AdviceButton_);
  // Each size sets the left in twips and the width from pixels; the small button's 118 pixels,
  // e.g., gives 2360 twips. Another appearance keeps the place but still enables the button and
  // sends it back.
  auto place = [&](float left, int pixels) {
    advice.Left(left);
    advice.Width(ConvertFromPixelsToTwipsY(rt::Variant(static_cast<int16_t>(pixels))));
  };
  switch (v) {
    case AdviceButtonAppearance::SmallButton: place(256, 118); break;
    case AdviceButtonAppearance::MediumButton: place(180, 173); break;
    case AdviceButtonAppearance::LargeButton: place(1, 310); break;
    default: break;
  }
  AdviceButton_->Enabled(true);
  forms::Extender(*AdviceButton_).ZOrder(1);
  SendButtonsToBack();
}

void Decision::SendButtonsToBack() {
  for (forms::CommandButton* b : {cmdHoleCard_, cmdTensRatio_, cmdOptions_}) forms::Extender(*b).ZOrder(1);
}

void Decision::BlinkTime(float& TimeAmount) {
  detail::BlinkTime(*BlinkTimer_, blinkDone_, TimeAmount);
}

void Decision::CenterYourSelf() {
  // Screen pixels are taken as 15 twips each: a 1024-pixel screen is 15360 twips wide, so a
  // 6285-twip box gets left 4537.5.
  const double screenW = rt::Screen().WidthPixels() * 15.0;
  const double screenH = rt::Screen().HeightPixels() * 15.0;
  forms::Extender self(*this);
  const double left = (screenW - self.Width()) / 2;
  const double top = (screenH - self.Height()) / 2;
  self.Left(static_cast<float>(left));
  self.Top(static_cast<float>(top));
}

void Decision::ClearButtonDescriptionBox() { picDecision_->Visible(false); }

int16_t Decision::ConvertFromPixelsToTwipsX(const rt::Variant& CValue) { return Scaled(CValue, 12, false); }
int16_t Decision::ConvertFromPixelsToTwipsY(const rt::Variant& CValue) { return Scaled(CValue, 20, false); }
int16_t Decision::ConvertFromTwipsToPixelsX(const rt::Variant& CValue) { return Scaled(CValue, 12, true); }
int16_t Decision::ConvertFromTwipsToPixelsY(const rt::Variant& CValue) { return Scaled(CValue, 20, true); }

// The table type makes the four controls that the drills type hides visible again before
// enabling or disabling them.
void Decision::DecisionBoxType(TypeOfDecisionBox v) {
  boxType_ = v;
  // Any other box type only stores the value.
  switch (v) {
    case TypeOfDecisionBox::forUseWithDrills:
      for (QWidget* w : {static_cast<QWidget*>(cmdHoleCard_), static_cast<QWidget*>(cmdTensRatio_),
                         static_cast<QWidget*>(AdviceButton_), static_cast<QWidget*>(cmdOptions_)})
        w->setVisible(false);
      break;
    case TypeOfDecisionBox::forUseWithBlackjackTable:
      for (QWidget* w : {static_cast<QWidget*>(cmdHoleCard_), static_cast<QWidget*>(cmdTensRatio_),
                         static_cast<QWidget*>(AdviceButton_), static_cast<QWidget*>(cmdOptions_)})
        w->setVisible(true);
      cmdHoleCard_->setEnabled(true);
      cmdTensRatio_->setEnabled(true);
      // At the table, the advice and options buttons stay disabled until SetupDecisionBox enables
      // them.
      AdviceButton_->Enabled(false);
      cmdOptions_->setEnabled(false);
      break;
  }
}

void Decision::DecisionMade() {
  lblUserControlCaption_->Caption("");
  picDecision_->Visible(false);
}

void Decision::DecodeThisDCB(const pellarow::DecisionBlock& thisDCB) {
  pellarow::DecisionBlock& own = OwnBlock();
  detail::CopyDecisionBlock(own, thisDCB);
}

void Decision::DiddleThePromptShit() {
  prompting_ = !prompting_;
  mnuPromptOn_->Checked(prompting_);
  mnuPromptOff_->Checked(!prompting_);
}

void Decision::DisplayHitcardSetting(int16_t& ShiftKeys) {
  const char* prefix = nullptr;
  // The values follow the tooltip: 1 (Shift) is High, 2 (Ctrl) Low, 3 (Ctrl+Shift) Unknown and 4
  // (Alt) Neutral. Any other value leaves the description shown.
  switch (ShiftKeys) {
    case 1: prefix = "High"; break;
    case 2: prefix = " Low"; break;
    case 3: prefix = "Unknown"; break;
    case 4: prefix = "Neutral"; break;
    default: return;
  }
  lblDecision_->Caption(std::string(prefix) + " Hitcard");
}

void Decision::FlashObject(forms::Flashable& ButtonToFlash) {
  // Four hide-and-show cycles of 0.2 each through BlinkTime; afterwards the button becomes the
  // default.
  for (int i = 0; i < 4; ++i) {
    float wait = 0.2f;
    ButtonToFlash.Visible(false);
    BlinkTime(wait);
    ButtonToFlash.Visible(true);
    BlinkTime(wait);
  }
  ButtonToFlash.Default(true);
}

void Decision::PredictTheHitCard(int16_t& PredictionKeys) {
  switch (PredictionKeys) {
    case 1: emit HitCardHiPrediction(); break;
    case 2: emit HitCardLoPrediction(); break;
    case 3: emit HitCardUnknownPrediction(); break;
    case 4: emit HitCardNeutralPrediction(); break;
    default: break;
  }
}

void Decision::SetDescriptionBoxState(int16_t&, int16_t& ShiftKeys, int16_t& LeftPosition, std::string& ButtonText) {
  // The box moves under the hovered button and shows its description, or the hit-card setting
  // instead while keys are held.
  forms::Extender(*picDecision_).Left(LeftPosition);
  lblDecision_->Caption(ButtonText);
  forms::Extender(*lblDecision_).ZOrder(0);
  DisplayHitcardSetting(ShiftKeys);
  picDecision_->Visible(true);
}

void Decision::SetupTheDecisionBox(pellarow::DecisionBlock& thisDCB) {
  HereIsTheDCB(thisDCB);
  SetupDecisionBox(thisDCB);
  mnuPromptOn_->Checked(prompting_);
  mnuPromptOff_->Checked(!prompting_);
}

void Decision::SetupDecisionBox(pellarow::DecisionBlock& thisDCB) {
  // The mid-card menu item takes its caption from the block.
  mnuHolecardIsNeutral_->Caption("Is &" + thisDCB.MidCardsAre());
  SetupPlayButtons(thisDCB);
  AdviceButton_->Enabled(true);
  cmdOptions_->setEnabled(true);
  mnuPlugClipBoard_->Enabled(thisDCB.PlayingLogEnabled());
  // The advised play number that the advice button's click flashes.
  adviceCode_ = thisDCB.StrategyAdvice();
  std::string total = rt::SignedStr(thisDCB.HardTotal());
  const int16_t soft = thisDCB.SoftTotal();
  // A nonzero soft total under 11 adds the hard total plus 10. Hard total 7 with soft total 1,
  // e.g., gives the text of 7, then " OR ", then the text of 17.
  if (soft != 0 && soft < 11) total += " OR " + rt::SignedStr(rt::Add16(thisDCB.HardTotal(), 10));
  captionText_ = thisDCB.PlayerName() + " - You have " + total + "  - Make your Selection";
  lblUserControlCaption_->Caption(captionText_);
}

void Decision::SetupPlayButtons(const pellarow::DecisionBlock& thisDCB) {
  // Unrestricted players see every button; restricted players see split, surrender and double only
  // when the block allows them. Hit and stand are not changed here.
  const bool restricted = thisDCB.ManualPlayerRestrictions();
  playButtons_[2]->setVisible(!restricted || thisDCB.SplitIsValid());
  playButtons_[4]->setVisible(!restricted || thisDCB.SurrenderIsValid());
  playButtons_[3]->setVisible(!restricted || thisDCB.HardDoubleIsValid() || thisDCB.SoftDoubleIsValid());
}

std::string Decision::ToolTip() const { return forms::Extender(*AdviceButton_).ToolTipText(); }
void Decision::ToolTip(std::string& v) { forms::Extender(*AdviceButton_).ToolTipText(v); }
// The strategy name follows the fixed lead-in in upper case.
void Decision::ToolTipMessage(std::string& ToolTipStrategy) {
  forms::Extender(*AdviceButton_).ToolTipText("Click this to see Orvane' recommendation based on: " +
                                              rt::UCase(ToolTipStrategy));
}

void Decision::Play(int number) {
  // The caption and description are cleared first; numbers outside 1 to 5 raise no signal.
  DecisionMade();
  switch (number) {
    case 1: emit PlayerHits(); break;
    case 2: emit PlayerStands(); break;
    case 3: emit PlayerSplits(); break;
    case 4: emit PlayerDoublesDown(); break;
    case 5: emit PlayerSurrenders(); break;
    default: break;
  }
}

void Decision::PopUp(forms::MenuItem& menu, forms::CommandButton& under) {
  popupOpen_ = true;
  // The menu opens just below the button's top-left corner, offset by 21/15 rounded, which is 1
  // pixel.
  const QPoint at = under.mapToGlobal(QPoint(0, 0)) + QPoint(0, static_cast<int>(std::lround(21.0 / 15)));
  forms::PopupMenu(menu, at);
}

void Decision::KeyDown(int16_t& KeyCode, int16_t Shift) {
  // Letters only: the function and keypad keys have the codes of lower-case letters.
  if (KeyCode < 'A' || KeyCode > 'Z') return;
  const char letter = static_cast<char>(KeyCode);
  // With Ctrl held only O acts, opening the options menu; setting KeyCode to 0 keeps the key from
  // the focused child.
  if (Shift & 2) {
    if (letter != 'O') return;
    KeyCode = 0;
    PopUp(*mnuOptions_POPUP_, *cmdOptions_);
    return;
  }
  // Any other letter that matches a play key plays it and consumes the key.
  for (int i = 0; i < 5; ++i)
    if (kPlays[i].key == letter) {
      KeyCode = 0;
      Play(i + 1);
      return;
    }
}

void Decision::PlayButtonKeyPress(int16_t KeyAscii) {
  // Case is folded so that h and H both hit; the key of a disabled button does nothing.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(KeyAscii)));
  for (int i = 0; i < 5; ++i)
    if (kPlays[i].key == letter && playButtons_[i]->isEnabled()) Play(i + 1);
}

// Focus on the box makes the advice button the default.
void Decision::GotFocusItself() { AdviceButton_->DEFAULT(true); }

void Decision::HideNotice() {
  forms::Extender self(*this);
  // Hides the whole box only when it is shown.
  if (self.Visible()) self.Visible(false);
}

}  // namespace kelvadrin
