/*
 * Builds two performance read-outs on one base, detail::PerformancePanel, which sizes itself and
 * sites a GenericPerfPanel configured from a design property bag. Each derived control supplies
 * its own bag from OrvaneDesign or QuorlDesign and owns an evaluation object. Data handed to the
 * control goes to that object, whose three computed signals come back as percent strings through
 * the data setters. Double-clicking the inner panel reverses its data display direction and moves
 * the caption. Tool tips and the direction are saved and restored through one property table
 * shared by all instances.
 */
#include "morquell/PerformancePanels.h"

#include "forms/site.h"
#include "rt/format.h"

namespace morquell {

namespace {

constexpr int kWidth = 3855;
constexpr int kHeight = 1710;

// What both inner panels share at design time.
forms::PropertyBag CommonDesign(const char* caption, uint32_t panelFore, uint32_t labelFore) {
  forms::PropertyBag bag;
  bag.WriteProperty("PanelCaptionPosition", int32_t{0});
  bag.WriteProperty("PanelCaption", caption);
  bag.WriteProperty("PanelForeColor", static_cast<int32_t>(panelFore));
  bag.WriteProperty("LabelBackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("LabelForeColor", static_cast<int32_t>(labelFore));
  bag.WriteProperty("DataBackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("DataForeColor", int32_t{0});
  for (const char* value : {"DataValue1", "DataValue2", "DataValue3"}) bag.WriteProperty(value, "NN.NN%");
  bag.WriteProperty("LabelSize", int32_t{65});
  bag.WriteProperty("DataSize", int32_t{35});
  return bag;
}

forms::PropertyBag OrvaneDesign() {
  forms::PropertyBag bag = CommonDesign(" Orvane'  Performance Evaluation", 0x00008000u, 0x00008000u);
  bag.WriteProperty("DataLabel1", "Betting Performance");
  bag.WriteProperty("DataLabel2", "Playing Performance");
  bag.WriteProperty("DataLabel3", "Profit Performance");
  // Only the Orvane design sets a direction, -1; the Quorl bag leaves the panel's own setting.
  bag.WriteProperty("DataDisplayDirection", int32_t{-1});
  bag.WriteProperty("ToolTip1", "The %-effect Your Betting Method(s) have on the Profit Performance");
  bag.WriteProperty("ToolTip2", "The %-effect Your Playing Method(s) have on the Profit Performance");
  bag.WriteProperty("ToolTip3", "Profit Performance == Betting Performance + Playing Performance");
  return bag;
}

forms::PropertyBag QuorlDesign() {
  // Here the label colour differs from the panel colour, whereas the Orvane design passes the same
  // value for both.
  forms::PropertyBag bag = CommonDesign("Quorl Performance Evaluation", 0x00000080u, 0x000000C0u);
  bag.WriteProperty("DataLabel1", "Betting Advantage");
  bag.WriteProperty("DataLabel2", "Playing Advantage");
  bag.WriteProperty("DataLabel3", "Hands-Won Ratio");
  bag.WriteProperty("ToolTip1", "The %-effect Your Betting Method(s) have on the Profit Action Profit");
  bag.WriteProperty("ToolTip2", "The %-effect Your Playing Method(s) have on the Profit Action Profit");
  // As written, without its closing parenthesis.
  bag.WriteProperty("ToolTip3",
                    "A complex formula taking into account Doubles/Splits/Blackjacks/Surrenders & Insurance (s/b 52% "
                    "min. to survive");
  return bag;
}

}  // namespace

namespace detail {

PerformancePanel::PerformancePanel(QWidget* parent, const char* panelName, const forms::PropertyBag& panelDesign)
    : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));
  // The inner panel fills the whole control and takes its initial look from panelDesign.
  panel_ = forms::Site<GenericPerfPanel>(this, panelName, {0, 0, kWidth, kHeight}, panelDesign);
  // Double-clicks on the inner panel run Flip.
  connect(panel_, &GenericPerfPanel::WasDoubleClicked, this, &PerformancePanel::Flip);
}

void PerformancePanel::DataDisplayDirection(LongDataDirection v) {
  panel_->DataDisplayDirection(v);
  // Only this setter signals PropertyChanged; Flip and the property table write the direction into
  // the panel without it.
  emit PropertyChanged(QStringLiteral("DataDisplayDirection"));
}

// Sets all three inner tool tips in one call, with no change signal.
void PerformancePanel::ToolTips(const std::string& ToolTip1, const std::string& ToolTip2,
                                const std::string& ToolTip3) {
  panel_->ToolTip1(ToolTip1);
  panel_->ToolTip2(ToolTip2);
  panel_->ToolTip3(ToolTip3);
}

// The direction turned round (0 stays 0), and the caption to the corner it points to;
// nothing is signalled, yet the next save writes the new direction.
void PerformancePanel::Flip() {
  // The value is negated in 64 bits so the sign change cannot overflow for any 32-bit value; for
  // example, -1 becomes 1 and 1 becomes -1.
  const auto d = static_cast<int32_t>(panel_->DataDisplayDirection());
  panel_->DataDisplayDirection(static_cast<LongDataDirection>(-static_cast<int64_t>(d)));
  // The value read back, not the computed one, picks the caption corner, and any value other than
  // -1 or 1 leaves the caption where it is.
  const auto now = static_cast<int32_t>(panel_->DataDisplayDirection());
  if (now == -1) panel_->PanelCaptionPosition(PanelCaptionPositionPossibilities::TopRightPanelCaption);
  else if (now == 1) panel_->PanelCaptionPosition(PanelCaptionPositionPossibilities::TopLeftPanelCaption);
}

void PerformancePanel::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

// Both derived classes use this to format each computed float as #00.00%.
std::string PerformancePanel::Percent(float v) { return rt::Format(v, "#00.00%"); }

const forms::PropertyTable<PerformancePanel>& PerformancePanel::Properties() {
  using C = PerformancePanel;
  // The table is built once, on the first call, and the same instance serves every
  // PerformancePanel; a function-local static is initialised only once, even with several threads.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<C>();
    // A missing tool tip keeps the one the panel shows (its design text).
    t->AddKeepingCurrent<std::string>(
        "ToolTip1", "", [](const C& c) { return c.ToolTip1(); }, [](C& c, std::string v) { c.ToolTip1(v); });
    t->AddKeepingCurrent<std::string>(
        "ToolTip2", "", [](const C& c) { return c.ToolTip2(); }, [](C& c, std::string v) { c.ToolTip2(v); });
    t->AddKeepingCurrent<std::string>(
        "ToolTip3", "", [](const C& c) { return c.ToolTip3(); }, [](C& c, std::string v) { c.ToolTip3(v); });
    // Straight into the panel, unsignalled.
    t->Add<int32_t>(
        "DataDisplayDirection", 1, [](const C& c) { return static_cast<int32_t>(c.DataDisplayDirection()); },
        [](C& c, int32_t v) { c.panel_->DataDisplayDirection(static_cast<LongDataDirection>(v)); });
    return t;
  }();
  return *table;
}

// Reading applies each table entry to this control, and the table gives DataDisplayDirection the
// default 1.
void PerformancePanel::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void PerformancePanel::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace detail

// ---------------------------------------------------------------- OrvanePerfStats

OrvanePerfStats::OrvanePerfStats(QWidget* parent)
    : PerformancePanel(parent, "OrvanePerformanceData", OrvaneDesign()),
      OrvaneEvaluation_(std::make_unique<lumarick::OrvaneEvaluationObject>()) {
  // Each computed signal is turned into a percent string and written to the matching data row; the
  // lambdas capture this, and this control owns the evaluation object.
  OrvaneEvaluation_->ProfitPerformanceComputed.Connect([this](float v) { ProfitPerformance(Percent(v)); });
  OrvaneEvaluation_->PlayingPerformanceComputed.Connect([this](float v) { PlayingPerformance(Percent(v)); });
  OrvaneEvaluation_->BettingPerformanceComputed.Connect([this](float v) { BettingPerformance(Percent(v)); });
}

void OrvanePerfStats::HereIsSomePerformanceEvaluationData(
    const lumarick::FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
  // The block is forwarded unchanged to the evaluation object, which reports its results through
  // the signals connected in the constructor.
  OrvaneEvaluation_->HereIsSomePerformanceEvaluationData(newPerformanceEvaluationData);
}

void OrvanePerfStats::PerformanceEvaluationData(const lumarick::FULLPerformanceEvaluationDataBlock& v) {
  // The evaluation object is given a local copy of the caller's block.
  const lumarick::FULLPerformanceEvaluationDataBlock copy = v;
  OrvaneEvaluation_->PerformanceEvaluationData(copy);
}

// ---------------------------------------------------------------- QuorlPerformanceStats

QuorlPerformanceStats::QuorlPerformanceStats(QWidget* parent)
    : PerformancePanel(parent, "QuorlPerformanceData", QuorlDesign()),
      QuorlEvaluation_(std::make_unique<lumarick::QuorlEvaluationObject>()) {
  // The wiring matches OrvanePerfStats, with the hands-won ratio and the two advantages as the
  // three figures.
  QuorlEvaluation_->HandsWonRatioComputed.Connect([this](float v) { HandsWonRatio(Percent(v)); });
  QuorlEvaluation_->PlayingAdvantageComputed.Connect([this](float v) { PlayingAdvantage(Percent(v)); });
  QuorlEvaluation_->BettingAdvantageComputed.Connect([this](float v) { BettingAdvantage(Percent(v)); });
}

void QuorlPerformanceStats::HereIsSomePerformanceEvaluationData(
    const lumarick::FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
  QuorlEvaluation_->HereIsSomePerformanceEvaluationData(newPerformanceEvaluationData);
}

void QuorlPerformanceStats::PerformanceEvaluationData(const lumarick::FULLPerformanceEvaluationDataBlock& v) {
  // As in OrvanePerfStats, a local copy of the block is passed on.
  const lumarick::FULLPerformanceEvaluationDataBlock copy = v;
  QuorlEvaluation_->PerformanceEvaluationData(copy);
}

}  // namespace morquell
