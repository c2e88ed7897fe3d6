#pragma once
// The betting-strategy pick list: the betting strategies -1 up to the strategy INI file's
// current maximum. SelectThisStrategy selects quietly: the row it selects is accepted
// without an event. Reading the saved settings also fills the list.
#include <cstdint>

#include "kelvadrin/StrategyPickList.h"

namespace kelvadrin {

class BetStrategyList : public StrategyPickList {
  Q_OBJECT

 public:
  explicit BetStrategyList(QWidget* parent = nullptr);

  // Fills the list with the control values held. A failure other than for want of an
  // object goes to the caller with its number, the source "BettingStrategyList::" and the
  // description "InputBettingStrategyDescriptions"; the rows added so far stay.
  void InputBettingStrategyDescriptions() { Fill(); }
  int16_t SelectThisStrategy() const { return ListIndex(); }
  // Selects the row of that strategy number, if any, without an event.
  void SelectThisStrategy(int16_t v);

 signals:
  void StrategySelectionChanged(kelvadrin::BettingStrategyPossibilities NewStrategySelected);

 protected:
  void Accepted(int16_t row, int16_t number) override;
  std::vector<std::string> ReadOrder() const override;
  void ReadStep(const std::string& name) override;

 private:
  bool ourQuietSelection = false;
};

}  // namespace kelvadrin
