#pragma once
// The count-strategy pick list: the counting systems among the playing strategies (11 to
// 38). Besides the rows it keeps, for every system it read as present, the initial count,
// true-count factor, hole-card indicators and the thirteen card values of the count, and
// hands the card values out through CountValue. Every fill hands the library's shared
// strategy INI object a new default file system, for every list of the library.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kelvadrin/StrategyPickList.h"
#include "wystrel/FileControl.h"

namespace kelvadrin {

class CountStrategyList : public StrategyPickList {
  Q_OBJECT

 public:
  explicit CountStrategyList(QWidget* parent = nullptr);

  // Fills the list; a failure other than for want of an object ends the fill silently,
  // leaving the rows added so far and the list unfilled.
  void InputCountStrategyDescriptions() { Fill(); }
  // The strategy number of the selected row; 10 when none is selected.
  CountStrategyPossibilities CountStrategy() const;
  // Fills an unfilled list first; then selects the row of a system 11 to 38, if any.
  void CountStrategy(CountStrategyPossibilities newCountStrategy);
  // The value system forThisCount (11..38) gives card andThisCard (0..13, 1 the ace); 0
  // for card 0 and for a system never read as present. 9 outside those ranges.
  int16_t CountValue(int16_t forThisCount, int16_t andThisCard) const;
  // The list's row rule: the selected row minus 1 (-2 when none); the let selects row
  // value + 1 (380 when there is none).
  int16_t ListIndex() const override;
  void ListIndex(int16_t v) override;

  // The record of a system (11..38; 9 outside), as the last fills left it.
  const PlayingStrategyTableEntry& CountStrategyEntry(int16_t system) const;

 signals:
  void StrategySelectionChanged(kelvadrin::PlayingStrategyPossibilities NewStrategySelected,
                                std::string StrategyDescription);

 protected:
  bool Fill() override;
  void AddEntryRow(int16_t n) override;
  int16_t NumberOfAddedRow(int16_t row) const override { return static_cast<int16_t>(row + 11); }
  void Accepted(int16_t row, int16_t number) override;
  const Table& Properties() const override;
  std::vector<std::string> ReadOrder() const override;
  std::vector<std::string> WriteOrder() const override;

 private:
  std::array<PlayingStrategyTableEntry, 28> ourCountStrategyTable{};
  bool ourListIsFilled = false;
  std::shared_ptr<wystrel::FileControl> ourFileControl;
};

}  // namespace kelvadrin
