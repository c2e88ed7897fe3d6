/*
 * PowerPlayStats shows doubles, pair splits and blackjacks in three groups, each with counts, win
 * shares and a push control, and owns a calculator that turns a PerformancePowerPlays block into
 * those figures through signals. The same block also goes to RawPowerPlayData, a listing of the
 * raw counts that sits on a hidden overlay panel. The D button shows the overlay, and the
 * listing's exit box hides it again. The title label can hide the D button, and a PushColor
 * property, saved through a shared property table, colours all three push controls.
 */
#include "morquell/PowerPlayStats.h"

#include "forms/design.h"
#include "morquell/CaptionedValue.h"
#include "placing.h"
#include "rt/format.h"

namespace morquell {

namespace {

using detail::DataRow;
using detail::PlaceDataRow;
using detail::PlaceFrame;

constexpr const char* kCounts = "99,999,999";
constexpr uint32_t kDefaultPushColor = 0x00808080u;

// Count is used for integer totals and Share for float ratios, and both feed the captions set by
// the calculator's signals.
std::string Count(int32_t v) { return rt::Format(v, "###,###,000"); }
std::string Share(float v) { return rt::Format(v, "#00.00%"); }

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

// Makes a captioned 3D group box with its caption at the top centre.
forms::Panel3D* Group(QWidget* parent, const char* name, const char* caption, forms::TwipsRect at) {
  auto* p = forms::Make<forms::Panel3D>(parent, name, at);
  p->Caption(caption);
  p->CaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  p->Font(Comic());
  return p;
}

// Each push control starts with data colour 0x000000FF, which RefreshControl later replaces with
// pushColor_.
PushStatControl* PushWidget(QWidget* parent, const char* name, forms::TwipsRect at, uint32_t back) {
  auto* w = forms::Make<PushStatControl>(parent, name, at);
  w->BackColor(back);
  w->DataColor(0x000000FFu);
  return w;
}

// The blackjack group's two values are plain labels; each is drawn as the rows beside
// it are, a caption cell over a light yellow value cell with the same placeholder.
forms::Label* ValueLabel(QWidget* parent, const char* name, const char* caption, int top, const char* toolTip) {
  // The caption cell is named after the value with Caption appended; the temporary name string
  // lasts until the end of this statement. The value cell starts 270 below the caption's top,
  // which is the caption's bottom edge.
  auto* title = forms::Make<forms::Label>(parent, (std::string(name) + "Caption").c_str(), {70, top, 1185, 270});
  DressCell(title, caption, 0x00FFFFFFu, 0x00004040u, forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  title->ToolTipText(toolTip);
  auto* l = forms::Make<forms::Label>(parent, name, {70, top + 270, 1200, 255});
  DressCell(l, kCounts, 0x00C0FFFFu, 0x80000012u, forms::StdFont::Create("Comic Sans MS", 8.25f, true));
  l->ToolTipText(toolTip);
  return l;
}

// The panel's rows: white cells, light yellow values, the dark caption colour.
constexpr detail::RowLook kPanelLook{0x00C0FFFFu, false};
// Every row in the three groups uses the dark caption colour and the kCounts placeholder, with no
// tool tip.
DataRow PanelRow(const char* name, forms::TwipsRect at, const char* label) {
  return DataRow{name, at, label, 0x00004040u, kCounts};
}

// Every row of the raw listing uses this look.
constexpr detail::RowLook kRawLook{0x00E0E0E0u, false};

}  // namespace

// ---------------------------------------------------------------- RawPowerPlayData

RawPowerPlayData::RawPowerPlayData(QWidget* parent) : RawListing(parent, 4080, 2475, {3915, 0, 165, 165}) {
  // Three frames are stacked 825 high: doubles and splits span the full width, and blackjacks is
  // narrower at the bottom left, leaving room for the Rounds Played row beside it.
  auto* doubles = PlaceFrame(this, "frameDoubleData", "Double Data", {0, 0, 3900, 825});
  dataDoublesMade_ = PlaceDataRow(doubles, DataRow{"dataDoublesMade", {90, 230, 1200, 525}, "Hands", 0xC0C000u, kCounts}, kRawLook);
  dataDoublesWon_ = PlaceDataRow(doubles, DataRow{"dataDoublesWon", {1350, 230, 1200, 525}, "Wins", 0x8000u, kCounts}, kRawLook);
  // Pushes rows pass {} for the label colour, which value-initialises it.
  dataDoublesPushed_ = PlaceDataRow(doubles, DataRow{"dataDoublesPushed", {2610, 230, 1200, 525}, "Pushes", {}, kCounts}, kRawLook);

  auto* splits = PlaceFrame(this, "frameSplitData", "Split Data", {0, 825, 3900, 825});
  dataSplitHands_ = PlaceDataRow(splits, DataRow{"dataSplitHands", {90, 230, 1200, 525}, "Hands", 0xC0C000u, kCounts}, kRawLook);
  dataSplitsWon_ = PlaceDataRow(splits, DataRow{"dataSplitsWon", {1350, 230, 1200, 525}, "Wins", 0x8000u, kCounts}, kRawLook);
  dataSplitsPushed_ = PlaceDataRow(splits, DataRow{"dataSplitsPushed", {2610, 230, 1200, 525}, "Pushes", {}, kCounts}, kRawLook);

  auto* blackjacks = PlaceFrame(this, "frameBlackjackData", "Blackjack Data", {0, 1650, 2460, 825});
  dataNaturalBlackjacks_ =
      PlaceDataRow(blackjacks, DataRow{"dataNaturalBlackjacks", {60, 230, 1140, 525}, "Naturals", 0x8000u, kCounts}, kRawLook);
  dataBlackjackPushes_ =
      PlaceDataRow(blackjacks, DataRow{"dataBlackjackPushes", {1230, 230, 1140, 525}, "Pushes", {}, kCounts}, kRawLook);

  dataRoundsPlayer_ =
      PlaceDataRow(this, DataRow{"dataRoundsPlayer", {2520, 1890, 1500, 525}, "Rounds Played", 0x40C0u, kCounts}, kRawLook);
  // This runs after every row exists, so the exit box's z-order is set against all of them.
  forms::Extender(*chkExitButton_).ZOrder(0);
}

void RawPowerPlayData::HereIsAPerformancePowerPlayDataBlock(const lumarick::PerformancePowerPlays& PowerPlayDataBlock) {
  // The block is stored first and every caption is read from the stored copy; RoundsPlayed goes
  // through rt::Str rather than the Count pattern.
  data_ = PowerPlayDataBlock;
  const auto& d = data_;
  dataDoublesMade_->Caption(Count(d.DoubleDowns.Made));
  dataDoublesWon_->Caption(Count(d.DoubleDowns.Won));
  dataDoublesPushed_->Caption(Count(d.DoubleDowns.Pushed));
  dataNaturalBlackjacks_->Caption(Count(d.Blackjacks.Occurances));
  dataBlackjackPushes_->Caption(Count(d.Blackjacks.Pushes));
  dataSplitHands_->Caption(Count(d.Splits.Hands));
  dataSplitsWon_->Caption(Count(d.Splits.Won));
  dataSplitsPushed_->Caption(Count(d.Splits.Pushed));
  dataRoundsPlayer_->Caption(rt::Str(d.RoundsPlayed));
}

void RawPowerPlayData::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

// ---------------------------------------------------------------- PowerPlayStats

PowerPlayStats::PowerPlayStats(QWidget* parent) : forms::UserControl(parent) {
  // The outer panel fills the control: the title strip and the D button share the top, and the
  // three groups fill the rest.
  resize(forms::SizeTwips(4200, 2580));
  panelPowerPlays_ = forms::Make<forms::Panel3D>(this, "panelPowerPlays", {0, 0, 4200, 2580});
  panelPowerPlays_->ToolTipText("Plays that Contribute Heavily to Winning/Losing");
  QWidget* frame = panelPowerPlays_;

  // The title control is sited with a bag that carries its caption and caption colour as design
  // values.
  forms::PropertyBag title;
  title.WriteProperty("Caption", "Power Plays");
  title.WriteProperty("CaptionColor", int32_t{0x00FFFF});
  panelcontrolPowerPlays_ =
      detail::SiteAsDesigned<PanelControlLabel>(frame, "panelcontrolPowerPlays", {60, 60, 3435, 450}, title);
  cmdDataButton_ = forms::Make<forms::CommandButton>(frame, "cmdDataButton", {3660, 105, 420, 360});
  cmdDataButton_->Caption("D");
  cmdDataButton_->Font(Comic());

  // The groups sit side by side at lefts 60, 1430 and 2800, each 1340 wide, holding two rows at
  // tops 300 and 900 and a push control at 1530.
  auto* doubles = Group(frame, "panelDoubleDownStats", "Doubles", {60, 570, 1340, 1950});
  doubles->ToolTipText("Player's Double-down Performance");
  dataDoubleHands_ = PlaceDataRow(doubles, PanelRow("dataDoubleHands", {70, 300, 1200, 525}, "Hands"), kPanelLook);
  dataDoublesWon_ = PlaceDataRow(doubles, PanelRow("dataDoublesWon", {70, 900, 1200, 525}, "WON"), kPanelLook);
  DoublePushes_ = PushWidget(doubles, "DoublePushes", {70, 1530, 1200, 300}, 0x00FFC0C0u);

  auto* splits = Group(frame, "panelSplitStats", "Pair Splits", {1430, 570, 1340, 1950});
  dataSplitHands_ = PlaceDataRow(splits, PanelRow("dataSplitHands", {70, 300, 1200, 525}, "Hands"), kPanelLook);
  dataSplitsWon_ = PlaceDataRow(splits, PanelRow("dataSplitsWon", {70, 900, 1200, 525}, "WON"), kPanelLook);
  SplitPushes_ = PushWidget(splits, "SplitPushes", {70, 1530, 1200, 300}, 0x00FFC0C0u);
  // Only the splits push control gets a placeholder caption here.
  SplitPushes_->DataCaption("xxxxx");

  auto* blackjacks = Group(frame, "panelBlackjackStats", "Blackjacks", {2800, 570, 1340, 1950});
  // Blackjacks use two plain labels from ValueLabel instead of data rows, at the same tops 300 and
  // 900.
  labelBlackjackCount_ = ValueLabel(blackjacks, "labelBlackjackCount", "Naturals", 300, "Total # of Blackjacks");
  lblBlackjackPercent_ = ValueLabel(blackjacks, "lblBlackjackPercent", "Percent", 900, "% of Blackjack Hands");
  BlackjackPushes_ = PushWidget(blackjacks, "BlackjackPushes", {70, 1530, 1200, 300}, 0x00C0FFC0u);

  // Made last: it lies over the frame.
  panelRawPowerPlayData_ = forms::Make<forms::Panel3D>(this, "panelRawPowerPlayData", {30, 60, 4140, 2520});
  panelRawPowerPlayData_->setVisible(false);
  RawPowerPlayData_ = forms::Make<RawPowerPlayData>(panelRawPowerPlayData_, "RawPowerPlayData", {30, 30, 4080, 2475});

  // The click moves the overlay back to top 60 before showing it.
  connect(cmdDataButton_, &forms::CommandButton::Click, this, [this] {
    forms::Extender e(*panelRawPowerPlayData_);
    e.Top(60);
    e.Visible(true);
  });
  // The listing's exit box hides the overlay, and the raw data stays loaded.
  connect(RawPowerPlayData_, &RawPowerPlayData::XBoxWasClicked, this,
          [this] { forms::Extender(*panelRawPowerPlayData_).Visible(false); });
  // The title control decides whether the D button is shown.
  connect(panelcontrolPowerPlays_, &PanelControlLabel::AllowDataButtonsChanged, this,
          [this](bool ADBStatus) { forms::Extender(*cmdDataButton_).Visible(ADBStatus); });
  // The calculator is made here so the data entry method has one before any properties are read.
  MakeCalculator();
}

PowerPlayStats::~PowerPlayStats() = default;

// Integer totals go through Count and float shares through Share; replacing PowerPlayStatistics_
// destroys any earlier calculator.
void PowerPlayStats::MakeCalculator() {
  auto c = std::make_unique<lumarick::PowerPlayStatsData>();
  c->DoubleDownHands.Connect([this](int32_t v) { dataDoubleHands_->Caption(Count(v)); });
  c->DoubleDownWins.Connect([this](float v) { dataDoublesWon_->Caption(Share(v)); });
  c->DoubleDownPushes.Connect([this](float v) { DoublePushes_->DataCaption(Share(v)); });
  c->BlackjackHands.Connect([this](int32_t v) { labelBlackjackCount_->Caption(Count(v)); });
  c->BlackjacksPercent.Connect([this](float v) { lblBlackjackPercent_->Caption(Share(v)); });
  c->BlackjackPushes.Connect([this](float v) { BlackjackPushes_->DataCaption(Share(v)); });
  c->SplitHands.Connect([this](int32_t v) { dataSplitHands_->Caption(Count(v)); });
  c->SplitHandWins.Connect([this](float v) { dataSplitsWon_->Caption(Share(v)); });
  c->SplitHandPushes.Connect([this](float v) { SplitPushes_->DataCaption(Share(v)); });
  PowerPlayStatistics_ = std::move(c);
}

void PowerPlayStats::HereIsAPerformancePowerPlayDataBlock(const lumarick::PerformancePowerPlays& PowerPlayData) {
  // The calculator and the raw listing both receive the same block, so the summary and the raw
  // counts come from one call.
  PowerPlayStatistics_->ComputeAndSendBackPowerPlayResults(PowerPlayData);
  RawPowerPlayData_->HereIsAPerformancePowerPlayDataBlock(PowerPlayData);
}

void PowerPlayStats::PushColor(uint32_t v) {
  // The setter stores, signals and then recolours the push controls.
  pushColor_ = v;
  emit PropertyChanged(QStringLiteral("PushColor"));
  RefreshControl();
}

void PowerPlayStats::RefreshControl() {
  // Every push control shows pushColor_, overriding the colour set when it was made.
  BlackjackPushes_->DataColor(pushColor_);
  DoublePushes_->DataColor(pushColor_);
  SplitPushes_->DataColor(pushColor_);
}

const forms::PropertyTable<PowerPlayStats>& PowerPlayStats::Properties() {
  using C = PowerPlayStats;
  // The table is built once, on the first call, and shared by every PowerPlayStats; it gives
  // PushColor the default kDefaultPushColor.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<C>();
    t->Add<int32_t>(
        "PushColor", static_cast<int32_t>(kDefaultPushColor),
        [](const C& c) { return static_cast<int32_t>(c.PushColor()); },
        [](C& c, int32_t v) { c.PushColor(static_cast<uint32_t>(v)); });
    return t;
  }();
  return *table;
}

void PowerPlayStats::ReadProperties(const forms::PropertyBag& PropBag) {
  // Reading PushColor goes through its setter, which already refreshes; the calculator is then
  // replaced and the push colours are applied again.
  Properties().Read(*this, PropBag);
  MakeCalculator();
  RefreshControl();
}

void PowerPlayStats::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

void PowerPlayStats::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
  // The push colours are reapplied after the ambient colours change.
  RefreshControl();
}

}  // namespace morquell
