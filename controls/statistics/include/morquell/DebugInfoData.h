#pragma once
// Where the game stands for one hand being examined: game, round, hand, seat and
// table-cycle step, the dealer's and the player's cards and totals, and the two
// strategies in use, picked in two strategy lists. The host fills the lists; the panel
// only selects in them. The close box only reports its click; the host hides the panel.
//
// Design: 9000 x 2760 twips.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/usercontrol.h"
#include "kelvadrin/StrategyList.h"
#include "morquell/LabeledData.h"

namespace morquell {

struct DebugGenericData {
  int32_t GameNumber = 0;
  int16_t HandNumber = 0;
  int32_t RoundNumber = 0;
  int16_t SeatNumber = 0;
  int16_t TableCycle = 0;
  bool operator==(const DebugGenericData&) const = default;
};

struct DebugDealerData {
  int16_t UpCard = 0;
  int16_t HoleCard = 0;
  int16_t HardTotal = 0;
  int16_t SoftTotal = 0;
  bool operator==(const DebugDealerData&) const = default;
};

struct DebugPlayerData {
  int16_t Card1 = 0;
  int16_t Card2 = 0;
  int16_t HardTotal = 0;
  int16_t SoftTotal = 0;
  int16_t PlayerNumber = 0;
  int32_t BettingStrategy = 0;
  int32_t PlayingStrategy = 0;
  bool operator==(const DebugPlayerData&) const = default;
};

struct DebugInformationDataBlock {
  DebugGenericData Generic;
  DebugDealerData Dealer;
  DebugPlayerData Player;
  bool operator==(const DebugInformationDataBlock&) const = default;
};

class DebugInfoData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DebugInfoData(QWidget* parent = nullptr);

  // Copies the block and writes every figure (game and round "##,###,###", seat, hand
  // and step "- 0# -", cards and totals "0#", the player "00#"), then selects the two
  // strategies by number in a list that has that row, and none in a list without it. A
  // strategy number beyond 16 bits raises 6, the figures already written.
  void HereIsTheDebugData(const DebugInformationDataBlock& newDebugData);

 signals:
  // The close box was clicked (it shows checked from then on).
  void XBoxWasClicked();

 private:
  DebugInformationDataBlock data_;
  LabeledData *dataGameNumber_, *dataRoundNumber_, *dataHandNumber_, *dataSeatNumber_, *dataTableCycle_;
  LabeledData *dataDealerUpCard_, *dataDealerHoleCard_, *dataDealerHardTotal_, *dataDealerSoftTotal_;
  LabeledData *dataPlayerCard1_, *dataPlayerCard2_, *dataPlayerHardTotal_, *dataPlayerSoftTotal_;
  LabeledData* dataPlayerNumber_;
  kelvadrin::StrategyList *BettingStrategyList_, *PlayingStrategyList_;
  forms::CheckBox* chkExitButton_;
};

}  // namespace morquell
