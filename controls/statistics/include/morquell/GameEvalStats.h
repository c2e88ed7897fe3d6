#pragma once
// One player's overall game evaluation: both performance panels, the money panel and an
// expected-value line in the evaluation frame, with two raw listings in hidden panels
// that two data buttons open. The host hands in one FULLPerformanceEvaluationDataBlock;
// the control feeds its five data children in a fixed order, each of which computes and
// shows its part before the call returns. It computes nothing itself; apart from the data
// buttons it forwards properties to its children, none of them signalled.
//
// Design: the frame 11730 x 2865 twips; a data panel, once shown, stands at the top in
// front of the frame (the one opened last in front of the other), and is closed by its
// listing's close box.
#include <cstdint>
#include <string>

#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "lumarick/Records.h"
#include "morquell/LongLabeledData.h"
#include "morquell/MoneyPerformancePanels.h"
#include "morquell/PanelControlLabel.h"
#include "morquell/PerformancePanels.h"
#include "morquell/RawDataListings.h"

namespace morquell {

enum class GameEvaluationDataButtonPossibilities : int32_t {
  gameEvaluationDataButtonsNotVisible = 0,
  gameEvaluationDataButtonsVisible = 1,
};

class GameEvalStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GameEvalStats(QWidget* parent = nullptr);

  std::string ActionProfit() const { return MoneyPerformanceStats_->ActionProfit(); }
  void ActionProfit(const std::string& v) { MoneyPerformanceStats_->ActionProfit(v); }
  std::string BankReturn() const { return MoneyPerformanceStats_->BankReturn(); }
  void BankReturn(const std::string& v) { MoneyPerformanceStats_->BankReturn(v); }
  std::string BettingAdvantage() const { return QuorlPerformanceStats_->BettingAdvantage(); }
  void BettingAdvantage(const std::string& v) { QuorlPerformanceStats_->BettingAdvantage(v); }
  std::string BettingPerformance() const { return OrvanePerformanceStats_->BettingPerformance(); }
  void BettingPerformance(const std::string& v) { OrvanePerformanceStats_->BettingPerformance(v); }
  // The expected-value line's value; only the host writes it.
  std::string ExpectedValue() const { return dataExpectedValue_->Caption(); }
  void ExpectedValue(const std::string& v) { dataExpectedValue_->Caption(v); }
  std::string HandsWonRatio() const { return QuorlPerformanceStats_->HandsWonRatio(); }
  void HandsWonRatio(const std::string& v) { QuorlPerformanceStats_->HandsWonRatio(v); }
  // Feeds, in this order: the money panel (the money part), the Quorl and the Orvane
  // panels (the whole block), the raw money listing (the money part) and the raw
  // performance listing (the performance part). An error of a child ends the call there.
  void HereIsAFULLPerformanceEvaluationDataBlock(
      const lumarick::FULLPerformanceEvaluationDataBlock& newPerformanceEvaluationData);
  std::string HighBets() const { return MoneyPerformanceStats_->HighBets(); }
  void HighBets(const std::string& v) { MoneyPerformanceStats_->HighBets(v); }
  std::string HighBetsWon() const { return MoneyPerformanceStats_->HighBetsWon(); }
  void HighBetsWon(const std::string& v) { MoneyPerformanceStats_->HighBetsWon(v); }
  std::string MoneyWonRatio() const { return MoneyPerformanceStats_->MoneyWonRatio(); }
  void MoneyWonRatio(const std::string& v) { MoneyPerformanceStats_->MoneyWonRatio(v); }
  std::string PlayingAdvantage() const { return QuorlPerformanceStats_->PlayingAdvantage(); }
  void PlayingAdvantage(const std::string& v) { QuorlPerformanceStats_->PlayingAdvantage(v); }
  std::string PlayingPerformance() const { return OrvanePerformanceStats_->PlayingPerformance(); }
  void PlayingPerformance(const std::string& v) { OrvanePerformanceStats_->PlayingPerformance(v); }
  std::string ProfitPerformance() const { return OrvanePerformanceStats_->ProfitPerformance(); }
  void ProfitPerformance(const std::string& v) { OrvanePerformanceStats_->ProfitPerformance(v); }
  std::string ShoeProfit() const { return MoneyPerformanceStats_->ShoeProfit(); }
  void ShoeProfit(const std::string& v) { MoneyPerformanceStats_->ShoeProfit(v); }
  // Stored as given; both data buttons show for any value but 0; signals
  // "ShowDataButtons".
  GameEvaluationDataButtonPossibilities ShowDataButtons() const { return showDataButtons_; }
  void ShowDataButtons(GameEvaluationDataButtonPossibilities v);

  // A load sets ShowDataButtons from the bag, then hides both buttons; the stored value
  // is kept and written back by the next save.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // The user double-clicked the evaluation frame.
  void WasDoubleClicked();

 private:
  static const forms::PropertyTable<GameEvalStats>& Properties();
  void ButtonsVisible(bool v);
  void ShowAtTop(forms::Panel3D* panel);
  void Hide(forms::Panel3D* panel);

  forms::Panel3D* panelGameEvaluationPercntages_;
  PanelControlLabel* PanelControlLabel_;
  forms::CommandButton* cmdPerformanceData_;
  forms::CommandButton* cmdMoneyData_;
  QuorlPerformanceStats* QuorlPerformanceStats_;
  MoneyPerfPanel* MoneyPerformanceStats_;
  OrvanePerfStats* OrvanePerformanceStats_;
  LongLabeledData* dataExpectedValue_;
  LongLabeledData* dataFutureData_;
  forms::Panel3D* panelPerformanceData_;
  RawPerformanceData* RawPerformanceData_;
  forms::Panel3D* panelMoneyData_;
  RawMoneyData* RawMoneyData_;
  // Not a design child: a plain back over the frame and the two lines, under the open
  // data panels, shown while either is open. The panels are narrower and shorter than
  // the control, and without it the frame's children would show in slivers around them.
  QWidget* backdrop_;
  GameEvaluationDataButtonPossibilities showDataButtons_ =
      GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsNotVisible;
};

}  // namespace morquell
