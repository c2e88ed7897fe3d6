#pragma once
// The two performance panels: each runs one performance calculator and shows its three
// figures in a three-value performance panel (`GenericPerfPanel`). The host hands in a
// FULLPerformanceEvaluationDataBlock; the calculator answers with three events before the
// call returns, and each event writes its figure, formatted "#00.00%", into one row. The
// panel computes nothing itself.
//
// A double-click on the inner panel turns its rows round (label left or right of the
// value) and moves its caption to the matching corner; a second one restores both.
//
// Design: 3855 x 1710 twips, the inner panel filling it; "NN.NN%" in every row until the
// first block.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "lumarick/PerformanceCalculators.h"
#include "lumarick/Records.h"
#include "morquell/GenericPerfPanel.h"

namespace morquell {

// Declared for hosts; no member takes it.
enum class QuorlHandsWonRatioPossibilities : int32_t {
  stdHandsWonRatio = 0,
  breakaheadHandsWonRatio = 1,
};

namespace detail {

// What the two panels share: the inner panel, its rows' tool tips, its direction and the
// flip, the saved properties and the ambient colours.
class PerformancePanel : public forms::UserControl {
  Q_OBJECT

 public:
  // The inner panel's direction. The let signals "DataDisplayDirection"; nothing else of
  // the panel signals a change.
  LongDataDirection DataDisplayDirection() const { return panel_->DataDisplayDirection(); }
  void DataDisplayDirection(LongDataDirection v);
  // The tool tips of rows 1 to 3.
  std::string ToolTip1() const { return panel_->ToolTip1(); }
  void ToolTip1(const std::string& v) { panel_->ToolTip1(v); }
  std::string ToolTip2() const { return panel_->ToolTip2(); }
  void ToolTip2(const std::string& v) { panel_->ToolTip2(v); }
  std::string ToolTip3() const { return panel_->ToolTip3(); }
  void ToolTip3(const std::string& v) { panel_->ToolTip3(v); }
  // Rows 1, 2 and 3 in that order.
  void ToolTips(const std::string& ToolTip1, const std::string& ToolTip2, const std::string& ToolTip3);

  // Every load sets the direction from the control's own key (1 when it is missing),
  // whatever the inner panel's design.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // Declared for hosts; never raised (a double-click only flips the panel).
  void WasDoubleClicked();

 protected:
  // Places the inner panel `panelName` with its design settings.
  PerformancePanel(QWidget* parent, const char* panelName, const forms::PropertyBag& panelDesign);
  // Any ambient change: the container's fore colour, then its back colour.
  void AmbientChanged(const std::string& PropertyName) override;
  // A figure as the rows show it.
  static std::string Percent(float v);

  GenericPerfPanel* panel_;

 private:
  static const forms::PropertyTable<PerformancePanel>& Properties();
  void Flip();
};

}  // namespace detail

// The first formula set: betting, playing and profit performance (rows 1, 2, 3).
class OrvanePerfStats : public detail::PerformancePanel {
  Q_OBJECT

 public:
  explicit OrvanePerfStats(QWidget* parent = nullptr);

  std::string BettingPerformance() const { return panel_->DataValue1(); }
  void BettingPerformance(const std::string& v) { panel_->DataValue1(v); }
  // Runs the calculator: profit, playing and betting performance are written, in that
  // order, before the call returns. A calculator error ends the call there.
  void HereIsSomePerformanceEvaluationData(const lumarick::FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData);
  // The same through the calculator's let, with a copy of the block.
  void PerformanceEvaluationData(const lumarick::FULLPerformanceEvaluationDataBlock& v);
  std::string PlayingPerformance() const { return panel_->DataValue2(); }
  void PlayingPerformance(const std::string& v) { panel_->DataValue2(v); }
  std::string ProfitPerformance() const { return panel_->DataValue3(); }
  void ProfitPerformance(const std::string& v) { panel_->DataValue3(v); }

 private:
  std::unique_ptr<lumarick::OrvaneEvaluationObject> OrvaneEvaluation_;
};

// The second formula set: betting advantage, playing advantage and the hands-won ratio
// (rows 1, 2, 3).
class QuorlPerformanceStats : public detail::PerformancePanel {
  Q_OBJECT

 public:
  explicit QuorlPerformanceStats(QWidget* parent = nullptr);

  std::string BettingAdvantage() const { return panel_->DataValue1(); }
  void BettingAdvantage(const std::string& v) { panel_->DataValue1(v); }
  std::string HandsWonRatio() const { return panel_->DataValue3(); }
  void HandsWonRatio(const std::string& v) { panel_->DataValue3(v); }
  // Runs the calculator: the hands-won ratio, the playing advantage and the betting
  // advantage are written, in that order, before the call returns.
  void HereIsSomePerformanceEvaluationData(const lumarick::FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData);
  void PerformanceEvaluationData(const lumarick::FULLPerformanceEvaluationDataBlock& v);
  std::string PlayingAdvantage() const { return panel_->DataValue2(); }
  void PlayingAdvantage(const std::string& v) { panel_->DataValue2(v); }

 private:
  std::unique_ptr<lumarick::QuorlEvaluationObject> QuorlEvaluation_;
};

}  // namespace morquell
