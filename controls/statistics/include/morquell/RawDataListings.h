#pragma once
// The raw data listings: the counters of one statistics record, one labelled-data row a
// field, grouped in captioned three-D frames, with a small close box at the top right.
// A record handed in is copied and every row rewritten: counts read "###,###,000",
// money "$###,###,#00.00". The rows show placeholders until the first record.
//
// The close box stands in front of the frames. It only checks itself and raises XBoxWasClicked; the listing never hides
// itself, its container decides.
//
//   RawPerformanceData  a PerformanceEvaluationDataBlock   11040 x 2340 twips
//   RawMoneyData        a MoneyPerformanceDataBlock        10350 x 2250
//   RawMoneyDetails     a MoneyEvaluationData              11010 x 2430
#include <string>

#include "forms/checkbox.h"
#include "forms/usercontrol.h"
#include "lumarick/Records.h"
#include "morquell/LabeledData.h"

namespace morquell {

namespace detail {

// The close box and its event, which the three listings share.
class RawListing : public forms::UserControl {
  Q_OBJECT

 signals:
  // The close box was clicked (it shows checked from then on).
  void XBoxWasClicked();

 protected:
  RawListing(QWidget* parent, int width, int height, forms::TwipsRect closeBox);

  static std::string Count(int64_t v);
  static std::string Money(float v);

  forms::CheckBox* chkExitButton_;
};

}  // namespace detail

class RawPerformanceData : public detail::RawListing {
  Q_OBJECT

 public:
  explicit RawPerformanceData(QWidget* parent = nullptr);
  // Copies the record and rewrites the rows: hands, doubles, blackjacks, rounds, breaks,
  // insurance, then the surrenders. Correct plus incorrect surrenders past the 32-bit
  // range raises 6 before the three surrender rows are written.
  void HereIsThePerformanceData(const lumarick::PerformanceEvaluationDataBlock& newPerformanceData);

 private:
  lumarick::PerformanceEvaluationDataBlock data_;
  LabeledData *dataHandsPlayed_, *dataHandsWon_, *dataHandsPushed_, *dataHandsLost_;
  LabeledData *dataRoundsPlayed_, *dataBreaks_, *dataBreakWins_, *dataBreakAheads_;
  LabeledData *dataInsuranceBets_, *dataInsuranceBetWins_;
  LabeledData *dataDoublesMade_, *dataDoublesWon_, *dataDoublesPushed_, *dataDoublesLost_;
  LabeledData *dataBlackjacks_, *dataBlackjacksPushed_;
  LabeledData *dataSurrendersCorrect_, *dataSurrenderDecisions_, *dataSurrendersIncorrect_;
};

class RawMoneyData : public detail::RawListing {
  Q_OBJECT

 public:
  explicit RawMoneyData(QWidget* parent = nullptr);
  // Copies the record and rewrites the rows: high bets, then the money. The money lost
  // has no row.
  void HereIsTheMoneyPerformanceData(const lumarick::MoneyPerformanceDataBlock& newMoneyPerformanceData);

 private:
  lumarick::MoneyPerformanceDataBlock data_;
  LabeledData *dataInitialBankroll_, *dataNetAction_, *dataOverallAction_, *dataPofitMoney_;
  LabeledData *dataShoeAction_, *dataShoeHold_, *dataMoney_, *dataMoneyWon_;
  LabeledData *dataHighBetsCount_, *dataHighBetsWon_, *dataHighBetsPushed_;
};

class RawMoneyDetails : public detail::RawListing {
  Q_OBJECT

 public:
  explicit RawMoneyDetails(QWidget* parent = nullptr);
  void HereIsTheMoneyEvaluationData(const lumarick::MoneyEvaluationData& newMoneyEvaluationData);

 private:
  lumarick::MoneyEvaluationData data_;
  LabeledData *dataInitialBankroll_, *dataBankroll_, *dataTableMoney_, *dataLockedUp_, *dataOverallAction_,
      *dataPushMoney_, *dataNetProfit_;
  LabeledData *dataHandsWon_, *dataHandsLost_, *dataMoneyWon_, *dataMoneyLost_, *dataMaximumMoney_,
      *dataMinimumMoney_;
  LabeledData *dataWinStreakCount_, *dataLoseStreakCount_, *dataWinStreakMoney_, *dataLoseStreakMoney_;
  LabeledData *dataBuyinCount_, *dataBuyinMoney_, *dataBettingPhase_, *dataBettingLevel_;
  LabeledData *dataHandsPlayed_, *dataHandsDoubled_, *dataHandsInsured_;
};

}  // namespace morquell
