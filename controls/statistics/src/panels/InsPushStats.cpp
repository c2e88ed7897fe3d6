/*
 * Builds two statistics panels. PushBreakStats shows win and loss shares and a net count, either
 * after a push or after a break. InsPushStats shows insurance counts, shares and two performance
 * indexes above an embedded PushBreakStats. Both lay out rows with a caption label on the left and
 * a value label on the right, using the shared cell helpers. PushBreakStats holds shared pointers
 * to push and break data that are created empty on first use. InsPushStats keeps a copy of the
 * insurance data, computes and stores both indexes on each display, and redisplays whenever an
 * index method changes.
 */
#include "morquell/InsPushStats.h"

#include "forms/design.h"
#include "forms/font.h"
#include "rt/arith.h"
#include "rt/format.h"

namespace morquell {

namespace {

constexpr int kWidth = 2535;
constexpr int kPushBreakHeight = 1230;
constexpr int kInsuranceHeight = 2040;
// Rows below the panel caption: caption label left, value right.
constexpr int kFirstRow = 300;
constexpr int kRowStep = 285;
constexpr int kRowHeight = 255;
// Row r starts at 300 + 285·r, so row 2 sits at 870, leaving 30 between rows of height 255.
constexpr forms::TwipsRect CaptionCell(int row) { return {120, kFirstRow + row * kRowStep, 1155, kRowHeight}; }
// Value cells start at 1320, to the right of the caption cell's 120 + 1155 = 1275.
constexpr forms::TwipsRect ValueCell(int row) { return {1320, kFirstRow + row * kRowStep, 1095, kRowHeight}; }

// Tool tips for each index method, swapped in by InsuranceIndexMethod1 and InsuranceIndexMethod2.
constexpr const char* kIndex1Divides = "Computed as: ((Wins * 2)/Losses) / Shoulda";
constexpr const char* kIndex1Subtracts = "Computed as: ((Wins * 2)/Losses) - Shoulda";
constexpr const char* kIndex2Divides = "Computed as: ((Wins * 2)-Losses) / Shoulda";
constexpr const char* kIndex2Subtracts = "Computed as: ((Wins * 2)-Losses) - Shoulda";

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

forms::Panel3D* Panel(QWidget* parent, const char* name, const char* caption, const char* toolTip,
                      forms::TwipsRect at) {
  auto* p = forms::Make<forms::Panel3D>(parent, name, at);
  p->Caption(caption);
  p->CaptionPosition(6);
  p->Font(Comic());
  p->ToolTipText(toolTip);
  return p;
}

// Gives a label the shared font, text, tool tip and alignment and returns it for chaining.
forms::Label* Cell(forms::Label* l, const char* caption, const char* toolTip, forms::LabelAlignment alignment) {
  l->Font(Comic());
  l->Caption(caption);
  l->ToolTipText(toolTip);
  l->Alignment(alignment);
  return l;
}

// A caption label of the row, element `row` of the array.
forms::Label* RowCaption(forms::ControlArray<forms::Label>& array, int row, QWidget* parent, const char* caption,
                         const char* toolTip) {
  // Caption labels go into the control array at element `row`, so element numbers match the row
  // numbers.
  return Cell(forms::Make(array, static_cast<int16_t>(row), parent, CaptionCell(row)), caption, toolTip,
              forms::LabelAlignment::LeftJustify);
}

// Value labels are named single controls that start blank and are right-justified.
forms::Label* RowValue(QWidget* parent, const char* name, int row, const char* toolTip) {
  return Cell(forms::Make<forms::Label>(parent, name, ValueCell(row)), "", toolTip,
              forms::LabelAlignment::RightJustify);
}

std::string Count(int32_t v) { return rt::Format(v, "##,###,##0"); }
// Share is always given a ratio of two counts, not a ready-made percentage.
std::string Share(double v) { return rt::Format(v, "#00.00%"); }

// The method's last step on an index: subtracting for the `subtracts` method, dividing for
// any other value; only when Shoulda is above 0.
float ApplyShoulda(float index, int32_t shoulda, bool subtracts) {
  // A Shoulda of zero or less leaves the index unchanged, which also keeps a division by zero from
  // happening.
  if (shoulda <= 0) return index;
  // Example: index 3.0 with Shoulda 4 becomes -1.0 when subtracting and 0.75 when dividing.
  return subtracts ? static_cast<float>(static_cast<double>(index) - shoulda)
                   : static_cast<float>(static_cast<double>(index) / shoulda);
}

}  // namespace

// ---------------------------------------------------------------- PushBreakStats

PushBreakStats::PushBreakStats(QWidget* parent) : forms::UserControl(parent) {
  // The control is sized to exactly fit its one panel.
  resize(forms::SizeTwips(kWidth, kPushBreakHeight));
  panelPushBreakStats_ = Panel(this, "panelPushBreakStats", "After Push", "After-Push Hand-Evaluation",
                               {0, 0, kWidth, kPushBreakHeight});
  QWidget* p = panelPushBreakStats_;
  constexpr const char* kWins = "% of Winning Hands after having PUSHed";
  constexpr const char* kLosses = "% of Losing Hands after having PUSHed";
  constexpr const char* kNet = "Net Win/Lose After-push Hands";
  // Elements 0 to 2 of StatsLabel_ line up with value rows 0 to 2 below.
  RowCaption(StatsLabel_, 0, p, "Wins", kWins);
  RowCaption(StatsLabel_, 1, p, "Losses", kLosses);
  RowCaption(StatsLabel_, 2, p, "Net", kNet);
  lblAfterWinPercent_ = RowValue(p, "lblAfterWinPercent", 0, kWins);
  lblAfterLossPercent_ = RowValue(p, "lblAfterLossPercent", 1, kLosses);
  lblAfterNetCount_ = RowValue(p, "lblAfterNetCount", 2, kNet);
}

AfterPushDStats& PushBreakStats::Push() {
  // Created empty on first use, so the display methods work before any data has been handed in.
  if (!push_) push_ = std::make_shared<AfterPushDStats>();
  return *push_;
}

AfterBreakDStats& PushBreakStats::Break() {
  if (!break_) break_ = std::make_shared<AfterBreakDStats>();
  return *break_;
}

void PushBreakStats::ControlType(PushBreakControlType v) {
  controlType_ = v;
  // Any other type is stored without redrawing.
  if (v == PushBreakControlType::IsAPushControl) DisplayTheAfterPushData();
  else if (v == PushBreakControlType::IsABreakControl) DisplayTheAfterBreakData();
}

void PushBreakStats::Display(int32_t events, int32_t wins, int32_t losses, int32_t net, const char* caption) {
  // With no events the percentages go blank instead of dividing by zero; the net count is still
  // shown.
  if (events < 1) {
    lblAfterWinPercent_->Caption("");
    lblAfterLossPercent_->Caption("");
  } else {
    // Example: 3 wins in 4 events passes 0.75.
    lblAfterWinPercent_->Caption(Share(static_cast<double>(wins) / events));
    lblAfterLossPercent_->Caption(Share(static_cast<double>(losses) / events));
  }
  lblAfterNetCount_->Caption(Count(net));
  // The panel caption names which data is on show.
  panelPushBreakStats_->Caption(caption);
}

void PushBreakStats::DisplayTheAfterPushData() {
  AfterPushDStats& d = Push();
  Display(d.AfterPushEvents(), d.AfterPushWins(), d.AfterPushLosses(), d.AfterPushNet(), "After Push");
}

void PushBreakStats::DisplayTheAfterBreakData() {
  AfterBreakDStats& d = Break();
  Display(d.AfterBreakEvents(), d.AfterBreakWins(), d.AfterBreakLosses(), d.AfterBreakNet(), "After Break");
}

void PushBreakStats::DisplayThisAfterBreakData(const std::shared_ptr<AfterBreakDStats>& theAfterBreakData) {
  // Stores the shared pointer, then shows it; HereIsYourAfterBreakData alone only stores.
  HereIsYourAfterBreakData(theAfterBreakData);
  DisplayTheAfterBreakData();
}

void PushBreakStats::DisplayThisAfterPushData(const std::shared_ptr<AfterPushDStats>& theAfterPushData) {
  HereIsYourAfterPushData(theAfterPushData);
  DisplayTheAfterPushData();
}

void PushBreakStats::HereIsYourAfterBreakData(const std::shared_ptr<AfterBreakDStats>& theAfterBreakData) {
  // A null pointer stored here is replaced by fresh empty data at the next Break() call.
  break_ = theAfterBreakData;
}

void PushBreakStats::HereIsYourAfterPushData(const std::shared_ptr<AfterPushDStats>& theAfterPushData) {
  push_ = theAfterPushData;
}

// ---------------------------------------------------------------- InsPushStats

InsPushStats::InsPushStats(QWidget* parent) : forms::UserControl(parent) {
  // Room for the insurance panel, a 30 gap and the embedded PushBreakStats below it.
  resize(forms::SizeTwips(kWidth, kInsuranceHeight + kPushBreakHeight + 30));
  panelInsuranceStats_ =
      Panel(this, "panelInsuranceStats", "Insurance", "Insurance Bet Specifics", {0, 0, kWidth, kInsuranceHeight});
  QWidget* p = panelInsuranceStats_;
  constexpr const char* kOffers = "No. of Times Player is Offered Insurance";
  constexpr const char* kTaken = "No. of Insurance Bets made";
  constexpr const char* kWins = "% of Insurance Bets which Win";
  RowCaption(StatsLabel_, 0, p, "Offers", kOffers);
  RowCaption(StatsLabel_, 1, p, "Taken", kTaken);
  RowCaption(StatsLabel_, 2, p, "Shoulda", "% of time Insurance SHOULD HAVE been taken");
  RowCaption(StatsLabel_, 3, p, "Wins", kWins);
  RowCaption(StatsLabel_, 4, p, "Index-1", "Insurance Bet Performance-Index - Method-1");
  RowCaption(StatsLabel_, 5, p, "Index-2", "Insurance Bet Performance-Index - Method-2");
  lblInsuranceOfferingCount_ = RowValue(p, "lblInsuranceOfferingCount", 0, kOffers);
  lblInsuranceTakenCount_ = RowValue(p, "lblInsuranceTakenCount", 1, kTaken);
  lblInsuranceShouldaPercent_ =
      RowValue(p, "lblInsuranceShouldaPercent", 2, "No. of times Insurance SHOULD HAVE been taken");
  lblInsuranceWinPercent_ = RowValue(p, "lblInsuranceWinPercent", 3, kWins);
  // Index labels sit in a control array at elements 1 and 2, matching methods 1 and 2.
  Cell(forms::Make(lblInsurancePerformanceIndex_, 1, p, ValueCell(4)), "",
       "Computed as: ((Wins * 2)/Losses)/Shoulda", forms::LabelAlignment::RightJustify);
  Cell(forms::Make(lblInsurancePerformanceIndex_, 2, p, ValueCell(5)), "",
       "Computed as: ((Wins * 2)-Losses)/Shoulda", forms::LabelAlignment::RightJustify);
  PushBreak_ = forms::Make<PushBreakStats>(this, "PushBreak", {0, kInsuranceHeight + 30, kWidth, kPushBreakHeight});
}

float InsPushStats::ComputeIndex1() const {
  const int32_t doubled = rt::Mul32(2, data_.InsuranceBetWins);
  const int32_t losses = data_.InsuranceBetLosses;
  // With no losses the doubled wins are returned alone, skipping the Shoulda step: 3 wins and 0
  // losses give 6.
  if (losses < 1) return static_cast<float>(doubled);
  const auto index = static_cast<float>(static_cast<double>(doubled) / losses);
  // Only method 1b subtracts; 1a and any other value divide. Example: 3 wins, 2 losses and Shoulda
  // 4 give 6 / 2 = 3, then 0.75 under 1a or -1 under 1b.
  return ApplyShoulda(index, data_.InsuranceBetsShoulda,
                      method1_ == InsuranceIndexMethodPossibilities::InsuranceIndexMethod1b);
}

float InsPushStats::ComputeIndex2() const {
  // Example: 3 wins and 2 losses give 6 - 2 = 4; with Shoulda 4 that becomes 1 by division, or 0
  // under method 2b.
  const auto index =
      static_cast<float>(rt::Sub32(rt::Mul32(2, data_.InsuranceBetWins), data_.InsuranceBetLosses));
  return ApplyShoulda(index, data_.InsuranceBetsShoulda,
                      method2_ == InsuranceIndexMethodPossibilities::InsuranceIndexMethod2b);
}

// The index is stored in data_ because the display reads it back from there.
float InsPushStats::ComputeAndSaveIndex1() { return data_.InsuranceBetIndex1 = ComputeIndex1(); }
float InsPushStats::ComputeAndSaveIndex2() { return data_.InsuranceBetIndex2 = ComputeIndex2(); }

void InsPushStats::DisplayTheInsuranceData() {
  lblInsuranceOfferingCount_->Caption(Count(data_.InsuranceBetOffers));
  lblInsuranceTakenCount_->Caption(Count(data_.InsuranceBetsTaken));
  // With no offers the Shoulda label keeps whatever it showed last.
  if (data_.InsuranceBetOffers > 0)
    lblInsuranceShouldaPercent_->Caption(
        Share(static_cast<double>(data_.InsuranceBetsShoulda) / data_.InsuranceBetOffers));
  // With no bets taken a zero share is shown instead of dividing.
  lblInsuranceWinPercent_->Caption(
      data_.InsuranceBetsTaken < 1 ? Share(0)
                                   : Share(static_cast<double>(data_.InsuranceBetWins) / data_.InsuranceBetsTaken));
  // Both indexes are recomputed from the current data on every display.
  ComputeAndSaveIndex1();
  ComputeAndSaveIndex2();
  lblInsurancePerformanceIndex_(1).Caption(rt::Format(data_.InsuranceBetIndex1, "0.0#"));
  lblInsurancePerformanceIndex_(2).Caption(rt::Format(data_.InsuranceBetIndex2, "0.0#"));
}

void InsPushStats::DisplayThisInsuranceData(const InsuranceDisplayData& theInsuranceData) {
  data_ = theInsuranceData;
  // Any losses in the given data are replaced by taken minus wins: 10 taken with 4 wins gives 6.
  data_.InsuranceBetLosses = rt::Sub32(data_.InsuranceBetsTaken, data_.InsuranceBetWins);
  DisplayTheInsuranceData();
}

// Stores the data as given, losses included, without redrawing.
void InsPushStats::HereIsYourInsuranceData(const InsuranceDisplayData& theInsuranceData) { data_ = theInsuranceData; }

void InsPushStats::InsuranceIndexMethod1(InsuranceIndexMethodPossibilities v) {
  method1_ = v;
  // Only the matching pair of method values changes the tool tip; the method is stored and the
  // display redrawn either way.
  if (v == InsuranceIndexMethodPossibilities::InsuranceIndexMethod1a)
    lblInsurancePerformanceIndex_(1).ToolTipText(kIndex1Divides);
  else if (v == InsuranceIndexMethodPossibilities::InsuranceIndexMethod1b)
    lblInsurancePerformanceIndex_(1).ToolTipText(kIndex1Subtracts);
  DisplayTheInsuranceData();
}

void InsPushStats::InsuranceIndexMethod2(InsuranceIndexMethodPossibilities v) {
  method2_ = v;
  if (v == InsuranceIndexMethodPossibilities::InsuranceIndexMethod2a)
    lblInsurancePerformanceIndex_(2).ToolTipText(kIndex2Divides);
  else if (v == InsuranceIndexMethodPossibilities::InsuranceIndexMethod2b)
    lblInsurancePerformanceIndex_(2).ToolTipText(kIndex2Subtracts);
  DisplayTheInsuranceData();
}

void InsPushStats::InsuranceIndexMethod1AndMethod2(InsuranceIndexMethodPossibilities newInsuranceIndexMethod1,
                                                   InsuranceIndexMethodPossibilities newInsuranceIndexMethod2) {
  // Each call redraws, so the display is drawn twice.
  InsuranceIndexMethod1(newInsuranceIndexMethod1);
  InsuranceIndexMethod2(newInsuranceIndexMethod2);
}

void InsPushStats::ReadProperties(const forms::PropertyBag&) {
  // The bag is not read; both methods are reset to their "a" variants, each one redrawing.
  InsuranceIndexMethod1(InsuranceIndexMethodPossibilities::InsuranceIndexMethod1a);
  InsuranceIndexMethod2(InsuranceIndexMethodPossibilities::InsuranceIndexMethod2a);
}

}  // namespace morquell
