#pragma once
// The money performance panels: six money figures that the money calculator derives from
// one MoneyPerformanceDataBlock, each in a labelled-data row. `MoneyPerfStats` holds the
// calculator and the rows; `MoneyPerfPanel` frames one `MoneyPerfStats` and forwards every
// member to it. The calculator's six events write the rows, in the order bank return,
// action profit, shoe profit, money-won ratio, high bets, high bets won, before the
// handing-in call returns; ratios read "#00.00%", the count "##,###,##0".
//
// No setter signals a change, neither raises events, neither saves properties.
//
// Design: MoneyPerfStats 3135 x 1815 twips, two columns of three rows 1500 x 540;
// MoneyPerfPanel 3500 x 2280, the stats at 180, 240 inside its three-D panel.
#include <memory>
#include <string>

#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "lumarick/MoneyCalculators.h"
#include "lumarick/Records.h"
#include "morquell/LabeledData.h"

namespace morquell {

class MoneyPerfStats : public forms::UserControl {
  Q_OBJECT

 public:
  // Makes the calculator at once, so a block can be handed in before any load.
  explicit MoneyPerfStats(QWidget* parent = nullptr);

  std::string ActionProfit() const { return dataActionProfit_->Caption(); }
  void ActionProfit(const std::string& v) { dataActionProfit_->Caption(v); }
  std::string BankReturn() const { return dataBankReturn_->Caption(); }
  void BankReturn(const std::string& v) { dataBankReturn_->Caption(v); }
  // Runs the calculator; a calculator error ends the call there, earlier rows kept.
  void HereIsSomeMoneyEvaluationData(const lumarick::MoneyPerformanceDataBlock& newMoneyPerformanceData);
  std::string HighBets() const { return dataHighBets_->Caption(); }
  void HighBets(const std::string& v) { dataHighBets_->Caption(v); }
  std::string HighBetsWon() const { return dataHighBetsWon_->Caption(); }
  void HighBetsWon(const std::string& v) { dataHighBetsWon_->Caption(v); }
  // A copy of the block through the calculator's let: the same rows as the method.
  void MoneyEvaluationData(const lumarick::MoneyPerformanceDataBlock& v);
  std::string MoneyWonRatio() const { return dataMoneyWonRatio_->Caption(); }
  void MoneyWonRatio(const std::string& v) { dataMoneyWonRatio_->Caption(v); }
  std::string ShoeProfit() const { return dataShoeProfit_->Caption(); }
  void ShoeProfit(const std::string& v) { dataShoeProfit_->Caption(v); }

  // Reading the saved properties (there are none) makes a new calculator, as a load
  // does; the old one is let go.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 protected:
  // Any ambient change: the container's fore colour, then its back colour.
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  void MakeCalculator();

  LabeledData* dataShoeProfit_;
  LabeledData* dataBankReturn_;
  LabeledData* dataActionProfit_;
  LabeledData* dataHighBets_;
  LabeledData* dataHighBetsWon_;
  LabeledData* dataMoneyWonRatio_;
  std::unique_ptr<lumarick::MoneyEvaluationObject> MoneyPerformance_;
};

class MoneyPerfPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit MoneyPerfPanel(QWidget* parent = nullptr);

  std::string ActionProfit() const { return stats_->ActionProfit(); }
  void ActionProfit(const std::string& v) { stats_->ActionProfit(v); }
  std::string BankReturn() const { return stats_->BankReturn(); }
  void BankReturn(const std::string& v) { stats_->BankReturn(v); }
  void HereIsSomeMoneyEvaluationData(const lumarick::MoneyPerformanceDataBlock& newMoneyPerformanceData) {
    stats_->HereIsSomeMoneyEvaluationData(newMoneyPerformanceData);
  }
  std::string HighBets() const { return stats_->HighBets(); }
  void HighBets(const std::string& v) { stats_->HighBets(v); }
  std::string HighBetsWon() const { return stats_->HighBetsWon(); }
  void HighBetsWon(const std::string& v) { stats_->HighBetsWon(v); }
  // Forwarded to the inner stats' let, as every other member is.
  void MoneyEvaluationData(const lumarick::MoneyPerformanceDataBlock& v) { stats_->MoneyEvaluationData(v); }
  std::string MoneyWonRatio() const { return stats_->MoneyWonRatio(); }
  void MoneyWonRatio(const std::string& v) { stats_->MoneyWonRatio(v); }
  std::string ShoeProfit() const { return stats_->ShoeProfit(); }
  void ShoeProfit(const std::string& v) { stats_->ShoeProfit(v); }

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  forms::Panel3D* EvaluationPanel_;
  MoneyPerfStats* stats_;
};

}  // namespace morquell
