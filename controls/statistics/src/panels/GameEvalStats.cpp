/*
 * Composes a game-evaluation panel from child controls: a title label, two buttons, three
 * performance-stat controls, and two labelled value rows. Two raw-data panels, hidden at first,
 * can be laid over it. Each button brings its panel to the front through ShowAtTop, and a panel
 * closes when its raw-data control raises XBoxWasClicked. A plain backdrop widget covers the
 * control while either panel is open. HereIsAFULLPerformanceEvaluationDataBlock fans one block out
 * to five children, and the ShowDataButtons property goes through a one-off property table.
 */
#include "morquell/GameEvalStats.h"

#include "forms/design.h"
#include "placing.h"

namespace morquell {

namespace {

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

// Stands in for designer-set properties; SiteAsDesigned applies it to the new control.
forms::PropertyBag ExpectedValueDesign() {
  forms::PropertyBag bag;
  bag.WriteProperty("LabelCaption", "Expected Value");
  bag.WriteProperty("Caption", "NN.NN%");
  bag.WriteProperty("CaptionColor", int32_t{0xC0});
  bag.WriteProperty("DataColor", int32_t{0xC0C0});
  bag.WriteProperty("BackColor", int32_t{0xFFFFFF});
  bag.WriteProperty("CaptionBackColor", int32_t{0xFFFFFF});
  bag.WriteProperty("LabelSize", int32_t{65});
  bag.WriteProperty("DataSize", int32_t{35});
  return bag;
}

// Differs from the expected-value row in its data back colour and in a reversed display direction.
forms::PropertyBag FutureDesign() {
  forms::PropertyBag bag;
  bag.WriteProperty("LabelCaption", "Future");
  bag.WriteProperty("Caption", "-------");
  bag.WriteProperty("CaptionColor", int32_t{0xC0C0});
  bag.WriteProperty("DataColor", int32_t{0xC0C0});
  bag.WriteProperty("DataBackColor", int32_t{0});
  bag.WriteProperty("BackColor", int32_t{0xFFFFFF});
  bag.WriteProperty("CaptionBackColor", int32_t{0xFFFFFF});
  bag.WriteProperty("DataDisplayDirection", int32_t{-1});
  bag.WriteProperty("LabelSize", int32_t{65});
  bag.WriteProperty("DataSize", int32_t{35});
  return bag;
}

forms::CommandButton* DataButton(QWidget* parent, const char* name, const char* caption, forms::TwipsRect at) {
  auto* b = forms::Make<forms::CommandButton>(parent, name, at);
  b->Caption(caption);
  b->Font(Comic());
  return b;
}

forms::Panel3D* DataPanel(QWidget* parent, const char* name, const char* caption, forms::TwipsRect at) {
  auto* p = forms::Make<forms::Panel3D>(parent, name, at);
  p->Caption(caption);
  // Hidden at creation; only ShowAtTop makes a panel visible.
  p->setVisible(false);
  return p;
}

}  // namespace

GameEvalStats::GameEvalStats(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(11730, 2865));
  panelGameEvaluationPercntages_ = forms::Make<forms::Panel3D>(this, "panelGameEvaluationPercntages", {0, 0, 11730, 2865});
  panelGameEvaluationPercntages_->Font(Comic());
  QWidget* frame = panelGameEvaluationPercntages_;

  forms::PropertyBag label;
  label.WriteProperty("Caption", "Game Evaluation Percentages");
  label.WriteProperty("CaptionColor", int32_t{0x40});
  PanelControlLabel_ = detail::SiteAsDesigned<PanelControlLabel>(frame, "PanelControlLabel", {4080, 120, 3375, 450}, label);
  cmdPerformanceData_ = DataButton(frame, "cmdPerformanceData", "Performance &Data", {1800, 120, 1900, 375});
  cmdMoneyData_ = DataButton(frame, "cmdMoneyData", "&Money Data", {7760, 120, 1900, 375});

  QuorlPerformanceStats_ = forms::Site<QuorlPerformanceStats>(frame, "QuorlPerformanceStats", {120, 450, 3860, 1695});
  forms::Extender(*QuorlPerformanceStats_).ToolTipText("Performance Evaluation Per the Quorl Formulas");
  MoneyPerformanceStats_ = forms::Site<MoneyPerfPanel>(frame, "MoneyPerformanceStats", {4020, 450, 3500, 2200});
  forms::PropertyBag orvane;
  orvane.WriteProperty("DataDisplayDirection", int32_t{-1});
  // Only the Orvane control gets the reversed display direction; the Quorl control is sited with
  // defaults.
  OrvanePerformanceStats_ = forms::Site<OrvanePerfStats>(frame, "OrvanePerformanceStats", {7660, 450, 3860, 1695}, orvane);
  forms::Extender(*OrvanePerformanceStats_).ToolTipText("Performance Evaluation Per Orvane'  Evaluation Formulas");

  dataExpectedValue_ =
      detail::SiteAsDesigned<LongLabeledData>(this, "dataExpectedValue", {225, 2220, 3450, 300}, ExpectedValueDesign());
  dataFutureData_ = detail::SiteAsDesigned<LongLabeledData>(this, "dataFutureData", {7845, 2220, 3450, 300}, FutureDesign());

  // Made last: they lie over the frame.
  panelPerformanceData_ = DataPanel(this, "panelPerformanceData", "Performance Data", {90, 1590, 11370, 2610});
  RawPerformanceData_ = forms::Make<RawPerformanceData>(panelPerformanceData_, "RawPerformanceData", {160, 120, 11040, 2340});
  panelMoneyData_ = DataPanel(this, "panelMoneyData", "Money Data", {375, 990, 10650, 2610});
  RawMoneyData_ = forms::Make<RawMoneyData>(panelMoneyData_, "RawMoneyData", {140, 120, 10350, 2250});
  // Created after both panels, so it starts above them in stacking order; ShowAtTop reorders the
  // three.
  backdrop_ = new QWidget(this);
  backdrop_->setAutoFillBackground(true);
  backdrop_->setGeometry(rect());
  backdrop_->setVisible(false);

  // A double click on the frame is re-emitted as this control's own WasDoubleClicked signal.
  connect(panelGameEvaluationPercntages_, &forms::Panel3D::DblClick, this, &GameEvalStats::WasDoubleClicked);
  connect(cmdPerformanceData_, &forms::CommandButton::Click, this, [this] { ShowAtTop(panelPerformanceData_); });
  connect(cmdMoneyData_, &forms::CommandButton::Click, this, [this] { ShowAtTop(panelMoneyData_); });
  connect(RawPerformanceData_, &RawPerformanceData::XBoxWasClicked, this, [this] { Hide(panelPerformanceData_); });
  connect(RawMoneyData_, &RawMoneyData::XBoxWasClicked, this, [this] { Hide(panelMoneyData_); });
  // The label's menu choice toggles the buttons directly, without changing showDataButtons_.
  connect(PanelControlLabel_, &PanelControlLabel::AllowDataButtonsChanged, this, &GameEvalStats::ButtonsVisible);
}

// The panel opened last stands in front, of the frame and of the other panel; the
// backdrop lies under both and hides what they leave uncovered.
void GameEvalStats::ShowAtTop(forms::Panel3D* panel) {
  // Refits the backdrop on each opening, since the control may have been resized since
  // construction.
  backdrop_->setGeometry(rect());
  backdrop_->raise();
  backdrop_->setVisible(true);
  for (forms::Panel3D* other : {panelPerformanceData_, panelMoneyData_})
    if (other != panel && !other->isHidden()) other->raise();
  forms::Extender e(*panel);
  e.Top(6);
  e.ZOrder(0);
  e.Visible(true);
}

void GameEvalStats::Hide(forms::Panel3D* panel) {
  panel->setVisible(false);
  // The backdrop stays while either panel is still open.
  if (panelPerformanceData_->isHidden() && panelMoneyData_->isHidden()) backdrop_->setVisible(false);
}

void GameEvalStats::ButtonsVisible(bool v) {
  forms::Extender(*cmdMoneyData_).Visible(v);
  forms::Extender(*cmdPerformanceData_).Visible(v);
}

void GameEvalStats::HereIsAFULLPerformanceEvaluationDataBlock(
    const lumarick::FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData) {
  // The money part goes to the two money controls, the whole block to Quorl and Orvane, and the
  // performance part to the raw performance control.
  MoneyPerformanceStats_->HereIsSomeMoneyEvaluationData(newPerformanceEvaluationData.MoneyEvaluation);
  QuorlPerformanceStats_->HereIsSomePerformanceEvaluationData(newPerformanceEvaluationData);
  OrvanePerformanceStats_->HereIsSomePerformanceEvaluationData(newPerformanceEvaluationData);
  RawMoneyData_->HereIsTheMoneyPerformanceData(newPerformanceEvaluationData.MoneyEvaluation);
  RawPerformanceData_->HereIsThePerformanceData(newPerformanceEvaluationData.PerformanceEvaluation);
}

void GameEvalStats::ShowDataButtons(GameEvaluationDataButtonPossibilities v) {
  showDataButtons_ = v;
  // Any nonzero value shows the buttons.
  ButtonsVisible(static_cast<int32_t>(v) != 0);
  // Emitted on every call, even when the value is unchanged.
  emit PropertyChanged(QStringLiteral("ShowDataButtons"));
}

const forms::PropertyTable<GameEvalStats>& GameEvalStats::Properties() {
  using C = GameEvalStats;
  // Built once on first use and kept for the program's life; C++ makes this static's
  // initialisation run only once.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<C>();
    // Property "ShowDataButtons", default 0, read through the getter and written through the
    // setter, so reading it also shows or hides the buttons.
    t->Add<int32_t>(
        "ShowDataButtons", 0, [](const C& c) { return static_cast<int32_t>(c.ShowDataButtons()); },
        [](C& c, int32_t v) { c.ShowDataButtons(static_cast<GameEvaluationDataButtonPossibilities>(v)); });
    return t;
  }();
  return *table;
}

void GameEvalStats::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // As the label's menu choice does: the buttons hide, the stored value stays.
  ButtonsVisible(false);
}

// Writes through the same table that ReadProperties reads, so the two stay in step.
void GameEvalStats::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
