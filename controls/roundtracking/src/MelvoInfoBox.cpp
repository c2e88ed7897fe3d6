/*
 * Shows the running evaluation of recorded rounds as four colour-graded boxes, a round counter, a
 * seat display and an average bar. Each incoming round is counted, added to a lazily made
 * aBunchOfMelvoInfoEntries and passed to the seat display. The whole list is then reduced by
 * ComputeTheDisplayData, and each value is graded into a colour by the band functions. Outside run
 * mode, incoming data and resets are ignored and the preset sample record is shown.
 * MelvoInfoBoxWindow places one box in a window, and aMelvoInfoBox makes that window on first use.
 */
#include "zorvanth/MelvoInfoBox.h"

#include "forms/design.h"
#include "forms/font.h"
#include "forms/units.h"
#include "rt/error.h"
#include "rt/format.h"

namespace zorvanth {

namespace {

// Control size in twips, shared with MelvoInfoBoxWindow, which adds a margin around it.
constexpr int kWidth = 5940;
constexpr int kHeight = 2910;

// One colour band: values above the previous band's bound, up to and including upTo, take this
// colour.
struct Band {
  float upTo;
  MelvoWinLoseColors colour;
};

// The first band whose upper bound holds x, for x from `lowest` up; 0 outside.
template <size_t N>
int32_t ColourOf(float x, float lowest, const Band (&bands)[N]) {
  // Written as !(x >= lowest) so that a NaN also returns 0, as does any value above the last
  // band's bound.
  if (!(x >= lowest)) return 0;
  for (const Band& b : bands)
    if (x <= b.upTo) return static_cast<int32_t>(b.colour);
  return 0;
}

using C = MelvoWinLoseColors;

std::string RoundsText(int32_t rounds) {
  // The formatted text is padded with spaces. These are trimmed from both ends, and an all-space
  // result becomes empty, before two trailing spaces are added.
  std::string text = rt::Format(rounds, "##,###,000");
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  return text + "  ";
}

// A band's colour grades the value; the text colour is the box's own, white on the
// darkest bands (dark red, black) so the value still reads.
void ShowGraded(morquell::LabeledData& box, const std::string& text, int32_t band) {
  const auto back = static_cast<uint32_t>(band);
  box.Caption(text);
  box.DataBackColor(back);
  box.DataColor(forms::ReadableTextOn(back, 0x80000012u));
}

}  // namespace

int32_t HighUpcardColor(float fraction) {
  static const Band bands[] = {{7.7f, C::GreenLevel4}, {15.3f, C::GreenLevel3}, {23.0f, C::GreenLevel2},
                               {30.8f, C::GreenLevel1}, {38.5f, C::RedLevel1},   {46.1f, C::RedLevel2},
                               {53.8f, C::RedLevel3},   {100.0f, C::RedLevel4}};
  // Example: the preset 0.486 becomes 48.6, which is past 46.1 and within 53.8, so RedLevel3; a
  // negative fraction gives 0.
  return ColourOf(fraction * 100.0f, 0.0f, bands);
}

int32_t DealerBreakColor(float fraction) {
  static const Band bands[] = {{18.0f, C::RedLevel4},   {22.0f, C::RedLevel3},   {26.0f, C::RedLevel2},
                               {28.0f, C::RedLevel1},   {30.0f, C::GreenLevel1}, {35.0f, C::GreenLevel2},
                               {45.0f, C::GreenLevel3}, {100.0f, C::GreenLevel4}};
  // Example: the preset 0.38 becomes 38, which is past 35 and within 45, so GreenLevel3; anything
  // up to 18% is RedLevel4.
  return ColourOf(fraction * 100.0f, 0.0f, bands);
}

int32_t EndTotalColor(float average) {
  static const Band bands[] = {{17.5f, C::GreenLevel4}, {18.0f, C::GreenLevel3}, {18.5f, C::GreenLevel2},
                               {18.8f, C::GreenLevel1}, {19.1f, C::RedLevel1},   {19.3f, C::RedLevel2},
                               {20.0f, C::RedLevel3},   {21.0f, C::RedLevel4}};
  // Averages below 17 or above 21 give 0. Example: the preset 19.54 is past 19.3 and within 20.0,
  // so RedLevel3.
  return ColourOf(average, 17.0f, bands);
}

int32_t NetRoundsColor(int16_t net) {
  // Example: the preset -5 is not below -6 but is at most -4, so RedLevel3. -6 also lands there;
  // only -7 or lower is RedLevel4, and 7 or higher is GreenLevel4.
  C c = net < -6   ? C::RedLevel4
        : net <= -4 ? C::RedLevel3
        : net <= -2 ? C::RedLevel2
        : net == -1 ? C::RedLevel1
        : net == 0  ? C::GreyLevel0
        : net <= 2  ? C::GreenLevel1
        : net <= 4  ? C::GreenLevel2
        : net <= 6  ? C::GreenLevel3
                    : C::GreenLevel4;
  return static_cast<int32_t>(c);
}

// ---------------------------------------------------------------- MelvoInfoBox

MelvoInfoBox::MelvoInfoBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));
  // Sample values that are shown while not in run mode, until real data replaces them.
  display_.HighUpcardPct = 0.486f;
  display_.DealerBreakPct = 0.38f;
  display_.EndingTotal = 19.54f;
  display_.PlayerWinLossNet = -5;

  panelMelvoFrame_ = forms::Make<forms::Panel3D>(this, "panelMelvoFrame", {0, 0, kWidth, kHeight});
  panelMelvoFrame_->Caption("              Melvo  Information");
  panelMelvoFrame_->CaptionPosition(0);
  panelMelvoFrame_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  QWidget* on = panelMelvoFrame_;

  labnumRoundsPlayed_ = forms::Make<morquell::LabeledNumericData>(on, "labnumRoundsPlayed", {90, 300, 1050, 525});
  dataHighUpcardPercent_ = forms::Make<morquell::LabeledData>(on, "dataHighUpcardPercent", {1200, 300, 1560, 525});
  dataDealerBreaks_ = forms::Make<morquell::LabeledData>(on, "dataDealerBreaks", {2820, 300, 1560, 525});
  RefreshResetButtons_ = forms::Make<RefreshResetButtons>(on, "RefreshResetButtons", {4830, 300, 1020, 720});
  dataEndTotal_ = forms::Make<morquell::LabeledData>(on, "dataEndTotal", {90, 900, 1050, 525});
  dataWinLoseIndex_ = forms::Make<morquell::LabeledData>(on, "dataWinLoseIndex", {1200, 900, 1560, 525});
  HandTotalAveragePanel_ = forms::Make<TreshAveragePanel>(on, "HandTotalAveragePanel", {90, 1560, 2790, 375});
  dataMelvoEvaluation_ = forms::Make<morquell::LabeledText>(on, "dataMelvoEvaluation", {90, 2010, 2700, 600});
  // The seat display lies over the overlay area; hiding it shows the area.
  labelOverlayArea_ = forms::Make<forms::Label>(on, "labelOverlayArea", {2940, 1080, 2910, 1740});
  labelOverlayArea_->Caption("(Overlay Area) ");
  labelOverlayArea_->Alignment(forms::LabelAlignment::Center);
  labelOverlayArea_->Opaque(false);
  labelOverlayArea_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  thePlayerWinLoseDisplay_ = forms::Make<PlayerWinLoseDisplay>(on, "thePlayerWinLoseDisplay", {2940, 1080, 2910, 1740});
  // Two grey separator lines: a vertical one at x 2910 beside the overlay area, and a horizontal
  // one at y 1485 above the average panel.
  for (int16_t i : {0, 1}) {
    auto* line = lineStrategy.Add(i, new forms::Line(on));
    line->BorderColor(0x00808080u);
  }
  lineStrategy(0).SetPoints(2910, 1080, 2910, 2820);
  lineStrategy(1).SetPoints(90, 1485, 2790, 1485);

  // Refresh emits its own signal first, then recomputes and redraws from the stored rounds.
  connect(RefreshResetButtons_, &RefreshResetButtons::RefreshButtonWasClicked, this, [this] {
    emit RefreshButtonWasClicked();
    DisplayYourData();
  });
  connect(RefreshResetButtons_, &RefreshResetButtons::ResetButtonWasClicked, this, &MelvoInfoBox::ResetClicked);
  connect(labnumRoundsPlayed_, &morquell::LabeledNumericData::WasDoubleClicked, this,
          &MelvoInfoBox::RoundsDoubleClicked);
  connect(HandTotalAveragePanel_, &TreshAveragePanel::PanelWasClicked, this,
          [this] { HandTotalAveragePanel_->setVisible(false); });
  // Gaining and losing focus both flip the seat display's visibility, so each focus change of the
  // evaluation box swaps between the seats and the overlay area.
  auto toggleSeats = [this] { thePlayerWinLoseDisplay_->setVisible(thePlayerWinLoseDisplay_->isHidden()); };
  connect(dataMelvoEvaluation_, &forms::UserControl::GotFocus, this, toggleSeats);
  connect(dataMelvoEvaluation_, &forms::UserControl::LostFocus, this, toggleSeats);
}

MelvoInfoBox::~MelvoInfoBox() = default;

// The children as designed: each is drawn new, then given its design settings.
void MelvoInfoBox::LoadChildren() {
  labnumRoundsPlayed_->InitProperties();
  labnumRoundsPlayed_->LabelCaption("Rounds");
  labnumRoundsPlayed_->Text("  012");
  // Text and Mask start with the same placeholder; later updates set only Mask.
  labnumRoundsPlayed_->Mask("  012");
  labnumRoundsPlayed_->Extender().ToolTipText("# of Rounds played since reset");
  struct Box {
    morquell::LabeledData* box;
    const char* label;
    const char* data;
    const char* tip;
  };
  const Box boxes[] = {
      {dataHighUpcardPercent_, "High Upcard %", "??.??", "%Of Time Dealer's UPcard is HIGH"},
      {dataDealerBreaks_, "Dealer Break %", "??.??", "%Of Time Deale Breaks"},
      {dataEndTotal_, "End-Total", "??.??", "Average Dealer's Ending total"},
      {dataWinLoseIndex_, "Table Bias", "??", "Net rounds won by the table"},
  };
  for (const Box& b : boxes) {
    b.box->InitProperties();
    b.box->LabelCaption(b.label);
    b.box->Caption(b.data);
    b.box->ToolTipDualText(b.tip);
  }
  dataMelvoEvaluation_->InitProperties();
  dataMelvoEvaluation_->LabelCaption("Melvo Evaluation");
  dataMelvoEvaluation_->Extender().ToolTipText("a More-detailed Melvo Evaluation");
  // The three composite children read an empty bag, so they take their defaults.
  HandTotalAveragePanel_->ReadProperties(forms::PropertyBag());
  thePlayerWinLoseDisplay_->ReadProperties(forms::PropertyBag());
  RefreshResetButtons_->ReadProperties(forms::PropertyBag());
  RefreshResetButtons_->Extender().ToolTipText("Reset/Reset the Melvo Data");
}

void MelvoInfoBox::InitProperties() { LoadChildren(); }

void MelvoInfoBox::ReadProperties(const forms::PropertyBag&) {
  LoadChildren();
  // The sample record is painted only at design time. In run mode the boxes keep the placeholders
  // set above until a round arrives or Refresh is clicked.
  if (!RunMode()) ShowDisplayRecord();
}

aBunchOfMelvoInfoEntries& MelvoInfoBox::RoundList() const {
  // Created on first use, even from const callers, so every caller gets a list.
  if (!rounds_) rounds_ = std::make_shared<aBunchOfMelvoInfoEntries>();
  return *rounds_;
}

void MelvoInfoBox::ShowDisplayRecord() {
  ShowGraded(*dataHighUpcardPercent_, rt::Format(display_.HighUpcardPct, "00.00%"), HighUpcardColor(display_.HighUpcardPct));
  ShowGraded(*dataDealerBreaks_, rt::Format(display_.DealerBreakPct, "00.00%"), DealerBreakColor(display_.DealerBreakPct));
  ShowGraded(*dataEndTotal_, rt::Format(display_.EndingTotal, "00.00"), EndTotalColor(display_.EndingTotal));
  ShowGraded(*dataWinLoseIndex_, rt::Format(display_.PlayerWinLossNet, "00"), NetRoundsColor(display_.PlayerWinLossNet));
}

void MelvoInfoBox::DisplayYourData() {
  // The bar and counter are updated first; then the whole list is recomputed before the four boxes
  // are graded.
  HandTotalAveragePanel_->DisplayEndingTotalBar();
  labnumRoundsPlayed_->Mask(RoundsText(roundsCounter_.Value()));
  display_ = RoundList().ComputeTheDisplayData();
  ShowDisplayRecord();
}

void MelvoInfoBox::HereIsTheMelvoData(const std::shared_ptr<aMelvoInfoEntry>& theMelvoData) {
  // Outside run mode a round is dropped without being counted.
  if (!RunMode()) return;
  // A missing round is refused before it is counted or kept: kept, it would fail every
  // later evaluation.
  rt::Need(theMelvoData);
  roundsCounter_.Increment();
  RoundList().HereIsAMelvoEntry(theMelvoData);
  thePlayerWinLoseDisplay_->HereIsAMelvoInformationBlock(theMelvoData);
  DisplayYourData();
}

int16_t MelvoInfoBox::NumberOfRoundsToEvaluate() const {
  // At design time this reports 0 without creating the list.
  return RunMode() ? RoundList().NumberOfRoundsToEvaluate() : int16_t{0};
}

void MelvoInfoBox::NumberOfRoundsToEvaluate(int16_t v) { RoundList().NumberOfRoundsToEvaluate(v); }

void MelvoInfoBox::ResetYourSelf() {
  if (!RunMode()) return;
  // A new bunch replaces the old one and the counter and seat display are cleared. The counter
  // text is then set with rt::Str rather than RoundsText.
  rounds_ = std::make_shared<aBunchOfMelvoInfoEntries>();
  roundsCounter_.Zero();
  rounds_->ResetYourSelf();
  thePlayerWinLoseDisplay_->ResetYourSelf();
  labnumRoundsPlayed_->Mask(rt::Str(roundsCounter_.Value()));
}

void MelvoInfoBox::ResetClicked() {
  // The old bunch's list is emptied before ResetYourSelf replaces the bunch, so anyone still
  // holding that bunch sees it empty. This step runs even outside run mode.
  if (rounds_) rounds_->ResetYourSelf();
  ResetYourSelf();
}

void MelvoInfoBox::RoundsDoubleClicked() {
  // Only the counter is zeroed. The stored rounds remain, so the graded values still cover every
  // round since the last reset.
  roundsCounter_.Zero();
  DisplayYourData();
}

// ---------------------------------------------------------------- MelvoInfoBoxWindow

MelvoInfoBoxWindow::MelvoInfoBoxWindow() {
  setObjectName("MelvoInfoBoxWindow");
  Caption("Melvo Evaluation");
  menuClose_ = new forms::MenuItem(this, "menuClose", "&Close");
  AddMenu(menuClose_);
  // Adding 120 twips each way gives the 60-twip margin on every side that the box is placed with.
  ClientSizeTwips(kWidth + 120, kHeight + 120);
  theMelvoInfoBox_ = Place<MelvoInfoBox>("theMelvoInfoBox", 60, 60, ClientArea());
  // An empty bag loads the children's design settings; outside run mode it also paints the sample
  // record.
  theMelvoInfoBox_->ReadProperties(forms::PropertyBag());
}

// ---------------------------------------------------------------- aMelvoInfoBox

aMelvoInfoBox::aMelvoInfoBox() = default;
aMelvoInfoBox::~aMelvoInfoBox() = default;

MelvoInfoBoxWindow& aMelvoInfoBox::Window() const {
  // Made on the first call and owned here, so the window lives until this object is destroyed.
  if (!window_) window_ = std::make_unique<MelvoInfoBoxWindow>();
  return *window_;
}

}  // namespace zorvanth
