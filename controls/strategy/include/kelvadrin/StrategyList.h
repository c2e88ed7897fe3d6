#pragma once
// The playing-strategy pick list, and its light variant on a windowless combo box. Both
// list the playing strategies -1 up to the strategy INI file's current maximum and report
// the user's pick with its strategy number.
#include <cstdint>

#include "kelvadrin/StrategyPickList.h"

namespace kelvadrin {

class StrategyList : public StrategyPickList {
  Q_OBJECT

 public:
  explicit StrategyList(QWidget* parent = nullptr);

  // Fills the list with the control values held; a failure goes to the caller, the rows
  // added so far staying.
  void InputPlayingStrategyDescriptions() { Fill(); }
  int16_t SelectThisStrategy() const { return ListIndex(); }
  // Selects the row of that strategy number when there is one; else changes nothing.
  void SelectThisStrategy(int16_t v);

 signals:
  void StrategySelectionChanged(kelvadrin::PlayingStrategyPossibilities NewStrategySelected);

 protected:
  StrategyList(QWidget* parent, const PickListRules& rules, const PickListDesign& design);
  void Accepted(int16_t row, int16_t number) override;
};

// Empty entries give no row and an entry without a comma ends the fill silently;
// strategies above 49 are never accepted.
class StrategyListLITE : public StrategyList {
  Q_OBJECT

 public:
  explicit StrategyListLITE(QWidget* parent = nullptr);
};

}  // namespace kelvadrin
