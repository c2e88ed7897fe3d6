#pragma once
// One player's money situation from one MoneyEvaluationData record: bankroll figures,
// table and locked-up money, the action, the net result coloured by its sign, buy-ins,
// betting phase and level, the average bet, win and loss (`BettingDataTriad`), the
// longest streaks with their money (`WinLoseStreakData`), and a hidden raw listing of the
// whole record that the details button opens. Everything shows before the handing-in
// call returns.
//
// Design: the frame 11730 x 2985 twips; `WinLoseStreakData` 3735 x 1370,
// `BettingDataTriad` 3015 x 1695.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "lumarick/MoneyCalculators.h"
#include "lumarick/Records.h"
#include "morquell/AverageDataTriad.h"
#include "morquell/GameEvalStats.h"
#include "morquell/LabeledData.h"
#include "morquell/LabeledDualData.h"
#include "morquell/PanelControlLabel.h"
#include "morquell/RawDataListings.h"

namespace morquell {

// Declared for hosts; no member takes it.
enum class MoneyEvaluationDataButtonPossibilities : int32_t {
  MoneyEvaluationDataButtonsNotVisible = 0,
  MoneyEvaluationDataButtonsVisible = 1,
};

// The longest win and lose streaks and the money won and lost in them.
class WinLoseStreakData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit WinLoseStreakData(QWidget* parent = nullptr);
  // Lengths as "#,###,#00" (7 shows 07), money as "$###,###,#00.00".
  void HereIsAWinLoseStreakDataBlock(const lumarick::WinLoseStreakDataBlock& WinLoseStreakData);

 private:
  LabeledData* labeleddataMaxWinStreak_;
  LabeledData* labeleddataWinStreakDollars_;
  LabeledData* labeleddataMaxLoseStreak_;
  LabeledData* labeleddataLoseStreakDollars_;
};

// The average bet, win and loss of a BetAverageDataBlock, as money, through the
// money-average calculator (made with the control).
class BettingDataTriad : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BettingDataTriad(QWidget* parent = nullptr);
  ~BettingDataTriad() override;
  // The rows are written as the calculator answers: bet, lose, win.
  void HereIsABetAverageDataBlock(const lumarick::BetAverageDataBlock& BAData);

  // A load makes a fresh calculator, as a host reloading the control would get.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 private:
  void MakeCalculator();

  AverageDataTriad* AverageDataTriad_;
  std::unique_ptr<lumarick::MoneyAverageStatistics> MoneyAverages_;
};

class MoneyEvalStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit MoneyEvalStats(QWidget* parent = nullptr);

  // The eight rows, the net colours and the two dual rows.
  void FillInRestOfData(const lumarick::MoneyEvaluationData& MoneyEvalData);
  // Streaks, raw listing, averages, then FillInRestOfData. An error of a child ends the
  // call at that step.
  void HereIsSomeMoneyEvaluationData(const lumarick::MoneyEvaluationData& MoneyEvalData);
  // Stored as given; the details button shows for any value but 0; signalled.
  GameEvaluationDataButtonPossibilities ShowDataButtons() const { return showDataButtons_; }
  void ShowDataButtons(GameEvaluationDataButtonPossibilities v);
  // Only the action row's wording; its value is always action less pushes. Signalled.
  bool PushAdjustedAction() const { return pushAdjustedAction_; }
  void PushAdjustedAction(bool v);

  // A load applies both keys, then hides the details button with ShowDataButtons 0.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // Declared for hosts; never raised.
  void WasDoubleClicked();

 private:
  static const forms::PropertyTable<MoneyEvalStats>& Properties();

  forms::Panel3D* panelMoneyEvaluationStatistics_;
  PanelControlLabel* PanelControlLabel_;
  forms::CommandButton* cmdMoneyDetails_;
  BettingDataTriad* AverageBettingDataTriad_;
  WinLoseStreakData* WinLoseStreakData_;
  LabeledData* InitialBankroll_;
  LabeledData* CurrentBankroll_;
  LabeledData* LowestMoney_;
  LabeledData* HighestMoney_;
  LabeledData* TableMoney_;
  LabeledData* LockedUp_;
  LabeledData* NetAction_;
  LabeledData* NetWon_;
  LabeledDualData* BuyinInfo_;
  LabeledDualData* PhaseLevel_;
  forms::Panel3D* panelRawMoneyData_;
  RawMoneyDetails* RawMoneyDetails_;
  GameEvaluationDataButtonPossibilities showDataButtons_ =
      GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsNotVisible;
  bool pushAdjustedAction_ = false;
};

}  // namespace morquell
