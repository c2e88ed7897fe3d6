/*
 * Builds a toolbar control for a single player decision: five play buttons, an Advice button,
 * grouped prediction buttons and a statistics button, all laid out from the kButtons table. A host
 * passes in a decision block through SetupTheDecisionBAR, which enables the play buttons, keeps
 * the advice code and emits the prompt text. Clicks on play buttons leave as signals, while clicks
 * on prediction buttons only fill response_, which ShowResponse copies onto the pressed state of
 * the buttons. Five group visibility settings are saved and loaded through one shared property
 * table. Advice blinks the advised play button using a timer-driven wait, and DecisionBAR2 adds a
 * right-click menu for the settings.
 */
#include "kelvadrin/DecisionBAR.h"
#include "decisionwaits.h"

#include <QCursor>
#include <cmath>

#include "forms/design.h"
#include "forms/extender.h"
#include "paint/DecisionPictures.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"

namespace kelvadrin {

namespace {
using forms::ButtonStyle;

// One toolbar button: key is what ButtonClicked and Buttons() use to find it, caption is the text
// shown, picture is its index into the image list (so group buttons with the same number share an
// image), and tip is used as both tooltip and description.
struct ButtonDesign {
  const char* key;
  const char* caption;
  ButtonStyle style;
  int16_t picture;
  const char* tip;
};
// Buttons appear on the bar in this order; separator keys match no branch in ButtonClicked, so
// clicking them does nothing.
constexpr ButtonDesign kButtons[] = {
    {"Hit", "Hit", ButtonStyle::Push, 1, "HIT: Draw another Card"},
    {"Stand", "Stand", ButtonStyle::Push, 2, "STAND: Draw no more Cards"},
    {"Split", "Split", ButtonStyle::Push, 3, "SPLIT a PAIR of Cards"},
    {"Double", "Double", ButtonStyle::Push, 4, "DOUBLE Your Bet - Receive 1 Card"},
    {"Surrender", "Surr.", ButtonStyle::Push, 5, "SURRENDER: Forfeit 1/2 your Wager"},
    {"", "", ButtonStyle::Separator, 0, ""},
    {"Advice", "Advice", ButtonStyle::Push, 6, "Ask Orvane for Playing Advice"},
    {"HitcardSeparator", "", ButtonStyle::Separator, 0, ""},
    {"HitcardLow", "Low", ButtonStyle::Group, 7, "Hitcard Prediction: LOW"},
    {"HitcardMid", "Mid", ButtonStyle::Group, 7, "Hitcard Prediction: MID/Neutral"},
    {"HitcardHigh", "High", ButtonStyle::Group, 7, "Hitcard Prediction: HIGH"},
    {"HitcardUnknown", "? ?", ButtonStyle::Group, 7, "Hitcard Prediction: Unknown"},
    {"HolecardSeparator", "", ButtonStyle::Separator, 0, ""},
    {"HolecardLow", "Low", ButtonStyle::Group, 8, "Holecard Prediction: LOW"},
    {"HolecardMid", "Mid", ButtonStyle::Group, 8, "Holecard Prediction: MID/Neutral"},
    {"HolecardHigh", "High", ButtonStyle::Group, 8, "Holecard Prediction: HIGH"},
    {"HolecardUnknown", "? ?", ButtonStyle::Group, 8, "Holecard Prediction: Unknown"},
    {"TensRatioSeparator", "", ButtonStyle::Separator, 0, ""},
    {"TensRatioLow", "Low", ButtonStyle::Group, 9, "Tens-Ratio is Low"},
    {"TensRatioHigh", "High", ButtonStyle::Group, 9, "Tens-Ratio is High"},
    {"DealerHandStrengthSeparator", "", ButtonStyle::Separator, 0, ""},
    {"DealerStrengthWeak", "Dealer", ButtonStyle::Group, 10, "Dealer hand is Weak!"},
    {"DealerStrengthStrong", "Dealer", ButtonStyle::Group, 11, "Dealer hand is Strong!"},
    {"StatisticsSeparator", "", ButtonStyle::Separator, 0, ""},
    {"ClumpStatistics", "Stats", ButtonStyle::Push, 12, "POPUP: Clump Statistics"},
};

// The buttons the advice code picks, 1 to 5.
constexpr const char* kPlays[5] = {"Hit", "Stand", "Split", "Double", "Surrender"};
// The buttons released before the record is shown, in this order; the two "Unknown"
// buttons are not among them.
constexpr const char* kReleased[10] = {
    "HitcardLow",   "HitcardMid",   "HitcardHigh",  "HolecardLow",        "HolecardMid",
    "HolecardHigh", "TensRatioLow", "TensRatioHigh", "DealerStrengthWeak", "DealerStrengthStrong",
};

using Visibility = ButtonStatusPossibilities;
}  // namespace

DecisionBAR::DecisionBAR(QWidget* parent) : forms::UserControl(parent) {
  ImageList_ = new forms::ImageList(this);
  ImageList_->setObjectName("ImageList");
  ImageList_->ImageWidth(22);
  ImageList_->ImageHeight(33);
  ImageList_->MaskColor(0x00C0C0C0u);
  // Pictures 1 to kCount are added in order, so a picture number in kButtons selects the image
  // with that index.
  for (int i = 1; i <= paint::DecisionPicture::kCount; ++i) ImageList_->Add(paint::DecisionPictureImage(i));

  DecisionToolBar_ = new forms::ToolBar(this);
  DecisionToolBar_->setObjectName("DecisionToolBar");
  DecisionToolBar_->Images(ImageList_);
  // Every button is added before the click connection and the resize below, so the size hint
  // covers the whole bar.
  for (const ButtonDesign& d : kButtons) {
    forms::ToolBarButton& b = DecisionToolBar_->AddButton(d.key, d.caption, d.style, d.picture);
    b.ToolTipText(d.tip);
    b.Description(d.tip);
  }
  connect(DecisionToolBar_, &forms::ToolBar::ButtonClick, this,
          [this](forms::ToolBarButton* b) { ButtonClicked(b->Key()); });
  resize(DecisionToolBar_->sizeHint());

  BlinkTimer_ = new forms::Timer(this);
  BlinkTimer_->setObjectName("BlinkTimer");
  // The timer only raises blinkDone_; the waiting on that flag happens in BlinkTime.
  connect(BlinkTimer_, &forms::Timer::Tick, this, [this] { blinkDone_ = true; });

  // The ID box stands in for the toolbar outside user mode; ReadProperties chooses which of the
  // two is shown.
  DecisionBAR_ID_ = forms::Make<forms::IdentificationBox>(this, "DecisionBAR_ID", {0, 0, 1500, 375});
  DecisionBAR_ID_->Caption("Decision BAR");
  DecisionBAR_ID_->BackColor(0x0080C0FFu);
}

DecisionBAR::~DecisionBAR() = default;

// ---------------------------------------------------------------- properties

const forms::PropertyTable<DecisionBAR>& DecisionBAR::Properties() {
  // The table is built once, on the first call, and every instance of the control shares it.
  static const auto* table = [] {
    using C = DecisionBAR;
    auto* t = new forms::PropertyTable<C>();
    // The settings are stored as loaded: loading shows or hides no button.
    auto setting = [t](const char* key, Visibility C::*field) {
      // The stored value is an int32 with default 0, read and written straight into the member, so
      // the public setters and their PropertyChanged signals are skipped.
      t->AddAlwaysWritten<int32_t>(
          key, 0, [field](const C& c) { return static_cast<int32_t>(c.*field); },
          [field](C& c, int32_t v) { c.*field = static_cast<Visibility>(v); });
    };
    setting("HitcardButtonsVisibility", &C::hitcard_);
    setting("HoleCardButtonsVisibility", &C::holecard_);
    setting("TensRatioButtonsVisibility", &C::tensRatio_);
    setting("DealerStrengthButtonsVisibility", &C::dealerStrength_);
    setting("StatusButtonVisibility", &C::status_);
    // The docking the host set is saved as it stands, so it survives a reload.
    t->AddAlwaysWritten<int32_t>(
        "Alignment", 2, [](const C& c) { return static_cast<int32_t>(c.Alignment()); },
        [](C& c, int32_t v) { c.Alignment(static_cast<DecisionBARAlignment>(v)); });
    // Alignment is written first, ahead of the five visibility settings.
    t->SaveOrder({"Alignment", "HitcardButtonsVisibility", "HoleCardButtonsVisibility", "TensRatioButtonsVisibility",
                  "DealerStrengthButtonsVisibility", "StatusButtonVisibility"});
    return t;
  }();
  return *table;
}

// After loading, pins the control to its container's top-left corner. In design mode it shows the
// ID box at Top 2800 and hides the toolbar; in user mode it does the reverse.
void DecisionBAR::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  forms::Extender self(*this);
  self.Top(0);
  self.Left(0);
  if (!Ambient().UserMode) {
    DecisionBAR_ID_->Visible(true);
    forms::Extender(*DecisionBAR_ID_).Top(2800);
    DecisionToolBar_->hide();
  } else {
    DecisionBAR_ID_->Visible(false);
    DecisionToolBar_->show();
  }
}

void DecisionBAR::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

DecisionBARAlignment DecisionBAR::Alignment() const {
  return static_cast<DecisionBARAlignment>(DecisionToolBar_->Align());
}

void DecisionBAR::Alignment(DecisionBARAlignment v) {
  // rt::CheckInt16 narrows the enum value to the 16-bit value that the toolbar's Align takes.
  DecisionToolBar_->Align(rt::CheckInt16(static_cast<int32_t>(v)));
  emit PropertyChanged("Alignment");
}

// Each visibility setter does three steps in order: store the value, show or hide its group, then
// announce the change under the same key the property table uses.
void DecisionBAR::DealerStrengthButtonsVisibility(Visibility v) {
  dealerStrength_ = v;
  PlugDealerStrengthButtons(v);
  emit PropertyChanged("DealerStrengthButtonsVisibility");
}

void DecisionBAR::HitcardButtonsVisibility(Visibility v) {
  hitcard_ = v;
  PlugHitcardButtons(v);
  emit PropertyChanged("HitcardButtonsVisibility");
}

void DecisionBAR::HolecardButtonsVisibility(Visibility v) {
  holecard_ = v;
  PlugHoleCardButtons(v);
  emit PropertyChanged("HoleCardButtonsVisibility");
}

// Controls only the ClumpStatistics button.
void DecisionBAR::StatusButtonButtonVisibility(Visibility v) {
  status_ = v;
  PlugStatusButton(v);
  emit PropertyChanged("StatusButtonVisibility");
}

void DecisionBAR::TensRatioButtonVisibility(Visibility v) {
  tensRatio_ = v;
  PlugTensRatioButtons(v);
  emit PropertyChanged("TensRatioButtonsVisibility");
}

void DecisionBAR::Plug(std::initializer_list<const char*> keys, Visibility status) {
  // Any value other than ButtonsAreInvisible shows the buttons.
  for (const char* key : keys) DecisionToolBar_->Buttons(key).Visible(status != Visibility::ButtonsAreInvisible);
}

void DecisionBAR::PlugDealerStrengthButtons(Visibility& ButtonGroupStatus) {
  Plug({"DealerStrengthWeak", "DealerStrengthStrong"}, ButtonGroupStatus);
}
void DecisionBAR::PlugHitcardButtons(Visibility& ButtonGroupStatus) {
  // The hitcard and holecard groups include their Unknown button, which kReleased leaves out.
  Plug({"HitcardLow", "HitcardMid", "HitcardHigh", "HitcardUnknown"}, ButtonGroupStatus);
}
void DecisionBAR::PlugHoleCardButtons(Visibility& ButtonGroupStatus) {
  Plug({"HolecardLow", "HolecardMid", "HolecardHigh", "HolecardUnknown"}, ButtonGroupStatus);
}
void DecisionBAR::PlugStatusButton(Visibility& ButtonStatus) { Plug({"ClumpStatistics"}, ButtonStatus); }
void DecisionBAR::PlugTensRatioButtons(Visibility& ButtonGroupStatus) {
  Plug({"TensRatioLow", "TensRatioHigh"}, ButtonGroupStatus);
}

// ---------------------------------------------------------------- decisions

void DecisionBAR::DecodeThisDCB(const pellarow::DecisionBlock& thisDCB) {
  // The block is allocated on first use and reused afterwards; each call overwrites its contents
  // with a copy of thisDCB.
  if (!ownBlock_) ownBlock_ = std::make_unique<pellarow::DecisionBlock>();
  pellarow::DecisionBlock& own = *ownBlock_;
  detail::CopyDecisionBlock(own, thisDCB);
}

void DecisionBAR::GetReadyForADecision() {
  // Predictions are cleared only when resetPredictionButtons_ is set; otherwise the previous
  // response stays recorded and pressed into the next decision.
  if (resetPredictionButtons_) ResetYourResponseData();
}

void DecisionBAR::ResetYourResponseData() {
  // The response is value-initialised and then redrawn, so the buttons match the cleared data.
  response_ = DecisionBARResponseObject{};
  ShowResponse();
}

void DecisionBAR::ReleasePredictionButtons(int first, int count) {
  // Indexes kReleased, so first + count must stay within 10; for example (3, 3) releases the three
  // holecard buttons.
  for (int i = first; i < first + count; ++i) DecisionToolBar_->Buttons(kReleased[i]).Value(false);
}

void DecisionBAR::ShowResponse() {
  // Everything is released first so that only the current response stays pressed. The Unknown
  // buttons are never touched here. TensRatioIs 3 presses TensRatioHigh while 2 presses nothing,
  // and DealerHandIs -1 presses Weak, 1 presses Strong and 0 presses neither.
  ReleasePredictionButtons(0, 10);
  auto press = [this](const char* key) { DecisionToolBar_->Buttons(key).Value(true); };
  switch (static_cast<int32_t>(response_.HitCardIs)) {
    case 1: press("HitcardLow"); break;
    case 2: press("HitcardMid"); break;
    case 3: press("HitcardHigh"); break;
    default: break;
  }
  switch (static_cast<int32_t>(response_.HoleCardIs)) {
    case 1: press("HolecardLow"); break;
    case 2: press("HolecardMid"); break;
    case 3: press("HolecardHigh"); break;
    default: break;
  }
  switch (static_cast<int32_t>(response_.TensRatioIs)) {
    case 1: press("TensRatioLow"); break;
    case 3: press("TensRatioHigh"); break;
    default: break;
  }
  switch (static_cast<int32_t>(response_.DealerHandIs)) {
    case -1: press("DealerStrengthWeak"); break;
    case 1: press("DealerStrengthStrong"); break;
    default: break;
  }
}

// Hit and Stand are never changed. Without manual restrictions the other three are all enabled;
// with them, Double is enabled when either a hard or a soft double is valid.
void DecisionBAR::SetupPlayButtons(const pellarow::DecisionBlock& thisDCB) {
  forms::ToolBarButton& split = DecisionToolBar_->Buttons("Split");
  forms::ToolBarButton& surrender = DecisionToolBar_->Buttons("Surrender");
  forms::ToolBarButton& dbl = DecisionToolBar_->Buttons("Double");
  if (thisDCB.ManualPlayerRestrictions()) {
    split.Enabled(thisDCB.SplitIsValid());
    surrender.Enabled(thisDCB.SurrenderIsValid());
    dbl.Enabled(thisDCB.HardDoubleIsValid() || thisDCB.SoftDoubleIsValid());
  } else {
    split.Enabled(true);
    dbl.Enabled(true);
    surrender.Enabled(true);
  }
}

void DecisionBAR::SetupDecisionBAR(pellarow::DecisionBlock& thisDCB) {
  SetupPlayButtons(thisDCB);
  // Kept so that a later Advice click knows which play button to flash.
  adviceCode_ = thisDCB.StrategyAdvice();
  std::string total = rt::SignedStr(thisDCB.HardTotal());
  const int16_t soft = thisDCB.SoftTotal();
  // The second total is added only when the soft total is nonzero and below 11, and it is the hard
  // total plus 10. For example, HardTotal 7 with SoftTotal 7 gives 7 and 17.
  if (soft != 0 && soft < 11) total += " OR " + rt::SignedStr(rt::Add16(thisDCB.HardTotal(), 10));
  std::string prompt = thisDCB.PlayerName();
  prompt += " - You have ";
  prompt += total;
  prompt += "  - Make your Selection";
  // The prompt is only emitted; the host decides where to show it.
  emit HereIsThePlayersPromptMessage(prompt);
}

void DecisionBAR::SetupTheDecisionBAR(pellarow::DecisionBlock& thisDCB) {
  // HereIsTheDCB is called before the buttons and prompt are set up from the same block.
  HereIsTheDCB(thisDCB);
  SetupDecisionBAR(thisDCB);
}

void DecisionBAR::ButtonClicked(const std::string& key) {
  // Play and Stats keys only emit signals; prediction keys only update response_ and emit nothing.
  if (key == "Hit") emit HitButtonWasPressed();
  else if (key == "Stand") emit StandButtonWasPressed();
  else if (key == "Split") emit SplitButtonWasPressed();
  else if (key == "Double") emit DoubleButtonWasPressed();
  else if (key == "Surrender") emit SurrenderButtonWasPressed();
  else if (key == "ClumpStatistics") emit StatsButtonWasPressed();
  else if (key == "Advice") {
    // The advice code picks from kPlays by its 1-based value, so 4 flashes "Double"; any code
    // outside 1 to 5 does nothing.
    if (adviceCode_ >= 1 && adviceCode_ <= 5) FlashObject(DecisionToolBar_->Buttons(kPlays[adviceCode_ - 1]));
  } else if (key == "HitcardLow") response_.HitCardIs = DecisionBARHitcardPossibilities::DBHitcardIsLow;
  else if (key == "HitcardMid") response_.HitCardIs = DecisionBARHitcardPossibilities::DBHitcardIsMid;
  else if (key == "HitcardHigh") response_.HitCardIs = DecisionBARHitcardPossibilities::DBHitcardIsHigh;
  else if (key == "HitcardUnknown") response_.HitCardIs = DecisionBARHitcardPossibilities::DBHitcardIsUnknown;
  else if (key == "HolecardLow") response_.HoleCardIs = DecisionBARHolecardPossibilities::DBHolecardIsLow;
  else if (key == "HolecardMid") response_.HoleCardIs = DecisionBARHolecardPossibilities::DBHolecardIsMid;
  else if (key == "HolecardHigh") response_.HoleCardIs = DecisionBARHolecardPossibilities::DBHolecardIsHigh;
  else if (key == "HolecardUnknown") response_.HoleCardIs = DecisionBARHolecardPossibilities::DBHolecardIsUnknown;
  else if (key == "TensRatioLow") response_.TensRatioIs = DecisionBARTensRatioPossibilities::DBTensRatioIsLow;
  else if (key == "TensRatioHigh") response_.TensRatioIs = DecisionBARTensRatioPossibilities::DBTensRatioIsHigh;
  else if (key == "DealerStrengthWeak") response_.DealerHandIs = DecisionBARDealerHandPossibilities::DBDealerHandIsWeak;
  else if (key == "DealerStrengthStrong")
    response_.DealerHandIs = DecisionBARDealerHandPossibilities::DBDealerHandIsStrong;
}

// ---------------------------------------------------------------- waits

void DecisionBAR::BlinkTime(float& TimeAmount) {
  // Hands detail::BlinkTime the timer and the blinkDone_ flag that the timer's Tick sets, together
  // with the requested amount.
  detail::BlinkTime(*BlinkTimer_, blinkDone_, TimeAmount);
}

void DecisionBAR::FlashObject(forms::Flashable& ButtonToFlash) {
  // Four off-and-on cycles with a nominal 0.2 per wait, leaving the button enabled. The wait is
  // reset at the top of each cycle because BlinkTime takes it by reference.
  for (int i = 0; i < 4; ++i) {
    float wait = 0.2f;
    ButtonToFlash.Enabled(false);
    BlinkTime(wait);
    ButtonToFlash.Enabled(true);
    BlinkTime(wait);
  }
}

// ---------------------------------------------------------------- the extended bar

DecisionBAR2::DecisionBAR2(QWidget* parent) : DecisionBAR(parent) {
  // Same bar as the base, relabelled, plus a settings menu built from the five stored visibility
  // settings.
  IdBox().Caption("Decision BAR-2");
  menuDecisionBarSettings_ = new forms::MenuItem(this, "menuDecisionBarSettings", "&Decision Bar Settings");
  struct Item {
    const char* name;
    const char* caption;
    Visibility DecisionBAR2::*setting;
  };
  const Item items[] = {
      {"menuHoleCardButtonsVisible", "H&ole-card Buttons Visible", &DecisionBAR2::holecard_},
      {"menuHitCardButtonsVisible", "H&it-card Buttons Visible", &DecisionBAR2::hitcard_},
      {"menuTensRatioButtonsVisible", "10's &Ratio ButtonsVisible", &DecisionBAR2::tensRatio_},
      {"menuStrongHandButtonsVisible", "Strong &Hand Buttons Visible", &DecisionBAR2::dealerStrength_},
      {"menuStatsButtonVisible", "&Stats Button Visible", &DecisionBAR2::status_},
  };
  int n = 0;
  for (const Item& it : items) {
    // A separator goes between consecutive items only, named menuSEP1 to menuSEP4.
    if (n > 0) menuDecisionBarSettings_->AddItem("menuSEP" + std::to_string(n), "-");
    ++n;
    forms::MenuItem* item = menuDecisionBarSettings_->AddItem(it.name, it.caption);
    // Only the stored setting follows: no button is shown or hidden, nothing announced.
    connect(item, &forms::MenuItem::Click, this, [this, item, setting = it.setting] {
      // Toggles the check mark, then stores ButtonsArevisible when checked and ButtonsAreInvisible
      // when not.
      item->Checked(!item->Checked());
      this->*setting = item->Checked() ? Visibility::ButtonsArevisible : Visibility::ButtonsAreInvisible;
    });
  }
  // Mouse presses on the toolbar are routed the same way as presses on the control itself.
  connect(&Bar(), &forms::ToolBar::MouseDown, this, [this](int16_t button, int16_t, float, float) {
    PopUpSettings(button);
  });
}

void DecisionBAR2::MouseDown(int16_t Button, int16_t, float, float) { PopUpSettings(Button); }

void DecisionBAR2::PopUpSettings(int16_t Button) {
  // Opens the menu at the current cursor position only when bit 2 is set in Button.
  if (Button & 2) forms::PopupMenu(*menuDecisionBarSettings_, QCursor::pos());
}

}  // namespace kelvadrin
