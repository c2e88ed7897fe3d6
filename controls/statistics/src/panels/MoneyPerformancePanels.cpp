/*
 * MoneyPerfStats shows six money figures in a two-column grid of captioned rows and owns a
 * calculator object that turns a money data block into those figures. Data handed to either entry
 * method goes to the calculator, whose computed signals come back as formatted strings through the
 * row setters. MoneyPerfPanel wraps a MoneyPerfStats inside a 3D panel with a tool tip. Both
 * controls copy the container's ambient fore and back colours whenever any ambient property
 * changes.
 */
#include "morquell/MoneyPerformancePanels.h"

#include "forms/site.h"
#include "placing.h"
#include "rt/format.h"

namespace morquell {

namespace {

constexpr uint32_t kLabelColour = 0x00004040u;
constexpr detail::RowLook kLook{0x00C0FFFFu, true};

// Formats a float with the pattern #00.00%; every float signal wired in MakeCalculator uses it.
std::string Percent(float v) { return rt::Format(v, "#00.00%"); }

}  // namespace

MoneyPerfStats::MoneyPerfStats(QWidget* parent) : forms::UserControl(parent) {
  // This size matches the rectangle MoneyPerfPanel sites this control into, 3135 by 1815 twips.
  resize(forms::SizeTwips(3135, 1815));
  using detail::DataRow;
  // The rows form two columns at x 0 and 1620, each with three rows at y 0, 645 and 1290, and
  // every row is 1500 by 540 twips.
  dataShoeProfit_ = detail::PlaceDataRow(this,
                                         DataRow{"dataShoeProfit", {0, 0, 1500, 540}, "Shoe Profit", kLabelColour,
                                                 "NNN.NN%", "% of Profit made during the current shoe"},
                                         kLook);
  dataBankReturn_ = detail::PlaceDataRow(
      this, DataRow{"dataBankReturn", {0, 645, 1500, 540}, "Bank Return", kLabelColour, "NNN.NN%", "%-Return on the Bankroll"},
      kLook);
  // The tool tip's formula is not the calculator's; it is shown as written.
  dataActionProfit_ = detail::PlaceDataRow(this,
                                           DataRow{"dataActionProfit", {0, 1290, 1500, 540}, "Action Profit", kLabelColour,
                                                   "NNN.NN%", "Profit % - Computed as: Action$ / (Money$Won-Money$Lost)"},
                                           kLook);
  dataHighBets_ = detail::PlaceDataRow(
      this,
      DataRow{"dataHighBets", {1620, 0, 1500, 540}, "High Bets", kLabelColour, "N,NNN,NNN",
              "# of High-Bets (as defined on tab F5 of the Casino Management Screen"},
      kLook);
  dataHighBetsWon_ = detail::PlaceDataRow(
      this, DataRow{"dataHighBetsWon", {1620, 645, 1500, 540}, "High Bets Won", kLabelColour, "NN.NN%", "% of High-Bets Won"},
      kLook);
  dataMoneyWonRatio_ = detail::PlaceDataRow(this,
                                            DataRow{"dataMoneyWonRatio", {1620, 1290, 1500, 540}, "$$ Won Ratio", kLabelColour,
                                                    "NN.NN%", "Money Won / Money Bet (not push adjusted)"},
                                            kLook);
  // The calculator must exist before either data entry method is called, since both dereference
  // MoneyPerformance_ directly.
  MakeCalculator();
}

void MoneyPerfStats::MakeCalculator() {
  auto calculator = std::make_unique<lumarick::MoneyEvaluationObject>();
  // Each lambda captures this, so the calculator held by this control reports back into its own
  // rows.
  calculator->BankReturnComputed.Connect([this](float v) { BankReturn(Percent(v)); });
  calculator->ActionProfitComputed.Connect([this](float v) { ActionProfit(Percent(v)); });
  calculator->ShoeProfitComputed.Connect([this](float v) { ShoeProfit(Percent(v)); });
  calculator->MoneyWonRatioComputed.Connect([this](float v) { MoneyWonRatio(Percent(v)); });
  // HighBets is the only integer count, so it uses a grouped number pattern instead of Percent.
  calculator->HighBetsComputed.Connect([this](int32_t v) { HighBets(rt::Format(v, "##,###,##0")); });
  calculator->HighBetsWonComputed.Connect([this](float v) { HighBetsWon(Percent(v)); });
  // Assigning the new unique_ptr destroys any calculator made earlier.
  MoneyPerformance_ = std::move(calculator);
}

void MoneyPerfStats::HereIsSomeMoneyEvaluationData(const lumarick::MoneyPerformanceDataBlock& newMoneyPerformanceData) {
  MoneyPerformance_->HereIsSomeMoneyEvaluationData(newMoneyPerformanceData);
}

void MoneyPerfStats::MoneyEvaluationData(const lumarick::MoneyPerformanceDataBlock& v) {
  const lumarick::MoneyPerformanceDataBlock copy = v;
  // The calculator receives a local copy of the block rather than the caller's reference.
  MoneyPerformance_->MoneyEvaluationData(copy);
}

// The bag is ignored; reading properties only replaces the calculator with a fresh one.
void MoneyPerfStats::ReadProperties(const forms::PropertyBag&) { MakeCalculator(); }

void MoneyPerfStats::AmbientChanged(const std::string&) {
  // The argument naming the changed property is ignored, so any ambient change reapplies both
  // colours.
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

// ---------------------------------------------------------------- MoneyPerfPanel

MoneyPerfPanel::MoneyPerfPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3500, 2280));
  EvaluationPanel_ = forms::Make<forms::Panel3D>(this, "EvaluationPanel", {0, 0, 3500, 2280});
  EvaluationPanel_->ToolTipText("Detailed Money Evaluation");
  // It is sited at 180,240 inside the panel, with the same 3135 by 1815 size that MoneyPerfStats
  // gives itself.
  stats_ = forms::Site<MoneyPerfStats>(EvaluationPanel_, "MoneyPerformanceStatistics", {180, 240, 3135, 1815});
}

void MoneyPerfPanel::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

}  // namespace morquell
